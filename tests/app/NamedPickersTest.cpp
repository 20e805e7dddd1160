/*
 * Opens pickers by screen name through the shell's registry and checks the string list each one
 * hands back. SetUp seeds the rows; a test then queues a handler with whenModalShows, calls open,
 * and compares the answer once open returns. The handler plays the user while the picker is up,
 * working on the grid's dataset through Grid and then accepting, rejecting or clicking a button.
 * The picker's own cursor and ticks are the shared state, so the order of steps inside a handler
 * decides the answer.
 */
#include "ScreenFixture.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/Dataset.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/PartPickerRequest.h"
#include "core/requests/StorePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "ui/forms/DatasetGrid.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;
using core::requests::CodePickerRequest;
using core::requests::StorePickerRequest;
using core::requests::WorkerPickerRequest;

// The pickers the areas open by name, each on a small dataset: what the
// request shows, what the user ticks or stands on, and what the opener gets.
class NamedPickersTest : public ScreenTest
{
public:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[code, name] :
             {std::pair{u"EL"_s, u"Elektrikář"_s}, std::pair{u"ZAM"_s, u"Zámečník"_s}})
            insertRow(u"Profese"_s, {{u"KodProfs"_s, code}, {u"NazevProfs"_s, name}});
        struct Worker
        {
            int number;
            QString surname;
            QString profession;
            bool inactive;
        };
        // Worker 40 has the same profession as 10 and 20 but is inactive. A filter on EL alone
        // matches three rows, so a picker listing just 10 and 20 shows that inactive workers are
        // left out.
        for (const Worker &w :
             {Worker{10, u"Adam"_s, u"EL"_s, false}, Worker{20, u"Beran"_s, u"EL"_s, false},
              Worker{30, u"Cach"_s, u"ZAM"_s, false}, Worker{40, u"Dvořák"_s, u"EL"_s, true}})
            insertRow(u"Pracovnici"_s,
                      {{u"OsobniCislo"_s, w.number},
                       {u"Prijmeni"_s, w.surname},
                       {u"Jmeno"_s, u"Jan"_s},
                       {u"KodProfs"_s, w.profession},
                       {u"JeNeaktivni"_s, w.inactive}});
        // No Kod is given for the partners, so tests can't spell the codes out and read them back
        // through partner().
        for (const QString &name : {u"Alfa"_s, u"Beta"_s, u"Gama"_s})
            insertRow(u"Partneri"_s, {{u"Nazev"_s, name}});
        for (const QString &store : {u"01"_s, u"02"_s})
            insertRow(u"CisSklad"_s,
                      {{u"Cislo"_s, store}, {u"Nazev"_s, QString(u"Sklad "_s + store)}});
        // Location B1 belongs to the other store, so a list of store 01 that ignored the store
        // would show three rows instead of A1 and A2. Part D3 of machine S2 below serves the same
        // purpose for S1.
        for (const auto &[store, code] : {std::pair{u"01"_s, u"A1"_s}, std::pair{u"01"_s, u"A2"_s},
                                          std::pair{u"02"_s, u"B1"_s}})
            insertRow(u"CisSklUmist"_s, {{u"Sklad"_s, store}, {u"Kod"_s, code}});
        for (const auto &[machine, part] :
             {std::pair{u"S1"_s, u"D1"_s}, std::pair{u"S1"_s, u"D2"_s},
              std::pair{u"S2"_s, u"D3"_s}})
            insertRow(u"Soucasti"_s,
                      {{u"EvidCisloStroje"_s, machine},
                       {u"EvidCislo"_s, part},
                       {u"Nazev"_s, QString(u"Díl "_s + part)}});
    }

    // Looks up the code by name, which works because each seeded partner name occurs once.
    QString partner(const QString &name)
    {
        return db().scalar(u"SELECT Kod FROM Partneri WHERE Nazev = ?"_s, {name}).toString();
    }

    // What a user does in a picker, on the grid listing keyField.
    struct Grid
    {
        ui::forms::DatasetGrid *grid = nullptr;
        QString keyField;

        // Walks the dataset itself, not a copy, so the cursor is moved. Read current() before
        // calling this, and call standOn() afterwards where the answer depends on the current row.
        QStringList listed() const
        {
            core::data::Dataset &rows = grid->dataset();
            QStringList keys;
            for (rows.first(); !rows.eof(); rows.next())
                keys << rows.field(keyField).asString();
            return keys;
        }
        QString current() const { return grid->dataset().field(keyField).asString(); }
        // Returns void because ASSERT_TRUE needs it. A key that isn't listed is recorded as a
        // fatal failure, but only this function is left, not the handler that called it.
        void standOn(const QString &key) const
        {
            ASSERT_TRUE(grid->dataset().locate(keyField, {key})) << key.toStdString();
        }
        // Moves to each key in the order given and leaves the cursor on the last one. That order
        // matters: ticking 20 and then 10 is expected to come back as 20, 10, although the grid
        // lists 10 first.
        void tick(const QStringList &keys) const
        {
            for (const QString &key : keys) {
                standOn(key);
                grid->ToggleRowSelection();
            }
        }
    };

    // Picks the first visible grid whose dataset has keyField, since a dialog may hold other
    // grids. It returns a value, so it can't use ASSERT; on a miss it records a failure and
    // returns a Grid with a null pointer, which the caller must test.
    static Grid gridOf(QWidget &modal, const QString &keyField)
    {
        for (auto *grid : modal.findChildren<ui::forms::DatasetGrid *>())
            if (grid->isVisible() && grid->dataset().findField(keyField))
                return {grid, keyField};
        ADD_FAILURE() << "no grid of " << keyField.toStdString();
        return {};
    }
};

