#include "FilterFixture.h"

#include "core/data/DatasetFilter.h"
#include "core/data/MemDataset.h"
#include "shell/RecordFilters.h"
#include "ui/filters/ListFilter.h"
#include "ui/filters/StoredFilterBrowser.h"

using namespace Qt::StringLiterals;
using namespace ui::filters;
using Outcome = FilterDialog::Outcome;
using Page = FilterDialog::Page;
using Slot = FilterDialog::CombiSlot;

namespace {

class StoredFiltersTest : public filterstest::FilterTest
{
protected:
    // The stored-filter form: OK on the row of the given number (0: the
    // row it opens on), or cancelled.
    void pickOnOk(int cis = 0)
    {
        pickCis = cis;
        picks = 0;
    }
    void attach(FilterDialog &dialog)
    {
        dialog.showStoredFilters = [this](bool showInputColumn) {
            ++picks;
            inputColumnShown = showInputColumn;
            if (pickCis < 0)
                return false;
            if (pickCis > 0 && !dm->fftUISfiltr.locate(u"Cis"_s, {pickCis}))
                return false;
            return true;
        };
    }
    QStringList planItems()
    {
        QStringList items;
        for (dm->fftPlan.first(); !dm->fftPlan.eof(); dm->fftPlan.next())
            items.append(dm->fftPlan[u"EvidCisloStroje"_s].asString()
                         + dm->fftPlan[u"DruhUdrzby"_s].asString());
        items.sort();
        return items;
    }

    int pickCis = 0;
    int picks = 0;
    bool inputColumnShown = false;
};

TEST_P(StoredFiltersTest, SavedUserPageFilterKeepsLinesAndReadableTextAndReopens)
{
    FilterDialog dialog(*context, services);
    attach(dialog);
    dialog.setTable(&dm->fftStroje);
    dialog.prepare();
    ASSERT_TRUE(dialog.addCondition(u"Evid.číslo"_s, 0, u"M1"_s));
    dialog.orConnector = true;
    ASSERT_TRUE(dialog.addCondition(u"Evid.číslo"_s, 0, u"M2"_s));
    dialog.userCaseInsensitive = true;

    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(dialog.save());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr"_s), 0);

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(dialog.save());
    EXPECT_EQ(picks, 1); // shown for naming
    EXPECT_EQ(scalar(u"SELECT Filter FROM UISFiltr"_s).toString(),
              u"EvidCislo = 'M1'\r\n or EvidCislo = 'M2'\r\n"_s);
    EXPECT_EQ(scalar(u"SELECT Podminka FROM UISFiltr"_s).toString(),
              u"Evid.číslo\t=\t'M1'\tnebo\r\nEvid.číslo\t=\t'M2'"_s);
    EXPECT_EQ(scalar(u"SELECT File FROM UISFiltr"_s).toString(), u"Stroje"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr WHERE %1 = 2 AND JePokroc = ?"_s.arg(
                        column(u"User"_s)),
                    {false}),
              1);

    // Another list of the same user opens it and applies it at once.
    FilterDialog again(*context, services);
    attach(again);
    again.setTable(&dm->fftStroje);
    pickOnOk();
    ASSERT_TRUE(again.ExecuteVV(false));
    EXPECT_FALSE(inputColumnShown);
    EXPECT_TRUE(services.tables.StoredFilterApplied);
    EXPECT_EQ(again.result.Filter, u"EvidCislo = 'M1'\r\n or EvidCislo = 'M2'\r\n"_s);
    EXPECT_TRUE(again.result.FilterOptions.caseInsensitive);
    EXPECT_EQ(again.page(), Page::User);
    ASSERT_TRUE(again.addCondition(u"Evid.číslo"_s, 0, u"M3"_s));
    EXPECT_EQ(again.conditions().lines().last(), u" and EvidCislo = 'M3'"_s);
}

