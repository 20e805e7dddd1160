#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

namespace core {
struct AppContext;
}
namespace core::messaging {
class RegisteredClientList;
}

namespace failures::actions {

// "Upravit opravu" where the installation marks the edit for other users:
// this copy's description at the messaging server carries the report and the
// time ("UpravaOpravy<n>=<time>") while the repair is edited, and whoever
// opens the same repair is told who edits it since when. Nothing is written
// to the database.
class RepairEditMarker
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    // The lines for the other users of this database editing the report's
    // repair: "Od <time>  <full name> [<code>] upravuje tuto opravu!". A
    // client counts when its user is known (users: code to full name), its
    // alias is this one (case aside), it is not the logged user and its
    // marker names this report.
    static QStringList othersEditing(const core::messaging::RegisteredClientList &clients,
                                     const QString &alias, int loggedUser, int report,
                                     const QHash<int, QString> &users);

    // Tells who else edits the report's repair, then marks this copy as
    // editing it. Nothing where the installation does not mark, or without
    // the messaging server.
    static void mark(core::AppContext &context, int report);
    // This copy's plain description again (the edited repair closed).
    static void clear(core::AppContext &context);
};

} // namespace failures::actions
