/*
 * Copies the users of one job series, with their issuing right, into the current series. run asks
 * for the source and copyFrom does the work; it is all or nothing, as one user already in the
 * target stops the copy before the first insert.
 */
#include "jobs/SeriesUserCopy.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmobj/SeriesCopySource.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

SeriesUserCopy::SeriesUserCopy(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

core::modules::tdmobj::SeriesCopySource SeriesUserCopy::sourceSeries() const
{
    return {m_dm.context().connection, m_prompt, u"RadyZak"_s};
}

bool SeriesUserCopy::run()
{
    core::data::TableDataset &series = m_dm.fftRadyZak;
    if (!series.isActive() || series.isEmpty())
        return false;
    const std::optional<QString> source = sourceSeries().ask();
    if (!source)
        return false;
    return copyFrom(*source);
}

bool SeriesUserCopy::copyFrom(const QString &source)
{
    core::data::TableDataset &series = m_dm.fftRadyZak;
    // Posted first, so the ID read next belongs to a stored series.
    if (series.isEditing())
        series.post();
    const QVariant target = series[u"ID"_s].value();
    const std::optional<uint> found = sourceSeries().confirmed(source, target);
    if (!found)
        return false;
    const uint id = *found;
    core::db::Connection &connection = m_dm.context().connection;
    core::db::SaveScope scope(connection);
    // The third column counts the user's rows in the target: 0 means he can be added, more stops
    // the copy.
    QSqlQuery users = connection.exec(
        u"SELECT s.Uzivatel, s.JeVyst, (SELECT COUNT(*) FROM UisRadyZak t WHERE t.IDradyZak = ? "
        u"AND t.Uzivatel = s.Uzivatel) FROM UisRadyZak s WHERE s.IDradyZak = ? ORDER BY s.Uzivatel"_s,
        {target, id});
    // Collected before writing, so each user is checked before a row is inserted.
    std::vector<std::pair<QVariant, QVariant>> copied;
    while (users.next()) {
        if (users.value(2).toInt() > 0) {
            m_prompt.warning(tr("Uživatel %1 je již v řadě ID : %2. Nic nebylo zkopírováno.")
                                 .arg(users.value(0).toString(), target.toString()));
            return false;
        }
        copied.emplace_back(users.value(0), users.value(1));
    }
    // A null JeVyst is written as false, so the copied user gets no right to issue.
    for (const auto &[user, issues] : copied)
        core::data::boundWrite(
            connection, u"UisRadyZak"_s,
            u"INSERT INTO {UisRadyZak} ({IDradyZak}, {Uzivatel}, {JeVyst}) VALUES (?, ?, ?)"_s,
            {target, user, issues.isNull() ? QVariant(false) : QVariant(issues.toBool())});
    scope.commit();
    if (m_dm.fftUisRadyZak.isActive())
        m_dm.fftUisRadyZak.refresh();
    m_prompt.message(tr("OK"));
    // A source without users also ends with the message, but returns false.
    return !copied.empty();
}

} // namespace jobs
