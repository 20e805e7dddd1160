/*
 * Drives field editors, grid cells, a navigator and a field form with simulated keys and clicks
 * and reads the outcome from an in-memory dataset. The shared rule is that passing through an
 * editor leaves the record in browse state, typing puts it in edit state at once, and the typed
 * value reaches the field when the editor is committed. The single-editor cases share
 * EditorScreen, which starts from a posted record and gives its first editor the focus. Simulated
 * keys go to the application's focus widget, so a window has to be active before a case types.
 */
#include "core/app/ScriptedPrompt.h"
#include "core/data/MemDataset.h"
#include "core/services/Money.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QColor>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::data::Dataset;
using core::data::FieldType;

namespace {

// A field type with what a case needs to try it. Cases that type one given text build their own
// row and leave the stored value null, since they start from an empty field.
struct FieldCase
{
    const char *name;
    FieldType type;
    QVariant stored; // a value a record holds before the user clears it
    bool clearable;  // the editor can be emptied by typing
};

// The yes/no and picture rows are marked not clearable: the clearing case skips them, and the
// tabbing case alone runs them from this table.
const FieldCase everyType[] = {
    {"text", FieldType::String, u"abc"_s, true},
    {"wide text", FieldType::WideString, u"žluť"_s, true},
    {"whole number", FieldType::Integer, 42, true},
    {"small number", FieldType::Int16, 7, true},
    {"decimal", FieldType::Float, 2.5, true},
    {"money", FieldType::Currency,
     QVariant::fromValue(core::services::Money::fromString(u"12.50"_s)), true},
    {"yes/no", FieldType::Boolean, true, false},
    {"date", FieldType::Date, QDate(2025, 3, 14), true},
    {"time", FieldType::Time, QTime(7, 30), true},
    {"date and time", FieldType::DateTime, QDateTime(QDate(2025, 3, 14), QTime(7, 30)), true},
    {"memo", FieldType::Memo, u"řádek\nřádek"_s, true},
    {"picture", FieldType::GraphicBlob, QByteArray(), false},
};

// A screen with the editor of the field under test and one more to tab to,
// on a record whose field holds the given value.
class EditorScreen
{
public:
    EditorScreen(const FieldCase &c, const QVariant &value)
        : records(u"Records"_s)
    {
        // Text fields are declared with a length of 20; the other types get 0.
        records.declareField(u"Value"_s, c.type,
                             c.type == FieldType::String || c.type == FieldType::WideString ? 20
                                                                                            : 0);
        records.declareField(u"Next"_s, FieldType::String, 20);
        records.open();
        records.append();
        records.field(u"Next"_s) = u"x"_s;
        // A null is not written at all, so the field stays as append() left it.
        if (!value.isNull())
            records.field(u"Value"_s).setValue(value);
        // Posted before the editors exist: the case starts in browse state, and an edit state seen
        // later comes from what the case did.
        records.post();
        auto *layout = new QVBoxLayout(&window);
        editor = new ui::forms::FieldEditor(records.field(u"Value"_s), prompt, &window);
        next = new ui::forms::FieldEditor(records.field(u"Next"_s), prompt, &window);
        layout->addWidget(editor);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        // Without an active window there is no focus widget, and the keys the cases send would
        // have no target.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        editor->editor()->setFocus();
    }

    // Leaves the editor by Tab, as a user passing through it does.
    void tabAway()
    {
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Tab);
        // Committed outright as well, so the outcome does not hang on whether the key press moved
        // the focus.
        editor->commit();
    }

    // Selects everything and deletes it by keys, so the editor sees the input a user would give
    // and not a call of a setter. A failed assertion returns from this method only; the calling
    // case runs on.
    void clearByTyping()
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Backspace);
    }

    core::ScriptedPrompt prompt;
    core::data::MemDataset records;
    // Declared after the prompt and the records because members are destroyed in reverse order:
    // the window deletes its child editors while both objects they were given still exist.
    QWidget window;
    // Both editors belong to the window, their Qt parent, and are not deleted here.
    ui::forms::FieldEditor *editor = nullptr;
    ui::forms::FieldEditor *next = nullptr;
};

TEST(FieldEditorTest, TabbingThroughAnUntouchedEditorOnAnEmptyFieldLeavesTheRecordAlone)
{
    for (const FieldCase &c : everyType) {
        SCOPED_TRACE(c.name);
        EditorScreen screen(c, QVariant());
        screen.tabAway();
        // Checked besides the value: an edit begun without a change would leave the field null and
        // show up only in the state.
        EXPECT_EQ(screen.records.state(), Dataset::State::Browse);
        EXPECT_TRUE(screen.records.field(u"Value"_s).isNull())
            << screen.records.field(u"Value"_s).value().toString().toStdString();
        // Leaving an untouched empty editor must not bring up a message either.
        EXPECT_TRUE(screen.prompt.shown().isEmpty());
    }
}

