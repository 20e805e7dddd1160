/*
 * Connects ellipsis buttons in the grids of two kind tabs to pickers and writes the choice into
 * the current resource row. Each picker checks for a usable row, opens a screen and only then
 * edits, so a cancel leaves the resource row as it was. Profession and work type are passed
 * through shared tables: the list is placed on the row's value, and the row the screen leaves
 * current is the answer. Workers, modules and material come back as return values. For the
 * responsible profession or worker, the resource row is posted and the kind's own row is updated
 * after it.
 */
#include "maintenance/forms/KindResourcePickers.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/WorkerPickerRequest.h"
#include "maintenance/forms/KindListTab.h"
#include "maintenance/forms/KindsData.h"
#include "maintenance/forms/ModulePicker.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

core::modules::TDM2 &resources(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

// A row to write into: the current one, or the one being inserted.
bool hasRow(const core::data::Dataset &rows)
{
    return rows.isActive() && (!rows.isEmpty() || rows.isEditing());
}

// Puts a list on the value (its first row when the value is empty or not found).
bool standOn(core::AppContext &context, core::data::TableDataset &list, const QString &key,
             const QVariant &value)
{
    // The result tells only whether the list could be opened and placed without an error; a value
    // that is not found still counts as success. An empty value is tested first and so is never
    // searched for.
    return core::data::runShowingErrors(&context.prompt, [&] {
        if (!list.isActive())
            list.open();
        if (value.isNull() || value.toString().isEmpty() || !list.locate(key, {value}))
            list.first();
    });
}

} // namespace

// Parented to the professions tab and destroyed with it. The grid connections use this object as
// their context, so those of the material tab end at the same time.
KindResourcePickers::KindResourcePickers(KindListTab &professions, KindListTab &material,
                                         core::AppContext &context, shell::Shell &shell)
    : QObject(&professions)
    , m_context(context)
    , m_shell(shell)
    , m_professions(professions)
{
    connectButtons(professions, 0, {{u"KodProfs"_s, [this] { chooseProfession(); }}});
    connectButtons(professions, 1,
                   {{u"OsobniCislo"_s, [this] { chooseWorkers(); }},
                    {u"TypPrace"_s, [this] { chooseWorkType(); }}});
    connectButtons(
        material, 0,
        {{u"KodMat"_s, [this] { chooseMaterial(); }}, {u"KodModul"_s, [this] { chooseModule(); }}});
}

// Marks the columns of the named fields and routes the grid's single button signal to the matching
// picker. A field with no column in the grid is skipped.
void KindResourcePickers::connectButtons(
    KindListTab &tab, int list, std::vector<std::pair<QString, std::function<void()>>> pickers)
{
    ui::forms::DatasetGrid *grid = tab.grid(list);
    for (const auto &[field, pick] : pickers)
        if (const int index = grid->columns().indexOfField(field); index >= 0)
            grid->columns()[index].ellipsisButton = true;
    // The flags are set on the column descriptions, so the layout is applied after all of them are
    // marked.
    grid->applyLayout();
    // The pickers are captured by copy because the parameter is gone when a click arrives. The
    // column is looked up at the click and matched by field name, so the handler does not depend
    // on a fixed column order.
    connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [grid, pickers](int position) {
        const ui::grid::GridColumn *column = grid->columnAt(position);
        if (!column)
            return;
        for (const auto &[field, pick] : pickers)
            if (column->fieldName.compare(field, Qt::CaseInsensitive) == 0)
                pick();
    });
}

void KindResourcePickers::chooseProfession()
{
    core::modules::TDM2 &dm2 = resources(m_context);
    core::data::TableDataset &rows = dm2.fftStupneUdrzbyProfs;
    core::data::TableDataset &list = dm2.fftProfese;
    if (!hasRow(rows) || !standOn(m_context, list, u"KodProfs"_s, rows[u"KodProfs"_s].value()))
        return;
    // Even a confirmed screen gives nothing to take when the list is empty.
    if (!m_shell.screens.open(u"TfrmCisProfs"_s) || list.isEmpty())
        return;
    const QVariant code = list[u"KodProfs"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!rows.isEditing())
            rows.edit();
        rows[u"KodProfs"_s] = code;
        // ZodProfese is a flag in the profession row but holds the profession's code in the kind.
        // An unflagged row stays in edit for the user to post; a flagged one is posted at once,
        // and if that post throws, the kind is not touched.
        if (!rows[u"ZodProfese"_s].asBool())
            return;
        // The kind names its responsible profession: the row is stored
        // before its kind is.
        rows.post();
        core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
        kinds.edit();
        kinds[u"ZodProfese"_s] = code;
        kinds.post();
    });
}

