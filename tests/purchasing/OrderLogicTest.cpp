/*
 * Checks the order rules that need no form and no database: texts, flags, dates and amounts go in
 * as plain values, and the verdict, label, lock or rounded amount that comes back is compared. The
 * tests share no state, so they can run in any order. The current day is handed in as an argument,
 * which keeps the date rules independent of the clock.
 */
#include "purchasing/orders/HeaderChoices.h"
#include "purchasing/orders/OrderNoteAppend.h"
#include "purchasing/orders/OrderStateDisplay.h"
#include "purchasing/orders/SeriesBudget.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using purchasing::orders::OrderStateDisplay;
using Colour = OrderStateDisplay::Colour;
using core::services::Money;

namespace {

TEST(OrderNoteAppendTest, ANoteNamingACancellationInAnyCaseIsRefused)
{
    using purchasing::orders::OrderNoteAppend;
    // The word is found anywhere and in any case: "zrušit storno" ends with it and "Stornovat
    // celé" only begins with it. It must stand unbroken, so "Sto rno" passes, and so does a null
    // text.
    for (const QString &text : {u"zrušit storno"_s, u"STORNO"_s, u"Stornovat celé"_s})
        EXPECT_TRUE(OrderNoteAppend::refused(text)) << text.toStdString();
    for (const QString &text : {u"Sto rno"_s, u"Dodat do pátku"_s, QString()})
        EXPECT_FALSE(OrderNoteAppend::refused(text)) << text.toStdString();
}

TEST(OrderStateDisplayTest, LaterStatesWinAndLockTheOrder)
{
    struct Case
    {
        const char *name;
        OrderStateDisplay::Flags flags;
        QString label;
        Colour colour;
        bool locked;
        bool send;
        bool mail;
        bool text;
    };
    using F = OrderStateDisplay::Flags;
    // The six booleans are positional and of one type, so a swapped pair still compiles and
    // quietly tests another state. The partner is set here for each case, because a missing one is
    // a separate rule, checked after the table.
    const auto flags = [](bool inApproval, bool approved, bool rejected, bool sent, bool finished,
                          bool cancelled, const QString &phase = {}) {
        F f;
        f.JeSchvRizeni = inApproval;
        f.JeSchvaleno = approved;
        f.JeZamitnuto = rejected;
        f.JeOdeslano = sent;
        f.JeKon = finished;
        f.JeStorno = cancelled;
        f.phaseName = phase;
        f.hasPartner = true;
        return f;
    };
    // Opened for a change after approval by the follow-up lists' jump.
    const auto changeable = [](F f) {
        // The flags come in by value, so the change stays in the returned copy.
        f.editableAfterApproval = true;
        return f;
    };
    // The table fixes which state wins when several flags are set. With approved, sent and
    // finished together the label says "ukončeno", not "odesláno"; add the cancellation and
    // "STORNO!!!" wins over all three. Finished without approval gives no label and no lock. A
    // phase name beginning with "Storno" acts like the cancellation flag. Opening for a change
    // lifts the lock and enables send and text for an approved order, but it does nothing for a
    // cancelled one or one in approval.
    const Case cases[] = {
        {"issued",
         flags(false, false, false, false, false, false),
         {},
         Colour::None,
         false,
         true,
         true,
         true},
        {"finished only",
         flags(false, false, false, false, true, false),
         {},
         Colour::None,
         false,
         true,
         true,
         true},
        {"in approval", flags(true, false, false, false, false, false),
         u"ve schvalovacím řízení!"_s, Colour::Blue, true, false, false, false},
        {"approved", flags(false, true, false, false, false, false), u"schváleno"_s, Colour::Green,
         true, false, true, false},
        {"rejected", flags(false, false, true, false, false, false), u"zamítnuto!"_s, Colour::Red,
         true, false, false, false},
        {"approved & sent", flags(false, true, false, true, false, false),
         u"schváleno & odesláno"_s, Colour::White, true, false, true, false},
        {"approved & finished", flags(false, true, false, true, true, false),
         u"schváleno & ukončeno"_s, Colour::White, true, false, true, false},
        {"cancelled after approval", flags(false, true, false, true, true, true), u"STORNO!!!"_s,
         Colour::Red, true, false, false, false},
        {"storno phase", flags(false, false, false, false, false, false, u"Storno dodavatele"_s),
         u"STORNO!!!"_s, Colour::Red, true, false, false, false},
        {"approved & sent, open for a change",
         changeable(flags(false, true, false, true, false, false)), u"schváleno & odesláno"_s,
         Colour::White, false, true, true, true},
        {"cancelled stays shut for a change",
         changeable(flags(false, true, false, false, false, true)), u"STORNO!!!"_s, Colour::Red,
         true, false, false, false},
        {"in approval stays shut for a change",
         changeable(flags(true, false, false, false, false, false)), u"ve schvalovacím řízení!"_s,
         Colour::Blue, true, false, false, false},
    };
    for (const Case &c : cases) {
        // Names the case in each failure message, since all the cases share the same six checks.
        SCOPED_TRACE(c.name);
        const OrderStateDisplay::State s = OrderStateDisplay::of(c.flags);
        EXPECT_EQ(s.label, c.label);
        EXPECT_EQ(s.colour, c.colour);
        EXPECT_EQ(s.locked, c.locked);
        EXPECT_EQ(s.sendEnabled, c.send);
        EXPECT_EQ(s.mailEnabled, c.mail);
        EXPECT_EQ(s.textEnabled, c.text);
    }
    // Differs from the "issued" case only in the partner, so a disabled rowsEnabled can come from
    // nothing else.
    F withoutPartner = flags(false, false, false, false, false, false);
    withoutPartner.hasPartner = false;
    EXPECT_FALSE(OrderStateDisplay::of(withoutPartner).rowsEnabled) << "rows need a partner";
    EXPECT_FALSE(
        OrderStateDisplay::of(flags(false, false, false, false, false, false), true).mailEnabled)
        << "never mailed from the form in the Korvel installation";
}

TEST(OrderChoicesTest, AnEvaluationIsDueOnlyAfterThePeriodSinceTheLastOne)
{
    const QDate today(2025, 1, 3);
    using H = purchasing::orders::HeaderChoices;
    // From 3 December to 3 January is 31 days. A period of 30 is therefore over, while a period of
    // 31 is not: the days passed must exceed the period, not just reach it.
    EXPECT_TRUE(H::evaluationDue(true, 30, QDateTime(QDate(2024, 12, 3), QTime(0, 0)), today));
    EXPECT_FALSE(H::evaluationDue(true, 31, QDateTime(QDate(2024, 12, 3), QTime(0, 0)), today));
    EXPECT_FALSE(H::evaluationDue(true, 30, QVariant(), today)) << "never evaluated";
    // With the first argument false nothing is due, even with a period of 0 and years gone by.
    EXPECT_FALSE(H::evaluationDue(false, 0, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), today));
}

