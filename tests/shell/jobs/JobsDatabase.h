#pragma once

#include "../ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "shell/Shell.h"
#include "shell/jobs/BackgroundJobs.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace shelltest {

// The jobs of a logged-in restricted user (code 5, "novak") on a database
// with the tables they read, a fixed clock and the workstation's settings in
// a temporary folder.
class JobsDatabaseTest : public ShellDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The text of a file under the base folder; empty when missing.
    QString fileText(const QString &path) const;

    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
    std::unique_ptr<shell::Shell> shell;
    std::unique_ptr<shell::jobs::BackgroundJobs> jobs;
};

} // namespace shelltest
