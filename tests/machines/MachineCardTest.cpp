/*
 * Drives the machine card through its buttons, menus and dialogs and compares the messages shown
 * with the rows stored. Each fixture adds its own rows to the three base machines, before the
 * register opens. Answers are queued in prompt and handlers for modal windows are registered
 * before the click that needs them. Direct SQL changes made while the register is open are
 * followed by a refresh where the dataset must see them. The tests run once for each database
 * backend, through the instantiations that stand between the test groups.
 */
#include "MachineCardFixture.h"

#include "PdfText.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/data/RowLock.h"
#include "core/data/Abort.h"
#include "machines/card/BulkEdit.h"
#include "ui/kit/DesignerVisibility.h"
#include "machines/card/MachineWrite.h"
#include "machines/card/MachineWalks.h"
#include "machines/card/OutOfService.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "machines/card/TemplateCopy.h"
#include "core/modules/TDMrep.h"
#include "machines/forms/MachineDetailTab.h"
#include "machines/forms/MachineListTools.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/TfrmStrojeRadyStup.h"
#include "maintenance/forms/TfrmEvidUdrStroje.h"
#include "machines/forms/TfrmVyberDatum.h"
#include "reporting/engine/Report.h"
#include "shell/Shell.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TemplateStore.h"
#include "machines/forms/MachineCardPrint.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/overrides/DesignOverlay.h"
#include "ui/kit/RegisterFilter.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace cardtest {

namespace {

// Searches the menu's own entries, not its submenus, and gives null when none has the object name.
// The shown text plays no part, so a changed caption does not affect the lookup.
QAction *action(const QMenu &menu, const QString &name)
{
    for (QAction *item : menu.actions()) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

// Gives M1 a partly filled main series: KAL30 in slot 1, KAL90 in slot 3 and nothing in slot 2.
// The three kinds share their tolerances and differ in interval, so the interval stored in a slot
// shows which kind was taken.
class SteppedSlotTest : public MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so each
        // derived SetUp has to check for it before touching the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[name, interval] :
             {std::pair{u"KAL30"_s, 30}, {u"KAL60"_s, 60}, {u"KAL90"_s, 90}}) {
            insertRow(u"StupneUdrzby"_s,
                      {{u"Nazev"_s, name},
                       {u"TypUdr"_s, u"Stupnovita"_s},
                       {u"RidU"_s, u"KAL"_s},
                       {u"Interval"_s, interval},
                       {u"Te"_s, 2},
                       {u"To"_s, 3}});
        }
        // Slot 3 gets 4 and 5 where the kind has 2 and 3, plus a sequence and a date. A slot
        // rewritten from its kind would therefore show up in these values.
        db().exec(u"UPDATE Stroje SET NazevUdrzba1 = ?, Interval1 = ?, NazevUdrzba3 = ?, "
                  "Interval3 = ?, T3e = ?, T3o = ?, PCUdrzba3 = ?, DatumUdrzba3 = ? "
                  "WHERE EvidCislo = ?"_s,
                  {u"KAL30"_s, 30, u"KAL90"_s, 90, 4, 5, 7, day(2024, 12, 1), u"M1"_s});
    }

    // Picks a kind in the slot through its button; an empty kind cancels.
    void pick(machines::TfrmStroje &r, const char *button, const QString &kind)
    {
        // Registered before the click that opens the picker. The kind is captured by copy, so the
        // handler does not depend on the caller's string.
        whenModalShows([this, kind](QWidget &picker) {
            auto &kinds = module<core::modules::TDM>().fftStupneUdrzby;
            if (kind.isEmpty()) {
                static_cast<QDialog &>(picker).reject();
                return;
            }
            // The picker takes the current row of this shared dataset, so moving its cursor is
            // what chooses the kind. A failed assertion here leaves the handler, not the test.
            ASSERT_TRUE(kinds.locate(u"Nazev"_s, {kind})) << kind.toStdString();
            static_cast<QDialog &>(picker).accept();
        });
        r.findChild<QToolButton *>(QString::fromLatin1(button))->click();
    }
};

// Tries to put a kind into slot 3 or slot 2 that the machine holds elsewhere: in the main series,
// in a further series, or as a non-stepped assignment. Each try has to end in the warning with the
// old slot untouched.
TEST_P(SteppedSlotTest, AKindAlreadyOnTheMachineIsRefusedAndTheSlotKeepsWhatItHeld)
{
    // Rows of the machine's number typed in another case count as its own,
    // as the tables' indices compare them.
    insertRow(u"StrojeRadyStup"_s,
              {{u"EvidCislo"_s, u"m1"_s}, {u"Rada"_s, 1}, {u"NazevUdrzba2"_s, u"KAL60"_s}});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    // Slot 3 holds KAL90; KAL30 is slot 1's, KAL60 a further series'.
    for (const QString &taken : {u"KAL30"_s, u"KAL60"_s}) {
        prompt.clear();
        pick(*r, "LMDButton3", taken);
        EXPECT_TRUE(prompt.lastText().startsWith(u"POZOR! Tento druh údržby již"_s))
            << prompt.lastText().toStdString();
        // The refusal comes before the machine row goes into editing, so there is nothing for the
        // user to cancel.
        EXPECT_FALSE(machines().isEditing());
        EXPECT_EQ(machineValue(u"M1"_s, u"NazevUdrzba3"_s).toString(), u"KAL90"_s);
        EXPECT_EQ(machineValue(u"M1"_s, u"Interval3"_s).toInt(), 90);
        EXPECT_EQ(machineValue(u"M1"_s, u"T3o"_s).toInt(), 5);
        EXPECT_EQ(machineValue(u"M1"_s, u"PCUdrzba3"_s).toInt(), 7);
        EXPECT_FALSE(machineValue(u"M1"_s, u"DatumUdrzba3"_s).isNull());
    }
    // A non-stepped assignment of the kind counts too.
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"m1"_s},
               {u"IDstupneU"_s, u"KAL60"_s},
               {u"TypUdr"_s, u"Nestupnovita"_s},
               {u"Interval"_s, 10}});
    // With the further series gone, the StrojeProf row is the one thing left that can make KAL60
    // count as taken.
    db().exec(u"DELETE FROM StrojeRadyStup"_s);
    prompt.clear();
    pick(*r, "LMDButton2", u"KAL60"_s);
    EXPECT_TRUE(prompt.lastText().startsWith(u"POZOR!"_s)) << prompt.lastText().toStdString();
    // Reads the dataset and not the table, so a value set but not posted would be caught too.
    EXPECT_TRUE(machines().field(u"NazevUdrzba2"_s).isNull());
}

// The sequence for the chosen kind is the highest found in Udrzby and UdrzbyA. Here the records
// give 9, the archive 12 and the machine holds 10, so the slot goes to 12.
TEST_P(SteppedSlotTest, AChosenKindTakesItsIntervalAndTheHighestSequenceOfRecordsAndArchive)
{
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"KAL60"_s},
               {u"ProfPC"_s, 9}});
    insertRow(u"UdrzbyA"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"KAL60"_s},
               {u"ProfPC"_s, 12}});
    // 10 lies between the two sources: the records alone would not raise it, so the result of 12
    // proves that the archive was read.
    db().exec(u"UPDATE Stroje SET PCUdrzba2 = ? WHERE EvidCislo = ?"_s, {10, u"M1"_s});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    pick(*r, "LMDButton2", u"KAL60"_s);
    // Correcting the sequence is announced with the old and the new value, and in this case the
    // machine is posted at once.
    EXPECT_EQ(prompt.lastText(), u"Změna PC z 10 na 12"_s);
    EXPECT_EQ(machineValue(u"M1"_s, u"NazevUdrzba2"_s).toString(), u"KAL60"_s) << "posted";
    EXPECT_EQ(machineValue(u"M1"_s, u"Interval2"_s).toInt(), 60);
    EXPECT_EQ(machineValue(u"M1"_s, u"T2e"_s).toInt(), 2);
    EXPECT_EQ(machineValue(u"M1"_s, u"PCUdrzba2"_s).toInt(), 12);

    // Without a sequence to correct, the change waits in the machine row.
    prompt.clear();
    // This button fills slot 5. KAL90 is refused there as long as slot 3 holds it.
    pick(*r, "LMDButton9", u"KAL90"_s);
    EXPECT_TRUE(prompt.lastText().startsWith(u"POZOR!"_s)) << "slot 3 holds it";
    prompt.clear();
    db().exec(u"UPDATE Stroje SET NazevUdrzba3 = NULL WHERE EvidCislo = ?"_s, {u"M1"_s});
    // The slot was emptied behind the dataset's back; without the refresh it would still show
    // KAL90 in slot 3.
    machines().refresh();
    pick(*r, "LMDButton9", u"KAL90"_s);
    // KAL90 has no records and slot 5 no sequence, so there is nothing to correct or announce.
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(machines().isEditing()) << "not posted";
    EXPECT_EQ(machines().field(u"NazevUdrzba5"_s).asString(), u"KAL90"_s);
    // Drops the waiting edit, so the test ends without an unposted machine row.
    machines().cancel();
}

TEST_P(SteppedSlotTest, RightsAreCheckedEvenWhenThePickerIsCancelledAndClearingAsksFirst)
{
    // One rights row for KAL90 under another KODUIS is enough for the current user to be refused
    // that kind.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"KAL90"_s}, {u"KODUIS"_s, 99}});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    // An empty kind cancels the picker, so the message can only concern the kind already in slot
    // 3.
    pick(*r, "LMDButton3", {});
    EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na tento druh údržby!"_s)
        << "slot 3 holds a kind the user may not touch";
    prompt.clear();
    r->findChild<QToolButton *>(u"LMDButton13"_s)->click(); // slot 5, empty
    // Queued after the click on the empty slot, so this Yes answers the question about slot 1.
    prompt.queueAnswer(Answer::Yes);
    r->findChild<QToolButton *>(u"LMDButton8"_s)->click(); // slot 1
    // Read from the table: a confirmed clearing is stored without a separate save.
    EXPECT_TRUE(machineValue(u"M1"_s, u"NazevUdrzba1"_s).isNull());
    EXPECT_EQ(machineValue(u"M1"_s, u"Interval1"_s).toInt(), 0);
    EXPECT_EQ(prompt.lastText(),
              u"Chcete opravdu vymazat tuto stupňovitou údržbu z karty stroje?"_s);
}

