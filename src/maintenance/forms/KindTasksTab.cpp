/*
 * Extends KindListTab with one list of a kind's tasks, coloured by each task's answer format, and
 * adds a picture box below it. Clicks in the grid lead to chooseTask() or showPicture(), depending
 * on the column's field name. Both work on the current row of the shared nxUkonyDrUdr dataset, and
 * the code list they read is in the module behind kindsModule(). The box is closed whenever the
 * tab is shown or hidden, and while open it reloads as the current task changes.
 */
#include "maintenance/forms/KindTasksTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/forms/KindTaskPicture.h"
#include "maintenance/forms/KindsData.h"
#include "maintenance/forms/TaskPicker.h"
#include "maintenance/kinds/KindTasks.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QColor>
#include <QFont>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// Used before m_context exists, in the base class initialiser, which is why it takes the context
// as an argument.
core::data::TableDataset &tasksOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().nxUkonyDrUdr;
}

const QStringList answerFields{u"hNum"_s, u"hBool"_s, u"hDate"_s, u"hStr40"_s, u"hMemo"_s};

} // namespace

// The base constructor builds the grid from the column table; the body then adds what this tab
// alone needs: the code's button, the format pick list, the colours and the picture box.
KindTasksTab::KindTasksTab(core::AppContext &context, QWidget *parent)
    : KindListTab(
        context, u"tsUkony"_s,
        {{nullptr,
          &tasksOf(context),
          {{u"KodUkon"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Úkon"), 10},
           {u"NazevUkon"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Název"), 40},
           {u"Format"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Format"), 0},
           {u"hNum"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Číslo"), 0},
           {u"hBool"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Ano/ne"), 0},
           {u"hDate"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Datum"), 0},
           {u"hStr40"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Text"), 0},
           {u"hMemo"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Poznámka"), 0},
           {u"FotoCalc"_s, QT_TRANSLATE_NOOP("maintenance::forms::KindListTab", "Foto"), 0}},
          true}},
        parent)
    , m_context(context)
    , m_picture(new KindTaskPicture(this))
{
    core::data::TableDataset &tasks = tasksOf(context);
    ui::forms::DatasetGrid *list = grid(0);
    if (const int code = list->columns().indexOfField(u"KodUkon"_s); code >= 0)
        list->columns()[code].ellipsisButton = true;
    // Limits the format to five fixed values, the same field the cell colouring below reads to
    // find the answer column.
    auto *formats = new ui::forms::PickListDelegate(
        tasks.field(u"Format"_s), {u"Num"_s, u"Boolean"_s, u"Date"_s, u"String40"_s, u"Memo"_s},
        list);
    list->setItemDelegateForColumn(list->columnOf(u"Format"_s), formats);

    // The answer the task's format uses is yellow, the task's name blue and
    // the format tinted, as the record entry will ask them.
    const int name = tasks.field(u"NazevUkon"_s).index();
    const int format = tasks.field(u"Format"_s).index();
    // Rows are judged one by one by their own format, through valueAt(), so painting does not move
    // the current record. The column is compared with dataset field indices, not with positions in
    // the grid. An empty QVariant leaves the grid's own look.
    list->setCellStyle([&tasks, name, format](int row, int column, int role) -> QVariant {
        if (role == Qt::ForegroundRole && column == name)
            return QColor(Qt::blue);
        if (role != Qt::BackgroundRole)
            return {};
        if (column == format)
            return QColor(0xF0, 0xF0, 0xD8);
        const QString answer =
            kinds::KindTasks::answerField(tasks.valueAt(row, format).toString());
        // The emptiness test comes first: a format without an answer field must not reach the
        // field lookup with an empty name.
        if (!answer.isEmpty() && column == tasks.field(answer).index())
            return QColor(Qt::yellow);
        return {};
    });

    m_picture->hide();
    layout()->addWidget(m_picture);
    connect(m_picture, &KindTaskPicture::closeRequested, this, &KindTasksTab::closePicture);
    // The signal gives a position, and columnAt() may return null for it, so the column is
    // resolved and checked before its name is compared.
    connect(list, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, list](int position) {
        const ui::grid::GridColumn *column = list->columnAt(position);
        if (column && column->fieldName.compare(u"KodUkon"_s, Qt::CaseInsensitive) == 0)
            chooseTask();
    });
    connect(list, &ui::forms::TSMDBGrid::cellClicked, this, [this, list](int position) {
        const ui::grid::GridColumn *column = list->columnAt(position);
        // Tests the current record's FotoCalc, so clicking an empty cell opens nothing.
        if (column && column->fieldName.compare(u"FotoCalc"_s, Qt::CaseInsensitive) == 0 &&
            !tasksOf(m_context)[u"FotoCalc"_s].asString().isEmpty())
            showPicture();
    });
    // While the box shows it follows the current task.
    connect(&tasks, &core::data::Dataset::currentChanged, this, [this] {
        if (m_picture->isVisible())
            showPicture();
    });
}

// Two outcomes: ticked tasks are added as entries, otherwise the one chosen task is written into
// the current row. A cancelled picker changes nothing.
void KindTasksTab::chooseTask()
{
    core::data::TableDataset &tasks = tasksOf(m_context);
    core::data::TableDataset &catalogue = kindsModule(m_context).nxCisUkony;
    // The picker starts on the row's code. With no rows and no edit under way there is no code to
    // read, so it gets a null value; a first row still being inserted counts as editing and its
    // code is passed.
    const TaskChoice choice = pickTasks(
        m_context, tasks.isEmpty() && !tasks.isEditing() ? QVariant() : tasks[u"KodUkon"_s].value(),
        this);
    if (!choice.chosen)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!choice.ticked.isEmpty()) {
            kinds::KindTasks::addEntries(catalogue, choice.ticked, tasks);
            return;
        }
        // A row already in edit or insert keeps that state, so values typed so far are posted
        // together with the copied ones.
        if (!tasks.isEditing())
            tasks.edit();
        kinds::KindTasks::copyEntry(catalogue, tasks);
        tasks.post();
    });
}

// Also runs on every record change while the box is open, so a task without a picture closes the
// box, and moving on to one with a picture does not reopen it.
void KindTasksTab::showPicture()
{
    core::data::TableDataset &tasks = tasksOf(m_context);
    if (!tasks.isActive() || tasks.isEmpty()) {
        m_picture->hide();
        return;
    }
    const QByteArray data =
        kinds::KindTasks(kindsModule(m_context)).picture(tasks[u"KodUkon"_s].asString());
    if (data.isEmpty()) {
        m_picture->hide();
        return;
    }
    // The box is shown before loading because load() fits the picture to the viewport, which gets
    // its real size from the layout once visible.
    m_picture->show();
    if (!m_picture->load(data)) {
        // Hidden before the message, so no empty or outdated picture stands behind it.
        m_picture->hide();
        m_context.prompt.message(tr("Could not load image"), core::Prompt::Icon::Error, tr("Error"));
    }
}

void KindTasksTab::closePicture()
{
    m_picture->hide();
    ui::forms::DatasetGrid *list = grid(0);
    // Moves from the picture's cell to the first column of the same row; the current task stays
    // the same.
    if (const QModelIndex current = list->currentIndex(); current.isValid())
        list->setCurrentIndex(current.siblingAtColumn(0));
}

void KindTasksTab::showEvent(QShowEvent *event)
{
    // Hidden before the base class handles the event, so a record change during that handling
    // finds the box invisible and loads no picture.
    m_picture->hide();
    KindListTab::showEvent(event);
}

void KindTasksTab::hideEvent(QHideEvent *event)
{
    m_picture->hide();
    KindListTab::hideEvent(event);
}

} // namespace maintenance::forms
