#pragma once

#include <QString>
#include <QVariantList>

namespace core::data {
class Dataset;
}

namespace statistics::workload {

// A condition of a grouped read with "?" for each bound value; empty: all.
struct SqlCondition
{
    QString sql;
    QVariantList values;

    bool isEmpty() const { return sql.isEmpty(); }
    // " AND (…)", or nothing for an empty condition.
    QString andClause() const;
    // Both conditions required.
    SqlCondition operator&&(const SqlCondition &other) const;

    // The filter text a source dataset shows, compiled with bound values;
    // empty when it is not filtered. Throws when the text is no filter.
    static SqlCondition ofFilter(const core::data::Dataset &source);
    // The machines a user may see: an administrator all of them, anyone else
    // only those his machine rights (StrojeRights) name, so a user without
    // rights sees nothing.
    static SqlCondition machineRights(int userCode, bool administrator,
                                      const QString &machineColumn);
};

} // namespace statistics::workload
