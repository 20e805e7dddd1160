#include "maintenance/repairtypes/RepairTypeLinks.h"

#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM2.h"

#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

RepairTypeLinks::RepairTypeLinks(core::modules::TDM2 &dm2)
    : m_dm2(dm2)
{
}

int RepairTypeLinks::create(const std::vector<QStringList> &ticked,
                            const std::function<void(int)> &progress)
{
    if (ticked.size() < 2 || ticked.size() > 3)
        return 0;
    for (const QStringList &codes : ticked)
        if (codes.isEmpty())
            return 0;
    const bool triples = ticked.size() == 3;
    core::data::TableDataset &links = triples ? m_dm2.nxTypOpr1v2v3 : m_dm2.nxTypOpr1v2;
    const QString keyFields = triples ? u"TypOpr1;TypOpr2;TypOpr3"_s : u"TypOpr1;TypOpr2"_s;
    if (!links.isActive())
        links.open();
    const auto closeLinks = qScopeGuard([&links] {
        if (links.isEditing())
            links.cancel();
        links.close();
    });
    core::db::SaveScope scope(m_dm2.context().connection);
    const QStringList third = triples ? ticked[2] : QStringList{QString()};
    const qsizetype count = ticked[0].size();
    int appended = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (progress)
            progress(int(std::lround(double(i + 1) / double(count) * 100.0)));
        for (const QString &typ2 : ticked[1])
            for (const QString &typ3 : third) {
                QVariantList key{ticked[0][i], typ2};
                if (triples)
                    key.append(typ3);
                if (links.locate(keyFields, key, {.caseInsensitive = true}))
                    continue;
                links.append();
                links[u"TypOpr1"_s] = ticked[0][i];
                links[u"TypOpr2"_s] = typ2;
                if (triples)
                    links[u"TypOpr3"_s] = typ3;
                links.post();
                ++appended;
            }
    }
    scope.commit();
    return appended;
}

} // namespace maintenance::repairtypes
