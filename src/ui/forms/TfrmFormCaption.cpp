/*
 * Edits the stored overrides of one form's controls (captions, colours, fonts, positions, anchors)
 * while that form is open. Each of four views has its own table over the same stored rows,
 * narrowed by a ViewCondition, and its own grid page; a fifth page shows the controls as a tree.
 * open() binds the tables to a form and language and lays a DesignOverlay over the form, so that a
 * row can select its control and a picked control can find its row. Rows and live widgets are
 * matched by object name. saveAndLoad() posts what is pending and runs FormCaptionPass on the
 * form.
 */
#include "ui/forms/TfrmFormCaption.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/FilterExpression.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DesignObjectTree.h"
#include "ui/forms/StoredColourCombo.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/overrides/AnchorLayout.h"
#include "ui/overrides/DesignOverlay.h"
#include "ui/overrides/FormCaptionPass.h"
#include "ui/overrides/FormOverrideRows.h"
#include "ui/overrides/StoredColour.h"
#include "ui/overrides/StoredFont.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace ui::overrides;

namespace ui::forms {

namespace {

using View = kit::FormEditorView;
// Used by the loops that treat the four tables alike, where the order does not matter. The order
// of the tabs is a different one and comes from the buildView() calls.
constexpr std::array<View, 4> allViews{View::Labels, View::TabSheets, View::Buttons, View::Edits};

// The rows of one view: its SQL condition with the language and form bound.
class ViewCondition : public core::data::FilterExpression
{
public:
    // The condition exists twice, as SQL text and as the test in matches(); a change to one needs
    // the same change in the other, or a record would belong to a view by one and not by the
    // other.
    ViewCondition(View view, const core::db::Dialect &dialect, int lang, QString form)
        : m_view(view)
        , m_sql(kit::formEditorCondition(view, dialect))
        , m_lang(lang)
        , m_form(std::move(form))
    {
    }
    QString sql() const override { return m_sql; }
    // Language first, then form: the parameters in the SQL text must come in this order.
    QVariantList values() const override { return {m_lang, m_form}; }
    bool matches(const core::data::Dataset &record) const override
    {
        if (record.field(u"Lang"_s).asInt() != m_lang || record.field(u"Form"_s).asString() != m_form)
            return false;
        // A row is sorted by its content: a name beginning with "Tab" (case matters) is a tab
        // sheet, a filled Button a button, a filled DBEdit an edit field, and a row with none of
        // these a label. The first three do not exclude each other, so a row named "TabNext" with
        // a filled Button matches both TabSheets and Buttons.
        const bool tab = record.field(u"Name"_s).asString().startsWith(u"Tab"_s);
        const bool button = !record.field(u"Button"_s).asString().isEmpty();
        const bool edit = !record.field(u"DBEdit"_s).asString().isEmpty();
        switch (m_view) {
        case View::Labels: return !tab && !button && !edit;
        case View::TabSheets: return tab;
        case View::Buttons: return button;
        case View::Edits: return edit;
        }
        return false;
    }

private:
    View m_view;
    QString m_sql;
    int m_lang;
    QString m_form;
};

// The Caption cell turns yellow when the shown caption differs; the colour
// cell shows the colour itself; the font cell is drawn in the row's font.
class OverrideCellDelegate : public QStyledItemDelegate
{
public:
    enum class Cell { Caption, Colour, Font };
    OverrideCellDelegate(Cell cell, core::data::Dataset &rows, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_cell(cell)
        , m_rows(rows)
    {
    }

protected:
    // Runs for each cell drawn and changes only the style option, never the data. The values come
    // from the drawn row through the model, not from the dataset's current record, which may be
    // another row.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto value = [&](const QString &field) {
            // The grid's model has one column per field, so a field's index is its column. The
            // edit role gives the field's value rather than its display text.
            return index.siblingAtColumn(m_rows.field(field).index()).data(Qt::EditRole);
        };
        switch (m_cell) {
        case Cell::Caption:
            if (value(u"Caption"_s).toString() != value(u"OwnCaption"_s).toString())
                option->backgroundBrush = QColor(Qt::yellow);
            break;
        case Cell::Colour: {
            // The value is read as 64 bits and narrowed to a signed 32-bit one, so 4294967295 and
            // -1 give the same colour. Text and background then get the same colour, which hides
            // the number in the cell.
            const QColor colour =
                StoredColour::toColor(qint32(value(u"Color"_s).toLongLong()), option->palette);
            option->backgroundBrush = colour;
            option->palette.setColor(QPalette::Text, colour);
            break;
        }
        case Cell::Font: {
            QFont font = option->font;
            // An empty FName or an FSize of 0 means that nothing is stored, and the grid's own
            // family or size remains.
            if (!value(u"FName"_s).toString().isEmpty())
                font.setFamily(value(u"FName"_s).toString());
            if (value(u"FSize"_s).toInt() > 0)
                font.setPointSize(value(u"FSize"_s).toInt());
            StoredFont::setStyleBits(font, value(u"FStyle"_s).toInt());
            option->font = font;
            option->palette.setColor(
                QPalette::Text,
                StoredColour::toColor(qint32(value(u"FColor"_s).toLongLong()), option->palette));
            break;
        }
        }
    }

private:
    Cell m_cell;
    core::data::Dataset &m_rows;
};

struct Column
{
    const char *field;
    const char *title;
};

// Runs parallel to anchorOrder: entry i names the tick item whose state stands for anchorOrder[i].
// Both must be reordered together.
const char *const anchorNames[] = {
    QT_TRANSLATE_NOOP("TfrmFormCaption", "Vlevo"), QT_TRANSLATE_NOOP("TfrmFormCaption", "Nahoře"),
    QT_TRANSLATE_NOOP("TfrmFormCaption", "Vpravo"), QT_TRANSLATE_NOOP("TfrmFormCaption", "Dole")};
constexpr std::array<Anchor, 4> anchorOrder{Anchor::akLeft, Anchor::akTop, Anchor::akRight,
                                            Anchor::akBottom};

// Gives the fields of a view in display order. Name comes first in each list, because buildView()
// freezes exactly one column. The font column shows only FName, though its cell is drawn from the
// other font fields too.
std::vector<kit::ListColumn> columnsOf(View view)
{
    const char *const name = QT_TRANSLATE_NOOP("TfrmFormCaption", "Název prvku");
    const char *const own = QT_TRANSLATE_NOOP("TfrmFormCaption", "Vlastní popis");
    const char *const colour = QT_TRANSLATE_NOOP("TfrmFormCaption", "Barva pozadí");
    const char *const font = QT_TRANSLATE_NOOP("TfrmFormCaption", "Písmo");
    const char *const field = QT_TRANSLATE_NOOP("TfrmFormCaption", "Pole");
    switch (view) {
    case View::Labels:
    case View::Buttons:
        return {{u"Name"_s, name},      {u"OwnCaption"_s, own}, {u"Caption"_s, nullptr},
                {u"Visible"_s, nullptr}, {u"Color"_s, colour},   {u"FName"_s, font},
                {u"Left"_s, nullptr},    {u"Top"_s, nullptr},    {u"Width"_s, nullptr},
                {u"Height"_s, nullptr},  {u"Anchors"_s, nullptr}};
    case View::Edits:
        return {{u"Name"_s, name},        {u"DBEdit"_s, field},   {u"Visible"_s, nullptr},
                {u"Color"_s, colour},      {u"FName"_s, font},     {u"Left"_s, nullptr},
                {u"Top"_s, nullptr},       {u"Width"_s, nullptr},  {u"Height"_s, nullptr},
                {u"OwnCaption"_s, own},    {u"Caption"_s, nullptr}, {u"Anchors"_s, nullptr}};
    case View::TabSheets:
        return {{u"Name"_s, name}, {u"OwnCaption"_s, own}, {u"Caption"_s, nullptr}};
    }
    return {};
}

} // namespace