TEST_P(StoredFiltersTest, BlankFilterIsRefusedAndNothingStored)
{
    FilterDialog dialog(*context, services);
    attach(dialog);
    dialog.setTable(&dm->fftStroje);
    dialog.prepare();
    dialog.setPage(Page::Advanced);
    dialog.advancedEdited(u"  \r\n "_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(dialog.save());
    EXPECT_EQ(prompt.lastText(), u"Empty Filter!"_s);
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr"_s), 0);
    EXPECT_FALSE(dm->fftUISfiltr.isEditing());
}

TEST_P(StoredFiltersTest, AdvancedFilterStoresItsSqlFlagAndOpenIgnoresOtherListsAndUsers)
{
    storeFilter({{u"User"_s, 1}, {u"File"_s, u"Stroje"_s}, {u"Filter"_s, u"EvidCislo = 'M2'"_s}});
    storeFilter({{u"User"_s, 2}, {u"File"_s, u"Plan"_s}, {u"Filter"_s, u"PC = 1"_s}});
    FilterDialog dialog(*context, services);
    attach(dialog);
    dialog.setTable(&dm->fftStroje);
    pickOnOk();
    EXPECT_FALSE(dialog.ExecuteVV(true)); // nothing of this user's list: no form
    EXPECT_EQ(picks, 0);

    dialog.prepare();
    dialog.setPage(Page::Advanced);
    dialog.advancedEdited(u"EvidCislo = 'M3'"_s);
    dialog.sqlFilter = true;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(dialog.save());
    const int cis = scalar(u"SELECT MAX(Cis) FROM UISFiltr"_s).toInt();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr WHERE Cis = ? AND JePokroc = ? AND SqlWhere = ?"_s,
                    {cis, true, true}),
              1);
    names.remember(u"Stroje"_s, u"x"_s, false);
    dialog.sqlFilter = false;
    pickOnOk();
    ASSERT_TRUE(dialog.ExecuteVV(true));
    EXPECT_TRUE(inputColumnShown);
    EXPECT_EQ(dm->fftUISfiltr.recordCount(), 1);
    EXPECT_EQ(dialog.result.Filter, u"EvidCislo = 'M3'"_s);
    EXPECT_TRUE(dialog.result.SQL);
    EXPECT_EQ(dialog.page(), Page::Advanced);

    pickOnOk(-1); // cancelled
    dialog.result = {};
    EXPECT_FALSE(dialog.ExecuteVV(true));
    EXPECT_FALSE(services.tables.StoredFilterApplied);
    EXPECT_EQ(dialog.result.Filter, QString());
}

TEST_P(StoredFiltersTest, OpeningListAppliesTheInputFilterWithTodayOfThatMoment)
{
    dm->fftPlan.open();
    FilterDialog dialog(*context, services);
    dialog.setTable(&dm->fftPlan);
    const auto list = ListFilter::dataset(dm->fftPlan, prompt);
    EXPECT_FALSE(dialog.applyInputFilter(list)); // none yet

    storeFilter({{u"User"_s, 2}, {u"File"_s, u"Plan"_s}, {u"Filter"_s, u"PC = 1"_s},
                 {u"JeVstupni"_s, true}});
    storeFilter({{u"User"_s, 1}, {u"File"_s, u"Plan"_s}, {u"Filter"_s, u"PC = 2"_s},
                 {u"JeVstupni"_s, true}});
    ASSERT_TRUE(dialog.applyInputFilter(list));
    EXPECT_EQ(dm->fftPlan.filterText(), u"PC = 1"_s);
    EXPECT_EQ(dm->fftPlan.recordCount(), 1);

    // Marking a second one clears the first; "today" is resolved now.
    dm->fftUISfiltr.open();
    dm->fftUISfiltr.setFiltered(false);
    dm->fftUISfiltr.insert();
    dm->fftUISfiltr[u"User"_s] = 2;
    dm->fftUISfiltr[u"File"_s] = u"Plan"_s;
    dm->fftUISfiltr[u"Filter"_s] = u"Datum < '(Today+1)' or PC = 4"_s;
    dm->fftUISfiltr[u"CaseInsensitive"_s] = true;
    dm->fftUISfiltr[u"JeVstupni"_s] = true;
    dm->fftUISfiltr.post();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr WHERE %1 = 2 AND JeVstupni = ?"_s.arg(
                        column(u"User"_s)),
                    {true}),
              1);
    dm->UISfiltrVstupni.refresh();
    ASSERT_TRUE(dialog.applyInputFilter(list));
    EXPECT_EQ(dm->fftPlan.filterText(), u"Datum < '27.3.2024' or PC = 4\r\n"_s);
    EXPECT_TRUE(services.tables.StoredFilterApplied);
    EXPECT_EQ(dm->fftPlan.recordCount(), 1);
}