TEST(FieldEditorTest, TypingThenClearingWritesAnEmptyValue)
{
    for (const FieldCase &c : everyType) {
        if (!c.clearable)
            continue;
        SCOPED_TRACE(c.name);
        {
            // First from an empty field, with a digit because one key has to serve text, number
            // and date editors alike. The block ends this screen before the next one asks for the
            // focus.
            EditorScreen screen(c, QVariant());
            QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
            screen.clearByTyping();
            screen.tabAway();
            EXPECT_TRUE(screen.records.field(u"Value"_s).isNull());
        }
        EditorScreen screen(c, c.stored);
        screen.clearByTyping();
        screen.tabAway();
        // Here there was a value to lose, so clearing it is a real change and the record waits in
        // edit state for a post.
        EXPECT_EQ(screen.records.state(), Dataset::State::Edit);
        EXPECT_TRUE(screen.records.field(u"Value"_s).isNull())
            << screen.records.field(u"Value"_s).value().toString().toStdString();
        // The null has to survive the post too, not just stand in the record being edited.
        screen.records.post();
        EXPECT_TRUE(screen.records.field(u"Value"_s).isNull());
    }
}

TEST(FieldEditorTest, TypedValuesAreWrittenWhenTheEditorIsLeft)
{
    struct Typed
    {
        FieldType type;
        QString keys;
        QVariant expected;
    };
    // The amount is typed with a decimal comma, while the expected Money is built from a text with
    // a point: "3,25" has to equal fromString("3.25").
    const Typed cases[] = {
        {FieldType::String, u"abc"_s, u"abc"_s},
        {FieldType::Integer, u"15"_s, 15},
        {FieldType::Currency, u"3,25"_s,
         QVariant::fromValue(core::services::Money::fromString(u"3.25"_s))},
        {FieldType::Memo, u"poznamka"_s, u"poznamka"_s},
    };
    for (const Typed &c : cases) {
        const FieldCase field{"typed", c.type, {}, true};
        EditorScreen screen(field, QVariant());
        SCOPED_TRACE(c.keys.toStdString());
        QTest::keyClicks(QApplication::focusWidget(), c.keys);
        // The state and the value move at different times: after the keys the record is already
        // being edited, yet the field is still null until tabAway() commits.
        EXPECT_EQ(screen.records.state(), Dataset::State::Edit) << "from the first key";
        EXPECT_TRUE(screen.records.field(u"Value"_s).isNull()) << "written when left";
        screen.tabAway();
        EXPECT_EQ(screen.records.field(u"Value"_s).value(), c.expected);
    }
}

// A date typed into an empty date editor as users write it is the field's
// value when the editor is left; a text that is no date leaves it empty.
TEST(FieldEditorTest, ADateTypedIntoAnEmptyEditorIsWrittenAsTyped)
{
    struct Typed
    {
        FieldType type;
        QString keys;
        QVariant expected;
    };
    // Covers a two-digit year ("31.12.26" is 2026), day and month without leading zeros, and eight
    // digits without dots. 31 February is no date and must leave null; a date and time typed
    // without the time gets midnight.
    const Typed cases[] = {
        {FieldType::Date, u"01.12.2026"_s, QDate(2026, 12, 1)},
        {FieldType::Date, u"31.12.26"_s, QDate(2026, 12, 31)},
        {FieldType::Date, u"1.2.2026"_s, QDate(2026, 2, 1)},
        {FieldType::Date, u"01122026"_s, QDate(2026, 12, 1)},
        {FieldType::Date, u"31.02.2026"_s, QVariant()},
        {FieldType::DateTime, u"2.3.2026 8:30"_s, QDateTime(QDate(2026, 3, 2), QTime(8, 30))},
        {FieldType::DateTime, u"2.3.2026"_s, QDateTime(QDate(2026, 3, 2), QTime(0, 0))},
    };
    for (const Typed &c : cases) {
        const FieldCase field{"typed", c.type, {}, true};
        EditorScreen screen(field, QVariant());
        SCOPED_TRACE(c.keys.toStdString());
        QTest::keyClicks(QApplication::focusWidget(), c.keys);
        screen.tabAway();
        const QVariant stored = screen.records.field(u"Value"_s).value();
        // A rejected text ends the case here, as there is no date whose displayed form could be
        // compared.
        if (c.expected.isNull()) {
            EXPECT_TRUE(stored.isNull()) << stored.toString().toStdString();
            continue;
        }
        // A QVariant holding a QDateTime does not equal one holding a QDate, so date rows are
        // reduced to the date first. Date and time rows are compared as stored, which makes the
        // time count.
        EXPECT_EQ(c.type == FieldType::Date ? QVariant(stored.toDate()) : stored, c.expected)
            << stored.toString().toStdString();
        auto *edit = qobject_cast<QDateTimeEdit *>(screen.editor->editor());
        ASSERT_TRUE(edit);
        // The editor must drop the short form it was typed in: after "1.2.2026" the text has to be
        // what the display format makes of that date.
        EXPECT_EQ(edit->text(), edit->dateTime().toString(edit->displayFormat()))
            << "shown in its form";
    }
}

