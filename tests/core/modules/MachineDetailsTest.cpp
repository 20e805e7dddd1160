/*
 * Checks what the main module TDM shows around a machine: the names behind its codes, and the
 * detail datasets that follow the current row. The fixture fills the tables, registers the modules
 * and opens the machine dataset; the tests then move a machine cursor with findKey and read
 * calculated fields or detail rows. Most details follow TDM's own machine, but the maintenance
 * series follow the machine of TDMplan.
 */
#include "ModuleFixture.h"

#include "core/modules/CoreModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/services/Money.h"

#include <QLocale>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// The modules as the program creates them, over a machine M1 with all its
// codes named, M2 with codes nobody knows and M3 with none.
class MachineDetailsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s,         u"SkMod"_s,     u"NaklStrediska"_s, u"BodyOdstavky"_s,
                      u"Umisteni"_s,       u"Rizika"_s,    u"Typ1"_s,          u"Typ2"_s,
                      u"Typ3"_s,           u"Typ4"_s,      u"CisDrPnastr"_s,   u"Pracovnici"_s,
                      u"Soucasti"_s,       u"MatCis"_s,    u"Moduly"_s,        u"BOZP"_s,
                      u"CisBezpList"_s,    u"StrojeOpr"_s, u"StupneUdrzby"_s,  u"Udrzby"_s,
                      u"StrojeRadyStup"_s, u"Plan"_s,      u"Dokumenty"_s,     u"Partneri"_s,
                      u"TypOpr1"_s});
        insertRow(u"SkMod"_s, {{u"SkMod"_s, u"LIS"_s}, {u"NazevSkMod"_s, u"Lisy"_s}});
        insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"S1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
        insertRow(u"BodyOdstavky"_s, {{u"Kod"_s, u"B1"_s}, {u"Nazev"_s, u"Hala A"_s}});
        insertRow(u"Umisteni"_s, {{u"Kod"_s, u"U1"_s}, {u"Nazev"_s, u"Sklep"_s}});
        insertRow(u"Rizika"_s, {{u"Kod"_s, u"R1"_s}, {u"Popis"_s, u"Hluk"_s}});
        // Each of the four tables has a key field named like the table itself: for n = 1, table
        // Typ1 gets the key T1 with the name "Typ 1".
        for (int n = 1; n <= 4; ++n)
            insertRow(u"Typ%1"_s.arg(n),
                      {{u"Typ%1"_s.arg(n), u"T%1"_s.arg(n)}, {u"Nazev"_s, u"Typ %1"_s.arg(n)}});
        // Stav and Nazev differ on purpose, so that a lookup taking the wrong one of them is
        // noticed.
        insertRow(u"CisDrPnastr"_s,
                  {{u"KodStav"_s, u"V"_s}, {u"Stav"_s, u"Vyroba"_s}, {u"Nazev"_s, u"Ve výrobě"_s}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 10}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 11}, {u"Prijmeni"_s, u"Malá"_s}, {u"Jmeno"_s, u"Eva"_s}});
        // PripojenK names M3, which is inserted only further down; the machine table has to accept
        // a number that does not exist yet.
        insertMachine(u"M1"_s,
                      {{u"SkMod"_s, u"LIS"_s},
                       {u"NaklStredisko"_s, u"S1"_s},
                       {u"BodOdstavky"_s, u"B1"_s},
                       {u"Umisteni"_s, u"U1"_s},
                       {u"Riziko"_s, u"R1"_s},
                       {u"Typ1"_s, u"T1"_s},
                       {u"Typ2"_s, u"T2"_s},
                       {u"Typ3"_s, u"T3"_s},
                       {u"Typ4"_s, u"T4"_s},
                       {u"KodStav"_s, u"V"_s},
                       {u"PripojenK"_s, u"M3"_s},
                       {u"ZodOsobaStroj"_s, 10},
                       {u"ZodOsobaSafety"_s, 11},
                       {u"DatumUdrzba1"_s, QDateTime(monday, QTime(0, 0))}});
        // X and 99 match no row in their tables, and neither does the person number 0. Typ2 to
        // Typ4 and the maintenance date are left out, so for those fields M2 tests an empty value
        // just as M3 does.
        insertMachine(u"M2"_s,
                      {{u"SkMod"_s, u"X"_s},
                       {u"NaklStredisko"_s, u"X"_s},
                       {u"BodOdstavky"_s, u"X"_s},
                       {u"Umisteni"_s, u"X"_s},
                       {u"Riziko"_s, u"X"_s},
                       {u"Typ1"_s, u"X"_s},
                       {u"KodStav"_s, u"X"_s},
                       {u"PripojenK"_s, u"X"_s},
                       {u"ZodOsobaStroj"_s, 99},
                       {u"ZodOsobaSafety"_s, 0}});
        // Has only its number and name, which is enough to be the machine M1 is connected to.
        insertMachine(u"M3"_s, {});
        registerCoreModules(*modules);
        dm = &modules->get<TDM>();
        // Opened here because the tests search it at once. The detail datasets stay closed until a
        // test opens them.
        dm->fftStroje.open();
    }

    void insertMachine(const QString &number, const QVariantMap &values)
    {
        QVariantMap row = values;
        // Number and name are set last and so replace any given in values.
        row[u"EvidCislo"_s] = number;
        // Qt can be built so that adding strings yields a builder object instead of a QString,
        // which would not fit into the map; the conversion covers both.
        row[u"Nazev"_s] = QString(u"Stroj "_s + number);
        insertRow(u"Stroje"_s, row);
    }

    // The values of field on every row of a detail dataset, in its order.
    static QVariantList column(core::data::TableDataset &rows, const QString &field)
    {
        // Opens the dataset only the first time. On later calls it reads the rows as they stand,
        // so a detail that did not follow its machine would show. Afterwards the cursor is behind
        // the last row, and a caller who wants field values must call first() again.
        if (!rows.isActive())
            rows.open();
        QVariantList values;
        for (rows.first(); !rows.eof(); rows.next())
            values.append(rows[field].value());
        return values;
    }

    // 25 March 2024 is a Monday; M1's first maintenance date uses it to check the day name.
    const QDate monday{2024, 3, 25};
    TDM *dm = nullptr;
};

