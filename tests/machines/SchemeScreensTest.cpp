/*
 * Drives the scheme window as a user does, against scheme files in a temporary grid folder and the
 * machine table. The window is reached in two ways: from the machine register, which gives a
 * read-only view that follows the current machine, and from the service menu, which opens a plant
 * scheme for editing. Both ways lead to the same window object, and closing hides it, so a pointer
 * from an earlier opening stays usable. Answers to questions and handlers for modal dialogs have
 * to be set up before the action that needs them, because that action returns only after the
 * dialog has closed.
 */
#include "MachineCardFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Transaction.h"
#include "machines/forms/MachineListTools.h"
#include "machines/forms/SchemeDialogs.h"
#include "machines/forms/SchemeScene.h"
#include "machines/forms/TMainForm.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/schemes/SchemeFile.h"
#include "machines/schemes/SchemeRefresh.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QComboBox>
#include <QMenu>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace machines::schemes;
using Answer = core::Prompt::Answer;

namespace {

// Adds scheme files and the two ways into the editor to the machine card's fixture. The tests read
// results through the window's own scheme or back from disk.
class SchemeScreensTest : public cardtest::MachineCardTest
{
protected:
    QString gridFolder() const { return folder.filePath(u"Gridy"_s); }

    // A scheme of boxes for M1 and M2 (M1 written with a trailing blank
    // when asked), a red box that names no machine and a blue decoration.
    QString writeScheme(const QString &name, const QString &m1 = u"M1"_s)
    {
        QDir().mkpath(gridFolder());
        Scheme scheme;
        auto box = [](const QString &text, const QColor &pen, qreal x) {
            Node node;
            node.text = text;
            node.rect = {x, 10, 80, 40};
            node.pen = {pen, 1};
            return node;
        };
        scheme.nodes = {box(m1, Qt::black, 10), box(u"M2"_s, Qt::black, 110),
                        box(u"X9"_s, SchemeRefresh::red, 210), box(u"Hala"_s, Qt::blue, 310)};
        scheme.nodes[0].hint = u"[M1] Lis"_s; // bound when the file was last refreshed
        Link link;
        link.from = 0;
        link.to = 1;
        scheme.links = {link};
        const QString path = QDir(gridFolder()).filePath(name);
        // A fatal assertion needs a function without a return value, so a failed write is recorded
        // here and the path is still returned.
        EXPECT_TRUE(SchemeFile::write(scheme, path));
        return path;
    }

