/*
 * Maps collations to their SQL names and folds text through ICU. foldText picks the case mapping
 * and mapCase runs it over the UTF-16 buffers; accents are removed afterwards, from the lowered
 * text.
 */
#include "core/db/Collation.h"

#include <unicode/ustring.h>

namespace core::db {

QString collationName(Collation collation)
{
    switch (collation) {
    case Collation::CzechAccentInsensitive: return QStringLiteral("cz_ci_ai");
    case Collation::CzechStringSort: return QStringLiteral("cz_ci");
    case Collation::CzechCaseSensitive: return QStringLiteral("cz_cs");
    case Collation::Binary: return QStringLiteral("cz_bin");
    case Collation::NoLocale: return QStringLiteral("nl_ci");
    }
    return {};
}

namespace {

using CaseMapping = int32_t (*)(UChar *, int32_t, const UChar *, int32_t, const char *,
                                UErrorCode *);

QString mapCase(const QString &text, CaseMapping mapping)
{
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    // Case mapping can lengthen text: "ß" becomes "SS", so a buffer of one unit overflows and the
    // first call only reports the two units needed.
    QString result(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = mapping(reinterpret_cast<UChar *>(result.data()), int32_t(result.size()),
                             source, int32_t(text.size()), "cs", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(length);
        // ICU functions do nothing when handed a failed status, so it is cleared before the second
        // call.
        status = U_ZERO_ERROR;
        length = mapping(reinterpret_cast<UChar *>(result.data()), int32_t(result.size()), source,
                         int32_t(text.size()), "cs", &status);
    }
    if (U_FAILURE(status))
        return text;
    // The mapped text may also be shorter than the buffer, whose tail is uninitialized.
    result.resize(length);
    return result;
}

} // namespace

QString foldText(const QString &text, TextFold fold)
{
    switch (fold) {
    case TextFold::Upper: return mapCase(text, u_strToUpper);
    case TextFold::Lower: return mapCase(text, u_strToLower);
    case TextFold::LowerWithoutAccents: {
        QString decomposed = mapCase(text, u_strToLower).normalized(QString::NormalizationForm_D);
        // "č" decomposes into "c" and U+030C; dropping the mark leaves "c".
        decomposed.removeIf([](QChar c) { return c.unicode() >= 0x300 && c.unicode() <= 0x36f; });
        return decomposed;
    }
    }
    return text;
}

} // namespace core::db
