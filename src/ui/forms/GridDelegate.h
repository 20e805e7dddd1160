#pragma once

#include "ui/kit/FieldEditorSpec.h"

#include <QStyledItemDelegate>

#include <optional>

namespace ui::forms {

class TSMDBGrid;

// Draws and edits the grid's cells: stripes, selected rows, check boxes (grey
// when empty), masked passwords, markers for blob fields, the "..." button,
// and the cut-off text of a column with an ellipsis. A cell is edited by its
// field's FieldDelegate, as the detail editors are.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(TSMDBGrid &grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The rectangle of a cell's "..." button.
    static QRect buttonRect(const QRect &cell);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // How a cell is edited; none for check boxes, pictures and glyphs.
    std::optional<kit::FieldEditorSpec> cellSpec(const QModelIndex &index) const;

    TSMDBGrid &m_grid;
};

} // namespace ui::forms
