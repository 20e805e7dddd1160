/*
 * Pins down how the launcher finds its local folder: profileFolder() takes the user's profile from
 * an environment, and resolve() turns a settings line and a profile path into a folder.
 */
#include "launcher/LocalFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using launcher::LocalFolder;

TEST(LocalFolder, TheSettingsLineOrTheProductFolderInTheProfile)
{
    struct Case
    {
        QString line;
        QString profile;
        QString folder;
    };
    // Only the exact word USERPROFILE is replaced; another case or a trailing space makes the line
    // an ordinary path, spaces kept. A slash is added where none ends the path, but an empty line
    // stays empty.
    const Case cases[] = {
        {u"USERPROFILE"_s, u"/home/jan"_s, u"/home/jan/Velmaris/"_s},
        {u"USERPROFILE"_s, u"/home/jan/"_s, u"/home/jan/Velmaris/"_s},
        {u"userprofile"_s, u"/home/jan"_s, u"userprofile/"_s},
        {u"USERPROFILE "_s, u"/home/jan"_s, u"USERPROFILE /"_s},
        {u"/opt/velmaris"_s, u"/home/jan"_s, u"/opt/velmaris/"_s},
        {u"/opt/velmaris/"_s, u"/home/jan"_s, u"/opt/velmaris/"_s},
        {u" /opt/velmaris "_s, u"/home/jan"_s, u" /opt/velmaris /"_s},
        {u""_s, u"/home/jan"_s, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(LocalFolder::resolve(c.line, c.profile), c.folder);
    }
}

TEST(LocalFolder, TheProfileFallsBackToTheHomeFolder)
{
    QProcessEnvironment environment;
    EXPECT_EQ(LocalFolder::profileFolder(environment), QDir::homePath());
    // A variable that is set but empty counts as missing.
    environment.insert(u"USERPROFILE"_s, u""_s);
    EXPECT_EQ(LocalFolder::profileFolder(environment), QDir::homePath());
    environment.insert(u"USERPROFILE"_s, u"/home/jan"_s);
    EXPECT_EQ(LocalFolder::profileFolder(environment), u"/home/jan"_s);
}
