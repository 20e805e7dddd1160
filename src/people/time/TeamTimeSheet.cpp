/*
 * Turns the cells of a sheet into rows for TeamTimeFill without writing anything itself. read
 * walks the rows, and dayOf and timeOf try the typed form of a cell first and the sheet's numeric
 * form second. The first unreadable cell throws, so the caller gets either the complete list or
 * none of it.
 */
#include "people/time/TeamTimeSheet.h"

#include "core/data/DatasetError.h"
#include "core/services/DayFraction.h"
#include "core/services/xlsx/XlsxSheet.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace people::time {

namespace {

// Numbered from 1, as the columns are passed to the sheet's cell method.
enum Column { TeamColumn = 1, DayColumn, FromColumn, ToColumn, ShiftColumn };

// A number as the sheet writes it, with a decimal point or comma.
std::optional<double> number(const QString &text)
{
    bool ok = false;
    // "7,5" and "7.5" both give 7.5; a text with both a thousands point and a decimal comma ends
    // up with two points and is refused.
    double value = QString(text).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<QDate> dayOf(const QString &text)
{
    const QDate typed = QDate::fromString(text.trimmed(), u"d.M.yyyy"_s);
    if (typed.isValid())
        return typed;
    // A number below 1 is only a fraction of a day and names no date.
    if (const auto serial = number(text); serial && *serial >= 1) {
        const QDateTime day = core::services::fromDayNumber(*serial);
        if (day.isValid())
            return day.date();
    }
    return std::nullopt;
}

// Three outcomes: a null time for an empty cell, a valid time, or no value for text that cannot be
// read. The caller relies on the difference between the first and the last.
std::optional<QTime> timeOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QTime();
    for (const QString &format : {u"H:mm"_s, u"H:mm:ss"_s}) {
        const QTime typed = QTime::fromString(trimmed, format);
        if (typed.isValid())
            return typed;
    }
    // 0.25 is 06:00; 1 and above is no longer a time within the day.
    if (const auto fraction = number(trimmed); fraction && *fraction >= 0 && *fraction < 1)
        return core::services::timeOfFraction(*fraction);
    return std::nullopt;
}

} // namespace

QList<TeamTimeFill::Row> TeamTimeSheet::read(const core::services::XlsxSheet &sheet)
{
    QList<TeamTimeFill::Row> rows;
    for (const int row : sheet.rows()) {
        if (row < 2)
            continue;
        // Cell name and text go into one arg call, so a "%2" inside the cell's text is not taken
        // for a placeholder.
        const auto bad = [row](const QString &what, const QString &text) {
            return core::data::DatasetError(
                tr("Řádek %1: %2 „%3“ nelze přečíst. Nic nebylo zapsáno.")
                    .arg(row)
                    .arg(what, text));
        };
        const QString team = sheet.cell(row, TeamColumn).trimmed();
        const QString dayText = sheet.cell(row, DayColumn);
        // Without team and day the row counts as blank, even if other cells are filled.
        if (team.isEmpty() && dayText.trimmed().isEmpty())
            continue;
        if (team.isEmpty() || team.size() > 5)
            throw bad(tr("team"), team);
        const auto day = dayOf(dayText);
        if (!day)
            throw bad(tr("datum"), dayText);
        const auto from = timeOf(sheet.cell(row, FromColumn));
        if (!from)
            throw bad(tr("čas od"), sheet.cell(row, FromColumn));
        const auto to = timeOf(sheet.cell(row, ToColumn));
        if (!to)
            throw bad(tr("čas do"), sheet.cell(row, ToColumn));
        const QString shiftText = sheet.cell(row, ShiftColumn).trimmed();
        const auto shift = shiftText.isEmpty() ? std::optional(0.0) : number(shiftText);
        // Accepts whole numbers from 0 to 255: "2,0" passes, "2,5" does not. An empty cell is 0,
        // which is stored as no shift.
        if (!shift || *shift < 0 || *shift > 255 || *shift != int(*shift))
            throw bad(tr("směna"), shiftText);
        // Empty time cells become midnight here.
        rows.append({team, *day, from->isValid() ? *from : QTime(0, 0),
                     to->isValid() ? *to : QTime(0, 0), int(*shift)});
    }
    return rows;
}

} // namespace people::time
