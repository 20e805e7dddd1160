/*
 * Lets the user fill coded fields of a job from lookup screens. A picker checks that there is a
 * row to write to, places a lookup dataset on the present value, opens the screen and then copies
 * fields from the row on which that dataset was left. The lookup's cursor is thus the channel
 * between screen and picker, and it must not move between the two. attach ties four pickers to
 * grid cells; those for the report and the job's analysis types are called from outside.
 */
#include "jobs/forms/JobPickers.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/data/WriteFields.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMzak.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

// Sets the fields and leaves the row in edit for the user's own save.
void editFields(core::data::Dataset &row,
                std::initializer_list<std::pair<QString, QVariant>> values)
{
    // A row already being edited or inserted is kept as it is, so earlier unsaved input in it
    // survives.
    if (!row.isEditing())
        row.edit();
    for (const auto &[field, value] : values)
        row[field] = value;
}

// The "…" of the named cells of a grid, each with its picker.
void attachCells(ui::forms::DatasetGrid &grid,
                 std::vector<std::pair<QString, std::function<void()>>> cells)
{
    // Fields without a column in the grid are passed over, and their picker can then not be
    // reached by a click.
    for (const auto &cell : cells)
        if (const int column = grid.columns().indexOfField(cell.first); column >= 0)
            grid.columns()[column].ellipsisButton = true;
    // The list is moved into the handler, which is possible because the loop above has finished
    // with it. The grid is the context object, so the connection ends with the grid.
    QObject::connect(&grid, &ui::forms::TSMDBGrid::editButtonClicked, &grid,
                     [&grid, cells = std::move(cells)](int position) {
                         // The column is resolved from the position at the click and may be null.
                         const ui::grid::GridColumn *column = grid.columnAt(position);
                         if (!column)
                             return;
                         for (const auto &[field, pick] : cells)
                             if (column->fieldName.compare(field, Qt::CaseInsensitive) == 0)
                                 pick();
                     });
}

// An empty dataset still has a row to write to while its first record is being entered: with no
// records and isEditing true the result is true.
bool hasRow(const core::data::TableDataset &dataset)
{
    return dataset.isActive() && (!dataset.isEmpty() || dataset.isEditing());
}

} // namespace

JobPickers::JobPickers(core::AppContext &context, const core::ScreenRegistry &screens,
                       QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_screens(screens)
{
}

// The handlers capture this object, while their connections live as long as the grids, so the
// pickers must exist for as long as a cell can be clicked.
void JobPickers::attach(ui::forms::DatasetGrid &rows, ui::forms::DatasetGrid &operations,
                        ui::forms::DatasetGrid &reports)
{
    attachCells(rows, {{u"Partner"_s, [this] { pickPartner(); }}, {u"RozbTyp"_s, [this] {
                                                                       pickRowAnalysisType();
                                                                   }}});
    attachCells(operations, {{u"TypOp"_s, [this] { pickOperationType(); }}});
    attachCells(reports, {{u"OsobniCislo"_s, [this] { pickWorker(); }}});
}

core::modules::TDMzak &JobPickers::dm() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDMzak>();
}

// Returns true when the screen was accepted and the list stands on a row that the caller may copy.
bool JobPickers::choose(const QString &formName, core::data::Dataset &list, const QString &key,
                        const QVariant &current, const QString &argument)
{
    if (!m_screens.contains(formName))
        return false;
    // Has to be open before locate can search it.
    if (!list.isActive())
        list.open();
    // The tests short-circuit, so an empty value is never searched for. A value that is no longer
    // in the list falls back to the first row.
    if (current.isNull() || current.toString().isEmpty() || !list.locate(key, {current}))
        list.first();
    // The list is tested again after the screen has closed, because the user may have emptied it
    // there.
    return m_screens.open(formName, argument) && list.isActive() && !list.isEmpty();
}

// Does not go through choose: without a match it starts on the last report, not the first, and
// passes the screen a different argument.
void JobPickers::pickReport()
{
    core::data::TableDataset &job = dm().fftZakH;
    if (!hasRow(job) || !m_screens.contains(u"TfrmHlaseniVyber"_s))
        return;
    core::data::TableDataset &reports =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!reports.isActive())
            reports.open();
        // A null or zero number counts as no report, since toUInt gives 0 for both, and locate is
        // then skipped.
        const QVariant current = job[u"PorHlas"_s].value();
        // A job without its report starts from the user's input filter.
        const bool located = current.toUInt() != 0 && reports.locate(u"PorHlas"_s, {current});
        if (!located)
            reports.last();
        if (!m_screens.open(u"TfrmHlaseniVyber"_s, located ? QString() : u"VstupniFiltr"_s)
            || reports.isEmpty())
            return;
        // The source and target names differ for the last field: NaklStredisko of the report goes
        // into NaklStred of the job. The job stays in edit.
        editFields(job,
                   {{u"PorHlas"_s, reports[u"PorHlas"_s].value()},
                    {u"EvidCislo"_s, reports[u"EvidCislo"_s].value()},
                    {u"NaklStred"_s, reports[u"NaklStredisko"_s].value()}});
    });
}

