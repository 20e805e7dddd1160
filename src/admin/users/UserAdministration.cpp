#include "admin/users/UserAdministration.h"

#include "admin/users/AdministratorGuard.h"
#include "admin/users/HelpDeskHook.h"
#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/login/LoginTokens.h"
#include "core/login/PasswordHash.h"
#include "core/login/PasswordPolicy.h"
#include "core/login/RoleRights.h"
#include "core/login/UserAccounts.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace admin::users {

namespace {

// Rows that belong to one user only, with the field naming him; deleted with him.
const std::vector<std::pair<QString, QString>> &dependentRows()
{
    static const std::vector<std::pair<QString, QString>> rows{
        {u"UiStRightFiltry"_s, u"KODUIS"_s}, {u"UisParam"_s, u"KodUIS"_s},
        {u"StrojeRights"_s, u"KODUIS"_s},    {u"MenuRights"_s, u"UIS"_s},
        {u"UISFiltr"_s, u"User"_s},          {u"SkladRights"_s, u"KodUIS"_s},
        {u"PracRights"_s, u"KODUIS"_s},      {u"Operatori"_s, u"KODUIS"_s},
        {u"UISoddeleni"_s, u"KodUIS"_s},     {u"UisQrLogin"_s, u"KODUIS"_s},
    };
    return rows;
}

struct RoleName
{
    int typUis;
    const char *name;
};

} // namespace

UserAdministration::UserAdministration(core::db::Connection &connection, core::Prompt &prompt,
                                       const core::Clock &clock,
                                       const core::login::PasswordHash &hasher,
                                       const HelpDeskHook *helpDesk)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_hasher(hasher)
    , m_helpDesk(helpDesk)
{
}

bool UserAdministration::setting(const QString &field) const
{
    return m_connection.scalar(u"SELECT "_s + field + u" FROM Param"_s).toBool();
}

std::optional<UserAccountDraft> UserAdministration::proposeNew() const
{
    const auto code = core::login::UserAccounts(m_connection).nextCode();
    if (!code)
        return std::nullopt;
    UserAccountDraft draft;
    draft.koduis = *code;
    draft.typUis = leastPrivilegedRole();
    if (setting(u"HelpDeskVer"_s))
        draft.domain = u"Velmaris"_s;
    return draft;
}

int UserAdministration::leastPrivilegedRole() const
{
    int least = 3;
    qsizetype fewest = core::login::RoleRights::names().size() + 1;
    for (int typUis = 3; typUis <= 10; ++typUis) {
        const core::login::RoleRights rights = core::login::RoleRights::load(m_connection, typUis);
        if (!rights.exists)
            continue;
        const auto granted = std::count_if(
            core::login::RoleRights::names().cbegin(), core::login::RoleRights::names().cend(),
            [&rights](const QString &name) { return rights.right(name); });
        if (granted < fewest) {
            fewest = granted;
            least = typUis;
        }
    }
    return least;
}

bool UserAdministration::confirmsAdministrator(const UserAccountDraft &draft, int previousType)
{
    if (draft.typUis != 1 || previousType == 1)
        return true;
    return m_prompt.confirm(
        tr("Uživatel %1 bude správcem se všemi právy. Opravdu uložit?").arg(draft.loginName));
}

QString UserAdministration::loginNameFrom(const QString &fullName)
{
    if (fullName.isEmpty())
        return {};
    const qsizetype blank = fullName.indexOf(u' ');
    if (blank < 0)
        return fullName.left(7);
    return fullName.left(1) + fullName.mid(blank + 1, 7);
}

