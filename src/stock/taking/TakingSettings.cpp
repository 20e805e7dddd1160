/*
 * Reads the Param row into a plain snapshot and maintains its JeInventuraSK flag. A TakingSettings
 * value does not follow later changes in the database, so code that waits for the user or for a
 * lock has to call read() again.
 */
#include "stock/taking/TakingSettings.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::taking {

TakingSettings TakingSettings::read(const core::db::Connection &connection)
{
    TakingSettings s;
    QSqlQuery param = connection.exec(
        u"SELECT JeInventura, JeInventuraSK, JeUcoSkl, JeFIFO, SledSkladLokace, AktUcoSkl, "
        "AktUcoSklDokl, DrPprebytek, DrPmanko, CisSkladDokl FROM Param"_s);
    // Without a Param row the defaults stay: flags false, texts empty, number 0.
    if (!param.next())
        return s;
    s.jeInventura = param.value(0).toBool();
    s.jeInventuraSK = param.value(1).toBool();
    s.jeUcoSkl = param.value(2).toBool();
    s.jeFifo = param.value(3).toBool();
    s.sledSkladLokace = param.value(4).toBool();
    // Trimmed so that blanks padding a column do not make two equal period codes differ when they
    // are compared.
    s.aktUcoSkl = param.value(5).toString().trimmed();
    s.aktUcoSklDokl = param.value(6).toString().trimmed();
    s.drPprebytek = param.value(7).toString().trimmed();
    s.drPmanko = param.value(8).toString().trimmed();
    s.cisSkladDokl = param.value(9).toLongLong();
    return s;
}

QString enteringRefusal(const QString &login)
{
    // A free function has no tr(), so the translation context is named in full.
    return QCoreApplication::translate("stock::TfrmInventura", "Nelze spustit, uživatel (") + login
        + QCoreApplication::translate("stock::TfrmInventura", ") právě pořizuje skl.doklad!");
}

StartingFlag::StartingFlag(const core::db::Connection &connection)
    : m_connection(connection)
{
    m_connection.exec(u"UPDATE Param SET JeInventuraSK = ?"_s, {true});
}

StartingFlag::~StartingFlag()
{
    // An exception leaving a destructor would terminate the program, so a failed UPDATE is
    // swallowed here.
    try {
        m_connection.exec(u"UPDATE Param SET JeInventuraSK = ?"_s, {false});
    } catch (...) {
        // A lost connection leaves the flag for the administrator to clear.
    }
}

} // namespace stock::taking
