/*
 * Writes a dataset's visible columns to an Excel workbook with libxlsxwriter. exportDataset places
 * header lines, then titles, then one sheet row per record, choosing the cell type by field type.
 * Along the way widen collects the longest text of each column, which is why column widths are set
 * last. Library errors pass through check and become exceptions, on which a scope guard closes the
 * workbook and removes the partial file. The result is the number of texts that had to be
 * shortened.
 */
#include "ui/grid/GridExcelExport.h"

#include "core/data/Dataset.h"
#include "core/schema/CascadePlan.h"
#include "ui/grid/PngBytes.h"
#include "ui/grid/RtfPlainText.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QScopeGuard>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ui::grid {

namespace {

using core::data::FieldType;

// In pixels; it limits the row, not the picture, so a picture 900 high stands in a row of 400 and
// reaches over the rows below.
constexpr int largestPictureRow = 400;

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

lxw_datetime excelDateTime(const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    // The seconds carry the milliseconds as a fraction: 5 s and 250 ms give 5.25.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(error));
}

// A spreadsheet cell holds at most this many characters; a longer text is cut
// there (never inside a letter written as two UTF-16 units).
constexpr qsizetype cellCharacters = 32767;

bool cutToCell(QString &text)
{
    if (text.size() <= cellCharacters)
        return false;
    qsizetype size = cellCharacters;
    // When the last unit kept is the first half of a pair, its second half would be lost, so the
    // text ends one unit earlier, at 32766.
    if (text.at(size - 1).isHighSurrogate())
        --size;
    text.truncate(size);
    return true;
}

// Column widths in characters: wide enough for the longest value shown (a
// date and time, a number as formatted), never wider than a screen's part.
constexpr double narrowestColumn = 8;
constexpr double widestColumn = 60;

void widen(std::vector<double> &widths, lxw_col_t column, qsizetype characters)
{
    // Two characters are added as margin, so a text of 10 asks for 12. The width only grows here:
    // the lower bound is its starting value and the upper bound is applied when the widths are
    // written.
    widths[column] = std::max(widths[column], double(characters) + 2);
}

} // namespace

GridExcelExport::GridExcelExport(Options options)
    : m_options(options)
{
}

QString GridExcelExport::guardedText(const QString &text)
{
    static const QStringList functions{
        u"SUM"_s,   u"COUNT"_s, u"AVERAGE"_s, u"MIN"_s,  u"MAX"_s,   u"ROW"_s,  u"COLUMN"_s,
        u"NPV"_s,   u"STDEV"_s, u"SIN"_s,     u"ASIN"_s, u"COS"_s,   u"ACOS"_s, u"TAN"_s,
        u"ATAN"_s,  u"ATAN2"_s, u"PI"_s,      u"SQRT"_s, u"EXP"_s,   u"LN"_s,   u"LOG"_s,
        u"LOG10"_s, u"ABS"_s,   u"INT"_s,     u"SIGN"_s, u"ROUND"_s, u"MID"_s,  u"LEN"_s,
        u"TREND"_s, u"IF"_s,    u"RAND"_s};
    // A leading blank keeps a text from looking like a formula: "=SUM(A1)" becomes " =SUM(A1)".
    // Only the beginning is compared, so "-Minimum" gets a blank too because of MIN, while "-5"
    // stays as it is.
    if (!text.startsWith(u'=') && !text.startsWith(u'-'))
        return text;
    const QString rest = text.mid(1);
    for (const QString &name : functions) {
        if (rest.startsWith(name, Qt::CaseInsensitive))
            return u' ' + text;
    }
    return text;
}

QString GridExcelExport::roundedNumberText(double value) const
{
    const int decimals = m_options.currencyDecimals;
    // Outside 2 to 5 decimals the value is not rounded to a fixed place but written with 15
    // significant digits. With 3 decimals 1.23456 gives 1.235.
    if (decimals < 2 || decimals > 5)
        return QString::number(value, 'g', 15);
    return QString::number(value, 'f', decimals);
}

