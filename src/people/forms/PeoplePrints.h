#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}
namespace reporting {
class ReportingServices;
}

namespace people {

// The reports of the workers area: the workers and professions lists over
// the shared datasets as the screen shows them (filter and order), and the
// card of one worker. Built-in layouts; a user's stored layout of the key wins.
class PeoplePrints
{
    Q_DECLARE_TR_FUNCTIONS(people::PeoplePrints)

public:
    static inline const QString workersKey = QStringLiteral("Pracovnici");
    static inline const QString professionsKey = QStringLiteral("Profese");
    static inline const QString cardKey = QStringLiteral("KartaPracovnika");

    PeoplePrints(reporting::ReportingServices &services, core::db::Connection &connection);

    void printWorkers(core::data::Dataset &workers);
    void printProfessions(core::data::Dataset &professions);
    void printCard(quint32 worker);

private:
    reporting::ReportingServices &m_services;
    core::db::Connection &m_connection;
};

} // namespace people
