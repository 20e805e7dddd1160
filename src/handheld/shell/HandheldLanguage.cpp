/*
 * Links the handheld's language index to the numbering of the program's texts by comparing the
 * two-letter codes, so the two orders may differ.
 */
#include "handheld/shell/HandheldLanguage.h"

#include "core/app/Texts.h"

#include <array>

namespace handheld::shell {

namespace {

constexpr std::array<const char *, HandheldLanguage::count> codes{"CZ", "EN", "PL", "SK"};

int indexIn(int index)
{
    // An index out of range becomes 0, which keeps the array access valid.
    return index >= 0 && index < HandheldLanguage::count ? index : 0;
}

} // namespace

QString HandheldLanguage::code(int index)
{
    return QString::fromLatin1(codes.at(indexIn(index)));
}

int HandheldLanguage::textsLanguage(int index)
{
    const QString wanted = code(index);
    // The program's languages are numbered from 1, not from 0.
    for (int language = 1; language <= core::Texts::languageCount; ++language) {
        if (core::Texts::code(language) == wanted)
            return language;
    }
    return core::Texts::Czech;
}

bool HandheldLanguage::apply(core::Texts &texts, int index)
{
    if (texts.setLanguage(textsLanguage(index)))
        return true;
    texts.setLanguage(core::Texts::Czech);
    return false;
}

} // namespace handheld::shell
