/*
 * Orders two texts through an ICU collator picked from the shared rule table, or by plain QString
 * comparison when none is held. The collator is opened once on construction and closed on
 * destruction.
 */
#include "core/data/Collator.h"

#include "core/db/IcuCollations.h"

#include <unicode/ucol.h>

namespace core::data {

Collator::Collator(db::Collation collation)
    : m_collation(collation)
{
    int count = 0;
    const db::IcuRule *rules = db::icuRules(&count);
    for (int i = 0; i < count; ++i) {
        if (rules[i].collation != collation)
            continue;
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open(rules[i].language, &status);
        if (U_FAILURE(status)) {
            // A failed open leaves the pointer null, which compare() and the destructor both test.
            m_collator = nullptr;
            return;
        }
        ucol_setStrength(m_collator, static_cast<UCollationStrength>(rules[i].strength));
    }
}

Collator::~Collator()
{
    if (m_collator)
        ucol_close(m_collator);
}

int Collator::compare(const QString &a, const QString &b) const
{
    if (!m_collator)
        return QString::compare(a, b, Qt::CaseSensitive); // binary: code point order
    const int result =
        ucol_strcoll(m_collator, reinterpret_cast<const UChar *>(a.utf16()), int(a.size()),
                     reinterpret_cast<const UChar *>(b.utf16()), int(b.size()));
    // Texts that ICU ranks equal are told apart here for this collation, so 0 then means identical
    // strings.
    if (result != 0 || m_collation != db::Collation::CzechCaseSensitive)
        return result;
    return QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace core::data
