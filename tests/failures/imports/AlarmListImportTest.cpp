/*
 * Checks how alarm lines are split into columns and how a whole file is then applied to Hlaseni
 * and Stroje. The reader tests need no database, while the import tests write Alarmy.txt, call run
 * and query the tables. A file is applied completely or not at all, and lines that were applied
 * before have no effect when they come again.
 */
#include "ScreenFixture.h"

#include "core/data/DatasetError.h"
#include "failures/imports/AlarmListImport.h"
#include "failures/imports/AlarmListReader.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using failures::imports::AlarmListImport;
using failures::imports::AlarmListLine;
using failures::imports::AlarmListReader;

namespace {

TEST(AlarmListReaderTest, EighthColumnKeepsTheRestAndShortLinesLoseTheTail)
{
    // Ten pieces fill eight columns: the first seven are cut at semicolons and the eighth takes
    // the remaining "a;b;c" unsplit.
    const auto full = AlarmListReader::splitLine(u"1;M1;ST;Novak;2023;1;text;a;b;c"_s);
    EXPECT_EQ(full[AlarmListLine::PripojenK], u"a;b;c"_s);
    EXPECT_EQ(full[AlarmListLine::Popis], u"text"_s);
    // A column counts only when a semicolon follows it. Here "text" has none and is lost, while
    // the "1" before it is kept.
    const auto shortLine = AlarmListReader::splitLine(u"1;M1;ST;Novak;2023;1;text"_s);
    EXPECT_TRUE(shortLine[AlarmListLine::Popis].isEmpty());
    EXPECT_EQ(shortLine[AlarmListLine::JeStop], u"1"_s);
    // The line break at the end does not produce a third, empty line.
    EXPECT_EQ(AlarmListReader::read(QByteArray("a;\r\nb;\r\n")).size(), 2);
}

// Machine M1 (other number J1), stop type ST.
class AlarmListImportTest : public apptest::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M1"_s}, {u"JineEvidCislo"_s, u"J1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"TypHlas"_s,
                  {{u"Typ"_s, u"ST"_s}, {u"Nazev"_s, u"Stop"_s}, {u"JeStop"_s, true}});
        settings.folder = folder.path();
    }

    void write(const QByteArray &content)
    {
        QFile file(QDir(folder.path()).filePath(u"Alarmy.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    AlarmListImport::Outcome run()
    {
        // Each run builds a new import object, so the database and the file are all that carries
        // over between runs.
        return AlarmListImport(context->connection, clock, {u"admin"_s, u"Správce"_s})
            .run(settings);
    }
    QVariant value(const QString &sql) { return context->connection.scalar(sql); }

    AlarmListImport::Settings settings;
};

TEST_P(AlarmListImportTest, NewAlarmStopsTheMachineAndALaterLineEndsIt)
{
    write("7;J1;ST;Novak;2023-04-05 06:07:08;1;porucha;P;X\r\n");
    EXPECT_EQ(run().created, 1);
    EXPECT_EQ(value(u"SELECT Kdy FROM Hlaseni WHERE IDalarmu = 7"_s).toDateTime(),
              QDateTime(QDate(2023, 4, 5), QTime(6, 7, 8)));
    EXPECT_EQ(value(u"SELECT PripojenK FROM Hlaseni"_s).toString(), u"P;X"_s);
    EXPECT_EQ(value(u"SELECT EvidCislo FROM Hlaseni"_s).toString(), u"M1"_s);
    // The query needs no WHERE because the fixture holds a single machine.
    EXPECT_TRUE(value(u"SELECT JeStop FROM Stroje"_s).toBool());

    // The first line repeats alarm 7 and is recognised as applied. The second has the same number
    // with 0 in the stop column, so it ends the stop and counts as an update.
    write("7;J1;ST;Novak;2023-04-05 06:07:08;1;porucha;P;X\r\n"
          "7;J1;ST;Dvorak;2023-04-05 07:00:00;0;storno omylem;\r\n");
    const auto outcome = run();
    EXPECT_EQ(outcome.created, 0);
    EXPECT_EQ(outcome.updated, 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    EXPECT_FALSE(value(u"SELECT JeStop FROM Stroje"_s).toBool());
    const QString popis = value(u"SELECT Popis FROM Hlaseni"_s).toString();
    // The closing note is appended to the existing text. Lower-case "storno omylem" still yields
    // "JeStop" here, unlike the upper-case word in the next test.
    EXPECT_TRUE(popis.endsWith(u"\n\rStav JeStop ukončil Dvorak 2023-04-05 07:00:00"_s))
        << popis.toStdString();

    // The same file again applies nothing.
    EXPECT_EQ(run().updated, 0);
    EXPECT_EQ(value(u"SELECT Popis FROM Hlaseni"_s).toString(), popis);
}

TEST_P(AlarmListImportTest, UpperCaseStornoCancels)
{
    // The adjacent literals join into one date and time. The unterminated "a" is dropped by the
    // reader, as in a short line.
    write("8;J1;ST;Novak;2023-04-05 06:07:08;1;a\r\n8;J1;ST;Dvorak;2023-04-05 "
          "07:00:00;0;STORNO;\r\n");
    run();
    EXPECT_TRUE(value(u"SELECT Popis FROM Hlaseni"_s)
                    .toString()
                    .endsWith(u"Stav STORNO ukončil Dvorak 2023-04-05 07:00:00"_s));
}

TEST_P(AlarmListImportTest, OneUnknownMachineWritesNothing)
{
    write("1;J1;ST;Novak;2023-04-05 06:07:08;1;a\r\n2;J9;XX;Novak;2023-04-05 06:07:08;1;b\r\n");
    const auto outcome = run();
    EXPECT_EQ(outcome.status, AlarmListImport::Outcome::Status::Problems);
    // Both faults sit on the second line and both are listed, so checking does not end at the
    // first one. The valid first line is held back as well.
    EXPECT_EQ(outcome.problems,
              QStringList({u"Stroj jiné evid.č. - J9 neexistuje v Velmarisu!!!"_s,
                           u"Typ hlášení - XX neexistuje v Velmarisu!!!"_s}));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 0);
}

TEST_P(AlarmListImportTest, AnUnreadableDateRollsBackTheWholeFile)
{
    write("1;J1;ST;Novak;2023-04-05 06:07:08;1;a\r\n2;J1;ST;Novak;05.04.2023 06:07:08;1;b\r\n");
    // The first line had already stopped the machine when the second failed, so the rollback must
    // cover Stroje as well as Hlaseni.
    EXPECT_THROW(run(), core::data::DatasetError);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 0);
    EXPECT_FALSE(value(u"SELECT JeStop FROM Stroje"_s).toBool());
}

TEST_P(AlarmListImportTest, MissingFileChangesNothing)
{
    EXPECT_EQ(run().status, AlarmListImport::Outcome::Status::FileMissing);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(AlarmListImportTest);
