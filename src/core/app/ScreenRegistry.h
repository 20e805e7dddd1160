#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

class QWidget;

namespace core {

// How a screen is shown (see ScreenHost).
enum class ScreenKind {
    EntityRegister, // one instance, non-modal, raised when opened again
    CodeList,       // modal, owned by the main window, freed on close
    Picker,         // modal, owned by the main window, freed on close
    Dialog,         // modal, owned by the main window, freed on close
    Command,        // no window of its own: runs and answers
};

// What a screen's factory is given.
struct ScreenCall
{
    QWidget *owner = nullptr; // the main window
    QString argument;         // what the opener hands over (a filter text, say)
    bool fromMenu = false;    // opened from its main-menu item
    bool hidden = false;      // a register made and kept without showing it
    // Where a picker that lets the user tick several rows hands back their
    // keys in the order ticked when it closes with OK; null: no ticks asked.
    QStringList *ticked = nullptr;
};

// One screen of the program under its form name ("TfrmCisPrior"), with its
// kind, its main-menu item (empty when it has none) and how it is made: a
// window screen has a factory, a command a function that runs it and answers
// the caller (a reminder that found nothing to show answers false). A screen
// that may be refused at times (while the plan is recalculated, say) has a
// gate that tells the user why and answers false.
struct Screen
{
    QString formName;
    ScreenKind kind = ScreenKind::Dialog;
    QString menuItem;
    std::function<QWidget *(const ScreenCall &call)> create;
    std::function<bool(const QString &argument)> run;
    std::function<bool(const ScreenCall &call)> mayOpen = {};
};

// A register told each time the host shows it, whether made now or kept from
// an earlier opening (an opening from the menu applies its input filter).
class OpenedRegister
{
public:
    virtual ~OpenedRegister() = default;
    virtual void opened(const ScreenCall &call) = 0;
};

// Opening a name that no screen is registered under: a fault of the program.
class UnknownScreen : public std::runtime_error
{
public:
    explicit UnknownScreen(const QString &name);
    const QString &name() const { return m_name; }

private:
    QString m_name;
};

// Shows window screens as their kind asks; the main window is the host.
class ScreenHost
{
public:
    virtual ~ScreenHost() = default;
    // Answers true when a modal screen closed with OK, or a register showed.
    virtual bool show(const Screen &screen, const ScreenCall &call) = 0;
};

// The one list of the program's screens. Each area registers its screens once
// at start-up; the main menu enables exactly the items a screen is registered
// under, and opening a name nobody registered throws UnknownScreen. Names
// compare without regard to case.
class ScreenRegistry
{
public:
    // Throws std::logic_error for a form name or menu item registered twice,
    // for a window screen without a factory or a command without a function.
    void add(Screen screen);
    // The screen registered under screen's form name exchanged for screen
    // (its menu item kept): a stand-in where another screen's opening is
    // observed. Throws UnknownScreen when none is registered.
    void replace(Screen screen);
    // A command run from the main menu: its form name is the menu item.
    void addCommand(const QString &menuItem, std::function<void()> command);

    bool contains(const QString &formName) const { return find(formName) != nullptr; }
    bool hasMenuItem(const QString &menuItem) const { return findByMenuItem(menuItem) != nullptr; }
    const Screen *find(const QString &formName) const;
    const Screen *findByMenuItem(const QString &menuItem) const;
    const std::vector<Screen> &screens() const { return m_screens; }

    // Window screens need a host; without one opening them throws.
    void setHost(ScreenHost *host) { m_host = host; }

    // Opens the screen of that form name; throws UnknownScreen when none.
    // A picker given ticked lets the user tick rows and hands back their keys.
    bool open(const QString &formName, const QString &argument = {},
              QStringList *ticked = nullptr) const;
    // Opens the screen of a main-menu item; throws UnknownScreen when none.
    bool openMenuItem(const QString &menuItem) const;
    // Makes the register of that form name and keeps it without showing it
    // (the start-up's registers); throws UnknownScreen when none.
    bool create(const QString &formName) const;

private:
    bool open(const Screen &screen, const ScreenCall &call) const;

    std::vector<Screen> m_screens;
    ScreenHost *m_host = nullptr;
};

} // namespace core
