/*
 * Answers every question about secret columns from one constant list of table and column pairs, so
 * a new entry reaches all the checks at once.
 */
#include "admin/service/SecretColumns.h"

#include <array>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

struct Secret
{
    QStringView table;
    QStringView column;
};

// Spelling follows no single letter case, which is why lookups go through same() or a
// case-insensitive search.
constexpr std::array secrets{
    Secret{u"Uis", u"HESLO"},
    Secret{u"Uis", u"HesloKon"},
    Secret{u"PswUis", u"Heslo"},
    Secret{u"ZamekG", u"Heslo"},
    Secret{u"Operatori", u"HESLO"},
    Secret{u"SAPLogOn", u"Password"},
    Secret{u"LUDROWparam", u"Password"},
    Secret{u"Eparam", u"ConnectionString"},
    Secret{u"LDAPauth", u"BindPassword"},
    Secret{u"Param", u"ProxyPassword"},
};

bool same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool SecretColumns::isSecret(QStringView table, QStringView column)
{
    // Both parts must match one entry: Password of SAPLogOn is secret, Password of an unlisted
    // table is not.
    for (const Secret &secret : secrets)
        if (same(secret.table, table) && same(secret.column, column))
            return true;
    return false;
}

bool SecretColumns::isSecretName(QStringView column)
{
    if (same(column, u"HESLO") || same(column, u"HESLOKON"))
        return true;
    // Without a table to go by, one match is enough, so Password counts as secret wherever it is
    // named.
    for (const Secret &secret : secrets)
        if (same(secret.column, column))
            return true;
    return false;
}

const QStringList &SecretColumns::tables()
{
    // Built on the first call and kept. Uis has two entries but appears once, so the ten pairs
    // give nine tables.
    static const QStringList names = [] {
        QStringList list;
        for (const Secret &secret : secrets)
            if (!list.contains(secret.table.toString(), Qt::CaseInsensitive))
                list.append(secret.table.toString());
        return list;
    }();
    return names;
}

bool SecretColumns::holdsSecrets(QStringView table)
{
    return tables().contains(table.toString(), Qt::CaseInsensitive);
}

} // namespace admin::service
