/*
 * Gives an SQLite connection the collations of the rule table, compared by ICU, plus a binary one
 * compared by bytes. Each ICU collation gets its own collator, which SQLite passes back to the
 * comparison function as its first argument and closes through closeCollator().
 */
#include "core/db/IcuCollations.h"

#include "core/db/DbError.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <cstring>

namespace core::db {

namespace {

// Strength decides what counts as equal: at UCOL_SECONDARY "a" equals "A" but not "á", while
// UCOL_PRIMARY ignores that accent too.
constexpr IcuRule rules[] = {
    {Collation::CzechAccentInsensitive, "cs", UCOL_PRIMARY, false, "cs-u-ks-level1"},
    {Collation::CzechStringSort, "cs", UCOL_SECONDARY, false, "cs-u-ks-level2"},
    {Collation::CzechCaseSensitive, "cs", UCOL_TERTIARY, true, "cs"},
    {Collation::NoLocale, "root", UCOL_SECONDARY, false, "und-u-ks-level2"},
};

// Byte order of UTF-8 text is code point order, the order of PostgreSQL's "C".
int compareBinary(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    // The lengths are in bytes. "ab" against "abc" ties over the 2 shared bytes, so the shorter
    // one sorts first with -1.
    const int result = std::memcmp(a, b, size_t(std::min(lengthA, lengthB)));
    if (result != 0)
        return result;
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

// Registered for UTF-8, SQLite's own encoding, so no value is converted to
// compare it.
int compareIcu(void *collator, int lengthA, const void *a, int lengthB, const void *b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(static_cast<const UCollator *>(collator), static_cast<const char *>(a),
                         lengthA, static_cast<const char *>(b), lengthB, &status);
    // A collation callback has no way to report an error to SQLite, so a failed comparison falls
    // back to byte order.
    if (U_FAILURE(status))
        return compareBinary(nullptr, lengthA, a, lengthB, b);
    return int(result);
}

// A deterministic collation orders equal-comparing strings by their code points,
// as PostgreSQL does.
int compareIcuDeterministic(void *collator, int lengthA, const void *a, int lengthB, const void *b)
{
    const int result = compareIcu(collator, lengthA, a, lengthB, b);
    // Only byte-identical strings give 0 here.
    return result != 0 ? result : compareBinary(nullptr, lengthA, a, lengthB, b);
}

// SQLite calls this when the collation is replaced or its connection closes.
void closeCollator(void *collator)
{
    ucol_close(static_cast<UCollator *>(collator));
}

UCollator *openCollator(const IcuRule &rule)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *collator = ucol_open(rule.language, &status);
    if (U_FAILURE(status))
        throw DbError(
            DbError::Kind::ConnectionFailed,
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
        const int rc = sqlite3_create_collation_v2(
            handle, name.constData(), SQLITE_UTF8, collator,
            rule.deterministic ? compareIcuDeterministic : compareIcu, closeCollator);
        // sqlite3_create_collation_v2() does not call the destructor when it fails, so the
        // collator is still ours to close.
        if (rc != SQLITE_OK) {
            ucol_close(collator);
            throw DbError(DbError::Kind::ConnectionFailed, QString::fromUtf8(sqlite3_errstr(rc)));
        }
    }
    // Byte comparison needs no collator, hence neither a context nor a destructor.
    const QByteArray binary = collationName(Collation::Binary).toUtf8();
    sqlite3_create_collation_v2(handle, binary.constData(), SQLITE_UTF8, nullptr, compareBinary,
                                nullptr);
}

} // namespace core::db
