#pragma once

#include "DatabaseTest.h"

#include "core/app/ScriptedPrompt.h"

namespace sessiontest {

// A database with the users table and the settings row, and a scripted prompt.
class SessionDatabaseTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override;

    void addUser(int code, const QString &name, const QString &fullName);
    bool doubleUis(int code);
    void setDoubleUis(int code, bool value);

    core::ScriptedPrompt prompt;
};

} // namespace sessiontest