// Every field is read on M1, M2 and M3 in turn with the same cursor, so a name left over from M1
// would show up as a value on the machines that must have none.
TEST_P(MachineDetailsTest, MachineShowsTheNamesOfItsCodes)
{
    struct Case
    {
        QString field;
        QVariant named;
    };
    // Persons are shown with the surname first. The day name is taken from the default locale, so
    // the expectation holds whatever language the test runs in.
    const Case cases[] = {
        {u"NazevSkModLookUp"_s, u"Lisy"_s},
        {u"NaklStredNazevLookup"_s, u"Lisovna"_s},
        {u"BodOdstavkyNazevLookUp"_s, u"Hala A"_s},
        {u"UmisteniNazevLookUp"_s, u"Sklep"_s},
        {u"RizikoPopisLookUp"_s, u"Hluk"_s},
        {u"Typ1NazevLookUp"_s, u"Typ 1"_s},
        {u"Typ4NazevLookUp"_s, u"Typ 4"_s},
        {u"KodStavNazevLookUp"_s, u"Ve výrobě"_s},
        {u"PripojenKNazev"_s, u"Stroj M3"_s},
        {u"ZodOsobaStrojCalc"_s, u"Novák Jan"_s},
        {u"ZodOsobaSafetyCalc"_s, u"Malá Eva"_s},
        {u"Udr1DenCalc"_s, QLocale().toString(monday, u"ddd"_s)},
    };
    auto &machines = dm->fftStroje;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        ASSERT_TRUE(machines.findKey({u"M1"_s}));
        EXPECT_EQ(machines[c.field].value(), c.named);
        ASSERT_TRUE(machines.findKey({u"M2"_s}));
        EXPECT_TRUE(machines[c.field].isNull()) << "unknown code or person";
        ASSERT_TRUE(machines.findKey({u"M3"_s}));
        EXPECT_TRUE(machines[c.field].isNull()) << "no code";
    }
}

