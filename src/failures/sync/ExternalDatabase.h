#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

namespace failures::sync {

struct SyncSettings;

// The customer's outside database, opened through the Qt SQL driver the
// settings name, with their host, database, user, password and port (no
// defaults of ours). One connection of its own per object; closed and
// removed with it.
class ExternalDatabase
{
    Q_DECLARE_TR_FUNCTIONS(failures::sync::ExternalDatabase)

public:
    explicit ExternalDatabase(const SyncSettings &settings);
    ~ExternalDatabase();
    ExternalDatabase(const ExternalDatabase &) = delete;
    ExternalDatabase &operator=(const ExternalDatabase &) = delete;

    // Connects; false with the reason in error() when it cannot.
    bool open();
    bool isOpen() const;
    const QString &error() const { return m_error; }
    QSqlDatabase database() const;

private:
    QString m_name;
    QString m_error;
};

} // namespace failures::sync
