/*
 * Builds a filter condition by condition in two parallel forms: lines for the database and
 * role-tagged pieces for the reader. The count decides whether a new condition gets a connector,
 * so add(), clear() and load() keep it in step with both forms.
 */
#include "ui/filters/ConditionList.h"

#include "ui/filters/FilterFieldList.h"

using namespace Qt::StringLiterals;

namespace ui::filters {

QStringList ConditionList::shownOperators()
{
    return {tr("="), tr("<>"), tr(">"), tr(">="), tr("<"), tr("<=")};
}

// Same order as shownOperators(), since one index from 0 to 5 picks from both; these are not
// translated because they go into the filter.
const QStringList &ConditionList::operatorStrings()
{
    static const QStringList strings{u" = "_s, u" <> "_s, u" > "_s,
                                     u" >= "_s, u" < "_s, u" <= "_s};
    return strings;
}

void ConditionList::add(const OfferedField &field, int operatorIndex, const QString &value,
                        bool orConnector)
{
    QString line;
    if (m_count > 0) {
        // In the filter the connector opens the new line; in the readable text it closes the
        // previous row, before the line break.
        line = orConnector ? u" or "_s : u" and "_s;
        // The connector words are Czech in every language.
        m_readable.push_back({ReadablePiece::Role::Connector,
                              u'\t' + (orConnector ? u"nebo"_s : u"a zároveň"_s) + u"\r\n"_s});
    }
    // With the quote ' the value O'Neil becomes 'O''Neil'; a field without a quote gets its value
    // unchanged.
    const QString escaped =
        field.quote.isEmpty() ? value : QString(value).replace(field.quote, field.quote + field.quote);
    const QString quoted = field.quote + escaped + field.quote;
    line += field.name + operatorStrings().at(operatorIndex) + quoted;
    m_lines.append(line);
    m_readable.push_back({ReadablePiece::Role::Caption, field.caption});
    m_readable.push_back(
        {ReadablePiece::Role::Operator, u'\t' + shownOperators().at(operatorIndex)});
    m_readable.push_back({ReadablePiece::Role::Value, u'\t' + quoted});
    ++m_count;
}

void ConditionList::clear()
{
    m_count = 0;
    m_lines.clear();
    m_readable.clear();
}

void ConditionList::load(const QString &filter, const QString &readable)
{
    m_lines = filter.split(u'\n');
    for (QString &line : m_lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // filterText() ends its last line with CR LF, so splitting "a\r\nb\r\n" yields an empty third
    // element; dropping it gives back the two lines a and b.
    while (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    m_readable = {{ReadablePiece::Role::Plain, readable}};
    ++m_count;
}

QString ConditionList::filterText() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + u"\r\n"_s;
    return text;
}

QString ConditionList::readableText() const
{
    QString text;
    for (const ReadablePiece &piece : m_readable)
        text += piece.text;
    return text;
}

} // namespace ui::filters
