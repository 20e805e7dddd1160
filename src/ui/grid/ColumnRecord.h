#pragma once

#include <QString>

#include <optional>

namespace ui::grid {

// One column of a layout file: the value of a "ColumnNNN" entry, a line of
// comma-separated "name=value" pairs. A caption holding a comma or a quote is
// written in double quotes (older files, unquoted, lose what follows a comma).
struct ColumnRecord
{
    int id = 0;
    QString fieldName;
    QString title;
    int width = 0;
    bool visible = true;
    int alignment = 0;
    bool readOnly = false;
    int titleAlignment = 0;
    std::optional<qint64> color; // only older writers stored one
    bool hasFont = false;        // the record carries the complete font chain
    int fontCharset = 1;
    qint64 fontColor = 0;
    int fontSize = 8;
    int fontHeight = -11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool inserted = false;

    // "Column000", "Column001", ...
    static QString key(int number);
    QString format() const;
    // Empty when a required pair is missing, empty or not a number.
    static std::optional<ColumnRecord> parse(const QString &value);
};

} // namespace ui::grid
