#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <optional>

namespace core::data {
class TableDataset;
}

namespace core::modules::plan {

// The values a plan row copies from its maintenance kind
// (PlanItemRules::kindCopies), read through the kinds' look-up cursor. A row
// whose kind changes reads its kind again, so a plan view sees what another
// workstation saved meanwhile; while a Hold lives (the planning run filling a
// machine's rows, with no write to the kinds in between), each kind is read
// once and the rows of the same kind take the values read for the first.
class KindDefaults
{
public:
    class Hold
    {
    public:
        explicit Hold(KindDefaults &defaults);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        KindDefaults &m_defaults;
    };

    // The kind's values in the order of kindCopies; none when the kinds have
    // no such key.
    std::optional<QVariantList> of(data::TableDataset &kinds, const QString &kind);

private:
    static std::optional<QVariantList> read(data::TableDataset &kinds, const QString &kind);

    int m_holds = 0;
    QHash<QString, std::optional<QVariantList>> m_read;
};

} // namespace core::modules::plan
