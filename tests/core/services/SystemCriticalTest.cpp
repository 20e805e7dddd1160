/*
 * Checks the two layers that keep the computer awake. SystemCritical is driven against a recorder,
 * which shows which requests reach the platform object and in what order. InhibitKeepAwake is
 * driven against a small shell script started as a real process, so those tests need a system with
 * /bin/sh.
 */
#include "core/services/InhibitKeepAwake.h"
#include "core/services/SystemCritical.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace core::services;

namespace {

class RecordingKeepAwake final : public KeepAwake
{
public:
    void setKeepAwake(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;
};

TEST(SystemCritical, CallsThePlatformOnlyOnAChange)
{
    RecordingKeepAwake platform;
    SystemCritical critical(platform);
    EXPECT_FALSE(critical.IsCritical());

    critical.setIsCritical(false);
    critical.setIsCritical(true);
    critical.setIsCritical(true);
    EXPECT_TRUE(critical.IsCritical());
    critical.setIsCritical(false);
    critical.setIsCritical(false);

    // Of the five calls only the second and the fourth change the state: the object starts as not
    // critical, so the first false is already a repeat.
    EXPECT_EQ(platform.calls, (std::vector<bool>{true, false}));
}

TEST(SystemCritical, ResetsItselfWhenDestroyed)
{
    RecordingKeepAwake platform;
    {
        SystemCritical critical(platform);
        critical.setIsCritical(true);
    }
    // The inner scope has run the destructor by now, and the recorder outside it is still alive to
    // receive the closing false.
    EXPECT_EQ(platform.calls, (std::vector<bool>{true, false}));

    platform.calls.clear();
    {
        SystemCritical idle(platform);
    }
    // An object that was never switched on has nothing to undo, so its destructor must stay
    // silent.
    EXPECT_TRUE(platform.calls.empty());
}

// Stands in for systemd-inhibit: drops the four options and runs the command,
// like the real one does once it holds the lock.
class InhibitKeepAwakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = m_dir.filePath(QStringLiteral("inhibit"));
        QFile script(m_program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nshift 4\nexec \"$@\"\n");
        // Closed before any test starts it: the text has to be flushed, and Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_dir;
    QString m_program;
};

TEST_F(InhibitKeepAwakeTest, HoldsTheLockUntilSwitchedOff)
{
    InhibitKeepAwake keepAwake(m_program);
    keepAwake.setKeepAwake(true);
    EXPECT_TRUE(keepAwake.isHoldingLock());
    // Asking again while the lock is held must neither fail nor drop it.
    keepAwake.setKeepAwake(true);
    EXPECT_TRUE(keepAwake.isHoldingLock());
    keepAwake.setKeepAwake(false);
    EXPECT_FALSE(keepAwake.isHoldingLock());
    keepAwake.setKeepAwake(true);
    EXPECT_TRUE(keepAwake.isHoldingLock());
}

TEST_F(InhibitKeepAwakeTest, AMissingProgramIsNoError)
{
    InhibitKeepAwake keepAwake(m_dir.filePath(QStringLiteral("missing")));
    keepAwake.setKeepAwake(true);
    EXPECT_FALSE(keepAwake.isHoldingLock());
    keepAwake.setKeepAwake(false);
}

} // namespace
