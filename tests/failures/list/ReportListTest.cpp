/*
 * Covers what decides which failure reports a list shows and how its rows look. State filters are
 * turned into expressions, combined with the user's rights by RecordFilters and run against the
 * real report dataset. Stored filters and the comfort filter are read back from their tables, as
 * menu captions and as one combined expression. The row colours are computed from plain values, so
 * that test uses neither the database nor the fixture.
 */
#include "ModuleFixture.h"

#include "core/data/DatasetFilter.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRules.h"
#include "failures/list/ComfortFilter.h"
#include "failures/list/ReportRowColours.h"
#include "failures/list/ReportStateFilter.h"
#include "failures/list/UserListFilters.h"
#include "shell/RecordFilters.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using failures::ReportStateFilter;

namespace {

class ReportListTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s,          u"UisParam"_s,     u"UiStRightFiltry"_s, u"Param"_s,
                      u"Stroje"_s,       u"Hlaseni"_s,      u"TypHlas"_s,         u"CisTypRes"_s,
                      u"PovUdajeTypHlas"_s, u"DokumentyHla"_s, u"HlaseniMat"_s,   u"Typ1"_s,
                      u"NaklStrediska"_s, u"Pracovnici"_s,  u"RozbTyp2"_s,        u"CisTeam"_s,
                      u"MatCis"_s,       u"Plan"_s,         u"SkMod"_s,           u"BodyOdstavky"_s,
                      u"Umisteni"_s,     u"Rizika"_s,       u"Typ2"_s,            u"Typ3"_s,
                      u"Typ4"_s,         u"CisDrPnastr"_s,  u"KomfortFiltr"_s,    u"UISFiltr"_s});
        // The apostrophe in the login makes the filter on the author depend on correct quoting.
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"o'brien"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"Param"_s, {{u"AutoMimoProvoz"_s, false}});
        // The modules container creates and owns these objects; the fixture keeps plain pointers
        // to them. The tables and the user row come first, because copyLoggedUser(5) refers to
        // that user.
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        diag = &modules->create<TDMdiag>();
    }

    void report(int number, bool resolved, bool postponed, bool takenOver, const QString &centre,
                const QString &author)
    {
        insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, number},
                                 {u"EvidCislo"_s, u"L-1"_s},
                                 {u"Vyrizeno"_s, resolved},
                                 {u"Odsunuto"_s, postponed},
                                 {u"Prevzato"_s, takenOver},
                                 {u"NaklStredisko"_s, centre},
                                 {u"Kdo"_s, author}});
    }

    QList<int> shownReports()
    {
        auto &reports = diag->fftHlaseniAll;
        reports.setFiltered(true);
        // The dataset is opened by the first call only. Later calls find it open, so a changed
        // filter has to take effect on an active dataset.
        if (!reports.isActive())
            reports.open();
        QList<int> numbers;
        // Numbers are collected in dataset order, and the comparison with the expected list
        // depends on that order.
        for (reports.first(); !reports.eof(); reports.next())
            numbers.append(reports[u"PorHlas"_s].asInt());
        return numbers;
    }

    TDM *dm = nullptr;
    TDMdiag *diag = nullptr;
};