    QByteArray bytes(const QString &path)
    {
        QFile file(path);
        // A file that does not open gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Asks the window host for the form by its class name; the cast gives null when the host
    // returns nothing or another type. Asking again returns the same window and does not create a
    // second one.
    machines::TMainForm *editor()
    {
        return qobject_cast<machines::TMainForm *>(
            window->windowHost().openRegister(u"TMainForm"_s));
    }

    // "Schémata" of the machine list's tools on the register's current machine.
    machines::TMainForm *viewFromRegister(machines::TfrmStroje &r)
    {
        machines::MachineListTools *listTools = tools(r);
        EXPECT_TRUE(listTools);
        if (!listTools)
            return nullptr;
        // prepare() runs before the item is looked at, so the check below sees the state the menu
        // has for the current machine.
        listTools->prepare();
        auto *item = listTools->findChild<QAction *>(u"Schmata1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        // Opens the scheme through the menu item, so the choice of the file is tested along with
        // the window.
        item->trigger();
        return editor();
    }
};

TEST_P(SchemeScreensTest, TheRegistersViewPaintsLiveStatesAndNeverWritesTheFile)
{
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'M1'"_s, {true});
    const QString path = writeScheme(u"QVX.sgp"_s);
    // Read before the window opens, so that the comparison at the end covers refreshing, blinking
    // and closing.
    const QByteArray before = bytes(path);
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M2"_s));
    machines::TMainForm *form = viewFromRegister(*r);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isReadonly());
    EXPECT_TRUE(form->refreshTimer().isActive());
    // The interval is in milliseconds: the view refreshes once a minute.
    EXPECT_EQ(form->refreshTimer().interval(), 60000);
    EXPECT_FALSE(form->findChild<QAction *>(u"FileSave"_s)->isVisible());

    // A reference to the window's own scheme, not a copy: the checks further down see what
    // refreshing and blinking change in it.
    const Scheme &scheme = form->scene().scheme();
    // M1 was stopped above and turns red with white text; M2 is running and turns lime. X9 was
    // drawn in red but names no machine, so it turns grey, while the blue box counts as decoration
    // and keeps its colour.
    EXPECT_EQ(scheme.nodes[0].pen, (Pen{SchemeRefresh::red, 3}));
    EXPECT_EQ(scheme.nodes[0].font.color, QColor(Qt::white));
    EXPECT_EQ(scheme.nodes[1].pen, (Pen{SchemeRefresh::lime, 3}));
    EXPECT_EQ(scheme.nodes[1].hint, u"[M2] Fréza"_s);
    EXPECT_EQ(scheme.nodes[2].pen.color, SchemeRefresh::grey);
    EXPECT_EQ(scheme.nodes[3].pen.color, QColor(Qt::blue));
    // Only what carried a hint is offered; the register's machine is selected.
    EXPECT_TRUE(scheme.nodes[0].selectable);
    EXPECT_FALSE(scheme.nodes[3].selectable);
    // The register stood on M2 before the view opened, and M2 is the box with index 1.
    EXPECT_EQ(form->scene().selectedNodes(), QList<int>{1});

    // The register moving selects its machine's box.
    ASSERT_TRUE(locate(u"M1"_s));
    EXPECT_EQ(form->scene().selectedNodes(), QList<int>{0});

    // A click on a box moves the register, its text trimmed.
    Q_EMIT form->scene().objectClicked(u" M2 "_s);
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M2"_s);

    // Blinking pauses while a property dialog is open.
    form->setDialogOpen(true);
    // Ten ticks with the dialog open must not advance the phase, so the count below starts from 0
    // again.
    for (int i = 0; i < 10; ++i)
        form->blinkTick();
    EXPECT_EQ(form->blink().phase(), 0);
    form->setDialogOpen(false);
    // After this many ticks the blink changes over, and the stopped machine's box is in its hidden
    // half.
    for (int i = 0; i < SchemeBlink::ticks; ++i)
        form->blinkTick();
    EXPECT_FALSE(scheme.nodes[0].visible);

    // An explicit refresh is one more chance to write the file, so it comes before the byte
    // comparison.
    form->findChild<QAction *>(u"mRefresh"_s)->trigger();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(bytes(path), before) << "a view leaves its file as it was";
    EXPECT_EQ(editor(), form) << "closing only hides the one editor";
    EXPECT_TRUE(form->scene().scheme().empty()) << "and clears the drawing";
}

// The machines of a scheme with more boxes than one statement asks for are
// read at once, each box's text taken as the number's key takes it: case
// aside, nothing else.
TEST_P(SchemeScreensTest, EveryBoxOfALargeSchemeFindsItsMachineAsTheNumbersKeyDoes)
{
    constexpr int plant = 1200;
    // Pads the number with zeros to four digits: 1 gives "S0001".
    const auto number = [](int i) { return u"S%1"_s.arg(i, 4, 10, QChar(u'0')); };
    {
        // One transaction around the inserts keeps them from being committed row by row.
        core::db::Transaction transaction(db());
        // Even numbers are stopped and odd ones run, so the expected colour follows from the index
        // alone: red for S0004, lime for S0001.
        for (int i = 0; i < plant; ++i)
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, number(i)},
                       {u"Nazev"_s, u"Stroj %1"_s.arg(i)},
                       {u"JeStop"_s, i % 2 == 0},
                       {u"JeNastroj"_s, false},
                       {u"JeMimoProvoz"_s, false}});
        transaction.commit();
    }
    Scheme scheme;
    for (int i = 0; i < plant; ++i) {
        Node node;
        node.text = number(i);
        // Lays the boxes out 40 to a row without overlap: number 41 lands at (100, 60), and a box
        // of 90 by 50 fits its cell of 100 by 60.
        node.rect = {qreal(i % 40) * 100, qreal(i / 40) * 60, 90, 50};
        scheme.nodes.append(node);
    }
    // "s0001" differs in case only and finds its machine. The trailing blank in "S0002 " and the
    // accented first letter of the last text make them different keys, so those boxes get no hint
    // and turn grey although such numbers exist without them.
    const struct
    {
        QString text;
        QString hint;
        QColor pen;
    } cases[] = {
        {u"s0001"_s, u"[S0001] Stroj 1"_s, SchemeRefresh::lime},
        {u"S0002 "_s, {}, SchemeRefresh::grey},
        {u"S0004"_s, u"[S0004] Stroj 4"_s, SchemeRefresh::red},
        {u"Š0005"_s, {}, SchemeRefresh::grey},
    };
    for (const auto &c : cases) {
        Node node;
        node.text = c.text;
        node.rect = {0, 5000, 90, 50};
        // The box starts in a state colour, because a box in another colour that names no machine
        // would be left as decoration and never turn grey.
        node.pen = {SchemeRefresh::red, 1};
        scheme.nodes.append(node);
    }
    QDir().mkpath(gridFolder());
    ASSERT_TRUE(SchemeFile::write(scheme, QDir(gridFolder()).filePath(u"QVX.sgp"_s)));
    ASSERT_TRUE(openRegister());
    window->menuAction(u"mniSchemata"_s)->trigger();
    machines::TMainForm *form = editor();
    ASSERT_TRUE(form);
    // A scheme opened for editing does not refresh on a timer, so the test asks for it.
    form->Refresh(false);

    const QList<Node> &nodes = form->scene().scheme().nodes;
    // Guards the indexing below: the special cases follow directly after the numbered boxes.
    ASSERT_EQ(nodes.size(), plant + qsizetype(std::size(cases)));
    for (int i = 0; i < plant; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(nodes[i].hint, u"[%1] Stroj %2"_s.arg(number(i)).arg(i));
        ASSERT_EQ(nodes[i].pen.color, i % 2 == 0 ? SchemeRefresh::red : SchemeRefresh::lime);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text.toStdString());
        EXPECT_EQ(nodes[plant + qsizetype(i)].hint, cases[i].hint);
        EXPECT_EQ(nodes[plant + qsizetype(i)].pen.color, cases[i].pen);
    }
    // Should closing ask about changes, this answer drops them.
    prompt.queueAnswer(Answer::No);
    form->close();
}

