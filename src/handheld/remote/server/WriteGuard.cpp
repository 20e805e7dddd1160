/*
 * Decides whether a device's JSON write may run and narrows updates and deletes to rows within the
 * user's rights. ruleOf() picks the policy rule, and check() tests operation, columns, rights and
 * values against it, then returns a condition for the statement. When that statement touches no
 * row, requireRows() derives the same rule and columns again to find out whether rights or the
 * report's state were the cause. withMachineValues() rewrites an insert so that certain columns
 * come from the machine's row. The code only reads the database and refuses by throwing
 * RemoteError, so a write must wait until check() has returned.
 */
#include "handheld/remote/server/WriteGuard.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/UserAccess.h"
#include "handheld/remote/server/maintenance/EntryBounds.h"

#include "core/db/Connection.h"

#include <QJsonArray>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// A store or machine value; an empty one names none.
void requireNamed(const WriteRule &rule, const QString &column, const QString &value,
                  core::db::Connection &connection, const UserAccess &access)
{
    // Comes before the empty test, because a blank writer must be compared with the login name and
    // not pass as naming nobody. The tests are separate ifs since one column may stand in several
    // of the rule's lists.
    if (rule.authors.contains(column, Qt::CaseInsensitive))
        access.requireAuthor(value);
    if (value.isEmpty())
        return;
    if (rule.stores.contains(column, Qt::CaseInsensitive))
        access.requireStore(value);
    if (rule.machines.contains(column, Qt::CaseInsensitive))
        access.requireMachine(connection, value);
    // A report carries no right of its own; requireReport() looks up its machine and checks that.
    if (rule.reports.contains(column, Qt::CaseInsensitive))
        WriteGuard::requireReport(connection, access, value);
}

QString textOf(const QJsonValue &value)
{
    // A Boolean, null, array or object gives an empty text, which requireNamed() takes as naming
    // nothing; keyText() therefore refuses such types before it calls this.
    return value.isString() ? value.toString()
        : value.isDouble()  ? value.toVariant().toString()
                            : QString();
}

// The store and machine columns of the rows an update or delete finds that
// neither the key holds nor the write replaces (a tool moves from any
// machine to one of his).
QStringList rowColumns(const WriteRule &rule, const QJsonObject &write)
{
    // For a delete on SklDokR the key list "CDokl;Zn;Sklad;Por;KodPol" holds Sklad, so of the
    // rule's Sklad, SklKam and IDstroje the last two remain. An update that also writes SklKam
    // leaves just IDstroje.
    const QStringList keyNames = write.value(u"key"_s).toString().split(u';', Qt::SkipEmptyParts);
    QStringList assigned;
    // Only an update replaces values, so fields sent along with a delete exempt no column.
    if (write.value(u"op"_s).toString() == u"update") {
        for (const QJsonValue &field : write.value(u"fields"_s).toArray())
            assigned << field.toObject().value(u"name"_s).toString();
    }
    QStringList columns;
    for (const QString &column : rule.stores + rule.machines) {
        if (!keyNames.contains(column, Qt::CaseInsensitive)
            && !assigned.contains(column, Qt::CaseInsensitive) && !columns.contains(column))
            columns << column;
    }
    return columns;
}

// A key names its row by a text or a number; anything else (a Boolean, an
// object) would be read as a text no check has seen.
QString keyText(const QJsonObject &keyValues, const QString &name)
{
    // A key column missing from keyValues gives an undefined value and is refused here as well.
    const QJsonValue value = keyValues.value(name);
    if (!value.isString() && !value.isDouble())
        throw RemoteError(u"Invalid value of key %1"_s.arg(name));
    return textOf(value);
}

// Returns null and leaves found untouched when the column is absent, which tells a missing column
// from one sent with a null value. Names match without regard to case, and the first match wins.
const QJsonValue *valueOf(const QJsonArray &fields, const QString &column, QJsonValue &found)
{
    for (const QJsonValue &entry : fields) {
        const QJsonObject field = entry.toObject();
        if (field.value(u"name"_s).toString().compare(column, Qt::CaseInsensitive) == 0) {
            found = field.value(u"value"_s);
            return &found;
        }
    }
    return nullptr;
}

