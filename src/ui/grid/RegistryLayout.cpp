/*
 * Writes each column as a few settings named by its position and rebuilds a column list from them.
 * For column 0 these are "0" (field, width, title, read-only mark), "0_Data", "0_Title", "0_Sort"
 * and, if there is a footer text, "0_Footer". restore picks the values out of the comma-separated
 * strings by position, so a change to their order in save needs the same change there. Texts go
 * through quotedIfNeeded on saving and through split on restoring.
 */
#include "ui/grid/RegistryLayout.h"

#include "ui/grid/QuotedText.h"

#include <QScopeGuard>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui::grid {

namespace {

// Comma-separated values; a value in double quotes may hold commas.
QStringList split(const QString &line)
{
    // A quote opens a quoted part only at the start of a value, and a doubled quote inside gives
    // one. So "a,b",-1 yields a,b and -1, and an empty line yields one empty value.
    QStringList values;
    QString current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                current += c;
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == u'"' && current.isEmpty()) {
            inQuotes = true;
        } else if (c == u',') {
            values.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last value has no comma after it; adding it here also keeps an empty one, such as the
    // absent read-only mark.
    values.append(current);
    return values;
}

} // namespace

RegistryLayout::RegistryLayout(QSettings &settings, QString key, QString section)
    : m_settings(settings)
    , m_key(std::move(key))
    , m_section(std::move(section))
{
}

QString RegistryLayout::group() const
{
    return m_key + u'/' + m_section;
}

void RegistryLayout::save(const GridColumns &columns)
{
    // The old group goes first, or columns beyond the new count and footer texts since emptied
    // would remain.
    m_settings.remove(group());
    m_settings.beginGroup(group());
    m_settings.setValue(u"Count"_s, columns.count());
    for (int i = 0; i < columns.count(); ++i) {
        const GridColumn &c = columns[i];
        const QString n = QString::number(i);
        // A hidden column is stored as width -1, so its real width is not kept.
        m_settings.setValue(n,
                            QStringList{quotedIfNeeded(c.fieldName),
                                        QString::number(c.visible ? c.width : -1),
                                        quotedIfNeeded(c.title), c.readOnly ? u"R"_s : QString()}
                                .join(u','));
        m_settings.setValue(n + u"_Data"_s, QString::number(int(c.alignment)));
        m_settings.setValue(n + u"_Title"_s, QString::number(int(c.titleAlignment)));
        m_settings.setValue(n + u"_Sort"_s,
                            QStringList{QString::number(int(c.sortType)),
                                        quotedIfNeeded(c.sortCaption), u"-1"_s,
                                        QString::number(int(c.inplaceEditor)),
                                        quotedIfNeeded(c.footerValue.toString()),
                                        QString::number(int(c.footerType)), QString::number(c.tag)}
                                .join(u','));
        if (!c.footerText.isEmpty())
            m_settings.setValue(n + u"_Footer"_s, c.footerText);
    }
    m_settings.endGroup();
}

bool RegistryLayout::restore(GridColumns &columns)
{
    m_settings.beginGroup(group());
    // The group is closed on the early return too; left open, it would prefix later keys of the
    // shared settings object.
    const auto end = qScopeGuard([this] { m_settings.endGroup(); });
    const int count = m_settings.value(u"Count"_s).toInt();
    if (count <= 0)
        return false;
    // Built apart and moved in at the end, so the designed columns can still be looked up in the
    // loop.
    GridColumns rebuilt;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        if (!m_settings.contains(n))
            continue;
        const QStringList main = split(m_settings.value(n).toString());
        GridColumn &c = rebuilt.append(main.value(0));
        // A column the screen designed keeps its own settings beyond the layout.
        if (const int designed = columns.indexOfField(c.fieldName); designed >= 0) {
            // The copy brings the designed column's id along, so the id that append gave is put
            // back.
            const int id = c.id;
            c = columns[designed];
            c.id = id;
        }
        // A hidden column comes back with width 64. A missing or unreadable width reads as 0 and
        // leaves the column visible.
        const int width = main.value(1).toInt();
        c.visible = width >= 0;
        c.width = width >= 0 ? width : 64;
        c.title = main.value(2);
        c.readOnly = main.value(3) == u"R"_s;
        // An absent key keeps the value the column already has; a stored number is clamped before
        // the cast.
        if (m_settings.contains(n + u"_Data"_s))
            c.alignment =
                ColumnAlignment(std::clamp(m_settings.value(n + u"_Data"_s).toInt(), 0, 2));
        if (m_settings.contains(n + u"_Title"_s))
            c.titleAlignment =
                ColumnAlignment(std::clamp(m_settings.value(n + u"_Title"_s).toInt(), 0, 2));
        if (m_settings.contains(n + u"_Sort"_s)) {
            const QStringList sort = split(m_settings.value(n + u"_Sort"_s).toString());
            c.sortType = SortType(std::clamp(sort.value(0).toInt(), 0, 2));
            c.sortCaption = sort.value(1);
            c.inplaceEditor = InplaceEditor(std::clamp(sort.value(3).toInt(), 0, 6));
            c.footerType = FooterType(std::clamp(sort.value(5).toInt(), 0, 5));
            c.tag = sort.value(6).toInt();
        }
        c.footerText = m_settings.value(n + u"_Footer"_s).toString();
    }
    columns = std::move(rebuilt);
    return true;
}

} // namespace ui::grid
