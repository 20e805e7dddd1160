/*
 * Drives the diagnostics page of the machine register through its widgets and checks what ends up
 * in the database, in the shared cursors and in printed or exported files. The tests start from
 * the same three machines, M1, N1 and M2, add the rows their case needs and mostly open the card
 * with openDiag before clicking. Questions and modal windows are prepared ahead: an answer is
 * queued, or a handler registered, before the click that brings them up. Where the card would open
 * a diary form, a recording screen takes its place and keeps the argument and the prepared row.
 * Several tests also call DiaryTools directly, on the same database the card works with.
 */
#include "ScreenFixture.h"

#include "PdfText.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "machines/diagnostics/DiaryOpening.h"
#include "machines/diagnostics/DiaryTools.h"
#include "machines/forms/MachineDiagnosticsTab.h"
#include "machines/forms/TfrmPohNastr.h"
#include "machines/forms/ToolLinksPage.h"
#include "machines/forms/TfrmStroje.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "maintenance/forms/TfrmStupneUdrzby.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "reporting/reports/ParamTisk.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using machines::diagnostics::DiaryOpening;

namespace {

// The "Diag." tab of the machine register as a user meets it: a press with
// an abbreviation and a counter read by state, a tool attached to it, and a
// machine without an abbreviation.
class MachineDiagnosticsTest : public apptest::ScreenTest
{
protected:
    // The tests below depend on these exact values. M1's state of 100 becomes the start of its
    // next reading, N1's state, code, type and 7.5 are carried into a new movement, and M2 has no
    // reading type at all, so a reading for it is refused. Changing a value here means changing
    // the expectations there.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base set-up may skip the test or fail fatally, but that ends only its own function.
        // Without this check the inserts below would still run against a database that may not be
        // there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A row is added only to an empty table, so parameters that are already present are not
        // doubled.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"Zkratka"_s, u"LIS"_s},
                   {u"JeNastroj"_s, false},
                   {u"TypOdectu"_s, u"Stav"_s},
                   {u"StavDg"_s, 100.0},
                   {u"Diagnostika"_s, u"HOD"_s}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"N1"_s},
                   {u"Nazev"_s, u"Vrták"_s},
                   {u"JeNastroj"_s, true},
                   {u"PripojenK"_s, u"M1"_s},
                   {u"Stav"_s, u"Vyroba"_s},
                   {u"KodStav"_s, u"V1"_s},
                   {u"StavDg"_s, 7.5},
                   {u"Typ1"_s, u"T1"_s}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}, {u"JeNastroj"_s, false}});
    }

    // Opens the register from its menu, puts it on the machine with the given number and shows the
    // diagnostics page. It returns a value, so it cannot use the ASSERT macros; a missing menu
    // item or window comes back as null, and callers must check the result before using it.
    machines::TfrmStroje *openDiag(const QString &number)
    {
        QAction *item = window->menuAction(u"Kartastroje1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        // Triggering the action returns nothing, so the window is fetched from the host by its
        // form name.
        auto *r = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        if (!r)
            return nullptr;
        // The machine is made current before the page is selected, so the page change already
        // finds the right row.
        EXPECT_TRUE(machine().locate(u"EvidCislo"_s, {number}));
        r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet16"_s));
        return r;
    }
    machines::MachineDiagnosticsTab *tab(machines::TfrmStroje &r)
    {
        return r.findChild<machines::MachineDiagnosticsTab *>();
    }
    // This is the cursor the open card works on: locating a row here moves the card too, and a
    // jump made by the card can be read back from it.
    core::data::TableDataset &machine() { return module<core::modules::TDM>().fftStroje; }
    core::modules::TDMdiag &diag() { return module<core::modules::TDMdiag>(); }
    // Asks the database itself, so a check sees what was stored and not what a cursor still holds
    // in its edit buffer.
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    // A stand-in for a form the card opens (in place of the registered one):
    // notes each argument it is given and what its cursor holds then, and
    // cancels.
    void standIn(const QString &form, core::data::Dataset &cursor, QStringList &arguments,
                 QVariantMap &row)
    {
        core::ScreenRegistry &screens = window->shell().screens;
        const bool registered = screens.contains(form);
        // The handler refers to cursor, arguments and row without copying them, so they must live
        // as long as the card can open this form. The argument list grows with each opening, while
        // the row is emptied first and therefore describes the latest one.
        core::Screen screen{form, core::ScreenKind::Command, {}, {}, [&](const QString &argument) {
                                arguments << argument;
                                row.clear();
                                for (int i = 0; i < cursor.fieldCount(); ++i)
                                    row.insert(cursor.fieldAt(i).name(), cursor.fieldAt(i).value());
                                // The state has to be noted before the cancel below, which ends
                                // the insert and drops the prepared values.
                                row.insert(u"__inserting"_s,
                                           cursor.state() == core::data::Dataset::State::Insert);
                                cursor.cancel();
                                return true;
                            }};
        // A form name that is already registered is replaced and an unknown one added, so the
        // helper works in both cases.
        registered ? screens.replace(std::move(screen)) : screens.add(std::move(screen));
    }
    // Interval, period, tolerance and daily average are the same for all kinds made here. The slot
    // test finds 500 and 12.5 again on the machine once a kind has been picked.
    void addKind(const QString &name, const QString &type, const QString &control)
    {
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, name},
                   {u"TypUdr"_s, type},
                   {u"RidU"_s, control},
                   {u"Interval"_s, 0},
                   {u"PeriodaDg"_s, 500.0},
                   {u"TolerDg"_s, 20.0},
                   {u"DnuNaPerDg"_s, 30},
                   {u"PrDenNapoc"_s, 12.5}});
    }
    // Picks the kind in the kinds picker the slot's ellipsis opens.
    void pickInSlot(machines::TfrmStroje &r, const QString &button, const QString &kind)
    {
        // The handler is registered first because the click at the end brings up the picker and
        // does not return until it is closed. The kind's name is copied into it.
        whenModalShows([this, kind](QWidget &modal) {
            auto *picker = qobject_cast<maintenance::forms::TfrmStupneUdrzby *>(&modal);
            ASSERT_TRUE(picker);
            core::data::TableDataset &kinds = module<core::modules::TDM>().fftStupneUdrzby;
            ASSERT_TRUE(kinds.locate(u"Nazev"_s, {kind})) << kind.toStdString();
            // The double click is sent as a signal with the record number of the current row, so
            // the kind must have been located just before. That also requires it to exist by the
            // time the picker shows.
            Q_EMIT picker->kindsGrid()->rowDoubleClicked(kinds.recNo());
        });
        r.findChild<QToolButton *>(button)->click();
    }
    // Answers the print dialog with a period (or the whole time) through its
    // general button.
    void answerPeriod(std::optional<std::pair<QDate, QDate>> period)
    {
        whenModalShows([this, period](QWidget &modal) {
            auto *window = qobject_cast<reporting::TfrmParamTisk *>(&modal);
            ASSERT_TRUE(window);
            reporting::ParamTisk &dialog = prints->frmParamTisk();
            // Choice 1 stands for a period and 0 for the whole time. The range runs from midnight
            // of the first day to 23:59 of the last, so both end days lie inside it.
            dialog.rgVyberObdobiChange(period ? 1 : 0);
            if (period) {
                dialog.setDatumOD(QDateTime(period->first, QTime(0, 0)));
                dialog.setDatumDO(QDateTime(period->second, QTime(23, 59)));
            }
            window->button(u"btnObecnyVyber"_s)->click();
        });
    }
    // The start is fixed at 0, so the state equals the increment and the rows do not form a chain.
    // Giving each row its own increment lets a printed number identify the reading it came from.
    void addOtherReading(const QString &number, const QString &code, const QDate &day,
                         double increment)
    {
        insertRow(u"DGoOdecty"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Diagnostika"_s, code},
                   {u"DatOdectu"_s, day},
                   {u"CasOdectu"_s, QTime(7, 0)},
                   {u"TypOdectu"_s, u"Napocet"_s},
                   {u"MinStavDg"_s, 0.0},
                   {u"DavkaDg"_s, increment},
                   {u"StavDg"_s, increment}});
    }
    // The state is computed as start plus increment, but the start is not compared with the
    // reading before it. A test can thus write a broken chain on purpose. The attachment X9
    // matches no machine of the fixture, so finding it on a machine later shows that it was taken
    // from a reading.
    void addReading(const QString &number, const QDate &day, double start, double increment,
                    const QString &type = u"Napocet"_s)
    {
        insertRow(u"DenikDg"_s,
                  {{u"EvidCislo"_s, number},
                   {u"TypOdectu"_s, type},
                   {u"DatOdectu"_s, day},
                   {u"MinStavDg"_s, start},
                   {u"DavkaDg"_s, increment},
                   {u"StavDg"_s, start + increment},
                   {u"Kdy"_s, QDateTime(day, QTime(10, 0))},
                   {u"PripojenK"_s, u"X9"_s}});
    }
};

