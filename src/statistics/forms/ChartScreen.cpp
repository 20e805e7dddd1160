/*
 * Runs a modal dialog of chart tabs, where a period is read into data and drawn as a picture or a
 * pie. addTab builds a tab's widgets, and the tab's check, fill, draw and pie functions supply
 * what differs between charts. recalculate validates the input, calls fill if a read is due and
 * hands over to redraw, which also serves the switches and target lines without reading again. The
 * tabs share one flag for a due read, one target value and the fonts to be saved. Tabs must be
 * added before restoreSettings, and done saves the settings on closing.
 */
#include "statistics/forms/ChartScreen.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/services/forms/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

// Esc pressed while a read runs stops it; the previous chart stays.
class EscapeWatch : public QObject
{
public:
    // Stays true once set, so an Esc pressed between two progress steps is still noticed at the
    // next one.
    bool pressed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            pressed = true;
            // Swallows the key, since Esc would otherwise reach the dialog and ask it to close.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A date edit at its minimum shows blank: the cleared period.
const QDate noDate(1900, 1, 1);

QDateEdit *periodEdit(QWidget *parent)
{
    QDateEdit *edit = dateEdit(parent);
    edit->setMinimumDate(noDate);
    // A single blank, because Qt takes an empty special text as having none and would show the
    // minimum date.
    edit->setSpecialValueText(u" "_s);
    return edit;
}

bool holdsDate(const QDateEdit &edit)
{
    // The minimum stands for no date, so 1 January 1900 itself cannot be used as a bound.
    return edit.date().isValid() && edit.date() != edit.minimumDate();
}

} // namespace

ChartScreen::ChartScreen(core::AppContext &context, const QString &form, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_settings(context.registry, form)
{
    setModal(true);
    setMinimumSize(1055, 646);
    auto *layout = new QVBoxLayout(this);
    m_tabWidget = new QTabWidget(this);
    layout->addWidget(m_tabWidget);
    // One bar for every tab, hidden but while a read runs.
    m_progressPanel = new QWidget(this);
    m_progressPanel->setObjectName(u"ProgressPanel"_s);
    auto *progressLayout = new QHBoxLayout(m_progressPanel);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(m_progressPanel);
    m_progress->setObjectName(u"ProgressBar"_s);
    m_progress->setRange(0, 100);
    m_progress->setFormat(tr("čekejte prosím...") + u" %p%"_s);
    m_progress->setStyleSheet(u"QProgressBar::chunk { background: lime; }"_s);
    progressLayout->addWidget(m_progress);
    m_progressPanel->hide();
    layout->addWidget(m_progressPanel);
    // A page change may leave an input of another tab pending.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, [this] { markChanged(); });
    m_titleFont = m_settings.titleFont();
    m_labelFont = m_settings.labelFont();
    // Cancelling the input returns the initial text, so it has the same effect as confirming the
    // value offered.
    askTarget = [this](const QString &initial) {
        return m_context.prompt.input(QString(), tr("Y value"), initial).value_or(initial);
    };
    // Cancelling gives nullopt, which pickFont takes as no change.
    chooseFont = [this](const QFont &initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, this);
        return ok ? std::optional(font) : std::nullopt;
    };
}

