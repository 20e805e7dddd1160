/*
 * Reads the first sheet of a workbook and writes two of its columns into existing machine rows,
 * matched by key. run() refreshes the machines first, then for each matched row opens an edit,
 * notes the machine in memStroje, assigns and posts. Sheet and row failures leave as ImportError;
 * otherwise the number of updated rows is returned.
 */
#include "core/modules/rep/MachineClassificationImport.h"

#include "core/data/Field.h"
#include "core/db/DbError.h"
#include "core/modules/TDMrep.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/services/xlsx/XlsxSheet.h"

namespace core::modules::rep {

using namespace Qt::StringLiterals;

namespace {

using core::modules::tdm2::ensureOpen;

// A text too long for its field is a problem of the row, not cut silently.
void assign(data::Field &field, const QString &value, int row)
{
    // Only a positive size limits the text: with size 20, 20 characters pass and 21 throw.
    if (field.size() > 0 && value.size() > field.size())
        throw ImportError(
            MachineClassificationImport::tr("Řádek %1: hodnota \"%2\" je delší než %3 znaků.")
                .arg(row)
                .arg(value)
                .arg(field.size())
                .toStdString());
    // An empty cell clears the field to null; it does not keep the old value.
    field = value.isEmpty() ? QVariant() : QVariant(value);
}

} // namespace

int MachineClassificationImport::run(TDMrep &rep, const QString &path,
                                     const services::XlsxLimits &limits)
{
    services::XlsxSheet sheet;
    try {
        sheet = services::XlsxSheet::readFirst(path, limits);
    } catch (const services::XlsxError &error) {
        throw ImportError(error.what());
    }
    data::TableDataset &machines = rep.tblStroje;
    ensureOpen(machines);
    machines.refresh();
    ensureOpen(rep.memStroje);
    int updated = 0;
    for (const int row : sheet.rows()) {
        if (row < firstDataRow)
            continue;
        const QString key = sheet.cell(row, keyColumn).trimmed();
        // Rows with a blank or unknown key are passed over without an error and are not counted.
        if (key.isEmpty() || !machines.findKey({key}))
            continue;
        try {
            machines.edit();
            rep.memStroje.append();
            rep.memStroje[u"EvidCislo"_s] = machines[u"EvidCislo"_s].value();
            rep.memStroje.post();
            assign(machines[u"Str02"_s], sheet.cell(row, str02Column), row);
            assign(machines[u"Str03"_s], sheet.cell(row, str03Column), row);
            machines.post();
        } catch (const ImportError &) {
            // Messages from assign() already name the row, so they go on unchanged, without the
            // prefix added below. Cancelling ends the open edit; rows posted earlier are not
            // undone here.
            machines.cancel();
            throw;
        } catch (const std::exception &error) {
            machines.cancel();
            throw ImportError(
                tr("Řádek %1: %2").arg(row).arg(QString::fromUtf8(error.what())).toStdString());
        }
        ++updated;
    }
    return updated;
}

} // namespace core::modules::rep
