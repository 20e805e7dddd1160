#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class Dataset;
}
namespace reporting {
class ReportingServices;
}

namespace people {

// The reports of the workers area: the workers and professions lists over
// the shared datasets as the screen shows them (filter and order). Built-in
// layouts; a user's stored layout of the key wins.
class PeoplePrints
{
    Q_DECLARE_TR_FUNCTIONS(people::PeoplePrints)

public:
    static inline const QString workersKey = QStringLiteral("Pracovnici");
    static inline const QString professionsKey = QStringLiteral("Profese");

    explicit PeoplePrints(reporting::ReportingServices &services);

    void printWorkers(core::data::Dataset &workers);
    void printProfessions(core::data::Dataset &professions);

private:
    reporting::ReportingServices &m_services;
};

} // namespace people
