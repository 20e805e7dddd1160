/*
 * Adapts two pages of the entry to the register and keeps their datasets in step. One tab works on
 * fftUdrzbyPrac, the workers under the current profession, the other on fftUdrzbyPrac2, all worker
 * rows of the record. Showing the second tab stores what is pending in the first dataset, rereads
 * the full list and finds the same worker; hiding it carries the position back. When either tab is
 * hidden, its pending row goes through storePending, which recalculates after a successful post.
 * Both recount buttons call the same recalculation directly.
 */
#include "maintenance/forms/RecordWorkerTabs.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/forms/EntryAllWorkersPage.h"
#include "maintenance/entry/forms/EntryMainPage.h"
#include "maintenance/entry/forms/EntryWorkerTools.h"
#include "maintenance/entry/forms/EntryWorkersPage.h"
#include "maintenance/entry/forms/WorkerMinutesDelegate.h"
#include "maintenance/forms/RecordEditorHooks.h"
#include "maintenance/register/RecordPersonHours.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

core::modules::TDM2 &tdm2(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

// The fills name the record's start date as "Hlavní" captions it.
std::unique_ptr<entry::EntryWorkerTools> workerTools(core::AppContext &context, shell::Shell &shell)
{
    // The caption is passed as a function, so it is translated when it is asked for and not when
    // the tools are built.
    return std::make_unique<entry::EntryWorkerTools>(
        context, shell, [] { return entry::EntryMainPage::tr("Začátek"); });
}

void recalculate(core::AppContext &context)
{
    performed::RecordPersonHours(ui::forms::dataModules(context), context.prompt).recalculate();
}

void storePending(core::data::TableDataset &rows, core::AppContext &context)
{
    // Without a pending edit the method ends here, so merely looking at a tab and leaving it
    // triggers no recalculation.
    if (!rows.isActive() || !rows.isEditing())
        return;
    // runShowingErrors tells whether the post went through. After a refused post the hours are
    // left alone, since the stored rows have not changed.
    if (core::data::runShowingErrors(&context.prompt, [&] { rows.post(); }))
        recalculate(context);
}

// The caption "Popis" of the row's description; a double click on it tells
// the fonts the workers' grid draws with (a display check).
class DescriptionCaption : public QLabel
{
public:
    // The class has no Q_OBJECT, so its own tr would look the text up under QLabel; it borrows the
    // context of RecordWorkersTab instead.
    DescriptionCaption(ui::forms::DatasetGrid &grid, core::Prompt &prompt, QWidget *parent)
        : QLabel(RecordWorkersTab::tr("Popis"), parent)
        , m_grid(grid)
        , m_prompt(prompt)
    {
        setObjectName(u"Label79"_s);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        // The grid's own font is the fallback. It is replaced only when the first row has a cell
        // in column 1 whose font role holds a font, so an empty grid reports the same font twice.
        QFont column = m_grid.font();
        if (const QModelIndex cell = m_grid.model()->index(0, 1); cell.isValid())
            if (const QVariant font = cell.data(Qt::FontRole); font.canConvert<QFont>())
                column = font.value<QFont>();
        const QFontMetrics columnMetrics(column);
        const QFontMetrics gridMetrics(m_grid.font());
        const auto tell = [this](const QString &what, const QString &value) {
            m_prompt.message(what + value, core::Prompt::Icon::None);
        };
        // Qt gives a point size of -1 for a font whose size was set in pixels.
        tell(u"Font.Size :"_s, QString::number(column.pointSize()));
        tell(u"Font.Name :"_s, column.family());
        tell(u"Font.Height :"_s, QString::number(columnMetrics.height()));
        tell(u"GRID Font.Size :"_s, QString::number(m_grid.font().pointSize()));
        tell(u"GRID Font.Name :"_s, m_grid.font().family());
        tell(u"GRID Font.Height :"_s, QString::number(gridMetrics.height()));
    }

private:
    ui::forms::DatasetGrid &m_grid;
    core::Prompt &m_prompt;
};

// Adds a button to the end of the row; the object name is what findChild lookups go by.
QPushButton *button(QBoxLayout &row, QWidget *page, const QString &name, const QString &caption)
{
    auto *made = new QPushButton(caption, page);
    made->setObjectName(name);
    row.addWidget(made);
    return made;
}

} // namespace