// The slots as a user fills them on a machine without any: a kind picked
// into two slots, slot 2's interval and last date typed over, "Uložit změny"
// clicked; the register closed and opened again shows what was stored, and
// the boxes are tall enough to read.
TEST_P(SteppedSlotTest, SlotValuesPickedAndTypedStayAfterSavingAndReopening)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->show();
    ASSERT_TRUE(locate(u"M2"_s));
    pick(*r, "LMDButton1", u"KAL30"_s);
    pick(*r, "LMDButton2", u"KAL60"_s);
    // The picker gone, the card is the active window again.
    r->activateWindow();
    // setFocus takes effect in the active window only, so typing has to wait until the card has
    // become active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(r));
    // Captures the pointer r by reference: r is assigned again after the reopening, and the same
    // lambda then searches the new window. The dataset name is compared as well, since a field
    // name alone does not say which table an editor belongs to.
    const auto inner = [&r](const QString &field) -> QWidget * {
        for (auto *edit : r->findChildren<ui::forms::FieldEditor *>())
            if (edit->field().name() == field && edit->field().dataset().name() == u"fftStroje"_s)
                return edit->editor();
        return nullptr;
    };
    ASSERT_TRUE(inner(u"Interval2"_s) && inner(u"DatumUdrzba2"_s));

    QWidget *interval = inner(u"Interval2"_s);
    interval->setFocus();
    // Selects the 60 taken from the kind, so that typing replaces it instead of adding digits to
    // it.
    QTest::keyClick(interval, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(interval, u"45"_s);
    QWidget *last = inner(u"DatumUdrzba2"_s);
    // Moving the focus also leaves the interval box, as tabbing on would.
    last->setFocus();

    QTest::keyClicks(last, u"01.12.2024"_s);
    QWidget *post = nullptr;
    // Only a button that can be seen is one a user could click, so hidden ones with the same
    // tooltip are passed over.
    for (auto *button : detail(*r)->findChildren<QToolButton *>())
        if (button->toolTip() == u"Uložit změny"_s && button->isVisible())
            post = button;
    ASSERT_TRUE(post);
    QTest::mouseClick(post, Qt::LeftButton);
    EXPECT_FALSE(machines().isEditing());
    EXPECT_EQ(machineValue(u"M2"_s, u"NazevUdrzba1"_s).toString(), u"KAL30"_s);
    EXPECT_EQ(machineValue(u"M2"_s, u"Interval1"_s).toInt(), 30);
    EXPECT_EQ(machineValue(u"M2"_s, u"T1o"_s).toInt(), 3);
    // The typed 45 wins over the kind's 60, while the tolerance the kind brought along stays at 2.
    EXPECT_EQ(machineValue(u"M2"_s, u"Interval2"_s).toInt(), 45);
    EXPECT_EQ(machineValue(u"M2"_s, u"T2e"_s).toInt(), 2);
    EXPECT_EQ(machineValue(u"M2"_s, u"DatumUdrzba2"_s).toDate(), QDate(2024, 12, 1));

    r->close();
    r = openRegister();
    ASSERT_TRUE(r);
    r->show();
    ASSERT_TRUE(locate(u"M2"_s));
    // Number and date boxes are both spin boxes in Qt, so one lambda reads either. Another kind of
    // editor, or none, gives an empty text and fails the comparison.
    const auto shown = [&inner](const QString &field) {
        auto *spin = qobject_cast<QAbstractSpinBox *>(inner(field));
        return spin ? spin->text().trimmed() : QString();
    };
    EXPECT_EQ(shown(u"Interval1"_s), u"30"_s);
    EXPECT_EQ(shown(u"T1e"_s), u"2"_s);
    EXPECT_EQ(shown(u"Interval2"_s), u"45"_s);
    EXPECT_EQ(shown(u"T2o"_s), u"3"_s);
    // Compares the beginning, which leaves room for a time shown after the date.
    EXPECT_TRUE(shown(u"DatumUdrzba2"_s).startsWith(u"01.12.2024"_s))
        << shown(u"DatumUdrzba2"_s).toStdString();
    // A box lower than its size hint would cut off its text, even though the value inside is
    // right.
    for (const QString &field : {u"Interval1"_s, u"DatumUdrzba1"_s, u"T1e"_s})
        EXPECT_GE(inner(field)->height(), inner(field)->sizeHint().height())
            << field.toStdString() << " is squeezed";
}

// "Další řady stupňovité údržby" from the machine card: the first pick makes
// series 1, a new series is numbered on, and a kind the machine holds in its
// main series, another series or another level is refused.
TEST_P(SteppedSlotTest, FurtherSeriesAreNumberedAndHoldAKindOncePerMachine)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    auto *open = r->findChild<QPushButton *>(u"LMDButton60"_s);
    ASSERT_TRUE(open && open->isEnabled());
    // The checks inside the handler run only if the dialog opens; without this flag a dialog that
    // never came would let the test pass.
    bool shown = false;
    // Everything up to the reject below runs while the dialog is open. Capturing by reference
    // works because the click that opens it is made further down in this same function.
    whenModalShows([&](QWidget &modal) {
        auto *dialog = qobject_cast<machines::TfrmStrojeRadyStup *>(&modal);
        ASSERT_TRUE(dialog);
        shown = true;
        // Nests a second handler for the picker that the dialog opens in turn. Clearing the
        // messages first makes the last text belong to this pick.
        const auto pickIn = [&](int level, const QString &kind) {
            whenModalShows([this, kind](QWidget &picker) {
                ASSERT_TRUE(
                    module<core::modules::TDM>().fftStupneUdrzby.locate(u"Nazev"_s, {kind}));
                static_cast<QDialog &>(picker).accept();
            });
            prompt.clear();
            dialog->pickKind(level);
        };
        core::data::TableDataset &series = dialog->series();
        EXPECT_TRUE(series.isEmpty());
        // Picking into an empty list creates the row itself: series 1 with the kind's interval of
        // 60.
        pickIn(1, u"KAL60"_s);
        EXPECT_EQ(series[u"Rada"_s].asInt(), 1);
        EXPECT_EQ(series[u"Interval1"_s].asInt(), 60);
        // Posted, so the next checks meet KAL60 as a stored level of series 1.
        series.post();
        pickIn(2, u"KAL60"_s);
        EXPECT_TRUE(prompt.lastText().startsWith(u"POZOR! Tento druh"_s)) << "another level";
        // The number is given on insert, before the post: the highest is 1, so the new series gets
        // 2.
        series.insert();
        EXPECT_EQ(series[u"Rada"_s].asInt(), 2);
        series.post();
        // KAL30 sits in slot 1 of the main series and KAL60 in level 1 of series 1; neither may
        // appear again in series 2.
        for (const QString &taken : {u"KAL30"_s, u"KAL60"_s}) {
            pickIn(1, taken);
            EXPECT_TRUE(prompt.lastText().startsWith(u"POZOR! Tento druh"_s))
                << taken.toStdString() << " is the main series' or series 1's";
            EXPECT_TRUE(series[u"NazevUdrzba1"_s].isNull());
        }
        // An unsaved name is dropped on No.
        series.edit();
        series[u"Nazev"_s] = u"Lisy"_s;
        prompt.clear();
        // Closing with an unsaved name asks a question, and this No discards the edit while both
        // posted series remain.
        prompt.queueAnswer(Answer::No);
        dialog->reject();
    });
    open->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeRadyStup WHERE EvidCislo = 'M1'"_s).toInt(), 2);
    EXPECT_EQ(value(u"SELECT NazevUdrzba1 FROM StrojeRadyStup WHERE Rada = 1"_s).toString(),
              u"KAL60"_s);
    // Series 2 was the row being edited, so its null name shows that the edit was dropped.
    EXPECT_TRUE(value(u"SELECT Nazev FROM StrojeRadyStup WHERE Rada = 2"_s).isNull());
}

