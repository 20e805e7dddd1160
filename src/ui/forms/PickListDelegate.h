#pragma once

#include "ui/forms/FieldDelegate.h"

#include <QStringList>

namespace ui::forms {

// A grid column whose value is chosen from a fixed pick list.
class PickListDelegate : public FieldDelegate
{
    Q_OBJECT

public:
    PickListDelegate(core::data::Dataset &dataset, QStringList items, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    QStringList m_items;
};

} // namespace ui::forms
