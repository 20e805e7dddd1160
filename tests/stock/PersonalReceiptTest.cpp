#include "StockDatabase.h"

#include "stock/PersonalReceipt.h"
#include "stock/TemporaryNumber.h"
#include "DefaultLocale.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::PersonalReceipt;

namespace {

TEST(PersonalReceiptFile, AColumnIsReadOnlyWhenASemicolonFollowsIt)
{
    const struct
    {
        QString line;
        QStringList columns;
    } cases[] = {
        {u"LOZ;Ložisko;ks;2;120,5"_s, {u"LOZ"_s, u"Ložisko"_s, u"ks"_s, u"2"_s}},
        {u"LOZ"_s, {}},
        {u"A;B;C;D;E;F;G;H;I;J;popis; i se středníkem"_s,
         {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s,
          u"popis; i se středníkem"_s}},
        {u";;;;;;;;;;"_s, QStringList(11, QString())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(PersonalReceipt::columnsOf(c.line), c.columns);
    }
}

TEST(PersonalReceiptFile, QuantityAndPriceAreCleanedBeforeTheyConvert)
{
    const testsupport::DefaultLocale czech(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_DOUBLE_EQ(PersonalReceipt::quantityOf(u"2.5"_s), 2.5);
    EXPECT_DOUBLE_EQ(PersonalReceipt::quantityOf(u" 1 2 "_s), 12);
    EXPECT_DOUBLE_EQ(PersonalReceipt::quantityOf(u"x"_s), 0);
    EXPECT_EQ(PersonalReceipt::priceOf(u"1 234,50 Kč"_s), Money::fromDouble(1234.5));
    EXPECT_EQ(PersonalReceipt::priceOf(u"abc"_s), Money());
}

class PersonalReceiptTest : public stocktest::StockDatabaseTest
{
protected:
    const testsupport::DefaultLocale czech{QLocale(QLocale::Czech, QLocale::Czechia)};
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Partneri"_s, {{u"Kod"_s, 9}, {u"Nazev"_s, u"SKF"_s}});
    }

    PersonalReceipt receipt(const QString &content, bool numbered = false)
    {
        const QString path = folder.filePath(u"QvxPrij.csv"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((u"kod;nazev;mj;mnozstvi;cena\n"_s + content).toUtf8());
        file.close();
        PersonalReceipt::Settings settings;
        settings.store = u"01"_s;
        settings.kind = u"P1"_s;
        settings.path = path;
        settings.numbered = numbered;
        PersonalReceipt made(db(), settings);
        EXPECT_TRUE(made.load(prompt));
        return made;
    }
    qint64 head(int kodUis = 5)
    {
        const qint64 number = stock::temporaryNumberOf(kodUis);
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, u"P"_s},
                   {u"DrP"_s, u"P1"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"DatumPoh"_s, QDateTime(QDate(2024, 3, 26), QTime())}});
        return number;
    }

    QTemporaryDir folder;
};

// New codes get cards marked new; a known code under another name takes the
// name; locations go into the store's list; an unknown line is logged.
TEST_P(PersonalReceiptTest, TheMaterialPassMakesCardsAndTheLinePassLogsUnknownCodes)
{
    PersonalReceipt made = receipt(u"NOV;Nový díl;ks;2.5;1 234,50 Kč;R7;10;2;SKF;spec;popis\n"
                                   "LOZ;Ložisko nové;ks;3;12\n"
                                   "LOZ;Ložisko nové;ks;1;12;R7;\n"
                                   ";bez kódu;ks;1;1;\n"
                                   "NIC;x\n"_s);
    made.materials();
    QSqlQuery card = db().exec(u"SELECT NazevMat, Jednotka, Umisteni, MaxLimit, MinLimit, "
                               "Vyrobce, Specifikace, Popis, JeNew FROM MatCis "
                               "WHERE KodMat = 'NOV'"_s);
    ASSERT_TRUE(card.next());
    QStringList shown;
    for (int i = 0; i < 8; ++i)
        shown.append(card.value(i).toString());
    EXPECT_EQ(shown,
              (QStringList{u"Nový díl"_s, u"ks"_s, u"R7"_s, u"10"_s, u"2"_s, u"SKF"_s, u"spec"_s,
                           u"popis"_s}));
    EXPECT_TRUE(card.value(8).toBool());
    EXPECT_EQ(value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'LOZ'"_s).toString(),
              u"Ložisko nové"_s);
    EXPECT_TRUE(value(u"SELECT JeNew FROM MatCis WHERE KodMat = 'LOZ'"_s).toBool());
    EXPECT_EQ(
        value(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = '01' AND Kod = 'R7'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM MatCis"_s).toInt(), 3);

    const qint64 temporary = head();
    const PersonalReceipt::Filed filed = made.fill(temporary, 1);
    EXPECT_EQ(filed.lines, 3);
    EXPECT_EQ(filed.log,
              (QStringList{u"Kód materiálu :  nenalezen!"_s, u"Kód materiálu : NIC nenalezen!"_s}));
    EXPECT_EQ(filed.partner, 9);
    EXPECT_EQ(value(u"SELECT Partner FROM SklDokH WHERE CDokl = ?"_s, {temporary}).toInt(), 9);
    QSqlQuery lines = db().exec(
        u"SELECT KodPol, Prijem, FakCena FROM SklDokR WHERE CDokl = ? ORDER BY Por"_s, {temporary});
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toString(), u"NOV"_s);
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 2.5);
    EXPECT_EQ(Money::fromSqlValue(lines.value(2)), Money::fromDouble(1234.5));
    ASSERT_TRUE(lines.next());
    // The price column without its ";" is not read.
    EXPECT_EQ(Money::fromSqlValue(lines.value(2)), Money());
}

// One installation numbers its receipts in column 11: each receipt holds
// only its own lines.
TEST_P(PersonalReceiptTest, NumberedLinesMakeOneReceiptPerNumber)
{
    PersonalReceipt made = receipt(u"LOZ;Ložisko;ks;1;12;;;;;;7\n"
                                   "LOZ;Ložisko;ks;2;12;;;;;;3\n"
                                   "LOZ;Ložisko;ks;4;12;;;;;;7\n"
                                   "LOZ;Ložisko;ks;8;12;;;;;;5\n"_s,
                                   true);
    EXPECT_EQ(made.receiptNumbers(), (QList<int>{7, 3, 5}));
    const qint64 temporary = head();
    EXPECT_EQ(made.fill(temporary, 7).lines, 2);
    EXPECT_DOUBLE_EQ(value(u"SELECT SUM(Prijem) FROM SklDokR"_s).toDouble(), 5);
    EXPECT_EQ(receipt(u"LOZ;Ložisko;ks;1;12\n"_s, true).receiptNumbers(), QList<int>{1});
}

TEST_P(PersonalReceiptTest, AMissingFileIsNamed)
{
    PersonalReceipt::Settings settings;
    settings.path = folder.filePath(u"none.csv"_s);
    PersonalReceipt made(db(), settings);
    EXPECT_FALSE(made.load(prompt));
    EXPECT_EQ(prompt.lastText(), u"Soubor "_s + settings.path + u" nenalezen!"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(PersonalReceiptTest);

} // namespace
