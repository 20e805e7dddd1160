/*
 * Posts one goods issue to the ERP system: post() logs on, fills the head table I_HLAV and the
 * item table I_POL by column number, runs the function and reads its answer from I_MESSAGE and
 * I_DOKLAD. A document number is returned only after the call went through and the answered
 * message type is neither "A" nor "E". Exceptions raised on the way from the function or its
 * tables end here as messages to the user and an empty result.
 */
#include "stock/sap/SapIssueSlip.h"

#include "core/app/Prompt.h"
#include "stock/sap/SapRfc.h"

using namespace Qt::StringLiterals;

namespace stock::sap {

namespace {

// The ERP takes dates as eight digits, whatever the program shows.
QString sapDate(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

} // namespace

SapIssueSlip::SapIssueSlip(core::Prompt &prompt, SapRfc &rfc)
    : m_prompt(prompt)
    , m_rfc(rfc)
{
}

std::optional<QString> SapIssueSlip::post(const SapIssueHeader &header,
                                          const std::vector<SapIssueLine> &lines)
{
    // logOn() tells the user itself why it failed, so nothing more is shown here.
    if (!m_rfc.logOn())
        return std::nullopt;
    try {
        const std::unique_ptr<SapFunction> function = m_rfc.function(functionName);
        SapTable &head = function->table(u"I_HLAV"_s);
        const int row = head.appendRow();
        head.setValue(row, 1, sapDate(header.documentDate));
        head.setValue(row, 2, sapDate(header.postingDate));
        head.setValue(row, 3, header.text);
        head.setValue(row, 4, header.movement);
        // Just one of columns 5 and 6 is written: " 261 " is trimmed by chargesOrder() and fills 6
        // with the order, while "201" fills 5 with the cost centre.
        if (chargesOrder(header.movement))
            head.setValue(row, 6, header.order);
        else
            head.setValue(row, 5, header.costCentre);
        SapTable &items = function->table(u"I_POL"_s);
        for (const SapIssueLine &line : lines) {
            const int item = items.appendRow();
            items.setValue(item, 1, line.material);
            items.setValue(item, 2, line.quantity);
            items.setValue(item, 3, line.unit);
            items.setValue(item, 4, line.store);
        }
        // False means that the call itself failed; a refusal by the module comes after a
        // successful call, as the message type read below.
        if (!function->call()) {
            m_prompt.warning(tr("SAP chyba : ") + function->exception());
            return std::nullopt;
        }
        const SapTable &messages = function->table(u"I_MESSAGE"_s);
        const QString type = messages.value(1, 1).toString().trimmed().toUpper();
        if (type == u"A"_s || type == u"E"_s) {
            m_prompt.warning(tr("Hlášení ze SAPu!!") + u"\n\r"_s + type + u"\n\r"_s
                             + messages.value(1, 2).toString());
            return std::nullopt;
        }
        const SapTable &document = function->table(u"I_DOKLAD"_s);
        const QString number = document.value(1, 1).toString().trimmed();
        m_prompt.message(tr("Výdejka č. ") + number + u'(' + document.value(1, 2).toString() + u')'
                         + tr(" byla úspěšně vytvořena."));
        return number;
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Chyba při tvorbě výdejky ze SAPu!"));
        m_prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::Error);
        return std::nullopt;
    }
}

} // namespace stock::sap
