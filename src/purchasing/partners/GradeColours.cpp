/*
 * Copies the colour rules out of their table, sorts them and answers the colour of the first rule
 * that holds for an average. Since the first match wins, the sort order decides the result; the
 * constructor takes its rules as already ordered.
 */
#include "purchasing/partners/GradeColours.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

GradeColours::GradeColours(std::vector<Rule> rules)
    : m_rules(std::move(rules))
{
}

GradeColours GradeColours::read(core::data::Dataset &rules)
{
    if (!rules.isActive())
        rules.open();
    std::vector<Rule> read;
    rules.first();
    while (!rules.eof()) {
        read.push_back({rules[u"Podminka"_s].asString().trimmed(), rules[u"Znamka"_s].asFloat(),
                        qint32(rules[u"Color"_s].asInt())});
        rules.next();
    }
    // The table's unique order, whatever index the cursor uses.
    std::stable_sort(read.begin(), read.end(), [](const Rule &a, const Rule &b) {
        // Conditions compare as text, so at one threshold "<" comes before "<=" and "<=" before
        // "=". With "<=" and "=" both at 2, an average of 2 takes the colour of "<=".
        if (a.threshold != b.threshold)
            return a.threshold < b.threshold;
        return a.condition < b.condition;
    });
    return GradeColours(std::move(read));
}

std::optional<qint32> GradeColours::colourOf(const std::optional<double> &average) const
{
    if (!average || *average == 0)
        return std::nullopt;
    const double value = *average;
    // With "<" rules at 2 and 3, an average of 1.5 satisfies both and gets the colour of the one
    // at 2.
    for (const Rule &rule : m_rules) {
        const bool holds = (rule.condition == u"="_s && value == rule.threshold)
            || (rule.condition == u"<"_s && value < rule.threshold)
            || (rule.condition == u"<="_s && value <= rule.threshold);
        if (holds)
            return rule.colour;
    }
    return std::nullopt;
}

} // namespace purchasing::partners
