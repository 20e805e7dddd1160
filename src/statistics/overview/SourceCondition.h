#pragma once

#include "core/filter/SqlCondition.h"
#include "shell/UserFilterRights.h"

#include <QString>

namespace core::data {
struct DataContext;
}

namespace statistics::overview {

// The tables the statistics count, each with the rights filter the user's
// lists of it carry.
enum class Source { Reports, Machines, Stock, Maintenance, Plan };

// The WHERE condition of a statement over a source: a filter text the user
// chose and the user's rights filter of that source, each compiled by the
// program's filter language with bound values, both required. A text that is
// no filter throws core::filter::FilterError (or DatasetError) and nothing of
// it reaches the server.
class SourceCondition
{
public:
    SourceCondition(const core::data::DataContext &context, shell::UserFilterRights rights);

    static QString tableOf(Source source);
    core::filter::SqlCondition of(Source source, const QString &text = {}) const;
    // The rights filter alone.
    core::filter::SqlCondition rightsOf(Source source) const { return of(source); }
    // The user's text alone, compiled as the rights are (a chart's own filter,
    // joined to the rights by each statement).
    core::filter::SqlCondition textOf(Source source, const QString &text) const;
    // The user's rights filter of a source; empty when he is not restricted.
    QString rightsText(Source source) const;

private:
    const core::data::DataContext &m_context;
    shell::UserFilterRights m_rights;
};

// "(a) AND (b)" of the non-empty conditions, their values in order.
core::filter::SqlCondition allOf(std::initializer_list<core::filter::SqlCondition> parts);

// " WHERE (a) AND (b)" of the non-empty conditions, and their values in
// order; empty when none has a text.
struct WhereClause
{
    QString sql;
    QVariantList values;

    static WhereClause of(std::initializer_list<core::filter::SqlCondition> parts);
};

} // namespace statistics::overview
