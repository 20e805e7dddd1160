/*
 * Writes a batch of stock-taking counts into InvRd and answers with one result per count, in the
 * order received. The stock-taking is checked first and its rows are loaded into a hash, so counts
 * are matched in memory without a query each. An outer scope covers the whole request and a nested
 * one covers each update, so a failed count is undone alone while the others are committed
 * together at the end.
 */
#include "handheld/remote/server/stock/StockCountPost.h"

#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/RemoteSession.h"
#include "handheld/remote/server/UserAccess.h"
#include "core/data/SqlRow.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::data::SqlRow;

namespace handheld::remote {

namespace {

// The separator keeps the two parts apart: store A with material BC and store AB with material C
// get different keys. Trimming and upper case let padding and letter case differ.
QString keyOf(const QString &store, const QString &material)
{
    return store.trimmed().toUpper() + QChar(u'\x1f') + material.trimmed().toUpper();
}

} // namespace

QJsonObject StockCountPost::save(const QJsonObject &body, int maxRows,
                                 core::db::Connection &connection, const UserAccess &access)
{
    access.requireRights({u"mniSklad"_s, u"Inventura"_s});
    const QJsonArray counts = body.value(u"counts"_s).toArray();
    if (counts.size() > maxRows)
        throw RemoteError(
            u"Doklad má %1 položek, server jich přijme nejvýše %2."_s.arg(counts.size()).arg(maxRows));
    // A missing or non-numeric porInv becomes 0.
    const qint64 porInv = qint64(body.value(u"porInv"_s).toDouble());

    core::db::SaveScope scope(connection);
    {
        QSqlQuery newest = connection.exec(
            u"SELECT PorInv, DatumKonce, KdoKon FROM InvHl ORDER BY PorInv DESC"_s);
        // Open means that DatumKonce is null and KdoKon is empty. Nothing has been written yet at
        // this return.
        if (!newest.next() || newest.value(0).toLongLong() != porInv || !newest.value(1).isNull()
            || !newest.value(2).toString().isEmpty())
            return {{u"notOpen"_s, true}};
    }
    // The rows of that stock-taking, found whatever the letter case.
    QHash<QString, std::pair<QString, QString>> rows;
    {
        QSqlQuery query =
            connection.exec(u"SELECT Sklad, KodMat FROM InvRd WHERE PorInv = ?"_s, {porInv});
        while (query.next())
            rows.insert(keyOf(query.value(0).toString(), query.value(1).toString()),
                        {query.value(0).toString(), query.value(1).toString()});
    }

    QJsonArray results;
    for (const QJsonValue &value : counts) {
        const QJsonObject count = value.toObject();
        const QString store = count.value(u"Sklad"_s).toString();
        const auto row = rows.constFind(keyOf(store, count.value(u"KodMat"_s).toString()));
        if (row == rows.constEnd()) {
            results.append(u"notFound"_s);
            continue;
        }
        try {
            // Inside the try, so that a refused store becomes this count's error and doesn't end
            // the request.
            access.requireStore(row->first);
            const QDateTime changedAt =
                QDateTime::fromString(count.value(u"ZmenaKdy"_s).toString(), Qt::ISODateWithMs);
            SqlRow write(u"InvRd"_s);
            // An empty location or note is left out of the update, so the stored one stays.
            if (const QString location = count.value(u"Umisteni"_s).toString(); !location.isEmpty())
                write.set(u"Umisteni"_s, location);
            // A time that can't be parsed is written as a null of date-time type.
            write.set(u"InvStav"_s, count.value(u"InvStav"_s).toDouble())
                .set(u"ZmenaKdo"_s, count.value(u"ZmenaKdo"_s).toString())
                .set(u"ZmenaKdy"_s, changedAt.isValid() ? QVariant(changedAt)
                                                        : QVariant(QMetaType::fromType<QDateTime>()));
            if (const QString note = count.value(u"Pozn"_s).toString(); !note.isEmpty())
                write.set(u"Pozn"_s, note);
            // Keyed by the spelling read from the table, since the device's letter case or padding
            // may differ.
            write.key(u"PorInv"_s, porInv).key(u"Sklad"_s, row->first).key(u"KodMat"_s, row->second);
            // If the update throws, this scope ends uncommitted before the handler adds the error
            // to the results.
            core::db::SaveScope one(connection);
            write.update(connection);
            one.commit();
            results.append(u"written"_s);
        } catch (const RemoteError &refusal) {
            results.append(QJsonObject{{u"error"_s, refusal.text()}});
        } catch (const core::db::DbError &error) {
            results.append(QJsonObject{{u"error"_s, RemoteSession::errorText(error)}});
        }
    }
    scope.commit();
    return {{u"results"_s, results}};
}

} // namespace handheld::remote
