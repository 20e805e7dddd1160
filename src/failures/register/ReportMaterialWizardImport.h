#pragma once

#include "core/services/xlsx/XlsxLimits.h"
#include "failures/register/MaterialImportMapping.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}
namespace core::services {
class XlsxSheet;
}

namespace failures {

// The hidden "Import" of a failure report's material: the first sheet of a
// workbook, read within the workbook limits, from the row the user names
// on; each field of the report's material taken from the column the user
// maps to it. It adds no material to the catalogue: a code (KodMat) it
// finds brings the material's other code, an other code (JinyKodMat) brings
// the code; a row with a code the catalogue does not know is left out and
// told. Rows with no mapped cell filled are skipped. The rows are one
// transaction: an error (MaterialImportError, naming the spreadsheet row)
// undoes the whole file.
class ReportMaterialWizardImport
{
    Q_DECLARE_TR_FUNCTIONS(failures::ReportMaterialWizardImport)

public:
    struct Result
    {
        int rows = 0;    // stored
        int leftOut = 0; // with a code the catalogue does not know
        // One text a code the catalogue does not know, in the file's order.
        QStringList told;
    };

    ReportMaterialWizardImport(core::db::Connection &connection,
                               core::services::XlsxLimits limits = {});

    // Throws MaterialImportError, the workbook's errors included.
    Result run(int porHlas, const QString &path, const MaterialImportMapping &mapping);
    Result run(int porHlas, const core::services::XlsxSheet &sheet,
               const MaterialImportMapping &mapping);

private:
    core::db::Connection &m_connection;
    core::services::XlsxLimits m_limits;
};

} // namespace failures
