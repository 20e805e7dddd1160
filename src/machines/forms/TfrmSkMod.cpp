/*
 * Extends the code list of module groups with a second tab that lists the machines of the current
 * group. The constructor moves the inherited grid into a tab widget, and switching to the second
 * tab runs showMachines(), which queries the machines afresh each time. The destructor settles the
 * state of the dataset, which belongs to the caller.
 */
#include "machines/forms/TfrmSkMod.h"

#include "core/services/forms/WaitCursor.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmSkMod::definition{
    "machines::TfrmSkMod",
    QT_TRANSLATE_NOOP("machines::TfrmSkMod", "Skupiny modulů"),
    u"SkMod"_s,
    {{u"SkMod"_s, QT_TRANSLATE_NOOP("machines::TfrmSkMod", "Skupina"), 15},
     {u"NazevSkMod"_s, QT_TRANSLATE_NOOP("machines::TfrmSkMod", "Název"), 40}},
};

TfrmSkMod::TfrmSkMod(core::data::Dataset &groups, core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(groups, definition, prompt, owner)
{
    backButton()->setText(tr("Zavřít"));
    // The grid moves onto the first tab; the machines of the group on the second.
    m_tabs = new QTabWidget(this);
    auto *listTab = new QWidget(m_tabs);
    auto *listLayout = new QVBoxLayout(listTab);
    // The layout hands back the grid's old item, which is ours to free.
    delete grid()->parentWidget()->layout()->replaceWidget(grid(), m_tabs);
    // Has to follow the replacement above: adding the grid here gives it a new parent, and the old
    // layout could no longer be found through it.
    listLayout->addWidget(grid());
    m_tabs->addTab(listTab, tr("Skupiny modulů"));
    auto *machinesTab = new QWidget(m_tabs);
    machinesTab->setObjectName(u"tsStroje"_s);
    m_machines = new QTableWidget(0, 2, machinesTab);
    m_machines->setObjectName(u"lvStroje"_s);
    m_machines->setHorizontalHeaderLabels({tr("Evid.č"), tr("Název")});
    m_machines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_machines->horizontalHeader()->setStretchLastSection(true);
    auto *machinesLayout = new QVBoxLayout(machinesTab);
    machinesLayout->addWidget(m_machines);
    m_tabs->addTab(machinesTab, tr("Stroje ve skupině"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, machinesTab](int) {
        // The query runs only when the machines are about to be seen, not for each group passed in
        // the list.
        if (m_tabs->currentWidget() == machinesTab)
            showMachines();
    });
}

TfrmSkMod::~TfrmSkMod()
{
    // The dataset outlives the dialog, so an unfinished edit must not stay open in it.
    if (dataset().isEditing())
        dataset().cancel();
    // A picker's caller reads the chosen group after the list went.
    if (openedFromMenu())
        dataset().close();
}

void TfrmSkMod::showMachines()
{
    // Cleared before the checks, so that without a current group the list is empty and does not
    // show the machines of the previous one.
    m_machines->setRowCount(0);
    auto *table = dynamic_cast<core::data::TableDataset *>(&dataset());
    if (!table || dataset().recNo() < 0)
        return;
    core::services::WaitCursor wait;
    // The group is bound as a parameter, so quotes in its code need no escaping; a null group
    // matches no machine.
    const auto rows = table->connection().select(
        u"SELECT EvidCislo, Nazev FROM Stroje WHERE SkMod = ? ORDER BY EvidCislo"_s,
        {dataset().field(u"SkMod"_s).value()});
    while (rows->next()) {
        const int row = m_machines->rowCount();
        m_machines->insertRow(row);
        m_machines->setItem(row, 0, new QTableWidgetItem(rows->value(0).toString()));
        m_machines->setItem(row, 1, new QTableWidgetItem(rows->value(1).toString()));
    }
}

} // namespace machines
