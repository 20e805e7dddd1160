#pragma once

#include "core/services/xlsx/XlsxLimits.h"

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace core::modules {
class TDMrep;
}

namespace core::modules::rep {

// The import stopped at a row it could not take; earlier rows stay imported.
class ImportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Updates machines (TDMrep::tblStroje) from a workbook of one installation:
// field names in row 7, data from row 8; column A the machine number (the
// key), E its Str02 and F its Str03. Rows of unknown machines are left out;
// every machine whose Str02 is written is listed in TDMrep::memStroje.
class MachineClassificationImport
{
    Q_DECLARE_TR_FUNCTIONS(MachineClassificationImport)

public:
    static constexpr int firstDataRow = 8;
    static constexpr int keyColumn = 1;
    static constexpr int str02Column = 5;
    static constexpr int str03Column = 6;
    // The workbook's name in the base folder.
    static inline const QString fileName = QStringLiteral("Machine_classification.xlsx");

    // Imports the workbook; answers the number of machines updated. Throws
    // ImportError at the first row that cannot be stored (or an unreadable
    // workbook, or one that unpacks beyond the limits).
    static int run(TDMrep &rep, const QString &path, const services::XlsxLimits &limits = {});
};

} // namespace core::modules::rep
