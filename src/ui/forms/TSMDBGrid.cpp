/*
 * A table view over a dataset that keeps the current record, the column layout and the bookmarked
 * selection in step with it. Columns have two numbers: the position in m_layout.columns, and the
 * model's logical column, which equals the field index; m_gridIndexOfLogical translates between
 * them and is rebuilt whenever columns or model change. applyLayout writes the layout to the
 * header, and captureLayout reads the user's changes back before a re-read or a save. The current
 * row moves in both directions between view and dataset, with m_following stopping the echo. Many
 * dataset calls run inside guarded, which turns known errors into messages.
 */
#include "ui/forms/TSMDBGrid.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/DatasetModel.h"
#include "core/db/DbError.h"
#include "core/filter/FilterError.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/forms/FrozenColumns.h"
#include "ui/forms/GridDelegate.h"
#include "ui/forms/GridFilterBox.h"
#include "ui/forms/GridFooter.h"
#include "ui/forms/GridHeader.h"
#include "ui/forms/GridIndicatorCorner.h"
#include "ui/forms/GridKeys.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/GridRowIndicator.h"
#include "ui/forms/TColEditForm.h"
#include "ui/forms/TFilterComboBox.h"
#include "ui/forms/TfrmBlobEditor.h"
#include "ui/grid/GridExcelExport.h"
#include "ui/grid/GridLayoutFolder.h"
#include "ui/grid/GridTotals.h"
#include "ui/grid/RegistryLayout.h"
#include "ui/grid/TDBGridSaver.h"

#include <QApplication>
#include <QStyle>
#include <QCursor>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

// A grid starts with this set. setExOptions replaces the whole set, so a caller that only wants to
// add an option has to pass these along too.
constexpr TSMDBGrid::ExOptions defaultExOptions = TSMDBGrid::eoENTERlikeTAB
    | TSMDBGrid::eoKeepSelection | TSMDBGrid::eoStandardPopup | TSMDBGrid::eoBLOBEditor
    | TSMDBGrid::eoTitleWordWrap | TSMDBGrid::eoFilterAutoApply;

// Fields of these types open in the blob editor whatever their size; ShowBlobEditor accepts other
// fields only from a size of 257.
bool isBlobType(core::data::FieldType type)
{
    return type == core::data::FieldType::Memo || type == core::data::FieldType::Blob
        || type == core::data::FieldType::GraphicBlob;
}

// One blob editor serves every grid; it lives until the program ends.
TfrmBlobEditor &blobEditor()
{
    // The editor has no parent, so it does not go down with the grid that opened it first. The
    // QPointer turns null when the editor is deleted, and a later call would then create a new
    // one.
    static QPointer<TfrmBlobEditor> editor;
    if (!editor) {
        editor = new TfrmBlobEditor;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, editor, &QObject::deleteLater);
    }
    return *editor;
}

} // namespace

TSMDBGrid::TSMDBGrid(QWidget *parent)
    : QTableView(parent)
    , m_exOptions(defaultExOptions)
    , m_filterBar(m_layout.columns, m_context)
{
    m_header = new GridHeader(*this, this);
    setHorizontalHeader(m_header);
    m_indicator = new GridRowIndicator(*this, this);
    setVerticalHeader(m_indicator);
    m_delegate = new GridDelegate(*this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                    | QAbstractItemView::SelectedClicked);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_footer = new GridFooter(*this);
    m_footer->hide();
    m_filterBox = new GridFilterBox(*this);
    m_popup = new GridPopupMenu(*this);
    new GridIndicatorCorner(*this);
    m_keys = std::make_unique<GridKeys>(*this);
    m_filterBar.onFilterChanged = [this] {
        m_header->viewport()->update();
        Q_EMIT filterChanged();
    };

    connect(m_header, &QHeaderView::sectionClicked, this, [this](int logical) {
        // A title click while the filter box is open is ignored.
        if (m_filterBox->isActive())
            return;
        // Only fields that have a grid column report a click; the others hold -1 in the map. The
        // signals carry the position in the layout, not the header's logical index.
        if (logical < int(m_gridIndexOfLogical.size())
            && m_gridIndexOfLogical[size_t(logical)] >= 0) {
            const int position = m_gridIndexOfLogical[size_t(logical)];
            Q_EMIT titleClicked(position);
            // A title that is a button does what a click in its column does.
            if (hasExOption(eoTitleButtons))
                Q_EMIT cellClicked(position);
        }
    });
    // eoShowRecNo: the record the dragged thumb has reached, beside the cursor.
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, [this](int value) {
        if (!hasExOption(eoShowRecNo))
            return;
        const int half = style()->pixelMetric(QStyle::PM_SmallIconSize) / 2;
        QToolTip::showText(QCursor::pos() + QPoint(half, half), recordNumberHint(value), this);
    });
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        m_footer->update();
        updateFrozen();
        Q_EMIT colWidthsChanged();
    });
    connect(m_header, &QHeaderView::sectionMoved, this, [this] { m_footer->update(); });
}

TSMDBGrid::~TSMDBGrid()
{
    // Children outlive this part of the grid; they must not call back into it.
    const auto detach = qScopeGuard([this] {
        // The guard runs when the destructor body ends, so the saves below still find a working
        // header.
        m_header->detach();
        m_indicator->detach();
        // Deleted here and not left to the child clean-up, because its callback reads
        // m_gridIndexOfLogical, a member that is destroyed before the base class deletes the
        // children.
        delete m_frozen;
        m_frozen = nullptr;
    });
    if (m_saver) {
        // An exception that left a destructor would end the program, so a failed save is swallowed
        // here.
        try {
            m_saver->SaveGrid();
        } catch (const std::exception &) {
            // A layout that cannot be stored is simply not kept.
        }
    }
    if (hasExOption(eoAutoSave) && m_context.registry)
        SaveLayoutClick();
    // The shared dataset goes back to the form's own filter: the bar's
    // conditions end with the grid, the form's (and the rights) stay.
    if (m_dataset && !m_filterBar.FilterIsEmpty()) {
        try {
            m_layout.columns.clearFilterValues();
            m_filterBar.resetToFormFilter();
        } catch (const std::exception &) {
        }
    }
}

