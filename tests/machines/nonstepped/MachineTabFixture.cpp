/*
 * Takes the program's main window to the machine register on M1 and one tab, for the test classes
 * derived from it. SetUp makes sure that Param has a row, openOn goes through the menu item and
 * remembers the register, and TearDown closes that register before the base class cleans up. A
 * derived class must insert M1 before it calls openOn.
 */
#include "MachineTabFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace nonsteppedtest {

void MachineTabTest::SetUp()
{
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
}

void MachineTabTest::TearDown()
{
    // The QPointer turns null once the register is destroyed, so a test may close it itself.
    if (m_register)
        m_register->close();
    ScreenTest::TearDown();
}

machines::TfrmStroje *MachineTabTest::openOn(const QString &tab)
{
    QAction *item = window->menuAction(u"Kartastroje1"_s);
    EXPECT_TRUE(item && item->isEnabled());
    // EXPECT_TRUE goes on after a failure, so the null item needs its own way out.
    if (!item)
        return nullptr;
    item->trigger();
    auto *r =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    if (!r)
        return nullptr;
    m_register = r;
    EXPECT_TRUE(module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(tab));
    EXPECT_EQ(r->tabs()->currentIndex(), r->behaviour().indexOfTab(tab));
    return r;
}

} // namespace nonsteppedtest
