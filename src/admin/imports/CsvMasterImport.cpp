/*
 * Imports lines of a semicolon file into a table, adding new keys or refreshing stored ones. run()
 * loads the file and hands its bytes to runContent(), which decodes them and takes the lines in
 * batches: columnsOf() cuts a line, the stored keys decide whether it is wanted, valuesOf()
 * converts it and write() posts it. One save scope spans the whole file and is committed even when
 * a line stops the run. The encoding and the callbacks must be set before the run they are meant
 * for.
 */
#include "admin/imports/CsvMasterImport.h"

#include "admin/imports/ImportValues.h"
#include "admin/imports/StoredKeys.h"

#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/data/WalkPace.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "core/text/CodePage1250.h"

#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

// The types whose size valuesOf() treats as a limit on the text's length.
bool isText(core::schema::FieldType type)
{
    using core::schema::FieldType;
    return type == FieldType::String || type == FieldType::WideString
        || type == FieldType::NullString;
}

} // namespace

// Takes the first index in the table's order whose leading field has this name, ignoring case.
// With no such index for Kod in a table T, the result is "SELECT COUNT(*) FROM T WHERE Kod = ?".
QString storedCountSql(const core::schema::TableDef &table, const QString &field)
{
    const QString count = u"SELECT COUNT(*) FROM %1 WHERE "_s.arg(table.name);
    for (const core::schema::IndexDef &index : table.indices)
        if (!index.fields.empty()
            && index.fields.front().field.compare(field, Qt::CaseInsensitive) == 0)
            return count + core::schema::keyEquals(table.name, index.name);
    return count + field + u" = ?"_s;
}

CsvMasterImport::CsvMasterImport(core::data::TableDataset &target, CsvLayout layout,
                                 core::log::VypisLog &log)
    : m_target(target)
    , m_layout(std::move(layout))
    , m_log(log)
{
}

CsvMasterImport::Result CsvMasterImport::run(const QString &path, Mode mode)
{
    QFile file(path);
    // A missing file has size 0, passes the size test and then fails to open, so it is reported
    // like one that is too large.
    if (file.size() > maxFileBytes || !file.open(QIODevice::ReadOnly))
        return {.opened = false};
    return runContent(file.readAll(), mode);
}

// Returns one text for each layout column, so callers can index by column without checking the
// line's length. With three columns, "A;B" gives "A" and two empty texts, since no semicolon
// follows B. "A;B;C;D" gives A, B and "C;D", or a plain C when the last column does not take the
// rest.
QStringList CsvMasterImport::columnsOf(const QString &line) const
{
    const QStringList parts = line.split(u';');
    const qsizetype count = qsizetype(m_layout.columns.size());
    QStringList columns;
    columns.reserve(count);
    for (qsizetype k = 0; k + 1 < count; ++k)
        columns.append(k + 1 < parts.size() ? parts.at(k) : QString());
    if (parts.size() >= count)
        columns.append(m_layout.lastColumnTakesRest ? parts.mid(count - 1).join(u';')
                                                    : parts.at(count - 1));
    else
        columns.append(QString());
    return columns;
}