// One row of the table test: which screen to open, with what argument, what to do in it and what
// should come back.
struct PickerCase
{
    const char *what;
    QString screen;
    std::function<QString(NamedPickersTest &)> argument;
    // Serves twice: it selects the grid inside the dialog, and it is the field whose values
    // listed(), current() and standOn() work with.
    QString keyField;
    // Checks what the picker shows and does what a user does before OK.
    std::function<void(NamedPickersTest &, const NamedPickersTest::Grid &)> use;
    // A function rather than a list, so that partner codes can be looked up in the database of the
    // running test.
    std::function<QStringList(NamedPickersTest &)> answer;
};

// Builds a worker request. An empty position also turns standOn off, so leaving it out means the
// request names no row to start on.
WorkerPickerRequest workers(WorkerPickerRequest::Filter filter, const QString &text,
                            const QString &position = {}, bool currentFirst = false)
{
    WorkerPickerRequest request;
    request.filter = filter;
    request.text = text;
    request.standOn = !position.isEmpty();
    request.position = position;
    request.currentFirst = currentFirst;
    return request;
}

// Lets a braced list be used inside EXPECT_EQ: the preprocessor splits macro arguments at commas
// within braces, but not within the parentheses of this call.
QStringList keys(std::initializer_list<QString> list)
{
    return QStringList(list);
}