// The calendar of an empty date opens on today's month, not at the lowest
// date the editor knows.
TEST(FieldEditorTest, TheCalendarOfAnEmptyDateOpensOnToday)
{
    const FieldCase field{"empty date", FieldType::Date, {}, true};
    EditorScreen screen(field, QVariant());
    auto *edit = qobject_cast<QDateTimeEdit *>(screen.editor->editor());
    ASSERT_TRUE(edit && edit->calendarPopup());
    // Clicks four pixels inside the right edge at half height, where the drop-down arrow sits, to
    // open the calendar as a user does.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QCalendarWidget *calendar = edit->calendarWidget();
    ASSERT_TRUE(calendar && calendar->isVisible());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar->yearShown(), today.year());
    EXPECT_EQ(calendar->monthShown(), today.month());
    // The calendar sits inside a popup window, so that window is closed and not just the calendar
    // widget.
    calendar->window()->close();
    EXPECT_TRUE(screen.records.field(u"Value"_s).isNull()) << "looking chooses nothing";
}

TEST(FieldEditorTest, TheNavigatorsPostTakesWhatIsBeingTyped)
{
    // One-line text and memo use different widgets, and both have to hand over text that is still
    // being typed.
    for (const FieldType type : {FieldType::String, FieldType::Memo}) {
        const FieldCase field{"typed", type, {}, true};
        EditorScreen screen(field, QVariant());
        auto *navigator = new ui::forms::DatasetNavigator(screen.records, screen.prompt,
                                                          &screen.window);
        screen.window.layout()->addWidget(navigator);
        QTest::keyClicks(QApplication::focusWidget(), u"abc"_s);
        // The navigator's buttons take no focus: the editor is never left.
        QTest::mouseClick(navigator->button(ui::forms::DatasetNavigator::Button::Post),
                          Qt::LeftButton);
        // Browse shows that the post went through, the value that the text was taken first. The
        // keys alone leave the field null, so a post without a commit before it would store an
        // empty value.
        EXPECT_EQ(screen.records.state(), Dataset::State::Browse);
        EXPECT_EQ(screen.records.field(u"Value"_s).asString(), u"abc"_s);
    }
}

// An editor shows a field again only when the news of the dataset changes
// what it shows: a rule writing the field while another is typed, a post
// whose rules write it, a cancel of what was typed, another record.
TEST(FieldEditorTest, AnEditorShowsWhatRulesAndPostsWroteAndDropsWhatACancelUndid)
{
    for (const FieldType type : {FieldType::String, FieldType::Memo}) {
        const FieldCase field{"ruled", type, {}, true};
        EditorScreen screen(field, u"stored"_s);
        SCOPED_TRACE(int(type));
        Dataset &records = screen.records;
        // Reads the text from the widget itself, not from the field, because the case is about
        // what the user sees. The memo is a QPlainTextEdit and the plain text a QLineEdit.
        const auto shown = [&] {
            QWidget *editor = screen.editor->editor();
            if (auto *memo = qobject_cast<QPlainTextEdit *>(editor))
                return memo->toPlainText();
            return qobject_cast<QLineEdit *>(editor)->text();
        };
        // Typing into the other editor writes this one through its rule.
        records.field(u"Next"_s).onChange += [](core::data::Field &next) {
            next.dataset().field(u"Value"_s).setValue(QString(u"rule "_s + next.asString()));
        };
        // Runs inside post(), after the last commit, so the editor can learn of this change only
        // from the dataset. "rule xy" becomes "rule xy posted".
        records.events.beforePost += [](Dataset &d) {
            d.field(u"Value"_s).setValue(QString(d.field(u"Value"_s).asString() + u" posted"_s));
        };
        screen.next->editor()->setFocus();
        // The other field holds "x", so typing "y" makes it "xy"; its commit fires the rule above,
        // which writes "rule xy" into the first field.
        QTest::keyClicks(QApplication::focusWidget(), u"y"_s);
        screen.next->commit();
        EXPECT_EQ(shown(), u"rule xy"_s);
        records.post();
        EXPECT_EQ(records.state(), Dataset::State::Browse);
        EXPECT_EQ(shown(), u"rule xy posted"_s);

        // What was typed and then cancelled goes; the stored value shows.
        screen.editor->editor()->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), u"zz"_s);
        EXPECT_EQ(records.state(), Dataset::State::Edit);
        // A cancel runs no beforePost rule, so the text comes back with a single " posted".
        records.cancel();
        EXPECT_EQ(shown(), u"rule xy posted"_s);

        // Another record holding the same value shows it; one without, empty.
        records.append();
        // The text is the same as on the record before, so an editor that compares values alone
        // still has to end up showing it.
        records.field(u"Value"_s).setValue(u"rule xy posted"_s);
        EXPECT_EQ(shown(), u"rule xy posted"_s);
        records.cancel();
        // The new record's field has no value, so the text of the record before must not linger;
        // cancelling the append goes back to that record and its text.
        records.append();
        EXPECT_EQ(shown(), QString());
        records.cancel();
        EXPECT_EQ(shown(), u"rule xy posted"_s);
    }
}

