/*
 * Talks to an LDAP server through one handle, m_ldap, which is set only after a successful bind.
 * AuthLDAPUser and accounts each open their own connection, search below the base DN and close it
 * again, so no session outlives a call to them. Messages, values and controls from the C library
 * are held by unique_ptr with matching deleters, which frees them on early returns and exceptions
 * too. AuthLDAPUser reports a failed connection through the prompt, whereas accounts throws.
 */
#include "admin/directory/LdapDirectory.h"

#include "admin/directory/LdapFilter.h"
#include "core/app/Prompt.h"
#include "core/data/DatasetError.h"

#include <QScopeGuard>

#include "admin/directory/LibLdap.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

constexpr int pageSize = 100;
constexpr int timeoutSeconds = 10;

// Deleter for unique_ptr, which calls it only for a non-null pointer; the three below work the
// same way.
struct MessageFree
{
    void operator()(LDAPMessage *message) const { libldap::ldap_msgfree(message); }
};

// Frees the whole null-terminated array with its values, hence unique_ptr over berval * and not
// over berval.
struct ValuesFree
{
    void operator()(berval **values) const { libldap::ldap_value_free_len(values); }
};

struct ControlFree
{
    void operator()(LDAPControl *control) const { libldap::ldap_control_free(control); }
};

struct ControlsFree
{
    void operator()(LDAPControl **controls) const { libldap::ldap_controls_free(controls); }
};

// The first value of an entry's attribute, empty when it has none.
QString firstValue(LDAP *ldap, LDAPMessage *entry, const char *attribute)
{
    std::unique_ptr<berval *, ValuesFree> values(
        libldap::ldap_get_values_len(ldap, entry, attribute));
    // The array ends with a null pointer, so a null first element means no values.
    if (!values || !values.get()[0])
        return {};
    const berval *first = values.get()[0];
    // Built from pointer and length, since a berval is counted data and need not end in a null
    // byte.
    return QString::fromUtf8(first->bv_val, qsizetype(first->bv_len));
}

} // namespace

LdapDirectory::LdapDirectory(LdapSettings settings, core::Prompt &prompt)
    : m_settings(std::move(settings))
    , m_prompt(prompt)
{
}

LdapDirectory::~LdapDirectory()
{
    disconnect();
}

bool LdapDirectory::connect()
{
    // Drops an earlier handle, which would leak when m_ldap is overwritten below.
    disconnect();
    if (m_settings.server.isEmpty() || m_settings.bindUsername.isEmpty()
        || m_settings.bindPassword.isEmpty())
        return false;
    const QString uri = (m_settings.ssl ? u"ldaps://"_s : u"ldap://"_s) + m_settings.server + u':'
        + QString::number(m_settings.port);
    LDAP *ldap = nullptr;
    // This only parses the address and allocates the handle; the server is first contacted by the
    // bind, so the options set in between apply to that connection.
    if (libldap::ldap_initialize(&ldap, uri.toUtf8().constData()) != LDAP_SUCCESS || !ldap)
        return false;
    const int version = LDAP_VERSION3;
    const int deref = LDAP_DEREF_NEVER;
    const int demand = LDAP_OPT_X_TLS_DEMAND;
    const int newContext = 0;
    // Any pointer but LDAP_OPT_OFF (null) turns a switch on; LDAP_OPT_ON names
    // a variable of liblber, which is opened only with the library.
    static const int on = 1;
    timeval timeout{timeoutSeconds, 0};
    libldap::ldap_set_option(ldap, LDAP_OPT_PROTOCOL_VERSION, &version);
    libldap::ldap_set_option(ldap, LDAP_OPT_DEREF, &deref);
    libldap::ldap_set_option(ldap, LDAP_OPT_REFERRALS, &on);
    libldap::ldap_set_option(ldap, LDAP_OPT_NETWORK_TIMEOUT, &timeout);
    libldap::ldap_set_option(ldap, LDAP_OPT_TIMEOUT, &timeout);
    libldap::ldap_set_option(ldap, LDAP_OPT_X_TLS_REQUIRE_CERT, &demand);
    // The handle's own TLS context verifies against the trusted certificates
    // the library was configured with (ldap.conf, LDAPTLS_CACERT).
    for (const int option : {LDAP_OPT_X_TLS_CACERTFILE, LDAP_OPT_X_TLS_CACERTDIR}) {
        char *trusted = nullptr;
        // A null handle reads the library's global options. The returned string belongs to the
        // caller and is released with ldap_memfree.
        if (libldap::ldap_get_option(nullptr, option, &trusted) == LDAP_OPT_SUCCESS && trusted) {
            libldap::ldap_set_option(ldap, option, trusted);
            libldap::ldap_memfree(trusted);
        }
    }
    // Must follow the other TLS options: the new context is built from the values set so far, and
    // later changes would not reach it. Zero asks for a client context.
    libldap::ldap_set_option(ldap, LDAP_OPT_X_TLS_NEWCTX, &newContext);

    // A separate buffer, so that the copy handed to the bind can be overwritten as soon as the
    // call returns.
    QByteArray password = m_settings.bindPassword.toUtf8();
    berval credentials{ber_len_t(password.size()), password.data()};
    const int bound =
        libldap::ldap_sasl_bind_s(ldap, m_settings.bindUsername.toUtf8().constData(),
                                  LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr, nullptr);
    password.fill('\0');
    if (bound != LDAP_SUCCESS) {
        // The handle has to be released after a failed bind as well; m_ldap stays null, so
        // connected() remains false.
        libldap::ldap_unbind_ext_s(ldap, nullptr, nullptr);
        return false;
    }
    m_ldap = ldap;
    return true;
}

