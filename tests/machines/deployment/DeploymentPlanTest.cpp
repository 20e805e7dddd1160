#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/deployment/ChangeoverTypes.h"
#include "machines/deployment/DeploymentCopy.h"
#include "machines/deployment/DeploymentRowDefaults.h"
#include "machines/deployment/PreferenceJournal.h"
#include "machines/forms/TfrmNasazPlan.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "maintenance/entry/save/JobRowsUpdate.h"
#include "maintenance/entry/save/SaveRecord.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/grid/GridColumn.h"
#include "ui/grid/GridColumns.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

QDate march(int day)
{
    return QDate(2025, 3, day);
}

class DeploymentPlanTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"LIS1"_s}, {u"Nazev"_s, u"Lis"_s}});
        for (const QString &tool : {u"F-1"_s, u"F-2"_s, u"F-3"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, tool},
                       {u"Nazev"_s, QString(u"Forma "_s + tool)},
                       {u"JeNastroj"_s, true}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"NASAZ"_s},
                   {u"TypUdr"_s, u"Nasazovani"_s},
                   {u"Interval"_s, 0},
                   {u"DniPred"_s, 3}});
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"NASAZ"_s},
                   {u"KodProfs"_s, u"NAS"_s},
                   {u"Hodiny"_s, 2.0},
                   {u"PocPrac"_s, 1}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 500},
                   {u"Prijmeni"_s, u"Malá"_s},
                   {u"Jmeno"_s, u"Eva"_s},
                   {u"KodProfs"_s, u"NAS"_s}});
        if (count(u"Param"_s) == 0)
            insertRow(u"Param"_s, {{u"NasazPlanDruhUdr"_s, u"NASAZ"_s}});
        db().exec(u"UPDATE Param SET NasazPlanDruhUdr = ?"_s, {u"NASAZ"_s});
        db().exec(u"UPDATE Rights SET PlanNasaz = ?"_s, {true});
        if (module<core::modules::TDM>().fftParam.isActive())
            module<core::modules::TDM>().fftParam.refresh();
    }

    void deployment(QDate day, const QString &tool, const QVariantMap &more = {})
    {
        QVariantMap row{{u"Datum"_s, day},         {u"KodVyr"_s, u"V1"_s},
                        {u"EvcNastroj"_s, tool},   {u"EvcStroj"_s, u"LIS1"_s},
                        {u"IDprof"_s, u"NASAZ"_s}, {u"JePlan"_s, false},
                        {u"JeUdrzba"_s, false}};
        row.insert(more);
        insertRow(u"NasazPlan"_s, row);
    }
    core::data::TableDataset &plan() { return module<core::modules::TDMdiag>().nxNasazPlan; }
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    static void run(QMenu *menu, const QString &caption)
    {
        for (QAction *action : menu->actions())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        FAIL() << caption.toStdString();
    }
    // The "…" of a column of the plan's grid.
    static void pressCell(machines::TfrmNasazPlan &form, const QString &field)
    {
        ui::forms::DatasetGrid *grid = form.grid();
        Q_EMIT grid->editButtonClicked(grid->logicalIndexOf(grid->columns().indexOfField(field)));
    }
    // The next list shown stands on the row whose field holds value, and OK.
    static void chooseInList(const QString &field, const QString &value, bool *shown = nullptr)
    {
        whenModalShows([field, value, shown](QWidget &list) {
            auto *codes = qobject_cast<ui::forms::CodeListDialog *>(&list);
            ASSERT_TRUE(codes) << list.objectName().toStdString();
            ASSERT_TRUE(codes->dataset().locate(field, {value})) << value.toStdString();
            if (shown)
                *shown = true;
            codes->accept();
        });
    }
    void onPlan(const std::function<void(machines::TfrmNasazPlan &)> &check)
    {
        openFromMenu(u"Plnnasazovnnstroj1"_s, [&](QWidget &shown) {
            auto *form = qobject_cast<machines::TfrmNasazPlan *>(&shown);
            ASSERT_TRUE(form);
            check(*form);
        });
    }
};

