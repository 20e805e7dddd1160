#include "core/db/IcuCollations.h"

#include "core/db/DbError.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <cstring>

namespace core::db {

namespace {

constexpr IcuRule rules[] = {
    {Collation::CzechAccentInsensitive, "cs", UCOL_PRIMARY, false, "cs-u-ks-level1"},
    {Collation::CzechStringSort, "cs", UCOL_SECONDARY, false, "cs-u-ks-level2"},
    {Collation::CzechCaseSensitive, "cs", UCOL_TERTIARY, true, "cs"},
    {Collation::NoLocale, "root", UCOL_SECONDARY, false, "und-u-ks-level2"},
};

int compareIcu(void *collator, int lengthA, const void *a, int lengthB, const void *b)
{
    // Registered for UTF-16 in native byte order: lengths are in bytes.
    return ucol_strcoll(static_cast<const UCollator *>(collator),
                        static_cast<const UChar *>(a), lengthA / 2,
                        static_cast<const UChar *>(b), lengthB / 2);
}

// A deterministic collation orders equal-comparing strings by their code points,
// as PostgreSQL does.
int compareIcuDeterministic(void *collator, int lengthA, const void *a, int lengthB, const void *b)
{
    const int result = compareIcu(collator, lengthA, a, lengthB, b);
    if (result != 0)
        return result;
    const int common = std::min(lengthA, lengthB) / 2;
    const auto *ua = static_cast<const UChar *>(a);
    const auto *ub = static_cast<const UChar *>(b);
    for (int i = 0; i < common; ++i)
        if (ua[i] != ub[i])
            return ua[i] < ub[i] ? -1 : 1;
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

// Byte order of UTF-8 text is code point order, the order of PostgreSQL's "C".
int compareBinary(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const int result = std::memcmp(a, b, size_t(std::min(lengthA, lengthB)));
    if (result != 0)
        return result;
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

void closeCollator(void *collator)
{
    ucol_close(static_cast<UCollator *>(collator));
}

UCollator *openCollator(const IcuRule &rule)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *collator = ucol_open(rule.language, &status);
    if (U_FAILURE(status))
        throw DbError(DbError::Kind::ConnectionFailed,
                      QStringLiteral("ICU collation %1: %2")
                          .arg(QString::fromLatin1(rule.language), QString::fromLatin1(u_errorName(status))));
    ucol_setStrength(collator, static_cast<UCollationStrength>(rule.strength));
    return collator;
}

} // namespace

const IcuRule *icuRules(int *count)
{
    *count = int(std::size(rules));
    return rules;
}

void registerSqliteCollations(sqlite3 *handle)
{
    for (const IcuRule &rule : rules) {
        UCollator *collator = openCollator(rule);
        const QByteArray name = collationName(rule.collation).toUtf8();
        const int rc = sqlite3_create_collation_v2(handle, name.constData(), SQLITE_UTF16,
                                                   collator,
                                                   rule.deterministic ? compareIcuDeterministic : compareIcu,
                                                   closeCollator);
        if (rc != SQLITE_OK) {
            ucol_close(collator);
            throw DbError(DbError::Kind::ConnectionFailed,
                          QString::fromUtf8(sqlite3_errstr(rc)));
        }
    }
    const QByteArray binary = collationName(Collation::Binary).toUtf8();
    sqlite3_create_collation_v2(handle, binary.constData(), SQLITE_UTF8, nullptr, compareBinary, nullptr);
}

} // namespace core::db
