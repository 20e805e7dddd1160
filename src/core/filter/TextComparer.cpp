/*
 * Orders two strings in memory by the collation rules of the database layer. compare() sends the
 * binary collation, and any other without an opened ICU collator, to compareCodePoints(); the rest
 * go to ICU. The collators are opened together on first use and kept in an array indexed by the
 * collation's enum value.
 */
#include "core/filter/TextComparer.h"

#include "core/db/IcuCollations.h"

#include <unicode/ucol.h>

#include <array>
#include <memory>

namespace core::filter {

namespace {

struct CollatorClose
{
    void operator()(UCollator *collator) const { ucol_close(collator); }
};

struct OpenCollator
{
    std::unique_ptr<UCollator, CollatorClose> collator;
    bool deterministic = true;
};

// NoLocale must stay the highest value of the enum, or indexing by a collation would run past the
// array.
constexpr int collationCount = int(db::Collation::NoLocale) + 1;

// Opened once; ucol_strcoll on a shared collator is safe from any thread.
const std::array<OpenCollator, collationCount> &collators()
{
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static const std::array<OpenCollator, collationCount> opened = [] {
        std::array<OpenCollator, collationCount> result;
        int count = 0;
        const db::IcuRule *rules = db::icuRules(&count);
        for (int i = 0; i < count; ++i) {
            UErrorCode status = U_ZERO_ERROR;
            UCollator *collator = ucol_open(rules[i].language, &status);
            // A collator that cannot be opened leaves its slot empty, and compare() then falls
            // back to code point order.
            if (U_FAILURE(status))
                continue;
            ucol_setStrength(collator, static_cast<UCollationStrength>(rules[i].strength));
            OpenCollator &slot = result[size_t(rules[i].collation)];
            slot.collator.reset(collator);
            slot.deterministic = rules[i].deterministic;
        }
        return result;
    }();
    return opened;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

int TextComparer::compareCodePoints(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x == y)
            continue;
        // Surrogates stand for code points above every other UTF-16 unit.
        const bool xs = QChar::isSurrogate(x);
        const bool ys = QChar::isSurrogate(y);
        // U+1F600 starts with the unit D83D, which is below FF5E, yet its code point is above
        // U+FF5E; so the side with the surrogate is the greater one.
        if (xs != ys)
            return xs ? 1 : -1;
        return x < y ? -1 : 1;
    }
    // With an equal common part the shorter text comes first: "ab" against "abc" gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int TextComparer::compare(const QString &a, const QString &b, db::Collation collation)
{
    if (collation == db::Collation::Binary)
        return compareCodePoints(a, b);
    const OpenCollator &open = collators()[size_t(collation)];
    if (!open.collator)
        return compareCodePoints(a, b);
    const int result = ucol_strcoll(open.collator.get(), reinterpret_cast<const UChar *>(a.utf16()),
                                    int32_t(a.size()), reinterpret_cast<const UChar *>(b.utf16()),
                                    int32_t(b.size()));
    // Under a collation that is not deterministic, texts ICU finds equal stay equal; otherwise
    // code points break the tie, so zero then means identical text.
    if (result != 0 || !open.deterministic)
        return sign(result);
    return compareCodePoints(a, b);
}

} // namespace core::filter
