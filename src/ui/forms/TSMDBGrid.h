#pragma once

#include "core/data/Dataset.h"
#include "core/data/DatasetModel.h"
#include "ui/grid/GridContext.h"
#include "ui/grid/GridFilterBar.h"
#include "ui/grid/GridIndicator.h"
#include "ui/grid/GridLayout.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/GridStyle.h"

#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>

#include <functional>
#include <memory>

namespace ui::grid {
class TDBGridSaver;
}

namespace ui::forms {

class FrozenColumns;
class GridDelegate;
class GridFooter;
class GridFilterBox;
class GridHeader;
class GridKeys;
class GridPopupMenu;
class GridRowIndicator;
class TFilterComboBox;

// The data grid of every list: a table view over a dataset whose edits run the
// dataset's rules, with its own title row (sort markers, multi-line captions,
// filter bar), frozen columns, a footer of totals, row striping, check boxes,
// multi-row selection by bookmarks, the keyboard rules of data entry, a
// standard popup menu, a blob editor and a per-user layout.
class TSMDBGrid : public QTableView, public grid::LayoutGrid
{
    Q_OBJECT

public:
    enum ExOption : quint32 {
        eoAutoWidth = 1u << 0,
        eoBooleanAsCheckBox = 1u << 1,
        eoCheckBoxSelect = 1u << 2,
        eoCellHint = 1u << 3,
        eoDisableDelete = 1u << 4,
        eoDisableInsert = 1u << 5,
        eoDrawGraphicField = 1u << 6,
        eoENTERlikeTAB = 1u << 7,
        eoFixedLikeColumn = 1u << 8,
        eoKeepSelection = 1u << 9,
        eoLayout = 1u << 10,
        eoRowSizing = 1u << 11,
        eoSelectedTitle = 1u << 12,
        eoShowFooter = 1u << 13,
        eoShowGlyphs = 1u << 14,
        eoShowLookup = 1u << 15,
        eoShowRecNo = 1u << 16,
        eoStandardPopup = 1u << 17,
        eoTitleButtons = 1u << 18,
        eoAutoSave = 1u << 19,
        eoAutoLoad = 1u << 20,
        eoDrawBands = 1u << 21,
        eoHotTrack = 1u << 22,
        eoBLOBEditor = 1u << 23,
        eoBandsOverTitles = 1u << 24,
        eoRowHeightAutofit = 1u << 25,
        eoTitleWordWrap = 1u << 26,
        eoShowFilterBar = 1u << 27,
        eoAnyKeyFilter = 1u << 28,
        eoFilterAutoApply = 1u << 29,
        eoTitleLines = 1u << 30,
        eoCellWordWrap = 1u << 31,
    };
    Q_DECLARE_FLAGS(ExOptions, ExOption)

    explicit TSMDBGrid(QWidget *parent = nullptr);
    // The standard popup, for a screen's own entries added below its others.
    GridPopupMenu *popupMenu() const { return m_popup; }
    ~TSMDBGrid() override;

    // Services; set before the dataset.
    void setContext(const grid::GridContext &context);
    const grid::GridContext &context() const { return m_context; }

    // Shows the dataset with one column per field (the screen then arranges
    // them through columns() and applyLayout()). Null shows "<No data to
    // display>".
    void setDataset(core::data::Dataset *dataset);
    core::data::Dataset *dataset() const { return m_dataset; }
    core::data::DatasetModel *datasetModel() const { return m_model.get(); }

    // The user's layout of this grid: "<formClass>.<gridName>[.<variant>].grd".
    // Restores it at once; the grid saves it when it is destroyed.
    void setLayoutName(const QString &formClass, const QString &gridName,
                       const QString &variant = {});
    grid::TDBGridSaver *saver() const { return m_saver.get(); }
    // The grid editor on this grid's layout (the popup's "Grid editor").
    void DoEditor();

    grid::GridLayout &layout() override { return m_layout; }
    grid::GridColumns &columns() { return m_layout.columns; }
    void captureLayout() override;
    void applyLayout() override;
    // Makes the row current, so the dataset moves there; the view's own
    // selectRow selects nothing in a grid of single cells.
    void selectRow(int row);

