/*
 * Joins the series filter and the user's condition with AND, after counting the brackets in the
 * user's text. Each side gets brackets of its own, so an OR inside one can't reach across the AND.
 */
#include "purchasing/orders/SeriesListFilter.h"

#include "core/filter/FilterError.h"
#include "core/filter/Lexer.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

QString SeriesListFilter::joined(const QString &series, const QString &user)
{
    if (user.trimmed().isEmpty())
        return series;
    // Brackets inside quoted texts and names are the lexer's, not counted.
    int depth = 0;
    // Position of the latest outermost bracket, for the error message: in "((a)" the first one is
    // reported as unclosed.
    int opened = -1;
    for (const core::filter::Token &token : core::filter::Lexer::tokenize(user)) {
        if (token.kind == core::filter::Token::Kind::LeftParen && depth++ == 0)
            opened = token.position;
        if (token.kind == core::filter::Token::Kind::RightParen && --depth < 0)
            throw core::filter::FilterError(
                QCoreApplication::translate("Filter", "Přebytečná uzavírací závorka."),
                token.position);
    }
    if (depth > 0)
        throw core::filter::FilterError(
            QCoreApplication::translate("Filter", "Chybí uzavírací závorka."), opened);
    return u"("_s + series + u") AND ("_s + user + u")"_s;
}

} // namespace purchasing::orders
