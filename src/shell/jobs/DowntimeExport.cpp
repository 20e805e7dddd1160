#include "shell/jobs/DowntimeExport.h"

#include "core/app/AppContext.h"
#include "core/db/Connection.h"
#include "core/text/CodePage1250.h"
#include "shell/Shell.h"
#include "shell/jobs/DailyRun.h"
#include "shell/jobs/JobLog.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace shell::jobs {

namespace {

QString dateText(const QVariant &value)
{
    const QDate date =
        value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    return date.isValid() ? date.toString(u"d/M/yy"_s) : QString();
}

QString timeText(const QVariant &value)
{
    const QTime time = DailyRun::timeOf(value);
    return time.isValid() ? time.toString(u"hh:mm:ss"_s) : QString();
}

QString valueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 15).replace(u'.', u',');
    default: return value.toString();
    }
}

// Returns how many characters the code page could not hold as they are.
int writeFile(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    int unwritten = 0;
    for (const QString &line : lines)
        file.write(core::text::encodeCp1250(line, &unwritten) + "\r\n");
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
    return unwritten;
}

} // namespace

DowntimeExport::DowntimeExport(JobEnvironment environment)
    : m_env(environment)
{
}

bool DowntimeExport::ExpProstojTimer()
{
    const int user = m_env.shell.userCode();
    if (user <= 0)
        return false;
    QSqlQuery settings = m_env.context.connection.exec(
        u"SELECT ExpProstojCas1, ExpProstojCas2, ExpProstojDat, ExpProstojPath FROM UisParam WHERE KodUIS = ?"_s,
        {user});
    if (!settings.next())
        return false;
    const QDate from = settings.value(2).toDate();
    const QString folder = settings.value(3).toString().trimmed();
    if (!from.isValid() || folder.isEmpty())
        return false;
    const bool first = m_env.daily.due(u"ExpProstoj1"_s, DailyRun::timeOf(settings.value(0)));
    const bool second =
        !first && m_env.daily.due(u"ExpProstoj2"_s, DailyRun::timeOf(settings.value(1)));
    if (!first && !second)
        return false;
    return m_env.log.run(u"ExpProstoj"_s, [&] {
        // The files go out whole; what the code page could not hold is said.
        if (const int unwritten = write(m_env.context.connection, folder, from); unwritten > 0)
            m_env.log.failure(u"ExpProstoj"_s, core::text::cp1250UnwrittenNotice(unwritten));
    });
}

int DowntimeExport::write(const core::db::Connection &connection, const QString &folder,
                          const QDate &from)
{
    QStringList downtimes;
    QSqlQuery rows = connection.exec(
        u"SELECT p.EvidCisStroje, s.BodOdstavky, p.TypProstoje, p.VyrDat, p.CasProstOd, "
        u"p.CasProstDo, p.DelkaProstoje FROM StrSledPro p "
        u"LEFT JOIN Stroje s ON s.EvidCislo = p.EvidCisStroje "
        u"WHERE p.VyrDat >= ? ORDER BY p.VyrDat, p.CasProstOd, p.EvidCisStroje"_s,
        {from});
    while (rows.next()) {
        downtimes << QStringList{
            valueText(rows.value(0)),
            valueText(rows.value(1)),
            valueText(rows.value(2)),
            dateText(rows.value(3)),
            QString::number(minutes(DailyRun::timeOf(rows.value(4)),
                                    DailyRun::timeOf(rows.value(5)))),
            timeText(rows.value(4)),
            timeText(rows.value(5)),
            timeText(rows.value(6)),
        }.join(u'|');
    }
    QStringList types;
    QSqlQuery codes =
        connection.exec(u"SELECT Typ, Nazev, JePorucha, Priorita FROM CisProstoj ORDER BY Typ"_s);
    while (codes.next()) {
        types << QStringList{valueText(codes.value(0)), valueText(codes.value(1)),
                             valueText(codes.value(2).isNull() ? QVariant()
                                                               : QVariant(codes.value(2).toBool())),
                             valueText(codes.value(3))}
                     .join(u'|');
    }
    const QDir target(folder);
    return writeFile(target.filePath(u"Velmaris.unl"_s), downtimes)
        + writeFile(target.filePath(u"CisProstoj.unl"_s), types);
}

int DowntimeExport::minutes(const QTime &from, const QTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    const int seconds = from.secsTo(to);
    // Floor division, so a stretch over midnight rounds the same way.
    int whole = seconds / 60;
    int rest = seconds % 60;
    if (rest < 0) {
        rest += 60;
        --whole;
    }
    if (rest > 30 || (rest == 30 && whole % 2 != 0))
        ++whole;
    return whole;
}

} // namespace shell::jobs
