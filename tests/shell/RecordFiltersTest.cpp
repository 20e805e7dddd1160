/*
 * Checks how the filter of a list's caller is combined with the rights filter stored for the user.
 * The fixture holds four machines, a dataset sorted by number and the filter service; a test
 * stores the rights, loads them into the service, sends a caller's filter and reads back the
 * visible machines. The cases cover caller texts that do not compile, broken rights filters,
 * administrators, hidden machines and a second list with its own rights.
 */
#include "ShellDatabase.h"

#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"
#include "shell/RecordFilters.h"

using namespace Qt::StringLiterals;

namespace {

class RecordFiltersTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Stroje"_s});
        // S1, S2 and N1 belong to centre 10 and S3 to centre 20; S2 is out of operation and N1 is
        // a tool. Each rule under test thus removes a different set.
        addMachine(u"S1"_s, u"10"_s);
        addMachine(u"S2"_s, u"10"_s, true);
        addMachine(u"S3"_s, u"20"_s);
        addMachine(u"N1"_s, u"10"_s, false, true);
        stroje = std::make_unique<core::data::TableDataset>(
            db(), *core::schema::findTable(u"Stroje"_s), u"fftStroje"_s);
        stroje->setFilterCompiler(compiler());
        // The order by number makes the results comparable as lists: N1, S1, S2, S3.
        stroje->setIndexName(u"byEvidCisloAsc"_s);
        stroje->open();
        filters = std::make_unique<shell::RecordFilters>(prompt, compiler());
        // The service gets a plain pointer and the fixture keeps the dataset. The dataset is
        // declared before the service and so is destroyed after it.
        filters->lists.stroje = stroje.get();
    }

    // The dataset and the service get compilers made from the same dialect and clock, so both read
    // a filter text alike.
    core::data::FilterCompiler compiler()
    {
        return core::data::DatasetFilter::compiler(db().dialect(), clock);
    }

    void addMachine(const QString &number, const QString &centre, bool outOfOperation = false,
                    bool tool = false)
    {
        db().exec(
            u"INSERT INTO Stroje (EvidCislo, Nazev, NaklStredisko, JeMimoProvoz, JeNastroj) VALUES (?, 'n', ?, ?, ?)"_s,
            {number, centre, outOfOperation, tool});
    }

    // User 5, restricted to the machines of his rights filter.
    void restrictUser(const QString &rightsFilter, bool autoMimoProvoz = false)
    {
        db().exec(u"INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (5, ?)"_s, {true});
        db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (5, ?)"_s, {rightsFilter});
        db().exec(u"UPDATE Param SET AutoMimoProvoz = ?"_s, {autoMimoProvoz});
        // The rights are read here, after the rows above were written; rows changed later need
        // another load. The last argument is the role: 3 is restricted, while the administrator
        // test passes 1.
        filters->setUser(shell::UserFilterRights::load(db(), 5, 3));
    }

    // Turns filtering on before it walks the dataset, because the service sets the filter without
    // switching it on.
    QStringList shownMachines()
    {
        stroje->setFiltered(true);
        QStringList numbers;
        for (stroje->first(); !stroje->eof(); stroje->next())
            numbers.append(stroje->field(u"EvidCislo"_s).asString());
        return numbers;
    }

    std::unique_ptr<core::data::TableDataset> stroje;
    std::unique_ptr<shell::RecordFilters> filters;
};

TEST_P(RecordFiltersTest, RestrictedUserSeesOnlyHisCentreWhateverTheCallerPasses)
{
    restrictUser(u"NaklStredisko='10'"_s);
    struct Case
    {
        QString caller;
        QStringList expected;
    };
    // Both filters must hold, and the caller's text counts as one unit. In the last row (S3 or S1)
    // and centre 10 leaves S1; without brackets AND would bind to S1 alone and S3 would show up.
    // An empty caller text leaves the rights filter by itself.
    const std::vector<Case> cases = {
        {u"JeNastroj = false"_s, {u"S1"_s, u"S2"_s}},
        {QString(), {u"N1"_s, u"S1"_s, u"S2"_s}},
        {u"NaklStredisko = '20'"_s, {}},
        {u"EvidCislo = 'S3' OR EvidCislo = 'S1'"_s, {u"S1"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caller.toStdString());
        filters->OnFilterRecStroje(c.caller);
        EXPECT_EQ(shownMachines(), c.expected);
    }
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(RecordFiltersTest, CallerTextCannotWidenTheRightsFilter)
{
    restrictUser(u"NaklStredisko='10'"_s);
    // These texts close a bracket early and open another. Placed unchecked into (caller) AND
    // (rights), the second would read (1=1) OR (1=1) AND (...), which is valid and true for all
    // machines, as AND binds tighter than OR. The caller's text therefore has to be rejected on
    // its own account.
    for (const QString &attack :
         {u"x') OR (1=1"_s, u"1=1) OR (1=1"_s, u"EvidCislo = 'S3') OR (NaklStredisko = '20'"_s}) {
        SCOPED_TRACE(attack.toStdString());
        // Forgets the message of the previous round, so the count of one below belongs to this
        // text.
        prompt.clear();
        filters->OnFilterRecStroje(attack);
        const QStringList shown = shownMachines();
        EXPECT_FALSE(shown.contains(u"S3"_s));
        EXPECT_EQ(shown, (QStringList{u"N1"_s, u"S1"_s, u"S2"_s}))
            << "falls back to the rights filter alone";
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_TRUE(prompt.lastText().startsWith(u"Filter error:\r\n"_s));
        // The message quotes the combined filter, which ends with the rights part in its own
        // brackets.
        EXPECT_TRUE(prompt.lastText().endsWith(u") AND (NaklStredisko='10')]"_s));
        EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Error);
    }
}

TEST_P(RecordFiltersTest, AdministratorGetsTheCallersFilterOnly)
{
    restrictUser(u"NaklStredisko='10'"_s);
    // Same user and same stored rows, loaded again with role 1: the rights filter exists but is
    // not applied, so S3 shows too.
    filters->setUser(shell::UserFilterRights::load(db(), 5, 1));
    filters->OnFilterRecStroje(u"JeNastroj = false"_s);
    EXPECT_EQ(shownMachines(), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s}));
    filters->OnFilterRecStroje(QString());
    EXPECT_EQ(shownMachines(), (QStringList{u"N1"_s, u"S1"_s, u"S2"_s, u"S3"_s}));
}

