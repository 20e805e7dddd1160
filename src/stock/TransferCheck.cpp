/*
 * Loads a transfer's lines with the stock they would leave in the source and target, then decides
 * whether the transfer may be fixed. Stock levels come from a StockUpdate that is only read here.
 * The check copies the lines into the form DocumentCheck works on and stops at the first refusal;
 * the location callback must be set before it runs.
 */
#include "stock/TransferCheck.h"

#include "core/schema/tables/IndexKeys.h"
#include "stock/StockUpdate.h"

#include "core/db/Connection.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::roundQuantity;

namespace stock {

// Each level ignores the document's other lines: with 10 in stock, two lines of 6 for one material
// and location both get before 10 and after 4. A joint shortage therefore can't be seen from one
// line, which is why passes() hands stockSuffices() the whole list.
QList<TransferLine> TransferLine::read(core::db::Connection &connection, qint64 cDokl,
                                       const QString &store, const QString &target,
                                       bool withLocations)
{
    StockUpdate stock(connection, withLocations);
    // The left join keeps a line whose material is not in the catalogue, with an empty name, so it
    // still gets checked. Sorting by Por sets the order in which passes() meets the lines.
    QSqlQuery rows = connection.exec(
        u"SELECT r.KodPol, m.NazevMat, r.Umisteni, r.UmisteniKam, r.Por, r.Prevod FROM SklDokR r "
        "LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = r.KodPol WHERE r.CDokl = ? ORDER BY r.Por, r.KodPol"_s,
        {cDokl});
    QList<TransferLine> lines;
    while (rows.next()) {
        TransferLine line;
        line.kodPol = rows.value(0).toString();
        line.nazev = rows.value(1).toString();
        line.umisteni = rows.value(2).toString();
        line.umisteniKam = rows.value(3).toString();
        line.por = rows.value(4);
        line.prevod = rows.value(5).toDouble();
        line.before = stock.stockBefore(line.kodPol, store, line.umisteni);
        line.after = roundQuantity(line.before - line.prevod);
        line.beforeKam = stock.stockBefore(line.kodPol, target, line.umisteniKam);
        line.afterKam = roundQuantity(line.beforeKam + line.prevod);
        lines.append(line);
    }
    return lines;
}

// tr() looks a text up by its source string and the IDS_ string together, so altering either one
// loses the existing translation.
TransferCheck::TransferCheck(core::Prompt &prompt, TransferCheckSettings settings)
    : m_check(prompt, settings,
              {.kindMissing = tr("Nejprve vyplňte Druh pohybu!", "IDS_0"),
               .empty = tr("Doklad není vyplněn! Nelze zafixovat.", "IDS_2"),
               .zeroQuantity = tr("Nulové množství! Nelze zafixovat."),
               .minusQuantity = tr("Mínusové množství! Nelze zafixovat."),
               .unknownLocation = tr("Neexistující skladové umístění! Nelze zafixovat."),
               .confirm = tr("Chcete opravdu zafixovat?", "IDS_3"),
               .duplicateCode = tr("Kód materiálu "),
               .duplicate = tr("duplicitní položka na převodce."),
               .sumIntoOneLine = tr("Prosím vyhledejte a opravte (sečtěte množství jen do jednoho "
                                    "řádku)"),
               .lineOf = tr("Položka převodky : ", "IDS_5"),
               .location = tr("Lokace"),
               .notInStore = tr("není na tomto skladu!", "IDS_6"),
               .goesNegative =
                   tr("Položka převodky se po zafixování dostane do záporného stavu!", "IDS_7"),
               .negativeQuestion = tr("Chcete zafixovat s mínusovými stavy?", "IDS_8"),
               .correctAndRetry = tr("Opravte a zafixujte znovu.", "IDS_9")})
{
}

bool TransferCheck::passes(const QString &zn, const QString &drP, const QString &store,
                           const QString &target, const QList<TransferLine> &lines)
{
    // A document that is not filled in stops here, before the user is asked to confirm.
    if (!m_check.filled(zn, drP, !lines.isEmpty()) || !m_check.confirmed())
        return false;
    QList<CheckedLine> checked;
    for (const TransferLine &line : lines)
        checked.append({line.kodPol, line.nazev, line.umisteni, line.por, line.prevod, line.before,
                        line.after});
    // "Yes" to negative stock spares the later lines only that question.
    bool negativeAccepted = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TransferLine &line = lines[i];
        // With no callback set the answer is false, so the location counts as unknown.
        const auto known = [this](const QString &where, const QString &location) {
            return [this, where, location] {
                return m_locationExists && m_locationExists(where, location);
            };
        };
        if (!m_check.notZero(checked[i]) || !m_check.notMinus(checked[i])
            || !m_check.locationKnown(store, line.umisteni, known(store, line.umisteni))
            || !m_check.locationKnown(target, line.umisteniKam, known(target, line.umisteniKam)))
            return false;
        if (negativeAccepted)
            continue;
        const DocumentCheck::Stock stock = m_check.stockSuffices(checked[i], checked, false, [&] {
            if (m_report)
                m_report(lines);
        });
        if (stock == DocumentCheck::Stock::Refused)
            return false;
        // Reached only while the flag is still false, so a later line can't take back an earlier
        // "yes".
        negativeAccepted = stock == DocumentCheck::Stock::NegativeAccepted;
    }
    // Comes after the loop, so duplicates are looked for once all lines have passed their own
    // checks.
    return m_check.oneLineEach(checked);
}

} // namespace stock
