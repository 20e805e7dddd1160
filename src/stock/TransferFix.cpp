/*
 * Takes an unfixed transfer through to a fixed document: it loads the head and the program
 * settings, runs TransferCheck over the lines, and hands the posting to FixRun. Each step can end
 * the attempt with false. The final number is stored only after the posting has given a result,
 * and printing is offered last.
 */
#include "stock/TransferFix.h"

#include "stock/FixRun.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/modules/TDMsklad.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

TransferFix::TransferFix(core::db::Connection &connection, core::Prompt &prompt,
                         core::modules::TDMsklad &stock, StockPosting &posting, Hooks hooks)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_stock(stock)
    , m_posting(posting)
    , m_hooks(std::move(hooks))
{
}

bool TransferFix::BitBtn5Click(qint64 temporaryNumber, int kodUis, const QString &loginName)
{
    if (m_hooks.planRecalculationRunning && m_hooks.planRecalculationRunning())
        return false;
    // Temporary numbers start at 999999999, so user code 5 has 1000000004 and passes, while a
    // final number such as 57 is turned away and a fixed document is not posted again.
    if (!isUnfixedNumber(temporaryNumber))
        return false;
    QSqlQuery head = m_connection.exec(
        u"SELECT Zn, DrP, Sklad, SklKam FROM SklDokH WHERE CDokl = ?"_s, {temporaryNumber});
    if (!head.next())
        return false;
    const QString store = head.value(2).toString();
    const QString target = head.value(3).toString();

    TransferCheckSettings settings;
    QSqlQuery param =
        m_connection.exec(u"SELECT SledSkladLokace, PovolMinusStav, JeFIFO FROM Param"_s);
    if (param.next()) {
        settings.withLocations = param.value(0).toBool();
        settings.negativeAllowed = param.value(1).toBool();
        settings.oneLinePerMaterial = param.value(2).toBool();
    }
    settings.withoutQuestions = m_stock.FixaceBezDotazu;
    TransferCheck check(m_prompt, settings);
    check.setStockReport(m_hooks.stockReport);
    check.setLocationExists([this](const QString &where, const QString &location) {
        return m_connection
                   .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                           {where, location})
                   .toInt()
            > 0;
    });
    // Needs the settings read above: withLocations decides whether the levels are per location or
    // per store.
    const QList<TransferLine> lines =
        TransferLine::read(m_connection, temporaryNumber, store, target, settings.withLocations);
    if (!check.passes(head.value(0).toString(), head.value(1).toString(), store, target, lines))
        return false;

    FixRun run;
    run.fixingElsewhere = m_hooks.fixingElsewhere;
    run.marker = m_hooks.marker;
    run.failure = [](const PostingFailed &failed) -> QString {
        return tr("Chyba při fixaci! Zkuste znovu.", "IDS_12") + u"\r\n"_s + failed.message();
    };
    const std::optional<PostingResult> result =
        run.run(m_connection, m_prompt, m_posting, temporaryNumber, loginName);
    // No result means nothing to report as fixed, and m_number keeps its earlier value.
    if (!result)
        return false;
    m_number = result->number;
    const bool offerPrint =
        m_connection.scalar(u"SELECT TiskSklDokl FROM UisParam WHERE KodUIS = ?"_s, {kodUis})
            .toBool();
    // When fixing runs without questions, the print offer is dropped too, even if the user's own
    // setting asks for it.
    if (!m_stock.FixaceBezDotazu && offerPrint && m_hooks.printFixed) {
        // The document is already fixed at this point, so a database error while printing becomes
        // a warning and the method still returns true. Letting it escape would make a completed
        // fix look failed to the caller.
        try {
            if (m_prompt.confirm(tr("Chcete vytisknout zafixovaný doklad?", "IDS_10") + u"\n\r["_s
                                 + QString::number(m_number) + u']'))
                m_hooks.printFixed(m_number);
        } catch (const core::db::DbError &error) {
            m_prompt.warning(tr("Doklad %1 je zafixován; tisk se nezdařil: %2")
                                 .arg(QString::number(m_number), error.userText()));
        }
    }
    return true;
}

} // namespace stock