ChartTab &ChartScreen::addTab(const QString &caption, int perPage, const QString &perPageKey,
                              bool sumLine)
{
    // Held by pointer so that the tab stays in place when m_tabs grows; the connections below keep
    // references to it.
    auto tab = std::make_unique<ChartTab>();
    ChartTab &t = *tab;
    // The tab's number, counted from 1, ends the object names. Dates and legend are saved under
    // these names, so adding tabs in another order would mix up stored settings.
    const QString n = QString::number(m_tabs.size() + 1);
    t.perPageKey = perPageKey;
    t.page = new QWidget(m_tabWidget);
    auto *layout = new QHBoxLayout(t.page);
    auto *side = new QVBoxLayout;
    layout->addLayout(side);
    auto *period = new QGroupBox(tr("Přepočet"), t.page);
    period->setStyleSheet(u"QGroupBox { background: white; }"_s);
    auto *form = new QVBoxLayout(period);
    t.from = periodEdit(period);
    // The first tab goes without a number: PrepOD, then PrepOD2 and PrepOD3.
    t.from->setObjectName(u"PrepOD"_s + (n == u"1" ? QString() : n));
    t.to = periodEdit(period);
    t.to->setObjectName(u"PrepDO"_s + (n == u"1" ? QString() : n));
    auto *dates = new QHBoxLayout;
    dates->addWidget(new QLabel(tr("od"), period));
    dates->addWidget(t.from);
    dates->addWidget(new QLabel(tr("do"), period));
    dates->addWidget(t.to);
    form->addLayout(dates);
    t.recalculate = new QPushButton(tr("Přepočet"), period);
    t.recalculate->setObjectName(u"btnPrepocet"_s + (n == u"1" ? QString() : n));
    t.recalculate->setStyleSheet(u"background: lime;"_s);
    form->addWidget(t.recalculate);
    side->addWidget(period);
    auto *pages = new QHBoxLayout;
    t.perPageLabel = new QLabel(tr("Hodnot na stránce grafu"), t.page);
    pages->addWidget(t.perPageLabel);
    t.perPage = new QSpinBox(t.page);
    t.perPage->setObjectName(u"ePocetHodnot"_s + (n == u"1" ? QString() : n));
    t.perPage->setRange(1, 100);
    // Set before the signal is connected, so the chart does not get this value here; redraw passes
    // it along with the picture.
    t.perPage->setValue(perPage);
    pages->addWidget(t.perPage);
    side->addLayout(pages);
    t.inputs = new QVBoxLayout;
    side->addLayout(t.inputs, 1);

    auto *right = new QVBoxLayout;
    layout->addLayout(right, 1);
    auto *switches = new QHBoxLayout;
    t.legend = new QCheckBox(tr("legenda"), t.page);
    t.legend->setObjectName(u"Legenda"_s + n);
    t.legend->setChecked(true);
    switches->addWidget(t.legend);
    t.sumLine = new QCheckBox(tr("sum linie"), t.page);
    // Here the second tab is the one without a number, unlike the dates: cbSumLinie1, cbSumLinie,
    // cbSumLinie3.
    t.sumLine->setObjectName(u"cbSumLinie"_s + (n == u"2" ? QString() : n));
    t.sumLine->setVisible(false);
    t.sumLine->setEnabled(sumLine);
    switches->addWidget(t.sumLine);
    switches->addStretch();
    auto *print = new QPushButton(tr("graf"), t.page);
    print->setObjectName(u"btnPrint"_s + n);
    print->setToolTip(tr("Tisk grafu"));
    auto *picture = new QPushButton(tr("graf"), t.page);
    picture->setObjectName(u"btnPicture"_s + n);
    picture->setToolTip(tr("Uložit graf jako obrázek"));
    switches->addWidget(print);
    switches->addWidget(picture);
    right->addLayout(switches);
    t.chart = new MtbfChartView(t.page);
    t.chart->setObjectName(u"DBChart"_s + n);
    t.chart->setToolTip(tr("Posun stisknutím pravého tlačítka myši"));
    t.chart->previousButton()->setToolTip(tr("Posun na předchozí stránku"));
    t.chart->nextButton()->setToolTip(tr("Posun na další stránku"));
    t.chart->setTitleFont(m_titleFont);
    t.chart->setLabelFont(m_labelFont);
    // Chart and legend switch stay hidden until redraw has something to show.
    t.chart->setVisible(false);
    t.legend->setVisible(false);
    right->addWidget(t.chart, 3);
    t.below = new QVBoxLayout;
    right->addLayout(t.below, 2);

    auto *menu = new QMenu(t.chart);
    connect(menu->addAction(tr("Title Font")), &QAction::triggered, this,
            [this, &t] { pickFont(t, true); });
    connect(menu->addAction(tr("Label Font")), &QAction::triggered, this,
            [this, &t] { pickFont(t, false); });
    menu->addSeparator();
    t.targetUp = menu->addAction(tr("Target line (OK Up)"));
    t.targetDown = menu->addAction(tr("Target line (OK Down)"));
    for (QAction *item : {t.targetUp, t.targetDown})
        item->setCheckable(true);
    // Starts hidden, though its handler is connected like that of the other item.
    t.targetUp->setVisible(false);
    connect(t.targetUp, &QAction::triggered, this,
            [this, &t] { targetClicked(t, t.targetUp, charts::TargetKind::Up); });
    connect(t.targetDown, &QAction::triggered, this,
            [this, &t] { targetClicked(t, t.targetDown, charts::TargetKind::Down); });
    t.chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(t.chart, &QWidget::customContextMenuRequested, menu,
            [menu, &t](const QPoint &at) { menu->popup(t.chart->mapToGlobal(at)); });

    connect(t.recalculate, &QPushButton::clicked, this, [this, &t] { recalculate(t); });
    connect(t.from, &QDateEdit::dateChanged, this, [this] { markChanged(); });
    connect(t.to, &QDateEdit::dateChanged, this, [this] { markChanged(); });
    // Goes straight to the chart: another page size needs neither a read nor a new picture.
    connect(t.perPage, &QSpinBox::valueChanged, t.chart, &MtbfChartView::setPerPage);
    // The legend and sum line switches draw again from what the tab already holds, without calling
    // fill.
    connect(t.legend, &QCheckBox::toggled, this, [this, &t] { redraw(t); });
    connect(t.sumLine, &QCheckBox::toggled, this, [this, &t] { redraw(t); });
    connect(print, &QPushButton::clicked, t.chart, [&t] { t.chart->print(); });
    connect(picture, &QPushButton::clicked, t.chart, [&t] { t.chart->saveImage(); });
    m_tabWidget->addTab(t.page, caption);
    m_tabs.push_back(std::move(tab));
    return t;
}

