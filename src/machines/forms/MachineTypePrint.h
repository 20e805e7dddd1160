#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class Dataset;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace machines {

// The print of a machine-type list under the report key "TypyStroje": the
// list of the active tab with that level's heading on the code column, also
// when the stored layout was designed on another tab; the user's layouts with
// their designer and the way back to the built-in one.
class MachineTypePrint
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmTypyStroje)

public:
    static inline const QString key = QStringLiteral("TypyStroje");

    explicit MachineTypePrint(reporting::ReportingServices &services);

    // "Číselník - Typy strojů": the list of the level (1 to 4).
    void print(core::data::Dataset &list, int level);
    // "Editace vlastní šablony".
    void editTemplate();
    // "Nastavit zpět původní šablonu".
    void resetTemplate();

private:
    reporting::Report &report();

    reporting::ReportingServices &m_services;
};

} // namespace machines
