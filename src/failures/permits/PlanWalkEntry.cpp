/*
 * Fills the maintenance record opened during a permit's plan walk and later postpones its failure
 * report. fill() works on the shared datasets of the data modules: it posts the permit's data to
 * the current record, lets PermitCrew add the dependent rows in the same SaveScope, and after the
 * commit puts the record back into edit. postponeReport() is a separate step for after the entry's
 * own save and touches only Hlaseni.
 */
#include "failures/permits/PlanWalkEntry.h"

#include "failures/permits/PermitCrew.h"

#include "core/app/Clock.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::permits {

qint64 PlanWalkEntry::runningPermit(core::data::DataModules &modules)
{
    return modules.get<core::modules::TDMdiag>().permitInWalk;
}

PlanWalkEntry::PlanWalkEntry(core::data::DataModules &modules, const core::Clock &clock,
                             qint64 permit)
    : m_modules(modules)
    , m_clock(clock)
    , m_permit(permit)
{
}

void PlanWalkEntry::fill() const
{
    core::db::Connection &db = m_modules.context().connection;
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    core::data::TableDataset &invoiceLines = m_modules.get<core::modules::TDMdiag>().nxFEXTNRudr;
    QSqlQuery types =
        db.exec(u"SELECT TypOpr1, TypOpr2, TypOpr3 FROM PovolenkyHlas WHERE CisPovolenky = ?"_s,
                {m_permit});
    // With no such permit or no current record, nothing is changed and the record isn't put into
    // edit.
    if (!types.next() || record.isEmpty())
        return;
    const PermitCrew crew(db, m_clock, m_permit);
    {
        // The datasets listed are those whose rows this block can change; they are handed over to
        // be read again if the scope rolls back. A dataset newly written to in here belongs in the
        // list too.
        core::db::SaveScope scope(
            db,
            core::data::rereadCursors({&record, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyPrac,
                                       &dm2.fftUdrzbyPrac2, &invoiceLines}));
        // The entry may already have the record in edit, with values that the post below then
        // stores as well.
        if (!record.isEditing())
            record.edit();
        record[u"JeNP"_s] = true;
        // Level 1 takes result column 0, level 3 column 2. An empty type on the permit also
        // overwrites the record's own.
        for (int level = 1; level <= 3; ++level)
            record[u"TypOpr%1"_s.arg(level)] = types.value(level - 1);
        // Without a partner on the permit, the record keeps the one it has.
        if (const QVariant partner = crew.firstPartner(); !partner.isNull())
            record[u"Partner"_s] = partner;
        // The record is stored before the key is taken from it, so the crew's rows are added to a
        // record that already exists.
        record.post();
        const PermitCrew::Record key{{record[u"EvidCisloStroje"_s].value(),
                                      record[u"DruhUdrzby"_s].value(), record[u"ProfPC"_s].value()},
                                     record[u"Datum"_s].asDateTime().date(),
                                     record[u"NaklStredisko"_s].value()};
        // A worker without a profession and a record without professions:
        // the record's responsible profession, else the kind's code.
        QString fallback = record[u"ZodProfese"_s].asString().trimmed();
        // For a kind "ABCDEFG" and a blank ZodProfese, the profession used is "ABCDE".
        if (fallback.isEmpty())
            fallback = record[u"DruhUdrzby"_s].asString().left(5);
        crew.openInvoices();
        crew.addWorkers(key, fallback);
        crew.addInvoiceLines(key);
        scope.commit();
    }
    // post() ended the edit, so it is opened again for the user. The crew's rows were written past
    // these datasets, which show them only after a refresh; closed ones are left closed.
    record.edit();
    for (core::data::TableDataset *rows :
         {&dm2.fftUdrzbyProfs, &dm2.fftUdrzbyPrac, &dm2.fftUdrzbyPrac2, &invoiceLines})
        if (rows->isActive())
            rows->refresh();
}

void PlanWalkEntry::postponeReport(qint64 report) const
{
    // Zero stands for a record without a report.
    if (report <= 0)
        return;
    // A null Vyrizeno counts as unresolved, hence the test for both null and false.
    m_modules.context().connection.exec(
        u"UPDATE Hlaseni SET Odsunuto = ?, KdyVyr = ? WHERE PorHlas = ? AND "
        "(Vyrizeno IS NULL OR Vyrizeno = ?)"_s,
        {true, m_clock.now(), report, false});
}

} // namespace failures::permits
