/*
 * Reacts to a changed quantity of a material row and picks one of four ways: refuse it, issue the
 * material at once, lower an existing issue, or just mark the row. The tests run in that order of
 * importance, with the requisition first, so a requisitioned row is stopped before stock is
 * touched. Issuing runs in its own transaction here, while lowering is handed to IssueReduction,
 * which opens one itself. VlastniZmenaMnozstvi keeps changes made by the rule from being handled
 * as typed ones.
 */
#include "core/modules/tdm2/IssuedQuantityRule.h"

#include "core/data/AfterRollback.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/AutomaticIssue.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/modules/tdm2/RecordGuards.h"
#include "core/modules/tdm2/SettingsRows.h"

#include <QScopedValueRollback>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;

namespace {

// Installations (workstation settings naming their code): where a
// requisitioned row's quantity may change, where an unconfirmed record issues
// nothing, and where an issued row is marked "U" with its old quantity.
const QString requisitionFree = u"MaintenanceMaterial/RequisitionedQuantityInstallation"_s;
const QString unconfirmedNoIssue = u"MaintenanceMaterial/UnconfirmedNoIssueInstallation"_s;
const QString issueMark = u"MaintenanceMaterial/IssueMarkInstallation"_s;

} // namespace

IssuedQuantityRule::IssuedQuantityRule(TDM2 &dm, AutomaticIssue &issue)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_issue(issue)
    , m_reduction(dm)
{
    dm.fftUdrzbyMat[u"Mnozstvi"_s].onChange += [this](data::Field &f) { quantityChanged(f); };
}

void IssuedQuantityRule::quantityChanged(data::Field &quantity)
{
    // The flag covers a single change: the first one that arrives uses it up, and the next is
    // handled as typed.
    if (VlastniZmenaMnozstvi) {
        VlastniZmenaMnozstvi = false;
        return;
    }
    Dataset &row = quantity.dataset();
    Prompt &prompt = m_dm.context().prompt;
    if (!row[u"CisZadanky"_s].asString().isEmpty() && !installationRule(m_main, requisitionFree))
        RecordGuards::refuseAndCancel(prompt, row, u"Nelze změnit, navázáno na žádanku!"_s);
    const QVariant old = quantity.oldValue();
    const double oldQuantity = old.toDouble();
    const double newQuantity = quantity.asFloat();
    if (m_dm.screens().registerActive() && oldQuantity == 0 && newQuantity > 0) {
        issueAtOnce(row);
        return;
    }
    if (!row[u"CisVyd"_s].asString().isEmpty()) {
        // From an issued 5, a new 3 or 0 goes on to the reduction, while 5, 6, -1 and an empty
        // field are refused. Null is tested by itself, so that emptying the field isn't taken for
        // lowering it to 0.
        if (newQuantity >= oldQuantity || newQuantity < 0 || quantity.isNull())
            RecordGuards::refuseAndCancel(prompt, row,
                                          TDM2::tr("Nelze změnit, navázáno na výdejku!"));
        // The mark is handed over as a callback, so it is set inside the reduction's transaction,
        // just before the row is stored.
        m_reduction.reduce(row, oldQuantity, newQuantity, [&] { markIssued(row, oldQuantity); });
        return;
    }
    markIssued(row, oldQuantity);
}

// The row is stored with its quantity inside the issue's transaction, so the
// issue form finds it; a cancelled issue rolls the row back with the rest.
void IssuedQuantityRule::issueAtOnce(Dataset &row)
{
    Prompt &prompt = m_dm.context().prompt;
    if (installationRule(m_main, unconfirmedNoIssue) && m_main.fftUdrzbyAll[u"JeNP"_s].asBool())
        return;
    db::Connection &connection = m_dm.context().connection;
    if (connection.inTransaction()) {
        {
            // Clearing the quantity is itself a change; the flag keeps it from entering this rule
            // again.
            const QScopedValueRollback<bool> own(VlastniZmenaMnozstvi, true);
            row[u"Mnozstvi"_s].clear();
        }
        prompt.message(core::db::transactionRunningText(), Prompt::Icon::Warning);
        return;
    }
    db::SaveScope issue(connection);
    // Nothing has been written yet, so leaving the scope uncommitted here loses nothing and the
    // typed quantity stays in the row.
    if (!setting(m_main, u"AutoVydej"_s).toBool())
        return;
    if (!m_issue.VyberSklad()) {
        // Rolled back before the refusal, so no transaction stays open while the user reads the
        // message.
        issue.rollback();
        RecordGuards::refuseAndCancel(prompt, row,
                                      TDM2::tr("Sklad musí být vybrán! Zápis údržby je přerušen."));
    }
    const QScopedValueRollback<bool> own(VlastniZmenaMnozstvi, true);
    data::TableDataset &record = m_main.fftUdrzbyAll;
    issue.onRollback(data::rereadCursors(
        {&m_dm.fftUdrzbyMat, &record, &m_dm.modules().get<TDMsklad>().fftSklDokH}));
    row.post();
    // Taken after the post, when the row is stored, to find the typed row again wherever issuing
    // leaves the cursor.
    const data::Bookmark current = row.bookmark();
    if (!m_issue.issue({})) {
        issue.rollback();
        return;
    }
    row.gotoBookmark(current);
    // The record keeps the first issue it was given: with SklDokl 12, a row issued under 15
    // changes nothing, while an SklDokl below 1 becomes 15.
    if (row[u"CisVyd"_s].asLargeInt() > 0 && record[u"SklDokl"_s].asLargeInt() < 1) {
        record.edit();
        record[u"SklDokl"_s] = row[u"CisVyd"_s].value();
        record.post();
    }
    issue.commit();
}

void IssuedQuantityRule::markIssued(Dataset &row, double oldQuantity)
{
    if (row[u"Dim4"_s].asString() != u"A"_s || !installationRule(m_main, issueMark))
        return;
    // Only a row marked "A" is changed, so once it is "U" a later change doesn't overwrite the
    // quantity kept here. CisZadanky is then no longer empty, and quantityChanged treats the row
    // as requisitioned from then on.
    row[u"Dim4"_s] = u"U"_s;
    row[u"CisZadanky"_s] = qint64(oldQuantity);
}

} // namespace core::modules::tdm2
