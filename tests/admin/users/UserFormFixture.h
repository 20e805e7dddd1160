#pragma once

#include "ScreenFixture.h"

#include "admin/users/forms/TfrmUIS.h"

#include <gtest/gtest.h>

#include <functional>

namespace usertest {

// The user form as an administrator meets it: a settings row without the
// password policy, the fixture's administrator 1 active, and the form opened
// from "Uživatelé".
class UserFormScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(QStringLiteral("Param")) == 0)
            db().exec(QStringLiteral("INSERT INTO Param (KontrHesla) VALUES (?)"), {false});
        db().exec(QStringLiteral("UPDATE Uis SET Blokace = ? WHERE KODUIS = 1"), {false});
    }

    void openForm(std::function<void(admin::users::TfrmUIS &)> check)
    {
        openFromMenu(QStringLiteral("Uivatel1"), [check = std::move(check)](QWidget &screen) {
            auto *form = dynamic_cast<admin::users::TfrmUIS *>(&screen);
            ASSERT_TRUE(form);
            check(*form);
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace usertest