RecordProfessionsTab::RecordProfessionsTab(core::AppContext &context, shell::Shell &shell,
                                           QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_tools(workerTools(context, shell))
{
    // m_tools is already built in the initialiser list, because the page takes it by reference.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_page = new entry::EntryWorkersPage(context, shell, *m_tools, this);
    column->addWidget(m_page);
    // The entry's sums and whole-record fills are not the register's.
    for (const QString &name : {u"btnNaplPrac1"_s, u"LMDButton10"_s, u"btnSum1"_s, u"btnSum2"_s})
        if (auto *entryOnly = m_page->findChild<QPushButton *>(name))
            entryOnly->hide();
    auto *row = new QHBoxLayout;
    QPushButton *recount = button(*row, this, u"btnPrepocetProfs"_s, tr("Přepočet"));
    recount->setToolTip(tr("Přepočet člověko hodin a interních nákladů"));
    connect(recount, &QPushButton::clicked, this, &RecordProfessionsTab::btnPrepocetProfsClick);
    QPushButton *checklist = button(*row, this, u"btnDotaznikBRC"_s, tr("Dotazník BRC"));
    // Decided once, while the tab is built: a screen registered afterwards does not enable the
    // button.
    checklist->setEnabled(shell.screens.contains(u"TfrmDotazBRC"_s));
    connect(checklist, &QPushButton::clicked, this, &RecordProfessionsTab::btnDotaznikBRCClick);
    row->addStretch(1);
    column->addLayout(row);
    // A worker's hours up to a day as a time ("hh:mm"), above as a number;
    // minutes typed give the hours.
    ui::forms::DatasetGrid *workers = m_page->workerGrid();
    // A negative index means the grid has no such column; then no delegate is set. The delegate is
    // a child of the grid and is deleted with it.
    if (const int hours = workers->columnOf(u"Hodiny"_s); hours >= 0)
        workers->setItemDelegateForColumn(
            hours,
            new ui::forms::HoursDelegate(tdm2(context).fftUdrzbyPrac[u"Hodiny"_s], context.prompt,
                                         ui::forms::HoursDelegate::Minutes::FollowByRule, workers));
    if (const int minutes = workers->columnOf(u"Minuty"_s); minutes >= 0)
        workers->setItemDelegateForColumn(
            minutes,
            new entry::WorkerMinutesDelegate(tdm2(context).fftUdrzbyPrac[u"Minuty"_s],
                                             context.prompt, workers));
    // The tool-shop report rows charged to the worker's plan item.
    connect(m_page->workerGrid(), &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        // Tested at each double click, unlike the checklist button, so without that screen a
        // double click does nothing.
        if (m_shell.screens.contains(u"TfrmZplanDoDenVyk"_s))
            core::data::runShowingErrors(&m_context.prompt, [this] {
                m_shell.screens.open(u"TfrmZplanDoDenVyk"_s, u"record"_s);
            });
    });
}

// Defined here because the unique_ptr needs the complete EntryWorkerTools to delete it, and the
// header only declares that class.
RecordProfessionsTab::~RecordProfessionsTab() = default;

void RecordProfessionsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as restoring a minimised window; the
    // datasets are left as they are then.
    if (event->spontaneous())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // Professions are opened before workers, because the worker rows are those of the current
        // profession. A dataset already open is not reread.
        for (core::data::TableDataset *rows :
             {&tdm2(m_context).fftUdrzbyProfs, &tdm2(m_context).fftUdrzbyPrac})
            if (!rows->isActive())
                rows->open();
    });
}

void RecordProfessionsTab::hideEvent(QHideEvent *event)
{
    // Minimising the window hides the tab spontaneously and must not post a half-typed row.
    if (!event->spontaneous())
        storePending(tdm2(m_context).fftUdrzbyPrac, m_context);
    QWidget::hideEvent(event);
}

void RecordProfessionsTab::btnPrepocetProfsClick()
{
    recalculate(m_context);
}

void RecordProfessionsTab::btnDotaznikBRCClick()
{
    // Passes this tab's own dataset, so the checklist follows the row current here; the other tab
    // passes fftUdrzbyPrac2.
    showBrcChecklist(m_context, m_shell, tdm2(m_context).fftUdrzbyPrac);
}