// "Stupňovité" on the card lists the machine's kinds under their bars; the
// menu's "Evidence druhů údržeb" lists every machine's kinds without bars.
TEST_P(SteppedSlotTest, TheKindsOfAMachineStandUnderTheirBarsAndEveryMachinesWithout)
{
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"NS"_s},
               {u"TypUdr"_s, u"Nestupnovita"_s},
               {u"RidU"_s, u"KAL"_s},
               {u"Interval"_s, 7}});
    // The second slot names Zrusena, for which there is no row in StupneUdrzby. It must neither be
    // listed nor raise the count on the bar.
    insertRow(u"StrojeRadyStup"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Rada"_s, 2},
               {u"NazevUdrzba1"_s, u"KAL60"_s},
               {u"NazevUdrzba2"_s, u"Zrusena"_s}});
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"NS"_s},
               {u"TypUdr"_s, u"Nestupnovita"_s},
               {u"RidU"_s, u"KAL"_s},
               {u"PoslUdrzba"_s, day(2024, 12, 20)}});
    // Turns each row into machine, slot and kind joined by colons. A bar has its caption in the
    // slot's place and no kind, an unslotted kind leaves the middle part empty. The walk ends with
    // the dataset past its last row.
    const auto listed = [](core::data::Dataset &rows) {
        QStringList lines;
        for (rows.first(); !rows.eof(); rows.next())
            lines << rows[u"EvidCisloStroje"_s].asString() + u':' + rows[u"Udrzba"_s].asString()
                    + u':' + rows[u"Nazev"_s].asString();
        return lines;
    };
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        auto *list = qobject_cast<maintenance::forms::TfrmEvidUdrStroje *>(&modal);
        ASSERT_TRUE(list);
        shown = true;
        // The bar counts 3 stepped kinds: KAL30 and KAL90 from the main series and KAL60 from
        // series 2. Types without a kind still get their bar, with 0.
        EXPECT_EQ(listed(list->rows()),
                  (QStringList{u"M1:Stupňovitá (3):"_s, u"M1:P1:KAL30"_s, u"M1:P3:KAL90"_s,
                               u"M1:P1 (další řada 2):KAL60"_s, u"M1:Nestupňovitá (1):"_s,
                               u"M1::NS"_s, u"M1:Oprava (0):"_s, u"M1:Diagnostika (0):"_s}))
            << "a slot naming no kind adds no row";
        // Needed after the walk above, which left no current row to read the date from.
        ASSERT_TRUE(list->rows().locate(u"Nazev"_s, {u"KAL90"_s}));
        EXPECT_EQ(list->rows()[u"Datum"_s].asDateTime(), day(2024, 12, 1));
        // The filter keeps the bar of the chosen type together with the kinds beneath it.
        list->filterByType(u"Nestupňovitá"_s);
        EXPECT_EQ(listed(list->rows()), (QStringList{u"M1:Nestupňovitá (1):"_s, u"M1::NS"_s}));
    });
    detail(*r)->JvAngleLabel2Click();
    EXPECT_TRUE(shown);

    // Reset, as the first dialog has already set it.
    shown = false;
    openFromMenu(u"Evidencedruhdreb1"_s, [&](QWidget &modal) {
        auto *list = qobject_cast<maintenance::forms::TfrmEvidUdrStroje *>(&modal);
        ASSERT_TRUE(list);
        shown = true;
        const QStringList lines = listed(list->rows());
        EXPECT_FALSE(lines.contains(u"M1:Stupňovitá (3):"_s)) << "no bars";
        EXPECT_TRUE(lines.contains(u"M1:P1 (další řada 2):KAL60"_s));
        // KAL30, KAL90, KAL60 and NS of M1; the other two machines have no kinds and add no line.
        EXPECT_EQ(lines.size(), 4);
    });
    EXPECT_TRUE(shown);
}

// Gives M1 and M2 a planned item with a profession, a worker and a material, four rows each, and
// adds one Zarazky row. N1 has no plan, which makes it the case of a machine with nothing to
// remove.
class OutOfServiceTest : public MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &machine : {u"M1"_s, u"M2"_s}) {
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, machine},
                       {u"DruhUdrzby"_s, u"KAL30"_s},
                       {u"Nazev"_s, u"Plán"_s},
                       {u"PC"_s, 1},
                       {u"Datum"_s, day(2025, 2, 1)}});
            // The shared key of the item; each of the three detail rows starts as a copy of it and
            // adds its own columns.
            const QVariantMap item{
                {u"IDstroje"_s, machine}, {u"IDprof"_s, u"KAL30"_s}, {u"ProfPC"_s, 1}};
            QVariantMap profession = item;
            profession[u"KodProfs"_s] = u"ELE"_s;
            insertRow(u"PlanProfs"_s, profession);
            QVariantMap worker = item;
            worker[u"OsobniCislo"_s] = 5;
            worker[u"KodProfs"_s] = u"ELE"_s;
            insertRow(u"PlanPrac"_s, worker);
            QVariantMap material = item;
            material[u"KodMat"_s] = u"MAT1"_s;
            insertRow(u"PlanMat"_s, material);
        }
        insertRow(u"Zarazky"_s, {{u"IdProf"_s, u"KAL30"_s}, {u"Datum"_s, day(2025, 1, 1)}});
    }

    // Sums the rows in all four plan tables: 4 means untouched, 0 fully removed, and anything
    // between would reveal a partial deletion.
    int planOf(const QString &machine)
    {
        return rowsOf(u"Plan"_s, u"EvidCisloStroje"_s, machine)
            + rowsOf(u"PlanProfs"_s, u"IDstroje"_s, machine)
            + rowsOf(u"PlanPrac"_s, u"IDstroje"_s, machine)
            + rowsOf(u"PlanMat"_s, u"IDstroje"_s, machine);
    }
};

TEST_P(OutOfServiceTest, TakingOutRemovesOnlyThisMachinesPlanAndMarksTheDay)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    QCheckBox *box = r->findChild<QCheckBox *>(u"dbJeMimoProvoz"_s);
    ASSERT_TRUE(box);
    ASSERT_TRUE(locate(u"M1"_s));
    // One No is enough: the first question ends the attempt, while going through with it takes two
    // answers of Yes.
    prompt.queueAnswer(Answer::No);
    box->click();
    EXPECT_EQ(planOf(u"M1"_s), 4) << "No keeps everything";
    EXPECT_FALSE(machineValue(u"M1"_s, u"JeMimoProvoz"_s).toBool());

    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    box->click();
    EXPECT_EQ(planOf(u"M1"_s), 0);
    EXPECT_EQ(planOf(u"M2"_s), 4) << "the other machine's plan stays";
    // Zarazky has no machine column among the values stored here, and its row goes although M2's
    // plan for the same kind stays.
    EXPECT_EQ(count(u"Zarazky"_s), 0);
    EXPECT_TRUE(machineValue(u"M1"_s, u"JeMimoProvoz"_s).toBool());
    // The day written is the current day of the test's clock, 3 January 2025.
    EXPECT_EQ(machineValue(u"M1"_s, u"JeMimoProvozDat"_s).toDateTime().date(), QDate(2025, 1, 3));
    EXPECT_TRUE(box->isChecked());
    // Removing plan rows and posting must leave the register on the machine the user was on.
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M1"_s);

    // With the filter on the box refuses.
    ASSERT_TRUE(locate(u"M2"_s));
    r->filter()->applyText(u"NaklStredisko = '10'"_s);
    // Located again after filtering, since the filter can move the current row. M2 is in centre 10
    // and therefore still listed.
    ASSERT_TRUE(locate(u"M2"_s));
    prompt.clear();
    box->click();
    EXPECT_EQ(prompt.lastText(), u"Nejprve vypněte filtr!"_s);
    EXPECT_EQ(planOf(u"M2"_s), 4);
}

TEST_P(OutOfServiceTest, AFailureLeavesPlanAndFlagAsTheyWere)
{
    // No machine here has a VyrCislo, so with this rule on, the post that sets the flag is refused
    // after both questions were answered with Yes.
    requireSerialNumber();
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    r->findChild<QCheckBox *>(u"dbJeMimoProvoz"_s)->click();
    // Plan rows and flag succeed or fail together: when the machine cannot be posted, the plan has
    // to be there in full.
    EXPECT_EQ(planOf(u"M1"_s), 4);
    EXPECT_EQ(count(u"Zarazky"_s), 1);
    EXPECT_FALSE(machineValue(u"M1"_s, u"JeMimoProvoz"_s).toBool());
    // The dataset must also give up its edit, or the box would go on showing a state the table
    // does not have.
    EXPECT_FALSE(machines().isEditing());
    EXPECT_FALSE(machines().field(u"JeMimoProvoz"_s).asBool());
}

// Puts a machine back in service and moves its last-done dates by the days it stood out. The rows
// are laid out so that each reason not to shift, the kind's setting, a lock or another machine, is
// the sole difference from a row that does shift.
TEST_P(OutOfServiceTest, BackInServiceShiftsFilledDatesOfShiftingUnlockedKindsByTheDaysOut)
{
    // ZAMEK may shift as a kind; it is held back below by the lock on the machine's own row, which
    // keeps the two reasons apart.
    for (const auto &[kind, shifts] :
         {std::pair{u"POSUN"_s, true}, {u"STOJI"_s, false}, {u"ZAMEK"_s, true}})
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, kind},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 10},
                   {u"JeMimoProvozPosun"_s, shifts}});
    const QDateTime last = day(2024, 12, 20);
    for (const auto &[machine, kind, locked] : {std::tuple{u"M1"_s, u"POSUN"_s, false},
                                                {u"M1"_s, u"STOJI"_s, false},
                                                {u"M1"_s, u"ZAMEK"_s, true},
                                                {u"M2"_s, u"POSUN"_s, false}}) {
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, machine},
                   {u"IDstupneU"_s, kind},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"Interval"_s, 10},
                   {u"Zamek"_s, locked},
                   {u"PoslUdrzba"_s, last}});
    }
    insertRow(u"StrojeRadyStup"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Rada"_s, 1}, {u"DatumUdrzba1"_s, last}});
    // Out since 24 December, back on 3 January: ten days.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ?, JeMimoProvozDat = ?, DatumUdrzba1 = ?, "
              "DatDg2 = ? WHERE EvidCislo IN (?, ?)"_s,
              {true, day(2024, 12, 24), last, last, u"M1"_s, u"M2"_s});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    prompt.queueAnswer(Answer::Yes);
    r->findChild<QCheckBox *>(u"dbJeMimoProvoz"_s)->click();
    // 24 December to 3 January gives the 10 in the message; the question carries it before
    // anything is changed.
    EXPECT_TRUE(prompt.lastText().endsWith(u"Rozdíl dnů :10"_s)) << prompt.lastText().toStdString();
    // 20 December plus 10 days is 30 December, expected in the main series, the diagnostic date
    // and the further series alike.
    const QDateTime shifted = last.addDays(10);
    EXPECT_EQ(machineValue(u"M1"_s, u"DatumUdrzba1"_s).toDateTime(), shifted);
    EXPECT_EQ(machineValue(u"M1"_s, u"DatDg2"_s).toDateTime(), shifted);
    EXPECT_TRUE(machineValue(u"M1"_s, u"DatumUdrzba2"_s).isNull()) << "empty stays empty";
    EXPECT_EQ(value(u"SELECT DatumUdrzba1 FROM StrojeRadyStup WHERE EvidCislo = ?"_s, {u"M1"_s})
                  .toDateTime(),
              shifted);
    const auto lastOf = [this](const QString &machine, const QString &kind) {
        return value(u"SELECT PoslUdrzba FROM StrojeProf WHERE EvidCislostroje = ? AND "
                     "IDstupneU = ?"_s,
                     {machine, kind})
            .toDateTime();
    };
    EXPECT_EQ(lastOf(u"M1"_s, u"POSUN"_s), shifted);
    EXPECT_EQ(lastOf(u"M1"_s, u"STOJI"_s), last) << "a kind that does not shift";
    EXPECT_EQ(lastOf(u"M1"_s, u"ZAMEK"_s), last) << "a locked kind";
    EXPECT_EQ(lastOf(u"M2"_s, u"POSUN"_s), last) << "another machine";
    EXPECT_FALSE(machineValue(u"M1"_s, u"JeMimoProvoz"_s).toBool());
    // The day is cleared with the flag, so a later return cannot count from an old date.
    EXPECT_TRUE(machineValue(u"M1"_s, u"JeMimoProvozDat"_s).isNull());

    // Out today and back today: nothing asked.
    db().exec(u"UPDATE Stroje SET JeMimoProvozDat = ? WHERE EvidCislo = ?"_s,
              {day(2025, 1, 3), u"M2"_s});
    machines().refresh();
    ASSERT_TRUE(locate(u"M2"_s));
    prompt.clear();
    r->findChild<QCheckBox *>(u"dbJeMimoProvoz"_s)->click();
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_FALSE(machineValue(u"M2"_s, u"JeMimoProvoz"_s).toBool());
    // M2 is back in service with its date still at 20 December.
    EXPECT_EQ(machineValue(u"M2"_s, u"DatumUdrzba1"_s).toDateTime(), last);
}