std::optional<AccountRefusal> UserAdministration::check(const UserAccountDraft &draft,
                                                        bool inserting) const
{
    if (draft.password != draft.confirmation)
        return AccountRefusal{
            QCoreApplication::translate("TfrmMain", "Nesouhlasí povrzení hesla !", "strsErrPass"),
            Prompt::Icon::Error, u"HESLO"_s};
    if (draft.loginName.trimmed().isEmpty())
        return AccountRefusal{
            QCoreApplication::translate("TfrmMain", "Jméno musí být zadáno !", "strsErrNullJmeno"),
            Prompt::Icon::Error, u"JMENOUIS"_s};
    // A new account without a password would let anyone in under its name.
    if (inserting && draft.password.isEmpty())
        return AccountRefusal{tr("Heslo musí být zadáno !"), Prompt::Icon::Error, u"HESLO"_s};
    const bool passwordTyped = inserting || !draft.password.isEmpty();
    if (passwordTyped) {
        // Over-long passwords are refused with the policy off too: a cut
        // password would not be the one the user typed.
        if (const auto violation =
                core::login::PasswordPolicy::check(draft.password, setting(u"KontrHesla"_s), {}))
            return AccountRefusal{violation->text, violation->icon, u"HESLO"_s};
    }
    if (draft.typUis == 1 && draft.readOnly)
        return AccountRefusal{tr("Nelze změnit!", "IDS_61"), Prompt::Icon::Warning, u"ReadOnly"_s};
    if (!inserting && draft.typUis != 1
        && AdministratorGuard(m_connection).isLastActiveAdministrator(draft.koduis))
        return AccountRefusal{tr("Nelze změnit typ uživatele!", "IDS_1"), Prompt::Icon::Warning,
                              u"TypUIS"_s};
    return std::nullopt;
}

bool UserAdministration::passes(const UserAccountDraft &draft, bool inserting)
{
    const auto refusal = check(draft, inserting);
    if (refusal)
        m_prompt.message(refusal->text, refusal->icon);
    return !refusal;
}

UserAdministration::SaveResult UserAdministration::save(const UserAccountDraft &draft,
                                                        bool inserting)
{
    if (!passes(draft, inserting))
        return {};
    // The operating-system account is made only for a user the checks let
    // through, so a refused save leaves no account behind.
    if (inserting && setting(u"HelpDeskVer"_s) && m_helpDesk && m_helpDesk->isConfigured()) {
        m_prompt.message(tr("Bude nastaven nový uživatel win.", "IDS_53") + u"\njméno : "_s
                         + draft.loginName);
        if (!m_helpDesk->createAccount(draft.loginName, draft.password)) {
            m_prompt.error(u"Error!"_s);
            return {};
        }
    }
    try {
        SaveResult result;
        result.saved = write(draft, inserting);
        if (inserting) {
            const QString filter =
                m_connection
                    .scalar(u"SELECT Filtr FROM UiStRightFiltry WHERE KODUIS = ?"_s, {draft.koduis})
                    .toString();
            result.machineRightsWanted = filter.isEmpty();
        }
        return result;
    } catch (const std::exception &error) {
        showDatabaseError(error, draft.koduis, draft.loginName);
        return {};
    }
}