TEST_P(DeploymentPlanTest, PuttingIntoThePlanNumbersAboveTheLastItemAndRecord)
{
    struct Case
    {
        int lastPlanned;
        int lastPerformed;
        int expected;
    };
    int day = 10;
    for (const Case &c : {Case{4, 7, 8}, Case{9, 7, 10}, Case{0, 5, 6}}) {
        for (const QString &table : {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"Udrzby"_s})
            db().exec(u"DELETE FROM "_s + table);
        db().exec(u"DELETE FROM NasazPlan"_s);
        for (int pc = 1; pc <= c.lastPlanned; ++pc)
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, u"F-1"_s},
                       {u"Nazev"_s, u"F"_s},
                       {u"DruhUdrzby"_s, u"NASAZ"_s},
                       {u"PC"_s, pc}});
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"F-1"_s},
                   {u"NazevStroje"_s, u"F"_s},
                   {u"DruhUdrzby"_s, u"NASAZ"_s},
                   {u"ProfPC"_s, c.lastPerformed}});
        deployment(march(day), u"F-1"_s, {{u"ZodpOsoba"_s, 500}, {u"PredbezneTrvani"_s, 1.5}});
        onPlan([&](machines::TfrmNasazPlan &form) {
            EXPECT_TRUE(form.planButton()->isEnabled());
            run(form.planMenu(), u"vložit do plánu"_s);
        });
        EXPECT_EQ(prompt.lastText(), u"Nasazovaní(demontáž) úspěšně zařazeno do plánu!"_s);
        EXPECT_EQ(scalar(u"SELECT ProfPC FROM NasazPlan"_s).toInt(), c.expected);
        EXPECT_TRUE(scalar(u"SELECT JePlan FROM NasazPlan"_s).toBool());
        EXPECT_EQ(scalar(u"SELECT TypUdr FROM Plan WHERE PC = ?"_s, {c.expected}).toString(),
                  u"Nasazovani"_s);
        EXPECT_EQ(scalar(u"SELECT DatumHlasit FROM Plan WHERE PC = ?"_s, {c.expected})
                      .toDateTime()
                      .date(),
                  march(day - 3));
        EXPECT_EQ(scalar(u"SELECT Hodiny FROM PlanPrac WHERE OsobniCislo = 500 AND ProfPC = ?"_s,
                         {c.expected})
                      .toDouble(),
                  1.5);
        EXPECT_EQ(count(u"PlanProfs"_s), 1);
    }
}

TEST_P(DeploymentPlanTest, RefusalsChangeNothing)
{
    deployment(march(10), u"NEZNAMY"_s);
    onPlan([&](machines::TfrmNasazPlan &form) { run(form.planMenu(), u"vložit do plánu"_s); });
    EXPECT_EQ(prompt.lastText(), u"Nástroj nenalezen. Nelze zaplánovat!"_s);
    db().exec(u"DELETE FROM NasazPlan"_s);

    // The next number already taken by a skipped item.
    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"F-1"_s},
               {u"Nazev"_s, u"F"_s},
               {u"DruhUdrzby"_s, u"NASAZ"_s},
               {u"PC"_s, 1},
               {u"JeVynech"_s, true}});
    deployment(march(10), u"F-1"_s);
    onPlan([&](machines::TfrmNasazPlan &form) { run(form.planMenu(), u"vložit do plánu"_s); });
    EXPECT_EQ(prompt.lastText(), u"Toto Nasazovaní(demontáž) je již v plánu zařazeno."_s);
    EXPECT_EQ(count(u"Plan"_s), 1);
    EXPECT_FALSE(scalar(u"SELECT JePlan FROM NasazPlan"_s).toBool());

    db().exec(u"UPDATE Param SET NasazPlanDruhUdr = NULL"_s);
    db().exec(u"UPDATE NasazPlan SET IDprof = NULL"_s);
    module<core::modules::TDM>().fftParam.refresh();
    onPlan([&](machines::TfrmNasazPlan &form) { run(form.planMenu(), u"vložit do plánu"_s); });
    EXPECT_EQ(prompt.lastText(),
              u"Nastavte Druh údržby pro plán nasazování (Glob.parametry -> Diagnostika)"_s);
    EXPECT_EQ(count(u"Plan"_s), 1);
}

TEST_P(DeploymentPlanTest, AFailureAfterTheItemLeavesNeitherItemNorMark)
{
    deployment(march(10), u"F-1"_s, {{u"ZodpOsoba"_s, 500}});
    if (GetParam() == core::db::Backend::Sqlite) {
        db().exec(u"CREATE TRIGGER fail_worker BEFORE INSERT ON PlanPrac"
                  " BEGIN SELECT RAISE(ABORT, 'worker refused'); END"_s);
    } else {
        db().exec(u"CREATE FUNCTION fail_worker() RETURNS trigger AS"
                  " $$ BEGIN RAISE EXCEPTION 'worker refused'; END $$ LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER fail_worker BEFORE INSERT ON planprac"
                  " FOR EACH ROW EXECUTE FUNCTION fail_worker()"_s);
    }
    onPlan([&](machines::TfrmNasazPlan &form) { run(form.planMenu(), u"vložit do plánu"_s); });
    EXPECT_TRUE(prompt.lastText().contains(u"worker refused"_s)) << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"Plan"_s), 0);
    EXPECT_EQ(count(u"PlanProfs"_s), 0);
    EXPECT_FALSE(scalar(u"SELECT JePlan FROM NasazPlan"_s).toBool());
}