// The workers the device chose: the machine's own one passes (the screen's
// default), another only when the user may pick him; 0 names nobody.
void requireWorkers(const WriteRule &rule, const QJsonArray &fields,
                    core::db::Connection &connection, const UserAccess &access)
{
    // The rule's first machine column says whose default workers count; the value stays null when
    // the write doesn't carry that column.
    QJsonValue machine;
    if (!rule.machines.isEmpty())
        valueOf(fields, rule.machines.first(), machine);
    for (const QString &column : rule.workers) {
        QJsonValue value;
        if (!valueOf(fields, column, value))
            continue;
        // The writer has refused a value that is no number.
        const qint64 worker = textOf(value).toLongLong();
        if (worker == 0)
            continue;
        // The worker column is looked up under the same name in Stroje, so rule.workers may list
        // only columns that exist there too. If the machine holds 15, a sent 15 passes without
        // requireWorker(), while 27 has to pass it.
        const QVariant own =
            connection.scalar(u"SELECT "_s + connection.dialect().identifier(column)
                                  + u" FROM Stroje WHERE EvidCislo = ?"_s,
                              {textOf(machine)});
        if (own.toLongLong() != worker)
            access.requireWorker(connection, worker);
    }
}

// The row's text columns that the update may only extend.
void requireAppended(const WriteRule &rule, const QJsonObject &write,
                     core::db::Connection &connection)
{
    const QJsonArray fields = write.value(u"fields"_s).toArray();
    const QJsonObject keyValues = write.value(u"keyValues"_s).toObject();
    QString where;
    QVariantList values;
    // Builds the key condition once for all the columns below. A key "EvidCislo;PorPoh" gives "
    // WHERE EvidCislo = ? AND PorPoh = ?", with the names quoted by the dialect and the values in
    // the same order.
    for (const QString &name : write.value(u"key"_s).toString().split(u';', Qt::SkipEmptyParts)) {
        where += (where.isEmpty() ? u" WHERE "_s : u" AND "_s)
            + connection.dialect().identifier(name) + u" = ?"_s;
        values << keyText(keyValues, name);
    }
    for (const QString &column : rule.appends) {
        QJsonValue value;
        if (!valueOf(fields, column, value))
            continue;
        QSqlQuery row =
            connection.exec(u"SELECT "_s + connection.dialect().identifier(column) + u" FROM "_s
                                + connection.dialect().identifier(rule.table) + where,
                            values);
        // The new text must begin with the whole stored one, case included: over a stored "A", "A,
        // B" passes and "B, A" is refused. A stored NULL reads as empty, so any text may follow
        // it. A key that finds no row passes here.
        if (row.next() && !value.toString().startsWith(row.value(0).toString()))
            throw RemoteError(u"Column %1 of table %2 is only added to by the handheld"_s.arg(
                column, rule.table));
    }
}

// A file name without a folder, a drive, a scheme or a character a file
// system or the desktop's opener reads otherwise.
bool isPlainFileName(const QString &name)
{
    static const QString forbidden = u"/\\:*?\"<>|"_s;
    // Windows drops a trailing dot or space, so such a name would open a different file from the
    // one stored. Comparing with trimmed() catches leading blanks too.
    if (name.isEmpty() || name == u"." || name == u".." || name.endsWith(u'.')
        || name.endsWith(u' ') || name.trimmed() != name)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        // Below 0x20 and at 0x7f lie the control characters.
        return c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c);
    });
}

