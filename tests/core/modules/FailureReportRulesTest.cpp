/*
 * Checks the rules for failure reports in the diagnostics module against stored tables: who a new
 * report is written by, which colours and machine data it shows, what its type requires and what
 * the settings preset. The first fixture stores one user and one machine and creates the modules
 * by hand; the second takes them from the program's own registration, so the rules are checked in
 * that wiring too. Rows that stand for someone else's work go in through SQL, and the datasets are
 * opened or reopened afterwards to read them. The last test reads the settings alone and needs no
 * database.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/data/ReadOnlyMode.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRules.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Dataset;

namespace {

// The value expected wherever a type or a resolution gives no background colour of its own.
constexpr int tooltip = tdmdiag::FailureReportRules::tooltipBackground;

// Gives each test a logged-in writer and the machine L-1. Tables missing from the list in SetUp
// have to be created by the test that needs them, as the settings test does with Param and Moduly.
class FailureReportRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the
        // tables would still be created here for a skipped test.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s,           u"Stroje"_s,       u"Hlaseni"_s,
                      u"TypHlas"_s,       u"CisTypRes"_s,    u"PovUdajeTypHlas"_s,
                      u"DokumentyHla"_s,  u"HlaseniMat"_s,   u"Typ1"_s,
                      u"NaklStrediska"_s, u"Pracovnici"_s,   u"RozbTyp2"_s,
                      u"CisTeam"_s,       u"MatCis"_s,       u"Plan"_s,
                      u"SkMod"_s,         u"BodyOdstavky"_s, u"Umisteni"_s,
                      u"Rizika"_s,        u"Typ2"_s,         u"Typ3"_s,
                      u"Typ4"_s,          u"CisDrPnastr"_s});
        // KODUIS 5 is the key passed to copyLoggedUser below. JMENOUIS is what a new report gets
        // in Kdo, and CELEJMENO is what the writer rule puts into Objednavka.
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"NOVAK"_s},
                   {u"CELEJMENO"_s, u"Jan Novák"_s},
                   {u"TypUIS"_s, 2}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"L-1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"Str01"_s, u"hala A"_s},
                   {u"KodStav"_s, u"PROV"_s}});
        dm = &modules->create<TDM>();
        // The user row has to be stored by now. The values are copied, so a test that changes the
        // row afterwards must call this again.
        dm->copyLoggedUser(5);
        diag = &modules->create<TDMdiag>();
    }

    // Stores a report through SQL, as another workstation would.
    void storeReport(const QString &machine, const QString &type, const QString &resolution)
    {
        // This goes past the dataset, so its rules for new rows do not run and Kdo stays empty.
        // The test of the deleted machine relies on that when it expects no full name.
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, machine}, {u"TypHlas"_s, type}, {u"TypRes"_s, resolution}});
    }

    TDM *dm = nullptr;
    TDMdiag *diag = nullptr;
};

TEST_P(FailureReportRulesTest, ANewReportIsWrittenByTheLoggedUserAndNeedsAMachineNumber)
{
    auto &reports = diag->fftHlaseniAll;
    reports.open();
    // The null entry leaves the field untouched, so that pass tests a number that was never set. A
    // number made of blanks only counts as missing as well.
    for (const QString &missing : {QString(), u""_s, u"   "_s}) {
        SCOPED_TRACE(missing.toStdString());
        // The list of texts is compared as a whole below, so messages of the previous pass must
        // not remain in it.
        prompt.clear();
        reports.append();
        EXPECT_EQ(reports[u"Kdo"_s].asString(), u"NOVAK"_s);
        if (!missing.isNull())
            reports[u"EvidCislo"_s] = missing;
        EXPECT_THROW(reports.post(), core::data::Abort);
        // A refused post must leave the row in insert state with its data, ready to be corrected
        // and posted again.
        EXPECT_EQ(reports.state(), Dataset::State::Insert);
        EXPECT_EQ(prompt.texts(), QStringList{u"Evidenční číslo musí být zadáno !"_s});
        // This has to be an ASSERT, because last() must not be called on an empty list.
        ASSERT_FALSE(prompt.shown().isEmpty());
        EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
        reports.cancel();
    }
    reports.append();
    reports[u"EvidCislo"_s] = u"L-1"_s;
    reports.post();
    // Read back with SQL, so the check covers the stored row and not just the values the dataset
    // holds in memory.
    EXPECT_EQ(scalar(u"SELECT Kdo FROM Hlaseni WHERE EvidCislo = 'L-1'"_s).toString(), u"NOVAK"_s);
    // The test never sets PorHlas, so a positive value shows that the number was given on saving.
    EXPECT_GT(scalar(u"SELECT PorHlas FROM Hlaseni"_s).toInt(), 0);
}

TEST_P(FailureReportRulesTest, TypeAndResolutionColoursFollowTheCodeListsWithTheirDefaults)
{
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"BLK"_s}, {u"Color"_s, 0}, {u"ColorF"_s, 0x0000FF}});
    // This type is in the list but has neither Color nor ColorF. An empty Color falls back to the
    // tooltip colour, unlike the 0 of BLK, and an empty ColorF gives the text colour 0.
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"NOC"_s}, {u"Nazev"_s, u"Bez barvy"_s}});
    insertRow(u"CisTypRes"_s,
              {{u"Typ"_s, u"R1"_s},
               {u"Nazev"_s, u"Řešeno"_s},
               {u"Color"_s, 0x00FF00},
               {u"ColorF"_s, 0x00FFFF}});
    struct Case
    {
        QString type;
        QString resolution;
        QVariant typeColour;    // fftHlaseniAll
        QVariant machineColour; // fftHlaseni
        // Expected to be 0 wherever the type gives no ColorF, also when the report has no type at
        // all.
        QVariant typeText;
        QVariant resolutionColour;
        // Compared with Color2TypResCalc, which stays at the tooltip colour in every case here,
        // even for R1, whose own colour is 0x00FF00.
        QVariant afterCheckColour;
        // Null when the report names no resolution, but 0 when it names one that is not in the
        // list, such as XX.
        QVariant resolutionText;
    };
    const Case cases[] = {
        // Black is a colour; the text colour comes from the type.
        {u"BLK"_s, u"R1"_s, 0, 0, 0x0000FF, 0x00FF00, tooltip, 0x00FFFF},
        // A type without a colour, and one not in the code list, take the
        // tooltip colour; a resolution not in the list too.
        {u"NOC"_s, u"XX"_s, tooltip, tooltip, 0, tooltip, tooltip, 0},
        {u"ZZZ"_s, QString(), tooltip, tooltip, 0, tooltip, tooltip, QVariant()},
        // No type at all: no colour in the register, the tooltip colour on the
        // machine's list.
        {QString(), QString(), QVariant(), tooltip, 0, tooltip, tooltip, QVariant()},
    };
    // fftHlaseni shows the reports of the current machine, so fftStroje has to stand on L-1 before
    // that dataset is opened in the loop.
    auto &machines = dm->fftStroje;
    machines.open();
    ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"L-1"_s}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // Only one report exists at a time, so the first row after opening is the one of this
        // case.
        db().exec(u"DELETE FROM Hlaseni"_s);
        storeReport(u"L-1"_s, c.type, c.resolution);
        auto &all = diag->fftHlaseniAll;
        // The report was replaced through SQL, which an open dataset would not notice; closing
        // first makes open() read the table again.
        all.close();
        all.open();
        EXPECT_EQ(all[u"ColorTypHlasCalc"_s].value(), c.typeColour);
        EXPECT_EQ(all[u"ColorFTypHlasCalc"_s].value(), c.typeText);
        EXPECT_EQ(all[u"ColorTypResCalc"_s].value(), c.resolutionColour);
        EXPECT_EQ(all[u"Color2TypResCalc"_s].value(), c.afterCheckColour);
        EXPECT_EQ(all[u"ColorFTypResCalc"_s].value(), c.resolutionText);
        auto &ofMachine = diag->fftHlaseni;
        ofMachine.close();
        ofMachine.open();
        // Without a row the colours below would fail for a reason that has nothing to do with
        // colours, so the link to the machine is checked first.
        ASSERT_FALSE(ofMachine.isEmpty());
        EXPECT_EQ(ofMachine[u"ColorTypHlasCalc"_s].value(), c.machineColour);
        EXPECT_EQ(ofMachine[u"ColorTypResCalc"_s].value(), c.resolutionColour);
    }
}

TEST_P(FailureReportRulesTest, AReportOfADeletedMachineShowsNoMachineData)
{
    // Neither report has a writer, hence the empty full name below. Of the two machine numbers
    // only L-1 has a row in Stroje.
    storeReport(u"L-1"_s, QString(), QString());
    storeReport(u"GONE"_s, QString(), QString());
    auto &reports = diag->fftHlaseniAll;
    reports.open();
    EXPECT_EQ(reports[u"NazevLookUp"_s].asString(), u"Lis"_s);
    EXPECT_EQ(reports[u"Str01LookUp"_s].asString(), u"hala A"_s);
    EXPECT_EQ(reports[u"KdoFullLookUp"_s].asString(), QString());
    // The test counts on the reports coming in the order they were stored, which makes the second
    // row the one of GONE.
    reports.next();
    EXPECT_EQ(reports[u"EvidCislo"_s].asString(), u"GONE"_s);
    // For the name an empty text is enough, while the three fields after it must be null, not
    // merely empty or false.
    EXPECT_TRUE(reports[u"NazevLookUp"_s].asString().isEmpty());
    for (const QString &field : {u"Str01LookUp"_s, u"KodStavLookUp"_s, u"JeMimoProvozLookUp"_s})
        EXPECT_TRUE(reports[field].isNull()) << field.toStdString();
}

// A report's machine data are read once per calculation: a report of
// another machine, or of none known, reads them again.
TEST_P(FailureReportRulesTest, AReportsMachineDataFollowTheMachineItNamesAndItsChanges)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"V-2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    storeReport(u"L-1"_s, QString(), QString());
    storeReport(u"V-2"_s, QString(), QString());
    // L-1 comes again after V-2, so machine data carried over from the previous row would show up
    // as a wrong name on the second or the third row.
    storeReport(u"L-1"_s, QString(), QString());
    auto &reports = diag->fftHlaseniAll;
    reports.open();
    const QString named[] = {u"Lis"_s, u"Vrtačka"_s, u"Lis"_s};
    for (const QString &name : named) {
        EXPECT_EQ(reports[u"NazevLookUp"_s].asString(), name);
        reports.next();
    }
    reports.first();
    reports.edit();
    // From here on the lookup has to follow each assignment at once, while the row is still being
    // edited and nothing has been posted.
    reports[u"EvidCislo"_s].setValue(u"V-2"_s);
    EXPECT_EQ(reports[u"NazevLookUp"_s].asString(), u"Vrtačka"_s);
    reports[u"EvidCislo"_s].setValue(u"L-1"_s);
    EXPECT_EQ(reports[u"NazevLookUp"_s].asString(), u"Lis"_s);
    // An unknown number must empty the name instead of keeping that of the last machine found, and
    // the return to L-1 must find the machine again.
    reports[u"EvidCislo"_s].setValue(u"GONE"_s);
    EXPECT_TRUE(reports[u"NazevLookUp"_s].asString().isEmpty());
    reports[u"EvidCislo"_s].setValue(u"L-1"_s);
    EXPECT_EQ(reports[u"NazevLookUp"_s].asString(), u"Lis"_s);
    reports.cancel();
}

TEST_P(FailureReportRulesTest, ATypeListsTheCaptionsOfItsRequiredDataInFieldOrder)
{
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"A"_s}});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"B"_s}});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"C"_s}});
    // Zdroj is stored before BodOdstavky, yet Bod is expected first: the captions are ordered by
    // Field, not by insertion. The row of type C must not show up under A.
    const QVariantMap rows[] = {
        {{u"TypHlas"_s, u"A"_s}, {u"Field"_s, u"Zdroj"_s}, {u"Caption"_s, u"Zdroj"_s}},
        {{u"TypHlas"_s, u"A"_s}, {u"Field"_s, u"BodOdstavky"_s}, {u"Caption"_s, u"Bod"_s}},
        {{u"TypHlas"_s, u"C"_s}, {u"Field"_s, u"Utvar"_s}, {u"Caption"_s, u"Útvar"_s}},
    };
    for (const QVariantMap &row : rows)
        insertRow(u"PovUdajeTypHlas"_s, row);
    // Each caption is followed by a semicolon, the last one too, so A gives "Bod;Zdroj;". A type
    // without required data, here B, gives an empty text.
    const std::pair<QString, QString> expected[] = {
        {u"A"_s, u"Bod;Zdroj;"_s}, {u"B"_s, QString()}, {u"C"_s, u"Útvar;"_s}};
    auto &types = diag->fftTypHlas;
    types.open();
    for (const auto &[type, captions] : expected) {
        // The captions are calculated for the current row, so the search has to land on the type
        // before they are read.
        ASSERT_TRUE(types.findKey({type}));
        EXPECT_EQ(types[u"ReguiredFields"_s].asString(), captions) << type.toStdString();
    }
}

TEST_P(FailureReportRulesTest, AReadOnlyUserStillWritesReportsDocumentsAndMaterial)
{
    core::data::ReadOnlyMode mode({diag});
    mode.setUserReadOnly(true);
    mode.NastavReadOnly();
    // Shows that the mode took hold; without this check the writes below could succeed simply
    // because nothing was read-only.
    EXPECT_TRUE(diag->fftTypHlas.isReadOnly());
    auto &reports = diag->fftHlaseniAll;
    reports.open();
    reports.append();
    reports[u"EvidCislo"_s] = u"L-1"_s;
    reports.post();
    // The document and the material below are stored without being given a report number. They
    // must take this one from the current report, which the two SQL checks at the end confirm.
    const int number = reports[u"PorHlas"_s].asInt();
    ASSERT_GT(number, 0);
    auto &documents = diag->nxDokumentyHla;
    documents.open();
    documents.append();
    documents[u"FileName"_s] = u"foto.jpg"_s;
    documents.post();
    auto &material = diag->nxHlaseniMat;
    material.open();
    material.append();
    material[u"KodMat"_s] = u"M-1"_s;
    material[u"Mnozstvi"_s] = 5.0;
    material[u"RealMnozstvi"_s] = 3.0;
    material.post();
    // Rozdil is Mnozstvi less RealMnozstvi: 5.0 - 3.0 = 2.0.
    EXPECT_DOUBLE_EQ(material[u"Rozdil"_s].asFloat(), 2.0);
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM DokumentyHla"_s).toInt(), number);
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM HlaseniMat"_s).toInt(), number);
}

TEST_P(FailureReportRulesTest, InstallationsNamedInTheSettingsPresetReportsFromTheirWriter)
{
    createTables({u"Param"_s, u"Moduly"_s});
    // AdrKod is the code of this installation. A rule applies here only if its list in the
    // settings names K1.
    insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s}});
    // GROUP is a reserved word in SQL, so the column name goes through column() instead of
    // standing in the statement as it is.
    db().exec(u"UPDATE Uis SET %1 = ?, Tel = ?"_s.arg(column(u"Group"_s)), {u"G7"_s, u"555 123"_s});
    // SetUp copied the user before the group and the phone were stored, so the user has to be
    // copied again for the presets to see them.
    dm->copyLoggedUser(5);
    using Installations = tdmdiag::DiagnosticsInstallations;
    struct Case
    {
        const char *what;
        // A pointer to member picks the one list that the case fills, which lets a single loop
        // test all three rules.
        QStringList Installations::*rule;
        QStringList codes;
        QVariant repairType;
        QVariant order;
        QVariant source;
    };
    // The group case lists k1 in lower case behind K2: the letter case and the place in the list
    // do not matter. The writer rule fills two fields, the full name into Objednavka and the phone
    // into Zdroj, while the phone rule fills Zdroj alone.
    const Case cases[] = {
        {"none", &Installations::reportRepairTypeFromGroup, {}, QVariant(), QVariant(), QVariant()},
        {"group",
         &Installations::reportRepairTypeFromGroup,
         {u"K2"_s, u"k1"_s},
         u"G7"_s,
         QVariant(),
         QVariant()},
        {"writer",
         &Installations::reportOrderFromWriter,
         {u"K1"_s},
         QVariant(),
         u"Jan Novák"_s,
         u"555 123"_s},
        {"phone",
         &Installations::reportSourceFromPhone,
         {u"K1"_s},
         QVariant(),
         QVariant(),
         u"555 123"_s},
        {"another installation",
         &Installations::reportRepairTypeFromGroup,
         {u"K2"_s},
         QVariant(),
         QVariant(),
         QVariant()},
    };
    auto &reports = diag->fftHlaseniAll;
    reports.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case leaves the other lists empty, so only the rule under test is
        // on.
        Installations installations;
        installations.*c.rule = c.codes;
        // This has to come before append(), because the presets are filled in when the new row is
        // made.
        diag->setInstallations(installations);
        reports.append();
        EXPECT_EQ(reports[u"TypOpr7"_s].value(), c.repairType);
        EXPECT_EQ(reports[u"Objednavka"_s].value(), c.order);
        EXPECT_EQ(reports[u"Zdroj"_s].value(), c.source);
        reports.cancel();
    }

    // No WHERE is needed, as L-1 is the only machine in this test. SkMod M ties it to the module
    // row stored next, where the risk B is found.
    db().exec(u"UPDATE Stroje SET Str03 = 'S3', VyrCislo = 'V-77', SkMod = 'M'"_s);
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"HYD"_s}, {u"SkMod"_s, u"M"_s}, {u"RizikoMod"_s, u"B"_s}});
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"KodModul"_s, u"HYD"_s}});
    for (bool named : {false, true}) {
        SCOPED_TRACE(named);
        {
            tdmdiag::DiagnosticsInstallations installations;
            // K1 is this installation and K2 another one, so the same report must show its machine
            // details in one pass and leave them empty in the other.
            installations.reportMachineDetails = {named ? u"K1"_s : u"K2"_s};
            diag->setInstallations(installations);
        }
        // Reopening reads the report stored through SQL and calculates its fields under the new
        // setting. The reports of the loop above were all cancelled, so this one is the current
        // row.
        reports.close();
        reports.open();
        EXPECT_EQ(reports[u"Str03calc"_s].asString(), named ? u"S3"_s : QString());
        EXPECT_EQ(reports[u"VyrCisloCalc"_s].asString(), named ? u"V-77"_s : QString());
        EXPECT_EQ(reports[u"RizikoModCalc"_s].asString(), named ? u"B"_s : QString());
    }
}

// The modules as the program creates them: the rules hold there too.
class ProgramDiagnosticsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        // No user, machine or report is stored here. Each test adds the rows it needs and creates
        // any further tables it uses.
        createTables({u"Uis"_s, u"Stroje"_s, u"Hlaseni"_s, u"SznPager"_s, u"FiltrPager"_s,
                      u"FiltrDenikDg"_s});
        registerCoreModules(*modules);
    }
};

TEST_P(ProgramDiagnosticsTest, TheProgramsModulesRefuseAReportWithoutMachineAndNumberRulesFreely)
{
    auto &diag = modules->get<TDMdiag>();
    auto &reports = diag.fftHlaseniAll;
    reports.open();
    reports.append();
    EXPECT_THROW(reports.post(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Evidenční číslo musí být zadáno !"_s);
    reports.cancel();

    // The only number in use, 4, stands in FiltrDenikDg and not among the pager rules, so the 5
    // expected below shows that the numbering looks into that table as well.
    insertRow(u"FiltrDenikDg"_s, {{u"Por"_s, 4}, {u"Filtr"_s, 0}});
    auto &rules = diag.nxFiltrPager;
    rules.open();
    rules.append();
    EXPECT_EQ(rules[u"PorFP"_s].asInt(), 5);
    rules.cancel();
}

TEST_P(ProgramDiagnosticsTest, TheSharedBreakdownAnalysisFollowsTheCurrentReport)
{
    createTables({u"EWOhlas"_s});
    // Reports 7 and 8 have an analysis and 9 has none. All are on the same machine, so only the
    // report number can tell the analyses apart.
    for (int report : {7, 8})
        insertRow(u"EWOhlas"_s, {{u"PorHlas"_s, report}, {u"EvidCisloStroje"_s, u"L1"_s}});
    for (int report : {7, 8, 9})
        insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, report}, {u"EvidCislo"_s, u"L1"_s}});
    auto &reports = modules->get<TDMdiag>().fftHlaseniAll;
    auto &analysis = modules->get<TDM2>().nxEWOhlas;
    reports.open();
    analysis.open();
    // The report without an analysis comes in the middle, so the analysis has to become empty and
    // then fill again. It was opened once and is not reopened, only the current report changes.
    for (int report : {8, 9, 7}) {
        ASSERT_TRUE(reports.locate(u"PorHlas"_s, {report}));
        EXPECT_EQ(analysis.recordCount(), report == 9 ? 0 : 1) << report;
        if (report != 9) {
            EXPECT_EQ(analysis[u"PorHlas"_s].asInt(), report);
        }
    }
}

TEST_P(ProgramDiagnosticsTest, TheProgramsModulesSumToolShopReportsAndListALocationsPlan)
{
    createTables({u"DenVykH"_s, u"DenVykR"_s, u"NapojDenVyk"_s, u"Plan"_s, u"Pracovnici"_s});
    const QDateTime day(QDate(2024, 3, 26), QTime(0, 0));
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"F-1"_s}, {u"Nazev"_s, u"Forma"_s}});
    insertRow(u"DenVykH"_s, {{u"OsobniCislo"_s, 7}, {u"Datum"_s, day}, {u"Smena"_s, u"R"_s}});
    auto &diag = modules->get<TDMdiag>();
    // The line appended below names no person, day or shift of its own, so the header it belongs
    // to has to be open and current first.
    diag.fftDenVykH.open();
    auto &rows = diag.fftDenVykR;
    rows.open();
    rows.append();
    rows[u"EvidCislo"_s] = u"F-1"_s;
    rows[u"CasStart"_s] = QTime(6, 0);
    rows[u"CasKon"_s] = QTime(7, 15);
    rows.post();
    // From 6:00 to 7:15 is 1:15. The header's sum must show it right after the line is posted,
    // without being reopened.
    EXPECT_EQ(diag.fftDenVykH[u"SumDobaPraceCalc"_s].asTime(), QTime(1, 15));

    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"F-1"_s},
               {u"Nazev"_s, u"Forma"_s},
               {u"DruhUdrzby"_s, u"0_KAL"_s},
               {u"DatumP"_s, day},
               {u"Umisteni"_s, u"Hala 1"_s}});
    // The location has to be set before open(), since the query selects its rows by this parameter
    // when it runs.
    diag.qKerrit.setParam(u"vUmisteni"_s, u"Hala 1"_s);
    diag.qKerrit.open();
    EXPECT_EQ(diag.qKerrit.recordCount(), 1);
}

TEST(DiagnosticsInstallationsTest, TheSettingsNameInstallationsCommaSeparated)
{
    // The folder and the file in it are deleted with this object, and the INI format keeps the
    // test away from the real settings of the machine.
    QTemporaryDir folder;
    QSettings registry(folder.filePath(u"velmaris.ini"_s), QSettings::IniFormat);
    // Blanks around a code and empty entries between commas are dropped, so this value gives just
    // K1 and k2, with their letter case kept.
    registry.setValue(u"Diagnostics/ReportRepairTypeFromGroup"_s, u"K1, k2 ,,"_s);
    registry.setValue(u"Diagnostics/DeploymentMonthFromStore"_s, u"K3"_s);
    const auto installations = tdmdiag::DiagnosticsInstallations::read(registry);
    EXPECT_EQ(installations.reportRepairTypeFromGroup, (QStringList{u"K1"_s, u"k2"_s}));
    EXPECT_EQ(installations.deploymentMonthFromStore, QStringList{u"K3"_s});
    // A key that is missing from the settings gives an empty list, so its rule applies to no
    // installation.
    EXPECT_TRUE(installations.reportOrderFromWriter.isEmpty());
    using tdmdiag::DiagnosticsInstallations;
    // The list holds k2 and the question is K2: the case is kept on reading and ignored on
    // comparing.
    EXPECT_TRUE(DiagnosticsInstallations::names(installations.reportRepairTypeFromGroup, u"K2"_s));
    EXPECT_FALSE(DiagnosticsInstallations::names(installations.reportRepairTypeFromGroup, u""_s));
    EXPECT_FALSE(DiagnosticsInstallations::names(installations.deploymentMonthFromStore, u"K1"_s));
}

} // namespace

// Tests written with TEST_P run only when their fixture is instantiated, so a further fixture of
// that kind needs its own line here.
VELMARIS_INSTANTIATE_BACKENDS(FailureReportRulesTest);
VELMARIS_INSTANTIATE_BACKENDS(ProgramDiagnosticsTest);
