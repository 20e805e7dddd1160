/*
 * Shows the professions of an archived maintenance record and, below them, the workers, both as
 * editable grids on datasets of TDMarchiv. The constructor builds the grids, gives the hours and
 * minutes cells their delegates and connects the cell buttons to the pick methods. Each of those
 * opens a list screen on the present value and writes an accepted choice to the current row
 * through ArchiveEdits::writeChosen. Profession changes are saved at once, while worker changes
 * stay in edit until the navigator saves them. The grids, pickers and description field share the
 * datasets' cursors, so the current row decides what is edited.
 */
#include "maintenance/forms/ArchiveWorkTab.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "maintenance/archive/ArchiveEdits.h"
#include "maintenance/entry/forms/EntryWorkerTools.h"
#include "maintenance/entry/forms/WorkerMinutesDelegate.h"
#include "maintenance/forms/RecordEditorHooks.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Not used for the workers' columns: their captions belong to the entry screen, whose context the
// constructor passes with them.
constexpr const char *trContext = "maintenance::TfrmUdrzbyA";

core::modules::TDMarchiv &archiveOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMarchiv>();
}

const std::vector<ui::kit::ListColumn> professionColumns = {
    {u"KodProfs"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Kód profese"), 8},
    {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Profese"), 25},
    {u"PocPrac"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Poč.prac."), 0},
    {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "ČlovHodin celkem"), 0},
    {u"Minuty"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "<=> Minuty celkem"), 0},
    {u"ZodProfese"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Zod.profese"), 0},
};

// Hours up to a day as a time, above as a number.
void hoursByTime(ui::forms::DatasetGrid &grid, core::data::TableDataset &rows, core::Prompt &prompt)
{
    // A negative index means the grid has no such column, and no delegate is made. A view does not
    // own its delegates, so the grid is also given as the parent that deletes this one.
    if (const int hours = grid.columnOf(u"Hodiny"_s); hours >= 0)
        grid.setItemDelegateForColumn(
            hours,
            new ui::forms::HoursDelegate(rows[u"Hodiny"_s], prompt,
                                         ui::forms::HoursDelegate::Minutes::Written, &grid));
}

// The minutes cell: minutes typed give the hours; a profession's are saved
// at once, a worker's wait for the navigator.
class MinutesDelegate : public entry::WorkerMinutesDelegate
{
public:
    MinutesDelegate(core::data::TableDataset &rows, core::Prompt &prompt, bool saved,
                    QObject *parent)
        : WorkerMinutesDelegate(rows[u"Minuty"_s], prompt, parent)
        , m_rows(rows)
        , m_prompt(prompt)
        , m_saved(saved)
    {
    }

    // The base class has to run first, as it writes the typed value that is to be saved. Without
    // an open edit there is nothing to post. A failing post is shown here, since an exception must
    // not leave a call made by Qt's event handling.
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        WorkerMinutesDelegate::setModelData(editor, model, index);
        if (m_saved && m_rows.isEditing())
            core::data::runShowingErrors(&m_prompt, [this] { m_rows.post(); });
    }

private:
    core::data::TableDataset &m_rows;
    core::Prompt &m_prompt;
    bool m_saved;
};

void minutesGiveHours(ui::forms::DatasetGrid &grid, core::data::TableDataset &rows,
                      core::Prompt &prompt, bool saved)
{
    if (const int minutes = grid.columnOf(u"Minuty"_s); minutes >= 0)
        grid.setItemDelegateForColumn(minutes, new MinutesDelegate(rows, prompt, saved, &grid));
}

} // namespace

