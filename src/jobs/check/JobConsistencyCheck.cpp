#include "jobs/check/JobConsistencyCheck.h"

#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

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
    m_rows.withoutParent(u"ZakR"_s, u"ZakH"_s, {u"CisZak"_s}, u"CisVykres"_s,
                         tr("ZakR bez ZakH: "));
    m_rows.stageEnd();
    begin("2/4");
    const QStringList row{u"CisZak"_s, u"CisVykres"_s};
    m_rows.withoutParent(u"ZakOp"_s, u"ZakR"_s, row, u"Por"_s, tr("ZakOp bez ZakR: "));
    m_rows.unknownTypes(u"ZakOp"_s, u"CisZak"_s, tr("ZakOp - neexistující operace: "));
    m_rows.stageEnd();
    begin("3/4");
    m_rows.withoutParent(u"ZakMat"_s, u"ZakR"_s, row, u"KodMat"_s, tr("ZakMat bez ZakR: "));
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
    QSqlQuery rows = m_connection.exec(core::db::quotedSql(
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
            + u';' + core::data::formatDate(rows.value(6).toDate()) + u';'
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
        m_rows.deleted(core::data::boundWrite(
            m_connection, u"ZakVyk"_s, u"DELETE FROM {ZakVyk} WHERE {row_seq} = ?"_s, {row}));
}

} // namespace jobs
