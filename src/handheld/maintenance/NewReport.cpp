/*
 * Small conversions between the new-report entries and the values that are stored: the machine
 * copied from a row, the abbreviation, the downtime start and the document name. They keep no
 * state and can be called in any order.
 */
#include "handheld/maintenance/NewReport.h"

#include "handheld/remote/RemoteRows.h"
#include "handheld/scanning/ScanText.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

bool NewReport::hasDocuments() const
{
    return !photo1.isEmpty() || !photo2.isEmpty() || !voiceFile.isEmpty();
}

ReportMachine reportMachine(const remote::RemoteRows &rows, int row)
{
    const auto text = [&](const QString &field) { return rows.value(row, field).toString(); };
    const auto number = [&](const QString &field) { return quint32(rows.value(row, field).toLongLong()); };
    // The values fill ReportMachine by position, so their order must match the struct's fields. A
    // null person number becomes 0.
    return {text(u"EvidCislo"_s),     text(u"Nazev"_s), text(u"BodOdstavky"_s),
            text(u"NaklStredisko"_s), text(u"Umisteni"_s), text(u"Typ1"_s),
            text(u"Typ2"_s),          text(u"Typ3"_s),  text(u"Typ4"_s),
            number(u"ZodOsobaStroj"_s), number(u"ZodOsobaSafety"_s)};
}

QString zkratkaHlas(const QString &popis)
{
    return handheld::scanning::ScanText::firstLine(popis).left(30);
}

std::optional<QDateTime> prostojOd(const std::optional<QDate> &date, const std::optional<QTime> &time)
{
    if (!date || !time || !date->isValid() || !time->isValid())
        return std::nullopt;
    // Seconds are dropped: 14:35:20 gives 14:35:00.
    return QDateTime(*date, QTime(time->hour(), time->minute()));
}

QString documentFileName(const QString &path)
{
    constexpr int fileNameLength = 25; // DokumentyHla.FileName
    const QFileInfo file(path);
    QString name = file.fileName();
    if (name.size() <= fileNameLength)
        return name;
    // The extension is limited to 10 characters plus the dot, which leaves at least 14 for the
    // name. "compressor_bearing_left_side.jpg" has 32 characters; ".jpg" takes 4, so 21 of the
    // name remain: "compressor_bearing_le.jpg", exactly 25.
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix().left(10);
    return file.completeBaseName().left(fileNameLength - suffix.size()) + suffix;
}

} // namespace handheld::maintenance