bool UserAdministration::write(const UserAccountDraft &draft, bool inserting)
{
    const bool passwordTyped = inserting || !draft.password.isEmpty();
    const QString hash = draft.password.isEmpty() ? QString() : m_hasher.hash(draft.password);
    const bool policyOn = setting(u"KontrHesla"_s);
    const QString group = m_connection.dialect().identifier(u"Group"_s);
    const QVariant worker = draft.worker ? QVariant(qlonglong(draft.worker))
                                         : QVariant(QMetaType::fromType<qlonglong>());

    core::db::SaveScope scope(m_connection);
    if (inserting) {
        m_connection.exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, HesloKon, TypUIS, ReadOnly, "
            u"OsCis, VratitHlas, Tel, Domena, "_s
                + group
                + u", RFID, JeMobi, DatZmenHesla, Zapsano, Blokace, JeWinVzor) "
                  u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {draft.koduis, draft.loginName, draft.fullName, hash, hash, draft.typUis,
             draft.readOnly, worker, draft.returnsReports, draft.phone, draft.domain, draft.group,
             draft.card, draft.handheld,
             policyOn ? QVariant(m_clock.today()) : QVariant(QMetaType::fromType<QDate>()),
             m_clock.now(), false, false});
    } else {
        m_connection.exec(u"UPDATE Uis SET JMENOUIS = ?, CELEJMENO = ?, TypUIS = ?, ReadOnly = ?, "
                          u"OsCis = ?, VratitHlas = ?, Tel = ?, Domena = ?, "_s
                              + group + u" = ?, RFID = ?, JeMobi = ? WHERE KODUIS = ?"_s,
                          {draft.loginName, draft.fullName, draft.typUis, draft.readOnly, worker,
                           draft.returnsReports, draft.phone, draft.domain, draft.group, draft.card,
                           draft.handheld, draft.koduis});
        if (passwordTyped) {
            m_connection.exec(
                u"UPDATE Uis SET HESLO = ?, HesloKon = ?, DatZmenHesla = ? WHERE KODUIS = ?"_s,
                {hash, hash, m_clock.today(), draft.koduis});
            core::login::LoginTokens(m_connection).revoke(draft.koduis);
        }
    }
    const bool hasParameters =
        m_connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {draft.koduis})
            .toInt()
        > 0;
    if (!hasParameters)
        m_connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (?)"_s, {draft.koduis});
    if (inserting
        && m_connection
                .scalar(u"SELECT COUNT(*) FROM UiStRightFiltry WHERE KODUIS = ?"_s, {draft.koduis})
                .toInt()
            == 0)
        m_connection.exec(u"INSERT INTO UiStRightFiltry (KODUIS) VALUES (?)"_s, {draft.koduis});
    scope.commit();
    return true;
}

QString UserAdministration::userLabel(int koduis) const
{
    return m_connection.scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {koduis}).toString();
}

void UserAdministration::showDatabaseError(const std::exception &error, int koduis,
                                           const QString &loginName)
{
    QString text;
    if (const auto *dbError = dynamic_cast<const core::db::DbError *>(&error))
        text = dbError->userText();
    else
        text = QString::fromLocal8Bit(error.what());
    m_prompt.error(text + u'\n' + QString::number(koduis) + u' ' + loginName);
}

bool UserAdministration::remove(int koduis)
{
    if (koduis == 1 || AdministratorGuard(m_connection).isLastActiveAdministrator(koduis)) {
        m_prompt.warning(tr("Uživatele nelze smazat!", "IDS_0"));
        return false;
    }
    const auto answer = m_prompt.ask(
        QCoreApplication::translate("TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?",
                                    "strSDelConfirm"),
        Prompt::Buttons::YesNoCancel);
    if (answer != Prompt::Answer::Yes)
        return false;
    const QString loginName = userLabel(koduis);
    try {
        core::db::SaveScope scope(m_connection);
        const core::db::Dialect &dialect = m_connection.dialect();
        for (const auto &[table, field] : dependentRows())
            m_connection.exec(u"DELETE FROM "_s + table + u" WHERE "_s + dialect.identifier(field)
                                  + u" = ?"_s,
                              {koduis});
        m_connection.exec(u"DELETE FROM Uis WHERE KODUIS = ?"_s, {koduis});
        scope.commit();
        return true;
    } catch (const std::exception &error) {
        showDatabaseError(error, koduis, loginName);
        return false;
    }
}

