/*
 * Builds one overview cell, fills its view from a figure and turns raw mouse events into signals
 * or a drag. The constructor places the view under the corner buttons and installs the cell as
 * event filter on the view's viewport. display() keeps a copy of the figure, so figure() and
 * titleText() answer from what was last shown. m_pressed and m_pressedAt carry a press over to the
 * later move that may become a drag.
 */
#include "statistics/forms/OverviewChart.h"

#include "statistics/forms/MtbfChartView.h"
#include "statistics/overview/OverviewFilters.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

QToolButton *cornerButton(QWidget *parent, const QString &name, const QString &text,
                          const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

OverviewChart::OverviewChart(overview::Chart chart, QWidget *parent)
    : QFrame(parent)
    , m_chart(chart)
{
    // Object names count from 1 while index() counts from 0, so the chart with index 0 becomes
    // DBChart1, with lHelp1 and view1 beside it.
    const QString number = QString::number(index() + 1);
    setObjectName(u"DBChart"_s + number);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto *corner = new QHBoxLayout;
    corner->addStretch();
    m_help = cornerButton(this, u"lHelp"_s + number, u"?"_s, tr("Nápověda"));
    m_minMax = cornerButton(this, u"lMinMax"_s + number, u"-"_s, tr("Maximalizovat"));
    m_hide = cornerButton(this, u"lHide"_s + number, u"x"_s, tr("Skrýt"));
    corner->addWidget(m_help);
    corner->addWidget(m_minMax);
    corner->addWidget(m_hide);
    layout->addLayout(corner);
    m_view = new MtbfChartView(this);
    m_view->setObjectName(u"view"_s + number);
    m_view->setMinimumSize(200, 150);
    // Neither the view nor its viewport takes drops, so a chart dragged over this cell is offered
    // to the parent widgets instead.
    m_view->setAcceptDrops(false);
    m_view->viewport()->setAcceptDrops(false);
    m_view->viewport()->installEventFilter(this);
    layout->addWidget(m_view, 1);
    // Only a chart with a filter gets a panel; for the others m_filterPanel stays null, which
    // setMaximised() has to check.
    if (overview::OverviewFilters::filterOf(chart)) {
        m_filterPanel = new QWidget(this);
        m_filterPanel->setObjectName(u"PanelFiltr"_s + number);
        m_filterPanel->setLayout(new QHBoxLayout);
        m_filterPanel->layout()->setContentsMargins(2, 2, 2, 2);
        m_filterPanel->hide();
        layout->addWidget(m_filterPanel);
    }
    connect(m_help, &QToolButton::clicked, this, &OverviewChart::helpClicked);
    connect(m_minMax, &QToolButton::clicked, this, &OverviewChart::minMaxClicked);
    connect(m_hide, &QToolButton::clicked, this, &OverviewChart::hideClicked);
    connect(m_view, &MtbfChartView::pointClicked, this, &OverviewChart::itemClicked);
    connect(m_view, &MtbfChartView::sliceClicked, this, &OverviewChart::itemClicked);
    setBackground(Qt::white);
}

void OverviewChart::display(const overview::ChartFigure &figure)
{
    m_figure = figure;
    const QString title = figure.title.join(u'\n');
    if (m_chart == overview::Chart::Reports) {
        std::vector<mtbf::PieSlice> slices;
        for (const overview::ChartRow &row : figure.rows)
            slices.push_back({row.text, row.value, row.colour});
        m_view->setPie(slices, title);
        return;
    }
    mtbf::ChartPicture picture;
    picture.title = title;
    picture.legend = false;
    // Labels, bars, marks and colours each grow by one entry per row, so the same position in the
    // four lists describes the same bar.
    for (const overview::ChartRow &row : figure.rows) {
        picture.labels << QString(row.text).replace(u"\r\n"_s, u"\n"_s);
        picture.bars.push_back(row.value);
        picture.marks << mtbf::MtbfCharts::markOf(row.value);
        picture.barColours << row.colour;
    }
    m_view->setPicture(picture);
    // Six bars at the most: one page, no page buttons.
    m_view->previousButton()->hide();
    m_view->nextButton()->hide();
}

void OverviewChart::setMaximised(bool maximised)
{
    // A maximised chart cannot be hidden; its x button returns when the chart is restored.
    m_hide->setVisible(!maximised);
    m_minMax->setToolTip(maximised ? tr("Minimalizovat") : tr("Maximalizovat"));
    if (m_filterPanel)
        m_filterPanel->setVisible(maximised);
}

void OverviewChart::setBackground(const QColor &colour)
{
    m_view->chart()->setBackgroundBrush(colour);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, colour);
    setPalette(shade);
    setAutoFillBackground(true);
}

bool OverviewChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            Q_EMIT pressed();
            m_pressed = mouse->button() == Qt::LeftButton;
            m_pressedAt = mouse->position().toPoint();
            break;
        }
        case QEvent::MouseButtonRelease: m_pressed = false; break;
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The distance is the sum of the horizontal and vertical shift: from (100, 100), a
            // move to (105, 104) gives 9 and is ignored, one to (106, 104) gives 10 and starts the
            // drag.
            if (!m_pressed || !m_draggable
                || (mouse->position().toPoint() - m_pressedAt).manhattanLength() < 10)
                break;
            // Cleared before exec(), which blocks until the drop, so that later moves cannot start
            // a second drag from the same press.
            m_pressed = false;
            auto *drag = new QDrag(this);
            auto *data = new QMimeData;
            // The payload is the chart's index as decimal text, so a drop target must parse it
            // back into a number.
            data->setData(dragFormat, QByteArray::number(index()));
            drag->setMimeData(data);
            drag->exec(Qt::MoveAction);
            return true;
        }
        case QEvent::Wheel:
            // The wheel event ends here, so the view under the pointer never scrolls by itself.
            Q_EMIT wheeled(static_cast<QWheelEvent *>(event)->angleDelta().y() > 0);
            return true;
        default: break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace statistics
