#include "LoginDatabase.h"

#include "core/login/PasswordChange.h"
#include "core/login/TAcces.h"
#include "core/login/UserAccounts.h"

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

class PasswordChangeTest : public logintest::LoginDatabaseTest
{
protected:
    void SetUp() override
    {
        LoginDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        addUser({7, u"novak"_s, hashOf(u"Puvodni1x"_s), 2});
        acces = std::make_unique<TAcces>(7, 2, storedPassword(7), u"velmaris"_s, QString(), 2);
    }

    PasswordChange change(bool policyOn)
    {
        return PasswordChange(db(), prompt, clock, hasher, *acces, u"novak"_s, policyOn);
    }

    int historyCount()
    {
        return db().scalar(u"SELECT COUNT(*) FROM PswUis WHERE UIS = 7"_s).toInt();
    }

    std::unique_ptr<TAcces> acces;
};

TEST_P(PasswordChangeTest, RefusalsShowTheirTextAndStoreNothing)
{
    const QString before = storedPassword(7);
    const struct
    {
        const char *name;
        bool policyOn;
        QString oldPassword;
        QString newPassword;
        QString text;
    } cases[] = {
        {"too short", true, u"Puvodni1x"_s, u"Ab1defg"_s, u"Heslo musí mít minimálně 8 znaků!"_s},
        {"missing upper-case letters", true, u"Puvodni1x"_s, u"abcdefgh1"_s,
         u"Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!"_s},
        {"sixteen characters with the policy off", false, u"Puvodni1x"_s, u"Abcdefgh12345678"_s,
         u"Heslo musí být na max.15 znaků!"_s},
        {"wrong old password", true, u"puvodni1x"_s, u"Nove1heslo"_s,
         u"Chybné zadání původního hesla !"_s},
        {"wrong old password and a too short new one", true, u"puvodni1x"_s, u"Ab1"_s,
         u"Chybné zadání původního hesla !"_s},
        {"wrong old password and a sixteen-character new one", false, u"spatne"_s,
         u"Abcdefgh12345678"_s, u"Chybné zadání původního hesla !"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        EXPECT_FALSE(change(c.policyOn).secffDataChangePassword(c.oldPassword, c.newPassword));
        EXPECT_EQ(prompt.texts(), QStringList{c.text});
        EXPECT_EQ(storedPassword(7), before);
        EXPECT_EQ(historyCount(), 0);
        EXPECT_TRUE(acces->PasswOK(u"Puvodni1x"_s));
    }
}

TEST_P(PasswordChangeTest, AChangeStoresAHashAndTheHistoryRefusesTheLastTen)
{
    QString current = u"Puvodni1x"_s;
    for (int n = 1; n <= 11; ++n) {
        const QString next = u"Heslo"_s + QString::number(n) + u"xyz"_s;
        ASSERT_TRUE(change(true).secffDataChangePassword(current, next))
            << prompt.lastText().toStdString();
        current = next;
    }
    EXPECT_EQ(historyCount(), 11);
    const QString stored = storedPassword(7);
    EXPECT_TRUE(PasswordHash::isHash(stored));
    EXPECT_TRUE(acces->PasswOK(u"Heslo11xyz"_s));
    EXPECT_FALSE(acces->PasswOK(u"Heslo10xyz"_s));
    EXPECT_EQ(db().scalar(u"SELECT DatZmenHesla FROM Uis WHERE KODUIS = 7"_s).toDate(),
              QDate(2024, 3, 26));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PswUis WHERE Heslo LIKE 'Heslo%'"_s).toInt(), 0);

    prompt.clear();
    EXPECT_FALSE(change(true).secffDataChangePassword(current, u"Heslo2xyz"_s)); // tenth-newest
    EXPECT_EQ(prompt.lastText(), u"Heslo již bylo v minulosti použito!"_s);
    EXPECT_TRUE(change(true).secffDataChangePassword(current, u"Heslo1xyz"_s)); // eleventh-newest
}

TEST_P(PasswordChangeTest, HistoryNumbersStayInTheirByteRange)
{
    for (int n = 1; n <= 127; ++n)
        db().exec(u"INSERT INTO PswUis (UIS, Por, Heslo) VALUES (7, ?, ?)"_s,
                  {n, hashOf(u"Alt"_s + QString::number(n) + u"xyz"_s)});
    ASSERT_TRUE(change(true).secffDataChangePassword(u"Puvodni1x"_s, u"Nove1heslo"_s));
    EXPECT_EQ(db().scalar(u"SELECT MAX(Por) FROM PswUis WHERE UIS = 7"_s).toInt(), 11);
    EXPECT_EQ(historyCount(), 11);
    prompt.clear();
    EXPECT_FALSE(change(true).secffDataChangePassword(u"Nove1heslo"_s, u"Alt127xyz"_s));
    EXPECT_EQ(prompt.lastText(), u"Heslo již bylo v minulosti použito!"_s);
    // Without the old password the history tells nothing.
    prompt.clear();
    EXPECT_FALSE(change(true).secffDataChangePassword(u"Hadam1xyz"_s, u"Alt127xyz"_s));
    EXPECT_EQ(prompt.texts(), QStringList{u"Chybné zadání původního hesla !"_s});
}

TEST_P(PasswordChangeTest, TheFormChecksTheConfirmationAndClosesAfterTheAttempts)
{
    PasswordChange form = change(false);
    EXPECT_EQ(form.pressOk(u"Puvodni1x"_s, u"Nove1heslo"_s, u"nove1heslo"_s),
              PasswordChange::Result::Retry);
    EXPECT_EQ(prompt.lastText(), u"Nesouhlasí povrzení hesla !"_s);
    EXPECT_EQ(form.pressOk(u"spatne"_s, u"Nove1heslo"_s, u"Nove1heslo"_s),
              PasswordChange::Result::Retry);
    EXPECT_EQ(prompt.lastText(), u"Heslo nebylo změněno"_s);
    EXPECT_EQ(form.pressOk(u"Puvodni1x"_s, u"Nove1heslo"_s, u"Nove1heslo"_s),
              PasswordChange::Result::Changed);
    EXPECT_EQ(prompt.lastText(), u"Heslo bylo změněno"_s);

    PasswordChange tired = change(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tired.pressOk(u"x"_s, u"a"_s, u"b"_s), PasswordChange::Result::Retry);
    prompt.clear();
    EXPECT_EQ(tired.pressOk(u"Nove1heslo"_s, u"Jine1heslo"_s, u"Jine1heslo"_s),
              PasswordChange::Result::Closed);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(acces->PasswOK(u"Nove1heslo"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(PasswordChangeTest);

} // namespace
