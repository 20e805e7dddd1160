/*
 * Checks how the handheld's settings are read from and written to an INI file, and how the service
 * address among them is split and composed. The settings tests use a Pocketa.ini in a temporary
 * folder of their own, either through a PocketaShell or with PocketaSettings::read and write
 * directly. What a write may store depends on how far the session has come: connected or not,
 * logged in or not. The tests therefore write under different states and read the file back after
 * each one.
 */
#include "core/app/ScriptedPrompt.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/ServiceAddress.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::PocketaSettings;
using handheld::shell::PocketaShell;
using handheld::shell::Screen;
using handheld::shell::ServiceAddress;

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(PocketaSettingsTest, TheFirstStartWithoutAFileAsksForTheServer)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Pocketa.ini"_s);
    core::ScriptedPrompt prompt;
    PocketaShell shell(file, prompt);
    shell.start();
    const PocketaSettings &s = shell.settings();
    EXPECT_TRUE(s.userName.isEmpty()) << "no built-in user is proposed";
    // The default address still holds the placeholders [IPaddress] and [DB], so it counts as none:
    // the shell asks for the server and opens the settings screen instead of the login.
    EXPECT_EQ(s.url, u"https://[IPaddress]:2001/velmaris/[DB]"_s);
    EXPECT_EQ(s.barcodeIndex, 12); // QR_CODE
    EXPECT_EQ(s.menu, u"A00A01A10A11A20A21A30A31"_s);
    EXPECT_TRUE(s.requirePassword);
    EXPECT_TRUE(s.newReportNotice);
    EXPECT_EQ(s.pollIntervalMs(), 60000);
    EXPECT_EQ(s.colorMenu, u"#FFEFF1EB"_s);
    EXPECT_EQ(s.alarmVolume, 1);
    EXPECT_EQ(s.menuFontSize, 12);
    EXPECT_TRUE(s.photoFolder.endsWith(u"Camera Roll"_s));
    EXPECT_EQ(shell.navigation().active, Screen::Param);
    EXPECT_TRUE(shell.navigation().isVisible(Screen::Login));
    EXPECT_EQ(prompt.texts(), QStringList{u"Zadejte server URI."_s});
}

TEST(PocketaSettingsTest, InstallationsAreNamedByTheirCodeInTheSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Pocketa.ini"_s);
    // Neither the CRLF line ends nor the blanks around TOOLS may become part of a code; the cases
    // below look for the bare words.
    writeFile(file, "[Main]\r\nINST_TIMEOUT60=SLOW\r\nINST_NASTROJE= TOOLS \r\n");
    const auto installations = PocketaSettings::read(file).installations;
    struct Case
    {
        QString code;
        int role;
        int timeoutMs;
        bool toolTile;
    };
    // Only the code under INST_TIMEOUT60 waits 60000 ms, the others keep 30000. The tool tile
    // needs the code under INST_NASTROJE and also the right role: TOOLS gives it to role 2 but not
    // to role 5. An empty code matches neither key.
    for (const Case &c : QList<Case>{{u"SLOW"_s, 2, 60000, false},
                                     {u"TOOLS"_s, 2, 30000, true},
                                     {u"TOOLS"_s, 5, 30000, false}, // the storekeeper keeps MATERIÁL
                                     {u"MAIN"_s, 2, 30000, false},
                                     {QString(), 2, 30000, false}}) {
        SCOPED_TRACE(c.code.toStdString());
        handheld::shell::HandheldUser user;
        user.typUis = c.role;
        // The installation's code comes with the user, under adrkod, and is compared with the
        // codes read from the file.
        user.paramValues.insert(u"adrkod"_s, c.code);
        EXPECT_EQ(installations.timeoutMs(user), c.timeoutMs);
        EXPECT_EQ(installations.toolTile(user), c.toolTile);
    }
    // Without the keys no installation is meant, not even one without a code.
    handheld::shell::HandheldUser noCode;
    EXPECT_FALSE(PocketaSettings().installations.toolTile(noCode));
    EXPECT_EQ(PocketaSettings().installations.timeoutMs(noCode), 30000);
}

TEST(PocketaSettingsTest, QuittingOnTheLoginScreenStoresNoUserAndNoUntestedAddress)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Pocketa.ini"_s);
    core::ScriptedPrompt prompt;
    PocketaShell shell(file, prompt);
    shell.start();
    // These values are set in memory with no connection and no login behind them, so the file must
    // not receive them.
    shell.settings().url = u"http://10.1.1.1:2001/nexusdb/PLANT"_s;
    shell.settings().userName = u"NOVAK"_s;
    shell.settings().lastReportNumber = 5;
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(shell.confirmEnd());
    EXPECT_EQ(prompt.lastText(), u"Opravdu ukončit?"_s);
    const QString text = fileText(file);
    // Has to hold first: fileText gives an empty string for a file it cannot open, and on that the
    // checks for absent keys would pass as well.
    EXPECT_TRUE(text.startsWith(u"[Main]\n"_s)) << text.toStdString();
    // The leading line break ties each key to the start of a line, so a longer key that merely
    // ends in the same letters does not match.
    for (const QString &key : {u"\nUSERNAME="_s, u"\nPARAM_LASTPORHLAS="_s, u"\nMENU="_s,
                               u"\nURL="_s, u"\nGridEditor_"_s})
        EXPECT_FALSE(text.contains(key)) << key.toStdString();
    // Settings that depend on neither user nor address are written even before a login.
    EXPECT_TRUE(text.contains(u"PARAM_BARCODE=12"_s));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(shell.confirmEnd());
}