// Belongs before setDataset and setLayoutName: they read the registry, the prompt, the folder, the
// language and the login at the moment they are called, and a later context does not redo that
// work.
void TSMDBGrid::setContext(const grid::GridContext &context)
{
    m_context = context;
}

// Binds the grid to a dataset, or to none with null. The steps depend on their order: the old
// dataset is disconnected, the old model removed, the columns are built from the new fields, a
// stored layout may change them, and only then applyLayout shows the result.
void TSMDBGrid::setDataset(core::data::Dataset *dataset)
{
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    // The selection consists of bookmarks of the old dataset, which mean nothing in the new one.
    m_selection.clear();
    m_dataset = dataset;
    m_filterBar.setDataset(dataset);
    // The view lets go of the model before reset destroys it.
    setModel(nullptr);
    m_model.reset();
    if (!dataset) {
        m_layout.columns = {};
        rebuildColumnMap();
        viewport()->update();
        return;
    }
    m_model = std::make_unique<core::data::DatasetModel>(*dataset, m_context.prompt);
    // Qt submits the model whenever the current row changes, which posts a
    // record the moment it is inserted. The dataset posts a modified record
    // itself when it leaves it.
    m_model->setSubmitPolicy(core::data::DatasetModel::SubmitPolicy::Manual);
    m_model->setCellStyle(m_cellStyle);
    m_model->setRowDecoration(m_rowDecoration);
    setModel(m_model.get());
    m_layout.columns = grid::GridColumns::forDataset(*dataset);
    connect(dataset, &core::data::Dataset::currentChanged, this, [this] { followDataset(); });
    // The indicator shows whether the current record is being edited.
    connect(dataset, &core::data::Dataset::stateChanged, this,
            [this] { m_indicator->viewport()->update(); });
    // Data modules are rebuilt at a new login; a grid left on a dataset that
    // went shows no data instead of reading freed memory.
    connect(dataset, &QObject::destroyed, this, [this] {
        setModel(nullptr);
        m_model.reset();
        m_filterBar.setDataset(nullptr);
        m_selection.clear();
        rebuildColumnMap();
        viewport()->update();
    });
    // A re-read (a filter, a refresh) re-applies the layout: keep what the
    // user changed on the header since, or widths jump back to the design.
    connect(m_model.get(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { captureLayout(); });
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, [this] {
        applyLayout();
        followDataset();
    });
    // Restored before applyLayout, so the header is set up once, with the final columns.
    if (hasExOption(eoAutoLoad) && m_context.registry)
        grid::RegistryLayout(*m_context.registry, RegistryKey, RegistrySection)
            .restore(m_layout.columns);
    applyLayout();
    followDataset();
}

void TSMDBGrid::setLayoutName(const QString &formClass, const QString &gridName,
                              const QString &variant)
{
    m_layout.formClass = formClass;
    m_layout.gridName = gridName;
    // Every call builds a new saver from the current context, so a grid can change to another
    // layout name or variant.
    m_saver = std::make_unique<grid::TDBGridSaver>(
        grid::GridLayoutFolder(m_context.baseFolder, m_context.language, m_context.login));
    m_saver->ThVariant = variant;
    m_saver->setThisGrid(this);
    try {
        // An invalid_argument is reported to the user and the grid goes on with the columns it
        // has; other exceptions pass to the caller.
        m_saver->Loaded();
    } catch (const std::invalid_argument &error) {
        if (m_context.prompt)
            m_context.prompt->error(QString::fromStdString(error.what()));
    }
}

void TSMDBGrid::DoEditor()
{
    if (!m_saver || !m_dataset)
        return;
    // All fields of the dataset are offered, including those without a column in the grid.
    QStringList fields;
    for (int i = 0; i < m_dataset->fieldCount(); ++i)
        fields.append(m_dataset->fieldAt(i).name());
    TColEditForm editor(*m_saver, fields, m_context.prompt, this);
    editor.exec();
    // Sent however the editor was closed, since the result of exec is not looked at.
    Q_EMIT layoutEdited();
}

// Fills the map from field index to layout position. With fields A, B, C at indexes 0, 1, 2 and
// the layout columns C, A, the map becomes 1, -1, 0: A is at position 1, B has no column, C is at
// position 0.
void TSMDBGrid::rebuildColumnMap()
{
    const int logicalCount = m_model ? m_model->columnCount() : 0;
    m_gridIndexOfLogical.assign(size_t(logicalCount), -1);
    if (!m_dataset)
        return;
    for (int position = 0; position < m_layout.columns.count(); ++position) {
        const core::data::Field *field = m_dataset->findField(m_layout.columns[position].fieldName);
        // When two columns name the same field, the first one keeps it and the second gets no
        // logical column.
        if (field && field->index() < logicalCount
            && m_gridIndexOfLogical[size_t(field->index())] < 0)
            m_gridIndexOfLogical[size_t(field->index())] = position;
    }
}

// Gives null for an index outside the map and for a field without a column. The pointer leads into
// m_layout.columns, so it must not be kept across a change of the columns.
grid::GridColumn *TSMDBGrid::columnAt(int logicalIndex)
{
    if (logicalIndex < 0 || logicalIndex >= int(m_gridIndexOfLogical.size()))
        return nullptr;
    const int position = m_gridIndexOfLogical[size_t(logicalIndex)];
    return position < 0 ? nullptr : &m_layout.columns[position];
}

const grid::GridColumn *TSMDBGrid::columnAt(int logicalIndex) const
{
    // The cast lets both forms share one lookup; nothing is changed, and the result is handed out
    // as const.
    return const_cast<TSMDBGrid *>(this)->columnAt(logicalIndex);
}

