#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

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

// Where a register is asked to stand when it opens: on the record whose
// declared key field holds key (a list of values for a key of several
// fields), on the tab of that declared name. Either may be left empty (the
// record, the tab stay). The register answers in reached.
struct Jump
{
    // Which window takes the jump.
    enum class Reach {
        Open,  // the register as its opening makes and shows it, brought to the front
        Made,  // only a register already made, left on screen or hidden as it is
        Shown, // only a register on screen, not brought to the front
    };
    QVariant key = {};
    QString tab = {};
    Reach reach = Reach::Open;
    // Opened as its main-menu item opens it (the user's input filter first).
    bool asMenuItem = false;
    // A key the register's filter hides drops the filter and is looked for
    // again (the machine register, where the user may drop it).
    bool dropFilter = false;
    // Answered: a register took the jump and stands on the key (when one was
    // asked); the tab was chosen only then.
    bool reached = false;
    // Answered: the jump dropped the register's filter.
    bool filterDropped = false;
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
    // Where a register is asked to stand; null: where it stands.
    Jump *jump = nullptr;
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
    // A command that lets the user tick rows in a window kept elsewhere (a
    // register's one instance) and hands back their keys through call.ticked,
    // in place of run.
    std::function<bool(const ScreenCall &call)> pick = {};
};

// A register told each time the host shows it, whether made now or kept from
// an earlier opening (an opening from the menu applies its input filter).
class OpenedRegister
{
public:
    virtual ~OpenedRegister() = default;
    virtual void opened(const ScreenCall &call) = 0;
    // Stands where the jump asks and answers in jump.reached; a register
    // without records of its own takes no jump.
    virtual void jumped(Jump &jump) { jump.reached = false; }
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
    // Opens the register of that form name where the jump asks (see Jump):
    // true when it opened (or, in place, took the jump), jump.reached when it
    // stands on the key. Throws UnknownScreen when none is registered.
    bool jump(const QString &formName, Jump &jump) const;
    bool jump(const QString &formName, Jump &&jump) const { return this->jump(formName, jump); }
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
