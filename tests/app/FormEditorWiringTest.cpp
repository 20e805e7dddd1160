/*
 * Checks that the main window's form editor serves one screen at a time: a second request is
 * refused while the editor is open and accepted once it has closed, with the same editor object
 * used again.
 */
#include "ScreenFixture.h"

#include "ui/forms/TfrmFormCaption.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

class FormEditorWiringTest : public apptest::ScreenTest
{
};

TEST_P(FormEditorWiringTest, TheMainWindowOpensTheEditorForOneScreenAtATime)
{
    QWidget screen;
    screen.setObjectName(u"frmStroje"_s);
    auto *label = new QLabel(u"Stroj"_s, &screen);
    label->setObjectName(u"Label1"_s);
    shell::FormEditorOpener &opener = window->shell().formEditor;
    ASSERT_TRUE(opener.SetFilterFormCaption(&screen, u"frmStroje"_s));
    auto *editor = window->findChild<ui::forms::TfrmFormCaption *>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->EditedForm(), &screen);
    EXPECT_TRUE(editor->overlay()->isActive());

    QWidget other;
    // The refusal must name the screen still being edited, not the one just asked for.
    EXPECT_FALSE(opener.SetFilterFormCaption(&other, u"frmHlaseni"_s));
    EXPECT_TRUE(prompt.lastText().contains(u"frmStroje"_s));
    editor->close();
    EXPECT_TRUE(opener.SetFilterFormCaption(&other, u"frmHlaseni"_s));
    EXPECT_EQ(window->findChildren<ui::forms::TfrmFormCaption *>().size(), 1) << "made once";
    editor->close();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(FormEditorWiringTest);
