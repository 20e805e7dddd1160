#pragma once

#include "core/schema/TableDef.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace machines::diagnostics {

// "Advanced data export" of readings: a workbook with the sheet's caption, two
// header lines, the column titles and the rows, and a line chart without a
// legend of one column (the state) over another (the date).
class ReadingChartExport
{
public:
    struct Sheet
    {
        QString title;           // the sheet's name and caption row
        QStringList headerLines; // the machine, the period
        QStringList columns;     // titles
        std::vector<QVariantList> rows;
        int categoryColumn = -1; // the dates
        int valueColumn = -1;    // the charted values
        QString seriesName;
    };

    // A value read from the readings' table as its cell takes it: a date or a
    // date and time the database gives as text (SQLite) becomes one, so the
    // chart spaces the readings by their dates.
    static QVariant cellValue(const QVariant &stored, core::schema::FieldType type);

    // Throws std::runtime_error when the workbook cannot be written.
    static void write(const QString &path, const Sheet &sheet);
};

} // namespace machines::diagnostics
