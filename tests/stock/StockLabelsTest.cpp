/*
 * Checks how label lists are formed and laid out on a sheet, and what the dBASE exports write. The
 * files are read back through shapelib, so the reading does not depend on the DbaseTable being
 * tested. Each DbaseTable lives in an inner block or a single statement, so it is destroyed before
 * the file is read or opened again. The fixture adds one receipt to the stock database, with
 * different locations in the catalogue, the store and the document row to tell the sources apart.
 */
#include "StockDatabase.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/text/CodePage1250.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "stock/catalogue/LabelFileExport.h"
#include "stock/labels/DbaseTable.h"
#include "stock/labels/LabelDataExport.h"
#include "stock/labels/StockLabels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <shapefil.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::catalogue::LabelFileExport;
using stock::labels::DbaseTable;
using stock::labels::Label;
using stock::labels::LabelDataExport;
using stock::labels::StockLabels;
using stock::registers::DocumentKey;

namespace {

// A dBASE file read back by a reader that is not ours.
struct DbfContents
{
    QStringList fields; // name:type:width
    // Values stand in field order, decoded and trimmed, so a blank field and an empty one look the
    // same.
    QList<QStringList> records;
};

// A file that cannot be opened gives empty contents, so a check that expects no records should
// also look at the fields, as the tests below do.
DbfContents readDbf(const QString &path)
{
    DbfContents contents;
    DBFHandle dbf = DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (!dbf)
        return contents;
    for (int i = 0; i < DBFGetFieldCount(dbf); ++i) {
        // One character more than the longest name the library reads, for the terminating zero.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(dbf, i, name, &width, &decimals);
        // Gives for example "Cislo:C:10". The decimals are fetched because the call offers them,
        // but they are not reported.
        contents.fields << QString::fromLatin1(name) + u':'
                + QChar::fromLatin1(DBFGetNativeFieldType(dbf, i)) + u':' + QString::number(width);
    }
    // The library's count includes records merely marked as deleted, so an empty list means that
    // the file really holds none.
    for (int record = 0; record < DBFGetRecordCount(dbf); ++record) {
        QStringList values;
        // The returned text lies in a buffer the library reuses at the next read, so it is decoded
        // into a string of its own at once.
        for (int i = 0; i < DBFGetFieldCount(dbf); ++i)
            values << core::text::decodeCp1250(DBFReadStringAttribute(dbf, record, i)).trimmed();
        contents.records << values;
    }
    DBFClose(dbf);
    return contents;
}

TEST(StockLabelSheet, LabelsFillRowsOfThreeTheLastAsFarAsTheyGo)
{
    struct Case
    {
        int labels;
        QList<int> rowSizes;
    };
    // Four labels make a full row and a row of one; no labels make no row at all, not an empty
    // one.
    const Case cases[] = {{0, {}}, {1, {1}}, {3, {3}}, {4, {3, 1}}, {12, {3, 3, 3, 3}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.labels);
        QList<Label> labels;
        for (int i = 0; i < c.labels; ++i)
            labels.append({QString::number(i), {}, {}});
        QList<int> sizes;
        QStringList order;
        for (const QList<Label> &row : StockLabels::sheetRows(labels)) {
            sizes.append(int(row.size()));
            for (const Label &label : row)
                order.append(label.code);
        }
        EXPECT_EQ(sizes, c.rowSizes);
        EXPECT_EQ(order.size(), c.labels);
        EXPECT_TRUE(
            std::is_sorted(order.begin(), order.end(), [](const QString &a, const QString &b) {
                // The codes are compared as numbers, because as text "10" would sort before "2" in
                // the case of twelve.
                return a.toInt() < b.toInt();
            }));
    }
}

// Receipt 600 of "01" from partner 7 "Ložiska Brno" (delivery note DL-77):
// LOZ three labels, SRB none, LOZ again with the count empty; LOZ lies on
// "R1" in the catalogue and on "S-01" in store "01".
class StockLabelsTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // LOZ gets three different places: R1 here, S-01 in the store's stock row and X9 in the
        // receipt's row. Labels are expected to show R1 and the export S-01; X9 is expected in
        // neither.
        db().exec(u"UPDATE MatCis SET Umisteni = 'R1', Jednotka = 'ks' WHERE KodMat = 'LOZ'"_s);
        db().exec(
            u"UPDATE SkladStav SET Umisteni = 'S-01' WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s);
        insertRow(u"Partneri"_s, {{u"Kod"_s, 7}, {u"Nazev"_s, u"Ložiska Brno"_s}});
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, 600},
                   {u"Zn"_s, u"P"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"UcDokl"_s, u"DL-77"_s},
                   {u"Partner"_s, 7}});
        // Numbers the rows 1 to 3 in list order. Their label counts are 3, 0 and NULL, which
        // covers a normal, a zero and an empty count.
        int por = 1;
        for (const auto &[code, count, place] :
             {std::tuple{u"LOZ"_s, QVariant(3), u"X9"_s}, std::tuple{u"SRB"_s, QVariant(0), u""_s},
              std::tuple{u"LOZ"_s, QVariant(), u""_s}})
            insertRow(u"SklDokR"_s,
                      {{u"CDokl"_s, 600},
                       {u"Zn"_s, u"P"_s},
                       {u"Sklad"_s, u"01"_s},
                       {u"Por"_s, por++},
                       {u"KodPol"_s, code},
                       {u"PocetEtiket"_s, count},
                       {u"Umisteni"_s, place},
                       {u"Dim4"_s, QString(u"D4-"_s + code)},
                       {u"DatumPoh"_s, QDateTime(QDate(2024, 3, 20), QTime(8, 0))}});
    }

    const DocumentKey receipt{600, u"P"_s, u"01"_s};
    QTemporaryDir folder;
    QString file() const { return QDir(folder.path()).filePath(LabelDataExport::fileName); }
    // Differs from the rows' date, 20 March, so the exported Datum shows which of the two was
    // used.
    QDate today{2024, 3, 26};
};

