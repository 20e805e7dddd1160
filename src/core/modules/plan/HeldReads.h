#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <optional>

namespace core::data {
class TableDataset;
}

namespace core::modules::plan {

// What the plan-row rules read besides the row: the values a row copies
// from its maintenance kind (PlanItemRules::kindCopies, through the kinds'
// look-up cursor) and the parameters' switches. Each is read at every use,
// so a plan view sees what another workstation saved meanwhile; while a Hold
// lives (the planning run filling a machine's rows, which writes neither the
// kinds nor the parameters), each is read once and the later rows take what
// was read for the first.
class HeldReads
{
public:
    class Hold
    {
    public:
        explicit Hold(HeldReads &reads);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        HeldReads &m_reads;
    };

    // The kind's values in the order of kindCopies; none when the kinds have
    // no such key.
    std::optional<QVariantList> kind(data::TableDataset &kinds, const QString &name);
    // The parameters' switch; false without a parameters row.
    bool parameter(data::TableDataset &parameters, const QString &name);

private:
    static std::optional<QVariantList> readKind(data::TableDataset &kinds, const QString &name);
    static bool readParameter(data::TableDataset &parameters, const QString &name);

    int m_holds = 0;
    QHash<QString, std::optional<QVariantList>> m_kinds;
    QHash<QString, bool> m_parameters;
};

} // namespace core::modules::plan
