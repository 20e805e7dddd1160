/*
 * Adds a further automatic repair record to an invoice that already has a breakdown, charging it
 * with the amount still remaining. All questions and pickers come first, and each empty answer
 * ends the command with nothing written. The write then runs in one transaction through
 * AutomaticRepairRecord.
 */
#include "costs/invoices/CompleteBreakdown.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "costs/invoices/AutomaticRepairRecord.h"

namespace costs::invoices {

using namespace Qt::StringLiterals;

CompleteBreakdown::CompleteBreakdown(core::db::Connection &connection, core::Prompt &prompt,
                                     const BreakdownUser &user, QDateTime now)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_user(user)
    , m_now(std::move(now))
{
}

std::optional<RecordKey> CompleteBreakdown::LMDButton4Click(const QString &icf,
                                                            const MachinePicker &pickMachine,
                                                            const KindPicker &pickKind)
{
    const std::optional<InvoiceHeader> invoice = InvoiceHeader::read(m_connection, icf);
    if (!invoice || invoice->rowCount(m_connection) == 0)
        return std::nullopt;
    if (m_user.askComplete
        && !m_prompt.confirm(tr("Chcete opravdu doplnit rozpis k aktuální externí faktuře?")))
        return std::nullopt;
    if (invoice->machine.trimmed().isEmpty()) {
        m_prompt.warning(tr("Není vyplněno evidenční číslo stroje"));
        return std::nullopt;
    }
    // A missing picker counts as a cancelled one.
    const QString picked = pickMachine ? pickMachine() : QString();
    if (picked.isEmpty())
        return std::nullopt;
    const QString machine = invoiceMachine(m_connection, m_prompt, picked);
    if (machine.isEmpty())
        return std::nullopt;
    const QString kind = chosenKind(m_connection, m_prompt, m_user, pickKind);
    if (kind.isEmpty())
        return std::nullopt;
    std::optional<RecordKey> key;
    const bool written = inOneTransaction(m_connection, m_prompt, [&] {
        // What is left at the moment of the write.
        const std::optional<InvoiceHeader> now = InvoiceHeader::read(m_connection, icf);
        // If 1000 remained when the command began and 600 remains now, the new row gets 600.
        // Fields not set here keep their defaults, so the risk is copied and the responsible
        // person comes from the kind.
        BreakdownLine line;
        line.amount = now->remaining;
        line.date = now->date;
        line.costCentre =
            m_connection
                .scalar(u"SELECT NaklStredisko FROM Stroje WHERE EvidCislo = ?"_s, {machine})
                .toString();
        line.text = now->description;
        line.note = now->orderText;
        key = AutomaticRepairRecord(m_connection, m_user, m_now)
                  .ZalozAutUdrzbu(*now, kind, machine, line);
    });
    // key may already be set when the transaction fails, so it is returned only if the write
    // succeeded.
    return written ? key : std::nullopt;
}

} // namespace costs::invoices
