#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <optional>

namespace core::db {
class Connection;
}

namespace statistics::mtbf {

// How a file of available hours is read: the file, which columns hold the group key,
// the day and the hours, the first data row, the date format and the decimal
// separator. Stored as a small JSON file:
//   {"file": "/data/hours.csv", "separator": ";", "firstRow": 2, "dateFormat": "dd.MM.yyyy", "decimal": ",",
//    "columns": {"group": 1, "date": 2, "hours": 3}}
// (rows and columns counted from 1).
struct ImportSpec
{
    QString sourceFile;
    QChar separator = u';';
    int firstRow = 1;
    QString dateFormat = QStringLiteral("dd.MM.yyyy");
    QChar decimal = u',';
    int groupColumn = 1;
    int dateColumn = 2;
    int hoursColumn = 3;

    // Throws std::runtime_error with the reason for a spec that cannot be read.
    static ImportSpec fromJson(const QByteArray &json);
    // The description as fromJson reads it back.
    QByteArray toJson() const;
    static ImportSpec load(const QString &path);
};

enum class ImportGroup { SkMod, Typ3 };

// Param.MTBFpath: its first character the grouping ("1": Typ3), then ";" and
// the path of the stored spec.
struct StoredImport
{
    ImportGroup group = ImportGroup::SkMod;
    QString specPath;
    static StoredImport of(const QString &setting);
    // The setting again: "0;" (SkMod) or "1;" (Typ3) and the path.
    QString setting() const;
};

struct ImportOutcome
{
    int imported = 0;   // day rows written
    QStringList errors; // "Řádek 4: ..." per refused line
    // The machines written and the first and last day written: what the
    // failure totals are recomputed over afterwards.
    QStringList machines;
    QDate firstDay;
    QDate lastDay;
};

// Available hours per machine group and day read from a CSV file and written
// to every machine of the group (by its Typ3 or SkMod), one transaction per
// file: a line that cannot be read, or whose hours are not below 24, is
// reported and left out; the others are written.
class AvailableTimeImport
{
    Q_DECLARE_TR_FUNCTIONS(statistics::AvailableTimeImport)

public:
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;
    static constexpr qint64 maxSpecSize = 64 * 1024;

    explicit AvailableTimeImport(core::db::Connection &connection);

    // Throws std::runtime_error when the file cannot be read at all.
    ImportOutcome run(const QString &csvPath, const ImportSpec &spec, ImportGroup group);
    ImportOutcome runText(const QByteArray &text, const ImportSpec &spec, ImportGroup group);

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::mtbf
