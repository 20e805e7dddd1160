#include "handheld/stock/forms/MaterialPage.h"

#include "handheld/stock/StockTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::stock {

MaterialPage::MaterialPage(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_filter(new QLineEdit(this))
    , m_grid(new QTableWidget(this))
    , m_pick(new QPushButton(tr("VYBRAT"), this))
    , m_card(new QPushButton(tr("KARTA"), this))
{
    setObjectName(u"TabMaterial"_s);
    m_caption->setObjectName(u"TabMaterialCaption"_s);
    m_filter->setObjectName(u"eFiltrMat"_s);
    m_filter->setPlaceholderText(tr("Hledat"));
    m_grid->setObjectName(u"GridMaterial"_s);
    m_pick->setObjectName(u"btnVyberMat"_s);
    m_pick->hide();
    m_card->setObjectName(u"btnKartaMat"_s);
    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels({tr("Kód"), tr("Název"), u"MJ"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_filter);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_card);
    buttons->addWidget(m_pick);
    layout->addLayout(buttons);
    connect(m_filter, &QLineEdit::textChanged, this, &MaterialPage::filter);
    connect(m_pick, &QPushButton::clicked, this, [this] { emitCurrent(&MaterialPage::picked); });
    connect(m_card, &QPushButton::clicked, this, [this] { emitCurrent(&MaterialPage::cardRequested); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_pick->isVisible())
            emitCurrent(&MaterialPage::picked);
    });
}

void MaterialPage::showMaterials(const remote::RemoteRows &rows)
{
    const QString title = StockTexts::text(StockTexts::MaterialTab) + QString::number(rows.count()) + u']';
    setWindowTitle(title);
    m_caption->setText(title);
    m_rows = rows;
    m_grid->setRowCount(rows.count());
    for (int row = 0; row < rows.count(); ++row) {
        const QStringList cells{rows.value(row, u"KodMat"_s).toString(),
                                rows.value(row, u"NazevMat"_s).toString(),
                                rows.value(row, u"Jednotka"_s).toString()};
        for (int column = 0; column < cells.size(); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    filter();
}

QVariant MaterialPage::currentValue(const QString &field) const
{
    const int row = m_grid->currentRow();
    return row < 0 || m_grid->isRowHidden(row) ? QVariant() : m_rows.value(row, field);
}

void MaterialPage::setPicking(bool picking)
{
    m_pick->setVisible(picking);
}

void MaterialPage::filter()
{
    const QString text = m_filter->text().trimmed();
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const bool shown = text.isEmpty()
            || m_grid->item(row, 0)->text().contains(text, Qt::CaseInsensitive)
            || m_grid->item(row, 1)->text().contains(text, Qt::CaseInsensitive);
        m_grid->setRowHidden(row, !shown);
    }
}

void MaterialPage::emitCurrent(void (MaterialPage::*signal)(const QString &, const QString &,
                                                             const QString &))
{
    const int row = m_grid->currentRow();
    if (row < 0 || m_grid->isRowHidden(row))
        return;
    Q_EMIT(this->*signal)(m_grid->item(row, 0)->text(), m_grid->item(row, 1)->text(),
                          m_grid->item(row, 2)->text());
}

} // namespace handheld::stock
