#pragma once

#include <QString>

namespace core::login {

// How strong a password looks, 0 to 100: 18 for each class of characters it
// uses (upper-case letters, lower-case letters, decimal digits, white space,
// punctuation and symbols) and 10 more when it is longer than 8 characters.
int PasswordStrength(const QString &Strg);

// The word the strength meter shows for a rating.
enum class StrengthLevel { Weak, Fair, Good, Strong };
StrengthLevel strengthLevel(int rating);

} // namespace core::login