TEST_P(OutOfServiceTest, BulkItemsSkipMachinesInTheTargetStateAndAReturnBeforeTheDayShiftsNothing)
{
    // M2 has been out since 1 December. It is listed all the same, so the bulk item has to
    // recognise it and leave its day and plan alone.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ?, JeMimoProvozDat = ? WHERE EvidCislo = ?"_s,
              {true, day(2024, 12, 1), u"M2"_s});
    db().exec(u"UPDATE Stroje SET DatumUdrzba1 = ?"_s, {day(2024, 11, 1)});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    // The filter selects the machines in service: each one taken out drops out of it.
    r->filter()->applyText(u"JeMimoProvoz = false OR EvidCislo = 'M2'"_s);
    QMenu menu;
    tools(*r)->addToList(menu);
    // Sets which items are shown and enabled, as opening the menu would; the check below relies on
    // it.
    tools(*r)->prepare();
    QAction *out = action(menu, u"HromadneJeMimoProvozCheck"_s);
    ASSERT_TRUE(out && out->isVisible() && out->isEnabled());
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    // The day picker opens during the run; its label tells which of the two bulk items asked for
    // the day.
    whenModalShows([](QWidget &picker) {
        auto &date = static_cast<machines::TfrmVyberDatum &>(picker);
        EXPECT_EQ(date.label()->text(), u"Je mimo provoz"_s);
        date.setDate(QDate(2024, 12, 28));
        date.accept();
    });
    out->trigger();
    // The question counts the listed machines, 3, including M2, which is then skipped.
    EXPECT_TRUE(prompt.texts().at(0).endsWith(u"Počet strojů ve výběru: 3"_s))
        << prompt.texts().at(0).toStdString();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_EQ(planOf(u"M1"_s), 0);
    EXPECT_EQ(count(u"Zarazky"_s), 0);
    for (const QString &machine : {u"M1"_s, u"N1"_s}) {
        // N1 had no plan rows, yet it gets the flag and the day like M1.
        EXPECT_TRUE(machineValue(machine, u"JeMimoProvoz"_s).toBool()) << machine.toStdString();
        EXPECT_EQ(machineValue(machine, u"JeMimoProvozDat"_s).toDateTime(), day(2024, 12, 28));
    }
    EXPECT_EQ(machineValue(u"M2"_s, u"JeMimoProvozDat"_s).toDateTime(), day(2024, 12, 1))
        << "already out: skipped";
    EXPECT_EQ(planOf(u"M2"_s), 4) << "already out: its plan is not touched";

    // Back on 20 December with the shift: before M1's day out nothing moves.
    r->filter()->applyText(u"JeMimoProvoz = true"_s);
    prompt.clear();
    // Returning takes three confirmations here, one more than taking out.
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    whenModalShows([](QWidget &picker) {
        auto &date = static_cast<machines::TfrmVyberDatum &>(picker);
        EXPECT_EQ(date.label()->text(), u"Zprovoznění"_s);
        // Earlier than the day M1 went out, which would make a negative number of days.
        date.setDate(QDate(2024, 12, 20));
        date.accept();
    });
    action(menu, u"HromadneJeMimoProvozUncheck"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    for (const QString &machine : {u"M1"_s, u"M2"_s, u"N1"_s})
        EXPECT_FALSE(machineValue(machine, u"JeMimoProvoz"_s).toBool()) << machine.toStdString();
    // The flag is cleared, but the date stays at 1 November instead of moving back by 8 days.
    EXPECT_EQ(machineValue(u"M1"_s, u"DatumUdrzba1"_s).toDateTime(), day(2024, 11, 1));
    // 1 November plus 19 days is 20 November, so the days are worked out for each machine and not
    // once for the whole list.
    EXPECT_EQ(machineValue(u"M2"_s, u"DatumUdrzba1"_s).toDateTime(), day(2024, 11, 20))
        << "out on 1 December, back on the 20th: 19 days";
}

// The listed machines taken out at once from the list: M1 and N1, M2 left
// in service.
class BulkOutOfServiceTest : public OutOfServiceTest
{
protected:
    // Runs the service directly on the filtered list, without the menu and the date dialog. An
    // exception from the service passes through to the caller, which the test with a held row
    // depends on; a failed assertion here returns from this helper alone.
    void takeOutM1AndN1()
    {
        machines::TfrmStroje *r = openRegister();
        ASSERT_TRUE(r);
        r->filter()->applyText(u"EvidCislo = 'M1' OR EvidCislo = 'N1'"_s);
        machines::card::OutOfService service(*context->modules, prompt, clock);
        // Stands in for the picker with a fixed day, so no modal handler is needed.
        service.chooseDate = [](const QString &) { return QDate(2024, 12, 28); };
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        service.takeOutListed(machines(), u"Je mimo provoz"_s);
    }
};

// A listed machine's plan rows are those its own cursor shows, keys compared
// as the tables' indices compare them: rows under its number typed in lower
// case go with it; another machine's rows stay.
TEST_P(BulkOutOfServiceTest, RemovesTheRowsUnderTheListedNumbersInAnyCase)
{
    // The rows belong to M1 in lower case and to another kind than the base rows, so they are
    // additional rows and not duplicates of the planned item.
    const QVariantMap item{{u"IDstroje"_s, u"m1"_s}, {u"IDprof"_s, u"KAL60"_s}, {u"ProfPC"_s, 1}};
    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"m1"_s},
               {u"DruhUdrzby"_s, u"KAL60"_s},
               {u"Nazev"_s, u"Plán"_s},
               {u"PC"_s, 1}});
    QVariantMap profession = item;
    profession[u"KodProfs"_s] = u"ELE"_s;
    insertRow(u"PlanProfs"_s, profession);
    QVariantMap material = item;
    material[u"KodMat"_s] = u"MAT1"_s;
    insertRow(u"PlanMat"_s, material);
    takeOutM1AndN1();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    // Both spellings are counted, so the sum is 0 only if every row is gone, whether or not a
    // backend's own comparison minds the case.
    EXPECT_EQ(planOf(u"M1"_s) + planOf(u"m1"_s), 0);
    EXPECT_EQ(planOf(u"M2"_s), 4);
    EXPECT_EQ(count(u"Zarazky"_s), 0);
    for (const QString &machine : {u"M1"_s, u"N1"_s}) {
        EXPECT_TRUE(machineValue(machine, u"JeMimoProvoz"_s).toBool()) << machine.toStdString();
        EXPECT_EQ(machineValue(machine, u"JeMimoProvozDat"_s).toDateTime(), day(2024, 12, 28));
    }
    // M2 lies outside the filter, so neither its plan nor its flag may change.
    EXPECT_FALSE(machineValue(u"M2"_s, u"JeMimoProvoz"_s).toBool());
    EXPECT_TRUE(machineValue(u"M2"_s, u"JeMimoProvozDat"_s).isNull());
}

// With the machines' journal on, each machine taken out is journaled as its
// own edit journals it.
TEST_P(BulkOutOfServiceTest, TheJournalGetsEachMachineTakenOut)
{
    db().exec(u"UPDATE Param SET JouStroje = ?"_s, {true});
    takeOutM1AndN1();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    for (const QString &machine : {u"M1"_s, u"N1"_s}) {
        EXPECT_TRUE(machineValue(machine, u"JeMimoProvoz"_s).toBool()) << machine.toStdString();
        // Asks for at least one row, leaving open how many entries an edit writes.
        EXPECT_GT(rowsOf(u"JouStroje"_s, u"EvidCislo"_s, machine), 0) << machine.toStdString();
    }
    // A journal row for M2 would mean that a machine outside the list had been written.
    EXPECT_EQ(rowsOf(u"JouStroje"_s, u"EvidCislo"_s, u"M2"_s), 0);
}

