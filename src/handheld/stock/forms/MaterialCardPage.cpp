#include "handheld/stock/forms/MaterialCardPage.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::stock {

MaterialCardPage::MaterialCardPage(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_stock(new QTableWidget(this))
{
    setObjectName(u"TabKartaMat"_s);
    m_title->setWordWrap(true);
    m_stock->setObjectName(u"GridSkladStav"_s);
    m_stock->setColumnCount(2);
    m_stock->setHorizontalHeaderLabels({tr("Sklad"), tr("Množství")});
    m_stock->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stock->verticalHeader()->hide();
    m_stock->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_stock, 1);
}

void MaterialCardPage::showMaterial(const QString &kodMat, const QString &nazevMat,
                                    const QString &jednotka, const remote::RemoteRows &stock)
{
    m_title->setText(kodMat + u"\n"_s + nazevMat + u" ["_s + jednotka + u']');
    m_stock->setRowCount(stock.count());
    for (int row = 0; row < stock.count(); ++row) {
        m_stock->setItem(row, 0, new QTableWidgetItem(stock.value(row, u"CisSklad"_s).toString()));
        m_stock->setItem(row, 1, new QTableWidgetItem(QString::number(
                                     stock.value(row, u"Mnozstvi"_s).toDouble(), 'g', 15)));
    }
}

} // namespace handheld::stock
