/*
 * Shows each preset of yes/no buttons through MessageBoxPrompt, sends Return to the box and
 * compares the answer with the preselected button.
 */
#include "core/app/forms/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

using core::Prompt;

TEST(MessageBoxPrompt, EnterAnswersThePreselectedButton)
{
    struct Case
    {
        Prompt::Buttons buttons;
        Prompt::Answer byEnter;
    };
    for (const Case &c : {Case{Prompt::Buttons::YesNo, Prompt::Answer::Yes},
                          Case{Prompt::Buttons::YesNoDefaultNo, Prompt::Answer::No}}) {
        core::MessageBoxPrompt prompt;
        // Queued before ask, which blocks in the box's own event loop; the timer fires inside that
        // loop, when the box is the active modal widget.
        QTimer::singleShot(0, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        });
        EXPECT_EQ(prompt.ask(QStringLiteral("Are you sure?"), c.buttons, Prompt::Icon::Warning),
                  c.byEnter);
    }
}
