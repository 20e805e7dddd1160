/*
 * Turns the state of the filter pages into one checked filter, and moves stored filters between
 * dataset rows and those pages. A run starts with prepare(), which reads the table's fields and
 * copies result into the form's copy. apply() then takes the text of the current page, resolves
 * the date macros, checks the text and leaves it in m_form, from where accept() copies it to
 * result. Stored rows are spread over the pages by loadRow() and applied through the same apply().
 * The combined plan filter also installs a required condition on the plan dataset, built from two
 * selection datasets.
 */
#include "ui/filters/FilterDialog.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/filter/Filter.h"
#include "core/filter/FilterError.h"
#include "core/filter/LiteralReader.h"
#include "core/filter/TodayMacros.h"
#include "core/modules/TDM.h"
#include "ui/filters/CombiPlanCondition.h"
#include "ui/filters/StoredFilterMemory.h"
#include "ui/filters/StoredFilterRow.h"

using namespace Qt::StringLiterals;

namespace ui::filters {

namespace {

// Values of the File column under which the stored filters of the three combined parts are kept.
// planFile is also the table name for which the Combi page is offered.
const QString planFile = u"Plan"_s;
const QString machineFile = u"Stroje"_s;
const QString kindFile = u"StupneUdrzby"_s;

} // namespace

// The base class is initialised first and gets its own converted copy of the text, so moving the
// string into m_message afterwards loses nothing.
NoTableError::NoTableError(QString message)
    : std::runtime_error(message.toStdString())
    , m_message(std::move(message))
{
}

FilterDialog::FilterDialog(core::AppContext &context, FilterServices &services, Kind kind)
    : m_context(context)
    , m_services(services)
    , m_kind(kind)
{
}

core::modules::TDM &FilterDialog::tdm() const
{
    return m_context.modules->get<core::modules::TDM>();
}

// The scope belongs to the services, not to this dialog, so dialogs of the same kind built on the
// same services share CurrentTableName, ShowInputColumn and StoredFilterApplied.
FilterDialogScope &FilterDialog::scope() const
{
    return m_kind == Kind::Table ? m_services.tables : m_services.memoryTables;
}

// A memory table has no file name. Its stored filters are those with an empty or null File, which
// restrictStored() turns into a condition of its own.
QString FilterDialog::currentFile() const
{
    return m_kind == Kind::Memory ? QString() : scope().CurrentTableName;
}

void FilterDialog::setTable(core::data::Dataset *table)
{
    m_table = table;
    if (!table)
        return;
    // Unbinding with null returns before this point, so the last results stay readable after the
    // table is gone.
    result.Filter = table->filterText();
    result.FilterOptions = {table->filterOptions().caseInsensitive,
                            table->filterOptions().noPartialCompare};
    result.Filtered = table->isFiltered();
}

// Must run before anything that reads currentFile(), m_fields or m_form: the stored filters are
// looked up by the table name recorded here, and addCondition() finds its field in the list built
// here.
void FilterDialog::prepare()
{
    if (!m_table)
        throw NoTableError(tr("Nebylo zadáno jméno tabulky"));
    // A dataset that is not a TableDataset has no definition: its name is recorded as empty, and
    // the field list has no descriptions to fall back on.
    const auto *stored = dynamic_cast<const core::data::TableDataset *>(m_table.data());
    if (m_kind == Kind::Table)
        scope().CurrentTableName = stored ? stored->table().name : QString();
    // The table is opened just for reading its fields and is closed again if it was closed before,
    // so the list's own state does not change.
    const bool wasOpen = m_table->isActive();
    if (!wasOpen)
        m_table->open();
    m_fields = FilterFieldList(*m_table, stored ? &stored->table() : nullptr,
                               ThisGrid ? ThisGrid() : GridTitles{}, ExcludedFields);
    if (!wasOpen)
        m_table->close();
    m_form = result;
    sqlFilter = result.SQL;
    // The page survives from the previous run, while the plan table may have been exchanged for
    // another one. Combi then gives way to the User page.
    if (m_page == Page::Combi && !combiOffered())
        m_page = Page::User;
}

bool FilterDialog::combiOffered() const
{
    return m_kind == Kind::Table && scope().CurrentTableName == planFile;
}

FilterDialog::Buttons FilterDialog::buttons() const
{
    // All flags start as false, so the Combi page leaves radios and clear disabled, and the
    // Advanced page leaves the radios disabled.
    Buttons b;
    switch (m_page) {
    case Page::User: b.radios = b.clear = b.apply = b.save = m_conditions.count() > 0; break;
    case Page::Advanced: b.clear = b.apply = b.save = !advancedText.isEmpty(); break;
    case Page::Combi: b.apply = b.save = m_combi.anyTicked(); break;
    }
    return b;
}

bool FilterDialog::addCondition(const QString &caption, int operatorIndex, const QString &value)
{
    // The caption must match one of the offered fields exactly. The index is checked against
    // operatorStrings() before it reaches the condition list.
    const OfferedField *field = m_fields.byCaption(caption);
    if (!field || operatorIndex < 0 || operatorIndex >= ConditionList::operatorStrings().size()
        || value.isEmpty())
        return false;
    m_conditions.add(*field, operatorIndex, value, orConnector);
    // The OR choice holds for one condition. The next one is joined with AND unless OR is chosen
    // again.
    orConnector = false;
    forgetStoredFilterName();
    return true;
}

void FilterDialog::clearUserPage()
{
    m_conditions.clear();
    orConnector = false;
    forgetStoredFilterName();
}

void FilterDialog::clearAdvancedPage()
{
    advancedText.clear();
    forgetStoredFilterName();
}

void FilterDialog::advancedEdited(const QString &text)
{
    advancedText = text;
    forgetStoredFilterName();
}

void FilterDialog::forgetStoredFilterName()
{
    if (m_services.names)
        m_services.names->forget(currentFile());
}

// ---- applying -----------------------------------------------------------------

bool FilterDialog::checks(const QString &text, const core::data::FilterOptions &options, bool sql)
{
    // The parsed filter is thrown away, since just the error matters here. Parsing against the
    // fields of the bound table also lets the parser see which names exist, and the same options
    // are used that the result will carry.
    try {
        core::filter::Filter::parse(
            text, core::data::DatasetFilter::fieldsOf(*m_table),
            {sql ? core::filter::Syntax::SqlWhere : core::filter::Syntax::Simple,
             options.caseInsensitive, options.noPartialCompare});
        return true;
    } catch (const core::filter::FilterError &error) {
        m_context.prompt.message(tr("Filtr nelze použít:") + u"\r\n"_s + error.userText(),
                                 core::Prompt::Icon::Warning);
        return false;
    }
}

// Works on a local result and assigns m_form at the very end, so a cancelled or refused attempt
// leaves the form's filter as it was. The public result changes later still, in accept().
FilterDialog::Outcome FilterDialog::apply()
{
    if (!m_table)
        throw NoTableError(tr("Nebylo zadáno jméno tabulky"));
    // Has to come before the switch, because it may change m_page: with a ticked plan part the
    // page becomes User or Advanced, and the plan's own text is applied by that branch.
    if (m_page == Page::Combi)
        prepareCombiApply();
    FilterResult applied;
    applied.SQL = sqlFilter;
    switch (m_page) {
    case Page::User:
        if (m_conditions.lines().isEmpty())
            return Outcome::Cancelled;
        applied.FilterOptions = {userCaseInsensitive, userNoPartialCompare};
        applied.Filter = m_conditions.filterText();
        break;
    case Page::Advanced:
        if (advancedText.isEmpty())
            return Outcome::Cancelled;
        applied.FilterOptions = {advancedCaseInsensitive, advancedNoPartialCompare};
        applied.Filter = advancedText;
        break;
    // Reached when no plan part is in use. The text then just asks for JeVynech = false, and the
    // machine and kind parts act through the required condition.
    case Page::Combi: applied.Filter = u"JeVynech = false"_s; break;
    }
    // Macros are resolved before the check, so the parser and the list both get the text with
    // today's date filled in. The page keeps the macro, and a later apply() resolves it anew.
    try {
        applied.Filter =
            core::filter::TodayMacros::resolve(applied.Filter, m_context.clock.today());
    } catch (const core::filter::FilterError &error) {
        m_context.prompt.message(tr("Filtr nelze použít:") + u"\r\n"_s + error.userText(),
                                 core::Prompt::Icon::Warning);
        return Outcome::Refused;
    }
    if (!checks(applied.Filter, applied.FilterOptions, applied.SQL))
        return Outcome::Refused;
    applied.Filtered = true;
    m_form = applied;
    if (m_services.names)
        m_services.names->reconcile(int(m_page));
    return Outcome::Accepted;
}

// ---- stored filters -------------------------------------------------------------

bool FilterDialog::restrictStored(const QString &file, bool allUsers, bool combinedToo)
{
    core::data::TableDataset &stored = tdm().fftUISfiltr;
    if (!stored.isActive())
        stored.open();
    stored.checkBrowseMode();
    QStringList parts;
    if (!allUsers)
        parts.append(u"User = %1"_s.arg(tdm().loggedUserCode()));
    parts.append(file.isEmpty() ? u"(File = '' or File is null)"_s
                                : u"File = "_s + core::filter::LiteralReader::quotedText(file));
    if (!combinedToo)
        parts.append(u"(JeCombi = false or JeCombi is null)"_s);
    stored.setFilterText(parts.join(u" and "_s));
    stored.setFiltered(true);
    stored.refresh(); // as the stored-filter form reads them when it opens
    stored.first();
    return !stored.isEmpty();
}

// Reads through a second dataset, tblUISfiltrLU, so the position and any pending insert in
// fftUISfiltr are left alone; writeRow() calls this in the middle of such an insert. The key alone
// is not enough: a row of another file, or of another user unless allUsers is set, counts as not
// found.
std::optional<StoredFilterRow> FilterDialog::findStored(int cis, const QString &file, bool allUsers)
{
    core::data::TableDataset &byCis = tdm().tblUISfiltrLU;
    // Either branch reads the table anew, so a filter stored a moment ago is found.
    if (byCis.isActive())
        byCis.refresh();
    else
        byCis.open();
    if (!byCis.findKey({cis}))
        return std::nullopt;
    StoredFilterRow row = StoredFilterRow::read(byCis);
    if (row.File != file || (!allUsers && row.User != tdm().loggedUserCode()))
        return std::nullopt;
    return row;
}

void FilterDialog::loadRow(const StoredFilterRow &row, bool fromOpenButton)
{
    if (row.JePokroc) {
        advancedText = row.Filter;
        advancedCaseInsensitive = row.CaseInsensitive;
        advancedNoPartialCompare = row.NoPartialCompare;
        m_page = Page::Advanced;
    } else {
        m_conditions.load(row.Filter, row.Podminka);
        userCaseInsensitive = row.CaseInsensitive;
        userNoPartialCompare = row.NoPartialCompare;
        orConnector = false;
        m_page = Page::User;
    }
    // Comes last because it switches to the Combi page and may replace the text just loaded with
    // that of the referenced plan filter. If that filter can't be found, the copy held in this row
    // stays in use.
    if (row.JeCombi)
        loadCombined(row, m_silent, fromOpenButton);
}

bool FilterDialog::save()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu uložit tento filtr?")))
        return false;
    core::data::TableDataset &stored = tdm().fftUISfiltr;
    // The return value is ignored on purpose of the insert: having no stored rows yet is no
    // obstacle to adding the first.
    restrictStored(currentFile(), false);
    stored.insert();
    stored[u"File"_s] = currentFile();
    stored[u"User"_s] = tdm().loggedUserCode();
    try {
        writeRow(stored);
        stored.post();
    } catch (const core::data::Abort &) {
        if (stored.isEditing())
            stored.cancel();
        return false;
    }
    if (showStoredFilters)
        showStoredFilters(scope().ShowInputColumn);
    return true;
}

