#include "admin/users/LoggedClients.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

const QString rule(66, u'_');
const QString applicationServer = u"QvxAppServ"_s;

// "[address]" of a description, brackets included; empty without one.
QString addressOf(const QString &description)
{
    const qsizetype open = description.indexOf(u'[');
    const qsizetype close = description.indexOf(u']');
    return open >= 0 && close > open ? description.mid(open, close - open + 1) : QString();
}

} // namespace

LoggedClients::Listing LoggedClients::list(core::db::Connection &connection,
                                           const core::messaging::RegisteredClientList *clients,
                                           const QString &alias)
{
    using core::session::ClientDescription;
    Listing listing;
    listing.lines = {rule, QString()};
    const int total = clients ? int(clients->count()) : 0;
    if (clients) {
        for (const auto &client : clients->items()) {
            const QString &description = client.description;
            if (!ClientDescription::onAlias(description, alias))
                continue;
            if (description.section(u'/', 0, 0) == applicationServer) {
                listing.lines.append(u"QvxAppServ IP="_s + addressOf(description));
                ++listing.count;
                continue;
            }
            const std::optional<int> code = ClientDescription::userCode(description);
            if (!code)
                continue;
            QSqlQuery user = connection.exec(
                u"SELECT CELEJMENO, Tel FROM Uis WHERE KODUIS = ?"_s, {*code});
            if (!user.next())
                continue;
            listing.lines.append(user.value(0).toString() + tr(" (Kód:", "IDS_2")
                                 + QString::number(*code) + u") tel.: "_s
                                 + user.value(1).toString() + u" IP="_s + addressOf(description));
            ++listing.count;
            listing.users.append(*code);
        }
    }
    listing.lines.append({rule, QString(),
                          tr("Celkem přihl.uživatelů k db(", "IDS_12") + alias + u"):"_s
                              + QString::number(listing.count) + tr("; k serveru:", "IDS_13")
                              + QString::number(total)});
    return listing;
}

void LoggedClients::logOutOthers(core::db::Connection &connection, const QList<int> &users,
                                 int self)
{
    core::db::SaveScope scope(connection);
    for (const int user : users)
        if (user != self)
            connection.exec(u"UPDATE Uis SET DoubleUIS = ? WHERE KODUIS = ?"_s, {true, user});
    scope.commit();
}

} // namespace admin::users
