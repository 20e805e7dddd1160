/*
 * Keeps the table of screens and commands and opens them by form name or menu item, ignoring case.
 * The openers look the entry up, throw UnknownScreen when there is none, and hand a ScreenCall to
 * the last open(), which consults the entry's gate and then runs the command or passes the screen
 * to the host. add() checks each entry first, so a lookup has a single match to find.
 */
#include "core/app/ScreenRegistry.h"

namespace core {

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

UnknownScreen::UnknownScreen(const QString &name)
    : std::runtime_error(
        QStringLiteral("No screen is registered under the name \"%1\".").arg(name).toStdString())
    , m_name(name)
{
}

void ScreenRegistry::add(Screen screen)
{
    if (screen.formName.isEmpty())
        throw std::logic_error("A screen needs a form name");
    if (contains(screen.formName))
        throw std::logic_error("The screen " + screen.formName.toStdString()
                               + " is registered twice");
    // Several screens may go without a menu item; only a non-empty one must be unique.
    if (!screen.menuItem.isEmpty() && hasMenuItem(screen.menuItem))
        throw std::logic_error("The menu item " + screen.menuItem.toStdString()
                               + " opens two screens");
    const bool isCommand = screen.kind == ScreenKind::Command;
    // A command needs run or pick, any other kind needs create; a command with only pick set
    // passes.
    if (isCommand ? !screen.run && !screen.pick : !screen.create)
        throw std::logic_error("The screen " + screen.formName.toStdString() + " cannot be made");
    m_screens.push_back(std::move(screen));
}

void ScreenRegistry::replace(Screen screen)
{
    for (Screen &registered : m_screens)
        if (sameName(registered.formName, screen.formName)) {
            // The registered menu item wins over the one passed in, so the menu still reaches the
            // replacement.
            screen.menuItem = registered.menuItem;
            registered = std::move(screen);
            return;
        }
    throw UnknownScreen(screen.formName);
}

void ScreenRegistry::addCommand(const QString &menuItem, std::function<void()> command)
{
    // The menu item doubles as the form name, so open() finds the command too, and add() refuses
    // an empty one.
    add({menuItem,
         ScreenKind::Command,
         menuItem,
         {},
         [command = std::move(command)](const QString &) {
             command();
             return true;
         }});
}

const Screen *ScreenRegistry::find(const QString &formName) const
{
    for (const Screen &screen : m_screens)
        if (sameName(screen.formName, formName))
            return &screen;
    return nullptr;
}

const Screen *ScreenRegistry::findByMenuItem(const QString &menuItem) const
{
    // Screens without a menu item hold an empty one, which an empty search would otherwise match.
    if (menuItem.isEmpty())
        return nullptr;
    for (const Screen &screen : m_screens)
        if (sameName(screen.menuItem, menuItem))
            return &screen;
    return nullptr;
}

bool ScreenRegistry::open(const QString &formName, const QString &argument,
                          QStringList *ticked) const
{
    const Screen *screen = find(formName);
    if (!screen)
        throw UnknownScreen(formName);
    ScreenCall call;
    call.argument = argument;
    call.ticked = ticked;
    return open(*screen, call);
}

bool ScreenRegistry::jump(const QString &formName, Jump &jump) const
{
    const Screen *screen = find(formName);
    if (!screen)
        throw UnknownScreen(formName);
    // Clears what an earlier use of the same Jump left, so a refusal by the gate does not read as
    // reached.
    jump.reached = false;
    jump.filterDropped = false;
    ScreenCall call;
    call.fromMenu = jump.asMenuItem;
    call.jump = &jump;
    return open(*screen, call);
}

bool ScreenRegistry::openMenuItem(const QString &menuItem) const
{
    const Screen *screen = findByMenuItem(menuItem);
    if (!screen)
        throw UnknownScreen(menuItem);
    return open(*screen, {nullptr, {}, true});
}

bool ScreenRegistry::create(const QString &formName) const
{
    const Screen *screen = find(formName);
    if (!screen)
        throw UnknownScreen(formName);
    ScreenCall call;
    call.hidden = true;
    return open(*screen, call);
}

bool ScreenRegistry::open(const Screen &screen, const ScreenCall &call) const
{
    // A jump in place opens nothing: the gate of an opening does not apply.
    const bool inPlace = call.jump && call.jump->reach != Jump::Reach::Open;
    if (screen.mayOpen && !inPlace && !screen.mayOpen(call))
        return false;
    // With both set, pick wins over run and gets the whole call, while run sees only the argument.
    // Commands return here, so they need no host.
    if (screen.kind == ScreenKind::Command)
        return screen.pick ? screen.pick(call) : screen.run(call.argument);
    if (!m_host)
        throw std::logic_error("The screen " + screen.formName.toStdString()
                               + " needs the main window");
    return m_host->show(screen, call);
}

} // namespace core
