/*
 * Draws a year as a grid of 40 columns and 13 rows and finds days in the same grid. cell() turns a
 * month and a column into a rectangle, columnOf() gives a day its column, and painting, hit
 * testing and printing share them, so a click meets the day that was drawn there. Colours are kept
 * by full date and survive a change of year. Setters only store and call update(); the drawing
 * itself follows in paintEvent().
 */
#include "maintenance/forms/YearCalendar.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

constexpr int headerColumns = 3; // the month's name before its days
constexpr int dayColumns = 37;   // a month starting on Sunday reaches the 37th column

// The column of a day: months are laid out by weekday so weekends align.
int columnOf(const QDate &day)
{
    // dayOfWeek() is 1 for Monday to 7 for Sunday, the result counts from 0. In a month starting
    // on Sunday, the 1st gets 7 - 1 + 1 - 1 = 6 and the 31st gets 36, the last of the 37 columns.
    return QDate(day.year(), day.month(), 1).dayOfWeek() - 1 + day.day() - 1;
}

} // namespace

YearCalendar::YearCalendar(QWidget *parent)
    : QWidget(parent)
    , m_year(QDate::currentDate().year())
{
    setObjectName(u"YearPlanner1"_s);
    setMouseTracking(true);
    setMinimumSize(600, 300);
}

void YearCalendar::setYear(int year)
{
    // The same year emits nothing, so a handler of yearChanged() may set the year back without a
    // loop.
    if (year == m_year)
        return;
    m_year = year;
    update();
    Q_EMIT yearChanged(year);
}

void YearCalendar::setToday(const QDate &today)
{
    m_today = today;
    update();
}

void YearCalendar::colourDay(const QDate &day, const QColor &colour)
{
    m_colours[day] = colour;
    update();
}

void YearCalendar::clearColours()
{
    m_colours.clear();
    update();
}

QRectF YearCalendar::cell(const QRectF &area, int month, int column) const
{
    // Row 0 holds the weekday names and rows 1 to 12 the months. Column 0 is the first day column,
    // behind the three columns of the month's name. An area 800 wide gives cells of 20, and day
    // column 0 starts at 60.
    const double width = area.width() / (headerColumns + dayColumns);
    const double height = area.height() / 13; // a row of weekday names, then the months
    return {area.left() + (headerColumns + column) * width, area.top() + month * height, width,
            height};
}

QDate YearCalendar::dayAt(const QPoint &point) const
{
    // The area must be the one paintEvent() draws in. On an edge shared by two cells the earlier
    // day wins, as the search runs in date order.
    const QRectF area = rect();
    for (int month = 1; month <= 12; ++month) {
        const QDate first(m_year, month, 1);
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QDate date(m_year, month, day);
            if (cell(area, month, columnOf(date)).contains(point))
                return date;
        }
    }
    return {};
}

void YearCalendar::paintYear(QPainter &painter, const QRectF &area) const
{
    const QLocale locale;
    for (int column = 0; column < dayColumns; ++column) {
        // Column 0 is Monday, column 6 Sunday, and column 36 comes out as 36 % 7 + 1 = 2, Tuesday.
        const int weekday = column % 7 + 1;
        painter.drawText(cell(area, 0, column), Qt::AlignCenter,
                         locale.dayName(weekday, QLocale::NarrowFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        // The first day cell is stretched left by three columns, which makes it four wide. Three
        // quarters of that width are then used, so the name ends where the days begin.
        const QRectF title =
            cell(area, month, 0).adjusted(-headerColumns * cell(area, month, 0).width(), 0, 0, 0);
        painter.drawText(QRectF(title.topLeft(),
                                QSizeF(title.width() * headerColumns / 4.0 * 3, title.height())),
                         Qt::AlignVCenter | Qt::AlignLeft,
                         locale.standaloneMonthName(month, QLocale::ShortFormat));
        const QDate first(m_year, month, 1);
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QDate date(m_year, month, day);
            const QRectF box = cell(area, month, columnOf(date));
            // A day's own colour replaces the weekend shade. The fill goes first because the frame
            // and the number are drawn over it.
            if (const auto it = m_colours.find(date); it != m_colours.end())
                painter.fillRect(box, it->second);
            else if (date.dayOfWeek() >= 6)
                painter.fillRect(box, QColor(0xE0, 0xE0, 0xE0));
            painter.setPen(Qt::gray);
            painter.drawRect(box);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, QString::number(day));
            // Until setToday() is called m_today is an invalid date, equal to no day, and nothing
            // is circled.
            if (date == m_today) {
                painter.setPen(QPen(Qt::red, 2));
                painter.drawEllipse(box.adjusted(1, 1, -1, -1));
                painter.setPen(Qt::black);
            }
        }
    }
}

void YearCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    paintYear(painter, rect());
}

void YearCalendar::mousePressEvent(QMouseEvent *event)
{
    if (const QDate day = dayAt(event->position().toPoint()); day.isValid())
        Q_EMIT dayClicked(day);
    QWidget::mousePressEvent(event);
}

bool YearCalendar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // A day without a hint, or a point outside the days, hides a tip left from the previous
        // day.
        const QDate day = dayAt(help->pos());
        const QString hint = day.isValid() ? hintFor(day) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}

void YearCalendar::printTo(QPagedPaintDevice &device, const QString &header,
                           const QString &footer) const
{
    // The orientation is set before the painter starts, so that width() and height() below are
    // those of the landscape page.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    const double line = page.height() / 20;
    painter.drawText(QRectF(page.left(), page.top(), page.width(), line), Qt::AlignCenter,
                     header + u"  "_s + QString::number(m_year));
    // One and a half lines stay free above and below. On a page 2000 high a line is 100 and the
    // year fills 150 to 1850, with the footer from 1900.
    paintYear(painter, page.adjusted(0, line * 1.5, 0, -line * 1.5));
    painter.drawText(QRectF(page.left(), page.bottom() - line, page.width(), line),
                     Qt::AlignRight | Qt::AlignVCenter, footer);
}

} // namespace maintenance
