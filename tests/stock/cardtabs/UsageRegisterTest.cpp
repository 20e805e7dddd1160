#include "../StockRows.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "stock/cardtabs/UsageCategories.h"
#include "stock/cardtabs/forms/TfrmEvidVyuzSklad.h"
#include "stock/forms/TfrmCisMat.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using UsageRegisterTest = apptest::ScreenTest;

TEST_P(UsageRegisterTest, TheStockMenuRecomputesTheCategoriesAndShowsACategorysMaterials)
{
    for (const QString &code : {u"A"_s, u"B"_s})
        insertRow(u"MatCis"_s, stocktest::materialRow(code, u"Díl "_s + code, 1, 10));
    const QDateTime day(QDate(2024, 5, 2), QTime(8, 0));
    for (int document = 1; document <= 2; ++document)
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"A"_s},
                   {u"Vydej"_s, 1.0},
                   {u"DatumPoh"_s, day.addDays(-3 * document)}});
    openFromMenu(u"Evidencevyuitskladovchpoloek1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmEvidVyuzSklad &>(shown);
        form.from()->setText(u"bad"_s);
        form.applyRange();
        EXPECT_EQ(prompt.lastText(), u"Chybné datum!"_s);
        EXPECT_EQ(count(u"KatVyuzSklad"_s), 5) << "the default categories, nothing computed";
        form.from()->clear();
        form.findChild<QPushButton *>(u"btnPrepocet"_s)->click();
        core::data::TableDataset &categories = module<core::modules::TDMsklad>().nxKatVyuzSklad;
        ASSERT_TRUE(categories.locate(u"Nazev"_s, {u"Týden"_s}));
        EXPECT_EQ(categories[u"Pocet"_s].asInt(), 1);
        // Its materials on the card, given to the catalogue as bound codes.
        whenModalShows([&](QWidget &card) {
            EXPECT_TRUE(dynamic_cast<stock::TfrmCisMat *>(&card));
            EXPECT_EQ(module<core::modules::TDM2>().fftMatCis.recordCount(), 1);
        });
        form.showCategoryMaterials();
        EXPECT_EQ(module<core::modules::TDM2>().fftMatCis.addedFilter(), nullptr)
            << "the catalogue's filter is given back";
        // A range recomputes at once and names itself.
        form.to()->setText(u"1.3.2024"_s);
        form.applyRange();
        EXPECT_EQ(form.period()->text(), u"-> 1.3.2024"_s);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    EXPECT_EQ(count(u"KatVyuzSklad"_s), 8);
}

TEST_P(UsageRegisterTest, TheListFiltersByIssuesOrATypedValueAndTheCardShowsTheRowsMaterial)
{
    // A issued twice, B once, C never.
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s})
        insertRow(u"MatCis"_s, stocktest::materialRow(code, u"Díl "_s + code, 1, 10));
    const QDateTime day(QDate(2024, 5, 2), QTime(8, 0));
    for (const auto &[document, code] :
         {std::pair{1, u"A"_s}, std::pair{2, u"A"_s}, std::pair{3, u"B"_s}})
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, code},
                   {u"Vydej"_s, 1.0},
                   {u"DatumPoh"_s, day.addDays(-3 * document)}});
    using Filter = stock::cardtabs::UsageCategories::ListFilter;
    struct Case
    {
        Filter choice;
        std::optional<QString> typed;
        QStringList listed;
    };
    const Case cases[] = {
        {Filter::WithInterval, {}, {u"A"_s}}, {Filter::WithoutIssue, {}, {u"C"_s}},
        {Filter::OneIssue, {}, {u"B"_s}},     {Filter::ByName, u"Díl B"_s, {u"B"_s}},
        {Filter::ByCode, u"it's"_s, {}},      {Filter::All, {}, {u"A"_s, u"B"_s, u"C"_s}},
    };
    openFromMenu(u"Evidencevyuitskladovchpoloek1"_s, [&](QWidget &shown) {
        auto &form = dynamic_cast<stock::TfrmEvidVyuzSklad &>(shown);
        EXPECT_FALSE(form.cardButton()->isVisibleTo(&form));
        form.load();
        EXPECT_TRUE(form.cardButton()->isVisibleTo(&form));
        core::data::QueryDataset &list = form.usage().list();
        for (const Case &c : cases) {
            SCOPED_TRACE(int(c.choice));
            if (c.typed)
                prompt.queueInput(c.typed);
            form.listFilter()->setCurrentIndex(int(c.choice));
            form.filterList(int(c.choice));
            QStringList listed;
            for (list.first(); !list.eof(); list.next())
                listed << list[u"KodMat"_s].asString();
            EXPECT_EQ(listed, c.listed);
        }
        ASSERT_TRUE(form.locateEdit());
        form.locateEdit()->setText(u"C"_s);
        Q_EMIT form.locateEdit()->textEdited(u"C"_s); // as typed
        EXPECT_EQ(list[u"KodMat"_s].asString(), u"C"_s) << "the code's locate edit";
        ASSERT_TRUE(list.locate(u"KodMat"_s, {u"B"_s}));
        bool carded = false;
        whenModalShows([&](QWidget &card) {
            carded = true;
            auto &material = dynamic_cast<stock::TfrmCisMat &>(card);
            EXPECT_EQ(module<core::modules::TDM2>().fftMatCis[u"KodMat"_s].asString(), u"B"_s);
            EXPECT_EQ(material.tabs()->currentWidget()->objectName(), stock::TfrmCisMat::cardTab);
            material.reject();
        });
        form.cardButton()->click();
        EXPECT_TRUE(carded);
    });
}

VELMARIS_INSTANTIATE_BACKENDS(UsageRegisterTest);

} // namespace