// What belongs to one view. The table is owned here, the widgets by their Qt parents. The
// tab-sheet view has no anchors list and no colour combo; the other views have both, so testing
// anchors is enough to know that colours is set.
struct TfrmFormCaption::ViewWidgets
{
    std::unique_ptr<core::data::TableDataset> table;
    DatasetGrid *grid = nullptr;
    DatasetNavigator *navigator = nullptr;
    QLabel *position = nullptr;
    QListWidget *anchors = nullptr;
    StoredColourCombo *colours = nullptr;
};

TfrmFormCaption::Host::Host(core::AppContext &context, QWidget *owner)
    : m_context(context)
    , m_owner(owner)
{
}

bool TfrmFormCaption::Host::isShowing() const
{
    return m_editor && m_editor->isVisible();
}

// The editor is created at the first call and used again for later forms. An object that is no
// widget arrives in open() as null; the rows are then still listed, but there is no overlay and no
// live control.
void TfrmFormCaption::Host::show(QObject *form, const kit::FormEditorRequest &request)
{
    if (!m_editor)
        m_editor = new TfrmFormCaption(m_context, m_owner);
    m_editor->open(qobject_cast<QWidget *>(form), request);
}

TfrmFormCaption::TfrmFormCaption(core::AppContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
{
    setObjectName(u"frmFormCaption"_s);
    setWindowTitle(tr("Editor formuláře"));
    resize(854, 361);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *layout = new QGridLayout(this);
    m_autoSelect = new QCheckBox(tr("Vybírat prvek na formuláři automaticky"), this);
    m_autoSelect->setObjectName(u"CheckBox1"_s);
    m_autoSelect->setStyleSheet(u"color: red;"_s);
    layout->addWidget(m_autoSelect, 0, 0, 1, 3, Qt::AlignRight);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    layout->addWidget(m_pages, 1, 0, 1, 3);
    m_alpha = new QSlider(Qt::Vertical, this);
    m_alpha->setObjectName(u"eAlpha"_s);
    // The lower bound keeps the window visible: 100 / 255.0 is an opacity of about 0.39, and 255
    // is fully opaque.
    m_alpha->setRange(100, 255);
    m_alpha->setValue(255);
    m_alpha->setToolTip(tr("nastavte míru průhlednosti"));
    layout->addWidget(m_alpha, 1, 3);

    buildView(View::Labels, tr("Popisky"));
    buildView(View::Edits, tr("Editační pole"));
    buildView(View::Buttons, tr("Tlačítka"));
    buildView(View::TabSheets, tr("Záložky"));
    m_tree = new DesignObjectTree(this);
    m_tree->setObjectName(u"ObjectTreeFrame1"_s);
    m_tree->setHeaderHidden(true);
    m_pages->addTab(m_tree, tr("Strom objektů"));

    m_finder = new TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finder->setStyleSheet(u"background: yellow;"_s);
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    layout->addWidget(m_finder, 2, 0, 1, 3);

    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"LMDButton1"_s);
    auto *reset = new QPushButton(tr("Výchozí"), this);
    reset->setObjectName(u"btnDefault"_s);
    reset->setStyleSheet(u"color: red; font-weight: bold;"_s);
    auto *save = new QPushButton(tr("Uložit a načíst"), this);
    save->setObjectName(u"btnSave"_s);
    save->setStyleSheet(u"color: green; font-weight: bold;"_s);
    layout->addWidget(close, 3, 0, Qt::AlignLeft);
    layout->addWidget(reset, 3, 1, Qt::AlignRight);
    layout->addWidget(save, 3, 2, Qt::AlignRight);

    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(reset, &QPushButton::clicked, this, &TfrmFormCaption::byDefault);
    connect(save, &QPushButton::clicked, this, &TfrmFormCaption::saveAndLoad);
    connect(m_alpha, &QSlider::valueChanged, this,
            [this](int alpha) { setWindowOpacity(alpha / 255.0); });
    // Connected only now because adding the first tab already changes the current page, and
    // rebindFinder() needs m_finder, which is created after the tabs.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        hideOverlays();
        rebindFinder();
    });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { pickOnScreen(item->text(0)); });
    connect(m_tree, &DesignObjectTree::dragEnded, this, &TfrmFormCaption::pickOnScreen);
}

