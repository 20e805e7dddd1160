/*
 * Checks three rules of TDM's datasets: storing a module group adds its node to the module tree,
 * shift rows show calculated weekday, week and colours, and modules stored during a copy take the
 * copy's group. Rows under test are written through the datasets where the rule runs at post, and
 * through SQL where only reading matters. Results are read from the tables or from calculated
 * fields.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"

#include <QLocale>
#include <QSqlQuery>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class ModuleTreeAndShiftsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Moduly"_s, u"SkMod"_s, u"KalendarSmen"_s, u"DefiniceSmen"_s});
        dm = &modules->create<TDM>();
    }

    // Stores through the dataset because posting the group is what creates the node; a plain SQL
    // insert would leave the tree empty. The dataset is opened at the first call only.
    void storeGroup(const QString &code, const QString &name)
    {
        auto &groups = dm->nxSkMod;
        if (!groups.isActive())
            groups.open();
        groups.append();
        groups[u"SkMod"_s] = code;
        groups[u"NazevSkMod"_s] = name;
        groups.post();
    }

    // "code/name/parent is root" of every node, in the order stored.
    QStringList tree()
    {
        // The root is the node whose parent is 0. Its ID is read instead of assumed, and a node
        // with any other parent shows up as "?".
        const QVariant root = scalar(u"SELECT Bod_ID FROM Moduly WHERE BodParent_ID = 0"_s);
        QStringList nodes;
        QSqlQuery q =
            db().exec(u"SELECT KodModul, NazevModul, BodParent_ID FROM Moduly ORDER BY Bod_ID"_s);
        while (q.next())
            nodes.append(q.value(0).toString() + u'/' + q.value(1).toString() + u'/'
                         + (q.value(2).toInt() == 0  ? u"root"_s
                                : q.value(2) == root ? u"under root"_s
                                                     : u"?"_s));
        return nodes;
    }

    TDM *dm = nullptr;
};

TEST_P(ModuleTreeAndShiftsTest, GroupGetsItsNodeUnderTheRootCreatedOnce)
{
    // The first group also brings the root X/Moduly into being, and the second finds it there.
    storeGroup(u"HYD"_s, u"Hydraulika"_s);
    storeGroup(u"EL"_s, u"Elektro"_s);
    // The edit hits EL, the record just posted. Its node keeps the name Elektro, so the tree does
    // not follow a renamed group.
    dm->nxSkMod.edit();
    dm->nxSkMod[u"NazevSkMod"_s] = u"Elektrika"_s;
    dm->nxSkMod.post(); // an existing node is not repeated
    EXPECT_EQ(tree(),
              (QStringList{u"X/Moduly/root"_s, u"HYD/Hydraulika/under root"_s,
                           u"EL/Elektro/under root"_s}));
}

TEST_P(ModuleTreeAndShiftsTest, ShiftRowsShowWeekdayIsoWeekAndTheShiftColours)
{
    insertRow(u"DefiniceSmen"_s, {{u"Color1"_s, 255}, {u"Color1F"_s, 0}, {u"Color3"_s, 65280}});
    struct Case
    {
        QDate day;
        int week;
    };
    // ISO weeks can belong to the neighbouring year: Monday 30 December 2024 is in week 1 of 2025,
    // and Sunday 3 January 2021 in week 53 of 2020. The March day is a plain case.
    const Case cases[] = {
        {QDate(2024, 12, 30), 1}, {QDate(2021, 1, 3), 53}, {QDate(2024, 3, 26), 13}};
    for (const Case &c : cases)
        insertRow(u"KalendarSmen"_s,
                  {{u"DatumSmeny"_s, c.day}, {u"Smena"_s, 1}, {u"Team"_s, u"A"_s}});
    auto &calendar = dm->nxKalendarSmen;
    calendar.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(calendar.locate(u"DatumSmeny"_s, {c.day}));
        EXPECT_EQ(calendar[u"TydenCalc"_s].asInt(), c.week);
        // The expected name comes from the default locale, so the test does not depend on the
        // language of the machine.
        EXPECT_EQ(calendar[u"DenCalc"_s].asString(),
                  QLocale().dayName(c.day.dayOfWeek(), QLocale::ShortFormat).left(2));
        EXPECT_EQ(calendar[u"Color1"_s].asInt(), 255);
        EXPECT_EQ(calendar[u"Color3"_s].asInt(), 65280);
    }
}

TEST_P(ModuleTreeAndShiftsTest, ModulesStoredDuringACopyTakeTheCopysGroup)
{
    // Hides the fixture's member of the same name within this test.
    auto &modules = dm->nxModuly;
    modules.open();
    // Stores a module of group LIS and answers the group it was stored with.
    const auto store = [&](const QString &code) {
        modules.append();
        modules[u"KodModul"_s] = code;
        modules[u"SkMod"_s] = u"LIS"_s;
        modules.post();
        return scalar(u"SELECT SkMod FROM Moduly WHERE KodModul = ?"_s, {code}).toString();
    };
    struct Case
    {
        const char *what;
        bool copying;
        QString copyGroup;
        QString stored;
    };
    // Only a copy with a group overrides the module's own: LIS becomes VRT in the second case,
    // while an empty copy group leaves LIS.
    const Case cases[] = {
        {"no copy", false, QString(), u"LIS"_s},
        {"copy into a group", true, u"VRT"_s, u"VRT"_s},
        {"copy without a group", true, QString(), u"LIS"_s},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own code, because store looks the module up by it.
        const QString code = u"M%1"_s.arg(++number);
        if (c.copying) {
            // The guard works until the end of this block, so the module has to be stored inside
            // it. Without a name it would be destroyed at once, before the store.
            const auto copying = dm->copyModulesInto(c.copyGroup);
            EXPECT_EQ(store(code), c.stored);
        } else {
            EXPECT_EQ(store(code), c.stored);
        }
    }
    EXPECT_TRUE(dm->moduleCopyGroup().isEmpty()) << "the guard restores the group";
    // A store after the last copy takes its own group again.
    EXPECT_EQ(store(u"M9"_s), u"LIS"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ModuleTreeAndShiftsTest);

} // namespace
