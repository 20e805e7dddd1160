#include "admin/directory/LdapDirectory.h"

#include "admin/directory/LdapFilter.h"
#include "core/app/Prompt.h"

#include <ldap.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

constexpr int pageSize = 100;
constexpr int timeoutSeconds = 10;

struct MessageFree
{
    void operator()(LDAPMessage *message) const { ldap_msgfree(message); }
};

struct ValuesFree
{
    void operator()(berval **values) const { ldap_value_free_len(values); }
};

struct ControlFree
{
    void operator()(LDAPControl *control) const { ldap_control_free(control); }
};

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
    disconnect();
    if (m_settings.server.isEmpty() || m_settings.bindUsername.isEmpty()
        || m_settings.bindPassword.isEmpty())
        return false;
    const QString uri = (m_settings.ssl ? u"ldaps://"_s : u"ldap://"_s) + m_settings.server
                        + u':' + QString::number(m_settings.port);
    LDAP *ldap = nullptr;
    if (ldap_initialize(&ldap, uri.toUtf8().constData()) != LDAP_SUCCESS || !ldap)
        return false;
    const int version = LDAP_VERSION3;
    const int deref = LDAP_DEREF_NEVER;
    const int demand = LDAP_OPT_X_TLS_DEMAND;
    const int newContext = 0;
    timeval timeout{timeoutSeconds, 0};
    ldap_set_option(ldap, LDAP_OPT_PROTOCOL_VERSION, &version);
    ldap_set_option(ldap, LDAP_OPT_DEREF, &deref);
    ldap_set_option(ldap, LDAP_OPT_REFERRALS, LDAP_OPT_ON);
    ldap_set_option(ldap, LDAP_OPT_NETWORK_TIMEOUT, &timeout);
    ldap_set_option(ldap, LDAP_OPT_TIMEOUT, &timeout);
    ldap_set_option(ldap, LDAP_OPT_X_TLS_REQUIRE_CERT, &demand);
    // The handle's own TLS context verifies against the trusted certificates
    // the library was configured with (ldap.conf, LDAPTLS_CACERT).
    for (const int option : {LDAP_OPT_X_TLS_CACERTFILE, LDAP_OPT_X_TLS_CACERTDIR}) {
        char *trusted = nullptr;
        if (ldap_get_option(nullptr, option, &trusted) == LDAP_OPT_SUCCESS && trusted) {
            ldap_set_option(ldap, option, trusted);
            ldap_memfree(trusted);
        }
    }
    ldap_set_option(ldap, LDAP_OPT_X_TLS_NEWCTX, &newContext);

    QByteArray password = m_settings.bindPassword.toUtf8();
    berval credentials{ber_len_t(password.size()), password.data()};
    const int bound = ldap_sasl_bind_s(ldap, m_settings.bindUsername.toUtf8().constData(),
                                       LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr, nullptr);
    password.fill('\0');
    if (bound != LDAP_SUCCESS) {
        ldap_unbind_ext_s(ldap, nullptr, nullptr);
        return false;
    }
    m_ldap = ldap;
    return true;
}

void LdapDirectory::disconnect()
{
    if (m_ldap)
        ldap_unbind_ext_s(std::exchange(m_ldap, nullptr), nullptr, nullptr);
}

QString LdapDirectory::AuthLDAPUser(const QString &accountName)
{
    if (!connect()) {
        m_prompt.error(tr("Failed to Connect LDAP!"));
        return {};
    }
    const QByteArray filter =
        (u'(' + m_settings.searchAttribute + u'=' + escapeFilterValue(accountName) + u')').toUtf8();
    const QByteArray wanted = m_settings.searchAttribute.toUtf8();
    const QByteArray resultAttribute = "cn";
    char *attributes[] = {const_cast<char *>(wanted.constData()),
                          const_cast<char *>(resultAttribute.constData()), nullptr};
    LDAPControl *page = nullptr;
    ldap_create_page_control(m_ldap, pageSize, nullptr, 0, &page);
    std::unique_ptr<LDAPControl, ControlFree> pageOwner(page);
    LDAPControl *controls[] = {page, nullptr};
    LDAPMessage *found = nullptr;
    timeval timeout{timeoutSeconds, 0};
    const int searched = ldap_search_ext_s(
        m_ldap, m_settings.baseDN.toUtf8().constData(), LDAP_SCOPE_SUBTREE,
        filter.constData(), attributes, 0,
        page ? controls : nullptr, nullptr, &timeout, 0, &found);
    std::unique_ptr<LDAPMessage, MessageFree> result(found);
    LDAPMessage *entry = result ? ldap_first_entry(m_ldap, result.get()) : nullptr;
    if (searched != LDAP_SUCCESS || !entry)
        return {};
    std::unique_ptr<berval *, ValuesFree> values(
        ldap_get_values_len(m_ldap, entry, resultAttribute.constData()));
    disconnect();
    if (!values || !values.get()[0]) {
        m_prompt.error(tr("Sorry Bad something"));
        return {};
    }
    const berval *first = values.get()[0];
    return QString::fromUtf8(first->bv_val, qsizetype(first->bv_len));
}

} // namespace admin::directory
