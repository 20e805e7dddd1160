#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace failures {

// Where the import wizard takes a failure report's material from: the first
// row of data and, for each field of the material, its column. A user keeps
// it in a file of his own (a mapping file) to use it again.
struct MaterialImportMapping
{
    // A field of the report's material and its column (1 is "A").
    struct Column
    {
        QString field;
        int column = 0;
    };

    int firstRow = 2;
    QList<Column> columns;

    // The fields a column can be mapped to, in the order they are stored.
    static const QStringList &targets();

    // False when the file cannot be written.
    bool save(const QString &path) const;
    // nullopt when the file holds no mapping; fields the import does not
    // know and letters that name no column are left out.
    static std::optional<MaterialImportMapping> load(const QString &path);

    // "B" → 2, "aa" → 27; 0 for a text that names no column of a sheet.
    static int columnOf(const QString &letters);
    // 2 → "B".
    static QString lettersOf(int column);
};

} // namespace failures
