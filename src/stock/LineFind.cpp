/*
 * Searches the entered lines by asking for a text, moving the dataset to the next match and asking
 * again; the dataset's current row is how the user sees the result.
 */
#include "stock/LineFind.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"

namespace stock {

LineFind::LineFind(core::data::Dataset &lines, QStringList fields, core::Prompt &prompt)
    : m_lines(lines)
    , m_fields(std::move(fields))
    , m_prompt(prompt)
{
}

void LineFind::run()
{
    QString text;
    // Kept across rounds even when the text changes, so a new text is searched for below the last
    // match, not from the top.
    int after = -1;
    while (true) {
        const std::optional<QString> typed = m_prompt.input(tr("Najít"), tr("Hledaný text:"), text);
        if (!typed || typed->isEmpty())
            return;
        text = *typed;
        const int found = find(text, after);
        if (found < 0) {
            m_prompt.message(tr("Hledaný text nebyl nalezen."));
            return;
        }
        after = found;
    }
}

// A match leaves the dataset on its row. With after = 3 the rows up to 3 are passed over and row 4
// is the first one compared.
int LineFind::find(const QString &text, int after)
{
    m_lines.checkBrowseMode();
    if (m_lines.isEmpty())
        return -1;
    for (m_lines.first(); !m_lines.eof(); m_lines.next()) {
        if (m_lines.recNo() <= after)
            continue;
        for (const QString &field : std::as_const(m_fields)) {
            if (m_lines[field].asString().startsWith(text, Qt::CaseInsensitive))
                return m_lines.recNo();
        }
    }
    // Not found: back on the line the search started from.
    if (after >= 0)
        m_lines.moveTo(after);
    else
        m_lines.first();
    return -1;
}

} // namespace stock
