#pragma once

#include "ScreenFixture.h"

#include <QPointer>
#include <QString>

namespace machines {
class TfrmStroje;
}

namespace nonsteppedtest {

// The machine register as a user meets it: machine M1 ("Lis"), the register
// opened from its menu item on M1 and one of its tabs.
class MachineTabTest : public apptest::ScreenTest
{
protected:
    void SetUp() override;
    // The register is closed as the user closes it, while the program lives.
    void TearDown() override;

    // The register on the tab; null (after a failed expectation) when it
    // did not open.
    machines::TfrmStroje *openOn(const QString &tab);

private:
    QPointer<machines::TfrmStroje> m_register;
};

} // namespace nonsteppedtest
