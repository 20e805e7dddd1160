/*
 * Builds the task grid over TDM2's fftUkonyUdrzby and joins its ellipsis buttons and photo cells
 * to the pickers and the picture panel. No row is handed from the grid to the handlers: they read
 * the dataset's current record, so the grid and the dataset have to stand on the same row. A
 * picker's choice goes to m_tasks, which shares those data modules, and a cancelled picker changes
 * nothing. The picture panel starts hidden and is loaded again whenever the current task changes
 * while it is visible.
 */
#include "maintenance/entry/forms/EntryTasksPage.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/forms/ReportPicker.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/forms/KindTaskPicture.h"
#include "maintenance/forms/TaskPicker.h"
#include "maintenance/kinds/KindTasks.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

EntryTasksPage::EntryTasksPage(core::AppContext &context, shell::Shell &shell, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_tasks(ui::forms::dataModules(context))
{
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    setObjectName(EntryTabs::Tasks);
    auto *column = new QVBoxLayout(this);
    // QT_TRANSLATE_NOOP only marks a caption for translation and stores the source text, so the
    // translation context has to be passed along with the list. The five value columns from hNum
    // to hMemo carry no caption, because a row uses the one that matches its format.
    m_grid = machines::addResourceList(
        column, this, tr("Úkony"), dm2.fftUkonyUdrzby, u"SMDBGrid14"_s, u"DBNavigator5"_s,
        {{u"KodUkon"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód"), 10},
         {u"NazevUkon"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Úkon"), 40},
         {u"Format"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Formát"), 8},
         {u"hNum"_s, nullptr, 0},
         {u"hBool"_s, nullptr, 0},
         {u"hDate"_s, nullptr, 0},
         {u"hStr40"_s, nullptr, 20},
         {u"hMemo"_s, nullptr, 20},
         {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Hlášení"), 8},
         {u"FotoCalc"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Foto"), 6},
         {u"RealMin"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Trvání (min)"),
          0}},
        EntryTabs::translationContext, m_context.prompt);
    // Needs m_grid, which the tools dereference straight away.
    buildTaskTools(column);
}

void EntryTasksPage::buildTaskTools(QBoxLayout *column)
{
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    core::data::TableDataset &tasks = dm2.fftUkonyUdrzby;
    // A column missing from the grid gives a negative index and is skipped.
    for (const QString &name : {u"KodUkon"_s, u"PorHlas"_s})
        if (const int index = m_grid->columns().indexOfField(name); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    // The value cell of the task's format in yellow, the other value cells blank.
    const int format = tasks.field(u"Format"_s).index();
    // The cell number is used as a field index of the dataset, not as a column of the grid. The
    // index of Format is looked up once and captured, so the order of the fields must not change
    // while the grid lives.
    m_grid->setCellStyle([&tasks, format](int row, int cell, int role) -> QVariant {
        static const QStringList values{u"hNum"_s, u"hBool"_s, u"hDate"_s, u"hStr40"_s, u"hMemo"_s};
        const QString name = tasks.fieldAt(cell).name();
        if (!values.contains(name, Qt::CaseInsensitive))
            return {};
        // If the row's format leads to hNum, the hNum cell turns yellow and hBool, hDate, hStr40
        // and hMemo get transparent text, so leftover values there stay unseen although the data
        // keeps them.
        const bool wanted =
            kinds::KindTasks::answerField(tasks.valueAt(row, format).toString()) == name;
        if (role == Qt::BackgroundRole && wanted)
            return QColor(Qt::yellow);
        if (role == Qt::ForegroundRole && !wanted)
            return QColor(Qt::transparent);
        return {};
    });
    // The column is recognised by its field name, so the columns can be reordered without touching
    // this handler.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *c = m_grid->columnAt(position);
        if (!c)
            return;
        if (c->fieldName.compare(u"KodUkon"_s, Qt::CaseInsensitive) == 0)
            pickTasks();
        else if (c->fieldName.compare(u"PorHlas"_s, Qt::CaseInsensitive) == 0)
            pickTaskReport();
    });
    connect(m_grid, &ui::forms::TSMDBGrid::cellClicked, this, [this](int position) {
        const ui::grid::GridColumn *c = m_grid->columnAt(position);
        if (c && c->fieldName.compare(u"FotoCalc"_s, Qt::CaseInsensitive) == 0)
            showTaskPhoto();
    });
    // Has to exist before the connections below, whose handlers use it without a check.
    m_photo = new forms::KindTaskPicture(this);
    m_photo->setObjectName(u"LMDSimplePanel1"_s);
    m_photo->hide();
    // "X": the photo goes and the task grid is back on its first column.
    connect(m_photo, &forms::KindTaskPicture::closeRequested, this, [this] {
        m_photo->hide();
        // Only the column changes; the current row is kept, so closing the photo does not move to
        // another task.
        if (const QModelIndex at = m_grid->currentIndex(); at.isValid())
            m_grid->setCurrentIndex(at.siblingAtColumn(0));
    });
    // While the photo shows it follows the current task.
    connect(&tasks, &core::data::Dataset::currentChanged, this, [this] {
        if (m_photo->isVisible())
            showTaskPhoto();
    });
    column->addWidget(m_photo);
}

// Defined here because turning the panel into a QWidget pointer needs its full type, which the
// header only declares forward.
QWidget *EntryTasksPage::photo() const
{
    return m_photo;
}

void EntryTasksPage::pickTasks()
{
    auto &tasks = ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftUkonyUdrzby;
    // An empty table that is being edited holds a new row whose code can already be read. Without
    // such a row the picker gets a null code.
    const QVariant code =
        tasks.isEmpty() && !tasks.isEditing() ? QVariant() : tasks[u"KodUkon"_s].value();
    const forms::TaskChoice choice = forms::pickTasks(m_context, code, this);
    if (!choice.chosen)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_tasks.take(choice.ticked); });
}

void EntryTasksPage::pickTaskReport()
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    auto &tasks = ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftUkonyUdrzby;
    // Without a row, stored or being entered, there is nothing to attach a report to.
    if (tasks.isEmpty() && !tasks.isEditing())
        return;
    // The machine comes from the maintenance record in TDM, while the report chosen so far comes
    // from the task row in TDM2.
    const QVariant chosen = machines::pickMachineReport(
        m_context, m_shell, dm.fftUdrzbyAll[u"EvidCisloStroje"_s].asString(),
        tasks[u"PorHlas"_s].value());
    if (chosen.isNull())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_tasks.takeReport(chosen); });
}

void EntryTasksPage::showTaskPhoto()
{
    auto &tasks = ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftUkonyUdrzby;
    // A task without a photo is an ordinary case, so the panel goes away without a message. This
    // also clears the picture when the user moves from a task with a photo to one without.
    if (!tasks.isActive() || tasks.isEmpty() || tasks[u"FotoCalc"_s].asString().isEmpty()) {
        m_photo->hide();
        return;
    }
    QByteArray data;
    // If reading fails, data stays empty and the check below hides the panel again.
    core::data::runShowingErrors(&m_context.prompt, [&] { data = m_tasks.photo(); });
    m_photo->show();
    if (data.isEmpty() || !m_photo->load(data)) {
        m_photo->hide();
        m_context.prompt.message(tr("Could not load image"), core::Prompt::Icon::Error,
                                 tr("Error"));
    }
}

} // namespace maintenance::entry
