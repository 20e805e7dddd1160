#pragma once

#include <QString>

#include <array>
#include <functional>

namespace core {
class ScreenRegistry;
}
namespace core::db {
class Connection;
}

namespace shell {

// The personal start menu: function keys F2-F12 that run the commands the
// user chose, each with the user's own caption (`UisParam.F2proc`…`F12proc`,
// `F2popis`…`F12popis`). Run mode runs them; define mode edits them.
class PersonalStart
{
public:
    enum class Mode { Run, Define };
    static constexpr int firstKey = 2;
    static constexpr int lastKey = 12;

    struct Key
    {
        int proc = 0;  // 0 = nothing
        QString popis; // the button's caption
        bool operator==(const Key &) const = default;
    };

    PersonalStart(core::db::Connection &connection, const core::ScreenRegistry &screens);

    // The command item a key setting runs; empty for 0 and unknown codes.
    static QString commandOf(int proc);

    // Reads the user's keys (at login).
    void load(int kodUis);
    // Stores the keys edited in define mode.
    void save() const;

    const Key &key(int fKey) const;
    void setKey(int fKey, Key key);

    // Runs the key's command; false when it has none or its command is not available.
    bool run(int fKey) const;

    // Opens the start menu window (created once) in run mode or define mode.
    void ZobrazOsobniStart(bool runMode) const;
    std::function<void(Mode)> showWindow;

private:
    static std::size_t index(int fKey);

    core::db::Connection &m_connection;
    const core::ScreenRegistry &m_screens;
    int m_kodUis = 0;
    std::array<Key, lastKey - firstKey + 1> m_keys{};
};

} // namespace shell
