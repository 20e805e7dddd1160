/*
 * Finds a maintenance record by text in any of sixteen columns. DirectionalFind walks the rows
 * from the data it is given, the count, current row and direction, and calls back for each row it
 * tests; the list's current row is not moved here.
 */
#include "handheld/maintenance/MaintenanceTextFind.h"

#include "handheld/maintenance/RemoteList.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

shell::DirectionalFind::Result
MaintenanceTextFind::find(const RemoteList &records, const QString &text,
                          shell::DirectionalFind::Direction direction)
{
    return shell::DirectionalFind::find(
        records.count(), records.current(), direction, [&](int row) {
            // Columns are read by name and as text, so a null value becomes an empty string.
            const auto field = [&](const QString &name) {
                return records.value(row, name).toString();
            };
            return shell::DirectionalFind::contains(
                text,
                {field(u"Popis40"_s), field(u"DruhUdrzby"_s), field(u"Utvar"_s),
                 field(u"NaklStredisko"_s), field(u"BodOdstavky"_s), field(u"Umisteni"_s),
                 field(u"TypOpr1"_s), field(u"TypOpr2"_s), field(u"TypOpr3"_s), field(u"TypOpr4"_s),
                 field(u"TypOpr5"_s), field(u"TypOpr6"_s), field(u"TypOpr7"_s), field(u"TypUdr"_s),
                 field(u"Zapsal"_s), field(u"Poznamka"_s)});
        });
}

} // namespace handheld::maintenance
