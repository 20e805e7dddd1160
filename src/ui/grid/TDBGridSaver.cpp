/*
 * Moves a grid's layout between the grid and its file through m_values, the file's lines held in
 * memory. Restoring loads the lines, applies the grid-wide options, then the column records, and
 * ends with applyLayout. Saving goes the other way: SetValues puts one record per column into the
 * lines, and EndValues drops the surplus ones and writes the file. LoadValues reads a file only
 * when the path differs from m_oldSectionName; otherwise the lines stay, with changes not yet
 * written. SetValues, EndValues and GetValues do nothing until the lines exist.
 */
#include "ui/grid/TDBGridSaver.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ui::grid {

namespace {

constexpr int defaultWidth = 64;

std::string notAnInteger(const QString &value, const QString &key)
{
    return QStringLiteral("'%1' is not a valid integer value (%2)").arg(value, key).toStdString();
}

QString flag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

} // namespace

TDBGridSaver::TDBGridSaver(GridLayoutFolder folder)
    : m_folder(std::move(folder))
{
}

QString TDBGridSaver::layoutPath() const
{
    if (!m_grid)
        return {};
    const GridLayout &layout = m_grid->layout();
    // Joined without a separator, so the slash has to come from one of the two parts.
    return m_folder.userFolder()
        + GridLayoutFolder::fileName(layout.formClass, layout.gridName, ThVariant);
}

QString TDBGridSaver::GetFileName() const
{
    QDir().mkpath(m_folder.userFolder());
    const QString path = layoutPath();
    return !path.isEmpty() && QFile::exists(path) ? path : QString();
}

void TDBGridSaver::LoadValues()
{
    if (!m_values)
        m_values.emplace();
    const QString path = layoutPath();
    if (path == m_oldSectionName)
        return;
    *m_values = LayoutLines::read(path);
    m_oldSectionName = path;
}

void TDBGridSaver::Loaded()
{
    if (!m_grid)
        return;
    // Taken before the restore, where it decides whether a stored ReadOnly entry counts.
    m_defaultReadOnly = m_grid->layout().designReadOnly;
    if (Enabled)
        RestoreGrid();
    m_oldSectionName = layoutPath();
}

bool TDBGridSaver::boolValue(const QString &key, bool current) const
{
    // A missing entry keeps the current setting; a text other than 1 or TRUE counts as off.
    const auto v = m_values->value(key);
    if (!v)
        return current;
    return *v == u"1"_s || v->compare(u"TRUE"_s, Qt::CaseInsensitive) == 0;
}

qint64 TDBGridSaver::numberValue(const QString &key, qint64 current) const
{
    const auto v = m_values->value(key);
    if (!v)
        return current;
    // An entry that is present but no whole number, an empty one included, raises an exception;
    // only a missing one falls back to the current value.
    bool ok = false;
    const qint64 n = v->trimmed().toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument(notAnInteger(*v, key));
    return n;
}

int TDBGridSaver::intValue(const QString &key, int current) const
{
    return int(numberValue(key, current));
}

void TDBGridSaver::applyOptions(GridLayout &layout) const
{
    GridOptions &o = layout.options;
    o.fixedCols = std::max(0, intValue(u"FixedCols"_s, o.fixedCols));
    o.isFixedColor = boolValue(u"IsFixedColor"_s, o.isFixedColor);
    o.fontSize = intValue(u"Font.Size"_s, o.fontSize);
    o.fontHeight = intValue(u"Font.Height"_s, o.fontHeight);
    o.indicator = boolValue(u"Indicator"_s, o.indicator);
    o.tabStop = boolValue(u"TabStop"_s, o.tabStop);
    o.alwaysShowEditor = boolValue(u"AlwaysShowEditor"_s, o.alwaysShowEditor);
    o.alwaysShowSelection = boolValue(u"AlwaysShowSelection"_s, o.alwaysShowSelection);
    o.rowLines = boolValue(u"RowLine"_s, o.rowLines);
    o.colLines = boolValue(u"ColLines"_s, o.colLines);
    o.multiSelect = boolValue(u"MultiSelect"_s, o.multiSelect);
    o.titles = boolValue(u"Title"_s, o.titles);
    o.rowSelect = boolValue(u"SelectRows"_s, o.rowSelect);
    o.color = numberValue(u"Color"_s, o.color);
    o.fixedColor = numberValue(u"FixedColor"_s, o.fixedColor);
    o.titleFontSize = intValue(u"TitleFont.Size"_s, o.titleFontSize);
    // A stored ReadOnly=0 must not unlock a grid that was designed read-only.
    if (!m_defaultReadOnly)
        o.readOnly = boolValue(u"ReadOnly"_s, o.readOnly);
}

