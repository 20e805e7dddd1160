/*
 * Turns the user's temporary stock document into a fixed one. BitBtn5Click goes through the
 * refusals first, and each of them leaves before anything is posted; only then does it raise the
 * marker and let StockPosting do the work. With a transaction of its own it commits and hands the
 * posting's result to afterCommit, which offers the print and sends the under-limit mail. Trouble
 * with that print or mail is told to the user but no longer changes the answer, since the document
 * is already fixed.
 */
#include "stock/IssueFix.h"

#include "stock/IssueCheck.h"
#include "stock/StockEntry.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"
#include "stock/UnderLimitMail.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "core/modules/TDMsklad.h"

#include <QSqlQuery>

#include <optional>

using namespace Qt::StringLiterals;

namespace stock {

IssueFix::IssueFix(core::db::Connection &connection, core::Prompt &prompt,
                   core::modules::TDMsklad &stock, StockPosting &posting, Hooks hooks)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_stock(stock)
    , m_posting(posting)
    , m_hooks(std::move(hooks))
{
}

bool IssueFix::BitBtn5Click(qint64 temporaryNumber, int kodUis, const QString &loginName)
{
    // A hook that was not set counts as "nothing runs", so the fix goes on.
    if (m_hooks.planRecalculationRunning && m_hooks.planRecalculationRunning())
        return false;
    if (!isUnfixedNumber(temporaryNumber))
        return false;
    QSqlQuery head = m_connection.exec(u"SELECT Zn, DrP, Sklad FROM SklDokH WHERE CDokl = ?"_s,
                                       {temporaryNumber});
    if (!head.next())
        return false;
    const QString zn = head.value(0).toString();
    const QString drP = head.value(1).toString();
    const QString store = head.value(2).toString();

    QSqlQuery param =
        m_connection.exec(u"SELECT SledSkladLokace, PovolMinusStav, JeFIFO FROM Param"_s);
    IssueCheckSettings settings;
    // Without a Param row the settings keep the defaults of IssueCheckSettings.
    if (param.next()) {
        settings.withLocations = param.value(0).toBool();
        settings.negativeAllowed = param.value(1).toBool();
        settings.oneLinePerMaterial = param.value(2).toBool();
    }
    settings.withoutQuestions = m_stock.FixaceBezDotazu;
    IssueCheck check(m_prompt, settings);
    check.setStockReport(m_hooks.stockReport);
    check.setLocationExists(IssueCheck::locationsOf(m_connection, store));
    const QList<IssueLine> lines =
        IssueLine::read(m_connection, temporaryNumber, store, settings.withLocations);
    if (!check.passes(zn, drP, store, lines))
        return false;
    // Asked after the check, which may have waited for the user's answers, so the reply is recent
    // when the posting starts.
    if (m_hooks.fixingElsewhere && m_hooks.fixingElsewhere())
        return false;
    if (!StockEntry(m_connection, m_prompt).mayFixDocuments())
        return false;

    const auto marker = [this](bool on) {
        if (m_hooks.marker)
            m_hooks.marker(on);
    };
    marker(true);
    PostingResult result;
    try {
        // On its own the fix is a transaction of its own, refused while
        // another runs; for a caller its posting joins the caller's.
        std::optional<core::db::Transaction> own;
        // The transaction object lives inside the try block: when fix() throws, it is destroyed
        // before a handler runs, so no message waits for the user while it is still held.
        if (!m_joinsCaller)
            own.emplace(m_connection);
        result = m_posting.fix(temporaryNumber, loginName);
        if (own)
            own->commit();
    } catch (const core::db::DbError &error) {
        m_prompt.warning(error.userText());
        marker(false);
        return false;
    } catch (const PostingRefused &refused) {
        m_prompt.message(refused.message());
        marker(false);
        return false;
    } catch (const PostingFailed &failed) {
        // The step is put in brackets behind the text, so a failure in step 3 ends the first line
        // with "[3]" and the posting's own message follows on the next.
        m_prompt.warning(tr("Chyba při fixaci! Zkuste znovu.", "IDS_13") + u" ["_s
                         + QString::number(failed.step()) + u"]\r\n"_s + failed.message());
        marker(false);
        return false;
    }
    // Set only after a successful posting; a failed attempt leaves the number of the fix before
    // it.
    m_number = result.number;
    if (m_stock.VydejkaZeZakazky)
        m_stock.VydejkaZeZakazkyZafixovana = true;
    // Inside the caller's transaction nothing is final yet: the caller prints
    // and mails nothing either.
    if (!m_joinsCaller)
        afterCommit(result.number, kodUis, store, result.underLimit, result.underLimitWanted);
    return true;
}

void IssueFix::afterCommit(qint64 number, int kodUis, const QString &store,
                           const QStringList &lines, bool underLimitWanted)
{
    // The document stands whatever fails now; the user hears which part did.
    const auto failedAfterFix = [this, number](const QString &part, const QString &why) {
        m_prompt.warning(tr("Doklad %1 je zafixován; %2 se nezdařil: %3")
                             .arg(QString::number(number), part, why));
    };
    QSqlQuery user =
        m_connection.exec(u"SELECT TiskSklDokl, Mail FROM UisParam WHERE KodUIS = ?"_s, {kodUis});
    // next() has to run before isValid() is asked below. Without a UisParam row no print is
    // offered and userMail stays empty, but the under-limit mail can still go.
    const bool offerPrint = user.next() && user.value(0).toBool();
    const QString userMail = user.isValid() ? user.value(1).toString() : QString();
    if (!m_stock.FixaceBezDotazu && offerPrint && m_hooks.printFixed) {
        // Print errors are caught here, apart from the mail's, so a failed print does not keep the
        // mail from going.
        try {
            if (m_prompt.confirm(tr("Chcete vytisknout zafixovaný doklad?", "IDS_10") + u"\r\n["_s
                                 + QString::number(number) + u']'))
                m_hooks.printFixed(number);
        } catch (const core::db::DbError &error) {
            failedAfterFix(tr("tisk"), error.userText());
        } catch (const std::exception &error) {
            failedAfterFix(tr("tisk"), QString::fromUtf8(error.what()));
        }
    }
    // The mail needs all three: the posting asked for it, it named at least one line, and there is
    // a hook to send it.
    if (!underLimitWanted || lines.isEmpty() || !m_hooks.sendUnderLimit)
        return;
    try {
        const UnderLimitMail::Addresses addresses =
            UnderLimitMail::addressesFor(m_connection, store);
        // Without the recipients hook the store's address alone is used. An empty result means no
        // mail, and the user is not told.
        const QString recipients = m_hooks.underLimitRecipients
            ? m_hooks.underLimitRecipients(addresses.storeMail, addresses.podlimitMail, userMail,
                                           addresses.podlimitMails)
            : addresses.storeMail.trimmed();
        if (!recipients.isEmpty())
            m_hooks.sendUnderLimit(recipients, number, lines);
    } catch (const core::db::DbError &error) {
        failedAfterFix(tr("mail"), error.userText());
    } catch (const std::exception &error) {
        failedAfterFix(tr("mail"), QString::fromUtf8(error.what()));
    }
}

} // namespace stock
