#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <vector>

namespace statistics::planfulfilment {

// A condition over one table's own columns with "?" for each bound value, as
// the lists' compiled filters give it; empty: every row.
struct SourceFilter
{
    QString sql;
    QVariantList values;

    bool isEmpty() const { return sql.trimmed().isEmpty(); }
    // Every non-empty part required, each in its own brackets.
    static SourceFilter allOf(const std::vector<SourceFilter> &parts);
    // One column equal to a value.
    static SourceFilter equal(const QString &column, const QVariant &value);
    // " AND (...)" for a WHERE clause, empty for no condition.
    QString andClause() const;
};

// The empty date of the stored tables (30 December 1899); a date not after it
// counts as none.
QDateTime dayZero();

// Whole days from one moment to another, rounded halves to even.
int daysBetween(const QDateTime &from, const QDateTime &to);

// A date or date and time as a backend gives it; invalid for null.
QDateTime dateTimeOf(const QVariant &value);

} // namespace statistics::planfulfilment
