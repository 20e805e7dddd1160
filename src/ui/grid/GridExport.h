#pragma once

#include "core/schema/TableDef.h"
#include "ui/grid/GridColumns.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace ui::grid {

// One export of a dataset over a grid's columns, as the export wizard
// chooses it: an Excel workbook (the kit's writer, numbers as they are
// stored) or a text file of lines separated by ";" in UTF-8: a title line,
// then one line per record; dates day.month.year without leading zeros,
// times with ":", decimal comma, yes/no as "True"/"False", zero numbers and
// empty values as empty fields, a field holding ";", a quote or a line break
// in double quotes, a text beginning with "=", "+", "-", "@", a tab or a
// carriage return after an apostrophe, so no spreadsheet runs it as a formula.
struct GridExport
{
    // Besides the workbook and the text, the further formats a screen may
    // offer (see GridExportFormats.h).
    enum class Format {
        Xlsx,
        Text,
        Html,
        Xml,
        Json,
        Sql,
        Rtf,
        Pdf,
        Odt,
        Dif,
        Sylk,
        Ldif,
        Dbf,
        Clipboard
    };

    Format format = Format::Xlsx;
    QString path;
    // The fields of the columns written, in the columns' order; empty: every
    // visible column.
    QStringList fields;
    // Lines written above the column titles (a workbook's merged over the
    // columns).
    QStringList headerLines;

    // The file's suffix; none for the clipboard.
    static QString suffixOf(Format format);
    // The path with the format's suffix in place of its own.
    static QString withSuffix(const QString &path, Format format);

    // Throws std::runtime_error when the file cannot be written.
    void write(core::data::Dataset &dataset, const GridColumns &columns) const;
    // A text field as the text format writes it; exposed for the rules.
    static QString textOf(const QVariant &value, core::schema::FieldType type);
};

} // namespace ui::grid