TEST_P(MachineDetailsTest, ANameChangedThroughAnotherCursorShowsAtOnce)
{
    auto &machines = dm->fftStroje;
    ASSERT_TRUE(machines.findKey({u"M1"_s}));
    // These first reads matter: they give the module the chance to keep the old names, which the
    // changes below then have to displace.
    EXPECT_EQ(machines[u"NaklStredNazevLookup"_s].asString(), u"Lisovna"_s);
    EXPECT_EQ(machines[u"ZodOsobaStrojCalc"_s].asString(), u"Novák Jan"_s);

    // The names are changed through the module's own datasets for centres and workers, while the
    // machine dataset stays open on M1.
    auto &centres = dm->fftNaklStrediska;
    centres.open();
    ASSERT_TRUE(centres.locate(u"Kod"_s, {u"S1"_s}));
    centres.edit();
    centres[u"Nazev"_s] = u"Lisovna II"_s;
    centres.post();
    auto &workers = dm->fftPracovnici;
    workers.open();
    ASSERT_TRUE(workers.findKey({10}));
    workers.edit();
    workers[u"Prijmeni"_s] = u"Nováková"_s;
    workers.post();

    // Nothing searches for M1 again after this, so the refresh must also keep the cursor on it.
    machines.refresh();
    EXPECT_EQ(machines[u"NaklStredNazevLookup"_s].asString(), u"Lisovna II"_s);
    EXPECT_EQ(machines[u"ZodOsobaStrojCalc"_s].asString(), u"Nováková Jan"_s);
}

TEST_P(MachineDetailsTest, DetailsFollowTheCurrentMachine)
{
    // The code L1 is also the number of M1's active part, and that match is how the part finds its
    // quantity, group, specification and price.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"L1"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"Mnozstvi"_s, 4.0},
               {u"ArtGrp"_s, u"LOZ"_s},
               {u"Specifikace"_s, u"6204"_s},
               {u"Cena"_s, core::services::Money::fromString(u"12.5").toSqlValue()}});
    // The part below repeats both KodModul and SkMod, so that the pair leads to this module name.
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"P"_s}, {u"SkMod"_s, u"LIS"_s}, {u"NazevModul"_s, u"Pohon"_s}});
    const auto part = [this](const QString &machine, const QString &code, bool inactive) {
        // The code serves as the part's name too. Only L1 has a material row; OLD and X1 are there
        // to test which parts are listed.
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"EvidCislo"_s, code},
                   {u"Nazev"_s, code},
                   {u"KodModul"_s, u"P"_s},
                   {u"SkMod"_s, u"LIS"_s},
                   {u"JeNeaktivni"_s, inactive}});
    };
    part(u"M1"_s, u"L1"_s, false);
    part(u"M1"_s, u"OLD"_s, true);
    part(u"M2"_s, u"X1"_s, false);
    // Longer than the 1000 characters the safety sheet's field is expected to show, so that the
    // cut can be checked.
    const QString longText = QString(1500, u'x');
    insertRow(u"CisBezpList"_s,
              {{u"KodBezpListu"_s, u"BL1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"Skupina"_s, u"G"_s},
               {u"Popis"_s, longText}});
    insertRow(u"BOZP"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"KodBezpListu"_s, u"BL1"_s}});
    // Its name Oprava is the value by which the repair, the maintenance records and the plan rows
    // refer to it.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Oprava"_s}, {u"Interval"_s, 0}, {u"Popis40"_s, u"Běžná oprava"_s}});
    insertRow(u"StrojeOpr"_s, {{u"EvidCislostroje"_s, u"M1"_s}, {u"IDstupneU"_s, u"Oprava"_s}});
    // The counter is also the day: the records are dated 1, 2 and 3 January 2024, so the last
    // maintenance must come out as the 3rd.
    for (int pc = 1; pc <= 3; ++pc)
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Stroj M1"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, pc},
                   {u"Datum"_s, QDateTime(QDate(2024, 1, pc), QTime(0, 0))}});
    // Two plan rows that differ in the skip flag, dated 1 and 2 May; only number 1 may appear.
    for (const auto &[pc, skipped] : {std::pair{1, false}, std::pair{2, true}})
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, u"Stroj M1"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"PC"_s, pc},
                   {u"JeVynech"_s, skipped},
                   {u"DatumP"_s, QDateTime(QDate(2024, 5, pc), QTime(0, 0))}});
    // Belongs to M2 alone, so documents must be empty on M1 and appear after the move, the reverse
    // of the other details.
    insertRow(u"Dokumenty"_s, {{u"EvidCisloStroje"_s, u"M2"_s}, {u"FileName"_s, u"navod"_s}});

    auto &machines = dm->fftStroje;
    ASSERT_TRUE(machines.findKey({u"M1"_s}));
    EXPECT_EQ(column(dm->fftSoucasti, u"EvidCislo"_s), QVariantList{u"L1"_s})
        << "inactive parts are hidden";
    auto &parts = dm->fftSoucasti;
    // Reading the column left the cursor behind the last part, so it has to return before single
    // fields are read.
    parts.first();
    EXPECT_EQ(parts[u"MnozstviMatLookUp"_s].asFloat(), 4.0);
    EXPECT_EQ(parts[u"SkupMatLookUp"_s].asString(), u"LOZ"_s);
    EXPECT_EQ(parts[u"SpecifikaceCalc"_s].asString(), u"6204"_s);
    EXPECT_EQ(parts[u"CenaMatLookUp"_s].asMoney(), core::services::Money::fromString(u"12.5"));
    EXPECT_EQ(parts[u"NazevModulLookUp"_s].asString(), u"Pohon"_s);

    auto &sheets = dm->nxBOZP;
    sheets.open();
    ASSERT_FALSE(sheets.eof());
    // The machine's own row stores only the code BL1; title, group and text come from the list of
    // safety sheets.
    EXPECT_EQ(sheets[u"Nazev"_s].asString(), u"Lis"_s);
    EXPECT_EQ(sheets[u"Skupina"_s].asString(), u"G"_s);
    EXPECT_EQ(sheets[u"Popis"_s].asString(), longText.left(1000));

    auto &repairs = dm->nxStrojeOpr;
    repairs.open();
    ASSERT_FALSE(repairs.eof());
    EXPECT_EQ(repairs[u"Popis40LookUp"_s].asString(), u"Běžná oprava"_s);
    EXPECT_EQ(repairs[u"DatumPoslLookUp"_s].asDate(), QDate(2024, 1, 3)) << "the last record";

    EXPECT_EQ(column(dm->tblPlanKontr, u"PC"_s), QVariantList{1}) << "skipped rows are hidden";
    EXPECT_EQ(column(dm->fftUdrzby, u"ProfPC"_s).size(), 3);
    EXPECT_TRUE(column(dm->fftDokumenty, u"FileName"_s).isEmpty());

    // The details are still open from M1 and are not reopened by column(), so from here on they
    // show M2 only if they followed the move.
    ASSERT_TRUE(machines.findKey({u"M2"_s}));
    EXPECT_EQ(column(dm->fftSoucasti, u"EvidCislo"_s), QVariantList{u"X1"_s});
    EXPECT_TRUE(column(dm->nxBOZP, u"KodBezpListu"_s).isEmpty());
    EXPECT_TRUE(column(dm->tblPlanKontr, u"PC"_s).isEmpty());
    EXPECT_TRUE(column(dm->fftUdrzby, u"ProfPC"_s).isEmpty());
    EXPECT_EQ(column(dm->fftDokumenty, u"FileName"_s), QVariantList{u"navod"_s});
}

