/*
 * Inserts a copy of one deployment row for another day, stamped with the given login and time. The
 * values are gathered first, in the column order of the INSERT; then the check for an existing key
 * and the insert run in one transaction.
 */
#include "machines/deployment/DeploymentCopy.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "machines/deployment/DeploymentRowKey.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace machines::deployment {

DeploymentCopy::DeploymentCopy(core::db::Connection &connection)
    : m_connection(connection)
{
}

void DeploymentCopy::copy(const core::data::Dataset &row, QDate day, const QString &login,
                          const QDateTime &now)
{
    const QTime heating = row[u"NatopitTime"_s].asTime();
    const int shift = row[u"Smena"_s].asInt();
    // Sixteen values go in by position, so any change of order here needs the same change in the
    // INSERT's column list.
    QVariantList values{day};
    for (const QString &field :
         {u"KodVyr"_s, u"EvcNastroj"_s, u"EvcStroj"_s, u"DemNastr"_s, u"DemVyr"_s, u"Pozn"_s})
        values.append(row[field].value());
    // A zero heating time or shift is no value the copy should carry.
    values.append(heating.isValid() && heating > QTime(0, 0)
                      ? QVariant(heating)
                      : QVariant(QMetaType(QMetaType::QTime)));
    // Shift 2 is copied as 2, while shift 0 becomes a typed null.
    values.append(shift > 0 ? QVariant(shift) : QVariant(QMetaType(QMetaType::Int)));
    // The three flags at the end start as false whatever the source row holds.
    values << login << now << row[u"ZodpOsoba"_s].value() << row[u"PredbezneTrvani"_s].value()
           << false << false << false;
    // The check uses the source row's key with the new day. Copying onto the row's own day
    // therefore finds the stored original and throws before anything is inserted.
    core::db::SaveScope write(m_connection);
    // The store lets keys with an empty part repeat; the plan does not.
    if (m_connection
            .scalar(u"SELECT COUNT(*) FROM NasazPlan WHERE "_s + DeploymentRowKey::whereSql(),
                    DeploymentRowKey::values(row, day))
            .toInt()
        > 0)
        throw core::db::DbError(core::db::DbError::Kind::DuplicateKey, u"NasazPlan: byDefault"_s);
    m_connection.exec(u"INSERT INTO NasazPlan (Datum, KodVyr, EvcNastroj, EvcStroj, DemNastr, "
                      "DemVyr, Pozn, NatopitTime, Smena, Kdo, Kdy, ZodpOsoba, PredbezneTrvani, "
                      "JePlan, JeUdrzba, JePrestavba) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      values);
    write.commit();
}

} // namespace machines::deployment
