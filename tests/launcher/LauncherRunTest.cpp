#include "launcher/Launcher.h"

#include "TestFiles.h"
#include "core/app/ScriptedPrompt.h"
#include "core/text/CodePage1250.h"
#include "launcher/FileAttributes.h"
#include "launcher/FileError.h"
#include "launcher/ProcessStarter.h"
#include "launcher/VerifiedCopier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

using namespace Qt::StringLiterals;
using namespace launcher;
using namespace launcher::test;
using Icon = core::Prompt::Icon;

namespace {

struct Start
{
    QString program;
    QStringList arguments;
    QString workingFolder;
};

class RecordingStarter final : public ProcessStarter
{
public:
    std::optional<QString> start(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder) override
    {
        starts.append({program, arguments, workingFolder});
        return failure;
    }

    QList<Start> starts;
    std::optional<QString> failure;
};

// Files the launcher cannot make writable, as for a file of another user.
class StuckReadOnly final : public FileAttributes
{
public:
    bool clearReadOnly(const QString &path) const override
    {
        return !stuck.contains(path) && FileAttributes::clearReadOnly(path);
    }

    QStringList stuck;
};

// The launcher's (shared) folder and the local folder of one run; "%SHARE%" and
// "%LOCAL%" in expected texts stand for them.
struct Folders
{
    QString share;
    QString local;

