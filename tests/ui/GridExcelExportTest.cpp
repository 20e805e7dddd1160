/*
 * Saves small datasets from memory as xlsx workbooks and checks what a different reader finds in
 * them. readBack runs a Python script with openpyxl over the saved file and returns its findings
 * as JSON, so the checks rest on the stored workbook and not on the exporter's own view of it.
 * Those tests need /usr/bin/python3 with openpyxl installed. The rounding and text helpers are
 * called directly, with no file.
 */
#include "core/data/MemDataset.h"
#include "ui/grid/GridExcelExport.h"
#include "ui/grid/RtfPlainText.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::data::FieldType;
using namespace ui::grid;

namespace {

QByteArray picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The workbook as openpyxl reads it: the sheet's name and merged ranges, cell
// values, number formats, row heights and the number of pictures.
QJsonObject readBack(const QString &path)
{
    // Values are turned into text by str(), so the checks compare strings even for numbers, next
    // to the cell type. Cells without a value are left out, which makes an absent coordinate mean
    // that nothing was written there.
    const QString script = uR"(
import json, sys, zipfile, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = {"value": str(c.value), "type": c.data_type, "format": c.number_format}
heights = {str(k): v.height for k, v in ws.row_dimensions.items() if v.height}
print(json.dumps({"title": ws.title, "merged": sorted(str(r) for r in ws.merged_cells.ranges), "cells": cells, "heights": heights, "images": len([n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith("xl/media/")])}))
)"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
    // EXPECT is used because ASSERT needs a function returning void. If Python fails or takes over
    // 30 seconds, the test is marked failed and the JSON parsed from its output may be empty.
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

TEST(GridExcelExportTest, CellsFollowTheExportRulesWhenReadBack)
{
    core::data::MemDataset rows(u"Export"_s);
    rows.declareField(u"Name"_s, FieldType::String, 40);
    rows.declareField(u"Amount"_s, FieldType::Float);
    rows.declareField(u"Qty"_s, FieldType::Integer);
    rows.declareField(u"Note"_s, FieldType::Memo);
    rows.declareField(u"Photo"_s, FieldType::GraphicBlob);
    rows.open();
    const struct
    {
        QString name;
        QVariant amount;
        int qty;
        QString note;
        QByteArray photo;
    } data[] = {
        {u"=sum(A1:A2)"_s, 2.34567, 7,
         u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Prvn\\'ed\\par druh\\'fd}"_s,
         picture(10, 900)},
        {u"-Round"_s, -1.5, 0, u"obyčejný text"_s, picture(10, 50)},
        {u"Ventil, DN 50"_s, QVariant(), 3, {}, {}},
    };
    for (const auto &d : data) {
        rows.append();
        rows[u"Name"_s] = d.name;
        rows[u"Amount"_s] = d.amount;
        rows[u"Qty"_s] = d.qty;
        rows[u"Note"_s] = d.note;
        // The third row has no photo, so two pictures are expected in the workbook.
        if (!d.photo.isEmpty())
            rows[u"Photo"_s] = QVariant(d.photo);
        rows.post();
    }
    GridColumns columns = GridColumns::forDataset(rows);
    columns[0].title = u"=MAX(1)"_s;

    QTemporaryDir dir;
    const QString path = dir.filePath(u"export.xlsx"_s);
    GridExcelExport::Options options;
    options.currencyDecimals = 3;
    GridExcelExport(options).exportDataset(path, rows, columns);
    const QJsonObject book = readBack(path);
    const QJsonObject cells = book[u"cells"_s].toObject();
    const auto cell = [&](const char *name) { return cells[QString::fromLatin1(name)].toObject(); };

