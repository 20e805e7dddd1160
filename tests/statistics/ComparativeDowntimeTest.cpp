/*
 * Checks how semicolon-separated comparative downtime text becomes rows and how those rows reach
 * the SrovProstoj table. The parser tests need no database: they pass one line to parseLine or
 * whole bytes to parse, then look at the rows or the exception. The import tests start from a few
 * machines and cost centres, send parsed rows through ComparativeDowntimeImport and compare the
 * table as text.
 */
#include "ModuleFixture.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "statistics/comparative/ComparativeDowntimeFile.h"
#include "statistics/comparative/ComparativeDowntimeImport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using statistics::comparative::ComparativeDowntimeFile;
using statistics::comparative::ComparativeDowntimeFileError;
using statistics::comparative::ComparativeDowntimeImport;
using statistics::comparative::ComparativeDowntimeRow;

namespace {

struct LineCase
{
    const char *line;
    ComparativeDowntimeRow row;
};

TEST(ComparativeDowntimeFile, ReadsFieldsTheSixthBeingTheRest)
{
    // The period splits into year and month, so 202403 gives 2024 and 3. Blank fields and a
    // missing tail both read as 0, and hours take a comma or a point.
    const LineCase cases[] = {
        {"K01;202403;90;28800;;", {u"K01"_s, 2024, 3, 90, 28800, 0, 0}},
        {"K01;202403;90;28800;2,5;", {u"K01"_s, 2024, 3, 90, 28800, 2.5, 0}},
        {"K01;202412;;;1.25;480,5", {u"K01"_s, 2024, 12, 0, 0, 1.25, 480.5}},
        {"K02;202401", {u"K02"_s, 2024, 1, 0, 0, 0, 0}},
    };
    for (const LineCase &c : cases) {
        const auto row = ComparativeDowntimeFile::parseLine(QString::fromLatin1(c.line), 2);
        ASSERT_TRUE(row) << c.line;
        EXPECT_EQ(*row, c.row) << c.line;
    }
    // Without a separator, a code or a period the line gives no row, which differs from the
    // exception that malformed numbers cause.
    for (const char *dropped : {"no separator", ";202403;1;2;;", "K01;;1;2;;"})
        EXPECT_FALSE(ComparativeDowntimeFile::parseLine(QString::fromLatin1(dropped), 2))
            << dropped;
}

TEST(ComparativeDowntimeFile, RefusesABadLineNamingIt)
{
    // In turn: a letter in the minutes, a period of four digits, month 13, one separator too many
    // (the sixth field is then ";"), negative minutes, and hours that are no number.
    for (const char *bad : {"K01;202403;9x;1;;", "K01;2024;90;1;;", "K01;202413;1;1;;",
                            "K01;202403;90;28800;;;", "K01;202403;-5;1;;", "K01;202403;1;1;abc;"}) {
        const QByteArray file = QByteArray("hlavicka\nK01;202401;1;1;;\n") + bad + "\n";
        try {
            ComparativeDowntimeFile::parse(file);
            ADD_FAILURE() << bad << " was read";
        } catch (const ComparativeDowntimeFileError &error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(u"Řádek 3"_s))
                << bad << ": " << error.what();
        }
    }
}

TEST(ComparativeDowntimeFile, SkipsTheHeaderAndReadsCodePage1250)
{
    // The first line would parse as a row for K99, yet it is dropped, so the header is known by
    // position only. Byte 9A is š in code page 1250; the literal is split after it because the hex
    // escape would otherwise swallow the following 1.
    const QByteArray file = "K99;202401;1;1;;\r\n"
                            "K\x9a"
                            "1;202402;5;6;;\r\n"
                            "\r\n";
    const auto rows = ComparativeDowntimeFile::parse(file);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].code, u"Kš1"_s);
    EXPECT_EQ(rows[0].month, 2);
}

TEST(ComparativeDowntimeFile, RefusesALineLongerThanTheLimit)
{
    // The second line is eleven characters over the limit, the length of its code and period with
    // their separators.
    const QByteArray file =
        "h\nK01;202401;" + QByteArray(ComparativeDowntimeFile::maxLineLength, '1');
    EXPECT_THROW(ComparativeDowntimeFile::parse(file), ComparativeDowntimeFileError);
}

class ComparativeDowntimeTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp only returns from that method, so it has to be tested here
        // before the database is used.
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"NaklStrediska"_s, u"SrovProstoj"_s});
        for (const QString &centre : {u"K01"_s, u"K02"_s})
            insertRow(u"NaklStrediska"_s, {{u"Kod"_s, centre}, {u"Nazev"_s, u"Středisko"_s}});
        // M4 names K03, which has no NaklStrediska row, so a file line for K03 must not reach it.
        for (const auto &[machine, centre] :
             {std::pair{u"M1"_s, u"K01"_s}, std::pair{u"M2"_s, u"K01"_s},
              std::pair{u"M3"_s, u"K02"_s}, std::pair{u"M4"_s, u"K03"_s}})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, machine},
                       {u"Nazev"_s, u"Stroj"_s},
                       {u"NaklStredisko"_s, centre}});
    }

    QStringList table()
    {
        QStringList rows;
        auto result = db().select(
            u"SELECT EvidCislo, Rok, Mesic, SrovProstojMin, VyrobniCasMin, SrovProstojHod, "
            u"VyrobniCasHod FROM SrovProstoj ORDER BY Rok, Mesic, EvidCislo"_s);
        while (result->next()) {
            QStringList values;
            for (int i = 0; i < 7; ++i)
                values << result->value(i).toString();
            rows << values.join(u' ');
        }
        return rows;
    }

    // A parse error throws before run is called, so the table is then untouched.
    ComparativeDowntimeImport::Outcome import(const QByteArray &file)
    {
        return ComparativeDowntimeImport(db()).run(ComparativeDowntimeFile::parse(file));
    }
};

TEST_P(ComparativeDowntimeTest, ACentresRowGoesToItsMachinesOnlyWithHoursFromMinutes)
{
    // Blank hours are worked out from minutes: 90 / 60 = 1.5 and 28800 / 60 = 480.
    const auto outcome = import("kod;obdobi;min;vyr;hod;vyrhod\n"
                                "K01;202403;90;28800;;\n"
                                "M3;202403;1;1;;\n"    // a machine number, no cost centre
                                "K03;202403;7;7;;\n"); // no such cost centre
    EXPECT_EQ(outcome.inserted, 2);
    EXPECT_EQ(table(),
              (QStringList{u"M1 2024 3 90 28800 1.5 480"_s, u"M2 2024 3 90 28800 1.5 480"_s}));
}

TEST_P(ComparativeDowntimeTest, HoursOfTheFileWinAndALaterLineOverwrites)
{
    import("h\nK01;202403;90;28800;2,5;\nK02;202403;60;60;;\nK02;202403;120;60;;\n");
    // The given 2,5 stays although 90 minutes make 1.5, while the blank production hours still
    // become 480. K02 comes twice, and its last line leaves 120 minutes, 2 hours.
    EXPECT_EQ(table(),
              (QStringList{u"M1 2024 3 90 28800 2.5 480"_s, u"M2 2024 3 90 28800 2.5 480"_s,
                           u"M3 2024 3 120 60 2 1"_s}));
}

TEST_P(ComparativeDowntimeTest, ASecondImportChangesNothingAndOtherMonthsStay)
{
    insertRow(u"SrovProstoj"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Rok"_s, 2024},
               {u"Mesic"_s, 2},
               {u"SrovProstojMin"_s, 5},
               {u"VyrobniCasMin"_s, 6},
               {u"SrovProstojHod"_s, 0.5},
               {u"VyrobniCasHod"_s, 0.1}});
    insertRow(u"SrovProstoj"_s,
              {{u"EvidCislo"_s, u"M2"_s},
               {u"Rok"_s, 2024},
               {u"Mesic"_s, 3},
               {u"SrovProstojMin"_s, 1},
               {u"VyrobniCasMin"_s, 1},
               {u"SrovProstojHod"_s, 1.0},
               {u"VyrobniCasHod"_s, 1.0}});
    // M2 already has a March row and is updated, M1 has only February and gets a new one. The
    // second run finds both equal to the file.
    const QByteArray file = "h\nK01;202403;90;28800;;\n";
    auto first = import(file);
    EXPECT_EQ(first.inserted, 1);
    EXPECT_EQ(first.updated, 1);
    const QStringList once = table();
    auto second = import(file);
    EXPECT_EQ(second.inserted + second.updated, 0);
    EXPECT_EQ(second.unchanged, 2);
    EXPECT_EQ(table(), once);
    EXPECT_TRUE(once.contains(u"M1 2024 2 5 6 0.5 0.1"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(ComparativeDowntimeTest);

} // namespace