// The reverse lookup, a search through the map. It gives -1 for a column whose field the dataset
// does not have, so callers must test the result before they use it as a section.
int TSMDBGrid::logicalIndexOf(int position) const
{
    for (int logical = 0; logical < int(m_gridIndexOfLogical.size()); ++logical) {
        if (m_gridIndexOfLogical[size_t(logical)] == position)
            return logical;
    }
    return -1;
}

// Puts m_layout on the screen. It must follow every change of the columns or options that was not
// made on the header itself, and it overwrites header changes that captureLayout has not read yet.
void TSMDBGrid::applyLayout()
{
    rebuildColumnMap();
    const grid::GridOptions &o = m_layout.options;
    if (m_model) {
        // Blocked so that the footer and the frozen columns are not updated for every single move
        // and resize. The table view misses these signals as well, which is why geometry, viewport
        // and footer are updated explicitly at the end.
        QSignalBlocker block(m_header);
        int visual = 0;
        for (int position = 0; position < m_layout.columns.count(); ++position) {
            const int logical = logicalIndexOf(position);
            if (logical < 0)
                continue;
            // The visual place counts only columns that have a field, so a missing field leaves no
            // gap. Places are filled from the left, and each later move brings a section from
            // further right, so the sections already placed stay where they are.
            m_header->moveSection(m_header->visualIndex(logical), visual++);
            const grid::GridColumn &column = m_layout.columns[position];
            // What a screen reader announces: the title shown, not the field.
            m_model->setHeaderData(logical, Qt::Horizontal,
                                   QString(column.title).replace(u'|', u' '));
            m_header->setSectionHidden(logical, !column.visible);
            // A width of 0 means none is known, and the section keeps the size it has.
            if (column.width > 0)
                m_header->resizeSection(logical, column.width);
        }
        // The model has a section for every field; those without a grid column are hidden.
        for (int logical = 0; logical < int(m_gridIndexOfLogical.size()); ++logical) {
            if (m_gridIndexOfLogical[size_t(logical)] < 0)
                m_header->setSectionHidden(logical, true);
        }
    }
    verticalHeader()->setVisible(o.indicator);
    m_header->setVisible(o.titles);
    // QTableView has one switch for lines in both directions, so either option turns it on.
    setShowGrid(o.rowLines || o.colLines);
    setSelectionBehavior(o.rowSelect ? QAbstractItemView::SelectRows
                                     : QAbstractItemView::SelectItems);
    setEditTriggers(isReadOnly()
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                            | QAbstractItemView::SelectedClicked);
    if (!o.multiSelect)
        m_selection.clear();
    m_header->updateGeometry();
    updateGeometries();
    updateFrozen();
    m_header->viewport()->update();
    viewport()->update();
    m_footer->update();
}

