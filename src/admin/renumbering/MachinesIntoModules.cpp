/*
 * Turns machines into modules of other machines by running SQL over one shared connection. check()
 * only reads and gathers findings, while run() looks up each row's module group and name again, so
 * it doesn't rely on check() having been called. For each row, run() passes the resolved module to
 * moveMachine(), which marks the old machine, hands its maintenance to moveMaintenance() and then
 * moves reports and parts. Rows are worked in list order inside one SaveScope, so a later row sees
 * what the earlier ones moved.
 */
#include "admin/renumbering/MachinesIntoModules.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

MachinesIntoModules::MachinesIntoModules(core::db::Connection &connection)
    : m_connection(connection)
{
}

// An empty optional means there is no such machine. A machine whose SkMod is null still gives a
// string, an empty one, so callers must test the optional and not the text.
std::optional<QString> MachinesIntoModules::groupOf(const QString &target) const
{
    QSqlQuery found =
        m_connection.exec(u"SELECT SkMod FROM Stroje WHERE EvidCislo = ?"_s, {target});
    if (!found.next())
        return std::nullopt;
    return found.value(0).toString();
}

MachinesIntoModules::Check MachinesIntoModules::check(const std::vector<ModuleMove> &moves,
                                                      int firstLine) const
{
    Check result;
    int line = firstLine;
    const auto log = [&](const QString &text) {
        result.log.append(QString::number(line++) + text);
    };
    for (const ModuleMove &move : moves) {
        // The first incomplete row ends the check. Findings from the rows before it stay in the
        // log, and the rows after it are not looked at.
        if (move.oldKey.isEmpty() || move.target.isEmpty() || move.moduleCode.isEmpty()) {
            result.incomplete = true;
            return result;
        }
        // A target that is the old machine itself would move nothing anywhere.
        if (move.target == move.oldKey) {
            log(QStringLiteral(". Stroj nelze přečíslovat sám na sebe:") + u"\""_s + move.oldKey
                + u"\""_s);
            continue;
        }
        const std::optional<QString> group = groupOf(move.target);
        if (!group) {
            log(QStringLiteral(". Nové Evid.č. neexistuje:") + u"\""_s + move.target + u"\""_s);
            continue;
        }
        bool found = false;
        QSqlQuery codes =
            m_connection.exec(u"SELECT KodModul FROM Moduly WHERE SkMod = ?"_s, {*group});
        // A prefix is enough here, in any case: the code "ab" is accepted when the group has
        // "AB12". The loop stops at the first match.
        while (!found && codes.next())
            found = codes.value(0).toString().startsWith(move.moduleCode, Qt::CaseInsensitive);
        if (!found)
            log(QStringLiteral(". Pro tento SkMod neexistuje v Modulech KodModul! Doplňte. Stroj:")
                + u"\""_s + move.target + u"\" SkMod:\""_s + *group + u"\" KodModul:\""_s
                + move.moduleCode + u"\""_s);
    }
    return result;
}

void MachinesIntoModules::run(const std::vector<ModuleMove> &moves, const QDateTime &now)
{
    core::db::SaveScope scope(m_connection);
    // change starts at 0 and is raised before the callback, so the listener sees 1 for the first
    // move. The callback runs while the transaction is open.
    RunProgress progress{0, int(moves.size()), 0, 8};
    for (const ModuleMove &move : moves) {
        ++progress.change;
        progress.step = 1;
        if (onProgress)
            onProgress(progress);
        const std::optional<QString> group = groupOf(move.target);
        // value_or() only lets the query run when the target is missing; the test below checks
        // group first and throws in that case. The code is compared for equality, not as a prefix
        // as in check(), because the name stored with the moved rows must come from one definite
        // module.
        QSqlQuery name =
            m_connection.exec(u"SELECT NazevModul FROM Moduly WHERE SkMod = ? AND KodModul = ?"_s,
                              {group.value_or(QString()), move.moduleCode});
        if (!group || !name.next())
            throw core::db::DbError(
                core::db::DbError::Kind::Other,
                tr("Modul \"%1\" stroje \"%2\" nenalezen.").arg(move.moduleCode, move.target));
        moveMachine(move, {*group, move.moduleCode, name.value(0).toString()}, now);
    }
    // A throw from any move skips this line, so the moves before it are not kept either.
    scope.commit();
}

