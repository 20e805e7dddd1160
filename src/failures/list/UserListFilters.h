#pragma once

#include "core/data/FilterExpression.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace failures {

// The user's own stored filters of a list offered in its filter menu: the
// first three by the user's personal order (OsobniPor), captioned
// "[Cis] Popis", or by the first 50 characters of the filter without a
// description. Rows without a personal order are not offered.
class UserListFilters
{
public:
    struct Entry
    {
        int cis = 0;
        QString caption;
    };

    static constexpr int offered = 3;

    static std::vector<Entry> entries(const core::db::Connection &connection, int koduis,
                                      const QString &file);
    // The stored filter's number in a menu caption (accelerator marks aside);
    // 0 when the caption holds none.
    static int numberOf(QString caption);

    // One of the user's stored filters of the list with the options it was
    // stored with; none when the user has no filter of that number.
    struct Stored
    {
        QString filter;
        core::data::FilterOptions options;
        // Refers to the current day: the filter dialog must complete it.
        bool today() const { return filter.toUpper().contains(QStringLiteral("TODAY")); }
    };
    static std::optional<Stored> find(const core::db::Connection &connection, int koduis,
                                      const QString &file, int cis);
    // The user's input filter of the list (JeVstupni), if he stored one.
    static std::optional<Stored> input(const core::db::Connection &connection, int koduis,
                                       const QString &file);

private:
    // condition: the rest of the WHERE after the user and the list, bound to
    // values after those two.
    static std::optional<Stored> first(const core::db::Connection &connection,
                                       const QString &condition, const QVariantList &values);
};

} // namespace failures
