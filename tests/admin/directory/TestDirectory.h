#pragma once

#include "admin/directory/LdapSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace admintest {

// The directory server scripts/test.sh starts ("host port ldaps-port
// ca-file" in VELMARIS_TEST_LDAP); none without it.
struct TestDirectory
{
    QString host;
    int port = 0;
    int ldapsPort = 0;
    QString caFile;

    static std::optional<TestDirectory> fromEnvironment()
    {
        const QStringList parts = qEnvironmentVariable("VELMARIS_TEST_LDAP").split(u' ');
        if (parts.size() != 4)
            return std::nullopt;
        // The client library reads the trusted certificates when it starts.
        qputenv("LDAPTLS_CACERT", parts[3].toLocal8Bit());
        return TestDirectory{parts[0], parts[1].toInt(), parts[2].toInt(), parts[3]};
    }

    admin::directory::LdapSettings settings() const
    {
        admin::directory::LdapSettings s;
        s.server = host;
        s.port = port;
        s.baseDN = QStringLiteral("dc=velmaris,dc=test");
        s.bindUsername = QStringLiteral("cn=binder,dc=velmaris,dc=test");
        s.bindPassword = QStringLiteral("bind-secret");
        s.searchAttribute = QStringLiteral("uid");
        return s;
    }
};

} // namespace admintest
