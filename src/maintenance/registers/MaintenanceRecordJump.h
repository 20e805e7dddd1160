#pragma once

#include <QStringList>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
}

namespace maintenance::registers {

// "Údržby" of a register over rows of performed maintenance: the record the
// row belongs to is looked up in the maintenance list by its machine, kind
// and number (bound values, compared without regard to case) and the
// register of performed maintenance shows it. A record the list's filter
// hides is told in two lines and leaves that register as it is; without the
// right to maintenance the user is told so.
class MaintenanceRecordJump
{
public:
    // recordFields: the row's machine, kind and number fields.
    MaintenanceRecordJump(core::AppContext &context, const core::ScreenRegistry &screens,
                          QStringList recordFields);

    // Whether the register now shows the row's record.
    bool run(const core::data::Dataset &row) const;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    QStringList m_recordFields;
};

} // namespace maintenance::registers
