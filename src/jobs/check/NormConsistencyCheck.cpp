/*
 * Walks the norm tables from parent to child, sub-assemblies, then operations, then material, and
 * leaves the queries, log lines and counts to OrphanRows. The answer of ask() becomes the argument
 * of check(), and the result of check() goes on to report(). report() reads the same log that
 * check() filled, so it has to come last.
 */
#include "jobs/check/NormConsistencyCheck.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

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
    // Sub-assemblies go first because both later stages test against TypyZakR. With deletion on, a
    // row removed here turns its operations and material into orphans that stages 2 and 3 find;
    // with deletion off they still have their parent and are not listed.
    m_rows.withoutParent(u"TypyZakR"_s, u"TypyZak"_s, {u"TypZak"_s}, u"CisVykres"_s,
                         tr("TypyZakR bez TypyZak: "));
    m_rows.stageEnd();
    begin("2/3");
    const QStringList row{u"TypZak"_s, u"CisVykres"_s};
    m_rows.withoutParent(u"TypyZakOp"_s, u"TypyZakR"_s, row, u"Por"_s,
                         tr("TypyZakOp bez TypyZakR: "));
    // The operations that stay, of a type the code list lacks.
    m_rows.unknownTypes(u"TypyZakOp"_s, u"TypZak"_s, tr("TypyZakOp - neexistující operace: "));
    m_rows.stageEnd();
    begin("3/3");
    m_rows.withoutParent(u"TypyZakMat"_s, u"TypyZakR"_s, row, u"KodMat"_s,
                         tr("TypyZakMat bez TypyZakR: "));
    m_rows.stageEnd();
    // Reached only when no stage has thrown; an exception leaves check() without the commit.
    scope.commit();
    return m_rows.result();
}

} // namespace jobs
