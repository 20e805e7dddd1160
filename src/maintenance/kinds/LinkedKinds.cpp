/*
 * Decides which diagnostic kinds may be linked and examines a link just chosen. For a "DGP" kind
 * it first looks for kinds already naming the chosen one, and any hit ends the check there.
 * Otherwise the stored period and tolerance of the chosen kind are compared with those in the
 * edited row, and a difference only causes a warning.
 */
#include "maintenance/kinds/LinkedKinds.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

LinkedKinds::LinkedKinds(const core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QString LinkedKinds::partnerControl(const QString &control)
{
    if (control == u"DG")
        return u"DGP"_s;
    if (control == u"DGP")
        return u"DG"_s;
    return {};
}

void LinkedKinds::check(core::data::Dataset &kind, const QString &chosen)
{
    const QString current = kind[u"Nazev"_s].asString();
    if (kind[u"RidU"_s].asString() == u"DGP") {
        QSqlQuery holders = m_connection.exec(
            u"SELECT Nazev FROM StupneUdrzby WHERE SpojenyDruhUdrzby = ? ORDER BY Nazev"_s,
            {chosen});
        bool any = false;
        while (holders.next()) {
            any = true;
            const QString holder = holders.value(0).toString();
            // The kind's own stored link is no conflict, yet it counts as a hit, so choosing the
            // same partner again ends without comparing period and tolerance.
            if (holder == current)
                continue;
            m_prompt.warning(
                chosen + u' '
                + QCoreApplication::translate("TfrmStupneUdrzby", "už je spojený s druhem") + u' '
                + holder);
            kind[u"SpojenyDruhUdrzby"_s].clear();
        }
        if (any)
            return;
    }
    QSqlQuery main = m_connection.exec(
        u"SELECT PeriodaDg, TolerDg FROM StupneUdrzby WHERE Nazev = ?"_s, {chosen});
    // A chosen name with no stored kind leaves nothing to compare.
    if (!main.next())
        return;
    // Null and zero count as different: an unset period against 0 warns, while 12 against 12.0
    // does not.
    const auto differs = [](const QVariant &stored, const QVariant &own) {
        return stored.isNull() != own.isNull() || stored.toDouble() != own.toDouble();
    };
    if (differs(main.value(0), kind[u"PeriodaDg"_s].value()))
        m_prompt.warning(QCoreApplication::translate("TfrmStupneUdrzby", "Rozdílná PeriodaDg!"));
    if (differs(main.value(1), kind[u"TolerDg"_s].value()))
        m_prompt.warning(QCoreApplication::translate("TfrmStupneUdrzby", "Rozdílná TolerDg!"));
}

} // namespace maintenance::kinds