TEST_P(StoredFiltersTest, AnyUsersFilterAppliesSilentlyOnlyThroughTheAllUserCall)
{
    const int theirs = storeFilter({{u"User"_s, 1}, {u"File"_s, u"Stroje"_s},
                                    {u"Filter"_s, u"EvidCislo = '(Today)'"_s},
                                    {u"JePokroc"_s, true}});
    dm->UISfiltrVstupni.open();
    ASSERT_TRUE(dm->UISfiltrVstupni.locate(u"Cis"_s, {theirs}));
    FilterDialog dialog(*context, services);
    dialog.setTable(&dm->fftStroje);
    EXPECT_FALSE(dialog.ExecuteVVtoday());
    ASSERT_TRUE(dialog.ExecuteVVtodayAllUser());
    EXPECT_EQ(dialog.result.Filter, u"EvidCislo = '26.3.2024'"_s);

    // A notification tests one record against it in memory.
    dm->fftStroje.open();
    const FilterResult machine{u"Nazev = 'Lis ''A'' nový' or EvidCislo = 'M2'"_s, {}, true, false};
    QStringList passing;
    for (dm->fftStroje.first(); !dm->fftStroje.eof(); dm->fftStroje.next())
        if (ListFilter::matches(machine, dm->fftStroje, db().dialect(), clock))
            passing.append(dm->fftStroje[u"EvidCislo"_s].asString());
    EXPECT_EQ(passing, (QStringList{u"M2"_s, u"M3"_s}));
}

struct CombiCase
{
    const char *name;
    bool machines;
    bool kinds;
    int combiPodminka;
    int mode;
    QStringList items;
};

TEST_P(StoredFiltersTest, CombinedFilterSelectsPlanItemsByMachineAndKindParts)
{
    const int machine = storeFilter({{u"User"_s, 2}, {u"File"_s, u"Stroje"_s},
                                     {u"Filter"_s, u"EvidCislo = 'm1'"_s},
                                     {u"CaseInsensitive"_s, true}});
    dm->fftPlan.open();
    const int kind = storeFilter(
        {{u"User"_s, 2}, {u"File"_s, u"StupneUdrzby"_s}, {u"Filter"_s, u"Nazev = 'B'"_s}});
    const CombiCase cases[] = {
        {"machines only", true, false, 0, 1, {u"M1A"_s, u"M1B"_s}},
        {"kinds only", false, true, 0, 2, {u"M1B"_s, u"M2B"_s}},
        {"both with AND", true, true, 0, 3, {u"M1B"_s}},
        {"both with OR", true, true, 1, 3, {u"M1A"_s, u"M1B"_s, u"M2B"_s}},
    };
    for (const CombiCase &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM UISFiltr WHERE JeCombi = ?"_s, {true});
        const int combined = storeFilter({{u"User"_s, 2},
                                          {u"File"_s, u"Plan"_s},
                                          {u"JeCombi"_s, true},
                                          {u"JeCombiStroje"_s, c.machines},
                                          {u"CisStroje"_s, c.machines ? machine : 0},
                                          {u"JeCombiDrUdr"_s, c.kinds},
                                          {u"CisDrUdr"_s, c.kinds ? kind : 0},
                                          {u"CombiPodminka"_s, c.combiPodminka}});
        FilterDialog dialog(*context, services);
        attach(dialog);
        dialog.setTable(&dm->fftPlan);
        pickOnOk(combined);
        ASSERT_TRUE(dialog.ExecuteVV(false));
        EXPECT_TRUE(dialog.combiOffered());
        EXPECT_EQ(dialog.page(), Page::Combi);
        EXPECT_EQ(dialog.result.Filter, u"JeVynech = false"_s);
        EXPECT_EQ(dm->CombiMode, c.mode);
        ASSERT_TRUE(ListFilter::dataset(dm->fftPlan, prompt)(dialog.result));
        EXPECT_EQ(planItems(), c.items);
        EXPECT_EQ(dm->fftPlan.recordCount(), c.items.size());
    }
}

