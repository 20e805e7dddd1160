#include "core/login/StartupProgramLock.h"

#include "core/app/Prompt.h"
#include "core/login/ProgramLock.h"
#include "core/login/ProgramLockFile.h"
#include "core/login/ProgramUnlockLogic.h"
#include "core/login/ProgramUnlockUi.h"
#include "core/schema/SchemaCheck.h"

#include <QCoreApplication>

namespace core::login {

namespace {

class StartupTexts
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static QString locked(const ProgramLock::Row &row)
    {
        return tr("Velmaris je nyní uzamčen pro přihlašování nových uživatelů", "IDS_71") + u'\n'
            + tr("Zamkl ho uživatel: ", "IDS_72") + QString::number(row.KdoZamkKod) + u' '
            + row.KdoZamkCeleJmeno + tr(" v ", "IDS_46")
            + schema::SchemaCheck::displayed(row.KdyZamknuto) + u'\n'
            + tr("Předpokládaný čas odemknutí v ", "IDS_74") + row.DoKdy + u'\n'
            + tr("Zadejte heslo pro odemknutí a vstup.", "IDS_75");
    }
};

} // namespace

StartupProgramLock::StartupProgramLock(db::Connection &connection, Prompt &prompt,
                                       ProgramUnlockUi &unlockUi, QString baseFolder, QString alias,
                                       QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_prompt(prompt)
    , m_unlockUi(unlockUi)
    , m_baseFolder(std::move(baseFolder))
    , m_alias(std::move(alias))
{
    m_zadejZamek.setSingleShot(true);
    m_zadejZamek.setInterval(ZadejZamekInterval);
    connect(&m_zadejZamek, &QTimer::timeout, this, &StartupProgramLock::ZadejZamekTimer);
}

bool StartupProgramLock::check()
{
    ProgramLock lock(m_connection);
    const auto row = lock.first();
    if (!row)
        return true;
    m_expired = false;
    m_zadejZamek.start();
    m_prompt.message(StartupTexts::locked(*row), Prompt::Icon::Warning);
    const ProgramLockFile file(m_baseFolder, m_alias);
    ProgramUnlockLogic logic(lock, file, m_prompt, ProgramUnlockLogic::Origin::Startup, m_alias);
    const bool passed = m_unlockUi.showUnlockDialog(logic);
    m_zadejZamek.stop();
    // A login that passes after the time ran out does not bring the program back.
    return passed && !m_expired;
}

void StartupProgramLock::ZadejZamekTimer()
{
    m_zadejZamek.stop();
    m_expired = true;
    Q_EMIT endProgram();
}

} // namespace core::login
