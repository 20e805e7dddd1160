#include "core/schema/upgrade/StartupRepairs.h"

#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/schema/SchemaError.h"
#include "core/schema/SqlNames.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/upgrade/ParamRow.h"

#include <QHash>

#include <algorithm>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

// The data columns UdrzbyPrac and UdrzbyPracA share, in this order.
const QStringList workerColumns{
    u"IDstroje"_s,     u"IDprof"_s,   u"ProfPC"_s,        u"OsobniCislo"_s, u"Hodiny"_s,
    u"Popis"_s,        u"KodProfs"_s, u"Datum"_s,         u"ZodOsoba"_s,    u"JeDotazBRC"_s,
    u"Minuty"_s,       u"HodSazba"_s, u"NaklStredisko"_s, u"Utvar"_s,       u"CasOd"_s,
    u"CasDo"_s,        u"Smena"_s,    u"JeFix"_s,         u"TypPrace"_s,    u"AktTeam"_s,
    u"KodProfsPrac"_s, u"MaxBodu"_s,  u"DosBodu"_s,       u"TypOpr1"_s,     u"TypOpr2"_s,
    u"TypOpr3"_s,      u"TypOpr4"_s,  u"TypOpr5"_s,       u"TypOpr6"_s,     u"Pripl"_s,
    u"DPH"_s,          u"RizikoS"_s,
};

int digits(int number)
{
    return int(QString::number(number).size());
}

} // namespace

StartupRepairs::StartupRepairs(db::Connection &connection, const std::vector<TableDef> &schema,
                               log::VypisLog &log, Prompt &prompt)
    : m_connection(connection)
    , m_schema(schema)
    , m_log(log)
    , m_prompt(prompt)
{
}

void StartupRepairs::run(int highest)
{
    const int done = ParamRow(m_connection).value(u"UpgProc"_s).toInt();
    for (int number = done + 1; number <= highest; ++number)
        runRepair(number);
}

void StartupRepairs::bringUpToDate(const QString &table)
{
    const auto it = std::find_if(m_schema.begin(), m_schema.end(), [&](const TableDef &t) {
        return t.name.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (it == m_schema.end())
        throw SchemaError(u"The table is not defined"_s, table);
    const TableDesigner designer(m_connection, *it, m_schema, m_log);
    if (!designer.tableExists())
        designer.makeTable();
    else if (!designer.verifyStructure() && !designer.upgradeTable(m_prompt))
        throw SchemaError(
            tr("Nepodařilo se opravit strukturu tabulky, pravděpodobně je nyní používána."), table);
}

void StartupRepairs::runRepair(int number)
{
    switch (number) {
    case 1:
        bringUpToDate(u"UISposition"_s);
        bringUpToDate(u"UISgroupR"_s);
        break;
    case 2: bringUpToDate(u"TeamDispCas"_s); break;
    case 3:
        bringUpToDate(u"UdrzbyPracA"_s);
        bringUpToDate(u"UdrzbyPrac"_s);
        bringUpToDate(u"Udrzby"_s);
        break;
    default: break;
    }

    try {
        db::Transaction transaction(m_connection);
        switch (number) {
        case 1: userPositionMail(); break;
        case 2: teamAvailableTime(); break;
        case 3: archivedWorkerRows(); break;
        case 4: duplicateDrawingNumbers(); break;
        case 5: formOverrides(); break;
        case 6: orphanRecipients(); break;
        default: break;
        }
        ParamRow(m_connection).setValue(u"UpgProc"_s, number);
        transaction.commit();
    } catch (...) {
        if (number == 4 && !m_log.isEmpty())
            m_log.showModal();
        throw;
    }
    if (number == 4 && !m_log.isEmpty())
        m_log.showModal();
}

void StartupRepairs::userPositionMail()
{
    for (const QString &table : {u"UISposition"_s, u"UISgroupR"_s}) {
        m_connection.exec(
            u"UPDATE %1 SET Mail = COALESCE((SELECT UisParam.Mail FROM UisParam "
            "WHERE UisParam.KodUIS = %1.KodUIS ORDER BY UisParam.%2 LIMIT 1), '')"_s.arg(
                table, sqlnames::rowId));
    }
}

void StartupRepairs::teamAvailableTime()
{
    const db::Dialect &dialect = m_connection.dialect();
    const QString from = dialect.msecsOfDaySql(u"CasOd"_s);
    const QString to = dialect.msecsOfDaySql(u"CasDo"_s);
    // An end at midnight closes the day.
    m_connection.exec(u"UPDATE TeamDispCas SET DispCas = CAST(CASE WHEN %2 > 0 THEN %2 - %1 "
                      "ELSE 86400000 - %1 END AS DOUBLE PRECISION) / 3600000.0"_s.arg(from, to));
}

void StartupRepairs::archivedWorkerRows()
{
    // Live worker rows whose maintenance record went to the archive without them.
    const QString moved =
        uR"(EXISTS (SELECT 1 FROM UdrzbyPracA a WHERE a.IDstroje = p.IDstroje COLLATE cz_ci
        AND a.IDprof = p.IDprof COLLATE cz_ci AND a.ProfPC = p.ProfPC)
        AND NOT EXISTS (SELECT 1 FROM Udrzby u WHERE u.EvidCisloStroje = p.IDstroje COLLATE cz_ci
        AND u.DruhUdrzby = p.IDprof COLLATE cz_ci AND u.ProfPC = p.ProfPC))"_s;
    QStringList source;
    for (const QString &column : workerColumns)
        source.append(u"p."_s + column);
    m_connection.exec(
        u"INSERT INTO UdrzbyPracA (%1) SELECT %2 FROM UdrzbyPrac p WHERE %3 ORDER BY p.%4"_s.arg(
            workerColumns.join(u", "_s), source.join(u", "_s), moved, sqlnames::rowId));
    m_connection.exec(
        u"DELETE FROM UdrzbyPrac WHERE %1 IN (SELECT p.%1 FROM UdrzbyPrac p WHERE %2)"_s.arg(
            sqlnames::rowId, moved));
}

