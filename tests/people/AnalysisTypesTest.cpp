/*
 * Exercises the dialog of four levels of analysis types, both opened from the menu as an editable
 * list and opened by the shell as a picker of one level. Each level has its own table, grid and
 * tab; tabs count from 0 and levels from 1, so tab index 1 is level 2. The dialogs are modal, so
 * the work on them is done in callbacks handed over before the dialog opens, and outcomes are
 * carried out in local flags or read from the database afterwards.
 */
#include "PeopleFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "people/forms/TfrmRozbTyp.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using people::TfrmRozbTyp;

namespace {

class AnalysisTypesTest : public peopletest::PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the inserts would run on an unprepared fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Fills RozbTyp1 to RozbTyp4 with T1 and T2; the record counts of 1 and 2 further down
        // rest on these two rows.
        for (int level = 1; level <= 4; ++level)
            for (const QString &code : {u"T1"_s, u"T2"_s})
                insertRow(u"RozbTyp"_s + QString::number(level),
                          {{u"Typ"_s, code}, {u"Nazev"_s, QString(u"Typ "_s + code)}});
    }
    core::modules::TDMdiag &diag() { return module<core::modules::TDMdiag>(); }
};

TEST_P(AnalysisTypesTest, FromTheMenuADoubleClickKeepsTheListAndTheFindEditLeavesTheTeam)
{
    bool stillOpen = false;
    openFromMenu(u"Rozborovtypyhlen1"_s, [&](QWidget &modal) {
        auto &types = dynamic_cast<TfrmRozbTyp &>(modal);
        EXPECT_EQ(types.activeLevel(), 1);
        Q_EMIT types.grid(1)->rowDoubleClicked(types.activeList().recNo());
        // Noted while the callback still runs, because the dialog is finished by the time the flag
        // is checked.
        stillOpen = types.isVisible();

        types.tabs()->setCurrentIndex(1);
        // Clicking the Team title moves the find edit to that field. Returning to level 1 must set
        // both the field and its label back to Typ.
        types.titleClicked(2, types.grid(2)->columnOf(u"Team"_s));
        EXPECT_EQ(types.finder()->DataField(), u"Team"_s);
        types.tabs()->setCurrentIndex(0);
        EXPECT_EQ(types.finder()->DataField(), u"Typ"_s);
        EXPECT_EQ(types.finderLabel()->text(), u"Typ"_s);

        // Level 2's team from the team list.
        types.tabs()->setCurrentIndex(1);
        // Registered before chooseTeam, which shows the list during its call. The last team is
        // picked, and B is what must be stored for T1.
        onModal<ui::forms::CodeListDialog>([](ui::forms::CodeListDialog &teams) {
            teams.dataset().last();
            teams.okButton()->click();
        });
        EXPECT_TRUE(types.chooseTeam());
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(stored(u"RozbTyp2"_s, u"Team"_s, u"Typ = 'T1'"_s, {}).toString(), u"B"_s);
}

TEST_P(AnalysisTypesTest, AnInputFilterWithTodayInAnyCaseIsResolvedAndAnnounced)
{
    insertRow(u"UISFiltr"_s, {{u"User"_s, 1},
                              {u"File"_s, u"RozbTyp3"_s},
                              {u"Filter"_s, u"Typ = 'T2' AND Nazev <> '(TODAY)'"_s},
                              {u"JeVstupni"_s, true}});
    openFromMenu(u"Rozborovtypyhlen1"_s, [&](QWidget &modal) {
        auto &types = dynamic_cast<TfrmRozbTyp &>(modal);
        // The filter is stored for RozbTyp3, so the notice has to follow the active tab.
        EXPECT_FALSE(types.inputNotice()->isVisibleTo(&types)) << "level 1 has none";
        types.tabs()->setCurrentIndex(2);
        EXPECT_TRUE(types.inputNotice()->isVisibleTo(&types));
        EXPECT_EQ(types.inputNotice()->text(), u"Aplikován vstupní filtr!"_s);
        EXPECT_TRUE(types.filterLamp()->lit());
        EXPECT_EQ(diag().fftRozbTyp3.recordCount(), 1);
        // The placeholder must be gone from the text, whatever its case. The name "Typ T2" differs
        // from any date, so the second condition holds and T2 is the one record counted.
        EXPECT_FALSE(diag().fftRozbTyp3.filterText().contains(u"today"_s, Qt::CaseInsensitive))
            << diag().fftRozbTyp3.filterText().toStdString();
        // Clicking the lit lamp drops the filter, which brings T1 back and takes the notice away.
        types.filterLamp()->lamp()->click();
        EXPECT_EQ(diag().fftRozbTyp3.recordCount(), 2);
        EXPECT_FALSE(types.inputNotice()->isVisibleTo(&types));
    });
}

TEST_P(AnalysisTypesTest, APickerOfOneLevelStandsOnTheCodeAndADoubleClickChooses)
{
    bool accepted = false;
    onModal<TfrmRozbTyp>([&](TfrmRozbTyp &types) {
        EXPECT_EQ(types.activeLevel(), 4);
        EXPECT_FALSE(types.tabs()->isTabVisible(0));
        EXPECT_EQ(types.activeList().field(u"Typ"_s).asString(), u"T2"_s);
        // Connected before the double click, so that the acceptance it causes is caught. In the
        // list opened from the menu, the same double click leaves the dialog open.
        QObject::connect(&types, &QDialog::accepted, [&] { accepted = true; });
        Q_EMIT types.grid(4)->rowDoubleClicked(types.activeList().recNo());
    });
    // The argument holds the level and the code to stand on, separated by a tab.
    window->shell().screens.open(u"TfrmRozbTyp"_s, u"4\tT2"_s);
    EXPECT_TRUE(accepted);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(AnalysisTypesTest);
