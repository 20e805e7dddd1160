#include "StockDatabase.h"
#include "StockRows.h"

#include "RawWorkbook.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/catalogue/HybridStoreImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::catalogue::HybridStoreImport;

namespace {

// Code, name, store, quantity, unit, price, location, kind, Specifikace.
using FileRow = QStringList;

class HybridStoreImportTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        // LOZ also lies in 05, at a location of its own.
        QVariantMap located = stocktest::stockRow(u"LOZ"_s, u"05"_s, 4, 10);
        located.insert(u"Umisteni"_s, u"R1-A"_s);
        insertRow(u"SkladStav"_s, located);
    }

    void workbook(const QList<FileRow> &rows)
    {
        const QString path = QDir(folder.path()).filePath(HybridStoreImport::fileName);
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(sheet, 0, 0, "KodMat", nullptr);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c),
                                       rows[r][c].toUtf8().constData(), nullptr);
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }

    bool import() { return HybridStoreImport(db(), prompt).run(folder.path()); }

    double stock(const QString &material, const QString &store)
    {
        return value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = ? AND CisSklad = ?"_s,
                     {material, store})
            .toDouble();
    }
    double total(const QString &material)
    {
        return value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = ?"_s, {material}).toDouble();
    }
    Money price(const QString &material)
    {
        return money(u"SELECT Cena FROM MatCis WHERE KodMat = ?"_s, {material});
    }

    QTemporaryDir folder;
};

TEST_P(HybridStoreImportTest, TheFileReplacesTheLevelsOfItsMaterials)
{
    // LOZ: 01 twice (the later stands), 05 kept at its location, 03 not in
    // the file; NOVY is new; SRB is not in the file.
    workbook({{u"LOZ"_s, u"Ložisko"_s, u"01"_s, u"2"_s, u"ks"_s, u"10"_s},
              {u"NOVY"_s, u"Nový díl"_s, u"01"_s, u"1\u00A0000,5"_s, u"kg"_s, u"2,00 Kč"_s,
               u"P-1"_s, u"ND"_s},
              {u"LOZ"_s, u"Ložisko"_s, u"05"_s, u"6"_s, u"ks"_s, u"20"_s, u""_s},
              {u"NOVY"_s, u"Nový díl"_s, u"03"_s, u"3"_s, u"kg"_s, u"4"_s},
              {u"LOZ"_s, u"Ložisko"_s, u"01"_s, u"4"_s, u"ks"_s, u"10"_s}});
    ASSERT_TRUE(import());
    EXPECT_EQ(prompt.lastText(), u"Import proběhl úspěšně."_s);

    EXPECT_EQ(stock(u"LOZ"_s, u"01"_s), 4);
    EXPECT_EQ(stock(u"LOZ"_s, u"05"_s), 6);
    EXPECT_EQ(stock(u"LOZ"_s, u"03"_s), 0);
    EXPECT_EQ(value(u"SELECT Umisteni FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '05'"_s),
              u"R1-A"_s);
    // Every row counts in the total: (2×10 + 6×20 + 4×10) / 12.
    EXPECT_EQ(total(u"LOZ"_s), 12);
    EXPECT_EQ(price(u"LOZ"_s), Money::fromWhole(15));

    EXPECT_EQ(stock(u"NOVY"_s, u"01"_s), 1000.5);
    EXPECT_EQ(stock(u"NOVY"_s, u"03"_s), 3);
    EXPECT_EQ(total(u"NOVY"_s), 1003.5);
    EXPECT_EQ(value(u"SELECT Jednotka || '/' || Umisteni || '/' || DruhMat FROM MatCis "
                    "WHERE KodMat = 'NOVY'"_s),
              u"kg/P-1/ND"_s);
    EXPECT_EQ(total(u"SRB"_s), 0);
    EXPECT_EQ(price(u"SRB"_s), Money::fromWhole(2));
}

TEST_P(HybridStoreImportTest, NoQuantityKeepsTheOldPrice)
{
    workbook({{u"LOZ"_s, u"Ložisko"_s, u"01"_s, u"0"_s, u"ks"_s, u"99"_s}});
    ASSERT_TRUE(import());
    EXPECT_EQ(total(u"LOZ"_s), 0);
    EXPECT_EQ(price(u"LOZ"_s), Money::fromWhole(12));
}

