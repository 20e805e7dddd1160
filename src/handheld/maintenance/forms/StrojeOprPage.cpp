/*
 * Lists the repair kinds of a RemoteRows in a read-only table and emits the picked one as text.
 * showKinds replaces the rows and makes the first one current; the button and a double click both
 * end in chooseCurrent, which reads the current row.
 */
#include "handheld/maintenance/forms/StrojeOprPage.h"

#include "handheld/remote/RemoteRows.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

StrojeOprPage::StrojeOprPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QTableWidget(0, 2, this))
    , m_pick(new QPushButton(tr("VYBRAT"), this))
{
    setObjectName(u"TabStrojeOpr"_s);
    m_grid->setObjectName(u"GridStrojeOpr"_s);
    m_pick->setObjectName(u"btnVyberStrojeOpr"_s);
    m_grid->setHorizontalHeaderLabels({tr("Druh údržby"), tr("Popis")});
    m_grid->setColumnWidth(0, 150);
    m_grid->setColumnWidth(1, 250);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Přiřazené druhy oprav"), this));
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_pick);
    connect(m_pick, &QPushButton::clicked, this, &StrojeOprPage::chooseCurrent);
    // The signal's row and column are dropped: the press that starts a double click has already
    // made that row current, so chooseCurrent finds it.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &StrojeOprPage::chooseCurrent);
}

void StrojeOprPage::showKinds(const remote::RemoteRows &kinds)
{
    m_grid->setRowCount(kinds.count());
    for (int i = 0; i < kinds.count(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(kinds.value(i, u"IDstupneU"_s).toString()));
        m_grid->setItem(i, 1, new QTableWidgetItem(kinds.value(i, u"Popis40"_s).toString()));
    }
    // Row -1 leaves no current cell, so after an empty list chooseCurrent emits nothing; otherwise
    // row 0 can be confirmed at once.
    m_grid->setCurrentCell(kinds.isEmpty() ? -1 : 0, 0);
}

void StrojeOprPage::chooseCurrent()
{
    const int row = m_grid->currentRow();
    // The emitted text is column 0, the IDstupneU value, not the description beside it.
    if (row >= 0)
        Q_EMIT chosen(m_grid->item(row, 0)->text());
}

} // namespace handheld::maintenance
