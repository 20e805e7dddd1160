/*
 * Paints and edits a grid's cells according to the column settings and options of its TSMDBGrid.
 * Painting goes through initStyleOption, which settles text, alignment, background and selection,
 * after which paint draws either a check box or the ordinary item with an optional button. Editing
 * rests on cellSpec: it decides whether a cell has an in-place editor and of which kind, and
 * createEditor, setEditorData and setModelData each ask it and pass the work to a FieldDelegate.
 * Password cells differ in that their stored value is not loaded into the line editor.
 */
#include "ui/forms/GridDelegate.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetModel.h"
#include "ui/forms/FieldDelegate.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/TSMDBGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

using core::data::FieldType;

// An empty result also serves the callers as the test that a field is no blob.
QString blobMarker(FieldType type)
{
    switch (type) {
    case FieldType::Memo: return u"(MEMO)"_s;
    case FieldType::GraphicBlob: return u"(GRAPHIC)"_s;
    case FieldType::Blob: return u"(BLOB)"_s;
    default: return {};
    }
}

Qt::Alignment alignmentOf(grid::ColumnAlignment alignment)
{
    switch (alignment) {
    case grid::ColumnAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case grid::ColumnAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case grid::ColumnAlignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

GridDelegate::GridDelegate(TSMDBGrid &grid)
    : QStyledItemDelegate(&grid)
    , m_grid(grid)
{
}

QRect GridDelegate::buttonRect(const QRect &cell)
{
    // QRect::right() is left + width - 1, hence the + 1: a cell starting at x 100, 80 wide and 20
    // high, gets a button from 160 to 179.
    const int side = cell.height();
    return {cell.right() - side + 1, cell.top(), side, side};
}

void GridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The grid draws its own check boxes, in the columns it shows as such.
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const grid::GridColumn *column = m_grid.columnAt(index.column());
    // Without a grid column the base class's look stands, apart from the check indicator removed
    // above.
    if (!column)
        return;
    option->displayAlignment = alignmentOf(column->alignment);
    switch (column->textEllipsis) {
    case grid::TextEllipsis::End: option->textElideMode = Qt::ElideRight; break;
    case grid::TextEllipsis::Middle: option->textElideMode = Qt::ElideMiddle; break;
    case grid::TextEllipsis::None: option->textElideMode = Qt::ElideNone; break;
    }
    if (m_grid.hasExOption(TSMDBGrid::eoCellWordWrap))
        option->features |= QStyleOptionViewItem::WrapText;
    const core::data::Field &field = m_grid.dataset()->fieldAt(index.column());
    // One asterisk stands for each character; an empty password stays blank.
    if (column->inplaceEditor == grid::InplaceEditor::Password && !option->text.isEmpty())
        option->text = QString(option->text.size(), u'*');
    if (m_grid.hasExOption(TSMDBGrid::eoShowGlyphs) && !blobMarker(field.type()).isEmpty())
        option->text = blobMarker(field.type());

    // A screen's colour for the cell (the model's background role) wins
    // over the stripes; its text colour and font came with the roles above.
    if (!index.data(Qt::BackgroundRole).isValid()) {
        const int position = m_grid.layout().columns.indexOfId(column->id);
        const bool fixed = position < m_grid.fixedCols();
        QColor background;
        // Stripes reach a fixed column only when fixed columns have no colour of their own or
        // eoFixedLikeColumn is set. Otherwise such a column falls through to the Button colour
        // below.
        if (m_grid.gridStyle().stripes()
            && (!fixed || !m_grid.layout().options.isFixedColor
                || m_grid.hasExOption(TSMDBGrid::eoFixedLikeColumn))) {
            // Stripes count from the top visible row, not from the start of the data: with row 7
            // at the top, row 9 is coloured as row 2, and scrolling one row down makes it row 1.
            const int visibleRow = index.row() - m_grid.rowAt(0);
            background = gridColour(m_grid.gridStyle().rowColour(visibleRow), option->palette);
        } else if (fixed && m_grid.layout().options.isFixedColor) {
            background = option->palette.color(QPalette::Button);
        }
        if (background.isValid())
            option->backgroundBrush = background;
    }
    // Selection follows the grid's own isRowSelected. The current cell keeps the state it came
    // with, and other cells lose the flag.
    if (m_grid.isRowSelected(index.row()))
        option->state |= QStyle::State_Selected;
    else if (!(m_grid.currentIndex() == index))
        option->state &= ~QStyle::State_Selected;
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const grid::GridColumn *column = m_grid.columnAt(index.column());
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (column && m_grid.isCheckBoxColumn(*column)) {
        // With the text gone, the panel draws just the cell's background and selection under the
        // box.
        opt.text.clear();
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
        const QVariant value = index.data(Qt::EditRole);
        QStyleOptionViewItem check = opt;
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, opt.widget);
        check.rect =
            QRect(opt.rect.center().x() - side / 2, opt.rect.center().y() - side / 2, side, side);
        // The three flags exclude each other, so they are cleared before one is set.
        check.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        // An empty field shows grey: neither ticked nor clear.
        check.state |= value.isNull() ? QStyle::State_NoChange
                                      : (value.toBool() ? QStyle::State_On : QStyle::State_Off);
        // The box is drawn enabled whatever state the cell has.
        check.state |= QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);
        return;
    }
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    // Drawn after the item, so the button covers the end of a long text.
    if (column && column->ellipsisButton && m_grid.hasExOption(TSMDBGrid::eoShowLookup)) {
        QStyleOptionButton button;
        button.rect = buttonRect(opt.rect);
        button.text = u"..."_s;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButton, &button, painter, opt.widget);
    }
}

