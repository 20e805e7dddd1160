/*
 * Supplies the movement prints with their settings, their row condition and the sums per material.
 * The kind selects a fixed description, and the condition takes its document kind from there. The
 * summing relies on the print's order: it compares a row only with the last line, so it needs no
 * lookup by code.
 */
#include "stock/registers/MovementSummary.h"

#include "core/filter/LiteralReader.h"
#include "core/services/StockQuantity.h"

using namespace Qt::StringLiterals;

namespace stock::registers {

namespace {

QString dateLiteral(const QDate &date)
{
    using core::filter::LiteralReader;
    return LiteralReader::quotedText(LiteralReader::dayText(date));
}

} // namespace

MovementSummary::Print MovementSummary::of(Kind kind)
{
    switch (kind) {
    case Kind::ItemSums: return {u"SklPolSum"_s, u"byKodPol&CDokl"_s, {}, u"KodPol"_s};
    case Kind::ReceiptsByDocument: return {u"Prijemky"_s, u"byCdokl&KodPol"_s, u"P"_s, u"CDokl"_s};
    case Kind::ReceiptsByInvoice:
        return {u"Prijemky2"_s, u"byDim1&Cdokl&KodPol"_s, u"P"_s, u"Dim1"_s};
    case Kind::IssuesByCentre:
        return {u"Vydejky"_s, u"byNaklStred&CDokl"_s, u"V"_s, u"NaklStred"_s};
    }
    return {};
}

QString MovementSummary::condition(Kind kind, const Period &period)
{
    // A period from 1 to 31 March becomes at least 1 March and before 1 April.
    QStringList parts;
    // Movements carry their time of day: the last day counts until midnight.
    if (period)
        parts << u"[DatumPoh] >= "_s + dateLiteral(period->first) + u" AND [DatumPoh] < "_s
                + dateLiteral(period->second.addDays(1));
    if (const QString zn = of(kind).zn; !zn.isEmpty())
        parts << u"[Zn] = "_s + core::filter::LiteralReader::quotedText(zn);
    return parts.join(u" AND "_s);
}

void MovementSummary::Sums::add(const MaterialSum &row)
{
    // A change of code opens a new line, so rows out of order would give one material several
    // lines. The first row also supplies the name and unit.
    if (m_lines.empty() || m_lines.back().code != row.code) {
        m_lines.push_back(row);
        return;
    }
    MaterialSum &line = m_lines.back();
    line.received = core::services::roundQuantity(line.received + row.received);
    line.issued = core::services::roundQuantity(line.issued + row.issued);
    line.atAverage += row.atAverage;
    line.atInvoice += row.atInvoice;
    // Replaced, not added: a receipt of 5 leaving 15 and an issue of 3 leaving 12 end with a stock
    // of 12.
    line.stockAfter = row.stockAfter;
}

MovementSummary::MaterialSum MovementSummary::Sums::total() const
{
    // Code, name and unit stay empty, as the total belongs to no single material.
    MaterialSum total;
    for (const MaterialSum &line : m_lines) {
        total.received = core::services::roundQuantity(total.received + line.received);
        total.issued = core::services::roundQuantity(total.issued + line.issued);
        total.atAverage += line.atAverage;
        total.atInvoice += line.atInvoice;
        total.stockAfter = core::services::roundQuantity(total.stockAfter + line.stockAfter);
    }
    return total;
}

} // namespace stock::registers
