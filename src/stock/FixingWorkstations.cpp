#include "stock/FixingWorkstations.h"

#include "core/db/Connection.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::session::ClientDescription;

namespace stock {

QStringList FixingWorkstations::list(const core::messaging::RegisteredClientList &clients,
                                     core::db::Connection &connection, const QString &alias)
{
    QStringList lines;
    for (const core::messaging::RegisteredClientItem &client : clients.items()) {
        const QString &description = client.description;
        const qsizetype marker = description.indexOf(u"SKLAD"_s);
        if (marker < 0 || !ClientDescription::onAlias(description, alias))
            continue;
        const std::optional<int> code = ClientDescription::userCode(description);
        if (!code)
            continue;
        QSqlQuery user = connection.exec(
            u"SELECT CELEJMENO, Tel FROM Uis WHERE KODUIS = ?"_s, {*code});
        if (!user.next())
            continue;
        const qsizetype open = description.indexOf(u'[');
        const qsizetype close = description.indexOf(u']', open);
        const QString address =
            open >= 0 && close > open ? description.mid(open, close - open + 1) : QString();
        lines.append(tr("Od : ") + description.mid(marker + 5) + u"  "_s
                     + user.value(0).toString() + u" (Kód:"_s + QString::number(*code)
                     + u") tel.: "_s + user.value(1).toString() + u" IP="_s + address);
    }
    return lines;
}

} // namespace stock