void requireReportDocument(const QJsonArray &fields, core::db::Connection &connection)
{
    QJsonValue porHlas;
    QJsonValue fileName;
    QJsonValue filePath;
    valueOf(fields, u"PorHlas"_s, porHlas);
    valueOf(fields, u"FileName"_s, fileName);
    const QString name = fileName.toString();
    // The name is tested before the path, because it becomes the last part of the expected path
    // below.
    if (!isPlainFileName(name))
        throw RemoteError(u"Dokument hlášení musí být jen jméno souboru: %1"_s.arg(name));
    // FilePath is optional; without it the plain name is enough.
    if (!valueOf(fields, u"FilePath"_s, filePath))
        return;
    const QString folder = connection.scalar(u"SELECT DocPath FROM Param"_s).toString();
    // With DocPath "D:\Doc", report 1234567 and file "a.jpg" this gives
    // "D:\Doc\HLAS\HLAS_1234567\a.jpg". The cast to an integer matters: QString::number() on a
    // double would write that number as 1.23457e+06.
    const QString expected =
        folder + u"\\HLAS\\HLAS_"_s + QString::number(qlonglong(porHlas.toDouble())) + u'\\' + name;
    if (filePath.toString().compare(expected, Qt::CaseInsensitive) != 0)
        throw RemoteError(u"Dokument hlášení leží jen ve složce hlášení: %1"_s.arg(expected));
}

} // namespace

const WriteRule &WriteGuard::ruleOf(const QJsonObject &write)
{
    const QString table = write.value(u"table"_s).toString();
    const QString key = write.value(u"key"_s).toString();
    if (table.isEmpty() || key.isEmpty())
        throw RemoteError(u"Primary Key and UpdateTableName Required for Live Updates"_s);
    // Several rules can share a table and key, as those for Hlaseni do, and the columns written
    // tell them apart. An update with Odsunuto and JeVraceno carries the mark of the postponement
    // rule, but that rule doesn't list JeVraceno, so find() goes on to the return rule.
    QStringList columns;
    for (const QJsonValue &field : write.value(u"fields"_s).toArray())
        columns << field.toObject().value(u"name"_s).toString();
    const WriteRule *rule = WritePolicy::find(table, key, write.value(u"op"_s).toString(), columns);
    // Null means that no rule has this table and key with its mark among the columns. A wrong
    // operation or column can still yield a rule, and check() refuses it with a more exact
    // message.
    if (!rule)
        throw RemoteError(u"Table %1 with key %2 is not written by the handheld"_s.arg(table, key));
    return *rule;
}

QJsonObject WriteGuard::withMachineValues(const QJsonObject &write,
                                          core::db::Connection &connection)
{
    const WriteRule &rule = ruleOf(write);
    // Updates, deletes and rules without such columns come back unchanged.
    if (rule.fromMachine.isEmpty() || rule.machines.isEmpty()
        || write.value(u"op"_s).toString() != u"insert")
        return write;
    QJsonArray fields;
    QJsonValue machine;
    // One pass finds the machine's number and drops what the device sent for the server's columns.
    // They are dropped whether or not the machine is found later, so a device's value for them
    // never gets through.
    for (const QJsonValue &entry : write.value(u"fields"_s).toArray()) {
        const QString name = entry.toObject().value(u"name"_s).toString();
        if (name.compare(rule.machines.first(), Qt::CaseInsensitive) == 0)
            machine = entry.toObject().value(u"value"_s);
        if (!rule.fromMachine.contains(name, Qt::CaseInsensitive))
            fields.append(entry);
    }
    QStringList quoted;
    // The SELECT list follows the order of fromMachine, which is what lets row.value(i) belong to
    // fromMachine.at(i) below.
    for (const QString &column : rule.fromMachine)
        quoted << connection.dialect().identifier(column);
    QSqlQuery row =
        connection.exec(u"SELECT "_s + quoted.join(u", "_s) + u" FROM Stroje WHERE EvidCislo = ?"_s,
                        {machine.toString()});
    if (row.next()) {
        for (int i = 0; i < rule.fromMachine.size(); ++i) {
            if (row.value(i).toLongLong() != 0) // 0 names nobody: the column stays empty
                fields.append(QJsonObject{{u"name"_s, rule.fromMachine.at(i)},
                                          {u"value"_s, QJsonValue::fromVariant(row.value(i))}});
        }
    }
    // Only the fields are replaced; table, key, operation and key values stay as sent.
    QJsonObject result = write;
    result.insert(u"fields"_s, fields);
    return result;
}