TEST_P(NamedPickersTest, EachPickerOpensWithItsRequestAndHandsBackTheChosenRows)
{
    using Filter = WorkerPickerRequest::Filter;
    using G = NamedPickersTest::Grid;
    // Turns an answer known in advance into the function PickerCase expects. The list is captured
    // by copy, as the parameter is gone by the time the function runs.
    const auto fixed = [](QStringList answer) {
        return [answer](NamedPickersTest &) { return answer; };
    };
    const std::vector<PickerCase> cases = {
        {"workers of a profession, two ticked", u"TfrmCisPrac"_s,
         [](auto &) { return workers(Filter::User, u"KodProfs='EL'"_s, u"20"_s).toArgument(); },
         u"OsobniCislo"_s,
         [](auto &, const G &g) {
             EXPECT_EQ(g.listed(), keys({u"10"_s, u"20"_s})) << "active electricians only";
             g.standOn(u"20"_s);
             g.tick({u"20"_s, u"10"_s});
         },
         fixed({u"20"_s, u"10"_s})},
        {"workers, none ticked: the one stood on", u"TfrmCisPrac"_s,
         [](auto &) { return workers(Filter::User, u"KodProfs='EL'"_s, u"20"_s).toArgument(); },
         u"OsobniCislo"_s,
         [](auto &, const G &g) { EXPECT_EQ(g.current(), u"20"_s) << "stands on the request's"; },
         fixed({u"20"_s})},
        {"workers through the rights filter alone", u"TfrmCisPrac"_s,
         [](auto &) {
             // Unlike the profession case above, this filter states the inactive condition itself.
             // Only worker 30 has ZAM, so one row remains and is the answer without a tick.
             return workers(Filter::Rights, u"(KodProfs='ZAM') AND (JeNeaktivni=False)"_s)
                 .toArgument();
         },
         u"OsobniCislo"_s, [](auto &, const G &g) { EXPECT_EQ(g.listed(), keys({u"30"_s})); },
         fixed({u"30"_s})},
        {"workers, the current one first, then the ticked", u"TfrmCisPrac"_s,
         [](auto &) {
             return workers(Filter::User, u"JeNeaktivni=False"_s, u"30"_s, true).toArgument();
         },
         u"OsobniCislo"_s,
         [](auto &, const G &g) {
             // Ticking moves the cursor to 10, so the handler returns to 30 before OK. Row 30 is
             // never ticked, yet it leads the expected answer 30, 10 because the request sets
             // currentFirst.
             g.tick({u"10"_s});
             g.standOn(u"30"_s);
         },
         fixed({u"30"_s, u"10"_s})},
        {"professions standing on a code", u"TfrmCisProfs"_s,
         [](auto &) {
             return CodePickerRequest{true, u"ZAM"_s, {}, false}.toArgument();
         },
         u"KodProfs"_s, [](auto &, const G &g) { EXPECT_EQ(g.current(), u"ZAM"_s); },
         fixed({u"ZAM"_s})},
        {"partners, two ticked", u"TfrmCisPartneri"_s,
         [](auto &) {
             return CodePickerRequest{true, {}, {}, true}.toArgument();
         },
         u"Kod"_s,
         [](NamedPickersTest &t, const G &g) {
             EXPECT_EQ(g.listed().size(), 3);
             g.tick({t.partner(u"Gama"_s), t.partner(u"Alfa"_s)});
         },
         [](NamedPickersTest &t) {
             return keys({t.partner(u"Gama"_s), t.partner(u"Alfa"_s)});
         }},
        {"partners, none ticked: the first", u"TfrmCisPartneri"_s,
         [](auto &) {
             // Nothing is ticked or moved in this case, so the answer is the row the picker opened
             // on, expected to be Alfa.
             return CodePickerRequest{true, {}, {}, true}.toArgument();
         },
         u"Kod"_s, [](auto &, const G &) {},
         [](NamedPickersTest &t) { return keys({t.partner(u"Alfa"_s)}); }},
        {"one store's locations", u"TfrmCisSklUmist"_s,
         [](auto &) {
             return CodePickerRequest{true, u"A2"_s, u"01"_s, false}.toArgument();
         },
         u"Kod"_s,
         [](auto &, const G &g) {
             EXPECT_EQ(g.listed(), keys({u"A1"_s, u"A2"_s}));
             // The request already asked for A2, but listed() has moved the cursor since, so the
             // row is located again before OK.
             g.standOn(u"A2"_s);
         },
         fixed({u"A2"_s})},
        {"one store", u"TfrmVyberSklad"_s,
         [](auto &) {
             return StorePickerRequest{u"Sklad"_s, true, false}.toArgument();
         },
         u"Cislo"_s, [](auto &, const G &g) { g.standOn(u"02"_s); },
         fixed(StorePickerRequest::Answer{StorePickerRequest::Choice::OneStore, u"02"_s}.toList())},
        {"one machine's parts, all selected", u"TfrmVyberDily"_s,
         [](auto &) { return core::requests::PartPickerRequest{u"S1"_s}.toArgument(); },
         u"EvidCislo"_s,
         [](auto &, const G &g) {
             EXPECT_EQ(g.listed(), keys({u"D1"_s, u"D2"_s}));
             // Selects through the dialog's own button instead of tick(). The grid is all the
             // handler gets, so window() climbs from it to the dialog. The expected answer pairs
             // each part with its seeded name, such as D1 with "Díl D1".
             g.grid->window()->findChild<QPushButton *>(u"btnOznacit"_s)->click();
         },
         fixed(core::requests::PartPickerRequest::toList(
             {{u"D1"_s, QVariant(u"Díl D1"_s)}, {u"D2"_s, QVariant(u"Díl D2"_s)}}))},
    };
    for (const PickerCase &c : cases) {
        SCOPED_TRACE(c.what);
        QString caption;
        // Queued before open, because the answer is read straight after that call and the picker
        // must have been handled by then. Capturing locals by reference relies on the handler
        // running while open is still in progress.
        whenModalShows([&](QWidget &modal) {
            caption = modal.windowTitle();
            const Grid grid = gridOf(modal, c.keyField);
            // Leaves only the handler, before a null grid could be dereferenced; the rest of the
            // loop body still runs.
            ASSERT_TRUE(grid.grid);
            c.use(*this, grid);
            // Accepting is what makes open return true here; the next test rejects instead and
            // expects false with an empty list.
            qobject_cast<QDialog *>(&modal)->accept();
        });
        QStringList answer;
        EXPECT_TRUE(window->shell().screens.open(c.screen, c.argument(*this), &answer));
        EXPECT_EQ(answer, c.answer(*this));
        EXPECT_FALSE(caption.isEmpty());
    }
}

