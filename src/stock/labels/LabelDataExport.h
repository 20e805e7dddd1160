#pragma once

#include "stock/labels/DbaseTable.h"
#include "stock/registers/DocumentCorrections.h"

#include <QList>
#include <QString>

namespace core::db {
class Connection;
}

namespace stock::labels {

// "Barcode1.dbf": one record per row of the exported stock documents, for
// the outside label printer.
class LabelDataExport
{
public:
    static inline const QString fileName = QStringLiteral("Barcode1.dbf");
    static const QList<DbaseField> &fields();

    explicit LabelDataExport(core::db::Connection &connection);

    // The logged user's print-to-file folder; empty when not set.
    QString folder(int kodUis) const;
    // Appends the rows of the documents, head by head in the given order.
    void write(DbaseTable &table, const QList<registers::DocumentKey> &documents) const;

private:
    core::db::Connection &m_connection;
};

} // namespace stock::labels