core::filter::SqlCondition WriteGuard::check(const QJsonObject &write,
                                             core::db::Connection &connection,
                                             const UserAccess &access)
{
    const WriteRule *rule = &ruleOf(write);
    const QString table = write.value(u"table"_s).toString();
    const QString key = write.value(u"key"_s).toString();
    const QString op = write.value(u"op"_s).toString();
    // An insert or update is permitted by a non-empty column list; a delete writes no columns and
    // so has a flag. The test is needed although a rule was found, because find() falls back to
    // the first candidate when none fits fully.
    const bool allowed = op == u"insert" ? !rule->inserts.isEmpty()
        : op == u"update"                ? !rule->updates.isEmpty()
                                         : rule->deletes;
    if (!allowed)
        throw RemoteError(u"The handheld does not %1 rows of table %2"_s.arg(op, table));
    const QJsonArray fields = write.value(u"fields"_s).toArray();
    if (op != u"delete") {
        // These tests need only the JSON and the rule, so an unlisted column is refused before its
        // name can reach any SQL.
        for (const QJsonValue &field : fields) {
            const QString column = field.toObject().value(u"name"_s).toString();
            if (!rule->allows(op, column))
                throw RemoteError(
                    u"Column %1 of table %2 is not written by the handheld"_s.arg(column, table));
            // Counts UTF-16 units: 32000 pass, 32001 are refused. A value that isn't text gives an
            // empty string here and passes.
            if (field.toObject().value(u"value"_s).toString().size() > maxTextChars)
                throw RemoteError(
                    u"Text sloupce %1 je delší než %2 znaků."_s.arg(column).arg(maxTextChars));
        }
    }
    access.requireRights(rule->rights);
    if (rule->returnRight)
        access.requireReturnRight();
    if (op != u"delete") {
        // Shared by the loops below. valueOf() writes to it only on a hit, so it may be read only
        // after a non-null return.
        QJsonValue value;
        // Only the presence of the writer's column is required here; that it names the user is
        // checked by requireNamed() further down. Without this loop a write could leave the column
        // out and skip that check.
        for (const QString &column : rule->authors) {
            if (!valueOf(fields, column, value))
                throw RemoteError(u"Zapsat lze jen pod vlastním přihlašovacím jménem."_s);
        }
        if (rule->reportDocument && op == u"insert")
            requireReportDocument(fields, connection);
        requireWorkers(*rule, fields, connection, access);
        // Ten characters are the yyyy-MM-dd part, so a time after it is ignored. Text that is no
        // date gives an invalid QDate, which is handed on to requireWithin() as it is.
        for (const QString &column : rule->dates) {
            if (valueOf(fields, column, value))
                EntryBounds::requireWithin(
                    QDate::fromString(value.toString().left(10), Qt::ISODate), column,
                    access.today());
        }
        // Only the JSON value true passes; false, 1 and the text "true" all differ from it. A
        // column left out is accepted.
        for (const QString &column : rule->setOnly) {
            if (valueOf(fields, column, value) && value != QJsonValue(true))
                throw RemoteError(
                    u"Column %1 of table %2 is only set by the handheld"_s.arg(column, table));
        }
    }

    // The values written.
    if (op != u"delete") {
        for (const QJsonValue &entry : fields) {
            const QJsonObject field = entry.toObject();
            requireNamed(*rule, field.value(u"name"_s).toString(), textOf(field.value(u"value"_s)),
                         connection, access);
        }
    }
    // An insert finds no existing rows, so there is nothing to narrow.
    if (op == u"insert")
        return {};

    // The rows found: by the key's values, and by a condition on the other
    // columns, so the statement itself touches none of another's rows.
    const QJsonObject keyValues = write.value(u"keyValues"_s).toObject();
    // The written values were checked above, and now the key's are, so an update that changes a
    // key column needs rights to both the old value and the new one.
    for (const QString &name : key.split(u';', Qt::SkipEmptyParts))
        requireNamed(*rule, name, keyText(keyValues, name), connection, access);
    if (op == u"update")
        requireAppended(*rule, write, connection);
    core::filter::SqlCondition rows;
    // Joins the parts with AND, so a part containing OR must bring its own parentheses. The values
    // are appended separately and must follow the order of the placeholders.
    const auto add = [&rows](const QString &sql) {
        rows.sql += (rows.sql.isEmpty() ? QString() : u" AND "_s) + sql;
    };
    // A report whose Vyrizeno is NULL counts as pending. The same flag picks the condition and
    // supplies its value: true for Resolved, false for Pending.
    if (rule->report != WriteRule::Report::Any) {
        const bool resolved = rule->report == WriteRule::Report::Resolved;
        add(resolved ? u"Vyrizeno = ?"_s : u"(Vyrizeno IS NULL OR Vyrizeno = ?)"_s);
        rows.values << resolved;
    }
    for (const QString &column : rowColumns(*rule, write)) {
        const QString name = connection.dialect().identifier(column);
        // Opens a parenthesis that each use below has to close. A row with no store or machine in
        // the column belongs to nobody and stays within reach, just as requireNamed() lets an
        // empty value pass.
        const QString none = u"("_s + name + u" IS NULL OR "_s + name + u" = ''"_s;
        if (rule->stores.contains(column, Qt::CaseInsensitive)) {
            const QStringList stores = access.stores();
            // Two stores give "(SklKam IS NULL OR SklKam = '' OR SklKam IN (?, ?))". Without
            // stores the group closes early, since an empty IN list isn't standard SQL, and only
            // rows naming no store remain.
            add(none
                + (stores.isEmpty() ? u")"_s
                                    : u" OR "_s + name + u" IN ("_s
                           + QStringList(stores.size(), u"?"_s).join(u", "_s) + u"))"_s));
            for (const QString &store : stores)
                rows.values << store;
        }
        if (rule->machines.contains(column, Qt::CaseInsensitive)) {
            const core::filter::SqlCondition &machines = access.machines();
            // He sees every machine, so this column needs no condition.
            if (machines.sql.isEmpty())
                continue;
            // The first closing parenthesis ends the subquery, the second the group opened in
            // none.
            add(none + u" OR "_s + name + u" IN (SELECT EvidCislo FROM Stroje WHERE "_s
                + machines.sql + u"))"_s);
            rows.values += machines.values;
        }
    }
    // Empty when the rule asks for no report state and the key, the written values or an
    // unrestricted filter cover every store and machine column.
    return rows;
}