ArchiveWorkTab::ArchiveWorkTab(core::AppContext &context, shell::Shell &shell, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
{
    core::modules::TDMarchiv &archive = archiveOf(context);
    auto *column = new QVBoxLayout(this);
    m_professions = machines::addResourceList(column, this, tr("Profese"), archive.fftUdrzbyProfsA,
                                              u"SMDBGrid3"_s, u"DBNavigator1"_s, professionColumns,
                                              trContext, context.prompt);
    m_workers = machines::addResourceList(column, this, tr(" Pracovníci pod profesí"),
                                          archive.fftUdrzbyPracA, u"SMDBGrid1"_s, u"DBNavigator2"_s,
                                          entry::EntryWorkerTools::columns(true),
                                          "maintenance::entry::TfrmZapisUdrzby", context.prompt);
    hoursByTime(*m_professions, archive.fftUdrzbyProfsA, context.prompt);
    hoursByTime(*m_workers, archive.fftUdrzbyPracA, context.prompt);
    // The last argument decides the saving: true posts a profession after the cell is written,
    // false leaves the worker's row in edit.
    minutesGiveHours(*m_professions, archive.fftUdrzbyProfsA, context.prompt, true);
    minutesGiveHours(*m_workers, archive.fftUdrzbyPracA, context.prompt, false);
    for (auto [grid, name] :
         {std::pair{m_professions, u"KodProfs"_s}, std::pair{m_workers, u"OsobniCislo"_s}})
        if (const int index = grid->columns().indexOfField(name); index >= 0)
            grid->columns()[index].ellipsisButton = true;
    // A worker is chosen with the picker only.
    if (const int index = m_workers->columns().indexOfField(u"OsobniCislo"_s); index >= 0)
        m_workers->columns()[index].designReadOnly = true;

    m_professions->applyLayout();
    m_workers->applyLayout();
    // Another profession's workers start again on the first column.
    connect(&archive.fftUdrzbyProfsA, &core::data::Dataset::currentChanged, m_workers,
            [this] { toShownColumn(*m_workers, 0); });
    connect(m_professions, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &ArchiveWorkTab::pickProfession);
    if (const int index = m_workers->columns().indexOfField(u"TypPrace"_s); index >= 0)
        m_workers->columns()[index].ellipsisButton = true;
    // Two of the workers' columns get a button, so the clicked position is turned into a field
    // name first. The professions' grid gets one on KodProfs alone, and its slot can ignore the
    // position.
    connect(m_workers, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *c = m_workers->columnAt(position);
        if (c && c->fieldName.compare(u"OsobniCislo"_s, Qt::CaseInsensitive) == 0)
            pickWorker();
        else if (c && c->fieldName.compare(u"TypPrace"_s, Qt::CaseInsensitive) == 0)
            pickWorkType();
    });
    // Bound to the same dataset as the workers' grid, so it shows and edits the description of the
    // worker the grid stands on.
    column->addWidget(new ui::forms::FieldForm(
        archive.fftUdrzbyPracA,
        {{u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Popis")}}, trContext,
        context.prompt, this));
    auto *buttons = new QHBoxLayout;
    auto *checklist = new QPushButton(tr("Dotazník BRC"), this);
    checklist->setObjectName(u"btnDotaznikBRC"_s);
    // Tested once, while the tab is built: a screen registered later would not enable the button.
    // The double click below asks the registry each time.
    checklist->setEnabled(shell.screens.contains(u"TfrmDotazBRC"_s));
    connect(checklist, &QPushButton::clicked, this,
            [this] { showBrcChecklist(m_context, m_shell, archiveOf(m_context).fftUdrzbyPracA); });
    buttons->addWidget(checklist);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // The tool-shop report rows charged to the archived worker's plan item.
    connect(m_workers, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (m_shell.screens.contains(u"TfrmZplanDoDenVyk"_s))
            core::data::runShowingErrors(&m_context.prompt, [this] {
                m_shell.screens.open(u"TfrmZplanDoDenVyk"_s, u"archive"_s);
            });
    });
}

// Moves the current cell to the nth shown column of the same row, counted from 0 in the order on
// screen. Without a current row, or with too few shown columns, the cell stays where it is.
void ArchiveWorkTab::toShownColumn(ui::forms::DatasetGrid &grid, int nth)
{
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid())
        return;
    const ui::grid::GridColumns &columns = grid.columns();
    for (int position = 0; position < columns.count(); ++position) {
        const int logical = grid.logicalIndexOf(position);
        // The order of the tests matters: nth is counted down only for a shown column. With
        // position 0 hidden and nth 1, position 1 lowers nth to 0 and position 2 is the one taken.
        if (logical >= 0 && columns[position].visible && nth-- == 0) {
            grid.setCurrentIndex(grid.model()->index(current.row(), logical));
            return;
        }
    }
}

