#pragma once

#include "handheld/shell/forms/LoginPage.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace handheldtest {

// Types the name and password on the window's login screen and presses its button.
inline void logIn(handheld::shell::TfrmMain &window, const QString &name, const QString &password)
{
    window.loginPage()->eUSERNAME()->setText(name);
    window.loginPage()->ePASSWORD()->setText(password);
    QTest::mouseClick(window.loginPage()->btnPrihlaseni(), Qt::LeftButton);
}

} // namespace handheldtest