void ChartScreen::recalculate(ChartTab &tab)
{
    // The progress callback processes events during a read, so another click can arrive here
    // before the first has finished; it is ignored.
    if (m_filling)
        return;
    if (!holdsDate(*tab.from) || !holdsDate(*tab.to)) {
        m_context.prompt.message(tr("Zadejte datum od - do!"), core::Prompt::Icon::Warning);
        return;
    }
    if (tab.check) {
        // A non-empty text is the reason for refusing the input and is shown before any reading
        // starts.
        const QString refusal = tab.check();
        if (!refusal.isEmpty()) {
            m_context.prompt.message(refusal, core::Prompt::Icon::Warning);
            return;
        }
    }
    // m_needed is shared by the tabs and cleared by a completed read; a tab with readsEveryTime
    // reads regardless of it.
    if ((m_needed || tab.readsEveryTime) && tab.fill) {
        m_filling = true;
        EscapeWatch escape;
        // Installed on the application, so Esc is caught whichever widget has the focus.
        qApp->installEventFilter(&escape);
        const core::services::WaitCursor wait;
        showProgress(0);
        m_progressPanel->show();
        // Runs on every way out of this block, including a stop or an exception from fill. It is
        // declared after escape and so runs first, taking the filter off while escape still
        // exists.
        const auto restore = qScopeGuard([&] {
            qApp->removeEventFilter(&escape);
            m_progressPanel->hide();
            m_filling = false;
        });
        // fill calls this as it goes along. An unknown share leaves the bar where it is, but
        // events are still processed.
        const bool done = tab.fill(downtime::FillProgress([this, &escape](int percent) {
            if (percent != downtime::FillProgress::unknown)
                showProgress(percent);
            // The read holds the user interface thread, so without this the bar would not repaint
            // and Esc would not arrive.
            QApplication::processEvents();
            return !escape.pressed;
        }));
        if (!done)
            return; // stopped: the previous chart stays, the next click reads again
        showProgress(100);
        // A tab that reads every time leaves the flag alone, as its own read does not settle
        // whether the other tabs need one.
        if (!tab.readsEveryTime)
            m_needed = false;
    }
    // Also reached when no read was due, so a click then draws the held data again.
    redraw(tab);
}

void ChartScreen::showProgress(int percent)
{
    // QProgressBar ignores a value outside its range, so 104 would leave the old value standing;
    // clamped, it shows 100.
    m_progress->setValue(std::clamp(percent, 0, 100));
}

void ChartScreen::redraw(ChartTab &tab)
{
    if (tab.pie) {
        // A tab can offer both forms: when pie returns nothing, the drawing below takes over. A
        // pie gets neither page size nor target line.
        if (const std::optional<PieChart> pie = tab.pie()) {
            tab.legend->setVisible(true);
            tab.chart->setPie(pie->slices, pie->title, pie->legend);
            tab.chart->setVisible(true);
            return;
        }
    }
    if (!tab.draw)
        return;
    tab.legend->setVisible(true); // the tab's drawing hides it where it has no say
    charts::ChartPicture picture = tab.draw();
    // With nothing to draw, the chart is hidden together with its switches, so no earlier picture
    // remains on show.
    if (picture.isEmpty()) {
        tab.chart->setVisible(false);
        tab.legend->setVisible(false);
        tab.sumLine->setVisible(false);
        return;
    }
    picture.perPage = tab.perPage->value();
    // The kind of line belongs to the tab, the value to the whole dialog.
    if (tab.target != charts::TargetKind::None)
        picture.target = {tab.target, m_targetValue};
    tab.chart->setPicture(picture);
    tab.chart->setVisible(true);
}