// Shows M1 first and then the tool N1 in the same window, so the buttons must change with the
// current row and not just when the page is built.
TEST_P(MachineDiagnosticsTest, AToolShowsNeitherAttachedToolsNorTheBulkReadingAndFormsComeOnceThere)
{
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    machines::MachineDiagnosticsTab *diagTab = tab(*r);
    ASSERT_TRUE(diagTab && diagTab->isVisible());
    auto *attached = diagTab->findChild<QPushButton *>(u"btnPriNastroje"_s);
    auto *bulk = diagTab->findChild<QPushButton *>(u"btnHromOdecet"_s);
    auto *reading = diagTab->findChild<QPushButton *>(u"LMDButton25"_s);
    // Visibility is asked relative to the page, which leaves out whether the windows around it are
    // shown.
    EXPECT_TRUE(attached->isVisibleTo(diagTab));
    EXPECT_TRUE(bulk->isVisibleTo(diagTab));
    EXPECT_TRUE(reading->isEnabled()) << "the diary form is registered";
    EXPECT_TRUE(diag().fftDenikDg.isActive());
    EXPECT_TRUE(diagTab->machineTools().isActive());

    QStringList arguments;
    QVariantMap row;
    standIn(u"TfrmDenikDg"_s, diag().fftDenikDgAll, arguments, row);
    // The page is left and selected again around the move to N1, so it is entered afresh with the
    // tool as the current row.
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet1"_s));
    ASSERT_TRUE(machine().locate(u"EvidCislo"_s, {u"N1"_s}));
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet16"_s));
    EXPECT_FALSE(attached->isVisibleTo(diagTab));
    EXPECT_FALSE(bulk->isVisibleTo(diagTab));
    EXPECT_TRUE(reading->isEnabled());

    // The attachment jumps to the machine's card.
    diagTab->findChild<QPushButton *>(u"DBEdit85"_s)->click();
    EXPECT_EQ(machine()[u"EvidCislo"_s].asString(), u"M1"_s);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet1"_s);
    r->close();
}

