/*
 * Converts the cells of a PostgreSQL result from their text form into QVariants. typeOf maps the
 * type number of a column to a Qt type, and valueOf uses it to pick the reading of one cell.
 * valueOfText needs just a type and a text, so texts kept apart from their result are read by the
 * same rules.
 */
#include "core/db/PgValues.h"

#include "core/db/IsoDateText.h"
#include "core/db/LibPq.h"

#include <QByteArray>
#include <QDateTime>

#include <cmath>

namespace core::db::pgvalues {

namespace {

// Type numbers of pg_type the values are converted by.
enum : Oid {
    boolOid = 16,
    byteaOid = 17,
    int8Oid = 20,
    int2Oid = 21,
    int4Oid = 23,
    oidOid = 26,
    float4Oid = 700,
    float8Oid = 701,
    dateOid = 1082,
    timeOid = 1083,
    timestampOid = 1114,
    timestampTzOid = 1184,
    numericOid = 1700,
};

// Tries a plain number first, then the two infinities as PostgreSQL spells them. Any other text
// gives NaN, not 0, so it cannot pass for a real value.
double numberOf(const char *text, int length)
{
    bool ok = false;
    const double number = QByteArray::fromRawData(text, length).toDouble(&ok);
    if (ok)
        return number;
    const QByteArrayView view(text, length); // not always ended by a zero
    if (view.compare("Infinity", Qt::CaseInsensitive) == 0)
        return HUGE_VAL;
    if (view.compare("-Infinity", Qt::CaseInsensitive) == 0)
        return -HUGE_VAL;
    return std::nan("");
}

} // namespace

QMetaType typeOf(unsigned int oid)
{
    switch (oid) {
    case boolOid: return QMetaType(QMetaType::Bool);
    case byteaOid: return QMetaType(QMetaType::QByteArray);
    case int8Oid: return QMetaType(QMetaType::LongLong);
    case int2Oid:
    case int4Oid:
    case oidOid: return QMetaType(QMetaType::Int);
    case float4Oid:
    case float8Oid:
    // numeric is read as a double too, so digits beyond a double's precision are rounded.
    case numericOid: return QMetaType(QMetaType::Double);
    case dateOid: return QMetaType(QMetaType::QDate);
    case timeOid: return QMetaType(QMetaType::QTime);
    case timestampOid:
    case timestampTzOid: return QMetaType(QMetaType::QDateTime);
    // Types not listed are passed on as text.
    default: return QMetaType(QMetaType::QString);
    }
}

QVariant valueOf(const PGresult *result, int row, int column)
{
    const QMetaType type = typeOf(pq::PQftype(result, column));
    // The null keeps the column's type, so a caller can still tell a null date from a null number.
    if (pq::PQgetisnull(result, row, column))
        return QVariant(type, nullptr);
    const char *text = pq::PQgetvalue(result, row, column);
    // Must come before valueOfText, which has no case for byte arrays and would decode the escaped
    // text as a string.
    if (type.id() == QMetaType::QByteArray)
        return QVariant(unescapedBytes(text));
    return valueOfText(type.id(), text, pq::PQgetlength(result, row, column));
}

QByteArray unescapedBytes(const char *text)
{
    size_t size = 0;
    // libpq allocates this buffer; QByteArray copies it, and only then may PQfreemem release it.
    unsigned char *bytes = pq::PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
    QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(size));
    pq::PQfreemem(bytes);
    return value;
}

QVariant valueOfText(int typeId, const char *text, int length)
{
    switch (typeId) {
    // The server writes t or f; an empty text reads as false.
    case QMetaType::Bool: return QVariant(length > 0 && text[0] == 't');
    case QMetaType::LongLong:
        // fromRawData wraps the text without copying it, which is enough as the number is read at
        // once. A text that is no whole number gives 0.
        return QVariant(qlonglong(QByteArray::fromRawData(text, length).toLongLong()));
    case QMetaType::Int: return QVariant(QByteArray::fromRawData(text, length).toInt());
    case QMetaType::Double: return QVariant(numberOf(text, length));
    case QMetaType::QDate: return QVariant(isoDate(QLatin1StringView(text, length)));
    case QMetaType::QTime: return QVariant(isoTime(QLatin1StringView(text, length)));
    case QMetaType::QDateTime:
        // Wall time of the session's zone, the workstation's.
        return QVariant(isoDateTime(QLatin1StringView(text, length)));
    default: return QVariant(QString::fromUtf8(text, length));
    }
}

} // namespace core::db::pgvalues
