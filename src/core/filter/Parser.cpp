/*
 * Builds a condition tree from a filter text by recursive descent over the tokens of the Lexer.
 * Each level of precedence has its own method, from "or" through "and" and "not" down to a single
 * predicate, and each calls the next tighter one; brackets lead back to the top. They share one
 * position in the token list and one nesting depth. The tree is not yet resolved: fields are only
 * names and literals other than true and false are still text. Any fault ends the parse with a
 * FilterError.
 */
#include "core/filter/Parser.h"

#include "core/filter/FilterError.h"
#include "core/filter/Lexer.h"

#include <QCoreApplication>

namespace core::filter {

namespace {

std::optional<CompareOp> compareOp(const QString &text)
{
    if (text == u"=")
        return CompareOp::Equal;
    if (text == u"<>" || text == u"!=")
        return CompareOp::NotEqual;
    if (text == u"<")
        return CompareOp::Less;
    if (text == u"<=")
        return CompareOp::LessOrEqual;
    if (text == u">")
        return CompareOp::Greater;
    if (text == u">=")
        return CompareOp::GreaterOrEqual;
    return std::nullopt;
}

ConditionPtr joined(Condition::Kind kind, std::vector<ConditionPtr> children)
{
    // A lone child is passed up unwrapped, so "a = 1" gives a plain Compare and not an Or around
    // an And. The list must not be empty.
    if (children.size() == 1)
        return children.front();
    auto node = std::make_shared<Condition>();
    node->kind = kind;
    // Has to come before the next line, which moves the children away.
    node->position = children.front()->position;
    node->children = std::move(children);
    return node;
}

} // namespace

// One more level of nesting for as long as it lives.
class Parser::Nesting
{
public:
    Nesting(Parser &parser, int position)
        : m_parser(parser)
    {
        // Checked before counting up: a constructor that throws gets no destructor call, so the
        // depth must still be unchanged. The limit keeps deeply nested input from exhausting the
        // stack.
        if (m_parser.m_depth >= maxNesting)
            throw FilterError(
                QCoreApplication::translate("Filter", "Filtr je vnořen příliš hluboko."), position);
        ++m_parser.m_depth;
    }
    ~Nesting() { --m_parser.m_depth; }
    // A copy would count the same level down twice.
    Nesting(const Nesting &) = delete;
    Nesting &operator=(const Nesting &) = delete;

private:
    Parser &m_parser;
};

ConditionPtr Parser::parse(const QString &text)
{
    Parser parser(Lexer::tokenize(text));
    // A blank text yields just the End token and means no filter, reported as a null pointer
    // rather than an error.
    if (parser.peek().kind == Token::Kind::End)
        return nullptr;
    ConditionPtr root = parser.orExpression();
    const Token &rest = parser.peek();
    // orExpression() stops at a bracket it did not open, as in "a = 1) or b = 2", which gets a
    // message of its own.
    if (rest.kind == Token::Kind::RightParen)
        throw FilterError(QCoreApplication::translate("Filter", "Přebytečná uzavírací závorka."),
                          rest.position);
    if (rest.kind != Token::Kind::End)
        parser.unexpected(rest);
    return root;
}

ConditionPtr Parser::orExpression()
{
    // "a or b and c" becomes Or(a, And(b, c)). A chain such as "a or b or c" makes one node with
    // three children in a loop, so its length does not add to the nesting.
    std::vector<ConditionPtr> children{andExpression()};
    while (peek().isWord(u"or")) {
        take();
        children.push_back(andExpression());
    }
    return joined(Condition::Kind::Or, std::move(children));
}

ConditionPtr Parser::andExpression()
{
    std::vector<ConditionPtr> children{notExpression()};
    while (peek().isWord(u"and")) {
        take();
        children.push_back(notExpression());
    }
    return joined(Condition::Kind::And, std::move(children));
}

ConditionPtr Parser::notExpression()
{
    if (!peek().isWord(u"not"))
        return predicate();
    // Repeated "not" recurses, so it counts as nesting like a bracket does. It binds tighter than
    // "and": "not a = 1 and b = 2" negates only the first comparison.
    const Nesting level(*this, peek().position);
    auto node = std::make_shared<Condition>();
    node->kind = Condition::Kind::Not;
    node->position = take().position;
    node->children.push_back(notExpression());
    return node;
}

ConditionPtr Parser::predicate()
{
    // A bracket at this place groups conditions, not operands, so "(a) = 5" is rejected at the
    // "=".
    if (peek().kind == Token::Kind::LeftParen) {
        const Nesting level(*this, peek().position);
        const Token open = take();
        ConditionPtr inner = orExpression();
        if (peek().kind != Token::Kind::RightParen) {
            // With the text at its end the error points at the bracket left open; any other token
            // is reported where it stands.
            if (peek().kind == Token::Kind::End)
                throw FilterError(QCoreApplication::translate("Filter", "Chybí uzavírací závorka."),
                                  open.position);
            unexpected(peek());
        }
        take();
        return inner;
    }

    auto node = std::make_shared<Condition>();
    node->position = peek().position;
    node->left = operand();

    if (peek().kind == Token::Kind::Operator) {
        const Token op = take();
        node->kind = Condition::Kind::Compare;
        // Cannot be empty, as compareOp() knows all seven operators the Lexer produces.
        node->op = *compareOp(op.text);
        node->right = operand();
        return node;
    }
    // Looks two tokens ahead, because after an operand "not" is accepted only as part of "not
    // like".
    if (peek().isWord(u"like") || (peek().isWord(u"not") && peek(1).isWord(u"like"))) {
        node->kind = Condition::Kind::Like;
        // Takes either "not" or "like"; after a "not" the "like" is still waiting and is taken
        // next.
        node->negated = take().isWord(u"not");
        if (node->negated)
            take();
        if (peek().kind != Token::Kind::String)
            unexpected(peek());
        node->pattern = take().text;
        if (peek().isWord(u"ignore") && peek(1).isWord(u"case")) {
            take();
            take();
            node->caseInsensitive = true;
        }
        return node;
    }
    if (peek().isWord(u"is")) {
        take();
        node->kind = Condition::Kind::IsNull;
        if (peek().isWord(u"not")) {
            take();
            node->negated = true;
        }
        if (!peek().isWord(u"null"))
            unexpected(peek());
        take();
        return node;
    }
    // A field alone: a Boolean field that is true; the checker insists on the type.
    if (node->left->kind == Operand::Kind::Field) {
        // The right operand stays empty here. MemEvaluator dereferences it, so it has to be filled
        // in before the tree is evaluated.
        node->kind = Condition::Kind::Compare;
        return node;
    }
    unexpected(peek());
}

OperandPtr Parser::operand()
{
    const Token token = take();
    auto node = std::make_shared<Operand>();
    node->position = token.position;
    switch (token.kind) {
    // Quoted names skip the keyword tests below, so a field called true can be written as [true].
    case Token::Kind::QuotedName:
        node->kind = Operand::Kind::Field;
        node->name = token.text;
        return node;
    case Token::Kind::String:
        node->kind = Operand::Kind::Literal;
        node->type = ValueType::Text;
        node->quoted = true;
        node->value = token.text;
        return node;
    case Token::Kind::Number:
        node->kind = Operand::Kind::Literal;
        // The point alone decides: 5 is an Integer and 5.0 a Float. The value stays text until
        // LiteralReader converts it for the field it is compared with.
        node->type = token.text.contains(u'.') ? ValueType::Float : ValueType::Integer;
        node->value = token.text;
        return node;
    case Token::Kind::Word: break;
    default: unexpected(token);
    }

    if (token.isWord(u"current_date")) {
        node->kind = Operand::Kind::Today;
        node->type = ValueType::Date;
        return node;
    }
    if (token.isWord(u"true") || token.isWord(u"false")) {
        node->kind = Operand::Kind::Literal;
        node->type = ValueType::Boolean;
        node->value = token.isWord(u"true");
        return node;
    }
    // These words are special only directly before a quoted string, so in "date = '1.2.2024'" date
    // is still a field. The literal is not marked as quoted, which is how LiteralReader knows to
    // keep its type.
    if (peek().kind == Token::Kind::String
        && (token.isWord(u"date") || token.isWord(u"time") || token.isWord(u"timestamp"))) {
        node->kind = Operand::Kind::Literal;
        node->type = token.isWord(u"date") ? ValueType::Date
            : token.isWord(u"time")        ? ValueType::Time
                                           : ValueType::DateTime;
        node->value = take().text;
        return node;
    }
    // Likewise upper, lower and cast name functions only before a bracket; any other word there is
    // an unknown function.
    if (peek().kind == Token::Kind::LeftParen) {
        if (token.isWord(u"upper"))
            return functionArgument(Operand::Kind::Upper, token.position);
        if (token.isWord(u"lower"))
            return functionArgument(Operand::Kind::Lower, token.position);
        if (token.isWord(u"cast"))
            return functionArgument(Operand::Kind::DateOf, token.position);
        throw FilterError(
            QCoreApplication::translate("Filter", "Neznámá funkce \"%1\".").arg(token.text),
            token.position);
    }
    node->kind = Operand::Kind::Field;
    node->name = token.text;
    return node;
}

OperandPtr Parser::functionArgument(Operand::Kind kind, int position)
{
    // Functions nest through operand(), as in upper(lower(x)), and share the depth limit with
    // brackets and "not".
    const Nesting level(*this, position);
    expect(Token::Kind::LeftParen);
    auto node = std::make_shared<Operand>();
    node->kind = kind;
    node->position = position;
    node->type = kind == Operand::Kind::DateOf ? ValueType::Date : ValueType::Text;
    node->argument = operand();
    if (kind == Operand::Kind::DateOf) {
        // CAST(x AS DATE) is the only cast a filter needs.
        if (!peek().isWord(u"as"))
            unexpected(peek());
        take();
        if (!peek().isWord(u"date"))
            unexpected(peek());
        take();
    }
    expect(Token::Kind::RightParen);
    return node;
}

const Token &Parser::peek(int ahead) const
{
    // Looking past the end gives the End token again. This relies on the Lexer ending every list
    // with one.
    return m_tokens.at(std::min(m_next + ahead, int(m_tokens.size()) - 1));
}

Token Parser::take()
{
    Token token = peek();
    // End is not stepped over, so taking it repeatedly is harmless and the position stays valid.
    if (m_next < m_tokens.size() - 1)
        ++m_next;
    return token;
}

void Parser::unexpected(const Token &token) const
{
    // Does not return. End has no text to show, so it gets its own message; a string is shown in
    // its quotes to tell it from a name.
    if (token.kind == Token::Kind::End)
        throw FilterError(QCoreApplication::translate("Filter", "Filtr předčasně končí."),
                          token.position);
    const QString shown =
        token.kind == Token::Kind::String ? u'\'' + token.text + u'\'' : token.text;
    throw FilterError(QCoreApplication::translate("Filter", "Nečekané \"%1\".").arg(shown),
                      token.position);
}

void Parser::expect(Token::Kind kind)
{
    if (peek().kind != kind) {
        // Unlike for a grouping bracket, the error here points at the end of the text and not at
        // the opening one.
        if (kind == Token::Kind::RightParen && peek().kind == Token::Kind::End)
            throw FilterError(QCoreApplication::translate("Filter", "Chybí uzavírací závorka."),
                              peek().position);
        unexpected(peek());
    }
    take();
}

} // namespace core::filter
