/*
 * Presents a MachineList as a read-only table with seven columns. The model keeps no copy of the
 * rows: each call reads the list, and the list's rowsReset signal makes the attached views start
 * afresh. Three arrays in this code, for fields, widths and headers, are tied together only by
 * position.
 */
#include "handheld/maintenance/MachineListModel.h"

#include "handheld/maintenance/MachineList.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// The column number of the view is the index here. Adding or moving a column means the same change
// in widths and in the headers of headerData(), or titles and widths end up over the wrong data.
constexpr MachineList::Field columns[]{MachineList::EvidCislo,     MachineList::Nazev,
                                       MachineList::JineEvidCislo, MachineList::NaklStredisko,
                                       MachineList::BodOdstavky,   MachineList::Umisteni,
                                       MachineList::JeNastroj};
constexpr int widths[]{150, 200, 150, 100, 100, 100, 100};

} // namespace

MachineListModel::MachineListModel(MachineList &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
{
    // With the model as context object, the connection ends when the model is destroyed.
    connect(&list, &MachineList::rowsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int MachineListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_list.count();
}

int MachineListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::size(columns));
}

QVariant MachineListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const MachineList::Field field = columns[index.column()];
    // The tool mark answers only the check state role, so the cell shows a box without the text
    // "true" or "false" beside it.
    if (field == MachineList::JeNastroj) {
        if (role == Qt::CheckStateRole)
            return m_list.value(index.row(), field).toBool() ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole)
        return m_list.text(index.row(), field);
    return {};
}

QVariant MachineListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= columnCount())
        return {};
    // Built on each call, so the titles follow the translation in force at that moment.
    const QString headers[]{u"          "_s + tr("Evid.č."), tr("Název"),        tr("Jiné evid.č."),
                            tr("Nákl.středisko"),            tr("Bod odstávky"), tr("Umístění"),
                            tr("Nástroj?")};
    return headers[section];
}

int MachineListModel::columnWidth(int column)
{
    // The column must be from 0 to 6; it is not checked here.
    return widths[column];
}

} // namespace handheld::maintenance
