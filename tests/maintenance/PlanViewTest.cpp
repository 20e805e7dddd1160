/*
 * Checks the plan view's logic by comparing results with literal values. The colour, filter text,
 * photo and bracket tests call it directly, with no database. The tests after them use a fixture
 * that creates the tables, the user and two machines, and then act on plan rows each test inserts
 * itself. Quick marks are read back from the Plan table with SQL, while the write-off tests pass
 * in callbacks that log what they were asked to do, so both the choice of rows and the order of
 * calls can be compared.
 */
#include "ModuleFixture.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "maintenance/planview/PlanListColours.h"
#include "maintenance/planview/PlanQuickFilters.h"
#include "maintenance/planview/PlanRowActions.h"
#include "maintenance/planview/QuickMarks.h"
#include "maintenance/planview/WorkerPhoto.h"

using namespace Qt::StringLiterals;
using namespace maintenance::planview;
using machines::plan::PlanColourSettings;
using machines::plan::PlanRowLook;

namespace {

// Midnight unless an hour is given, which lets a test tell a comparison by day from one by exact
// time.
QDateTime jan(int day, int hour = 0)
{
    return QDateTime(QDate(2025, 1, day), QTime(hour, 0));
}

// The list's colour steps on 10 January 2025 at 08:00.
TEST(PlanListColoursTest, ToleranceWarningPrintedAndFinishedRows)
{
    PlanColourSettings s;
    s.warningDays = 3;
    // Each step gets its own colour and font number, so a look built from the wrong step cannot
    // equal the expected one. The looks below repeat these numbers: 1 with 11, 2 with 12, 3 with
    // 13.
    s.overdue = 1, s.overdueFont = 11;
    s.dueSoon = 2, s.dueSoonFont = 12;
    s.withinTolerance = 3, s.withinToleranceFont = 13;
    const PlanRowLook none{};
    const PlanRowLook overdue{true, 1, false, true, 11, false};
    const PlanRowLook soon{true, 2, false, true, 12, false};
    const PlanRowLook within{true, 3, false, true, 13, false};
    const PlanRowLook printed{true, PlanListColours::black, false, true, 0xFFFFFF, false};
    const PlanRowLook finished{true, 1, true, true, 0xFFFFFF, false}; // over the overdue colours
    struct Case
    {
        const char *what;
        QDateTime planned, toleranceEnd;
        int to, special;
        bool specialSetting, finished, printed, markPrinted;
        PlanRowLook look;
    };
    // Days are counted by date, not by hours. Planned on the 8th with 2 days allowed, a row
    // reaches the 10th and is still within tolerance at 08:00; planned on the 7th it reaches only
    // the 9th and is overdue. A special tolerance replaces that count: the row of the 8th with 5
    // days would last to the 13th, but its end on the 9th makes it overdue. With 3 warning days
    // the 13th is due soon and the 14th is not.
    const Case cases[] = {
        {"To 2: its own day", jan(10), {}, 2, 0, false, false, false, false, within},
        {"To 2: two days after", jan(8), {}, 2, 0, false, false, false, false, within},
        {"To 2: the third day after", jan(7), {}, 2, 0, false, false, false, false, overdue},
        {"special tolerance until DatO", jan(1), jan(11), 2, 1, true, false, false, false, within},
        {"special tolerance after DatO", jan(8), jan(9), 5, 1, true, false, false, false, overdue},
        {"due in exactly the warning days", jan(13), {}, 0, 0, false, false, false, false, soon},
        {"one day later", jan(14), {}, 0, 0, false, false, false, false, none},
        {"a control of its own draws nothing here",
         jan(20),
         {},
         0,
         0,
         false,
         false,
         false,
         false,
         none},
        {"finished", jan(1), {}, 0, 0, false, true, false, false, finished},
        {"printed, not marked", jan(20), {}, 0, 0, false, false, true, false, none},
        {"printed and finished while marked: black wins",
         jan(1),
         {},
         0,
         0,
         false,
         true,
         true,
         true,
         printed},
    };
    const QDateTime now = jan(10, 8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The settings object is shared by all cases, so this flag has to be set again on each
        // pass; the row below starts fresh.
        s.specialTolerance = c.specialSetting;
        PlanListRow row;
        row.facts.planned = c.planned;
        row.facts.toleranceEnd = c.toleranceEnd;
        row.facts.toleranceAfter = c.to;
        row.facts.specialCount = c.special;
        row.facts.control = u"DG"_s;
        row.facts.finished = c.finished;
        row.printed = c.printed;
        EXPECT_EQ(PlanListColours::look(row, s, now, c.markPrinted), c.look);
    }
}

// Expected texts are compared whole, including the quotes and the date format, because they are
// filter expressions and not just captions.
TEST(PlanQuickFiltersTest, TextsDescriptionsAndMonthsAroundTheYearsEnd)
{
    // On the last day of the year both tomorrow and the next month fall into 2026, so the year has
    // to roll over along with the day and the month.
    const PlanQuickFilters december(QDate(2025, 12, 31), u"d.M.yyyy"_s);
    using Item = PlanQuickFilters::Item;
    const struct
    {
        Item item;
        QString filter, description;
    } cases[] = {
        {Item::Repairs, u"TypUdr = 'Oprava'"_s, u"Opravy"_s},
        {Item::Preventive, u"TypUdr <> 'Oprava'"_s, u"Preventivní údržby"_s},
        {Item::Today, u"DatumP = '31.12.2025'"_s, u"(today)"_s},
        {Item::Tomorrow, u"DatumP = '1.1.2026'"_s, u"(today+1)"_s},
        {Item::CurrentMonth, u"DatumP >= '1.12.2025' AND DatumP <= '31.12.2025'"_s, u"(month)"_s},
        {Item::NextMonth, u"DatumP >= '1.1.2026' AND DatumP <= '31.1.2026'"_s, u"(month+1)"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        EXPECT_EQ(december.filterText(c.item), c.filter);
        EXPECT_EQ(december.description(c.item), c.description);
    }
    EXPECT_EQ(december.monthCaption(Item::CurrentMonth), u"12/2025"_s);
    EXPECT_EQ(december.monthCaption(Item::NextMonth), u"1/2026"_s);
    // A month below ten is written without a leading zero.
    EXPECT_EQ(PlanQuickFilters(QDate(2025, 7, 9), u"d.M.yyyy"_s).monthCaption(Item::CurrentMonth),
              u"7/2025"_s);
}

// The stamped day is searched for in the filter text in the given format and replaced by the new
// day. A result that tests false means that nothing was replaced.
TEST(PlanQuickFiltersTest, TheRefreshMovesOnlyTheStampedDay)
{
    const QString format = u"d.M.yyyy"_s;
    // Both occurrences have to move; replacing just the first would leave a filter that mixes two
    // days.
    EXPECT_EQ(PlanQuickFilters::rolledOver(u"DatumP = '1.1.2025' OR DatumE = '1.1.2025'"_s,
                                           QDate(2025, 1, 1), QDate(2025, 1, 2), format),
              u"DatumP = '2.1.2025' OR DatumE = '2.1.2025'"_s);
    // The text 1.1.2025 is also the tail of 11.1.2025. A plain substring replacement would turn
    // the 11th into 12.1.2025, so the match must respect the start of the date.
    EXPECT_FALSE(PlanQuickFilters::rolledOver(u"DatumP = '11.1.2025'"_s, QDate(2025, 1, 1),
                                              QDate(2025, 1, 2), format))
        << "the 1st is not inside the 11th";
    EXPECT_FALSE(PlanQuickFilters::rolledOver(u"TypUdr = 'Oprava'"_s, QDate(2025, 1, 1),
                                              QDate(2025, 1, 2), format));
}

// A landscape photo fills the box's width, any other its height, centred on
// the background.
TEST(WorkerPhotoTest, FitsTheLongerSideCentredOnTheBackground)
{
    // The scale comes from one side and the other follows in proportion, with the spare room
    // halved. For 160 x 40 the width becomes 80 and the height 20, leaving 40 rows, so the picture
    // starts at y = 20. For 30 x 90 the height becomes 60 and the width 20, so it starts at x =
    // 30.
    const struct
    {
        QSize source;
        QRect picture; // where it lands in the 80 x 60 box
    } cases[] = {
        {{160, 40}, {0, 20, 80, 20}},  // landscape: the width
        {{30, 90}, {30, 0, 20, 60}},   // portrait: the height
        {{120, 120}, {10, 0, 60, 60}}, // square counts as portrait
        {{400, 200}, {0, 10, 80, 40}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source.width());
        QImage source(c.source, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it must be filled before its colour can be
        // compared.
        source.fill(Qt::red);
        const QImage fitted = maintenance::planview::fittedPhoto(
            source, maintenance::planview::workerPhotoBox, Qt::white);
        ASSERT_EQ(fitted.size(), QSize(80, 60));
        // QRect's bottomRight is the last pixel inside the rectangle, so both corners and the
        // centre must be red.
        for (const QPoint at : {c.picture.topLeft(), c.picture.bottomRight(), c.picture.center()})
            EXPECT_EQ(fitted.pixelColor(at), QColor(Qt::red)) << at.x() << ',' << at.y();
        for (const QPoint at :
             {c.picture.topLeft() - QPoint(1, 1), c.picture.bottomRight() + QPoint(1, 1)})
            if (QRect(0, 0, 80, 60).contains(at))
                EXPECT_EQ(fitted.pixelColor(at), QColor(Qt::white)) << at.x() << ',' << at.y();
    }
    // A default QImage is null and has no size to scale by; the result must still be a filled box.
    EXPECT_EQ(maintenance::planview::fittedPhoto({}, {80, 60}, Qt::white).pixelColor(40, 30),
              QColor(Qt::white))
        << "an unreadable photo leaves the background";
}

TEST(PlanRowActionsTest, TheJobIsTheNumberInTheFirstBrackets)
{
    // Zero stands for no job. Spaces inside the brackets are ignored and the first pair decides,
    // so "viz [ 45 ] a [7]" gives 45. Brackets that are empty, unclosed, reversed or hold letters
    // all give 0.
    const struct
    {
        const char *message;
        int job;
    } cases[] = {{"[123]", 123},     {"viz [ 45 ] a [7]", 45},
                 {"bez zakázky", 0}, {"[]", 0},
                 {"[abc]", 0},       {"]12[", 0},
                 {"[12", 0},         {"", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(PlanRowActions::jobNumber(QString::fromUtf8(c.message)), c.job);
    }
}

// Machines M1 and M2 with plan rows; the whole plan filtered as the list is.
class PlanViewDataTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the
        // table setup below would still run.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Plan"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"KalVyj"_s,
                      u"Hlaseni"_s, u"Pracovnici"_s, u"StrojeProf"_s});
        // The user must exist before copyLoggedUser(1) below. Code 1 is also the user the tests
        // pass to QuickMarks as the one at work.
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"JANA"_s}, {u"TypUIS"_s, 1}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
        dm = &modules->create<core::modules::TDM>();
        dm->copyLoggedUser(1);
    }

    // Inserts a row that by default passes the filter in list() and allows the quick write-off. A
    // test names just the columns in which its row differs.
    void planRow(const QString &machine, int pc, const QDateTime &date, QVariantMap more = {})
    {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"DruhUdrzby"_s, u"Revize"_s},
                        {u"PC"_s, pc},
                        {u"DatumP"_s, date},
                        {u"TypUdr"_s, u"Stupnovita"_s},
                        {u"JeVynech"_s, false},
                        {u"RZapDrUdr"_s, true},
                        {u"Utvar"_s, u"U1"_s},
                        {u"Nazev"_s, u"Lis"_s}};
        // QVariantMap::insert replaces the value of an existing key, so the entries in more win
        // over the defaults.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            row.insert(it.key(), it.value());
        insertRow(u"Plan"_s, row);
    }

    // The plan dataset as the user sees it, filtered to unit U1 without skipped rows. It is opened
    // on the first call only, so insert the plan rows before that.
    core::data::TableDataset &list()
    {
        core::data::TableDataset &plan = dm->fftPlan;
        if (!plan.isActive())
            plan.open();
        plan.setFilterText(u"(Utvar = 'U1') AND (JeVynech = false)"_s);
        plan.setFiltered(true);
        return plan;
    }

    // Reads the table itself, past the list's filter, so rows that should have stayed untouched
    // show up too. A row reads machine/PC:mark, then user and message if present: "M1/4:N2" is
    // mark N by user 2, and an unmarked row ends at the colon.
    QStringList marks()
    {
        QStringList shown;
        const auto rows = db().select(
            u"SELECT EvidCisloStroje, PC, RZap, RZapUIS, Message FROM Plan ORDER BY EvidCisloStroje, PC"_s);
        // Passing all five values in one arg call fills the places at once, so a percent sign in a
        // message is not taken for a further place.
        while (rows->next())
            shown.append(u"%1/%2:%3%4%5"_s.arg(
                rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toString(),
                rows->value(3).isNull() ? QString() : rows->value(3).toString(),
                rows->value(4).toString().isEmpty() ? QString()
                                                    : u' ' + rows->value(4).toString()));
        return shown;
    }

    core::modules::TDM *dm = nullptr;
};

