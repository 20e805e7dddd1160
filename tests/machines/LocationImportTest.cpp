/*
 * Imports semicolon-separated location lines into the Umisteni table and checks both the stored
 * tree and the refusals. SetUp plants X with H0 beneath it, so each run starts from two rows, and
 * an unchanged count of 2 afterwards proves that a refused run stored nothing. readLines turns a
 * file into lines and run stores them; the tests mostly feed run directly and use readLines for
 * what concerns bytes.
 */
#include "CodeTreeFixture.h"

#include "core/text/CodePage1250.h"
#include "machines/codetrees/LocationImport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace machines::codetrees;
using namespace Qt::StringLiterals;

namespace {

class LocationImportTest : public codetreestest::CodeTreeTest
{
protected:
    void SetUp() override
    {
        CodeTreeTest::SetUp();
        if (IsSkipped())
            return;
        root = addNode(u"Umisteni"_s, u"X"_s, 0);
        addNode(u"Umisteni"_s, u"H0"_s, root);
    }
    QVariant parentCode(const QString &code)
    {
        // The LEFT JOIN keeps a location that has no parent, with a null code for the parent.
        return scalar(u"SELECT p.Kod FROM Umisteni c LEFT JOIN Umisteni p "
                      "ON p.Bod_ID = c.BodParent_ID WHERE c.Kod = ?"_s,
                      {code});
    }
    qint64 root = 0;
};

TEST_P(LocationImportTest, LinesBecomeLocationsUnderTheirParents)
{
    // The first line is a heading. H1, H1-A, H3 and S1 make the 4: H1-A finds a parent created by
    // the same run, and H3's name keeps its own semicolon.
    const QStringList lines{u"parent;kod;nazev"_s,
                            u"X;H1;Hala 1"_s,
                            u"H1;H1-A;Linka A"_s,
                            u"H0;H3;Hala;3"_s,
                            u"X;H0;Jiná hala"_s,
                            u"NIKDE;S1;Sklad"_s,
                            u""_s};
    EXPECT_EQ(LocationImport(db()).run(lines), 4);
    EXPECT_EQ(parentCode(u"H1"_s), u"X"_s);
    EXPECT_EQ(parentCode(u"H1-A"_s), u"H1"_s);
    EXPECT_EQ(scalar(u"SELECT Nazev FROM Umisteni WHERE Kod = 'H3'"_s), u"Hala;3"_s);
    EXPECT_EQ(scalar(u"SELECT Nazev FROM Umisteni WHERE Kod = 'H0'"_s), u"Název H0"_s)
        << "an existing code is skipped";
    EXPECT_TRUE(parentCode(u"S1"_s).isNull()) << "an unknown parent: the top level";
    EXPECT_EQ(scalar(u"SELECT BodParent_ID FROM Umisteni WHERE Kod = 'S1'"_s).toInt(), 0);
}

TEST_P(LocationImportTest, ABadLineLeavesNothingImported)
{
    // In turn: a missing name field, an empty parent, an empty name, a code repeated within the
    // file, and a code of 26 characters. H0 above was merely skipped because it stood in the table
    // beforehand.
    const QString bad[] = {u"X;H2"_s, u";H2;Hala"_s, u"X;H2;"_s, u"X;H1;Again"_s,
                           u"X;%1;Long"_s.arg(QString(26, u'K'))};
    for (const QString &line : bad) {
        SCOPED_TRACE(line.toStdString());
        // The valid H1 comes first, so a count of 2 shows that it was not kept either.
        const QStringList lines{u"header"_s, u"X;H1;Hala 1"_s, line};
        EXPECT_THROW(LocationImport(db()).run(lines), LocationImport::Error);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Umisteni"_s), 2);
    }
}

TEST_P(LocationImportTest, ARingOfParentsANulByteAndAFileWithoutALocationAreRefused)
{
    const struct
    {
        QStringList lines;
        QString message;
    } cases[] = {
        {{u"h"_s, u"X;H1;Hala"_s, u"H2;H3;Tři"_s, u"H3;H2;Dva"_s},
         u"Řádek 3: místo H3 je samo sobě nadřízeným přes řádky souboru."_s},
        {{u"h"_s, u"H1;H1;Sama"_s},
         u"Řádek 2: místo H1 je samo sobě nadřízeným přes řádky souboru."_s},
        {{u"h"_s}, u"Soubor neobsahuje žádný řádek s místem."_s},
        {{u"h"_s, u""_s, u"   "_s}, u"Soubor neobsahuje žádný řádek s místem."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        try {
            LocationImport(db()).run(c.lines);
            ADD_FAILURE() << "imported";
        } catch (const LocationImport::Error &error) {
            EXPECT_EQ(error.text(), c.message);
        }
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Umisteni"_s), 2);
    }

    QTemporaryDir dir;
    QFile file(dir.filePath(u"ImportU.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte: 10 + 11 + 11 = 32 bytes.
    file.write(QByteArray("hlavicka\r\nX;H1;Hala\r\nX;H2\0;Dva\r\n", 32));
    file.close();
    try {
        LocationImport::readLines(file.fileName());
        ADD_FAILURE() << "read";
    } catch (const LocationImport::Error &error) {
        EXPECT_EQ(error.text(), u"Řádek 3 obsahuje nulový znak, soubor není text."_s);
    }
}

TEST_P(LocationImportTest, TheFileIsReadInCodePage1250)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ImportU.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(core::text::encodeCp1250(u"hlavička\r\nX;Ž1;Žďár hala\r\n"_s));
    file.close();
    const QStringList lines = LocationImport::readLines(path);
    // The closing line break adds no third line.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(LocationImport(db()).run(lines), 1);
    EXPECT_EQ(scalar(u"SELECT Nazev FROM Umisteni WHERE Kod = ?"_s, {u"Ž1"_s}), u"Žďár hala"_s);
    EXPECT_THROW(LocationImport::readLines(dir.filePath(u"none.csv"_s)), LocationImport::Error);
}

VELMARIS_INSTANTIATE_BACKENDS(LocationImportTest);

} // namespace
