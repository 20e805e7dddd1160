#include "handheld/maintenance/NewReport.h"

#include "handheld/scanning/ScanText.h"

namespace handheld::maintenance {

bool NewReport::hasDocuments() const
{
    return !photo1.isEmpty() || !photo2.isEmpty() || !voiceFile.isEmpty();
}

QString zkratkaHlas(const QString &popis)
{
    return handheld::scanning::ScanText::firstLine(popis).left(30);
}

std::optional<QDateTime> prostojOd(const std::optional<QDate> &date, const std::optional<QTime> &time)
{
    if (!date || !time || !date->isValid() || !time->isValid())
        return std::nullopt;
    return QDateTime(*date, QTime(time->hour(), time->minute()));
}

} // namespace handheld::maintenance