// Reads order, visibility and widths from the header back into m_layout.columns. If A, B, C now
// stand at the visual places 2, 0, 1, the columns become B, C, A. Columns without a field have no
// section and go to the end in their old order.
void TSMDBGrid::captureLayout()
{
    if (!m_model)
        return;
    std::vector<std::pair<int, grid::GridColumn>> ordered;
    std::vector<grid::GridColumn> unshown;
    for (int position = 0; position < m_layout.columns.count(); ++position) {
        // Works on a copy, because the write-back below overwrites the columns while others are
        // still to be placed.
        grid::GridColumn column = m_layout.columns[position];
        const int logical = logicalIndexOf(position);
        if (logical < 0) {
            unshown.push_back(std::move(column));
            continue;
        }
        column.visible = !m_header->isSectionHidden(logical);
        // A hidden section has size 0, so a hidden column keeps its last width for the time it is
        // shown again.
        if (column.visible && m_header->sectionSize(logical) > 0)
            column.width = m_header->sectionSize(logical);
        ordered.emplace_back(m_header->visualIndex(logical), std::move(column));
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    grid::GridColumns &columns = m_layout.columns;
    int position = 0;
    for (auto &[visual, column] : ordered)
        columns[position++] = std::move(column);
    for (grid::GridColumn &column : unshown)
        columns[position++] = std::move(column);
    // The positions have changed, so the old map would lead to the wrong columns.
    rebuildColumnMap();
}

void TSMDBGrid::setExOptions(ExOptions options)
{
    // Read before m_exOptions is replaced; afterwards it could no longer be told whether the check
    // box option was switched on, switched off or left alone.
    const bool checkBoxWas = hasExOption(eoCheckBoxSelect);
    const int checkBoxWidth = indicatorCheckBoxWidth();
    m_exOptions = options;
    // The check box widens an indicator left at its default width, and a
    // width the check box had set goes back to the default without it.
    if (hasExOption(eoCheckBoxSelect) && !checkBoxWas
        && m_widthOfIndicator == grid::IndicatorWidth::defaultWidth)
        m_widthOfIndicator = checkBoxWidth;
    else if (!hasExOption(eoCheckBoxSelect) && checkBoxWas && m_widthOfIndicator == checkBoxWidth)
        m_widthOfIndicator = grid::IndicatorWidth::defaultWidth;
    // Qt reports mouse moves without a pressed button only while tracking is on, and those are the
    // moves that mouseMoveEvent uses for eoHotTrack.
    setMouseTracking(hasExOption(eoHotTrack));
    // eoAutoWidth: the columns share the client width, no horizontal scrolling.
    m_header->setSectionResizeMode(hasExOption(eoAutoWidth) ? QHeaderView::Stretch
                                                            : QHeaderView::Interactive);
    // eoRowHeightAutofit: each row as high as its tallest cell text.
    verticalHeader()->setSectionResizeMode(hasExOption(eoRowHeightAutofit)
                                               ? QHeaderView::ResizeToContents
                                               : hasExOption(eoRowSizing) ? QHeaderView::Interactive
                                                                          : QHeaderView::Fixed);
    m_header->updateGeometry();
    updateGeometries();
    viewport()->update();
}

void TSMDBGrid::setDesignReadOnly(bool readOnly)
{
    m_layout.designReadOnly = readOnly;
    applyLayout();
}

// Goes through applyLayout because that is where the edit triggers are derived from isReadOnly;
// setting the option alone would leave the cells editable by key or click.
void TSMDBGrid::setReadOnly(bool readOnly)
{
    m_layout.options.readOnly = readOnly;
    applyLayout();
}

void TSMDBGrid::setMultiSelect(bool on)
{
    m_layout.options.multiSelect = on;
    if (!on)
        m_selection.clear();
    viewport()->update();
}

void TSMDBGrid::setFixedCols(int count)
{
    // A negative count is ignored. A count above the number of columns is stored as it is and cut
    // down in updateFrozen.
    if (count < 0)
        return;
    m_layout.options.fixedCols = count;
    updateFrozen();
    m_footer->update();
}

void TSMDBGrid::setStripeStyle(grid::StripeStyle style)
{
    m_style.setStyle(style, m_layout.options.color);
    viewport()->update();
}

void TSMDBGrid::setFixedFilterList(const QString &fieldName, const QStringList &values)
{
    m_fixedFilterLists.insert(fieldName, values);
}

int TSMDBGrid::footerHeight() const
{
    // Without a height of its own the footer is 4 pixels higher than a row. With a font 16 pixels
    // high the constructor makes rows of 22, and the footer gets 26.
    return m_footerHeight > 0 ? m_footerHeight : verticalHeader()->defaultSectionSize() + 4;
}

// ---- geometry, frozen columns, painting ---------------------------------

void TSMDBGrid::updateGeometries()
{
    // The table view puts its own bottom margin back and the footer's margin
    // resizes the view again: placed once per call, not again from within.
    if (m_placingFooter)
        return;
    const QScopedValueRollback placing(m_placingFooter, true);
    const bool footer = hasExOption(eoShowFooter);
    // The table view sets the scroll bar's range over the viewport without
    // the footer; the footer's row is added to it before the margin is set.
    // Between the two a bar that stays would hide and show again, and each
    // time the form's layout would place the grid anew, for ever at some
    // sizes: the bar tells of its range and value once, when they are final.
    QScrollBar *bar = verticalScrollBar();
    // The old range and value are kept to decide afterwards which of the two signals, suppressed
    // below, has to be sent.
    const int minimum = bar->minimum();
    const int maximum = bar->maximum();
    const int value = bar->value();
    {
        const QSignalBlocker quiet(bar);
        QTableView::updateGeometries();
        // The last rows stay reachable above the footer.
        if (footer && (bar->maximum() > 0 || (model() && model()->rowCount() > 0)))
            bar->setMaximum(bar->maximum() + 1);
        QMargins margins = viewportMargins();
        margins.setBottom(footer ? footerHeight() : 0);
        setViewportMargins(margins);
    }
    if (bar->minimum() != minimum || bar->maximum() != maximum)
        Q_EMIT bar->rangeChanged(bar->minimum(), bar->maximum());
    if (bar->value() != value)
        Q_EMIT bar->valueChanged(bar->value());
    m_footer->setVisible(footer);
    if (footer) {
        const QRect area = viewport()->geometry();
        // QRect::bottom() is the last line inside the viewport, so the footer starts one pixel
        // below it: a viewport at 20 with a height of 100 has its bottom at 119, and the footer
        // begins at 120.
        m_footer->setGeometry(frameWidth(), area.bottom() + 1, area.right() - frameWidth() + 1,
                              footerHeight());
    }
}

void TSMDBGrid::updateFrozen()
{
    // No more columns can be frozen than the layout has, and none without a model.
    const int fixed = m_model ? std::min(fixedCols(), m_layout.columns.count()) : 0;
    if (fixed <= 0) {
        if (m_frozen)
            m_frozen->hide();
        return;
    }
    // Created when columns are first frozen, and from then on only hidden and shown again.
    if (!m_frozen) {
        m_frozen = new FrozenColumns(*this, [this](int logical) {
            return logical < int(m_gridIndexOfLogical.size())
                ? m_gridIndexOfLogical[size_t(logical)]
                : -1;
        });
        m_frozen->setHorizontalHeader(new GridHeader(*this, m_frozen));
        // The delegate is shared: a view does not take ownership of it, so both views draw and
        // edit cells in the same way.
        m_frozen->setItemDelegate(m_delegate);
    }
    m_frozen->follow(fixed);
    // An open filter box must stay above the frozen columns, which would otherwise cover it.
    if (m_filterBox->isActive())
        m_filterBox->box()->raise();
}

void TSMDBGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozen();
}

void TSMDBGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Stripes follow the visible rows, so every row changes colour.
    if (dy != 0 && m_style.stripes())
        viewport()->update();
    if (dx != 0)
        m_footer->update();
}

void TSMDBGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // Whatever changed the cells (the current row, the selection, a scroll)
    // changes the indicator's pictures too.
    m_indicator->viewport()->update();
    if (m_dataset && m_dataset->isActive())
        return;
    QPainter painter(viewport());
    painter.drawText(viewport()->rect(), Qt::AlignCenter, tr("<Žádná data k zobrazení>"));
}

bool TSMDBGrid::viewportEvent(QEvent *event)
{
    // Tool tips are dealt with entirely here; true keeps the table view from showing one of its
    // own.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        showHint(help->pos(), help->globalPos());
        return true;
    }
    return QTableView::viewportEvent(event);
}

