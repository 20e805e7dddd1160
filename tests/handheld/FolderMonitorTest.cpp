#include "handheld/scanning/FolderMonitor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using handheld::scanning::ChangeType;
using handheld::scanning::FolderItem;
using handheld::scanning::FolderMonitor;

namespace {

using Heard = QList<std::pair<QString, FolderItem::Action>>;

class FolderMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        monitor.setFolder(dir.path());
        monitor.setMonitoredChanges(ChangeType::FileName);
        QObject::connect(&monitor, &FolderMonitor::folderChanged, &monitor,
                         [this](const FolderItem &item) {
                             heard.append({item.name, item.action});
                             if (deactivateInHandler)
                                 monitor.deactivate();
                         });
    }
    void touch(const QString &name)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Serves the reports until count arrived, then a moment longer for strays.
    void waitFor(qsizetype count)
    {
        QDeadlineTimer deadline(10000);
        while (heard.size() < count && !deadline.hasExpired())
            QTest::qWait(10);
        QTest::qWait(200);
    }

    QTemporaryDir dir;
    FolderMonitor monitor;
    Heard heard;
    bool deactivateInHandler = false;
};

TEST_F(FolderMonitorTest, NewFileAndRenameAreReportedInOrder)
{
    monitor.activate();
    monitor.activate(); // a second activation starts no second worker
    touch(u"photo1.jpg"_s);
    waitFor(1);
    EXPECT_EQ(heard, (Heard{{u"photo1.jpg"_s, FolderItem::Action::New}}));

    heard.clear();
    ASSERT_TRUE(QDir(dir.path()).rename(u"photo1.jpg"_s, u"photo2.jpg"_s));
    waitFor(2);
    EXPECT_EQ(heard, (Heard{{u"photo1.jpg"_s, FolderItem::Action::RenamedOld},
                            {u"photo2.jpg"_s, FolderItem::Action::RenamedNew}}));

    heard.clear();
    ASSERT_TRUE(QFile::remove(dir.filePath(u"photo2.jpg"_s)));
    waitFor(1);
    EXPECT_EQ(heard, (Heard{{u"photo2.jpg"_s, FolderItem::Action::Removed}}));
}

TEST_F(FolderMonitorTest, DeactivationInsideTheHandlerReportsNoneOfTheRest)
{
    deactivateInHandler = true;
    monitor.activate();
    // One batch of records: the rename's two halves.
    touch(u"a.jpg"_s);
    waitFor(1);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_FALSE(monitor.isActive());

    monitor.activate();
    ASSERT_TRUE(QDir(dir.path()).rename(u"a.jpg"_s, u"b.jpg"_s));
    waitFor(2);
    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(heard.last().second, FolderItem::Action::RenamedOld);

    // Deactivated and idle: nothing more is heard.
    touch(u"c.jpg"_s);
    waitFor(3);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(FolderMonitorTest, SettingsAreRefusedWhileActiveAndActivationChecksThem)
{
    struct Case
    {
        const char *what;
        std::function<void(FolderMonitor &)> change;
        std::string error;
    };
    const QString otherFolder = dir.filePath(u"other"_s);
    QDir().mkpath(otherFolder);
    const QList<Case> whileActive{
        {"another folder", [&](FolderMonitor &m) { m.setFolder(otherFolder); },
         "Currently still actively monitoring a folder. Please deactivate before changing monitored folder."},
        {"the same folder in other case", [&](FolderMonitor &m) { m.setFolder(dir.path().toUpper()); }, {}},
        {"other changes", [](FolderMonitor &m) { m.setMonitoredChanges(ChangeType::Size); },
         "The monitor must be deactivated before changing the monitored event(s)"},
        {"the same changes", [](FolderMonitor &m) { m.setMonitoredChanges(ChangeType::FileName); }, {}},
        {"subfolders", [](FolderMonitor &m) { m.setMonitorSubFolders(true); },
         "Please deactivate the monitor first"},
    };
    monitor.activate();
    for (const Case &c : whileActive) {
        std::string error;
        try {
            c.change(monitor);
        } catch (const std::runtime_error &e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << c.what;
    }
    EXPECT_EQ(monitor.folder(), dir.path());
    monitor.deactivate();

    FolderMonitor fresh;
    fresh.setFolder(dir.filePath(u"missing"_s));
    EXPECT_THROW(
        {
            try {
                fresh.activate();
            } catch (const std::runtime_error &e) {
                EXPECT_STREQ(e.what(), "Please specify event(s) to be monitored");
                throw;
            }
        },
        std::runtime_error);
    fresh.setMonitoredChanges(ChangeType::FileName);
    EXPECT_THROW(fresh.activate(), std::runtime_error);
    EXPECT_FALSE(fresh.isActive());
}

} // namespace
