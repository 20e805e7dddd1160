#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace shell {

// The commands of the main menu and toolbar by item name. A screen's owner
// registers the command that opens it once the screen exists; an item with
// no command stays disabled, so the menu shows what works.
class CommandRegistry
{
public:
    using Command = std::function<void()>;

    void add(const QString &itemName, Command command) { m_commands.insert(itemName.toLower(), std::move(command)); }
    bool has(const QString &itemName) const { return m_commands.contains(itemName.toLower()); }
    // False when nothing is registered under the name.
    bool run(const QString &itemName) const
    {
        const auto it = m_commands.constFind(itemName.toLower());
        if (it == m_commands.cend())
            return false;
        (*it)();
        return true;
    }

private:
    QHash<QString, Command> m_commands;
};

} // namespace shell