TEST(OrderChoicesTest, BudgetRemaindersRoundToHundredthsWithTiesToEven)
{
    // Only an exact half goes to the even hundredth: 0.0050 lies between 0.00 and 0.01 and becomes
    // 0.00, while 0.0150 becomes 0.02. The sign makes no difference, and 1.0051 is already past
    // the half, so it goes up to 1.01.
    EXPECT_EQ(Money::fromString(u"876.5433").hundredths(), Money::fromString(u"876.54"));
    EXPECT_EQ(Money::fromString(u"0.0050").hundredths(), Money::fromString(u"0.00"));
    EXPECT_EQ(Money::fromString(u"0.0150").hundredths(), Money::fromString(u"0.02"));
    EXPECT_EQ(Money::fromString(u"-0.0150").hundredths(), Money::fromString(u"-0.02"));
    EXPECT_EQ(Money::fromString(u"1.0051").hundredths(), Money::fromString(u"1.01"));
}

TEST(OrderChoicesTest, LinesAreAppendedToPlainAndRichTexts)
{
    using H = purchasing::orders::HeaderChoices;
    // An empty text gets no leading line break; between existing text and the new lines there is
    // exactly one.
    EXPECT_EQ(H::appended({}, {u"a"_s, u"b"_s}), u"a\nb"_s);
    EXPECT_EQ(H::appended(u"x"_s, {u"a"_s}), u"x\na"_s);
    // Only the old text and the new line inside some element are checked, so the exact markup of
    // the rich text may change freely.
    const QString rich = H::appended(u"<html><body><p>x</p></body></html>"_s, {u"a"_s});
    EXPECT_TRUE(rich.contains(u"x"_s));
    EXPECT_TRUE(rich.contains(u">a<"_s));
}

} // namespace
