#include "core/db/TriggerWrites.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <set>

namespace core::db {

namespace {

const QString identifierPattern =
    QStringLiteral(R"((?:(?:"(?:[^"]|"")*"|\[[^\]]*\]|`[^`]*`|[\w$]+)\s*\.\s*)?)"
                   R"(("(?:[^"]|"")*"|\[[^\]]*\]|`[^`]*`|[\w$]+))");

QString unquoted(const QString &name)
{
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'`'))
        return name.mid(1, name.size() - 2)
            .replace(QString(2, name.front()), QString(name.front()));
    if (name.size() >= 2 && name.front() == u'[')
        return name.mid(1, name.size() - 2);
    return name;
}

} // namespace

TriggerWrites::TriggerWrites(const QList<Trigger> &triggers)
{
    static const QRegularExpression header(
        QStringLiteral(
            R"(^\s*CREATE\s+(?:TEMP\s+|TEMPORARY\s+)?TRIGGER\s+(?:IF\s+NOT\s+EXISTS\s+)?)")
            + identifierPattern
            + QStringLiteral(
                R"(\s+(?:BEFORE\s+|AFTER\s+|INSTEAD\s+OF\s+)?(INSERT|UPDATE|DELETE)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression begin(QStringLiteral(R"(\bBEGIN\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression write(
        QStringLiteral(R"(\b(?:UPDATE(?:\s+OR\s+\w+)?|(?:INSERT(?:\s+OR\s+\w+)?|REPLACE)\s+INTO|)"
                       R"(DELETE\s+FROM)\s+)")
            + identifierPattern,
        QRegularExpression::CaseInsensitiveOption);
    for (const Trigger &trigger : triggers) {
        Parsed parsed;
        parsed.table = trigger.table.toCaseFolded();
        parsed.sql = trigger.sql;
        const QRegularExpressionMatch head = header.match(trigger.sql);
        const QRegularExpressionMatch body = begin.match(trigger.sql);
        if (head.hasMatch() && body.hasMatch()) {
            parsed.understood = true;
            parsed.event = head.captured(2).toUpper();
            auto writes = write.globalMatch(trigger.sql, body.capturedEnd());
            while (writes.hasNext())
                parsed.writes.append(unquoted(writes.next().captured(1)).toCaseFolded());
        }
        m_triggers.append(parsed);
    }
}

std::optional<TriggerWrites> TriggerWrites::ofSqlite(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT tbl_name, sql FROM sqlite_master WHERE type = 'trigger' UNION ALL "
            "SELECT tbl_name, sql FROM sqlite_temp_master WHERE type = 'trigger'")))
        return std::nullopt;
    QList<Trigger> triggers;
    while (query.next())
        triggers.append({query.value(0).toString(), query.value(1).toString()});
    return TriggerWrites(triggers);
}

bool TriggerWrites::updateMayRewrite(const QString &table) const
{
    return mayRewrite(table, u"UPDATE", {});
}

bool TriggerWrites::insertMayRewrite(const QString &table, const QString &fillTrigger) const
{
    return mayRewrite(table, u"INSERT", fillTrigger);
}

bool TriggerWrites::has(const QString &table, const QString &sql) const
{
    const QString folded = table.toCaseFolded();
    return std::any_of(m_triggers.begin(), m_triggers.end(), [&](const Parsed &trigger) {
        return trigger.table == folded && trigger.sql == sql;
    });
}

bool TriggerWrites::mayRewrite(const QString &table, QStringView event,
                               const QString &trusted) const
{
    // The tables a statement on the table reaches through triggers; the
    // triggers of the others count whatever their event (they may be reached
    // by an insert or a delete of a trigger body).
    const QString start = table.toCaseFolded();
    std::set<QString> reached{start};
    QStringList pending{start};
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        for (const Parsed &trigger : m_triggers) {
            if (trigger.table != current)
                continue;
            if (!trigger.understood)
                return true;
            if (current == start && trigger.event != event)
                continue;
            const bool own = current == start && !trusted.isEmpty() && trigger.sql == trusted;
            for (const QString &written : trigger.writes) {
                if (written == start) {
                    if (own)
                        continue;
                    return true;
                }
                if (reached.insert(written).second)
                    pending.append(written);
            }
        }
    }
    return false;
}

} // namespace core::db
