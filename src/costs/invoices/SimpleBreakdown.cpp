/*
 * Breaks an invoice down into a single repair record in three stages: refuse, settle the inputs,
 * write. Generovatrozpis1Click reads the invoice header, then gets the machine from invoiceMachine
 * and the repair kind from chosenKind or the order setting; an empty string from either step means
 * stop. These two free functions warn the user themselves, so the caller just returns false.
 * Questions and lookups come before inOneTransaction, so no dialog of theirs waits inside an open
 * transaction.
 */
#include "costs/invoices/SimpleBreakdown.h"

#include "core/app/Prompt.h"
#include "costs/invoices/AutomaticRepairRecord.h"

namespace costs::invoices {

using namespace Qt::StringLiterals;

QString chosenKind(const core::db::Connection &connection, core::Prompt &prompt,
                   const BreakdownUser &user, const KindPicker &pick)
{
    // A configured kind that is not found ends in an empty result; it does not fall back to the
    // picker.
    if (!user.automaticKind.isEmpty()) {
        const QString kind = findKind(connection, user.automaticKind);
        if (kind.isEmpty())
            prompt.warning(InvoiceTexts::kindNotFound(user.automaticKind));
        return kind;
    }
    // pick may be an empty function, its default in Generovatrozpis1Click, and calling that would
    // throw.
    return pick ? pick() : QString();
}

QString invoiceMachine(const core::db::Connection &connection, core::Prompt &prompt,
                       const QString &machine)
{
    if (machine.trimmed().isEmpty()) {
        prompt.warning(SimpleBreakdown::tr("Není vyplněno evidenční číslo stroje"));
        return {};
    }
    const QString stored = findMachine(connection, machine);
    if (stored.isEmpty())
        prompt.warning(machine + u' '
                       + SimpleBreakdown::tr("Toto evidenční číslo není v seznamu."));
    return stored;
}

// Connection, prompt and user are held by reference and must outlive this object.
SimpleBreakdown::SimpleBreakdown(core::db::Connection &connection, core::Prompt &prompt,
                                 const BreakdownUser &user, QDateTime now)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_user(user)
    , m_now(std::move(now))
{
}

bool SimpleBreakdown::Generovatrozpis1Click(const QString &icf, bool fromOrderRegister,
                                            const KindPicker &pick)
{
    const std::optional<InvoiceHeader> invoice = InvoiceHeader::read(m_connection, icf);
    // A missing invoice and one that already has rows are both refused without a message.
    if (!invoice || invoice->rowCount(m_connection) > 0)
        return false;
    if (m_user.askGenerate && !fromOrderRegister
        && !m_prompt.confirm(tr("Chcete opravdu generovat rozpis k aktuální externí faktuře?")))
        return false;
    // Settled before the kind, so the picker does not open for an invoice whose machine is blank
    // or unknown.
    const QString machine = invoiceMachine(m_connection, m_prompt, invoice->machine);
    if (machine.isEmpty())
        return false;
    QString kind;
    if (fromOrderRegister) {
        kind = findKind(m_connection, m_user.orderKind, true);
        if (kind.isEmpty()) {
            m_prompt.warning(InvoiceTexts::kindNotFound(m_user.orderKind));
            return false;
        }
    } else {
        kind = chosenKind(m_connection, m_prompt, m_user, pick);
        if (kind.isEmpty())
            return false;
    }
    BreakdownLine line;
    line.amount = invoice->amount;
    line.date = invoice->date;
    line.costCentre = invoice->costCentre;
    line.text = invoice->description;
    line.note = invoice->orderText;
    const bool written = inOneTransaction(m_connection, m_prompt, [&] {
        AutomaticRepairRecord(m_connection, m_user, m_now)
            .ZalozAutUdrzbu(*invoice, kind, machine, line);
    });
    if (written && fromOrderRegister)
        m_prompt.message(tr("Jednoduchý rozpis byl vygenerován"));
    return written;
}

} // namespace costs::invoices