// Defined here because ViewWidgets is a complete type only in this file, and destroying the views
// needs its full definition.
TfrmFormCaption::~TfrmFormCaption() = default;

// Builds the table, grid and overlays of one view and connects them. The table is not opened here,
// since it has no condition until open() sets one. The lambdas hold references to the table and
// grid themselves, which stay put when the owning pointer moves into m_views.
void TfrmFormCaption::buildView(View view, const QString &caption)
{
    auto widgets = std::make_unique<ViewWidgets>();
    widgets->table = std::make_unique<core::data::TableDataset>(
        m_context.connection, m_context.modules->context().table(u"FormEditor"_s));
    core::data::TableDataset &rows = *widgets->table;
    rows.setIndexName(view == View::Edits ? u"byDBEdit"_s : u"byCaption"_s);
    // Left and Top move the live control at once.
    for (const QString &edge : {u"Left"_s, u"Top"_s})
        rows.field(edge).onChange += [this, &rows](core::data::Field &field) {
            // The row's Name leads to the widget; a name the form does not have moves nothing.
            // Only the changed coordinate comes from the field: Left set to 40 on a control at
            // (10, 25) moves it to (40, 25).
            QWidget *live = control(rows.field(u"Name"_s).asString());
            if (!live)
                return;
            if (field.name() == u"Left"_s)
                live->move(field.asInt(), live->y());
            else
                live->move(live->x(), field.asInt());
            AnchorLayout::placeChanged(live);
        };

    auto *page = new QWidget(m_pages);
    page->setObjectName(u"TabSheet"_s + QString::number(int(view) + 1));
    auto *layout = new QGridLayout(page);
    widgets->grid = new DatasetGrid(rows, m_context.prompt, page);
    DatasetGrid &grid = *widgets->grid;
    grid.setObjectName(u"SMDBGrid"_s + QString::number(int(view) + 1));
    grid.setExOptions(TSMDBGrid::eoBooleanAsCheckBox | TSMDBGrid::eoDisableInsert
                      | TSMDBGrid::eoDisableDelete | TSMDBGrid::eoENTERlikeTAB
                      | TSMDBGrid::eoTitleWordWrap);
    grid.setColumns(columnsOf(view), "TfrmFormCaption");
    grid.setFixedCols(1);
    // Sizes change only on the screen; names, captions and fonts only by their own ways.
    for (grid::GridColumn &column : grid.columns())
        column.readOnly = QStringList{u"Name"_s, u"Caption"_s, u"DBEdit"_s, u"FName"_s,
                                      u"Width"_s, u"Height"_s}
                              .contains(column.fieldName, Qt::CaseInsensitive);
    // Must follow the read-only flags above, which are set on the layout's columns and reach the
    // grid with this call.
    grid.applyLayout();
    // A view does not take ownership of a column delegate, so each one gets the grid as its parent
    // and is freed with it.
    grid.setItemDelegateForColumn(rows.field(u"Caption"_s).index(),
                                  new OverrideCellDelegate(OverrideCellDelegate::Cell::Caption, rows, &grid));
    grid.setItemDelegateForColumn(rows.field(u"Color"_s).index(),
                                  new OverrideCellDelegate(OverrideCellDelegate::Cell::Colour, rows, &grid));
    grid.setItemDelegateForColumn(rows.field(u"FName"_s).index(),
                                  new OverrideCellDelegate(OverrideCellDelegate::Cell::Font, rows, &grid));
    layout->addWidget(&grid, 0, 0, 1, 2);
    widgets->position = new QLabel(page);
    layout->addWidget(widgets->position, 1, 0);
    widgets->navigator = new DatasetNavigator(rows, m_context.prompt, page);
    using Button = DatasetNavigator::Button;
    widgets->navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                           Button::Edit, Button::Post, Button::Cancel});
    layout->addWidget(widgets->navigator, 1, 1, Qt::AlignRight);

    if (view != View::TabSheets) {
        // A child of the grid itself, not of its viewport, so its position has to be given in grid
        // coordinates; currentCellChanged() converts them.
        widgets->anchors = new QListWidget(&grid);
        widgets->anchors->setObjectName(view == View::Labels  ? u"AnchorsLabels"_s
                                        : view == View::Edits ? u"AnchorsEdits"_s
                                                              : u"AnchorsButtons"_s);
        for (const char *name : anchorNames) {
            auto *item = new QListWidgetItem(tr(name), widgets->anchors);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(Qt::Unchecked);
        }
        widgets->anchors->resize(83, 61);
        widgets->anchors->hide();
        // Connected after the items got their initial state, since setting a check state also
        // emits itemChanged and anchorsTicked() would then write to the table.
        connect(widgets->anchors, &QListWidget::itemChanged, this,
                [this, view] { anchorsTicked(view); });

        widgets->colours = new StoredColourCombo(&grid);
        widgets->colours->hide();
        // Writes the choice to the current row and posts it at once; the live control keeps its
        // colour for now.
        connect(widgets->colours, &StoredColourCombo::colourChosen, this, [&rows](qint32 value) {
            rows.edit();
            rows.field(u"Color"_s).setValue(value);
            rows.post();
        });

        grid.installEventFilter(this);
        // The list is placed once, when the current cell changes, and would stay behind if the
        // cells scrolled away under it.
        for (QScrollBar *bar : {grid.verticalScrollBar(), grid.horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, widgets->anchors, &QWidget::hide);

        auto *menu = new QMenu(&grid);
        const QString all = view == View::Labels ? tr("Písmo všech popisků")
            : view == View::Edits                ? tr("Písmo všech editačních polí")
                                                 : tr("Písmo všech tlačítek");
        connect(menu->addAction(all), &QAction::triggered, this,
                [this, view] { chooseFont(view, true); });
        // With this policy Qt emits the signal below instead of calling the grid's
        // contextMenuEvent(), so this menu takes the place of the grid's own popup.
        grid.setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scroll area the reported point is in viewport coordinates, hence the mapping
        // through the viewport and not through the grid.
        connect(&grid, &QWidget::customContextMenuRequested, menu,
                [menu, &grid](QPoint at) { menu->popup(grid.viewport()->mapToGlobal(at)); });
        // The font column is read-only for typing; a click on it opens the font dialog for that
        // row instead.
        connect(&grid, &TSMDBGrid::cellClicked, this, [this, view, &grid, &rows] {
            if (grid.currentIndex().column() == rows.field(u"FName"_s).index())
                chooseFont(view, false);
        });
    }
    connect(&grid, &DatasetGrid::rowDoubleClicked, this, [this, view] { SelectOnForm(view); });
    // The selection model belongs to the model the grid has now; setting another model would
    // replace it, and this connection would no longer report the current cell.
    connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, view] { currentCellChanged(view); });
    connect(&rows, &core::data::Dataset::currentChanged, this, [this, view, &rows] {
        ViewWidgets &shown = *m_views.at(size_t(view));
        // recNo() counts from 0 and the label from 1, so record 2 of 12 reads "3 / 12".
        shown.position->setText(
            QString::number(rows.recNo() + 1) + u" / "_s + QString::number(rows.recordCount()));
        // An empty name, as in a view without rows, has no control to select.
        if (m_autoSelect->isChecked() && !rows.field(u"Name"_s).asString().isEmpty())
            SelectOnForm(view);
    });
    m_pages->addTab(page, caption);
    // The slots connected above dereference this slot of m_views, so the table must not be opened
    // before it is filled. The enum's value is the index, which ties the values of View to the
    // size of m_views.
    m_views.at(size_t(view)) = std::move(widgets);
}

