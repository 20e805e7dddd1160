/*
 * Shows a material's title, its stock by store and the movements of one store. showMaterial fills
 * the stock grid silently and then makes its first row current, which emits storeSelected; the
 * movements grid stays empty until showMovements is called with that store's rows. The code kept
 * in m_kodMat goes out with the signal, so it has to be set before a row is selected.
 */
#include "handheld/stock/forms/MaterialCardPage.h"

#include "core/data/DisplayFormat.h"
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::stock {

namespace {

QTableWidget *readOnlyGrid(const QString &name, const QStringList &headers, QWidget *parent)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// Up to 15 significant digits without trailing zeros, so 2.50 shows as "2.5". A null value
// converts to 0 and shows as "0", not as an empty cell.
QString quantity(const QVariant &value)
{
    return QString::number(value.toDouble(), 'g', 15);
}

} // namespace

MaterialCardPage::MaterialCardPage(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_stock(readOnlyGrid(u"GridSkladStav"_s, {tr("Sklad"), tr("Množství")}, this))
    , m_movements(readOnlyGrid(u"GridSklDokRmat"_s,
                               {tr("Datum"), tr("Doklad"), u"Zn"_s, u"DrP"_s, tr("Příjem"),
                                tr("Výdej"), tr("Převod"), tr("Stav po")},
                               this))
{
    setObjectName(u"TabKartaMat"_s);
    m_title->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_stock, 1);
    layout->addWidget(m_movements, 2);
    // Moving to another column of the same row also counts as a change and sends the store again.
    // With no current row (-1) there is no item and nothing is sent.
    connect(m_stock, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (const QTableWidgetItem *store = m_stock->item(row, 0))
            Q_EMIT storeSelected(m_kodMat, store->text());
    });
}

void MaterialCardPage::showMaterial(const QString &kodMat, const QString &nazevMat,
                                    const QString &jednotka, const remote::RemoteRows &stock)
{
    m_kodMat = kodMat;
    m_title->setText(kodMat + u"\n"_s + nazevMat + u" ["_s + jednotka + u']');
    // The former material's movements go at once, so they never stand under the new title; without
    // any stock the grid stays empty.
    m_movements->setRowCount(0);
    {
        // Without the blocker, changes of the current cell during the fill could send
        // storeSelected for a half-filled grid.
        const QSignalBlocker quiet(m_stock);
        m_stock->setRowCount(stock.count());
        for (int row = 0; row < stock.count(); ++row) {
            m_stock->setItem(row, 0,
                             new QTableWidgetItem(stock.value(row, u"CisSklad"_s).toString()));
            m_stock->setItem(row, 1,
                             new QTableWidgetItem(quantity(stock.value(row, u"Mnozstvi"_s))));
        }
        // Row 0 may still be current from the former material, and setting it again would emit
        // nothing. Clearing it here makes the selection below a real change.
        m_stock->setCurrentCell(-1, -1);
    }
    if (stock.count() > 0)
        m_stock->setCurrentCell(0, 0);
}

void MaterialCardPage::showMovements(const remote::RemoteRows &movements)
{
    m_movements->setRowCount(movements.count());
    for (int row = 0; row < movements.count(); ++row) {
        const QStringList cells{
            core::data::formatDateTime(movements.value(row, u"DatumPoh"_s).toDateTime()),
            movements.value(row, u"CDokl"_s).toString(),
            movements.value(row, u"Zn"_s).toString(),
            movements.value(row, u"DrP"_s).toString(),
            quantity(movements.value(row, u"Prijem"_s)),
            quantity(movements.value(row, u"Vydej"_s)),
            quantity(movements.value(row, u"Prevod"_s)),
            quantity(movements.value(row, u"StavPo"_s))};
        for (int column = 0; column < cells.size(); ++column)
            m_movements->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // The newest movement is the one shown.
    if (movements.count() > 0) {
        // The rows come oldest first, so of 12 movements row 11 is made current.
        m_movements->setCurrentCell(movements.count() - 1, 0);
        m_movements->scrollToBottom();
    }
}

} // namespace handheld::stock