TEST_P(PlanViewDataTest, MarkingTheListTakesOnlyFreeAndOwnRowsOfQuickKinds)
{
    // Ten listed rows: 3 kinds without quick write-off, 2 marked by user 2,
    // 1 already the user's own; one row outside the filter.
    for (int pc = 1; pc <= 10; ++pc) {
        QVariantMap more;
        if (pc <= 3)
            more.insert(u"RZapDrUdr"_s, false);
        // The comma operator keeps both inserts under the one condition.
        if (pc == 4 || pc == 5)
            more.insert(u"RZap"_s, u"N"_s), more.insert(u"RZapUIS"_s, 2);
        if (pc == 6)
            more.insert(u"RZap"_s, u"N"_s), more.insert(u"RZapUIS"_s, 1);
        planRow(u"M1"_s, pc, jan(pc), more);
    }
    planRow(u"M2"_s, 1, jan(1), {{u"Utvar"_s, u"U2"_s}});

    QuickMarks marks(db(), 1);
    const QuickMarks::Marking result = marks.markListed(list(), u"A"_s);
    // Rows 6 to 10 are marked: four free ones and the user's own, whose N becomes A. The two rows
    // of user 2 are counted neither here nor in notAllowed.
    EXPECT_EQ(result.marked, 5);
    EXPECT_EQ(result.notAllowed, 3);
    EXPECT_EQ(QuickMarks::notMarked(result.notAllowed), u"Neoznačeno vět: 3 !"_s);
    // The local object marks hides the fixture's method of the same name, hence the explicit this.
    EXPECT_EQ(
        this->marks(),
        (QStringList{u"M1/1:"_s, u"M1/2:"_s, u"M1/3:"_s, u"M1/4:N2"_s, u"M1/5:N2"_s, u"M1/6:A1"_s,
                     u"M1/7:A1"_s, u"M1/8:A1"_s, u"M1/9:A1"_s, u"M1/10:A1"_s, u"M2/1:"_s}));

    // Another workstation's user marks the same list afterwards: he gets none
    // of these rows, and his own two get the text.
    const auto second = openSecond(5000);
    QuickMarks other(*second, 2);
    // The same listed rows are handed over, but the marks object is built on the second connection
    // and for user 2. Only rows 4 and 5 are his.
    const QuickMarks::Marking theirs = other.markListed(list(), u"N"_s, u"porucha"_s);
    EXPECT_EQ(theirs.marked, 2);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE RZapUIS = 1"_s).toInt(), 5);
    // PC alone does not identify a row, as numbers repeat between machines, so the machine is part
    // of the condition.
    EXPECT_EQ(db().scalar(u"SELECT Message FROM Plan WHERE PC = 4 AND EvidCisloStroje = 'M1'"_s)
                  .toString(),
              u"porucha"_s);

    // Cancelling takes off only the user's own marks; the texts stay.
    EXPECT_EQ(marks.cancelListed(list()), 5);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE RZapUIS = 1"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE RZapUIS = 2 AND RZap = 'N'"_s).toInt(),
              2);
}

