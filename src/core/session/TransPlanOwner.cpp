/*
 * Decides whether the person recorded as running the plan recalculation is still connected, and
 * builds the two warnings shown about it. The database stores that person as a full name while
 * registered clients carry a user code, so each suitable client's code is first turned into a name
 * by a query.
 */
#include "core/session/TransPlanOwner.h"

#include "core/db/Connection.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/ClientDescription.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::session {

bool TransPlanOwner::JePripojenKdoTransPlan(const messaging::RegisteredClientList &clients,
                                            const QString &alias, db::Connection &connection)
{
    const QString owner = connection.scalar(u"SELECT KdoTransPlan FROM Param"_s).toString();
    for (const messaging::RegisteredClientItem &item : clients.items()) {
        // Clients of other databases and handhelds are passed over before any query is made for
        // them.
        if (!ClientDescription::onAlias(item.description, alias)
            || ClientDescription::isHandheld(item.description))
            continue;
        const auto code = ClientDescription::userCode(item.description);
        // A description from which no user code can be read cannot identify anybody, so it is
        // skipped.
        if (!code)
            continue;
        const QVariant fullName =
            connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {*code});
        // The null test matters when no owner is recorded: an unknown code gives a null name,
        // which converts to an empty string and would otherwise equal the empty owner.
        if (!fullName.isNull() && fullName.toString() == owner)
            return true;
    }
    return false;
}

QString TransPlanOwner::runningMessage(const QString &who, const QDateTime &when)
{
    // The second argument of tr() is part of the key by which Qt finds a translation, so changing
    // it detaches the text from its existing translations. The hour is written without a leading
    // zero, as in 9:07:02.
    return tr("Je spuštěn TOTÁLNÍ PŘEPOČET PLÁNU (transakce)!", "IDS_53") + u'\n'
        + tr("Spustil ho uživatel:", "IDS_45") + u'\n' + who + tr(" v ", "IDS_46")
        + when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss")) + u'\n'
        + tr("Tabulky jsou uzamčeny pro změny.", "IDS_56") + u'\n'
        + tr("Vyčkejte prosím na dokončení transakce.", "IDS_47");
}

QString TransPlanOwner::planStartedMessage(const QString &who, const QDateTime &when)
{
    return tr("Plán je již spuštěn!") + u'\n' + tr("Spustil ho uživatel:", "IDS_45") + u'\n' + who
        + tr(" v ", "IDS_46") + when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss")) + u'\n'
        + tr("Vyčkejte prosím na dokončení transakce.", "IDS_47");
}

} // namespace core::session
