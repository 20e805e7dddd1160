#pragma once

#include <QAbstractTableModel>

namespace handheld::maintenance {

class MachineList;

// GridStroje's columns over the machine list: registration number, name,
// other number, cost centre, shutdown point, location and the tool mark.
class MachineListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MachineListModel(MachineList &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The design widths of the columns.
    static int columnWidth(int column);

private:
    MachineList &m_list;
};

} // namespace handheld::maintenance