TEST_P(PlanViewDataTest, TheBulkWriteOffWalksTheUsersMarksStillListed)
{
    planRow(u"M2"_s, 1, jan(5), {{u"RZap"_s, u"A"_s}, {u"RZapUIS"_s, 1}});
    planRow(u"M1"_s, 2, jan(9), {{u"RZap"_s, u"N"_s}, {u"RZapUIS"_s, 1}});
    planRow(u"M1"_s, 1, jan(3), {{u"RZap"_s, u"A"_s}, {u"RZapUIS"_s, 1}});
    planRow(u"M1"_s, 3, jan(4), {{u"RZap"_s, u"X"_s}, {u"RZapUIS"_s, 1}});
    planRow(u"M1"_s, 4, jan(2), {{u"RZap"_s, u"A"_s}, {u"RZapUIS"_s, 2}});
    // The order is by machine and then by planned date, not by PC: M1 has PC 1 on the 3rd, PC 3 on
    // the 4th and PC 2 on the 9th. The row marked by user 2 is left out although it has the
    // earliest date. Mark X is still returned here and is dropped only by writeOffAll.
    const std::vector<QuickMarks::MarkedRow> rows = QuickMarks(db(), 1).userMarks();
    QStringList order;
    for (const auto &row : rows)
        order.append(row.machine + u'/' + QString::number(row.pc));
    EXPECT_EQ(order, (QStringList{u"M1/1"_s, u"M1/3"_s, u"M1/2"_s, u"M2/1"_s}));

    QStringList written;
    int last = 0;
    // The first callback says whether a row is still listed, the second does the write-off and the
    // third receives the progress. The return value counts the rows handed to the second one, not
    // those passed in: 2 of 4.
    const int handed = QuickMarks::writeOffAll(
        rows, [](const QuickMarks::MarkedRow &row) { return row.machine != u"M2"_s; },
        [&](const QuickMarks::MarkedRow &row) {
            written.append(QString::number(row.pc) + row.mark);
        },
        [&](int percent) { last = percent; });
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(written, (QStringList{u"1A"_s, u"2N"_s})) << "X and the unlisted M2 are skipped";
    // Progress ends at 100 even though the last row, M2/1, is skipped.
    EXPECT_EQ(last, 100);
    EXPECT_EQ(
        QuickMarks::bulkQuestion(4),
        u"Spustit pro vámi označené věty hromadný rychlý zápis údržby?\n\rPočet vět ve výběru : 4"_s);
}