    QString expand(QString text) const
    {
        return text.replace(u"%SHARE%"_s, share).replace(u"%LOCAL%"_s, local);
    }
};

const QDateTime sharedTime(QDate(2024, 3, 26), QTime(14, 30));
const QDateTime olderTime(QDate(2024, 3, 1), QTime(0, 0));
const QDateTime newerTime(QDate(2024, 4, 2), QTime(7, 45));
const QByteArray newProgram = QByteArray(40000, 'N');
const QByteArray oldProgram = "old program";

void writeIni(const Folders &f, const QByteArray &bytes)
{
    writeFile(f.share + u"Fetchlet.ini"_s, bytes);
}

// A share with the settings naming the local folder, the program and both libraries.
void share(const Folders &f)
{
    writeIni(f, core::text::encodeCp1250(f.local) + "\r\n");
    writeFile(f.share + u"velmaris"_s, newProgram, sharedTime);
    writeFile(f.share + u"libssl.so.3"_s, "new ssl", sharedTime);
    writeFile(f.share + u"libcrypto.so.3"_s, "new crypto", sharedTime);
}

void local(const Folders &f, const QString &name, const QByteArray &bytes,
           const QDateTime &modified)
{
    writeFile(f.local + name, bytes, modified);
}

QByteArray logOf(const QString &folder)
{
    return core::text::encodeCp1250(folder) + "\r\n";
}

struct Message
{
    QString caption;
    Icon icon;
    QString text; // ending in '*': the text starts so
};

const QString newVersionOf1March =
    u"Je k dispozici nová verze Velmarisu.\nVaše verze: 01.03.2024\nNová verze: 26.03.2024 14:30\n"
    u"Nyní dojde ke zkopírování nové verze na váš PC (%LOCAL%) a spuštění Velmarisu."_s;

struct RunCase
{
    const char *name;
    std::function<void(const Folders &, StuckReadOnly &, RecordingStarter &)> arrange;
    QStringList arguments;
    QList<Message> messages;
    std::optional<QStringList> startedWith;
    // Expected content of every entry of the local folder; none: the folder is missing.
    std::optional<QList<std::pair<QString, QByteArray>>> localFiles;
    qint64 interruptCopyAt = -1;
    // Runs after each chunk copied from the share, with the bytes written so far.
    std::function<void(const Folders &, qint64)> duringCopy = {};
};

const QString copyFailedAfterNewVersion =
    u"velmaris se nepodařilo zkopírovat!\nZe složky: \n%SHARE%\nDo složky: \n%LOCAL%\n\n"_s;

// A share with a newer program than the local one of 1 March.
void shareOverOldProgram(const Folders &f, StuckReadOnly &, RecordingStarter &)
{
    share(f);
    local(f, u"velmaris"_s, oldProgram, olderTime);
}

const QList<Message> changedDuringCopy = {
    {u"Fetchlet"_s, Icon::Information, newVersionOf1March},
    {u"Fetchlet"_s, Icon::Error,
     copyFailedAfterNewVersion + u"VerifyError\nSoubor se během kopírování změnil."_s}};

const RunCase runCases[] = {
    {"no ini",
     [](const Folders &f, auto &, auto &) {
         writeFile(f.share + u"velmaris"_s, newProgram, sharedTime);
     },
     {},
     {{u"VELMARIS"_s, Icon::Warning, u"Nenašel se soubor Fetchlet.ini !"_s}},
     std::nullopt,
     std::nullopt},
    {"ini whose last line is empty",
     [](const Folders &f, auto &, auto &) {
         share(f);
         writeIni(f, core::text::encodeCp1250(f.local) + "\r\n\r\n");
     },
     {},
     {{u"VELMARIS"_s, Icon::Warning, u"Soubor Fetchlet.ini není vyplněn!"_s}},
     std::nullopt,
     std::nullopt},
    {"ini without lines",
     [](const Folders &f, auto &, auto &) {
         share(f);
         writeIni(f, "");
     },
     {},
     {{u"VELMARIS"_s, Icon::Warning, u"Soubor Fetchlet.ini není vyplněn!"_s}},
     std::nullopt,
     std::nullopt},
    {"local folder cannot be created",
     [](const Folders &f, auto &, auto &) {
         share(f);
         writeFile(f.share + u"blocker"_s, "a file");
         writeIni(f, core::text::encodeCp1250(f.share) + "blocker/local\r\n");
     },
     {},
     {{u"Fetchlet"_s, Icon::Warning,
       u"Nepodařilo se vytvořit adresář \"%SHARE%blocker/local/\""_s}},
     std::nullopt,
     std::nullopt},
    {"first copy into a missing folder, arguments kept whole",
     [](const Folders &f, auto &, auto &) {
         share(f);
         // Without the trailing '/', and after an older line that no longer counts.
         writeIni(f, "/nowhere\r\n" + core::text::encodeCp1250(f.local.chopped(1)) + "\r\n");
     },
     {u"/alias=Hlavní závod"_s, u"-sklad"_s, u"třetí"_s, u"čtvrtý"_s},
     {{u"Fetchlet"_s, Icon::Information,
       u"Je k dispozici nová verze Velmarisu.\nVaše verze: \nNová verze: 26.03.2024 14:30\n"
       u"Nyní dojde ke zkopírování nové verze na váš PC (%LOCAL%) a spuštění Velmarisu."_s}},
     QStringList{u"/alias=Hlavní závod"_s, u"-sklad"_s, u"třetí"_s},
     {{{u"Fetchlet.log"_s, logOf(u"%SHARE%"_s)},
       {u"libcrypto.so.3"_s, "new crypto"},
       {u"libssl.so.3"_s, "new ssl"},
       {u"velmaris"_s, newProgram}}}},
    {"nothing newer: no copy, start at once",
     [](const Folders &f, auto &, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, sharedTime);
         local(f, u"Fetchlet.log"_s, "/elsewhere/\r\n", olderTime);
     },
     {u""_s, u"ignored"_s},
     {},
     QStringList{},
     {{{u"Fetchlet.log"_s, "/elsewhere/\r\n"}, {u"velmaris"_s, oldProgram}}}},
    {"a newer local program stays",
     [](const Folders &f, auto &, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, newerTime);
     },
     {u"jeden"_s},
     {},
     QStringList{u"jeden"_s},
     {{{u"velmaris"_s, oldProgram}}}},
    {"newer shared program: copy, then start",
     [](const Folders &f, auto &, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, olderTime);
         local(f, u"Fetchlet.log"_s, logOf(f.share) + logOf(f.share.toUpper()), olderTime);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, newVersionOf1March}},
     QStringList{},
     {{{u"Fetchlet.log"_s, logOf(u"%SHARE%"_s)},
       {u"libcrypto.so.3"_s, "new crypto"},
       {u"libssl.so.3"_s, "new ssl"},
       {u"velmaris"_s, newProgram}}}},
    {"log already naming the share stays as it is",
     [](const Folders &f, auto &, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, olderTime);
         local(f, u"Fetchlet.log"_s, "/first/line\n" + logOf(f.share), olderTime);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, newVersionOf1March}},
     QStringList{},
     {{{u"Fetchlet.log"_s, "/first/line\n" + logOf(u"%SHARE%"_s)},
       {u"libcrypto.so.3"_s, "new crypto"},
       {u"libssl.so.3"_s, "new ssl"},
       {u"velmaris"_s, newProgram}}}},
    {"libraries refreshed by their own time",
     [](const Folders &f, auto &, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, olderTime);
         local(f, u"libssl.so.3"_s, "old ssl", olderTime);
         local(f, u"libcrypto.so.3"_s, "newer crypto", newerTime);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, newVersionOf1March}},
     QStringList{},
     {{{u"Fetchlet.log"_s, logOf(u"%SHARE%"_s)},
       {u"libcrypto.so.3"_s, "newer crypto"},
       {u"libssl.so.3"_s, "new ssl"},
       {u"velmaris"_s, newProgram}}}},
    {"libraries missing on the share are passed over",
     [](const Folders &f, auto &, auto &) {
         share(f);
         QFile::remove(f.share + u"libssl.so.3"_s);
         QFile::remove(f.share + u"libcrypto.so.3"_s);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, u"Je k dispozici nová verze Velmarisu.\nVaše verze: *"_s}},
     QStringList{},
     {{{u"Fetchlet.log"_s, logOf(u"%SHARE%"_s)}, {u"velmaris"_s, newProgram}}}},
    {"read-only log whose last line differs: no start",
     [](const Folders &f, StuckReadOnly &attributes, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, olderTime);
         local(f, u"Fetchlet.log"_s, "/elsewhere/\r\n", olderTime);
         attributes.stuck.append(f.local + u"Fetchlet.log"_s);
     },
     {u"a"_s},
     {{u"Fetchlet"_s, Icon::Information, newVersionOf1March},
      {u"Fetchlet"_s, Icon::Warning, u"Soubor \"Fetchlet.log\" je označen jako Read-Only"_s}},
     std::nullopt,
     {{{u"Fetchlet.log"_s, "/elsewhere/\r\n"},
       {u"libcrypto.so.3"_s, "new crypto"},
       {u"libssl.so.3"_s, "new ssl"},
       {u"velmaris"_s, newProgram}}}},
    {"read-only local program: warned, then replaced",
     [](const Folders &f, StuckReadOnly &attributes, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, olderTime);
         attributes.stuck.append(f.local + u"velmaris"_s);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, newVersionOf1March},
      {u"Fetchlet"_s, Icon::Warning, u"Soubor \"velmaris\" je označen jako Read-Only"_s}},
     QStringList{},
     {{{u"Fetchlet.log"_s, logOf(u"%SHARE%"_s)},
       {u"libcrypto.so.3"_s, "new crypto"},
       {u"libssl.so.3"_s, "new ssl"},
       {u"velmaris"_s, newProgram}}}},
    {"shared program missing: error, nothing started",
     [](const Folders &f, auto &, auto &) {
         share(f);
         QFile::remove(f.share + u"velmaris"_s);
         local(f, u"velmaris"_s, oldProgram, olderTime);
     },
     {},
     {{u"Fetchlet"_s, Icon::Error,
       u"Při práci se souborem \"%SHARE%velmaris\" nastala chyba.\nFileTimeError\n*"_s}},
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}}},
    // Root reads any file whatever its permissions; a folder in the program's
    // place cannot be read by anyone.
    {"unreadable shared program: error, nothing started",
     [](const Folders &f, auto &, auto &) {
         share(f);
         QFile::remove(f.share + u"velmaris"_s);
         ASSERT_TRUE(QDir().mkpath(f.share + u"velmaris"_s));
         local(f, u"velmaris"_s, oldProgram, olderTime);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information,
       u"Je k dispozici nová verze Velmarisu.\nVaše verze: 01.03.2024\n*"_s},
      {u"Fetchlet"_s, Icon::Error,
       u"velmaris se nepodařilo zkopírovat!\nZe složky: \n%SHARE%\nDo složky: \n%LOCAL%\n\nOpenError\n*"_s}},
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}}},
    {"copy interrupted half-way: the old local program stays whole",
     [](const Folders &f, auto &, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, olderTime);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, newVersionOf1March},
      {u"Fetchlet"_s, Icon::Error,
       u"velmaris se nepodařilo zkopírovat!\nZe složky: \n%SHARE%\nDo složky: \n%LOCAL%\n\n"
       u"ReadError\nSpojení se sdílenou složkou bylo přerušeno."_s}},
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}},
     20000},
    {"a start that fails is reported",
     [](const Folders &f, auto &, RecordingStarter &starter) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, sharedTime);
         starter.failure = u"Permission denied"_s;
     },
     {},
     {{u"Fetchlet"_s, Icon::Error,
       u"Program \"%LOCAL%velmaris\" se nepodařilo spustit.\nPermission denied"_s}},
     QStringList{},
     {{{u"velmaris"_s, oldProgram}}}},
    {"shared program rewritten in place during the copy: nothing started, old program kept",
     shareOverOldProgram,
     {},
     changedDuringCopy,
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}},
     -1,
     [](const Folders &f, qint64 written) {
         if (written == 8192)
             writeFile(f.share + u"velmaris"_s, QByteArray(newProgram.size(), 'R'));
     }},
    {"shared program cut short once read: nothing started, old program kept",
     shareOverOldProgram,
     {},
     changedDuringCopy,
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}},
     -1,
     [](const Folders &f, qint64 written) {
         if (written == newProgram.size())
             QFile::resize(f.share + u"velmaris"_s, 1000);
     }},
    {"shared program anyone may change: nothing started, old program kept",
     [](const Folders &f, auto &, auto &) {
         share(f);
         QFile::setPermissions(f.share + u"velmaris"_s,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                   | QFileDevice::ReadOther | QFileDevice::WriteOther);
         local(f, u"velmaris"_s, oldProgram, olderTime);
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, newVersionOf1March},
      {u"Fetchlet"_s, Icon::Error,
       copyFailedAfterNewVersion + u"VerifyError\nSoubor smí měnit kdokoli."_s}},
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}}},
    {"shared program a link to a device: nothing started, old program kept",
     [](const Folders &f, auto &, auto &) {
         share(f);
         QFile::remove(f.share + u"velmaris"_s);
         ASSERT_TRUE(QFile::link(u"/dev/null"_s, f.share + u"velmaris"_s));
         local(f, u"velmaris"_s, oldProgram, QDateTime::fromSecsSinceEpoch(0));
     },
     {},
     {{u"Fetchlet"_s, Icon::Information, u"Je k dispozici nová verze Velmarisu.\n*"_s},
      {u"Fetchlet"_s, Icon::Error,
       copyFailedAfterNewVersion + u"OpenError\nNení to obyčejný soubor."_s}},
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}}},
    {"a local program anyone may change is not started",
     [](const Folders &f, auto &, auto &) {
         share(f);
         local(f, u"velmaris"_s, oldProgram, sharedTime);
         QFile::setPermissions(f.local + u"velmaris"_s,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                   | QFileDevice::ExeOwner | QFileDevice::WriteOther);
     },
     {},
     {{u"Fetchlet"_s, Icon::Error,
       u"Program \"%LOCAL%velmaris\" se nepodařilo spustit.\nSoubor smí měnit kdokoli."_s}},
     std::nullopt,
     {{{u"velmaris"_s, oldProgram}}}},
    {"relative local folder: the copy and the start name the same folder",
     [](const Folders &f, auto &, auto &) {
         share(f);
         writeIni(f, "pc/Velmaris\r\n");
         QDir::setCurrent(QDir::cleanPath(f.local + u"../.."_s));
     },
     {},
     {{u"Fetchlet"_s, Icon::Information,
       u"Je k dispozici nová verze Velmarisu.\nVaše verze: \n*"_s}},
     QStringList{},
     {{{u"Fetchlet.log"_s, logOf(u"%SHARE%"_s)},
       {u"libcrypto.so.3"_s, "new crypto"},
       {u"libssl.so.3"_s, "new ssl"},
       {u"velmaris"_s, newProgram}}}},
};

