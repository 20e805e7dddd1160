/*
 * Decides which fields of a table the filter dialog offers and under which captions. The
 * constructor builds the list once in table order; the lookups and the sorted texts for display
 * are all derived from it, and a line of the advanced list can be turned back into its field name.
 */
#include "ui/filters/FilterFieldList.h"

#include "core/data/Dataset.h"
#include "core/schema/TableDef.h"
#include "ui/filters/FieldTypeNames.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui::filters {

namespace {

// Plain string comparison would go by character codes and misplace accented letters; the Czech
// collator orders them as the language does.
void sortCzech(QStringList &texts)
{
    QCollator collator{QLocale(QLocale::Czech)};
    std::sort(texts.begin(), texts.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

} // namespace

FilterFieldList::FilterFieldList(const core::data::Dataset &table,
                                 const core::schema::TableDef *definition, const GridTitles &titles,
                                 const QString &excluded)
{
    for (int i = 0; i < table.fieldCount(); ++i) {
        const core::data::Field &field = table.fieldAt(i);
        if (field.isCalculated() || FieldTypeNames::isBlob(field.type()))
            continue;
        if (excluded.contains(field.name()))
            continue;
        // The first source that gives a text wins: grid title, display label, description, field
        // name. A title or label equal to the field name counts as missing, so a description can
        // still replace it.
        QString caption;
        for (const auto &[fieldName, title] : titles)
            if (fieldName.compare(field.name(), Qt::CaseInsensitive) == 0) {
                if (title != field.name())
                    caption = title;
                break;
            }
        if (caption.isEmpty() && field.displayLabel() != field.name())
            caption = field.displayLabel();
        if (caption.isEmpty() && definition)
            if (const core::schema::FieldDef *def = definition->field(field.name()))
                caption = def->description;
        if (caption.isEmpty())
            caption = field.name();
        m_fields.push_back({field.name(), caption, FieldTypeNames::quote(field.type()),
                            FieldTypeNames::displayName(field.type())});
    }
}

// With duplicate captions the first field in table order is returned. The pointer is valid while
// this list exists unchanged.
const OfferedField *FilterFieldList::byCaption(const QString &caption) const
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const OfferedField &f) { return f.caption == caption; });
    return found == m_fields.end() ? nullptr : &*found;
}

QStringList FilterFieldList::sortedCaptions() const
{
    QStringList captions;
    for (const OfferedField &f : m_fields)
        captions.append(f.caption);
    sortCzech(captions);
    return captions;
}

QStringList FilterFieldList::advancedLines() const
{
    QStringList lines;
    for (const OfferedField &f : m_fields)
        lines.append(f.caption + u"  ("_s + f.name + u")  "_s + f.typeName);
    sortCzech(lines);
    return lines;
}

QString FilterFieldList::nameOfAdvancedLine(const QString &line)
{
    // The last brackets are taken because a caption may contain some itself: "Datum (od)  (DatOd)
    // ShortString" gives DatOd. Without a proper pair the result is empty.
    const qsizetype open = line.lastIndexOf(u'(');
    const qsizetype close = line.lastIndexOf(u')');
    return open < 0 || close <= open ? QString() : line.mid(open + 1, close - open - 1);
}

} // namespace ui::filters