// Works in two passes: first the records are read and inserted columns are created again, then
// columns are matched to records by field name. The first pass has to finish before the second,
// since the columns it appends raise the count that the second one covers.
void TDBGridSaver::applyRecords(GridLayout &layout)
{
    GridColumns &columns = layout.columns;
    std::vector<ColumnRecord> records;
    for (int n = 0;; ++n) {
        auto record = GetValues(n);
        if (!record)
            break;
        // The field check keeps a repeated restore from appending the same column twice.
        if (record->inserted && columns.indexOfField(record->fieldName) < 0) {
            GridColumn &added = columns.append(record->fieldName);
            added.inserted = true;
            record->id = added.id;
            m_inserted.push_back(added.id);
        }
        records.push_back(*record);
    }
    const int count = std::min(columns.count(), int(records.size()));
    for (int i = 0; i < count; ++i) {
        const ColumnRecord &record = records[size_t(i)];
        int at = columns.indexOfField(record.fieldName, i);
        // A record whose field is gone, or is found past the handled range, is passed over. With 5
        // columns and 3 records that range is 0 to 2.
        if (at < 0 || at >= count)
            continue;
        // Each match moves to its record's place, which produces the stored order. With
        // SaveWidthOnly the columns stay where they are, but the other settings below still apply.
        if (!SaveWidthOnly) {
            columns.move(at, i);
            at = i;
        }
        GridColumn &column = columns[at];
        column.visible = record.visible;
        if (column.fieldName.isEmpty())
            column.fieldName = record.fieldName;
        // A stored width of 0 or less leaves the column's own; a visible column that still has
        // none gets 64.
        if (record.width > 0)
            column.width = record.width;
        if (column.visible && column.width < 1)
            column.width = defaultWidth;
        column.alignment = ColumnAlignment(std::clamp(record.alignment, 0, 2));
        column.readOnly = record.readOnly;
        column.titleAlignment = ColumnAlignment(std::clamp(record.titleAlignment, 0, 2));
        column.title = record.title;
    }
}

void TDBGridSaver::RestoreGrid()
{
    if (!Enabled || !m_grid)
        return;
    GridLayout &layout = m_grid->layout();
    // The grid shows whatever was applied, also when an entry stops the restore.
    const auto apply = qScopeGuard([this] { m_grid->applyLayout(); });
    QDir().mkpath(m_folder.userFolder());
    LoadValues();
    // A malformed number throws in here: options read before it stay applied, and the column
    // records are not reached.
    applyOptions(layout);
    applyRecords(layout);
}

void TDBGridSaver::SetValues(int nomer, const GridColumn &column)
{
    if (!m_values || !m_grid)
        return;
    const GridOptions &o = m_grid->layout().options;
    ColumnRecord record;
    record.id = column.id;
    record.fieldName = column.fieldName;
    record.title = column.title;
    record.width = column.width;
    record.visible = column.visible;
    record.alignment = int(column.alignment);
    record.readOnly = column.readOnly;
    record.titleAlignment = int(column.titleAlignment);
    record.fontSize = intValue(u"Font.Size"_s, o.fontSize);
    record.fontHeight = intValue(u"Font.Height"_s, o.fontHeight);
    record.inserted = column.inserted || IsInserted(column.id);
    m_values->setValue(ColumnRecord::key(nomer), record.format());
}

void TDBGridSaver::EndValues(int value)
{
    if (!m_values)
        return;
    // Records are read up to the first missing number, so leftovers would be taken for columns of
    // this layout. With 5 stored and 3 now, numbers 3 and 4 are removed.
    for (int n = value; m_values->contains(ColumnRecord::key(n)); ++n)
        m_values->remove(ColumnRecord::key(n));
    QDir().mkpath(m_folder.userFolder());
    // A layout that cannot be written is simply not kept.
    m_values->write(layoutPath());
}

// Gives nothing both for a missing number and for a value that does not parse; the loops over the
// records take either as their end.
std::optional<ColumnRecord> TDBGridSaver::GetValues(int nomer) const
{
    if (!m_values)
        return std::nullopt;
    const auto value = m_values->value(ColumnRecord::key(nomer));
    return value ? ColumnRecord::parse(*value) : std::nullopt;
}

bool TDBGridSaver::IsInserted(int id) const
{
    return std::find(m_inserted.begin(), m_inserted.end(), id) != m_inserted.end();
}

void TDBGridSaver::SaveGrid()
{
    if (!Enabled || !m_grid)
        return;
    m_grid->captureLayout();
    const GridColumns &columns = m_grid->layout().columns;
    // Only the column records are renewed here; the grid-wide entries go back to the file as they
    // stand in m_values.
    for (int n = 0; n < columns.count(); ++n)
        SetValues(n, columns[n]);
    EndValues(columns.count());
}

