#include "PeopleFixture.h"

#include "core/data/TableDataset.h"
#include "people/forms/TfrmCisPovolenkyHlas.h"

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
    EXPECT_EQ(stored(u"CisPovolenkyHlas"_s, u"CisUdaj"_s, u"Hodnota = ?"_s, {u"svářečské brýle"_s})
                  .toString(),
              u"2_4"_s);

    // Once any row exists nothing is added, even for an item left empty.
    db().exec(u"DELETE FROM CisPovolenkyHlas WHERE CisUdaj = '0_10'"_s);
    openFromMenu(u"VbrypropovolenkyFeltrona1"_s, [](QWidget &) {});
    EXPECT_EQ(count(u"CisPovolenkyHlas"_s), 20);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PermitChoicesTest);
