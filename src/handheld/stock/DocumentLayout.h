#pragma once

#include <QHash>
#include <QString>

namespace handheld::stock {

// How the document screen looks for a kind: which entry fields it shows and
// the widths of the row grid's columns (0 hides a column).
struct DocumentLayout
{
    bool skladKam = false;  // target store (transfer)
    bool evidCislo = false; // machine (issue)
    bool naklStred = false; // cost centre (receipt, issue)
    bool vs = false;        // variable symbol (receipt)
    bool priceEditable = false;
    QHash<QString, int> columnWidths;

    static DocumentLayout forKind(const QString &kind);
};

} // namespace handheld::stock