TEST_P(ReportListTest, StateFiltersKeepToTheUsersRights)
{
    report(1, false, false, false, u"10"_s, u"o'brien"_s);
    report(2, false, false, false, u"20"_s, u"o'brien"_s); // outside the rights
    report(3, true, false, false, u"10"_s, u"novak"_s);
    report(4, true, false, true, u"10"_s, u"novak"_s);
    // Differs from the login in letter case and is still expected among the user's own reports.
    report(5, false, true, false, u"10"_s, u"O'Brien"_s);
    // Lacks the apostrophe, so it belongs to another author.
    report(6, false, false, false, u"10"_s, u"obrien"_s);
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"StrojeRights"_s, true}});
    // Limits user 5 to centre 10, which is why report 2 appears in none of the expected lists.
    insertRow(u"UiStRightFiltry"_s, {{u"KODUIS"_s, 5}, {u"Filtr"_s, u"NaklStredisko = '10'"_s}});

    shell::RecordFilters filters(prompt, core::data::DatasetFilter::compiler(db().dialect(), clock));
    // The dataset is attached and the rights are loaded before the first filter is set, since each
    // result below depends on both.
    filters.lists.hlaseni = &diag->fftHlaseniAll;
    filters.setUser(shell::UserFilterRights::load(db(), 5, 2));

    struct Case
    {
        ReportStateFilter::State state;
        QString expression;
        QList<int> shown;
    };
    const QString login = dm->loggedUserName();
    // The first expression contains OR, so the rights must apply to it as a whole. Read as
    // "Vyrizeno = false OR (Odsunuto = true AND centre 10)", it would let in report 2, which is
    // unresolved but in centre 20. Report 4 is resolved and taken over, so no case shows it.
    const Case cases[] = {
        {ReportStateFilter::State::Unresolved, u"Vyrizeno = false OR Odsunuto = true"_s, {1, 5, 6}},
        {ReportStateFilter::State::ResolvedNotTakenOver, u"Vyrizeno = true and Prevzato = false"_s, {3}},
        {ReportStateFilter::State::NotTakenOver, u"Prevzato = false"_s, {1, 3, 5, 6}},
        {ReportStateFilter::State::WrittenByMe, u"Kdo = 'o''brien'"_s, {1, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression.toStdString());
        const QString expression = ReportStateFilter::expression(c.state, login);
        EXPECT_EQ(expression, c.expression);
        // A new expression replaces the previous one. If they added up, the second case would
        // require reports both unresolved or postponed and resolved, and report 3 would be
        // missing.
        filters.OnFilterRecHlaseni(expression);
        EXPECT_EQ(shownReports(), c.shown);
    }
    EXPECT_EQ(ReportStateFilter::defaultFilter(), u"Prevzato = false"_s);
    // The caption shows the login as it is; only the expression doubles the apostrophe.
    EXPECT_EQ(ReportStateFilter::writtenByMeCaption(login), u"Zapsal = o'brien"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(ReportListTest, OnlyTheFirstThreeStoredFiltersByPersonalOrderAreOffered)
{
    const auto stored = [&](int cis, int user, const QString &file, QVariant order,
                            const QString &name, const QString &filter) {
        insertRow(u"UISFiltr"_s, {{u"Cis"_s, cis},
                                  {u"User"_s, user},
                                  {u"File"_s, file},
                                  {u"OsobniPor"_s, order},
                                  {u"Popis"_s, name},
                                  {u"Filter"_s, filter}});
    };
    // Longer than 50 characters, to show where a caption made from the filter text is cut.
    const QString longFilter = u"Vyrizeno = false AND NaklStredisko = '10' AND TypHlas = 'PORUCHA'"_s;
    stored(1, 5, u"Hlaseni"_s, 40, u"čtvrtý"_s, u"a"_s);
    // Without a name, the caption falls back to the filter text.
    stored(2, 5, u"Hlaseni"_s, 10, QString(), longFilter);
    stored(3, 5, u"Hlaseni"_s, 30, u"třetí"_s, u"c"_s);
    stored(4, 5, u"Hlaseni"_s, 50, u"pátý"_s, u"e"_s);
    stored(12, 5, u"Hlaseni"_s, 20, u"druhý"_s, u"b"_s);
    // This row and the next have order 1 and would lead the list if the user or the file were
    // ignored.
    stored(6, 6, u"Hlaseni"_s, 1, u"cizí"_s, u"x"_s);
    stored(7, 5, u"Stroje"_s, 1, u"stroje"_s, u"x"_s);

    const auto entries = failures::UserListFilters::entries(db(), 5, u"Hlaseni"_s);
    // Sorted by OsobniPor, the user's filters are 2 (10), 12 (20), 3 (30), 1 (40) and 4 (50), so
    // the last two fall away. The captions carry the Cis number, not the position.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].caption, u"[2] "_s + longFilter.left(50));
    EXPECT_EQ(entries[1].caption, u"[12] druhý"_s);
    EXPECT_EQ(entries[2].caption, u"[3] třetí"_s);
    // A menu may put an accelerator mark inside the number, so "[1&2]" still has to be read as 12.
    // A caption without brackets gives 0.
    EXPECT_EQ(failures::UserListFilters::numberOf(u"[1&2] druhý"_s), 12);
    EXPECT_EQ(failures::UserListFilters::numberOf(u"&[3] třetí"_s), 3);
    EXPECT_EQ(failures::UserListFilters::numberOf(u"bez čísla"_s), 0);
}

TEST_P(ReportListTest, TheComfortFilterGivesOneExpressionOfMachinesAndTheirModules)
{
    failures::ComfortFilter comfort(modules->context(), 5);
    EXPECT_EQ(comfort.expression(), QString());

    // Adding a machine returns a positive key, which its modules are then filed under; removing
    // one returns 0.
    const int press = comfort.toggleMachine(u"L-01"_s);
    ASSERT_GT(press, 0);
    comfort.toggleModule(u"M1"_s, press);
    comfort.toggleModule(u"M2"_s, press);
    const int other = comfort.toggleMachine(u"P-7"_s);
    // The modules of one machine are joined by OR and tied to it by AND, and the machines are
    // joined by OR. A machine without modules is left as a single condition.
    EXPECT_EQ(comfort.expression(),
              u"(([EvidCislo] = 'L-01') AND ([KodModul] = 'M1' OR [KodModul] = 'M2')) OR ([EvidCislo] = 'P-7')"_s);

    // A module before its machine is refused.
    comfort.toggleModule(u"M3"_s, 0);
    // Key 0 means that no machine was picked, so M3 is not added and the user gets this message.
    EXPECT_EQ(prompt.lastText(), u"Nejprve vyberte stroj!"_s);

    // A module already picked under another machine goes away instead.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // M2 is filed under the first machine. Toggling it under the second removes it after the
    // question and does not move it, so P-7 stays without modules.
    comfort.toggleModule(u"M2"_s, other);
    EXPECT_EQ(comfort.expression(),
              u"(([EvidCislo] = 'L-01') AND ([KodModul] = 'M1')) OR ([EvidCislo] = 'P-7')"_s);

    // Removing a machine takes its modules with it; a quote stays one value.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // M1 was still filed under this machine, so the deletion has to reach the module rows too, as
    // the count below confirms.
    EXPECT_EQ(comfort.toggleMachine(u"L-01"_s), 0);
    comfort.toggleMachine(u"O'X"_s);
    EXPECT_EQ(comfort.expression(), u"([EvidCislo] = 'P-7') OR ([EvidCislo] = 'O''X')"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM KomfortFiltr WHERE Soubor = 'Moduly'"_s).toInt(), 0);

    // The rows are the user's own and stay for the next time.
    failures::ComfortFilter again(modules->context(), 5);
    // A second object for the same user builds the same expression from the stored rows, without
    // sharing memory with the first.
    EXPECT_EQ(again.expression(), comfort.expression());
    failures::ComfortFilter someoneElse(modules->context(), 6);
    EXPECT_EQ(someoneElse.expression(), QString());

    // Clearing also asks, so the Yes has to be waiting before the call.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    again.clear();
    EXPECT_EQ(again.expression(), QString());
}

VELMARIS_INSTANTIATE_BACKENDS(ReportListTest);

// Row colours, later rules overriding earlier ones.
TEST(ReportRowColoursTest, RowsAreColouredByState)
{
    using failures::ReportRowColours;
    using failures::ReportRowLook;
    // In a type's colour this value means that no colour was set, and the list's own colours apply
    // instead.
    constexpr int tooltip = core::modules::tdmdiag::FailureReportRules::tooltipBackground;
    failures::ReportListColours param;
    // Nearly every colour here is a different number, so a wrong result shows which rule was
    // applied.
    param.resolved = 0x00FF00, param.resolvedFont = 0x000001;
    param.unresolved = 0x0000FF, param.unresolvedFont = 0x000002;
    param.postponed = 0x00FFFF, param.postponedFont = 0x000003;
    param.newAfterCheck = 0x111111, param.postponedAfterCheck = 0x222222;
    // The current time is passed in rather than read from a clock, so a check date of yesterday
    // has always passed.
    const QDateTime now(QDate(2024, 3, 26), QTime(9, 0));
    const QDateTime yesterday = now.addDays(-1);

    struct Case
    {
        const char *what;
        failures::ReportRowState row;
        bool byCheckDate;
        ReportRowLook look;
    };
    failures::ReportRowState resolved;
    resolved.vyrizeno = true;
    // A type colour is set to prove that a resolved row ignores it and takes the resolved colours.
    resolved.typeColour = 0x123456;
    failures::ReportRowState takenOver = resolved;
    takenOver.prevzato = true;
    takenOver.hasResolutionType = true;
    // Also expected to be ignored, as a report taken over comes out black on white.
    takenOver.resolutionColour = 0x654321;
    failures::ReportRowState fresh;
    fresh.typeColour = tooltip; // the type has no colour
    failures::ReportRowState typed;
    typed.typeColour = 0x0A0B0C;
    typed.typeFont = 0x0C0B0A;
    failures::ReportRowState freshAfterCheck = fresh;
    // Same as the row without a type colour except for the passed check date, which matters only
    // when the switch is on.
    freshAfterCheck.kontrolaDne = yesterday;
    failures::ReportRowState postponed;
    postponed.odsunuto = true;
    postponed.kontrolaDne = yesterday;
    failures::ReportRowState postponedTyped = postponed;
    postponedTyped.hasResolutionType = true;
    postponedTyped.resolutionColour = 0x333333;
    postponedTyped.resolutionFont = 0x444444;
    // Once the check date has passed, these replace both the type's ordinary colours and the
    // list's colours, even with the switch off.
    postponedTyped.resolutionAfterCheck = 0x555555;
    postponedTyped.resolutionAfterCheckFont = 0x666666;
    failures::ReportRowState postponedTypedNoColour = postponedTyped;
    // With both backgrounds unset, the type's fonts are ignored as well and the plain postponed
    // colours return. The switch is on in that case, yet the list's after-check colour is not
    // used.
    postponedTypedNoColour.resolutionColour = tooltip;
    postponedTypedNoColour.resolutionAfterCheck = tooltip;
    failures::ReportRowState returned = postponed;
    // The check date is removed so that only the returned state affects the look.
    returned.kontrolaDne = {};
    returned.jeVraceno = true;

    // Each look gives background, font and two flags. The first flag is true for new and returned
    // rows, the second for the returned row alone. With the switch on, a new row changes only its
    // background to 0x111111 and keeps font 0x000002, while a postponed one also changes its font,
    // to 0x000000.
    const Case cases[] = {
        {"resolved", resolved, false, {0x00FF00, 0x000001, false, false}},
        {"resolved and taken over", takenOver, true, {0xFFFFFF, 0x000000, false, false}},
        {"new, type without colour", fresh, false, {0x0000FF, 0x000002, true, false}},
        {"new, type colour", typed, false, {0x0A0B0C, 0x0C0B0A, true, false}},
        {"new, check passed, switch off", freshAfterCheck, false, {0x0000FF, 0x000002, true, false}},
        {"new, check passed, switch on", freshAfterCheck, true, {0x111111, 0x000002, true, false}},
        {"postponed, no type, switch off", postponed, false, {0x00FFFF, 0x000003, false, false}},
        {"postponed, no type, switch on", postponed, true, {0x222222, 0x000000, false, false}},
        {"postponed, type after check, switch off", postponedTyped, false, {0x555555, 0x666666, false, false}},
        {"postponed, type without colours", postponedTypedNoColour, true, {0x00FFFF, 0x000003, false, false}},
        {"postponed and returned", returned, false, {0x00FFFF, ReportRowColours::blue, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The settings object is shared by all cases, so the switch has to be set again on each
        // pass.
        param.byCheckDate = c.byCheckDate;
        // The looks are compared as a whole, so a failure does not print the differing value; the
        // trace text tells which case it was.
        EXPECT_TRUE(ReportRowColours::look(c.row, param, now) == c.look);
    }
}

} // namespace
