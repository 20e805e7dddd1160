/*
 * Takes part of an issued quantity back from an issue document and returns it to stock. reduce
 * first checks the document row and asks the user, then runs write, the caller's own change and
 * the row's post in one transaction. The log lines gather in m_lines along the way and reach the
 * log window only after the commit, so a failed reduction shows none. The document row's cursor
 * stays open from the check through the write, because write reads the document, material, store
 * and price from it.
 */
#include "core/modules/tdm2/IssueReduction.h"

#include "core/data/DisplayFormat.h"
#include "core/data/AfterRollback.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Guards.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/RecordGuards.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/services/Money.h"
#include "core/services/MoneyError.h"
#include "core/services/StockQuantity.h"

#include <QScopeGuard>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using services::Money;

namespace {

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is logged as 0.3.
QString plain(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

IssueReduction::IssueReduction(TDM2 &dm)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
}

void IssueReduction::reduce(Dataset &row, double oldQuantity, double newQuantity,
                            const std::function<void()> &before)
{
    Prompt &prompt = m_dm.context().prompt;
    data::TableDataset &documentRow = m_dm.tblSklDokR;
    // Closes the document row on each way out, including a refusal or a failed write, so the
    // rollback handler below needn't reread it.
    const auto closeRow = qScopeGuard([&documentRow] { documentRow.close(); });
    checkReducible(row);
    if (!prompt.confirm(TDM2::tr("Opravdu snížit množství na výdejce?"))) {
        row.cancel();
        throw data::Abort();
    }
    // The object serves many reductions, and lines gathered by an earlier one that failed must not
    // show up in this log.
    m_lines.clear();
    try {
        // The stock cursors read again and the row leaves edit before the
        // message below, which comes once the writes are undone.
        db::SaveScope scope(m_dm.context().connection, [this, &row] {
            data::rereadAfterRollback(
                {&m_dm.fftMatCis, &m_dm.modules().get<TDMsklad>().fftSkladStav});
            row.cancel();
        });
        write(row, oldQuantity - newQuantity);
        // Must come before row.post(), so that the fields the caller sets are stored with the new
        // quantity and undone with it.
        before();
        row.post();
        scope.commit();
    } catch (const data::Abort &) {
        // An Abort passes on without the error message below. The scope has already been left
        // uncommitted, so its writes are undone here too.
        throw;
    } catch (const std::exception &error) {
        // A database error brings its own text for the user; another exception shows its what()
        // text.
        const auto *dbError = dynamic_cast<const db::DbError *>(&error);
        prompt.error(TDM2::tr("Množství na výdejce nebylo sníženo.") + u"\n\r"_s
                     + (dbError ? dbError->userText() : QString::fromUtf8(error.what())));
        // The failure reaches the caller as an Abort, so code after reduce runs only when the
        // reduction was committed.
        throw data::Abort();
    }
    log::VypisLog *listing = m_dm.context().listing;
    if (!listing)
        return;
    for (const QString &line : std::as_const(m_lines))
        listing->append(line);
    if (!listing->isEmpty())
        listing->showModal();
}

void IssueReduction::checkReducible(Dataset &row)
{
    Prompt &prompt = m_dm.context().prompt;
    data::TableDataset &documentRow = m_dm.tblSklDokR;
    documentRow.isActive() ? documentRow.refresh() : documentRow.open();
    if (documentRow.isEmpty())
        RecordGuards::refuseAndCancel(prompt, row, TDM2::tr("Nelze změnit, navázáno na výdejku!"));
    // A row without a period was booked before periods were kept: nothing to
    // compare, so it counts as open.
    const QString closedUpTo = setting(m_main, u"AktUcoSkl"_s).toString().trimmed();
    const QString period = documentRow[u"Uco"_s].asString().trimmed();
    // Periods compare as numbers, and the period named by the setting is itself still open: with
    // AktUcoSkl 12, a row of period 11 is refused and one of period 12 passes. An empty setting
    // closes nothing.
    if (!closedUpTo.isEmpty() && !period.isEmpty() && period.toInt() < closedUpTo.toInt())
        RecordGuards::refuseAndCancel(prompt, row, TDM2::tr("Nelze změnit, uzavřené období!"));
    if (documentRow[u"StornDokl"_s].asLargeInt() > 0)
        RecordGuards::refuseAndCancel(prompt, row,
                                      u"Nelze změnit, navázáno na stornovanou výdejku!"_s);
}

// The difference is the quantity coming back. Lowering 10 to 7 gives 3, and at a CenaMJ of 20 the
// value is 60: Vydej falls by 3, VydejKc by 60, and StavPo and Mnozstvi rise by 3.
void IssueReduction::write(Dataset &row, double difference)
{
    data::TableDataset &documentRow = m_dm.tblSklDokR;
    const QString document = documentRow[u"CDokl"_s].asString();
    const QString material = documentRow[u"KodPol"_s].asString();
    const QString store = documentRow[u"Sklad"_s].asString();
    const Money value = Money::product(difference, documentRow[u"CenaMJ"_s].asMoney());
    const QString issue = u"Výdejka č."_s + document;
    documentRow.edit();
    change(documentRow, u"Vydej"_s, documentRow[u"Vydej"_s].asFloat() - difference,
           issue + u" změna Výdeje ("_s + material + u')');
    change(documentRow, u"StavPo"_s, documentRow[u"StavPo"_s].asFloat() + difference,
           issue + u" změna StavPo ("_s + material + u')');
    documentRow.post();

    // prefix and suffix wrap the change's name in the log line.
    const auto giveBack = [&](data::TableDataset &stock, const QString &prefix,
                              const QString &suffix) {
        stock.edit();
        change(stock, u"Vydej"_s, stock[u"Vydej"_s].asFloat() - difference,
               prefix + u"Výdeje"_s + suffix);
        change(stock, u"VydejKc"_s, stock[u"VydejKc"_s].asMoney() - value,
               prefix + u"VýdejeKč"_s + suffix);
        change(stock, u"Mnozstvi"_s,
               services::roundQuantity(stock[u"Mnozstvi"_s].asFloat() + difference),
               prefix + u"Množství"_s + suffix);
        stock.post();
    };
    data::TableDataset &catalogue = m_dm.fftMatCis;
    ensureOpen(catalogue);
    // A material missing from the catalogue leaves both stock tables as they are, while the
    // document row and header still change. The store's level is looked up by store alone, and
    // only after the catalogue stands on the material, so keep this order.
    if (catalogue.locate(u"KodMat"_s, {material})) {
        giveBack(catalogue, u"MatCis ("_s + material + u") změna "_s, QString());
        data::TableDataset &levels = m_dm.modules().get<TDMsklad>().fftSkladStav;
        ensureOpen(levels);
        if (levels.locate(u"CisSklad"_s, {store}))
            giveBack(levels, u"SkladStav "_s + store + u" změna "_s, u" ("_s + material + u')');
    }
    documentRow.close();
    Q_UNUSED(row);
    // Must follow the document row's post: the total is read from the stored rows through other
    // cursors and has to include the lowered Vydej.
    sumHeader();
}

void IssueReduction::change(Dataset &target, const QString &field, double value,
                            const QString &what)
{
    // The line is built before the assignment, because displayText must still show the old value.
    m_lines.append(what + u" z "_s + target[field].displayText() + u" na "_s + plain(value));
    target[field] = value;
}

void IssueReduction::change(Dataset &target, const QString &field, Money value, const QString &what)
{
    m_lines.append(what + u" z "_s + target[field].displayText() + u" na "_s
                   + data::formatMoney(value));
    target[field].setValue(value);
}

// An issue header's total is its rows' issued quantities at their stock price.
void IssueReduction::sumHeader()
{
    data::TableDataset &header = m_dm.tblSklDokHproc;
    data::TableDataset &rows = m_dm.tblSklDokRproc;
    const auto closeBoth = qScopeGuard([&] {
        rows.close();
        header.close();
    });
    header.open();
    if (header.isEmpty())
        return;
    rows.open();
    Money total;
    // Summed from scratch instead of subtracting the difference: rows of 7 at 20 and 2 at 5 give
    // 150, whatever the header held before. A header without rows gets 0.
    for (rows.first(); !rows.eof(); rows.next())
        total += Money::product(rows[u"Vydej"_s].asFloat(), rows[u"CenaMJ"_s].asMoney());
    header.edit();
    header[u"SumCenaMJ"_s].setValue(total);
    header.post();
    m_lines.append(u"Výdejka č."_s + header[u"CDokl"_s].asString()
                   + u" změna SklDokH.SumCenaMJ na "_s + plain(total.toDouble()));
}

} // namespace core::modules::tdm2