TEST_P(StoredFiltersTest, CombinedPageIgnoresUnchosenPartsAndNeedsAPlanPartToBeSaved)
{
    FilterDialog machines(*context, services);
    machines.setTable(&dm->fftStroje);
    machines.prepare();
    EXPECT_FALSE(machines.combiOffered());

    const int planPart = storeFilter(
        {{u"User"_s, 2}, {u"File"_s, u"Plan"_s}, {u"Filter"_s, u"PC <= 2"_s}, {u"JePokroc"_s, true}});
    const int machinePart = storeFilter(
        {{u"User"_s, 2}, {u"File"_s, u"Stroje"_s}, {u"Filter"_s, u"EvidCislo = 'M2'"_s}});
    dm->fftPlan.open();
    FilterDialog dialog(*context, services);
    attach(dialog);
    dialog.setTable(&dm->fftPlan);
    dialog.prepare();
    dialog.setPage(Page::Combi);
    EXPECT_FALSE(dialog.buttons().apply);

    // A kind part ticked but never chosen lets every kind through, so it is left out.
    dm->nxCombiDrUdr.open();
    dm->nxCombiDrUdr.setFilterText(u"Nazev = 'A'"_s);
    dm->nxCombiDrUdr.setFiltered(true);
    dialog.setCombiTicked(Slot::Kinds, true);
    pickOnOk(machinePart);
    ASSERT_TRUE(dialog.pickCombiPart(Slot::Machines));
    EXPECT_EQ(dialog.combi().machines.memo, u"EvidCislo = 'M2'"_s);

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(dialog.save());
    EXPECT_EQ(prompt.lastText(), u"Empty Filter!"_s);

    pickOnOk(planPart);
    ASSERT_TRUE(dialog.pickCombiPart(Slot::Plan));
    EXPECT_TRUE(dialog.combi().showsAnd());
    dialog.setCombiUseOr(true);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(dialog.save());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr WHERE JeCombi = ? AND CisPlan = ? AND CisStroje = ? "
                    u"AND CombiPodminka = 1 AND Filter = ? AND JePokroc = ? AND JeCombiDrUdr = ?"_s,
                    {true, planPart, machinePart, u"PC <= 2"_s, true, false}),
              1);

    dialog.setPage(Page::Combi);
    ASSERT_EQ(dialog.apply(), Outcome::Accepted);
    EXPECT_EQ(dialog.page(), Page::Advanced);
    EXPECT_EQ(dm->CombiMode, 1);
    EXPECT_FALSE(dm->nxCombiDrUdr.isFiltered());
    dialog.accept();
    ASSERT_TRUE(ListFilter::dataset(dm->fftPlan, prompt)(dialog.result));
    EXPECT_EQ(planItems(), (QStringList{}));  // PC 1 and 2 are items of M1
    dialog.setPage(Page::Combi);
    dialog.setCombiTicked(Slot::Plan, false);
    ASSERT_EQ(dialog.apply(), Outcome::Accepted);
    dialog.accept();
    ASSERT_TRUE(ListFilter::dataset(dm->fftPlan, prompt)(dialog.result));
    EXPECT_EQ(planItems(), (QStringList{u"M2A"_s, u"M2B"_s}));
}

TEST_P(StoredFiltersTest, MemoryTwinSharesItsFiltersAcrossListsAndKeepsItsOwnFlags)
{
    core::data::MemDataset first(u"first"_s);
    first.declareField(u"Nazev"_s, core::data::FieldType::String, 20);
    core::data::MemDataset second(u"second"_s);
    second.declareField(u"Nazev"_s, core::data::FieldType::String, 20);
    second.declareField(u"Pocet"_s, core::data::FieldType::Integer);

    FilterDialog plan(*context, services);
    plan.setTable(&dm->fftPlan);
    plan.prepare();
    FilterDialog dialog(*context, services, FilterDialog::Kind::Memory);
    attach(dialog);
    dialog.setTable(&first);
    dialog.prepare();
    EXPECT_FALSE(dialog.combiOffered());
    EXPECT_EQ(services.tables.CurrentTableName, u"Plan"_s);
    ASSERT_TRUE(dialog.addCondition(u"Nazev"_s, 0, u"X"_s));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(dialog.save());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UISFiltr WHERE File = '' OR File IS NULL"_s), 1);

    FilterDialog other(*context, services, FilterDialog::Kind::Memory);
    attach(other);
    other.setTable(&second);
    pickOnOk();
    services.tables.StoredFilterApplied = false;
    ASSERT_TRUE(other.ExecuteVV(false));
    EXPECT_EQ(other.result.Filter, u"Nazev = 'X'\r\n"_s);
    EXPECT_TRUE(services.memoryTables.StoredFilterApplied);
    EXPECT_FALSE(services.tables.StoredFilterApplied);
}

