#include "../StockRows.h"
#include "ScreenFixture.h"

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include <QSqlQuery>
#include "shell/forms/TfrmMain.h"
#include "stock/cardtabs/SupplierOrdering.h"
#include "purchasing/forms/MaterialOrdersTab.h"
#include "stock/cardtabs/forms/SupplierPanel.h"
#include "ui/grid/GridColumn.h"
#include "ui/forms/TDBFinderEdit.h"
#include "stock/forms/TfrmCisMat.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/kit/RegisterFilter.h"

#include <QPushButton>

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using stock::cardtabs::SupplierPanel;

namespace {

// The card's "Objednávky", built when asked for.
stock::cardtabs::MaterialOrdersTab *ordersOf(stock::TfrmCisMat &card)
{
    QWidget *page = card.page(stock::TfrmCisMat::ordersTab);
    return page ? page->findChild<stock::cardtabs::MaterialOrdersTab *>() : nullptr;
}

// Materials "A" (3 of a minimum of 5) and "B" (5 of 5) supplied by partner 1,
// "C" (0 of 2) by partner 2 only, "D" (inactive, 0 of 9) by partner 1.
class SupplierPanelTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Partneri"_s,
                  {{u"Kod"_s, 1},
                   {u"Nazev"_s, u"Ložiska s.r.o."_s},
                   {u"Mesto"_s, u"Brno"_s},
                   {u"JeNeaktivni"_s, false}});
        insertRow(u"Partneri"_s,
                  {{u"Kod"_s, 2}, {u"Nazev"_s, u"Šrouby a.s."_s}, {u"JeNeaktivni"_s, false}});
        const struct
        {
            const char *code;
            double quantity, minimum;
            int partner;
            bool inactive;
        } materials[] = {{"A", 3, 5, 1, false},
                         {"B", 5, 5, 1, false},
                         {"C", 0, 2, 2, false},
                         {"D", 0, 9, 1, true}};
        for (const auto &m : materials) {
            const QString code = QString::fromLatin1(m.code);
            QVariantMap row =
                stocktest::materialRow(code, u"Díl "_s + code, m.quantity, 10, m.minimum);
            row.insert(u"JeNeaktivni"_s, m.inactive);
            row.insert(u"Jednotka"_s, u"ks"_s);
            insertRow(u"MatCis"_s, row);
            insertRow(u"MatDod"_s, {{u"KodMat"_s, code}, {u"Partner"_s, m.partner}});
        }
    }

    // The panel of the card's orders tab, opened on the material.
    void onPanel(const QString &material,
                 std::function<void(stock::TfrmCisMat &, SupplierPanel &)> check)
    {
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            ASSERT_TRUE(module<core::modules::TDM2>().fftMatCis.locate(u"KodMat"_s, {material}));
            card.showTab(stock::TfrmCisMat::ordersTab);
            auto *create = ordersOf(card)->findChild<QPushButton *>(u"btnVytvoritObj"_s);
            ASSERT_TRUE(create);
            create->click();
            check(card, *ordersOf(card)->suppliers());
        });
    }

    QStringList listed(SupplierPanel &panel)
    {
        QStringList codes;
        core::data::QueryDataset &materials = panel.ordering().materials();
        for (materials.first(); !materials.eof(); materials.next())
            codes << materials[u"KodMat"_s].asString();
        return codes;
    }

    void tick(SupplierPanel &panel, const QStringList &codes)
    {
        core::data::QueryDataset &materials = panel.ordering().materials();
        for (const QString &code : codes) {
            ASSERT_TRUE(materials.locate(u"KodMat"_s, {code}));
            panel.materialGrid()->SelectedRows().select(materials.bookmark());
        }
    }

    int counter(int series)
    {
        return db().scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {series}).toInt();
    }
};

