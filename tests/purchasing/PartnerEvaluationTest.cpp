/*
 * Follows a partner's grades from entry to confirmation: PartHod holds the current grade of each
 * criterion, PartHodArch the history, and Partneri the average, the date and the flag that an
 * evaluation is due. New grades are entered through the nxPartHod dataset that the screens share,
 * confirmed on the register's tab, in the dialog or by the mass action, and then checked by SQL.
 * Each confirmation asks a question, so its answer is queued before the call. The rounding of the
 * average is tested apart from any screen, and the last tests cover the menu items and the colour
 * rules.
 */
#include "PartnerFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/PartnerEvaluationPanel.h"
#include "purchasing/forms/TfrmEvidPartHod.h"
#include "purchasing/forms/TfrmPartHod.h"
#include "purchasing/forms/TfrmPartneri.h"
#include "purchasing/forms/TfrmZnamkyDod.h"
#include "purchasing/partners/PartnerEvaluation.h"
#include "shell/forms/TfrmMain.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using purchasing::partners::PartnerEvaluation;

namespace {

// Eighths are exact in binary, so 2.125 and 2.375 are true ties: one goes down to 2.12 and the
// other up to 2.38, each to the even last digit. A grade of 0 counts like the others, (0 + 4) / 2
// = 2.0, and an empty list gives 0 instead of a division by zero.
TEST(PartnerAverageTest, TheAverageHasTwoDecimalsWithHalvesToEven)
{
    const struct
    {
        QList<int> grades;
        double average;
    } cases[] = {{{3, 2, 2, 2, 2, 2, 2, 2}, 2.12}, // 17 / 8 = 2.125
                 {{3, 3, 3, 2, 2, 2, 2, 2}, 2.38}, // 19 / 8 = 2.375
                 {{2, 2, 3}, 2.33},
                 {{0, 4}, 2.0},
                 {{}, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grades.size());
        EXPECT_DOUBLE_EQ(PartnerEvaluation::average(c.grades), c.average);
    }
}

// A partner with two criteria evaluated, the grade list and its colours.
class PartnerEvaluationTest : public purchasingtest::PartnerScreenTest
{
protected:
    void SetUp() override
    {
        PartnerScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        alfa = addPartner(u"Alfa"_s, {{u"JePotrebaHodnotit"_s, true}});
        beta = addPartner(u"Beta"_s, {{u"JePotrebaHodnotit"_s, true}});
        for (const int kod : {alfa, beta}) {
            // Both partners start with grades 1 and 3, and the averages expected below are worked
            // out from these.
            addRow(kod, 1, u"Kvalita"_s, 1);
            addRow(kod, 2, u"Termíny"_s, 3);
        }
    }

    // NovaZnamka is left unset, so a row counts as newly graded only when a test fills it. The
    // date lies well before the day the confirmations are expected to stamp, so an untouched row
    // can be told from a restamped one.
    void addRow(int kod, int criterion, const QString &name, int grade)
    {
        insertRow(u"PartHod"_s,
                  {{u"IdPartnera"_s, kod},
                   {u"IdKriteria"_s, criterion},
                   {u"NazevKriteria"_s, name},
                   {u"PoslZnamka"_s, grade},
                   {u"DatumPoslHodn"_s, QDateTime(QDate(2024, 5, 1), QTime())}});
    }
    // The column name is put into the text because a placeholder can only stand for a value; the
    // partner's number is bound.
    QVariant partner(const QString &field, int kod)
    {
        return db().scalar(u"SELECT %1 FROM Partneri WHERE Kod = ?"_s.arg(field), {kod});
    }
    int archived(int kod)
    {
        return db()
            .scalar(u"SELECT COUNT(*) FROM PartHodArch WHERE IdPartnera = ?"_s, {kod})
            .toInt();
    }
    // These are the datasets the screens work on, so a locate or edit made by a test is what the
    // open screen sees.
    core::data::TableDataset &partners() { return module<core::modules::TDM2>().fftPartneri; }
    core::data::TableDataset &rows() { return module<core::modules::TDMobj>().nxPartHod; }

