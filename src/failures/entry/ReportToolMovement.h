#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace failures::entry {

// The tool movement a "NASTROJ" report writes in one installation: its
// analysis type 2 names the tool's new state (KONEC and UDRZBA "FPUN",
// OPRAVA "FPIN", PRESTAV "FPPR"), the movement row goes to PohNastr and the
// tool's row takes the state. Joins the caller's transaction.
class ReportToolMovement
{
public:
    // The state code an analysis type 2 asks for; empty for none.
    static QString stateCodeFor(const QString &rozbTyp2);

    // The tool's new state (Stav), empty when nothing moved.
    static QString write(core::db::Connection &connection, const QString &evidCislo,
                         const QString &rozbTyp2, int porHlas, const QDateTime &kdy,
                         const QDateTime &now, const QString &login);
    // The movement into the state of the code at the moment `when`, with the
    // movement's text; empty when the state or the tool is unknown. The
    // movement's counter reading is the tool's unless `reading` is given.
    static QString moveTo(core::db::Connection &connection, const QString &evidCislo,
                          const QString &code, const QString &popis, const QDateTime &when,
                          const QDateTime &now, const QString &login, const QVariant &reading = {});
};

} // namespace failures::entry
