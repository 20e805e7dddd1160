/*
 * Hooks into the line cursor's events so that the sums stored on the invoice (FEXTNH) and on the
 * archived record (UdrzbyA) follow the lines in FEXTNR. A post goes through m_save, whose callback
 * settles the line's invoice, then the invoice it left, then the record. A delete goes through
 * removeLine, which writes by SQL in a scope of its own. Both settle methods recompute the totals
 * from the stored lines instead of adding differences, so they have to run after the line itself
 * is written.
 */
#include "maintenance/archive/ArchiveInvoiceLines.h"

#include "core/data/AfterRollback.h"
#include "core/data/Field.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/services/Money.h"
#include "maintenance/invoices/RecordInvoiceLines.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::archive {

namespace {

using core::services::Money;

// The order is fixed: the statements below bind these values by position to IDstroje, IDprof and
// ProfPC.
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
                                                         // Null means the line stayed on its invoice, which
                                                         // is settled already.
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
        // No lines yet gives 1 and a highest of 7 gives 8; at 255 the sum of 256 is cut back to
        // 255.
        row[u"Por"_s] = std::min(highest + 1, lastPor);
    };
    lines.events.beforePost += [this](core::data::Dataset &row) {
        // A line moved to another invoice leaves the old one's sum too.
        const QVariant old =
            row.state() == core::data::Dataset::State::Edit ? row[u"ICF"_s].oldValue() : QVariant();
        // Compared as text: a line moved from invoice A to B leaves A here for the callback.
        // Assigned before every run, so a value from an earlier post cannot linger.
        m_oldInvoice = old.toString() == row[u"ICF"_s].asString() ? QVariant() : old;
        m_save->run([] {});
    };
    // settleRecord changes the record by SQL, past its cursor, which therefore has to fetch the
    // row again.
    lines.events.afterPost += [this](core::data::Dataset &) { m_record.readAgainWhenUsed(); };
    lines.events.beforeDelete += [this](core::data::Dataset &row) { removeLine(row); };
    lines.events.afterDelete += [this](core::data::Dataset &) { m_record.readAgainWhenUsed(); };
}

// Defined here because the header only forward-declares PostScope, and unique_ptr needs the
// complete type to delete it.
ArchiveInvoiceLines::~ArchiveInvoiceLines() = default;

QString ArchiveInvoiceLines::currentInvoice() const
{
    return RecordInvoiceLines(m_connection, m_lines, m_record).currentInvoice();
}

bool ArchiveInvoiceLines::takeInvoice(const QString &icf, const QString &repairAccount)
{
    // The record is tested first: without one the answer is false and the helper is not even
    // built.
    return !m_record.isEmpty()
        && RecordInvoiceLines(m_connection, m_lines, m_record).takeInvoice(icf, repairAccount);
}

void ArchiveInvoiceLines::settleInvoice(const QVariant &icf) const
{
    // A line without an invoice number has no header row to settle.
    if (icf.toString().isEmpty())
        return;
    const Money lines = Money::fromUnits(
        m_connection
            .scalar(u"SELECT CAST(COALESCE(SUM(Castka), 0) AS BIGINT) FROM FEXTNR WHERE ICF = ?"_s,
                    {icf})
            .toLongLong());
    // With Castka 1000, MimoUdrzbuKc 200 and lines of 300, RozCastka becomes 500 and ZbyvaRoz 500.
    // The COALESCE calls keep a null amount from turning the whole result null.
    m_connection.exec(u"UPDATE FEXTNH SET RozCastka = COALESCE(MimoUdrzbuKc, 0) + ?, "
                      "ZbyvaRoz = COALESCE(Castka, 0) - COALESCE(MimoUdrzbuKc, 0) - ? "
                      "WHERE ICF = ?"_s,
                      {lines.toSqlValue(), lines.toSqlValue(), icf});
}

void ArchiveInvoiceLines::settleRecord(const QVariantList &key) const
{
    // The doubled key fills six placeholders: the first three pick the lines, the last three the
    // record, whose EvidCisloStroje and DruhUdrzby hold what the lines call IDstroje and IDprof.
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
    // Por can repeat once it reaches its limit, so the invoice and the record's key stand beside
    // it in the condition.
    m_connection.exec(u"DELETE FROM FEXTNR WHERE ICF = ? AND Por = ? AND IDstroje = ? "
                      "AND IDprof = ? AND ProfPC = ?"_s,
                      QVariantList{icf, row[u"Por"_s].value()} + key);
    // After the DELETE, so the sums no longer count the line, and before the commit, so they are
    // stored with it.
    settleInvoice(icf);
    settleRecord(key);
    write.commit();
}

} // namespace maintenance::archive
