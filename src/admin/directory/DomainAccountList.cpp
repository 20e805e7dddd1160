/*
 * Keeps the accounts in an in-memory dataset whose current row is the one the other methods work
 * on. The constructor declares the fields and opens the dataset, and fill then replaces the rows
 * and flags each as a known user or not. When fill ran without details, the rows start with Detail
 * false, and a caller checks hasDetails and passes the missing values to setDetails. The field
 * chosen in sortBy is also the one find searches.
 */
#include "admin/directory/DomainAccountList.h"

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

// The names must match the fields declared in the constructor, since sortBy hands them to the
// dataset as index names.
const QStringList ordered{u"UserName"_s, u"FullName"_s, u"Description"_s, u"AccountDisabled"_s};

} // namespace

const QStringList &DomainAccountList::orderFields()
{
    return ordered;
}

DomainAccountList::DomainAccountList()
    : m_users(u"mdtUsers"_s)
{
    using core::data::FieldType;
    m_users.declareField(u"UserName"_s, FieldType::String, 20);
    m_users.declareField(u"FullName"_s, FieldType::String, 256);
    m_users.declareField(u"Description"_s, FieldType::String, 256);
    m_users.declareField(u"AccountDisabled"_s, FieldType::Boolean);
    m_users.declareField(u"IsInQVX"_s, FieldType::Boolean);
    m_users.declareField(u"Detail"_s, FieldType::Boolean);
    m_users.setIndexFieldNames(m_order);
    m_users.open();
}

void DomainAccountList::fill(const std::vector<DirectoryAccount> &accounts,
                             const std::function<bool(const QString &name)> &isUser,
                             bool withDetails)
{
    m_users.emptyTable();
    for (const DirectoryAccount &account : accounts) {
        m_users.append();
        // Cut to the declared width of 20; isUser below still gets the uncut name.
        m_users[u"UserName"_s].setValue(account.userName.left(20));
        if (withDetails)
            storeDetails(account);
        m_users[u"Detail"_s].setValue(withDetails);
        m_users[u"IsInQVX"_s].setValue(isUser(account.userName));
        m_users.post();
    }
    m_users.first();
}

void DomainAccountList::storeDetails(const DirectoryAccount &account)
{
    m_users[u"FullName"_s].setValue(account.fullName);
    m_users[u"Description"_s].setValue(account.description);
    m_users[u"AccountDisabled"_s].setValue(account.disabled);
}

bool DomainAccountList::hasDetails() const
{
    // An empty list counts as complete, so a caller has nothing to fetch for it.
    return m_users.isEmpty() || m_users[u"Detail"_s].asBool();
}

void DomainAccountList::setDetails(const DirectoryAccount &account)
{
    if (m_users.isEmpty())
        return;
    m_users.edit();
    storeDetails(account);
    m_users[u"Detail"_s].setValue(true);
    m_users.post();
}

bool DomainAccountList::sortBy(const QString &field)
{
    if (!ordered.contains(field))
        return false;
    m_order = field;
    m_users.setIndexFieldNames(field);
    m_users.first();
    return true;
}

bool DomainAccountList::find(const QString &text)
{
    // The flag column holds no text that a typed prefix could match.
    if (text.isEmpty() || m_order == u"AccountDisabled"_s)
        return false;
    return m_users.locate(m_order, {text}, {true, true});
}

std::optional<DirectoryAccount> DomainAccountList::current() const
{
    if (m_users.isEmpty())
        return std::nullopt;
    return DirectoryAccount{m_users[u"UserName"_s].asString(), m_users[u"FullName"_s].asString(),
                            m_users[u"Description"_s].asString(),
                            m_users[u"AccountDisabled"_s].asBool()};
}

void DomainAccountList::markUser(const QString &name)
{
    // locate moves the current row, so the position is kept and restored whether or not the name
    // is found.
    const core::data::Bookmark here = m_users.bookmark();
    if (m_users.locate(u"UserName"_s, {name}, {true, false})) {
        m_users.edit();
        m_users[u"IsInQVX"_s].setValue(true);
        m_users.post();
    }
    m_users.gotoBookmark(here);
}

} // namespace admin::directory