    int alfa = 0;
    int beta = 0;
};

TEST_P(PartnerEvaluationTest, AConfirmationOnTheTabArchivesAndUpdatesThePartner)
{
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        auto &r = *qobject_cast<purchasing::TfrmPartneri *>(&screen);
        ASSERT_TRUE(partners().locate(u"Kod"_s, {alfa}));
        r.showTab(u"TabSheet7"_s);
        // Nothing in the test opens the rows; showing the tab has to do it for the partner located
        // above.
        ASSERT_TRUE(rows().isActive());
        auto *panel = r.findChild<purchasing::PartnerEvaluationPanel *>();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(rows().locate(u"IdKriteria"_s, {2}));
        rows().edit();
        rows()[u"NovaZnamka"_s] = 2;
        rows()[u"PopisNovehoHodnoceni"_s] = u"Lepší"_s;
        rows().post();
        // Refusing must archive nothing and must keep the posted new grade, since the second
        // confirm works with it without any further entry.
        prompt.queueAnswer(Answer::No);
        panel->confirm();
        EXPECT_EQ(archived(alfa), 0);
        prompt.queueAnswer(Answer::Yes);
        panel->confirm();
        EXPECT_EQ(prompt.lastText(), u"Hodnocení bylo uloženo!"_s);
    });
    // Confirming moves the entered values over: NovaZnamka to PoslZnamka and PopisNovehoHodnoceni
    // to PopisHodnoceni.
    QSqlQuery row =
        db().exec(u"SELECT PoslZnamka, DatumPoslHodn, PopisHodnoceni, KdoHodnotil FROM PartHod "
                  u"WHERE IdPartnera = ? AND IdKriteria = 2"_s,
                  {alfa});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 2);
    // Without a new date the confirmation stamps today's.
    EXPECT_EQ(row.value(1).toDateTime().date(), QDate(2025, 1, 3));
    EXPECT_EQ(row.value(2).toString(), u"Lepší"_s);
    EXPECT_EQ(row.value(3).toString(), u"MASTER"_s);
    // Criterion 1 got no new grade and is not archived, so there is one row and not two.
    EXPECT_EQ(archived(alfa), 1);
    // The criterion that was not graded again still counts with its old grade: (1 + 2) / 2 = 1.5.
    EXPECT_DOUBLE_EQ(partner(u"PrumZnamka"_s, alfa).toDouble(), 1.5);
    EXPECT_FALSE(partner(u"JePotrebaHodnotit"_s, alfa).toBool());
    EXPECT_EQ(partner(u"DatumPoslHodn"_s, alfa).toDateTime().date(), QDate(2025, 1, 3));
}

TEST_P(PartnerEvaluationTest, TheDialogClearsTheDueFlagWhenItCloses)
{
    partners().open();
    // The dialog is opened below without a partner number, so it evaluates the partner current in
    // this dataset.
    ASSERT_TRUE(partners().locate(u"Kod"_s, {beta}));
    whenModalShows([&](QWidget &screen) {
        auto &dialog = *qobject_cast<purchasing::TfrmPartHod *>(&screen);
        ASSERT_TRUE(rows().locate(u"IdKriteria"_s, {1}));
        rows().edit();
        rows()[u"NovaZnamka"_s] = 4;
        rows().post();
        prompt.queueAnswer(Answer::Yes);
        dialog.panel()->confirm();
        // Confirming only notes the partner in evaluated(); the flag is still set until the dialog
        // closes, and closing by reject clears it as well.
        EXPECT_TRUE(partner(u"JePotrebaHodnotit"_s, beta).toBool());
        EXPECT_EQ(dialog.evaluated(), QList<int>{beta});
        dialog.reject();
    });
    window->shell().screens.open(u"TfrmPartHod"_s);
    EXPECT_FALSE(partner(u"JePotrebaHodnotit"_s, beta).toBool());
    EXPECT_TRUE(partner(u"JePotrebaHodnotit"_s, alfa).toBool());
    // (4 + 3) / 2 = 3.5.
    EXPECT_DOUBLE_EQ(partner(u"PrumZnamka"_s, beta).toDouble(), 3.5);
    EXPECT_FALSE(rows().isActive());
}