core::data::TableDataset &TfrmFormCaption::table(View view) const
{
    return *m_views.at(size_t(view))->table;
}

DatasetGrid &TfrmFormCaption::grid(View view) const
{
    return *m_views.at(size_t(view))->grid;
}

// Null for the tab-sheet view, as is colourCombo().
QListWidget *TfrmFormCaption::anchorsList(View view) const
{
    return m_views.at(size_t(view))->anchors;
}

StoredColourCombo *TfrmFormCaption::colourCombo(View view) const
{
    return m_views.at(size_t(view))->colours;
}

// Searches the same list of controls that fills the tree and returns the first one with exactly
// this object name. Null means no form, an empty name or no such control, and callers have to test
// for it.
QWidget *TfrmFormCaption::control(const QString &name) const
{
    if (!m_editedForm || name.isEmpty())
        return nullptr;
    for (QWidget *candidate : FormCaptionPass::controls(m_editedForm))
        if (candidate->objectName() == name)
            return candidate;
    return nullptr;
}

// May be called again while the window is open. The overlay is replaced only when the form
// changes; conditions, rows, tree and finder are renewed each time, because the language may
// differ for the same form.
void TfrmFormCaption::open(QWidget *form, const kit::FormEditorRequest &request)
{
    if (form != m_editedForm) {
        if (m_overlay)
            m_overlay->setActive(false);
        m_editedForm = form;
        m_overlay = form ? new DesignOverlay(form) : nullptr;
        if (m_overlay) {
            m_overlay->onSelect = [this](QWidget *picked) { locateSelected(picked); };
            m_overlay->onPlaceChanged = [](QWidget *) {};
        }
    }
    m_formName = request.formName;
    m_lang = request.language;
    for (const View view : allViews) {
        core::data::TableDataset &rows = table(view);
        // A condition keeps the language and form it was built with, so a new one is needed here,
        // and it has to be in place before the rows are read. A table left active by an earlier
        // call is refreshed, since open() is meant for a closed one.
        rows.setRequiredCondition(std::make_shared<ViewCondition>(
            view, m_context.connection.dialect(), m_lang, m_formName));
        rows.setFiltered(true);
        if (rows.isActive())
            rows.refresh();
        else
            rows.open();
    }
    setWindowTitle(request.caption);
    fillTree();
    rebindFinder();
    // closeEvent() and saveAndLoad() switch the overlay off, so it is switched on again even for
    // the same form.
    if (m_overlay)
        m_overlay->setActive(true);
    show();
    raise();
}