RecordWorkersTab::RecordWorkersTab(core::AppContext &context, shell::Shell &shell, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_tools(workerTools(context, shell))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_page = new entry::EntryAllWorkersPage(context, shell, *m_tools, this);
    column->addWidget(m_page);
    // "Popis" over the row's description.
    if (QWidget *description = m_page->findChild<QWidget *>(u"DBMemo7"_s))
        if (auto *around = qobject_cast<QBoxLayout *>(description->parentWidget()->layout()))
            around->insertWidget(around->indexOf(description),
                                 new DescriptionCaption(*m_page->grid(), context.prompt, m_page));
    // The register knows the current worker's fill under this name.
    if (auto *current = m_page->findChild<QPushButton *>(u"LMDButton9"_s))
        current->setObjectName(u"LMDButton2"_s);
    auto *row = new QHBoxLayout;
    QPushButton *pattern = button(*row, this, u"LMDButton14"_s, tr("Nastavit vzor"));
    pattern->setEnabled(shell.screens.contains(u"TfrmUdrzbyPracVzor"_s));
    connect(pattern, &QPushButton::clicked, this,
            [this] { m_shell.screens.open(u"TfrmUdrzbyPracVzor"_s); });
    QPushButton *checklist = button(*row, this, u"JvBitBtn2"_s, tr("Dotazník BRC"));
    checklist->setEnabled(shell.screens.contains(u"TfrmDotazBRC"_s));
    connect(checklist, &QPushButton::clicked, this, &RecordWorkersTab::JvBitBtn2Click);
    QPushButton *recount = button(*row, this, u"LMDButton20"_s, tr("Přepočet"));
    recount->setToolTip(tr("Přepočet člověko hodin a interních nákladů"));
    connect(recount, &QPushButton::clicked, this, &RecordWorkersTab::LMDButton20Click);
    row->addStretch(1);
    column->addLayout(row);
}

RecordWorkersTab::~RecordWorkersTab() = default;

// Everything runs in one guarded block, so the first step that throws ends the rest.
void RecordWorkersTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    core::modules::TDM2 &dm2 = tdm2(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Posted before the full list is read, otherwise the list would lack the pending values.
        // This post does not recalculate by itself.
        if (dm2.fftUdrzbyPrac.isActive() && dm2.fftUdrzbyPrac.isEditing())
            dm2.fftUdrzbyPrac.post();
        if (!dm2.fftUdrzbyProfs.isActive())
            dm2.fftUdrzbyProfs.open();
        core::data::TableDataset &all = dm2.fftUdrzbyPrac2;
        // An open list is reread, since its rows may have been changed through the other dataset.
        if (all.isActive())
            all.refresh();
        else
            all.open();
        // The worker current on "Profese/Prac".
        const core::data::TableDataset &underProfession = dm2.fftUdrzbyPrac;
        // The match goes by worker number alone. For a worker listed under two professions, the
        // row found need not be the one under the current profession.
        if (underProfession.isActive() && !underProfession.isEmpty())
            all.locate(u"OsobniCislo"_s, {underProfession[u"OsobniCislo"_s].value()});
    });
}

// First stores the pending row, then moves the other tab's datasets. The two steps are guarded
// separately, so a refused post does not stop the second.
void RecordWorkersTab::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        core::modules::TDM2 &dm2 = tdm2(m_context);
        storePending(dm2.fftUdrzbyPrac2, m_context);
        core::data::runShowingErrors(&m_context.prompt, [&] {
            core::data::TableDataset &all = dm2.fftUdrzbyPrac2;
            if (!all.isActive() || !dm2.fftUdrzbyPrac.isActive() || !dm2.fftUdrzbyProfs.isActive())
                return;
            // Reread before the test for an empty list, so the other tab also learns that the last
            // row is gone.
            dm2.fftUdrzbyPrac.refresh();
            if (all.isEmpty())
                return;
            // "Profese/Prac" on the profession and worker of the row left.
            const QVariant worker = all[u"OsobniCislo"_s].value();
            // The profession comes first because it decides which workers can be found. Leaving a
            // row with profession A and worker 7 moves to A, then to 7 among its workers; if A is
            // not found, the worker is not searched for.
            if (dm2.fftUdrzbyProfs.locate(u"KodProfs"_s, {all[u"KodProfs"_s].value()}))
                dm2.fftUdrzbyPrac.locate(u"OsobniCislo"_s, {worker});
        });
    }
    QWidget::hideEvent(event);
}

void RecordWorkersTab::LMDButton20Click()
{
    recalculate(m_context);
}

void RecordWorkersTab::JvBitBtn2Click()
{
    showBrcChecklist(m_context, m_shell, tdm2(m_context).fftUdrzbyPrac2);
}

} // namespace maintenance
