#include "core/modules/tdm/CostSum.h"

#include "core/data/Dataset.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;

const QStringList &costFields()
{
    static const QStringList fields{u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s,
                                    u"ProstojNaklady"_s};
    return fields;
}

services::Money costSum(const data::Dataset &row, const QStringList &fields)
{
    services::Money total;
    for (const QString &name : fields)
        total += row[name].asMoney();
    return total;
}

} // namespace core::modules::tdm
