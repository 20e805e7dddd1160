/*
 * Turns the rows of a spreadsheet into HlaseniMat records of one report. The overload taking a
 * path loads the sheet and hands it to the other one, which gathers each row's mapped cells as
 * text, converts them, looks codes up in MatCis and inserts the result. Lookups and inserts run
 * inside one SaveScope committed after the last row, so an exception on the way leaves before the
 * commit.
 */
#include "failures/register/ReportMaterialWizardImport.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "failures/register/ReportMaterialImport.h"

#include <QHash>
#include <QVariantMap>

#include <optional>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString code = QStringLiteral("KodMat");
const QString otherCode = QStringLiteral("JinyKodMat");

// Fields parsed to a number before they are bound; the other targets are stored as the cell's
// text.
bool numeric(const QString &field)
{
    return field == u"Mnozstvi"_s || field == u"RealMnozstvi"_s;
}

// The catalogue's value for a key; nullopt when no material has the key.
std::optional<QVariant> catalogue(const core::db::Connection &connection, const QString &sql,
                                  const QString &key)
{
    const std::unique_ptr<core::db::ResultRows> rows = connection.select(sql, {key});
    // Only the first row counts, so with several matches the query's own ORDER BY decides. A
    // material found with a null column still gives a filled optional, which keeps it apart from
    // an unknown key.
    if (!rows->next())
        return std::nullopt;
    return rows->value(0);
}

} // namespace

ReportMaterialWizardImport::ReportMaterialWizardImport(core::db::Connection &connection,
                                                       core::services::XlsxLimits limits)
    : m_connection(connection)
    , m_limits(limits)
{
}

ReportMaterialWizardImport::Result
ReportMaterialWizardImport::run(int porHlas, const QString &path,
                                const MaterialImportMapping &mapping)
{
    try {
        return run(porHlas, core::services::XlsxSheet::readFirst(path, m_limits), mapping);
    } catch (const core::services::XlsxError &error) {
        // A workbook that cannot be read has no row to name, so its text is passed on without one.
        throw MaterialImportError(error.what());
    }
}

ReportMaterialWizardImport::Result
ReportMaterialWizardImport::run(int porHlas, const core::services::XlsxSheet &sheet,
                                const MaterialImportMapping &mapping)
{
    // Each row is worked through in the order of this list, not of the sheet's columns, which
    // decides whose value stands when both codes are filled.
    const QStringList &fields = MaterialImportMapping::targets();
    Result result;
    core::db::SaveScope scope(m_connection);
    for (int row : sheet.rows()) {
        if (row < mapping.firstRow)
            continue;
        QHash<QString, QString> cells;
        bool filled = false;
        for (const MaterialImportMapping::Column &column : mapping.columns) {
            // This check lets only names from targets() into cells, and so into the column list of
            // the INSERT.
            if (column.column < 1 || !fields.contains(column.field))
                continue;
            const QString cell = sheet.cell(row, column.column).trimmed();
            cells.insert(column.field, cell);
            filled = filled || !cell.isEmpty();
        }
        if (!filled)
            continue;
        const auto failure = [row](const QString &why) {
            return MaterialImportError(tr("Řádek %1: %2").arg(row).arg(why).toStdString());
        };
        try {
            QVariantMap values;
            // A code the catalogue does not know marks the row; a later field
            // of the row that writes the marked field clears the mark.
            bool codeUnknown = false;
            bool otherUnknown = false;
            for (const QString &field : fields) {
                if (!cells.contains(field))
                    continue;
                const QString cell = cells.value(field);
                // An empty cell writes nothing: it leaves what a code brought.
                if (cell.isEmpty())
                    continue;
                if (numeric(field)) {
                    const std::optional<double> number = ReportMaterialImport::numberOf(cell);
                    if (!number)
                        throw failure(tr("%1 \"%2\" není číslo").arg(field, cell));
                    values.insert(field, *number);
                    continue;
                }
                values.insert(field, cell);
                // With both codes filled, the later one in targets() prevails. Say KodMat "A"
                // comes first and brings "X", then JinyKodMat holds "Y", found under "B": "Y"
                // replaces "X", "B" replaces "A", and the row is stored as B with Y. Had "A" been
                // unknown, the row would still be stored, with the text about "A" left in told.
                if (field == code) {
                    codeUnknown = false;
                    const std::optional<QVariant> other = catalogue(
                        m_connection, u"SELECT JinyKodMat FROM MatCis WHERE KodMat = ?"_s, cell);
                    otherUnknown = !other;
                    if (other)
                        values.insert(otherCode, *other);
                    else
                        result.told.append(
                            tr("Kód materiálu (KodMat) \"%1\" není v číselníku materiálu!")
                                .arg(cell));
                } else if (field == otherCode) {
                    otherUnknown = false;
                    const std::optional<QVariant> known =
                        catalogue(m_connection,
                                  u"SELECT KodMat FROM MatCis WHERE JinyKodMat = ? "
                                  "ORDER BY KodMat"_s,
                                  cell);
                    // The mark lies on the field the lookup could not fill, here the code, so a
                    // KodMat cell handled afterwards can still settle it.
                    codeUnknown = !known;
                    if (known)
                        values.insert(code, *known);
                    else
                        result.told.append(
                            tr("Jiný kód (JinyKodMat) \"%1\" není v číselníku materiálu!")
                                .arg(cell));
                }
            }
            if (codeUnknown || otherUnknown) {
                ++result.leftOut;
                continue;
            }
            // Reached, for example, by a row with only a quantity filled. Unlike an unknown code,
            // this ends the import.
            if (values.value(code).toString().isEmpty())
                throw failure(tr("chybí kód materiálu"));
            // The columns are the fixed field names above, never a cell's text.
            QStringList columns{u"PorHlas"_s};
            QVariantList bound{porHlas};
            // Names and values are appended in step, so each placeholder meets its own value.
            // KodMat and Mnozstvi give the columns PorHlas, KodMat, Mnozstvi and the placeholders
            // "?, ?, ?".
            for (auto value = values.cbegin(); value != values.cend(); ++value) {
                columns.append(value.key());
                bound.append(value.value());
            }
            m_connection.exec(u"INSERT INTO HlaseniMat ("_s + columns.join(u", "_s)
                                  + u") VALUES ("_s
                                  + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s,
                              bound);
            ++result.rows;
        } catch (const core::db::DbError &error) {
            // Failed lookups arrive here too, not just a failed INSERT.
            throw failure(QString::fromUtf8(error.what()));
        }
    }
    scope.commit();
    return result;
}

} // namespace failures