    // The grid column shown in a view column, null for a hidden field.
    grid::GridColumn *columnAt(int logicalIndex);
    const grid::GridColumn *columnAt(int logicalIndex) const;
    int logicalIndexOf(int position) const;

    ExOptions exOptions() const { return m_exOptions; }
    void setExOptions(ExOptions options);
    bool hasExOption(ExOption option) const { return m_exOptions.testFlag(option); }
    // The screen's designed read-only flag; layouts never lift it.
    void setDesignReadOnly(bool readOnly);
    bool isReadOnly() const { return m_layout.options.readOnly || m_layout.designReadOnly; }
    void setReadOnly(bool readOnly);
    bool multiSelect() const { return m_layout.options.multiSelect; }
    void setMultiSelect(bool on);
    // Whether the popup offers saving the rows to a file (help-desk
    // installations withhold it from users who are not administrators).
    bool fileExportOffered() const { return m_fileExportOffered; }
    void setFileExportOffered(bool offered) { m_fileExportOffered = offered; }
    void setConfirmDelete(bool on) { m_confirmDelete = on; }
    int fixedCols() const { return m_layout.options.fixedCols; }
    void setFixedCols(int count);
    grid::GridStyle &gridStyle() { return m_style; }
    void setStripeStyle(grid::StripeStyle style);
    int footerHeight() const;
    void setFooterHeight(int pixels)
    {
        m_footerHeight = std::max(0, pixels);
        updateGeometries();
    }
    // Columns showing a field's text as the hint of every cell.
    QString HintField;
    // Fixed value lists of the filter box by field.
    void setFixedFilterList(const QString &fieldName, const QStringList &values);

    // Totals, sorting, selection.
    void CalculateTotals(bool onlySelected = false);
    void InvalidateFooter();
    void ClearSort();
    void SetSortField(const QString &fieldName, grid::SortType type);
    grid::GridSelection &SelectedRows() { return m_selection; }
    bool isRowSelected(int row) const;
    void ToggleRowSelection();
    void GotoSelection(int index);
    void SelectOneClick();
    void UnSelectOneClick();
    void SelectAllClick();
    void UnSelectAllClick();
    void DeleteData();
    void RefreshData();
    void SaveLayoutClick();
    void RestoreLayoutClick();
    // Registry place of the popup's column layout.
    QString RegistryKey = QStringLiteral("Grids");
    QString RegistrySection = QStringLiteral("SMDBGrid");

    // The filter bar (Parts of the dataset filter live in GridFilterBar).
    grid::GridFilterBar &filterBar() { return m_filterBar; }
    TFilterComboBox *CmbFilter() const;
    bool CmbFilterIsActive() const;
    void ApplyFilter();
    void ClearFilter();
    void openFilterBox(int logicalIndex);

    // The visible columns and every record to an Excel workbook (the
    // screens' "Export ..."). Throws std::runtime_error.
    void ExportToExcel(const QString &path);

    void ShowBlobEditor();
    // Boolean columns with eoBooleanAsCheckBox, and check-box columns.
    bool isCheckBoxColumn(const grid::GridColumn &column) const;
    void ShowBlobEditorVV(int position);

    // A cell's colours and font by role, for the record in a model row and
    // a field's column (Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole);
    // an invalid answer keeps the grid's stripes and the palette. Kept over a
    // change of dataset.
    void setCellStyle(core::data::DatasetModel::CellStyle style);
    // The picture of a record's row in the indicator column; kept over a
    // change of dataset.
    void setRowDecoration(core::data::DatasetModel::RowDecoration decoration);

    // The indicator column's width: never under 11, and with
    // eoCheckBoxSelect never under the room of its check box and picture
    // (indicatorCheckBoxWidth()).
    int WidthOfIndicator() const { return m_widthOfIndicator; }
    void setWidthOfIndicator(int width);
    int indicatorCheckBoxWidth() const;
    // What the indicator of a model row shows now.
    grid::IndicatorPicture indicatorPictureOf(int row) const;

    // How high the title row is: as its captions need (a "|" breaks a
    // caption), a number of text lines, or pixels (0: a data row's height).
    struct TitleHeight
    {
        enum class Kind { Auto, LineCount, PixelCount };
        Kind kind = Kind::Auto;
        int lineCount = 1;
        int pixelCount = 0;
    };
    const TitleHeight &titleHeight() const { return m_titleHeight; }
    void setTitleHeight(const TitleHeight &height);
    // The hint eoShowRecNo shows while the vertical thumb is dragged to a
    // row: "záznam <n> z <count>".
    QString recordNumberHint(int row) const;