TEST_P(StockLabelsTest, EachRowGivesItsCountOfLabelsWithTheCataloguesLocation)
{
    const QList<Label> labels = StockLabels(db()).ofDocument(receipt);
    const Label loz{
        u"LOZ"_s, value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'LOZ'"_s).toString(), u"R1"_s};
    // Only the first row contributes, with three labels; the zero and the empty count add none.
    EXPECT_EQ(labels, (QList<Label>{loz, loz, loz}));
    // A document that does not exist gives an empty list, not an error.
    EXPECT_TRUE(StockLabels(db()).ofDocument({601, u"P"_s, u"01"_s}).isEmpty());
}

TEST_P(StockLabelsTest, TheExportWritesTheRowsWithTheStoresPositionAndAppendsUntilEmptied)
{
    {
        DbaseTable table(file(), LabelDataExport::fields(), today);
        LabelDataExport(db()).write(table, {receipt});
    }
    {
        DbaseTable again(file(), LabelDataExport::fields(), today);
        // Opening an existing file with the same columns keeps its records. There is one per
        // receipt row, whatever the label count, so 3 here and 6 after the second write.
        EXPECT_EQ(again.recordCount(), 3);
        LabelDataExport(db()).write(again, {receipt});
    }
    const DbfContents contents = readDbf(file());
    EXPECT_EQ(contents.fields,
              (QStringList{u"Cislo:C:10"_s, u"DL:C:15"_s, u"Dodavatel:C:10"_s, u"NazevDod:C:80"_s,
                           u"Datum:D:8"_s, u"Material:C:40"_s, u"NazevMat:C:100"_s, u"MJ:C:10"_s,
                           u"Pozice:C:10"_s, u"Pozn1:C:13"_s, u"Pozn2:C:13"_s, u"Pozn3:C:13"_s}));
    ASSERT_EQ(contents.records.size(), 6) << "kept, not emptied, twice over";
    const QString name = value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'LOZ'"_s).toString();
    // The place comes from store "01", the date from the row, and Pozn2 holds the row's Dim4.
    EXPECT_EQ(contents.records.first(),
              (QStringList{u"600"_s, u"DL-77"_s, u"7"_s, u"Ložiska Brno"_s, u"20240320"_s, u"LOZ"_s,
                           name, u"ks"_s, u"S-01"_s, u""_s, u"D4-LOZ"_s, u""_s}));
    EXPECT_EQ(contents.records.at(1).at(5), u"SRB"_s);
    EXPECT_EQ(contents.records.at(1).at(8), u""_s) << "SRB has no stock row in the store";
    // Record 3 is the first one of the second write and repeats record 0.
    EXPECT_EQ(contents.records.at(3), contents.records.first());

    // The temporary table is destroyed at the end of this statement, before the file is read.
    // Clearing removes the records and keeps the twelve columns.
    DbaseTable(file(), LabelDataExport::fields(), today).clear();
    EXPECT_TRUE(readDbf(file()).records.isEmpty());
    EXPECT_EQ(readDbf(file()).fields.size(), 12);
}

TEST_P(StockLabelsTest, TheListedMaterialsGiveOneRecordEachOrNone)
{
    makeModules();
    core::data::TableDataset &catalogue = modules->get<core::modules::TDM2>().fftMatCis;
    catalogue.open();
    // Starts on SRB, the second record expected in the file, so the export has to begin from the
    // first material and then come back.
    ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"SRB"_s}));
    {
        DbaseTable table(file(), LabelDataExport::fields(), today);
        LabelFileExport(table).write(catalogue);
    }
    EXPECT_EQ(catalogue[u"KodMat"_s].asString(), u"SRB"_s) << "the list stays on its material";
    const DbfContents contents = readDbf(file());
    ASSERT_EQ(contents.records.size(), 2);
    const QString name = value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'LOZ'"_s).toString();
    // With no document behind it a record has just the material, its name and its unit; even the
    // catalogue's location R1 is left out.
    EXPECT_EQ(contents.records.first(),
              (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u"LOZ"_s, name, u"ks"_s, u""_s, u""_s,
                           u""_s, u""_s}));
    EXPECT_EQ(contents.records.at(1).at(5), u"SRB"_s);

    // No material matches, so after the clearing the export must add nothing.
    catalogue.setFilterText(u"KodMat = 'NIC'"_s);
    catalogue.setFiltered(true);
    {
        DbaseTable table(file(), LabelDataExport::fields(), today);
        table.clear();
        LabelFileExport(table).write(catalogue);
    }
    EXPECT_TRUE(readDbf(file()).records.isEmpty());
    EXPECT_EQ(readDbf(file()).fields.size(), 12);
}