void ArchiveWorkTab::pickProfession()
{
    core::data::TableDataset &row = archiveOf(m_context).fftUdrzbyProfsA;
    core::requests::CodePickerRequest request;
    request.standOn = true;
    // An empty table does not stop the choice, unlike in pickWorkType; the list just gets no code
    // to stand on.
    if (!row.isEmpty())
        request.position = row[u"KodProfs"_s].asString();
    QStringList chosen;
    if (!m_shell.screens.open(u"TfrmCisProfs"_s, request.toArgument(), &chosen) || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Only the first code is used, even if the list returns several. True saves the row at
        // once; the worker's pickers pass false.
        archive::ArchiveEdits::writeChosen(row, u"KodProfs"_s, chosen.first(), true);
    });
}

void ArchiveWorkTab::pickWorker()
{
    core::modules::TDMarchiv &archive = archiveOf(m_context);
    core::data::TableDataset &professions = archive.fftUdrzbyProfsA;
    core::data::TableDataset &row = archive.fftUdrzbyPracA;
    // Workers are chosen by profession, so without one there is nothing to filter the list by.
    if (!professions.isActive() || professions.isEmpty())
        return;
    bool refused = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        refused = archive::ArchiveEdits(m_context.connection, m_context.prompt, archive)
                      .questionnaireRefuses();
        // An open edit of the profession is posted before its code goes into the filter and a
        // worker is written under it. After a refusal it is left in edit.
        if (!refused && professions.isEditing())
            professions.post();
    });
    if (refused)
        return;
    core::requests::WorkerPickerRequest request;
    request.filter = core::requests::WorkerPickerRequest::Filter::User;
    // Offers the workers of the current profession. The code goes through quotedText so that it
    // enters the expression as a text literal and not as bare characters.
    request.text = u"KodProfs="_s
        + core::filter::LiteralReader::quotedText(professions[u"KodProfs"_s].asString());
    request.standOn = true;
    if (!row.isEmpty())
        request.position = row[u"OsobniCislo"_s].asString();
    QStringList ticked;
    if (!m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &ticked) || ticked.isEmpty())
        return;
    // The row stays in edit until the navigator saves it.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The list returns its ticks as text, while OsobniCislo is written as a number.
        archive::ArchiveEdits::writeChosen(row, u"OsobniCislo"_s, ticked.first().toUInt(), false);
    });
}

void ArchiveWorkTab::pickWorkType()
{
    core::modules::TDMarchiv &archive = archiveOf(m_context);
    core::data::TableDataset &row = archive.fftUdrzbyPracA;
    // A work type needs an existing worker row, whereas pickWorker goes on with an empty table.
    if (!row.isActive() || row.isEmpty())
        return;
    bool refused = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        refused = archive::ArchiveEdits(m_context.connection, m_context.prompt, archive)
                      .questionnaireRefuses();
    });
    // This dataset also carries the answer: the screen is opened without a request, and the chosen
    // type is read from the current row afterwards. That is why the row is set before opening.
    core::data::TableDataset &types =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftTypyPrace;
    if (refused)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!types.isActive())
            types.open();
        const QVariant current = row[u"TypPrace"_s].value();
        // A worker without a type, or with one the list does not contain, starts on the first row
        // and not wherever the last use left the cursor.
        if (current.isNull() || !types.locate(u"Typ"_s, {current}))
            types.first();
    });
    if (!m_shell.screens.open(u"TfrmCisTypyPrace"_s) || types.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        archive::ArchiveEdits::writeChosen(row, u"TypPrace"_s, types[u"Typ"_s].value(), false);
    });
}

} // namespace maintenance
