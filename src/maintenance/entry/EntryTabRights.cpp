#include "maintenance/entry/EntryTabRights.h"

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
        {u"TabSheet2"_s, 2}, {u"TabSheet17"_s, 3}, {u"TabSheet3"_s, 4},  {u"TabSheet6"_s, 5},
        {u"TabSheet7"_s, 6}, {u"TabSheet11"_s, 7}, {u"TabSheet16"_s, 8},
    };
    return positions;
}

TabLook EntryTabRights::look(const QString &setting, int position)
{
    const QChar mark = setting.size() >= position ? setting.at(position - 1) : QChar();
    if (mark == u'2')
        return TabLook::Hidden;
    if (mark == u'1' && position >= 4)
        return TabLook::DisabledHighlighted;
    return TabLook::Enabled;
}

} // namespace maintenance::entry
