#pragma once

#include "core/services/xlsx/XlsxLimits.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <stdexcept>

namespace core::services {

// A workbook that cannot be read (missing, not a workbook, damaged).
class XlsxError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The cells of a workbook's first worksheet as the workbook stores them, as
// text: shared and inline strings resolved, numbers as written, booleans
// "True" / "False". Rows and columns count from 1 ("E8" is row 8, column 5).
// A cell lies on the grid a worksheet has (rows up to 1,048,576, columns up
// to XFD) and inside the range the sheet declares as its dimension; a file
// that says otherwise is refused, so no reader walks rows nobody wrote.
class XlsxSheet
{
    Q_DECLARE_TR_FUNCTIONS(XlsxSheet)

public:
    // Reads the first worksheet of the .xlsx file; throws XlsxError, also for a
    // workbook that would unpack beyond the limits.
    static XlsxSheet readFirst(const QString &path, const XlsxLimits &limits = {});

    QString cell(int row, int column) const { return m_cells.value(key(row, column)); }
    // The last row holding a cell.
    int lastRow() const { return m_lastRow; }
    // The rows holding a cell, ascending: what a reader walks.
    const QList<int> &rows() const { return m_rows; }

    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 16'384;

    // "E" → 5, "AA" → 27; 0 for no letters or more than three.
    static int columnNumber(QStringView reference);

private:
    static qint64 key(int row, int column) { return qint64(row) << 20 | column; }

    QHash<qint64, QString> m_cells;
    QList<int> m_rows;
    int m_lastRow = 0;
};

} // namespace core::services
