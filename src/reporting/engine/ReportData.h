#pragma once

#include <QString>
#include <QVariant>

namespace reporting {

// The rows a report walks: a dataset, a memory table or anything that can go
// through its rows twice (the engine counts the pages first, then paints).
class ReportData
{
public:
    virtual ~ReportData() = default;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // The position among the rows, for going back to a row already passed.
    virtual int row() const = 0;
    virtual void seek(int row) = 0;
    // The value of a field of the current row; null when empty or unknown.
    virtual QVariant value(const QString &field) const = 0;
    // The value as the report shows it, by the display format or the field's own.
    virtual QString displayText(const QString &field, const QString &format) const = 0;
};

} // namespace reporting