TEST_P(PlanViewDataTest, TheExceptionsCalendarMarksTheRowsOnItsDays)
{
    insertRow(u"KalVyj"_s, {{u"Datum"_s, jan(4)}});
    planRow(u"M1"_s, 1, jan(4, 10), {{u"JeVyb"_s, false}});
    // Starts out marked on a day the calendar does not hold, so mark() has to clear old marks as
    // well as set new ones.
    planRow(u"M1"_s, 2, jan(5), {{u"JeVyb"_s, true}});
    planRow(u"M1"_s, 3, jan(4), {{u"JeVynech"_s, true}, {u"JeVyb"_s, false}});
    ExceptionDaysFilter::mark(db());
    EXPECT_TRUE(scalar(u"SELECT JeVyb FROM Plan WHERE PC = 1"_s).toBool()) << "its day, any time";
    EXPECT_FALSE(scalar(u"SELECT JeVyb FROM Plan WHERE PC = 2"_s).toBool());
    EXPECT_FALSE(scalar(u"SELECT JeVyb FROM Plan WHERE PC = 3"_s).toBool()) << "skipped: untouched";
}

TEST_P(PlanViewDataTest, TheWriteOffFindsTheMachineOrAsksAboutTheRegistersFilter)
{
    planRow(u"M2"_s, 5, jan(5));
    QStringList calls;
    // Stands in for the machine register: each callback logs its call, so a test can check which
    // steps ran and in what order.
    PlanRowActions::MachineRegister machines;
    bool lit = false;
    // Returning false plays a register that has no filter to drop. With lit set, it clears the
    // dataset's filter as well, so the machine can then be found.
    machines.dropFilter = [&](const QString &) {
        if (!lit)
            return false;
        calls.append(u"drop"_s);
        dm->fftStroje.setFiltered(false);
        return true;
    };
    machines.selectInTree = [&](qint64) { calls.append(u"tree"_s); };
    // In machines::plan the name before the colons is looked up among namespaces and types only,
    // so the local variable machines does not get in the way.
    machines.writeOff = [&](const machines::plan::WriteOffRequest &request) {
        // The first arg call fills places 1 and 2, and the later ones take the lowest place left.
        // An empty marker leaves a trailing space, which the expected text below includes.
        calls.append(u"write %1/%2/%3 %4"_s.arg(request.machine, request.kind)
                         .arg(request.pc)
                         .arg(request.bulkMarker));
        EXPECT_EQ(dm->fftPlanDetail[u"PC"_s].asInt(), request.pc) << "the register stands on it";
        return machines::plan::WriteOffGate::Outcome::Entered;
    };
    PlanRowActions actions(*dm, prompt);
    const PlanKey row{u"m2"_s, u"Revize"_s, 5};

    EXPECT_EQ(actions.writeOff(row, machines, u"A"_s), PlanRowActions::Outcome::Entered)
        << "the machine is found ignoring case";
    // The request carries the register's spelling M2, not the m2 of the key. The machine is
    // selected in the tree before the write-off starts.
    EXPECT_EQ(calls, (QStringList{u"tree"_s, u"write M2/Revize/5 A"_s}));

    // The register's filter hides M2.
    dm->fftStroje.setFilterText(u"EvidCislo = 'M1'"_s);
    dm->fftStroje.setFiltered(true);
    calls.clear();
    // The answer must be queued before the call that asks the question.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_EQ(actions.writeOff({u"M2"_s, u"Revize"_s, 5}, machines),
              PlanRowActions::Outcome::Nothing);
    EXPECT_EQ(prompt.lastText(),
              u"Na strojích je aplikován filtr. Tento stroj je mimo filtr.\n\r"
              "Nelze zapsat! Chcete zrušit filtr na strojích?"_s);
    EXPECT_TRUE(calls.isEmpty());

    // Yes alone is not enough: dropFilter still returns false here, so the outcome is Refused and
    // nothing is logged.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(actions.writeOff({u"M2"_s, u"Revize"_s, 5}, machines),
              PlanRowActions::Outcome::Refused);
    EXPECT_EQ(prompt.lastText(), u"Nemáte právo na stroj!\n\rNelze zapsat!"_s)
        << "no lamp: the rights hide it";

    lit = true;
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(actions.writeOff({u"M2"_s, u"Revize"_s, 5}, machines),
              PlanRowActions::Outcome::Entered);
    // After the filter is dropped, the write-off follows without a selection in the tree.
    EXPECT_EQ(calls, (QStringList{u"drop"_s, u"write M2/Revize/5 "_s}));

    calls.clear();
    // The filter is still off from the step before, so M2 is found and selected. Only then does
    // the search for plan row 7 fail, which is why the tree call is logged but no write-off.
    EXPECT_EQ(actions.writeOff({u"M2"_s, u"Revize"_s, 7}, machines),
              PlanRowActions::Outcome::Nothing);
    EXPECT_EQ(prompt.lastText(), u"Record not found!\n\rM2/Revize/7"_s);
    EXPECT_EQ(calls, (QStringList{u"tree"_s}));
}

// Tests written with TEST_P have no parameters of their own and run only through an instantiation
// of their fixture.
VELMARIS_INSTANTIATE_BACKENDS(PlanViewDataTest);

} // namespace
