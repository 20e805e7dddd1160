/*
 * Checks the rules that TDMdiag applies to tool movements: which states and state codes are
 * accepted, how the movements follow the machine register, which names they show and which
 * document numbers a store movement may carry. Most tests start a row with startMovement, assign
 * the field under test and then look at three things: the dataset's state, the recorded prompt and
 * the rows stored in PohNastr. The refusals come at the assignment, before any post. A bad state
 * or code cancels the whole row, a bad document number only the new value.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/ToolMovementFields.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class ToolMovementRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"CisDrPnastr"_s, u"PohNastr"_s, u"Partneri"_s, u"Param"_s});
        // K42 identifies this installation; the last test switches the document number rule on by
        // writing the same value to the settings.
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"K42"_s}});
        // The modules get a pointer to the fixture's own ini file in a temporary folder, so the
        // tests neither read nor change real settings. It is set before the modules are created.
        modules->context().registry = &settings;
        // SKL is the only code in the state register. Its Stav (Sklad) and its Nazev (Do skladu)
        // differ, so a test can tell which of the two a field shows.
        insertRow(
            u"CisDrPnastr"_s,
            {{u"KodStav"_s, u"SKL"_s}, {u"Stav"_s, u"Sklad"_s}, {u"Nazev"_s, u"Do skladu"_s}});
        // TDM comes first because fftPohNastr of TDMdiag follows the machine register that TDM
        // holds.
        modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
        diag->fftPohNastrAll.open();
    }

    // Starts a new movement of tool N-1 with a note, as a screen does.
    core::data::TableDataset &startMovement()
    {
        // The row is left in Insert with no state set; the caller has to assign one and then post
        // or cancel before starting the next movement.
        auto &moves = diag->fftPohNastrAll;
        moves.append();
        moves[u"EvidCislo"_s] = u"N-1"_s;
        moves[u"DatPoh"_s] = QDate(2024, 3, 26);
        moves[u"Popis"_s] = u"výměna"_s;
        return moves;
    }

    // Counts in the database, so a row still being edited in the dataset is not included.
    int stored() { return scalar(u"SELECT COUNT(*) FROM PohNastr"_s).toInt(); }

    // The folder must stay declared before the settings, whose initializer asks it for a path.
    // Members are destroyed in reverse order, so the settings are closed before the folder is
    // deleted.
    QTemporaryDir folder;
    QSettings settings{folder.filePath(u"velmaris.ini"_s), QSettings::IniFormat};
    TDMdiag *diag = nullptr;
};

TEST_P(ToolMovementRulesTest, OnlyTheSixExactStatesAreAcceptedAnyOtherDropsTheWholeRow)
{
    // Prestavba is accepted as well, although the text offered to the user does not name it.
    const QString refused =
        u"Vyberte z nabízených možností [Vyroba,Sklad,Oprava,Udrzba,Po oprave]"_s;
    struct Case
    {
        QString state;
        bool accepted;
    };
    // The comparison is exact: a lower-case first letter, a trailing space or one extra letter is
    // enough for a refusal.
    const Case cases[] = {
        {u"Vyroba"_s, true}, {u"Sklad"_s, true},     {u"Oprava"_s, true},
        {u"Udrzba"_s, true}, {u"Po oprave"_s, true}, {u"Prestavba"_s, true},
        {u"sklad"_s, false}, {u"Sklad "_s, false},   {u"Opravy"_s, false},
    };
    // Grows only with accepted rows, so after each refusal the count must stand where it was; at
    // the end it is 6.
    int expected = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        prompt.clear();
        auto &moves = startMovement();
        if (c.accepted) {
            moves[u"Stav"_s] = c.state;
            moves.post();
            ++expected;
            EXPECT_TRUE(prompt.shown().isEmpty());
        } else {
            // The assignment itself throws and has already cancelled the row, so the next round
            // can append without a cancel.
            EXPECT_THROW(moves[u"Stav"_s] = c.state, core::data::Abort);
            EXPECT_EQ(moves.state(), core::data::Dataset::State::Browse);
            EXPECT_EQ(prompt.texts(), QStringList{refused});
        }
        EXPECT_EQ(stored(), expected);
    }
}

TEST_P(ToolMovementRulesTest, ABadStateOnAStoredMovementCancelsTheWholeEdit)
{
    auto &moves = startMovement();
    moves[u"Stav"_s] = u"Vyroba"_s;
    moves.post();
    // The same rule guards Stav in the movements and in the state register, so both datasets go
    // through the same steps.
    for (core::data::TableDataset *cursor : {&diag->fftPohNastrAll, &diag->fftCisDrPnastr}) {
        SCOPED_TRACE(cursor->name().toStdString());
        if (!cursor->isActive())
            cursor->open();
        cursor->first();
        const QString before = (*cursor)[u"Stav"_s].asString();
        cursor->edit();
        // A valid change made before the bad one shows that the whole edit is dropped: the last
        // check still finds the first note.
        if (cursor == &diag->fftPohNastrAll)
            (*cursor)[u"Popis"_s] = u"jiná poznámka"_s;
        EXPECT_THROW((*cursor)[u"Stav"_s] = u"Sklad!"_s, core::data::Abort);
        EXPECT_EQ(cursor->state(), core::data::Dataset::State::Browse);
        // Reading the row again compares the stored value, not one left in the dataset's buffer.
        cursor->refresh();
        cursor->first();
        EXPECT_EQ((*cursor)[u"Stav"_s].asString(), before);
    }
    EXPECT_EQ(scalar(u"SELECT Popis FROM PohNastr"_s).toString(), u"výměna"_s);
}

// Assigning KodStav fills Stav at once, before the post: SKL gives Sklad. A code that is not in
// the register cancels the row just as a bad state does.
TEST_P(ToolMovementRulesTest, AKnownStateCodeSetsTheStateAnUnknownOneDropsTheRow)
{
    auto &moves = startMovement();
    moves[u"KodStav"_s] = u"SKL"_s;
    EXPECT_EQ(moves[u"Stav"_s].asString(), u"Sklad"_s);
    moves.post();
    ASSERT_EQ(stored(), 1);

    startMovement();
    EXPECT_THROW(moves[u"KodStav"_s] = u"XXX"_s, core::data::Abort);
    EXPECT_EQ(moves.state(), core::data::Dataset::State::Browse);
    EXPECT_EQ(prompt.lastText(), u"Kód stavu není v číselníku!"_s);
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);
    EXPECT_EQ(stored(), 1);
}

TEST_P(ToolMovementRulesTest, MovementsOfTheCurrentToolFollowTheMachineRegister)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"N-1"_s}, {u"Nazev"_s, u"Forma"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"N-2"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(
        u"PohNastr"_s,
        {{u"EvidCislo"_s, u"N-2"_s}, {u"Stav"_s, u"Sklad"_s}, {u"DatPoh"_s, QDate(2024, 3, 1)}});
    auto &machines = modules->get<TDM>().fftStroje;
    machines.open();
    ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"N-1"_s}));
    auto &moves = diag->fftPohNastr;
    moves.open();
    // The only stored movement belongs to N-2 while the register stands on N-1, so the list is
    // empty.
    EXPECT_TRUE(moves.isEmpty());
    // EvidCislo is not assigned here; the new row takes N-1 from the current machine, as the count
    // below confirms.
    moves.append();
    moves[u"Stav"_s] = u"Oprava"_s;
    moves[u"DatPoh"_s] = QDate(2024, 3, 26);
    moves.post();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PohNastr WHERE EvidCislo = 'N-1'"_s).toInt(), 1);
    // Moving the register to another tool is enough to change the movements, which are not
    // reopened.
    ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"N-2"_s}));
    moves.first();
    EXPECT_EQ(moves[u"Stav"_s].asString(), u"Sklad"_s);
}

TEST_P(ToolMovementRulesTest, MovementsShowTheNamesOfToolMachinesStatesAndPartner)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"N-1"_s},
               {u"Nazev"_s, u"Forma víka"_s},
               {u"Vyrobce"_s, u"Formy a.s."_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-7"_s}, {u"Nazev"_s, u"Lis 7"_s}});
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Opravna Zlín"_s}, {u"Mesto"_s, u"Zlín"_s}});
    // Kod is not given at the insert, so the value that the database assigned is read back for use
    // as the reference.
    const int partner = scalar(u"SELECT Kod FROM Partneri"_s).toInt();
    auto &moves = startMovement();
    // Without its line break the note has 6 + 8 + 70 = 84 characters, so the short form has
    // something to cut: it is 64 long and joins the two lines with nothing between them.
    moves[u"Popis"_s] = u"výměna\r\ntěsnění "_s + QString(70, u'x');
    moves[u"KodStav"_s] = u"SKL"_s;
    moves[u"PripojenK"_s] = u"L-7"_s;
    moves[u"MinPripojenK"_s] = u"L-9"_s; // not in the register
    moves[u"Partner"_s] = partner;
    moves.post();
    // A name is empty when its key is not in the register (L-9) or was never set (MinKodStav).
    // Both fields that describe the code SKL show its Nazev, not its Stav.
    const std::pair<QString, QString> shown[] = {
        {u"NazevLookUp"_s, u"Forma víka"_s},
        {u"VyrobceLookUp"_s, u"Formy a.s."_s},
        {u"NazevStrPripojenK"_s, u"Lis 7"_s},
        {u"NazevStrMinPripojenK"_s, QString()},
        {u"KodStavNazevLookUp"_s, u"Do skladu"_s},
        {u"NazevPohybuLookUp"_s, u"Do skladu"_s},
        {u"MinKodStavNazevLookUp"_s, QString()},
        {u"NazevPartnerLookUp"_s, u"Opravna Zlín"_s},
        {u"MestoLookUp"_s, u"Zlín"_s},
    };
    for (const auto &[field, text] : shown)
        EXPECT_EQ(moves[field].asString(), text) << field.toStdString();
    const QString note = moves[u"ZkratkaPopisu"_s].asString();
    EXPECT_EQ(note.size(), 64);
    EXPECT_TRUE(note.startsWith(u"výměnatěsnění x"_s)) << note.toStdString();
}

TEST_P(ToolMovementRulesTest, OneInstallationTakesOnlyMonthsAsStoreDocumentNumbers)
{
    // The limit concerns only the state Sklad, so Oprava passes with 13. The number is judged as
    // written: 1 is allowed, 01 is not.
    const std::tuple<QString, QString, bool> cases[] = {
        {u"Sklad"_s, u"1"_s, true},   {u"Sklad"_s, u"12"_s, true}, {u"Sklad"_s, u"13"_s, false},
        {u"Sklad"_s, u"01"_s, false}, {u"Sklad"_s, u"x"_s, false}, {u"Oprava"_s, u"13"_s, true},
    };
    for (const auto &[state, number, allowed] : cases) {
        SCOPED_TRACE(QString(state + u' ' + number).toStdString());
        EXPECT_EQ(tdmdiag::ToolMovementFields::documentNumberAllowed(state, number), allowed);
    }

    // Elsewhere any number passes; at the named installation "13" is refused
    // and the field keeps its value.
    auto &moves = startMovement();
    // The state is assigned before the number because the check on the number depends on it.
    moves[u"Stav"_s] = u"Sklad"_s;
    moves[u"CDoklPoh"_s] = u"13"_s;
    EXPECT_EQ(moves[u"CDoklPoh"_s].asString(), u"13"_s);
    moves.cancel();
    // The modules already exist at this point, so the rule must take up the changed setting
    // without being created again.
    settings.setValue(u"ToolShop/StoreDocumentNumberInstallation"_s, u"K42"_s);
    startMovement();
    moves[u"Stav"_s] = u"Sklad"_s;
    moves[u"CDoklPoh"_s] = u"3"_s;
    prompt.clear();
    EXPECT_THROW(moves[u"CDoklPoh"_s] = u"13"_s, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Nelze!\r\nZadejte hodnotu 1-12"_s);
    EXPECT_EQ(moves[u"CDoklPoh"_s].asString(), u"3"_s);
    // Unlike a bad state, a refused number leaves the row in Insert with the earlier 3 in place.
    EXPECT_EQ(moves.state(), core::data::Dataset::State::Insert);
    moves.cancel();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ToolMovementRulesTest);
