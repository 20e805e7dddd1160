/*
 * Stores one attachment of a failure report as two linked rows. The JSON is checked first, then
 * the size, the user's right to the report and the content and quota rules, and only then is
 * anything written. The document row goes through RemoteWriter, the bytes through a direct INSERT,
 * both under the same PorHlas. No transaction is opened here, so both writes belong to whatever
 * transaction the caller holds.
 */
#include "handheld/remote/server/reports/ReportItemCall.h"

#include "handheld/maintenance/ReportItems.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/RemoteWriter.h"
#include "handheld/remote/server/WriteGuard.h"
#include "handheld/remote/server/reports/ReportItemRules.h"

#include "core/db/Connection.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace handheld::remote {

QJsonObject ReportItemCall::run(const QJsonObject &body, const QByteArray &bytes,
                                const NamedStatements::BlobLimits &limits,
                                core::db::Connection &connection, const UserAccess &access,
                                const RemoteUser &user, const core::Clock &clock)
{
    // The mere presence of either key refuses the call, whatever its value.
    if (body.contains(u"image"_s) || body.contains(u"data"_s))
        throw RemoteError(u"Aplikace Pocketa posílá přílohy hlášení ve starém tvaru, "
                          "který server již nepřijímá. Aktualizujte ji."_s);
    const QJsonValue kindValue = body.value(u"kind"_s);
    const int kind = kindValue.toInt();
    // toInt gives 0 for a fraction, so 1.5 fails the lower bound just as a missing kind does.
    if (!kindValue.isDouble() || kind < 1 || kind > maintenance::ReportItems::voiceItem)
        throw RemoteError(u"Neznámý druh přílohy hlášení."_s);
    const QJsonValue porHlasValue = body.value(u"PorHlas"_s);
    const qint64 porHlas = porHlasValue.toInteger();
    // toInteger turns 12.5 or a missing value into 0, which is refused together with negative
    // numbers.
    if (!porHlasValue.isDouble() || porHlas <= 0 || double(porHlas) != porHlasValue.toDouble())
        throw RemoteError(u"Příloha nenáleží žádnému hlášení."_s);
    if (bytes.isEmpty())
        throw RemoteError(u"Příloha hlášení je prázdná."_s);
    const bool voice = kind == maintenance::ReportItems::voiceItem;
    // Must come before ReportItemRules::require, which takes the size as already checked and runs
    // queries.
    ReportItemRules::requireSize(bytes.size(), voice, limits);
    WriteGuard::requireReport(connection, access, QString::number(porHlas));
    ReportItemRules::require(connection, porHlas, bytes, voice, limits, user, clock);

    // The document row as the device's writer would post it, so the write
    // policy's checks of its name and folder hold here too.
    const auto field = [](const QString &name, const QJsonValue &value) {
        return QJsonObject{{u"name"_s, name}, {u"value"_s, value}};
    };
    const QJsonObject document{
        {u"op"_s, u"insert"_s},
        {u"table"_s, u"DokumentyHla"_s},
        {u"key"_s, u"PorHlas"_s},
        {u"fields"_s,
         QJsonArray{field(u"PorHlas"_s, double(porHlas)),
                    field(u"FileName"_s, body.value(u"FileName"_s).toString()),
                    field(u"FilePath"_s, body.value(u"FilePath"_s).toString()),
                    field(u"FilePopis"_s, QString(QString::number(kind) + u"_Pocketa"_s))}}};
    RemoteWriter::run(document, connection, access);
    // Reached only when RemoteWriter has not thrown. A voice note is marked by Voice.wav in
    // IDstroje, a photo has an empty text there.
    connection.exec(u"INSERT INTO Pocketa (PorHlas, Foto, ProfPC, IDstroje) VALUES (?, ?, ?, ?)"_s,
                    {porHlas, bytes, kind, voice ? u"Voice.wav"_s : u""_s});
    return {};
}

} // namespace handheld::remote