// A plan row another workstation holds for editing: nothing changes.
TEST_P(BulkOutOfServiceTest, APlanRowHeldElsewhereChangesNothing)
{
    // A second connection plays the other workstation. The lock object lives to the end of the
    // test, so the row stays held during the whole run.
    const std::unique_ptr<core::db::Connection> other = openSecond();
    core::data::RowLock lock(*other);
    lock.acquire(u"Plan"_s,
                 {value(u"SELECT row_seq FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M1"_s})});
    EXPECT_ANY_THROW(takeOutM1AndN1());
    EXPECT_EQ(planOf(u"M1"_s), 4);
    EXPECT_EQ(count(u"Zarazky"_s), 1);
    // N1 has no plan row that could be held, yet it stays in service as well: one held row stops
    // the whole list.
    for (const QString &machine : {u"M1"_s, u"N1"_s})
        EXPECT_FALSE(machineValue(machine, u"JeMimoProvoz"_s).toBool()) << machine.toStdString();
}

// Adds nothing to the base; the separate name gives these tests a suite, and an instantiation, of
// their own.
class BulkEditTest : public MachineCardTest
{ };

TEST_P(BulkEditTest, ChangesEveryFilteredMachineOnceAndNoneWhenARuleRefusesOne)
{
    // Every machine gets a VyrCislo, so that later only the one whose number is removed breaks the
    // rule.
    db().exec(u"UPDATE Stroje SET Umisteni = ?, VyrCislo = ?"_s, {u"A"_s, u"S"_s});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    machines::MachineDetailTab *card = detail(*r);
    EXPECT_FALSE(card->bulkEditOffered()) << "not with the filter off";
    r->filter()->applyText(u"Umisteni = 'A'"_s);
    EXPECT_TRUE(card->bulkEditOffered());
    ASSERT_TRUE(locate(u"M1"_s));
    auto *location = r->findChild<ui::forms::FieldEditor *>(u"edtUmisteni"_s);
    ASSERT_TRUE(location);
    machines().edit();
    // Left unposted on purpose: the bulk edit has to post the card's own change before it can
    // spread the value.
    machines().field(u"Umisteni"_s).setValue(u"B"_s);
    prompt.queueAnswer(Answer::Yes);
    card->miHromEditClick(location);
    // M1 moved to B with its own post and so left the filter on A; M2 and N1 remain to be counted.
    EXPECT_TRUE(prompt.texts().at(0).endsWith(u"Počet strojů ve výběru: 2"_s))
        << prompt.texts().at(0).toStdString();
    EXPECT_TRUE(prompt.texts().at(0).contains(u"[Umisteni]"_s));
    EXPECT_EQ(machineValue(u"M1"_s, u"Umisteni"_s).toString(), u"B"_s);
    // M1 went with its own post; each of the others left the filter when changed.
    for (const QString &machine : {u"M1"_s, u"M2"_s, u"N1"_s})
        EXPECT_EQ(machineValue(machine, u"Umisteni"_s).toString(), u"B"_s) << machine.toStdString();

    // A machine the rules refuse: none changes.
    requireSerialNumber();
    // M1 and M2 keep their number and would be accepted. The filter lists all three, so the run
    // meets the one that is refused.
    db().exec(u"UPDATE Stroje SET VyrCislo = NULL WHERE EvidCislo = ?"_s, {u"N1"_s});
    r->filter()->applyText(u"NaklStredisko <> '99'"_s);
    machines().refresh();
    ASSERT_TRUE(locate(u"M1"_s));
    auto *maker = r->findChild<ui::forms::FieldEditor *>(u"edtVyrobce"_s);
    machines().edit();
    machines().field(u"Vyrobce"_s).setValue(u"ACME"_s);
    // M1 holds the value before the bulk edit starts and is the 1 counted at the end. A higher
    // count would mean that M2 had been changed before N1 was refused.
    machines().post();
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    card->miHromEditClick(maker);
    // The text within the quotes is the caption stored by requireSerialNumber.
    EXPECT_TRUE(prompt.texts().contains(u"Zadejte 'Výrobní číslo' !"_s));
    EXPECT_TRUE(prompt.lastText().contains(u"N1"_s)) << prompt.lastText().toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE Vyrobce = ?"_s, {u"ACME"_s}).toInt(), 1)
        << "only the machine edited by hand";
}

// A field no machine rule needs is written by one statement over the listed
// machines; the tables end as editing and posting each machine leaves them.
TEST_P(BulkEditTest, AFieldWithoutRulesEndsAsEditingEachListedMachine)
{
    struct Case
    {
        QString field;
        QVariant value;
    };
    const Case cases[] = {
        {u"Vyrobce"_s, u"ACME"_s}, {u"Interval1"_s, 14},      {u"DatumUdrzba1"_s, day(2025, 1, 31)},
        {u"Bool01"_s, true},       {u"CountGrp"_s, u"LIS"_s},
    };
    insertRow(u"CisSkupStroj"_s,
              {{u"Skupina"_s, u"LIS"_s}, {u"Nazev"_s, u"Lisy"_s}, {u"JeAutomatKod"_s, true}});
    // M2 already has two of the values, which brings the unchanged machine into the comparison.
    db().exec(u"UPDATE Stroje SET Vyrobce = ?, Interval1 = 14 WHERE EvidCislo = ?"_s,
              {u"ACME"_s, u"M2"_s});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->filter()->applyText(u"NaklStredisko = '10'"_s);
    // Reads all columns in a fixed order, so columns that an edit fills as a side effect are
    // compared too, not just the field that was set.
    const auto table = [this] {
        QList<QVariantList> rows;
        QSqlQuery read = db().exec(u"SELECT * FROM Stroje ORDER BY row_seq"_s);
        while (read.next()) {
            QVariantList row;
            for (int i = 0; i < read.record().count(); ++i)
                row.append(read.value(i));
            rows.append(row);
        }
        return rows;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        db().beginTransaction();
        // The numbers are collected before the loop, so posting inside it cannot disturb the walk.
        for (const QString &number : machines::card::MachineWrite::listedNumbers(machines())) {
            ASSERT_TRUE(locate(number));
            // A machine that already has the value is not posted, as a post could touch other
            // columns and spoil the expected table.
            if (machines().field(c.field).value() == c.value)
                continue;
            machines().edit();
            machines().field(c.field).setValue(c.value);
            machines().post();
        }
        const QList<QVariantList> expected = table();
        db().rollback();
        // The dataset still holds the rolled back values; the bulk edit must start from what the
        // table has.
        machines().refresh();

        int posted = 0;
        // Attached after the first run, so its posts are not counted. The subscription object has
        // to stay alive, as it is what keeps the handler attached.
        const core::data::Subscription counting =
            machines().events.beforePost.attach([&posted](core::data::Dataset &) { ++posted; });
        prompt.queueAnswer(Answer::Yes);
        EXPECT_TRUE(machines::card::BulkEdit(module<core::modules::TDM>(), prompt)
                        .HromadnaZmena(c.field, c.value));
        EXPECT_EQ(table(), expected);
        // Zero posts proves that the shorter way was taken; the equal tables alone would not show
        // it.
        EXPECT_EQ(posted, 0) << "no machine edited one by one";
    }
}

// A numbering group the code list lacks is refused as editing the first
// listed machine refuses it, and no machine changes.
TEST_P(BulkEditTest, AGroupOutsideTheCodeListChangesNone)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->filter()->applyText(u"NaklStredisko = '10'"_s);
    prompt.queueAnswer(Answer::Yes);
    // No row for the group XXX was stored, so the value fails the check. The exception reaches the
    // caller after the messages were shown.
    EXPECT_THROW(machines::card::BulkEdit(module<core::modules::TDM>(), prompt)
                     .HromadnaZmena(u"CountGrp"_s, u"XXX"_s),
                 core::data::Abort);
    EXPECT_TRUE(prompt.texts().contains(u"Skupina není v číselníku."_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompt.lastText().contains(u"Nic nebylo změněno."_s))
        << prompt.lastText().toStdString();
    // No machine had a group before, so a single one here would be a leftover of the refused
    // change.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE CountGrp IS NOT NULL"_s).toInt(), 0);
}

// A listed machine another workstation edits: nothing changes, and the
// message names it, as when each machine is edited.
TEST_P(BulkEditTest, AMachineHeldElsewhereChangesNone)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->filter()->applyText(u"NaklStredisko = '10'"_s);
    const std::unique_ptr<core::db::Connection> other = openSecond();
    core::data::RowLock lock(*other);
    // The lock is on M2, the second of the two listed machines; the count of 0 below shows that M1
    // was not changed either.
    lock.acquire(u"Stroje"_s,
                 {value(u"SELECT row_seq FROM Stroje WHERE EvidCislo = ?"_s, {u"M2"_s})});
    prompt.queueAnswer(Answer::Yes);
    EXPECT_ANY_THROW(machines::card::BulkEdit(module<core::modules::TDM>(), prompt)
                         .HromadnaZmena(u"Vyrobce"_s, u"ACME"_s));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE Vyrobce = ?"_s, {u"ACME"_s}).toInt(), 0);
}

