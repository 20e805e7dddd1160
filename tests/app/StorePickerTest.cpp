#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/StorePickerDialog.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetGrid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;

class StorePickerTest : public ScreenTest
{
protected:
    void chooseAndConfirm(stock::TfrmVyberSklad &picker, int row)
    {
        picker.grid()->setCurrentIndex(
            picker.grid()->model()->index(row, picker.grid()->columnOf(u"Cislo"_s)));
        picker.okButton()->click();
    }
};

// The automatic issue asks the store picker of the program when the user may
// work with several stores; a store whose right was taken away meanwhile is
// refused, and the list stays open for another choice.
TEST_P(StorePickerTest, TheIssuesStorePickerRefusesAStoreWithoutARight)
{
    for (const QString &store : {u"01"_s, u"02"_s, u"03"_s}) {
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, QString(u"Sklad "_s + store)}});
        insertRow(u"SkladRights"_s, {{u"CisSklad"_s, store}, {u"KodUIS"_s, 2}});
    }
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"SKLADNIK"_s}, {u"TypUIS"_s, 2}});
    module<core::modules::TDM>().copyLoggedUser(2);
    stock::StorePickerDialog dialog(*context);
    auto &dm2 = module<core::modules::TDM2>();
    dm2.setStorePicker(&dialog);

    QStringList refusals;
    whenModalShows([&](QWidget &modal) {
        auto &picker = dynamic_cast<stock::TfrmVyberSklad &>(modal);
        EXPECT_EQ(picker.grid()->model()->rowCount(), 3);
        db().exec(u"DELETE FROM SkladRights WHERE CisSklad = '02'"_s);
        chooseAndConfirm(picker, 1);
        EXPECT_TRUE(picker.isVisible());
        refusals = prompt.texts();
        chooseAndConfirm(picker, 2);
        EXPECT_FALSE(picker.isVisible());
    });
    EXPECT_TRUE(dm2.VyberSklad());
    EXPECT_EQ(refusals, QStringList{u"Na tento sklad nemáte přidělené právo!"_s});
    EXPECT_EQ(module<core::modules::TDMsklad>().fftCisSklad[u"Cislo"_s].asString(), u"03"_s);
    dm2.setStorePicker(nullptr);
}

// "Výdej" in a new plant: no store exists yet, and the user is told so
// rather than refused a right.
TEST_P(StorePickerTest, AnIssueWithoutAnyStoreSaysWhereStoresAreMade)
{
    db().exec(u"DELETE FROM CisSklad"_s);
    QAction *issue = window->menuAction(u"Vdej1"_s);
    ASSERT_TRUE(issue && issue->isEnabled());
    issue->trigger();
    EXPECT_TRUE(prompt.texts().contains(
        u"Zatím není zadán žádný sklad. Sklady se zadávají v menu Sklad › Číselník místních skladů."_s))
        << prompt.texts().join(u'\n').toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(StorePickerTest);

} // namespace
