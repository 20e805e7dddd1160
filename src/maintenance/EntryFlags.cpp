/*
 * Turns the start options of a maintenance entry into compact JSON text and back. Both directions
 * must use the same key names, since a key missing on reading silently gives the default.
 */
#include "maintenance/EntryFlags.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

QString EntryFlags::toArgument() const
{
    const QJsonObject object{{u"bulkMarker"_s, bulkMarker},
                             {u"fromJob"_s, fromJob},
                             {u"job"_s, job},
                             {u"personalRepair"_s, personalRepair},
                             {u"readOnlyLifted"_s, readOnlyLifted}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

EntryFlags EntryFlags::fromArgument(const QString &argument)
{
    // Text that does not parse gives a null document, whose object is empty, so the reads below
    // fall back to their defaults.
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    EntryFlags flags;
    // Only the two marks of the quick write-off make a bulk entry.
    const QString marker = object.value(u"bulkMarker"_s).toString();
    // Case matters: "a" or "X" leaves the marker empty, as in a plain entry.
    if (marker == u"A"_s || marker == u"N"_s)
        flags.bulkMarker = marker;
    flags.fromJob = object.value(u"fromJob"_s).toBool();
    flags.job = object.value(u"job"_s).toInt();
    flags.personalRepair = object.value(u"personalRepair"_s).toBool();
    flags.readOnlyLifted = object.value(u"readOnlyLifted"_s).toBool();
    return flags;
}

} // namespace maintenance::entry