TEST(FieldEditorTest, TheLookUpComboReadsItsListWithoutMovingIt)
{
    core::ScriptedPrompt prompt;
    core::data::MemDataset codes(u"Codes"_s);
    codes.declareField(u"Kod"_s, FieldType::String, 5);
    codes.declareField(u"Nazev"_s, FieldType::String, 20);
    codes.open();
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s}) {
        codes.append();
        codes.field(u"Kod"_s) = code;
        codes.field(u"Nazev"_s) = u"Name "_s + code;
        codes.post();
    }
    // Puts the list on "A" while the record holds "C": if the combo moved the list to find its
    // item, the check on the current code below would see it.
    codes.first();
    core::data::MemDataset records(u"Records"_s);
    records.declareField(u"Kod"_s, FieldType::String, 5);
    records.open();
    records.append();
    records.field(u"Kod"_s) = u"C"_s;
    records.post();

    ui::forms::FieldEditor editor(records.field(u"Kod"_s), prompt);
    editor.setLookup(codes, u"Kod"_s, u"Nazev"_s);
    auto *combo = qobject_cast<QComboBox *>(editor.editor());
    ASSERT_TRUE(combo);
    // Stays attached to the end of the case, so the refresh and the added code are checked as
    // well; in Fatal mode an inconsistent model aborts the run.
    QAbstractItemModelTester tester(combo->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three codes and the empty item, which stands first at index 0.
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentText(), u"C - Name C"_s);
    EXPECT_EQ(codes.field(u"Kod"_s).asString(), u"A"_s) << "the shared list stays on its record";

    // Nothing was chosen, so a commit must not start an edit.
    EXPECT_TRUE(editor.commit());
    EXPECT_EQ(records.state(), Dataset::State::Browse);
    // The refresh must not lose the selection, nor may the next commit take it for a choice of the
    // user: the combo stays on "C" and the record in browse state.
    codes.refresh(); // another screen re-reads the shared list
    EXPECT_EQ(combo->currentText(), u"C - Name C"_s);
    EXPECT_TRUE(editor.commit());
    EXPECT_EQ(records.state(), Dataset::State::Browse);
    combo->setCurrentIndex(0);
    EXPECT_TRUE(editor.commit());
    EXPECT_TRUE(records.field(u"Kod"_s).isNull()) << "the empty item clears the field";

    codes.append(); // a code added elsewhere shows in the open combo
    codes.field(u"Kod"_s) = u"D"_s;
    codes.post();
    // Four codes now, plus the empty item.
    EXPECT_EQ(combo->count(), 5);
}