// Shows the cell's text, or, when HintField names an existing field, that field's text for the row
// under the mouse. An unknown HintField falls back to the cell itself.
void TSMDBGrid::showHint(const QPoint &position, const QPoint &globalPosition)
{
    const QModelIndex index = indexAt(position);
    const grid::GridColumn *column = index.isValid() ? columnAt(index.column()) : nullptr;
    if (!column || !m_dataset || !m_dataset->isActive()
        || (!hasExOption(eoCellHint) && HintField.isEmpty())) {
        QToolTip::hideText();
        return;
    }
    QString text;
    try {
        const core::data::Field *hintField =
            HintField.isEmpty() ? nullptr : m_dataset->findField(HintField);
        text =
            m_dataset->displayTextAt(index.row(), hintField ? hintField->index() : index.column());
    } catch (const std::exception &) {
        QToolTip::hideText(); // a hint that cannot be built is not shown
        return;
    }
    const QRect cell = visualRect(index);
    const int textWidth = fontMetrics().horizontalAdvance(text);
    // A hint appears when the text does not fit, with 4 pixels taken off for the cell's edges: in
    // a cell 100 pixels wide, a text of 96 or more. Columns that are not aligned left show it at
    // any width.
    const bool show =
        textWidth >= cell.width() - 4 || column->alignment != grid::ColumnAlignment::Left;
    if (show && !text.isEmpty())
        QToolTip::showText(globalPosition, text, viewport(), cell.adjusted(-1, -1, 1, 1));
    else
        QToolTip::hideText();
}

// The returned guard puts the cursor back when it is destroyed, so the caller must hold it in a
// named variable for as long as the work lasts. The cursor sits in a shared pointer because
// std::function needs a callable that can be copied.
QScopeGuard<std::function<void()>> TSMDBGrid::busy()
{
    auto cursor = std::make_shared<core::services::WaitCursor>();
    return QScopeGuard<std::function<void()>>([cursor] { cursor->restore(); });
}

void TSMDBGrid::selectRow(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    int column = currentIndex().column();
    // The column is kept if it can be seen; otherwise the first visible column behind the fixed
    // ones is taken, so the grid does not scroll to a hidden one.
    if (column < 0 || isColumnHidden(column))
        column = logicalIndexOf(firstScrollingColumn());
    setCurrentIndex(m_model->index(row, std::max(column, 0)));
}

// ---- current record ------------------------------------------------------

void TSMDBGrid::followDataset()
{
    // The way from the dataset to the view. m_following is also set while currentChanged moves the
    // dataset, so the dataset's signals do not move the view in the middle of that step.
    if (m_following || !m_dataset || !m_model || !m_dataset->isActive())
        return;
    // recNo counts from 0 and serves directly as the row; a number outside the model's rows is
    // passed over.
    const int row = m_dataset->recNo();
    if (row < 0 || row >= m_model->rowCount())
        return;
    // setCurrentIndex calls currentChanged, which would otherwise take this for a move by the
    // user.
    m_following = true;
    int column = currentIndex().column();
    if (column < 0 || isColumnHidden(column))
        column = logicalIndexOf(firstScrollingColumn());
    if (column < 0)
        column = 0;
    setCurrentIndex(m_model->index(row, column));
    m_following = false;
    viewport()->update();
}

// The way from the view to the dataset: a new current row first settles a pending edit and then
// moves the dataset there.
void TSMDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_following || !current.isValid() || !m_dataset || !m_dataset->isActive())
        return;
    // Only the column has changed, so the dataset stays and a pending edit goes on.
    if (current.row() == m_dataset->recNo())
        return;
    // Leaving an empty new row removes it and moves the rows below up: the
    // clicked record is found by its index kept across the removal.
    const QPersistentModelIndex clicked(current);
    m_following = true;
    guarded([&] {
        // If this throws, the move is skipped and the dataset stays on its record. The comparison
        // after the guarded block then brings the view back to that record.
        m_dataset->checkBrowseMode();
        if (clicked.isValid())
            m_dataset->moveTo(clicked.row());
    });
    m_following = false;
    if (currentIndex().row() != m_dataset->recNo())
        followDataset();
}

// Returns true when the operation ran to its end. Abort stops it silently; dataset, database and
// filter errors are shown if there is a prompt. Other exceptions are not caught and reach the
// caller.
bool TSMDBGrid::guarded(const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const core::data::Abort &) {
    } catch (const core::data::DatasetError &error) {
        if (m_context.prompt)
            m_context.prompt->error(error.text());
    } catch (const core::db::DbError &error) {
        if (m_context.prompt)
            m_context.prompt->error(error.userText());
    } catch (const core::filter::FilterError &error) {
        if (m_context.prompt)
            m_context.prompt->error(error.userText());
    }
    return false;
}

// ---- totals, sorting, selection ------------------------------------------

void TSMDBGrid::CalculateTotals(bool onlySelected)
{
    if (!m_dataset)
        return;
    const auto wait = busy();
    // A null selection stands for all records. The footer is repainted only when the calculation
    // returns true.
    if (grid::CalculateTotals(m_layout.columns, *m_dataset, onlySelected ? &m_selection : nullptr))
        InvalidateFooter();
}

void TSMDBGrid::InvalidateFooter()
{
    m_footer->update();
}

void TSMDBGrid::ClearSort()
{
    m_layout.columns.clearSort();
    m_header->viewport()->update();
}

// Marks the column and reports it through sortChanged; the records are not reordered in this
// method. An empty name is ignored, and a field without a column brings no signal.
void TSMDBGrid::SetSortField(const QString &fieldName, grid::SortType type)
{
    if (fieldName.isEmpty())
        return;
    m_layout.columns.setSortField(fieldName, type);
    m_header->viewport()->update();
    const int position = m_layout.columns.indexOfField(fieldName);
    if (position >= 0)
        Q_EMIT sortChanged(position);
}

bool TSMDBGrid::isRowSelected(int row) const
{
    // The test for an empty selection comes first, so no bookmark is fetched per row while nothing
    // is selected.
    return !m_selection.isEmpty() && m_dataset && m_selection.contains(m_dataset->bookmarkAt(row));
}

void TSMDBGrid::ToggleRowSelection()
{
    if (!m_dataset || !m_dataset->isActive() || !(multiSelect() || hasExOption(eoCheckBoxSelect)))
        return;
    const core::data::Bookmark current = m_dataset->bookmark();
    if (!multiSelect()) {
        // Without multi-select at most one row may stay selected. All rows are dropped, and the
        // current one is put back if it was selected, so the toggle below still flips it: a
        // selected current row ends up unselected, while a selection on another row moves to the
        // current one.
        const bool had = m_selection.contains(current);
        m_selection.clear();
        if (had)
            m_selection.select(current);
    }
    m_selection.toggle(current);
    viewport()->update();
    Q_EMIT changeSelection();
}

