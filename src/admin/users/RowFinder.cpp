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
    m_rows.checkBrowseMode();
    if (m_rows.isEmpty())
        return false;
    const core::data::Bookmark back = m_rows.bookmark();
    if (fromStart)
        m_rows.first();
    else
        m_rows.next();
    for (; !m_rows.eof(); m_rows.next()) {
        if (holds(text))
            return true;
    }
    m_rows.gotoBookmark(back);
    m_prompt.message(tr("Hledaný text \"%1\" nebyl nalezen.").arg(text));
    return false;
}

} // namespace admin::users
