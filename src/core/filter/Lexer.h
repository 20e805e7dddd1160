#pragma once

#include "core/filter/Token.h"

#include <QList>

namespace core::filter {

// Splits a filter text into tokens. Throws FilterError for an unterminated
// string or name and for a character no filter uses.
class Lexer
{
public:
    static QList<Token> tokenize(const QString &text);
};

} // namespace core::filter