TEST_P(SchemeScreensTest, ALocationsOwnSchemeComesBeforeThePlantsAndZoomIsKeptPerFile)
{
    // The machine's location decides which file is looked for first: L1 leads to "QVX_L1.sgp".
    db().exec(u"UPDATE Stroje SET Umisteni = 'L1' WHERE EvidCislo = 'M1'"_s);
    writeScheme(u"QVX.sgp"_s);
    const QString own = writeScheme(u"QVX_L1.sgp"_s, u"M1 "_s);
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    machines::TMainForm *form = viewFromRegister(*r);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->fileName(), own);
    // The key is taken unchanged: the box with a blank is not refreshed.
    EXPECT_EQ(form->scene().scheme().nodes[0].pen, (Pen{Qt::black, 1}));
    // The click trims the text while the refresh does not, so a box that gets no state can still
    // lead to its machine.
    Q_EMIT form->scene().objectClicked(u"M1 "_s);
    EXPECT_EQ(machines().field(u"EvidCislo"_s).asString(), u"M1"_s);

    // A zoom below the lower limit is raised to it instead of being refused.
    form->view().setZoom(1);
    EXPECT_EQ(form->view().zoom(), zoom::minimum);
    form->view().setZoom(250);
    form->close();
    // Opens the same file again; the zoom of 250 must have been kept while the window was hidden.
    viewFromRegister(*r);
    EXPECT_EQ(form->view().zoom(), 250);
    form->close();
}

TEST_P(SchemeScreensTest, TheServiceMenuWithoutSchemesCreatesAndEditsAnEmptyPlantScheme)
{
    QAction *item = window->menuAction(u"mniSchemata"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    machines::TMainForm *form = editor();
    ASSERT_TRUE(form);
    // No scheme has been written in this test, so the menu has to create this file itself.
    const QString plant = QDir(gridFolder()).filePath(u"QVX.sgp"_s);
    EXPECT_TRUE(QFile::exists(plant));
    EXPECT_EQ(form->fileName(), plant);
    EXPECT_FALSE(form->isReadonly());
    EXPECT_FALSE(form->autoRefresh().isVisible());
    EXPECT_FALSE(form->refreshTimer().isActive());

    form->insertNode(Shape::Hexagon, {20, 20});
    // The text is written straight into the scheme; the inserted node is already enough to count
    // as a change.
    form->scene().scheme().nodes[0].text = u"M1"_s;
    EXPECT_TRUE(form->isModified());
    // Cancel keeps the window and the changes, No drops them.
    prompt.queueAnswer(Answer::Cancel);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isModified());
    prompt.queueAnswer(Answer::Yes);
    form->close();
    EXPECT_FALSE(form->isVisible());
    // Reads the file again, so the check covers what was stored and not what the window still
    // holds.
    const std::optional<Scheme> saved = SchemeFile::read(plant);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->nodes.size(), 1);
    EXPECT_EQ(saved->nodes[0].shape, Shape::Hexagon);

    // One file now: opened for editing at once.
    item->trigger();
    ASSERT_EQ(form->scene().scheme().nodes.size(), 1);
    // The hexagon is replaced in memory only; with the answer No, the file must still hold it.
    form->scene().scheme().nodes.clear();
    form->insertNode(Shape::Ellipse, {0, 0});
    prompt.queueAnswer(Answer::No);
    form->close();
    EXPECT_EQ(SchemeFile::read(plant)->nodes[0].shape, Shape::Hexagon) << "No discards";
}