void LdapDirectory::disconnect()
{
    // The member is cleared as the handle is taken, so a second call, or the destructor after an
    // explicit disconnect, does nothing.
    if (m_ldap)
        libldap::ldap_unbind_ext_s(std::exchange(m_ldap, nullptr), nullptr, nullptr);
}

QString LdapDirectory::AuthLDAPUser(const QString &accountName)
{
    if (!connect()) {
        m_prompt.error(tr("Failed to Connect LDAP!"));
        return {};
    }
    // The name is escaped so that it is compared literally: with the attribute "uid", "a*b"
    // becomes "(uid=a\2ab)" and not a wildcard search.
    const QByteArray filter =
        (u'(' + m_settings.searchAttribute + u'=' + escapeFilterValue(accountName) + u')').toUtf8();
    // Named variables, because the attributes array points into their storage until the search
    // returns.
    const QByteArray wanted = m_settings.searchAttribute.toUtf8();
    const QByteArray resultAttribute = "cn";
    char *attributes[] = {const_cast<char *>(wanted.constData()),
                          const_cast<char *>(resultAttribute.constData()), nullptr};
    LDAPControl *page = nullptr;
    // One page is enough, since only the first entry is used. If the control cannot be made, page
    // stays null and the search runs without it.
    libldap::ldap_create_page_control(m_ldap, pageSize, nullptr, 0, &page);
    std::unique_ptr<LDAPControl, ControlFree> pageOwner(page);
    LDAPControl *controls[] = {page, nullptr};
    LDAPMessage *found = nullptr;
    timeval timeout{timeoutSeconds, 0};
    const int searched = libldap::ldap_search_ext_s(
        m_ldap, m_settings.baseDN.toUtf8().constData(), LDAP_SCOPE_SUBTREE, filter.constData(),
        attributes, 0, page ? controls : nullptr, nullptr, &timeout, 0, &found);
    // Taken over before the return code is checked, because a failed search can still hand back a
    // message that must be freed.
    std::unique_ptr<LDAPMessage, MessageFree> result(found);
    LDAPMessage *entry = result ? libldap::ldap_first_entry(m_ldap, result.get()) : nullptr;
    const QString commonName =
        entry ? firstValue(m_ldap, entry, resultAttribute.constData()) : QString();
    // The name has been copied out by now; below, entry is only tested for null and no longer
    // read.
    disconnect();
    if (searched != LDAP_SUCCESS || !entry)
        return {};
    // Only an entry without a "cn" is announced; a failed search or an unknown name returns an
    // empty string silently.
    if (commonName.isEmpty())
        m_prompt.error(tr("Sorry Bad something"));
    return commonName;
}

