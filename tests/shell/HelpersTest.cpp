/*
 * Checks small shell helpers that turn one value into another: Czech text clean-up, zero padding,
 * month boundaries, the start of Advent and the access keys of captions. Most tests are tables of
 * named cases run through one loop, with the case name added to the failure message. No database
 * or window is needed.
 */
#include "shell/AccessKeys.h"
#include "shell/DateServices.h"
#include "shell/TextServices.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One row of the text table. The std::function member lets helpers of the same shape share one
// loop, and the name tells which row failed.
struct TextCase
{
    const char *name;
    std::function<QString(const QString &)> helper;
    QString input;
    QString expected;
};

TEST(ShellHelpers, TextHelpers)
{
    // The rows pin what helpers leave alone as well as what they change. BezDiakritiky keeps ö, ß
    // and ľ. RemoveWS drops line breaks and keeps blanks, while RemoveWSzFiltru turns the inner
    // break into one blank and trims the ends. TriRadkyStringu cuts after three lines, keeps the
    // kind of line break and drops a trailing one.
    const std::vector<TextCase> cases = {
        {"BezDiakritiky sentence", shell::BezDiakritiky, u"Příliš žluťoučký kůň úpěl"_s,
         u"Prilis zlutoucky kun upel"_s},
        {"BezDiakritiky capitals", shell::BezDiakritiky, u"ÁÉÍÓÚÝČĎĚŇŘŠŤŮŽ"_s,
         u"AEIOUYCDENRSTUZ"_s},
        {"BezDiakritiky other accents kept", shell::BezDiakritiky, u"Größe – ľ"_s, u"Größe – ľ"_s},
        {"RemoveWS", shell::RemoveWS, u"a\r\nb"_s, u"ab"_s},
        {"RemoveWS keeps blanks", shell::RemoveWS, u" a b\n"_s, u" a b"_s},
        {"RemoveWS empty", shell::RemoveWS, QString(), QString()},
        {"RemoveWSzFiltru", shell::RemoveWSzFiltru, u" a\r\nb "_s, u"a b"_s},
        {"RemoveWSzFiltru control chars", shell::RemoveWSzFiltru, u"\t\x01(A = 1)\n\n"_s,
         u"(A = 1)"_s},
        {"RemoveZnakyEvidCislo", shell::RemoveZnakyEvidCislo, u"A/B:C*"_s, u"A_B_C_"_s},
        {"RemoveZnakyEvidCislo all", shell::RemoveZnakyEvidCislo, u"<>:\"/\\|?*x"_s,
         u"_________x"_s},
        {"TriRadkyStringu four lines", shell::TriRadkyStringu, u"a\nb\nc\nd"_s, u"a\nb\nc ..."_s},
        {"TriRadkyStringu CR LF", shell::TriRadkyStringu, u"a\r\nb\r\nc\r\nd"_s,
         u"a\r\nb\r\nc ..."_s},
        {"TriRadkyStringu short keeps last character", shell::TriRadkyStringu, u"ab"_s, u"ab"_s},
        {"TriRadkyStringu trailing break", shell::TriRadkyStringu, u"a\nb\n"_s, u"a\nb"_s},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.helper(c.input), c.expected);
    }
}

TEST(ShellHelpers, AddLeadingZeroes)
{
    EXPECT_EQ(shell::AddLeadingZeroes(7, 2), u"07"_s);
    // The second argument is a minimum width: a longer number is not cut.
    EXPECT_EQ(shell::AddLeadingZeroes(123, 2), u"123"_s);
    EXPECT_EQ(shell::AddLeadingZeroes(0, 3), u"000"_s);
}

struct DateCase
{
    const char *name;
    std::function<QDate(QDate)> helper;
    QDate input;
    QDate expected;
};

TEST(ShellHelpers, MonthDates)
{
    // The inputs sit where month arithmetic goes wrong: the turn of the year, leap February, and a
    // 31st whose neighbouring month is shorter. From 31 January 2023 the next month must end on 28
    // February and not run over into March.
    const std::vector<DateCase> cases = {
        {"FirstDayCurrMon", shell::FirstDayCurrMon, QDate(2024, 2, 29), QDate(2024, 2, 1)},
        {"LastDayCurrMon leap", shell::LastDayCurrMon, QDate(2024, 2, 3), QDate(2024, 2, 29)},
        {"FirstDayPriorMon January", shell::FirstDayPriorMon, QDate(2024, 1, 15),
         QDate(2023, 12, 1)},
        {"LastDayPriorMon leap", shell::LastDayPriorMon, QDate(2024, 3, 15), QDate(2024, 2, 29)},
        {"LastDayPriorMon 31st", shell::LastDayPriorMon, QDate(2024, 5, 31), QDate(2024, 4, 30)},
        {"FirstDayNextMon December", shell::FirstDayNextMon, QDate(2024, 12, 31),
         QDate(2025, 1, 1)},
        {"LastDayNextMon December", shell::LastDayNextMon, QDate(2024, 12, 10), QDate(2025, 1, 31)},
        {"LastDayNextMon from 31 January", shell::LastDayNextMon, QDate(2023, 1, 31),
         QDate(2023, 2, 28)},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.helper(c.input), c.expected);
    }
}

TEST(ShellHelpers, AdventStart)
{
    // The result is the fourth Sunday before 25 December. In 2024 the last Sunday before it is the
    // 22nd, and three weeks earlier is 1 December.
    EXPECT_EQ(shell::AdventStart(2024), QDate(2024, 12, 1));
    EXPECT_EQ(shell::AdventStart(2023), QDate(2023, 12, 3)); // 24 December is a Sunday
    // Here 25 December is itself a Sunday and does not count, so the fourth Sunday of Advent is
    // the 18th and the first is 27 November.
    EXPECT_EQ(shell::AdventStart(2022), QDate(2022, 11, 27));
}

} // namespace

TEST(AccessKeys, EveryCaptionGetsALetterOfItsOwnWhereTheLettersAllow)
{
    // A caption gets the start of a word if it can, then a free letter: with S taken by Sklad,
    // Stroje gets t and Servis e. In the third case "ab" moves to b, because "a" has no other
    // letter. Upper and lower case count as the same key, so in the last case one caption gets a
    // key and two go without.
    const struct
    {
        const char *name;
        QStringList captions;
        QStringList keyed;
    } cases[] = {
        {"word starts first",
         {u"Program"_s, u"Stroje"_s, u"Tisky"_s},
         {u"&Program"_s, u"&Stroje"_s, u"&Tisky"_s}},
        {"then a free letter",
         {u"Sklad"_s, u"Stroje"_s, u"Servis"_s},
         {u"&Sklad"_s, u"S&troje"_s, u"S&ervis"_s}},
        {"then a letter another gives up", {u"ab"_s, u"a"_s}, {u"a&b"_s, u"&a"_s}},
        {"an ampersand is text", {u"Tisky & grafy"_s}, {u"&Tisky && grafy"_s}},
        {"no letter left", {u"Aa"_s, u"A"_s, u"a"_s}, {u"&Aa"_s, u"A"_s, u"a"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList keyed = shell::AccessKeys::assign(c.captions);
        EXPECT_EQ(keyed, c.keyed);
        // plainText has to undo assign: the marker goes and a doubled ampersand becomes a single
        // one, so "&Tisky && grafy" gives "Tisky & grafy" again.
        for (qsizetype i = 0; i < keyed.size(); ++i)
            EXPECT_EQ(shell::AccessKeys::plainText(keyed.at(i)), c.captions.at(i));
    }
}