bool CsvMasterImport::valuesOf(int lineNumber, const QStringList &columns,
                               std::vector<QVariant> &values) const
{
    using Kind = ImportColumn::Kind;
    // The caller reuses the vector from line to line; this clears the previous line's values. A
    // column with no text stays null, which write() later handles by the column's whenEmpty.
    values.assign(m_layout.columns.size(), QVariant());
    for (size_t i = 0; i < m_layout.columns.size(); ++i) {
        const ImportColumn &column = m_layout.columns[i];
        const QString &text = columns.at(qsizetype(i));
        if (text.isEmpty())
            continue;
        // Logs the reason with a column number counted from 1 and returns false, so a case can
        // pass the refusal straight on.
        const auto refuse = [&](const QString &why) {
            m_log.append(
                tr("Řádek %1, sloupec %2 (%3): ").arg(lineNumber).arg(i + 1).arg(column.field)
                + why);
            return false;
        };
        switch (column.kind) {
        case Kind::Text: {
            // A field the table does not know, one that is not text or one of size 0 has no length
            // to check against.
            const core::schema::FieldDef *def = m_target.table().field(column.field);
            if (def && isText(def->type) && def->size > 0 && text.size() > def->size)
                return refuse(tr("text \"%1\" je delší než %2 znaků.").arg(text).arg(def->size));
            values[i] = text;
            break;
        }
        // The amount travels as its whole number of units, and write() builds the money value from
        // it again, without passing through floating point.
        case Kind::Money:
            if (const auto money = ImportValues::money(text))
                values[i] = QVariant::fromValue(money->units());
            else
                return refuse(tr("částku \"%1\" nelze přečíst.").arg(text));
            break;
        case Kind::Number:
            if (const auto number = ImportValues::number(text))
                values[i] = *number;
            else
                return refuse(tr("číslo \"%1\" nelze přečíst.").arg(text));
            break;
        case Kind::Integer:
            if (const auto integer = ImportValues::integer(text))
                values[i] = *integer;
            else
                return refuse(tr("celé číslo \"%1\" nelze přečíst.").arg(text));
            break;
        case Kind::Date:
            if (const auto date = ImportValues::date(text))
                values[i] = *date;
            else
                return refuse(tr("datum \"%1\" nelze přečíst.").arg(text));
            break;
        }
    }
    return true;
}

void CsvMasterImport::write(const QStringList &columns, const std::vector<QVariant> &values,
                            Mode mode)
{
    using WhenEmpty = ImportColumn::WhenEmpty;
    if (mode == Mode::Add) {
        m_target.append();
    } else {
        // Editing needs the dataset to stand on the record, so it is looked up by the key. A key
        // that is not found leaves the dataset unedited.
        if (!m_target.locate(m_layout.columns.front().field, {values.front()}))
            return;
        m_target.edit();
    }
    // A refresh starts at column 1: the key in column 0 found the record and is not written again.
    for (size_t i = mode == Mode::Add ? 0 : 1; i < m_layout.columns.size(); ++i) {
        const ImportColumn &column = m_layout.columns[i];
        // Unless the column asks for an empty text, the field is left alone: a new record keeps
        // its default and a refreshed one its stored value.
        if (values[i].isNull()) {
            if (column.whenEmpty == WhenEmpty::WriteEmpty)
                m_target[column.field] = QString();
        } else if (column.kind == ImportColumn::Kind::Money) {
            m_target[column.field].setValue(
                core::services::Money::fromUnits(values[i].value<qint64>()));
        } else {
            m_target[column.field] = values[i];
        }
    }
    m_target.post();
    // Called after the post, when the record is already in the table.
    if (mode == Mode::Add && m_afterAdd)
        m_afterAdd(columns);
}