// Fills a row already in insert state. For the Combi page it stores a copy of the plan filter's
// text beside the part numbers, and loadRow() uses that copy first.
void FilterDialog::writeRow(core::data::Dataset &row)
{
    bool advanced = m_page == Page::Advanced;
    if (m_page == Page::Combi) {
        // The plan filter may have been edited since it was picked, so its current text is read
        // again before being copied. If it is not found, the text already on the page is written.
        if (m_combi.plan.cis > 0)
            if (const auto plan = findStored(m_combi.plan.cis, planFile, false))
                loadPlanPart(*plan);
        advanced = m_combi.planAdvanced;
    }
    // A combined filter without a plan part has no text of its own, so none of the text and option
    // columns are written.
    const bool withPlan = m_page != Page::Combi || m_combi.plan.cis > 0;
    if (withPlan && advanced) {
        row[u"Filter"_s] = advancedText;
        row[u"JePokroc"_s] = true;
        row[u"CaseInsensitive"_s] = advancedCaseInsensitive;
        row[u"NoPartialCompare"_s] = advancedNoPartialCompare;
        if (m_page == Page::Advanced)
            row[u"SqlWhere"_s] = sqlFilter;
    } else if (withPlan) {
        row[u"Podminka"_s] = m_conditions.readableText();
        row[u"Filter"_s] = m_conditions.filterText();
        row[u"JePokroc"_s] = false;
        row[u"CaseInsensitive"_s] = userCaseInsensitive;
        row[u"NoPartialCompare"_s] = userNoPartialCompare;
    }
    if (m_page != Page::Combi)
        return;
    row[u"JeCombi"_s] = true;
    // A part needs both a tick and a number. Ticked with number 12, the machine part writes
    // JeCombiStroje = true and CisStroje = 12; unticked with 12, it writes neither.
    const auto mark = [&](const CombiPart &part, const QString &flag, const QString &number) {
        if (part.ticked && part.cis > 0) {
            row[flag] = true;
            row[number] = part.cis;
        }
    };
    mark(m_combi.plan, u"JeCombiPlan"_s, u"CisPlan"_s);
    mark(m_combi.machines, u"JeCombiStroje"_s, u"CisStroje"_s);
    mark(m_combi.kinds, u"JeCombiDrUdr"_s, u"CisDrUdr"_s);
    row[u"CombiPodminka"_s] = m_combi.useOr ? 1 : 0;
}

