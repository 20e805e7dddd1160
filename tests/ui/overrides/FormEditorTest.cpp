/*
 * Opens the form editor on a visible form and checks that work done in it reaches both the
 * FormEditor rows and the live controls. SetUp records the rows with a pass over a throwaway form,
 * builds the context, opener and host, and opens the editor on a second form. The tests then act
 * through the editor's four tables, its lists and its overlay, and read the result from the
 * database or from that form. The order in SetUp and TearDown matters, because these objects are
 * handed to one another.
 */
#include "OverrideFixture.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/data/TableDataset.h"
#include "shell/FormEditorOpener.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DesignObjectTree.h"
#include "ui/forms/StoredColourCombo.h"
#include "ui/forms/TfrmFormCaption.h"
#include "ui/overrides/AnchorLayout.h"
#include "ui/overrides/FormCaptionPass.h"

#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ui::overrides;
using View = shell::FormEditorView;

namespace overridestest {

namespace {

// The editor as the main window opens it, on the rows of the fixture form.
class FormEditorTest : public OverrideTest
{
protected:
    void SetUp() override
    {
        OverrideTest::SetUp();
        // A skipped base leaves no table to fill. The pointers then stay null, which TearDown
        // copes with, as deleting or resetting null does nothing.
        if (IsSkipped())
            return;
        {
            // A separate form, so the one under edit does not go through a pass here and opens in
            // its designed state.
            FixtureForm first;
            FormCaptionPass(db(), prompt).SetFormCaptionName(first.form.get(), u"frmTest"_s, true, 1);
        }
        registry = std::make_unique<QSettings>(folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(
            core::AppContext{db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true});
        context->modules = modules.get();
        opener = std::make_unique<shell::FormEditorOpener>(db(), prompt, texts);
        host = std::make_unique<ui::forms::TfrmFormCaption::Host>(*context, nullptr);
        opener->setHost(host.get());
        fixture.form->show();
        ASSERT_TRUE(opener->SetFilterFormCaption(fixture.form.get(), u"frmTest"_s));
        editor = host->editor();
    }
    void TearDown() override
    {
        // Runs against the order of creation. The editor goes first, while the form it works on is
        // still alive, because fixture is a member and outlives TearDown.
        delete editor;
        host.reset();
        opener.reset();
        context.reset();
        OverrideTest::TearDown();
    }

    core::data::TableDataset &rows(View view) { return editor->table(view); }
    // A failed ASSERT here leaves only this helper; the calling test still runs on.
    void go(View view, const QString &name) { ASSERT_TRUE(rows(view).locate(u"Name"_s, {name})); }

    QTemporaryDir folder;
    core::Texts texts;
    std::unique_ptr<QSettings> registry;
    std::unique_ptr<core::AppContext> context;
    std::unique_ptr<shell::FormEditorOpener> opener;
    std::unique_ptr<ui::forms::TfrmFormCaption::Host> host;
    FixtureForm fixture;
    QPointer<ui::forms::TfrmFormCaption> editor;
};

TEST_P(FormEditorTest, OpensWithTheScreensRowsInFourViewsAndServesOneScreenAtATime)
{
    ASSERT_TRUE(editor && editor->isVisible());
    // The title counts the rows of all four views together: 3 labels, 1 button, 2 tab sheets and 9
    // edits make 15.
    EXPECT_EQ(editor->windowTitle(), u"Editor formuláře (frmTest - 15 prvků)"_s);
    struct Case
    {
        View view;
        QStringList names;
    };
    const Case cases[] = {
        {View::Labels, {u"Label1"_s, u"Label2"_s, u"PageControl1"_s}},
        {View::Buttons, {u"btnOK"_s}},
        {View::TabSheets, {u"TabSheet1"_s, u"TabSheet2"_s}},
        {View::Edits,
         {u"DBEdit1"_s, u"DBCheckBox1"_s, u"CheckBox1"_s, u"GroupBox1"_s, u"Panel1"_s, u"PanelPlus"_s,
          u"Memo1"_s, u"SMDBGrid1"_s, u"ToolBar1"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.view));
        QStringList names;
        for (rows(c.view).first(); !rows(c.view).eof(); rows(c.view).next())
            names << rows(c.view).field(u"Name"_s).asString();
        // Sorted on both sides, so the check covers which rows a view holds, not their order.
        names.sort();
        QStringList expected = c.names;
        expected.sort();
        EXPECT_EQ(names, expected);
    }
    QWidget other;
    // While one screen is open, another is refused: the call returns false, the message names the
    // screen in the way, and the editor stays on it.
    EXPECT_FALSE(opener->SetFilterFormCaption(&other, u"frmJine"_s));
    EXPECT_TRUE(prompt.lastText().contains(u"frmTest"_s));
    EXPECT_EQ(editor->EditedFormName(), u"frmTest"_s);
}

TEST_P(FormEditorTest, ACaptionDifferentFromTheOwnCaptionIsDrawnYellow)
{
    ui::forms::DatasetGrid &grid = editor->grid(View::Labels);
    const auto captionPixel = [&] {
        // Read on another row than the current, highlighted one.
        const int row = rows(View::Labels).recNo();
        // The row number is taken before this move, because recNo() follows the cursor. It serves
        // directly as the model row, so the cell of the earlier row can still be addressed.
        go(View::Labels, u"Label2"_s);
        QCoreApplication::processEvents();
        const QModelIndex cell =
            grid.model()->index(row, rows(View::Labels).field(u"Caption"_s).index());
        grid.scrollTo(cell);
        const QRect rect = grid.visualRect(cell);
        return grid.viewport()->grab().toImage().pixelColor(rect.right() - 2, rect.top() + 2);
    };
    go(View::Labels, u"Label1"_s);
    EXPECT_NE(captionPixel(), QColor(Qt::yellow));
    // captionPixel leaves the cursor on Label2, so it must return before the edit; otherwise the
    // wrong row would change.
    go(View::Labels, u"Label1"_s);
    rows(View::Labels).edit();
    rows(View::Labels).field(u"OwnCaption"_s).setValue(u"Názeh"_s);
    rows(View::Labels).post();
    go(View::Labels, u"Label1"_s);
    EXPECT_EQ(captionPixel(), QColor(Qt::yellow));
}

TEST_P(FormEditorTest, TypingLeftOrTopMovesTheLiveControl)
{
    go(View::Edits, u"DBEdit1"_s);
    core::data::TableDataset &edits = rows(View::Edits);
    edits.edit();
    // The control must follow while the row is still being edited, before post() stores the number
    // in the table.
    edits.field(u"Left"_s).setValue(120);
    EXPECT_EQ(fixture.control(u"DBEdit1"_s)->x(), 120);
    edits.field(u"Top"_s).setValue(60);
    EXPECT_EQ(fixture.control(u"DBEdit1"_s)->y(), 60);
    edits.post();
    EXPECT_EQ(value(u"DBEdit1"_s, u"Left"_s).toInt(), 120);
}

TEST_P(FormEditorTest, TickedAnchorsAreStoredAtOnceAndAppliedLive)
{
    go(View::Labels, u"Label1"_s);
    QListWidget *list = editor->anchorsList(View::Labels);
    struct Case
    {
        std::array<bool, 4> ticks; // Left, Top, Right, Bottom
        QString stored;
        AnchorSet live;
    };
    const Case cases[] = {
        {{false, true, true, false}, u"akTop,akRight"_s, Anchor::akTop | Anchor::akRight},
        {{true, true, true, true}, u"akLeft,akTop,akRight,akBottom"_s,
         Anchor::akLeft | Anchor::akTop | Anchor::akRight | Anchor::akBottom},
        {{false, false, false, false}, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // The cases work on the same row one after another, so all four items are set each time,
        // also to clear ticks left by the case before. No post() follows, because ticking stores
        // the value itself.
        for (int i = 0; i < 4; ++i)
            list->item(i)->setCheckState(c.ticks.at(size_t(i)) ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(value(u"Label1"_s, u"Anchors"_s).toString(), c.stored);
        EXPECT_EQ(AnchorLayout::anchors(fixture.control(u"Label1"_s)), c.live);
    }
}

TEST_P(FormEditorTest, SaveAndLoadStoresTheLivePlacesAndAppliesTheRowsLooks)
{
    go(View::Labels, u"Label1"_s);
    rows(View::Labels).edit();
    // Not posted here, so saveAndLoad() has to do that itself before it applies the row to the
    // form.
    rows(View::Labels).field(u"OwnCaption"_s).setValue(u"Stroj"_s);
    // Changed directly on the control and not in its row, so 400 and 90 can reach the table only
    // by way of the live form.
    fixture.control(u"btnOK"_s)->setGeometry(400, 300, 90, 30);
    editor->saveAndLoad();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(editor->overlay()->isActive());
    EXPECT_EQ(value(u"btnOK"_s, u"Left"_s).toInt(), 400);
    EXPECT_EQ(value(u"btnOK"_s, u"Width"_s).toInt(), 90);
    EXPECT_EQ(value(u"Label1"_s, u"OwnCaption"_s).toString(), u"Stroj"_s) << "the pending row is posted";
    EXPECT_EQ(qobject_cast<QLabel *>(fixture.control(u"Label1"_s))->text(), u"Stroj"_s);
}

TEST_P(FormEditorTest, ByDefaultDeletesTheScreensRowsOnlyAfterYes)
{
    const int before = rowCount();
    // The answer is queued before the call that asks for it. On No the rows stay, but the editor
    // closes all the same.
    prompt.queueAnswer(core::Prompt::Answer::No);
    editor->byDefault();
    EXPECT_EQ(rowCount(), before);
    EXPECT_FALSE(editor->isVisible());

    ASSERT_TRUE(opener->SetFilterFormCaption(fixture.form.get(), u"frmTest"_s));
    // Drops the question of the first round, so the list compared below holds only the question
    // and the notice that follows a Yes.
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    editor->byDefault();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(prompt.texts(),
              QStringList({u"Nastavit pro tento formulář výchozí položky?"_s,
                           u"Změna se projeví po novém spuštění programu Velmaris!"_s}));
}

TEST_P(FormEditorTest, TheScreenInDesignStateSelectsMovesAndReportsControls)
{
    QWidget *button = fixture.control(u"btnOK"_s);
    const QPoint start = button->pos();
    // Positions are relative to the button. From (10, 10) to (30, 25) is a move by (20, 15), so
    // the button goes from (520, 360) to (540, 375).
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(editor->overlay()->selected(), button);
    EXPECT_EQ(editor->pages()->currentIndex(), 2) << "the Buttons view";
    EXPECT_EQ(rows(View::Buttons).field(u"Name"_s).asString(), u"btnOK"_s);
    QTest::mouseMove(button, QPoint(30, 25));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 25));
    EXPECT_EQ(button->pos(), start + QPoint(20, 15));
    EXPECT_TRUE(fixture.control(u"btnOK"_s)) << "never deleted";

    // A row's control is shown on its page and selected.
    fixture.tabs()->setCurrentIndex(1);
    go(View::Edits, u"DBEdit1"_s);
    // DBEdit1 lies on the first page while the second is in front, so selecting it must also turn
    // the page.
    editor->SelectOnForm(View::Edits);
    EXPECT_EQ(fixture.tabs()->currentIndex(), 0);
    EXPECT_EQ(editor->overlay()->selected(), fixture.control(u"DBEdit1"_s));
    go(View::TabSheets, u"TabSheet2"_s);
    editor->SelectOnForm(View::TabSheets);
    EXPECT_EQ(fixture.tabs()->currentIndex(), 1);

    editor->close();
    EXPECT_FALSE(editor->overlay()->isActive());
    // With the overlay off, a click no longer selects, and the earlier selection is gone as well.
    QTest::mouseClick(fixture.control(u"Label1"_s), Qt::LeftButton);
    EXPECT_EQ(editor->overlay()->selected(), nullptr);
}

TEST_P(FormEditorTest, TranslucencyFollowsTheTrackBar)
{
    struct Case
    {
        int position;
        int kept;
        bool translucent;
    };
    // 255 is fully opaque and 254 already translucent. A position of 50 is raised to the lowest
    // value kept, 100.
    for (const Case c : {Case{254, 254, true}, Case{255, 255, false}, Case{50, 100, true}}) {
        SCOPED_TRACE(c.position);
        editor->translucency()->setValue(c.position);
        EXPECT_EQ(editor->translucency()->value(), c.kept);
        EXPECT_EQ(editor->windowOpacity() < 1.0, c.translucent);
    }
}

TEST_P(FormEditorTest, OneFontForEveryRowOfAView)
{
    QFont font(u"DejaVu Serif"_s, 13);
    font.setItalic(true);
    editor->storeFont(View::Buttons, font, true);
    editor->storeFont(View::Labels, font, true);
    for (const QString &name : {u"Label1"_s, u"Label2"_s, u"PageControl1"_s, u"btnOK"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(value(name, u"FName"_s).toString(), u"DejaVu Serif"_s);
        EXPECT_EQ(value(name, u"FSize"_s).toInt(), 13);
        // 2 is the italic bit alone, as the font is not set bold.
        EXPECT_EQ(value(name, u"FStyle"_s).toInt(), 2);
    }
    EXPECT_NE(value(u"DBEdit1"_s, u"FSize"_s).toInt(), 13);
}

TEST_P(FormEditorTest, DraggingAnItemOfTheObjectTreePicksItsControlOnTheScreen)
{
    EXPECT_TRUE(editor->objectTree()->dragEnabled());
    // The signal is emitted by hand, which spares the test a real drag with its own event loop.
    Q_EMIT editor->objectTree()->dragEnded(u"DBEdit1"_s);
    EXPECT_EQ(editor->overlay()->selected(), fixture.control(u"DBEdit1"_s));
    // The form's own name matches no control inside it, and the earlier selection is cleared
    // rather than kept.
    Q_EMIT editor->objectTree()->dragEnded(u"frmTest"_s);
    EXPECT_EQ(editor->overlay()->selected(), nullptr) << "no control of that name";
}

TEST_P(FormEditorTest, TheColourComboShowsAnyStoredColourAndStoresTheChosenOne)
{
    go(View::Labels, u"Label1"_s);
    rows(View::Labels).edit();
    rows(View::Labels).field(u"Color"_s).setValue(0x123456);
    rows(View::Labels).post();
    ui::forms::DatasetGrid &grid = editor->grid(View::Labels);
    const auto cellOf = [&](const QString &field) {
        return grid.model()->index(rows(View::Labels).recNo(), rows(View::Labels).field(field).index());
    };
    grid.setCurrentIndex(cellOf(u"Color"_s));
    ui::forms::StoredColourCombo *combo = editor->colourCombo(View::Labels);
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->storedColour(), 0x123456) << "a colour outside the offered ones";
    EXPECT_TRUE(combo->currentText().isEmpty()) << "swatches carry no names";

    const int red = combo->findData(0x0000FF);
    combo->setCurrentIndex(red);
    // Qt emits activated() only for a choice by the user, not for setCurrentIndex(), so the test
    // sends it itself to have the colour stored.
    Q_EMIT combo->activated(red);
    EXPECT_EQ(value(u"Label1"_s, u"Color"_s).toInt(), 0x0000FF);

    // Keys typed on the anchors cell go to its list; Tab puts both away.
    grid.setCurrentIndex(cellOf(u"Anchors"_s));
    QListWidget *anchors = editor->anchorsList(View::Labels);
    ASSERT_TRUE(anchors->isVisible());
    // D picks the entry that starts with it, the fourth in the order left, top, right, bottom.
    QTest::keyClick(&grid, Qt::Key_D, {}, 10);
    EXPECT_EQ(anchors->currentRow(), 3) << "Dole";
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_FALSE(anchors->isVisible());
    EXPECT_FALSE(combo->isVisible());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(FormEditorTest);

} // namespace overridestest
