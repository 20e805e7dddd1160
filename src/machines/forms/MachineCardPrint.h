#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
}
namespace reporting {
class Report;
class ReportingServices;
struct ReportLayout;
} // namespace reporting

namespace machines {

// "Karta": the machine card print of one machine under the report key
// "KartaS": the user's stored layout when there is one, else the built-in
// card (number, name, codes, technical data and the stepped slots).
class MachineCardPrint
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineCardPrint)

public:
    static inline const QString key = QStringLiteral("KartaS");

    MachineCardPrint(reporting::ReportingServices &services, core::AppContext &context);

    void print(const QString &machine);
    static reporting::ReportLayout builtIn();

private:
    reporting::Report &report();

    reporting::ReportingServices &m_services;
    core::AppContext &m_context;
};

} // namespace machines
