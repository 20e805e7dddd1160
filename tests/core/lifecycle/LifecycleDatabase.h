#pragma once

#include "FakeWindow.h"
#include "LoginDatabase.h"

#include "core/lifecycle/CurrentUser.h"

#include <QDateTime>
#include <QList>

namespace lifecycletest {

// The login's database with the login records and the users' settings, two
// users ("novak" logged in, "svoboda"), a fake window and the logged user.
class LifecycleDatabaseTest : public logintest::LoginDatabaseTest
{
protected:
    void SetUp() override;

    struct LoginRow
    {
        QVariant od;
        QVariant to;
        QString name;
        bool operator==(const LoginRow &) const = default;
    };
    QList<LoginRow> loginRows(int userCode);
    void addLoginRow(int userCode, const QVariant &od, const QVariant &to);
    void setIdle(int userCode, int autoMinim, bool hesloMax);
    // Logs "novak" in: the session and the current user as after the start-up.
    void logInNovak();

    QDateTime at(int hour, int minute) const
    {
        return QDateTime(QDate(2024, 3, 26), QTime(hour, minute));
    }

    FakeWindow window;
    core::lifecycle::CurrentUser user;
};

} // namespace lifecycletest
