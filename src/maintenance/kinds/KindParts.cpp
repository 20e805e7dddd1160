/*
 * Offers spare parts as material for a kind and writes the chosen ones as its material rows. The
 * offer gathers the machines holding the kind in one subquery and reads their parts, dropping
 * repeated pairs of code and module while it walks the rows. Adding looks up each code in the
 * material catalogue first and then inserts under a condition, so running it again with the same
 * parts creates no second row.
 */
#include "maintenance/kinds/KindParts.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

// The terms are joined without parentheses, which is enough only while the callers combine them
// with OR; an AND beside them would bind tighter.
QString anySlot(const QString &prefix, int slots)
{
    QStringList terms;
    for (int n = 1; n <= slots; ++n)
        terms << prefix + QString::number(n) + u" = ?"_s;
    return terms.join(u" OR "_s);
}

} // namespace

KindParts::KindParts(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<KindParts::Part> KindParts::offer(const QString &kind) const
{
    std::vector<Part> parts;
    if (kind.isEmpty())
        return parts;
    // The holders as the tab "Stroje s druhem údržby" finds them.
    const QString holders = u"SELECT EvidCislo FROM Stroje WHERE "_s + anySlot(u"NazevUdrzba"_s, 5)
        + u" OR "_s + anySlot(u"UdrDg"_s, 3)
        + u" UNION SELECT EvidCislostroje FROM StrojeProf WHERE IDstupneU = ?"
          " UNION SELECT EvidCislostroje FROM StrojeOpr WHERE IDstupneU = ?"
          " UNION SELECT EvidCislo FROM StrojeRadyStup WHERE "_s
        + anySlot(u"NazevUdrzba"_s, 5);
    // One value per placeholder in the text above, 15 in all: five series slots, three diagnostic
    // slots, the non-stepped rows, the repair rows and five further-series slots. A branch added
    // to the union needs its count added here.
    QVariantList values;
    for (int i = 0; i < 5 + 3 + 1 + 1 + 5; ++i)
        values << kind;
    QSqlQuery rows = m_connection.exec(
        u"SELECT EvidCislo, Nazev, KodModul, SkMod FROM Soucasti WHERE EvidCisloStroje IN ("_s
            + holders + u") ORDER BY EvidCisloStroje"_s,
        values);
    // The first row of a pair wins, so the name and group shown are those of the machine with the
    // lowest number. The same code under two modules stays as two parts.
    QSet<std::pair<QString, QString>> offered;
    while (rows.next()) {
        Part part{rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                  rows.value(3).toString()};
        if (!offered.contains({part.code, part.module})) {
            offered.insert({part.code, part.module});
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

QStringList KindParts::add(const QString &kind, const std::vector<Part> &chosen)
{
    QStringList unknown;
    const QString byCode = core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s, 0, u"c"_s);
    const QString sameRow =
        core::schema::keyEquals(u"StupneUdrzbyMat"_s, u"byID&KodMat"_s, 0, u"m"_s) + u" AND "_s
        + core::schema::keyColumn(u"StupneUdrzbyMat"_s, u"byID&KodMat"_s, 1, u"m"_s)
        + u" = c.KodMat AND COALESCE(m.KodModul, '') = ?"_s;
    core::db::SaveScope scope(m_connection);
    for (const Part &part : chosen) {
        // An unknown code is reported and skipped without stopping the loop; the other parts are
        // still inserted and committed.
        if (m_connection.scalar(u"SELECT COUNT(*) FROM MatCis c WHERE "_s + byCode, {part.code})
                .toInt()
            == 0) {
            unknown << part.code;
            continue;
        }
        // Empty texts are stored as NULL, and a group is kept only together with a module: a part
        // with group G but no module gets NULL in both columns.
        const QVariant module = part.module.isEmpty() ? QVariant() : QVariant(part.module);
        const QVariant group =
            part.module.isEmpty() || part.group.isEmpty() ? QVariant() : QVariant(part.group);
        // The values follow the placeholders: three for the selected columns, the code for the
        // catalogue condition, then kind and module for the duplicate test. COALESCE there lets a
        // stored NULL module be compared as an empty text.
        m_connection.exec(u"INSERT INTO StupneUdrzbyMat (IDprof, KodMat, KodModul, SkMod) "
                          "SELECT ?, c.KodMat, ?, ? FROM MatCis c WHERE "_s
                              + byCode
                              + u" AND NOT EXISTS (SELECT 1 FROM StupneUdrzbyMat m WHERE "_s
                              + sameRow + u')',
                          {kind, module, group, part.code, kind, part.module});
    }
    scope.commit();
    return unknown;
}

} // namespace maintenance::kinds
