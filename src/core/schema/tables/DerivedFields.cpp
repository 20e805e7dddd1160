/*
 * Edits a copied list of field definitions through chained calls, and builds the journal header
 * and shortened index lists that go with such copies. Each step works on the list as the previous
 * steps left it, so order matters: a field already cut away can no longer be named. The steps
 * return a reference to the same object, so a chain begun on a temporary must be converted to the
 * vector within the same expression.
 */
#include "core/schema/tables/DerivedFields.h"

#include "core/schema/tables/FieldBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace core::schema::tables {

using namespace Qt::StringLiterals;

DerivedFields::DerivedFields(std::vector<FieldDef> source)
    : m_fields(std::move(source))
{
}

// Compares names without regard to case and throws before the caller changes anything. The
// iterator is good only until the next insertion or erasure, so each step looks its field up anew.
std::vector<FieldDef>::iterator DerivedFields::find(const QString &name)
{
    const auto it = std::find_if(m_fields.begin(), m_fields.end(), [&](const FieldDef &field) {
        return field.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it == m_fields.end())
        throw std::logic_error("A derived table names a field its source lacks: "
                               + name.toStdString());
    return it;
}

// Erases everything ahead of `first` and keeps `first` itself. With A, B, C, D, from(B) then
// before(D) leaves B, C.
DerivedFields &&DerivedFields::from(const QString &first) &&
{
    m_fields.erase(m_fields.begin(), find(first));
    return std::move(*this);
}

DerivedFields &&DerivedFields::before(const QString &end) &&
{
    m_fields.erase(find(end), m_fields.end());
    return std::move(*this);
}

DerivedFields &&DerivedFields::without(const QString &name) &&
{
    m_fields.erase(find(name));
    return std::move(*this);
}

DerivedFields &&DerivedFields::optional(const QString &name) &&
{
    find(name)->required = false;
    return std::move(*this);
}

DerivedFields &&DerivedFields::withoutDefault(const QString &name) &&
{
    const auto field = find(name);
    field->defaultValue = QVariant();
    // The mode is reset along with the value, so a mode the source had set does not carry over to
    // the copy.
    field->defaultMode = DefaultMode::OnInsert;
    return std::move(*this);
}

DerivedFields &&DerivedFields::resized(const QString &name, int size) &&
{
    find(name)->size = size;
    return std::move(*this);
}

DerivedFields &&DerivedFields::retyped(const QString &name, FieldType type) &&
{
    find(name)->type = type;
    return std::move(*this);
}

DerivedFields &&DerivedFields::described(const QString &name, const QString &description) &&
{
    find(name)->description = description;
    return std::move(*this);
}

DerivedFields &&DerivedFields::prepend(std::vector<FieldDef> fields) &&
{
    m_fields.insert(m_fields.begin(), std::make_move_iterator(fields.begin()),
                    std::make_move_iterator(fields.end()));
    return std::move(*this);
}

DerivedFields &&DerivedFields::insertBefore(const QString &name, std::vector<FieldDef> fields) &&
{
    m_fields.insert(find(name), std::make_move_iterator(fields.begin()),
                    std::make_move_iterator(fields.end()));
    return std::move(*this);
}

DerivedFields &&DerivedFields::append(std::vector<FieldDef> fields) &&
{
    m_fields.insert(m_fields.end(), std::make_move_iterator(fields.begin()),
                    std::make_move_iterator(fields.end()));
    return std::move(*this);
}

// Moves the list out, which ends the builder's use.
DerivedFields::operator std::vector<FieldDef>() &&
{
    return std::move(m_fields);
}

// Takes the list by value, so the caller's own stays whole. The named index goes too; if it is the
// first, the result is empty.
std::vector<IndexDef> indicesBefore(std::vector<IndexDef> indices, const QString &end)
{
    const auto it = std::find_if(indices.begin(), indices.end(), [&](const IndexDef &index) {
        return index.name.compare(end, Qt::CaseInsensitive) == 0;
    });
    if (it == indices.end())
        throw std::logic_error("A derived table names an index its source lacks: "
                               + end.toStdString());
    indices.erase(it, indices.end());
    return indices;
}

std::vector<FieldDef> journalHeader(bool required)
{
    std::vector<FieldDef> header{
        autoInc(u"ID"_s),   str(u"State"_s, 6), str(u"Stav"_s, 3),
        int16(u"KodUIS"_s), str(u"Kdo"_s, 15),  dateTime(u"Kdy"_s),
    };
    // The running number stays optional whatever the argument says; the other fields follow it.
    for (FieldDef &field : header)
        field.required = required && field.type != FieldType::AutoInc;
    return header;
}

} // namespace core::schema::tables
