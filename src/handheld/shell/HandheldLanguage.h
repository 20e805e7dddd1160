#pragma once

#include <QString>

namespace core {
class Texts;
}

namespace handheld::shell {

// The handheld's four languages (the settings key LANG and the combo on the
// settings screen): 0 CZ, 1 EN, 2 PL, 3 SK. A language without a translation
// of the program's texts shows Czech.
class HandheldLanguage
{
public:
    static constexpr int count = 4;

    // The two-letter code of an index; "CZ" for one out of range.
    static QString code(int index);
    // The language number of the program's texts (core::Texts) for an index.
    static int textsLanguage(int index);
    // Makes the language of the index the program's; false when it fell back
    // to Czech.
    static bool apply(core::Texts &texts, int index);
};

} // namespace handheld::shell
