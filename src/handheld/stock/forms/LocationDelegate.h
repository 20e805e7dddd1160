#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

namespace handheld::stock {

// A location column of a stock grid: the cell is edited in a combo box of
// the codes of the store's locations as they are when the editor opens; a
// list that cannot be read leaves the plain editor.
class LocationDelegate : public QStyledItemDelegate
{
public:
    // The location codes of the column's store now; throws when they cannot be read.
    using Locations = std::function<QStringList()>;

    LocationDelegate(Locations locations, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    Locations m_locations;
};

} // namespace handheld::stock
