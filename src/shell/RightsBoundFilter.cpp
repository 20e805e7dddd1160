#include "shell/RightsBoundFilter.h"

#include "core/data/AllOfFilter.h"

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

core::data::FilterCompiler RightsBoundFilter::compiler(core::data::FilterCompiler base,
                                                       QStringList required)
{
    return [base = std::move(base),
            required = std::move(required)](const QString &text, const core::data::Dataset &dataset,
                                            const core::data::FilterOptions &options)
               -> std::shared_ptr<const core::data::FilterExpression> {
        std::vector<std::shared_ptr<const core::data::FilterExpression>> parts;
        parts.push_back(base(text, dataset, options));
        for (const QString &condition : required)
            parts.push_back(base(condition, dataset, options));
        return std::make_shared<core::data::AllOfFilter>(std::move(parts));
    };
}

core::data::FilterCompiler RightsBoundFilter::nothing()
{
    return [](const QString &, const core::data::Dataset &, const core::data::FilterOptions &) {
        return std::make_shared<const NoRecord>();
    };
}

} // namespace shell
