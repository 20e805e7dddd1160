/*
 * Opens the permit choice lists from the menu and checks their starting values, the item a new row
 * gets from the current tab, and the headings an administrator may rename. Both tests open the
 * dialog twice, since what matters is what the second opening reads back from the database or
 * leaves alone there.
 */
#include "PeopleFixture.h"

#include "core/data/TableDataset.h"
#include "people/forms/TfrmCisPovolenkyHlas.h"

#include <QLabel>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using people::TfrmCisPovolenkyHlas;

namespace {

class PermitChoicesTest : public peopletest::PeopleTest
{
};

TEST_P(PermitChoicesTest, AnEmptyTableGetsTheStartingValuesOnceAndNewRowsTakeTheTabsItem)
{
    openFromMenu(u"VbrypropovolenkyFeltrona1"_s, [&](QWidget &modal) {
        auto &lists = dynamic_cast<TfrmCisPovolenkyHlas &>(modal);
        EXPECT_EQ(count(u"CisPovolenkyHlas"_s), 34);
        EXPECT_EQ(lists.table().filterText(), u"[CisUdaj] = '0_10'"_s);
        EXPECT_EQ(lists.table().recordCount(), 15);

        lists.tabs()->setCurrentIndex(5);
        EXPECT_EQ(lists.tabs()->tabText(5), u"Ochrana očí"_s);
        EXPECT_EQ(lists.table().recordCount(), 2);
        lists.table().insert();
        lists.table().field(u"Hodnota"_s).setValue(u"svářečské brýle"_s);
        lists.table().post();
        lists.accept();
    });
    // The test set only the text of the new row, so 2_4 can only have come from the tab that was
    // current at the insert.
    EXPECT_EQ(stored(u"CisPovolenkyHlas"_s, u"CisUdaj"_s, u"Hodnota = ?"_s, {u"svářečské brýle"_s})
                  .toString(),
              u"2_4"_s);

    // Once any row exists nothing is added, even for an item left empty.
    db().exec(u"DELETE FROM CisPovolenkyHlas WHERE CisUdaj = '0_10'"_s);
    openFromMenu(u"VbrypropovolenkyFeltrona1"_s, [](QWidget &) {});
    // 34 starting rows and the added one make 35; the delete takes the 15 rows of 0_10, which
    // leaves 20. Seeding a second time would raise the count.
    EXPECT_EQ(count(u"CisPovolenkyHlas"_s), 20);
}

TEST_P(PermitChoicesTest, AnAdministratorsHeadingCaptionIsStoredAndReadForItsLanguageOnly)
{
    openFromMenu(u"VbrypropovolenkyFeltrona1"_s, [&](QWidget &modal) {
        auto &lists = dynamic_cast<TfrmCisPovolenkyHlas &>(modal);
        EXPECT_EQ(lists.heading(6)->actions().size(), 1) << "Edit for an administrator";
        EXPECT_TRUE(lists.heading(7)->actions().isEmpty()) << "not stored, not offered";
        prompt.queueInput(u"Brýle a štíty (2_4)"_s);
        EXPECT_TRUE(lists.renameHeading(6));
    });
    // Six rows exist after a single rename, so the stored captions cover more than the renamed
    // heading.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FormCaption WHERE Form = ? AND Lang = 1"_s,
                          {u"frmCisPovolenkyHlas"_s})
                  .toInt(),
              6);
    // A row another language left for the form is not read.
    insertRow(u"FormCaption"_s, {{u"Lang"_s, 2},
                                 {u"Form"_s, u"frmCisPovolenkyHlas"_s},
                                 {u"Index"_s, 6},
                                 {u"Name"_s, u"Label6"_s},
                                 {u"OwnCaption"_s, u"Eye protection"_s}});
    openFromMenu(u"VbrypropovolenkyFeltrona1"_s, [&](QWidget &modal) {
        auto &lists = dynamic_cast<TfrmCisPovolenkyHlas &>(modal);
        // The foreign row has the same form and index, so a read that ignored the language could
        // show its text here.
        EXPECT_EQ(lists.heading(6)->text(), u"Brýle a štíty (2_4)"_s);
        EXPECT_EQ(lists.heading(5)->text(), u"Ochrana hlavy (2_3)"_s);
    });
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PermitChoicesTest);