TEST(FieldEditorTest, AGridCellFollowsTheSameRule)
{
    core::ScriptedPrompt prompt;
    core::data::MemDataset records(u"Records"_s);
    records.declareField(u"Castka"_s, FieldType::Currency);
    records.declareField(u"Nazev"_s, FieldType::String, 20);
    records.open();
    records.append();
    records.field(u"Nazev"_s) = u"x"_s;
    records.post();
    ui::forms::DatasetGrid grid(records, prompt);
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    // Model columns follow the order in which the fields were declared, so column 0 is the amount.
    const QModelIndex money = grid.model()->index(0, 0);
    grid.setCurrentIndex(money);
    grid.edit(money);
    QWidget *cell = QApplication::focusWidget();
    // Makes sure a cell editor really opened; otherwise the Tab below would go to the grid and the
    // case would pass without testing a cell.
    ASSERT_TRUE(cell && cell != &grid);
    QTest::keyClick(cell, Qt::Key_Tab);
    EXPECT_EQ(records.state(), Dataset::State::Browse);
    EXPECT_TRUE(records.field(u"Castka"_s).isNull());

    // Typed, the cell writes; Enter posts the record as it always did.
    grid.setCurrentIndex(money);
    grid.edit(money);
    QTest::keyClicks(QApplication::focusWidget(), u"4,5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate closes its editor queued
    EXPECT_EQ(records.state(), Dataset::State::Browse);
    // The comma typed in the cell is a decimal one: "4,5" is stored as 4.5.
    EXPECT_EQ(records.field(u"Castka"_s).asMoney(), core::services::Money::fromString(u"4.5"_s));
}

TEST(FieldEditorTest, TheGridsModelCarriesTitlesAndTheScreensColours)
{
    core::ScriptedPrompt prompt;
    core::data::MemDataset records(u"Records"_s);
    records.declareField(u"Nazev"_s, FieldType::String, 20);
    records.declareField(u"Stav"_s, FieldType::Integer);
    records.open();
    // Gives row 0 the state 0 and row 1 the state 1, one row for each outcome of the cell style
    // below.
    for (int state : {0, 1}) {
        records.append();
        records.field(u"Nazev"_s) = u"x"_s;
        records.field(u"Stav"_s) = state;
        records.post();
    }
    ui::forms::DatasetGrid grid(records, prompt);
    // Lists the columns in the reverse of the declared order, so a model that numbered them as
    // shown would fail the header checks.
    grid.setColumns({{u"Stav"_s, "Stav stroje", 5}, {u"Nazev"_s, "Název", 10}}, "Test");
    // By field (the model's column), whatever order the grid shows them in.
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal), u"Stav stroje"_s)
        << "what a screen reader announces";
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal), u"Název"_s);

    // Reads the state by row through valueAt(), whichever record is current. The column is
    // ignored, so a whole row takes the colour: the check below finds red in column 0 although the
    // state is in column 1.
    grid.setCellStyle([&](int row, int, int role) -> QVariant {
        return role == Qt::BackgroundRole && records.valueAt(row, 1).toInt() == 1
            ? QVariant(QColor(Qt::red))
            : QVariant();
    });
    grid.setDataset(&records); // kept over a new model
    EXPECT_EQ(grid.model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    // An invalid variant means no colour of its own, which leaves the cell its usual background.
    EXPECT_FALSE(grid.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
}

TEST(FieldEditorTest, AFieldFormCaptionsItsEditorsFromItsTable)
{
    core::ScriptedPrompt prompt;
    core::data::MemDataset records(u"Records"_s);
    records.declareField(u"Nazev"_s, FieldType::String, 20).setDisplayLabel(u"NAZEV"_s);
    records.declareField(u"Aktivni"_s, FieldType::Boolean);
    records.declareField(u"Pozn"_s, FieldType::String, 20).setDisplayLabel(u"Pozn."_s);
    records.open();
    // One entry for each way to a caption: a title that wins over the field's label "NAZEV", a
    // title for a yes/no field, and no title, which falls back to the label "Pozn.".
    const std::vector<ui::forms::FieldForm::Entry> fields{
        {u"Nazev"_s, "Název"}, {u"Aktivni"_s, "Aktivní"}, {u"Pozn"_s, nullptr}};
    ui::forms::FieldForm form(records, fields, "Test", prompt);
    ASSERT_TRUE(form.editor(u"Nazev"_s));
    EXPECT_EQ(form.editor(u"Nazev"_s)->editor()->accessibleName(), u"Název"_s);
    // A yes/no editor is a button and carries the caption as its own text.
    EXPECT_EQ(qobject_cast<QAbstractButton *>(form.editor(u"Aktivni"_s)->editor())->text(),
              u"Aktivní"_s);
    QStringList captions;
    for (const QLabel *label : form.findChildren<QLabel *>())
        captions << label->text();
    // Two labels for three fields: the yes/no field gets none, as its caption would then appear
    // twice.
    EXPECT_EQ(captions, (QStringList{u"Název"_s, u"Pozn."_s}));
    // The label's buddy is the FieldEditor, not the widget inside it that carries the accessible
    // name.
    EXPECT_EQ(form.findChildren<QLabel *>().first()->buddy(), form.editor(u"Nazev"_s));
    // A field the form does not have gives null, so callers can test for it.
    EXPECT_FALSE(form.editor(u"Chybi"_s));
}

} // namespace