TEST_P(SchemeScreensTest, AddingNodesPerFilteredMachineSkipsDrawnOnesAndExportsReadBack)
{
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    writeScheme(u"QVX.sgp"_s);
    window->menuAction(u"mniSchemata"_s)->trigger();
    machines::TMainForm *form = editor();
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->isReadonly());
    // Binds the boxes to their machines. The assertion that follows makes sure that M1 is known as
    // drawn before machines are added.
    form->Refresh(false);
    ASSERT_FALSE(form->scene().scheme().nodes[0].hint.isEmpty());
    // The filter decides which machines are offered. M2 is left out, M1 already has a box, and
    // that leaves N1: 4 + 1 = 5 nodes.
    r->filter()->applyText(u"EvidCislo <> 'M2'"_s);
    form->scene().selectNodes({0});
    prompt.queueAnswer(Answer::Yes);
    // Asks for confirmation on the way, which is why the answer is queued before the call.
    form->AddNodesQVX();
    const QList<Node> &nodes = form->scene().scheme().nodes;
    ASSERT_EQ(nodes.size(), 5) << "only N1 is new";
    EXPECT_EQ(nodes[4].text, u"N1"_s);
    // The selected box sets the starting place: it is at (10, 10), so the new one lands at (25,
    // 25).
    EXPECT_EQ(nodes[4].rect.topLeft(), nodes[0].rect.topLeft() + QPointF(15, 15));

    const QString png = folder.filePath(u"scheme.png"_s);
    // The suffix of the file name picks the format: here a picture Qt can load, further down a
    // PDF.
    form->exportPicture(png);
    EXPECT_FALSE(QImage(png).isNull());
    const QString pdf = folder.filePath(u"scheme.pdf"_s);
    form->exportPicture(pdf);
    EXPECT_TRUE(bytes(pdf).startsWith("%PDF"));
    prompt.queueAnswer(Answer::No);
    form->close();
}

TEST_P(SchemeScreensTest, PropertyDialogsApplyKeepWhatWasAppliedAndPauseTheBlink)
{
    writeScheme(u"QVX.sgp"_s);
    window->menuAction(u"mniSchemata"_s)->trigger();
    machines::TMainForm *form = editor();
    ASSERT_TRUE(form);
    const QList<Node> &nodes = form->scene().scheme().nodes;

    // One node: "Použít" applies, "Zrušit" then keeps it.
    form->scene().selectNodes({1});
    // The handler is registered first and runs while trigger() is still inside the dialog.
    // Triggering first would leave the dialog waiting with nobody to close it.
    whenModalShows([form](QWidget &shown) {
        auto *dialog = qobject_cast<machines::SchemeNodeDialog *>(&shown);
        ASSERT_TRUE(dialog);
        // The shape buttons are named after the number of their shape, so the test finds one
        // without knowing its caption.
        dialog->findChild<QRadioButton *>(u"shape%1"_s.arg(int(Shape::Rhombus)))->setChecked(true);
        dialog->applyButton()->click();
        const int phase = form->blink().phase();
        form->blinkTick();
        EXPECT_EQ(form->blink().phase(), phase) << "no blink while the dialog is open";
        dialog->reject();
    });
    form->findChild<QAction *>(u"EditProperties"_s)->trigger();
    EXPECT_EQ(nodes[1].shape, Shape::Rhombus);
    EXPECT_EQ(nodes[1].text, u"M2"_s);
    form->blinkTick();
    // The tick sent during the dialog did not count, so this is the first one.
    EXPECT_EQ(form->blink().phase(), 1) << "the blink goes on after the dialog";

    // Several nodes keep their texts and shapes unless a shape is chosen.
    form->scene().selectNodes({0, 1});
    whenModalShows([](QWidget &shown) {
        auto *dialog = qobject_cast<machines::SchemeNodeDialog *>(&shown);
        ASSERT_TRUE(dialog);
        // Accepted without choosing anything: the first box must stay a rectangle and the second a
        // rhombus.
        dialog->accept();
    });
    form->findChild<QAction *>(u"EditProperties"_s)->trigger();
    EXPECT_EQ(nodes[0].text, u"M1"_s);
    EXPECT_EQ(nodes[0].shape, Shape::Rectangle);
    EXPECT_EQ(nodes[1].shape, Shape::Rhombus);

    // Two boxes lined up on their left sides and given the larger height.
    whenModalShows([](QWidget &shown) {
        auto *dialog = qobject_cast<machines::SchemeArrangeDialog *>(&shown);
        ASSERT_TRUE(dialog);
        // The first number picks the horizontal choice, here the left sides; the second belongs to
        // the vertical direction.
        dialog->choose(1, 0);
        dialog->accept();
    });
    form->findChild<QAction *>(u"EditAlign"_s)->trigger();
    EXPECT_EQ(nodes[1].rect.left(), nodes[0].rect.left());
    whenModalShows([](QWidget &shown) {
        auto *dialog = qobject_cast<machines::SchemeArrangeDialog *>(&shown);
        ASSERT_TRUE(dialog);
        dialog->choose(0, 2);
        dialog->accept();
    });
    // The heights must differ before the sizes are matched: 60 against 40 makes 60 the larger one.
    // The handler registered above runs at the trigger, so it sees this change.
    form->scene().scheme().nodes[0].rect.setHeight(60);
    form->findChild<QAction *>(u"EditSize"_s)->trigger();
    EXPECT_EQ(nodes[1].rect.height(), 60);
    form->scene().selectNodes({0});
    // Lining up needs at least two boxes, so a single selected one disables the action.
    EXPECT_FALSE(form->findChild<QAction *>(u"EditAlign"_s)->isEnabled()) << "one box";

    // The drawing's grid refuses sizes outside 4 to 128.
    form->scene().clearSelection();
    whenModalShows([form, this](QWidget &shown) {
        auto *dialog = qobject_cast<machines::SchemeDrawingDialog *>(&shown);
        ASSERT_TRUE(dialog);
        auto *apply = dialog->findChild<QPushButton *>(u"btnApply"_s);
        // One below and one above the allowed range. The prompt is cleared each time, or the
        // second check could be met by the first message.
        for (int wrong : {3, 129}) {
            prompt.clear();
            dialog->gridSize().setValue(wrong);
            apply->click();
            EXPECT_FALSE(prompt.lastText().isEmpty()) << wrong;
            EXPECT_EQ(form->scene().scheme().gridSize, 8) << wrong;
        }
        // The upper bound itself is accepted. The dialog is then rejected, and the applied value
        // stays.
        dialog->gridSize().setValue(128);
        apply->click();
        EXPECT_EQ(dialog->y(), 50) << "near the screen's top right corner";
        dialog->reject();
    });
    form->findChild<QAction *>(u"EditProperties"_s)->trigger();
    EXPECT_EQ(form->scene().scheme().gridSize, 128);
    prompt.queueAnswer(Answer::No);
    form->close();
}

