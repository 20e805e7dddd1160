/*
 * Checks how purchase orders get their numbers and how orders, their rows and number series affect
 * other tables. The pure number pattern is tested first without a database; the remaining tests
 * run on each backend through TDMobj. They choose a series through the shared AktRadaObj, append
 * and post orders on fftObjH and rows on fftObjR, then read the results with plain SQL. An order
 * shows its number as soon as it is appended, but the series counter is settled only when the
 * order is posted. Refusals arrive as Abort together with a text on the scripted prompt.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdmobj/OrderNumberPattern.h"
#include "core/schema/tables/SchemaTables.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// Creates the purchasing tables and modules for each test. The tests work with TDMobj alone; the
// other three modules are created before it and not kept.
class PurchaseOrderTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"MatCis"_s, u"Partneri"_s, u"RadyObj"_s,
                      u"UisRadyObj"_s, u"PostSchObj"_s, u"ObjH"_s, u"ObjR"_s, u"ObjParam"_s,
                      u"Kurzy"_s, u"MatDod"_s, u"PohNastr"_s, u"Stroje"_s, u"CisDrPnastr"_s});
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s}});
        modules->create<TDM>();
        modules->create<TDM2>();
        modules->create<TDMdiag>();
        dm = &modules->create<TDMobj>();
    }

    // Inserts a number series and returns its ID. The given values replace the default name if
    // they contain one; columns left out get the table's defaults. The highest ID is taken as the
    // new one, which holds because nothing else inserts a series in between.
    int addSeries(const QVariantMap &values)
    {
        QVariantMap row{{u"Nazev"_s, u"Řada"_s}};
        row.insert(values);
        insertRow(u"RadyObj"_s, row);
        return scalar(u"SELECT MAX(ID) FROM RadyObj"_s).toInt();
    }

    // Reads the next number to be given out, straight from the table and not from a dataset that
    // might hold an older value.
    int counter(int series)
    {
        return scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {series}).toInt();
    }

    TDMobj *dm = nullptr;
};

TEST(OrderNumberPatternTest, DatePatternsAndPositions)
{
    const QDate day(2024, 3, 5);
    // Day, month and two-digit year are 05, 03 and 24, all different, so a swapped part would
    // show. A pattern outside the known ones, such as MMRRRR, gives an empty text and no error.
    const std::pair<QString, QString> dates[] = {
        {u"RRRR"_s, u"2024"_s},     {u"RR"_s, u"24"_s},
        {u"MMRR"_s, u"0324"_s},     {u"RRMM"_s, u"2403"_s},
        {u"DDMMRR"_s, u"050324"_s}, {u"DDMMRRRR"_s, u"05032024"_s},
        {u"RRMMDD"_s, u"240305"_s}, {u"RRRRMMDD"_s, u"20240305"_s},
        {u"MMRRRR"_s, QString()},   {QString(), QString()},
    };
    for (const auto &[pattern, text] : dates)
        EXPECT_EQ(tdmobj::OrderNumberPattern::datePart(pattern, day), text)
            << pattern.toStdString();

    struct Case
    {
        // The positions of the three parts within the number, counted from 1.
        int text, date, counter;
        QString number;
    };
    // The separators belong to the gaps and not to the parts: the dash follows whatever comes
    // first and the slash whatever comes second. With text 2, date 3 and counter 1 the result is
    // C-T/2024. The positions must be a permutation of 1 to 3; a repeated 1 or a 0 gives no number
    // at all.
    const Case orders[] = {
        {1, 2, 3, u"T-2024/C"_s}, {1, 3, 2, u"T-C/2024"_s}, {2, 1, 3, u"2024-T/C"_s},
        {2, 3, 1, u"C-T/2024"_s}, {3, 1, 2, u"2024-C/T"_s}, {3, 2, 1, u"C-2024/T"_s},
        {1, 1, 2, QString()},     {0, 2, 3, QString()},
    };
    for (const Case &c : orders) {
        // The pattern is filled by position, so text, date and counter must stay in this order,
        // followed by the first and the second separator.
        tdmobj::OrderNumberPattern p{true,   u"T"_s,    true,   u"RRRR"_s, c.text,
                                     c.date, c.counter, u"-"_s, u"/"_s};
        EXPECT_EQ(p.compose(u"C"_s, day), c.number) << c.text << c.date << c.counter;
    }
    // Zero filling sets a minimum width and never cuts: 15 at five digits becomes 00015, while 123
    // at two digits stays 123. Without filling the digit count is ignored.
    const std::tuple<int, bool, int, QString> counters[] = {
        {15, true, 5, u"00015"_s}, {123, true, 2, u"123"_s}, {7, false, 5, u"7"_s}};
    for (const auto &[value, fill, digits, text] : counters)
        EXPECT_EQ(tdmobj::OrderNumberPattern::counterPart(value, fill, digits), text);
}

TEST_P(PurchaseOrderTest, SeriesNumbersOrdersAndAdvancesTheCounterWithTheStoredOrder)
{
    struct Case
    {
        const char *name;
        QVariantMap series;
        QString number;
    };
    // A series with nothing but a name still yields a full number. Leaving out the text, or having
    // an unknown date pattern, empties that part but keeps its separator, hence -2024/00015 and
    // Obj//1. An inactive series gives an empty number.
    const Case cases[] = {
        {"defaults, no stored formula", {}, u"Obj/2024/1"_s},
        {"zero-filled",
         {{u"VzorText"_s, u"OBJ"_s},
          {u"DalsiIntCis"_s, 15},
          {u"VzorCisObjNuly"_s, true},
          {u"Oddelovac1"_s, u"-"_s}},
         u"OBJ-2024/00015"_s},
        {"no text",
         {{u"JeText"_s, false},
          {u"DalsiIntCis"_s, 15},
          {u"VzorCisObjNuly"_s, true},
          {u"Oddelovac1"_s, u"-"_s}},
         u"-2024/00015"_s},
        {"unknown date pattern", {{u"VzorDatum"_s, u"MMRRRR"_s}}, u"Obj//1"_s},
        {"inactive", {{u"JeNeaktivni"_s, true}}, QString()},
    };
    dm->fftRadyObj.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int series = addSeries(c.series);
        // The series was inserted past the open dataset, which would not know the new row without
        // a refresh.
        dm->fftRadyObj.refresh();
        EXPECT_EQ(dm->PriradIntCisObj(series), c.number);
    }

    // A stored order advances its counter; the next order gets the next number.
    const int series = addSeries({});
    // A new order takes its number from the series whose ID is set here, so this must come before
    // the append.
    dm->shared().AktRadaObj = series;
    dm->fftObjH.open();
    for (const QString &expected : {u"Obj/2024/1"_s, u"Obj/2024/2"_s}) {
        dm->fftObjH.append();
        EXPECT_EQ(dm->fftObjH[u"PCisObj"_s].asString(), expected);
        dm->fftObjH[u"Partner"_s] = 1;
        dm->fftObjH.post();
        // Storing must not change the number the user has already seen, as long as nobody else
        // took it.
        EXPECT_EQ(dm->fftObjH[u"PCisObj"_s].asString(), expected);
    }
    // The counter holds the next free number, so it stands at 3 after orders 1 and 2.
    EXPECT_EQ(counter(series), 3);

    // Positions that are no permutation: the stored order shows its CisObj.
    dm->shared().AktRadaObj = addSeries({{u"PorDatum"_s, 1}, {u"PorText"_s, 1}});
    // Date and text both claim position 1, so no number can be composed and the order falls back
    // to its own key on storing.
    dm->fftObjH.append();
    dm->fftObjH[u"Partner"_s] = 1;
    dm->fftObjH.post();
    EXPECT_EQ(dm->fftObjH[u"PCisObj"_s].asString(), dm->fftObjH[u"CisObj"_s].asString());
}

TEST_P(PurchaseOrderTest, SharedCountersAndTheExhaustedCounter)
{
    // Two series draw on the counter of a third through IDcisRady. Their texts differ but the
    // numbers run on: A takes 40, B takes 41 and the shared counter ends at 42.
    const int shared = addSeries({{u"DalsiIntCis"_s, 40}});
    const int a =
        addSeries({{u"Vzorec"_s, u"A"_s}, {u"IDcisRady"_s, shared}, {u"VzorText"_s, u"A"_s}});
    const int b =
        addSeries({{u"Vzorec"_s, u"B"_s}, {u"IDcisRady"_s, shared}, {u"VzorText"_s, u"B"_s}});
    dm->fftObjH.open();
    for (const auto &[series, number] :
         {std::pair{a, u"A/2024/40"_s}, std::pair{b, u"B/2024/41"_s}}) {
        dm->shared().AktRadaObj = series;
        dm->fftObjH.append();
        dm->fftObjH[u"Partner"_s] = 1;
        dm->fftObjH.post();
        EXPECT_EQ(dm->fftObjH[u"PCisObj"_s].asString(), number);
    }
    EXPECT_EQ(counter(shared), 42);

    // At 65535 the series is used up. Appending still works and only the post is refused, so the
    // counter must stay as it was and no third order may reach the table.
    const int full = addSeries({{u"DalsiIntCis"_s, 65535}});
    dm->shared().AktRadaObj = full;
    dm->fftObjH.append();
    dm->fftObjH[u"Partner"_s] = 1;
    EXPECT_THROW(dm->fftObjH.post(), core::data::Abort);
    dm->fftObjH.cancel();
    EXPECT_EQ(counter(full), 65535);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ObjH"_s).toInt(), 2);
    // Comparing the whole list also proves that storing the two earlier orders asked and reported
    // nothing.
    EXPECT_EQ(prompt.texts(), QStringList{u"Nelze! Číselná řada objednávek je vyčerpána (65535).\r\n"
                                          u"Uložte v řadě nový vzorec čísla."_s});
}

TEST_P(PurchaseOrderTest, TwoWorkstationsNeverShareANumber)
{
    const int series = addSeries({});
    auto second = openSecond(5000);
    core::ScriptedPrompt otherPrompt;
    // A second set of modules on its own connection and prompt plays the other workstation. It
    // shares the clock, so both compose the same date part. Being declared after the connection
    // and the prompt, it is destroyed before them.
    core::data::DataModules other(core::data::DataContext{
        *second, otherPrompt, core::data::FilterCompiler{}, core::schema::findTable, &clock});
    other.create<TDM>();
    other.create<TDM2>();
    other.create<TDMdiag>();
    auto &otherDm = other.create<TDMobj>();
    // Both orders must be appended before either is posted; otherwise the second would start from
    // a counter that has already moved on.
    for (TDMobj *d : {dm, &otherDm}) {
        d->shared().AktRadaObj = series;
        d->fftObjH.open();
        d->fftObjH.append();
        d->fftObjH[u"Partner"_s] = 1;
    }
    // Both composed the same number; the second to store gets the next one.
    EXPECT_EQ(dm->fftObjH[u"PCisObj"_s].asString(), otherDm.fftObjH[u"PCisObj"_s].asString());
    dm->fftObjH.post();
    otherDm.fftObjH.post();
    EXPECT_EQ(dm->fftObjH[u"PCisObj"_s].asString(), u"Obj/2024/1"_s);
    EXPECT_EQ(otherDm.fftObjH[u"PCisObj"_s].asString(), u"Obj/2024/2"_s);
    EXPECT_EQ(counter(series), 3);
}

TEST_P(PurchaseOrderTest, RowsKeepTheQuantityOnOrderAndAnOrderGoesWhole)
{
    // The quantity proposed for a row is the maximum less the stock, here 12 - 4.5 = 7.5. The
    // minimum of 2 plays no part in it.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"M1"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"MaxLimit"_s, 12.0},
               {u"MinLimit"_s, 2.0},
               {u"Mnozstvi"_s, 4.5}});
    dm->shared().AktRadaObj = addSeries({});
    auto &order = dm->fftObjH;
    order.open();
    order.append();
    order[u"Partner"_s] = 1;
    order.post();
    auto &rows = dm->fftObjR;
    rows.open();
    rows.append();
    EXPECT_EQ(rows[u"Por"_s].asInt(), 1);
    EXPECT_EQ(rows[u"Jednotka"_s].asString(), u"ks"_s);
    rows[u"KodMat"_s] = u"M1"_s;
    EXPECT_DOUBLE_EQ(rows[u"Mnozstvi"_s].asFloat(), 7.5);
    rows[u"Mnozstvi"_s] = 5.0;
    rows.post();
    // Reads the material's quantity on order from the table, since posting a row has to update the
    // stored value.
    const auto onOrder = [&] {
        return scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'M1'"_s).toDouble();
    };
    EXPECT_DOUBLE_EQ(onOrder(), 5.0);
    rows.edit();
    rows[u"Mnozstvi"_s] = 8.0;
    rows.post();
    // Editing 5 into 8 must add only the difference; adding the new quantity in full would give
    // 13.
    EXPECT_DOUBLE_EQ(onOrder(), 8.0);
    // Another material on the stored row takes the row's quantity with it.
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"M2"_s}, {u"NazevMat"_s, u"Těsnění"_s}});
    const auto onOrderOf = [&](const QString &code) {
        return scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = ?"_s, {code}).toDouble();
    };
    rows.edit();
    rows[u"KodMat"_s] = u"M2"_s;
    // Set after the material on purpose, because choosing a material can put in a proposed
    // quantity of its own.
    rows[u"Mnozstvi"_s] = 8.0;
    rows.post();
    EXPECT_DOUBLE_EQ(onOrderOf(u"M1"_s), 0.0);
    EXPECT_DOUBLE_EQ(onOrderOf(u"M2"_s), 8.0);
    // Moving the row back proves that the transfer works both ways and leaves M1 with the 8 that
    // deleting the order must later give back.
    rows.edit();
    rows[u"KodMat"_s] = u"M1"_s;
    rows[u"Mnozstvi"_s] = 8.0;
    rows.post();
    EXPECT_DOUBLE_EQ(onOrderOf(u"M2"_s), 0.0);
    EXPECT_DOUBLE_EQ(onOrder(), 8.0);

    rows.append();
    EXPECT_EQ(rows[u"Por"_s].asInt(), 2);
    // The code is checked on assignment, so the refusal comes before any post.
    EXPECT_THROW(rows[u"KodMat"_s] = u"NONE"_s, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku."_s);

    // Approved orders are refused; answering No deletes nothing.
    prompt.queueAnswer(core::Prompt::Answer::No);
    // Declining is reported as Abort too, so a caller cannot take a normal return for a refusal.
    EXPECT_THROW(order.remove(), core::data::Abort);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ObjH"_s).toInt(), 1);
    order.edit();
    order[u"JeSchvaleno"_s] = true;
    order.post();
    // Approving the header marks its row as well.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ObjR WHERE JeSchvaleno = ?"_s, {true}).toInt(), 1);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Yes to the question does not override the approval; it has to be withdrawn on the header
    // before the order can go.
    EXPECT_THROW(order.remove(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
    order.edit();
    order[u"JeSchvaleno"_s] = false;
    order.post();

    QTemporaryDir folder;
    // The folder is handed over with its closing slash. It must be set before the successful
    // removal, which appends to ObjDel.txt there.
    dm->setUserFilesFolder(folder.path() + u'/');
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    order.remove();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ObjH"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ObjR"_s).toInt(), 0);
    // Deleting the order also takes its 8 pieces off the material's quantity on order.
    EXPECT_DOUBLE_EQ(onOrder(), 0.0);
    QFile log(folder.filePath(u"ObjDel.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // One deleted order leaves one line in the log.
    EXPECT_EQ(log.readAll().count('\n'), 1);
}

TEST_P(PurchaseOrderTest, InactiveSeriesAreHiddenAndASeriesGoesWithItsUsersAndChain)
{
    const int kept = addSeries({});
    addSeries({{u"JeNeaktivni"_s, true}});
    const int gone = addSeries({});
    // Relies on consecutive IDs: kept + 1 is the series added as inactive. Its flag becomes NULL,
    // and the count of two below shows that a NULL flag hides a series as well.
    db().exec(u"UPDATE RadyObj SET JeNeaktivni = NULL WHERE ID = ?"_s, {kept + 1});
    for (int user : {1, 2})
        insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, gone}, {u"Uzivatel"_s, user}});
    insertRow(u"PostSchObj"_s, {{u"IDradyObj"_s, gone}, {u"SchUis"_s, 1}});
    auto &series = dm->fftRadyObj;
    series.open();
    EXPECT_EQ(series.recordCount(), 2);
    ASSERT_TRUE(series.locate(u"ID"_s, {gone}));
    series.remove();
    // Both user rows and the approval row pointed at the removed series and must not outlive it.
    // The two series left are the kept one and the hidden one.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UisRadyObj"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PostSchObj"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM RadyObj"_s).toInt(), 2);

    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, kept}, {u"Uzivatel"_s, 3}});
    series.locate(u"ID"_s, {kept});
    auto &users = dm->fftUisRadyObj;
    users.open();
    users.first();
    users.edit();
    // JePlatny follows JeHlavni in both directions, so it is switched on and off within one edit.
    for (bool main : {true, false}) {
        users[u"JeHlavni"_s] = main;
        EXPECT_EQ(users[u"JePlatny"_s].asBool(), main);
    }
    users.post();
}

TEST_P(PurchaseOrderTest, NewOrderDefaultsDateChecksAndFollowUps)
{
    // The settings hold the sign Kč, while the order and the rate table use CZK. The expected
    // currency below therefore depends on the translation between them.
    db().exec(u"UPDATE Param SET Currency = ?"_s, {u"Kč"_s});
    insertRow(u"Kurzy"_s,
              {{u"Mena"_s, u"CZK"_s},
               {u"Od"_s, QDate(2024, 1, 1)},
               {u"Do"_s, QDate(2024, 12, 31)},
               {u"Kurz"_s, 1.0}});
    insertRow(
        u"PohNastr"_s,
        {{u"EvidCislo"_s, u"N-1"_s}, {u"Stav"_s, u"oprava"_s}, {u"DatPoh"_s, QDate(2024, 3, 20)}});
    // The movement's key is given by the database, so it is read back for linking the order to it
    // later.
    const QVariant movement = scalar(u"SELECT MAX(PorPoh) FROM PohNastr"_s);
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"M1"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    // Supplier data belong to a material and a partner together; partner 1 is the one the order
    // gets below.
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"M1"_s},
               {u"Partner"_s, 1},
               {u"DodKod"_s, u"6204-2RS"_s},
               {u"DodNazev"_s, u"Ložisko kryté"_s},
               {u"Pozn"_s, u"balení po 10"_s}});
    dm->shared().AktRadaObj = addSeries({});
    auto &order = dm->fftObjH;
    order.open();
    order.append();
    EXPECT_EQ(order[u"Mena"_s].asString(), u"CZK"_s);
    EXPECT_EQ(prompt.lastText(), u"Akt.kurz CZK pro přepočet je 1"_s);
    EXPECT_DOUBLE_EQ(order[u"NabKurz"_s].asFloat(), 1.0);
    EXPECT_EQ(order[u"PlnitOd"_s].asDate(), QDate(2024, 3, 26));

    // A refused date keeps the old one.
    struct Check
    {
        QString field;
        QDate date;
        QString message;
    };
    // The order is dated 26 March 2024 and PlnitOd starts on that same day. 25 March is too early
    // for PlnitOd, and 20 March lies before it for PlnitDo. Only the Termin message spells out
    // both dates.
    const Check checks[] = {
        {u"PlnitOd"_s, QDate(2024, 3, 25), u"Nelze!\r\nPlnitOd < DatVyst"_s},
        {u"PlnitDo"_s, QDate(2024, 3, 20), u"Nelze!\r\nPlnitDo < PlnitOd"_s},
        {u"Termin"_s, QDate(2024, 3, 1),
         u"Nelze!\r\nTermin < DatVyst\r\n01.03.2024 < 26.03.2024"_s},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.field.toStdString());
        const QVariant before = order[c.field].value();
        // The assignment itself is refused, so the row stays open and the next check can go on
        // with it.
        EXPECT_THROW(order[c.field] = c.date, core::data::Abort);
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_EQ(order[c.field].value(), before);
    }
    order[u"Partner"_s] = 1;
    order[u"PlnitDo"_s] = QDate(2024, 5, 31);
    order[u"PorPoh"_s] = movement;
    order.post();
    // Termin was never set successfully, so on storing it takes the end of the delivery period.
    EXPECT_EQ(order[u"Termin"_s].asDate(), QDate(2024, 5, 31));
    // Linking the order to a movement writes the order's key back into that movement.
    EXPECT_EQ(scalar(u"SELECT CisObj FROM PohNastr"_s), order[u"CisObj"_s].value());

    // Rows take the supplier's data and note; a new delivery date and state
    // reach every row.
    auto &rows = dm->fftObjR;
    rows.open();
    // Two rows are needed to show that the later header change reaches more than the current one.
    for (int i = 0; i < 2; ++i) {
        rows.append();
        EXPECT_EQ(rows[u"Termin"_s].asDate(), QDate(2024, 5, 31));
        rows[u"KodMat"_s] = u"M1"_s;
        EXPECT_EQ(rows[u"DodKod"_s].asString(), u"6204-2RS"_s);
        EXPECT_EQ(rows[u"DodNazev"_s].asString(), u"Ložisko kryté"_s);
        EXPECT_EQ(rows[u"Popis"_s].asString(), u"balení po 10"_s);
        rows[u"Mnozstvi"_s] = 1.0;
        rows.post();
    }
    order.edit();
    order[u"Termin"_s] = QDate(2024, 6, 10);
    order[u"JeStorno"_s] = true;
    order.post();
    // Both changes must have reached both rows in the table, although neither row was edited here.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ObjR WHERE Termin = ? AND JeStorno = ?"_s,
                     {QDate(2024, 6, 10), true})
                  .toInt(),
              2);
}

} // namespace

// Runs the TEST_P tests of this suite on the backends; the pattern test above is a plain TEST and
// needs no instantiation.
VELMARIS_INSTANTIATE_BACKENDS(PurchaseOrderTest);