// The old selection goes first, so a name without a control, such as the root item's form name,
// leaves nothing selected.
void TfrmFormCaption::pickOnScreen(const QString &name)
{
    if (!m_overlay)
        return;
    m_overlay->NoSelection();
    if (QWidget *picked = control(name))
        m_overlay->SelectComponent(picked);
}

void TfrmFormCaption::fillTree()
{
    m_tree->clear();
    if (!m_editedForm)
        return;
    QHash<QWidget *, QTreeWidgetItem *> items;
    auto *root = new QTreeWidgetItem(m_tree, {m_formName});
    for (QWidget *named : FormCaptionPass::controls(m_editedForm)) {
        QTreeWidgetItem *parent = root;
        // Climbs to the nearest ancestor that already has an item and skips containers that are
        // not listed. With a listed box A holding an unlisted panel that holds edit B, B goes
        // under A. A parent has to come before its children in the list; otherwise the child lands
        // under a higher ancestor or the root.
        for (QWidget *up = named->parentWidget(); up && up != m_editedForm; up = up->parentWidget())
            if (items.contains(up)) {
                parent = items.value(up);
                break;
            }
        items.insert(named, new QTreeWidgetItem(parent, {named->objectName()}));
    }
    m_tree->expandAll();
}

// Points the search box at the table of the visible page. The array follows the order of the tabs:
// page 1 is Edits and searches DBEdit, the others search Caption. Page 4, the tree, has no table,
// so the finder keeps its previous one.
void TfrmFormCaption::rebindFinder()
{
    const int page = m_pages->currentIndex();
    const std::array<View, 4> byPage{View::Labels, View::Edits, View::Buttons, View::TabSheets};
    if (page < 0 || page >= int(byPage.size()))
        return;
    const View view = byPage.at(size_t(page));
    m_finder->setDataSource(&table(view));
    m_finder->setDataField(view == View::Edits ? u"DBEdit"_s : u"Caption"_s);
    m_finder->setFocus();
}