// Sets a template VZ against M1, with overlapping and differing details: VZ has the kinds MAZ and
// OPR and the partners 101 and 102, M1 the repair MOJE and the partners 102 and 109. From what M1
// ends up with, a test can tell replacing from adding.
class TemplateCopyTest : public MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Several of these values must not reach the target in a copy: the name, the template flag
        // and the sequence 9. The others are there to be taken over.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"VZ"_s},
                   {u"Nazev"_s, u"Vzor"_s},
                   {u"JeVzor"_s, true},
                   {u"JeNastroj"_s, true},
                   {u"Bool01"_s, true},
                   {u"Vyrobce"_s, u"Vzorovna"_s},
                   {u"NaklStredisko"_s, u"77"_s},
                   {u"NazevUdrzba1"_s, u"KAL30"_s},
                   {u"PCUdrzba1"_s, 9},
                   {u"ParentID"_s, 42},
                   {u"DatumUdrzba1"_s, day(2024, 5, 5)}});
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"VZ"_s},
                   {u"IDstupneU"_s, u"MAZ"_s},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"Interval"_s, 7},
                   {u"PoslUdrzba"_s, day(2024, 6, 1)}});
        // A repair on the template's side, to show that repairs stay behind in both modes.
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"VZ"_s},
                   {u"IDstupneU"_s, u"OPR"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Interval"_s, 1}});
        insertRow(u"StrojePartneri"_s, {{u"EvidCisloStroje"_s, u"VZ"_s}, {u"Kod"_s, 101}});
        insertRow(u"StrojePartneri"_s, {{u"EvidCisloStroje"_s, u"VZ"_s}, {u"Kod"_s, 102}});
        // The target has a repair row and a partner of its own.
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"M1"_s},
                   {u"IDstupneU"_s, u"MOJE"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Interval"_s, 1}});
        insertRow(u"StrojePartneri"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"Kod"_s, 102}});
        insertRow(u"StrojePartneri"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"Kod"_s, 109}});
        db().exec(u"UPDATE Stroje SET Vyrobce = ? WHERE EvidCislo = ?"_s, {u"Můj"_s, u"M1"_s});
    }

    // Runs a list item choosing the template in the picker.
    void runItem(machines::TfrmStroje &r, const QString &item, const QString &pattern)
    {
        QMenu menu;
        tools(r)->addToList(menu);
        tools(r)->prepare();
        whenModalShows([this, pattern](QWidget &picker) {
            // The picker works on fftStrojeAll of another module, so choosing the template does
            // not move the register away from the target machine.
            auto &all = module<core::modules::TDMrep>().fftStrojeAll;
            ASSERT_TRUE(all.locate(u"EvidCislo"_s, {pattern}));
            static_cast<QDialog &>(picker).accept();
        });
        action(menu, item)->trigger();
    }

    // Sorted by kind, so the lists can be compared as they are whatever the order of insertion. An
    // empty list means that the machine has no kinds.
    QStringList kindsOf(const QString &machine)
    {
        QStringList kinds;
        auto rows = db().select(
            u"SELECT IDstupneU FROM StrojeProf WHERE EvidCislostroje = ? ORDER BY IDstupneU"_s,
            {machine});
        while (rows->next())
            kinds.append(rows->value(0).toString());
        return kinds;
    }
    // A partner stored twice would appear twice, so this also guards against duplicates.
    QStringList partnersOf(const QString &machine)
    {
        QStringList codes;
        auto rows = db().select(
            u"SELECT Kod FROM StrojePartneri WHERE EvidCisloStroje = ? ORDER BY Kod"_s, {machine});
        while (rows->next())
            codes.append(rows->value(0).toString());
        return codes;
    }
};

// Copy mode overwrites: filled columns of M1 give way to the template's, and its details are
// replaced. The column list decides what is taken over, with the name, the sequence and the
// template flag left out.
TEST_P(TemplateCopyTest, CopyTakesTheListedColumnsAndReplacesTheDetailsWithoutRepairs)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    prompt.queueAnswer(Answer::Yes);
    runItem(*r, u"Kopie1"_s, u"VZ"_s);
    EXPECT_TRUE(prompt.texts().at(0).startsWith(u"Opravdu kopírovat"_s));
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_EQ(machineValue(u"M1"_s, u"Nazev"_s).toString(), u"Lis"_s) << "the name is kept";
    EXPECT_EQ(machineValue(u"M1"_s, u"Vyrobce"_s).toString(), u"Vzorovna"_s);
    EXPECT_EQ(machineValue(u"M1"_s, u"NaklStredisko"_s).toString(), u"77"_s);
    EXPECT_EQ(machineValue(u"M1"_s, u"ParentID"_s).toInt(), 42);
    EXPECT_EQ(machineValue(u"M1"_s, u"DatumUdrzba1"_s).toDateTime(), day(2024, 5, 5));
    EXPECT_EQ(machineValue(u"M1"_s, u"PCUdrzba1"_s).toInt(), 0) << "not copied";
    EXPECT_FALSE(machineValue(u"M1"_s, u"JeVzor"_s).toBool());
    // The target remembers the number of the template it was made from.
    EXPECT_EQ(machineValue(u"M1"_s, u"VzorEvidCislo"_s).toString(), u"VZ"_s);
    EXPECT_EQ(kindsOf(u"M1"_s), QStringList{u"MAZ"_s}) << "repairs removed, never copied";
    // M1 has a single kind left, so this reads that row: the assignment is copied, the template's
    // last date of 1 June is not.
    EXPECT_TRUE(value(u"SELECT PoslUdrzba FROM StrojeProf WHERE EvidCislostroje = ?"_s, {u"M1"_s})
                    .isNull());
    // 109 was M1's own and is gone; 102 was on both sides and is there once.
    EXPECT_EQ(partnersOf(u"M1"_s), (QStringList{u"101"_s, u"102"_s}));
    EXPECT_EQ(partnersOf(u"VZ"_s), (QStringList{u"101"_s, u"102"_s})) << "the template stays";
}

// Fill-in mode writes into empty columns and adds absent details, removing none. Flags are the
// exception, as a stored false cannot be told from a value not filled in.
TEST_P(TemplateCopyTest, FillInKeepsFilledValuesButTakesTheFlagsAndAddsWhatIsMissing)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    prompt.queueAnswer(Answer::Yes);
    runItem(*r, u"Kopie2"_s, u"VZ"_s);
    EXPECT_TRUE(prompt.texts().at(0).startsWith(u"Opravdu doplnit"_s));
    EXPECT_EQ(machineValue(u"M1"_s, u"Vyrobce"_s).toString(), u"Můj"_s);
    EXPECT_EQ(machineValue(u"M1"_s, u"NaklStredisko"_s).toString(), u"10"_s);
    EXPECT_EQ(machineValue(u"M1"_s, u"NazevUdrzba1"_s).toString(), u"KAL30"_s) << "was empty";
    // M1 had this stored as false from SetUp, and it still takes the template's true.
    EXPECT_TRUE(machineValue(u"M1"_s, u"JeNastroj"_s).toBool());
    EXPECT_TRUE(machineValue(u"M1"_s, u"Bool01"_s).toBool());
    // M1's own repair stays, MAZ is added and the template's repair OPR is left out.
    EXPECT_EQ(kindsOf(u"M1"_s), (QStringList{u"MAZ"_s, u"MOJE"_s}));
    // 101 is added to the existing 102 and 109; the shared 102 is not doubled.
    EXPECT_EQ(partnersOf(u"M1"_s), (QStringList{u"101"_s, u"102"_s, u"109"_s}));
}

TEST_P(TemplateCopyTest, RefusedOntoItselfAndInTheSubtreeView)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"VZ"_s));
    // Template and target are the same machine. Replacing the details would begin by removing the
    // very rows to be copied.
    runItem(*r, u"Kopie1"_s, u"VZ"_s);
    EXPECT_EQ(prompt.lastText(), u"Vzor nelze kopírovat sám na sebe."_s);
    EXPECT_EQ(partnersOf(u"VZ"_s), (QStringList{u"101"_s, u"102"_s}));
    EXPECT_EQ(kindsOf(u"VZ"_s), (QStringList{u"MAZ"_s, u"OPR"_s}));

    ASSERT_TRUE(locate(u"M1"_s));
    machines::card::TemplateCopy copy(*context->modules, prompt);
    // The last argument says that the register shows the details of a node; the refusal comes even
    // though the template is valid.
    EXPECT_FALSE(copy.run(machines::card::TemplateCopy::Mode::Copy, u"VZ"_s, true));
    EXPECT_EQ(prompt.lastText(), u"Kopii podle vzoru nelze provést při zobrazení detailů uzlu."_s);
    // The template can vanish between being picked and being copied, so run looks for it again and
    // gives false.
    EXPECT_FALSE(copy.run(machines::card::TemplateCopy::Mode::Copy, u"ZMIZEL"_s, false));
    EXPECT_EQ(prompt.lastText(), u"Vzor ZMIZEL již neexistuje."_s);
    EXPECT_EQ(kindsOf(u"M1"_s), QStringList{u"MOJE"_s});
}

// Adds nothing to the base. The suite name is used again by the tests in the later namespace
// blocks, which work on the same three machines.
class ListToolsTest : public MachineCardTest
{ };

TEST_P(ListToolsTest, NameCleaningJoinsBrokenNamesAndCountsTheFixes)
{
    // Holds blanks at both ends and a line break inside. The break is taken out with nothing in
    // its place, which makes Lisvelký one word, and the ends are trimmed.
    db().exec(u"UPDATE Stroje SET Nazev = ? WHERE EvidCislo = ?"_s,
              {u" Lis\r\nvelký \t"_s, u"M1"_s});
    db().exec(u"UPDATE Stroje SET Nazev = ? WHERE EvidCislo = ?"_s, {u"Fréza\n"_s, u"M2"_s});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    QMenu menu;
    tools(*r)->addToList(menu);
    tools(*r)->prepare();
    action(menu, u"OdstranitWhiteSpaces"_s)->trigger();
    // N1 was in order and is not counted, so 2 is the number of changed names and not of machines
    // visited.
    EXPECT_EQ(prompt.lastText(), u"Celkem opraveno položek : 2"_s);
    EXPECT_EQ(machineValue(u"M1"_s, u"Nazev"_s).toString(), u"Lisvelký"_s);
    EXPECT_EQ(machineValue(u"M2"_s, u"Nazev"_s).toString(), u"Fréza"_s);
    EXPECT_EQ(machineValue(u"N1"_s, u"Nazev"_s).toString(), u"Vrták"_s);
}

