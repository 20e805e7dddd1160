/*
 * Ties detail datasets and a cost query to the data module's report dataset, and answers two
 * counting questions by direct SQL. The constructor only configures the datasets and opens none of
 * them. maintenanceCount() and keepRepairFlag() query the Udrzby table themselves, so they do not
 * depend on which details are open. The one thing written is JeOpr, and it goes through the report
 * dataset, not through the details.
 */
#include "failures/register/ReportDetailData.h"

#include "core/data/DataContext.h"
#include "core/db/Connection.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/BreakdownAnalysisRules.h"

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString repair = QStringLiteral("Oprava");

} // namespace

ReportDetailData::ReportDetailData(core::modules::TDMdiag &diag)
    : tblUdrzby(diag.context().connection, diag.context().table(u"Udrzby"_s), u"tblUdrzby"_s)
    , tblUkonyUdrzby(diag.context().connection, diag.context().table(u"UkonyUdrzby"_s),
                     u"tblUkonyUdrzby"_s)
    , tblEWOhlas(diag.context().connection, diag.context().table(u"EWOhlas"_s), u"tblEWOhlas"_s)
    , tblEWO(diag.context().connection, diag.context().table(u"EWO"_s), u"tblEWO"_s)
    , tblPocketa(diag.context().connection, diag.context().table(u"Pocketa"_s), u"tblPocketa"_s)
    , ffqNaklady(diag.context().connection, u"ffqNaklady"_s)
    , m_diag(diag)
{
    // This dataset belongs to diag, which must outlive this object. Of the tables below,
    // tblUkonyUdrzby is given no index or master here.
    core::data::TableDataset &reports = diag.fftHlaseniAll;
    tblUdrzby.setIndexName(u"byPorHlas2"_s);
    tblUdrzby.setMaster(&reports, u"PorHlas"_s);
    tblEWOhlas.setIndexName(u"byDefault"_s);
    tblEWOhlas.setMaster(&reports, u"PorHlas"_s);
    tblEWO.setIndexName(u"byPorHlas"_s);
    tblEWO.setMaster(&reports, u"PorHlas"_s);
    core::modules::tdm2::BreakdownAnalysisRules::addPeopleFields(tblEWO, diag.lookUpSources());
    // The fields the print of the report's maintenance sheet offers.
    core::modules::tdm2::BreakdownAnalysisRules::addRecordFields(tblEWO, diag.lookUpSources());
    tblPocketa.setIndexName(u"byDefault"_s);
    tblPocketa.setMaster(&reports, u"PorHlas"_s);
    for (core::data::TableDataset *rows : {&tblUdrzby, &tblUkonyUdrzby, &tblEWOhlas, &tblEWO,
                                           &tblPocketa})
        rows->setReadOnly(true);

    // An aggregate without GROUP BY returns one row even for a report with no maintenance: Pocet
    // is then 0 and the sums are NULL.
    ffqNaklady.setSql(u"SELECT SUM(B.IntNaklady) AS IntNaklady, SUM(B.ExtNaklady) AS ExtNaklady, "
                      "SUM(B.MatNaklady) AS MatNaklady, SUM(B.ProstojNaklady) AS ProstojNaklady, "
                      "SUM(B.Prostoj) AS Prostoj, SUM(B.Trvani) AS Trvani, COUNT(1) AS Pocet "
                      "FROM Udrzby B WHERE B.PorHlas = :PorHlas"_s);
    // The query's parameter has the same name as the master field it follows.
    ffqNaklady.setMaster(&reports, u"PorHlas"_s);
    ffqNaklady.addCalculatedField(u"CelkemNaklady"_s, core::data::FieldType::Float);
    // Adds up only the four cost columns; Prostoj and Trvani are downtime and duration, not money.
    // Costs of 100, 50, 25 and 0 give 175.
    ffqNaklady.events.onCalcFields += [](core::data::Dataset &costs) {
        double total = 0;
        for (const QString &cost :
             {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s, u"ProstojNaklady"_s})
            total += costs[cost].asFloat();
        costs[u"CelkemNaklady"_s] = total;
    };
}

int ReportDetailData::maintenanceCount() const
{
    core::data::TableDataset &reports = m_diag.fftHlaseniAll;
    // Without a current report there is no PorHlas to count by, so the answer is 0.
    if (!reports.isActive() || reports.isEmpty())
        return 0;
    return m_diag.context()
        .connection.scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s,
                           {reports[u"PorHlas"_s].value()})
        .toInt();
}

void ReportDetailData::keepRepairFlag()
{
    core::data::TableDataset &reports = m_diag.fftHlaseniAll;
    // Posting during an edit would also store the user's unfinished changes, so the flag waits for
    // a later call.
    if (!reports.isActive() || reports.isEmpty() || reports.isEditing())
        return;
    // Counted in the database rather than in tblUdrzby, which may be closed at this moment.
    const bool repaired =
        m_diag.context()
            .connection
            .scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ? AND TypUdr = ?"_s,
                    {reports[u"PorHlas"_s].value(), repair})
            .toInt()
        > 0;
    // Avoids an edit and a post on the report when the flag already agrees.
    if (reports[u"JeOpr"_s].asBool() == repaired)
        return;
    reports.edit();
    reports[u"JeOpr"_s] = repaired;
    reports.post();
}

} // namespace failures