void TfrmFormCaption::SelectOnForm(View view)
{
    QWidget *picked = control(table(view).field(u"Name"_s).asString());
    if (!picked)
        return;
    // Every tab page holding the control is brought to the front.
    for (QWidget *up = picked; up && up != m_editedForm; up = up->parentWidget()) {
        // QTabWidget keeps its pages in an inner stack, so the tab widget is the grandparent of a
        // page. The climb goes on after a match, which also opens the outer pages of nested tab
        // widgets.
        QWidget *stack = up->parentWidget();
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(up);
    }
    // A tab sheet is only brought to the front; the other kinds are also marked by the overlay.
    if (view != View::TabSheets && m_overlay)
        m_overlay->SelectComponent(picked);
}

// The way back from the form to the rows: the first view that holds a row of this name wins, so a
// name found in both Edits and TabSheets opens Edits. The numbers are tab positions and must match
// the order of the buildView() calls.
void TfrmFormCaption::locateSelected(QWidget *picked)
{
    const std::array<std::pair<View, int>, 4> pages{
        {{View::Labels, 0}, {View::Edits, 1}, {View::Buttons, 2}, {View::TabSheets, 3}}};
    for (const auto &[view, page] : pages)
        if (table(view).locate(u"Name"_s, {picked->objectName()})) {
            m_pages->setCurrentIndex(page);
            return;
        }
}

