/*
 * Exercises the cost-centre roll-ups by calling compute directly and by driving the cost-centre
 * screen and the print menu. The fixture builds a tree of five centres and two maintenance kinds;
 * a test books records or stock issues to centre codes, runs a measure and compares the figures in
 * the returned run, in the columns of NaklStrediska or in the text of the printed PDF. Tests that
 * go through the screen queue the answer to a question before they trigger the action that raises
 * it, and look at the print and the table afterwards.
 */
#include "ScreenFixture.h"

#include "PdfText.h"
#include "PrintPeriodAnswer.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "costs/centres/CostCentreRollUps.h"
#include "costs/forms/CostCentreRollUpTab.h"
#include "machines/forms/TfrmNS.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using core::services::Money;
using costs::centres::CostCentreRollUps;
using costs::centres::RollUpRequest;
using costs::centres::RollUpRun;
using Measure = RollUpRequest::Measure;

// The tree X "Podnik" > AB > B > C, with D beside AB under the root; the
// repair kind "Oprava lisu" (2 h planned, 1 h downtime) and the maintenance
// kind "Revize" (3 h).
class CostCentreRollUpsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The order of these inserts matters: the printed lines expected below hold the numbers it
        // gives, X 1, AB 2, B 3, C 4 and D 5. A centre inserted earlier would shift them. Parent 0
        // makes X the root.
        const qint64 root = centre(u"X"_s, u"Podnik"_s, 0);
        const qint64 a = centre(u"AB"_s, u"Dílna"_s, root);
        const qint64 b = centre(u"B"_s, u"Linka"_s, a);
        centre(u"C"_s, u"Lis"_s, b);
        centre(u"D"_s, u"Sklad"_s, root);
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Oprava lisu"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0},
                   {u"ImplHodin"_s, 2.0},
                   {u"Prostoj"_s, 1.0}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize"_s},
                   {u"TypUdr"_s, u"Stupnovita"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0},
                   {u"ImplHodin"_s, 3.0}});
    }

    qint64 centre(const QString &code, const QString &name, qint64 parent)
    {
        insertRow(u"NaklStrediska"_s,
                  {{u"Kod"_s, code}, {u"Nazev"_s, name}, {u"BlokParent_ID"_s, parent}});
        // Takes the highest number as that of the row just inserted, which holds as long as
        // numbers rise and nothing else inserts centres meanwhile. The result is passed on as the
        // parent of the next centre.
        return db().scalar(u"SELECT MAX(Blok_ID) FROM NaklStrediska"_s).toLongLong();
    }

    // A record of day `day` of January 2025 booked to the code.
    void record(const QString &code, int day, qint64 internal, const QVariantMap &more = {})
    {
        // The running counter gives each record its own ProfPC. The external cost is 1 unless
        // overridden, so a centre's external total also tells how many records were counted. The
        // time of 14:00 lies after midnight of the day, which puts a record of the last day to the
        // test when the period is given as plain dates.
        QVariantMap values{{u"EvidCisloStroje"_s, u"M1"_s},
                           {u"NazevStroje"_s, u"Lis"_s},
                           {u"DruhUdrzby"_s, u"Revize"_s},
                           {u"ProfPC"_s, ++pc},
                           {u"Datum"_s, QDateTime(QDate(2025, 1, day), QTime(14, 0))},
                           {u"NaklStredisko"_s, code},
                           {u"IntNaklady"_s, Money::fromWhole(internal).toSqlValue()},
                           {u"ExtNaklady"_s, Money::fromWhole(1).toSqlValue()}};
        // Applied after the defaults, and insert replaces an existing key, so a caller can
        // override a default such as DruhUdrzby as well as add columns.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        insertRow(u"Udrzby"_s, values);
    }

    static RollUpRequest period(Measure measure, int fromDay, int toDay)
    {
        return {measure, false, QDate(2025, 1, fromDay), QDate(2025, 1, toDay)};
    }
    RollUpRun compute(const RollUpRequest &request)
    {
        return CostCentreRollUps(db(), prompt).compute(request);
    }
    // Matches the code exactly, letter case included, and returns null when the run lacks it. The
    // pointer goes into run.centres, so the run must be kept in a variable for as long as the
    // result is used.
    static const costs::centres::CentreTotals *find(const RollUpRun &run, const QString &code)
    {
        for (const auto &centre : run.centres)
            if (centre.code == code)
                return &centre;
        return nullptr;
    }
    QVariant stored(const QString &code, const QString &field)
    {
        // The column name is put into the statement as text because SQL can't bind a name; the
        // code is bound as a value.
        return db().scalar(u"SELECT %1 FROM NaklStrediska WHERE Kod = ?"_s.arg(field), {code});
    }

    int pc = 0;
};

