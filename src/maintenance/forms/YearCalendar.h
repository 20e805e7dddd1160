#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

#include <functional>
#include <map>

class QPainter;
class QPagedPaintDevice;

namespace maintenance {

// One year as twelve month rows of days: weekends shaded, today circled,
// days of its own colour filled; a hint per day and a click on a day.
class YearCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit YearCalendar(QWidget *parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);
    void setToday(const QDate &today);
    // Colours added to days; they stay until cleared.
    void colourDay(const QDate &day, const QColor &colour);
    void clearColours();
    const std::map<QDate, QColor> &colours() const { return m_colours; }
    // The hint over a day; empty: no hint.
    void setHint(std::function<QString(const QDate &)> hint) { m_hint = std::move(hint); }
    QString hintFor(const QDate &day) const { return m_hint ? m_hint(day) : QString(); }

    // The day under a point of the widget; invalid outside the days.
    QDate dayAt(const QPoint &point) const;
    // The year on pages of the device, with a header and a footer line.
    void printTo(QPagedPaintDevice &device, const QString &header, const QString &footer) const;

Q_SIGNALS:
    void yearChanged(int year);
    void dayClicked(const QDate &day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void paintYear(QPainter &painter, const QRectF &area) const;
    QRectF cell(const QRectF &area, int month, int day) const;

    int m_year;
    QDate m_today;
    std::map<QDate, QColor> m_colours;
    std::function<QString(const QDate &)> m_hint;
};

} // namespace maintenance