TEST_P(DeploymentPlanTest, RemovalClearsTheMarkAlsoWhenTheItemIsGone)
{
    deployment(march(10), u"F-1"_s, {{u"ZodpOsoba"_s, 500}});
    onPlan([&](machines::TfrmNasazPlan &form) {
        run(form.planMenu(), u"vložit do plánu"_s);
        // A planned row keeps its tool.
        plan().edit();
        EXPECT_ANY_THROW(plan()[u"EvcNastroj"_s] = u"F-2"_s);
    });
    EXPECT_TRUE(prompt.lastText().contains(u"Chcete-li měnit, odstraňte z hlavního plánu!"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(scalar(u"SELECT EvcNastroj FROM NasazPlan"_s).toString(), u"F-1"_s);
    onPlan([&](machines::TfrmNasazPlan &form) { run(form.planMenu(), u"odstranit z plánu"_s); });
    EXPECT_EQ(prompt.lastText(), u"Nasazovaní(demontáž) z plánu odstraněno."_s);
    EXPECT_EQ(count(u"Plan"_s) + count(u"PlanProfs"_s) + count(u"PlanPrac"_s), 0);
    EXPECT_FALSE(scalar(u"SELECT JePlan FROM NasazPlan"_s).toBool());

    db().exec(u"UPDATE NasazPlan SET JePlan = ?"_s, {true});
    onPlan([&](machines::TfrmNasazPlan &form) { run(form.planMenu(), u"odstranit z plánu"_s); });
    EXPECT_EQ(prompt.lastText(), u"Nasazovaní(demontáž) z plánu odstraněno."_s);
    EXPECT_FALSE(scalar(u"SELECT JePlan FROM NasazPlan"_s).toBool());
}

TEST_P(DeploymentPlanTest, CopyingProposesTheNextDayAndCarriesOnlyTheDaysWork)
{
    deployment(QDate(2024, 12, 31), u"F-1"_s,
               {{u"Smena"_s, 0},
                {u"NatopitTime"_s, QTime(6, 30)},
                {u"DenniPoradi"_s, 2},
                {u"DuvodNenasazeni"_s, u"porucha"_s},
                {u"ZodpOsoba"_s, 500},
                {u"TypPrestavby"_s, u"A"_s}});
    onPlan([&](machines::TfrmNasazPlan &form) {
        prompt.queueInput(u"01.01.2025"_s);
        run(form.gridMenu(), u"Kopírovat do jiného dne"_s);
    });
    EXPECT_EQ(machines::deployment::DeploymentCopy::proposedDay(QDate(2024, 12, 31)),
              QDate(2025, 1, 1));
    const auto copy = db().select(
        u"SELECT NatopitTime, Smena, DenniPoradi, DuvodNenasazeni, ZodpOsoba, TypPrestavby, Kdo "
        "FROM NasazPlan WHERE Datum = ?"_s,
        {QDate(2025, 1, 1)});
    ASSERT_TRUE(copy->next());
    EXPECT_EQ(copy->value(0).toTime(), QTime(6, 30));
    EXPECT_TRUE(copy->value(1).isNull());
    EXPECT_TRUE(copy->value(2).isNull());
    EXPECT_TRUE(copy->value(3).toString().isEmpty());
    EXPECT_EQ(copy->value(4).toInt(), 500);
    EXPECT_TRUE(copy->value(5).toString().isEmpty());
    EXPECT_FALSE(copy->value(6).toString().isEmpty());

    // The same day again repeats the key: nothing is copied.
    onPlan([&](machines::TfrmNasazPlan &form) {
        ASSERT_TRUE(plan().locate(u"Datum"_s, {QDate(2024, 12, 31)}));
        prompt.queueInput(u"01.01.2025"_s);
        run(form.gridMenu(), u"Kopírovat do jiného dne"_s);
    });
    EXPECT_FALSE(prompt.lastText().isEmpty());
    EXPECT_EQ(count(u"NasazPlan"_s), 2);
}

TEST_P(DeploymentPlanTest, WithoutThePlanRightNothingChanges)
{
    deployment(march(10), u"F-1"_s);
    db().exec(u"UPDATE Rights SET PlanNasaz = ?, PlanNasazZodpOsoba = ?"_s, {false, false});
    onPlan([&](machines::TfrmNasazPlan &form) {
        EXPECT_TRUE(plan().isReadOnly());
        EXPECT_FALSE(form.planButton()->isEnabled());
        EXPECT_ANY_THROW(plan().edit());
    });
    for (const QString &item : {u"VyrNastroj1"_s, u"NastrStroj1"_s, u"VyrNastrojStr1"_s})
        openFromMenu(item, [&](QWidget &shown) {
            EXPECT_TRUE(static_cast<ui::forms::CodeListDialog &>(shown).dataset().isReadOnly())
                << item.toStdString();
        });
    EXPECT_FALSE(module<core::modules::TDMdiag>().nxVyrNastrojStr.isReadOnly()) << "as it was";
}

TEST_P(DeploymentPlanTest, ChangeoverTypesFollowTheToolsDeployments)
{
    for (const auto &[product, type] : {std::pair{u"VA"_s, u"A"_s}, std::pair{u"VB"_s, u"B"_s}})
        insertRow(u"Vyrobky"_s, {{u"KodVyr"_s, product}, {u"TypPrestavby"_s, type}});
    deployment(march(1), u"F-1"_s, {{u"KodVyr"_s, u"VA"_s}});
    deployment(march(2), u"F-1"_s, {{u"KodVyr"_s, u"VA"_s}});
    deployment(march(3), u"F-1"_s, {{u"KodVyr"_s, u"VB"_s}});
    onPlan([&](machines::TfrmNasazPlan &form) {
        prompt.queueInput(u"01.03.2025"_s);
        run(form.gridMenu(), u"Naplnit MinTypPrestavby"_s);
        QStringList matches;
        for (plan().first(); !plan().eof(); plan().next())
            matches << plan()[u"ShodaVyrobku"_s].asString();
        EXPECT_EQ(matches, (QStringList{QString(), u"OK"_s, u"Přestavba"_s}));
    });
    onPlan([&](machines::TfrmNasazPlan &form) {
        prompt.queueInput(u"31.02.2025"_s);
        run(form.gridMenu(), u"Naplnit MinTypPrestavby"_s);
    });
    EXPECT_EQ(prompt.lastText(), u"Nesprávný formát datumu!"_s);
}

TEST_P(DeploymentPlanTest, AMachineGivesItsLowestAttachedToolAndTheLastProducts)
{
    db().exec(u"UPDATE Stroje SET PripojenK = 'LIS1' WHERE EvidCislo IN ('F-2', 'F-3')"_s);
    for (const auto &[reading, product] : {std::pair{1, u"VX"_s}, std::pair{2, u"VY"_s}})
        insertRow(u"DenikDg"_s,
                  {{u"EvidCislo"_s, u"F-2"_s},
                   {u"PorOdectu"_s, reading},
                   {u"Vyrobek"_s, product},
                   {u"TypOdectu"_s, u"Napocet"_s},
                   {u"DavkaDg"_s, 1.0},
                   {u"StavDg"_s, 1.0},
                   {u"DatOdectu"_s, march(reading)}});
    const machines::deployment::DeploymentRowDefaults defaults(db());
    EXPECT_EQ(defaults.attachedTools(u"LIS1"_s), (QStringList{u"F-2"_s, u"F-3"_s}));
    EXPECT_TRUE(defaults.attachedTools(u"NIKDE"_s).isEmpty());
    EXPECT_EQ(defaults.lastProduct(u"F-2"_s), u"VY"_s);
    EXPECT_TRUE(defaults.lastProduct(u"F-1"_s).isEmpty());
    EXPECT_EQ(machines::deployment::DeploymentRowDefaults::duration(0, 2.5).toDouble(), 2.5);
    EXPECT_EQ(machines::deployment::DeploymentRowDefaults::duration(4, 2.5).toDouble(), 4.0);
    EXPECT_EQ(machines::deployment::DeploymentRowDefaults::changeoverType(u"ABCDEFGHIJ"_s),
              u"ABCDEFG"_s);
}

TEST_P(DeploymentPlanTest, PreferenceJournalLines)
{
    using machines::deployment::PreferenceJournal;
    const PreferenceJournal::Author author{QDateTime(QDate(2025, 1, 3), QTime(8, 0)), u"jan"_s,
                                           u"Jan Novák"_s};
    EXPECT_TRUE(PreferenceJournal::change(author, {}, 3).endsWith(u" změna preference na 3"_s));
    const QString changed = PreferenceJournal::change(author, 3, 1);
    EXPECT_TRUE(changed.startsWith(u"------------------- "_s));
    EXPECT_TRUE(changed.endsWith(u"jan(Jan Novák)  změna preference z 3 na 1"_s))
        << changed.toStdString();
    EXPECT_EQ(PreferenceJournal::appended(u"a"_s, u"b"_s), u"a\nb"_s);
}

TEST_P(DeploymentPlanTest, TheFirstFillJoinsThePairsAndRollsBackWhole)
{
    insertRow(u"VyrNastroj"_s, {{u"KodVyr"_s, u"V1"_s}, {u"EvcNastroj"_s, u"F-1"_s}});
    insertRow(u"VyrNastroj"_s, {{u"KodVyr"_s, u"V2"_s}, {u"EvcNastroj"_s, u"F-9"_s}});
    for (const QString &machine : {u"LIS1"_s, u"LIS2"_s})
        insertRow(u"NastrStroj"_s,
                  {{u"EvcNastroj"_s, u"F-1"_s}, {u"EvcStroj"_s, machine}, {u"Prior"_s, 2}});
    openFromMenu(u"VyrNastrojStr1"_s, [&](QWidget &shown) {
        auto *menu = static_cast<ui::forms::CodeListDialog &>(shown).grid()->popupMenu();
        prompt.queueAnswer(Answer::Yes);
        run(menu, u"Prvotní naplnění číselníku (z Výrobek - Nástroj a Nástroj - Stroj)"_s);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        EXPECT_EQ(count(u"VyrNastrojStr"_s), 2);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        run(menu, u"Prvotní naplnění číselníku (z Výrobek - Nástroj a Nástroj - Stroj)"_s);
        EXPECT_NE(prompt.lastText(), u"OK"_s);
        EXPECT_EQ(count(u"VyrNastrojStr"_s), 2);
    });
}

TEST_P(DeploymentPlanTest, ChoosingAToolFillsTheMachineAndWhatFollowsFromIt)
{
    db().exec(u"UPDATE Stroje SET PripojenK = 'LIS1' WHERE EvidCislo IN ('F-3', 'F-2')"_s);
    for (const auto &[tool, reading, product] :
         {std::tuple{u"F-2"_s, 1, u"V7"_s}, std::tuple{u"F-1"_s, 1, u"V5"_s}})
        insertRow(u"DenikDg"_s,
                  {{u"EvidCislo"_s, tool},
                   {u"PorOdectu"_s, reading},
                   {u"Vyrobek"_s, product},
                   {u"TypOdectu"_s, u"Napocet"_s},
                   {u"DavkaDg"_s, 1.0},
                   {u"StavDg"_s, 1.0},
                   {u"DatOdectu"_s, march(1)}});
    insertRow(u"VyrNastrojStr"_s,
              {{u"KodVyr"_s, u"V1"_s},
               {u"EvcNastroj"_s, u"F-1"_s},
               {u"EvcStroj"_s, u"LIS1"_s},
               {u"PrumTrvaniNasaz"_s, 2.5}});
    insertRow(u"VyrNastrojStr"_s,
              {{u"KodVyr"_s, u"V2"_s}, {u"EvcNastroj"_s, u"F-2"_s}, {u"EvcStroj"_s, u"LIS1"_s}});
    insertRow(u"Vyrobky"_s, {{u"KodVyr"_s, u"V1"_s}, {u"TypPrestavby"_s, u"DLOUHYTYP"_s}});
    deployment(march(10), QString(), {{u"EvcStroj"_s, QVariant()}});
    onPlan([&](machines::TfrmNasazPlan &form) {
        chooseInList(u"KodVyr"_s, u"V1"_s);
        pressCell(form, u"KodVyr"_s);
        EXPECT_EQ(plan()[u"TypPrestavby"_s].asString(), u"DLOUHYT"_s);
        bool offered = false;
        whenModalShows([&](QWidget &list) {
            auto *triples = qobject_cast<ui::forms::CodeListDialog *>(&list);
            ASSERT_TRUE(triples);
            offered = true;
            EXPECT_EQ(triples->dataset().recordCount(), 1) << "the product's combinations only";
            ASSERT_TRUE(triples->dataset().locate(u"EvcNastroj"_s, {u"F-1"_s}));
            triples->accept();
        });
        pressCell(form, u"EvcNastroj"_s);
        EXPECT_TRUE(offered);
        EXPECT_EQ(plan()[u"EvcNastroj"_s].asString(), u"F-1"_s);
        EXPECT_EQ(plan()[u"EvcStroj"_s].asString(), u"LIS1"_s);
        EXPECT_EQ(plan()[u"PredbezneTrvani"_s].asFloat(), 2.5);
        EXPECT_EQ(plan()[u"DemNastr"_s].asString(), u"F-2"_s) << "the lower code";
        EXPECT_EQ(plan()[u"DemVyr"_s].asString(), u"V7"_s);
        EXPECT_EQ(plan()[u"KodVyrPred"_s].asString(), u"V5"_s);
        plan().post();
    });
    EXPECT_EQ(scalar(u"SELECT DemNastr FROM NasazPlan"_s).toString(), u"F-2"_s);
}

TEST_P(DeploymentPlanTest, TheResponsibleWorkerRightWritesOnlyTheReasonAndTheWorker)
{
    deployment(march(10), u"F-1"_s);
    db().exec(u"UPDATE Rights SET PlanNasaz = ?, PlanNasazZodpOsoba = ?"_s, {false, true});
    onPlan([&](machines::TfrmNasazPlan &form) {
        ui::forms::DatasetGrid *grid = form.grid();
        const auto column = [grid](const QString &field) {
            return grid->logicalIndexOf(grid->columns().indexOfField(field));
        };
        EXPECT_TRUE(plan().isReadOnly());
        grid->setCurrentIndex(grid->model()->index(0, column(u"DuvodNenasazeni"_s)));
        EXPECT_FALSE(plan().isReadOnly());
        plan().edit();
        plan()[u"DuvodNenasazeni"_s] = u"porucha lisu"_s;
        grid->setCurrentIndex(grid->model()->index(0, column(u"Smena"_s)));
        EXPECT_TRUE(plan().isReadOnly());

        whenModalShows([](QWidget &workers) {
            auto *list = qobject_cast<QDialog *>(&workers);
            ASSERT_TRUE(list);
            list->accept();
        });
        pressCell(form, u"ZodpOsoba"_s);
        EXPECT_TRUE(plan().isReadOnly());
        EXPECT_ANY_THROW(plan().edit());
    });
    EXPECT_EQ(scalar(u"SELECT DuvodNenasazeni FROM NasazPlan"_s).toString(), u"porucha lisu"_s);
    EXPECT_EQ(scalar(u"SELECT ZodpOsoba FROM NasazPlan"_s).toInt(), 500);
}

TEST_P(DeploymentPlanTest, ANewRowTakesTheDayChosenInTheCalendar)
{
    deployment(march(12), u"F-1"_s);
    deployment(march(13), u"F-2"_s);
    onPlan([&](machines::TfrmNasazPlan &form) {
        // The day is kept from an earlier opening: another one is chosen first.
        form.dayFilter()->setDate(march(11));
        form.dayFilter()->setDate(march(12));
        EXPECT_TRUE(plan().isFiltered());
        EXPECT_EQ(plan().recordCount(), 1) << "the day's rows only";
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
        plan().append();
        EXPECT_EQ(plan()[u"Datum"_s].asDate(), march(12));
        EXPECT_EQ(plan()[u"IDprof"_s].asString(), u"NASAZ"_s);
        // A day typed into a row is the next one's too.
        plan().edit();
        plan()[u"Datum"_s] = march(20);
        plan().post();
        EXPECT_EQ(form.selectedDay(), march(20));
    });
    EXPECT_EQ(count(u"NasazPlan"_s), 3);
}

TEST_P(DeploymentPlanTest, ThePreferenceJournalAndTheJumpToThePlan)
{
    insertRow(u"VyrNastrojStr"_s,
              {{u"KodVyr"_s, u"V1"_s},
               {u"EvcNastroj"_s, u"F-1"_s},
               {u"EvcStroj"_s, u"LIS1"_s},
               {u"Prior"_s, 3}});
    deployment(march(10), u"F-1"_s);
    deployment(march(10), u"F-2"_s);
    openFromMenu(u"VyrNastrojStr1"_s, [&](QWidget &shown) {
        auto &list = static_cast<ui::forms::CodeListDialog &>(shown);
        core::data::Dataset &triples = list.dataset();
        triples.edit();
        triples[u"Prior"_s] = 1;
        triples.post();
        bool narrowed = false;
        whenModalShows([&](QWidget &planShown) {
            narrowed = qobject_cast<machines::TfrmNasazPlan *>(&planShown) != nullptr
                && plan().recordCount() == 1 && plan()[u"EvcNastroj"_s].asString() == u"F-1"_s;
        });
        run(list.grid()->popupMenu(), u"do plánu nasazování nástroje"_s);
        EXPECT_TRUE(narrowed);
    });
    const QString journal = scalar(u"SELECT ZmenyPrefer FROM VyrNastrojStr"_s).toString();
    EXPECT_TRUE(journal.endsWith(u" změna preference z 3 na 1"_s)) << journal.toStdString();
    EXPECT_TRUE(journal.contains(u"MASTER(Jana Správcová)"_s)) << journal.toStdString();
}

TEST_P(DeploymentPlanTest, ThePlanPrintsEachDaysWorkOrder)
{
    deployment(march(10), u"F-1"_s,
               {{u"DemNastr"_s, u"F-2"_s},
                {u"Pozn"_s, u"vyměnit těsnění"_s},
                {u"NatopitTime"_s, QTime(6, 30)}});
    onPlan([&](machines::TfrmNasazPlan &form) { form.printPlan(); });
    const QString printed = reportingtest::PdfText(printFile).words();
    for (const QString &text : {u"Pracovní příkaz"_s, u"10.03.2025"_s, u"montáž"_s, u"F-1"_s,
                                u"F-2"_s, u"Forma F-2"_s, u"vyměnit těsnění"_s, u"06:30"_s})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << ": " << printed.toStdString();
}

TEST_P(DeploymentPlanTest, FromAProductToolPairNewTriplesStartWithItAndAskForTheMachine)
{
    insertRow(u"VyrNastroj"_s, {{u"KodVyr"_s, u"V1"_s}, {u"EvcNastroj"_s, u"F-1"_s}});
    openFromMenu(u"VyrNastroj1"_s, [&](QWidget &shown) {
        auto &pairs = static_cast<ui::forms::CodeListDialog &>(shown);
        bool asked = false;
        whenModalShows([&](QWidget &triplesShown) {
            auto &triples = static_cast<ui::forms::CodeListDialog &>(triplesShown);
            triples.dataset().append();
            // The picker opens once the row is started.
            whenModalShows([&](QWidget &picker) {
                auto *machines = qobject_cast<machines::TfrmVyberNastroj *>(&picker);
                ASSERT_TRUE(machines);
                asked = true;
                ASSERT_TRUE(machines->machines().locate(u"EvidCislo"_s, {u"LIS1"_s}));
                machines->accept();
            });
            QTest::qWait(50);
            EXPECT_TRUE(asked) << "the machine picker opens at once";
            try {
                triples.dataset().post();
            } catch (const std::exception &e) {
                ADD_FAILURE() << e.what();
            }
        });
        run(pairs.grid()->popupMenu(), u"do číselníku Výrobek - Nástroj - Stroj"_s);
    });
    const auto triple = db().select(u"SELECT KodVyr, EvcNastroj, EvcStroj FROM VyrNastrojStr"_s);
    ASSERT_TRUE(triple->next());
    EXPECT_EQ(triple->value(0).toString(), u"V1"_s);
    EXPECT_EQ(triple->value(1).toString(), u"F-1"_s);
    EXPECT_EQ(triple->value(2).toString(), u"LIS1"_s);
}

TEST_P(DeploymentPlanTest, ThePairsTakeTheLastProductionMoveOfTheirTool)
{
    insertRow(u"NastrStroj"_s, {{u"EvcNastroj"_s, u"F-1"_s}, {u"EvcStroj"_s, u"LIS1"_s}});
    for (const auto &[day, state] : {std::pair{1, u"Vyroba"_s}, std::pair{5, u"Vyroba"_s},
                                     std::pair{7, u"Sklad"_s}, std::pair{3, u"Vyroba"_s}})
        insertRow(u"PohNastr"_s,
                  {{u"EvidCislo"_s, u"F-1"_s},
                   {u"PripojenK"_s, u"LIS1"_s},
                   {u"Stav"_s, state},
                   {u"DatPoh"_s, march(day)}});
    openFromMenu(u"NastrStroj1"_s, [&](QWidget &shown) {
        run(static_cast<ui::forms::CodeListDialog &>(shown).grid()->popupMenu(),
            u"Naplnit Posl. V-pohyb"_s);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    EXPECT_EQ(scalar(u"SELECT DatPosl FROM NastrStroj"_s).toDateTime().date(), march(3))
        << "the last written";
}

TEST_P(DeploymentPlanTest, SavingTheDeploymentsMaintenanceMarksItsRowsOnTheirTool)
{
    deployment(march(10), u"F-1"_s, {{u"ProfPC"_s, 4}, {u"JePlan"_s, true}});
    // A row that only takes F-2 off keeps its item under F-2.
    deployment(march(10), QString(),
               {{u"DemNastr"_s, u"F-2"_s},
                {u"ProfPC"_s, 4},
                {u"JePlan"_s, true},
                {u"EvcNastroj"_s, QVariant()}});
    deployment(march(11), u"F-3"_s, {{u"ProfPC"_s, 4}, {u"JePlan"_s, true}});
    for (const QString &tool : {u"F-1"_s, u"F-2"_s}) {
        maintenance::entry::SaveRecord record;
        record.machine = tool;
        record.kind = u"NASAZ"_s;
        record.pc = 4;
        record.type = u"Nasazovani"_s;
        maintenance::entry::JobRowsUpdate(*context->modules, 0).run(record, {});
    }
    EXPECT_EQ(count(u"NasazPlan"_s), 3);
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM NasazPlan WHERE JeUdrzba = ? AND JePlan = ?"_s, {true, false})
            .toInt(),
        2);
    EXPECT_TRUE(scalar(u"SELECT JePlan FROM NasazPlan WHERE EvcNastroj = 'F-3'"_s).toBool());
}

TEST_P(DeploymentPlanTest, TwoWorkstationsPlanningOneToolTakeDifferentNumbers)
{
    if (GetParam() == core::db::Backend::Sqlite)
        GTEST_SKIP() << "one program holds the embedded file";
    deployment(march(10), u"F-1"_s);
    // The other workstation plans F-1 and commits a little later.
    std::promise<void> holding;
    std::thread other([this, &holding] {
        std::unique_ptr<core::db::Connection> second = openSecond();
        second->beginTransaction();
        second->exec(u"SELECT EvidCislo FROM Stroje WHERE EvidCislo = ?"_s
                         + second->dialect().lockRowsSql(),
                     {u"F-1"_s});
        second->exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC) "
                     "VALUES (?, ?, ?, ?)"_s,
                     {u"F-1"_s, u"F"_s, u"NASAZ"_s, 1});
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        second->commit();
        second->close();
    });
    holding.get_future().wait();
    onPlan([&](machines::TfrmNasazPlan &form) { run(form.planMenu(), u"vložit do plánu"_s); });
    other.join();
    EXPECT_EQ(prompt.lastText(), u"Nasazovaní(demontáž) úspěšně zařazeno do plánu!"_s);
    EXPECT_EQ(scalar(u"SELECT ProfPC FROM NasazPlan"_s).toInt(), 2);
    EXPECT_EQ(count(u"Plan"_s), 2);
}

TEST_P(DeploymentPlanTest, WritingTheMaintenanceOpensTheEntryOfThePlanItem)
{
    deployment(QDate(2025, 1, 2), u"F-1"_s, {{u"ZodpOsoba"_s, 500}});
    QString entry;
    onPlan([&](machines::TfrmNasazPlan &form) {
        run(form.planMenu(), u"vložit do plánu"_s);
        whenModalShows([&](QWidget &shown) { entry = shown.objectName(); });
        run(form.planMenu(), u"Zapsat údržbu"_s);
    });
    EXPECT_EQ(entry, u"TfrmZapisUdrzby"_s) << prompt.texts().join(u" | "_s).toStdString();
}

TEST_P(DeploymentPlanTest, TheFreeColumnsTakeTheUsersTitles)
{
    insertRow(
        u"VolUdaje"_s,
        {{u"Soubor"_s, u"VyrNastrojStr"_s}, {u"Udaj"_s, u"Str01"_s}, {u"Nazev"_s, u"Barva"_s}});
    openFromMenu(u"VyrNastrojStr1"_s, [&](QWidget &shown) {
        const ui::grid::GridColumns &columns =
            static_cast<ui::forms::CodeListDialog &>(shown).grid()->columns();
        EXPECT_EQ(columns[columns.indexOfField(u"Str01"_s)].title, u"Barva"_s);
        EXPECT_EQ(columns[columns.indexOfField(u"Str02"_s)].title, u"Volitelný text 2"_s);
    });
}

TEST_P(DeploymentPlanTest, ThePairListsExportTheirRows)
{
    insertRow(u"NastrStroj"_s, {{u"EvcNastroj"_s, u"F-1"_s}, {u"EvcStroj"_s, u"LIS1"_s}});
    const QString file = folder.filePath(u"pary.xlsx"_s);
    openFromMenu(u"NastrStroj1"_s, [&](QWidget &shown) {
        static_cast<ui::forms::CodeListDialog &>(shown).grid()->setExportFileChooser(
            [file] { return file; });
        auto *exportRows = shown.findChild<QPushButton *>(u"btnExport"_s);
        ASSERT_TRUE(exportRows);
        QTest::mouseClick(exportRows, Qt::LeftButton);
    });
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_P(DeploymentPlanTest, TheProductToolFilterBarIsClearedFromTheMenu)
{
    for (const QString &product : {u"V1"_s, u"V2"_s})
        insertRow(u"VyrNastroj"_s, {{u"KodVyr"_s, product}, {u"EvcNastroj"_s, u"F-1"_s}});
    openFromMenu(u"VyrNastroj1"_s, [&](QWidget &shown) {
        auto &pairs = static_cast<ui::forms::CodeListDialog &>(shown);
        ui::grid::GridColumns &columns = pairs.grid()->columns();
        columns[columns.indexOfField(u"KodVyr"_s)].filterValue = u"V1"_s;
        pairs.grid()->ApplyFilter();
        EXPECT_EQ(pairs.dataset().recordCount(), 1);
        run(pairs.grid()->popupMenu(), u"Clear FilterBar"_s);
        EXPECT_EQ(pairs.dataset().recordCount(), 2);
    });
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DeploymentPlanTest);
