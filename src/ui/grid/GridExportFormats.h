#pragma once

#include "ui/grid/GridExport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace ui::grid {

// The further formats of the grid export, besides the workbook and the
// semicolon text: documents to read (HTML, RTF, PDF, OpenDocument text),
// data for other programs (XML, JSON, SQL INSERT statements, DIF, SYLK,
// LDIF, dBASE) and the clipboard. Documents show the values as the text export
// does; data formats keep them typed (ISO dates, decimal point).
namespace exportformats {

struct Column
{
    const core::data::Field *field;
    QString title;
};

// Writes every record of the dataset in the format; the record the dataset
// stood on stays current. Throws std::runtime_error when the file cannot be
// written.
void write(GridExport::Format format, const QString &path, core::data::Dataset &dataset,
           const std::vector<Column> &columns, const QStringList &headerLines);

} // namespace exportformats

} // namespace ui::grid