void MachinesIntoModules::moveMachine(const ModuleMove &move, const Module &module,
                                      const QDateTime &now)
{
    // The present note is read first because the update below writes the whole field: old text,
    // then the new line with the time and both keys.
    const QString note =
        m_connection.scalar(u"SELECT Poznamka FROM Stroje WHERE EvidCislo = ?"_s, {move.oldKey})
            .toString();
    m_connection.exec(u"UPDATE Stroje SET Poznamka = ?, JeMimoProvoz = ? WHERE EvidCislo = ?"_s,
                      {QString(note + u"\n\r"_s + core::data::formatDateTime(now)
                               + QStringLiteral(" - přečíslování z : ") + move.oldKey + u" na : "_s
                               + move.target),
                       true, move.oldKey});
    moveMaintenance(move, module);
    for (const QString &table : {u"Hlaseni"_s, u"HlaseniA"_s})
        m_connection.exec(u"UPDATE "_s + table
                              + u" SET EvidCislo = ?, SkMod = ?, KodModul = ?, NazevModul = ?"
                                " WHERE EvidCislo = ?"_s,
                          {move.target, module.group, module.code, module.name, move.oldKey});
    // These two tables name the machine in EvidCisloStroje and are given no module group here,
    // unlike the reports above, so the two loops can't be merged as they stand.
    for (const QString &table : {u"EWOhlas"_s, u"EWOhlasA"_s})
        m_connection.exec(u"UPDATE "_s + table
                              + u" SET EvidCisloStroje = ?, KodModul = ?, NazevModul = ?"
                                " WHERE EvidCisloStroje = ?"_s,
                          {move.target, module.code, module.name, move.oldKey});
    m_connection.exec(u"UPDATE Soucasti SET EvidCisloStroje = ?, SkMod = ?, KodModul = ?"
                      " WHERE EvidCisloStroje = ?"_s,
                      {move.target, module.group, module.code, move.oldKey});
}

// Moves the maintenance records one by one, since each may need a new ProfPC that its rows in
// UdrzbyMat and EWO must share. A number is unique only within machine and kind, so both are part
// of each lookup.
void MachinesIntoModules::moveMaintenance(const ModuleMove &move, const Module &module)
{
    struct Record
    {
        QString kind;
        qint64 number;
    };
    // The whole list is read before the first update, because the loop below changes the very rows
    // this query selects.
    std::vector<Record> records;
    QSqlQuery found = m_connection.exec(
        u"SELECT DruhUdrzby, ProfPC FROM Udrzby WHERE EvidCisloStroje = ? ORDER BY DruhUdrzby, ProfPC"_s,
        {move.oldKey});
    while (found.next())
        records.push_back({found.value(0).toString(), found.value(1).toLongLong()});
    for (const Record &record : records) {
        // The records already moved in this run count: records of several
        // machines merged into one target never meet on one number.
        const bool taken =
            m_connection
                .scalar(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"
                        " AND ProfPC = ?"_s,
                        {move.target, record.kind, record.number})
                .toLongLong()
            > 0;
        // Suppose the target has numbers 1 to 3 of a kind and the old machine has 2 and 4. Number
        // 2 is taken and becomes 3 + 1 = 4; number 4 is then taken as well, by the record just
        // moved, and becomes 5. A free number is kept, even when it leaves a gap.
        const qint64 number = taken
            ? m_connection
                    .scalar(u"SELECT MAX(ProfPC) FROM Udrzby WHERE EvidCisloStroje = ?"
                            " AND DruhUdrzby = ?"_s,
                            {move.target, record.kind})
                    .toLongLong()
                + 1
            : record.number;
        // The key holds the old machine and the old number. It is appended after the new values in
        // the three updates, so its order must match their WHERE placeholders.
        const QVariantList key{move.oldKey, record.kind, record.number};
        m_connection.exec(u"UPDATE UdrzbyMat SET IDstroje = ?, SkMod = ?, KodModul = ?,"
                          " NazevModul = ?, ProfPC = ? WHERE IDstroje = ? AND IDprof = ?"
                          " AND ProfPC = ?"_s,
                          QVariantList{move.target, module.group, module.code, module.name, number}
                              + key);
        m_connection.exec(u"UPDATE EWO SET EvidCisloStroje = ?, KodModul = ?, NazevModul = ?,"
                          " ProfPC = ? WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"
                          " AND ProfPC = ?"_s,
                          QVariantList{move.target, module.code, module.name, number} + key);
        m_connection.exec(u"UPDATE Udrzby SET EvidCisloStroje = ?, SkMod = ?, KodModul = ?,"
                          " NazevModul = ?, ProfPC = ? WHERE EvidCisloStroje = ?"
                          " AND DruhUdrzby = ? AND ProfPC = ?"_s,
                          QVariantList{move.target, module.group, module.code, module.name, number}
                              + key);
    }
}

} // namespace admin::renumbering