TEST_P(SchemeScreensTest, EditingCopiesPastesMergesAndReshapesThroughTheMenus)
{
    const QString plant = writeScheme(u"QVX.sgp"_s);
    window->menuAction(u"mniSchemata"_s)->trigger();
    machines::TMainForm *form = editor();
    ASSERT_TRUE(form);
    // Looks an action up by its object name; a name that is not found is reported with the
    // failure.
    auto act = [form](const char *name) {
        QAction *item = form->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_TRUE(item) << name;
        return item;
    };
    const Scheme &scheme = form->scene().scheme();
    EXPECT_TRUE(act("FileMerge")->isVisible()) << "opened directly for editing";

    // Copy two boxes with their line, paste: the copy's line joins the copies.
    form->scene().select({0, 1}, {0});
    act("EditCopy")->trigger();
    ASSERT_TRUE(act("EditPaste")->isEnabled());
    act("EditPaste")->trigger();
    ASSERT_EQ(scheme.nodes.size(), 6);
    ASSERT_EQ(scheme.links.size(), 2);
    // The four original boxes hold indices 0 to 3, so the copies are 4 and 5, and their line must
    // point at those and not at 0 and 1.
    EXPECT_EQ(scheme.links[1].from, 4);
    EXPECT_EQ(scheme.links[1].to, 5);
    EXPECT_EQ(scheme.nodes[4].rect.topLeft(), scheme.nodes[0].rect.topLeft() + QPointF(8, 8));
    // Cutting a copy takes its line along.
    form->scene().selectNodes({5});
    act("EditCut")->trigger();
    // Six boxes less one leave five; the pasted line ended on the cut box, so just the original
    // line remains.
    EXPECT_EQ(scheme.nodes.size(), 5);
    EXPECT_EQ(scheme.links.size(), 1);

    // Only a link selected: the link dialog; "Použít" applies, the blink waits.
    form->scene().select({}, {0});
    whenModalShows([form](QWidget &shown) {
        auto *dialog = qobject_cast<machines::SchemeLinkDialog *>(&shown);
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit *>(u"LinkLabel"_s)->setText(u"voda"_s);
        dialog->findChild<QSpinBox *>(u"PenWidth"_s)->setValue(4);
        dialog->findChild<QRadioButton *>(u"StyleDash"_s)->setChecked(true);
        // Entry 3 of the list is the circle checked below.
        dialog->findChild<QComboBox *>(u"LineEndStyle"_s)->setCurrentIndex(3);
        dialog->applyButton()->click();
        const int phase = form->blink().phase();
        form->blinkTick();
        EXPECT_EQ(form->blink().phase(), phase);
        dialog->reject();
    });
    act("EditProperties")->trigger();
    EXPECT_EQ(scheme.links[0].text, u"voda"_s);
    EXPECT_EQ(scheme.links[0].pen.width, 4);
    EXPECT_EQ(scheme.links[0].pen.style, LineStyle::Dash);
    EXPECT_EQ(scheme.links[0].endArrow, Arrow::Circle);

    // Nodes mixed with links: the object dialog sets both.
    form->scene().select({2}, {0});
    whenModalShows([](QWidget &shown) {
        auto *dialog = qobject_cast<machines::SchemeObjectDialog *>(&shown);
        ASSERT_TRUE(dialog);
        dialog->findChild<QPlainTextEdit *>(u"ObjectText"_s)->setPlainText(u"Potrubí"_s);
        dialog->accept();
    });
    act("EditProperties")->trigger();
    EXPECT_EQ(scheme.nodes[2].text, u"Potrubí"_s);
    EXPECT_EQ(scheme.links[0].text, u"Potrubí"_s);

    // The object menu on the line between M1 (centre 50, 30) and M2 (150, 30).
    form->scene().select({}, {0});
    // The menu is prepared for a position in the drawing. (100, 31) lies one unit off the line,
    // close enough to add a point, but there is no break point to remove yet.
    form->prepareObjectMenu({100, 31});
    ASSERT_TRUE(act("LinkAddPoint")->isVisible());
    EXPECT_FALSE(act("LinkRemovePoint")->isEnabled());
    ASSERT_TRUE(act("LinkAddPoint")->isEnabled());
    act("LinkAddPoint")->trigger();
    // The point is stored where the click was, not moved onto the straight line at y = 30.
    EXPECT_EQ(scheme.links[0].points, (QList<QPointF>{{100, 31}}));
    // Adding the point changed the link, so the menu is prepared again before its items are read.
    form->prepareObjectMenu({100, 31});
    ASSERT_TRUE(act("LinkRemovePoint")->isEnabled());
    act("LinkRemovePoint")->trigger();
    EXPECT_TRUE(scheme.links[0].points.isEmpty());
    act("LinkReverse")->trigger();
    // The line ran from box 0 to box 1; reversed, it starts at 1.
    EXPECT_EQ(scheme.links[0].from, 1);

    // The format toolbar changes the selected box; new boxes take its format.
    form->scene().selectNodes({1});
    act("FormatBold")->trigger();
    act("FormatAlignLeft")->trigger();
    // Typing into the size box is enough to change the selected box; no further action is
    // triggered.
    form->findChild<QComboBox *>(u"cbxFontSize"_s)->setCurrentText(u"14"_s);
    EXPECT_TRUE(scheme.nodes[1].font.bold);
    EXPECT_EQ(scheme.nodes[1].alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(scheme.nodes[1].font.size, 14);
    // The status bar shows the box, the change and the zoom.
    EXPECT_EQ(form->statusPanel(1), u"(110, 10)"_s);
    EXPECT_EQ(form->statusPanel(2), u"80 x 40"_s);
    EXPECT_EQ(form->statusPanel(3), u"M2"_s);
    EXPECT_FALSE(form->statusPanel(4).isEmpty());
    EXPECT_EQ(form->statusPanel(5), u"100%"_s);

    // Dragging the bottom right handle resizes the box.
    form->show();
    QWidget *port = form->view().viewport();
    // Takes positions in the drawing's coordinates and sends them to the viewport, where a
    // graphics view receives its mouse events. The mapping rounds to whole pixels, so the results
    // are compared with a tolerance of 1.
    auto send = [form, port](QEvent::Type type, const QPointF &at, Qt::MouseButton button,
                             Qt::MouseButtons held) {
        const QPointF local = form->view().mapFromScene(at);
        QMouseEvent event(type, local, port->mapToGlobal(local), button, held, {});
        QApplication::sendEvent(port, &event);
    };
    // The box spans x from 110 to 190 and y from 10 to 50, so its bottom right handle is at (190,
    // 50). Moving it by 40 in both directions gives 120 by 80.
    send(QEvent::MouseButtonPress, {190, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {230, 90}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {230, 90}, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(scheme.nodes[1].rect.width(), 120, 1);
    EXPECT_NEAR(scheme.nodes[1].rect.height(), 80, 1);
    EXPECT_NEAR(scheme.nodes[1].rect.left(), 110, 1) << "the opposite corner stays";

    // An insert action waits for the click on the drawing.
    act("ObjectsEllipse")->trigger();
    // The action only switches the mode; the box appears with the click, after which the scene is
    // back in edit mode.
    EXPECT_EQ(form->scene().mode(), machines::SchemeScene::Mode::InsertNode);
    send(QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {400, 300}, Qt::LeftButton, Qt::NoButton);
    // Five boxes were left after the cut, so the new ellipse is the sixth, at index 5.
    ASSERT_EQ(scheme.nodes.size(), 6);
    EXPECT_EQ(scheme.nodes[5].shape, Shape::Ellipse);
    EXPECT_TRUE(scheme.nodes[5].font.bold) << "the toolbar's format";
    EXPECT_EQ(form->scene().mode(), machines::SchemeScene::Mode::Edit);

    // Locked boxes do not move.
    act("EditLockNodes")->trigger();
    EXPECT_TRUE(scheme.lockNodes);
    // Goes through the scene's items and not the scheme, since the flag on the item is what lets
    // Qt move it.
    for (QGraphicsItem *item : form->scene().items())
        EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsMovable);
    // Unlocks again, so the drawing is saved further down without the lock.
    act("EditLockNodes")->trigger();

    // Merge puts another scheme four grid steps below the drawing.
    const QString other = writeScheme(u"QVX_other.sgp"_s);
    // Measured before the merge, because the merged boxes move the bottom down.
    const qreal bottom = form->scene().drawingRect().bottom();
    whenModalShows([other](QWidget &shown) {
        auto *dialog = qobject_cast<QFileDialog *>(&shown);
        ASSERT_TRUE(dialog);
        dialog->selectFile(other);
        // accept() is protected in QFileDialog and public in QDialog; the cast makes the virtual
        // call possible.
        static_cast<QDialog *>(dialog)->accept();
    });
    act("FileMerge")->trigger();
    // Six boxes and the four of the other file make ten. The first merged box is at index 6, and
    // its top sets the distance.
    ASSERT_EQ(scheme.nodes.size(), 10);
    EXPECT_EQ(scheme.nodes[6].rect.top(), bottom + 4 * scheme.gridSize);

    // Saved and opened again, the drawing comes back whole.
    const Scheme saved = scheme;
    act("FileSave")->trigger();
    EXPECT_FALSE(form->isModified());
    const std::optional<Scheme> back = SchemeFile::read(plant);
    ASSERT_TRUE(back);
    // Compares the whole scheme, so a property lost in writing or reading shows here even if no
    // other check looks at it.
    EXPECT_EQ(*back, saved);
    // No answer is queued: the drawing was just saved, so closing has nothing to ask.
    form->close();
}

TEST_P(SchemeScreensTest, TheNodeDialogTakesAPictureFileAndItsMargins)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString png = folder.filePath(u"photo.png"_s);
    ASSERT_TRUE(image.save(png));
    const QString notPicture = folder.filePath(u"photo.jpg"_s);
    QFile text(notPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("text");
    // Closing writes the buffered text out before the dialog reads the file.
    text.close();

    Scheme scheme;
    scheme.nodes = {Node{}};
    QString chosen = notPicture;
    // The dialog is built directly, without the editor. Its last argument stands in for the file
    // choice and reads "chosen" at the moment of the click, so changing the variable changes the
    // next pick.
    machines::SchemeNodeDialog dialog(NodeChange::of(scheme, {0}), prompt,
                                      [&chosen] { return chosen; });
    dialog.findChild<QPushButton *>(u"btnBackground"_s)->click();
    EXPECT_FALSE(prompt.lastText().isEmpty()) << "no picture: a message";
    // The refused file must leave the change as it was, so applying it would not touch an existing
    // background.
    EXPECT_EQ(dialog.change().background, NodeChange::Background::Untouched);
    chosen = png;
    dialog.findChild<QPushButton *>(u"btnBackground"_s)->click();
    whenModalShows([](QWidget &shown) {
        auto *margins = qobject_cast<machines::SchemeMarginDialog *>(&shown);
        ASSERT_TRUE(margins);
        // Four different values, one of them negative, so that swapped sides or a lost sign would
        // show.
        margins->setMargins({10, -20, 30, 100});
        margins->accept();
    });
    dialog.findChild<QPushButton *>(u"btnMargins"_s)->click();
    // Taken before the picture is applied; the apply further down resets the background.
    const NodeChange change = dialog.change();
    EXPECT_EQ(change.background, NodeChange::Background::Load);
    EXPECT_EQ(QImage::fromData(change.picture).size(), QSize(8, 8));
    EXPECT_EQ(change.backgroundMargins, (Margins{10, -20, 30, 100}));
    // After "Použít" the next apply leaves the picture alone.
    dialog.applyButton()->click();
    // Without this reset, a second apply would load the same picture once more.
    EXPECT_EQ(dialog.change().background, NodeChange::Background::Untouched);
    dialog.findChild<QPushButton *>(u"btnClearBackground"_s)->click();
    EXPECT_EQ(dialog.change().background, NodeChange::Background::Clear);
}

TEST_P(SchemeScreensTest, ADeclinedOverwriteLeavesTheLocationsSchemeAndTheNewDrawingUnnamed)
{
    // Puts L1 into the list of locations, where the dialog's tree finds it below.
    insertRow(u"Umisteni"_s,
              {{u"Kod"_s, u"L1"_s}, {u"Nazev"_s, u"Hala"_s}, {u"BodParent_ID"_s, 0}});
    writeScheme(u"QVX.sgp"_s);
    window->menuAction(u"mniSchemata"_s)->trigger();
    machines::TMainForm *form = editor();
    ASSERT_TRUE(form);
    // Written after the editor has opened: with one file in the folder, the menu item opened it
    // without a choice. From here on, L1 has a scheme that a new drawing could overwrite.
    const QString own = writeScheme(u"QVX_L1.sgp"_s);
    const QByteArray before = bytes(own);
    whenModalShows([](QWidget &shown) {
        auto *tree = shown.findChild<QTreeView *>();
        ASSERT_TRUE(tree);
        // Searches the tree at all depths for the exact text and stops at the first hit.
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, u"L1"_s, 1,
                                 Qt::MatchRecursive | Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        tree->setCurrentIndex(found.first());
        qobject_cast<QDialog *>(&shown)->accept();
    });
    prompt.queueAnswer(Answer::No); // "Přepsat?"
    form->findChild<QAction *>(u"FileNew"_s)->trigger();
    // The question has to name the file at stake; the text proves that the answer was used for
    // this one.
    EXPECT_TRUE(prompt.lastText().contains(own)) << prompt.lastText().toStdString();
    // Declining keeps the file but does not bring the previous drawing back.
    EXPECT_TRUE(form->scene().scheme().empty());
    // Unnamed, a later save asks for a name again.
    EXPECT_EQ(form->fileName(), u"Untitled"_s);
    EXPECT_EQ(bytes(own), before);
    prompt.queueAnswer(Answer::No);
    form->close();
}

// The peak of the process's resident memory since the mark.
class MemoryPeak
{
public:
    // Writing "5" to clear_refs makes Linux reset the process's peak resident size to its current
    // size. The resident size read here is the base that growth() subtracts.
    MemoryPeak()
    {
        QFile marks(u"/proc/self/clear_refs"_s);
        m_marked = marks.open(QIODevice::WriteOnly) && marks.write("5") == 1;
        m_start = status("VmRSS:");
    }
    bool marked() const { return m_marked; }
    // VmHWM is the peak, so memory that was used for a while and released again still counts.
    qint64 growth() const { return status("VmHWM:") - m_start; }

private:
    // Finds the line by its label and takes the first number after it. The kernel gives these
    // values in kB, so "VmRSS: 2048 kB" becomes 2097152 bytes. Returns 0 when the file cannot be
    // opened or has no such line.
    static qint64 status(const char *line)
    {
        QFile file(u"/proc/self/status"_s);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &row : file.readAll().split('\n'))
            if (row.startsWith(line))
                return row.mid(qstrlen(line)).trimmed().split(' ').first().toLongLong() * 1024;
        return 0;
    }

    bool m_marked = false;
    qint64 m_start = 0;
};

// A plant scheme carrying a large machine photo opens within about twice the
// file's size, the photo whole; a file over the limit is refused naming
// its size and the limit.
TEST_P(SchemeScreensTest,
       ASchemeWithALargePhotoOpensWithinItsMemoryBudgetAndAnOversizedOneIsRefused)
{
    QDir().mkpath(gridFolder());
    const QString plant = QDir(gridFolder()).filePath(u"QVX.sgp"_s);
    qint64 fileSize = 0;
    // Kept outside the block for the comparison after loading, while the scheme that is written
    // goes away before measuring starts.
    QByteArray photo;
    {
        Scheme scheme;
        Node box;
        box.text = u"Hala"_s; // a decoration: the view keeps its photo
        box.rect = {10, 10, 80, 40};
        // At 24 MiB, the photo far outweighs the rest of the file, so additional copies show
        // clearly in the growth.
        photo.resize(24 * 1024 * 1024);
        for (qsizetype i = 0; i < photo.size(); ++i)
            photo[i] = char((i * 7919) >> 3);
        box.background = photo;
        scheme.nodes = {box};
        ASSERT_TRUE(SchemeFile::write(scheme, plant));
        fileSize = QFileInfo(plant).size();
    }
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M1"_s));
    // Marked after the register is open, so that its memory is not charged to the scheme.
    const MemoryPeak peak;
    ASSERT_TRUE(peak.marked());
    machines::TMainForm *form = viewFromRegister(*r);
    ASSERT_TRUE(form);
    // Read at once, before the checks below can add to the peak.
    const qint64 grown = peak.growth();
    ASSERT_EQ(form->scene().scheme().nodes.size(), 1);
    EXPECT_TRUE(form->scene().scheme().nodes[0].background == photo);
    // The limit is two and a half times the file's size: for a file of 24 MiB, that is 60 MiB.
    EXPECT_LT(grown, fileSize * 5 / 2)
        << "grew by " << grown / 1048576 << " MiB for a file of " << fileSize / 1048576 << " MiB";
    form->close();

    {
        QFile big(plant);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // One byte over the limit must be refused. The message rounds the size up, so 256 MB and
        // one byte reads as 257 MB and differs from the limit shown.
        ASSERT_TRUE(big.resize(SchemeFile::maxBytes + 1)); // sparse: takes no disk
    }
    viewFromRegister(*r);
    EXPECT_EQ(
        prompt.lastText(),
        u"Soubor \"%1\" je příliš velký (257 MB); schéma smí mít nejvýše 256 MB."_s.arg(plant));
    QFile::remove(plant);
}

TEST_P(SchemeScreensTest, TheWindowGoesAwayWithTheRegistersMachineSelected)
{
    // The log-out frees the window while it shows the register's machine.
    writeScheme(u"QVX.sgp"_s);
    machines::TfrmStroje *r = openRegister();
    ASSERT_TRUE(r);
    ASSERT_TRUE(locate(u"M2"_s));
    // A QPointer turns null when its object is destroyed, so the last check can ask it without
    // touching freed memory.
    QPointer<machines::TMainForm> form = viewFromRegister(*r);
    ASSERT_TRUE(form);
    // The case depends on a selection being present when the window goes; without one, the
    // deletion would test less.
    ASSERT_FALSE(form->scene().selectedItems().isEmpty());
    // Deletes the window directly, without closing it first, so the drawing has not been cleared
    // and the selected box goes down with the scene.
    delete form.data();
    EXPECT_TRUE(form.isNull());
}

VELMARIS_INSTANTIATE_BACKENDS(SchemeScreensTest);

} // namespace
