/*
 * Lists a store's counts in a grid where the count, location and note can be typed over.
 * showCounts fills the grid with its signals blocked, so cellChanged hears only of changes made
 * afterwards and passes them on as a queued countEdited. The id kept under Qt::UserRole ties a
 * grid row to its count, both for edits and for currentCount. The list filled by setLocations
 * serves twice: as the page's own choice and as the source of the location column's editor.
 */
#include "handheld/stock/forms/InventuraPage.h"

#include "handheld/stock/StockRules.h"
#include "handheld/stock/forms/LocationDelegate.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace handheld::stock {

namespace {

// The grid's columns the user types over, and the count's cell each is.
constexpr int countColumn = 1;
constexpr int locationColumn = 3;
constexpr int noteColumn = 5;

// Decides which columns can be edited; the item flags, the keyboard request and cellChanged all
// ask here. Column 3 gives Umisteni, column 0 gives nullopt and so stays read only.
std::optional<LocalCountTable::Cell> cellOf(int column)
{
    switch (column) {
    case countColumn: return LocalCountTable::Cell::InvStav;
    case locationColumn: return LocalCountTable::Cell::Umisteni;
    case noteColumn: return LocalCountTable::Cell::Pozn;
    default: return std::nullopt;
    }
}

} // namespace

InventuraPage::InventuraPage(QWidget *parent)
    : QWidget(parent)
    , m_sklad(new QLineEdit(this))
    , m_location(new QComboBox(this))
    , m_grid(new QTableWidget(this))
    , m_minus(new QPushButton(u"-"_s, this))
    , m_plus(new QPushButton(u"+"_s, this))
    , m_sync(new QPushButton(tr("SYNCHRONIZOVAT"), this))
    , m_progress(new QProgressBar(this))
{
    setObjectName(u"TabInventura"_s);
    m_sklad->setObjectName(u"eInvSklad"_s);
    m_sklad->setReadOnly(true);
    m_location->setObjectName(u"eInvUmisteni"_s);
    m_grid->setObjectName(u"GridInventura"_s);
    m_minus->setObjectName(u"Button4"_s);
    m_plus->setObjectName(u"Button7"_s);
    m_sync->setObjectName(u"btnUlozInventuru"_s);
    m_progress->setObjectName(u"ProgressBar1"_s);
    m_progress->hide();
    m_grid->setColumnCount(9);
    m_grid->setHorizontalHeaderLabels({tr("Kód"), tr("Inv.stav"), u"MJ"_s, tr("Umístění"),
                                       tr("Název"), tr("Poznámka"), tr("Změna kdy"),
                                       tr("Změna kdo"), tr("Datum zápisu")});
    // AnyKeyPressed is left out, so typing a character on a selected cell does not open an editor.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::EditKeyPressed);
    // The location is one of the counted store's, as the location list
    // above holds them; without that list the plain editor.
    m_grid->setItemDelegateForColumn(locationColumn,
                                     new LocationDelegate(
                                         [this] {
                                             // Read when an editor opens, so a later setLocations
                                             // takes effect without a new delegate.
                                             QStringList codes;
                                             for (int i = 0; i < m_location->count(); ++i)
                                                 codes << codeInBrackets(m_location->itemText(i));
                                             // LocationDelegate answers the exception with the
                                             // plain editor; an empty list would give a combo box
                                             // with nothing but its blank entry.
                                             if (codes.isEmpty())
                                                 throw std::runtime_error("no locations");
                                             return codes;
                                         },
                                         m_grid));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    // NastavSloupceInventury.
    const int widths[]{200, 100, 100, 100, 200, 100, 175, 100, 175};
    // The array is indexed up to the grid's column count, so a tenth column needs a tenth width as
    // well.
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnWidth(column, widths[column]);

    auto *form = new QFormLayout;
    form->addRow(tr("Sklad"), m_sklad);
    form->addRow(tr("Umístění"), m_location);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_minus);
    buttons->addWidget(m_plus);
    buttons->addStretch();
    buttons->addWidget(m_sync);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    // itemChanged comes for changes made by code too, so code that fills the grid has to block its
    // signals as showCounts does.
    connect(m_grid, &QTableWidget::itemChanged, this, &InventuraPage::cellChanged);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (cellOf(column) && m_grid->item(row, column))
            Q_EMIT keyboardRequested();
    });
}

// The id and text are copied out of the item before the call is queued, because a refill may
// delete the item before the signal goes out. With this page as the context object, the queued
// call is dropped if the page is destroyed first.
void InventuraPage::cellChanged(QTableWidgetItem *item)
{
    const auto cell = cellOf(item->column());
    if (!cell)
        return;
    // Stored after the editor is gone, since the grid is filled anew then.
    QMetaObject::invokeMethod(
        this,
        [this, id = item->data(Qt::UserRole).toLongLong(), cell = *cell, text = item->text()] {
            Q_EMIT countEdited(id, cell, text);
        },
        Qt::QueuedConnection);
}

void InventuraPage::showCounts(const QList<LocalCountTable::Count> &counts,
                               const QHash<QString, Material> &materials)
{
    const QSignalBlocker quiet(m_grid);
    // Taken before the resize, because removing rows can move the current row.
    const int current = m_grid->currentRow();
    m_grid->setRowCount(int(counts.size()));
    for (int row = 0; row < counts.size(); ++row) {
        const LocalCountTable::Count &c = counts.at(row);
        // The lookup is by upper-case code, so the keys of materials must be upper case: "ab1"
        // finds "AB1". A code without an entry leaves the name and unit empty.
        const Material material = materials.value(c.kodMat.toUpper());
        const QStringList cells{c.kodMat,
                                QString::number(c.invStav, 'g', 15),
                                material.mj,
                                c.umisteni,
                                material.nazev,
                                c.pozn,
                                c.zmenaKdy.toString(u"d.M.yyyy H:mm:ss"_s),
                                c.zmenaKdo,
                                c.datCasZapisu.toString(u"d.M.yyyy H:mm:ss"_s)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Set on the items of the whole row, as cellChanged reads it from the edited column
            // and currentCount from column 0.
            item->setData(Qt::UserRole, c.id);
            if (!cellOf(column))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(row, column, item);
        }
    }
    // Keeps the user's place after a refill: row 7 of a list now 5 long becomes 4, and no current
    // row (-1) becomes 0. An empty list is skipped since its upper bound would be -1.
    if (!counts.isEmpty())
        m_grid->selectRow(qBound(0, current, int(counts.size()) - 1));
}

qint64 InventuraPage::currentCount() const
{
    const QTableWidgetItem *item = m_grid->item(m_grid->currentRow(), 0);
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void InventuraPage::setLocations(const QStringList &items)
{
    m_location->clear();
    m_location->addItems(items);
    // Adding items to an empty combo box makes the first one current; this takes that back, so no
    // location looks chosen until one is.
    m_location->setCurrentIndex(-1);
}

void InventuraPage::selectLocation(const QString &code)
{
    // An empty code matches no entry and ends at -1, which clears the choice.
    int chosen = -1;
    for (int i = 0; i < m_location->count(); ++i) {
        if (!code.isEmpty() && codeInBrackets(m_location->itemText(i)) == code)
            chosen = i;
    }
    m_location->setCurrentIndex(chosen);
}

QString InventuraPage::location() const
{
    return codeInBrackets(m_location->currentText());
}

} // namespace handheld::stock
