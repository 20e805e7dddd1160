/*
 * Tests the xlsx reader on worksheets whose XML is written out directly, which allows references
 * no ordinary workbook contains. Each case goes through a real file: writeRawWorkbook packs the
 * rows, readFirst parses them and either returns the sheet or throws an XlsxError with the message
 * for the user. Rows and columns are numbered from 1.
 */
#include "RawWorkbook.h"

#include "core/services/xlsx/XlsxSheet.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::XlsxError;
using core::services::XlsxSheet;

namespace {

// The text is stored inline in the cell, so the package needs no shared strings part. Both
// arguments are inserted without escaping.
QByteArray cell(const QByteArray &reference, const QByteArray &text)
{
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// A cell lies on the sheet's grid and inside its declared dimension, or the
// workbook is refused: no reader walks two billion rows nobody wrote, and no
// reference wraps onto another cell.
TEST(XlsxSheetTest, CellsOffTheGridOrOutsideTheDimensionRefuseTheWorkbook)
{
    // Two limits apply: the grid, A1:XFD1048576, and a declared range such as A1:C5, and the
    // message names the one that was broken. A dimension of a single cell sets no limit, so C7 is
    // read although A1 is declared. For the forty-letter column the message carries only the
    // leading letters of the reference.
    const struct
    {
        const char *name;
        QByteArray rows;
        QByteArray dimension;
        QString refusal; // empty: read
    } cases[] = {
        {"the grid's last cell",
         "<row r=\"1048576\">" + cell("XFD1048576", "x") + "</row>",
         {},
         {}},
        {"a row past the grid",
         "<row r=\"2147483647\">" + cell("A2147483647", "x") + "</row>",
         {},
         u"Sešit nelze načíst: buňka A2147483647 leží mimo rozsah listu A1:XFD1048576."_s},
        {"a column past XFD",
         "<row r=\"2\">" + cell("XFE2", "x") + "</row>",
         {},
         u"Sešit nelze načíst: buňka XFE2 leží mimo rozsah listu A1:XFD1048576."_s},
        {"a column of forty letters",
         "<row r=\"2\">" + cell(QByteArray(40, 'A') + "2", "x") + "</row>",
         {},
         u"Sešit nelze načíst: buňka AAAAAAAAAAAAAAAAAAAA leží mimo rozsah listu "
         "A1:XFD1048576."_s},
        {"a cell below the declared dimension", "<row r=\"9\">" + cell("B9", "x") + "</row>",
         "A1:C5", u"Sešit nelze načíst: buňka B9 leží mimo rozsah listu A1:C5."_s},
        {"a cell right of the declared dimension", "<row r=\"2\">" + cell("D2", "x") + "</row>",
         "A1:C5", u"Sešit nelze načíst: buňka D2 leží mimo rozsah listu A1:C5."_s},
        {"a dimension past the grid", "<row r=\"2\">" + cell("A2", "x") + "</row>", "A1:A9999999",
         u"Sešit nelze načíst: buňka A9999999 leží mimo rozsah listu "
         "A1:XFD1048576."_s},
        {"a one-cell dimension bounds nothing",
         "<row r=\"7\">" + cell("C7", "x") + "</row>",
         "A1",
         {}},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(u"sheet.xlsx"_s);
        // The cases share one path, so the workbook of the previous case is removed first.
        QFile::remove(path);
        ASSERT_TRUE(testsupport::writeRawWorkbook(path, c.rows, c.dimension));
        QString refusal;
        try {
            const XlsxSheet sheet = XlsxSheet::readFirst(path);
            EXPECT_EQ(sheet.rows().size(), 1);
            // One check serves all readable cases. The text lies in column XFD or in column 3, and
            // the other cell reads as empty, so the two joined give a single x.
            EXPECT_EQ(sheet.cell(sheet.rows().front(), XlsxSheet::columnNumber(u"XFD"_s))
                          + sheet.cell(sheet.rows().front(), 3),
                      u"x"_s);
        } catch (const XlsxError &error) {
            refusal = QString::fromUtf8(error.what());
        }
        // Covers both outcomes: a sheet that was read leaves the string empty, and a refused one
        // must carry exactly the expected message.
        EXPECT_EQ(refusal, c.refusal);
    }
}

TEST(XlsxSheetTest, ReadersWalkOnlyTheRowsHoldingCells)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"sheet.xlsx"_s);
    // Row 900000 is written ahead of row 3, so the expected list also shows that rows come back in
    // ascending order, with the empty ones between them left out.
    ASSERT_TRUE(testsupport::writeRawWorkbook(path,
                                              "<row r=\"900000\">" + cell("B900000", "last")
                                                  + "</row><row r=\"3\">" + cell("A3", "a")
                                                  + cell("C3", "c") + "</row>"));
    const XlsxSheet sheet = XlsxSheet::readFirst(path);
    EXPECT_EQ(sheet.rows(), (QList<int>{3, 900000}));
    EXPECT_EQ(sheet.lastRow(), 900000);
    EXPECT_EQ(sheet.cell(900000, 2), u"last"_s);
    // Zero stands for a column off the grid, which no real column has, as A is 1.
    EXPECT_EQ(XlsxSheet::columnNumber(u"AAAA"_s), 0);
    // X is 24, F is 6 and D is 4: 24 * 676 + 6 * 26 + 4 = 16384, the last column.
    EXPECT_EQ(XlsxSheet::columnNumber(u"XFD"_s), 16384);
}

} // namespace