TEST_P(MachineDiagnosticsTest, SlotKindsAreUniqueAndTakeTheHighestStepOfTheirMaintenance)
{
    addKind(u"LISG1"_s, u"Stupnovita"_s, u"DG"_s);
    addKind(u"OLEJ"_s, u"Stupnovita"_s, u"DG"_s);
    // Slot 1 already holds OLEJ, which makes that kind a duplicate for any other slot, and slot 2
    // remembers step 6, so the change of step has an old value to report.
    db().exec(
        u"UPDATE Stroje SET UdrDg1 = 'OLEJ', PerDg1 = 100, PoslPCdg2 = 6 WHERE EvidCislo = 'M1'"_s);
    // The same kind has step 5 in Udrzby and step 7 in UdrzbyA. The expected 7 shows that both
    // tables are searched and the higher number wins; looking at Udrzby alone would give 5.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"LISG1"_s},
               {u"ProfPC"_s, 5}});
    insertRow(u"UdrzbyA"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"LISG1"_s},
               {u"ProfPC"_s, 7}});
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);

    // Slot 2 takes the implicit kind, its period and the step number 7.
    pickInSlot(*r, u"RxDBComboEdit3"_s, u"LISG1"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Změna PC z 6 na 7"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(value(u"SELECT UdrDg2 FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(), u"LISG1"_s);
    EXPECT_EQ(value(u"SELECT PoslPCdg2 FROM Stroje WHERE EvidCislo = 'M1'"_s).toInt(), 7);
    EXPECT_DOUBLE_EQ(value(u"SELECT PerDg2 FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(), 500);
    EXPECT_DOUBLE_EQ(value(u"SELECT PrDenNapoc FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(),
                     12.5);

    // The kind of slot 1 in slot 3 is refused; slot 3 keeps what it had.
    prompt.clear();
    pickInSlot(*r, u"RxDBComboEdit4"_s, u"OLEJ"_s);
    EXPECT_TRUE(prompt.lastText().startsWith(u"POZOR!"_s));
    // The stored value and the cursor's value are checked separately, since a refused kind could
    // remain in the edit buffer without ever reaching the table.
    EXPECT_TRUE(value(u"SELECT UdrDg3 FROM Stroje WHERE EvidCislo = 'M1'"_s).toString().isEmpty());
    EXPECT_EQ(machine()[u"UdrDg3"_s].asString(), QString());

    // Clearing asks; No keeps the slot.
    prompt.queueAnswer(Answer::No);
    r->findChild<QToolButton *>(u"LMDButton27"_s)->click();
    EXPECT_EQ(value(u"SELECT UdrDg2 FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(), u"LISG1"_s);
    prompt.queueAnswer(Answer::Yes);
    r->findChild<QToolButton *>(u"LMDButton27"_s)->click();
    EXPECT_TRUE(value(u"SELECT UdrDg2 FROM Stroje WHERE EvidCislo = 'M1'"_s).toString().isEmpty());
    // A null step would also read as 0 here, so the check accepts an emptied field as well as a
    // zero.
    EXPECT_EQ(value(u"SELECT PoslPCdg2 FROM Stroje WHERE EvidCislo = 'M1'"_s).toInt(), 0);
    r->close();
}

// M2 has no abbreviation to put in front, so the offered name is plain G1, where M1's kind was
// LISG1. No such kind is inserted by the test: the Yes must create it before the picker shows, or
// the locate in pickInSlot would fail.
TEST_P(MachineDiagnosticsTest, AMachineWithoutAbbreviationIsOfferedTheImplicitKindG1)
{
    machines::TfrmStroje *r = openDiag(u"M2"_s);
    ASSERT_TRUE(r);
    prompt.queueAnswer(Answer::Yes);
    pickInSlot(*r, u"RxDBComboEdit1"_s, u"G1"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Chcete založit implicitní kód druhu údržby : \"G1\" ?"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(value(u"SELECT RidU FROM StupneUdrzby WHERE Nazev = 'G1'"_s).toString(), u"DG"_s);
    EXPECT_EQ(machine()[u"UdrDg1"_s].asString(), u"G1"_s);
    r->close();
}

TEST_P(MachineDiagnosticsTest, ChangingTheReadingTypeAsksOnlyWhenOneWasSet)
{
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    auto *type = r->findChild<QComboBox *>(u"cbTypOdectu"_s);
    EXPECT_EQ(type->currentData().toString(), u"Stav"_s);
    prompt.queueAnswer(Answer::No);
    // Setting the index from code does not make a combo box emit its activated signal, which Qt
    // reserves for a user's choice. The test therefore emits it by hand, or the card would not
    // notice the change.
    type->setCurrentIndex(type->findData(u"Napocet"_s));
    Q_EMIT type->activated(type->currentIndex());
    EXPECT_EQ(prompt.lastText(), u"Chcete změnit?"_s);
    EXPECT_EQ(type->currentData().toString(), u"Stav"_s) << "No puts it back";
    EXPECT_EQ(value(u"SELECT TypOdectu FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"Stav"_s);

    ASSERT_TRUE(machine().locate(u"EvidCislo"_s, {u"M2"_s}));
    // Switching away and back enters the page anew for M2, whose type is empty, so the combo box
    // no longer shows M1's.
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet1"_s));
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet16"_s));
    prompt.clear();
    type->setCurrentIndex(type->findData(u"Napocet"_s));
    Q_EMIT type->activated(type->currentIndex());
    EXPECT_TRUE(prompt.texts().isEmpty()) << "a first type asks nothing";
    EXPECT_EQ(value(u"SELECT TypOdectu FROM Stroje WHERE EvidCislo = 'M2'"_s).toString(),
              u"Napocet"_s);
    r->close();
}

// Covers the three outcomes of asking for a reading: refused without a type, a single entry with
// the state typed, and a bulk entry after the attached tools were confirmed.
TEST_P(MachineDiagnosticsTest, ANewReadingIsHandedToTheDiaryPrefilledAndNoneWithoutAType)
{
    QStringList arguments;
    QVariantMap row;
    standIn(u"TfrmDenikDg"_s, diag().fftDenikDgAll, arguments, row);
    machines::TfrmStroje *r = openDiag(u"M2"_s);
    ASSERT_TRUE(r);
    r->findChild<QPushButton *>(u"LMDButton25"_s)->click();
    // An empty list proves that the diary form was not opened at all, and that the message took
    // its place.
    EXPECT_TRUE(arguments.isEmpty());
    EXPECT_EQ(prompt.lastText(),
              u"Není zadán typ odečtu!(doplňte na kartě)\nOdečet nelze zapsat!"_s);

    ASSERT_TRUE(machine().locate(u"EvidCislo"_s, {u"M1"_s}));
    r->findChild<QPushButton *>(u"LMDButton25"_s)->click();
    ASSERT_EQ(arguments.size(), 1);
    // The argument is read back with the diary's own parser, so the test does not depend on how
    // the text is laid out.
    const DiaryOpening opening = DiaryOpening::fromArgument(arguments.at(0));
    EXPECT_EQ(opening.mode, DiaryOpening::Mode::Entry);
    EXPECT_FALSE(opening.incrementTyped) << "a state reading types the state";
    EXPECT_TRUE(row.value(u"__inserting"_s).toBool());
    EXPECT_EQ(row.value(u"EvidCislo"_s).toString(), u"M1"_s);
    EXPECT_EQ(row.value(u"TypOdectu"_s).toString(), u"Stav"_s);
    // The start of the new reading is the state M1 has on its card, 100.
    EXPECT_DOUBLE_EQ(row.value(u"MinStavDg"_s).toDouble(), 100);
    EXPECT_EQ(module<core::modules::TDMrep>().fftStrojeAll[u"EvidCislo"_s].asString(), u"M1"_s);

    // The bulk reading shows the attached tools first; going back there ends
    // it, confirming them prepares an increment of today.
    whenModalShows([](QWidget &tools) { tools.findChild<QPushButton *>(u"btnZpet"_s)->click(); });
    r->findChild<QPushButton *>(u"btnHromOdecet"_s)->click();
    // The count is still 1 from the single entry, so going back from the tools did not open the
    // diary.
    EXPECT_EQ(arguments.size(), 1);
    whenModalShows([](QWidget &tools) { tools.findChild<QPushButton *>(u"btnOK"_s)->click(); });
    r->findChild<QPushButton *>(u"btnHromOdecet"_s)->click();
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(DiaryOpening::fromArgument(arguments.at(1)).mode, DiaryOpening::Mode::Bulk);
    EXPECT_EQ(row.value(u"TypOdectu"_s).toString(), u"Napocet"_s);
    // 3 January 2025 is the day these tests run on; the new movement and the name of the exported
    // file expect it too. The type is Napocet although M1 itself is read by state.
    EXPECT_EQ(row.value(u"DatOdectu"_s).toDate(), QDate(2025, 1, 3));
    EXPECT_EQ(count(u"DenikDg"_s), 0) << "the diary form writes; the card only prepares";
    r->close();
}

TEST_P(MachineDiagnosticsTest, AReadOnlyUserWritesOnlyWhileTheDiaryFormIsOpen)
{
    bool writableThere = false;
    // The result has to be taken inside the handler, while the form counts as open, because the
    // write lock is back by the time the click returns. The prepared row is cancelled there so
    // that no insert stays pending.
    window->shell().screens.replace(
        {u"TfrmDenikDg"_s, core::ScreenKind::Command, {}, {}, [&](const QString &) {
             writableThere =
                 !diag().fftDenikDgAll.isReadOnly() && context->readOnly->ReadOnlyZrusen;
             diag().fftDenikDgAll.cancel();
             return true;
         }});
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    data->readOnly.setUserReadOnly(true);
    // Setting the flag is followed by this call to apply it, and the next line makes sure the
    // diary cursor really is locked. Otherwise the test could pass without any lock having been
    // lifted.
    data->readOnly.NastavReadOnly();
    ASSERT_TRUE(diag().fftDenikDgAll.isReadOnly());
    r->findChild<QPushButton *>(u"LMDButton25"_s)->click();
    EXPECT_TRUE(writableThere);
    EXPECT_TRUE(diag().fftDenikDgAll.isReadOnly()) << "read-only again once the form closed";
    EXPECT_FALSE(context->readOnly->ReadOnlyZrusen);
    data->readOnly.setUserReadOnly(false);
    data->readOnly.ZrusReadOnly();
    r->close();
}

// The unresolved report on N1 makes the card ask first. No leads to the page TabSheet19 instead of
// a movement, and Yes goes on to the journal with a new row prepared.
TEST_P(MachineDiagnosticsTest, ANewMovementAsksAboutUnresolvedReportsAndCarriesTheToolsState)
{
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"N1"_s}, {u"Popis"_s, u"tupý"_s}, {u"Vyrizeno"_s, false}});
    machines::TfrmStroje *r = openDiag(u"N1"_s);
    ASSERT_TRUE(r);
    prompt.queueAnswer(Answer::No);
    r->findChild<QPushButton *>(u"btnNovyPohyb"_s)->click();
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet19"_s);

    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet16"_s));
    prompt.queueAnswer(Answer::Yes);
    // Expectations inside a handler that never runs would fail nothing, so the flag proves
    // afterwards that the journal was shown.
    bool shown = false;
    whenModalShows([this, &shown](QWidget &form) {
        auto *journal = qobject_cast<machines::TfrmPohNastr *>(&form);
        ASSERT_TRUE(journal);
        shown = true;
        EXPECT_TRUE(journal->closesAfterEntry());
        EXPECT_EQ(journal->tabs()->currentWidget(), journal->entryPage());
        core::data::TableDataset &row = diag().fftPohNastrAll;
        EXPECT_EQ(row.state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(row[u"EvidCislo"_s].asString(), u"N1"_s);
        // The tool's present values go into the fields that begin with Min, as the situation
        // before the movement: Vyroba, V1 and the attachment to M1.
        EXPECT_EQ(row[u"MinStav"_s].asString(), u"Vyroba"_s);
        EXPECT_EQ(row[u"MinKodStav"_s].asString(), u"V1"_s);
        EXPECT_EQ(row[u"MinPripojenK"_s].asString(), u"M1"_s);
        EXPECT_DOUBLE_EQ(row[u"StavDg"_s].asFloat(), 7.5);
        EXPECT_EQ(row[u"TypStroje1"_s].asString(), u"T1"_s);
        EXPECT_EQ(row[u"DatPoh"_s].asDateTime().date(), QDate(2025, 1, 3));
        // The Yes queued outside was for the report question. Cancelling the entry asks again, so
        // a second answer is queued just before the click.
        prompt.queueAnswer(Answer::Yes);
        journal->cancelEntryButton()->click();
        EXPECT_FALSE(journal->isVisible()) << "the card's entry closes after its cancel";
    });
    r->findChild<QPushButton *>(u"btnNovyPohyb"_s)->click();
    EXPECT_TRUE(shown);
    // The movement existed only as an unposted insert, so the cancel leaves the table empty.
    EXPECT_EQ(count(u"PohNastr"_s), 0);
    r->close();
}

TEST_P(MachineDiagnosticsTest, TheAverageDailyIncrementLeavesOutTheStartingReading)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<QDate, double>> readings;
        std::optional<double> average;
    };
    // The first reading gives neither its increment nor its day. In the first case 100 + 100 = 200
    // falls on 11 to 21 March, 11 days with both ends counted, and 200 / 11 rounds to 18.182. In
    // the second, 40 + 60 fall on one day, which gives 100. With a single reading nothing remains,
    // so there is no average rather than zero.
    const std::vector<Case> cases{
        {"ten days apart", {{{2025, 3, 1}, 0}, {{2025, 3, 11}, 100}, {{2025, 3, 21}, 100}}, 18.182},
        {"same day", {{{2025, 3, 1}, 0}, {{2025, 3, 5}, 40}, {{2025, 3, 5}, 60}}, 100},
        {"one reading", {{{2025, 3, 1}, 0}}, std::nullopt},
    };
    machines::diagnostics::DiaryTools tools(db());
    for (const Case &c : cases) {
        // The cases all use M2, so the diary is emptied before each one; rows left from the case
        // before would enter its average.
        db().exec(u"DELETE FROM DenikDg"_s);
        double state = 0;
        for (const auto &[day, increment] : c.readings) {
            // Each reading starts where the previous one ended, so the chain is unbroken and the
            // average alone is tested.
            addReading(u"M2"_s, day, state, increment);
            state += increment;
        }
        const std::optional<double> average = tools.averageIncrement(u"M2"_s);
        ASSERT_EQ(average.has_value(), c.average.has_value()) << c.name;
        if (average) {
            EXPECT_DOUBLE_EQ(*average, *c.average) << c.name;
        }
    }

    // Through the button, assigned to the machine and its diagnostic kinds.
    db().exec(u"DELETE FROM DenikDg"_s);
    // These are the dates and increments of the first case above, so the button must arrive at
    // 18.182 as well.
    addReading(u"M1"_s, {2025, 3, 1}, 0, 0);
    addReading(u"M1"_s, {2025, 3, 11}, 0, 100);
    addReading(u"M1"_s, {2025, 3, 21}, 100, 100);
    // This kind has no diagnostic code and takes the machine's average. The next one carries CYK,
    // which differs from M1's HOD, and must be passed over.
    insertRow(
        u"StrojeProf"_s,
        {{u"EvidCislostroje"_s, u"M1"_s}, {u"IDstupneU"_s, u"LISG1"_s}, {u"RidU"_s, u"DG"_s}});
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"JINA"_s},
               {u"RidU"_s, u"DG"_s},
               {u"Diagnostika"_s, u"CYK"_s}});
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    prompt.queueAnswer(Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton46"_s)->click();
    EXPECT_DOUBLE_EQ(value(u"SELECT PrDenNapoc FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(),
                     18.182);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT PrDenNapoc FROM StrojeProf WHERE IDstupneU = 'LISG1'"_s).toDouble(), 18.182);
    EXPECT_TRUE(value(u"SELECT PrDenNapoc FROM StrojeProf WHERE IDstupneU = 'JINA'"_s).isNull())
        << "a kind of another diagnostic code keeps its own";
    r->close();
}

TEST_P(MachineDiagnosticsTest, DeletingTheLastReadingDerivesTheMachinesSummaryInOneGo)
{
    addReading(u"M2"_s, {2025, 3, 1}, 0, 10);
    addReading(u"M2"_s, {2025, 3, 2}, 10, 5);
    machines::diagnostics::DiaryTools tools(db());
    // After the second reading is deleted, the first one supplies the summary: state 10, 1 March
    // and the attachment X9. Deleting that one too leaves no source, and the fields become null
    // instead of keeping old values. A further call has nothing to delete and returns false.
    ASSERT_TRUE(tools.deleteLastReading(u"M2"_s));
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M2'"_s).toDouble(), 10);
    EXPECT_EQ(
        value(u"SELECT DatCasOdectu FROM Stroje WHERE EvidCislo = 'M2'"_s).toDateTime().date(),
        QDate(2025, 3, 1));
    EXPECT_EQ(value(u"SELECT PripojenK FROM Stroje WHERE EvidCislo = 'M2'"_s).toString(), u"X9"_s);
    ASSERT_TRUE(tools.deleteLastReading(u"M2"_s));
    for (const QString &field :
         {u"DatZapDg"_s, u"DatCasOdectu"_s, u"PorOdectu"_s, u"PripojenK"_s, u"StavDg"_s})
        EXPECT_TRUE(value(u"SELECT %1 FROM Stroje WHERE EvidCislo = 'M2'"_s.arg(field)).isNull())
            << field.toStdString();
    EXPECT_FALSE(tools.deleteLastReading(u"M2"_s));

    // From the diary's menu: administrators only, through the service gate.
    addReading(u"M1"_s, {2025, 3, 1}, 100, 0);
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    ui::forms::GridPopupMenu *menu = tab(*r)->diaryGrid()->popupMenu();
    QAction *last = menu->findChild<QAction *>(u"Deletelast1"_s);
    ASSERT_TRUE(last);
    // The menu is not popped up in the test, so the signal is sent by hand to let whatever
    // prepares the actions run before their state is read.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(last->isEnabled()) << "the fixture's user is an administrator";
    prompt.queueAnswer(Answer::No);
    last->trigger();
    // M2's two readings are gone by now, so the one row left is M1's, kept by the No.
    EXPECT_EQ(count(u"DenikDg"_s), 1);
    r->close();
}

TEST_P(MachineDiagnosticsTest, AChainRepairSetsTheStartOfTheRowAfterTheOneBefore)
{
    addReading(u"M2"_s, {2025, 3, 1}, 0, 10);
    addReading(u"M2"_s, {2025, 3, 2}, 8, 5);              // starts at 8, should at 10
    addReading(u"M2"_s, {2025, 3, 3}, 13, 20, u"Stav"_s); // state 33 read
    machines::diagnostics::DiaryTools tools(db());
    // The rows were inserted in date order, so the smallest number belongs to the first reading
    // and the largest, used further down, to the third.
    const QVariant first = value(u"SELECT MIN(PorOdectu) FROM DenikDg"_s);
    const auto broken = tools.chainBreakAt(u"M2"_s, first.toLongLong());
    ASSERT_TRUE(broken) << "the first row repairs the second";
    // Asked at the first row, the check reports the row after it: that one starts at 8, while the
    // first ends at 0 + 10 = 10. The repair moves the start to 10 and keeps the typed increment,
    // so the new state is 10 + 5 = 15.
    EXPECT_DOUBLE_EQ(broken->current, 8);
    EXPECT_DOUBLE_EQ(broken->expected, 10);
    tools.repairChain(*broken);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT StavDg FROM DenikDg WHERE PorOdectu = ?"_s, {broken->reading}).toDouble(),
        15);
    EXPECT_FALSE(tools.chainBreakAt(u"M2"_s, first.toLongLong()));

    // Before the repair the second row ended at 13, just where the third starts. Now it ends at
    // 15, so the repair has moved the break on. The third row is a state reading and keeps its 33,
    // which makes its increment 33 - 15 = 18.
    const QVariant third = value(u"SELECT MAX(PorOdectu) FROM DenikDg"_s);
    const auto stateRow = tools.chainBreakAt(u"M2"_s, third.toLongLong());
    ASSERT_TRUE(stateRow);
    tools.repairChain(*stateRow);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT DavkaDg FROM DenikDg WHERE PorOdectu = ?"_s, {third}).toDouble(), 18)
        << "a state reading keeps its state and derives the increment";
}

// The row of 24 March starts at 3 although the one before ends at 10, but it was written before
// the cut-off and stays broken. The row of 25 March is repaired from it: start 8, increment 2,
// state 10. That final state goes into the log and onto the machine.
TEST_P(MachineDiagnosticsTest, TheChainRecalculationRepairsOnlyReadingsWrittenAfterTheCutOff)
{
    // The limit is the last millisecond of the day, so a reading written at noon on 24 March is
    // still on the untouched side.
    const QDateTime cutOff(QDate(2022, 3, 24), QTime(23, 59, 59, 999));
    insertRow(u"DenikDg"_s,
              {{u"EvidCislo"_s, u"M2"_s},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"DatOdectu"_s, QDate(2022, 3, 1)},
               {u"MinStavDg"_s, 0.0},
               {u"DavkaDg"_s, 10.0},
               {u"StavDg"_s, 10.0},
               {u"Kdy"_s, QDateTime(QDate(2022, 3, 1), QTime(9, 0))}});
    insertRow(u"DenikDg"_s,
              {{u"EvidCislo"_s, u"M2"_s},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"DatOdectu"_s, QDate(2022, 3, 24)},
               {u"MinStavDg"_s, 3.0},
               {u"DavkaDg"_s, 5.0},
               {u"StavDg"_s, 8.0},
               {u"Kdy"_s, QDateTime(QDate(2022, 3, 24), QTime(12, 0))}});
    insertRow(u"DenikDg"_s,
              {{u"EvidCislo"_s, u"M2"_s},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"DatOdectu"_s, QDate(2022, 3, 25)},
               {u"MinStavDg"_s, 0.0},
               {u"DavkaDg"_s, 2.0},
               {u"StavDg"_s, 2.0},
               {u"Kdy"_s, QDateTime(QDate(2022, 3, 25), QTime(12, 0))}});
    machines::diagnostics::DiaryTools tools(db());
    const QStringList log = tools.recalculateChains(cutOff);
    EXPECT_EQ(log, QStringList{u"M2 - nový konečný StavDg = 10"_s});
    EXPECT_DOUBLE_EQ(
        value(u"SELECT MinStavDg FROM DenikDg WHERE DatOdectu = ?"_s, {QDate(2022, 3, 24)})
            .toDouble(),
        3)
        << "written on the cut-off day: left";
    EXPECT_DOUBLE_EQ(
        value(u"SELECT StavDg FROM DenikDg WHERE DatOdectu = ?"_s, {QDate(2022, 3, 25)}).toDouble(),
        10);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M2'"_s).toDouble(), 10);
}

