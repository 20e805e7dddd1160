/*
 * Cuts a filter text from left to right into tokens, each carrying the index where it began so
 * that a later error can point at it. The first character of a token picks the branch, and that
 * branch moves the index past everything it uses, or throws. Keywords are not told apart from
 * field names here: both come out as Word and the parser decides. The list closes with an End
 * token, which the parser needs as a stop.
 */
#include "core/filter/Lexer.h"

#include "core/filter/FilterError.h"

#include <QCoreApplication>

namespace core::filter {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Digits count only after the first character, so "1a" becomes the Number 1 followed by the Word
// a.
bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Reads up to the closing character; a doubled closing character stands for
// itself when doubling is allowed.
QString readQuoted(const QString &text, qsizetype &i, QChar close, bool doubling,
                   const QString &error)
{
    // Kept for the error, which then points at the opening quote rather than at the end of the
    // text.
    const int start = int(i);
    QString result;
    for (++i; i < text.size(); ++i) {
        if (text.at(i) != close) {
            result += text.at(i);
            continue;
        }
        // 'it''s' yields it's. Names in square brackets are read without doubling, so they end at
        // the first "]".
        if (doubling && i + 1 < text.size() && text.at(i + 1) == close) {
            result += close;
            ++i;
            continue;
        }
        ++i;
        return result;
    }
    throw FilterError(error, start);
}

} // namespace

QList<Token> Lexer::tokenize(const QString &text)
{
    QList<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token token;
        token.position = int(i);
        if (isNameStart(c)) {
            token.kind = Token::Kind::Word;
            while (i < text.size() && isNamePart(text.at(i)))
                token.text += text.at(i++);
        } else if (c.isDigit() || (c == u'-' && i + 1 < text.size() && text.at(i + 1).isDigit())) {
            // A minus belongs to the number only when a digit follows directly; standing elsewhere
            // it is an unknown character.
            token.kind = Token::Kind::Number;
            token.text += text.at(i++);
            while (i < text.size() && text.at(i).isDigit())
                token.text += text.at(i++);
            // The point is taken only with a digit behind it. An unquoted 1.2.2024 therefore gives
            // 1.2 and then fails at the second point, so days have to be quoted.
            if (i + 1 < text.size() && text.at(i) == u'.' && text.at(i + 1).isDigit()) {
                token.text += text.at(i++);
                while (i < text.size() && text.at(i).isDigit())
                    token.text += text.at(i++);
            }
        } else if (c == u'\'') {
            token.kind = Token::Kind::String;
            token.text =
                readQuoted(text, i, u'\'', true,
                           QCoreApplication::translate("Filter", "Neukončený text v apostrofech."));
        } else if (c == u'"') {
            token.kind = Token::Kind::QuotedName;
            token.text =
                readQuoted(text, i, u'"', true,
                           QCoreApplication::translate("Filter", "Neukončený název v uvozovkách."));
        } else if (c == u'[') {
            token.kind = Token::Kind::QuotedName;
            token.text =
                readQuoted(text, i, u']', false,
                           QCoreApplication::translate("Filter", "Chybí \"]\" za názvem položky."));
        } else if (c == u'(' || c == u')' || c == u',') {
            token.kind = c == u'(' ? Token::Kind::LeftParen
                : c == u')'        ? Token::Kind::RightParen
                                   : Token::Kind::Comma;
            token.text = c;
            ++i;
        } else if (c == u'=' || c == u'<' || c == u'>' || c == u'!') {
            token.kind = Token::Kind::Operator;
            token.text = c;
            ++i;
            if (i < text.size()) {
                const QChar next = text.at(i);
                // Joins "<=", ">=", "!=" and "<>" into one token. "==" stays two tokens, which the
                // parser then rejects.
                if ((c != u'=' && next == u'=') || (c == u'<' && next == u'>')) {
                    token.text += next;
                    ++i;
                }
            }
            if (token.text == u"!")
                throw FilterError(
                    QCoreApplication::translate("Filter", "Neznámý znak \"%1\".").arg(c),
                    token.position);
        } else {
            throw FilterError(QCoreApplication::translate("Filter", "Neznámý znak \"%1\".").arg(c),
                              token.position);
        }
        tokens.append(token);
    }
    tokens.append(Token{Token::Kind::End, {}, int(text.size())});
    return tokens;
}

} // namespace core::filter
