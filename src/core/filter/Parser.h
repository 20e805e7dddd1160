#pragma once

#include "core/filter/Ast.h"
#include "core/filter/Token.h"

#include <QList>

namespace core::filter {

// Reads a whole filter text into a condition tree, names and literals as
// written. The text must be one complete expression: a bracket left open or
// closed once too often is an error, so a text can never reach outside the
// brackets it is later put in. Nesting (brackets, NOT, functions) is limited,
// so a stored text of any length cannot exhaust the stack of the parser or of
// whatever walks the tree. Throws FilterError; an empty text gives null.
class Parser
{
public:
    static constexpr int maxNesting = 100;

    static ConditionPtr parse(const QString &text);

private:
    class Nesting;

    explicit Parser(QList<Token> tokens)
        : m_tokens(std::move(tokens))
    {
    }

    ConditionPtr orExpression();
    ConditionPtr andExpression();
    ConditionPtr notExpression();
    ConditionPtr predicate();
    OperandPtr operand();
    OperandPtr functionArgument(Operand::Kind kind, int position);

    const Token &peek(int ahead = 0) const;
    Token take();
    [[noreturn]] void unexpected(const Token &token) const;
    void expect(Token::Kind kind);

    QList<Token> m_tokens;
    int m_next = 0;
    int m_depth = 0;
};

} // namespace core::filter
