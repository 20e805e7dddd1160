#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace core::startup {

// The screens, reminders and jobs the start-up opens that belong to other
// areas of the program, by their form names ("TfrmStroje", "TfrmUpozorneni",
// ...). An area registers its entry once its screen exists; until then the
// start-up skips it. The argument carries what the start-up hands over (a
// filter text, say); the answer is the screen's own (a reminder that found
// nothing to show answers false).
class StartupScreens
{
public:
    using Screen = std::function<bool(const QString &argument)>;

    void add(const QString &name, Screen screen) { m_screens.insert(name, std::move(screen)); }
    bool has(const QString &name) const { return m_screens.contains(name); }

    // Runs the screen; false when none is registered under the name.
    bool show(const QString &name, const QString &argument = {}) const
    {
        const auto it = m_screens.constFind(name);
        return it != m_screens.cend() && (*it)(argument);
    }

private:
    QHash<QString, Screen> m_screens;
};

} // namespace core::startup
