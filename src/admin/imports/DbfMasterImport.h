#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace core::data {
class TableDataset;
}
namespace core::log {
class VypisLog;
}

namespace admin::imports {

// The records of a dBASE file: its column names and the values of each
// record by column (null where a value is empty).
struct DbfRecords
{
    QStringList columns;
    QByteArray types;  // each column's dBASE type: 'C', 'N', 'F', 'L', 'D', ...
    QList<int> widths; // each column's width in characters
    QList<QVariantList> rows;
};
// Texts decoded in the workstation's code page for imported files (1250
// unless chosen otherwise). Empty optional when the file is no readable
// dBASE table.
std::optional<DbfRecords> readDbf(const QString &path, bool utf8 = false);

// Which fields of a master table a dBASE file fills and how a record is found.
struct DbfTarget
{
    QStringList fields;       // the importable fields; the key among them
    QString key;              // "EvidCislo"
    QString keyWhenEmpty;     // the field matched when the key has no value
    QStringList neverWritten; // numbered by the database ("Kod")
    QString newRecordLog;     // " importován nový stroj č. - "
    QString errorLog;         // "Chyba importu stroje: "
};
const DbfTarget &machineDbfTarget();
const DbfTarget &partnerDbfTarget();
const DbfTarget &materialDbfTarget();

// Imports or updates master records from a dBASE file whose column names are
// the fields' names (the first ten letters, in any letter case): a record
// whose key is stored gets the file's non-empty values (its key kept), a new
// key adds a record and a log line. Written through the table's shared
// dataset, so its defaults, checks and journal run; the whole file is one
// transaction, and a record that fails stops the run with the records before
// it kept and a log line naming it.
class DbfMasterImport
{
    Q_DECLARE_TR_FUNCTIONS(admin::imports::DbfMasterImport)

public:
    struct Result
    {
        int added = 0;
        int updated = 0;
        int stoppedAtRecord = 0; // 0: every record was read
    };
    // Run on a record just added (the dataset stands on it, posted).
    using AfterAdd = std::function<void(core::data::TableDataset &target)>;

    DbfMasterImport(core::data::TableDataset &target, const DbfTarget &fields,
                    core::log::VypisLog &log);
    void setAfterAdd(AfterAdd afterAdd) { m_afterAdd = std::move(afterAdd); }
    void setProgress(std::function<void(int percent)> progress)
    {
        m_progress = std::move(progress);
    }

    Result run(const DbfRecords &records);

    // A column's name as it matches a field: upper case, ten letters.
    static QString matchName(const QString &name) { return name.toUpper().left(10); }

private:
    bool stored(const QString &field, const QVariant &value) const;
    void write(const QStringList &fields, const QVariantList &values, bool adding);

    core::data::TableDataset &m_target;
    const DbfTarget &m_fields;
    core::log::VypisLog &m_log;
    AfterAdd m_afterAdd;
    std::function<void(int)> m_progress;
};

} // namespace admin::imports
