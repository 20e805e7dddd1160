#include "machines/diagnostics/ReadingChartExport.h"

#include "core/db/IsoDateText.h"

#include <QDate>
#include <QDateTime>
#include <QScopeGuard>

#include <xlsxwriter.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(error));
}

// A sheet name may not hold []:*?/\ and has at most 31 characters.
QString sheetName(const QString &title)
{
    QString name = title;
    for (QChar &c : name) {
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u'_';
    }
    name = name.left(31);
    return name.isEmpty() ? u"Sheet1"_s : name;
}

} // namespace

QVariant ReadingChartExport::cellValue(const QVariant &stored, core::schema::FieldType type)
{
    if (stored.isNull() || stored.metaType().id() != QMetaType::QString)
        return stored;
    const QString text = stored.toString();
    if (type == core::schema::FieldType::Date) {
        QDate day = core::db::isoDate(QStringView(text));
        if (!day.isValid())
            day = core::db::isoDateTimeDay(QStringView(text));
        return day.isValid() ? QVariant(day) : stored;
    }
    if (type == core::schema::FieldType::DateTime) {
        const QDateTime moment = core::db::isoDateTime(QStringView(text));
        return moment.isValid() ? QVariant(moment) : stored;
    }
    return stored;
}

void ReadingChartExport::write(const QString &path, const Sheet &sheet)
{
    lxw_workbook *book = workbook_new(utf8(path).constData());
    if (!book)
        throw std::runtime_error("The workbook cannot be created.");
    bool closed = false;
    const auto closeBook = qScopeGuard([&] {
        if (!closed)
            workbook_close(book);
    });
    const QByteArray name = utf8(sheetName(sheet.title));
    lxw_worksheet *ws = workbook_add_worksheet(book, name.constData());
    if (!ws)
        throw std::runtime_error("The sheet cannot be added.");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format *timeFormat = workbook_add_format(book);
    format_set_num_format(timeFormat, "dd.mm.yyyy hh:mm");

    lxw_row_t row = 0;
    check(worksheet_write_string(ws, row++, 0, utf8(sheet.title).constData(), bold));
    for (const QString &line : sheet.headerLines)
        check(worksheet_write_string(ws, row++, 0, utf8(line).constData(), nullptr));
    const lxw_row_t titles = row;
    for (int c = 0; c < sheet.columns.size(); ++c)
        check(worksheet_write_string(ws, titles, lxw_col_t(c), utf8(sheet.columns.at(c)).constData(),
                                     bold));
    row = titles + 1;
    for (const QVariantList &values : sheet.rows) {
        for (int c = 0; c < values.size(); ++c) {
            const QVariant &v = values.at(c);
            if (v.isNull())
                continue;
            const auto col = lxw_col_t(c);
            switch (v.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Double:
                check(worksheet_write_number(ws, row, col, v.toDouble(), nullptr));
                break;
            case QMetaType::QDate: {
                const QDate d = v.toDate();
                lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0};
                check(worksheet_write_datetime(ws, row, col, &when, dateFormat));
                break;
            }
            case QMetaType::QDateTime: {
                const QDateTime t = v.toDateTime();
                lxw_datetime when{t.date().year(), t.date().month(), t.date().day(),
                                  t.time().hour(), t.time().minute(),
                                  double(t.time().second())};
                check(worksheet_write_datetime(ws, row, col, &when, timeFormat));
                break;
            }
            default:
                check(worksheet_write_string(ws, row, col, utf8(v.toString()).constData(),
                                             nullptr));
            }
        }
        ++row;
    }
    if (sheet.categoryColumn >= 0 && sheet.valueColumn >= 0 && !sheet.rows.empty()) {
        lxw_chart *chart = workbook_add_chart(book, LXW_CHART_LINE);
        lxw_chart_series *series = chart_add_series(chart, nullptr, nullptr);
        const lxw_row_t first = titles + 1;
        const lxw_row_t last = row - 1;
        chart_series_set_categories(series, name.constData(), first,
                                    lxw_col_t(sheet.categoryColumn), last,
                                    lxw_col_t(sheet.categoryColumn));
        chart_series_set_values(series, name.constData(), first, lxw_col_t(sheet.valueColumn),
                                last, lxw_col_t(sheet.valueColumn));
        const QByteArray seriesName = utf8(sheet.seriesName);
        chart_series_set_name(series, seriesName.constData());
        lxw_chart_line line{};
        line.color = LXW_COLOR_BLUE;
        chart_series_set_line(series, &line);
        chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
        check(worksheet_insert_chart(ws, row + 1, 0, chart));
    }
    closed = true;
    check(workbook_close(book));
}

} // namespace machines::diagnostics
