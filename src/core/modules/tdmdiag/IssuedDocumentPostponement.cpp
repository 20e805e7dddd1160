/*
 * Marks a failure report as postponed once a document was issued for it. postpone() first gathers
 * what it needs in three reads: the report with its old type, the user's type for this kind of
 * document, and that type's name. From these it builds a journal block, appends it to the report's
 * text and stores everything in one update.
 */
#include "core/modules/tdmdiag/IssuedDocumentPostponement.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::modules::tdmdiag {

IssuedDocumentPostponement::IssuedDocumentPostponement(core::db::Connection &connection,
                                                       Document document)
    : m_connection(connection)
    , m_document(std::move(document))
{
}

bool IssuedDocumentPostponement::postpone(qint64 report, const QString &number, int userCode,
                                          const QString &loginName, const QDateTime &now)
{
    core::db::Connection &connection = m_connection;
    QSqlQuery found =
        connection.exec(u"SELECT H.TypRes, H.Popis, T.Nazev FROM Hlaseni H LEFT JOIN CisTypRes T "
                        u"ON T.Typ = H.TypRes WHERE H.PorHlas = ?"_s,
                        {report});
    if (!found.next())
        return false;
    const QString oldType = found.value(0).toString();
    const QString text = found.value(1).toString();
    const QString oldName = found.value(2).toString();
    found.finish();
    // The column is one of the two the callers name, never outside input.
    QSqlQuery user =
        connection.exec(u"SELECT P."_s + m_document.typeColumn
                            + u", U.CELEJMENO FROM Uis U LEFT JOIN UisParam P ON P.KodUIS = "
                              u"U.KODUIS WHERE U.KODUIS = ?"_s,
                        {userCode});
    // A user without a UisParam row still gives a full name, only with an empty type; an unknown
    // user gives neither. Both cases go on, and TypRes is then stored as NULL in place of the old
    // type.
    const bool known = user.next();
    const QString newType = known ? user.value(0).toString() : QString();
    const QString fullName = known ? user.value(1).toString() : QString();
    user.finish();
    QSqlQuery named = connection.exec(u"SELECT Nazev FROM CisTypRes WHERE Typ = ?"_s, {newType});
    const QString newName = named.next() ? named.value(0).toString() : QString();
    named.finish();
    // The block goes behind the old text, so Popis grows with each call. From type A named X to
    // type B named Y, its last line ends in "A-X na : B-Y".
    const QString journal = u"\n\r"_s + u"------------------- "_s + core::data::formatDateTime(now)
        + u", "_s + loginName + u"("_s + fullName + u") -------------------"_s + u"\n\r"_s
        + m_document.createdLine + number + u"\n\r"_s + tr("Změna Typu řešení z : ") + oldType
        + u"-"_s + oldName + tr(" na : ") + newType + u"-"_s + newName;
    core::db::SaveScope write(connection);
    // Vyrizeno stays as it is, so an unresolved report still counts in
    // MachineStopFlags::flaggedReports.
    connection.exec(u"UPDATE Hlaseni SET Odsunuto = ?, TypRes = ?, KdyVyr = ?, KdoVyr = ?, "
                    u"Popis = ? WHERE PorHlas = ?"_s,
                    {true, newType.isEmpty() ? QVariant() : QVariant(newType), now, loginName,
                     QString(text + journal), report});
    write.commit();
    return true;
}

} // namespace core::modules::tdmdiag