TEST_P(HybridStoreImportTest, AFailedWriteLeavesNothing)
{
    // The new material is written first; the store code of LOZ does not fit.
    workbook({{u"ABC"_s, u"Nový"_s, u"01"_s, u"1"_s, u"ks"_s, u"1"_s},
              {u"LOZ"_s, u"Ložisko"_s, u"01-PRILIS-DLOUHY"_s, u"1"_s, u"ks"_s, u"1"_s}});
    EXPECT_FALSE(import());
    ASSERT_GE(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.texts()[prompt.texts().size() - 2], u"Chyba importu! Zkuste znovu."_s);
    EXPECT_FALSE(value(u"SELECT 1 FROM MatCis WHERE KodMat = 'ABC'"_s).isValid());
    EXPECT_EQ(stock(u"LOZ"_s, u"03"_s), 20);
    EXPECT_EQ(total(u"LOZ"_s), 50);
}

TEST_P(HybridStoreImportTest, RefusalsBeforeTheWrites)
{
    struct Case
    {
        const char *what;
        QList<FileRow> rows; // none: no file
        bool inTransaction;
        QString told;
    };
    const Case cases[] = {
        {"no file", {}, false, u"Prázdný nebo neexistující soubor ImportSAP_QVX.xls!"_s},
        {"a quantity that is no number",
         {{u"LOZ"_s, u"Ložisko"_s, u"01"_s, u"dva"_s}},
         false,
         u"Chyba importu!"_s},
        {"another transaction open",
         {{u"LOZ"_s, u"Ložisko"_s, u"01"_s, u"2"_s}},
         true,
         u"Transakce je již jednou spuštěna! Zkuste znovu."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(QDir(folder.path()).filePath(HybridStoreImport::fileName));
        if (!c.rows.isEmpty())
            workbook(c.rows);
        std::optional<core::db::SaveScope> open;
        if (c.inTransaction)
            open.emplace(db());
        EXPECT_FALSE(import());
        open.reset();
        EXPECT_EQ(prompt.lastText(), c.told);
        EXPECT_EQ(stock(u"LOZ"_s, u"01"_s), 30);
    }
    EXPECT_FALSE(HybridStoreImport(db(), prompt).run(u" "_s));
    EXPECT_EQ(prompt.lastText(),
              u"Zadejte adresář pro import a export v glob.parametrech -> Sklad"_s);
}

// A small file that names a cell two billion rows down or a column past the
// sheet is refused at once, not walked row by row.
TEST_P(HybridStoreImportTest, AWorkbookNamingCellsOffTheSheetIsRefusedAtOnce)
{
    const QByteArray firstLine = "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>LOZ</t></is></c>"
                                 "<c r=\"D2\"><v>2</v></c></row>";
    const QByteArray forty(40, 'Z');
    for (const QByteArray &far :
         QList<QByteArray>{"<row r=\"2147483647\"><c r=\"A2147483647\"><v>1</v></c></row>",
                           "<row r=\"3\"><c r=\"" + forty + "3\"><v>1</v></c></row>"}) {
        SCOPED_TRACE(far.left(40).toStdString());
        const QString path = QDir(folder.path()).filePath(HybridStoreImport::fileName);
        QFile::remove(path);
        ASSERT_TRUE(testsupport::writeRawWorkbook(path, firstLine + far));
        EXPECT_FALSE(import());
        EXPECT_EQ(prompt.lastText(), u"Chyba importu!"_s);
        EXPECT_EQ(stock(u"LOZ"_s, u"01"_s), 30);
    }
}

TEST(HybridStoreImportOrder, CaseIsIgnoredButCodesStayApart)
{
    QStringList codes{u"b2"_s, u"A1"_s, u"B2"_s, u"a1"_s, u"b2"_s, u"c"_s};
    std::stable_sort(codes.begin(), codes.end(), &HybridStoreImport::before);
    EXPECT_EQ(codes, (QStringList{u"A1"_s, u"a1"_s, u"B2"_s, u"b2"_s, u"b2"_s, u"c"_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(HybridStoreImportTest);

} // namespace
