/*
 * Saves a snapshot of a maintenance kind: its row, the rows of three detail tables and the
 * machines that use it. All the rows carry the same CasArch, which together with the kind's name
 * ties the snapshot together; describe uses that pair to find the main row again. The inserts run
 * in one SaveScope that is committed at the end.
 */
#include "maintenance/kinds/KindArchive.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

// The fields an archive table shares with its live table, quoted.
QStringList shared(const core::db::Connection &connection, const QString &live,
                   const QString &archive)
{
    // Both tables must be in the schema, as the lookup's result is used at once. A live field that
    // the archive lacks is left out of the copy without an error.
    QSet<QString> archived;
    for (const core::schema::FieldDef &field : core::schema::findTable(archive)->fields)
        archived.insert(field.name);
    QStringList names;
    for (const core::schema::FieldDef &field : core::schema::findTable(live)->fields)
        if (archived.contains(field.name))
            names << connection.dialect().identifier(field.name);
    return names;
}

} // namespace

KindArchive::KindArchive(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString KindArchive::changeText(const IntervalChange &change)
{
    // An interval changed from 30 to 60 gives "Změna intervalu z 30 na 60".
    return tr("Změna intervalu z ", "IDS_8") + QString::number(change.from) + tr(" na ")
        + QString::number(change.to);
}

std::optional<QDateTime> KindArchive::archive(const QString &kind, const QDateTime &at,
                                              const QString &user,
                                              const std::optional<IntervalChange> &change)
{
    const QString byName = core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s);
    // An unknown kind ends here, before the scope is opened and anything is written.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM StupneUdrzby WHERE "_s + byName, {kind}).toInt()
        == 0)
        return std::nullopt;
    core::db::SaveScope scope(m_connection);
    QStringList columns = shared(m_connection, u"StupneUdrzby"_s, u"StupneUdrzbyA"_s);
    QStringList values = columns;
    // Bound by position: time, user and text fill the three marks after the copied columns, and
    // the kind is added last for the WHERE.
    QVariantList bound{at, user, change ? QVariant(changeText(*change)) : QVariant()};
    const QString interval = m_connection.dialect().identifier(u"Interval"_s);
    // The old interval goes into the SELECT list as a number, so the snapshot shows the value
    // before the change even if the live row already holds the new one. Interval must be a field
    // of both tables for indexOf to find it.
    if (change)
        values[values.indexOf(interval)] = QString::number(change->from);
    m_connection.exec(u"INSERT INTO StupneUdrzbyA ("_s + columns.join(u", "_s)
                          + u", CasArch, KdoArch, PopisArch) SELECT "_s + values.join(u", "_s)
                          + u", ?, ?, ? FROM StupneUdrzby WHERE "_s + byName,
                      bound + QVariantList{kind});
    for (const auto &[live, archived] :
         {std::pair{u"StupneUdrzbyMat"_s, u"StupneUdrzbyMatA"_s},
          std::pair{u"StupneUdrzbyProfs"_s, u"StupneUdrzbyProfsA"_s},
          std::pair{u"StupneUdrzbyPrac"_s, u"StupneUdrzbyPracA"_s}}) {
        // The same list serves INSERT and SELECT, so the columns match by order.
        const QString fields = shared(m_connection, live, archived).join(u", "_s);
        m_connection.exec(u"INSERT INTO "_s + archived + u" ("_s + fields + u", CasArch) SELECT "_s
                              + fields + u", ? FROM "_s + live + u" WHERE IDprof = ?"_s,
                          {at, kind});
    }
    // A machine with the kind in two slots and a non-stepped row counts once.
    QStringList slots;
    for (int n = 1; n <= 5; ++n)
        slots << u"s.NazevUdrzba%1 = ?"_s.arg(n);
    // The first two values are the selected kind and time; the six after them fill the five slots
    // and the EXISTS. Another slot needs another value in this list.
    m_connection.exec(
        u"INSERT INTO StupneUdrzbyS (IDprof, CasArch, EvCis, NazevS) SELECT ?, ?, s.EvidCislo, "
        "s.Nazev FROM Stroje s WHERE "_s
            + slots.join(u" OR "_s)
            + u" OR EXISTS (SELECT 1 FROM StrojeProf p WHERE p.EvidCislostroje = s.EvidCislo"
              " AND p.IDstupneU = ?) ORDER BY s.EvidCislo"_s,
        {kind, at, kind, kind, kind, kind, kind, kind});
    scope.commit();
    // The caller needs this time to address the snapshot in describe.
    return at;
}

void KindArchive::describe(const QString &kind, const QDateTime &at, const QString &text)
{
    // Replaces the text written by archive; at must equal the stored CasArch, or no row is
    // changed.
    m_connection.exec(u"UPDATE StupneUdrzbyA SET PopisArch = ? WHERE Nazev = ? AND CasArch = ?"_s,
                      {text, kind, at});
}

} // namespace maintenance::kinds