// Traced up the tree: C has its 3, B 5 + 3 = 8, AB 10 + 8 = 18 and X 0 + 18 + 7 = 25 with D. The
// 100 of the 9th falls before the period, and the 4, 6 and 2 without a matching centre must not
// reach the root either.
TEST_P(CostCentreRollUpsTest, CostsRollUpTheTreeByExactCodeWithinWholeDays)
{
    record(u"AB"_s, 10, 10);
    record(u"B"_s, 10, 5);
    record(u"C"_s, 31, 3); // the last day counts whole
    record(u"D"_s, 10, 7);
    record(u"C"_s, 9, 100);   // before the period
    record(u"ZZ"_s, 10, 4);   // a code no centre has
    record(u"ab"_s, 10, 6);   // AB's code in other letters
    record(QString(), 10, 2); // none at all
    const RollUpRun run = compute(period(Measure::Costs, 10, 31));
    ASSERT_TRUE(run.totalled);
    const struct
    {
        const char *code;
        int level;
        qint64 own;
        qint64 rolled;
    } cases[] = {
        {"X", 0, 0, 25}, {"AB", 1, 10, 18}, {"B", 2, 5, 8}, {"C", 3, 3, 3}, {"D", 1, 7, 7}};
    for (const auto &c : cases) {
        const QString code = QString::fromLatin1(c.code);
        SCOPED_TRACE(c.code);
        const auto *centre = find(run, code);
        ASSERT_TRUE(centre);
        EXPECT_EQ(centre->level, c.level);
        // Index 0 of the cost arrays is the internal cost, index 1 the external one.
        EXPECT_EQ(centre->ownCosts[0], Money::fromWhole(c.own));
        EXPECT_EQ(centre->rolledCosts[0], Money::fromWhole(c.rolled));
        // The run and the table must agree: the depth, the centre's own cost and the sum of its
        // subtree are stored as well as returned.
        EXPECT_EQ(stored(code, u"Level"_s).toInt(), c.level);
        EXPECT_EQ(Money::fromSqlValue(stored(code, u"IntNaklady"_s)), Money::fromWhole(c.own));
        EXPECT_EQ(Money::fromSqlValue(stored(code, u"SumaIntNaklady"_s)),
                  Money::fromWhole(c.rolled));
    }
    // One record each of AB, B and C at an external cost of 1; the record of the 9th would make it
    // 4.
    EXPECT_EQ(find(run, u"AB"_s)->rolledCosts[1], Money::fromWhole(3)) << "external costs";
    // The codes that match no centre are reported, not dropped.
    QStringList unassigned;
    // Joins code and amount into one text, so the record without a code appears as "=2.0000".
    for (const auto &centre : run.centres)
        if (centre.unassigned)
            unassigned.append(centre.code + u'=' + centre.ownCosts[0].toString());
    // Sorting frees the check from the order in which the run lists the unmatched codes. By
    // character value "=" comes before "Z", and "Z" before "a".
    unassigned.sort();
    EXPECT_EQ(unassigned, (QStringList{u"=2.0000"_s, u"ZZ=4.0000"_s, u"ab=6.0000"_s}));
    EXPECT_EQ(run.centres.front().code, u"X"_s) << "the tree's order, the root first";
}