int GridExcelExport::exportDataset(const QString &path, core::data::Dataset &dataset,
                                   const GridColumns &columns) const
{
    // The workbook is written beside the chosen file and takes its place only
    // when whole: a failure leaves the file that was there, never a cut one.
    const QString written = path + u".part"_s;
    // Clears away what an interrupted export may have left under this name.
    QFile::remove(written);
    lxw_workbook *book = workbook_new(utf8(written).constData());
    if (!book)
        throw std::runtime_error("The workbook cannot be created.");
    bool closed = false;
    // workbook_close also frees the workbook, so it must run exactly once; the flag tells whether
    // the normal path has done it. Closing writes the file even after a failure, hence the removal
    // comes second. After a successful rename there is nothing left to remove.
    const auto closeBook = qScopeGuard([&] {
        if (!closed)
            workbook_close(book);
        QFile::remove(written);
    });
    int cut = 0;
    const QByteArray sheetName = utf8(m_options.sheetName);
    // A null name lets the library choose one, such as Sheet1.
    lxw_worksheet *sheet =
        workbook_add_worksheet(book, sheetName.isEmpty() ? nullptr : sheetName.constData());
    lxw_format *textFormat = workbook_add_format(book);
    format_set_num_format(textFormat, "@");
    lxw_format *numberFormat = workbook_add_format(book);
    format_set_num_format(numberFormat, "0.00");
    lxw_format *dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format *dateTimeFormat = workbook_add_format(book);
    format_set_num_format(dateTimeFormat, "dd.mm.yyyy hh:mm");
    lxw_format *titleFormat = workbook_add_format(book);
    format_set_bold(titleFormat);

    // With 3 header lines the titles go to row 3 and the data starts at row 4, counted from 0.
    const auto titleRow = lxw_row_t(m_options.headerLines.size());
    // fields and widths run in step, and their index is the sheet column, so hidden columns and
    // those without a field leave no gap.
    std::vector<const core::data::Field *> fields;
    std::vector<double> widths;
    lxw_col_t col = 0;
    for (const GridColumn &column : columns) {
        const core::data::Field *field = dataset.findField(column.fieldName);
        if (!column.visible || !field)
            continue;
        fields.push_back(field);
        widths.push_back(narrowestColumn);
        // A title of several lines ("Cena|celkem") is as wide as its longest line.
        for (const QStringView line : QStringView(column.title).split(u'|'))
            widen(widths, col, line.size());
        // col moves on only here, after widen has used it for the same column.
        check(worksheet_write_string(sheet, titleRow, col++,
                                     utf8(guardedText(column.title)).constData(), titleFormat));
    }
    if (!m_options.headerLines.isEmpty()) {
        lxw_format *headerFormat = workbook_add_format(book);
        format_set_bold(headerFormat);
        format_set_underline(headerFormat, LXW_UNDERLINE_SINGLE);
        const lxw_col_t last = fields.empty() ? 0 : lxw_col_t(fields.size() - 1);
        for (lxw_row_t line = 0; line < titleRow; ++line) {
            const QByteArray text = utf8(guardedText(m_options.headerLines.at(int(line))));
            // The library refuses to merge a single cell, so with one column or none the line is
            // written plainly.
            if (last > 0)
                check(worksheet_merge_range(sheet, line, 0, line, last, text.constData(),
                                            headerFormat));
            else
                check(worksheet_write_string(sheet, line, 0, text.constData(), headerFormat));
        }
    }

    // The export moves the dataset's own cursor, so the current row is noted here and returned to
    // after the last one.
    const core::data::Bookmark mark = dataset.bookmark();
    lxw_row_t row = titleRow + 1;
    // Buffers of pictures must live until the workbook is closed.
    std::vector<QByteArray> pictures;
    for (dataset.first(); !dataset.eof(); dataset.next(), ++row) {
        for (lxw_col_t c = 0; c < fields.size(); ++c) {
            const core::data::Field &field = *fields[c];
            const FieldType type = field.type();
            if (field.isNull()) {
                if (m_options.exportBlankValues)
                    check(worksheet_write_blank(sheet, row, c, nullptr));
                continue;
            }
            if (type == FieldType::GraphicBlob) {
                const QImage image = QImage::fromData(field.value().toByteArray());
                if (image.isNull())
                    continue;
                // When the vector grows, the byte arrays move but their data does not, so pointers
                // already handed to the library stay valid.
                pictures.push_back(pngBytes(image));
                check(worksheet_set_row_pixels(
                    sheet, row, std::min(image.height(), largestPictureRow), nullptr));
                check(worksheet_insert_image_buffer(
                    sheet, row, c,
                    reinterpret_cast<const unsigned char *>(pictures.back().constData()),
                    size_t(pictures.back().size())));
                continue;
            }
            if (type == FieldType::Float || type == FieldType::Currency) {
                const double value = field.asFloat();
                // With the mask on, the stored number itself is rounded; the cell format shows two
                // decimals either way.
                const double number =
                    m_options.fieldMask ? roundedNumberText(value).toDouble() : value;
                check(worksheet_write_number(sheet, row, c, number, numberFormat));
                // Measured with two decimals, as the cell format shows it, not with the digits
                // stored.
                widen(widths, c, QString::number(number, 'f', 2).size());
                continue;
            }
            if (core::schema::isIntegerType(type)) {
                check(worksheet_write_number(sheet, row, c, double(field.asLargeInt()), nullptr));
                widen(widths, c, QString::number(field.asLargeInt()).size());
                continue;
            }
            if (type == FieldType::Boolean) {
                check(worksheet_write_boolean(sheet, row, c, field.asBool() ? 1 : 0, nullptr));
                continue;
            }
            if (type == FieldType::Date || type == FieldType::DateTime) {
                lxw_datetime when = excelDateTime(field.asDateTime());
                check(worksheet_write_datetime(
                    sheet, row, c, &when, type == FieldType::Date ? dateFormat : dateTimeFormat));
                // The lengths of "dd.mm.yyyy" and "dd.mm.yyyy hh:mm".
                widen(widths, c, type == FieldType::Date ? 10 : 16);
                continue;
            }
            QString text = field.asString();
            if (text.isEmpty() && !m_options.exportBlankValues)
                continue;
            // Only memos and long calculated texts are tried as RTF; when the conversion gives
            // nothing, the text is kept as it is.
            const bool richCandidate =
                type == FieldType::Memo || (field.isCalculated() && text.size() > 255);
            if (richCandidate) {
                if (const auto plain = rtfToPlainText(text))
                    text = *plain;
            }
            // Guarding follows the RTF conversion, which may uncover a leading "=", and precedes
            // the cut, because the added blank counts towards the cell's limit.
            text = guardedText(text);
            if (cutToCell(text))
                ++cut;
            for (const QStringView line : QStringView(text).split(u'\n'))
                widen(widths, c, line.size());
            // Memos get no format, while other text types are marked as text so that Excel does
            // not reinterpret codes such as 007 when the cell is edited.
            check(worksheet_write_string(
                sheet, row, c, utf8(text).constData(),
                type != FieldType::Memo && core::schema::isTextType(type) ? textFormat : nullptr));
        }
    }
    if (!mark.isNull())
        dataset.gotoBookmark(mark);
    // A longest text of 200 characters asked for 202 and gets 60 here.
    for (lxw_col_t c = 0; c < fields.size(); ++c)
        check(worksheet_set_column(sheet, c, c, std::min(widths[c], widestColumn), nullptr));
    // Set before the call, because workbook_close frees the workbook even when it reports an
    // error, and the guard must not close it again.
    closed = true;
    check(workbook_close(book));
    // QFile::rename does not replace an existing file, so the old one has to go first; by now the
    // new workbook is complete.
    QFile::remove(path);
    if (!QFile::rename(written, path))
        throw std::runtime_error("The workbook cannot be written to " + path.toStdString() + ".");
    return cut;
}

} // namespace ui::grid
