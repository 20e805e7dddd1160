/*
 * Tests how the upgrade log Gridy/Upgrade.log under a base folder is found and shown. Each test
 * prepares a temporary folder, calls show and then looks at which files the fake desktop was asked
 * to open and which messages the scripted prompt received. The openFile argument decides whether a
 * failed opening is reported, while a log that does not exist is reported even with 1.
 */
#include "core/app/ScriptedPrompt.h"
#include "core/services/UpgradeLogViewer.h"

#include "FakeDesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace core::services;
using core::Prompt;
using core::ScriptedPrompt;

namespace {

class UpgradeLogViewerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_base.isValid()); }

    // Returns the canonical path because the viewer is expected to hand over the path with links
    // resolved; the two would differ where the temporary folder itself is reached through a link.
    QString writeLog(const QTemporaryDir &dir)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Gridy"));
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Gridy/Upgrade.log"));
        QFile file(path);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning QString cannot do.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("log\n");
        return QFileInfo(path).canonicalFilePath();
    }

    QTemporaryDir m_base;
    FakeDesktopOpener m_opener;
    ScriptedPrompt m_prompt;
    // Takes the opener and the prompt declared above it, so it must stay after them.
    UpgradeLogViewer m_viewer{m_opener, m_prompt};
};

TEST_F(UpgradeLogViewerTest, OpensTheLogOfTheBaseFolder)
{
    const QString log = writeLog(m_base);
    for (int openFile : {0, 1}) {
        m_opener.files.clear();
        m_viewer.show(m_base.path(), openFile);
        EXPECT_EQ(m_opener.files, QStringList{log});
    }
    EXPECT_TRUE(m_prompt.shown().isEmpty());
}

TEST_F(UpgradeLogViewerTest, SaysSoWhenThereIsNoLog)
{
    QDir(m_base.path()).mkpath(QStringLiteral("Gridy"));
    // The first base has the folder but no log in it, the second does not exist at all; both must
    // end in the same message.
    for (const QString &base :
         QStringList{m_base.path(), m_base.path() + QStringLiteral("/missing")}) {
        m_prompt.clear();
        m_viewer.show(base, 1);
        EXPECT_EQ(m_prompt.lastText(), QStringLiteral("Chyba! Soubor neexistuje."));
    }
    EXPECT_TRUE(m_opener.files.isEmpty());
}

TEST_F(UpgradeLogViewerTest, ShowsTheLogInTheLogWindowWhereTheDesktopHasNoProgramForIt)
{
    writeLog(m_base);
    QStringList shown;
    // The third constructor argument receives the text of the log when no program is associated
    // with it. The fixture's viewer is built without it, so this test needs its own.
    UpgradeLogViewer viewer(m_opener, m_prompt, [&](const QString &text) { shown << text; });
    m_opener.fileResult = DesktopOpener::Result::NoAssociatedProgram;
    for (int openFile : {0, 1})
        viewer.show(m_base.path(), openFile);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("log\n"), QStringLiteral("log\n")}));
    EXPECT_TRUE(m_prompt.shown().isEmpty());
}

TEST_F(UpgradeLogViewerTest, TellsWhyTheLogCouldNotBeOpened)
{
    writeLog(m_base);
    const struct
    {
        DesktopOpener::Result result;
        const char16_t *text;
    } cases[] = {
        {DesktopOpener::Result::FileNotFound, u"Chyba! Soubor neexistuje."},
        {DesktopOpener::Result::NoAssociatedProgram, u"Chyba! K souboru není přiřazena aplikace."},
    };
    // The same failure is tried with both values of openFile: 0 gives one warning with the
    // matching text, 1 gives none.
    for (const auto &c : cases) {
        m_prompt.clear();
        m_opener.fileResult = c.result;
        m_viewer.show(m_base.path(), 0);
        ASSERT_EQ(m_prompt.shown().size(), 1);
        EXPECT_EQ(m_prompt.lastText(), QString::fromUtf16(c.text));
        EXPECT_EQ(m_prompt.shown().last().icon, Prompt::Icon::Warning);

        m_prompt.clear();
        m_viewer.show(m_base.path(), 1);
        EXPECT_TRUE(m_prompt.shown().isEmpty());
    }
}

TEST_F(UpgradeLogViewerTest, FollowsNoLinkOutOfTheBaseFolder)
{
    QTemporaryDir outside;
    // The log really exists at the link's target, so an opener that stays unused shows that the
    // place was refused, not that the file was missing.
    const QString target = writeLog(outside);
    QDir(m_base.path()).mkpath(QStringLiteral("Gridy"));
    ASSERT_TRUE(
        QFile::link(target, QDir(m_base.path()).filePath(QStringLiteral("Gridy/Upgrade.log"))));
    m_viewer.show(m_base.path(), 0);
    EXPECT_TRUE(m_opener.files.isEmpty());
}

} // namespace
