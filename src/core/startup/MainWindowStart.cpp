#include "core/startup/MainWindowStart.h"

#include "core/app/Texts.h"
#include "core/login/ProgramLockFile.h"
#include "core/startup/BaseFolder.h"
#include "core/startup/StartupLockCheck.h"

#include <QSettings>

namespace core::startup {

MainWindowStart::MainWindowStart(AppContext &context, ServerChooser &chooser, Steps steps)
    : m_context(context)
    , m_chooser(chooser)
    , m_steps(std::move(steps))
{
}

QString MainWindowStart::lockOverrideName() const
{
    return m_context.registry
        .value(QStringLiteral("LockOverrideName"), QStringLiteral("GATEKEEPER"))
        .toString();
}

bool MainWindowStart::run(const QString &programFolder, const QString &argument)
{
    const QVariant lang = m_context.registry.value(QStringLiteral("Lang"));
    if (lang.isValid() && lang.toInt() != m_context.texts.language())
        m_context.texts.setLanguage(lang.toInt());

    DatabaseConnector connector(m_context.connection, m_context.registry, m_context.prompt,
                                m_chooser);
    if (!connector.CheckDb(argument))
        return false;

    m_context.baseFolder = programWorkingFolder(programFolder, m_context.registry);

    const StartupLockCheck::Result lock = StartupLockCheck::check(
        core::login::ProgramLockFile(m_context.baseFolder, connector.settings().AliasName).path(),
        lockOverrideName(), m_context.prompt);
    if (!lock.proceed)
        return false;
    m_context.lockOwner = lock.lockOwner;
    if (m_steps.connected)
        m_steps.connected();

    if (m_steps.settingsTableKnown && !m_steps.settingsTableKnown()) {
        refuseNewerDatabase();
        return false;
    }

    if (m_steps.prepareNewDatabase && !m_steps.prepareNewDatabase())
        return false;
    if (m_steps.loginTablesReady && !m_steps.loginTablesReady()) {
        refuseNewerDatabase();
        return false;
    }
    return m_steps.login && m_steps.login();
}

void MainWindowStart::refuseNewerDatabase()
{
    m_context.prompt.message(tr("Verze programu je starší než dosud používaná!!!", "IDS_65") + u'\n'
                                 + tr("Nelze spustit.", "IDS_66"),
                             Prompt::Icon::Error, QStringLiteral("VELMARIS - upgrade"));
}

} // namespace core::startup
