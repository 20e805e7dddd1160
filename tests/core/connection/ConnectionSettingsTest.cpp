/*
 * Loads connection settings from a settings store and an optional command-line argument, and saves
 * them back. The tests keep the store in an ini file in a temporary directory, so the real
 * registry is not touched. Defaults apply first, stored values replace them, and the argument
 * replaces those it names.
 */
#include "core/connection/ConnectionSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using core::connection::ConnectionSettings;
using core::connection::NactiNastaveniSpojeni;
using core::connection::UlozNastaveniSpojeni;

namespace {

struct Case
{
    const char *name;
    bool registryFilled;
    QString argument;
    ConnectionSettings expected;
};

class ConnectionSettingsTest : public ::testing::Test
{
protected:
    // Each call opens the same file anew. QSettings cannot be copied; the returned object is built
    // directly in the caller's variable.
    QSettings store()
    {
        return QSettings(m_dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    }
    void fillRegistry()
    {
        // Destroying this object at the end of the function writes the values out, before the test
        // opens the store again.
        QSettings s = store();
        s.setValue(QStringLiteral("Protocol"), 1);
        s.setValue(QStringLiteral("ServerName"), QStringLiteral("RegServer"));
        s.setValue(QStringLiteral("AliasName"), QStringLiteral("RegAlias"));
        s.setValue(QStringLiteral("Port"), 17000);
        s.setValue(QStringLiteral("CompressType"), 3);
    }

    QTemporaryDir m_dir;
};

TEST_F(ConnectionSettingsTest, RegistryAndCommandLineGiveTheseSettings)
{
    // A value that cannot be used leaves the stored one: Port=abc keeps 17000 while the names of
    // the same list are taken. A bracketed list here names no compression, so it stays at the
    // registry's 3, or at 0 with nothing stored.
    const Case cases[] = {
        {"nothing stored, no argument",
         false,
         {},
         {2, QStringLiteral("local server"), QStringLiteral("Velmaris"), 16000, 0}},
        {"registry only",
         true,
         {},
         {1, QStringLiteral("RegServer"), QStringLiteral("RegAlias"), 17000, 3}},
        {"plain alias",
         true,
         QStringLiteral("Zkusebni"),
         {1, QStringLiteral("RegServer"), QStringLiteral("Zkusebni"), 17000, 3}},
        {"full bracketed list",
         true,
         QStringLiteral("[ServerName=S;AliasName=D;Port=16001;Protocol=0]"),
         {0, QStringLiteral("S"), QStringLiteral("D"), 16001, 3}},
        {"server with address",
         false,
         QStringLiteral("[ServerName=NXSERVER@10.0.0.5;AliasName=Vyroba;Port=16000;Protocol=0]"),
         {0, QStringLiteral("NXSERVER@10.0.0.5"), QStringLiteral("Vyroba"), 16000, 0}},
        {"port not a number",
         true,
         QStringLiteral("[ServerName=S;AliasName=D;Port=abc;Protocol=0]"),
         {1, QStringLiteral("S"), QStringLiteral("D"), 17000, 3}},
        {"protocol not a number",
         true,
         QStringLiteral("[ServerName=S;AliasName=D;Port=16005;Protocol=x]"),
         {1, QStringLiteral("S"), QStringLiteral("D"), 16005, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's directory is shared by all the cases, so values left by one would pass for
        // defaults in the next.
        QFile::remove(m_dir.filePath(QStringLiteral("store.ini")));
        if (c.registryFilled)
            fillRegistry();
        QSettings s = store();
        ConnectionSettings settings;
        EXPECT_TRUE(NactiNastaveniSpojeni(settings, s, c.argument));
        EXPECT_EQ(settings.Protocol, c.expected.Protocol);
        EXPECT_EQ(settings.ServerName, c.expected.ServerName);
        EXPECT_EQ(settings.AliasName, c.expected.AliasName);
        EXPECT_EQ(settings.Port, c.expected.Port);
        EXPECT_EQ(settings.CompressType, c.expected.CompressType);
    }
}

TEST_F(ConnectionSettingsTest, SavingWritesFourValuesButNotTheCompression)
{
    ConnectionSettings settings{0, QStringLiteral("srv"), QStringLiteral("db"), 16010, 9};
    {
        // The scope ends the writer's life before the store is opened for reading.
        QSettings s = store();
        UlozNastaveniSpojeni(settings, s);
    }
    QSettings s = store();
    EXPECT_FALSE(s.contains(QStringLiteral("CompressType")));
    ConnectionSettings read;
    NactiNastaveniSpojeni(read, s, {});
    // The 9 was not stored, so a fresh load gives the default 0; the other four fields must come
    // back unchanged.
    settings.CompressType = 0;
    EXPECT_EQ(read, settings);
}

} // namespace
