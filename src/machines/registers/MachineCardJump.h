#pragma once

#include <QString>
#include <QVariant>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
}

namespace machines::registers {

// "Karta stroje" of a register over the machines' maintenance kinds: the
// machine register opens as from its menu on the row's machine (its key
// bound, never a filter text), on "Opravy" for a repair and on "Nestupň.
// údržby" otherwise, with the card's list of kinds on the row's kind. A
// machine its filter hides is told and the register stays as it was;
// without the right to machines nothing happens.
class MachineCardJump
{
public:
    MachineCardJump(core::AppContext &context, const core::ScreenRegistry &screens);

    // The card's page for a kind of maintenance: "Opravy" only for exactly "Oprava".
    static QString pageFor(const QString &kindOfMaintenance);
    void run(const core::data::Dataset &row) const;
    // The card of the row's machine (its field machineField) on its first page.
    void runToMachine(const core::data::Dataset &row, const QString &machineField) const;

private:
    // The right to machines and a row to jump from.
    bool mayJump(const core::data::Dataset &row) const;
    // False when refused, or when the machine is outside the register's filter (told).
    bool reach(const QVariant &machine, const QString &tab) const;

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
};

} // namespace machines::registers
