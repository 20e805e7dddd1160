#pragma once

#include "ui/grid/GridColumns.h"

#include <QString>
#include <QStringList>

namespace core::data {
class Dataset;
}

namespace ui::grid {

// Writes a dataset as a grid shows it (its visible columns, titles first) to
// an Excel workbook. Cells follow the program's rules: float and currency
// numbers rounded to the currency decimals (2 to 5) with the format "0.00",
// texts never read as formulas (a leading "=" or "-" with a function name
// gets a blank in front) and text fields formatted "@", rich text written as
// its plain text, pictures placed on the sheet with rows at most 400 pixels
// high. Columns are as wide as their longest value (at most 60 characters);
// a text longer than a cell holds (32,767 characters) is cut there.
class GridExcelExport
{
public:
    struct Options
    {
        bool fieldMask = true;          // numbers of float and currency fields rounded
        bool exportBlankValues = false; // empty cells are written too
        int currencyDecimals = 2;       // Param.CurrencyDecimals
        QString sheetName;              // empty: the library's own
        // Lines above the titles, each merged over the columns, bold and
        // underlined; the titles follow them.
        QStringList headerLines;
    };

    explicit GridExcelExport(Options options);

    // Throws std::runtime_error when the workbook cannot be written; the file
    // at path is then left as it was. Returns how many texts were cut.
    int exportDataset(const QString &path, core::data::Dataset &dataset,
                      const GridColumns &columns) const;

    // The text a float cell holds after rounding; exposed for the rules.
    QString roundedNumberText(double value) const;
    // A text that would start a formula gets a blank in front.
    static QString guardedText(const QString &text);

private:
    Options m_options;
};

} // namespace ui::grid
