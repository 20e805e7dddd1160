#pragma once

#include "statistics/overview/OverviewFigures.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace statistics {

class MtbfChartView;

// One chart of the management overview in its cell: the chart with its
// corner buttons "?" (help), "-" (maximise, restore) and "x" (hide), and for
// the report, machine and stock charts the filter panel shown while the
// chart is maximised. A press and a move of 10 pixels drags the chart.
class OverviewChart : public QFrame
{
    Q_OBJECT

public:
    static inline const QString dragFormat =
        QStringLiteral("application/x-velmaris-overview-chart");

    OverviewChart(overview::Chart chart, QWidget *parent);

    overview::Chart chart() const { return m_chart; }
    int index() const { return int(m_chart); }
    MtbfChartView *view() const { return m_view; }
    QToolButton *helpButton() const { return m_help; }
    QToolButton *minMaxButton() const { return m_minMax; }
    QToolButton *hideButton() const { return m_hide; }
    // The filter panel's place; null for the period charts.
    QWidget *filterPanel() const { return m_filterPanel; }

    void display(const overview::ChartFigure &figure);
    const overview::ChartFigure &figure() const { return m_figure; }
    QString titleText() const { return m_figure.title.value(0); }
    void setMaximised(bool maximised);
    void setBackground(const QColor &colour);
    // Dragging is off while a chart is maximised or the presentation runs.
    void setDraggable(bool draggable) { m_draggable = draggable; }

Q_SIGNALS:
    void helpClicked();
    void minMaxClicked();
    void hideClicked();
    // A click on a bar or a slice: its index.
    void itemClicked(int index);
    // The wheel over the chart: up true, down false.
    void wheeled(bool up);
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    overview::Chart m_chart;
    overview::ChartFigure m_figure;
    MtbfChartView *m_view = nullptr;
    QToolButton *m_help = nullptr;
    QToolButton *m_minMax = nullptr;
    QToolButton *m_hide = nullptr;
    QWidget *m_filterPanel = nullptr;
    QPoint m_pressedAt;
    bool m_pressed = false;
    bool m_draggable = true;
};

} // namespace statistics
