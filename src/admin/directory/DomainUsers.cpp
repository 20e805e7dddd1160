/*
 * Turns a directory account into a row of Uis, or ties it to one that exists. Both add and
 * addLoggedUser look the name up first: a free name goes to create, and a taken one is judged by
 * the domain stored with it. Only add can go on to link, after a confirmation. Refusals and caught
 * database errors are shown through the prompt and come back as a default Result, whose outcome is
 * Refused.
 */
#include "admin/directory/DomainUsers.h"

#include "admin/directory/TemplateCopy.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "core/login/PasswordHash.h"
#include "core/login/UserAccounts.h"

#include <QRandomGenerator>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

constexpr int passwordLength = 12;

// Surrounding spaces and letter case do not count, so "PLANT " equals "plant"; two empty domains
// are equal as well.
bool sameText(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

DomainUsers::DomainUsers(core::db::Connection &connection, core::Prompt &prompt,
                         const core::Clock &clock, const core::login::PasswordHash &hasher)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_hasher(hasher)
{
}

QString DomainUsers::randomPassword()
{
    // No look-alike characters: the password is read off the screen.
    static const QString alphabet = u"abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"_s;
    // The alphabet has 56 characters and bounded excludes its argument, so the index runs from 0
    // to 55. The system generator draws from the operating system's random source.
    QString password;
    for (int i = 0; i < passwordLength; ++i)
        password += alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size()))));
    return password;
}

bool DomainUsers::isUser(const QString &name, const QString &domain) const
{
    // The name is cut to 15 characters because create stores it that way; a longer one would not
    // match its own row.
    return core::login::UserAccounts(m_connection)
        .findByNameAndDomain(name.left(nameLength), domain)
        .has_value();
}

bool DomainUsers::refusedByDomain(const QString &name, const QString &itsDomain)
{
    // A user without a domain is not refused here; the callers decide what happens to him.
    if (itsDomain.trimmed().isEmpty())
        return false;
    m_prompt.warning(tr("Uživatel %1 je ve Velmarisu v doméně %2; účet jiné domény s ním nelze "
                        "propojit.")
                         .arg(name, itsDomain));
    return true;
}

DomainUsers::Result DomainUsers::add(const DirectoryAccount &account, const QString &domain)
{
    // Looked up in the cut form that create writes, so the search compares like with like.
    const QString name = account.userName.left(nameLength);
    const auto existing = core::login::UserAccounts(m_connection).findByName(name);
    if (!existing)
        return create(account, domain, true);
    // The order of the checks matters. An equal domain, including two empty ones, means the user
    // is already there; then any other non-empty domain is refused. What reaches the question
    // below is a user without a domain and an account that has one.
    if (sameText(existing->Domena, domain)) {
        m_prompt.warning(tr("Uživatel %1 už ve Velmarisu je.").arg(name));
        return {};
    }
    if (refusedByDomain(name, existing->Domena))
        return {};
    if (!m_prompt.confirm(tr("Uživatel %1 už ve Velmarisu je, bez domény. Propojit ho s účtem "
                             "domény %2?")
                              .arg(name, domain)))
        return {};
    return link(existing->KODUIS, account, domain);
}

DomainUsers::Result DomainUsers::addLoggedUser(const DirectoryAccount &account,
                                               const QString &domain)
{
    const QString name = account.userName.left(nameLength);
    const auto existing = core::login::UserAccounts(m_connection).findByName(name);
    if (!existing)
        return create(account, domain, false);
    // A user without a domain gets the hint to ask the administrator; one with a domain has
    // already been told by refusedByDomain. Either way nothing is changed.
    if (!refusedByDomain(name, existing->Domena))
        m_prompt.warning(tr("Uživatel %1 už ve Velmarisu je. S účtem ho může propojit správce v "
                            "okně Uživatelé domény.")
                             .arg(name));
    return {};
}

DomainUsers::Result DomainUsers::link(int code, const DirectoryAccount &account,
                                      const QString &domain)
{
    // Only while it still has no domain: another workstation may have linked it.
    const QSqlQuery linked = m_connection.exec(
        u"UPDATE Uis SET CELEJMENO = ?, Domena = ? WHERE KODUIS = ? AND (Domena IS NULL OR "
        u"Domena = '')"_s,
        {account.fullName.left(fullNameLength), domain, code});
    // The WHERE clause matches no row when the user was deleted or given a domain since the
    // lookup, so the count tells whether the link took place.
    if (linked.numRowsAffected() != 1) {
        m_prompt.error(tr("Uživatel nebyl nalezen."));
        return {};
    }
    return {Outcome::Linked, code, false};
}

DomainUsers::Result DomainUsers::create(const DirectoryAccount &account, const QString &domain,
                                        bool copyTemplate)
{
    const QString name = account.userName.left(nameLength);
    // Drawn once and kept in clear, because the row gets only its hash and the closing message has
    // to show it.
    const QString password = firstPassword();
    Result result;
    try {
        // The code is looked up and used within one transaction, together with the insert and the
        // copied settings. An exception from any of these steps skips the commit.
        core::db::Transaction transaction(m_connection);
        const auto code = core::login::UserAccounts(m_connection).nextCode();
        if (!code)
            throw core::data::DatasetError(tr("Pro nového uživatele už není volný kód."));
        TemplateCopy copy(m_connection);
        const auto templateCode = copy.templateCode();
        // Without a template the role and flags keep their defaults.
        QVariantList taken(5);
        if (templateCode) {
            QSqlQuery role = m_connection.exec(u"SELECT TypUIS, ReadOnly, VratitHlas, FiltrHlas, "
                                               u"FiltrHlas2 FROM Uis WHERE KODUIS = ?"_s,
                                               {*templateCode});
            role.next();
            // The five columns are read in the order in which the INSERT lists them, TypUIS to
            // FiltrHlas2; both statements must change together.
            for (int i = 0; i < taken.size(); ++i)
                taken[i] = role.value(i);
        }
        // The first password is marked: the user has still to choose his own.
        m_connection.exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, Domena, HESLO, HesloKon, "
            u"TypUIS, ReadOnly, VratitHlas, FiltrHlas, FiltrHlas2, Zapsano) VALUES (?, "
            u"?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            QVariantList{*code, name, account.fullName.left(fullNameLength), domain,
                         m_hasher.hash(password), core::login::UserAccounts::firstPasswordMark}
                + taken + QVariantList{m_clock.now()});
        // Runs after the insert, when the row with the new code exists. addLoggedUser passes false
        // here, while the role and flags above are taken in both cases.
        if (templateCode && copyTemplate)
            copy.KopirujNastaveniVzoru(*templateCode, *code);
        transaction.commit();
        // Set only after the commit, so Added is not reported for a user that was not stored.
        result = {Outcome::Added, *code, templateCode.has_value()};
    } catch (const core::db::DbError &error) {
        m_prompt.error(tr("Uživatel nebyl přidán.") + u'\n' + error.userText());
        return {};
    } catch (const core::data::DatasetError &error) {
        m_prompt.error(tr("Uživatel nebyl přidán.") + u'\n' + error.text());
        return {};
    }
    m_prompt.message(tr("Nový uživatel ") + name + tr(" byl přidán do Velmarisu.") + u'\n'
                         + tr("První heslo: ") + password + u'\n'
                         + tr("Při prvním přihlášení si ho uživatel změní."),
                     core::Prompt::Icon::Information);
    return result;
}

} // namespace admin::directory
