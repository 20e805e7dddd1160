#pragma once

#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace stock::catalogue {

// The filter of a stock-level list: the opener's filter, kept as the list
// was shown, under the user's own. The user's filter only narrows the
// opener's, and dropping it gives the opener's back as it was.
class StockLevelFilter
{
public:
    explicit StockLevelFilter(QString base = {})
        : m_base(std::move(base))
    {
    }

    // Takes the dataset's filter as the opener left it (none when unfiltered).
    void keepBase(const core::data::Dataset &levels);
    const QString &base() const { return m_base; }

    // "(base) AND user", the user's filter alone without a base, the base
    // alone without a user filter.
    QString combined(const QString &user) const;
    // Puts the combined filter on the dataset; filtering stays on only while
    // there is a text.
    void apply(core::data::Dataset &levels, const QString &user) const;

private:
    QString m_base;
};

// The per-store list's red rows: the material's quantity over all stores
// below its overall minimum; no minimum counts as 0.
bool belowOverallMinimum(const QVariant &quantity, const QVariant &minimum);

} // namespace stock::catalogue
