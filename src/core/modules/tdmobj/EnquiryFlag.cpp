/*
 * Keeps the enquiry mark of catalogue materials in step with enquiry rows. Setting it needs no
 * question, while both ways of clearing it first look for the material in other open enquiries.
 * Nothing here opens a transaction, so the caller's scope has to bind the mark to the row change
 * that caused it.
 */
#include "core/modules/tdmobj/EnquiryFlag.h"

#include "core/db/Connection.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

#include <QScopeGuard>
#include <QSqlQuery>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

EnquiryFlag::EnquiryFlag(TDMobj &dm)
    : m_dm(dm)
{
}

void EnquiryFlag::write(const QString &material, bool on)
{
    // The last condition skips a material that already holds the value. Null is tested apart
    // because a comparison with null is never true in SQL.
    data::boundWrite(m_dm.context().connection, u"MatCis"_s,
                     u"UPDATE {MatCis} SET {JePoptavka} = ? WHERE {KodMat} = ? AND "
                     u"({JePoptavka} IS NULL OR {JePoptavka} <> ?)"_s,
                     {on, material, on});
}

void EnquiryFlag::flag(const QString &material)
{
    write(material, true);
}

bool EnquiryFlag::inOtherOpenEnquiry(const QString &material, const QVariant &enquiry)
{
    data::QueryDataset &open = m_dm.qMatCisPoptavka;
    const auto closeQuery = qScopeGuard([&] { open.close(); });
    // Set before the query runs, since both refresh and open read with the current parameter.
    open.setParam(u"vCisPopt"_s, enquiry);
    open.isActive() ? open.refresh() : open.open();
    return open.locate(u"KodMat"_s, {material});
}

void EnquiryFlag::release(const QString &material, const QVariant &enquiry, const QVariant &row)
{
    db::Connection &connection = m_dm.context().connection;
    // The row being released may still be stored under this material, so it is left out by its
    // Por. With rows 1 and 2 naming the material, releasing row 1 counts 1 and the flag stays.
    const QVariant others = connection.scalar(
        db::quotedSql(connection,
                      u"SELECT COUNT(*) FROM {PoptR} WHERE {CisPopt} = ? AND {KodMat} = ? "
                      u"AND {Por} <> ?"_s),
        {enquiry, material, row});
    if (others.toInt() > 0 || inOtherOpenEnquiry(material, enquiry))
        return;
    write(material, false);
}

void EnquiryFlag::releaseFinished(const QVariant &enquiry)
{
    db::Connection &connection = m_dm.context().connection;
    QStringList materials;
    {
        QSqlQuery rows = connection.exec(
            db::quotedSql(connection,
                          u"SELECT DISTINCT {KodMat} FROM {PoptR} WHERE {CisPopt} = ?"_s),
            {enquiry});
        // The codes are collected first, so the query is finished before the loop below runs
        // further statements on the connection.
        while (rows.next())
            materials << rows.value(0).toString();
    }
    for (const QString &material : std::as_const(materials)) {
        if (!material.isEmpty() && !inOtherOpenEnquiry(material, enquiry))
            write(material, false);
    }
}

} // namespace core::modules::tdmobj