TEST_P(MachineDiagnosticsTest, OtherDiagnosticsHandTheirStateAndDeleteTheirLastReading)
{
    QStringList arguments;
    QVariantMap row;
    standIn(u"TfrmDenikDgO"_s, diag().nxDGoOdecty, arguments, row);
    // The current state of another diagnostic is kept per machine and code in DGoStavy, apart from
    // its readings in DGoOdecty. The button must hand over the code PRO and this 40 as the start
    // of the new reading.
    insertRow(u"DGoStavy"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Diagnostika"_s, u"PRO"_s},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"StavDg"_s, 40.0}});
    insertRow(u"DGoOdecty"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Diagnostika"_s, u"PRO"_s},
               {u"DatOdectu"_s, QDate(2025, 1, 2)},
               {u"CasOdectu"_s, QTime(7, 0)},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"MinStavDg"_s, 0.0},
               {u"DavkaDg"_s, 40.0},
               {u"StavDg"_s, 40.0}});
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    r->findChild<QPushButton *>(u"LMDButton74"_s)->click();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_TRUE(DiaryOpening::fromArgument(arguments.at(0)).incrementTyped);
    EXPECT_EQ(row.value(u"Diagnostika"_s).toString(), u"PRO"_s);
    EXPECT_DOUBLE_EQ(row.value(u"MinStavDg"_s).toDouble(), 40);

    machines::diagnostics::DiaryTools tools(db());
    ASSERT_TRUE(tools.deleteLastOtherReading(u"M1"_s, u"PRO"_s));
    // The deleted reading was the only one for PRO, so its state row remains but loses both value
    // and time.
    EXPECT_TRUE(value(u"SELECT StavDg FROM DGoStavy WHERE EvidCislo = 'M1'"_s).isNull());
    EXPECT_TRUE(value(u"SELECT DatCasOdectu FROM DGoStavy WHERE EvidCislo = 'M1'"_s).isNull());
    r->close();
}