bool UserAdministration::setBlocked(int koduis, bool blocked, bool czech)
{
    if (blocked && AdministratorGuard(m_connection).isLastActiveAdministrator(koduis)) {
        m_prompt.warning(tr("Nelze změnit!", "IDS_61"));
        return false;
    }
    const QString question = blocked
        ? tr("Opravdu zablokovat uživatele a nepovolit mu přístup do QVX?", "IDS_67")
        : tr("Opravdu odblokovat uživatele a povolit mu přístup do QVX?", "IDS_68");
    if (!m_prompt.confirm(question, Prompt::Icon::Warning))
        return false;
    try {
        core::db::SaveScope scope(m_connection);
        m_connection.exec(u"UPDATE Uis SET Blokace = ? WHERE KODUIS = ?"_s, {blocked, koduis});
        if (blocked)
            core::login::LoginTokens(m_connection).revoke(koduis);
        const qlonglong worker =
            m_connection.scalar(u"SELECT OsCis FROM Uis WHERE KODUIS = ?"_s, {koduis}).toLongLong();
        if (worker > 0)
            m_connection.exec(
                u"UPDATE Pracovnici SET JePracUdrzby = ?, JeNeaktivni = ? WHERE OsobniCislo = ?"_s,
                {!blocked, blocked, worker});
        scope.commit();
    } catch (const std::exception &error) {
        showDatabaseError(error, koduis, userLabel(koduis));
        return false;
    }
    if (blocked && czech
        && m_prompt.confirm(tr("Chcete zneaktivnit odesílání sms a e-mailů pro tohoto uživatele?"),
                            Prompt::Icon::Warning)) {
        m_connection.exec(u"UPDATE SznPager SET JeAkt = ? WHERE KodUIS = ? AND JeAkt = ?"_s,
                          {false, koduis, true});
        m_prompt.message(u"OK"_s);
    }
    return true;
}

void UserAdministration::markSample(int koduis)
{
    core::db::SaveScope scope(m_connection);
    m_connection.exec(u"UPDATE Uis SET JeWinVzor = ? WHERE JeWinVzor = ? AND KODUIS <> ?"_s,
                      {false, true, koduis});
    m_connection.exec(u"UPDATE Uis SET JeWinVzor = ? WHERE KODUIS = ?"_s, {true, koduis});
    scope.commit();
}

void UserAdministration::unmarkSample(int koduis)
{
    m_connection.exec(u"UPDATE Uis SET JeWinVzor = ? WHERE KODUIS = ?"_s, {false, koduis});
}

void UserAdministration::setHandheld(int koduis, bool handheld)
{
    m_connection.exec(u"UPDATE Uis SET JeMobi = ? WHERE KODUIS = ?"_s, {handheld, koduis});
}

bool UserAdministration::confirmsRequisitions(int koduis) const
{
    return m_connection.scalar(u"SELECT ZadankySklad FROM UisParam WHERE KodUIS = ?"_s, {koduis})
        .toBool();
}

void UserAdministration::setConfirmsRequisitions(int koduis, bool confirms)
{
    core::db::SaveScope scope(m_connection);
    if (m_connection
            .exec(u"UPDATE UisParam SET ZadankySklad = ? WHERE KodUIS = ?"_s, {confirms, koduis})
            .numRowsAffected()
        == 0)
        m_connection.exec(u"INSERT INTO UisParam (KodUIS, ZadankySklad) VALUES (?, ?)"_s,
                          {koduis, confirms});
    scope.commit();
}

void UserAdministration::ensureRoleRows()
{
    const int count = m_connection.scalar(u"SELECT COUNT(*) FROM Rights"_s).toInt();
    if (count == 10)
        return;
    core::db::SaveScope scope(m_connection);
    // A role already there keeps its row: a count short of ten may have any gap.
    const auto append = [this](int typUis, const QString &name) {
        if (m_connection.scalar(u"SELECT COUNT(*) FROM Rights WHERE TYPUIS = ?"_s, {typUis}).toInt()
            == 0)
            m_connection.exec(u"INSERT INTO Rights (TYPUIS, Nazev) VALUES (?, ?)"_s,
                              {typUis, name});
    };
    const RoleName names[] = {{1, "Správce"}, {2, "Mistr"}, {3, "Údržbář"}, {4, "Ostatní1"}};
    // A new database has the administrator's role alone: every other one is
    // made, so each type can be chosen.
    for (const RoleName &role : names)
        append(role.typUis, QString::fromUtf8(role.name));
    for (int typUis = 5; typUis <= 10; ++typUis)
        append(typUis, u"Ostatní"_s + QString::number(typUis - 3));
    for (const RoleName &role : names)
        m_connection.exec(u"UPDATE Rights SET Nazev = ? WHERE TYPUIS = ?"_s,
                          {QString::fromUtf8(role.name), role.typUis});
    scope.commit();
}

} // namespace admin::users