TEST_P(StoredFiltersTest, DialogTextCannotWidenTheRightsOfARestrictedUser)
{
    shell::RecordFilters filters(prompt, modules->context().filterCompiler);
    filters.lists.stroje = &dm->fftStroje;
    shell::UserFilterRights rights;
    rights.strojeRights = true;
    rights.Filtr = u"EvidCislo <> 'M3'"_s;
    filters.setUser(rights);
    dm->fftStroje.open();
    const auto list = ListFilter::recordFilter(
        dm->fftStroje, [&](const QString &text) { filters.OnFilterRecStroje(text); });

    FilterDialog dialog(*context, services);
    dialog.setTable(&dm->fftStroje);
    dialog.prepare();
    dialog.setPage(Page::Advanced);
    dialog.advancedEdited(u"Nazev = 'Lis ''A'' nový' or EvidCislo = 'M1'"_s);
    ASSERT_EQ(dialog.apply(), Outcome::Accepted);
    dialog.accept();
    ASSERT_TRUE(list(dialog.result));
    EXPECT_EQ(dm->fftStroje.recordCount(), 1); // M3 stays hidden
    EXPECT_EQ(dm->fftStroje[u"EvidCislo"_s].asString(), u"M1"_s);
}

TEST_P(StoredFiltersTest, StoredFilterFormSortsFindsAndChoosesRows)
{
    const int plain = storeFilter({{u"User"_s, 2}, {u"File"_s, u"Hlaseni"_s}, {u"Popis"_s, u"Zítra"_s},
                                   {u"Filter"_s, u"PorHlas = 1"_s}, {u"OsobniPor"_s, 2}});
    storeFilter({{u"User"_s, 2}, {u"File"_s, u"Hlaseni"_s}, {u"Popis"_s, u"Dnes"_s},
                 {u"Filter"_s, u"PorHlas = 2"_s}, {u"OsobniPor"_s, 5}, {u"JePokroc"_s, true}});
    storeFilter({{u"User"_s, 2}, {u"File"_s, u"Plan"_s}, {u"Popis"_s, u"Kombinace"_s},
                 {u"Filter"_s, u"PC = 1"_s}, {u"JeCombi"_s, true}, {u"JeCombiPlan"_s, true},
                 {u"JeCombiStroje"_s, true}, {u"JeCombiDrUdr"_s, true}, {u"CombiPodminka"_s, 1},
                 {u"OsobniPor"_s, 1}});
    bool fromMenu = false;
    core::data::TableDataset &stored = dm->fftUISfiltr;
    stored.open();
    StoredFilterBrowser browser(stored, prompt, &names, [&] { return fromMenu; });
    EXPECT_EQ(stored[u"Popis"_s].asString(), u"Kombinace"_s); // in personal order
    const StoredFilterBrowser::CombiPanel combi = browser.combiPanel();
    EXPECT_TRUE(combi.shown);
    EXPECT_EQ(combi.joinLabel, u"OR"_s);
    EXPECT_TRUE(combi.bracketsShown);
    EXPECT_TRUE(combi.andShown);

    EXPECT_EQ(browser.sortBy(u"Popis"_s), u"Popis"_s);
    stored.first();
    EXPECT_EQ(stored[u"Popis"_s].asString(), u"Dnes"_s);
    EXPECT_EQ(browser.sortBy(u"Filter"_s), u"Popis"_s); // no sort by other columns
    ASSERT_TRUE(browser.find(u"zítr"_s));
    EXPECT_EQ(stored[u"Cis"_s].asInt(), plain);
    EXPECT_FALSE(browser.showsFilterMemo());
    EXPECT_FALSE(browser.find(u"nic takového"_s));
    EXPECT_EQ(prompt.shown().size(), 1);

    EXPECT_TRUE(browser.doubleClickAccepts());
    fromMenu = true;
    EXPECT_FALSE(browser.doubleClickAccepts());

    ASSERT_TRUE(browser.find(u"Dnes"_s));
    EXPECT_TRUE(browser.showsFilterMemo());
    stored.edit();
    stored[u"Filter"_s] = u"  "_s;
    EXPECT_FALSE(browser.accept());
    EXPECT_EQ(prompt.lastText(), u"Empty Filter!"_s);
    EXPECT_FALSE(stored.isEditing());
    EXPECT_EQ(names.name(u"Hlaseni"_s), QString());
    ASSERT_TRUE(browser.accept());
    EXPECT_EQ(names.entry(u"Hlaseni"_s).name, u"Dnes"_s);
    EXPECT_TRUE(names.entry(u"Hlaseni"_s).advanced);
    EXPECT_EQ(names.chartsName(), u"Dnes"_s);
    EXPECT_EQ(browser.caption(), u"Předdefinované uložené filtry [Hlaseni]"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(StoredFiltersTest);

} // namespace
