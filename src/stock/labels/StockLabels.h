#pragma once

#include "stock/registers/DocumentCorrections.h"

#include <QList>
#include <QString>

namespace core::db {
class Connection;
}

namespace stock::labels {

// What one stock label shows: the material's code (also as its code
// image), name and location.
struct Label
{
    QString code;
    QString name;
    QString location;
    friend bool operator==(const Label &, const Label &) = default;
};

// The labels of the stock subsystems, laid three across a sheet.
class StockLabels
{
public:
    static constexpr int across = 3;

    explicit StockLabels(core::db::Connection &connection);

    // PocetEtiket labels per row of the document, in the rows' order; the
    // location is the material's own (MatCis), whatever the row names.
    QList<Label> ofDocument(const registers::DocumentKey &document) const;

    // The labels as the rows of the sheet, `across` to a row, the last
    // row filled as far as the labels go.
    static QList<QList<Label>> sheetRows(const QList<Label> &labels);

private:
    core::db::Connection &m_connection;
};

} // namespace stock::labels