TEST_P(SupplierPanelTest, ASupplierListsOnlyItsMaterialsStrictlyBelowTheMinimumAndTicksStay)
{
    onPanel(u"A"_s, [&](stock::TfrmCisMat &, SupplierPanel &panel) {
        EXPECT_EQ(panel.step(), SupplierPanel::Step::Suppliers);
        ASSERT_EQ(panel.suppliers().recordCount(), 1);
        panel.takeSupplier();
        ASSERT_EQ(panel.step(), SupplierPanel::Step::Materials);
        EXPECT_EQ(panel.caption(), u"Dodavatel: Ložiska s.r.o."_s);
        // "B" lies at its minimum; the inactive "D" is below it.
        EXPECT_EQ(listed(panel), (QStringList{u"A"_s, u"D"_s}));
        tick(panel, {u"A"_s});
        prompt.queueAnswer(Prompt::Answer::Yes);
        panel.showAllMaterials();
        EXPECT_EQ(listed(panel), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        EXPECT_EQ(panel.materialGrid()->tickedValues(u"KodMat"_s), QStringList{u"A"_s});
    });
}

TEST_P(SupplierPanelTest, ThePartnersSortByTheirTitlesAndTheFinderFollowsTheListShown)
{
    onPanel(u"C"_s, [&](stock::TfrmCisMat &, SupplierPanel &panel) {
        ASSERT_EQ(panel.step(), SupplierPanel::Step::Suppliers);
        EXPECT_EQ(panel.finder()->DataSource(), &panel.suppliers());
        EXPECT_EQ(panel.finder()->DataField(), u"Partner"_s);
        panel.showAllPartners();
        EXPECT_EQ(panel.finder()->DataSource(), &panel.partners());
        EXPECT_EQ(panel.finder()->DataField(), u"Kod"_s);
        ui::forms::DatasetGrid *grid = panel.partnerGrid();
        const int city = grid->columns().indexOfField(u"Mesto"_s);
        const int code = grid->columns().indexOfField(u"Kod"_s);
        ASSERT_GE(city, 0);
        ASSERT_GE(code, 0);
        Q_EMIT grid->titleClicked(code);
        EXPECT_EQ(panel.partners().indexName(), u"byKod"_s);
        // A column without an order only points the finder at itself.
        Q_EMIT grid->titleClicked(city);
        EXPECT_EQ(panel.partners().indexName(), u"byKod"_s);
        EXPECT_EQ(panel.finder()->DataField(), u"Mesto"_s);
        EXPECT_EQ(panel.finderLabel()->text(), grid->columns()[city].title);
        ASSERT_TRUE(panel.partners().locate(u"Kod"_s, {1}));
        panel.finder()->setText(u"Br"_s);
        EXPECT_EQ(panel.partners()[u"Kod"_s].asInt(), 1) << "Brno";
        panel.takeSupplier();
        EXPECT_EQ(panel.finder()->DataField(), u"KodMat"_s);
        EXPECT_EQ(panel.finder()->DataSource(), &panel.materialGrid()->dataset());
    });
}

TEST_P(SupplierPanelTest, NothingBelowTheMinimumLeadsToTheAllMaterialsQuestion)
{
    insertRow(u"MatCis"_s, stocktest::materialRow(u"E"_s, u"Díl E"_s, 1, 10));
    onPanel(u"E"_s, [&](stock::TfrmCisMat &, SupplierPanel &panel) {
        // No supplier of its own: every active partner is offered.
        ASSERT_EQ(panel.step(), SupplierPanel::Step::Partners);
        ASSERT_TRUE(panel.partners().locate(u"Kod"_s, {2}));
        db().exec(u"UPDATE MatCis SET Mnozstvi = 2 WHERE KodMat = 'C'"_s);
        prompt.queueAnswer(Prompt::Answer::No);
        panel.takeSupplier();
        EXPECT_TRUE(prompt.texts().contains(u"Žadné podlimitní materiály u tohoto dodavatele!"_s));
        EXPECT_EQ(prompt.lastText(), u"Chcete zrušit filtr a zobrazit všechny materiály?"_s);
        EXPECT_EQ(panel.step(), SupplierPanel::Step::Partners) << "No leaves the choice";
    });
}

TEST_P(SupplierPanelTest, TheOrderHasOneLineOfQuantityOnePerTickedMaterial)
{
    const int series = addOrderSeries(u"Nákup"_s);
    db().exec(u"UPDATE RadyObj SET DalsiIntCis = 7 WHERE ID = ?"_s, {series});
    onPanel(u"A"_s, [&](stock::TfrmCisMat &card, SupplierPanel &panel) {
        // The card's list shows "A" alone: ordering "B" clears its filter.
        card.filter()->applyText(u"KodMat = 'A'"_s);
        panel.takeSupplier();
        prompt.queueAnswer(Prompt::Answer::Yes);
        panel.showAllMaterials();
        tick(panel, {u"B"_s, u"A"_s});
        prompt.queueAnswer(Prompt::Answer::Yes);
        panel.createOrder();
        EXPECT_TRUE(prompt.texts().contains(u"Byl zrušen nastavený filtr materálu."_s));
        EXPECT_EQ(prompt.lastText(), u"Objednávka byla vytvořena!"_s);
        EXPECT_EQ(panel.step(), SupplierPanel::Step::Hidden);
        EXPECT_EQ(ordersOf(card)->lines().recordCount(), 1) << "the card's lines read again";
    });
    ASSERT_EQ(count(u"ObjH"_s), 1);
    EXPECT_EQ(db().scalar(u"SELECT Partner FROM ObjH"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT Mesto FROM ObjH"_s).toString(), u"Brno"_s);
    EXPECT_EQ(db().scalar(u"SELECT IDradyObj FROM ObjH"_s).toInt(), series);
    QSqlQuery lines = db().exec(u"SELECT KodMat, Mnozstvi, Jednotka FROM ObjR ORDER BY Por"_s);
    QStringList codes;
    while (lines.next()) {
        codes << lines.value(0).toString();
        EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 1);
        EXPECT_EQ(lines.value(2).toString(), u"ks"_s);
    }
    EXPECT_EQ(codes, (QStringList{u"A"_s, u"B"_s})) << "in the list's order";
    EXPECT_EQ(counter(series), 8);
}

TEST_P(SupplierPanelTest, AUserWhoMayNotIssueInTheOnlySeriesGetsTheWarningAndNoOrder)
{
    addOrderSeries(u"Jen prohlížení"_s, false);
    onPanel(u"A"_s, [&](stock::TfrmCisMat &, SupplierPanel &panel) {
        panel.takeSupplier();
        tick(panel, {u"A"_s});
        prompt.queueAnswer(Prompt::Answer::Yes);
        panel.createOrder();
        EXPECT_EQ(prompt.lastText(), u"Nemáte právo vystavovat v dané řadě objednávek!!"_s);
    });
    EXPECT_EQ(count(u"ObjH"_s), 0);
    EXPECT_EQ(count(u"ObjR"_s), 0);
}

TEST_P(SupplierPanelTest, NoTickedMaterialOrNoSeriesWritesNothing)
{
    onPanel(u"A"_s, [&](stock::TfrmCisMat &, SupplierPanel &panel) {
        panel.takeSupplier();
        panel.createOrder();
        EXPECT_EQ(prompt.lastText(), u"Vyberte materiál!"_s);
        tick(panel, {u"A"_s});
        prompt.queueAnswer(Prompt::Answer::Yes);
        panel.createOrder();
        EXPECT_EQ(prompt.lastText(), u"Žádná řada objednávek!"_s);
        EXPECT_EQ(panel.step(), SupplierPanel::Step::Materials);
    });
    EXPECT_EQ(count(u"ObjH"_s), 0);
}

TEST_P(SupplierPanelTest, AFailedLineLeavesNoOrderAndTheCounterAsItWas)
{
    const int series = addOrderSeries(u"Nákup"_s);
    db().exec(u"UPDATE RadyObj SET DalsiIntCis = 7 WHERE ID = ?"_s, {series});
    if (GetParam() == core::db::Backend::Sqlite) {
        db().exec(u"CREATE TRIGGER refuse_line BEFORE INSERT ON ObjR "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    } else {
        db().exec(u"CREATE FUNCTION refuse_line() RETURNS trigger AS $$ BEGIN "
                  "RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER refuse_line BEFORE INSERT ON objr "
                  "FOR EACH ROW EXECUTE FUNCTION refuse_line()"_s);
    }
    onPanel(u"A"_s, [&](stock::TfrmCisMat &, SupplierPanel &panel) {
        panel.takeSupplier();
        tick(panel, {u"A"_s});
        prompt.queueAnswer(Prompt::Answer::Yes);
        panel.createOrder();
        EXPECT_NE(prompt.lastText(), u"Objednávka byla vytvořena!"_s);
        EXPECT_EQ(panel.step(), SupplierPanel::Step::Materials) << "the ticks stay for a retry";
    });
    EXPECT_EQ(count(u"ObjH"_s), 0);
    EXPECT_EQ(counter(series), 7);
}

VELMARIS_INSTANTIATE_BACKENDS(SupplierPanelTest);

} // namespace