TEST_P(NamedPickersTest, APickerClosedWithoutOkHandsBackNothing)
{
    for (const QString &screen : {u"TfrmCisPrac"_s, u"TfrmCisProfs"_s, u"TfrmCisPartneri"_s,
                                  u"TfrmCisSklUmist"_s, u"TfrmVyberSklad"_s, u"TfrmVyberDily"_s}) {
        SCOPED_TRACE(screen.toStdString());
        whenModalShows([](QWidget &modal) { qobject_cast<QDialog *>(&modal)->reject(); });
        QStringList answer;
        EXPECT_FALSE(window->shell().screens.open(screen, {}, &answer));
        EXPECT_TRUE(answer.isEmpty()) << answer.join(u","_s).toStdString();
    }
}

// "všechny" and the location choices close the store picker without OK; the
// opener still learns which one the user took.
TEST_P(NamedPickersTest, TheStorePickersOtherChoicesComeBackNamed)
{
    using Choice = StorePickerRequest::Choice;
    // The store is expected only for the single-store choice. The handler doesn't move the cursor,
    // so 01 must come from the row the picker starts on.
    const struct
    {
        const char *button;
        Choice choice;
        QString store;
    } cases[] = {{"btnVsechny", Choice::AllStores, {}},
                 {"btnLokace1", Choice::OneStoreLocations, u"01"_s},
                 {"btnLokaceVse", Choice::AllStoresLocations, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        whenModalShows([&](QWidget &modal) {
            auto *button = modal.findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_TRUE(button);
            button->click();
        });
        QStringList answer;
        // The returned bool is not checked, since what counts is the choice carried in the list.
        // Answer::fromList decodes it, which keeps the list's layout out of the test.
        window->shell().screens.open(u"TfrmVyberSklad"_s,
                                     StorePickerRequest{{}, true, true}.toArgument(), &answer);
        const auto chosen = StorePickerRequest::Answer::fromList(answer);
        EXPECT_EQ(chosen.choice, c.choice);
        EXPECT_EQ(chosen.store, c.store);
    }
}

// TEST_P bodies run only once the suite is instantiated with parameters, so the tests above depend
// on this line.
VELMARIS_INSTANTIATE_BACKENDS(NamedPickersTest);

} // namespace
