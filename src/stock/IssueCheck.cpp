/*
 * Runs the checks on an issue before it is fixed, with the rules and questions themselves left to
 * DocumentCheck. passes first judges the document as a whole and asks for confirmation, then
 * stockSuffices goes through it line by line. The location lookup and the stock report come in as
 * hooks, to be set before passes is called.
 */
#include "stock/IssueCheck.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace stock {

// Designated initializers must follow the order in which the struct declares its fields. The texts
// are translated once, when the object is built.
IssueCheck::IssueCheck(core::Prompt &prompt, IssueCheckSettings settings)
    : m_check(prompt, settings,
              {.kindMissing = tr("Nejprve vyplňte Druh pohybu!", "IDS_0"),
               .empty = tr("Doklad není vyplněn! Nelze zafixovat.", "IDS_2"),
               .zeroQuantity = tr("Nulové množství! Nelze zafixovat.", "IDS_15"),
               .minusQuantity = tr("Mínusové množství! Nelze zafixovat."),
               .unknownLocation = tr("Neexistující skladové umístění! Nelze zafixovat."),
               .confirm = tr("Chcete opravdu zafixovat?", "IDS_3"),
               .duplicateCode = tr("Kód materiálu "),
               .duplicate = tr("duplicitní položka."),
               .sumIntoOneLine = tr("Prosím vyhledejte a opravte (sečtěte množství jen do jednoho "
                                    "řádku)"),
               .lineOf = tr("Položka výdejky : ", "IDS_5"),
               .location = tr("Lokace"),
               .notInStore = tr("není na tomto skladu!", "IDS_6"),
               .goesNegative =
                   tr("Položka výdejky se po zafixování dostane do záporného stavu!", "IDS_7"),
               .negativeQuestion = tr("Chcete zafixovat s mínusovými stavy?", "IDS_8"),
               .correctAndRetry = tr("Opravte a zafixujte znovu.", "IDS_9")})
{
}

// The returned function keeps the connection by reference and the store by copy, so the connection
// must outlive it. Each call runs a query.
std::function<bool(const QString &)> IssueCheck::locationsOf(const core::db::Connection &connection,
                                                             const QString &store)
{
    return [&connection, store](const QString &location) {
        return connection
                   .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                           {store, location})
                   .toInt()
            > 0;
    };
}

bool IssueCheck::passes(const QString &zn, const QString &drP, const QString &store,
                        const QList<IssueLine> &lines)
{
    QList<CheckedLine> checked;
    for (const IssueLine &line : lines)
        checked.append({line.kodPol, line.nazev, line.umisteni, line.por, line.vydej, line.before,
                        line.after});
    // The first failing check ends the chain, so the user is asked to confirm only a document that
    // passed the others.
    if (!m_check.filled(zn, drP, !lines.isEmpty()) || !m_check.noneZero(checked)
        || !m_check.oneLineEach(checked) || !m_check.confirmed())
        return false;
    return stockSuffices(store, lines, checked);
}

bool IssueCheck::stockSuffices(const QString &store, const QList<IssueLine> &lines,
                               const QList<CheckedLine> &checked)
{
    // "Yes" to negative stock spares the later lines only that question.
    bool negativeAccepted = false;
    for (const CheckedLine &line : checked) {
        // Tested for every line, even after negative stock was accepted. With no lookup set, the
        // callback answers false.
        if (!m_check.notMinus(line) || !m_check.locationKnown(store, line.umisteni, [&] {
                return m_locationExists && m_locationExists(line.umisteni);
            }))
            return false;
        if (negativeAccepted)
            continue;
        const DocumentCheck::Stock stock = m_check.stockSuffices(line, checked, true, [&] {
            if (m_report)
                m_report(lines);
        });
        if (stock == DocumentCheck::Stock::Refused)
            return false;
        // Once true it stays true, because later lines leave the loop body before this assignment.
        negativeAccepted = stock == DocumentCheck::Stock::NegativeAccepted;
    }
    return true;
}

} // namespace stock
