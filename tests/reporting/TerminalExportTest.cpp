/*
 * Fills a database with stores, materials, stock, storage places and store rights, runs the
 * terminal export into a temporary folder and compares the text files line by line. The fixture
 * creates the tables and reads a written file back as decoded lines, so the expected rows show how
 * the tables are combined, also where a stock row has no catalogue entry or a user has no name.
 * The text form of single values is tested apart, without a database.
 */
#include "ModuleFixture.h"

#include "core/text/CodePage1250.h"
#include "reporting/exports/TerminalExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TerminalExportTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp leaves just that function, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        createTables({u"SkladStav"_s, u"MatCis"_s, u"CisSklad"_s, u"CisSklUmist"_s,
                      u"SkladStavUmist"_s, u"SkladRights"_s, u"Uis"_s});
    }

    QStringList lines(const QString &name)
    {
        QFile file(QDir(m_dir.path()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        // The last line must end with CR LF too; a file cut off in the middle of a line fails
        // here.
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << name.toStdString();
        QStringList result = core::text::decodeCp1250(bytes).split(u"\r\n"_s);
        // Splitting "a\r\nb\r\n" gives "a", "b" and an empty string after the last break. That
        // last piece is no line of the file; an empty file thus gives an empty list.
        result.removeLast();
        return result;
    }

    QTemporaryDir m_dir;
};

TEST(TerminalExportValues, DecimalCommaDayMonthYearAndZeroAsANumber)
{
    using reporting::TerminalExport;
    EXPECT_EQ(TerminalExport::valueText(2.5), u"2,5"_s);
    // Zero has to print a digit, so that it can be told from the invalid variant below, which
    // gives an empty text.
    EXPECT_EQ(TerminalExport::valueText(0.0), u"0"_s);
    EXPECT_EQ(TerminalExport::valueText(1200.0), u"1200"_s);
    EXPECT_EQ(TerminalExport::valueText(QDate(2024, 3, 5)), u"5.3.2024"_s);
    EXPECT_EQ(TerminalExport::valueText(true), u"True"_s);
    EXPECT_EQ(TerminalExport::valueText(QVariant()), QString());
}

TEST_P(TerminalExportTest, WritesTheSixFilesAsTheTerminalReadsThem)
{
    // The flag appears inverted in SKLADY.TXT: true for S1 is written as 0, false for S2 as 1.
    insertRow(u"CisSklad"_s,
              {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}, {u"JednaLokaceCisSkl"_s, true}});
    insertRow(u"CisSklad"_s,
              {{u"Cislo"_s, u"S2"_s}, {u"Nazev"_s, u"Dílna"_s}, {u"JednaLokaceCisSkl"_s, false}});
    // The catalogue quantity 7 appears in no expected line: A1 has stock rows, and their 3 and 4
    // are written instead.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"A1"_s},
               {u"NazevMat"_s, u"Šroub"_s},
               {u"Jednotka"_s, u"ks"_s},
               {u"Mnozstvi"_s, 7.0},
               {u"Specifikace"_s, u"M8"_s},
               {u"JinyKodMat"_s, u"X1"_s}});
    // B2 has no stock row, so its line takes 2,5 from the catalogue and carries the text MatCis
    // where the others carry a store.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"B2"_s},
               {u"NazevMat"_s, u"Olej"_s},
               {u"Jednotka"_s, u"l"_s},
               {u"Mnozstvi"_s, 2.5}});
    for (const auto &[store, quantity] : {std::pair{u"S1"_s, 3.0}, std::pair{u"S2"_s, 4.0}})
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, u"A1"_s}, {u"CisSklad"_s, store}, {u"Mnozstvi"_s, quantity}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"ZZ"_s},
               {u"CisSklad"_s, u"S1"_s},
               {u"Mnozstvi"_s, 1.5}}); // not in the catalogue
    insertRow(u"CisSklUmist"_s,
              {{u"Sklad"_s, u"S2"_s}, {u"Kod"_s, u"R1"_s}, {u"Nazev"_s, u"Regál"_s}});
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"A1"_s},
               {u"CisSklad"_s, u"S2"_s},
               {u"Umisteni"_s, u"R1"_s},
               {u"Mnozstvi"_s, 4.0}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"Jan Novák"_s}});
    // User 7 has rights to two stores, which gives two lines of rights but one line in the list of
    // storekeepers.
    for (const QString &store : {u"S1"_s, u"S2"_s})
        insertRow(u"SkladRights"_s, {{u"KodUIS"_s, 7}, {u"CisSklad"_s, store}});
    // User 9 has no row in Uis, so his line keeps the separator and an empty name: "9;".
    insertRow(u"SkladRights"_s, {{u"KodUIS"_s, 9}, {u"CisSklad"_s, u"S1"_s}});

    const auto outcome = reporting::TerminalExport(db()).write(m_dir.path());
    EXPECT_EQ(outcome.files,
              (QStringList{u"KARTY.TXT"_s, u"SKLADY.TXT"_s, u"LOKACE.TXT"_s, u"LOKACE_POL.TXT"_s,
                           u"SKLADNICI.TXT"_s, u"PravaSklady.TXT"_s}));
    // The lines with stock come first, ordered by material and store; the catalogue materials
    // without stock follow. ZZ has no catalogue entry, so its name, unit and last two fields stay
    // empty while the separators remain.
    EXPECT_EQ(lines(u"KARTY.TXT"_s),
              (QStringList{u"A1;A1;1;Šroub;ks;1;3;S1;M8;X1"_s, u"A1;A1;1;Šroub;ks;1;4;S2;M8;X1"_s,
                           u"ZZ;ZZ;1;;;1;1,5;S1;;"_s, u"B2;B2;1;Olej;l;1;2,5;MatCis;;"_s}))
        << "a material with stock rows is not listed again";
    EXPECT_EQ(lines(u"SKLADY.TXT"_s), (QStringList{u"S1;Hlavní;0"_s, u"S2;Dílna;1"_s}));
    EXPECT_EQ(lines(u"LOKACE.TXT"_s), (QStringList{u"R1;Regál;S2"_s}));
    EXPECT_EQ(lines(u"LOKACE_POL.TXT"_s), (QStringList{u"S2;R1;A1;A1;Šroub;;ks;1;4"_s}));
    EXPECT_EQ(lines(u"SKLADNICI.TXT"_s), (QStringList{u"7;Jan Novák"_s, u"9;"_s}))
        << "a storekeeper of two stores once";
    EXPECT_EQ(lines(u"PravaSklady.TXT"_s), (QStringList{u"7;S1"_s, u"7;S2"_s, u"9;S1"_s}));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 6) << "no temporary file is left";
}

VELMARIS_INSTANTIATE_BACKENDS(TerminalExportTest);

} // namespace
