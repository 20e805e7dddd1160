/*
 * Reads a user's tab setting and turns the character at a tab's position into the look of that
 * tab. tabs() pairs the tab names with the positions that look() expects.
 */
#include "maintenance/entry/EntryTabRights.h"

#include "maintenance/entry/EntryTabs.h"
#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

QString EntryTabRights::read(core::db::Connection &connection, int user)
{
    const QString setting =
        connection.scalar(u"SELECT TabsUdr FROM UisParam WHERE KodUIS = ?"_s, {user}).toString();
    // The positions count from the first character: only an all-blank
    // setting is trimmed away.
    return setting.trimmed().isEmpty() ? QString() : setting;
}

const std::vector<std::pair<QString, int>> &EntryTabRights::tabs()
{
    static const std::vector<std::pair<QString, int>> positions{
        {EntryTabs::Workers, 2},   {EntryTabs::AllWorkers, 3},   {EntryTabs::Material, 4},
        {EntryTabs::Documents, 5}, {EntryTabs::InvoiceLines, 6}, {EntryTabs::Tasks, 7},
        {EntryTabs::Unbuilt, 8},
    };
    return positions;
}

TabLook EntryTabRights::look(const QString &setting, int position)
{
    // The position must be at least 1. With the setting "0021", position 3 gives '2' and Hidden,
    // position 4 gives '1' and DisabledHighlighted; position 5 lies past the end, gets a null
    // character and so Enabled.
    const QChar mark = setting.size() >= position ? setting.at(position - 1) : QChar();
    if (mark == u'2')
        return TabLook::Hidden;
    if (mark == u'1' && position >= 4)
        return TabLook::DisabledHighlighted;
    return TabLook::Enabled;
}

} // namespace maintenance::entry