void StartupRepairs::duplicateDrawingNumbers()
{
    const auto it = std::find_if(m_schema.begin(), m_schema.end(), [](const TableDef &t) {
        return t.name.compare(u"ZakR"_s, Qt::CaseInsensitive) == 0;
    });
    const FieldDef *drawing = it != m_schema.end() ? it->field(u"CisVykres"_s) : nullptr;
    const int size = drawing && drawing->size > 0 ? drawing->size : 30;
    constexpr int keptCharacters = 28;

    // The rows sharing a job and a drawing number (compared as the unique key
    // of a job's rows compares it) with another row, each with its group.
    QSqlQuery query = m_connection.exec(
        u"SELECT %1, CisZak, Por, CisVykres, grp FROM (SELECT %1, CisZak, Por, CisVykres, "
        "DENSE_RANK() OVER (ORDER BY CisZak, CisVykres COLLATE cz_ci_ai) AS grp, "
        "COUNT(*) OVER (PARTITION BY CisZak, CisVykres COLLATE cz_ci_ai) AS members "
        "FROM ZakR WHERE CisVykres IS NOT NULL) d WHERE members > 1 ORDER BY %1"_s.arg(
            sqlnames::rowId));
    struct Row
    {
        qint64 id;
        QVariant job;
        QVariant position;
        QString drawing;
    };
    // Groups in the order of their oldest row, each oldest row first.
    std::vector<std::vector<Row>> groups;
    QHash<qint64, size_t> groupOf;
    while (query.next()) {
        const qint64 group = query.value(4).toLongLong();
        auto at = groupOf.constFind(group);
        if (at == groupOf.cend()) {
            at = groupOf.insert(group, groups.size());
            groups.emplace_back();
        }
        groups[at.value()].push_back({query.value(0).toLongLong(), query.value(1), query.value(2),
                                      query.value(3).toString()});
    }
    for (const std::vector<Row> &group : groups) {
        // The oldest row keeps its number; the newest gets _1.
        int number = 0;
        for (auto member = group.rbegin(); member + 1 < group.rend(); ++member) {
            ++number;
            // The ending must fit the field, also from the tenth duplicate on.
            const int kept = std::min(keptCharacters, size - 1 - digits(number));
            const QString base =
                member->drawing.size() > kept ? member->drawing.left(kept) : member->drawing;
            const QString renamed = base + u'_' + QString::number(number);
            m_log.append(tr("Věta ZakR CisZak: %1 Por: %2 má změněný CisVykr z: %3 na: %4 kvůli "
                            "nyní hlídané duplicitě.")
                             .arg(member->job.toString(), member->position.toString(),
                                  member->drawing, renamed));
            m_connection.exec(u"UPDATE ZakR SET CisVykres = ? WHERE %1 = ?"_s.arg(sqlnames::rowId),
                              {renamed, member->id});
        }
    }
}

void StartupRepairs::formOverrides()
{
    ParamRow param(m_connection);
    if (param.value(u"FormEditor"_s).toBool())
        param.setValue(u"FormEditor"_s, false);
    m_connection.exec(u"DELETE FROM FormEditor"_s);
}

void StartupRepairs::orphanRecipients()
{
    // Recipients belong to a notification rule or to a diagnostic-log rule; both
    // number their rules on their own, so a recipient is an orphan only when
    // neither kind has its number.
    m_connection.exec(
        u"DELETE FROM SznPager WHERE NOT EXISTS (SELECT 1 FROM FiltrPager f "
        "WHERE f.PorFP = SznPager.PorFP) AND NOT EXISTS (SELECT 1 FROM FiltrDenikDg d "
        "WHERE d.Por = SznPager.PorFP)"_s);
}

} // namespace core::schema
