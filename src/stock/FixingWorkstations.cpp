/*
 * Turns the registered messaging clients into display lines for those fixing a stock document,
 * adding the name and phone that Uis holds for the user code in each description.
 */
#include "stock/FixingWorkstations.h"

#include "core/db/Connection.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::session::ClientDescription;

namespace stock {

QStringList FixingWorkstations::list(const core::messaging::RegisteredClientList &clients,
                                     core::db::Connection &connection, const QString &alias)
{
    struct User
    {
        QString name;
        QString phone;
    };
    QHash<int, User> users;
    // Read once into a map, so the loop needs no query per client.
    QSqlQuery uis = connection.exec(u"SELECT KODUIS, CELEJMENO, Tel FROM Uis"_s);
    while (uis.next())
        users.insert(uis.value(0).toInt(), {uis.value(1).toString(), uis.value(2).toString()});

    QStringList lines;
    for (const core::messaging::RegisteredClientItem &client : clients.items()) {
        const QString &description = client.description;
        const qsizetype marker = description.indexOf(u"SKLAD"_s);
        const std::optional<int> code = ClientDescription::userCode(description);
        if (marker < 0 || !code || !users.contains(*code)
            || !ClientDescription::onAlias(description, alias))
            continue;
        const qsizetype open = description.indexOf(u'[');
        const qsizetype close = description.indexOf(u']', open);
        const User &user = users[*code];
        // marker + 5 steps over the letters of SKLAD. A description "[x] SKLAD 9:15" gives a line
        // with 9:15 at the start and IP=[x] at the end; without a closed bracket nothing follows
        // IP=.
        lines.append(
            tr("Od : ") + description.mid(marker + 5) + u"  "_s + user.name + u" (Kód:"_s
            + QString::number(*code) + u") tel.: "_s + user.phone + u" IP="_s
            + (open >= 0 && close > open ? description.mid(open, close - open + 1) : QString()));
    }
    return lines;
}

} // namespace stock
