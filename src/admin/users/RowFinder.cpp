/*
 * Searches the given fields of a dataset by moving its cursor, so a hit leaves the cursor on the
 * matching row. run() repeats the prompt with the last text and goes on behind the current row
 * until the input is cancelled or empty or nothing more is found.
 */
#include "admin/users/RowFinder.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace admin::users {

RowFinder::RowFinder(core::data::Dataset &rows, QStringList fields, core::Prompt &prompt)
    : m_rows(rows)
    , m_fields(std::move(fields))
    , m_prompt(prompt)
{
}

void RowFinder::run()
{
    QString text;
    bool fromStart = true;
    while (true) {
        const std::optional<QString> typed =
            m_prompt.input(tr("Hledat"), tr("Hledaný text:"), text);
        if (!typed || typed->isEmpty() || !find(*typed, fromStart))
            return;
        text = *typed;
        fromStart = false;
    }
}

bool RowFinder::holds(const QString &text) const
{
    for (const QString &field : m_fields) {
        if (m_rows.field(field).asString().contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool RowFinder::find(const QString &text, bool fromStart)
{
    return find(text, fromStart ? Start::First : Start::AfterCurrent);
}

bool RowFinder::find(const QString &text, Start start)
{
    m_rows.checkBrowseMode();
    if (m_rows.isEmpty())
        return false;
    // Taken before the cursor moves, so that a failed search can return to the row the user was
    // on.
    const core::data::Bookmark back = m_rows.bookmark();
    const bool backwards = start == Start::Last || start == Start::BeforeCurrent;
    bool found = false;
    // First and Last test the end row itself before stepping; the other two starts step first, so
    // the current row is never found again. From row 2 of 5, AfterCurrent tests rows 3 to 5 and
    // does not wrap round.
    if (start == Start::First || start == Start::Last) {
        if (start == Start::First)
            m_rows.first();
        else
            m_rows.last();
        found = holds(text);
    }
    while (!found) {
        // Stepping past either end leaves the dataset on the end row.
        if (backwards) {
            m_rows.prior();
            if (m_rows.bof())
                break;
        } else {
            m_rows.next();
            if (m_rows.eof())
                break;
        }
        found = holds(text);
    }
    if (found)
        return true;
    m_rows.gotoBookmark(back);
    m_prompt.message(tr("Hledaný text \"%1\" nebyl nalezen.").arg(text));
    return false;
}

} // namespace admin::users
