#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace core::data {
class Dataset;
}

namespace purchasing::partners {

// The rules that colour a partner by its average grade (ZnamkyDodCol), tried
// in their stored order (threshold, then condition): "=" holds for an equal
// average, "<" for a smaller one, "<=" for a smaller or equal one; any other
// condition never holds. No colour for an average of 0 or none.
class GradeColours
{
public:
    struct Rule
    {
        QString condition; // "=", "<", "<="
        double threshold = 0;
        qint32 colour = 0; // stored colour value
    };

    GradeColours() = default;
    explicit GradeColours(std::vector<Rule> rules);

    // A copy of the rules of the colour table (opened when closed; its order
    // set to the rules' order while read).
    static GradeColours read(core::data::Dataset &rules);

    std::optional<qint32> colourOf(const std::optional<double> &average) const;
    const std::vector<Rule> &rules() const { return m_rules; }

private:
    std::vector<Rule> m_rules;
};

} // namespace purchasing::partners
