#pragma once

#include <QString>

namespace core::data {
class TableDataset;
}

namespace stock {

// The scanner field of a stock document form: a scanner types a material code
// like a keyboard; each code found in the catalogue adds one unit of that
// material to the document's lines (a new line with quantity 1, or one more
// on the line being edited or on the first line of the material).
class ScannerInput
{
public:
    // lines: the document's lines; quantity: the form's quantity field;
    // code: the lines' material code field.
    ScannerInput(core::data::TableDataset &lines, QString quantity,
                 QString code = QStringLiteral("KodPol"));

    // The field's text without blanks, control characters and line breaks.
    static QString codeOf(const QString &text);
    // What a scanner field held a moment ago and holds now: a text still
    // there with the same first three characters was never read as a code.
    static bool isLeftover(const QString &before, const QString &now);

    // Whether the key released in the field ends a code: every key, or with
    // codes ended by Enter (UisParam.JeSnimacEnter) only Enter and line feed.
    static bool ends(int key, bool endedByEnter);

    // Applies a scan of the field's text; true when the code was a material
    // (the field is then emptied), false leaves the text for more keys.
    bool scan(const QString &text);

private:
    bool known(const QString &code) const;
    void apply(const QString &code);

    core::data::TableDataset &m_lines;
    QString m_quantity;
    QString m_code;
};

} // namespace stock
