/*
 * Gives the tests of code trees a database with a user, the settings and empty tree tables, a main
 * data module on top, and short ways to insert nodes and machines.
 */
#include "CodeTreeFixture.h"

using namespace Qt::StringLiterals;

namespace codetreestest {

void CodeTreeTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip raised inside the base set-up ends that function alone, so this one has to return by
    // itself.
    if (IsSkipped())
        return;
    createTables({u"Uis"_s, u"Param"_s, u"UisParam"_s, u"Stroje"_s, u"BodyOdstavky"_s,
                  u"Umisteni"_s, u"Moduly"_s, u"SkMod"_s, u"Soucasti"_s});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"ADMIN"_s}, {u"TypUIS"_s, 1}});
    insertRow(u"Param"_s, {{u"JeFixDatumDefault"_s, true}});
    dm = &modules->create<core::modules::TDM>();
    dm->copyLoggedUser(1);
}

qint64 CodeTreeTest::addNode(const QString &table, const QString &code, qint64 parent,
                             const QVariantMap &more)
{
    const bool modules = table == u"Moduly"_s;
    QVariantMap row;
    row.insert(modules ? u"KodModul"_s : u"Kod"_s, code);
    row.insert(modules ? u"NazevModul"_s : u"Nazev"_s, QString(u"Název "_s + code));
    row.insert(u"BodParent_ID"_s, parent);
    // Merged last, so a caller's value replaces the default under the same column name.
    row.insert(more);
    insertRow(table, row);
    // Reads the new key as the highest, so keys must ascend.
    return scalar(u"SELECT MAX(Bod_ID) FROM %1"_s.arg(table)).toLongLong();
}

void CodeTreeTest::addMachine(const QString &number, const QVariantMap &more)
{
    QVariantMap row;
    row.insert(u"EvidCislo"_s, number);
    row.insert(u"Nazev"_s, QString(u"Stroj "_s + number));
    row.insert(more);
    insertRow(u"Stroje"_s, row);
}

int CodeTreeTest::count(const QString &sql, const QVariantList &values)
{
    return scalar(sql, values).toInt();
}

} // namespace codetreestest
