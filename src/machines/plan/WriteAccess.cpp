#include "machines/plan/WriteAccess.h"

#include "core/data/DataModules.h"
#include "core/data/ReadOnlyMode.h"

namespace machines::plan {

namespace {

std::vector<core::data::DataModule *> allModules(core::data::DataModules &modules)
{
    std::vector<core::data::DataModule *> order;
    for (const auto &module : modules.all())
        order.push_back(module.get());
    return order;
}

} // namespace

ModulesReadOnlyLift::ModulesReadOnlyLift(core::data::DataModules &modules)
    : m_mode(std::make_unique<core::data::ReadOnlyMode>(allModules(modules)))
{
    // Only read-only users ever lift the mode, so setting it is always right.
    m_mode->setUserReadOnly(true);
}

ModulesReadOnlyLift::~ModulesReadOnlyLift() = default;

void ModulesReadOnlyLift::ZrusReadOnly()
{
    m_mode->ZrusReadOnly();
}

void ModulesReadOnlyLift::NastavReadOnly()
{
    m_mode->NastavReadOnly();
}

WriteAccess::WriteAccess(ReadOnlyLift &lift)
    : m_lift(lift)
{
    m_lift.ZrusReadOnly();
    m_lifted = true;
}

WriteAccess::~WriteAccess()
{
    try {
        end();
    } catch (...) {
        // A failed reopening must not escape a destructor; the next
        // opening of the tables reads them again.
    }
}

void WriteAccess::end()
{
    if (!m_lifted)
        return;
    m_lifted = false;
    m_lift.NastavReadOnly();
}

} // namespace machines::plan