void WriteGuard::requireReport(core::db::Connection &connection, const UserAccess &access,
                               const QString &porHlas)
{
    QSqlQuery report = connection.exec(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s,
                                       {porHlas.toLongLong()});
    // Without a report there is no machine to judge by, so an unknown number is refused even for a
    // user who sees every machine.
    if (!report.next())
        throw RemoteError(u"Hlášení č. %1 neexistuje"_s.arg(porHlas));
    access.requireMachine(connection, report.value(0).toString());
}

void WriteGuard::requireRows(const QJsonObject &write, const RemoteWriter::Statement &statement,
                             core::db::Connection &connection, const UserAccess &access)
{
    // Derived from the write just as in check(), so the columns examined here are the ones that
    // the condition was built on.
    const WriteRule &rule = ruleOf(write);
    const QStringList columns = rowColumns(rule, write);
    // For a rule bound to a report state, any row found ends in a refusal here. The columns below
    // are reached only by rules without a state or when no row was found.
    if (rule.report != WriteRule::Report::Any
        && connection
                .scalar(u"SELECT COUNT(*) FROM "_s + statement.table + statement.where,
                        statement.whereValues)
                .toInt()
            > 0)
        throw RemoteError(rule.report == WriteRule::Report::Resolved
                              ? u"Hlášení není vyřízené."_s
                              : u"Hlášení je už vyřízené."_s);
    // The key and the written values held every store and machine column, and check() has already
    // tested those.
    if (columns.isEmpty())
        return;
    QStringList quoted;
    for (const QString &column : columns)
        quoted << connection.dialect().identifier(column);
    QSqlQuery rows = connection.exec(u"SELECT "_s + quoted.join(u", "_s) + u" FROM "_s
                                         + statement.table + statement.where,
                                     statement.whereValues);
    // The first value outside his rights throws, and empty ones pass as they do in the condition
    // of check(). If no row is found the method returns quietly: a key that matches nothing is no
    // matter of rights.
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i)
            requireNamed(rule, columns.at(i), rows.value(i).toString(), connection, access);
    }
}

} // namespace handheld::remote
