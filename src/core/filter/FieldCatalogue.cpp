#include "core/filter/FieldCatalogue.h"

#include <QRegularExpression>

#include <stdexcept>

namespace core::filter {

FieldCatalogue::FieldCatalogue(std::initializer_list<FieldInfo> fields)
{
    for (const FieldInfo &field : fields)
        add(field);
}

void FieldCatalogue::add(FieldInfo field)
{
    // Letters, digits and "_" only: the SQL quotes every part, so a column
    // may also start with a digit (the permit's answers "0_2" to "14_1").
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)?$"));
    if (!identifier.match(field.column).hasMatch())
        throw std::invalid_argument("filter field column is not a plain identifier: "
                                    + field.column.toStdString());
    if (field.name.isEmpty() || find(field.name))
        throw std::invalid_argument("filter field name empty or repeated: "
                                    + field.name.toStdString());
    field.index = size();
    m_fields.append(std::move(field));
}

const FieldInfo *FieldCatalogue::find(const QString &name) const
{
    for (const FieldInfo &field : m_fields)
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

} // namespace core::filter
