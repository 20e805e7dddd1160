/*
 * Checks the downtime and material registers at two levels. The first tests hand stretches and
 * rows held in memory to the unification and the one-line layout and compare what comes back. The
 * others fill database tables through the fixture's helpers, run a service directly or open its
 * register from the menu, and read the result from the tables, the prompt, or the written workbook
 * or PDF. Actions and dialogs run inside the call that starts them, so queued answers and dialog
 * handlers have to be in place before the trigger. The prompt is shared by a whole test, which is
 * why some steps clear it before checking what was said.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/MemDataset.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/registers/DowntimeRefreshes.h"
#include "maintenance/registers/DowntimeRows.h"
#include "maintenance/registers/DowntimeSummary.h"
#include "maintenance/registers/DowntimeUnification.h"
#include "maintenance/registers/HybridStoreExport.h"
#include "maintenance/registers/MaterialRegister.h"
#include "maintenance/registers/MaterialRowRefresh.h"
#include "maintenance/registers/PartsFromMaterial.h"
#include "maintenance/registers/ZeroQuantityRows.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "ui/forms/RegisterWindow.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QRadioButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace maintenance::registers;

namespace {

QTime at(int hour, int minute = 0)
{
    return QTime(hour, minute);
}

// Every stretch lies on the same day and leaves the first and last members empty, so two stretches
// differ in nothing but their times, priority and type.
UnifiedStretch stretch(QTime from, QTime to, int priority, const QString &type = {})
{
    return {{}, QDate(2025, 1, 2), from, to, priority, type, {}};
}

// Who keeps which minutes of one day, in the result's order (from, priority).
TEST(DowntimeUnificationTest, NoMinuteCountsTwiceAndTheMoreImportantKeepsTheOverlap)
{
    // A lower number outranks a higher one, and 0 outranks 1: with 8-10 at 0 and 9-11 at 1, the
    // second keeps just 10-11. Inputs are deliberately not all in time order, while the expected
    // output is. In the case with the dropped stretch, 8:30-10:30 touches both 8-9 and 10-11 of
    // its own priority, so the three become 8-11 and the input's first entry vanishes into the
    // joined one.
    const struct
    {
        const char *name;
        std::vector<UnifiedStretch> in;
        std::vector<UnifiedStretch> out;
    } cases[] = {
        {"the less important one runs on past the more important",
         {stretch(at(8), at(10), 1), stretch(at(9), at(11), 2)},
         {stretch(at(8), at(10), 1), stretch(at(10), at(11), 2)}},
        {"the less important one starts before",
         {stretch(at(8), at(10), 1), stretch(at(7), at(9), 2)},
         {stretch(at(7), at(8), 2), stretch(at(8), at(10), 1)}},
        {"equal priorities overlapping are joined",
         {stretch(at(8), at(9), 1), stretch(at(8, 30), at(10), 1)},
         {stretch(at(8), at(10), 1)}},
        {"equal priorities apart stay apart",
         {stretch(at(8), at(9), 1), stretch(at(9, 30), at(10), 1)},
         {stretch(at(8), at(9), 1), stretch(at(9, 30), at(10), 1)}},
        {"a less important one inside a more important adds nothing",
         {stretch(at(8), at(12), 1), stretch(at(9), at(10), 3)},
         {stretch(at(8), at(12), 1)}},
        {"a less important one around two more important keeps the gaps",
         {stretch(at(8), at(9), 1), stretch(at(10), at(11), 1), stretch(at(7), at(12), 2)},
         {stretch(at(7), at(8), 2), stretch(at(8), at(9), 1), stretch(at(9), at(10), 2),
          stretch(at(10), at(11), 1), stretch(at(11), at(12), 2)}},
        {"three overlapping of one priority become one",
         {stretch(at(8), at(9), 2), stretch(at(10), at(11), 2), stretch(at(8, 30), at(10, 30), 2)},
         {stretch(at(8), at(11), 2)}},
        {"a later one joins two of its priority, the first of them dropped",
         {stretch(at(10), at(11), 2), stretch(at(7), at(8), 1), stretch(at(8), at(9), 2),
          stretch(at(8, 30), at(10, 30), 2), stretch(at(12), at(13), 2)},
         {stretch(at(7), at(8), 1), stretch(at(8), at(11), 2), stretch(at(12), at(13), 2)}},
        {"no priority is the most important",
         {stretch(at(9), at(11), 1), stretch(at(8), at(10), 0)},
         {stretch(at(8), at(10), 0), stretch(at(10), at(11), 1)}},
    };
    for (const auto &c : cases) {
        // Stretches are compared in order, so a right set in the wrong sequence fails too. The
        // case name is printed because the loop itself doesn't tell which case broke.
        const std::vector<UnifiedStretch> out = DowntimeUnification::unify(c.in);
        EXPECT_EQ(out, c.out) << c.name;
        // A second check that doesn't depend on the expected list: the output's minutes are added
        // up and compared with the minutes the input covers at all. In the first case 8-10 and
        // 9-11 hold 240 minutes but cover 180, and the output must give 120 + 60. A minute counted
        // twice makes the sum too large, a lost one too small.
        double minutes = 0;
        for (const UnifiedStretch &s : out)
            minutes += s.minutes();
        // The union of the input's minutes, counted once.
        std::vector<bool> covered(24 * 60);
        // The end minute is left out, so 8-9 marks minutes 480 to 539, which is 60, and stretches
        // that merely touch share none.
        for (const UnifiedStretch &s : c.in)
            for (int m = s.from.msecsSinceStartOfDay() / 60'000;
                 m < s.to.msecsSinceStartOfDay() / 60'000; ++m)
                covered[size_t(m)] = true;
        EXPECT_EQ(minutes, double(std::count(covered.begin(), covered.end(), true))) << c.name;
    }
}

TEST(DowntimeUnificationTest, OnlyTheSelectedMachinesCountAndABackwardsDowntimeIsTold)
{
    DowntimeRow a{.machine = u"A"_s,
                  .day = QDate(2025, 1, 2),
                  .from = at(8),
                  .to = at(10),
                  .type = u"X"_s,
                  .priority = 1};
    // Copies of the first row changed in as little as possible. This one starts at 6, so it would
    // come first in the result if its machine were let in.
    DowntimeRow outside = a;
    outside.machine = u"C"_s;
    outside.from = at(6);
    DowntimeRow backwards = a;
    // Lower case on purpose: the selection names B, and the row must still be matched to it.
    backwards.machine = u"b"_s;
    backwards.from = at(12);
    backwards.to = at(11);
    QStringList told;
    // The selection's title is carried into the result, and the complaints are gathered in the
    // list passed as the last argument.
    const auto out =
        DowntimeUnification({u"A"_s, u"B"_s}, u"Linka 1"_s).run({a, outside, backwards}, told);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].selection, u"Linka 1"_s);
    // The backwards row is reported but not dropped: 12 to 11 stays in the result as -60 minutes.
    // The message names the machine as the row spells it.
    EXPECT_EQ(out[1].minutes(), -60.0);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(u"!!! Stroj : b - "_s)) << told[0].toStdString();
}

// One machine's day: W, W, a third type, P, and then more: one line.
TEST(DowntimeOneLineTest, AStopsPhasesMakeOneLine)
{
    const auto row = [](QTime from, QTime to, const char *type) {
        return DowntimeRow{.machine = u"M1"_s,
                           .day = QDate(2025, 1, 2),
                           .from = from,
                           .to = to,
                           .type = QString::fromLatin1(type),
                           .machineName = u"Lis"_s};
    };
    core::data::MemDataset line;
    // The two W rows join into 8-9, 60 minutes. X is neither W nor P and fills the fields starting
    // with 2, for 20 minutes; P follows with 20. Y comes after P and changes nothing on the line,
    // and the W at 10 opens the second line.
    DowntimeOneLine::fill(line,
                          {row(at(8), at(8, 30), "W"), row(at(8, 30), at(9), "W"),
                           row(at(9), at(9, 20), "X"), row(at(9, 20), at(9, 40), "P"),
                           row(at(9, 40), at(10), "Y"), row(at(10), at(10, 30), "W")});
    ASSERT_EQ(line.recordCount(), 2) << "a W after another type starts a line";
    line.first();
    const auto minutes = [&line](const char *field) {
        return line[QString::fromLatin1(field)].asFloat();
    };
    // The fields hold date and time together, so just the time part is compared.
    EXPECT_EQ(line[u"Wod"_s].asDateTime().time(), at(8));
    EXPECT_EQ(line[u"Wdo"_s].asDateTime().time(), at(9));
    EXPECT_DOUBLE_EQ(minutes("Wprostoj"), 60);
    EXPECT_EQ(line[u"2od"_s].asDateTime().time(), at(9));
    EXPECT_EQ(line[u"2do"_s].asDateTime().time(), at(9, 20)) << "rows after P leave it";
    EXPECT_DOUBLE_EQ(minutes("2prostoj"), 20);
    EXPECT_EQ(line[u"Pod"_s].asDateTime().time(), at(9, 20));
    EXPECT_DOUBLE_EQ(minutes("Pprostoj"), 20);
}

// A prompt that lets something happen while its question is open.
class MeanwhilePrompt : public core::ScriptedPrompt
{
public:
    // Run once for each question asked. Left empty, the prompt behaves like the plain scripted
    // one.
    std::function<void()> meanwhile;

protected:
    Answer askQuestion(const QString &text, Buttons buttons, Icon icon,
                       const QString &caption) override
    {
        // The hook runs before the scripted answer is returned, so whatever it changes happens
        // after the caller has put its question and before the caller can act on the reply. The
        // check is needed because calling an empty std::function throws.
        if (meanwhile)
            meanwhile();
        return ScriptedPrompt::askQuestion(text, buttons, icon, caption);
    }
};

// The helpers below insert rows with workable defaults, so that a test spells out just the columns
// it is about.
class UsageRegistersTest : public apptest::ScreenTest
{
protected:
    // Inserts a performed maintenance. Machine, kind OPR and number are what a material row made
    // with the same machine and number repeats, which is how the two belong together.
    void record(const QString &machine, int number, const QVariantMap &values)
    {
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"NazevStroje"_s, u"Lis"_s},
                        {u"DruhUdrzby"_s, u"OPR"_s},
                        {u"ProfPC"_s, number},
                        {u"Datum"_s, QDate(2025, 1, 2).startOfDay()}};
        // Inserting a map into a QVariantMap replaces the values of keys already there, so the
        // caller's values win over the defaults.
        row.insert(values);
        insertRow(u"Udrzby"_s, row);
    }
    // Inserts a material row of the maintenance with the same machine and number; no such
    // maintenance has to exist. The defaults cost 2 x 10.50 = 21.00, the amount the register and
    // the report sums are checked against.
    void material(const QString &machine, int number, const QString &code, QVariantMap values = {})
    {
        QVariantMap row{{u"IDstroje"_s, machine},
                        {u"IDprof"_s, u"OPR"_s},
                        {u"ProfPC"_s, number},
                        {u"KodMat"_s, code},
                        {u"Mnozstvi"_s, 2.0},
                        {u"CenaMJ"_s, qint64(105000)}, // 10.50 in ten-thousandths
                        {u"Datum"_s, QDate(2025, 1, 2).startOfDay()}};
        row.insert(values);
        insertRow(u"UdrzbyMat"_s, row);
    }
    // The length is stored as a time of day counted from midnight: 8:00 to 9:30 is 5400 seconds,
    // so 01:30. The end has to be after the start, since QTime wraps round midnight and 9:00 to
    // 8:00 would be stored as 23:00.
    void downtime(const QString &machine, QDate day, QTime from, QTime to, const QString &type)
    {
        insertRow(u"StrSledPro"_s,
                  {{u"EvidCisStroje"_s, machine},
                   {u"VyrDat"_s, day},
                   {u"CasProstOd"_s, from},
                   {u"CasProstDo"_s, to},
                   {u"TypProstoje"_s, type},
                   {u"DelkaProstoje"_s, QTime(0, 0).addSecs(from.secsTo(to))}});
    }
    // Reads one value by SQL on the connection, past any open dataset, so it shows what was
    // written and not what a screen still holds. Each question mark takes one entry of the list,
    // in order.
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return context->connection.scalar(sql, values);
    }
    // Turns on a setting that applies to one installation: the code in Param and the value under
    // the setting in the registry must be the same, here X1. Call it before opening the register.
    // A test needing a second setting gives it the same X1 directly in the registry.
    void installation(const QString &setting)
    {
        // The update below changes existing rows only, so an empty table needs its row first.
        if (count(u"Param"_s) == 0)
            insertRow(u"Param"_s, {{u"AdrKod"_s, u"X1"_s}});
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
        // A plain pointer is handed over; the registry still belongs to the fixture.
        context->modules->context().registry = registry.get();
        registry->setValue(setting, u"X1"_s);
    }
    // Looks in the popup of the main grid alone; actions in the window's other menus are found
    // through the window. A name the popup doesn't have gives null.
    static QAction *item(ui::forms::RegisterWindow &r, const QString &name)
    {
        return r.masterGrid()->popupMenu()->findChild<QAction *>(name);
    }
};

TEST_P(UsageRegistersTest, TheMaterialRefreshCopiesTheRecordAndKeepsIssuedCostCentres)
{
    // The risk is called RizikoS here and Riziko in the material row, so the refresh has to map
    // the names and can't copy like to like.
    record(u"M1"_s, 1,
           {{u"TypOpr1"_s, u"02"_s},
            {u"Typ3S"_s, u"T3"_s},
            {u"RizikoS"_s, u"R1"_s},
            {u"NaklStredisko"_s, u"NS9"_s}});
    material(u"M1"_s, 1, u"A1"_s, {{u"TypOpr1"_s, u"01"_s}});
    // The issue number in CisVyd is what makes this row an issued one: TypOpr1 still follows the
    // record, but the cost centre stays NS1 and doesn't become NS9.
    material(u"M1"_s, 1, u"A2"_s, {{u"CisVyd"_s, 77}, {u"NaklStredisko"_s, u"NS1"_s}});
    material(u"M9"_s, 1, u"A3"_s, {{u"TypOpr1"_s, u"05"_s}}); // its record is gone
    const maintenance::performed::RunOutcome outcome =
        MaterialRowRefresh(context->connection).run({});
    EXPECT_EQ(outcome.done, 2);
    // Joining the columns checks four at once. In SQL a null in any part makes the whole text
    // null, so a column left unfilled fails as well.
    EXPECT_EQ(value(u"SELECT TypOpr1 || Typ3S || Riziko || NaklStredisko FROM UdrzbyMat "
                    u"WHERE KodMat = 'A1'"_s)
                  .toString(),
              u"02T3R1NS9"_s);
    EXPECT_EQ(
        value(u"SELECT TypOpr1 || NaklStredisko FROM UdrzbyMat WHERE KodMat = 'A2'"_s).toString(),
        u"02NS1"_s)
        << "an issued row keeps its cost centre";
    EXPECT_EQ(value(u"SELECT TypOpr1 FROM UdrzbyMat WHERE KodMat = 'A3'"_s).toString(), u"05"_s);
    // A second run finds nothing to write.
    EXPECT_EQ(MaterialRowRefresh(context->connection).run({}).done, 0);

    // Esc after the first row: that row whole, the rest untouched.
    context->connection.exec(u"UPDATE UdrzbyMat SET TypOpr1 = '09', Riziko = NULL"_s);
    int asked = 0;
    // The first question is answered no (1 > 1 is false), the second yes (2 > 1), so exactly one
    // row gets through. The statement above has put 09 into every row, so a row still holding 09
    // was not reached.
    const maintenance::performed::RunOutcome stopped =
        MaterialRowRefresh(context->connection).run({.stopped = [&] { return ++asked > 1; }});
    EXPECT_TRUE(stopped.stopped);
    // Both columns are restored together on the row that was done: 09 back to 02 and the emptied
    // risk back to R1.
    EXPECT_EQ(value(u"SELECT TypOpr1 || Riziko FROM UdrzbyMat WHERE KodMat = 'A1'"_s).toString(),
              u"02R1"_s);
    EXPECT_EQ(value(u"SELECT TypOpr1 FROM UdrzbyMat WHERE KodMat = 'A2'"_s).toString(), u"09"_s);
}

TEST_P(UsageRegistersTest, TheHybridStoreExportMarksExactlyTheRowsItWrote)
{
    // Four rows already exported in batches 1 to 4, so the next batch must be 5. The two rows
    // after them have no batch; one has a store and the other a quantity of zero, and both are
    // still exported.
    for (int batch = 1; batch <= 4; ++batch)
        material(u"M1"_s, 1, u"S"_s + QString::number(batch), {{u"DavkaHybrSklad"_s, batch}});
    material(u"M1"_s, 1, u"N1"_s, {{u"HybridSklad"_s, u"H1"_s}});
    material(u"M1"_s, 1, u"N2"_s, {{u"Mnozstvi"_s, 0.0}});
    HybridStoreExport exportTo(context->connection, prompt);

    // Without a folder the run ends with a message and no file.
    EXPECT_TRUE(exportTo.run({}).file.isEmpty());
    EXPECT_EQ(prompt.lastText(),
              u"Zadejte adresář pro import a export v glob.parametrech -> Sklad"_s);

    // Refusing the question keeps the file but leaves the rows unmarked, so both are still without
    // a batch and the next run uses number 5 again.
    prompt.queueAnswer(core::Prompt::Answer::No);
    HybridStoreExport::Outcome no = exportTo.run(folder.path());
    EXPECT_EQ(no.batch, 5);
    EXPECT_EQ(no.rows, 2);
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(u"ExportQVX_SAP_5.xlsx"_s)));
    EXPECT_EQ(prompt.lastText(), u"Označit exportované věty dávkou č.5 ?"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyMat WHERE DavkaHybrSklad IS NULL"_s).toInt(), 2);

    // Another workstation adds a row while the question is open.
    MeanwhilePrompt asking;
    // The new row has no batch either, just like the two exported ones. If the marking simply took
    // every row without a batch, it would mark this one too, though it is not in the file.
    asking.meanwhile = [this] { material(u"M2"_s, 1, u"LATE"_s); };
    asking.queueAnswer(core::Prompt::Answer::Yes);
    HybridStoreExport::Outcome yes =
        HybridStoreExport(context->connection, asking).run(folder.path());
    EXPECT_TRUE(yes.marked);
    // Two and not three: the mark goes to the rows that were written.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyMat WHERE DavkaHybrSklad = 5"_s).toInt(), 2);
    EXPECT_TRUE(value(u"SELECT DavkaHybrSklad FROM UdrzbyMat WHERE KodMat = 'LATE'"_s).isNull());
}

TEST_P(UsageRegistersTest, ThePartsFillAddsOnlyMissingPartsOneLineEach)
{
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"A1"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"EvidCislo"_s, u"A1"_s},
               {u"Nazev"_s, u"Vlastní název"_s}});
    // M1 already has the part under its own name, so nothing may be added or renamed there. M2
    // uses the material in two rows and has no such part, so it gets one part, not two.
    material(u"M1"_s, 1, u"A1"_s);
    material(u"M2"_s, 1, u"A1"_s, {{u"KodModul"_s, u"MOD"_s}});
    material(u"M2"_s, 2, u"A1"_s);
    core::data::TableDataset list(context->connection,
                                  *context->modules->context().tables(u"UdrzbyMat"_s));
    // The order is chosen before the list is opened; the fill then walks the list in that order.
    list.setIndexName(u"byKodMat&Datum"_s);
    list.open();
    QStringList added;
    EXPECT_EQ(PartsFromMaterial(context->connection).run(list, added, {}).done, 1);
    EXPECT_EQ(added, QStringList{u"U stroje M2 doplněn díl : A1"_s});
    // The new part takes its name from the material catalogue and its module from the material
    // row.
    EXPECT_EQ(
        value(u"SELECT Nazev || KodModul FROM Soucasti WHERE EvidCisloStroje = 'M2'"_s).toString(),
        u"LožiskoMOD"_s);
    EXPECT_EQ(value(u"SELECT Nazev FROM Soucasti WHERE EvidCisloStroje = 'M1'"_s).toString(),
              u"Vlastní název"_s);
}

TEST_P(UsageRegistersTest, TheSummaryHasAColumnPerTypeAndOneDateIsNoPeriod)
{
    insertRow(u"CisProstoj"_s, {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}});
    insertRow(u"CisProstoj"_s, {{u"Typ"_s, u"W"_s}, {u"Nazev"_s, u"Čekání"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    downtime(u"M1"_s, QDate(2025, 1, 2), at(8), at(9, 30), u"W"_s);
    downtime(u"M1"_s, QDate(2025, 1, 3), at(8), at(9), u"W"_s);
    downtime(u"M1"_s, QDate(2025, 1, 3), at(10), at(10, 15), u"P"_s);
    // M2 also has no machine card, so this row covers two cases: the machine still gets a line,
    // and its unlisted type gets no column.
    downtime(u"M2"_s, QDate(2025, 1, 3), at(10), at(11), u"Z"_s); // a type not listed
    const auto summary = [&](QDate first, QDate last) {
        core::data::MemDataset sheet;
        DowntimeSummary::fill(sheet, DowntimeSummary::types(context->connection),
                              DowntimeRows::read(context->connection, nullptr, first, last));
        return sheet.recordCount();
    };
    core::data::MemDataset sheet;
    DowntimeSummary::fill(sheet, DowntimeSummary::types(context->connection),
                          DowntimeRows::read(context->connection, nullptr, {}, {}));
    // Three fixed columns and one for each of the two listed types.
    ASSERT_EQ(sheet.fieldCount(), 5);
    EXPECT_EQ(sheet.fieldAt(3).name(), u"Prostoj_P"_s);
    EXPECT_EQ(sheet.fieldAt(4).name(), u"Prostoj_W"_s);
    ASSERT_EQ(sheet.recordCount(), 2);
    sheet.first();
    EXPECT_EQ(sheet[u"Nazev"_s].asString(), u"Lis"_s);
    // Hours, added over the days: 1.5 on 2 January and 1 on the 3rd. The quarter of an hour of
    // type P gives 0.25.
    EXPECT_DOUBLE_EQ(sheet[u"Prostoj_W"_s].asFloat(), 2.5);
    EXPECT_DOUBLE_EQ(sheet[u"Prostoj_P"_s].asFloat(), 0.25);
    sheet.next();
    EXPECT_EQ(sheet[u"EvidCislo"_s].asString(), u"M2"_s);
    // A type the machine never had stays null rather than 0.
    EXPECT_TRUE(sheet[u"Prostoj_P"_s].isNull());
    // Only 3 January; one day alone is no period.
    EXPECT_EQ(summary(QDate(2025, 1, 3), QDate(2025, 1, 3)), 2);
    // With the end date empty the start is ignored and everything is read. The count is 2 here as
    // well as for 3 January alone, because both machines had a downtime on that day; the next
    // call, with no downtime in its period, shows that a full period does filter.
    EXPECT_EQ(summary(QDate(2025, 1, 3), QDate()), 2);
    EXPECT_EQ(summary(QDate(2025, 1, 4), QDate(2025, 1, 5)), 0);
    // The printed filter line follows the same rule, so a start alone leaves it empty.
    EXPECT_EQ(DowntimeRows::filterLine(nullptr, QDate(2025, 1, 3), {}), u"[Filtr : ]"_s);
}

TEST_P(UsageRegistersTest, TheRegistersOpenFromTheMaintenanceMenu)
{
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"A1"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 7.0}});
    insertRow(
        u"Soucasti"_s,
        {{u"EvidCisloStroje"_s, u"M1"_s}, {u"EvidCislo"_s, u"A1"_s}, {u"Nazev"_s, u"Ložisko"_s}});
    // A part whose code the catalogue doesn't know. Its quantity must come out null, which is
    // different from a known material with none in stock.
    insertRow(
        u"Soucasti"_s,
        {{u"EvidCisloStroje"_s, u"M2"_s}, {u"EvidCislo"_s, u"ZZ"_s}, {u"Nazev"_s, u"Neznámý"_s}});
    openRegisterFromMenu(u"EvidenceStrojeDly1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        EXPECT_EQ(r.windowTitle(), u"Evidence Stroje - Díly"_s);
        core::data::Dataset &rows = r.behaviour().master();
        rows.first();
        EXPECT_EQ(rows[u"EvidCislo"_s].asString(), u"A1"_s);
        EXPECT_DOUBLE_EQ(rows[u"MnozstviMatLookUp"_s].asFloat(), 7.0);
        rows.next();
        EXPECT_TRUE(rows[u"MnozstviMatLookUp"_s].isNull()) << "a material not in the catalogue";
    });

    record(u"M1"_s, 1, {{u"TypOpr1"_s, u"02"_s}, {u"RizikoS"_s, u"R1"_s}});
    material(u"M1"_s, 1, u"A1"_s);
    openRegisterFromMenu(u"MATERIL1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        EXPECT_EQ(r.windowTitle(), u"Evidence provedených údržeb - MATERIÁL"_s);
        // The record already holds 02, so this proves that the value is copied on request and not
        // when the register is opened.
        EXPECT_TRUE(value(u"SELECT TypOpr1 FROM UdrzbyMat"_s).isNull()) << "opening writes nothing";
        core::data::Dataset &rows = r.behaviour().master();
        EXPECT_EQ(rows[u"MatNaklCalc"_s].asMoney().toDouble(), 21.0);
        EXPECT_EQ(rows[u"NazevMatLookUp"_s].asString(), u"Ložisko"_s);
        QAction *refresh = item(r, u"Refreshuloenchdaj1"_s);
        ASSERT_TRUE(refresh);
        // The answer is queued first because the trigger asks and carries on within the same call.
        prompt.queueAnswer(core::Prompt::Answer::Yes); // the service confirmation
        refresh->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
        EXPECT_EQ(value(u"SELECT TypOpr1 || Riziko FROM UdrzbyMat"_s).toString(), u"02R1"_s);
        EXPECT_EQ(rows[u"TypOpr1"_s].asString(), u"02"_s) << "the list reads the rows again";
    });

    openRegisterFromMenu(u"PROSTOJE1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        EXPECT_EQ(r.windowTitle(), u"Evidence provedených údržeb - PROSTOJE"_s);
        // Without a machine filter the unification stops at once.
        prompt.clear();
        // The machine list has no filter in this test, so the export must stop before it asks for
        // a period or a file.
        item(r, u"Exportsjednocenprostojdlepriority1"_s)->trigger();
        EXPECT_EQ(prompt.lastText(), u"Na strojích není nastaven filtr!"_s);
        // The failure flags want a filter.
        prompt.clear();
        item(r, u"RefreshJePoruchadleselnkuprostoj1"_s)->trigger();
        EXPECT_EQ(prompt.lastText(), u"Nastavte filtr."_s);
    });
}

TEST_P(UsageRegistersTest, TheMaterialRefreshIsRefusedToAUserWhoIsNoAdministrator)
{
    record(u"M1"_s, 1, {{u"TypOpr1"_s, u"02"_s}});
    material(u"M1"_s, 1, u"A1"_s);
    core::modules::TDM &dm = module<core::modules::TDM>();
    dm.fftUISall.edit();
    dm.fftUISall[u"TypUIS"_s] = 2;
    dm.fftUISall.post();
    // Stops the test here if the changed user type still counts as an administrator, since the
    // checks below would then mean nothing.
    ASSERT_FALSE(dm.loggedUserIsAdministrator());
    openRegisterFromMenu(u"MATERIL1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        QMenu *popup = r.masterGrid()->popupMenu();
        // The popup sets its items' state when it is about to show. It isn't really opened here,
        // so the signal is sent by hand.
        Q_EMIT popup->aboutToShow();
        EXPECT_FALSE(item(r, u"Refreshuloenchdaj1"_s)->isEnabled());
        EXPECT_FALSE(item(r, u"NaplnnselnkuDlyustroje1"_s)->isEnabled());
        prompt.clear();
        // Qt doesn't run a disabled action even when it is triggered from code, so neither the
        // question nor the refresh may happen.
        item(r, u"Refreshuloenchdaj1"_s)->trigger();
        EXPECT_TRUE(prompt.texts().isEmpty()) << "not even the service confirmation";
        EXPECT_TRUE(value(u"SELECT TypOpr1 FROM UdrzbyMat"_s).isNull());
    });
}

TEST_P(UsageRegistersTest, TheAutomaticExportKeepsTheFolderAtOnceAndTheTimesOnOk)
{
    const int user = module<core::modules::TDM>().loggedUserCode();
    openRegisterFromMenu(u"PROSTOJE1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        // The folder typed is kept even when the dialog is then closed.
        whenModalShows([](QWidget &dialog) {
            // Typing into the focused field and pressing Enter goes the way a user would, so the
            // field's own handling saves the folder. Setting the text directly wouldn't send those
            // key events. The dialog is then closed without OK, and the times must stay null.
            auto *folder = dialog.findChild<QLineEdit *>(u"cesta"_s);
            ASSERT_TRUE(folder);
            folder->setFocus();
            QTest::keyClicks(folder, u"/srv/prostoje"_s);
            QTest::keyClick(folder, Qt::Key_Enter);
            dialog.close();
        });
        item(r, u"Exportautomatick1"_s)->trigger();
        EXPECT_EQ(
            value(u"SELECT ExpProstojPath FROM UisParam WHERE KodUIS = ?"_s, {user}).toString(),
            u"/srv/prostoje"_s);
        EXPECT_TRUE(
            value(u"SELECT ExpProstojCas1 FROM UisParam WHERE KodUIS = ?"_s, {user}).isNull());
        // Opened again it shows the folder; OK keeps the day and the times.
        whenModalShows([](QWidget &dialog) {
            // The handler runs while the trigger below is still waiting for the dialog, so it has
            // to press OK itself for the test to go on.
            EXPECT_EQ(dialog.findChild<QLineEdit *>(u"cesta"_s)->text(), u"/srv/prostoje"_s);
            dialog.findChild<QDateEdit *>(u"prostojeOd"_s)->setDate(QDate(2024, 12, 1));
            dialog.findChild<QTimeEdit *>(u"cas1"_s)->setTime(QTime(6, 30));
            dialog.findChild<QTimeEdit *>(u"cas2"_s)->setTime(QTime(14, 0));
            dialog.findChild<QPushButton *>(u"btnOK"_s)->click();
        });
        item(r, u"Exportautomatick1"_s)->trigger();
    });
    QSqlQuery row = context->connection.exec(
        u"SELECT ExpProstojDat, ExpProstojCas1, ExpProstojCas2 FROM UisParam WHERE KodUIS = ?"_s,
        {user});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toDate(), QDate(2024, 12, 1));
    EXPECT_EQ(row.value(1).toTime(), QTime(6, 30));
    EXPECT_EQ(row.value(2).toTime(), QTime(14, 0));
}

TEST_P(UsageRegistersTest, TheMaterialReportsPrintInTheirOrderWithTheirSums)
{
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"A1"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    // The row with 02 goes in first, so the insertion order differs from the order of the report.
    material(u"M2"_s, 1, u"A1"_s, {{u"TypOpr1"_s, u"02"_s}});
    material(u"M1"_s, 1, u"A1"_s, {{u"TypOpr1"_s, u"01"_s}});
    material(u"M1"_s, 2, u"B7"_s, {{u"TypOpr1"_s, u"01"_s}});
    openRegisterFromMenu(u"MATERIL1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        auto &rows = dynamic_cast<core::data::TableDataset &>(r.behaviour().master());
        auto *report = r.findChild<QAction *>(u"SumamatnakladudleTypOpr11"_s);
        ASSERT_TRUE(report);
        // Removes an earlier print, or the check that the file exists could pass on an old one.
        QFile::remove(printFile);
        whenModalShows([](QWidget &dialog) { dialog.close(); }); // the whole time
        report->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Suma mat.nákladů dle TypOpr1"_s)) << words.toStdString();
        // 01: two rows of 21.00; 02: one; all: 63.00.
        EXPECT_TRUE(words.contains(u"42,00"_s)) << words.toStdString();
        EXPECT_TRUE(words.contains(u"63,00"_s)) << words.toStdString();
        EXPECT_EQ(rows.indexName(), u"byTypOpr1"_s) << "the report's order stays";
        // Closing the period dialog must not leave a filter on the list, although the report's
        // order does remain.
        EXPECT_FALSE(rows.isFiltered());
        EXPECT_TRUE(r.findChild<QAction *>(u"IndikacevmnydiluPREVENCEPORUCHA1"_s));
    });
}

TEST_P(UsageRegistersTest, RowsOfNoQuantityGoOnlyWithTheRightAndAfterTheQuestion)
{
    material(u"M1"_s, 1, u"A1"_s, {{u"Mnozstvi"_s, 0.0}});
    material(u"M1"_s, 1, u"A2"_s, {{u"Mnozstvi"_s, 0.0}});
    material(u"M1"_s, 1, u"A3"_s);
    ZeroQuantityRows zero(context->connection, prompt);
    // Without the right the refusal comes before the question, so no answer is queued for this
    // call.
    EXPECT_EQ(zero.remove(false), 0);
    EXPECT_EQ(prompt.lastText(), u"Nemáte právo!"_s);
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_EQ(zero.remove(true), 0);
    // The count covers the two rows of quantity zero; the third has the default quantity of 2 and
    // survives the deletion.
    EXPECT_EQ(prompt.lastText(), u"Chcete smazat celkem 2 vět?"_s);
    EXPECT_EQ(count(u"UdrzbyMat"_s), 3);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(zero.remove(true), 2);
    EXPECT_EQ(count(u"UdrzbyMat"_s), 1);
    prompt.clear();
    EXPECT_EQ(zero.remove(true), 0);
    EXPECT_TRUE(prompt.texts().isEmpty()) << "nothing to delete, nothing asked";
}

TEST_P(UsageRegistersTest, APartJumpsToTheCardOfItsMachine)
{
    // Two machines, so that a card opened on its first row, M1, can be told from one placed on the
    // part's machine, M2.
    for (const QString &number : {u"M1"_s, u"M2"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, QString(u"Stroj "_s + number)},
                   {u"JeNastroj"_s, false}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"M2"_s}, {u"EvidCislo"_s, u"A1"_s}, {u"Nazev"_s, u"Díl"_s}});
    openRegisterFromMenu(u"EvidenceStrojeDly1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        EXPECT_EQ(r.behaviour().master()[u"NazevStrojeLookUp"_s].asString(), u"Stroj M2"_s);
        auto *jump = r.findChild<QPushButton *>(u"LMDButton1"_s);
        ASSERT_TRUE(jump);
        jump->click();
        ui::forms::RegisterWindow *card = nullptr;
        // The card is a window of its own and not a child of the register, so it is looked for
        // among the top-level windows. Hidden ones of the same name are passed over.
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->objectName() == u"TfrmStroje"_s && shown->isVisible())
                card = dynamic_cast<ui::forms::RegisterWindow *>(shown);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->behaviour().master()[u"EvidCislo"_s].asString(), u"M2"_s);
        card->close();
    });
}

TEST_P(UsageRegistersTest, AnInstallationOpensTheMaterialOnTheNewestRowsWithItsDeleteItem)
{
    // The older row is inserted first and also has the lower code, so B1 can come first only
    // through the order by date, newest first.
    material(u"M1"_s, 1, u"A1"_s, {{u"Datum"_s, QDate(2024, 1, 5).startOfDay()}});
    material(u"M1"_s, 2, u"B1"_s, {{u"Datum"_s, QDate(2024, 3, 5).startOfDay()}});
    installation(maintenance::registers::MaterialRegister::newestFirstInstallation);
    registry->setValue(ZeroQuantityRows::installation, u"X1"_s);
    openRegisterFromMenu(u"MATERIL1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        core::data::Dataset &rows = r.behaviour().master();
        rows.first();
        EXPECT_EQ(rows[u"KodMat"_s].asString(), u"B1"_s);
        // The item's visibility is decided as the popup is about to show, so the signal has to
        // come before the check.
        Q_EMIT r.masterGrid()->popupMenu()->aboutToShow();
        EXPECT_TRUE(item(r, u"Ravella"_s)->isVisible());
    });
}

TEST_P(UsageRegistersTest, TheSummaryExportWritesTheListedDowntimesOfThePeriod)
{
    insertRow(u"CisProstoj"_s, {{u"Typ"_s, u"W"_s}, {u"Nazev"_s, u"Čekání"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    // Each of the three downtimes tests one limit: this one is before the period, the next is
    // expected in the file, and the last belongs to a machine outside the list's filter.
    downtime(u"M1"_s, QDate(2024, 12, 30), at(8), at(9), u"W"_s);
    downtime(u"M1"_s, QDate(2025, 1, 2), at(8), at(9, 30), u"W"_s);
    downtime(u"M2"_s, QDate(2025, 1, 2), at(8), at(9), u"W"_s);
    const QString file = QDir(folder.path()).filePath(u"souhrn.xlsx"_s);
    openRegisterFromMenu(u"PROSTOJE1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        core::data::Dataset &rows = r.behaviour().master();
        r.filter()->apply({.Filter = u"EvidCisStroje = 'M1'"_s, .Filtered = true, .SQL = true});
        whenModalShows([&](QWidget &shown) {
            auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown);
            ASSERT_TRUE(dialog);
            dialog->odDo()->click();
            dialog->datumOD()->setDate(QDate(2025, 1, 1));
            dialog->datumDO()->setDate(QDate(2025, 1, 31));
            // The file dialog opens from inside the button's click, so its handler is registered
            // while the period dialog is still open and before the click.
            whenModalShows([&](QWidget &next) {
                auto *files = qobject_cast<QFileDialog *>(&next);
                ASSERT_TRUE(files);
                files->selectFile(file);
                // QFileDialog makes accept() protected, while QDialog has it public. The cast
                // allows the call, and since the method is virtual the file dialog's own version
                // runs.
                static_cast<QDialog *>(files)->accept();
            });
            dialog->button(u"btnObecnyVyber"_s)->click();
        });
        item(r, u"Exportprostojestrojedletypuprostoje1"_s)->trigger();
        EXPECT_EQ(rows.filterText(), u"EvidCisStroje = 'M1'"_s) << "the list keeps its filter";
    });
    ASSERT_TRUE(QFile::exists(file));
    const auto sheet = core::services::XlsxSheet::readFirst(file);
    EXPECT_EQ(sheet.cell(1, 1), u"Prostoje stroje dle typu prostoje - sumář"_s);
    // The first row is the title, the second the filter, the third the column names, and the
    // machines start on the fourth.
    EXPECT_TRUE(sheet.cell(2, 1).contains(u"EvidCisStroje = 'M1'"_s))
        << sheet.cell(2, 1).toStdString();
    EXPECT_EQ(sheet.cell(3, 4), u"Prostoj_W"_s);
    EXPECT_EQ(sheet.cell(4, 1), u"M1"_s);
    EXPECT_EQ(sheet.cell(4, 2), u"Lis"_s);
    EXPECT_DOUBLE_EQ(sheet.cell(4, 4).toDouble(), 1.5) << "only 2 January";
    // A line for M2 would make this 5.
    EXPECT_EQ(sheet.lastRow(), 4);
}

TEST_P(UsageRegistersTest, TheUnificationWritesOneTimelineOfTheFilteredMachines)
{
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"A"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"Priorita"_s, 1}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"B"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"Priorita"_s, 2}});
    for (const QString &number : {u"M1"_s, u"M2"_s, u"M3"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number}, {u"Nazev"_s, number}, {u"JeNastroj"_s, false}});
    const QDate day(2025, 1, 2);
    downtime(u"M1"_s, day, at(8), at(10), u"A"_s);
    downtime(u"M2"_s, day, at(9), at(11), u"B"_s);
    downtime(u"M3"_s, day, at(6), at(12), u"A"_s); // outside the machine filter
    // The machines are chosen by the filter on the shared machine list, not by one on the downtime
    // register. If M3 got through, its 6-12 of priority 1 would swallow both the other stretches.
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    machines.setFilterText(u"EvidCislo <> 'M3'"_s);
    machines.setFiltered(true);
    const QString file = QDir(folder.path()).filePath(u"sjednoceni.xlsx"_s);
    openRegisterFromMenu(u"PROSTOJE1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        // The export asks for the period and then for the file. The inner handler is registered
        // before the period dialog closes, because the file dialog follows within the same
        // trigger.
        whenModalShows([&](QWidget &period) {
            // The whole time.
            whenModalShows([&](QWidget &next) {
                auto *files = qobject_cast<QFileDialog *>(&next);
                ASSERT_TRUE(files);
                files->selectFile(file);
                static_cast<QDialog *>(files)->accept();
            });
            period.close();
        });
        item(r, u"Exportsjednocenprostojdlepriority1"_s)->trigger();
    });
    ASSERT_TRUE(QFile::exists(file));
    const auto sheet = core::services::XlsxSheet::readFirst(file);
    EXPECT_EQ(sheet.cell(1, 1), u"Export - sjednocení prostojů dle priority"_s);
    EXPECT_EQ(sheet.cell(2, 1), u"[Filtr : EvidCislo <> 'M3']"_s);
    // The row with the column titles is searched for by its first cell, so the check doesn't
    // depend on how many lines stand above it.
    int titles = 0;
    for (int row : sheet.rows())
        if (sheet.cell(row, 1) == u"Vyber"_s)
            titles = row;
    ASSERT_GT(titles, 0);
    // Two stretches for both machines together: M1 keeps 8-10 with priority 1, which is 120
    // minutes, and of M2's 9-11 just 10-11 is left, 60 minutes.
    EXPECT_EQ(sheet.lastRow(), titles + 2);
    EXPECT_EQ(sheet.cell(titles, 8), u"Minuty"_s);
    EXPECT_EQ(sheet.cell(titles + 1, 5), u"1"_s);
    EXPECT_DOUBLE_EQ(sheet.cell(titles + 1, 8).toDouble(), 120);
    EXPECT_EQ(sheet.cell(titles + 2, 5), u"2"_s);
    EXPECT_DOUBLE_EQ(sheet.cell(titles + 2, 8).toDouble(), 60);
}

TEST_P(UsageRegistersTest, TheDowntimeRefreshesWriteOnlyWhatChanges)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"Riziko"_s, u"R2"_s}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    downtime(u"M1"_s, QDate(2025, 1, 2), at(8), at(9), u"P"_s);
    downtime(u"M1"_s, QDate(2025, 1, 3), at(8), at(9), u"Z"_s); // a type not listed
    downtime(u"M9"_s, QDate(2025, 1, 2), at(8), at(9), u"P"_s); // a machine gone
    DowntimeRefreshes refreshes(context->connection);
    // Both rows of M1 get the risk from its card, whatever their type. M9 has no card and isn't
    // touched, and the second run finds nothing that differs.
    EXPECT_EQ(refreshes.risksFromMachines(), 2);
    EXPECT_EQ(refreshes.risksFromMachines(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrSledPro WHERE Riziko = 'R2'"_s).toInt(), 2);

    // Only the listed rows: M1's.
    core::data::TableDataset list(context->connection,
                                  *context->modules->context().tables(u"StrSledPro"_s));
    // The compiler is set before the filter is, and the dataset is opened last, so that it reads
    // just M1's rows.
    list.setFilterCompiler(context->modules->context().filterCompiler);
    list.setFilterText(u"EvidCisStroje = 'M1'"_s);
    list.setFilterOptions({.sqlWhere = true});
    list.setFiltered(true);
    list.open();
    // Of the two rows listed, one has the type marked as a failure. M9 has a row of the same type,
    // but it isn't in the list, so it stays without the flag.
    EXPECT_EQ(refreshes.failureFlagsFromTypes(list), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrSledPro WHERE JePorucha = ?"_s, {true}).toInt(), 1);
    EXPECT_EQ(
        value(u"SELECT EvidCisStroje FROM StrSledPro WHERE JePorucha = ?"_s, {true}).toString(),
        u"M1"_s);
}

TEST_P(UsageRegistersTest, TheHybridStoreExportRunsFromTheRegistersExportMenu)
{
    material(u"M1"_s, 1, u"A1"_s);
    if (count(u"Param"_s) == 0)
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"X1"_s}});
    context->connection.exec(u"UPDATE Param SET JeHybrSklad = ?, HybrPath = ?"_s,
                             {false, folder.path()});
    openRegisterFromMenu(u"MATERIL1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        auto *hybrid = r.findChild<QAction *>(u"ExporthybridnskladSAP1"_s);
        ASSERT_TRUE(hybrid);
        // The action's parent is the menu it sits in. As with the popups, its state is set when
        // the menu is about to show.
        Q_EMIT qobject_cast<QMenu *>(hybrid->parent())->aboutToShow();
        EXPECT_FALSE(hybrid->isEnabled()) << "without the hybrid store";
        // Changed while the register is open: the menu has to read the parameter again each time
        // it shows, not once at opening.
        context->connection.exec(u"UPDATE Param SET JeHybrSklad = ?"_s, {true});
        Q_EMIT qobject_cast<QMenu *>(hybrid->parent())->aboutToShow();
        ASSERT_TRUE(hybrid->isEnabled());
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        hybrid->trigger();
        // No row has a batch yet, so the numbering starts at 1.
        EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(u"ExportQVX_SAP_1.xlsx"_s)));
        EXPECT_EQ(r.behaviour().master()[u"DavkaHybrSklad"_s].asInt(), 1)
            << "the list shows the batch";
    });
}

// Tests written with TEST_P don't run until they are instantiated. This runs each of them for the
// listed backends, while the plain tests at the top run once.
VELMARIS_INSTANTIATE_BACKENDS(UsageRegistersTest);

} // namespace
