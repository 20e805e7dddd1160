/*
 * Checks what happens to a machine row as it is typed, stored, journalled and deleted, and what is
 * calculated from it. Each test drives the machine dataset of one module, with questions answered
 * in advance through the fixture's prompt, and then compares the field values, the last message
 * and the stored tables. A refused change surfaces as an Abort exception. Rows written by plain
 * SQL are invisible to the open dataset until it is refreshed, so the tests refresh after such
 * writes and before they move the cursor.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm/MachineNumberSource.h"
#include "core/services/Money.h"

#include <QSqlQuery>

using namespace core::modules;
using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Hands out the group's next number as the machine register would.
class FakeNumberSource : public tdm::MachineNumberSource
{
public:
    // The suffix is fixed and does not come from the stored counter, so a change of DalsiIntCis in
    // these tests is the work of storing the machine, not of asking for a number.
    QString PriradIntEvidCislo(const QString &group) override { return group + u"-0007"_s; }
};

class MachineRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s, u"Stroje"_s, u"CisSkupStroj"_s, u"JouStroje"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"Param"_s, {{u"JouStroje"_s, false}});
        insertRow(u"CisSkupStroj"_s,
                  {{u"Skupina"_s, u"LIS"_s},
                   {u"Nazev"_s, u"Lisy"_s},
                   {u"DalsiIntCis"_s, 7},
                   {u"JeAutomatKod"_s, true}});
        dm = &modules->create<TDM>();
        // The journal test expects this user's name and code, NOVAK and 5, in its rows.
        dm->copyLoggedUser(5);
        // The module is given a pointer, so the source is a member of the fixture and outlives the
        // test body.
        dm->setMachineNumberSource(&numbers);
        dm->fftStroje.open();
    }

    // Reads the table, not a dataset, so it sees what was really stored. It needs no condition
    // because the fixture creates a single group.
    int counter() { return scalar(u"SELECT DalsiIntCis FROM CisSkupStroj"_s).toInt(); }

    FakeNumberSource numbers;
    TDM *dm = nullptr;
};

TEST_P(MachineRulesTest, AutomaticGroupNumbersANewMachineAndCountsItWhenStored)
{
    struct Case
    {
        const char *what;
        QString typed;
        Answer answer;
        QString number;
    };
    // An empty number is filled without a question. A typed one is replaced on Yes and kept on No,
    // but the counter still moves on in the kept case: 7, 8, 9 and finally 10.
    const Case cases[] = {
        {"empty number", QString(), Answer::Cancel, u"LIS-0007"_s},
        {"typed, replaced", u"X1"_s, Answer::Yes, u"LIS-0007"_s},
        {"typed, kept", u"X2"_s, Answer::No, u"X2"_s},
    };
    auto &m = dm->fftStroje;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The same number LIS-0007 is handed out in two cases, so the previous machine has to go
        // first.
        db().exec(u"DELETE FROM Stroje"_s);
        m.refresh();
        const int before = counter();
        m.append();
        m[u"Nazev"_s] = u"Lis"_s;
        if (!c.typed.isEmpty()) {
            m[u"EvidCislo"_s] = c.typed;
            // The answer must be waiting before the group is assigned, since that assignment is
            // what raises the question.
            prompt.queueAnswer(c.answer);
        }
        m[u"CountGrp"_s] = u"LIS"_s;
        EXPECT_EQ(m[u"EvidCislo"_s].asString(), c.number);
        EXPECT_EQ(counter(), before) << "not before the machine is stored";
        m.post();
        EXPECT_EQ(counter(), before + 1);
    }

    m.append();
    m[u"EvidCislo"_s] = u"M9"_s;
    m[u"CountGrp"_s] = u"LIS"_s;
    // The group was assigned as before but nothing was stored, so the counter stays at the 10 left
    // by the three cases.
    m.cancel();
    EXPECT_EQ(counter(), 10) << "a cancelled machine takes no number";
}

TEST_P(MachineRulesTest, UnknownGroupCancelsTheEdit)
{
    auto &m = dm->fftStroje;
    m.append();
    m[u"EvidCislo"_s] = u"M1"_s;
    // The assignment itself throws, without waiting for the post, and it ends the edit: the row
    // typed so far is dropped.
    EXPECT_THROW(m[u"CountGrp"_s] = u"XXX"_s, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Skupina není v číselníku."_s);
    EXPECT_FALSE(m.isEditing());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Stroje"_s).toInt(), 0);
}

TEST_P(MachineRulesTest, NumberAndNameAreRequired)
{
    // A name made of spaces counts as missing, just like an empty number.
    const std::pair<QString, QString> rows[] = {{QString(), u"Lis"_s}, {u"M1"_s, u"  "_s}};
    auto &m = dm->fftStroje;
    for (const auto &[number, name] : rows) {
        m.append();
        m[u"EvidCislo"_s] = number;
        m[u"Nazev"_s] = name;
        EXPECT_THROW(m.post(), core::data::Abort);
        // Drops the refused row so that the next case can append its own.
        m.cancel();
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Stroje"_s).toInt(), 0);
}

TEST_P(MachineRulesTest, JournalRecordsEveryChangeWhenSwitchedOn)
{
    // Switched on after the module was created and its table opened; the changes that follow are
    // journalled all the same.
    db().exec(u"UPDATE Param SET JouStroje = ?"_s, {true});
    auto &m = dm->fftStroje;
    m.append();
    m[u"EvidCislo"_s] = u"M1"_s;
    m[u"Nazev"_s] = u"Lis"_s;
    m.post();
    m.edit();
    m[u"Nazev"_s] = u"Lis velký"_s;
    m.post();
    // Deleting asks for confirmation, so a Yes has to be queued beforehand.
    prompt.queueAnswer(Answer::Yes);
    m.remove();

    QStringList rows;
    QSqlQuery q = db().exec(u"SELECT State, Stav, Nazev, Kdo, KodUIS FROM JouStroje ORDER BY ID"_s);
    while (q.next())
        rows.append(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString()}
                        .join(u'/'));
    // An insert leaves one New row and a delete one Old row, while an edit leaves a pair, the
    // values before and after. Three changes therefore give four journal rows, in the order of
    // their ID.
    EXPECT_EQ(rows,
              (QStringList{u"Insert/New/Lis/NOVAK/5"_s, u"Edit/Old/Lis/NOVAK/5"_s,
                           u"Edit/New/Lis velký/NOVAK/5"_s, u"Delete/Old/Lis velký/NOVAK/5"_s}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Stroje"_s).toInt(), 0);
}

TEST_P(MachineRulesTest, DiagnosticDueReadingsAreCalculated)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"StavDg"_s, 120.0},
               {u"UdrDg1"_s, u"Olej"_s},
               {u"PoslDg1"_s, 100.0},
               {u"PerDg1"_s, 50.0},
               {u"PoslDg2"_s, 100.0},
               {u"PerDg2"_s, 50.0},
               {u"UdrDg3"_s, u"Filtr"_s},
               {u"PoslDg3"_s, -1.0},
               {u"PerDg3"_s, 50.0}});
    // Slot 1 was last done at 100 with a period of 50, so it is due at 150, which is 30 away from
    // the reading of 120. Slot 2 has the same numbers but no kind, and slot 3 has a negative last
    // reading; both give null, not a number.
    auto &m = dm->fftStroje;
    m.refresh();
    EXPECT_DOUBLE_EQ(m[u"NewDg1"_s].asFloat(), 150.0);
    EXPECT_DOUBLE_EQ(m[u"ZbyvaDg1"_s].asFloat(), 30.0);
    EXPECT_TRUE(m[u"NewDg2"_s].isNull()) << "no kind in the slot";
    EXPECT_TRUE(m[u"ZbyvaDg3"_s].isNull()) << "never maintained";
}

TEST_P(MachineRulesTest, CostTotalsFollowTheCurrentMachine)
{
    createTables({u"Udrzby"_s});
    using core::services::Money;
    const auto record = [this](const QString &machine, int pc, const QString &intCosts,
                               double downtime) {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"ProfPC"_s, pc},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"IntNaklady"_s, Money::fromString(intCosts).toSqlValue()},
                   {u"ProstojNaklady"_s, Money::fromString(u"10").toSqlValue()},
                   {u"Prostoj"_s, downtime}});
    };
    // M1 gets 100.25 + 50 = 150.25 internal and 10 + 10 for downtime, 170.25 together, over 2
    // hours and 2 records. The 999 of M2 must not appear in it.
    record(u"M1"_s, 1, u"100.25"_s, 1.5);
    record(u"M1"_s, 2, u"50"_s, 0.5);
    record(u"M2"_s, 1, u"999"_s, 9);
    for (const QString &machine : {u"M1"_s, u"M2"_s, u"M1' OR '1'='1"_s})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
    dm->fftStroje.refresh();
    // Opened once; the locate calls below make it follow the machine without being reopened.
    dm->ffqNaklady.open();
    ASSERT_TRUE(dm->fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
    EXPECT_EQ(dm->ffqNaklady[u"IntNaklady"_s].asMoney(), Money::fromString(u"150.25"));
    EXPECT_EQ(dm->ffqNaklady[u"CelkemNaklady"_s].asMoney(), Money::fromString(u"170.25"));
    EXPECT_DOUBLE_EQ(dm->ffqNaklady[u"Prostoj"_s].asFloat(), 2.0);
    EXPECT_EQ(dm->ffqNaklady[u"Pocet"_s].asInt(), 2);
    // A machine number that would break a spliced statement is only a value.
    ASSERT_TRUE(dm->fftStroje.locate(u"EvidCislo"_s, {u"M1' OR '1'='1"_s}));
    // Spliced into the text, the condition would hold for every row and count 3.
    EXPECT_EQ(dm->ffqNaklady[u"Pocet"_s].asInt(), 0);
}

TEST_P(MachineRulesTest, FieldsTheInstallationRequiresMustBeFilled)
{
    createTables({u"PovUdaje"_s});
    struct Rule
    {
        QString table;
        QString field;
        QString caption;
        QString dataType;
    };
    // SKP has no data type and is never filled in the cases below, so a rule without a type
    // demands nothing. The Poznamka rule is for another table and must not stop a machine.
    const Rule rules[] = {
        {u"Stroje"_s, u"Vyrobce"_s, u"Výrobce"_s, u"ShortString"_s},
        {u"Stroje"_s, u"Cena"_s, u"Cena 'nákup'"_s, u"Currency"_s},
        {u"Stroje"_s, u"DatumInstalace"_s, u"Instalace"_s, u"DateTime"_s},
        {u"Stroje"_s, u"SKP"_s, u"SKP"_s, QString()},
        {u"Udrzby"_s, u"Poznamka"_s, u"Poznámka"_s, u"BLOB Memo"_s},
    };
    for (const Rule &r : rules)
        insertRow(u"PovUdaje"_s,
                  {{u"Table"_s, r.table},
                   {u"Field"_s, r.field},
                   {u"Caption"_s, r.caption},
                   {u"DataType"_s, r.dataType}});
    const QDateTime installed(QDate(2020, 5, 4), QTime(0, 0));
    struct Case
    {
        const char *what;
        bool switchedOn;
        QVariantMap values;
        QString refusal;
    };
    // Checked in the order of the rows (by field name); the first one
    // missing is named.
    const QString price = u"Zadejte 'Cena ''nákup''' !"_s;
    // Cena is inserted second but is reported first when nothing is filled. A price of 0 counts as
    // missing. With the switch off, an empty machine passes although the rules are still in the
    // table.
    const Case cases[] = {
        {"nothing filled", true, {}, price},
        {"zero price",
         true,
         {{u"Vyrobce"_s, u"Škoda"_s}, {u"Cena"_s, 0}, {u"DatumInstalace"_s, installed}},
         price},
        {"no date",
         true,
         {{u"Vyrobce"_s, u"Škoda"_s}, {u"Cena"_s, 10}},
         u"Zadejte 'Instalace' !"_s},
        {"no maker",
         true,
         {{u"Cena"_s, 10}, {u"DatumInstalace"_s, installed}},
         u"Zadejte 'Výrobce' !"_s},
        {"all filled",
         true,
         {{u"Vyrobce"_s, u"Škoda"_s}, {u"Cena"_s, 10}, {u"DatumInstalace"_s, installed}},
         QString()},
        {"switched off", false, {}, QString()},
    };
    auto &m = dm->fftStroje;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {c.switchedOn});
        db().exec(u"DELETE FROM Stroje"_s);
        m.refresh();
        // Forgets the previous message, so that lastText cannot match a stale one.
        prompt.clear();
        m.append();
        m[u"EvidCislo"_s] = u"M1"_s;
        m[u"Nazev"_s] = u"Lis"_s;
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            m[it.key()] = it.value();
        if (c.refusal.isEmpty()) {
            m.post();
        } else {
            EXPECT_THROW(m.post(), core::data::Abort);
            EXPECT_EQ(prompt.lastText(), c.refusal);
            EXPECT_TRUE(m.isEditing()) << "the new machine stays for correction";
            // The refused row is still being edited and would otherwise carry over into the next
            // case.
            m.cancel();
        }
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Stroje"_s).toInt(), c.refusal.isEmpty() ? 1 : 0);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(MachineRulesTest);

} // namespace