    // Writes what the open cell editor holds into the record and closes it
    // (one laid over the current cell stays), so a button that takes no
    // focus posts what was typed.
    void commitEditing();

    // Whether a screen connected to a request signal, which then replaces
    // the grid's own action.
    bool isHandled(void (TSMDBGrid::*request)()) const;

Q_SIGNALS:
    // Requests a screen may take over by connecting to them: the grid's own
    // action (append, insert, edit, delete, post, cancel, refresh, the blob
    // editor on a double click) runs only while none is connected; print,
    // export, filter, search and setup appear in the popup only when one is.
    void recordDoubleClicked();
    void appendRequested();
    void insertRequested();
    void editRequested();
    void deleteRequested();
    void postRequested();
    void cancelRequested();
    void refreshRequested();
    void printRequested();
    void exportRequested();
    void filterRequested();
    void searchRequested();
    void setupRequested();
    // The ellipsis button of a column (its view column) was pressed.
    void editButtonClicked(int logicalIndex);
    // The filter box was reset while the form had no filter of its own: the
    // window applies its own.
    void formFilterRequested();

    void filterChanged();
    void sortChanged(int position);
    void changeSelection();
    void selectionChange();
    void titleClicked(int position);
    // The grid editor closed: the columns may be others now.
    void layoutEdited();
    void cellClicked(int position);
    void colWidthsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    TitleHeight m_titleHeight;
    friend class GridFilterBox;
    friend class GridKeys;
    friend class GridHeader;
    friend class GridFooter;
    friend class GridPopupMenu;
    friend class GridRowIndicator;

    void rebuildColumnMap();
    void followDataset();
    void updateFrozen();
    void cellClick(const QModelIndex &index);
    void toggleCheckBox(const QModelIndex &index);
    void appendRow();
    bool canModify() const;
    int firstScrollingColumn() const;
    void goToColumn(int position);
    void selectByMouse(const QModelIndex &index, Qt::KeyboardModifiers modifiers);
    void applyFilterGuarded();
    // Emits the request when a screen handles it, else runs the grid's own.
    void request(void (TSMDBGrid::*signal)(), const std::function<void()> &ownAction);
    // Runs an operation; a refusal is shown through the prompt.
    bool guarded(const std::function<void()> &operation);
    // The program's "wait" cursor until the returned guard ends.
    [[nodiscard]] static QScopeGuard<std::function<void()>> busy();
    void showHint(const QPoint &position, const QPoint &globalPosition);

    grid::GridContext m_context;
    QPointer<core::data::Dataset> m_dataset;
    std::unique_ptr<core::data::DatasetModel> m_model;
    core::data::DatasetModel::CellStyle m_cellStyle;
    core::data::DatasetModel::RowDecoration m_rowDecoration;
    grid::GridLayout m_layout;
    std::vector<int> m_gridIndexOfLogical; // grid position per view column, -1 hidden
    std::unique_ptr<grid::TDBGridSaver> m_saver;
    ExOptions m_exOptions;
    bool m_fileExportOffered = true;
    bool m_confirmDelete = true;
    int m_footerHeight = 0;
    int m_widthOfIndicator = grid::IndicatorWidth::defaultWidth;
    bool m_placingFooter = false; // updateGeometries is running
    grid::GridStyle m_style;
    grid::GridSelection m_selection;
    grid::GridFilterBar m_filterBar;
    QHash<QString, QStringList> m_fixedFilterLists;
    int m_selectStart = -1; // row where a mouse selection started
    bool m_following = false;
    QMetaObject::Connection m_currentConnection;

    GridHeader *m_header = nullptr;
    GridRowIndicator *m_indicator = nullptr;
    GridDelegate *m_delegate = nullptr;
    GridFooter *m_footer = nullptr;
    FrozenColumns *m_frozen = nullptr;
    GridFilterBox *m_filterBox = nullptr;
    std::unique_ptr<GridKeys> m_keys;
    GridPopupMenu *m_popup = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSMDBGrid::ExOptions)

} // namespace ui::forms
