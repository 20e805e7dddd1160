#pragma once

#include <QStyledItemDelegate>

namespace core::data {
class Dataset;
}

namespace ui::forms {

// The editors of a grid on a dataset, shaped by each field as the detail
// editors are (longest text, decimals, ranges, read-only).
class FieldDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    FieldDelegate(core::data::Dataset &dataset, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    bool isMoney(const QModelIndex &index) const;

    core::data::Dataset &m_dataset;
};

} // namespace ui::forms
