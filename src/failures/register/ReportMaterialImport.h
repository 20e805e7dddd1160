#pragma once

#include "core/services/xlsx/XlsxLimits.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace core::db {
class Connection;
}
namespace core::services {
class XlsxSheet;
}

namespace failures {

// An import that stopped: its message names the spreadsheet row; nothing of
// the file was stored.
class MaterialImportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// "Import XLSX" of a failure report's material: the first sheet of a
// workbook read within the workbook limits, row 1 a header, then one row a
// material: A module, B quantity, C name, D the material's other code
// (JinyKodMat; a row without it is skipped), E a length the quantity is
// multiplied by (the note then says "<B> * <E>"), F the unit of a material
// the row adds. An other code the catalogue does not know adds the material
// (code and other code alike, named from C) for a user who may edit the
// catalogue; a later row with the same code finds it. The report's rows
// and the catalogue's new materials are one transaction: any error undoes
// the whole file.
class ReportMaterialImport
{
    Q_DECLARE_TR_FUNCTIONS(failures::ReportMaterialImport)

public:
    struct Result
    {
        int rows = 0;
        // The materials added to the catalogue, as the notice names them:
        // other code, then name.
        QList<std::pair<QString, QString>> added;
    };

    ReportMaterialImport(core::db::Connection &connection, bool mayAddMaterial,
                         core::services::XlsxLimits limits = {});

    // Throws MaterialImportError, the workbook's errors included.
    Result run(int porHlas, const QString &path);
    Result run(int porHlas, const core::services::XlsxSheet &sheet);

    // A cell's number in the import's formats: "," or "." before the
    // decimals, blanks and no-break spaces between thousands; an empty cell
    // is 0. nullopt when it is no number.
    static std::optional<double> numberOf(const QString &cell);
    // A number as the note shows it: decimals after ",".
    static QString noteText(double value);

private:
    core::db::Connection &m_connection;
    bool m_mayAddMaterial;
    core::services::XlsxLimits m_limits;
};

} // namespace failures
