/*
 * Writes a new permit for chosen failure reports in one transaction that save opens. The head row
 * comes first, because its number is what the reports, workers and partners are attached to. The
 * other queries only read, to help choose the crew and the repair types beforehand.
 */
#include "failures/permits/NewPermit.h"

#include "failures/permits/PermitAttachments.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/data/TableWriter.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace failures::permits {

NewPermit::NewPermit(core::db::Connection &connection, const core::Clock &clock, QString login)
    : m_connection(connection)
    , m_clock(clock)
    , m_login(std::move(login))
{
}

// A type that is not in TypOpr1 yields an empty text and so counts as one that sends own workers.
bool NewPermit::needsPartners(const QString &type1) const
{
    return m_connection.scalar(u"SELECT Druh FROM TypOpr1 WHERE Typ1 = ?"_s, {type1})
               .toString()
               .trimmed()
        == u"EX";
}

// Centre "120 " with type 2 "AB3" gives "120_B%". A type 2 shorter than two characters adds
// nothing, leaving "120_%".
QString NewPermit::level3Pattern(const QString &costCentre, const QString &type2)
{
    return costCentre.trimmed() + u'_' + type2.mid(1, 1) + u'%';
}

// Only the first report decides the cost centre; an empty list gives an empty pattern.
QString NewPermit::level3Pattern(const QList<qint64> &reports, const QString &type2) const
{
    if (reports.isEmpty())
        return {};
    return level3Pattern(
        m_connection
            .scalar(u"SELECT NaklStredisko FROM Hlaseni WHERE PorHlas = ?"_s, {reports.first()})
            .toString(),
        type2);
}

QVariant NewPermit::stored(const core::data::TableWriter &writer, const QVariantList &row,
                           const QString &field)
{
    const auto &fields = writer.table().fields;
    const auto found = std::find_if(fields.begin(), fields.end(), [&field](const auto &def) {
        return def.name.compare(field, Qt::CaseInsensitive) == 0;
    });
    if (found == fields.end())
        return {};
    // The row starts with the identity, so the first table column sits at index 1. An unknown
    // field gives an invalid value, which insertHead reads as 0 and rejects.
    return row.value(int(found - fields.begin()) + 1);
}

qint64 NewPermit::insertHead(const QString &type1, const QString &type2, const QString &type3) const
{
    const core::data::TableWriter writer(m_connection,
                                         *core::schema::findTable(u"PovolenkyHlas"_s));
    const QStringList columns = {u"KdoZalozil"_s, u"KdyZalozil"_s, u"PocHlas"_s, u"JeFix"_s,
                                 u"JeOdfix"_s,    u"TypOpr1"_s,    u"TypOpr2"_s, u"TypOpr3"_s};
    // Values match the columns by position. An empty type 3 is stored as NULL.
    const QVariantList row = writer.insert(columns,
                                           {m_login, m_clock.now(), 0, false, false, type1, type2,
                                            type3.isEmpty() ? QVariant() : QVariant(type3)});
    const qint64 permit = stored(writer, row, u"CisPovolenky"_s).toLongLong();
    if (permit <= 0)
        throw core::data::DatasetError(tr("Povolenku se nepodařilo založit."));
    return permit;
}

qint64 NewPermit::save(const Choices &choices) const
{
    core::db::SaveScope scope(m_connection);
    const qint64 permit = insertHead(choices.type1, choices.type2, choices.type3);
    const PermitAttachments attachments(m_connection, m_clock, m_login);
    // One attached report is enough; with none, the throw comes before the commit and the head is
    // not kept.
    if (attachments.attachReports(permit, choices.reports) == 0)
        throw core::data::DatasetError(
            tr("Vybraná hlášení jsou již na povolence nebo vyřízená; povolenka nebyla založena."));
    attachments.addWorkers(permit, choices.workers);
    attachments.addPartners(permit, choices.partners);
    scope.commit();
    return permit;
}

} // namespace failures::permits
