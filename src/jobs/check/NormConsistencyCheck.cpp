#include "jobs/check/NormConsistencyCheck.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/tdmobj/BoundWrite.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

NormConsistencyCheck::NormConsistencyCheck(core::db::Connection &connection,
                                           core::log::VypisLog &log)
    : m_connection(connection)
    , m_rows(connection, log)
{
}

bool NormConsistencyCheck::ask(core::Prompt &prompt)
{
    return prompt.confirm(tr("Smazat bezprizorné věty po kontrole konzistence norem?"));
}

void NormConsistencyCheck::report(core::Prompt &prompt, const Result &result)
{
    m_rows.report(prompt, tr("Celkem chyb kontroly konzistence norem: "), result);
}

NormConsistencyCheck::Result
NormConsistencyCheck::check(bool deleteOrphans, const std::function<void(const QString &)> &stage)
{
    m_rows.start(deleteOrphans);
    const auto begin = [&stage](const char *label) {
        if (stage)
            stage(QString::fromLatin1(label));
    };
    core::db::SaveScope scope(m_connection);
    begin("1/3");
    m_rows.find(u"TypyZakR"_s,
                u"SELECT r.{row_seq}, r.{TypZak} FROM {TypyZakR} r WHERE NOT EXISTS (SELECT 1 "
                u"FROM {TypyZak} n WHERE n.{TypZak} = r.{TypZak}) ORDER BY r.{TypZak}, "
                u"r.{CisVykres}"_s,
                [](const QSqlQuery &row) -> QString {
                    return tr("TypyZakR bez TypyZak: ") + OrphanRows::joined(row, {1});
                });
    m_rows.stageEnd();
    begin("2/3");
    const QString withoutRow =
        u"NOT EXISTS (SELECT 1 FROM {TypyZakR} r WHERE r.{TypZak} = %1.{TypZak} AND "
        u"r.{CisVykres} = %1.{CisVykres})"_s;
    m_rows.find(u"TypyZakOp"_s,
                u"SELECT o.{row_seq}, o.{TypZak}, o.{CisVykres} FROM {TypyZakOp} o WHERE "_s
                    + withoutRow.arg(u"o"_s) + u" ORDER BY o.{TypZak}, o.{CisVykres}, o.{Por}"_s,
                [](const QSqlQuery &row) -> QString {
                    return tr("TypyZakOp bez TypyZakR: ") + OrphanRows::joined(row, {1, 2});
                });
    // The operations that stay, of a type the code list lacks.
    QSqlQuery unknownType = m_connection.exec(core::modules::tdmobj::quotedSql(
        m_connection,
        u"SELECT o.{TypZak}, o.{CisVykres}, o.{TypOp}, o.{NazevOp} FROM {TypyZakOp} o WHERE NOT "
        u"EXISTS (SELECT 1 FROM {TypyOperaci} t WHERE t.{Typ} = o.{TypOp}) ORDER BY o.{TypZak}, "
        u"o.{CisVykres}, o.{Por}"_s));
    while (unknownType.next())
        m_rows.add(tr("TypyZakOp - neexistující operace: ")
                   + OrphanRows::joined(unknownType, {0, 1, 2, 3}));
    m_rows.stageEnd();
    begin("3/3");
    m_rows.find(u"TypyZakMat"_s,
                u"SELECT m.{row_seq}, m.{TypZak}, m.{CisVykres} FROM {TypyZakMat} m WHERE "_s
                    + withoutRow.arg(u"m"_s) + u" ORDER BY m.{TypZak}, m.{CisVykres}, m.{KodMat}"_s,
                [](const QSqlQuery &row) -> QString {
                    return tr("TypyZakMat bez TypyZakR: ") + OrphanRows::joined(row, {1, 2});
                });
    m_rows.stageEnd();
    scope.commit();
    return m_rows.result();
}

} // namespace jobs
