#pragma once

#include <QDateTime>
#include <QLatin1StringView>
#include <QStringView>

namespace core::db {

// Dates and times as the databases give them as text (yyyy-MM-dd,
// hh:mm:ss[.zzz], both joined by 'T' or a space), read without Qt's format
// parser: every dated row read passes here. Any other text goes to Qt's ISO
// parser, so the result is always the one Qt gives (local time for a date
// and time without an offset).
// Text: QStringView or QLatin1StringView.
template<typename Text>
QDate isoDate(Text text);
template<typename Text>
QTime isoTime(Text text);
template<typename Text>
QDateTime isoDateTime(Text text);
// isoDateTime(text).date(), without making the QDateTime where the text has
// the common form: a local date and time asks the system's time zone for its
// offset, which costs more than reading the text.
template<typename Text>
QDate isoDateTimeDay(Text text);

// The texts SQLite stores for a date and time and for a time, as Qt gives
// them (QDateTime::toString(Qt::ISODateWithMs), QTime::toString(
// "hh:mm:ss.zzz")), made without Qt's formatter: every dated value written
// passes here. Values outside the common form (an offset, a year past 9999,
// invalid) are left to Qt.
QString isoDateTimeText(const QDateTime &value);
QString isoTimeText(QTime value);

} // namespace core::db
