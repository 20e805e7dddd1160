#include "jobs/SeriesUserCopy.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmobj/BoundWrite.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

SeriesUserCopy::SeriesUserCopy(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

bool SeriesUserCopy::run()
{
    core::data::TableDataset &series = m_dm.fftRadyZak;
    if (!series.isActive() || series.isEmpty())
        return false;
    const std::optional<QString> source = m_prompt.input(tr("Zadejte"), tr("Kopie z ID řady : "));
    if (!source)
        return false;
    return copyFrom(*source);
}

bool SeriesUserCopy::copyFrom(const QString &source)
{
    core::data::TableDataset &series = m_dm.fftRadyZak;
    if (series.isEditing())
        series.post();
    const QVariant target = series[u"ID"_s].value();
    if (m_prompt.ask(tr("Chcete opravdu zkopírovat vše z řady ID : ") + source
                     + tr(" do řady ID : ") + target.toString() + u" ?"_s)
        != core::Prompt::Answer::Yes)
        return false;
    core::db::Connection &connection = m_dm.context().connection;
    bool numeric = false;
    const uint id = source.trimmed().toUInt(&numeric);
    QSqlQuery found = connection.exec(u"SELECT ID FROM RadyZak WHERE ID = ?"_s,
                                      {numeric ? QVariant(id) : QVariant()});
    if (!numeric || !found.next()) {
        m_prompt.message(tr("Řada ID : ") + source + tr(" nenalezena!"));
        return false;
    }
    core::db::SaveScope scope(connection);
    QSqlQuery users = connection.exec(
        u"SELECT s.Uzivatel, s.JeVyst, (SELECT COUNT(*) FROM UisRadyZak t WHERE t.IDradyZak = ? "
        u"AND t.Uzivatel = s.Uzivatel) FROM UisRadyZak s WHERE s.IDradyZak = ? ORDER BY s.Uzivatel"_s,
        {target, id});
    std::vector<std::pair<QVariant, QVariant>> copied;
    while (users.next()) {
        if (users.value(2).toInt() > 0) {
            m_prompt.warning(tr("Uživatel %1 je již v řadě ID : %2. Nic nebylo zkopírováno.")
                                 .arg(users.value(0).toString(), target.toString()));
            return false;
        }
        copied.emplace_back(users.value(0), users.value(1));
    }
    for (const auto &[user, issues] : copied)
        core::modules::tdmobj::boundWrite(
            connection, u"UisRadyZak"_s,
            u"INSERT INTO {UisRadyZak} ({IDradyZak}, {Uzivatel}, {JeVyst}) VALUES (?, ?, ?)"_s,
            {target, user, issues.isNull() ? QVariant(false) : QVariant(issues.toBool())});
    scope.commit();
    if (m_dm.fftUisRadyZak.isActive())
        m_dm.fftUisRadyZak.refresh();
    m_prompt.message(tr("OK"));
    return !copied.empty();
}

} // namespace jobs
