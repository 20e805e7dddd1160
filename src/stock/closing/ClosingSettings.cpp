/*
 * Looks up closing data in the database on each call and keeps nothing between calls.
 */
#include "stock/closing/ClosingSettings.h"

#include "core/db/Connection.h"
#include "stock/TemporaryNumber.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace stock::closing {

ClosingSettings ClosingSettings::read(const core::db::Connection &connection)
{
    ClosingSettings settings;
    const std::unique_ptr<core::db::ResultRows> rows = connection.select(
        u"SELECT AktUcoSkl, MinUcoSkl, JeFIFO, DrPprebytek, DrPmanko FROM Param"_s);
    // Without a row in `Param` the settings keep their defaults: empty texts and jeFifo false.
    if (rows->next()) {
        settings.aktUcoSkl = rows->value(0).toString().trimmed();
        settings.minUcoSkl = rows->value(1).toString().trimmed();
        settings.jeFifo = rows->value(2).toBool();
        settings.drPprebytek = rows->value(3).toString();
        settings.drPmanko = rows->value(4).toString();
    }
    return settings;
}

std::optional<QString> userEnteringDocument(const core::db::Connection &connection)
{
    // An empty table gives a NULL maximum, which converts to 0.
    const qint64 highest = connection.scalar(u"SELECT MAX(CDokl) FROM SklDokH"_s).toLongLong();
    if (!isUnfixedNumber(highest))
        return std::nullopt;
    // The user's code is the distance of the number from the one temporaryNumberOf gives for 0.
    return connection
        .scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {highest - temporaryNumberOf(0)})
        .toString();
}

} // namespace stock::closing
