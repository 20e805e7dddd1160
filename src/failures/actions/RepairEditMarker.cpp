/*
 * Announces through this copy's description at the messaging server which repair is being edited,
 * and reads the same announcement from the other clients. mark() looks at the others first, tells
 * the user what it found and only then sets its own mark; clear() takes the mark off again.
 * othersEditing() works on its arguments alone, so the parsing needs neither server nor database.
 */
#include "failures/actions/RepairEditMarker.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "core/session/ClientDescription.h"
#include "core/session/MessagingSession.h"
#include "failures/actions/RepairInstallations.h"
#include "failures/resolve/ResolutionSave.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::actions {

namespace {

const QString marker = u"UpravaOpravy"_s;

} // namespace

QStringList RepairEditMarker::othersEditing(const core::messaging::RegisteredClientList &clients,
                                            const QString &alias, int loggedUser, int report,
                                            const QHash<int, QString> &users)
{
    using core::session::ClientDescription;
    QStringList lines;
    for (const core::messaging::RegisteredClientItem &client : clients.items()) {
        const QString &description = client.description;
        const std::optional<int> user = ClientDescription::userCode(description);
        // The marker may stand anywhere in the description; a client without it is not editing a
        // repair.
        const qsizetype at = description.indexOf(marker);
        if (!user || *user == loggedUser || !users.contains(*user) || at < 0
            || !ClientDescription::onAlias(description, alias))
            continue;
        const qsizetype equals = description.indexOf(u'=', at);
        if (equals < 0)
            continue;
        bool number = false;
        // The number is what lies between the marker and the equals sign: in
        // "UpravaOpravy1234=10:15" the marker takes 12 characters, the sign is at 16, and the four
        // between give 1234. Comparing numbers keeps report 12 from matching 123.
        const int named =
            description.mid(at + marker.size(), equals - at - marker.size()).toInt(&number);
        if (!number || named != report)
            continue;
        // Everything behind the equals sign is shown as the time, so the marker has to be the last
        // thing in a description.
        lines << tr("Od ") + description.mid(equals + 1) + u"  "_s + users.value(*user) + u" ["_s
                + QString::number(*user) + tr("] upravuje tuto opravu!");
    }
    return lines;
}

void RepairEditMarker::mark(core::AppContext &context, int report)
{
    core::session::MessagingSession *session = context.messaging;
    if (!session
        || !resolve::ResolutionSave::isInstallation(
            context, RepairInstallations::read(context.registry).editMarker))
        return;
    QStringList lines;
    {
        // The block ends the wait cursor before the message is shown.
        const core::services::WaitCursor wait;
        QHash<int, QString> users;
        QSqlQuery rows = context.connection.exec(u"SELECT KODUIS, CELEJMENO FROM Uis"_s);
        while (rows.next())
            users.insert(rows.value(0).toInt(), rows.value(1).toString());
        // Without a client list nobody is reported, but this copy is still marked below.
        if (const auto clients = session->GetMessagingClients())
            lines = othersEditing(
                *clients, core::session::ClientDescription::alias(session->baseDescription()),
                context.modules->get<core::modules::TDM>().loggedUserCode(), report, users);
    }
    if (!lines.isEmpty())
        context.prompt.message(lines.join(u'\n'), core::Prompt::Icon::Information);
    // Set even when others edit the repair: the mark informs and does not lock.
    session->setActivity(
        core::session::ClientDescription::repairSuffix(report, context.clock.now().time()));
}

void RepairEditMarker::clear(core::AppContext &context)
{
    if (context.messaging)
        context.messaging->setActivity({});
}

} // namespace failures::actions
