/*
 * Converts a maintenance entry to the JSON body of a save request and back. Both directions share
 * the key names and the empty-string form of a missing date or time, so a change to a field has to
 * be made in toJson and fromJson together. The reading side goes through small typed readers that
 * accept a missing value but throw RemoteError for one of the wrong type. Photos and the voice
 * note appear only as item kinds, while the signature travels inside the body.
 */
#include "handheld/maintenance/save/SaveRequest.h"

#include "handheld/remote/RemoteError.h"

#include "core/services/MoneyError.h"

#include <QBuffer>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using core::services::Money;
using handheld::remote::RemoteError;

namespace handheld::maintenance {

namespace {

// Only builds the error; the callers throw it.
RemoteError invalid(const QString &name)
{
    return RemoteError(u"Invalid value of %1 in the maintenance entry"_s.arg(name));
}

// Missing and null both read as an empty string; a number or an object under the name is refused
// instead of being read as empty.
QString text(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (!value.isString() && !value.isNull() && !value.isUndefined())
        throw invalid(name);
    return value.toString();
}

// Missing and null read as 0. A number sent as text, such as "5", is refused.
double number(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        throw invalid(name);
    return value.toDouble();
}

// Keeps "not entered" apart from an entered 0, which number alone would merge.
std::optional<double> optionalNumber(const QJsonObject &object, const QString &name)
{
    if (object.value(name).isUndefined() || object.value(name).isNull())
        return std::nullopt;
    return number(object, name);
}

// An empty text is a date left blank and gives an invalid QDate. Text that does not parse is an
// error, so a mistyped date cannot pass for a blank one.
QDate date(const QJsonObject &object, const QString &name)
{
    const QString value = text(object, name);
    if (value.isEmpty())
        return {};
    const QDate d = QDate::fromString(value, Qt::ISODate);
    if (!d.isValid())
        throw invalid(name);
    return d;
}

// Follows the same rule as date; the format matches isoTime, so milliseconds survive the round
// trip.
QTime time(const QJsonObject &object, const QString &name)
{
    const QString value = text(object, name);
    if (value.isEmpty())
        return {};
    const QTime t = QTime::fromString(value, Qt::ISODateWithMs);
    if (!t.isValid())
        throw invalid(name);
    return t;
}

QString isoDate(const QDate &d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString isoTime(const QTime &t)
{
    return t.isValid() ? t.toString(Qt::ISODateWithMs) : QString();
}

// A missing list reads as empty, but null is refused. The limit is inclusive: with maxRows 3,
// three rows pass and four are refused.
QJsonArray array(const QJsonObject &object, const QString &name, int maxRows)
{
    const QJsonValue value = object.value(name);
    if (!value.isArray() && !value.isUndefined())
        throw invalid(name);
    const QJsonArray rows = value.toArray();
    if (rows.size() > maxRows)
        throw RemoteError(u"Zápis má %1 řádků %2, server jich přijme nejvýše %3."_s.arg(rows.size())
                              .arg(name)
                              .arg(maxRows));
    return rows;
}

} // namespace

// The fixed order is first photo, second photo, voice note, with empty ones left out. An entry
// with only the second photo and a voice note gives two pairs.
QList<std::pair<int, QString>> SaveRequest::itemFiles(const EntryState &entry)
{
    QList<std::pair<int, QString>> files;
    if (!entry.photos[0].isEmpty())
        files.append({photo1Item, entry.photos[0]});
    if (!entry.photos[1].isEmpty())
        files.append({photo2Item, entry.photos[1]});
    if (!entry.voiceFile.isEmpty())
        files.append({voiceItem, entry.voiceFile});
    return files;
}

QJsonObject SaveRequest::toJson(const EntryState &entry)
{
    // Blank workers are sent too, because fromJson puts the items back by position.
    QJsonArray workers;
    for (const EntryWorker &worker : entry.workers)
        workers.append(worker.item);
    QJsonArray repairTypes;
    for (const QString &type : entry.repairTypes)
        repairTypes.append(type);
    QJsonArray tasks;
    for (const EntryTask &task : entry.tasks) {
        QJsonObject row{{u"KodUkon"_s, task.kodUkon},      {u"NazevUkon"_s, task.nazevUkon},
                        {u"Format"_s, task.format},        {u"hBool"_s, task.hBool},
                        {u"hDate"_s, isoDate(task.hDate)}, {u"hStr40"_s, task.hStr40},
                        {u"hMemo"_s, task.hMemo},          {u"Pozn"_s, task.pozn}};
        // The key is left out when there is no value, which fromJson reads back as no value, not
        // as 0.
        if (task.hNum)
            row.insert(u"hNum"_s, *task.hNum);
        if (task.realMin)
            row.insert(u"RealMin"_s, *task.realMin);
        tasks.append(row);
    }
    // The price goes as text, so it does not pass through a JSON floating-point number; the
    // quantity is a plain number.
    QJsonArray material;
    for (const EntryMaterialRow &row : entry.material)
        material.append(QJsonObject{{u"KodMat"_s, row.kodMat},
                                    {u"NazevMat"_s, row.nazevMat},
                                    {u"Mnozstvi"_s, row.mnozstvi},
                                    {u"CenaMJ"_s, row.cenaMJ.toString()}});
    // The mode and the report action are each reduced to one boolean: false stands for a repair,
    // and for resolving the report.
    QJsonObject body{
        {u"EvidCislo"_s, entry.evidCislo},
        {u"prevention"_s, entry.mode == EntryState::Mode::Prevention},
        {u"multiDay"_s, entry.multiDay},
        {u"multiDayContinuation"_s, entry.multiDayContinuation},
        {u"multiDayEnd"_s, entry.multiDayEnd},
        {u"DruhOpravy"_s, entry.druhOpravy},
        {u"PlanDruhUdrzby"_s, entry.planDruhUdrzby},
        {u"PlanPC"_s, entry.planPC},
        {u"PorHlas"_s, entry.porHlas},
        {u"postpone"_s, entry.reportAction == EntryState::ReportAction::Postpone},
        {u"OdDate"_s, isoDate(entry.odDate)},
        {u"OdTime"_s, isoTime(entry.odTime)},
        {u"DoDate"_s, isoDate(entry.doDate)},
        {u"DoTime"_s, isoTime(entry.doTime)},
        {u"TypProstoje"_s, entry.typProstoje},
        {u"ProstojOd"_s, isoDate(entry.prostojOd)},
        {u"ProstojCasOd"_s, isoTime(entry.prostojCasOd)},
        {u"ProstojDo"_s, isoDate(entry.prostojDo)},
        {u"ProstojCasDo"_s, isoTime(entry.prostojCasDo)},
        {u"workers"_s, workers},
        {u"repairTypes"_s, repairTypes},
        {u"Poznamka"_s, entry.note},
        {u"tasks"_s, tasks},
        {u"material"_s, material},
        {u"Sklad"_s, entry.sklad},
        {u"DruhPohybuVydej"_s, entry.druhPohybuVydej},
        {u"PodpisUIS"_s, entry.podpisUIS},
    };
    // Only the kinds are listed, neither the file names nor their contents.
    QJsonArray items;
    for (const auto &[kind, file] : itemFiles(entry))
        items.append(kind);
    body.insert(u"items"_s, items);
    // Both the file name and the image are needed; without either one the key is missing and the
    // server reads no signature.
    if (!entry.signatureFile.isEmpty() && !entry.signature.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        entry.signature.save(&buffer, "PNG");
        body.insert(u"signature"_s, QString::fromLatin1(png.toBase64()));
    }
    return body;
}

// The maxRows limit applies to the tasks and to the material separately. Keys that are not read
// here are ignored, and a missing one leaves an empty or zero value, so whether the entry is
// complete is not decided here, apart from the material code.
EntryState SaveRequest::fromJson(const QJsonObject &body, int maxRows)
{
    EntryState entry;
    entry.evidCislo = text(body, u"EvidCislo"_s).trimmed();
    // The booleans are read leniently: a missing value or one of another type counts as false and
    // raises no error.
    entry.mode = body.value(u"prevention"_s).toBool() ? EntryState::Mode::Prevention
                                                      : EntryState::Mode::Repair;
    entry.multiDay = body.value(u"multiDay"_s).toBool();
    entry.multiDayContinuation = body.value(u"multiDayContinuation"_s).toBool();
    entry.multiDayEnd = body.value(u"multiDayEnd"_s).toBool();
    entry.druhOpravy = text(body, u"DruhOpravy"_s).trimmed();
    entry.planDruhUdrzby = text(body, u"PlanDruhUdrzby"_s).trimmed();
    entry.planPC = int(number(body, u"PlanPC"_s));
    entry.porHlas = text(body, u"PorHlas"_s).trimmed();
    entry.reportAction = body.value(u"postpone"_s).toBool() ? EntryState::ReportAction::Postpone
                                                            : EntryState::ReportAction::Resolve;
    entry.odDate = date(body, u"OdDate"_s);
    entry.odTime = time(body, u"OdTime"_s);
    entry.doDate = date(body, u"DoDate"_s);
    entry.doTime = time(body, u"DoTime"_s);
    entry.typProstoje = text(body, u"TypProstoje"_s);
    entry.prostojOd = date(body, u"ProstojOd"_s);
    entry.prostojCasOd = time(body, u"ProstojCasOd"_s);
    entry.prostojDo = date(body, u"ProstojDo"_s);
    entry.prostojCasDo = time(body, u"ProstojCasDo"_s);
    // The entry has a fixed number of worker places, and that number is the limit, so the index
    // below stays in range. A shorter list leaves the remaining places as they were created.
    const QJsonArray workers = array(body, u"workers"_s, int(entry.workers.size()));
    for (int i = 0; i < workers.size(); ++i) {
        if (!workers[i].isString())
            throw invalid(u"workers"_s);
        entry.workers[size_t(i)].item = workers[i].toString();
    }
    const QJsonArray types = array(body, u"repairTypes"_s, int(entry.repairTypes.size()));
    for (int i = 0; i < types.size(); ++i) {
        if (!types[i].isString())
            throw invalid(u"repairTypes"_s);
        entry.repairTypes[size_t(i)] = types[i].toString();
    }
    entry.note = text(body, u"Poznamka"_s);
    for (const QJsonValue &value : array(body, u"tasks"_s, maxRows)) {
        const QJsonObject row = value.toObject();
        EntryTask task;
        task.kodUkon = text(row, u"KodUkon"_s);
        task.nazevUkon = text(row, u"NazevUkon"_s);
        task.format = text(row, u"Format"_s);
        task.hNum = optionalNumber(row, u"hNum"_s);
        task.hBool = row.value(u"hBool"_s).toBool();
        task.hDate = date(row, u"hDate"_s);
        task.hStr40 = text(row, u"hStr40"_s);
        task.hMemo = text(row, u"hMemo"_s);
        task.pozn = text(row, u"Pozn"_s);
        task.realMin = optionalNumber(row, u"RealMin"_s);
        entry.tasks.append(task);
    }
    for (const QJsonValue &value : array(body, u"material"_s, maxRows)) {
        const QJsonObject row = value.toObject();
        EntryMaterialRow material;
        material.kodMat = text(row, u"KodMat"_s).trimmed();
        material.nazevMat = text(row, u"NazevMat"_s);
        material.mnozstvi = number(row, u"Mnozstvi"_s);
        // A blank price means a zero amount. Text that Money cannot parse is turned from a
        // MoneyError into the same RemoteError as the other bad fields.
        try {
            const QString price = text(row, u"CenaMJ"_s).trimmed();
            material.cenaMJ = price.isEmpty() ? Money() : Money::fromString(price);
        } catch (const core::services::MoneyError &) {
            throw invalid(u"CenaMJ"_s);
        }
        // A material row needs its code; a list element that is not an object reads as an empty
        // row and is refused here too.
        if (material.kodMat.isEmpty())
            throw invalid(u"KodMat"_s);
        entry.material.append(material);
    }
    entry.sklad = text(body, u"Sklad"_s).trimmed();
    entry.druhPohybuVydej = text(body, u"DruhPohybuVydej"_s).trimmed();
    entry.podpisUIS = text(body, u"PodpisUIS"_s).trimmed();
    for (const QJsonValue &value : array(body, u"items"_s, 3)) {
        const int kind = value.toInt();
        // Each kind may come once: a list naming the first photo twice is refused, as is an
        // unknown kind.
        const bool known = kind == photo1Item || kind == photo2Item || kind == voiceItem;
        if (!value.isDouble() || !known
            || std::any_of(entry.items.cbegin(), entry.items.cend(),
                           [kind](const EntryItem &item) { return item.kind == kind; }))
            throw invalid(u"items"_s);
        // The item starts with its kind alone; the other two fields stay empty here.
        entry.items.append({kind, {}, {}});
    }
    if (const QString signature = text(body, u"signature"_s); !signature.isEmpty()) {
        // By default fromBase64 skips characters outside its alphabet, so damaged text only shows
        // when the PNG fails to load.
        const QByteArray png = QByteArray::fromBase64(signature.toLatin1());
        if (!entry.signature.loadFromData(png, "PNG"))
            throw invalid(u"signature"_s);
        // The body carries no name for the signature, so a fixed one is set; toJson, for one,
        // takes an empty name as no signature.
        entry.signatureFile = u"PodpisPocketa.png"_s;
    }
    return entry;
}

} // namespace handheld::maintenance