TEST_P(StockLabelsTest, AFileOfOtherColumnsIsRefusedAndLeftAsItWas)
{
    {
        DbaseTable other(file(), {{u"Kod"_s, 'C', 20}}, today);
        other.append({u"A"_s});
    }
    QFile before(file());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The bytes are kept and the file closed before the refused opening, then it is read again
    // from the start for comparison.
    const QByteArray bytes = before.readAll();
    before.close();
    EXPECT_THROW(DbaseTable(file(), LabelDataExport::fields(), today), core::data::DatasetError);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), bytes);
}

TEST(DbaseTableTest, TextIsCutToItsWidthAndADateWithoutValueLeftEmpty)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"t.dbf"_s);
    {
        DbaseTable table(path, {{u"Kod"_s, 'C', 4}, {u"Den"_s, 'D', 8}}, QDate(2024, 1, 2));
        table.append({u"Řemeny"_s, QDate()});
        // Width 4 keeps "Řeme": in code page 1250 each of these letters is one byte, so the cut
        // falls between letters. The null date is expected as a blank field.
        table.append({u"ab"_s, QDate(2023, 12, 31)});
    }
    const DbfContents contents = readDbf(path);
    EXPECT_EQ(contents.records, (QList<QStringList>{{u"Řeme"_s, u""_s}, {u"ab"_s, u"20231231"_s}}));
}

// Covers the fixture's tests alone; the two plain TEST cases need no database and run once.
VELMARIS_INSTANTIATE_BACKENDS(StockLabelsTest);

} // namespace