TEST_P(CostCentreRollUpsTest, TimesSplitRepairsFromMaintenanceAndAGoneKindPlansNothing)
{
    // No TypUdr is given here, and the 1.5 hours still count as maintenance.
    record(u"C"_s, 10, 0, {{u"Trvani"_s, 1.5}, {u"Prostoj"_s, 0.5}});
    record(u"C"_s, 10, 0,
           {{u"DruhUdrzby"_s, u"Oprava lisu"_s}, {u"TypUdr"_s, u"Oprava"_s}, {u"Trvani"_s, 4.0}});
    record(u"C"_s, 10, 0,
           {{u"DruhUdrzby"_s, u"Zrušený"_s}, {u"TypUdr"_s, u"oprava"_s}, {u"Trvani"_s, 2.0}});
    const RollUpRun run = compute(period(Measure::Times, 1, 31));
    const auto *c = find(run, u"C"_s);
    ASSERT_TRUE(c);
    // maintenance, repair, downtime: real, then planned
    const std::array<double, 6> expected{3.5, 4.0, 0.5, 3.0, 2.0, 1.0};
    EXPECT_EQ(c->ownTimes, expected) << "\"oprava\" is no repair";
    EXPECT_EQ(find(run, u"X"_s)->rolledTimes, expected);
    EXPECT_DOUBLE_EQ(stored(u"B"_s, u"SumRealCasOpr"_s).toDouble(), 4.0);
    // A times run writes only its own columns, so a cost sum that was never computed must still be
    // null.
    EXPECT_TRUE(stored(u"B"_s, u"SumaIntNaklady"_s).isNull()) << "the costs stay as they were";
}

TEST_P(CostCentreRollUpsTest, NoToTheWholeHistoryOrAMissingDateTotalsNothing)
{
    record(u"C"_s, 10, 3);
    // Every centre gets a stored sum of 9, which no total of the booked 3 could give. Finding 9
    // afterwards shows that the old sum was neither recomputed nor cleared.
    db().exec(u"UPDATE NaklStrediska SET SumaIntNaklady = ?"_s, {Money::fromWhole(9).toSqlValue()});
    CostCentreRollUps rollUps(db(), prompt);
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(rollUps.confirmed({Measure::Costs, true, {}, {}}));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Opravdu spustit přepočet za celé období?"_s));

    // The end date is missing, so compute must not total, yet it still returns the centres with
    // what the table holds.
    const RollUpRun run = compute({Measure::Costs, false, QDate(2025, 1, 1), QDate()});
    EXPECT_FALSE(run.totalled);
    EXPECT_EQ(stored(u"C"_s, u"Level"_s).toInt(), 3) << "the depths are set all the same";
    EXPECT_EQ(Money::fromSqlValue(stored(u"C"_s, u"SumaIntNaklady"_s)), Money::fromWhole(9));
    EXPECT_EQ(find(run, u"C"_s)->rolledCosts[0], Money::fromWhole(9)) << "the stored totals";
}

TEST_P(CostCentreRollUpsTest, TheTreesTabRunsThePeriodAndPrintsItsOwnFigures)
{
    // Two amounts on either side of the 15th, where the period chosen below ends: 3 has to be
    // printed and 40 has to be missing.
    record(u"C"_s, 10, 3);
    record(u"C"_s, 20, 40);
    openRegisterFromMenu(u"mniNaklStred"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<machines::TfrmNS *>(&shown);
        // A failed ASSERT inside the lambda leaves only the lambda; the test body goes on to the
        // checks after it.
        ASSERT_TRUE(form);
        auto *tab = qobject_cast<machines::CostCentreRollUpTab *>(form->rollUps());
        form->tabs()->setCurrentWidget(tab);
        tab->findChild<QRadioButton *>(u"rbOdDo"_s)->setChecked(true);
        // The date fields must be usable once the period choice is on, before dates are put into
        // them.
        EXPECT_TRUE(tab->fromEdit()->isEnabled());
        tab->fromEdit()->setDate(QDate(2025, 1, 1));
        tab->toEdit()->setDate(QDate(2025, 1, 15));
        // Queued before the trigger, because the question comes up while the action runs.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        auto *costs = tab->findChild<QAction *>(u"SumarniNaklady1"_s);
        ASSERT_TRUE(costs);
        costs->trigger();
        EXPECT_EQ(prompt.lastText(), u"Chcete vytisknout sestavu sumárních nákladů středisek?"_s);
    });
    const QString printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(
        printed.contains(u"Nákladová střediska - sumární náklady od : 1.1.2025 do : 15.1.2025"_s))
        << printed.toStdString();
    // By depth in the tree: each centre's code, name, number, its parent's
    // number and the sums of its subtree.
    const QString money = QLocale().toString(3.0, 'f', 2);
    // Level 0, code, name, number 1, parent 0 and the sum. The root has no record of its own, so
    // its 3.00 comes up from C, which prints the same amount at level 3 with number 4 under parent
    // 3.
    EXPECT_TRUE(printed.contains(u"Hier. úroveň : 0 X Podnik 1 0 %1"_s.arg(money)))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"Hier. úroveň : 3 C Lis 4 3 %1"_s.arg(money)))
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"40"_s)) << "the record after the period";
    EXPECT_EQ(Money::fromSqlValue(stored(u"X"_s, u"SumaIntNaklady"_s)), Money::fromWhole(3));
}

