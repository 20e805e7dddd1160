/*
 * Turns file records into order rows in three passes: run() first pairs row fields with file
 * columns, then checks the material codes, and only then appends and posts row by row. The writing
 * happens inside one SaveScope that is committed after the last record, so every earlier return
 * leaves it uncommitted. Each refusal gets its text from failure().
 */
#include "purchasing/orders/OrderRowsFromDbf.h"

#include "admin/imports/DbfMasterImport.h"
#include "core/data/AfterRollback.h"
#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/TableDef.h"
#include "core/services/Money.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

// Given by the current order and the rows table, never by the file.
bool ownOfTheOrder(const QString &field)
{
    return field.compare(u"CisObj"_s, Qt::CaseInsensitive) == 0
        || field.compare(u"Por"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

OrderRowsFromDbf::OrderRowsFromDbf(core::data::TableDataset &rows)
    : m_rows(rows)
{
}

QString OrderRowsFromDbf::failure(const QVariantList &record, const QString &reason)
{
    // Names the record by its first value in file order, whichever field that is; a record without
    // values gives the prefix alone.
    QString text =
        tr("Chyba importu: ") + (record.isEmpty() ? QString() : record.first().toString());
    if (!reason.isEmpty())
        text += u"\n"_s + reason;
    return text;
}

OrderRowsFromDbf::Result OrderRowsFromDbf::run(const admin::imports::DbfRecords &records)
{
    using admin::imports::DbfMasterImport;
    // Each writable row field with the file column of its first ten letters.
    std::vector<std::pair<QString, int>> columnOf;
    for (int i = 0; i < m_rows.fieldCount(); ++i) {
        const core::data::Field &field = m_rows.fieldAt(i);
        const QString name = field.name();
        if (field.isCalculated() || field.isReadOnly() || ownOfTheOrder(name))
            continue;
        // dBASE field names hold at most ten characters, so both sides are compared in their
        // shortened form. The first matching column wins, and two fields alike in their first ten
        // letters would both read it.
        for (qsizetype c = 0; c < records.columns.size(); ++c)
            if (DbfMasterImport::matchName(records.columns.at(c))
                == DbfMasterImport::matchName(name)) {
                columnOf.emplace_back(name, int(c));
                break;
            }
    }

    // An unknown material is refused before anything is written: the rows'
    // own rule would ask in the middle of the file's transaction.
    for (const auto &[name, column] : columnOf) {
        if (name.compare(u"KodMat"_s, Qt::CaseInsensitive) != 0)
            continue;
        for (const QVariantList &record : records.rows) {
            // Empty codes and those beginning with "TXT" are free-text rows and need no entry in
            // MatCis.
            const QString code = record.value(column).toString();
            if (!code.isEmpty() && !code.startsWith(u"TXT"_s)
                && m_rows.connection()
                        .scalar(u"SELECT COUNT(*) FROM MatCis WHERE KodMat = ?"_s, {code})
                        .toInt()
                    == 0)
                return {.added = 0,
                        .error = failure(record, tr("Kód materiálu není v číselníku."))};
        }
    }

    Result result;
    // Opened only after the check, so a refused file does not open the rows.
    if (!m_rows.isActive())
        m_rows.open();
    // Declared before the scope and so destroyed after it: the hold still stands while an
    // uncommitted scope ends.
    const core::data::ViewHold hold({&m_rows});
    core::db::SaveScope file(m_rows.connection(), core::data::rereadCursors({&m_rows}));
    for (const QVariantList &record : records.rows) {
        try {
            m_rows.append();
            for (const auto &[name, column] : columnOf) {
                const QVariant value = record.value(column);
                if (value.isNull())
                    continue;
                const core::schema::FieldDef *def = m_rows.table().field(name);
                // Money takes its own type; the file holds a plain number.
                if (def && def->type == core::schema::FieldType::Currency)
                    m_rows[name].setValue(core::services::Money::fromDouble(value.toDouble()));
                else
                    m_rows[name] = value;
            }
            // A record without a material is a free-text row, as "Txt" adds.
            if (m_rows[u"KodMat"_s].asString().isEmpty()) {
                // The number has to be there since append(): row 12 becomes "TXT12".
                m_rows[u"KodMat"_s] = u"TXT"_s + QString::number(m_rows[u"Por"_s].asInt());
                m_rows[u"JeNeskl"_s] = true;
            }
            m_rows.post();
            ++result.added;
        } catch (const core::data::DatasetError &error) {
            // Reports 0, not the count so far, since the rows already posted are not committed.
            return {.added = 0, .error = failure(record, error.text())};
        } catch (const std::exception &error) {
            return {.added = 0, .error = failure(record, QString::fromUtf8(error.what()))};
        }
    }
    // A file without records arrives here too and gives 0 rows and no error.
    file.commit();
    return result;
}

} // namespace purchasing::orders
