#include "core/session/TransPlanOwner.h"

#include "core/db/Connection.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::session {

bool TransPlanOwner::JePripojenKdoTransPlan(const messaging::RegisteredClientList &clients, const QString &alias,
                                            db::Connection &connection)
{
    const QString owner = connection.scalar(u"SELECT KdoTransPlan FROM Param"_s).toString();
    for (const messaging::RegisteredClientItem &item : clients.items()) {
        if (!ClientDescription::onAlias(item.description, alias) || ClientDescription::isHandheld(item.description))
            continue;
        const auto code = ClientDescription::userCode(item.description);
        if (!code)
            continue;
        const QVariant fullName = connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {*code});
        if (!fullName.isNull() && fullName.toString() == owner)
            return true;
    }
    return false;
}

} // namespace core::session
