/*
 * Turns a typed week or day into a period, counts its maintenance figures per day from the
 * database and writes them to a one-sheet workbook. The path runs from week or day through figures
 * to write, which must get the same period the figures were counted for. labels, figures and write
 * are tied by the row index alone, 0 to 6, with row 4 left without a figure. A period longer than
 * one day also gets a column of sums.
 */
#include "statistics/exports/DailyFiguresExport.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScopeGuard>

#include <xlsxwriter.h>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace statistics::exports {

namespace {

// Looks texts up under the class's own context; a text with no translation there comes back as
// written.
QString tr(const char *text)
{
    return QCoreApplication::translate("statistics::exports::DailyFiguresExport", text);
}

// Must equal the number of texts in labels and of rows in figures, as write takes both by this
// index.
constexpr int figureRows = 7;
constexpr int labelOnlyRow = 4; // "Mitarbeiteranzahl": no figure

QDateTime dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

// Two decimals, a half to the even neighbour.
double roundedHundredths(double value)
{
    // nearbyint follows the current rounding mode, by default half to even: 0.125 becomes 12.5,
    // then 12, so 0.12, while 0.375 becomes 37.5, then 38, so 0.38.
    return std::nearbyint(value * 100.0) / 100.0;
}

// Turns the library's error codes into exceptions, so a failed step ends write at once.
void checkXlsx(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(error));
}

} // namespace

