#include "jobs/check/JobConsistencyCheck.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/tdmobj/BoundWrite.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

JobConsistencyCheck::JobConsistencyCheck(core::db::Connection &connection, core::log::VypisLog &log)
    : m_connection(connection)
    , m_rows(connection, log)
{
}

std::optional<bool> JobConsistencyCheck::ask(core::Prompt &prompt)
{
    if (!prompt.confirm(tr("Chcete opravdu spustit?")))
        return std::nullopt;
    return prompt.confirm(tr("Smazat bezprizorné věty po kontrole konzistence zakázek?"));
}

void JobConsistencyCheck::report(core::Prompt &prompt, const Result &result)
{
    m_rows.report(prompt, tr("Celkem chyb kontroly konzistence zakázek: "), result);
}

JobConsistencyCheck::Result
JobConsistencyCheck::check(bool deleteOrphans, const std::function<void(const QString &)> &stage)
{
    m_rows.start(deleteOrphans);
    const auto begin = [&stage](const char *label) {
        if (stage)
            stage(QString::fromLatin1(label));
    };
    core::db::SaveScope scope(m_connection);
    begin("1/4");
    m_rows.find(
        u"ZakR"_s,
        u"SELECT r.{row_seq}, r.{CisZak} FROM {ZakR} r WHERE NOT EXISTS (SELECT 1 FROM {ZakH} "
        u"h WHERE h.{CisZak} = r.{CisZak}) ORDER BY r.{CisZak}, r.{CisVykres}"_s,
        [](const QSqlQuery &row) -> QString {
            return tr("ZakR bez ZakH: ") + OrphanRows::joined(row, {1});
        });
    m_rows.stageEnd();
    begin("2/4");
    const QString withoutRow = u"NOT EXISTS (SELECT 1 FROM {ZakR} r WHERE r.{CisZak} = %1.{CisZak} "
                               u"AND r.{CisVykres} = %1.{CisVykres})"_s;
    m_rows.find(u"ZakOp"_s,
                u"SELECT o.{row_seq}, o.{CisZak}, o.{CisVykres} FROM {ZakOp} o WHERE "_s
                    + withoutRow.arg(u"o"_s) + u" ORDER BY o.{CisZak}, o.{CisVykres}, o.{Por}"_s,
                [](const QSqlQuery &row) -> QString {
                    return tr("ZakOp bez ZakR: ") + OrphanRows::joined(row, {1, 2});
                });
    QSqlQuery unknownType = m_connection.exec(core::modules::tdmobj::quotedSql(
        m_connection,
        u"SELECT o.{CisZak}, o.{CisVykres}, o.{TypOp}, o.{NazevOp} FROM {ZakOp} o WHERE NOT "
        u"EXISTS (SELECT 1 FROM {TypyOperaci} t WHERE t.{Typ} = o.{TypOp}) ORDER BY o.{CisZak}, "
        u"o.{CisVykres}, o.{Por}"_s));
    while (unknownType.next())
        m_rows.add(tr("ZakOp - neexistující operace: ")
                   + OrphanRows::joined(unknownType, {0, 1, 2, 3}));
    m_rows.stageEnd();
    begin("3/4");
    m_rows.find(u"ZakMat"_s,
                u"SELECT m.{row_seq}, m.{CisZak}, m.{CisVykres} FROM {ZakMat} m WHERE "_s
                    + withoutRow.arg(u"m"_s) + u" ORDER BY m.{CisZak}, m.{CisVykres}, m.{KodMat}"_s,
                [](const QSqlQuery &row) -> QString {
                    return tr("ZakMat bez ZakR: ") + OrphanRows::joined(row, {1, 2});
                });
    m_rows.stageEnd();
    begin("4/4");
    reports();
    m_rows.stageEnd();
    scope.commit();
    return m_rows.result();
}

// A work report is tested against its operation, its sub-assembly and its
// job: a line for each test it fails, or one line and the row deleted.
void JobConsistencyCheck::reports()
{
    QSqlQuery rows = m_connection.exec(core::modules::tdmobj::quotedSql(
        m_connection,
        u"SELECT v.{row_seq}, v.{CisZak}, v.{CisVykres}, v.{PorOp}, v.{TypOp}, v.{OsobniCislo}, "
        u"v.{Datum}, v.{CasStart}, v.{CasKon}, v.{Hodin}, "
        u"CASE WHEN EXISTS (SELECT 1 FROM {ZakOp} o WHERE o.{CisZak} = v.{CisZak} AND "
        u"o.{CisVykres} = v.{CisVykres} AND o.{Por} = v.{PorOp}) THEN 1 ELSE 0 END, "
        u"CASE WHEN EXISTS (SELECT 1 FROM {ZakR} r WHERE r.{CisZak} = v.{CisZak} AND "
        u"r.{CisVykres} = v.{CisVykres}) THEN 1 ELSE 0 END, "
        u"CASE WHEN EXISTS (SELECT 1 FROM {ZakH} h WHERE h.{CisZak} = v.{CisZak}) THEN 1 ELSE 0 "
        u"END FROM {ZakVyk} v ORDER BY v.{CisZak}, v.{CisVykres}, v.{PorOp}, v.{Datum}, "
        u"v.{CasStart}"_s));
    const QLocale locale;
    QVariantList found;
    while (rows.next()) {
        const int failed = (rows.value(10).toInt() == 0) + (rows.value(11).toInt() == 0)
            + (rows.value(12).toInt() == 0);
        if (failed == 0)
            continue;
        const QString line = tr("ZakVyk bez ZakR: ") + OrphanRows::joined(rows, {1, 2, 3, 4, 5})
            + u';' + locale.toString(rows.value(6).toDate(), QLocale::ShortFormat) + u';'
            + locale.toString(rows.value(7).toTime(), QLocale::ShortFormat) + u';'
            + locale.toString(rows.value(8).toTime(), QLocale::ShortFormat) + u';'
            + locale.toString(rows.value(9).toDouble(), 'f', 2);
        for (int i = 0; i < (m_rows.deletes() ? 1 : failed); ++i)
            m_rows.add(line);
        found.append(rows.value(0));
    }
    rows.finish();
    if (!m_rows.deletes())
        return;
    for (const QVariant &row : found)
        m_rows.deleted(core::modules::tdmobj::boundWrite(
            m_connection, u"ZakVyk"_s, u"DELETE FROM {ZakVyk} WHERE {row_seq} = ?"_s, {row}));
}

} // namespace jobs
