#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace jobs::forms {

// The jumps of a planned or written-off operation or work report: to the
// machine card's plan on its plan row, and to the register of performed
// maintenance on its record.
class MaintenanceNavigation
{
    Q_DECLARE_TR_FUNCTIONS(jobs::forms::TfrmZakazky)

public:
    // A plan row or record: machine, maintenance kind, number.
    struct Key
    {
        QString machine;
        QString kind;
        int number = 0;
    };

    MaintenanceNavigation(core::AppContext &context, const core::ScreenRegistry &screens);

    // "Navigace do plánu karty stroje"; nothing without the right to the
    // machine register.
    void toPlan(const Key &key);
    // "Navigace do provedených údržeb".
    void toPerformed(const Key &key);

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
};

} // namespace jobs::forms
