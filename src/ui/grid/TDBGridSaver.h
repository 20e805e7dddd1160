#pragma once

#include "ui/grid/ColumnRecord.h"
#include "ui/grid/GridLayout.h"
#include "ui/grid/GridLayoutFolder.h"
#include "ui/grid/LayoutLines.h"

#include <optional>
#include <vector>

namespace ui::grid {

// Keeps one grid's layout per user and language in a ".grd" file and puts it
// back. The lines read last stay in memory until a grid with another file
// asks for them: saving writes the current grid's file from those lines, so a
// saver moved to a sister grid and back carries one layout between them.
class TDBGridSaver
{
public:
    explicit TDBGridSaver(GridLayoutFolder folder);

    void setThisGrid(LayoutGrid *grid) { m_grid = grid; }
    LayoutGrid *thisGrid() const { return m_grid; }

    bool Enabled = true;
    bool SaveWidthOnly = false;
    QString ThVariant;
    bool AutoPopup = true;
    bool CannotAddColumns = false;

    // After the screen has built its grid: remembers the designed read-only
    // flag and restores the user's layout.
    void Loaded();
    void RestoreGrid();
    void SaveGrid();
    // Deletes the user's file and saves nothing more: the next opening shows
    // the design layout.
    void SetDefault();
    // The file's full path when it exists, else empty.
    QString GetFileName() const;
    QString layoutPath() const;

    // Column records, as the grid editor writes them.
    void SetValues(int nomer, const GridColumn &column);
    void EndValues(int value);
    std::optional<ColumnRecord> GetValues(int nomer) const;
    bool RestoreColumn(int position);
    bool IsInserted(int id) const;
    const std::vector<int> &Inserted() const { return m_inserted; }

    // Grid-wide settings, as the grid editor writes them; a designed
    // read-only grid stays read-only.
    void setOptions(const GridOptions &options);
    bool DefaultReadOnly() const { return m_defaultReadOnly; }

    // The grid editor's OK: the edited settings and columns go on the grid and
    // into its file. Designed read-only flags stay.
    void storeEdited(const GridLayout &edited);

    // Puts this grid's stored layout on a sister grid and stores it as that
    // grid's layout too.
    void copyLayoutTo(LayoutGrid &target);

private:
    void LoadValues();
    void applyOptions(GridLayout &layout) const;
    void writeOptions(const GridOptions &options);
    void applyRecords(GridLayout &layout);
    bool boolValue(const QString &key, bool current) const;
    int intValue(const QString &key, int current) const;
    qint64 numberValue(const QString &key, qint64 current) const;

    GridLayoutFolder m_folder;
    LayoutGrid *m_grid = nullptr;
    bool m_defaultReadOnly = false;
    std::optional<LayoutLines> m_values;
    QString m_oldSectionName;
    std::vector<int> m_inserted;
};

} // namespace ui::grid