TEST_P(MachineDetailsTest, FurtherSeriesFollowThePlanModulesMachine)
{
    // Of M1's series only the first maintenance name is set, so the first time lookup must give
    // 6:30 and the second must stay null.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Mesicni"_s}, {u"Interval"_s, 30}, {u"NapocHod"_s, QTime(6, 30)}});
    insertRow(u"StrojeRadyStup"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Rada"_s, 1}, {u"NazevUdrzba1"_s, u"Mesicni"_s}});
    // M2 has two series against one for M1, so the number of rows tells which machine is being
    // followed.
    insertRow(u"StrojeRadyStup"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Rada"_s, 1}});
    insertRow(u"StrojeRadyStup"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Rada"_s, 2}});

    auto &planMachines = modules->get<TDMplan>().fftStroje;
    // TDMplan has a machine dataset of its own, with its own cursor, which the fixture does not
    // open.
    planMachines.open();
    // The two modules stand on different machines here: following the main module would give two
    // rows instead of one.
    ASSERT_TRUE(dm->fftStroje.findKey({u"M2"_s})) << "the main module's machine plays no part";
    ASSERT_TRUE(planMachines.findKey({u"M1"_s}));
    auto &series = dm->nxStrojeRadyStup;
    EXPECT_EQ(column(series, u"Rada"_s), QVariantList{1});
    series.first();
    EXPECT_EQ(series[u"NapocHod1LookUp"_s].asTime(), QTime(6, 30));
    EXPECT_TRUE(series[u"NapocHod2LookUp"_s].isNull());
    ASSERT_TRUE(planMachines.findKey({u"M2"_s}));
    // The series dataset was opened on M1 and has to follow the move to M2 without being reopened.
    EXPECT_EQ(column(series, u"Rada"_s).size(), 2);
    // This dataset is opened only now, and must start out on the plan module's current machine.
    EXPECT_EQ(column(dm->tblStrojeRadyStupFind, u"Rada"_s).size(), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(MachineDetailsTest);

} // namespace
