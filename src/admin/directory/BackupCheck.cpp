#include "admin/directory/BackupCheck.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

const std::array<QString, 7> weekdayFields{u"ZalPo"_s, u"ZalUt"_s, u"ZalSt"_s, u"ZalCt"_s,
                                           u"ZalPa"_s, u"ZalSo"_s, u"ZalNe"_s};

} // namespace

BackupCheck::BackupCheck(core::db::Connection &connection, const core::Clock &clock,
                         core::Prompt &prompt, int kodUis)
    : m_connection(connection)
    , m_clock(clock)
    , m_prompt(prompt)
    , m_kodUis(kodUis)
{
    weekdays.fill(false);
    QSqlQuery param = m_connection.exec(u"SELECT CestaZal, ZalPo, ZalUt, ZalSt, ZalCt, ZalPa, "
                                        u"ZalSo, ZalNe FROM Param"_s);
    if (param.next()) {
        m_folder = param.value(0).toString();
        for (int day = 0; day < 7; ++day)
            weekdays[day] = param.value(day + 1).toBool();
    }
    checkAtStart =
        m_connection.scalar(u"SELECT KontrZal FROM UisParam WHERE KodUIS = ?"_s, {m_kodUis})
            .toBool();
}

int BackupCheck::daysBack(QDate today, const Weekdays &weekdays)
{
    for (int d = 1; d <= 7; ++d)
        if (weekdays[today.addDays(-d).dayOfWeek() - 1])
            return d;
    return 0;
}

QDate BackupCheck::fileDay(const QDateTime &lastWrite)
{
    return lastWrite.toLocalTime().date();
}

QStringList BackupCheck::zipFiles(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList({u"*.zip"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void BackupCheck::check()
{
    if (m_folder.isEmpty()) {
        m_files.clear();
        return;
    }
    m_files = zipFiles(m_folder);
    m_found = false;
    const QDate today = m_clock.today();
    m_expected = today.addDays(-daysBack(today, weekdays));
    const QDir dir(m_folder);
    for (const QString &file : std::as_const(m_files))
        if (fileDay(QFileInfo(dir.filePath(file)).lastModified()) == m_expected) {
            m_found = true;
            return;
        }
    if (beep)
        beep();
    m_prompt.message(
        tr("Záloha ze dne ") + core::data::formatDate(m_expected) + tr(" nenalezena!") + u"\n"_s
            + tr("Požádejte správce sítě o zkontrolování nastavení zálohy (ZeRera.exe)"),
        core::Prompt::Icon::Warning);
}

void BackupCheck::setFolder(const QString &folder)
{
    m_connection.exec(u"UPDATE Param SET CestaZal = ?"_s, {folder});
    m_folder = folder;
    m_files = zipFiles(folder);
}

void BackupCheck::save()
{
    core::db::Transaction transaction(m_connection);
    QString assignments;
    QVariantList values;
    for (int day = 0; day < 7; ++day) {
        assignments += (day ? u", "_s : QString()) + weekdayFields[day] + u" = ?"_s;
        values << weekdays[day];
    }
    m_connection.exec(u"UPDATE Param SET "_s + assignments, values);
    m_connection.exec(u"UPDATE UisParam SET KontrZal = ? WHERE KodUIS = ?"_s,
                      {checkAtStart, m_kodUis});
    transaction.commit();
}

bool BackupCheck::runsAtStart() const
{
    return checkAtStart
           && m_connection.scalar(u"SELECT TypUIS FROM Uis WHERE KODUIS = ?"_s, {m_kodUis}).toInt()
                  == 1;
}

} // namespace admin::directory