TEST_P(ListToolsTest, TheJournalOpensOnlyForAMachineWithJournalRows)
{
    QStringList opened;
    // Replaces the journal window by a command that records its argument, so the test sees what
    // would be opened without opening it.
    window->shell().screens.replace(
        {u"TfrmJournal"_s, core::ScreenKind::Command, {}, {}, [&opened](const QString &argument) {
             opened.append(argument);
             return true;
         }});
    insertRow(u"JouStroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Stav"_s, u"New"_s}});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_FALSE(tools(*r)->showJournal(u"M1"_s));
    EXPECT_TRUE(tools(*r)->showJournal(u"M2"_s));
    // One entry shows that M1 opened nothing. The argument carries the journal table and the
    // machine number, parted by a tab.
    EXPECT_EQ(opened, QStringList{u"JouStroje\tM2"_s});
}

TEST_P(ListToolsTest, TheCardPrintsTheBuiltInCardAndAStoredLayout)
{
    db().exec(u"UPDATE Stroje SET VyrCislo = ? WHERE EvidCislo = ?"_s, {u"SN-77"_s, u"M1"_s});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    r->findChild<QPushButton *>(u"btnKarta"_s)->click();
    // The words are taken from the printed PDF, so the whole way from the button to the finished
    // page is covered.
    QString printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(printed.contains(u"M1"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"SN-77"_s)) << printed.toStdString();

    // Starts from the built-in layout with one label changed; everything else, the bound fields
    // included, stays as it was.
    reporting::ReportLayout stored = machines::MachineCardPrint::builtIn();
    stored.detail.element(u"lblVyrCislo"_s)->text = u"Sériové číslo stroje"_s;
    prints->templates().saveLayout(u"KartaS"_s, u"KartaS"_s, stored);
    // The same button finds the stored layout under KartaS and uses it instead of the built-in
    // one.
    r->findChild<QPushButton *>(u"btnKarta"_s)->click();
    printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(printed.contains(u"Sériové číslo stroje"_s)) << printed.toStdString();
    // The data must still be printed, not just the changed label.
    EXPECT_TRUE(printed.contains(u"SN-77"_s)) << printed.toStdString();
}

} // namespace

// googletest expands these when the program starts, so tests of the same suites further down in
// this file are covered as well. A second instantiation is not needed there.
VELMARIS_INSTANTIATE_BACKENDS(SteppedSlotTest);
VELMARIS_INSTANTIATE_BACKENDS(OutOfServiceTest);
VELMARIS_INSTANTIATE_BACKENDS(BulkOutOfServiceTest);
VELMARIS_INSTANTIATE_BACKENDS(BulkEditTest);
VELMARIS_INSTANTIATE_BACKENDS(TemplateCopyTest);
VELMARIS_INSTANTIATE_BACKENDS(ListToolsTest);

} // namespace cardtest

namespace cardtest {
namespace {

// Stores four FormEditor rows, one for each designer tab: a page, a button, a field and a plain
// label. Label1 starts hidden. LMDButton17 gets no row here, so it serves as the control that the
// designer does not know.
class DesignerTest : public MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        int index = 0;
        for (const auto &[name, button, edit, visible] :
             {std::tuple{u"TabSheet1"_s, u""_s, u""_s, true},
              {u"btnKarta"_s, u"Karta"_s, u""_s, true},
              {u"edtVyrobce"_s, u""_s, u"Vyrobce"_s, true},
              {u"Label1"_s, u""_s, u""_s, false}}) {
            insertRow(u"FormEditor"_s,
                      {{u"Lang"_s, 1},
                       {u"Form"_s, u"frmStroje"_s},
                       {u"Index"_s, ++index},
                       {u"Name"_s, name},
                       {u"Button"_s, button},
                       {u"DBEdit"_s, edit},
                       {u"Visible"_s, visible}});
        }
    }

    // Reads the stored setting, not whether the control can be seen at the moment.
    bool visible(const QString &name)
    {
        return value(u"SELECT Visible FROM FormEditor WHERE Form = 'frmStroje' AND Name = ?"_s,
                     {name})
            .toBool();
    }
};

TEST_P(DesignerTest, ASelectionMovesToItsKindsTabAndVisibleFollowsTheFirstControl)
{
    struct Case
    {
        QString name, button, edit;
        int tab;
    };
    // The order of the checks shows in the mixed cases: a field text gives 4 even with a button
    // text beside it, a button text gives 3 even for a name beginning with Tab, such a name alone
    // gives 2, and anything else 1.
    for (const Case &c : {Case{u"Label1"_s, {}, {}, 1}, Case{u"TabSheet3"_s, {}, {}, 2},
                          Case{u"TabX"_s, u"b"_s, {}, 3}, Case{u"btn"_s, u"b"_s, u"f"_s, 4},
                          Case{u"TabY"_s, {}, u"f"_s, 4}})
        EXPECT_EQ(ui::kit::DesignerVisibility::tabFor(c.name, c.button, c.edit), c.tab)
            << c.name.toStdString();
    ui::kit::DesignerVisibility rows(db(), 1, u"frmStroje"_s);
    EXPECT_EQ(rows.tabOf(u"TabSheet1"_s), 2);
    EXPECT_EQ(rows.tabOf(u"btnKarta"_s), 3);
    EXPECT_EQ(rows.tabOf(u"edtVyrobce"_s), 4);
    EXPECT_EQ(rows.tabOf(u"Label1"_s), 1);
    // 0 stands for a control without a row, distinct from the tabs 1 to 4.
    EXPECT_EQ(rows.tabOf(u"LMDButton17"_s), 0);

    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    auto *menu = r->findChild<ui::forms::VisibilityDesignerMenu *>();
    ASSERT_TRUE(menu);
    menu->prepare({u"LMDButton17"_s});
    EXPECT_FALSE(menu->visibleItem()->isVisible()) << "no row: no item";

    // Three selected, the first visible: all three hidden, the mark kept.
    menu->prepare({u"btnKarta"_s, u"edtVyrobce"_s, u"Label1"_s});
    ASSERT_TRUE(menu->visibleItem()->isVisible());
    EXPECT_TRUE(menu->visibleItem()->isChecked());
    menu->visibleItem()->trigger();
    for (const QString &name : {u"btnKarta"_s, u"edtVyrobce"_s, u"Label1"_s})
        EXPECT_FALSE(visible(name)) << name.toStdString();
    // The page was not part of the selection.
    EXPECT_TRUE(visible(u"TabSheet1"_s));

    menu->prepare({u"Label1"_s});
    EXPECT_FALSE(menu->visibleItem()->isChecked());
    menu->visibleItem()->trigger();
    EXPECT_TRUE(visible(u"Label1"_s));
    // The mark follows the new state without another prepare.
    EXPECT_TRUE(menu->visibleItem()->isChecked());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DesignerTest);

} // namespace cardtest

namespace cardtest {
namespace {

TEST_P(ListToolsTest, TheToolFlagSaysWhatTheChangeMeansAndStoresIt)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    auto *tool = r->findChild<ui::forms::FieldEditor *>(u"edtJeNastroj"_s);
    ASSERT_TRUE(tool);
    // The field editor wraps the real check box, and that is the widget a user clicks.
    auto *box = qobject_cast<QCheckBox *>(tool->editor());
    ASSERT_TRUE(box);
    ASSERT_TRUE(locate(u"N1"_s));
    // N1 starts as a tool, so the first click takes the flag away and the second sets it again;
    // each direction has its own message.
    box->click();
    EXPECT_EQ(prompt.lastText(), u"Tímto příznakem měníte NÁSTROJ na STROJ."_s);
    // Read from the table right after the click, with no save in between.
    EXPECT_FALSE(machineValue(u"N1"_s, u"JeNastroj"_s).toBool()) << "stored at once";
    box->click();
    EXPECT_EQ(prompt.lastText(), u"Tímto příznakem nastavujete NÁSTROJ."_s);
    EXPECT_TRUE(machineValue(u"N1"_s, u"JeNastroj"_s).toBool());
}

} // namespace
} // namespace cardtest

namespace cardtest {
namespace {

TEST_P(ListToolsTest, CostsSetAlwaysOnAreReadWheneverTheCardShowsAndTheLampIsGone)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    auto *lamp = r->findChild<QPushButton *>(u"LEDButton1"_s);
    ASSERT_TRUE(lamp);
    // Costs are not read merely because the card is open; the lamp switches the query on and off.
    EXPECT_FALSE(module<core::modules::TDM>().ffqNaklady.isActive());
    lamp->click();
    EXPECT_TRUE(module<core::modules::TDM>().ffqNaklady.isActive()) << "the lamp reads them";
    lamp->click();
    EXPECT_FALSE(module<core::modules::TDM>().ffqNaklady.isActive());

    db().exec(u"UPDATE Param SET ffqNaklady = ?"_s, {true});
    // The setting is changed while the card is open, so the test leaves the tab and comes back to
    // make the card show again.
    r->showTab(u"TabSheet15"_s);
    r->showTab(u"TabSheet1"_s);
    EXPECT_TRUE(module<core::modules::TDM>().ffqNaklady.isActive());
    // With the costs read at every showing, there is nothing left for the lamp to switch.
    EXPECT_TRUE(lamp->isHidden());
}

} // namespace
} // namespace cardtest

namespace cardtest {
namespace {

TEST_P(ListToolsTest, ASlotsPictogramShowsOverItsGroupWhilePiktogramIsOn)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    machines::MachineDetailTab *card = detail(*r);
    card->showPictogram(3);
    EXPECT_TRUE(card->pictogramPanel()->isVisible());
    // The panel carries its slot number as a property, which tells which slot's pictogram it
    // stands for.
    EXPECT_EQ(card->pictogramPanel()->property("slot").toInt(), 3);
    auto *item = r->findChild<QAction *>(u"Piktogram"_s);
    ASSERT_TRUE(item && item->isChecked()) << "on by default";
    item->setChecked(false);
    EXPECT_FALSE(card->pictogramPanel()->isVisible());
    // Asking for a pictogram while the item is off must not bring the panel back.
    card->showPictogram(2);
    EXPECT_FALSE(card->pictogramPanel()->isVisible());
    EXPECT_FALSE(registry->value(u"TfrmStroje/Piktogram"_s).toBool()) << "remembered";
}

} // namespace
} // namespace cardtest

