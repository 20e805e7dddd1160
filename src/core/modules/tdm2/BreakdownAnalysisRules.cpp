/*
 * Wires the rules of the breakdown sheets onto three datasets as event handlers. Sheets reached
 * through a maintenance record follow that record's key and get the lock check, record fields and
 * restart rule; sheets of failure reports get just the author and people fields. Documents hang on
 * the record's sheet by report number and are filtered by file name. The handlers refer to this
 * object and to the lookup sources without owning them, so both must outlive the datasets' events.
 */
#include "core/modules/tdm2/BreakdownAnalysisRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm/LookupSources.h"

#include <cmath>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;

namespace {

// The key linking a sheet to its maintenance record; the same field list serves as index, master
// link and lookup key, so its order has to fit all three.
const QString maintenanceKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;

} // namespace

BreakdownAnalysisRules::BreakdownAnalysisRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
    data::TableDataset &analyses = dm.nxEWO;
    data::TableDataset &reportAnalyses = dm.nxEWOhlas;
    data::TableDataset &documents = dm.tblDokumentyHla;
    for (data::TableDataset *writable : {&analyses, &reportAnalyses, &documents})
        writable->setTag(1);

    analyses.setIndexFieldNames(maintenanceKey);
    analyses.setMaster(&m_main.fftUdrzbyAll, maintenanceKey);
    analyses.events.beforeInsert += [this](Dataset &) { checkLock(); };
    analyses.events.beforeEdit += [this](Dataset &) { checkLock(); };
    analyses.events.beforeDelete += [this](Dataset &) { checkLock(); };
    // Declared plain: the failure-report module links it to its reports.
    reportAnalyses.setIndexFieldNames(u"PorHlas"_s);
    for (data::TableDataset *sheets : {&analyses, &reportAnalyses}) {
        sheets->events.onNewRecord += [this](Dataset &analysis) { setAuthor(analysis); };
        addPeopleFields(*sheets, lookUps);
    }

    addRecordFields(analyses, lookUps);
    analyses[u"StartVyr"_s].onChange += [this](data::Field &restart) { restartChanged(restart); };

    documents.setIndexName(u"byPorHlas"_s);
    documents.setMaster(&analyses, u"PorHlas"_s);
    // The master link gives the rows of the report number; the filter then drops those whose file
    // name belongs to another report.
    documents.events.onFilterRecord += [](const Dataset &document) {
        return documentOfReport(document[u"FileName"_s].asString(), document[u"PorHlas"_s].value());
    };
    documents.setFiltered(true);
}

void BreakdownAnalysisRules::addRecordFields(data::TableDataset &sheets,
                                             tdm::LookupSources &lookUps)
{
    lookUps.addLookup(sheets, u"NazevModulCalc"_s, u"Udrzby"_s, u"byMDplan"_s, maintenanceKey,
                      u"NazevModul"_s);
    lookUps
        .addLookup(sheets, u"TrvaniCalc"_s, u"Udrzby"_s, u"byMDplan"_s, maintenanceKey, u"Trvani"_s)
        .setDisplayFormat(u"0.00h"_s);
    sheets.addCalculatedField(u"TBFcalc"_s, data::FieldType::String, 20);
    sheets.events.onCalcFields +=
        [](Dataset &sheet) { sheet[u"TBFcalc"_s] = tbfText(sheet[u"TBF"_s].value()); };
}

void BreakdownAnalysisRules::addPeopleFields(data::TableDataset &analyses,
                                             tdm::LookupSources &lookUps)
{
    lookUps.addLookup(analyses, u"UdrzbarLookUp"_s, u"Uis"_s, u"FF$PRIMARY"_s, u"ZodOsoba"_s,
                      u"CELEJMENO"_s);
    // The people of the countermeasures by their full name (surname, name).
    const QStringList fields{u"OpaProtiKdo1"_s, u"OpaProtiKdo2"_s, u"OpaProtiKdo3"_s};
    for (const QString &field : fields)
        analyses.addCalculatedField(field + u"LookUp"_s, data::FieldType::String, 40);
    analyses.events.onCalcFields += [&lookUps, fields](Dataset &analysis) {
        for (const QString &field : fields)
            analysis[field + u"LookUp"_s] = lookUps.workerName(analysis[field].value());
    };
}

void BreakdownAnalysisRules::checkLock() const
{
    const data::TableDataset &record = m_main.fftUdrzbyAll;
    // A closed or empty record cursor counts as unlocked, and is tested before the field is read.
    if (record.isActive() && !record.isEmpty() && record[u"Zamek"_s].asBool())
        data::refuse(m_dm.context().prompt, TDM2::tr("Věta je zamčená. Nelze provést!"));
}

void BreakdownAnalysisRules::setAuthor(Dataset &analysis) const
{
    const data::Dataset &user = m_main.fftUISall;
    // Without a user row or a full name, the logged user name stands in as the author.
    const QString fullName = user.isEmpty() ? QString() : user[u"CELEJMENO"_s].asString();
    analysis[u"Provedl"_s] = fullName.isEmpty() ? m_main.loggedUserName() : fullName;
}

void BreakdownAnalysisRules::restartChanged(data::Field &restart) const
{
    if (!installationRule(m_main, u"Ewo/DowntimeInstallation"_s))
        return;
    Dataset &analysis = restart.dataset();
    const QDateTime start = analysis[u"ZacPoruchy"_s].asDateTime();
    const QDateTime end = restart.asDateTime();
    // Seconds are rounded to whole minutes: 10:00:00 to 11:30:40 is 5440 seconds, stored as 91. A
    // missing time, or a restart not after the failure, empties the downtime and warns.
    if (start.isValid() && end.isValid() && end > start) {
        analysis[u"ProstojMin"_s] = qlonglong(std::llround(start.secsTo(end) / 60.0));
        return;
    }
    analysis[u"ProstojMin"_s].clear();
    // Shown in Czech whatever the language, as the installation knows it.
    m_dm.context().prompt.warning(u"Nulový prostoj!"_s);
}

QString BreakdownAnalysisRules::tbfText(const QVariant &minutes)
{
    if (minutes.isNull() || minutes.toLongLong() == 0)
        return u"0"_s;
    const qint64 tbf = minutes.toLongLong();
    if (tbf < 0)
        return {};
    // Each unit includes its upper limit and the division drops the remainder: 60 is 60m, 119 is
    // 1h, 1440 is 24h, 1441 is 1d, 4320 is 3d.
    if (tbf <= 60)
        return QString::number(tbf) + u'm';
    if (tbf <= 1440)
        return QString::number(tbf / 60) + u'h';
    return QString::number(tbf / 1440) + u'd';
}

bool BreakdownAnalysisRules::documentOfReport(const QString &fileName, const QVariant &porHlas)
{
    const qsizetype dot = fileName.indexOf(u'.');
    // For report 123, 123.a.pdf matches and 1234.pdf does not; a name without a dot never does.
    // The null test keeps a name such as .pdf from matching a row without a report number.
    return dot >= 0 && !porHlas.isNull() && fileName.left(dot) == porHlas.toString();
}

} // namespace core::modules::tdm2