    struct Case
    {
        const char *cell;
        QString value;
        QString type;
        QString format;
    };
    // Titles and texts such as =MAX(1) and -Round get a leading space and stay strings, while the
    // number -1.5 is written as a number. 2.34567 is stored rounded to the three currency
    // decimals, yet its format shows two. From the RTF note only the text remains: the font table
    // goes, the paragraph mark becomes a line break and the hex escapes become accented letters.
    const Case cases[] = {
        {"A1", u" =MAX(1)"_s, u"s"_s, u"General"_s},
        {"A2", u" =sum(A1:A2)"_s, u"s"_s, u"@"_s},
        {"A3", u" -Round"_s, u"s"_s, u"@"_s},
        {"A4", u"Ventil, DN 50"_s, u"s"_s, u"@"_s},
        {"B2", u"2.346"_s, u"n"_s, u"0.00"_s},
        {"B3", u"-1.5"_s, u"n"_s, u"0.00"_s},
        {"C2", u"7"_s, u"n"_s, u"General"_s},
        {"D2", u"První\ndruhý"_s, u"s"_s, u"General"_s},
        {"D3", u"obyčejný text"_s, u"s"_s, u"General"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(cell(c.cell)[u"value"_s].toString(), c.value);
        EXPECT_EQ(cell(c.cell)[u"type"_s].toString(), c.type);
        EXPECT_EQ(cell(c.cell)[u"format"_s].toString(), c.format);
    }
    EXPECT_FALSE(cells.contains(u"B4"_s)); // empty values write nothing
    EXPECT_EQ(book[u"images"_s].toInt(), 2);
    const QJsonObject heights = book[u"heights"_s].toObject();
    // Pixels 400 and 50 as Excel stores them (points, three quarters of a pixel).
    EXPECT_DOUBLE_EQ(heights[u"2"_s].toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(heights[u"3"_s].toDouble(), 37.5);
}

// Header lines stand above the titles, each merged over the columns.
TEST(GridExcelExportTest, HeaderLinesComeBeforeTheTitles)
{
    core::data::MemDataset rows(u"Export"_s);
    rows.declareField(u"Code"_s, FieldType::String, 10);
    rows.declareField(u"Qty"_s, FieldType::Float);
    rows.open();
    rows.append();
    rows[u"Code"_s] = u"LOZ"_s;
    rows[u"Qty"_s] = 2.0;
    rows.post();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"header.xlsx"_s);
    GridExcelExport({.sheetName = u"Spotřeba materiálu"_s,
                     .headerLines = {u"Spotřeba materiálu"_s, u"M1/K3/7"_s}})
        .exportDataset(path, rows, GridColumns::forDataset(rows));
    const QJsonObject book = readBack(path);
    EXPECT_EQ(book[u"title"_s].toString(), u"Spotřeba materiálu"_s);
    // Two header lines over two columns give one merged range per line, A to B, and push the
    // titles down to row 3.
    EXPECT_EQ(book[u"merged"_s].toArray(), QJsonArray({u"A1:B1"_s, u"A2:B2"_s}));
    const QJsonObject cells = book[u"cells"_s].toObject();
    EXPECT_EQ(cells[u"A2"_s].toObject()[u"value"_s].toString(), u"M1/K3/7"_s);
    EXPECT_EQ(cells[u"A3"_s].toObject()[u"value"_s].toString(), u"Code"_s) << "titles on row 3";
    EXPECT_EQ(cells[u"A4"_s].toObject()[u"value"_s].toString(), u"LOZ"_s) << "data from row 4";
}

TEST(GridExcelExportTest, RoundingFollowsTheCurrencyDecimals)
{
    struct Case
    {
        int decimals;
        double value;
        QString text;
    };
    // With 2, 3 and 5 decimals the value is rounded, so 2.345678 becomes 2.34568 at five. With 0
    // and 6 it comes back with its digits as they are.
    const Case cases[] = {
        {3, 2.34567, u"2.346"_s},   {2, 2.34567, u"2.35"_s},    {5, 2.345678, u"2.34568"_s},
        {0, 2.34567, u"2.34567"_s}, {6, 2.34567, u"2.34567"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decimals);
        GridExcelExport::Options options;
        options.currencyDecimals = c.decimals;
        EXPECT_EQ(GridExcelExport(options).roundedNumberText(c.value), c.text);
    }
    // Text that is not RTF gives no result instead of the text itself, so a caller can tell the
    // two apart and keep the original.
    EXPECT_EQ(rtfToPlainText(u"plain"_s), std::nullopt);
    // A leading sign alone does not bring the space: these two come back unchanged, unlike -Round
    // in the exported sheet.
    EXPECT_EQ(GridExcelExport::guardedText(u"-5"_s), u"-5"_s);
    EXPECT_EQ(GridExcelExport::guardedText(u"=A1"_s), u"=A1"_s);
}