bool FilterDialog::openStored()
{
    FilterDialogScope &shared = scope();
    // Cleared first, so that each early return below leaves it false for those who read the shared
    // scope.
    shared.StoredFilterApplied = false;
    if (!restrictStored(currentFile(), false))
        return false;
    if (!showStoredFilters || !showStoredFilters(shared.ShowInputColumn))
        return false;
    const StoredFilterRow row = StoredFilterRow::read(tdm().fftUISfiltr);
    loadRow(row, true);
    // Set after loadRow(), which may reset it for a combined row, and before apply(), which reads
    // it to choose the syntax. A combined or simple row is not treated as SQL.
    sqlFilter = row.JePokroc && row.SqlWhere && !row.JeCombi;
    shared.StoredFilterApplied = apply() == Outcome::Accepted;
    return shared.StoredFilterApplied;
}

bool FilterDialog::ExecuteVV(bool vJeVstupni)
{
    prepare();
    scope().ShowInputColumn = vJeVstupni;
    if (!openStored())
        return false;
    accept();
    return true;
}

// Applies the row on which UISfiltrVstupni currently stands, so the caller must position that
// dataset beforehand, as applyInputFilter() does with locate().
bool FilterDialog::silentApply(bool allUsers)
{
    prepare();
    FilterDialogScope &shared = scope();
    shared.StoredFilterApplied = false;
    core::data::TableDataset &lookup = tdm().UISfiltrVstupni;
    if (!lookup.isActive() || lookup.isEmpty())
        return false;
    const int cis = lookup[u"Cis"_s].asInt();
    if (!restrictStored(currentFile(), allUsers))
        return false;
    core::data::TableDataset &stored = tdm().fftUISfiltr;
    if (!stored.locate(u"Cis"_s, {cis}))
        return false;
    const bool keepSql = sqlFilter;
    // While this is set, the parts of a combined filter may belong to any user;
    // prepareCombiApply() reads the flag too. The rollback restores it on every way out,
    // exceptions included.
    const QScopedValueRollback<bool> silent(m_silent, allUsers);
    loadRow(StoredFilterRow::read(stored), false);
    sqlFilter = keepSql;
    shared.StoredFilterApplied = apply() == Outcome::Accepted;
    if (shared.StoredFilterApplied)
        accept();
    return shared.StoredFilterApplied;
}

