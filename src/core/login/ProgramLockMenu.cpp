/*
 * Carries out the lock and unlock commands of the menu and keeps the database label in step with
 * them. Locking goes through the right, the confirmation and the expected unlock time, then writes
 * the table row, then the lock file. Unlocking is left to the dialog and its logic; this code only
 * updates the label afterwards.
 */
#include "core/login/ProgramLockMenu.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/DbError.h"
#include "core/login/PasswordHash.h"
#include "core/login/ProgramLock.h"
#include "core/login/ProgramLockFile.h"
#include "core/login/ProgramUnlockLogic.h"
#include "core/login/ProgramUnlockUi.h"
#include "core/login/RoleRights.h"
#include "core/login/UserAccounts.h"
#include "core/schema/SchemaCheck.h"

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

// The length of "hh:mm".
constexpr int unlockTimeLength = 5;
constexpr qint64 proposedLockMinutes = 30;

} // namespace

ProgramLockMenu::ProgramLockMenu(Environment environment)
    : m_env(std::move(environment))
    , m_label(databaseLabelFor(m_env.alias, false))
{
}

ProgramLockMenu::DatabaseLabel ProgramLockMenu::databaseLabelFor(const QString &alias, bool locked)
{
    QString text = QCoreApplication::translate("TfrmMain", "Databáze: ", "IDS_88") + alias;
    if (locked)
        text += tr(" je uzamčena!");
    return {text, locked};
}

void ProgramLockMenu::setDatabaseLabelChanged(std::function<void(const DatabaseLabel &)> changed)
{
    m_labelChanged = std::move(changed);
}

void ProgramLockMenu::setLabel(bool locked)
{
    // Stored before the callback runs; the callback is optional.
    m_label = databaseLabelFor(m_env.alias, locked);
    if (m_labelChanged)
        m_labelChanged(m_label);
}

void ProgramLockMenu::ZamknoutClick(const UserRow &user, bool lockRight)
{
    Prompt &prompt = m_env.prompt;
    if (!lockRight) {
        prompt.message(tr("Nemáte přiděleno právo na Zamykání/odemykání Velmarisu!") + u'\n'
                           + tr("Požádejte správce programu o přidělení práva."),
                       Prompt::Icon::Warning);
        return;
    }
    if (prompt.ask(tr("Velmaris bude uzamčen Vaším heslem a nikdo mimo Vás se nebude moci do něho "
                      "přihlásit!")
                       + u'\n' + tr("Provést?"),
                   Prompt::Buttons::YesNo, Prompt::Icon::Warning)
        != Prompt::Answer::Yes)
        return;

    // One reading of the clock serves the proposed time, the row and the file, so they cannot
    // disagree.
    const QDateTime now = m_env.clock.now();
    // Only the time of day is proposed: at 23:45 the user is offered "00:15".
    const auto typed = prompt.input(tr("Předpokládaný čas odemknutí"), tr("čas"),
                                    now.addSecs(proposedLockMinutes * 60).toString(u"hh:mm"_s));

    ProgramLock::Row row;
    row.KdoZamkKod = user.KODUIS;
    row.KdoZamkJmeno = user.JMENOUIS;
    row.KdoZamkCeleJmeno = user.CELEJMENO;
    row.KdyZamknuto = now;
    // Information for other users, not parsed here. A dismissed input gives an empty text, and
    // "15:20 asi" is cut to "15:20".
    row.DoKdy = typed.value_or(QString()).left(unlockTimeLength);
    // A database not yet upgraded may still hold the password in clear; the
    // lock keeps only a hash of it.
    const QString hash =
        PasswordHash::isHash(user.HESLO) ? user.HESLO : m_env.hasher.hash(user.HESLO);
    try {
        // The row goes in before the file is touched, so a user who already holds a lock gets the
        // database's message and adds no second entry to the file.
        ProgramLock(m_env.connection).insert(row, hash);
    } catch (const db::DbError &error) {
        prompt.error(error.userText());
        return;
    }

    const ProgramLockFile file(m_env.baseFolder, m_env.alias);
    if (!file.ensureFolder()) {
        prompt.message(tr("Nelze vytvořit adresář Gridy!"), Prompt::Icon::Warning);
        return;
    }
    // Comes before append(), which throws on failure, since the row already locks the database by
    // then.
    setLabel(true);
    file.append(QString::number(row.KdoZamkKod) + u' ' + row.KdoZamkCeleJmeno + tr(" v ", "IDS_46")
                    + schema::SchemaCheck::displayed(now) + tr(" (předpokládaný čas odemknutí v ")
                    + row.DoKdy + u')',
                row.KdoZamkJmeno);
}

void ProgramLockMenu::ZamknoutClick(const QString &loginName)
{
    // An unknown login name does nothing. The right is taken from the role of the user just read.
    if (const auto user = UserAccounts(m_env.connection).findByName(loginName))
        ZamknoutClick(*user, RoleRights::load(m_env.connection, user->TypUIS).right(u"Zamek"_s));
}

bool ProgramLockMenu::OdemknoutClick()
{
    ProgramLock lock(m_env.connection);
    const ProgramLockFile file(m_env.baseFolder, m_env.alias);
    ProgramUnlockLogic logic(lock, file, m_env.prompt, ProgramUnlockLogic::Origin::Menu,
                             m_env.alias);
    // False leaves the label as it was.
    if (!m_env.unlockUi.showUnlockDialog(logic))
        return false;
    setLabel(false);
    return true;
}

} // namespace core::login
