#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace machines::nonstepped {

// The machine's non-stepped maintenance kinds ("Nestupň. údržby") without
// widgets: the rows shown, a kind assigned to the current row with its
// checks, and the rows copied to another machine.
class NonSteppedKinds
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmStroje)

public:
    NonSteppedKinds(core::data::DataModules &modules, core::Prompt &prompt);

    // The rows of the machine (of the subtree, by the view's own condition).
    void TabSheet8Show();
    // A pending edit is posted.
    void TabSheet8Hide();

    // Before the kinds picker: a locked row refuses (IDS_316). The kind to
    // stand on: the row's.
    std::optional<QString> kindToPick();
    // The picker closed (accepted: with OK) standing on chosen: the rights,
    // a planned present kind, a kind the machine has in another row, the
    // row filled from the kind (left in edit), the stepped slots and series.
    void kindChosen(bool accepted, const QString &chosen);

    // "Kopie údržeb do jiného stroje": the shown rows the target machine
    // lacks (by kind, without regard to case) copied without their last
    // execution, in one transaction, after the question; false when
    // declined or there was nothing to copy from.
    bool copyTo(const QString &target, bool subtreeShown, const QString &subtreeRoot);
    int copiedCount() const { return m_copied; }

private:
    void fillFromKind(const QString &kind);
    // IDS_151 for a kind the machine has in its stepped slots or series;
    // the row's edit is cancelled.
    void checkSteppedSlots();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    int m_copied = 0;
};

} // namespace machines::nonstepped