// Shows the overlay editor that belongs to the current cell and hides the other. The cell decides
// only which editor appears and where; the values come from the table's current record, so the
// table has to stand on the same row as the grid.
void TfrmFormCaption::currentCellChanged(View view)
{
    ViewWidgets &shown = *m_views.at(size_t(view));
    if (!shown.anchors)
        return;
    core::data::TableDataset &rows = *shown.table;
    const QModelIndex current = shown.grid->currentIndex();
    // visualRect() answers in viewport coordinates; adding the viewport's position gives grid
    // coordinates, which the overlays need. A cell then at (100, 40) sized 80 x 20 puts the combo
    // at (101, 41) with a size of 82 x 22.
    const QRect cell = shown.grid->visualRect(current).translated(shown.grid->viewport()->pos());
    if (current.column() == rows.field(u"Color"_s).index()) {
        shown.colours->setGeometry(cell.x() + 1, cell.y() + 1, cell.width() + 2, cell.height() + 2);
        shown.colours->setStoredColour(qint32(rows.field(u"Color"_s).value().toLongLong()));
        shown.colours->show();
    } else {
        shown.colours->hide();
    }
    if (current.column() == rows.field(u"Anchors"_s).index()) {
        // The live control's anchors, else the row's.
        QWidget *live = control(rows.field(u"Name"_s).asString());
        const QString text = live ? Anchors::format(AnchorLayout::anchors(live))
                                  : rows.field(u"Anchors"_s).asString();
        // Without the blocker the first changed tick would call anchorsTicked(), which would store
        // a set that is only partly filled in.
        const QSignalBlocker quiet(shown.anchors);
        for (int i = 0; i < 4; ++i) {
            // The ticks are found by substring, so the text of a single anchor has to appear
            // unchanged within the text of a whole set.
            const QString word = Anchors::format(anchorOrder.at(size_t(i)));
            shown.anchors->item(i)->setCheckState(text.contains(word) ? Qt::Checked : Qt::Unchecked);
        }
        shown.anchors->move(cell.x() + 1, cell.y() + 20);
        shown.anchors->show();
        shown.anchors->raise();
    } else {
        shown.anchors->hide();
    }
}

// Builds the set anew from all four ticks rather than changing one anchor, posts it, and then
// applies the same set to the live control if there is one. No ticks at all store the text of an
// empty set.
void TfrmFormCaption::anchorsTicked(View view)
{
    ViewWidgets &shown = *m_views.at(size_t(view));
    AnchorSet ticked;
    for (int i = 0; i < 4; ++i)
        if (shown.anchors->item(i)->checkState() == Qt::Checked)
            ticked |= anchorOrder.at(size_t(i));
    core::data::TableDataset &rows = *shown.table;
    rows.edit();
    rows.field(u"Anchors"_s).setValue(Anchors::format(ticked));
    rows.post();
    if (QWidget *live = control(rows.field(u"Name"_s).asString()))
        AnchorLayout::setAnchors(live, ticked);
}

// The dialog starts with the font of the current row, also when the choice is meant for every row.
// Cancelling it stores nothing.
void TfrmFormCaption::chooseFont(View view, bool everyRow)
{
    core::data::TableDataset &rows = table(view);
    QFont preset;
    if (!rows.field(u"FName"_s).asString().isEmpty())
        preset.setFamily(rows.field(u"FName"_s).asString());
    if (rows.field(u"FSize"_s).asInt() > 0)
        preset.setPointSize(rows.field(u"FSize"_s).asInt());
    StoredFont::setStyleBits(preset, rows.field(u"FStyle"_s).asInt());
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, preset, this);
    if (chosen)
        storeFont(view, font, everyRow);
}

