#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// After a saved diagnostics-driven repair: the preventive diagnostic
// maintenance that is due may be recorded with it. A planned row of the
// family is recorded as performed and leaves the plan; without one, the due
// level is planned and recorded at once. Either record is coupled to the
// repair and carries the machine's diagnostic levels on. The question comes
// first; record, plan row and machine are one transaction.
class DiagnosticsOffer
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // Chosen by the repair kind's categories: neither gives G1, JeUNNS alone
    // G, JeBUN alone the twin; both give none.
    enum class Family { G1, G, GBun };
    static std::optional<Family> familyOf(bool unns, bool bun);

    DiagnosticsOffer(core::data::DataModules &modules, core::Prompt &prompt);

    // The repair is DM.fftUdrzbyAll's current record. True when a record was
    // written.
    bool offer(Family family);

    // Runs inside the transaction just before the commit (tests).
    void setBeforeCommit(std::function<void()> hook) { m_beforeCommit = std::move(hook); }

private:
    struct Repair
    {
        QString machine;
        QString kind;
        int pc = 0;
        QVariantMap common; // the fields every written record takes
    };
    Repair readRepair() const;
    // The plan row the family takes, earliest first.
    std::optional<QVariantMap> plannedRow(Family family, const QString &machine) const;
    // The first level (1-3) whose kind carries the family's category.
    int dueLevel(Family family, const QVariantMap &machine) const;
    bool kindHas(const QString &kind, Family family) const;
    QVariantMap machineRow(const QString &machine) const;
    void write(const Repair &repair, QVariantMap record, bool fromPlan, int planPc);
    void insertRecord(const QVariantMap &record);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    std::function<void()> m_beforeCommit;
};

} // namespace maintenance::entry
