#include "DatabaseTest.h"
#include "MakeTables.h"
#include "TestDirectory.h"

#include "admin/directory/InstallationSettings.h"
#include "admin/directory/LdapDirectory.h"
#include "admin/directory/LdapFilter.h"
#include "admin/directory/LdapSettingsStore.h"
#include "admin/directory/SecretBox.h"
#include "core/app/ScriptedPrompt.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using namespace admin::directory;
using admintest::TestDirectory;

TEST(LdapFilter, EscapesEverySpecialCharacter)
{
    const struct
    {
        QString value;
        QString escaped;
    } cases[] = {
        {u"jnovak"_s, u"jnovak"_s},
        {u"special(1)"_s, u"special\\281\\29"_s},
        {u"star*"_s, u"star\\2a"_s},
        {u"back\\slash"_s, u"back\\5cslash"_s},
        {u"*)(uid=*"_s, u"\\2a\\29\\28uid=\\2a"_s},
        {QString(QChar(0)) + u"x"_s, u"\\00x"_s},
        {u"Novák"_s, u"Novák"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(escapeFilterValue(c.value), c.escaped);
    }
}

TEST(SecretBox, OpensOnlyWhatItSealedUnaltered)
{
    const SecretBox box(SecretBox::newKey());
    const QString sealed = box.seal(u"bind-secret"_s);
    EXPECT_TRUE(SecretBox::isSealed(sealed));
    EXPECT_FALSE(sealed.contains(u"bind-secret"_s));
    EXPECT_NE(box.seal(u"bind-secret"_s), sealed) << "a new nonce each time";
    EXPECT_EQ(box.open(sealed), u"bind-secret"_s);

    QByteArray raw = QByteArray::fromBase64(sealed.mid(3).toLatin1());
    raw[14] = char(raw[14] ^ 1);
    const struct
    {
        const char *name;
        QString text;
    } refused[] = {
        {"altered", u"v1:"_s + QString::fromLatin1(raw.toBase64())},
        {"clear text", u"bind-secret"_s},
        {"too short", u"v1:AAAA"_s},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(box.open(c.text).has_value());
    }
    EXPECT_FALSE(SecretBox(SecretBox::newKey()).open(sealed).has_value()) << "another key";
}

class LdapSettingsStoreTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::makeTables(db(), {u"Param"_s, u"LDAPauth"_s});
        db().exec(u"INSERT INTO Param (Currency) VALUES ('Kč')"_s);
    }

    // Every text column of the directory settings, as stored.
    QString storedTexts()
    {
        QSqlQuery row = db().exec(
            u"SELECT Server, baseDN, BindUsername, BindPassword, SearchAttribute FROM LDAPauth"_s);
        QString all;
        while (row.next())
            for (int column = 0; column < 5; ++column)
                all += row.value(column).toString() + u'|';
        return all;
    }
    QString installationText()
    {
        QFile file(installation.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    InstallationSettings installation{folder.filePath(u"installation.ini"_s)};
};

TEST_P(LdapSettingsStoreTest, KeepsTheBindPasswordSealedOutsideTheDatabase)
{
    LdapSettingsStore store(db(), installation);
    LdapSettings settings;
    settings.server = u"ldap.example"_s;
    settings.baseDN = u"dc=example"_s;
    settings.bindUsername = u"cn=binder,dc=example"_s;
    settings.bindPassword = u"Very(Secret)*"_s;
    settings.port = 636;
    settings.ssl = true;
    settings.searchAttribute = u"sAMAccountName"_s;
    store.save(settings);
    store.save(settings); // the second save updates the one row

    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM LDAPauth"_s).toInt(), 1);
    EXPECT_FALSE(storedTexts().contains(u"Very(Secret)*"_s));
    EXPECT_FALSE(installationText().isEmpty());
    EXPECT_FALSE(installationText().contains(u"Very(Secret)*"_s));
    const LdapSettings loaded = LdapSettingsStore(db(), installation).load();
    EXPECT_EQ(loaded.bindPassword, settings.bindPassword);
    EXPECT_EQ(loaded.server, settings.server);
    EXPECT_EQ(loaded.baseDN, settings.baseDN);
    EXPECT_EQ(loaded.bindUsername, settings.bindUsername);
    EXPECT_EQ(loaded.port, 636);
    EXPECT_TRUE(loaded.ssl);
    EXPECT_EQ(loaded.searchAttribute, settings.searchAttribute);
}

TEST_P(LdapSettingsStoreTest, AClearOldPasswordIsUsedAndSealedAtTheNextSave)
{
    db().exec(u"INSERT INTO LDAPauth (Server, BindUsername, BindPassword, Port) VALUES (?, ?, ?, ?)"_s,
              {u"old.example"_s, u"cn=old"_s, u"clear-old"_s, 389});
    LdapSettingsStore store(db(), installation);
    LdapSettings settings = store.load();
    EXPECT_EQ(settings.bindPassword, u"clear-old"_s);
    store.save(settings);
    EXPECT_FALSE(storedTexts().contains(u"clear-old"_s));
    EXPECT_FALSE(installationText().contains(u"clear-old"_s));
    EXPECT_EQ(store.load().bindPassword, u"clear-old"_s);
}

TEST_P(LdapSettingsStoreTest, TheSwitchIsStoredAtOnce)
{
    LdapSettingsStore store(db(), installation);
    EXPECT_FALSE(store.useDirectory());
    store.setUseDirectory(true);
    EXPECT_TRUE(db().scalar(u"SELECT LDAP FROM Param"_s).toBool());
}

VELMARIS_INSTANTIATE_BACKENDS(LdapSettingsStoreTest);

class LdapDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        directory = TestDirectory::fromEnvironment();
        if (!directory)
            GTEST_SKIP() << "VELMARIS_TEST_LDAP is not set (scripts/test.sh starts the server)";
    }

    std::optional<TestDirectory> directory;
    core::ScriptedPrompt prompt;
};