// Runs in two stages: the picker fills chosen, then the rows are written. Unlike the other pickers
// it also works with no worker row yet, but it needs a selected profession to filter by.
void KindResourcePickers::chooseWorkers()
{
    core::modules::TDM2 &dm2 = resources(m_context);
    core::data::TableDataset &professions = dm2.fftStupneUdrzbyProfs;
    core::data::TableDataset &rows = dm2.fftStupneUdrzbyPrac;
    if (!rows.isActive() || !professions.isActive() || professions.isEmpty())
        return;
    QList<quint32> chosen;
    bool several = false;
    const bool picked = core::data::runShowingErrors(&m_context.prompt, [&] {
        // The profession's active workers, within the user's worker rights.
        core::requests::WorkerPickerRequest request;
        request.filter = core::requests::WorkerPickerRequest::Filter::User;
        // The profession's code goes into the filter as a quoted literal, so a quote character
        // inside it cannot break the expression.
        request.text = u"KodProfs="_s
            + core::filter::LiteralReader::quotedText(professions[u"KodProfs"_s].asString());
        request.standOn = true;
        if (!rows.isEmpty())
            request.position = rows[u"OsobniCislo"_s].asString();
        // The current worker first, then the ticked ones.
        request.currentFirst = true;
        QStringList answer;
        // A cancel or an empty answer leaves the lambda by Abort before chosen is filled, and the
        // check below then ends the method with no row changed.
        if (!m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &answer)
            || answer.isEmpty())
            throw core::data::Abort();
        several = answer.size() > 1;
        // With currentFirst the answer 7, 12, 15 means worker 7 is current and 12 and 15 are
        // ticked, so only 12 and 15 are taken. The answer 7, 12 also counts as several and adds a
        // row for 12. A lone 7 is taken itself.
        for (const QString &worker : several ? answer.mid(1) : answer.first(1))
            chosen << worker.toUInt();
    });
    if (!picked || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (several) {
            // Each ticked worker gets a row of his own; none is the responsible one.
            for (const quint32 worker : std::as_const(chosen)) {
                rows.append();
                rows[u"OsobniCislo"_s] = worker;
                // Posted one by one; if a post throws, the loop ends and the remaining workers are
                // not added.
                rows.post();
            }
            return;
        }
        // A single worker replaces the one in the current row; a row is appended only when there
        // is none.
        if (!hasRow(rows))
            rows.append();
        else if (!rows.isEditing())
            rows.edit();
        rows[u"OsobniCislo"_s] = chosen.first();
        // As with the profession, ZodOsoba is a flag here and the worker's number in the kind, so
        // a flagged row is posted and the kind then updated to match.
        if (!rows[u"ZodOsoba"_s].asBool())
            return;
        rows.post();
        core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
        kinds.edit();
        kinds[u"ZodOsoba"_s] = chosen.first();
        kinds.post();
    });
}

void KindResourcePickers::chooseWorkType()
{
    core::data::TableDataset &rows = resources(m_context).fftStupneUdrzbyPrac;
    core::data::TableDataset &types =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftTypyPrace;
    // The list's key field is Typ while the row stores it as TypPrace. The list belongs to
    // TDMdiag, not to TDM2 like the rows.
    if (!hasRow(rows) || !standOn(m_context, types, u"Typ"_s, rows[u"TypPrace"_s].value()))
        return;
    if (!m_shell.screens.open(u"TfrmCisTypyPrace"_s) || types.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!rows.isEditing())
            rows.edit();
        rows[u"TypPrace"_s] = types[u"Typ"_s].value();
    });
}

void KindResourcePickers::chooseModule()
{
    core::data::TableDataset &rows = resources(m_context).fftStupneUdrzbyMat;
    if (!hasRow(rows))
        return;
    const QString module = rows[u"KodModul"_s].asString();
    // Without a module of its own the row stands in the kind's module group.
    const QString group = module.isEmpty()
        ? kindsModule(m_context).fftStupneUdrzby[u"SkMod"_s].asString()
        : rows[u"SkMod"_s].asString();
    core::data::Dataset *modules = pickModule(m_context, m_shell.screens, {}, group, module);
    if (!modules)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!rows.isEditing())
            rows.edit();
        // Module and group are both taken from the picker's current record, so the row cannot end
        // up with a module from one group and the code of another.
        rows[u"KodModul"_s] = modules->field(u"KodModul"_s).value();
        rows[u"SkMod"_s] = modules->field(u"SkMod"_s).value();
    });
}

// The material card as the program's picker; nothing while it is open already.
void KindResourcePickers::chooseMaterial()
{
    core::data::TableDataset &rows = resources(m_context).fftStupneUdrzbyMat;
    if (!hasRow(rows))
        return;
    const core::MaterialPick pick =
        core::pickMaterials(m_shell.screens, m_context.shellValues, rows[u"KodMat"_s].asString());
    if (pick.chosen.isEmpty())
        return;
    // The data layer checks the code against the catalogue and normalises it.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!rows.isEditing())
            rows.edit();
        // The row holds one code, so of several chosen materials only the first is used.
        rows[u"KodMat"_s] = pick.chosen.first();
    });
}

} // namespace maintenance::forms