void TSMDBGrid::GotoSelection(int index)
{
    if (multiSelect() && m_dataset && m_dataset->isActive() && index >= 0
        && index < m_selection.count())
        guarded([&] { m_dataset->gotoBookmark(m_selection.bookmarks()[size_t(index)]); });
}

void TSMDBGrid::SelectOneClick()
{
    if (!multiSelect() || !m_dataset || !m_dataset->isActive())
        return;
    m_selection.select(m_dataset->bookmark());
    viewport()->update();
    Q_EMIT changeSelection();
}

void TSMDBGrid::UnSelectOneClick()
{
    if (!multiSelect() || !m_dataset || !m_dataset->isActive())
        return;
    m_selection.unselect(m_dataset->bookmark());
    viewport()->update();
    Q_EMIT changeSelection();
}

void TSMDBGrid::SelectAllClick()
{
    if (!multiSelect() || !m_dataset || !m_dataset->isActive())
        return;
    guarded([&] { m_selection.selectAll(*m_dataset); });
    viewport()->update();
    Q_EMIT changeSelection();
}

void TSMDBGrid::UnSelectAllClick()
{
    m_selection.clear();
    // -1 says that there is no starting row, so a Shift click selects no range until the next
    // mouse press sets one.
    m_selectStart = -1;
    viewport()->update();
    Q_EMIT changeSelection();
}

void TSMDBGrid::selectByMouse(const QModelIndex &index, Qt::KeyboardModifiers modifiers)
{
    if (!multiSelect() || !index.isValid())
        return;
    // Shift selects from the row stored in m_selectStart to the clicked one, Ctrl flips the
    // clicked row, and a plain click starts a new selection. With eoKeepSelection a plain click
    // changes nothing and sends no signal.
    if (modifiers & Qt::ShiftModifier) {
        if (m_selectStart >= 0)
            guarded([&] { m_selection.selectRange(*m_dataset, m_selectStart, index.row()); });
    } else if (modifiers & Qt::ControlModifier) {
        m_selection.toggle(m_dataset->bookmarkAt(index.row()));
    } else if (!hasExOption(eoKeepSelection)) {
        m_selection.clear();
        m_selection.select(m_dataset->bookmarkAt(index.row()));
    } else {
        return;
    }
    viewport()->update();
    Q_EMIT changeSelection();
}

bool TSMDBGrid::canModify() const
{
    return m_dataset && !isReadOnly() && !m_dataset->isReadOnly();
}

void TSMDBGrid::DeleteData()
{
    if (!m_dataset || !m_dataset->isActive() || m_dataset->isEmpty())
        return;
    const int count = m_selection.count();
    if (m_confirmDelete && m_context.prompt) {
        // The singular question also covers an empty selection, where the current record is
        // deleted.
        const QString question =
            count < 2 ? tr("Smazat záznam?") : tr("Opravdu chcete smazat označené záznamy?");
        if (!m_context.prompt->confirm(question))
            return;
    }
    guarded([&] {
        if (count == 0) {
            m_dataset->remove();
            return;
        }
        // A copy, because unselect below changes the selection that the loop would otherwise run
        // over.
        const std::vector<core::data::Bookmark> rows = m_selection.bookmarks();
        for (const core::data::Bookmark &row : rows) {
            // A record that can no longer be found is only dropped from the selection. An error in
            // remove ends the loop, and this record and those after it stay selected.
            if (m_dataset->gotoBookmark(row))
                m_dataset->remove();
            m_selection.unselect(row);
        }
    });
    viewport()->update();
    Q_EMIT changeSelection();
}

void TSMDBGrid::RefreshData()
{
    if (!m_dataset)
        return;
    guarded([&] {
        // Posted before the close. If the post fails, guarded ends the whole block, and the
        // dataset stays open with the edit still pending.
        if (m_dataset->isEditing() && canModify())
            m_dataset->post();
        const core::data::Bookmark mark =
            m_dataset->isActive() ? m_dataset->bookmark() : core::data::Bookmark{};
        m_dataset->close();
        m_dataset->open();
        // The first record is taken when there was no bookmark or its record is gone after the
        // re-read.
        if (mark.isNull() || !m_dataset->gotoBookmark(mark))
            m_dataset->first();
    });
}

void TSMDBGrid::SaveLayoutClick()
{
    if (!m_context.registry)
        return;
    // m_layout does not follow the user's moves and resizes by itself, so the header is read
    // before the columns are stored.
    captureLayout();
    grid::RegistryLayout(*m_context.registry, RegistryKey, RegistrySection).save(m_layout.columns);
}

void TSMDBGrid::RestoreLayoutClick()
{
    if (m_context.registry
        && grid::RegistryLayout(*m_context.registry, RegistryKey, RegistrySection)
               .restore(m_layout.columns))
        applyLayout();
}

// ---- filter bar ----------------------------------------------------------

bool TSMDBGrid::CmbFilterIsActive() const
{
    return !m_layout.columns.isEmpty() && m_filterBox->isActive();
}

TFilterComboBox *TSMDBGrid::CmbFilter() const
{
    return m_filterBox->box();
}

void TSMDBGrid::openFilterBox(int logicalIndex)
{
    m_filterBox->open(logicalIndex);
}

// Lets errors pass to the caller; applyFilterGuarded is the form that shows them. The horizontal
// position is put back afterwards, because a re-read can scroll the grid to the left.
void TSMDBGrid::ApplyFilter()
{
    const auto wait = busy();
    const int left = horizontalScrollBar()->value();
    m_filterBar.ApplyFilter();
    horizontalScrollBar()->setValue(left);
}

void TSMDBGrid::applyFilterGuarded()
{
    guarded([&] { ApplyFilter(); });
    m_header->viewport()->update();
}

