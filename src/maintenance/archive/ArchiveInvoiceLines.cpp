#include "maintenance/archive/ArchiveInvoiceLines.h"

#include "core/data/AfterRollback.h"
#include "core/data/Field.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/Money.h"
#include "costs/invoices/InvoiceData.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::archive {

namespace {

using core::services::Money;

QVariantList keyOf(const core::data::Dataset &row)
{
    return {row[u"IDstroje"_s].value(), row[u"IDprof"_s].value(), row[u"ProfPC"_s].value()};
}

// Por is a byte: its last value is shared beyond it, the lines told apart by
// their invoice.
constexpr int lastPor = 255;

} // namespace

ArchiveInvoiceLines::ArchiveInvoiceLines(core::db::Connection &connection,
                                         core::data::TableDataset &lines,
                                         core::data::Dataset &record)
    : m_connection(connection)
    , m_lines(lines)
    , m_record(record)
{
    m_save = std::make_unique<core::data::PostScope>(lines, connection,
                                                     [this](core::data::Dataset &row) {
                                                         settleInvoice(row[u"ICF"_s].value());
                                                         if (!m_oldInvoice.isNull())
                                                             settleInvoice(m_oldInvoice);
                                                         settleRecord(keyOf(row));
                                                     });
    lines.events.onNewRecord += [this](core::data::Dataset &row) {
        const int highest = m_connection
                                .scalar(u"SELECT COALESCE(MAX(Por), 0) FROM FEXTNR "
                                        "WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
                                        keyOf(row))
                                .toInt();
        row[u"Por"_s] = std::min(highest + 1, lastPor);
    };
    lines.events.beforePost += [this](core::data::Dataset &row) {
        // A line moved to another invoice leaves the old one's sum too.
        const QVariant old =
            row.state() == core::data::Dataset::State::Edit ? row[u"ICF"_s].oldValue() : QVariant();
        m_oldInvoice = old.toString() == row[u"ICF"_s].asString() ? QVariant() : old;
        m_save->run([] {});
    };
    lines.events.afterPost += [this](core::data::Dataset &) { m_record.readAgainWhenUsed(); };
    lines.events.beforeDelete += [this](core::data::Dataset &row) { removeLine(row); };
    lines.events.afterDelete += [this](core::data::Dataset &) { m_record.readAgainWhenUsed(); };
}

ArchiveInvoiceLines::~ArchiveInvoiceLines() = default;

QString ArchiveInvoiceLines::currentInvoice() const
{
    if (!m_lines.isActive() || (m_lines.isEmpty() && !m_lines.isEditing()))
        return {};
    return m_lines[u"ICF"_s].asString();
}

bool ArchiveInvoiceLines::takeInvoice(const QString &icf, const QString &repairAccount)
{
    if (m_record.isEmpty())
        return false;
    const auto invoice = costs::invoices::InvoiceHeader::read(m_connection, icf);
    if (!invoice)
        return false;
    const QString group = m_connection
                              .scalar(u"SELECT Str02 FROM Stroje WHERE EvidCislo = ?"_s,
                                      {m_record[u"EvidCisloStroje"_s].value()})
                              .toString();
    if (!m_lines.isActive())
        m_lines.open();
    if (m_lines.isEmpty() && !m_lines.isEditing())
        m_lines.append();
    else if (!m_lines.isEditing())
        m_lines.edit();
    using costs::invoices::fitted;
    core::data::Dataset &line = m_lines;
    line[u"ICF"_s] = invoice->icf;
    line[u"CisObj"_s] = invoice->order > 0 ? QVariant(invoice->order) : QVariant();
    line[u"UcetOprav"_s] = fitted(repairAccount, 8);
    line[u"Dodavatel"_s] = invoice->supplier > 0 ? QVariant(invoice->supplier) : QVariant();
    line[u"Datum"_s] = invoice->date.isValid() ? QVariant(invoice->date.date()) : QVariant();
    line[u"NaklStred"_s] = fitted(invoice->costCentre, 10);
    for (int i = 1; i <= 4; ++i)
        line[u"TypS%1"_s.arg(i)] = m_record[u"Typ%1S"_s.arg(i)].value();
    for (int i = 1; i <= 6; ++i)
        line[u"TypOpr%1"_s.arg(i)] = m_record[u"TypOpr%1"_s.arg(i)].value();
    line[u"Popis"_s] = invoice->description.isEmpty() ? QVariant() : QVariant(invoice->description);
    line[u"Str02"_s] = fitted(group, 7);
    line[u"Skupina"_s] = fitted(group + m_record[u"TypOpr1"_s].asString(), 47);
    line[u"Castka"_s].setValue(invoice->remaining);
    return true;
}

void ArchiveInvoiceLines::settleInvoice(const QVariant &icf) const
{
    if (icf.toString().isEmpty())
        return;
    const Money lines = Money::fromUnits(
        m_connection
            .scalar(u"SELECT CAST(COALESCE(SUM(Castka), 0) AS BIGINT) FROM FEXTNR WHERE ICF = ?"_s,
                    {icf})
            .toLongLong());
    m_connection.exec(u"UPDATE FEXTNH SET RozCastka = COALESCE(MimoUdrzbuKc, 0) + ?, "
                      "ZbyvaRoz = COALESCE(Castka, 0) - COALESCE(MimoUdrzbuKc, 0) - ? "
                      "WHERE ICF = ?"_s,
                      {lines.toSqlValue(), lines.toSqlValue(), icf});
}

void ArchiveInvoiceLines::settleRecord(const QVariantList &key) const
{
    m_connection.exec(
        u"UPDATE UdrzbyA SET ExtNaklady = (SELECT COALESCE(SUM(Castka), 0) FROM FEXTNR "
        "WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?) "
        "WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
        key + key);
}

void ArchiveInvoiceLines::removeLine(const core::data::Dataset &row)
{
    // The line, its invoice's sums and the record's costs together, before
    // the cursor's own delete (which then finds nothing).
    const QVariant icf = row[u"ICF"_s].value();
    const QVariantList key = keyOf(row);
    core::db::SaveScope write(m_connection, core::data::rereadCursors({&m_lines, &m_record}));
    m_connection.exec(u"DELETE FROM FEXTNR WHERE ICF = ? AND Por = ? AND IDstroje = ? "
                      "AND IDprof = ? AND ProfPC = ?"_s,
                      QVariantList{icf, row[u"Por"_s].value()} + key);
    settleInvoice(icf);
    settleRecord(key);
    write.commit();
}

} // namespace maintenance::archive
