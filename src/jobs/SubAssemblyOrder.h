#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMobj;
class TDMzak;
} // namespace core::modules

namespace jobs {

// "Vystavení objednávky" of the sub-assemblies: a cooperation sub-assembly
// ordered from its partner with one text row at its price, and the order's
// number kept on the sub-assembly, which then takes no second order.
class SubAssemblyOrder
{
    Q_DECLARE_TR_FUNCTIONS(jobs::SubAssemblyOrder)

public:
    SubAssemblyOrder(core::modules::TDMzak &jobs, core::modules::TDMobj &orders,
                     core::Prompt &prompt);

    // The role's right to orders; false after the warning.
    bool ordersAllowed(int role);
    // Before the series is chosen: the right and no order yet; false after
    // the warning.
    bool mayOrder(int role);
    // The one order numbered as the current job (PCisObj = the job's
    // PCisZak); 0 for none or several.
    qint64 orderOfJob() const;
    // The series taken (the order register's current series): the order and
    // the sub-assembly's CisObj in one transaction, refused when another user
    // ordered the sub-assembly meanwhile. The order's CisObj, 0 when refused.
    qint64 create();

private:
    void refuseOrdered();

    core::modules::TDMzak &m_jobs;
    core::modules::TDMobj &m_orders;
    core::Prompt &m_prompt;
};

} // namespace jobs