void TSMDBGrid::ClearFilter()
{
    if (m_filterBar.FilterIsEmpty())
        return;
    // Closed first, so the box does not stay open over a condition that is about to vanish.
    m_filterBox->close();
    guarded([&] { m_filterBar.ClearFilter(); });
    m_header->viewport()->update();
}

void TSMDBGrid::ExportToExcel(const QString &path)
{
    if (!m_dataset || !m_dataset->isActive())
        return;
    // The export works from m_layout.columns, so the order and widths the user has set on the
    // header are read in first.
    captureLayout();
    const auto wait = busy();
    grid::GridExcelExport::Options options;
    options.currencyDecimals = m_context.currencyDecimals;
    const int cut =
        grid::GridExcelExport(options).exportDataset(path, *m_dataset, m_layout.columns);
    if (cut > 0 && m_context.prompt)
        m_context.prompt->warning(
            tr("Texty delší, než pojme buňka listu (32 767 znaků), byly v ní zkráceny: %1.")
                .arg(cut));
}

// ---- blob editor ---------------------------------------------------------

void TSMDBGrid::ShowBlobEditor()
{
    const QModelIndex index = currentIndex();
    const grid::GridColumn *column = index.isValid() ? columnAt(index.column()) : nullptr;
    if (!column || !m_dataset)
        return;
    const int position = m_layout.columns.indexOfId(column->id);
    const core::data::Field &field = m_dataset->fieldAt(index.column());
    // Fixed columns never open the editor. Other columns do so for blob types and for fields of
    // size 257 or more, so a text field of size 256 is edited only in its cell.
    if (position < fixedCols() || (!isBlobType(field.type()) && field.size() < 257))
        return;
    ShowBlobEditorVV(position);
}

// Takes a layout position, not a logical column. Unlike ShowBlobEditor it does not test the
// field's type or size, so it opens for any column that has a field.
void TSMDBGrid::ShowBlobEditorVV(int position)
{
    const int logical = logicalIndexOf(position);
    if (logical < 0 || !m_dataset || !m_dataset->isActive())
        return;
    const grid::GridColumn &column = m_layout.columns[position];
    core::data::Field &field = m_dataset->fieldAt(logical);
    const bool editing = !isReadOnly();
    // Each level can forbid writing: the grid, the column, the dataset and the field, and a
    // calculated field cannot be written either. The editor still opens then, to show the value.
    const bool writable = editing && !column.isReadOnly() && !m_dataset->isReadOnly()
        && !field.isReadOnly() && !field.isCalculated();
    TfrmBlobEditor &editor = blobEditor();
    const bool picture = field.type() == core::data::FieldType::GraphicBlob;
    if (picture)
        editor.showPicture(field.name(), field.value().toByteArray(), writable);
    else
        editor.showText(field.name(), field.asString(), writable, editing);
    // Nothing is stored unless the editor was accepted with its OK button enabled.
    if (editor.exec() != QDialog::Accepted || !editor.btnOK->isEnabled())
        return;
    guarded([&] {
        // A record already being edited or inserted is continued; the new value joins its other
        // pending changes.
        if (!m_dataset->isEditing())
            m_dataset->edit();
        // An emptied picture is stored as null and not as an empty byte array.
        if (picture)
            field.setValue(editor.picture().isEmpty() ? QVariant() : QVariant(editor.picture()));
        else
            field.setValue(editor.text());
    });
    viewport()->update();
}

// ---- mouse and keys ------------------------------------------------------

bool TSMDBGrid::isCheckBoxColumn(const grid::GridColumn &column) const
{
    if (column.inplaceEditor == grid::InplaceEditor::Checkbox)
        return true;
    if (!hasExOption(eoBooleanAsCheckBox) || !m_dataset)
        return false;
    const core::data::Field *field = m_dataset->findField(column.fieldName);
    return field && field->type() == core::data::FieldType::Boolean;
}

void TSMDBGrid::toggleCheckBox(const QModelIndex &index)
{
    const grid::GridColumn *column = columnAt(index.column());
    if (!column || !canModify() || column->isReadOnly())
        return;
    const core::data::Field &field = m_dataset->fieldAt(index.column());
    // A column can ask for a check box by its in-place editor while its field has another type; a
    // click then leaves the value alone.
    if (field.type() != core::data::FieldType::Boolean)
        return;
    // A null value reads as false, so the first click on an empty check box sets true.
    const QVariant value = m_model->data(index, Qt::EditRole);
    // A refused value keeps the old one; the model shows the error.
    m_model->setData(index, !value.toBool());
    update(index);
}

void TSMDBGrid::cellClick(const QModelIndex &index)
{
    // Sent before the check box changes, so a directly connected handler still sees the old value.
    Q_EMIT cellClicked(m_gridIndexOfLogical[size_t(index.column())]);
    const grid::GridColumn *column = columnAt(index.column());
    if (column && isCheckBoxColumn(*column))
        toggleCheckBox(index);
}

void TSMDBGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Taken before the base class handles the press and moves the current record. If record 3 is
    // current and row 7 is clicked with Shift, the range selected on release runs from 3 to 7.
    if (m_dataset && m_dataset->isActive() && multiSelect())
        m_selectStart = m_dataset->recNo();
    QTableView::mousePressEvent(event);
    if (!index.isValid() || !m_dataset || !m_dataset->isActive()
        || event->button() != Qt::LeftButton)
        return;
    // Shift is left out here because mouseReleaseEvent selects the range; the press itself counts
    // as one without Shift.
    selectByMouse(index, event->modifiers() & ~Qt::ShiftModifier);
    grid::GridColumn *column = columnAt(index.column());
    if (!column)
        return;
    if (isCheckBoxColumn(*column) && isReadOnly())
        return; // a check box of a grid without editing does nothing at all
    cellClick(index);
    if (column->ellipsisButton && hasExOption(eoShowLookup) && canModify()
        && GridDelegate::buttonRect(visualRect(index)).contains(event->position().toPoint()))
        Q_EMIT editButtonClicked(index.column());
}

void TSMDBGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    // eoHotTrack: the record under the mouse becomes the current one.
    if (!hasExOption(eoHotTrack) || event->buttons() != Qt::NoButton || !m_dataset
        || !m_dataset->isActive())
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a change of row matters, and the current column is kept, so moving along a row does not
    // shift the cell.
    if (index.isValid() && index.row() != currentIndex().row())
        setCurrentIndex(m_model->index(
            index.row(), currentIndex().isValid() ? currentIndex().column() : index.column()));
}

void TSMDBGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier)
        && index.isValid())
        selectByMouse(index, Qt::ShiftModifier);
}

void TSMDBGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A screen that has connected to recordDoubleClicked takes the double click over, and the blob
    // editor then stays closed. The base class is not called, so its own double-click handling
    // does not run.
    if (isHandled(&TSMDBGrid::recordDoubleClicked))
        Q_EMIT recordDoubleClicked();
    else if (hasExOption(eoBLOBEditor))
        ShowBlobEditor();
}

void TSMDBGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // A screen's own popup (context menu policy) wins over the standard one.
    if (!hasExOption(eoStandardPopup) || contextMenuPolicy() != Qt::DefaultContextMenu || !m_dataset
        || !m_dataset->isActive()) {
        QTableView::contextMenuEvent(event);
        return;
    }
    m_popup->prepare();
    m_popup->exec(event->globalPos());
}

// Gives a layout position, not a logical index. Hidden columns and those without a field are
// skipped, and 0 is returned when none is left behind the fixed ones.
int TSMDBGrid::firstScrollingColumn() const
{
    for (int position = fixedCols(); position < m_layout.columns.count(); ++position) {
        const int logical = logicalIndexOf(position);
        if (logical >= 0 && m_layout.columns[position].visible)
            return position;
    }
    return 0;
}

void TSMDBGrid::goToColumn(int position)
{
    const int logical = logicalIndexOf(position);
    const QModelIndex current = currentIndex();
    if (logical >= 0 && current.isValid())
        setCurrentIndex(m_model->index(current.row(), logical));
}

void TSMDBGrid::appendRow()
{
    request(&TSMDBGrid::appendRequested, [this] { guarded([&] { m_dataset->append(); }); });
}

bool TSMDBGrid::isHandled(void (TSMDBGrid::*request)()) const
{
    return isSignalConnected(QMetaMethod::fromSignal(request));
}

// A connected signal replaces the grid's own action and does not add to it, so a screen that
// connects must do the whole work itself. With nothing connected and no action given, nothing
// happens.
void TSMDBGrid::request(void (TSMDBGrid::*signal)(), const std::function<void()> &ownAction)
{
    if (isHandled(signal))
        Q_EMIT(this->*signal)();
    else if (ownAction)
        ownAction();
}

void TSMDBGrid::setCellStyle(core::data::DatasetModel::CellStyle style)
{
    // Kept in the grid too, because every setDataset builds a new model and has to hand the style
    // on to it.
    m_cellStyle = std::move(style);
    if (m_model)
        m_model->setCellStyle(m_cellStyle);
}

void TSMDBGrid::setRowDecoration(core::data::DatasetModel::RowDecoration decoration)
{
    m_rowDecoration = std::move(decoration);
    if (m_model)
        m_model->setRowDecoration(m_rowDecoration);
}

void TSMDBGrid::setWidthOfIndicator(int width)
{
    m_widthOfIndicator = grid::IndicatorWidth::stored(width, hasExOption(eoCheckBoxSelect),
                                                      indicatorCheckBoxWidth());
    updateGeometries();
    m_indicator->viewport()->update();
}

int TSMDBGrid::indicatorCheckBoxWidth() const
{
    const grid::GridOptions &o = m_layout.options;
    return grid::IndicatorWidth::withCheckBox(
        style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this), o.rowLines && o.colLines);
}

grid::IndicatorPicture TSMDBGrid::indicatorPictureOf(int row) const
{
    if (!m_dataset || !m_dataset->isActive())
        return grid::IndicatorPicture::None;
    return grid::indicatorPicture(row == m_dataset->recNo(), m_dataset->state(),
                                  isRowSelected(row));
}

void TSMDBGrid::setTitleHeight(const TitleHeight &height)
{
    m_titleHeight = height;
    m_header->updateGeometry();
    updateGeometries();
}

QString TSMDBGrid::recordNumberHint(int row) const
{
    const int count = m_dataset && m_dataset->isActive() ? m_dataset->recordCount() : 0;
    // Rows count from 0 but are shown from 1: row 4 of 20 records reads as 5 of 20. A closed
    // dataset gives a count of 0.
    return tr("záznam %1 z %2").arg(row + 1).arg(count);
}

void TSMDBGrid::commitEditing()
{
    // A persistent editor does not put the view into the editing state, so it has to be asked for
    // separately.
    const bool laidOver = isPersistentEditorOpen(currentIndex());
    if (state() != QAbstractItemView::EditingState && !laidOver)
        return;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return;
    // Writes the editor's value to the model but does not post the record: the close below passes
    // NoHint, and closeEditor posts only on SubmitModelCache.
    commitData(editor);
    // An editor laid over the cell for as long as it is current stays there.
    if (!laidOver)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TSMDBGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in a cell editor posts the record, which the manual model leaves
    // to its callers.
    QTableView::closeEditor(editor, hint);
    // Escape and Tab close an editor with other hints, so they leave the record unposted.
    if (hint == QAbstractItemDelegate::SubmitModelCache && m_model && m_dataset
        && m_dataset->isEditing())
        m_model->post();
}

void TSMDBGrid::keyPressEvent(QKeyEvent *event)
{
    // The grid's own keys come first, and the table view sees only those that GridKeys did not
    // handle.
    if (!m_keys->handle(event))
        QTableView::keyPressEvent(event);
}

} // namespace ui::forms
