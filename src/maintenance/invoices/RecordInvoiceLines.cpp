/*
 * Copies a stored invoice header and the classification of a maintenance record into the current
 * invoice line. takeInvoice reads the header, brings the line cursor into an editing state and
 * fills the fields, but does not post, so saving or cancelling stays with the caller. The
 * connection, cursor and record are held by reference and must outlive the object.
 */
#include "maintenance/invoices/RecordInvoiceLines.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "costs/invoices/InvoiceData.h"

using namespace Qt::StringLiterals;

namespace maintenance {

RecordInvoiceLines::RecordInvoiceLines(core::db::Connection &connection,
                                       core::data::TableDataset &lines,
                                       const core::data::Dataset &record)
    : m_connection(connection)
    , m_lines(lines)
    , m_record(record)
{
}

bool RecordInvoiceLines::hasLine() const
{
    // A first line that is still being added counts as a line although the set is empty until it
    // is posted.
    return m_lines.isActive() && !(m_lines.isEmpty() && !m_lines.isEditing());
}

QString RecordInvoiceLines::currentInvoice() const
{
    return hasLine() ? m_lines[u"ICF"_s].asString() : QString();
}

bool RecordInvoiceLines::takeInvoice(const QString &icf, const QString &repairAccount)
{
    // Read before the cursor is touched: an unknown invoice leaves the lines as they were.
    const auto invoice = costs::invoices::InvoiceHeader::read(m_connection, icf);
    if (!invoice)
        return false;
    const QString group = m_connection
                              .scalar(u"SELECT Str02 FROM Stroje WHERE EvidCislo = ?"_s,
                                      {m_record[u"EvidCisloStroje"_s].value()})
                              .toString();
    if (!m_lines.isActive())
        m_lines.open();
    // An empty set gets a new line and a browsed one goes into edit; a line already in edit is
    // kept with what was entered in its other fields.
    if (m_lines.isEmpty() && !m_lines.isEditing())
        m_lines.append();
    else if (!m_lines.isEditing())
        m_lines.edit();
    using costs::invoices::fitted;
    core::data::Dataset &line = m_lines;
    line[u"ICF"_s] = invoice->icf;
    // An order or supplier number of 0 or less is stored as null, not as a number.
    line[u"CisObj"_s] = invoice->order > 0 ? QVariant(invoice->order) : QVariant();
    line[u"UcetOprav"_s] = fitted(repairAccount, 8);
    line[u"Dodavatel"_s] = invoice->supplier > 0 ? QVariant(invoice->supplier) : QVariant();
    line[u"Datum"_s] = invoice->date.isValid() ? QVariant(invoice->date.date()) : QVariant();
    line[u"NaklStred"_s] = fitted(invoice->costCentre, 10);
    // The digit changes place between the tables: Typ1S of the record goes to TypS1 of the line.
    for (int i = 1; i <= 4; ++i)
        line[u"TypS%1"_s.arg(i)] = m_record[u"Typ%1S"_s.arg(i)].value();
    for (int i = 1; i <= 6; ++i)
        line[u"TypOpr%1"_s.arg(i)] = m_record[u"TypOpr%1"_s.arg(i)].value();
    line[u"Popis"_s] = invoice->description.isEmpty() ? QVariant() : QVariant(invoice->description);
    line[u"Str02"_s] = fitted(group, 7);
    // Joined from the group as read, not from the value limited to 7 for Str02.
    line[u"Skupina"_s] = fitted(group + m_record[u"TypOpr1"_s].asString(), 47);
    line[u"Castka"_s].setValue(invoice->remaining);
    return true;
}

} // namespace maintenance
