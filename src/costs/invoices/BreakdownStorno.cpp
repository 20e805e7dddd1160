/*
 * Removes breakdown rows of an invoice and deals with the repair records they charged. Both public
 * methods end in removeRows, which deletes the rows matching a condition, then deletes each record
 * marked JeAutFEX with its child rows, or has a hand-entered one brought up to date. stornoRow
 * asks the user and opens the transaction itself, while StornoRozpisImportObj leaves both to its
 * caller.
 */
#include "costs/invoices/BreakdownStorno.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "costs/invoices/InvoiceInvariants.h"

#include <QSqlQuery>

namespace costs::invoices {

using namespace Qt::StringLiterals;

BreakdownStorno::BreakdownStorno(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

// The condition is used for the SELECT and again for the DELETE, so it must fit both. It has to
// confine the rows to one invoice, because only a single icf is kept for the final update.
void BreakdownStorno::removeRows(const QString &condition, const QVariantList &values)
{
    QList<RecordKey> records;
    QString icf;
    QSqlQuery rows = m_connection.exec(
        u"SELECT DISTINCT ICF, IDstroje, IDprof, ProfPC FROM FEXTNR WHERE "_s + condition, values);
    while (rows.next()) {
        icf = rows.value(0).toString();
        records.append(
            {rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toLongLong()});
    }
    // The keys are collected before the delete; afterwards nothing would tell which records were
    // charged.
    if (records.isEmpty())
        return;
    m_connection.exec(u"DELETE FROM FEXTNR WHERE "_s + condition, values);
    InvoiceInvariants invariants(m_connection);
    const QString keyed = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
    for (const RecordKey &key : records) {
        const QVariantList bound{key.machine, key.kind, key.pc};
        const bool automatic =
            m_connection
                .scalar(u"SELECT JeAutFEX FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
                        u"AND ProfPC = ?"_s,
                        bound)
                .toBool();
        if (!automatic) {
            invariants.record(key);
            continue;
        }
        // Rows of other invoices on that record go with it.
        QSqlQuery others =
            m_connection.exec(u"SELECT DISTINCT ICF FROM FEXTNR WHERE "_s + keyed, bound);
        // Read before the FEXTNR rows go, so the invoices that lose a row here can still be
        // updated below.
        QStringList touched;
        while (others.next())
            touched.append(others.value(0).toString());
        for (const QString &table :
             {u"UdrzbyPrac"_s, u"UdrzbyProfs"_s, u"UdrzbyMat"_s, u"DokProvUdr"_s, u"FEXTNR"_s})
            m_connection.exec(u"DELETE FROM %1 WHERE "_s.arg(table) + keyed, bound);
        m_connection.exec(
            u"DELETE FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
            bound);
        for (const QString &other : touched)
            invariants.invoice(other);
    }
    invariants.invoice(icf);
}

void BreakdownStorno::StornoRozpisImportObj(const QString &vICF)
{
    const std::optional<InvoiceHeader> invoice = InvoiceHeader::read(m_connection, vICF);
    if (!invoice || invoice->order == 0)
        return;
    removeRows(u"ICF = ? AND CisObj = ?"_s, {vICF, invoice->order});
}

bool BreakdownStorno::stornoRow(const QString &icf, int por)
{
    // A row that no longer exists ends the command before the user is asked.
    if (m_connection.scalar(u"SELECT 1 FROM FEXTNR WHERE ICF = ? AND Por = ?"_s, {icf, por})
            .isNull())
        return false;
    if (!m_prompt.confirm(tr("Chcete opravdu stornovat aktuální rozpis?")))
        return false;
    return inOneTransaction(m_connection, m_prompt, [&] {
        removeRows(u"ICF = ? AND Por = ?"_s, {icf, por});
    });
}

} // namespace costs::invoices