CsvMasterImport::Result CsvMasterImport::runContent(const QByteArray &content, Mode mode)
{
    using WhenEmpty = ImportColumn::WhenEmpty;
    const QString text = m_encoding == Encoding::Cp1250 ? core::text::decodeCp1250(content)
                                                        : QString::fromUtf8(content);
    // A file ending in a line break yields one more, empty line; the key column's SkipLine drops
    // it.
    const QStringList lines = text.split(u'\n');
    Result result;
    if (!m_target.isActive())
        m_target.open();
    core::db::Connection &connection = m_target.connection();
    StoredKeys keys(connection, m_target.table(), m_layout.columns.front().field);
    core::data::WalkPace pace;
    {
        // Grids and editors on the target are told once, when the run ends.
        const core::data::ViewHold hold({&m_target});
        // Declared after the hold, so it is closed first and the views are told when the writing
        // is over.
        core::db::SaveScope file(connection);
        std::vector<QVariant> values;
        std::vector<QStringList> batch;
        // Line 1 is the header. The lines are read a batch at a time, so
        // one statement tells which of their keys are stored.
        for (qsizetype start = 1; start < lines.size() && result.stoppedAtLine == 0;
             start += StoredKeys::batchSize) {
            // One past the batch's last line. With batches of 2 and five lines after the header,
            // the indexes would go 1-2, 3-4 and 5.
            const qsizetype end = std::min(lines.size(), start + StoredKeys::batchSize);
            batch.clear();
            QStringList batchKeys;
            for (qsizetype n = start; n < end; ++n) {
                QString line = lines.at(n);
                // Lines ending in CR LF keep the CR after the split at LF; it would otherwise
                // become part of the last column.
                if (line.endsWith(u'\r'))
                    line.chop(1);
                batch.push_back(columnsOf(line));
                if (!batch.back().front().isEmpty())
                    batchKeys.append(batch.back().front());
            }
            // Must come before the second loop, which asks stored() about these keys.
            keys.readBatch(batchKeys);
            for (qsizetype n = start; n < end; ++n) {
                const int lineNumber = int(n + 1);
                if (m_progress && pace.due())
                    m_progress(int(n * 100 / lines.size()));
                const QStringList &columns = batch[size_t(n - start)];
                bool skipped = false;
                // A refresh skips a line for an empty key alone; another empty SkipLine column
                // just leaves its field as stored.
                for (size_t i = 0; i < m_layout.columns.size() && !skipped; ++i)
                    skipped = m_layout.columns[i].whenEmpty == WhenEmpty::SkipLine
                        && columns.at(qsizetype(i)).isEmpty() && !(mode == Mode::Refresh && i > 0);
                if (skipped)
                    continue;
                // Adding passes over keys that are stored, refreshing over keys that are not. The
                // test stands before the conversion, so an unreadable value in a line that is not
                // wanted does not stop the run.
                if (keys.stored(columns.front()) != (mode == Mode::Refresh))
                    continue;
                if (!valuesOf(lineNumber, columns, values)) {
                    result.stoppedAtLine = lineNumber;
                    result.stoppedKey = columns.front();
                    break;
                }
                try {
                    // A record alone is one statement; with what follows from
                    // it (a stock entry) the line is a savepoint, written
                    // whole or not at all. A savepoint for every line would
                    // make each statement of a long file cost more than the
                    // one before.
                    std::optional<core::db::SaveScope> record;
                    // The function given to the scope ends an open edit and rereads the table, so
                    // the dataset does not go on holding a record that was undone.
                    if (mode == Mode::Add && m_afterAdd)
                        record.emplace(connection, [this] {
                            if (m_target.isEditing())
                                m_target.cancel();
                            m_target.refresh();
                        });
                    write(columns, values, mode);
                    if (record)
                        record->commit();
                    if (mode == Mode::Add) {
                        // The batch's keys were read before this record existed. Noting it here
                        // makes a later line with the same key count as stored, even within the
                        // same batch.
                        keys.added(columns.front());
                        ++result.added;
                    } else {
                        ++result.updated;
                    }
                } catch (const core::data::DatasetError &error) {
                    // A line without its own savepoint can arrive here still in edit. With one,
                    // the scope has already been destroyed by the time this handler runs.
                    if (m_target.isEditing())
                        m_target.cancel();
                    m_log.append(
                        tr("Řádek %1: záznam nelze uložit: %2").arg(lineNumber).arg(error.text()));
                    // A value other than 0 also ends the outer loop; the break alone would go on
                    // with the next batch.
                    result.stoppedAtLine = lineNumber;
                    result.stoppedKey = columns.front();
                    break;
                }
            }
        }
        // What was written before a stopping line stays.
        file.commit();
    }
    if (result.stoppedAtLine > 0)
        m_log.append(tr("Import se zastavil na řádku %1; řádky před ním jsou uloženy.")
                         .arg(result.stoppedAtLine));
    if (m_progress)
        m_progress(100);
    return result;
}

} // namespace admin::imports