bool TDBGridSaver::RestoreColumn(int position)
{
    if (!Enabled || !m_grid)
        return false;
    GridColumns &columns = m_grid->layout().columns;
    if (position < 0 || position >= columns.count())
        return false;
    for (int n = 0;; ++n) {
        const auto record = GetValues(n);
        if (!record)
            return false;
        if (record->id != columns[position].id)
            continue;
        GridColumn &column = columns[position];
        column.visible = record->visible;
        if (record->width > 0)
            column.width = record->width;
        if (column.visible && column.width < 1)
            column.width = 50;
        column.title = record->title;
        column.alignment = ColumnAlignment(std::clamp(record->alignment, 0, 2));
        column.readOnly = record->readOnly;
        column.titleAlignment = ColumnAlignment(std::clamp(record->titleAlignment, 0, 2));
        // The move comes last because column refers to a place in the list, which may hold another
        // column afterwards. The target is clamped: record 6 in a list of 4 goes to place 3.
        if (!SaveWidthOnly)
            columns.move(position, std::min(n, columns.count() - 1));
        m_grid->applyLayout();
        return true;
    }
}

// Needs m_values to be set, so LoadValues has to run first. Keys match without regard to case, so
// "title" here and "Title" in applyOptions are one entry.
void TDBGridSaver::writeOptions(const GridOptions &o)
{
    m_values->setValue(u"FixedCols"_s, QString::number(o.fixedCols));
    m_values->setValue(u"IsFixedColor"_s, flag(o.isFixedColor));
    m_values->setValue(u"Font.Size"_s, QString::number(o.fontSize));
    m_values->setValue(u"Font.Height"_s, QString::number(o.fontHeight));
    m_values->setValue(u"Indicator"_s, flag(o.indicator));
    m_values->setValue(u"TabStop"_s, flag(o.tabStop));
    m_values->setValue(u"AlwaysShowEditor"_s, flag(o.alwaysShowEditor));
    m_values->setValue(u"AlwaysShowSelection"_s, flag(o.alwaysShowSelection));
    m_values->setValue(u"RowLine"_s, flag(o.rowLines));
    m_values->setValue(u"ColLines"_s, flag(o.colLines));
    m_values->setValue(u"MultiSelect"_s, flag(o.multiSelect));
    m_values->setValue(u"title"_s, flag(o.titles));
    m_values->setValue(u"SelectRows"_s, flag(o.rowSelect));
    m_values->setValue(u"Color"_s, QString::number(o.color));
    m_values->setValue(u"FixedColor"_s, QString::number(o.fixedColor));
    m_values->setValue(u"TitleFont.Size"_s, QString::number(o.titleFontSize));
    if (!m_defaultReadOnly)
        m_values->setValue(u"ReadOnly"_s, flag(o.readOnly));
}

void TDBGridSaver::setOptions(const GridOptions &options)
{
    if (!m_grid)
        return;
    GridOptions applied = options;
    // A negative fixedCols means no change: -1 on a grid with 2 keeps 2.
    applied.fixedCols =
        options.fixedCols < 0 ? m_grid->layout().options.fixedCols : options.fixedCols;
    if (m_defaultReadOnly)
        applied.readOnly = true;
    m_grid->layout().options = applied;
    m_grid->applyLayout();
    // The entries change in memory only; EndValues brings them to the file.
    LoadValues();
    writeOptions(applied);
}

void TDBGridSaver::storeEdited(const GridLayout &edited)
{
    if (!m_grid)
        return;
    GridColumns &columns = m_grid->layout().columns;
    GridColumns stored = edited.columns;
    for (GridColumn &column : stored) {
        // designReadOnly comes from the grid's column with the same id, whatever the edited copy
        // says; a column the grid does not have gets false.
        const int designed = columns.indexOfId(column.id);
        column.designReadOnly = designed >= 0 && columns[designed].designReadOnly;
        if (column.inserted && !IsInserted(column.id))
            m_inserted.push_back(column.id);
    }
    // The columns go in before setOptions, so that its applyLayout covers both and its LoadValues
    // has prepared the lines before SetValues changes them.
    columns = std::move(stored);
    setOptions(edited.options);
    for (int n = 0; n < columns.count(); ++n)
        SetValues(n, columns[n]);
    EndValues(columns.count());
}

void TDBGridSaver::SetDefault()
{
    const QString path = GetFileName();
    if (!path.isEmpty())
        QFile::remove(path);
    // With this off, SaveGrid returns at once and does not write the removed file again.
    Enabled = false;
}

void TDBGridSaver::copyLayoutTo(LayoutGrid &target)
{
    if (!m_grid)
        return;
    // The lines must be loaded while m_grid is still the source. After the switch layoutPath names
    // the target's file, which EndValues then writes. The guard puts the source back also when
    // applyOptions throws.
    LoadValues();
    LayoutGrid *source = m_grid;
    m_grid = &target;
    const auto back = qScopeGuard([this, source] { m_grid = source; });
    applyOptions(target.layout());
    applyRecords(target.layout());
    target.applyLayout();
    const GridColumns &columns = target.layout().columns;
    for (int n = 0; n < columns.count(); ++n)
        SetValues(n, columns[n]);
    EndValues(columns.count());
}

} // namespace ui::grid
