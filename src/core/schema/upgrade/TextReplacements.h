#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace core::schema {

// Replaces every occurrence of each token, ignoring case, longer tokens first,
// so a token is never replaced inside a longer one that has its own
// replacement ("Nestupňovitá" stays one word: "Nestupnovita").
QString replaceTokens(QString text, std::vector<std::pair<QString, QString>> replacements);

} // namespace core::schema
