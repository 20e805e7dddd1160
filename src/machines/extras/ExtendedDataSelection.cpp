/*
 * Adds the missing group and item pairs to StrExVybSkup from the main group held by each item in
 * StrExCiUd. Both tables are read into memory first, then the inserts run, all in one transaction,
 * so running it again adds only what is new.
 */
#include "machines/extras/ExtendedDataSelection.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace machines::extras {

ExtendedDataSelection::ExtendedDataSelection(core::db::Connection &connection)
    : m_connection(connection)
{
}

int ExtendedDataSelection::fillMainGroups()
{
    core::db::SaveScope scope(m_connection);
    // The pairs already selected, compared as the unique key compares them.
    QSet<QString> selected;
    // Lower case makes "AB" and "ab" one key, and the separator keeps "a" with "bc" apart from
    // "ab" with "c".
    const auto key = [](const QVariant &group, const QVariant &item) -> QString {
        return group.toString().toLower() + u'\x1f' + item.toString().toLower();
    };
    auto present = m_connection.select(u"SELECT SkupUdaju, KodUdaje FROM StrExVybSkup"_s);
    while (present->next())
        selected.insert(key(present->value(0), present->value(1)));
    present.reset();
    auto items = m_connection.select(
        u"SELECT SkupUdajuHl, KodUdaje FROM StrExCiUd WHERE SkupUdajuHl IS NOT NULL AND SkupUdajuHl <> ''"_s);
    std::vector<std::pair<QVariant, QVariant>> wanted;
    while (items->next())
        wanted.emplace_back(items->value(0), items->value(1));
    items.reset();
    int added = 0;
    for (const auto &[group, item] : wanted) {
        if (item.toString().isEmpty() || selected.contains(key(group, item)))
            continue;
        m_connection.exec(u"INSERT INTO StrExVybSkup (SkupUdaju, KodUdaje) VALUES (?, ?)"_s,
                          {group, item});
        // Remembering the new pair stops a later item that differs only in letter case from being
        // inserted twice.
        selected.insert(key(group, item));
        ++added;
    }
    scope.commit();
    return added;
}

} // namespace machines::extras