TEST(PocketaSettingsTest, WritingKeepsWhatTheStateDoesNotAllow)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Pocketa.ini"_s);
    // The file starts with a user, an address, a certificate file and a section that the settings
    // do not know. The last two must come through each write unchanged.
    writeFile(file, "[Main]\nUSERNAME=NOVAK\nURL=http://10.0.0.5:2001/nexusdb/PLANT\nCA_FILE=/etc/ca.pem\n[Other]\nX=1\n");
    PocketaSettings s = PocketaSettings::read(file);
    EXPECT_EQ(s.userName, u"NOVAK"_s);
    s.userName = u"SVOBODA"_s;
    s.url = u"http://10.0.0.9:2001/nexusdb/NEW"_s;
    s.lastReportNumber = 42;
    s.menu = u"N00A01A10A11A20A21A30A31"_s;
    s.alarmLoop = true;

    struct Case
    {
        const char *what;
        PocketaSettings::WriteState state;
        QString userName;
        QString url;
        bool menuAndLastReport;
    };
    // The cases run on one file and build on each other, so their order matters. The first write
    // leaves user and address as they were, the second replaces the address because a connection
    // was made, and the third, after the login, also stores the user, the menu and the last
    // report.
    const QList<Case> cases{
        {"on the login screen, never connected", {false, false, false}, u"NOVAK"_s,
         u"http://10.0.0.5:2001/nexusdb/PLANT"_s, false},
        {"connected, still on the login screen", {true, false, false}, u"NOVAK"_s,
         u"http://10.0.0.9:2001/nexusdb/NEW"_s, false},
        {"logged in", {true, true, true}, u"SVOBODA"_s, u"http://10.0.0.9:2001/nexusdb/NEW"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(s.write(file, c.state));
        const PocketaSettings back = PocketaSettings::read(file);
        EXPECT_EQ(back.userName, c.userName);
        EXPECT_EQ(back.url, c.url);
        // Both sides are bool: in the first two cases the menu read back must differ from the new
        // one. The file has no MENU key then, and the default begins with A00 where s.menu has
        // N00.
        EXPECT_EQ(back.menu == s.menu, c.menuAndLastReport);
        EXPECT_EQ(back.lastReportNumber == 42, c.menuAndLastReport);
        EXPECT_TRUE(back.alarmLoop);
        EXPECT_EQ(back.caFile, u"/etc/ca.pem"_s);
        EXPECT_TRUE(fileText(file).contains(u"[Other]\nX=1"_s));
        EXPECT_TRUE(fileText(file).contains(u"ALARM_LOOP=1"_s));
    }
    // A template is never stored, connected or not.
    s.url = ServiceAddress::addressTemplate;
    // The state allows everything here, so only the template itself can keep the address out; the
    // one from the last case stays in the file.
    ASSERT_TRUE(s.write(file, {true, true, true}));
    EXPECT_EQ(PocketaSettings::read(file).url, u"http://10.0.0.9:2001/nexusdb/NEW"_s);
}

TEST(PocketaSettingsTest, TheAddressSplitsIntoItsThreePartsAndIsComposedBack)
{
    struct Case
    {
        QString address;
        QString server;
        QString service;
        QString database;
        QString composed;
    };
    const QList<Case> cases{
        {u"http://192.168.1.10:2001/nexusdb/VELMARIS"_s, u"192.168.1.10"_s, u"nexusdb"_s,
         u"VELMARIS"_s, u"http://192.168.1.10:2001/nexusdb/VELMARIS"_s},
        {u"https://server.local:2001/nexusdb/PLANT"_s, u"server.local"_s, u"nexusdb"_s, u"PLANT"_s,
         u"https://server.local:2001/nexusdb/PLANT"_s},
        {u"http://[IPaddress]:2001/nexusdb/[DB]"_s, u"[IPaddress]"_s, u"nexusdb"_s, u"[DB]"_s,
         u"http://[IPaddress]:2001/nexusdb/[DB]"_s},
        {u"http://:2001/nexusdb/DB"_s, QString(), u"nexusdb"_s, u"DB"_s,
         u"http://[IPaddress]:2001/nexusdb/DB"_s},
        // A port of the user's own stays; the usual one is added only when none is given.
        {u"http://10.0.0.5:8080/nexusdb/DB"_s, u"10.0.0.5:8080"_s, u"nexusdb"_s, u"DB"_s,
         u"http://10.0.0.5:8080/nexusdb/DB"_s},
        {u"https://[::1]/nexusdb/DB"_s, u"[::1]"_s, u"nexusdb"_s, u"DB"_s,
         u"https://[::1]:2001/nexusdb/DB"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const ServiceAddress parts = ServiceAddress::split(c.address);
        EXPECT_EQ(parts.server, c.server);
        EXPECT_EQ(parts.service, c.service);
        EXPECT_EQ(parts.database, c.database);
        // compose has nothing but the parts to work from, so split must also keep whether the
        // address began with http or https.
        EXPECT_EQ(parts.compose(), c.composed);
        EXPECT_EQ(ServiceAddress::databaseName(c.address), c.database);
    }
}

} // namespace