bool FilterDialog::applyInputFilter(const ListFilter::Target &list)
{
    prepare();
    core::modules::TDM &dm = tdm();
    core::data::TableDataset &lookup = dm.UISfiltrVstupni;
    if (!lookup.isActive())
        lookup.open();
    if (!lookup.locate(u"User;File;JeVstupni"_s, {dm.loggedUserCode(), currentFile(), true}))
        return false;
    const StoredFilterRow row = StoredFilterRow::read(lookup);
    // Text with a date macro has to take the full path through apply(), which resolves it and
    // fills result. Text without one is handed to the list as stored, with result left untouched.
    if (core::filter::TodayMacros::contains(row.Filter)) {
        if (!ExecuteVVtoday())
            return false;
        return list(result);
    }
    return list({row.Filter, row.options(), true, row.JePokroc && row.SqlWhere});
}

bool FilterDialog::ExecuteVVtoday()
{
    return silentApply(false);
}

bool FilterDialog::ExecuteVVtodayAllUser()
{
    return silentApply(true);
}

// ---- the combined plan filter ------------------------------------------------

void FilterDialog::loadPlanPart(const StoredFilterRow &row)
{
    m_combi.plan.memo = row.JePokroc ? row.Filter : row.Podminka;
    m_combi.planAdvanced = row.JePokroc;
    if (row.JePokroc) {
        advancedText = row.Filter;
        advancedCaseInsensitive = row.CaseInsensitive;
        advancedNoPartialCompare = row.NoPartialCompare;
    } else {
        m_conditions.load(row.Filter, row.Podminka);
        userCaseInsensitive = row.CaseInsensitive;
        userNoPartialCompare = row.NoPartialCompare;
    }
}

