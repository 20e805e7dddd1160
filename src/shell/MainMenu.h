#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace core::login {
class RoleRights;
}

namespace shell {

// The main menu as data: every item by its name, with its place, caption and
// enabled state. Rights act on the enabled state; whether an item's screen is
// built is the command registry's business (MainMenuState joins the two).
class MainMenu
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    enum class Kind { Submenu, Command, Language, Separator };

    struct Item
    {
        QString name;
        QString parent;     // empty for a top-level item
        const char *source; // Czech caption, translated in context
        Kind kind = Kind::Command;
        bool enabled = true;
        // False for an item kept for other installations.
        bool visible = true;
        // Completes the caption while the program runs (a period, a count).
        QString suffix;
        // The context the caption is translated in: another one where one
        // Czech word stands for two English ones ("Výdeje": the issues'
        // register, cancelling an issue).
        const char *context = "TfrmMain";

        QString caption() const;
        bool isSeparator() const { return kind == Kind::Separator; }
    };

    // The program's main menu.
    static MainMenu standard();

    // Main-menu font size: 9 to 12, anything else 9.
    static int NastavVelikostMenu(int size);

    const std::vector<Item> &items() const { return m_items; }
    // nullptr when unknown; names compare without regard to case.
    const Item *find(const QString &name) const;
    Item *find(const QString &name);
    std::vector<const Item *> children(const QString &parent) const;
    bool isEnabled(const QString &name) const;
    void setEnabled(const QString &name, bool enabled);
    // Unknown names are visible.
    bool isVisible(const QString &name) const;
    void setVisible(const QString &name, bool visible);
    void setSuffix(const QString &name, const QString &suffix);

    // Enables every item.
    void PovolitMenu();
    // The role's yes/no rights on the menu areas they name.
    void applyRoleRights(const core::login::RoleRights &rights);

private:
    std::vector<Item> m_items;
};

} // namespace shell
