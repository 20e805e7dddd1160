#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>
#include <vector>

namespace core::db {
class Connection;
}

namespace shell {

// Stored toolbar layout data that cannot be read.
class ToolbarLayoutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The user's main toolbar: which buttons show and in which order, the
// commands the user gave the five assignable buttons, and the main-menu font
// size, kept in the user's UisParam row. Each button's field holds "<1|0><two
// digit position>", empty for the default place.
class ToolbarLayout
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Button
    {
        QString field;    // UisParam field, "tbStroje"
        QString command;  // the menu item (or own command) it runs
        QString area;     // the menu area whose rights it follows; empty when none
        const char *hint; // Czech hint, translated in context TfrmMain
        bool visible = true;
        int position = 0;
        QString assigned; // user-assigned command (the five assignable buttons), empty = default
        bool assignable = false;
        bool separator = false;
        QString argument;   // what the command is given when this button runs it
        bool stored = true; // its place and visibility kept in the user's row
    };

    ToolbarLayout();

    // Buttons in display order.
    std::vector<const Button *> ordered() const;
    const std::vector<Button> &buttons() const { return m_buttons; }
    Button *find(const QString &field);
    int menuFont() const { return m_menuFont; }
    void setMenuFont(int size);
    void setVisible(const QString &field, bool visible);
    // Moves a button to a place in the display order.
    void move(const QString &field, int position);
    // The button's default command again.
    void Default2Click(const QString &field);

    // Loads the user's layout; throws ToolbarLayoutError on damaged data.
    void NactiToolBar(const core::db::Connection &connection, int kodUis);
    void UlozToolBar(const core::db::Connection &connection, int kodUis) const;

private:
    std::vector<Button> m_buttons;
    int m_menuFont = 9;
};

} // namespace shell