void FilterDialog::fillSelection(core::data::TableDataset &selection, const StoredFilterRow &row)
{
    if (!selection.isActive())
        selection.open();
    // Filtering is off while text and options change, so the selection does not run with the new
    // text under the old options.
    selection.setFiltered(false);
    selection.setFilterText(row.Filter);
    selection.setFilterOptions(row.options());
    selection.setFiltered(true);
}

void FilterDialog::loadSelectionPart(CombiSlot slot, const StoredFilterRow &row)
{
    CombiPart &part = slot == CombiSlot::Machines ? m_combi.machines : m_combi.kinds;
    core::data::TableDataset &selection =
        slot == CombiSlot::Machines ? tdm().nxCombiStroje : tdm().nxCombiDrUdr;
    part.cis = row.Cis;
    part.memo = row.Filter;
    // Number, memo and tick are set before the filter is tried. If the filter fails, the whole
    // part is reset, which callers can tell from its number.
    part.ticked = true;
    try {
        fillSelection(selection, row);
    } catch (const core::filter::FilterError &error) {
        m_context.prompt.message(tr("Filtr nelze použít:") + u"\r\n"_s + error.userText(),
                                 core::Prompt::Icon::Warning);
        selection.setFiltered(false);
        part = {};
    }
}

void FilterDialog::loadCombined(const StoredFilterRow &row, bool allUsers, bool fromOpenButton)
{
    m_combi.plan.ticked = row.JeCombiPlan;
    m_combi.machines.ticked = row.JeCombiStroje;
    m_combi.kinds.ticked = row.JeCombiDrUdr;
    m_combi.planAdvanced = row.JePokroc;
    if (fromOpenButton)
        sqlFilter = false;
    m_combi.plan.cis = row.CisPlan;
    m_combi.machines.cis = row.CisStroje;
    m_combi.kinds.cis = row.CisDrUdr;
    const std::pair<CombiSlot, const QString *> parts[] = {
        {CombiSlot::Plan, &planFile},
        {CombiSlot::Machines, &machineFile},
        {CombiSlot::Kinds, &kindFile},
    };
    for (const auto &[slot, file] : parts) {
        CombiPart &part = slot == CombiSlot::Plan ? m_combi.plan
            : slot == CombiSlot::Machines         ? m_combi.machines
                                                  : m_combi.kinds;
        // loadSelectionPart() ticks the part whenever its filter loads, so the tick stored in the
        // row is remembered here and put back below. A part that was reset because of a bad filter
        // stays unticked.
        const bool ticked = part.ticked;
        if (part.cis < 1) {
            part.memo.clear();
            continue;
        }
        const auto found = findStored(part.cis, *file, allUsers);
        if (!found)
            continue;
        if (slot == CombiSlot::Plan)
            loadPlanPart(*found);
        else
            loadSelectionPart(slot, *found);
        part.ticked = ticked && part.cis > 0;
    }
    m_combi.useOr = row.CombiPodminka == 1;
    m_page = Page::Combi;
}