// An empty result makes createEditor return no editor, and the two data methods then have nothing
// to pass on.
std::optional<kit::FieldEditorSpec> GridDelegate::cellSpec(const QModelIndex &index) const
{
    const grid::GridColumn *column = m_grid.columnAt(index.column());
    if (!column || m_grid.isCheckBoxColumn(*column))
        return std::nullopt; // toggled by a click
    const core::data::Field &field = m_grid.dataset()->fieldAt(index.column());
    if (m_grid.hasExOption(TSMDBGrid::eoShowGlyphs) && !blobMarker(field.type()).isEmpty())
        return std::nullopt; // the blob editor's
    kit::FieldEditorSpec spec = kit::FieldEditorSpec::of(field);
    if (spec.kind == kit::FieldEditorSpec::Kind::Picture)
        return std::nullopt;
    // A memo is edited on one line in its cell, whole in the blob editor.
    if (spec.kind == kit::FieldEditorSpec::Kind::Memo)
        spec.kind = kit::FieldEditorSpec::Kind::Text;
    return spec;
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const std::optional<kit::FieldEditorSpec> spec = cellSpec(index);
    if (!spec)
        return nullptr;
    // The FieldDelegate lives for this call only. setEditorData and setModelData build theirs from
    // cellSpec as well, so a change to cellSpec affects all three together.
    QWidget *editor = FieldDelegate(*spec).createEditor(parent, option, index);
    // Not null here, because cellSpec gives no spec without a column.
    const grid::GridColumn *column = m_grid.columnAt(index.column());
    if (auto *line = qobject_cast<QLineEdit *>(editor);
        line && column->inplaceEditor == grid::InplaceEditor::Password)
        line->setEchoMode(QLineEdit::Password);
    return editor;
}

namespace {

// A password cell takes a new password: what is stored (a hash) never reaches
// its editor, and an editor left empty changes nothing.
QLineEdit *passwordEditor(const grid::GridColumn *column, QWidget *editor)
{
    // A password column whose editor is not a QLineEdit gives null here and takes the ordinary
    // path.
    return column && column->inplaceEditor == grid::InplaceEditor::Password
        ? qobject_cast<QLineEdit *>(editor)
        : nullptr;
}

} // namespace

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (passwordEditor(m_grid.columnAt(index.column()), editor))
        return;
    if (const std::optional<kit::FieldEditorSpec> spec = cellSpec(index))
        FieldDelegate(*spec).setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    if (QLineEdit *line = passwordEditor(m_grid.columnAt(index.column()), editor);
        line && line->text().isEmpty())
        return;
    if (const std::optional<kit::FieldEditorSpec> spec = cellSpec(index))
        FieldDelegate(*spec).setModelData(editor, model, index);
}

} // namespace ui::forms
