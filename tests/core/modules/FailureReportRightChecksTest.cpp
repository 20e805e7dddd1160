/*
 * Tests two helpers built on the failure report tables. FailureReportRightChecks decides whether
 * the logged-in user may act on a report, code or machine by testing it against a filter memo from
 * the user's row. MachineStopFlags clears a machine's stop or warning flag once no other
 * unresolved report needs it. The second fixture inherits the first one's tables and reports, and
 * both write test states by SQL, so the helpers have to find them in the database.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "core/modules/tdmdiag/MachineStopFlags.h"
#include "core/db/SaveScope.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// Holds two users and three reports: 1 and 3 by user 5, the latter in capitals, and 2 by user 6.
// Reports 1 and 2 stand on machine L-1 and 3 on L-2.
class FailureReportRightChecksTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // The skip test is needed because a skipped base SetUp returns here and the code below
        // would go on.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Stroje"_s, u"Hlaseni"_s, u"TypHlas"_s, u"CisTypRes"_s,
                      u"Param"_s, u"PovUdajeTypHlas"_s});
        for (const auto &[code, login] : {std::pair{5, u"o'brien"_s}, std::pair{6, u"novak"_s}})
            insertRow(u"Uis"_s, {{u"KODUIS"_s, code}, {u"JMENOUIS"_s, login}, {u"TypUIS"_s, 2}});
        for (const QString &machine : {u"L-1"_s, u"L-2"_s})
            insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"TypHlas"_s, {{u"Typ"_s, u"PORUCHA"_s}, {u"Nazev"_s, u"Porucha"_s}});
        insertRow(u"TypHlas"_s, {{u"Typ"_s, u"DOTAZ"_s}, {u"Nazev"_s, u"Dotaz"_s}});
        insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"OPRAVA"_s}, {u"Nazev"_s, u"Oprava"_s}});
        insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"JINE"_s}, {u"Nazev"_s, u"Jiné"_s}});
        report(1, u"L-1"_s, u"o'brien"_s);
        report(2, u"L-1"_s, u"novak"_s);
        report(3, u"L-2"_s, u"O'BRIEN"_s);
        dm = &modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
    }

    void report(int number, const QString &machine, const QString &author)
    {
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, number}, {u"EvidCislo"_s, machine}, {u"Kdo"_s, author}});
    }

    // Logs user 5 in with the given filter memos.
    tdmdiag::FailureReportRightChecks &loginWith(const QVariantMap &filters)
    {
        // The column name goes in as text since SQL cannot bind identifiers, while the memo itself
        // is bound. Memos not named in the map keep what an earlier call stored.
        for (auto it = filters.begin(); it != filters.end(); ++it)
            db().exec(u"UPDATE Uis SET %1 = ? WHERE KODUIS = 5"_s.arg(it.key()), {it.value()});
        // Comes after the updates, so that the copied user carries the new memos.
        dm->copyLoggedUser(5);
        // Replaces the previous object, so a reference returned by an earlier call is dangling
        // from here on.
        checks = std::make_unique<tdmdiag::FailureReportRightChecks>(*modules);
        return *checks;
    }

    TDM *dm = nullptr;
    TDMdiag *diag = nullptr;
    std::unique_ptr<tdmdiag::FailureReportRightChecks> checks;
};

TEST_P(FailureReportRightChecksTest, TheAuthorFilterMatchesOnlyTheUsersOwnReports)
{
    // The login holds a quote: it stays one value and matches its own reports.
    for (const QString &memo : {u"Kdo = CurrUis"_s, u"Kdo = curruis"_s, u"[Kdo] = CURRUIS"_s}) {
        SCOPED_TRACE(memo.toStdString());
        auto &rights = loginWith({{u"FiltrHlas"_s, memo}, {u"FiltrHlas2"_s, memo}});
        prompt.clear();
        EXPECT_TRUE(rights.KontrolaPravaHlaseni(1));
        EXPECT_TRUE(rights.KontrolaPravaHlaseni(3)) << "compared without regard to case";
        EXPECT_TRUE(rights.KontrolaPravaHlaseni2(1));
        // A granted check is silent, so three of them leave the prompt empty and the first refusal
        // is its only entry.
        EXPECT_TRUE(prompt.shown().isEmpty());
        EXPECT_FALSE(rights.KontrolaPravaHlaseni(2));
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.lastText(), u"Nemáte právo!"_s);
        EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Warning);
        // Refused although nobody else wrote it: a report that is not found satisfies no filter.
        EXPECT_FALSE(rights.KontrolaPravaHlaseni(99)) << "an unknown report";
    }
}

TEST_P(FailureReportRightChecksTest, ALoginWithAQuoteCannotWidenTheFilter)
{
    // Set between quotes as plain text, this login would read Kdo = 'x' OR Kdo <> 'y', which is
    // true for reports 1 to 3. Kept as one value it equals the author of report 4 alone.
    db().exec(u"UPDATE Uis SET JMENOUIS = ? WHERE KODUIS = 5"_s, {u"x' OR Kdo <> 'y"_s});
    report(4, u"L-2"_s, u"x' OR Kdo <> 'y"_s);
    auto &rights = loginWith({{u"FiltrHlas"_s, u"Kdo = CurrUis"_s}});
    EXPECT_TRUE(rights.KontrolaPravaHlaseni(4));
    for (int other : {1, 2, 3})
        EXPECT_FALSE(rights.KontrolaPravaHlaseni(other)) << other;
}

TEST_P(FailureReportRightChecksTest, AnEmptyFilterAllowsEverythingWithoutReading)
{
    auto &rights = loginWith({});
    // Without the tables a check that read anything would fail.
    db().exec(u"DROP TABLE Hlaseni"_s);
    db().exec(u"DROP TABLE Stroje"_s);
    EXPECT_TRUE(rights.KontrolaPravaHlaseni(2));
    // Neither report 77 nor the machine asked for below exists. With no filter that makes no
    // difference, because nothing is looked up.
    EXPECT_TRUE(rights.KontrolaPravaHlaseni2(77));
    EXPECT_TRUE(rights.KontrolaPravaHlaseni6(u"nic"_s));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(FailureReportRightChecksTest, CodeListChecksTestTheirOwnTables)
{
    // Check 4 looks in TypHlas, 5 in CisTypRes and 6 in Stroje. PORUCHA is found only in the first
    // and OPRAVA only in the second, so a check reading the wrong list would refuse them.
    auto &rights = loginWith({{u"FiltrHlas4"_s, u"Typ = 'PORUCHA'"_s},
                              {u"FiltrHlas5"_s, u"Typ <> 'JINE'"_s},
                              {u"FiltrHlas6"_s, u"EvidCislo = 'L-1'"_s}});
    EXPECT_TRUE(rights.KontrolaPravaHlaseni4(u"PORUCHA"_s));
    EXPECT_FALSE(rights.KontrolaPravaHlaseni4(u"DOTAZ"_s));
    EXPECT_TRUE(rights.KontrolaPravaHlaseni5(u"OPRAVA"_s));
    EXPECT_FALSE(rights.KontrolaPravaHlaseni5(u"JINE"_s));
    EXPECT_TRUE(rights.KontrolaPravaHlaseni6(u"L-1"_s));
    EXPECT_FALSE(rights.KontrolaPravaHlaseni6(u"L-2"_s));
    // One message for each of the three refusals, none for the grants.
    EXPECT_EQ(prompt.shown().size(), 3);
}

TEST_P(FailureReportRightChecksTest, BulkActionsSilenceOnlyTheirReportCheck)
{
    auto &rights = loginWith({{u"FiltrHlas"_s, u"Kdo = CurrUis"_s},
                              {u"FiltrHlas2"_s, u"Kdo = CurrUis"_s},
                              {u"FiltrHlas4"_s, u"Typ = 'PORUCHA'"_s}});
    // Takes away only the message of KontrolaPravaHlaseni2. The check still returns false, so
    // callers must go on testing the result.
    rights.silenceTakeOver = true;
    EXPECT_FALSE(rights.KontrolaPravaHlaseni2(2));
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_FALSE(rights.KontrolaPravaHlaseni(2));
    EXPECT_FALSE(rights.KontrolaPravaHlaseni4(u"DOTAZ"_s));
    EXPECT_EQ(prompt.shown().size(), 2);
}

TEST_P(FailureReportRightChecksTest, AFilterThatCannotBeReadAllowsNothing)
{
    // Wrapped in brackets as it stands, this memo would become (Kdo = CurrUis) OR (1=1) and match
    // every report. It is refused even for report 1, the user's own, and shown as an error and not
    // as the usual warning.
    auto &rights = loginWith({{u"FiltrHlas"_s, u"Kdo = CurrUis) OR (1=1"_s}});
    EXPECT_FALSE(rights.KontrolaPravaHlaseni(1));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Error);
}

// Adds helpers that set flags directly on machines and reports. Each test marks the reports
// unresolved itself, because the inherited rows are inserted without Vyrizeno.
class MachineStopFlagsTest : public FailureReportRightChecksTest
{
protected:
    // Writes all three columns each time, so leaving out shutDown also empties the shut-down date.
    void flagMachine(const QString &machine, bool stop, bool warning, bool shutDown = false)
    {
        db().exec(u"UPDATE Stroje SET JeStop = ?, JeVystraha = ?, DatumOdstaveni = ? WHERE EvidCislo = ?"_s,
                  {stop, warning, shutDown ? QVariant(QDate(2024, 3, 1)) : QVariant(), machine});
    }
    // Also marks the report unresolved, so calling it after resolve would reopen the report.
    void flagReport(int number, bool stop, bool warning)
    {
        db().exec(u"UPDATE Hlaseni SET JeStop = ?, JeVystraha = ?, Vyrizeno = ? WHERE PorHlas = ?"_s,
                  {stop, warning, false, number});
    }
    void resolve(int number)
    {
        db().exec(u"UPDATE Hlaseni SET Vyrizeno = ? WHERE PorHlas = ?"_s, {true, number});
    }
    // The flag is a column name, JeStop or JeVystraha, and is therefore put into the text of the
    // query.
    bool machineFlag(const QString &machine, const QString &flag)
    {
        return scalar(u"SELECT %1 FROM Stroje WHERE EvidCislo = ?"_s.arg(flag), {machine}).toBool();
    }
};

TEST_P(MachineStopFlagsTest, TheLastUnresolvedStopReportClearsTheMachinesStop)
{
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?"_s, {false});
    flagMachine(u"L-1"_s, true, false);
    flagReport(1, true, false);
    flagReport(2, true, false);
    tdmdiag::MachineStopFlags flags(*diag);

    // Resolving the first: the flags are refreshed before the report is stored.
    flags.RefreshStavuStroje(u"L-1"_s, true, false, false, false);
    resolve(1);
    EXPECT_TRUE(machineFlag(u"L-1"_s, u"JeStop"_s));
    flags.RefreshStavuStroje(u"L-1"_s, true, false, false, false);
    resolve(2);
    EXPECT_FALSE(machineFlag(u"L-1"_s, u"JeStop"_s));
}

TEST_P(MachineStopFlagsTest, AShutDownMachineKeepsItsWarning)
{
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?"_s, {false});
    // Both machines have one warning report and differ only in the shut-down date, so that date
    // alone explains why L-1 keeps its flag and L-2 loses it.
    flagMachine(u"L-1"_s, false, true, true);
    flagMachine(u"L-2"_s, false, true);
    flagReport(1, false, true);
    flagReport(3, false, true);
    tdmdiag::MachineStopFlags flags(*diag);
    flags.RefreshStavuStroje(u"L-1"_s, false, true, false, false);
    flags.RefreshStavuStroje(u"L-2"_s, false, true, false, false);
    EXPECT_TRUE(machineFlag(u"L-1"_s, u"JeVystraha"_s));
    EXPECT_FALSE(machineFlag(u"L-2"_s, u"JeVystraha"_s));
}

TEST_P(MachineStopFlagsTest, ATypeChangeCountsTheReportAsAlreadyWithoutTheFlag)
{
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?"_s, {false});
    flagMachine(u"L-1"_s, true, false);
    flagReport(1, true, false);
    flagReport(2, true, false);
    tdmdiag::MachineStopFlags flags(*diag);
    // Report 1 is stored with a plain type; report 2 still stands.
    flagReport(1, false, false);
    // The fourth argument says that the changed report is already stored without the flag, so it
    // is no longer among those found. One report left, number 2, therefore keeps the stop, where
    // the ordinary call would take that one for the report being resolved. The flag falls only
    // when none is left.
    flags.RefreshStavuStroje(u"L-1"_s, true, false, true, false);
    EXPECT_TRUE(machineFlag(u"L-1"_s, u"JeStop"_s));
    flagReport(2, false, false);
    flags.RefreshStavuStroje(u"L-1"_s, true, false, true, false);
    EXPECT_FALSE(machineFlag(u"L-1"_s, u"JeStop"_s));
}

TEST_P(MachineStopFlagsTest, TheFlagsStandOrFallWithTheReportChange)
{
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?"_s, {false});
    flagMachine(u"L-1"_s, true, false);
    flagReport(1, true, false);
    tdmdiag::MachineStopFlags flags(*diag);
    {
        // The scope ends without a commit, so leaving the block rolls back both the cleared
        // machine flag and the resolved report. This holds only if the helper writes within the
        // surrounding transaction.
        core::db::SaveScope resolving(db());
        flags.RefreshStavuStroje(u"L-1"_s, true, false, false, false);
        resolve(1);
        // The report's store fails: nothing is committed.
    }
    EXPECT_TRUE(machineFlag(u"L-1"_s, u"JeStop"_s));
    EXPECT_FALSE(scalar(u"SELECT Vyrizeno FROM Hlaseni WHERE PorHlas = 1"_s).toBool());
}

VELMARIS_INSTANTIATE_BACKENDS(FailureReportRightChecksTest);
// Instantiating the base fixture does not cover the derived one: each suite needs its own line to
// run.
VELMARIS_INSTANTIATE_BACKENDS(MachineStopFlagsTest);

} // namespace
