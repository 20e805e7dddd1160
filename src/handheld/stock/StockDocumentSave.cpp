/*
 * Saves the stock document held by m_dm. First confirm checks the entry and the rows and asks the
 * user; write then sends header and rows in one remote call and interprets the reply. A remote
 * error, a notice or failed checks end the save before m_dm.finish(), which runs only on success.
 * After an issue, the same reply supplies the below-minimum mail. Texts are chosen by kind, with
 * those of the issue used for anything but "P" and "M".
 */
#include "handheld/stock/StockDocumentSave.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/StockDocument.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/stock/BelowMinimumMail.h"
#include "handheld/stock/StockRules.h"
#include "handheld/stock/TDMsklad.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using handheld::shell::HandheldTexts;

namespace handheld::stock {

StockDocumentSave::StockDocumentSave(remote::RemoteDatabase &database, core::Prompt &prompt,
                                     const core::Clock &clock, TDMsklad &dm)
    : m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_dm(dm)
    , m_frame(database, prompt)
{
}

StockTexts::Id StockDocumentSave::successText(const QString &kind)
{
    if (kind == u"P")
        return StockTexts::PrijemkaVystavena;
    return kind == u"M" ? StockTexts::PrevodkaVystavena : StockTexts::VydejkaVystavena;
}

StockTexts::Id StockDocumentSave::failureText(const QString &kind)
{
    if (kind == u"P")
        return StockTexts::PrijemkaSelhala;
    return kind == u"M" ? StockTexts::PrevodkaSelhala : StockTexts::VydejkaSelhala;
}

bool StockDocumentSave::confirm(const Entry &entry, const shell::HandheldUser &user, Missing &missing)
{
    // Cleared first so that marks from an earlier attempt do not linger.
    missing = {};
    // A document without rows is refused silently.
    if (!m_dm.hasRows())
        return false;
    missing.sklad = entry.sklad.trimmed().isEmpty();
    // The code in brackets is what gets sent, so an entry without one counts as missing even if
    // other text is there.
    missing.druhPohybu = codeInBrackets(entry.druhPohybu).isEmpty();
    if (missing.sklad || missing.druhPohybu) {
        m_prompt.message(StockTexts::text(StockTexts::NevyplneneUdaje), core::Prompt::Icon::Warning);
        return false;
    }
    // Checked only once the store and the movement type are filled, so skladKam is never marked
    // together with them.
    if (m_dm.kind == u"M" && entry.skladKam.trimmed().isEmpty()) {
        missing.skladKam = true;
        m_prompt.message(StockTexts::text(StockTexts::NevyplneneUdaje), core::Prompt::Icon::Warning);
        return false;
    }
    // This user parameter switches off the price check for receipts.
    const bool zeroPrices = user.uisParam(u"LzeNulCenyPrij"_s).toBool();
    for (const DocumentRow &row : m_dm.rows()) {
        // The first bad row ends the check and becomes the current one: with quantities 5, 0, 0
        // the user is taken to the second row and the third is not looked at.
        if (row.quantity <= 0) {
            m_dm.locate(row.kodPol);
            m_prompt.message(StockTexts::text(StockTexts::MnozstviNula), core::Prompt::Icon::Warning);
            return false;
        }
        // Prices matter here for receipts only; issues and transfers pass whatever their price.
        if (m_dm.kind == u"P" && !zeroPrices && row.cenaMJ <= core::services::Money()) {
            m_dm.locate(row.kodPol);
            m_prompt.message(StockTexts::text(StockTexts::CenaNula), core::Prompt::Icon::Warning);
            return false;
        }
    }
    // Asked last, so the user confirms only a document that passed the checks above.
    return m_frame.ask(StockTexts::text(StockTexts::OpravduUlozit));
}

void StockDocumentSave::fail(const QString &kind, const QString &error)
{
    m_prompt.message(StockTexts::text(failureText(kind)) + u"\r\n"_s + HandheldTexts::saveError(error),
                     core::Prompt::Icon::Error);
}

QString StockDocumentSave::failedChecks(const QJsonArray &failed)
{
    QString text;
    for (const QJsonValue &value : failed) {
        const QJsonObject check = value.toObject();
        // The reply decides where lines break; a check without newLine continues the line of the
        // one before it.
        if (check.value(u"newLine"_s).toBool())
            text += u"\r\n"_s;
        // The reply's number is cast straight to a StockTexts::Id, so the ids must mean the same
        // on both sides. A missing detail adds nothing.
        text += StockTexts::text(StockTexts::Id(check.value(u"id"_s).toInt()))
            + check.value(u"detail"_s).toString();
    }
    return text;
}

// The lambda holds entry and user by reference, so it is valid only while this call runs.
bool StockDocumentSave::write(const Entry &entry, const shell::HandheldUser &user)
{
    // The server runs the document in one transaction of its own.
    return m_frame.runCall([this, &entry, &user] { return writeDocument(entry, user); });
}

bool StockDocumentSave::writeDocument(const Entry &entry, const shell::HandheldUser &user)
{
    const QString kind = m_dm.kind;
    DocumentHeader header;
    header.zn = kind;
    header.drP = codeInBrackets(entry.druhPohybu);
    header.sklad = entry.sklad.trimmed();
    // Only a transfer carries a target store; one left in the entry for another kind is not sent.
    if (kind == u"M")
        header.sklKam = entry.skladKam.trimmed();
    header.datumPoh = m_clock.today();
    header.naklStred = entry.naklStred.trimmed();
    header.vs = entry.vs.trimmed();
    header.dim1 = header.vs;
    header.idStroje = entry.evidCislo.trimmed();
    // Must come before the document is built, because the header sent is the one read back from
    // m_dm.
    m_dm.setHeader(header, user.loginName);

    // One request: the server checks, numbers and posts the document in one
    // transaction, or stores nothing.
    remote::StockDocument document{m_dm.header(), m_dm.rows()};
    // Two steps per row, but a single request reports nothing in between: 3 rows show 0 of 6, then
    // 6 of 6.
    const int steps = 2 * int(document.rows.size());
    if (progress)
        progress(0, steps);
    QJsonObject reply;
    try {
        reply = m_database.call(remote::StockCalls::ofKind(kind), document.toJson());
    } catch (const remote::RemoteError &error) {
        fail(kind, error.text());
        return false;
    }
    // A notice is one ready text for the whole document. It is shown by itself, then the failure
    // message follows without a detail.
    if (reply.contains(u"notice"_s)) {
        m_prompt.message(StockTexts::text(StockTexts::Id(reply.value(u"notice"_s).toInt())),
                         core::Prompt::Icon::Warning);
        fail(kind, {});
        return false;
    }
    if (reply.contains(u"failed"_s)) {
        // Moves to the material named in the reply before the message, so the user sees the row
        // concerned.
        m_dm.locate(reply.value(u"material"_s).toString());
        fail(kind, failedChecks(reply.value(u"failed"_s).toArray()));
        return false;
    }
    if (progress)
        progress(steps, steps);
    const qint64 number = reply.value(u"cDokl"_s).toInteger();
    // From here on only the copied kind and the reply are used, so the code below does not depend
    // on what finish leaves in m_dm.
    m_dm.finish();
    m_prompt.message(StockTexts::text(successText(kind)));
    // The result of queuing the mail does not affect the answer, because the issue is already
    // posted.
    if (kind == u"V")
        queueBelowMinimum(m_database, m_prompt, reply, number, user);
    return true;
}

void StockDocumentSave::queueBelowMinimum(remote::RemoteDatabase &database, core::Prompt &prompt,
                                          const QJsonObject &reply, qint64 number,
                                          const shell::HandheldUser &user)
{
    // Without belowMinimum in the reply this is an empty object, the mail's text is empty, and
    // queue stops without a message.
    const QJsonObject below = reply.value(u"belowMinimum"_s).toObject();
    const BelowMinimum mail{below.value(u"sklad"_s).toString(),
                            below.value(u"mailSklad"_s).toString(),
                            below.value(u"text"_s).toString(),
                            tr("Podlimitní množství výdejka č.") + QString::number(number)};
    // Filled by position: the mode and the list come from the reply, the user's address from the
    // user's parameters.
    const BelowMinimumMail::Settings settings{reply.value(u"podlimitMail"_s).toInt(),
                                              reply.value(u"podlimitMails"_s).toString(),
                                              user.uisParam(u"Mail"_s).toString()};
    // Caught here so that a mail error is only shown and cannot turn a saved issue into a failed
    // one.
    try {
        BelowMinimumMail(database, prompt).queue(mail, settings);
    } catch (const remote::RemoteError &error) {
        prompt.message(error.text(), core::Prompt::Icon::Error);
    }
}

} // namespace handheld::stock
