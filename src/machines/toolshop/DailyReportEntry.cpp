/*
 * Drives one report entry through the shared header and row datasets of TDMdiag. begin() leaves an
 * unstored header, start() stores it so that rows can hang on it, readyToFix() posts what is still
 * being edited, and fix() hands the stored report to PlanCharging. carryCorrections() is the other
 * way out, for a report that was charged before. The methods work on the header the module's
 * cursor stands on, so moving that cursor between calls changes the report they act on.
 */
#include "machines/toolshop/DailyReportEntry.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMdiag.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

DailyReportEntry::DailyReportEntry(core::data::DataModules &modules, core::Prompt &prompt)
    : m_dm(modules.get<core::modules::TDMdiag>())
    , m_prompt(prompt)
    , m_links(modules)
    , m_charging(modules)
{
}

QDate DailyReportEntry::proposedDay(QDate today)
{
    // Saturday needs no case of its own: one day back is already Friday.
    switch (today.dayOfWeek()) {
    case Qt::Sunday: return today.addDays(-2);
    case Qt::Monday: return today.addDays(-3);
    default: return today.addDays(-1);
    }
}

QString DailyReportEntry::shiftName(const QString &shift)
{
    if (shift == u"R"_s)
        return tr("ranní");
    if (shift == u"O"_s)
        return tr("odpolední");
    if (shift == u"N"_s)
        return tr("noční");
    return {};
}

bool DailyReportEntry::overAShift(QTime total)
{
    // Exactly 08:00 is not over a shift, 08:01 is; an invalid total counts as not over.
    return total.isValid() && total > QTime(8, 0);
}

ReportKey DailyReportEntry::report() const
{
    return ReportKey::of(m_dm.fftDenVykH);
}

void DailyReportEntry::begin(const QVariant &worker, QDate today)
{
    core::data::TableDataset &headers = m_dm.fftDenVykH;
    for (core::data::Dataset *d : {static_cast<core::data::Dataset *>(&headers),
                                   static_cast<core::data::Dataset *>(&m_dm.fftDenVykR)})
        if (!d->isActive())
            d->open();
    // The running total belongs to the report shown before, so it starts again from zero.
    m_dm.SumDobaPrace = 0;
    headers.append();
    headers[u"OsobniCislo"_s] = worker;
    headers[u"Datum"_s] = QDateTime(proposedDay(today), QTime(0, 0));
    headers[u"Smena"_s] = u"R"_s;
}

// A new header is written through a cursor of its own, so the unique index's
// refusal of a second report (also one another workstation has just stored)
// is told in the entry's words; the module's cursor then stands on it.
bool DailyReportEntry::storeHeader()
{
    core::data::TableDataset &headers = m_dm.fftDenVykH;
    if (headers.state() == core::data::Dataset::State::Edit)
        headers.post();
    if (headers.state() != core::data::Dataset::State::Insert)
        return true;
    // The key is taken while the new header is still in the cursor; after the cancel below it is
    // what locate() searches by.
    const ReportKey key = report();
    core::data::TableDataset own(headers.connection(), headers.table(), u"tblDenVykHNew"_s);
    own.open();
    own.append();
    own[u"OsobniCislo"_s] = key.worker;
    own[u"Datum"_s] = key.day;
    own[u"Smena"_s] = key.shift;
    try {
        own.post();
    } catch (const core::db::DbError &error) {
        // Any other database error goes on to the caller, with the module's header still in its
        // insert state.
        if (error.kind() != core::db::DbError::Kind::DuplicateKey)
            throw;
        m_prompt.warning(tr("Výkaz již existuje!"));
        headers.cancel();
        return false;
    }
    headers.cancel();
    headers.refresh();
    headers.locate(u"OsobniCislo;Datum;Smena"_s, key.values());
    return true;
}

bool DailyReportEntry::start()
{
    if (!storeHeader())
        return false;
    m_dm.fftDenVykR.refresh();
    return true;
}

bool DailyReportEntry::cancel()
{
    // A new header is stored even before the question, so declining leaves it in the table. If it
    // is refused as a duplicate, there is nothing of this entry to delete and it closes.
    if (!storeHeader())
        return true;
    if (!m_prompt.confirm(tr("Chcete opravdu zrušit zápis pracovního příkazu?")))
        return false;
    core::data::TableDataset &rows = m_dm.fftDenVykR;
    core::data::TableDataset &headers = m_dm.fftDenVykH;
    // Rows and header are deleted under one commit, rows first.
    core::db::SaveScope write(headers.connection(), core::data::rereadCursors({&rows, &headers}));
    if (rows.isEditing())
        rows.cancel();
    rows.refresh();
    while (!rows.isEmpty())
        rows.remove();
    headers.remove();
    write.commit();
    return true;
}

bool DailyReportEntry::readyToFix()
{
    if (m_dm.fftDenVykH.isEditing())
        m_dm.fftDenVykH.post();
    if (m_dm.fftDenVykR.isEditing())
        m_dm.fftDenVykR.post();
    m_dm.fftDenVykR.refresh();
    if (!m_dm.fftDenVykR.isEmpty())
        return true;
    m_prompt.warning(tr("Výkaz není vyplněn! Nelze zafixovat."));
    return false;
}

bool DailyReportEntry::carryCorrections()
{
    if (!readyToFix())
        return false;
    return core::data::runShowingErrors(&m_prompt, [this] { m_charging.reconcile(report()); });
}

void DailyReportEntry::dropLinks()
{
    m_links.removeAll(report());
}

bool DailyReportEntry::fix()
{
    // The two false results differ: declining deletes the links, while a failed charging shows its
    // error and keeps them, so fixing can be tried again.
    if (!m_prompt.confirm(tr("Chcete opravdu zafixovat?"))) {
        dropLinks();
        return false;
    }
    if (!core::data::runShowingErrors(&m_prompt, [this] { m_charging.chargeReport(report()); }))
        return false;
    // The charging writes the rows through cursors and statements of its own, so this cursor has
    // to read them again.
    m_dm.fftDenVykR.refresh();
    m_prompt.message(tr("Pracovní výkaz úspěšně zafixován."));
    return true;
}

} // namespace machines::toolshop