// One installation prices its priceless issues from the catalogue and counts
// the period's issues as material of their centres.
TEST_P(CostCentreRollUpsTest, TheInstallationsIssuesAreMaterialOfTheirCentres)
{
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"L1"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"Cena"_s, Money::fromWhole(20).toSqlValue()}});
    int line = 1;
    const auto issue = [&](int day, double quantity, qint64 price) {
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, 100 + line},
                   {u"Zn"_s, u"V"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Por"_s, line++},
                   {u"KodPol"_s, u"L1"_s},
                   {u"Vydej"_s, quantity},
                   {u"CenaMJ"_s, Money::fromWhole(price).toSqlValue()},
                   {u"NaklStred"_s, u"C"_s},
                   {u"DatumPoh"_s, QDateTime(QDate(2025, 1, day), QTime(9, 0))}});
    };
    // Worked through for the installation: 2 pieces at the catalogue's 20 make 40, 3 at 5 make 15,
    // together 55. The issue of the 20th would add 99.
    issue(5, 2, 0);   // takes the catalogue's 20
    issue(10, 3, 5);  // 15
    issue(20, 1, 99); // after the period
    // The UPDATE below changes nothing in an empty table, so a row is inserted first if there is
    // none.
    if (db().scalar(u"SELECT COUNT(*) FROM Param"_s).toInt() == 0)
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"K7"_s}});
    db().exec(u"UPDATE Param SET AdrKod = 'K7'"_s);
    // The screen finds the installation setting through the module context, so the context is
    // pointed at the test's registry for both passes and gets its former pointer back at the end.
    const QSettings *const before =
        std::exchange(context->modules->context().registry, registry.get());
    // The pass without the setting has to come first: the other one leaves the setting in the
    // registry and the price of 20 in the issue, and neither is undone between the passes.
    for (const bool installation : {false, true}) {
        SCOPED_TRACE(installation ? "the installation" : "elsewhere");
        if (installation)
            registry->setValue(u"CostCentreStockIssuesInstallation"_s, u"K7"_s);
        openRegisterFromMenu(u"mniNaklStred"_s, [&](QWidget &shown) {
            auto *form = qobject_cast<machines::TfrmNS *>(&shown);
            ASSERT_TRUE(form);
            auto *tab = qobject_cast<machines::CostCentreRollUpTab *>(form->rollUps());
            form->tabs()->setCurrentWidget(tab);
            tab->findChild<QRadioButton *>(u"rbOdDo"_s)->setChecked(true);
            tab->fromEdit()->setDate(QDate(2025, 1, 1));
            tab->toEdit()->setDate(QDate(2025, 1, 15));
            // The answer declines only the print; the totals are computed and stored all the same,
            // as the checks below need.
            prompt.queueAnswer(core::Prompt::Answer::No);
            tab->findChild<QAction *>(u"SumarniNaklady1"_s)->trigger();
        });
        EXPECT_EQ(Money::fromSqlValue(stored(u"C"_s, u"MatNaklady"_s)),
                  Money::fromWhole(installation ? 55 : 0));
        // C's material must also arrive at the root, three levels up.
        EXPECT_EQ(Money::fromSqlValue(stored(u"X"_s, u"SumaMatNaklady"_s)),
                  Money::fromWhole(installation ? 55 : 0));
        EXPECT_EQ(
            Money::fromSqlValue(db().scalar(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 101"_s)),
            Money::fromWhole(installation ? 20 : 0));
    }
    context->modules->context().registry = before;
}

// Preventive records of C planned for 10 January with a tolerance of two
// days before and one after: six on the day, one a day late, one two days late;
// a repair and an unplanned record do not count.
TEST_P(CostCentreRollUpsTest, TimelinessCountsThePreventiveRecordsByTheirPlannedDay)
{
    // With 2 days before and 1 after, the tolerance around the 10th runs from the 8th to the 11th.
    // The day passed in is the day the work was done.
    const auto planned = [&](const QString &code, int day, const QString &type) {
        record(code, day, 0,
               {{u"TypUdr"_s, type},
                {u"DatumPlan"_s, QDateTime(QDate(2025, 1, 10), QTime(6, 0))},
                {u"Te"_s, 2},
                {u"To"_s, 1}});
    };
    // Alternates the two preventive types, three records of each, so both have to count to reach
    // six.
    for (int i = 0; i < 6; ++i)
        planned(u"C"_s, 10, i % 2 ? u"Stupnovita"_s : u"Nestupnovita"_s);
    planned(u"C"_s, 11, u"Stupnovita"_s);
    planned(u"C"_s, 12, u"Stupnovita"_s);
    planned(u"C"_s, 10, u"Oprava"_s);
    record(u"C"_s, 10, 0, {{u"TypUdr"_s, u"Stupnovita"_s}});
    planned(u"D"_s, 7, u"Stupnovita"_s);  // too early: outside the tolerance
    planned(u"D"_s, 8, u"Stupnovita"_s);  // the first day of the tolerance
    planned(u"D"_s, 20, u"Stupnovita"_s); // after the period
    const RollUpRun run = compute(period(Measure::Timeliness, 1, 15));
    const struct
    {
        const char *code;
        // The counts are the total, those done on the planned day, those done on another day
        // within the tolerance and those outside it. The last three add up to the first: for C 6 +
        // 1 + 1 = 8, for D 0 + 1 + 1 = 2.
        std::array<int, 4> own;
        std::array<int, 4> rolled;
    } cases[] = {{"C", {8, 6, 1, 1}, {8, 6, 1, 1}},
                 {"D", {2, 0, 1, 1}, {2, 0, 1, 1}},
                 {"X", {0, 0, 0, 0}, {10, 6, 2, 2}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        const auto *centre = find(run, code);
        ASSERT_TRUE(centre);
        EXPECT_EQ(centre->ownCounts, c.own);
        EXPECT_EQ(centre->rolledCounts, c.rolled);
        // The columns checked mix both kinds: SumPocUdr and SumPocUdrNe hold subtree counts,
        // PocUdrDen the centre's own. X shows the difference with 0 of its own on the day and 10
        // in its subtree.
        EXPECT_EQ(stored(code, u"SumPocUdr"_s).toInt(), c.rolled[0]);
        EXPECT_EQ(stored(code, u"PocUdrDen"_s).toInt(), c.own[1]);
        EXPECT_EQ(stored(code, u"SumPocUdrNe"_s).toInt(), c.rolled[3]);
    }
}

// "Tisky/grafy" > "Údržby" > "Nákladová střediska": the print dialog's period
// runs at once and prints without asking; the whole time asks first and puts
// the open cost-centre screen on the whole period.
TEST_P(CostCentreRollUpsTest, TheMenusTimelinessPrintsTheSharesOfEachCentre)
{
    // The tolerance is one day either way here: six on the day, the 11th within it and the 13th
    // outside, which gives shares of 75, 12.5 and 12.5 % of 8.
    for (int day : {10, 10, 10, 10, 10, 10, 11, 13})
        record(u"C"_s, day, 0,
               {{u"TypUdr"_s, u"Stupnovita"_s},
                {u"DatumPlan"_s, QDateTime(QDate(2025, 1, 10), QTime(6, 0))},
                {u"Te"_s, 1},
                {u"To"_s, 1}});
    const auto run = [&](const QString &item, std::optional<std::pair<QDate, QDate>> days,
                         bool close = false) {
        // Removes the previous print first, so a file found after the trigger can only come from
        // this run. When nothing was printed the result is an empty text.
        QFile::remove(printFile);
        // Set up before the trigger, since the menu action shows the period dialog and the test
        // can't go on until it is answered or closed.
        whenModalShows([&](QWidget &dialog) {
            if (close)
                dialog.close();
            else
                reportingtest::printPeriodAnswer(days)(dialog);
        });
        window->menuAction(item)->trigger();
        return QFile::exists(printFile) ? reportingtest::PdfText(printFile).words() : QString();
    };
    const std::pair january{QDate(2025, 1, 1), QDate(2025, 1, 31)};
    // The prompt's text before the run; finding it unchanged afterwards shows that no question was
    // asked.
    const QString asked = prompt.lastText();
    QString printed = run(u"Vcasnostprevudrzby1"_s, january);
    EXPECT_EQ(prompt.lastText(), asked) << "printed without a question";
    EXPECT_TRUE(printed.contains(
        u"Nákladová střediska - včasnost provedení prev.údržby od : 1.1.2025 do : 31.1.2025"_s))
        << printed.toStdString();
    const auto share = [](double percent) { return QLocale().toString(percent, 'f', 2); };
    // Cuts the text at the centre's name, so that startsWith checks the line of this centre and no
    // other.
    const QString c = printed.mid(printed.indexOf(u"Lis"_s));
    // The total stands last among the counts: 6 1 1 8. A "%" followed by a space is no place
    // marker, so arg leaves those signs as printed text and fills %2 in both places.
    EXPECT_TRUE(
        c.startsWith(u"Lis 4 3 Celkem 6 1 1 8 % %1 % %2 % %2 %"_s.arg(share(75), share(12.5))))
        << c.toStdString();
    const QString d = printed.mid(printed.indexOf(u"Sklad"_s));
    EXPECT_TRUE(d.startsWith(u"Sklad 5 1 Celkem 0 0 0 0 % %1 % %1 % %1 %"_s.arg(share(0))))
        << "no preventive maintenance: " << d.toStdString();

    EXPECT_TRUE(run(u"Sumrnnklady1"_s, {}, /*close*/ true).isEmpty()) << "a closed dialog";
    EXPECT_EQ(prompt.lastText(), asked) << "nothing runs";

    // The only record with an internal cost in this test, so the root's sum over the whole time
    // must be exactly 7.
    record(u"C"_s, 20, 7);
    openRegisterFromMenu(u"mniNaklStred"_s, [&](QWidget &shown) {
        auto *tab = qobject_cast<machines::CostCentreRollUpTab *>(
            qobject_cast<machines::TfrmNS *>(&shown)->rollUps());
        ASSERT_TRUE(tab);
        // Starts from the opposite choice, so that finding the whole-history button checked
        // afterwards proves the menu run switched it.
        tab->rangeChoice()->setChecked(true);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        // Run while the cost-centre screen is still open, as the menu is to change that screen's
        // period. No days are passed, which stands for the whole time.
        printed = run(u"Sumrnnklady1"_s, {});
        EXPECT_TRUE(prompt.lastText().startsWith(u"Opravdu spustit přepočet za celé období?"_s));
        EXPECT_TRUE(tab->wholeHistoryChoice()->isChecked()) << "the screen's period";
        EXPECT_TRUE(printed.contains(u"Nákladová střediska - sumární náklady"_s))
            << printed.toStdString();
        EXPECT_FALSE(printed.contains(u" od : "_s)) << "no period line for the whole time";
        EXPECT_EQ(Money::fromSqlValue(stored(u"X"_s, u"SumaIntNaklady"_s)), Money::fromWhole(7));
    });
    printed = run(u"Sumrnasy1"_s, january);
    EXPECT_TRUE(
        printed.contains(u"Nákladová střediska - sumární časy od : 1.1.2025 do : 31.1.2025"_s))
        << printed.toStdString();
    // Two lines a centre: the planned and the real hours with their totals,
    // the downtime beside them.
    const QString hours = QLocale().toString(27.0, 'f', 2);
    const QString none = QLocale().toString(0.0, 'f', 2);
    EXPECT_TRUE(
        printed.contains(u"C Lis 4 3 Plán : %1 %2 %1 %2 Skut. : %2 %2 %2 %2"_s.arg(hours, none)))
        << printed.toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(CostCentreRollUpsTest);

} // namespace