TEST_F(LdapDirectoryTest, ConnectsOnlyWithTheRightSettings)
{
    const struct
    {
        const char *name;
        std::function<void(LdapSettings &)> change;
        bool connects;
    } cases[] = {
        {"right settings", [](LdapSettings &) {}, true},
        {"LDAPS with the server's certificate",
         [this](LdapSettings &s) {
             s.ssl = true;
             s.port = directory->ldapsPort;
         },
         true},
        {"wrong port", [this](LdapSettings &s) { s.port = directory->ldapsPort + 7; }, false},
        {"wrong bind password", [](LdapSettings &s) { s.bindPassword = u"wrong"_s; }, false},
        {"no bind password: never anonymous", [](LdapSettings &s) { s.bindPassword.clear(); },
         false},
        {"LDAPS on the plain port", [](LdapSettings &s) { s.ssl = true; }, false},
        {"unknown bind account",
         [](LdapSettings &s) { s.bindUsername = u"cn=nobody,dc=velmaris,dc=test"_s; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LdapSettings settings = directory->settings();
        c.change(settings);
        LdapDirectory ldap(settings, prompt);
        EXPECT_EQ(ldap.connect(), c.connects);
        EXPECT_EQ(ldap.connected(), c.connects);
    }
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(LdapDirectoryTest, LooksUpTheAccountLiterally)
{
    const struct
    {
        QString account;
        QString cn;
    } cases[] = {
        {u"jnovak"_s, u"Jan Novák"_s},
        {u"special(1)"_s, u"Literal Parentheses"_s},
        {u"star*"_s, u"Literal Star"_s},
        {u"back\\slash"_s, u"Literal Backslash"_s},
        {u"nobody"_s, QString()},
        {u"*"_s, QString()},
        {u"special*"_s, QString()},
        {u"jnovak)(uid=*"_s, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        LdapDirectory ldap(directory->settings(), prompt);
        EXPECT_EQ(ldap.AuthLDAPUser(c.account), c.cn);
    }
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(LdapDirectoryTest, AFailedBindAnswersEmptyAndSaysSoWithoutThePassword)
{
    LdapSettings settings = directory->settings();
    settings.bindPassword = u"wrong-secret"_s;
    LdapDirectory ldap(settings, prompt);
    EXPECT_EQ(ldap.AuthLDAPUser(u"jnovak"_s), QString());
    EXPECT_EQ(prompt.texts(), QStringList{u"Failed to Connect LDAP!"_s});
    EXPECT_FALSE(prompt.texts().join(u' ').contains(u"wrong-secret"_s));
}

} // namespace
