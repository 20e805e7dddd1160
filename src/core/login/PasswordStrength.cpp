/*
 * Rates a password by the kinds of characters in it and turns the rating into a level for display.
 */
#include "core/login/PasswordStrength.h"

namespace core::login {

int PasswordStrength(const QString &Strg)
{
    bool upper = false;
    bool lower = false;
    bool digit = false;
    bool space = false;
    bool punctuation = false;
    for (const QChar c : Strg) {
        upper = upper || c.isUpper();
        lower = lower || c.isLower();
        digit = digit || c.isDigit();
        space = space || c.isSpace();
        punctuation = punctuation || c.isPunct() || c.isSymbol();
    }
    const int classes = int(upper) + int(lower) + int(digit) + int(space) + int(punctuation);
    // "Heslo1" uses three classes and gives 54, which is Good; all five and a length of 9 give 90
    // + 10 = 100.
    return classes * 18 + (Strg.size() > 8 ? 10 : 0);
}

StrengthLevel strengthLevel(int rating)
{
    if (rating <= 25)
        return StrengthLevel::Weak;
    if (rating <= 50)
        return StrengthLevel::Fair;
    if (rating <= 75)
        return StrengthLevel::Good;
    return StrengthLevel::Strong;
}

} // namespace core::login