TEST_P(PartnerEvaluationTest, TheMassEvaluationRestampsEveryCriterionOfTheTickedPartners)
{
    openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
        auto &r = *qobject_cast<purchasing::TfrmPartneri *>(&screen);
        QAction *mass = r.listMenu()->findChild<QAction *>(u"HromadneHodnoceni"_s);
        ASSERT_TRUE(mass);
        // The first trigger only switches the grid to ticking; the second one asks and runs.
        mass->trigger();
        // Every partner ticked; the user unticks Beta.
        ASSERT_TRUE(partners().locate(u"Kod"_s, {beta}));
        // The tick is removed through the bookmark of the current record, so Beta has to be
        // located first.
        r.grid()->SelectedRows().unselect(partners().bookmark());
        prompt.queueAnswer(Answer::Yes);
        mass->trigger();
        // The question is searched among all messages because the closing "OK" has replaced it as
        // the last one.
        EXPECT_TRUE(prompt.texts().contains(
            u"Spustit pro vámi označené věty hromadné hodnocení?\n\rPočet vět ve výběru : 1"_s));
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        EXPECT_FALSE(r.grid()->hasExOption(ui::forms::TSMDBGrid::eoCheckBoxSelect));
    });
    // Both criteria are archived although neither had a new grade, unlike a confirmation on the
    // tab.
    EXPECT_EQ(archived(alfa), 2);
    EXPECT_EQ(archived(beta), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PartHod WHERE IdPartnera = ? AND "
                          u"DatumPoslHodn >= ?"_s,
                          {alfa, QDateTime(QDate(2025, 1, 3), QTime())})
                  .toInt(),
              2);
    EXPECT_FALSE(partner(u"JePotrebaHodnotit"_s, alfa).toBool());
    EXPECT_TRUE(partner(u"JePotrebaHodnotit"_s, beta).toBool());
    // Grades stay.
    EXPECT_EQ(
        db().scalar(u"SELECT PoslZnamka FROM PartHod WHERE IdPartnera = ? AND IdKriteria = 2"_s,
                    {alfa})
            .toInt(),
        3);
}

TEST_P(PartnerEvaluationTest, TheCodeListsAndTheRegisterOpenFromTheirMenuItems)
{
    insertRow(u"PartHodArch"_s,
              {{u"IdPartnera"_s, alfa}, {u"IdKriteria"_s, 1}, {u"PoslZnamka"_s, 1}});
    for (const QString &item : {u"CisKritHDod1"_s, u"ZnamkyDod1"_s, u"EvidHodnPartneru1"_s}) {
        SCOPED_TRACE(item.toStdString());
        // Without this flag a menu item that opens nothing would pass, because the checks inside
        // the callback would never run.
        bool shown = false;
        openFromMenu(item, [&](QWidget &screen) {
            shown = true;
            // The cast gives null for the other two screens, so only the archive is checked for
            // its single row and for refusing an edit.
            if (auto *archive = qobject_cast<purchasing::TfrmEvidPartHod *>(&screen)) {
                EXPECT_EQ(archive->archive().recordCount(), 1);
                EXPECT_ANY_THROW(archive->archive().edit());
            }
        });
        EXPECT_TRUE(shown);
    }
}

// The grade list refuses a second rule of the same grade and condition when
// OK saves it: the user is told, the list stays open on the rule, and only
// the first rule is stored.
TEST_P(PartnerEvaluationTest, ASecondColourRuleOfTheSameGradeAndConditionIsRefused)
{
    // The colour differs from that of the rule added below, so only Podminka and Znamka can be
    // what makes them clash.
    insertRow(u"ZnamkyDodCol"_s, {{u"Podminka"_s, u"<"_s}, {u"Znamka"_s, 2.0}, {u"Color"_s, 255}});
    bool shown = false;
    openFromMenu(u"ZnamkyDod1"_s, [&](QWidget &screen) {
        auto *list = qobject_cast<purchasing::TfrmZnamkyDod *>(&screen);
        ASSERT_TRUE(list);
        shown = true;
        core::data::Dataset &rules = list->colourGrid()->dataset();
        rules.append();
        rules[u"Podminka"_s] = u"<"_s;
        rules[u"Znamka"_s] = 2.0;
        rules[u"Color"_s] = 65535;
        prompt.clear();
        // The new rule has not been posted yet; accept has to do that and meet the refusal.
        list->accept();
        EXPECT_TRUE(list->isVisible()) << "the list closed over a refused rule";
        EXPECT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(rules.isEditing()) << "the rule is kept for the user to mend";
        // The refused rule is dropped before the list is closed, so it cannot be stored on the way
        // out.
        rules.cancel();
        list->reject();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(count(u"ZnamkyDodCol"_s), 1);
}

// TEST_P cases run only once their suite is instantiated; the plain TEST for the average does not
// need this.
VELMARIS_INSTANTIATE_BACKENDS(PartnerEvaluationTest);

} // namespace
