/*
 * Builds a dialog of three tabs, each with a navigator and a grid over one category dataset that
 * belongs to TDMsklad. Switching tabs opens the datasets one by one. OK posts what is still being
 * edited, the back button lets the user settle it, and destroying the dialog cancels and closes
 * the datasets. A caller must therefore read the chosen row before the dialog is destroyed.
 */
#include "stock/forms/TfrmKategorie.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/kit/CodeListBehaviour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

TfrmKategorie::TfrmKategorie(core::modules::TDMsklad &stock, core::Prompt &prompt, bool fromMenu,
                             QWidget *owner)
    : QDialog(owner)
    , m_prompt(prompt)
    , m_lists{&stock.nxKategorie1, &stock.nxKategorie2, &stock.nxKategorie3}
    , m_fromMenu(fromMenu)
{
    setObjectName(u"TfrmKategorie"_s);
    setWindowTitle(tr("Číselník kategorií materiálu"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);
    for (int i = 0; i < 3; ++i) {
        const QString name = u"Kategorie%1"_s.arg(i + 1);
        auto *page = new QWidget;
        page->setObjectName(u"ts"_s + name);
        auto *column = new QVBoxLayout(page);
        auto *navigator = new ui::forms::DatasetNavigator(*m_lists[i], prompt, page);
        navigator->setVisibleButtons({ui::forms::DatasetNavigator::Button::Insert,
                                      ui::forms::DatasetNavigator::Button::Delete,
                                      ui::forms::DatasetNavigator::Button::Edit,
                                      ui::forms::DatasetNavigator::Button::Post,
                                      ui::forms::DatasetNavigator::Button::Cancel});
        auto *grid = new ui::forms::DatasetGrid(*m_lists[i], prompt, page);
        grid->setObjectName(u"SMDBGrid%1"_s.arg(i + 1));
        grid->setColumns({{name, nullptr, 0}}, "stock::TfrmKategorie");
        // A double click counts only outside the menu, and only when the clicked row is the
        // dataset's current one, so accept() leaves the caller on that row.
        connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this, i](int row) {
            if (!m_fromMenu && m_lists[i]->recNo() == row)
                accept();
        });
        column->addWidget(navigator);
        column->addWidget(grid, 1);
        m_tabs->addTab(page, name);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    ok->setDefault(true);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmKategorie::accept);
    connect(back, &QPushButton::clicked, this, &TfrmKategorie::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &TfrmKategorie::openList);
    // Adding the first page already made it current before the signal was connected, so the first
    // list is opened by hand.
    openList(0);
    resize(480, 420);
}

TfrmKategorie::~TfrmKategorie()
{
    // An unposted edit is dropped before the close. Lists that were open before the dialog are
    // closed too.
    for (core::data::TableDataset *list : m_lists) {
        if (list->isEditing())
            list->cancel();
        list->close();
    }
}

void TfrmKategorie::showList(int list)
{
    // Numbers out of range are clamped: 0 gives the first tab, 7 the third.
    m_tabs->setCurrentIndex(qBound(0, list - 1, 2));
}

void TfrmKategorie::openList(int index)
{
    if (index < 0 || index > 2 || m_lists[index]->isActive())
        return;
    core::data::runShowingErrors(&m_prompt, [&] { m_lists[index]->open(); });
}

void TfrmKategorie::accept()
{
    ui::forms::FieldEditor::commitFocused();
    // An error stops the loop and keeps the dialog open, but lists posted before it stay posted.
    const bool posted = core::data::runShowingErrors(&m_prompt, [this] {
        for (core::data::TableDataset *list : m_lists) {
            if (list->isEditing())
                list->post();
        }
    });
    if (posted)
        QDialog::accept();
}

// Escape and the window's close button come here too, so a refused settlement keeps the dialog
// open for them as well.
void TfrmKategorie::reject()
{
    ui::forms::FieldEditor::commitFocused();
    for (core::data::TableDataset *list : m_lists) {
        if (!ui::kit::CodeListBehaviour::settlePending(*list, m_prompt))
            return;
    }
    QDialog::reject();
}

} // namespace stock
