#pragma once

namespace core::filter {

enum class Syntax {
    // Field, operator, quoted value; "and", "or", "not", "is null". A quoted
    // value with "*" matches any run of characters unless noPartialCompare;
    // "<>" also selects rows where the field is empty (null).
    Simple,
    // SQL WHERE conditions: also LIKE with '%' and '_', IGNORE CASE, Upper(),
    // Lower(), CAST(x AS DATE), CURRENT_DATE, DATE'yyyy-mm-dd'; nulls follow
    // SQL: a comparison with null selects nothing.
    SqlWhere,
};

struct FilterOptions
{
    Syntax syntax = Syntax::Simple;
    bool caseInsensitive = false;  // text compares without regard to letter case
    bool noPartialCompare = false; // Simple: "*" in a value is an ordinary character
};

} // namespace core::filter
