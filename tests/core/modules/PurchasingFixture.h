#pragma once

#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"

#include <QSettings>
#include <QTemporaryDir>

namespace modulestest {

// The purchasing tables, three users (5 Jan Novák and 6 Petr Svoboda may edit
// requests by their role, 7 has no full name and no right) and the data
// modules up to TDMobj, on the installation "K1".
class PurchasingTest : public ModuleTest
{
protected:
    void SetUp() override;

    // Logs the user in.
    void logIn(int user);

    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("velmaris.ini")), QSettings::IniFormat};
    core::modules::TDM *main = nullptr;
    core::modules::TDMobj *dm = nullptr;
};

} // namespace modulestest