TEST_P(MachineDiagnosticsTest, TheToolPickerOfALinkOffersOnlyTools)
{
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    machines::MachineDiagnosticsTab *diagTab = tab(*r);
    diagTab->pages()->setCurrentIndex(2);
    QStringList offered;
    whenModalShows([&](QWidget &modal) {
        // The handler reads the cursor behind the picker while it is open, so the list holds
        // exactly the rows then on offer. M1 and M2 are not marked as tools and must be absent.
        core::data::TableDataset &all = module<core::modules::TDMrep>().fftStrojeAll;
        for (all.first(); !all.eof(); all.next())
            offered << all[u"EvidCislo"_s].asString();
        // The loop leaves the cursor at its end, so the tool has to be located before accepting.
        ASSERT_TRUE(all.locate(u"EvidCislo"_s, {u"N1"_s}));
        // The handler receives a plain QWidget, which has no accept of its own, so the dialog's
        // slot is called by name.
        QMetaObject::invokeMethod(&modal, "accept");
    });
    diagTab->toolsOfMachine()->pickLink();
    EXPECT_EQ(offered, QStringList{u"N1"_s});
    core::data::TableDataset &links = diagTab->machineTools();
    // Picking fills in the link but leaves the row in edit; nothing is stored until the post
    // below.
    ASSERT_TRUE(links.isEditing());
    links.post();
    EXPECT_EQ(value(u"SELECT EvcNastroj FROM NastrStroj WHERE EvcStroj = 'M1'"_s).toString(),
              u"N1"_s);
    EXPECT_EQ(links[u"NazevNastrojeCalc"_s].asString(), u"Vrták"_s);
    r->close();
}

