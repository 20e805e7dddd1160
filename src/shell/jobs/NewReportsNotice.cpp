/*
 * On a timer tick, counts the reports that pass the shell's filter and a second filter on time and
 * author, then shows the tray item, plays the sound and may ask whether to open the list. The
 * count uses a dataset owned by this object, whose address the shell's list table holds as long as
 * the object lives.
 */
#include "shell/jobs/NewReportsNotice.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/FilterExpression.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"
#include "shell/Shell.h"
#include "shell/jobs/JobOwners.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace shell::jobs {

namespace {

// Reports written after the last look by someone else than the user.
class NewSinceLastLook final : public core::data::FilterExpression
{
public:
    NewSinceLastLook(QDateTime lastLook, QString loginName)
        : m_lastLook(std::move(lastLook))
        , m_loginName(std::move(loginName))
    {
    }

    // The placeholders must match values() in number and order: Kdy and then the login name when
    // there is a last look, else the login name alone.
    QString sql() const override
    {
        // In SQL a comparison with NULL is not true, so without the IS NULL part reports with no
        // Kdo would not be counted.
        const QString others = u"(Kdo IS NULL OR UPPER(Kdo) <> UPPER(?))"_s;
        return m_lastLook.isValid() ? u"Kdy > ? AND "_s + others : others;
    }
    QVariantList values() const override
    {
        return m_lastLook.isValid() ? QVariantList{m_lastLook, m_loginName}
                                    : QVariantList{m_loginName};
    }
    // The same rule as sql(), applied to a record in memory; change both together. A report
    // written exactly at the last look is not new in either.
    bool matches(const core::data::Dataset &record) const override
    {
        const QVariant kdo = record[u"Kdo"_s].value();
        const bool other =
            kdo.isNull() || kdo.toString().compare(m_loginName, Qt::CaseInsensitive) != 0;
        return other
            && (!m_lastLook.isValid() || record[u"Kdy"_s].value().toDateTime() > m_lastLook);
    }

private:
    QDateTime m_lastLook;
    QString m_loginName;
};

} // namespace

NewReportsNotice::NewReportsNotice(JobEnvironment environment)
    : m_env(environment)
    , m_reports(environment.context.connection, *core::schema::findTable(u"Hlaseni"_s),
                u"tblHlaseniTimer"_s)
{
    // The report timer's list is this job's own cursor.
    m_env.shell.filters.lists.hlaseniTimer = &m_reports;
}

NewReportsNotice::~NewReportsNotice()
{
    // The pointer is cleared only while it is still this object's own, so a list registered later
    // by someone else stays in place.
    if (m_env.shell.filters.lists.hlaseniTimer == &m_reports)
        m_env.shell.filters.lists.hlaseniTimer = nullptr;
}

int NewReportsNotice::TimerHlasTimer()
{
    if (m_asking || m_env.shell.state.PanelHlasBezi || m_env.shell.userCode() <= 0
        || m_env.shell.tray.isShown(TrayNotices::TrayNewHlas))
        return 0;
    const int count = countNew();
    if (count <= 0)
        return 0;

    m_asking = true;
    // Reset by a guard because the sound or the question may throw; a flag left set would silence
    // the later ticks.
    const auto done = qScopeGuard([this] { m_asking = false; });
    m_env.shell.tray.show(TrayNotices::TrayNewHlas);
    if (m_env.owners.playSound)
        m_env.owners.playSound();
    // The tray item tells it to a user who is typing; the question would
    // take his keys.
    const bool typing = m_env.owners.userTyping && m_env.owners.userTyping();
    if (m_env.shell.tray.openNewReports && !typing
        && m_env.context.prompt.confirm(tr("Nová hlášení: %1. Zobrazit?").arg(count),
                                        core::Prompt::Icon::Information))
        m_env.shell.tray.TrayNewHlasClick();
    return count;
}

// Applies the shell's filter first and adds its own, then loads the rows, counts them and closes
// the dataset again. The last look is only read here, so counting does not make a report old.
int NewReportsNotice::countNew()
{
    const core::db::Connection &connection = m_env.context.connection;
    const int user = m_env.shell.userCode();
    // A NULL here gives an invalid time; the filter then drops its time condition and counts all
    // reports by others.
    const QDateTime lastLook =
        connection.scalar(u"SELECT PoslProhlHlas FROM UisParam WHERE KodUIS = ?"_s, {user})
            .toDateTime();
    const QString loginName =
        connection.scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {user}).toString();

    core::data::Dataset &reports = m_reports;
    m_env.shell.filters.OnFilterRecHlaseniTimer(QString());
    reports.setAddedFilter(std::make_shared<NewSinceLastLook>(lastLook, loginName));
    reports.setFiltered(true);
    if (!reports.isActive())
        reports.open();
    else
        reports.refresh();
    const int count = reports.recordCount();
    reports.close();
    return count;
}

} // namespace shell::jobs
