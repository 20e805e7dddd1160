/*
 * Reads the users' titles of the free fields from VolUdaje and files them under the fixed names in
 * fields(). A field without a stored title is absent from the result.
 */
#include "machines/deployment/FreeFieldTitles.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace machines::deployment {

const QStringList &FreeFieldTitles::fields()
{
    static const QStringList names{u"Str01"_s, u"Str02"_s, u"Str03"_s, u"Str04"_s, u"Str05"_s,
                                   u"Str06"_s, u"Num01"_s, u"Num02"_s, u"Num03"_s, u"Num04"_s};
    return names;
}

QHash<QString, QString> FreeFieldTitles::read(const core::db::Connection &connection)
{
    QHash<QString, QString> titles;
    const auto rows =
        connection.select(u"SELECT Udaj, Nazev FROM VolUdaje WHERE Soubor = ?"_s, {file});
    while (rows->next()) {
        const QString field = rows->value(0).toString();
        // Case is ignored but the list's spelling becomes the key: "STR01" is filed under Str01.
        // Names outside the list are dropped.
        for (const QString &name : fields())
            if (name.compare(field, Qt::CaseInsensitive) == 0)
                titles.insert(name, rows->value(1).toString());
    }
    return titles;
}

} // namespace machines::deployment