bool FilterDialog::pickCombiPart(CombiSlot slot)
{
    const QString &file = slot == CombiSlot::Plan ? planFile
        : slot == CombiSlot::Machines             ? machineFile
                                                  : kindFile;
    CombiPart &part = slot == CombiSlot::Plan ? m_combi.plan
        : slot == CombiSlot::Machines         ? m_combi.machines
                                              : m_combi.kinds;
    // Combined filters are left out when picking the plan part, so a combined filter can't be
    // built on another combined one.
    if (!restrictStored(file, false, slot != CombiSlot::Plan))
        return false;
    core::data::TableDataset &stored = tdm().fftUISfiltr;
    // Places the form on the filter chosen earlier, if it is still among the rows.
    if (part.cis > 0)
        stored.locate(u"Cis"_s, {part.cis});
    if (!showStoredFilters || !showStoredFilters(scope().ShowInputColumn))
        return false;
    const StoredFilterRow row = StoredFilterRow::read(stored);
    if (slot == CombiSlot::Plan) {
        part.cis = row.Cis;
        part.ticked = true;
        loadPlanPart(row);
    } else {
        loadSelectionPart(slot, row);
    }
    return true;
}

void FilterDialog::setCombiTicked(CombiSlot slot, bool ticked)
{
    CombiPart &part = slot == CombiSlot::Plan ? m_combi.plan
        : slot == CombiSlot::Machines         ? m_combi.machines
                                              : m_combi.kinds;
    // The number and memo stay, so ticking the part again brings back the same stored filter.
    part.ticked = ticked;
}

void FilterDialog::prepareCombiApply()
{
    if (m_combi.plan.ticked && m_combi.plan.cis > 0) {
        // Reads the stored plan filter again to apply its current text. If it is not found, the
        // text loaded earlier is used.
        if (const auto plan = findStored(m_combi.plan.cis, planFile, m_silent))
            loadPlanPart(*plan);
        m_page = m_combi.planAdvanced ? Page::Advanced : Page::User;
    } else if (m_combi.plan.cis <= 0) {
        m_combi.plan.memo.clear();
    }
    // A ticked part without a stored filter would pass whatever its selection
    // last held: it is left out and its selection reset.
    core::modules::TDM &dm = tdm();
    const auto usable = [](CombiPart &part, core::data::TableDataset &selection) {
        if (!part.ticked || part.cis > 0)
            return part.ticked;
        part.memo.clear();
        selection.setFiltered(false);
        return false;
    };
    const bool machines = usable(m_combi.machines, dm.nxCombiStroje);
    const bool kinds = usable(m_combi.kinds, dm.nxCombiDrUdr);
    // A bit mask: 1 for machines, 2 for kinds, 3 for both, 0 for neither. installCombiCondition()
    // reads it back bit by bit, so it must be set before that call.
    dm.CombiMode = (machines ? 1 : 0) + (kinds ? 2 : 0);
    dm.CombiUseOr = m_combi.useOr;
    installCombiCondition();
}

void FilterDialog::installCombiCondition()
{
    core::modules::TDM &dm = tdm();
    // Stays null when no part is used, and passing null on below takes the place of the condition
    // from an earlier apply.
    std::shared_ptr<const core::data::FilterExpression> condition;
    if (dm.CombiMode != 0) {
        const auto compiled =
            [&](core::data::TableDataset &selection,
                bool used) -> std::shared_ptr<const core::data::FilterExpression> {
            if (!used)
                return nullptr;
            if (!selection.isActive())
                selection.open();
            // A used part with blank text still gets a filter object, because null here stands for
            // a part that is not used.
            if (selection.filterText().trimmed().isEmpty())
                return std::make_shared<const core::data::DatasetFilter>(
                    QString(), selection, selection.filterOptions(), m_context.connection.dialect(),
                    m_context.clock);
            return selection.filterCompiler()(selection.filterText(), selection,
                                              selection.filterOptions());
        };
        condition = std::make_shared<const CombiPlanCondition>(
            m_context.connection, compiled(dm.nxCombiStroje, dm.CombiMode & 1),
            compiled(dm.nxCombiDrUdr, dm.CombiMode & 2), dm.CombiUseOr);
    }
    // The plan dataset and the calendar get the same condition object, so both are restricted by
    // the same parts.
    dm.fftPlan.setRequiredCondition(condition);
    if (m_services.planCalendarCondition)
        m_services.planCalendarCondition(condition);
}

} // namespace ui::filters
