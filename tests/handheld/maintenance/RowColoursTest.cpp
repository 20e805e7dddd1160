/*
 * Checks which colours RowColours gives to pending, resolved and planned rows. A helper fills a
 * ListColours with values that all differ, tables of cases pass a row, those colours and a fixed
 * point in time, and the returned look is compared as a whole. Because the time is an argument,
 * the results do not depend on the day of the run.
 */
#include "handheld/maintenance/RowColours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::ListColours;
using handheld::maintenance::PendingRow;
using handheld::maintenance::RowColours;
using handheld::maintenance::RowLook;

namespace {

constexpr quint32 black = 0xFF000000;

// Every colour gets its own low byte, so a failed comparison shows which setting was picked by
// mistake. The last digits of the plan colours pair up: 0x11 with 0x12, 0x21 with 0x22, 0x31 with
// 0x32.
ListColours colours(bool byCheckDate)
{
    ListColours c;
    c.hlaNev = 0xFF000001;
    c.hlaNevF = 0xFF000002;
    c.hlaOds = 0xFF000003;
    c.hlaOdsF = 0xFF000004;
    c.odsunPoKontrolaDne = 0xFF000005;
    c.colDleKontrolaDne = byCheckDate;
    c.hlaVyr = 0xFF000006;
    c.hlaVyrF = 0xFF000007;
    c.plan1 = 0xFF000011;
    c.planF1 = 0xFF000012;
    c.plan2 = 0xFF000021;
    c.planF2 = 0xFF000022;
    c.plan3 = 0xFF000031;
    c.planF3 = 0xFF000032;
    c.varovatDniPred = 3;
    return c;
}

// The two times below are derived from this one, so it has to stay defined first: 11:59 on the
// same day counts as reached, noon of the next day as still ahead.
const QDateTime now(QDate(2026, 12, 18), QTime(12, 0));
const QDateTime reached = now.addSecs(-60);
const QDateTime ahead = now.addDays(1);

TEST(RowColoursTest, PendingRowsByTypePostponementCheckDateAndReturn)
{
    struct Case
    {
        const char *name;
        PendingRow row;
        bool byCheckDate;
        RowLook look;
    };
    const quint32 type = 0xFFAA0000, res = 0xFF00AA00, resAfter = 0xFF0000AA;
    // Members left out of a row keep their defaults, so a case names just what sets it apart. The
    // switch decides for new rows and for postponed rows without a type; a postponed row whose
    // type has an after-check colour takes that colour even with the switch off.
    const Case cases[]{
        {"new, no type colour", {}, false, {0xFF000001, 0xFF000002, true}},
        {"new, type colour", {.typHlas = type}, false, {type, black, true}},
        {"new, check date reached, switch off",
         {.kontrolaDne = reached, .typHlas = type},
         false,
         {type, black, true}},
        {"new, check date reached, switch on",
         {.kontrolaDne = reached, .typResPoKontrole = resAfter},
         true,
         {resAfter, black, false}},
        {"new, check date reached, switch on, no colour",
         {.kontrolaDne = reached},
         true,
         {0xFF000001, 0xFF000002, true}},
        {"postponed with type colour",
         {.odsunuto = true, .hasTypRes = true, .typRes = res},
         false,
         {res, black, false}},
        {"postponed, type without colour",
         {.odsunuto = true, .hasTypRes = true},
         false,
         {0xFF000003, 0xFF000004, false}},
        {"postponed, check colour reached, switch off",
         {.odsunuto = true,
          .hasTypRes = true,
          .kontrolaDne = reached,
          .typRes = res,
          .typResPoKontrole = resAfter},
         false,
         {resAfter, black, false}},
        {"postponed, check date ahead",
         {.odsunuto = true,
          .hasTypRes = true,
          .kontrolaDne = ahead,
          .typRes = res,
          .typResPoKontrole = resAfter},
         true,
         {res, black, false}},
        {"postponed without type, reached, switch on",
         {.odsunuto = true, .kontrolaDne = reached},
         true,
         {0xFF000005, black, false}},
        {"postponed without type, reached, switch off",
         {.odsunuto = true, .kontrolaDne = reached},
         false,
         {0xFF000003, 0xFF000004, false}},
        {"returned",
         {.odsunuto = true, .jeVraceno = true, .hasTypRes = true, .typRes = res},
         false,
         {res, 0xFF0000FF, true, true}},
        {"postponed and taken over",
         {.odsunuto = true, .prevzato = true, .typHlas = type},
         false,
         {type, black, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto look = RowColours::pending(c.row, colours(c.byCheckDate), now);
        // Stops before the dereference below, which would be undefined on an empty optional.
        ASSERT_TRUE(look.has_value());
        EXPECT_EQ(*look, c.look);
    }
    // A pending row already marked vyrizeno gets no look at all, so it cannot sit in the table
    // above, where a look is required.
    EXPECT_FALSE(RowColours::pending({.vyrizeno = true}, colours(false), now).has_value());
}

TEST(RowColoursTest, ResolvedRowsAndTheParamColoursAsTheGridShowsThem)
{
    EXPECT_EQ(RowColours::resolved(false, colours(false)),
              (RowLook{0xFF000006, 0xFF000007, false}));
    // With the flag set, the result is white with black and the configured pair 0x06 and 0x07 is
    // not used.
    EXPECT_EQ(RowColours::resolved(true, colours(false)), (RowLook{0xFFFFFFFF, black, false}));
    // Windows BGR 0x00BBGGRR: red 0x0000FF is ARGB FFFF0000.
    const ListColours c = ListColours::fromParam(
        {{u"colhlanev"_s, 0x0000FF}, {u"jecoldlekontroladne"_s, true}, {u"varovatdnipred"_s, 5}});
    EXPECT_EQ(c.hlaNev, 0xFFFF0000u);
    EXPECT_TRUE(c.colDleKontrolaDne);
    EXPECT_EQ(c.varovatDniPred, 5);
}

TEST(RowColoursTest, PlanRowsByDateAndTolerance)
{
    const QDate today(2026, 12, 18);
    struct Case
    {
        const char *name;
        QDate datumP;
        // A QVariant lets a case pass no tolerance at all, which for today's date gives the same
        // look as 0.
        QVariant tolerance;
        std::optional<RowLook> look;
    };
    // With today on the 18th and a warning period of 3 days, the 21st still gets the second pair
    // and the 22nd nothing. The 16th with tolerance 2 counts as due, while the 17th with tolerance
    // 0 is already overdue.
    const Case cases[]{
        {"today, tolerance 0", today, 0, RowLook{0xFF000031, 0xFF000032, true}},
        {"today, no tolerance", today, QVariant(), RowLook{0xFF000031, 0xFF000032, true}},
        {"yesterday, tolerance 0", today.addDays(-1), 0, RowLook{0xFF000011, 0xFF000012, true}},
        {"two days ago, tolerance 2", today.addDays(-2), 2, RowLook{0xFF000031, 0xFF000032, true}},
        {"in the warning period", today.addDays(3), 0, RowLook{0xFF000021, 0xFF000022, true}},
        {"a day past the warning period", today.addDays(4), 0, std::nullopt},
        {"no date", QDate(), 0, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowColours::plan(c.datumP, c.tolerance, today, colours(false)), c.look);
    }
}

} // namespace
