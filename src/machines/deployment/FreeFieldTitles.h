#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace machines::deployment {

// The ten free fields of the product-tool-machine rows and the titles users
// gave them ("Definovat vlastní názvy", stored in VolUdaje under
// "VyrNastrojStr"), which the list and the plan's print show.
struct FreeFieldTitles
{
    static inline const QString file = QStringLiteral("VyrNastrojStr");

    static const QStringList &fields();
    // The user's title of each named field, by the field's name.
    static QHash<QString, QString> read(const core::db::Connection &connection);
};

} // namespace machines::deployment
