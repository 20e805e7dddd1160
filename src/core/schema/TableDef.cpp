/*
 * Looks up the fields and indices of a table definition by linear search, answering a null pointer
 * when nothing matches.
 */
#include "core/schema/TableDef.h"

#include <algorithm>

namespace core::schema {

namespace {
// The first match wins. The pointer leads into the definition's own vector, so it holds only until
// that vector changes or goes away.
template<typename List>
auto findByName(const List &list, const QString &name) -> decltype(&*list.begin())
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto &item) {
        return item.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == list.end() ? nullptr : &*it;
}
} // namespace

const FieldDef *TableDef::field(const QString &fieldName) const
{
    return findByName(fields, fieldName);
}

const IndexDef *TableDef::index(const QString &indexName) const
{
    return findByName(indices, indexName);
}

const FieldDef *TableDef::autoIncField() const
{
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [](const FieldDef &f) { return f.type == FieldType::AutoInc; });
    return it == fields.end() ? nullptr : &*it;
}

} // namespace core::schema