TEST_P(RecordFiltersTest, AUserWithoutMachineRightsIsNotRestricted)
{
    // A rights filter is stored, but no UisParam row switches machine rights on, so the filter has
    // no effect and S3 of centre 20 is shown. The doubled quotes are SQL escapes and store '10'.
    db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (5, 'NaklStredisko=''10''')"_s);
    filters->setUser(shell::UserFilterRights::load(db(), 5, 3));
    filters->OnFilterRecStroje(u"NaklStredisko = '20'"_s);
    EXPECT_EQ(shownMachines(), QStringList{u"S3"_s});
}

TEST_P(RecordFiltersTest, OutOfOperationMachinesHiddenWhenTheSettingSaysSo)
{
    // With the setting on, S2 drops out although it lies in the user's own centre; the condition
    // is added to the rights and the caller's filter.
    restrictUser(u"NaklStredisko='10'"_s, true);
    filters->OnFilterRecStroje(QString());
    EXPECT_EQ(shownMachines(), (QStringList{u"N1"_s, u"S1"_s}));
    filters->OnFilterRecStroje(u"JeNastroj = false"_s);
    EXPECT_EQ(shownMachines(), QStringList{u"S1"_s});
}

TEST_P(RecordFiltersTest, ARightsFilterTheLanguageRejectsShowsNothing)
{
    // The text breaks off after AND and cannot be compiled. There is no rights filter to fall back
    // on, so the list must end up empty and not show all machines.
    restrictUser(u"NaklStredisko='10' AND"_s);
    filters->OnFilterRecStroje(u"JeNastroj = false"_s);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Filter error:\r\n"_s));
    EXPECT_TRUE(shownMachines().isEmpty());
}

TEST_P(RecordFiltersTest, TheServiceNeverSwitchesFilteringOn)
{
    restrictUser(u"NaklStredisko='10'"_s);
    filters->OnFilterRecStroje(u"JeNastroj = false"_s);
    EXPECT_FALSE(stroje->isFiltered());
    // The filter text holds the caller's part alone, so the rights condition does not appear in it
    // even for a restricted user.
    EXPECT_EQ(stroje->filterText(), u"JeNastroj = false"_s);
    EXPECT_TRUE(stroje->filterOptions().caseInsensitive);
}

TEST_P(RecordFiltersTest, EachListUsesItsOwnRightsFilterAndGate)
{
    createTables({u"Pracovnici"_s});
    // Machines unrestricted; workers restricted by the worker setting and filter.
    db().exec(u"UPDATE Param SET JeFiltrPrac = ?"_s, {true});
    // The two filters pick different workers: by surname 1 and 3, by number 1 and 2. The expected
    // 1 and 2 prove that the workers' list uses FiltrPrac.
    db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr, FiltrPrac) VALUES (5, ?, ?)"_s,
              {u"Prijmeni = 'Novák'"_s, u"OsobniCislo < 3"_s});
    db().exec(
        u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno) VALUES (1, 'Novák', 'A'), (2, 'Dvořák', 'B'), (3, 'Novák', 'C')"_s);
    core::data::TableDataset prac(db(), *core::schema::findTable(u"Pracovnici"_s));
    prac.setFilterCompiler(compiler());
    prac.open();
    // The list has to be attached before its filter method is called below.
    filters->lists.prac = &prac;
    filters->setUser(shell::UserFilterRights::load(db(), 5, 3));

    filters->OnFilterRecPrac(u"Jmeno <> 'X'"_s);
    prac.setFiltered(true);
    QStringList shown;
    for (prac.first(); !prac.eof(); prac.next())
        shown.append(prac.field(u"OsobniCislo"_s).asString());
    EXPECT_EQ(shown, (QStringList{u"1"_s, u"2"_s}));

    // The switch for workers does not restrict machines: without StrojeRights the Filtr text is
    // ignored and S3 appears, with no error message.
    filters->OnFilterRecStroje(u"NaklStredisko = '20'"_s);
    EXPECT_EQ(shownMachines(), QStringList{u"S3"_s});
    EXPECT_TRUE(prompt.shown().isEmpty());
}

VELMARIS_INSTANTIATE_BACKENDS(RecordFiltersTest);

} // namespace