DailyFiguresExport::DailyFiguresExport(const core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<DailyFiguresExport::Period> DailyFiguresExport::week(const QString &answer,
                                                                   QString *error)
{
    const qsizetype slash = answer.indexOf(u'/');
    bool weekOk = false;
    bool yearOk = false;
    // Without a slash both flags stay false, so the answer is refused below as no week/year.
    // Blanks around the two numbers are allowed.
    const int number = slash < 0 ? 0 : answer.left(slash).trimmed().toInt(&weekOk);
    const int year = slash < 0 ? 0 : answer.mid(slash + 1).trimmed().toInt(&yearOk);
    if (!weekOk || !yearOk) {
        *error = tr("\"%1\" není týden/rok.").arg(answer);
        return std::nullopt;
    }
    // 4 January always lies in the first ISO week.
    const QDate fourth(year, 1, 4);
    // Goes back to the Monday of week 1, then forward by whole weeks. For 10/2025, 4 January is a
    // Saturday (6), so 5 days back is 30 December 2024, and 63 days on is 3 March 2025.
    const QDate monday = fourth.addDays(1 - fourth.dayOfWeek()).addDays(7 * (number - 1));
    int weekYear = 0;
    // Asks the Monday for its own week and year to catch a week the year lacks: 53/2025 leads to
    // 29 December 2025, which is week 1 of 2026, and is refused.
    if (!fourth.isValid() || number < 1 || monday.weekNumber(&weekYear) != number
        || weekYear != year) {
        *error = tr("Týden %1 roku %2 neexistuje.").arg(number).arg(year);
        return std::nullopt;
    }
    return Period{monday, 7};
}

std::optional<DailyFiguresExport::Period> DailyFiguresExport::day(const QString &answer,
                                                                  QString *error)
{
    // The program's own date format has precedence; the d.M.yyyy form is tried when that one does
    // not fit.
    QDate day = QDate::fromString(answer.trimmed(), core::data::programFormats().shortDate);
    if (!day.isValid())
        day = QDate::fromString(answer.trimmed(), u"d.M.yyyy"_s);
    if (!day.isValid()) {
        *error = tr("\"%1\" není platné datum.").arg(answer);
        return std::nullopt;
    }
    return Period{day, 1};
}

QString DailyFiguresExport::proposedWeek(const QDate &today)
{
    return u"%1/%2"_s.arg(today.weekNumber()).arg(today.year());
}

QString DailyFiguresExport::proposedDay(const QDate &today)
{
    return core::data::formatDate(today.addDays(-1));
}

QString DailyFiguresExport::fileName(const Period &period)
{
    // The week from 3 March 2025 gives "20250303_20250309_Vystupy_LUNODA.xlsx", the last day being
    // the first plus 6; a single day gives one date.
    QString name = period.first.toString(u"yyyyMMdd"_s);
    if (period.week())
        name += u'_' + period.first.addDays(period.days - 1).toString(u"yyyyMMdd"_s);
    return name + u"_Vystupy_LUNODA.xlsx"_s;
}

QStringList DailyFiguresExport::labels()
{
    // The order is that of the rows in figures. The texts do not pass through tr, so the sheet
    // stays German whatever the program's language.
    return {u"Maschinenstillstände (Anzahl) von gestern"_s,
            u"Maschinenstillstände (Stunden) von gestern"_s,
            u"Geplante Wartungen (Anzahl) für aktuelle Tag"_s,
            u"Geplante Wartungen erledigt (Anzahl) von gestern"_s,
            u"Mitarbeiteranzahl (mit Tridova und Lackiererei)"_s,
            u"Störungen (Anzahl) von gestern"_s,
            u"Erledigte Störungen (Anzahl) von gestern"_s};
}

QString DailyFiguresExport::dayTitle(const QDate &day)
{
    static const QStringList weekdays{u"Montag"_s,  u"Dienstag"_s, u"Mittwoch"_s, u"Donnerstag"_s,
                                      u"Freitag"_s, u"Samstag"_s,  u"Sonntag"_s};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus one. The day must be
    // valid, as an invalid one gives 0 and an index of -1.
    return weekdays.at(day.dayOfWeek() - 1) + u'\n' + day.toString(u"dd.MM.yyyy"_s);
}

DailyFiguresExport::Figures DailyFiguresExport::figures(const Period &period) const
{
    const core::db::Dialect &dialect = m_connection.dialect();
    // The pattern is bound last in each statement below, since the condition of notTn closes its
    // WHERE clause.
    const QVariant tn = dialect.likePatternValue(u"TN%"_s);
    const auto notTn = [&](const QString &column) -> QString {
        // COALESCE keeps rows with no machine number: LIKE on NULL gives NULL, and so does its
        // NOT, which would drop them from the count.
        return u"NOT ("_s + dialect.likeSql(u"COALESCE("_s + column + u", '')"_s) + u')';
    };
    // A NULL result reads as 0.
    const auto number = [&](const QString &sql, const QVariantList &values) {
        return m_connection.scalar(sql, values).toDouble();
    };
    Figures result(figureRows, std::vector<std::optional<double>>(size_t(period.days)));
    for (int i = 0; i < period.days; ++i) {
        const QDate d = period.first.addDays(i);
        const QVariant from = dayStart(d);
        const QVariant to = dayStart(d.addDays(1));
        const QString stoppages = u" FROM StrSledPro WHERE VyrDat = ? AND JePorucha = ? AND "_s
            + notTn(u"EvidCisStroje"_s);
        // DISTINCT counts a machine stopped three times in a day once, while the hours below add
        // up all three stops.
        result[0][i] = number(u"SELECT COUNT(DISTINCT EvidCisStroje)"_s + stoppages, {d, true, tn});
        // Milliseconds to hours: 5400000 / 3600000.0 is 1.5. The decimal divisor keeps the
        // division from cutting off the fraction, and COALESCE gives 0 on a day without stoppages.
        result[1][i] = roundedHundredths(number(u"SELECT COALESCE(SUM("_s
                                                    + dialect.msecsOfDaySql(u"DelkaProstoje"_s)
                                                    + u"), 0) / 3600000.0"_s + stoppages,
                                                {d, true, tn}));
        // The plan of the next day, as stored (no conversion to a date).
        result[2][i] = number(u"SELECT COUNT(*) FROM Plan WHERE DatumP = ? AND "_s
                                  + notTn(u"EvidCisloStroje"_s),
                              {to, tn});
        // A record with no type counts as maintenance: COALESCE makes it an empty text, where a
        // bare NULL would fail the comparison.
        result[3][i] = number(u"SELECT COUNT(*) FROM Udrzby WHERE Datum = ? AND "
                              u"COALESCE(TypUdr, '') <> 'Oprava' AND "_s
                                  + notTn(u"EvidCisloStroje"_s),
                              {from, tn});
        // The range takes in the day's midnight and leaves out the next one, so a report made at
        // midnight belongs to one day.
        result[5][i] = number(u"SELECT COUNT(*) FROM Hlaseni WHERE Kdy >= ? AND Kdy < ? AND "_s
                                  + notTn(u"EvidCislo"_s),
                              {from, to, tn});
        // Counted on the day of resolving, not of making: a report made on Monday and resolved on
        // Wednesday is in row 5 on Monday and in row 6 on Wednesday. A day can thus show more
        // resolved than made.
        result[6][i] = number(u"SELECT COUNT(*) FROM Hlaseni WHERE KdyVyr >= ? AND KdyVyr < ? "
                              u"AND Vyrizeno = ? AND Odsunuto = ? AND "_s
                                  + notTn(u"EvidCislo"_s),
                              {from, to, true, false, tn});
    }
    for (int i = 0; i < period.days; ++i)
        result[labelOnlyRow][i].reset();
    return result;
}

void DailyFiguresExport::write(const QString &path, const Period &period, const Figures &figures)
{
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    if (!book)
        throw std::runtime_error("The workbook cannot be created.");
    // Closing also frees the workbook, so it must happen exactly once. The guard does it when a
    // step below throws, and the flag holds it back after the regular close.
    bool closed = false;
    const auto closeBook = qScopeGuard([&] {
        if (!closed)
            workbook_close(book);
    });
    lxw_worksheet *ws = workbook_add_worksheet(book, "LUNODA");
    lxw_format *textTitle = workbook_add_format(book);
    format_set_bold(textTitle);
    format_set_underline(textTitle, LXW_UNDERLINE_SINGLE);
    format_set_font_color(textTitle, LXW_COLOR_NAVY);
    format_set_font_size(textTitle, 14);
    // Without text wrap the line break inside the titles would not show as two lines.
    format_set_text_wrap(textTitle);
    lxw_format *dayTitleFormat = workbook_add_format(book);
    format_set_bold(dayTitleFormat);
    format_set_align(dayTitleFormat, LXW_ALIGN_CENTER);
    format_set_text_wrap(dayTitleFormat);
    lxw_format *label = workbook_add_format(book);
    format_set_bold(label);
    format_set_border(label, LXW_BORDER_THIN);
    lxw_format *value = workbook_add_format(book);
    format_set_align(value, LXW_ALIGN_RIGHT);
    format_set_num_format(value, "#,##0.##");
    format_set_border(value, LXW_BORDER_THIN);
    lxw_format *sum = workbook_add_format(book);
    format_set_align(sum, LXW_ALIGN_RIGHT);
    format_set_bold(sum);
    format_set_bg_color(sum, LXW_COLOR_SILVER);
    format_set_num_format(sum, "#,##0.##");
    format_set_border(sum, LXW_BORDER_THIN);

    checkXlsx(worksheet_set_column(ws, 0, 0, 65, nullptr));
    // Column 0 holds the labels and the days start at 1, so the last column is 8 for a week with
    // its sums and 1 for a single day.
    checkXlsx(
        worksheet_set_column(ws, 1, lxw_col_t(period.days + (period.week() ? 1 : 0)), 14, nullptr));
    QString title = u"Instandhaltug Shopfloor"_s;
    if (period.week())
        title += u'\n' + period.first.toString(u"dd.MM.yyyy"_s) + u" - "_s
            + period.first.addDays(period.days - 1).toString(u"dd.MM.yyyy"_s);
    checkXlsx(worksheet_write_string(ws, 0, 0, title.toUtf8().constData(), textTitle));
    for (int i = 0; i < period.days; ++i)
        checkXlsx(worksheet_write_string(ws, 0, lxw_col_t(i + 1),
                                         dayTitle(period.first.addDays(i)).toUtf8().constData(),
                                         dayTitleFormat));
    if (period.week())
        checkXlsx(
            worksheet_write_string(ws, 0, lxw_col_t(period.days + 1), "Summe", dayTitleFormat));
    const QStringList texts = labels();
    for (int row = 0; row < figureRows; ++row) {
        const auto r = lxw_row_t(row + 1);
        checkXlsx(worksheet_write_string(ws, r, 0, texts.at(row).toUtf8().constData(), label));
        // Adds up the daily figures, so a machine stopped on three days of the week counts three
        // times in the sum of row 0.
        double total = 0;
        for (int i = 0; i < period.days; ++i) {
            // at throws when the figures have fewer rows or days than the period asks for.
            const std::optional<double> &figure = figures.at(size_t(row)).at(size_t(i));
            if (figure) {
                total += *figure;
                checkXlsx(worksheet_write_number(ws, r, lxw_col_t(i + 1), *figure, value));
            } else {
                // A blank cell with a format still gets its border.
                checkXlsx(worksheet_write_blank(ws, r, lxw_col_t(i + 1), value));
            }
        }
        if (!period.week())
            continue;
        // Left blank, as a total of 0 would look like a count.
        if (row == labelOnlyRow)
            checkXlsx(worksheet_write_blank(ws, r, lxw_col_t(period.days + 1), sum));
        else
            checkXlsx(worksheet_write_number(ws, r, lxw_col_t(period.days + 1), total, sum));
    }
    // Set before the call, because a failed close throws from checkXlsx and the guard would then
    // close the freed workbook again.
    closed = true;
    // The file is put together and written here, so a path that cannot be written shows up as an
    // error at this point.
    checkXlsx(workbook_close(book));
}

} // namespace statistics::exports
