/*
 * Turns field names into untitled grid columns in the order given, 20 wide for Pozn and 8 for the
 * others.
 */
#include "jobs/registers/RecordColumns.h"

using namespace Qt::StringLiterals;

namespace jobs {

std::vector<ui::kit::ListColumn> recordColumns(std::initializer_list<QString> fields)
{
    std::vector<ui::kit::ListColumn> list;
    for (const QString &field : fields)
        list.push_back({field, nullptr, field == u"Pozn"_s ? 20 : 8});
    return list;
}

} // namespace jobs