namespace cardtest {
namespace {

TEST_P(ListToolsTest, TheInstallationsWalksFillTheWarrantyEndAndGiveSharedIdsNewOnes)
{
    // M1 has a date and a period of 1 month. M2 has the date without a period and N1 neither, so
    // one machine changes.
    db().exec(u"UPDATE Stroje SET DatumInstalace = ?, ZarucniDoba = ? WHERE EvidCislo = ?"_s,
              {day(2024, 1, 31), 1, u"M1"_s});
    db().exec(u"UPDATE Stroje SET DatumInstalace = ? WHERE EvidCislo = ?"_s,
              {day(2024, 1, 31), u"M2"_s});
    db().exec(u"UPDATE Stroje SET ID = ?"_s, {5});
    machines::card::MachineWalks walks(module<core::modules::TDM>().context());
    EXPECT_EQ(walks.fillWarrantyEnd().changed, 1);
    // 31 January plus one month would be 31 February; 2024 is a leap year, so the day is cut to
    // 29.
    EXPECT_EQ(machineValue(u"M1"_s, u"Date01"_s).toDateTime(), day(2024, 2, 29))
        << "the day clipped to the month";
    EXPECT_TRUE(machineValue(u"M2"_s, u"Date01"_s).isNull()) << "no warranty period";

    const machines::card::MachineWalks::Outcome renumbered = walks.renumberSharedIds();
    // All three shared the number 5 and all three get a new one, the first holder included. The
    // numbers start at 6, above the highest in use, so none can meet an old one.
    EXPECT_EQ(renumbered.changed, 3);
    EXPECT_EQ(value(u"SELECT COUNT(DISTINCT ID) FROM Stroje"_s).toInt(), 3);
    EXPECT_EQ(value(u"SELECT MIN(ID) FROM Stroje"_s).toInt(), 6) << "above the highest";

    bool asked = false;
    // Gives false on the first call and true from the second on, so one machine is cleaned before
    // the walk stops.
    walks.stop = [&asked] { return std::exchange(asked, true); };
    db().exec(u"UPDATE Stroje SET Nazev = ?"_s, {u" x "_s});
    EXPECT_TRUE(walks.cleanNames().stopped);
    // The untouched names still begin with a blank and do not match, so the 1 is the machine done
    // before the stop.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE Nazev = 'x'"_s).toInt(), 1)
        << "Escape after the first machine keeps its fix";
}

} // namespace
} // namespace cardtest

namespace cardtest {
namespace {

// Selects two controls on the designed register with real mouse events and hides both through the
// menu. It joins the overlay, which collects the selection, to the menu tested above with plain
// names.
TEST_P(DesignerTest, CtrlClicksSelectSeveralControlsForVisibleWhileTheRegisterIsDesigned)
{
    // The general switch and the register's own are both set before the register opens.
    db().exec(u"UPDATE Param SET FormEditor = ?, feStroje = ?"_s, {true, true});
    // Unlike in the test above, LMDButton17 gets a row here, so the menu item can act on it.
    insertRow(u"FormEditor"_s,
              {{u"Lang"_s, 1},
               {u"Form"_s, u"frmStroje"_s},
               {u"Index"_s, 9},
               {u"Name"_s, u"LMDButton17"_s},
               {u"Button"_s, u"Najít"_s},
               {u"Visible"_s, true}});
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    r->showTab(u"TabSheet15"_s);
    auto *grid = r->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
    ASSERT_TRUE(grid);
    QAction *designer = grid->findChild<QAction *>(u"FormEditor1"_s);
    ASSERT_TRUE(designer);
    designer->trigger();
    auto *overlay = r->findChild<ui::overrides::DesignOverlay *>();
    ASSERT_TRUE(overlay && overlay->isActive());
    // The designer is started from the grid's tab, and the controls to be selected are on this
    // one.
    r->showTab(u"TabSheet1"_s);
    // Sends press and release straight to the control, so event filters see them first. The
    // release names no button as still held, as Qt reports it.
    const auto click = [](QWidget *control, Qt::KeyboardModifiers modifiers) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                          control->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                            control->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                            modifiers);
        QApplication::sendEvent(control, &release);
    };
    auto *card = r->findChild<QPushButton *>(u"btnKarta"_s);
    auto *find = r->findChild<QPushButton *>(u"LMDButton17"_s);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(card, &enter);
    // The plain click begins the selection and the Ctrl click adds to it, so btnKarta is the first
    // of the two.
    click(card, Qt::NoModifier);
    click(find, Qt::ControlModifier);
    // The overlay reports the control clicked last, while the mark in the menu goes by the first.
    EXPECT_EQ(overlay->selected(), find);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), find->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(find, &menu);
    auto *items = r->findChild<ui::forms::VisibilityDesignerMenu *>();
    ASSERT_TRUE(items->visibleItem()->isVisible());
    EXPECT_TRUE(items->visibleItem()->isChecked()) << "btnKarta, the first, is visible";
    items->visibleItem()->trigger();
    EXPECT_FALSE(visible(u"btnKarta"_s));
    EXPECT_FALSE(visible(u"LMDButton17"_s));
    EXPECT_TRUE(visible(u"edtVyrobce"_s)) << "not selected";
    // Ends designing before the window is taken down.
    overlay->setActive(false);
}

} // namespace
} // namespace cardtest

namespace cardtest {
namespace {

TEST_P(OutOfServiceTest, RefusedWhileATotalPlanRecalculationRuns)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    // The table says that another user's recalculation is running, and ownerConnected says that
    // this user is still connected. The two together make the run count as alive.
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"Jiný"_s});
    window->shell().planRecalculation.ownerConnected = [] { return true; };
    r->findChild<QCheckBox *>(u"dbJeMimoProvoz"_s)->click();
    // The refusal comes before the first question, so no answer is queued and none is used up.
    EXPECT_EQ(prompt.shown().size(), 1) << "only the recalculation's message, no question";
    EXPECT_EQ(planOf(u"M1"_s), 4);
    EXPECT_FALSE(machineValue(u"M1"_s, u"JeMimoProvoz"_s).toBool());
}

} // namespace
} // namespace cardtest

namespace cardtest {
namespace {

// Needs nothing beyond the base; as a suite of its own it gets an instantiation at the end.
class PageNamesTest : public MachineCardTest
{ };

// Stored layouts and the caption overrides find the pages inside the tabs by
// these names, each under its tab and caption; the two "TabSheet23" are told
// apart by their tab.
TEST_P(PageNamesTest, ThePagesInsideTheTabsKeepTheirStoredNamesAndCaptions)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    struct Case
    {
        QString tab;
        QString page;
        QString caption;
    };
    const Case cases[] = {
        {u"TabSheet15"_s, u"TabSheet29"_s, u"Seznam"_s},
        {u"TabSheet15"_s, u"TabSheet30"_s, u"Hierarchie"_s},
        {u"TabSheet6"_s, u"TabSheet5"_s, u"Plán"_s},
        {u"TabSheet6"_s, u"TabSheet9"_s, u"Profese/Prac."_s},
        {u"TabSheet6"_s, u"TabSheet10"_s, u"Materiál"_s},
        {u"TabSheet4"_s, u"TabSheet35"_s, u"Poznámka"_s},
        {u"TabSheet4"_s, u"TabSheet36"_s, u"Popis údržby"_s},
        {u"TabSheet2"_s, u"TabSheet26"_s, u"Náhradní díly"_s},
        {u"TabSheet2"_s, u"TabSheet27"_s, u"Moduly"_s},
        {u"TabSheet2"_s, u"TabSheet31"_s, u"Spotřebované díly"_s},
        {u"TabSheet19"_s, u"TabSheet21"_s, u"Seznam"_s},
        {u"TabSheet19"_s, u"TabSheet23"_s, u"Detail"_s},
        {u"TabSheet22"_s, u"TabSheet23"_s, u"Aktuální opravy"_s},
        {u"TabSheet22"_s, u"TabSheet24"_s, u"Přiřazené druhy oprav"_s},
        {u"TabSheet16"_s, u"TabSheet17"_s, u"Deník odečtů"_s},
        {u"TabSheet16"_s, u"TabSheet18"_s, u"Deník pohybů"_s},
        {u"TabSheet16"_s, u"TabSheet14"_s, u"Stroj -> Nástroj"_s},
        {u"TabSheet16"_s, u"TabSheet28"_s, u"Nástroj -> Stroj"_s},
        {u"TabSheet16"_s, u"TabSheet34"_s, u"Ostatní DG"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.tab + u" / "_s + c.page).toStdString());
        // The tab is brought to the front before its pages are looked up.
        r->showTab(c.tab);
        QWidget *tab = r->page(c.tab);
        ASSERT_TRUE(tab);
        // The search starts at the tab and not at the window; otherwise TabSheet23 could be found
        // under TabSheet19 when the one under TabSheet22 is meant.
        auto *page = tab->findChild<QWidget *>(c.page);
        ASSERT_TRUE(page);
        // A page's parent is the stack inside QTabWidget, and the parent of that is the tab
        // widget, hence the two steps. A page placed elsewhere fails the cast and the assertion.
        auto *pages = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        ASSERT_TRUE(pages);
        // Blanks around a caption are ignored, the wording is not.
        EXPECT_EQ(pages->tabText(pages->indexOf(page)).trimmed(), c.caption);
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PageNamesTest);

} // namespace cardtest