void ChartScreen::targetClicked(ChartTab &tab, QAction *item, charts::TargetKind kind)
{
    // A checkable action changes its state before triggered is sent, so unchecked here means the
    // user has just removed the line. The value is kept and offered next time.
    if (!item->isChecked()) {
        tab.target = charts::TargetKind::None;
        redraw(tab);
        return;
    }
    QAction *other = item == tab.targetUp ? tab.targetDown : tab.targetUp;
    // The two kinds exclude each other. setChecked does not send triggered, so the other item's
    // handler is not run.
    other->setChecked(false);
    const QString text = askTarget(charts::TargetLine::promptOf(m_targetValue));
    const std::optional<double> value = charts::numberOf(text);
    if (!value) {
        // Not a number: no line, the item stays ticked.
        m_targetValue = 0;
        tab.target = charts::TargetKind::None;
        redraw(tab);
        return;
    }
    m_targetValue = *value;
    tab.target = kind;
    // The value is shared, so charts on show that have a target line are drawn again. isVisible is
    // false for a chart on a page that is not current; it takes the new value at its next redraw.
    for (const auto &each : m_tabs)
        if (each->target != charts::TargetKind::None && each->chart->isVisible())
            redraw(*each);
}

// Sets the line from code without asking for a value or drawing; it shows at the next redraw. None
// unticks both items.
void ChartScreen::setTarget(ChartTab &tab, charts::TargetKind kind, double value)
{
    m_targetValue = value;
    tab.target = kind;
    tab.targetUp->setChecked(kind == charts::TargetKind::Up);
    tab.targetDown->setChecked(kind == charts::TargetKind::Down);
}

void ChartScreen::pickFont(ChartTab &tab, bool title)
{
    // The dialog starts from the font this tab's chart uses now.
    const std::optional<QFont> font =
        chooseFont(title ? tab.chart->titleFont() : tab.chart->labelFont());
    if (!font)
        return;
    if (title) {
        // Kept for saving and for tabs added later; of the existing charts, this tab's alone
        // changes, and the last font picked is the one stored.
        m_titleFont = *font;
        tab.chart->setTitleFont(*font);
    } else {
        m_labelFont = *font;
        tab.chart->setLabelFont(*font);
    }
}

void ChartScreen::restoreSettings()
{
    // The present value of each input is the fallback for a missing setting. Values that differ
    // set off the connected handlers, as an edit by the user would.
    for (const auto &tab : m_tabs) {
        for (QDateEdit *edit : {tab->from, tab->to})
            edit->setDate(m_settings.date(edit->objectName(), edit->date()));
        if (!tab->perPageKey.isEmpty())
            tab->perPage->setValue(
                m_settings.value(tab->perPageKey, tab->perPage->value()).toInt());
        tab->legend->setChecked(
            m_settings.value(tab->legend->objectName(), tab->legend->isChecked()).toBool());
    }
    // Called in any case, since dateChanged is not sent when a restored date equals the present
    // one.
    markChanged();
}

// Uses the same keys as restoreSettings, so the two must change together. The target line and the
// sum line switch are not stored.
void ChartScreen::storeSettings()
{
    m_settings.setTitleFont(m_titleFont);
    m_settings.setLabelFont(m_labelFont);
    for (const auto &tab : m_tabs) {
        for (QDateEdit *edit : {tab->from, tab->to})
            m_settings.setDate(edit->objectName(), edit->date());
        if (!tab->perPageKey.isEmpty())
            m_settings.setValue(tab->perPageKey, tab->perPage->value());
        m_settings.setValue(tab->legend->objectName(), tab->legend->isChecked());
    }
}

// Accepting, rejecting and closing the window all pass through here, so the settings are stored
// whatever the result.
void ChartScreen::done(int result)
{
    // During a read, recalculate is still running beneath the event that led here, and it goes on
    // using the dialog and its tab afterwards.
    if (m_filling)
        return; // closing waits for the read to end
    storeSettings();
    QDialog::done(result);
}

} // namespace statistics