std::vector<DirectoryAccount> LdapDirectory::accounts()
{
    if (!connect())
        throw core::data::DatasetError(tr("Failed to Connect LDAP!"));
    // Closes the connection on the normal return and on each throw below.
    const auto closing = qScopeGuard([this] { disconnect(); });
    // A presence filter such as "(uid=*)" matches entries that have the attribute, whatever its
    // value.
    const QByteArray filter = (u'(' + m_settings.searchAttribute + u"=*)"_s).toUtf8();
    const QByteArray name = m_settings.searchAttribute.toUtf8();
    char *attributes[] = {const_cast<char *>(name.constData()), const_cast<char *>("cn"),
                          const_cast<char *>("description"), nullptr};
    std::vector<DirectoryAccount> found;
    // The server hands the entries over page by page; the cookie of each
    // answer asks for the next page, an empty one ends the search.
    berval *cookie = nullptr;
    // Captures the variable by reference, so it frees the cookie held at the moment of leaving,
    // also when a later page throws.
    const auto dropCookie = qScopeGuard([&cookie] { libldap::ber_bvfree(cookie); });
    do {
        LDAPControl *page = nullptr;
        // The first round passes a null cookie, which starts the search from the beginning.
        if (libldap::ldap_create_page_control(m_ldap, pageSize, cookie, 0, &page) != LDAP_SUCCESS)
            throw core::data::DatasetError(tr("Failed to Connect LDAP!"));
        std::unique_ptr<LDAPControl, ControlFree> pageOwner(page);
        LDAPControl *controls[] = {page, nullptr};
        LDAPMessage *answer = nullptr;
        timeval timeout{timeoutSeconds, 0};
        const int searched = libldap::ldap_search_ext_s(
            m_ldap, m_settings.baseDN.toUtf8().constData(), LDAP_SCOPE_SUBTREE, filter.constData(),
            attributes, 0, controls, nullptr, &timeout, 0, &answer);
        std::unique_ptr<LDAPMessage, MessageFree> result(answer);
        if (searched != LDAP_SUCCESS)
            throw core::data::DatasetError(tr("Failed to Connect LDAP!"));
        for (LDAPMessage *entry = libldap::ldap_first_entry(m_ldap, result.get()); entry;
             entry = libldap::ldap_next_entry(m_ldap, entry)) {
            DirectoryAccount account;
            account.userName = firstValue(m_ldap, entry, name.constData());
            account.fullName = firstValue(m_ldap, entry, "cn");
            account.description = firstValue(m_ldap, entry, "description");
            found.push_back(std::move(account));
        }
        LDAPControl **answered = nullptr;
        // The final 0 tells the library not to free the message, which result still owns.
        libldap::ldap_parse_result(m_ldap, result.get(), nullptr, nullptr, nullptr, nullptr,
                                   &answered, 0);
        std::unique_ptr<LDAPControl *, ControlsFree> answeredOwner(answered);
        // The spent cookie is released and nulled before the answer is examined, so the loop ends
        // unless a new one is stored below.
        libldap::ber_bvfree(std::exchange(cookie, nullptr));
        LDAPControl *pageAnswer = answered
            ? libldap::ldap_control_find(LDAP_CONTROL_PAGEDRESULTS, answered, nullptr)
            : nullptr;
        berval next{0, nullptr};
        ber_int_t estimate = 0;
        if (pageAnswer
            && libldap::ldap_parse_pageresponse_control(m_ldap, pageAnswer, &estimate, &next)
                == LDAP_SUCCESS
            && next.bv_len > 0)
            cookie = libldap::ber_bvdup(&next);
        // next starts out null, so this has no effect when the answer carried no page control.
        libldap::ber_memfree(next.bv_val);
    } while (cookie);
    return found;
}

QString LdapDirectory::domainOf(const QString &baseDN)
{
    QStringList labels;
    // Other components are skipped and spaces trimmed: "OU=Staff, DC=plant, DC=example" gives
    // "plant.example".
    for (const QString &part : baseDN.split(u',', Qt::SkipEmptyParts)) {
        const QString component = part.trimmed();
        if (component.startsWith(u"dc="_s, Qt::CaseInsensitive))
            labels << component.mid(3).trimmed();
    }
    return labels.join(u'.');
}

} // namespace admin::directory
