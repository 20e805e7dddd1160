/*
 * Checks the locate edit that follows grid titles, and the order in which a form's widgets and its
 * own members go. codes() supplies open in-memory lists, so no database is involved. LocateScreen
 * wires one list, grid, edit and label together, and its tests emit titleClicked themselves
 * instead of using a mouse. The two form structs hold a cursor, a grid and a WidgetsFirst member;
 * their tests let the form leave an inner block and read the results, kept outside that block,
 * afterwards.
 */
#include "core/app/ScriptedPrompt.h"
#include "core/data/MemDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/WidgetsFirst.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using core::data::FieldType;

namespace {

std::unique_ptr<core::data::MemDataset> codes()
{
    auto list = std::make_unique<core::data::MemDataset>(u"Codes"_s);
    list->declareField(u"Kod"_s, FieldType::String, 5);
    list->declareField(u"Nazev"_s, FieldType::String, 20);
    list->declareField(u"Flag"_s, FieldType::Boolean);
    list->addCalculatedField(u"DelkaCalc"_s, FieldType::Integer);
    list->open();
    return list;
}

// A list with a locate edit on "Kod" and a grid of every field.
struct LocateScreen
{
    LocateScreen()
    {
        grid = new ui::forms::DatasetGrid(*list, prompt, &window);
        grid->setColumns({{u"Kod"_s, "Kód"},
                          {u"Nazev"_s, "Název"},
                          {u"Flag"_s, "Příznak"},
                          {u"DelkaCalc"_s, "Délka"}},
                         "ListPiecesTest");
        edit = new ui::forms::TDBFinderEdit(&window);
        edit->setDataSource(list.get());
        edit->setDataField(u"Kod"_s);
        label = new QLabel(u"Kód"_s, &window);
        locate = new ui::forms::ListLocate(*edit, label, &window);
        // Flag is a stored field, so without this exclusion a click on its title would move the
        // edit to it.
        locate->exclude({u"Flag"_s});
        locate->follow(*grid);
    }

    // The prompt and the list come before the window so that they are destroyed after it: the grid
    // is the window's child and was given both by reference.
    core::ScriptedPrompt prompt;
    std::unique_ptr<core::data::MemDataset> list = codes();
    QWidget window;
    ui::forms::DatasetGrid *grid = nullptr;
    ui::forms::TDBFinderEdit *edit = nullptr;
    QLabel *label = nullptr;
    ui::forms::ListLocate *locate = nullptr;
};

TEST(ListLocateTest, ATitleClickPointsTheEditOnlyAtAStoredColumnNotExcluded)
{
    struct Case
    {
        const char *name;
        QString clicked; // empty: a position outside the columns
        QString field;
        QString label;
    };
    const Case cases[] = {
        {"a stored column", u"Nazev"_s, u"Nazev"_s, u"Název"_s},
        {"a computed column", u"DelkaCalc"_s, u"Kod"_s, u"Kód"_s},
        {"an excluded column", u"Flag"_s, u"Kod"_s, u"Kód"_s},
        {"outside the columns", {}, u"Kod"_s, u"Kód"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LocateScreen screen;
        const int position =
            c.clicked.isEmpty() ? 99 : screen.grid->columns().indexOfField(c.clicked);
        Q_EMIT screen.grid->titleClicked(position);
        EXPECT_EQ(screen.edit->DataField(), c.field);
        EXPECT_EQ(screen.label->text(), c.label);
    }
}

TEST(ListLocateTest, OneEditFollowsTheListWhoseTitleWasClicked)
{
    LocateScreen screen;
    std::unique_ptr<core::data::MemDataset> other = codes();
    auto *second = new ui::forms::DatasetGrid(*other, screen.prompt, &screen.window);
    second->setColumns({{u"Nazev"_s, "Název"}}, "ListPiecesTest");
    screen.locate->follow(*second);
    Q_EMIT second->titleClicked(0);
    EXPECT_EQ(screen.edit->DataSource(), other.get());
    EXPECT_EQ(screen.edit->DataField(), u"Nazev"_s);
}

// A form with a cursor of its own and a grid on it; its widgets go first.
struct CursorForm : QWidget
{
    CursorForm() { grid = new ui::forms::DatasetGrid(*cursor, prompt, this); }

    core::ScriptedPrompt prompt;
    std::unique_ptr<core::data::MemDataset> cursor = codes();
    ui::forms::DatasetGrid *grid = nullptr;
    // Members are destroyed in reverse order, so this one goes first, while cursor and prompt
    // still exist. Left to the QWidget base, the grid would be deleted only after all the members
    // were gone.
    ui::forms::WidgetsFirst widgets{*this}; // last
};

TEST(WidgetsFirstTest, TheGridGoesWhileTheFormsOwnCursorStillExists)
{
    bool cursorThere = false;
    {
        CursorForm form;
        QObject::connect(form.grid, &QObject::destroyed,
                         [&form, &cursorThere] { cursorThere = form.cursor != nullptr; });
    }
    EXPECT_TRUE(cursorThere);
}

// A form whose closing step runs once its grid is gone, with a label that
// shows the cursor's moves while the form stands.
struct ClosingForm : QWidget
{
    ClosingForm()
    {
        for (const QString code : {u"A"_s, u"B"_s}) {
            cursor->append();
            cursor->field(u"Kod"_s) = code;
            cursor->post();
        }
        grid = new ui::forms::DatasetGrid(*cursor, prompt, this);
        label = new QLabel(this);
        // Tying the connection to whileStanding() rather than to the form is what ends the answers
        // before the closing step runs.
        QObject::connect(cursor.get(), &core::data::Dataset::currentChanged,
                         widgets.whileStanding(), [this] {
                             // Counted before the label is looked at, so an answer that comes
                             // after the label has gone is still noticed.
                             ++answers;
                             if (label)
                                 label->setText(u"moved"_s);
                         });
    }

    core::ScriptedPrompt prompt;
    std::unique_ptr<core::data::MemDataset> cursor = codes();
    QPointer<ui::forms::DatasetGrid> grid;
    QPointer<QLabel> label;
    int answers = 0;
    std::function<void()> onClosing;
    // onClosing is looked up only when the step runs, so a test can set it after construction. It
    // must be set by then, since calling an empty std::function throws.
    ui::forms::WidgetsFirst widgets{*this, [this] { onClosing(); }};
};

TEST(WidgetsFirstTest, TheClosingStepRunsOnceTheWidgetsAreGoneAndNothingAnswersIntoThem)
{
    bool gridGone = false;
    bool cursorThere = false;
    // The -1 start values match neither expected result, 0 answers and record 1, so a closing step
    // that never ran fails the test.
    int answersWhileClosing = -1;
    int movedTo = -1;
    {
        ClosingForm form;
        // The constructor posted B last and left the cursor there, so going to A is a real move
        // and currentChanged fires.
        form.cursor->first();
        ASSERT_GT(form.answers, 0) << "the connection answers while the form stands";
        form.onClosing = [&] {
            gridGone = form.grid.isNull();
            cursorThere = form.cursor != nullptr;
            const int before = form.answers;
            // Records count from 0, so the last of A and B is number 1.
            form.cursor->last();
            movedTo = form.cursor->recNo();
            answersWhileClosing = form.answers - before;
        };
    }
    EXPECT_TRUE(gridGone);
    EXPECT_TRUE(cursorThere);
    EXPECT_EQ(movedTo, 1) << "the closing step moved the cursor";
    EXPECT_EQ(answersWhileClosing, 0);
}

} // namespace