TEST_P(MachineDiagnosticsTest, TheOtherDiagnosticsReportFollowsThePeriodAndTheConfiguredCodes)
{
    // The four amounts differ, so each printed number points to one reading: 11 should pass, 22
    // and 44 have codes the first report leaves out, and 33 has the right code but lies outside
    // January 2025.
    addOtherReading(u"M1"_s, u"PRO"_s, {2025, 1, 2}, 11);
    addOtherReading(u"M1"_s, u"XYZ"_s, {2025, 1, 2}, 22);
    addOtherReading(u"M1"_s, u"PRO"_s, {2024, 6, 1}, 33);
    addOtherReading(u"M2"_s, u"NEC"_s, {2025, 1, 2}, 44);
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    auto *menu = r->findChild<QMenu *>(u"pmTiskDGo"_s);
    ASSERT_TRUE(menu);

    answerPeriod(std::pair{QDate(2025, 1, 1), QDate(2025, 1, 31)});
    menu->findChild<QAction *>(u"MenuItem12"_s)->trigger();
    QString printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(printed.contains(u"11,000"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"22,000"_s)) << "XYZ is no report code";
    EXPECT_FALSE(printed.contains(u"33,000"_s)) << "outside the period";
    EXPECT_FALSE(printed.contains(u"44,000"_s)) << "NEC is no report code";
    // The pie's legend: a slice's machine and code with its sum as a plain
    // number, where the sums' lines give it three decimals.
    const QRegularExpression pieLegend(u"M2 NEC 44(?!,)"_s);
    EXPECT_FALSE(printed.contains(u"Productivity of system"_s)) << "no chart without the sums";
    EXPECT_FALSE(printed.contains(pieLegend));

    // With the sums: every code read, the chart codes summed per machine.
    registry->setValue(u"Diagnostics/OtherReadingsChartCodes"_s, u"NEC, XYZ"_s);
    // The first report is removed so that a second print that wrote nothing could not pass on the
    // old text.
    QFile::remove(printFile);
    answerPeriod(std::nullopt);
    menu->findChild<QAction *>(u"iskgraf1"_s)->trigger();
    printed = reportingtest::PdfText(printFile).words();
    for (const char *value : {"11,000", "22,000", "33,000", "44,000"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(value))) << value;
    EXPECT_TRUE(printed.contains(u"M1 XYZ 22,000"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"M2 NEC 44,000"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"M1 PRO"_s)) << "PRO is no chart code here";
    EXPECT_TRUE(printed.contains(u"Productivity of system"_s)) << "the pie of the sums";
    // The pattern refuses a comma after 44, so the sum line with 44,000 cannot satisfy it and the
    // match must come from the pie's legend.
    EXPECT_TRUE(printed.contains(pieLegend)) << printed.toStdString();
    r->close();
}