// Stores family, size and style but not the colour, FColor. Every row means the rows the table's
// condition lets through, that is, this view of this form in this language.
void TfrmFormCaption::storeFont(View view, const QFont &font, bool everyRow)
{
    core::data::TableDataset &rows = table(view);
    const auto store = [&] {
        rows.edit();
        // At most 30 characters of the family name are stored; a longer name is cut.
        rows.field(u"FName"_s).setValue(font.family().left(30));
        rows.field(u"FSize"_s).setValue(font.pointSize());
        rows.field(u"FStyle"_s).setValue(StoredFont::styleBits(font));
        rows.post();
    };
    if (!everyRow) {
        store();
        return;
    }
    // The grid does not follow the walk; it is told once at the end, also after an error.
    grid(view).setUpdatesEnabled(false);
    const auto restore = qScopeGuard([&] { grid(view).setUpdatesEnabled(true); });
    for (rows.first(); !rows.eof(); rows.next())
        store();
}

// Pending edits are posted in all four tables, not just the visible one, and before the pass runs,
// because the pass is given only the connection, form name and language and not these tables.
// Without a form the rows are still saved.
void TfrmFormCaption::saveAndLoad()
{
    hideOverlays();
    for (const View view : allViews)
        if (table(view).state() != core::data::Dataset::State::Browse)
            table(view).post();
    if (m_editedForm) {
        if (m_overlay)
            m_overlay->setActive(false);
        FormCaptionPass(m_context.connection, m_context.prompt)
            .SetFormCaptionName(m_editedForm, m_formName, false, m_lang);
    }
    close();
}

// Removes the stored rows of this form in the current language only and rereads the tables. The
// open form is not touched here, which is why the message follows. The window closes whatever the
// answer is.
void TfrmFormCaption::byDefault()
{
    if (m_context.prompt.confirm(tr("Nastavit pro tento formulář výchozí položky?"))) {
        FormOverrideRows(m_context.connection).removeForm(m_lang, m_formName);
        for (const View view : allViews)
            table(view).refresh();
        m_context.prompt.message(tr("Změna se projeví po novém spuštění programu Velmaris!"));
    }
    close();
}

void TfrmFormCaption::hideOverlays()
{
    for (const auto &view : m_views)
        if (view && view->anchors) {
            view->anchors->hide();
            view->colours->hide();
        }
}

bool TfrmFormCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    for (const auto &view : m_views) {
        if (!view || !view->anchors || watched != view->grid)
            continue;
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab leaves the cell, so both overlays go, and the key then passes on to the grid.
        if (key->key() == Qt::Key_Tab) {
            view->anchors->hide();
            view->colours->hide();
            break;
        }
        // A character typed on the colour or anchors cell goes to its overlay.
        const int column = view->grid->currentIndex().column();
        QWidget *overlay = nullptr;
        if (column == view->table->field(u"Color"_s).index())
            overlay = view->colours;
        else if (column == view->table->field(u"Anchors"_s).index())
            overlay = view->anchors;
        // Only printable text is handed over: "3" goes to the overlay, while Enter, whose text is
        // a control character, and the arrow keys, which have none, remain with the grid.
        if (!overlay || !overlay->isVisible() || key->text().isEmpty() || !key->text().at(0).isPrint())
            break;
        // The focus moves first, so later keys reach the overlay directly. This first key was
        // addressed to the grid and is sent again as a copy; returning true keeps the grid from
        // handling it as well.
        overlay->setFocus();
        QKeyEvent handed(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(overlay, &handed);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmFormCaption::closeEvent(QCloseEvent *event)
{
    // Unticked so that the next open(), which rereads the tables and moves their current rows,
    // does not start selecting controls by itself.
    m_autoSelect->setChecked(false);
    if (m_overlay)
        m_overlay->setActive(false);
    hideOverlays();
    m_pages->setCurrentIndex(0);
    QWidget::closeEvent(event);
}

void TfrmFormCaption::changeEvent(QEvent *event)
{
    // Covers the moment this window loses activation, for instance when the user turns to the
    // edited form; the anchors list would otherwise stay open over the grid.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        for (const auto &view : m_views)
            if (view && view->anchors)
                view->anchors->hide();
    QWidget::changeEvent(event);
}

} // namespace ui::forms
