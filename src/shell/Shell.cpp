#include "shell/Shell.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/db/WorkingUser.h"
#include "core/login/RoleRights.h"
#include "core/session/LoggedUsers.h"
#include "shell/MenuRights.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

core::data::FilterCompiler filterCompiler(core::AppContext &context)
{
    // The dialect is the open connection's, known only once connected.
    return [&context](const QString &text, const core::data::Dataset &dataset,
                      const core::data::FilterOptions &options) {
        return core::data::DatasetFilter::compiler(context.connection.dialect(),
                                                   context.clock)(text, dataset, options);
    };
}

} // namespace

Shell::Shell(core::AppContext &context, QObject *parent)
    : QObject(parent)
    , language(context.texts, context.registry, texts, context.prompt)
    , gates(context.connection, context.prompt, context.clock)
    , filters(context.prompt, filterCompiler(context))
    , planRecalculation(context.connection, context.prompt)
    , formEditor(context.connection, context.prompt, context.texts)
    , personalStart(context.connection, screens)
    , keyboard(m_keyboardLayouts, context.prompt)
    , sap(context.connection, context.prompt, m_sapConnector)
    , m_context(context)
{
    connect(&context.texts, &core::Texts::languageChanged, this, [this] {
        texts.UpdateStrings();
        Q_EMIT languageChanged();
    });
}

void Shell::login(int kodUis, int typUis)
{
    m_kodUis = kodUis;
    // The lock of a record this user edits names him to another workstation.
    core::db::workinguser::set(m_context.connection, kodUis);
    const core::db::Connection &connection = m_context.connection;
    MenuRights::apply(connection, kodUis, menu);
    menu.applyRoleRights(core::login::RoleRights::load(connection, typUis));
    for (const auto &rule : menuRules)
        rule(menu, kodUis, typUis);
    try {
        toolbar.NactiToolBar(connection, kodUis);
    } catch (const ToolbarLayoutError &) {
        toolbar = ToolbarLayout();
    }
    filters.setUser(UserFilterRights::load(connection, kodUis, typUis));
    gates.setUser(kodUis);
    personalStart.load(kodUis);

    QSqlQuery user =
        connection.exec(u"SELECT CELEJMENO, JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {kodUis});
    if (user.next()) {
        m_userName = user.value(0).toString();
        m_loginName = user.value(1).toString();
    }
    QSqlQuery tray =
        connection.exec(u"SELECT WinTrayIcon FROM UisParam WHERE KodUIS = ?"_s, {kodUis});
    m_trayVisible = tray.next() && tray.value(0).toBool();
    Q_EMIT menuChanged();
}

void Shell::UlozToolBar() const
{
    if (m_kodUis)
        toolbar.UlozToolBar(m_context.connection, m_kodUis);
}

bool Shell::itemEnabled(const QString &name) const
{
    const MainMenu::Item *item = menu.find(name);
    if (!item)
        return screens.hasMenuItem(name);
    if (item->kind == MainMenu::Kind::Language)
        return true;
    if (!item->parent.isEmpty() && !menu.isEnabled(item->parent))
        return false;
    return item->enabled && (item->kind == MainMenu::Kind::Submenu || screens.hasMenuItem(name));
}

bool Shell::buttonEnabled(const ToolbarLayout::Button &button) const
{
    if (button.separator)
        return false;
    if (!button.area.isEmpty() && !menu.isEnabled(button.area))
        return false;
    const QString command = button.assigned.isEmpty() ? button.command : button.assigned;
    return itemEnabled(command);
}

void Shell::run(const QString &name, const QString &argument)
{
    if (const int languageNumber = LanguageSwitch::languageOfItem(name)) {
        language.setLanguage(languageNumber);
        return;
    }
    if (!itemEnabled(name))
        return;
    if (argument.isEmpty())
        screens.openMenuItem(name);
    else if (const core::Screen *screen = screens.findByMenuItem(name))
        screens.open(screen->formName, argument);
}

void Shell::setLoggedUserCount(int count)
{
    m_loggedUsers = count;
    Q_EMIT loggedUsersChanged();
}

QString Shell::loggedUsersText() const
{
    return core::session::LoggedUsers::labelText(m_loggedUsers);
}

QString Shell::trayHint() const
{
    return u"VELMARIS ("_s + m_userName + u" - "_s + m_loginName + u')';
}

} // namespace shell
