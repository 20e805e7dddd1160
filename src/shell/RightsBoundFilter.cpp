#include "shell/RightsBoundFilter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

class NoRecord final : public core::data::FilterExpression
{
public:
    QString sql() const override { return u"1 = 0"_s; }
    QVariantList values() const override { return {}; }
    bool matches(const core::data::Dataset &) const override { return false; }
};

} // namespace

RightsBoundFilter::RightsBoundFilter(std::vector<std::shared_ptr<const core::data::FilterExpression>> parts)
    : m_parts(std::move(parts))
{
}

QString RightsBoundFilter::sql() const
{
    QStringList conditions;
    for (const auto &part : m_parts) {
        if (!part->sql().isEmpty())
            conditions.append(u'(' + part->sql() + u')');
    }
    return conditions.join(u" AND "_s);
}

QVariantList RightsBoundFilter::values() const
{
    QVariantList values;
    for (const auto &part : m_parts) {
        if (!part->sql().isEmpty())
            values.append(part->values());
    }
    return values;
}

bool RightsBoundFilter::matches(const core::data::Dataset &record) const
{
    for (const auto &part : m_parts) {
        if (!part->matches(record))
            return false;
    }
    return true;
}

core::data::FilterCompiler RightsBoundFilter::compiler(core::data::FilterCompiler base, QStringList required)
{
    return [base = std::move(base), required = std::move(required)](
               const QString &text, const core::data::Dataset &dataset,
               const core::data::FilterOptions &options) -> std::shared_ptr<const core::data::FilterExpression> {
        std::vector<std::shared_ptr<const core::data::FilterExpression>> parts;
        parts.push_back(base(text, dataset, options));
        for (const QString &condition : required)
            parts.push_back(base(condition, dataset, options));
        return std::make_shared<RightsBoundFilter>(std::move(parts));
    };
}

core::data::FilterCompiler RightsBoundFilter::nothing()
{
    return [](const QString &, const core::data::Dataset &, const core::data::FilterOptions &) {
        return std::make_shared<const NoRecord>();
    };
}

} // namespace shell
