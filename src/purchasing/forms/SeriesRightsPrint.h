#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::data {
class TableDataset;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace purchasing {

// "Práva na řady objednávek k" and the moment of the print: for each series
// the list shows (its filter kept), its ID, name and limit, then its users
// with their rights ("Uživatelé:") and its approvers ("Schvalování:").
class SeriesRightsPrint
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::SeriesRightsPrint)

public:
    static inline const QString key = QStringLiteral("rRadyObj");

    explicit SeriesRightsPrint(reporting::ReportingServices &services);

    // moment: when it prints, for its title.
    void print(core::data::TableDataset &series, const QDateTime &moment);

private:
    reporting::Report &report();

    reporting::ReportingServices &m_services;
};

} // namespace purchasing
