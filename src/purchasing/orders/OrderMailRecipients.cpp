/*
 * Collects the addresses for mail about an order, the writer's first and then those of its valid
 * approvers in approval order, passing both through one filter for blanks and duplicates.
 */
#include "purchasing/orders/OrderMailRecipients.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

QStringList writerAndApprovers(const core::db::Connection &connection, const QVariant &order,
                               const QVariant &writer)
{
    QStringList recipients;
    // Addresses are compared trimmed, so a writer who also approves is listed once, at the front.
    const auto add = [&recipients](const QString &address) {
        if (!address.trimmed().isEmpty() && !recipients.contains(address.trimmed()))
            recipients.append(address.trimmed());
    };
    QSqlQuery own = connection.exec(u"SELECT Mail FROM UisParam WHERE KodUIS = ?"_s, {writer});
    if (own.next())
        add(own.value(0).toString());
    // The join leaves out an approver who has no row in UisParam.
    QSqlQuery approvers =
        connection.exec(u"SELECT P.Mail FROM SchvalObj S JOIN UisParam P ON P.KodUIS = S.SchUis "
                        u"WHERE S.IDobj = ? AND S.JePlatny = ? ORDER BY S.PoradiRozh, S.SchUis"_s,
                        {order, true});
    while (approvers.next())
        add(approvers.value(0).toString());
    return recipients;
}

} // namespace purchasing::orders
