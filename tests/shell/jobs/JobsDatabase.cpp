#include "JobsDatabase.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace shelltest {

void JobsDatabaseTest::SetUp()
{
    ShellDatabaseTest::SetUp();
    if (IsSkipped())
        return;
    createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s,
                  u"MenuRights"_s, u"Hlaseni"_s, u"Message"_s, u"MsgTarget"_s, u"MsgGroup"_s,
                  u"MsgGroupRcp"_s, u"ZamekG"_s, u"StrSledPro"_s, u"CisProstoj"_s, u"Stroje"_s,
                  u"Mail"_s, u"Eparam"_s, u"LUDROWparam"_s});
    db().exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (5, 'novak', 'Jan Novák', 3)"_s);
    db().exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (6, 'svoboda', 'Petr Svoboda', 3)"_s);
    db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (5)"_s);
    registry =
        std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    context = std::make_unique<core::AppContext>(core::AppContext{
        db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
    shell = std::make_unique<shell::Shell>(*context);
    shell->login(5, 3);
    jobs = std::make_unique<shell::jobs::BackgroundJobs>(*context, *shell);
}

void JobsDatabaseTest::TearDown()
{
    jobs.reset();
    shell.reset();
    ShellDatabaseTest::TearDown();
}

QString JobsDatabaseTest::fileText(const QString &path) const
{
    QFile file(QDir(folder.path()).filePath(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace shelltest