void PrintTo(const RunCase &c, std::ostream *os)
{
    *os << c.name;
}

class LauncherRun : public ::testing::TestWithParam<RunCase>
{
protected:
    void SetUp() override
    {
        // A blank and letters of the code page in the share's path.
        folders.share = m_dir.filePath(u"sdílená složka"_s) + u'/';
        folders.local = m_dir.filePath(u"pc/Velmaris"_s) + u'/';
        ASSERT_TRUE(QDir().mkpath(folders.share));
    }
    void TearDown() override { QDir::setCurrent(m_workingFolder); }

    Folders folders;

private:
    QTemporaryDir m_dir;
    QString m_workingFolder = QDir::currentPath();
};

} // namespace

TEST_P(LauncherRun, MessagesFilesAndStart)
{
    const RunCase &c = GetParam();
    StuckReadOnly attributes;
    RecordingStarter starter;
    c.arrange(folders, attributes, starter);
    ASSERT_FALSE(HasFatalFailure());

    const QString sharedProgram = folders.share + u"velmaris"_s;
    const VerifiedCopier copier(
        [&](qint64 written) {
            if (c.interruptCopyAt >= 0 && written >= c.interruptCopyAt)
                throw FileError(u"ReadError"_s, sharedProgram,
                                u"Spojení se sdílenou složkou bylo přerušeno."_s);
            if (c.duringCopy)
                c.duringCopy(folders, written);
        },
        4096);
    core::ScriptedPrompt prompt;
    Launcher launcher(prompt, starter, attributes, copier);

    const bool started = launcher.run({folders.share, c.arguments, u"/home/nikdo"_s});

    ASSERT_EQ(prompt.shown().size(), c.messages.size())
        << prompt.texts().join(u"\n---\n"_s).toStdString();
    for (qsizetype i = 0; i < c.messages.size(); ++i) {
        SCOPED_TRACE(i);
        const core::ScriptedPrompt::Shown &shown = prompt.shown().at(i);
        const Message &expected = c.messages.at(i);
        EXPECT_EQ(shown.kind, core::ScriptedPrompt::Shown::Kind::Message);
        EXPECT_EQ(shown.caption, expected.caption);
        EXPECT_EQ(shown.icon, expected.icon);
        const QString text = folders.expand(expected.text);
        if (text.endsWith(u'*'))
            EXPECT_TRUE(shown.text.startsWith(text.chopped(1))) << shown.text.toStdString();
        else
            EXPECT_EQ(shown.text, text);
    }

    if (c.startedWith) {
        ASSERT_EQ(starter.starts.size(), 1);
        EXPECT_EQ(starter.starts[0].program, folders.local + u"velmaris"_s);
        EXPECT_EQ(starter.starts[0].arguments, *c.startedWith);
        EXPECT_EQ(starter.starts[0].workingFolder, folders.local);
        EXPECT_EQ(started, !starter.failure.has_value());
    } else {
        EXPECT_TRUE(starter.starts.isEmpty());
        EXPECT_FALSE(started);
    }

    if (!c.localFiles) {
        EXPECT_FALSE(QFileInfo::exists(folders.local));
        return;
    }
    QStringList expectedEntries;
    for (const auto &[name, bytes] : *c.localFiles) {
        expectedEntries.append(name);
        const QByteArray expectedBytes = name == u"Fetchlet.log"_s
            ? core::text::encodeCp1250(folders.expand(core::text::decodeCp1250(bytes)))
            : bytes;
        EXPECT_EQ(readFile(folders.local + name), expectedBytes) << name.toStdString();
    }
    EXPECT_EQ(entries(folders.local), expectedEntries);
    if (c.localFiles->contains(std::pair(u"velmaris"_s, newProgram))) {
        EXPECT_EQ(QFileInfo(folders.local + u"velmaris"_s).lastModified(), sharedTime);
        EXPECT_TRUE(QFileInfo(folders.local + u"velmaris"_s).isExecutable());
    }
}

INSTANTIATE_TEST_SUITE_P(Launcher, LauncherRun, ::testing::ValuesIn(runCases),
                         [](const ::testing::TestParamInfo<RunCase> &testInfo) {
                             std::string name;
                             for (const char ch : std::string(testInfo.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });
