/*
 * Reads and changes the rows of FormEditor that belong to one language and one form, with control
 * names as the rest of the key. Sorting a row into its tab needs only three texts, so that rule is
 * static and works without the database. Toggling reads the first control's state and then writes
 * its opposite to all the names given.
 */
#include "ui/kit/DesignerVisibility.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace ui::kit {

DesignerVisibility::DesignerVisibility(core::db::Connection &connection, int language, QString form)
    : m_connection(connection)
    , m_language(language)
    , m_form(std::move(form))
{
}

int DesignerVisibility::tabFor(const QString &name, const QString &button, const QString &dbEdit)
{
    // A row named TabMain with a filled Button goes from 2 to 3, and a filled DBEdit would still
    // make it 4.
    int tab = 0;
    if (!name.startsWith(u"Tab"_s) && button.isEmpty() && dbEdit.isEmpty())
        tab = 1;
    if (name.startsWith(u"Tab"_s))
        tab = 2;
    if (!button.isEmpty())
        tab = 3;
    if (!dbEdit.isEmpty())
        tab = 4;
    return tab;
}

int DesignerVisibility::tabOf(const QString &name) const
{
    auto row = m_connection.select(
        u"SELECT Name, Button, DBEdit FROM FormEditor WHERE Lang = ? AND Form = ? AND Name = ?"_s,
        {m_language, m_form, name});
    if (!row->next())
        return 0;
    // Trimmed, so a Button or DBEdit holding only spaces counts as empty.
    return tabFor(row->value(0).toString(), row->value(1).toString().trimmed(),
                  row->value(2).toString().trimmed());
}

std::optional<bool> DesignerVisibility::visibleOf(const QStringList &names) const
{
    if (names.isEmpty())
        return std::nullopt;
    auto row = m_connection.select(
        u"SELECT Visible FROM FormEditor WHERE Lang = ? AND Form = ? AND Name = ?"_s,
        {m_language, m_form, names.first()});
    if (!row->next())
        return std::nullopt;
    return row->value(0).toBool();
}

int DesignerVisibility::toggle(const QStringList &names)
{
    const std::optional<bool> first = visibleOf(names);
    // No names, or a first control without a row, means there is no state to turn, and nothing is
    // written.
    if (!first)
        return 0;
    core::db::SaveScope write(m_connection);
    int changed = 0;
    for (const QString &name : names) {
        // The value comes from the state read before the loop, so a mixed selection ends up
        // uniform: first visible and second hidden gives both hidden. A name without a row adds 0
        // to the count.
        changed += m_connection
                       .exec(u"UPDATE FormEditor SET Visible = ? WHERE Lang = ? AND Form = ? AND "
                             "Name = ?"_s,
                             {!*first, m_language, m_form, name})
                       .numRowsAffected();
    }
    write.commit();
    return changed;
}

} // namespace ui::kit
