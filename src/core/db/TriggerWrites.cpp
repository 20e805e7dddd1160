/*
 * Reads trigger texts with regular expressions once, in the constructor, into a table, an event
 * and the tables written. updateMayRewrite then follows those writes from table to table, looking
 * for a way back to the start. Names are case-folded on both sides, so they compare without regard
 * to case.
 */
#include "core/db/TriggerWrites.h"

#include <QRegularExpression>

#include <set>

namespace core::db {

namespace {

// A schema prefix is matched but not captured; the table or trigger name, still quoted, is the one
// group. Expressions built on this count on that: in the header the name is group 1 and the event
// group 2.
const QString identifierPattern =
    QStringLiteral(R"((?:(?:"(?:[^"]|"")*"|\[[^\]]*\]|`[^`]*`|[\w$]+)\s*\.\s*)?)"
                   R"(("(?:[^"]|"")*"|\[[^\]]*\]|`[^`]*`|[\w$]+))");

QString unquoted(const QString &name)
{
    // A doubled quote inside a quoted name stands for one: "a""b" becomes a"b. Names in brackets
    // have no such escape.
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
        const QRegularExpressionMatch head = header.match(trigger.sql);
        const QRegularExpressionMatch body = begin.match(trigger.sql);
        if (head.hasMatch() && body.hasMatch()) {
            parsed.understood = true;
            parsed.event = head.captured(2).toUpper();
            // The search starts behind BEGIN, so the event in the header, such as UPDATE OF a
            // column, is not taken for a write.
            auto writes = write.globalMatch(trigger.sql, body.capturedEnd());
            while (writes.hasNext())
                parsed.writes.append(unquoted(writes.next().captured(1)).toCaseFolded());
        }
        m_triggers.append(parsed);
    }
}

bool TriggerWrites::updateMayRewrite(const QString &table) const
{
    // The tables an UPDATE of the table reaches through triggers; the
    // triggers of the others count whatever their event (they may be reached
    // by an insert or a delete of a trigger body).
    const QString start = table.toCaseFolded();
    // Tables already queued are remembered, so triggers that write each other's tables in a circle
    // cannot keep the loop running.
    std::set<QString> reached{start};
    QStringList pending{start};
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        for (const Parsed &trigger : m_triggers) {
            if (trigger.table != current)
                continue;
            // Tested before the event, which is empty for such a trigger; the other way round it
            // would be skipped on the start table.
            if (!trigger.understood)
                return true;
            if (current == start && trigger.event != u"UPDATE")
                continue;
            // If a trigger on a writes b and one on b writes a, an update of a queues b, then
            // finds a among b's writes and answers true.
            for (const QString &written : trigger.writes) {
                if (written == start)
                    return true;
                if (reached.insert(written).second)
                    pending.append(written);
            }
        }
    }
    return false;
}

} // namespace core::db
