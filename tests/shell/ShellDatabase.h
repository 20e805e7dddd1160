#pragma once

#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"

#include <QStringList>

namespace shelltest {

// A database with the given tables of the schema, one settings row, a fixed
// clock and a scripted prompt.
class ShellDatabaseTest : public testsupport::DatabaseTest
{
protected:
    void createTables(const QStringList &tables);

    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 5))};
    core::ScriptedPrompt prompt;
};

} // namespace shelltest
