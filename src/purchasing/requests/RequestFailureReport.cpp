/*
 * Creates a failure report from the current request and stores the report's number back on that
 * request. The insert is put together from fixed columns, flags looked up by report type and, if
 * the machine is found, the machine's own data. Everything from the lookups to the posted header
 * runs inside one SaveScope, and the new number is returned to the caller.
 */
#include "purchasing/requests/RequestFailureReport.h"

#include "core/data/AfterRollback.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/schema/SqlNames.h"
#include "shell/TextServices.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

namespace {

// Taken over from the machine when it is found.
const QStringList machineFields{u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s, u"JeNastroj"_s,
                                u"Utvar"_s,       u"Typ1"_s,          u"Typ2"_s,     u"Typ3"_s,
                                u"Typ4"_s,        u"Riziko"_s};

} // namespace

RequestFailureReport::RequestFailureReport(core::modules::TDMobj &dm)
    : m_dm(dm)
{
}

QString RequestFailureReport::description(qint64 request)
{
    return tr("Hlášení vytvořeno dle požadavku č.") + QString::number(request);
}

qint64 RequestFailureReport::make(const QString &type, const QString &login, const QDateTime &now)
{
    core::data::TableDataset &header = m_dm.fftPozadH;
    if (header.isEmpty() || header[u"CisPozad"_s].isNull())
        throw core::data::DatasetError(tr("Požadavek nebyl nalezen."));
    core::db::Connection &connection = m_dm.context().connection;
    // Number and machine are taken from the dataset before the scope is created with the header's
    // cursor among those to release.
    const qint64 request = header[u"CisPozad"_s].asLargeInt();
    const QString machine = header[u"EvidCislo"_s].asString();
    core::db::SaveScope scope(connection, core::data::releasedCursors({&header}));
    QSqlQuery flags =
        connection.exec(u"SELECT JeVystraha, JeStop FROM TypHlas WHERE Typ = ?"_s, {type});
    // A type missing from TypHlas is still stored on the report, with both flags false.
    const bool known = flags.next();
    const QString text = description(request);
    QStringList columns{u"EvidCislo"_s,  u"Popis"_s,   u"ZkratkaHlas"_s, u"TypHlas"_s,
                        u"JeVystraha"_s, u"JeStop"_s,  u"Kdo"_s,         u"Kdy"_s,
                        u"Vyrizeno"_s,   u"Odsunuto"_s};
    // Values are bound by position, so this list must keep the order of columns above.
    QVariantList values{machine,
                        text,
                        shell::RemoveWS(text).left(30),
                        type,
                        known && flags.value(0).toBool(),
                        known && flags.value(1).toBool(),
                        login,
                        now,
                        false,
                        false};
    QSqlQuery found = connection.exec(u"SELECT Nazev, "_s + machineFields.join(u", "_s)
                                          + u" FROM Stroje WHERE EvidCislo = ?"_s,
                                      {machine});
    // Without a matching machine the report is stored with its ten fixed columns only, and the
    // machine's number remains as the request gave it.
    if (found.next()) {
        columns << u"Nazev"_s << machineFields;
        // The bound is inclusive because Nazev stands in front of the machine fields: ten fields
        // mean eleven values, 0 to 10.
        for (int i = 0; i <= machineFields.size(); ++i)
            values << found.value(i);
    }
    QStringList marks;
    // Counted only now that the column list is complete: 10 marks without a machine, 21 with one.
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << u"?"_s;
    const QString rowId = core::schema::sqlnames::rowId;
    QSqlQuery inserted =
        connection.exec(u"INSERT INTO Hlaseni ("_s + columns.join(u", "_s) + u") VALUES ("_s
                            + marks.join(u", "_s) + u") RETURNING "_s + rowId,
                        values);
    if (!inserted.next())
        throw core::data::DatasetError(tr("Hlášení nebylo uloženo."));
    const QVariant row = inserted.value(0);
    // The row identifier is already copied out, so the INSERT's result can be closed before the
    // next statement runs on the connection.
    inserted.finish();
    // The insert does not set PorHlas itself, so the number is read back from the stored row by
    // the identifier that RETURNING gave.
    const qint64 report =
        connection.scalar(u"SELECT PorHlas FROM Hlaseni WHERE "_s + rowId + u" = ?"_s, {row})
            .toLongLong();
    if (!header.isEditing())
        header.edit();
    // The link is written before the commit, so the report and its number on the request are
    // stored together.
    header[u"PorHlas"_s] = report;
    header.post();
    scope.commit();
    return report;
}

} // namespace purchasing::requests