TEST_P(MachineDiagnosticsTest, TheLinkPrintListsTheMachinesTools)
{
    // The link is written straight into its table, so the print is tested without going through
    // the tool picker.
    insertRow(u"NastrStroj"_s, {{u"EvcNastroj"_s, u"N1"_s}, {u"EvcStroj"_s, u"M1"_s}});
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    r->findChild<QPushButton *>(u"LMDButton61"_s)->click();
    const QString printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(printed.contains(u"Stroj -> Nástroj M1 Lis"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"N1 Vrták"_s)) << printed.toStdString();
    r->close();
}

TEST_P(MachineDiagnosticsTest, TheAdvancedExportWritesTheDiaryInDateOrderWithItsChart)
{
    // The readings are inserted out of date order, and the third belongs to the year before. The
    // sheet must therefore be sorted by date and limited to the chosen period.
    addReading(u"M1"_s, {2025, 3, 11}, 0, 100);
    addReading(u"M1"_s, {2025, 3, 1}, 100, 5);
    addReading(u"M1"_s, {2024, 1, 1}, 0, 1);
    db().exec(u"UPDATE UisParam SET PrintToFilePath = ? WHERE KodUIS = 1"_s, {folder.path()});
    machines::TfrmStroje *r = openDiag(u"M1"_s);
    ASSERT_TRUE(r);
    QString opened;
    // The opener is replaced, so the finished file is not handed to another program and its path
    // can be checked.
    tab(*r)->setFileOpener([&opened](const QString &path) { opened = path; });
    answerPeriod(std::pair{QDate(2025, 1, 1), QDate(2025, 12, 31)});
    tab(*r)->diaryGrid()->popupMenu()->findChild<QAction *>(u"Advanceddataexport3"_s)->trigger();
    EXPECT_EQ(opened, folder.filePath(u"20250103_M1_exportDG.xlsx"_s));
    const core::services::XlsxSheet sheet = core::services::XlsxSheet::readFirst(opened);
    EXPECT_EQ(sheet.cell(1, 1), u"M1"_s);
    EXPECT_EQ(sheet.cell(2, 1), u"M1 - Lis"_s);
    EXPECT_TRUE(sheet.cell(3, 1).contains(u" - "_s)) << "the period line";
    EXPECT_EQ(sheet.cell(4, 1), u"Poř.odečtu"_s);
    // Rows 1 to 4 hold the machine number, its number and name, the period and the column titles,
    // so two readings end at row 6.
    EXPECT_EQ(sheet.lastRow(), 6) << "two readings of the period";
    // Column 5 carries the state: 100 + 5 = 105 for 1 March, then 0 + 100 = 100 for 11 March.
    EXPECT_EQ(sheet.cell(5, 5), u"105"_s) << "1 March first";
    EXPECT_EQ(sheet.cell(6, 5), u"100"_s);
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An xlsx file is a zip archive, which stores the names of its entries uncompressed, so the
    // chart's name can be found in the raw bytes.
    EXPECT_TRUE(file.readAll().contains("xl/charts/chart1.xml"));
    // The reading dates are dates for the spreadsheet on either database, so
    // its chart spaces the readings by them.
    QProcess python;
    // Reading the file with openpyxl shows the type of each cell. The script prints just the
    // values that have a date, one list for each row from row 5 on, so a date stored as text or as
    // a bare number would leave its list empty. It needs a Python with openpyxl at this path.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import sys, openpyxl\n"
                  "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                  "for row in ws.iter_rows(min_row=5, values_only=True):\n"
                  "    print([v.date().isoformat() for v in row if hasattr(v, 'date')])\n"_s,
                  opened});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList dates =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(dates.size(), 2);
    EXPECT_TRUE(dates[0].contains(u"2025-03-01"_s)) << dates[0].toStdString();
    EXPECT_TRUE(dates[1].contains(u"2025-03-11"_s)) << dates[1].toStdString();
    r->close();
}

// Tests written with TEST_P have no parameters of their own and run only through an instantiation
// such as this one.
VELMARIS_INSTANTIATE_BACKENDS(MachineDiagnosticsTest);

} // namespace