void JobPickers::pickJobAnalysisType(int which)
{
    core::modules::TDMzak &jobs = dm();
    core::data::TableDataset &job = jobs.fftZakH;
    if (!hasRow(job))
        return;
    // A value of 1 selects the first type, and any other value the second; dataset and field have
    // to switch together.
    core::data::TableDataset &types = which == 1 ? jobs.fftRozbTypZak1 : jobs.fftRozbTypZak2;
    const QString field = which == 1 ? u"RozbTyp1"_s : u"RozbTyp2"_s;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (choose(u"TfrmRozbTypZak"_s, types, u"Typ"_s, job[field].value()))
            editFields(job, {{field, types[u"Typ"_s].value()}});
    });
}

void JobPickers::pickPartner()
{
    core::data::TableDataset &row = dm().fftZakR;
    if (!hasRow(row))
        return;
    core::data::TableDataset &partners =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The present code serves twice: to place the list and, as text, as the screen's argument.
        // A null code passes an empty string.
        const QVariant current = row[u"Partner"_s].value();
        if (choose(u"TfrmPartneri"_s, partners, u"Kod"_s, current,
                   current.isNull() ? QString() : current.toString()))
            core::data::writeFields(row, {{u"Partner"_s, partners[u"Kod"_s].value()}});
    });
}

void JobPickers::pickRowAnalysisType()
{
    core::modules::TDMzak &jobs = dm();
    core::data::TableDataset &row = jobs.fftZakR;
    if (!hasRow(row))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The list and its key go to choose, and the value is read from the same list afterwards,
        // where the screen left the cursor.
        if (choose(u"TfrmRozbTypPodZak"_s, jobs.nxRozbTypPodZak, u"Typ"_s,
                   row[u"RozbTyp"_s].value()))
            core::data::writeFields(row, {{u"RozbTyp"_s, jobs.nxRozbTypPodZak[u"Typ"_s].value()}});
    });
}

void JobPickers::pickOperationType()
{
    core::modules::TDMzak &jobs = dm();
    core::data::TableDataset &operation = jobs.fftZakOp;
    if (!hasRow(operation))
        return;
    core::data::TableDataset &types = jobs.fftTypyOperaci;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!choose(u"TfrmTypyOperaci"_s, types, u"Typ"_s, operation[u"TypOp"_s].value()))
            return;
        // Comes before the plain assignments below, which rely on the operation already being in
        // edit.
        editFields(
            operation,
            {{u"TypOp"_s, types[u"Typ"_s].value()}, {u"NazevOp"_s, types[u"Nazev"_s].value()}});
        // A type without IDprof leaves the operation's own value standing, while JeSpotrMat is
        // taken over in any case.
        if (!types[u"IDprof"_s].asString().isEmpty())
            operation[u"IDprof"_s] = types[u"IDprof"_s].value();
        operation[u"JeSpotrMat"_s] = types[u"JeSpotrMat"_s].value();
    });
}

void JobPickers::pickWorker()
{
    core::modules::TDMzak &jobs = dm();
    core::data::TableDataset &report = jobs.fftZakVyk;
    // The operation is needed beside the report, because its type decides where the types are
    // placed.
    if (!hasRow(report) || !hasRow(jobs.fftZakOp))
        return;
    core::data::TableDataset &types = jobs.fftTypyOperaci;
    core::data::TableDataset &workers = jobs.fftZakOpPrac;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!types.isActive())
            types.open();
        if (!workers.isActive())
            workers.open();
        const QVariant type = jobs.fftZakOp[u"TypOp"_s].value();
        // The types are placed on the operation's type before any worker is read; without a type,
        // or with an unknown one, nothing is offered.
        if (type.toString().isEmpty() || !types.locate(u"Typ"_s, {type}))
            return;
        const QVariant current = report[u"OsobniCislo"_s].value();
        const bool noWorker = current.isNull() || current.toInt() == 0;
        // With OsobniCislo null or 0 and exactly one worker, that worker is entered without a
        // screen. A report that already names a worker goes on to the choice.
        if (noWorker && workers.recordCount() == 1) {
            workers.first();
            editFields(report, {{u"OsobniCislo"_s, workers[u"OsobniCislo"_s].value()}});
            return;
        }
        if (noWorker || !workers.locate(u"OsobniCislo"_s, {current}))
            workers.first();
        // The screen opened is that of the operation types, but the result is read from the
        // workers' dataset.
        if (!m_screens.contains(u"TfrmTypyOperaci"_s) || !m_screens.open(u"TfrmTypyOperaci"_s)
            || workers.isEmpty())
            return;
        editFields(report, {{u"OsobniCislo"_s, workers[u"OsobniCislo"_s].value()}});
    });
}

} // namespace jobs::forms
