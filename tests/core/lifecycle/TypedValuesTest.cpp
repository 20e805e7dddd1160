/*
 * Types into a real form and checks what TypedValuesFile collects from it, and whether
 * keyboardInEditor recognises that the user is typing. Both look at the application's widgets by
 * themselves, without being handed the screen, so the EditScreen must be alive and shown while
 * they are called.
 */
#include "core/lifecycle/forms/TypedValuesFile.h"
#include "core/lifecycle/forms/TypingEditors.h"

#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A screen with what a user typed into it, as the program ends without its
// database.
struct EditScreen
{
    EditScreen()
    {
        window.setWindowTitle(u"Evidence strojů"_s);
        auto *form = new QFormLayout(&window);
        form->addRow(u"&Název"_s, name);
        form->addRow(u"Heslo"_s, password);
        form->addRow(u"Kód"_s, code);
        form->addRow(u"Počet"_s, count);
        form->addRow(button);
        password->setEchoMode(QLineEdit::Password);
        code->setReadOnly(true);
        code->setText(u"L1"_s);
        window.show();
        window.activateWindow();
        // Keyboard focus depends on an active window, so the tests wait for it here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    // Created by the member initialisers before the constructor body runs. Adding them to the form
    // makes window their parent, and window deletes them.
    QLineEdit *name = new QLineEdit;
    QLineEdit *password = new QLineEdit;
    QLineEdit *code = new QLineEdit;
    QSpinBox *count = new QSpinBox;
    QPushButton *button = new QPushButton(u"Uložit"_s);
};

TEST(TypedValuesTest, WhatTheUserTypedIsWrittenWithItsLabelsPasswordsLeftOut)
{
    EditScreen screen;
    QTest::keyClicks(screen.name, u"Lis hydraulicky"_s);
    QTest::keyClicks(screen.password, u"tajne"_s);
    // Selecting the starting 0 lets the typed 7 replace it instead of joining it.
    screen.count->selectAll();
    QTest::keyClicks(screen.count, u"7"_s);

    const core::lifecycle::TypedValuesFile typed(nullptr);
    // The label loses its ampersand, and both the password and the read-only "L1" are absent; the
    // rest is indented under the window title.
    EXPECT_EQ(typed.text(), u"Evidence strojů\n  Název: Lis hydraulicky\n  Počet: 7\n\n"_s);

    QTemporaryDir folder;
    const QString path = typed.write(folder.path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), typed.text());
    // The mask picks out the read bits for group and others, and both must be off because the file
    // holds what a user typed.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST(TypedValuesTest, KeyboardInAnEditorIsToldFromOtherFocus)
{
    EditScreen screen;
    const struct
    {
        const char *what;
        QWidget *focus;
        bool typing;
    } cases[] = {
        {"line editor", screen.name, true},
        {"spin box", screen.count, true},
        {"read-only editor", screen.code, false},
        {"button", screen.button, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.focus->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(core::lifecycle::keyboardInEditor(), c.typing);
    }
}

} // namespace
