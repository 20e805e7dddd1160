/*
 * Shows four machine-type code lists on tabs, each driven by its own CodeListBehaviour over a
 * dataset the caller supplies. A list is opened when its tab is shown, while OK asks all four to
 * accept before the dialog closes. Printing works on whichever tab is active at the click.
 */
#include "machines/forms/TfrmTypyStroje.h"

#include "core/data/Dataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "machines/forms/MachineTypePrint.h"
#include "ui/kit/CodeListBehaviour.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

// The datasets come in level order, none of them null, and are only referred to, so they must
// outlive the dialog. The print services are taken over and may be null.
TfrmTypyStroje::TfrmTypyStroje(std::array<core::data::Dataset *, 4> types, core::Prompt &prompt,
                               std::unique_ptr<MachineTypePrint> print, QWidget *owner)
    : QDialog(owner)
    , m_printing(std::move(print))
    , m_tabs(new QTabWidget(this))
    , m_print(new QToolButton(this))
{
    setObjectName(u"TfrmTypyStroje"_s);
    setWindowTitle(tr("Číselník - Typy strojů"));
    auto *layout = new QVBoxLayout(this);
    for (int level = 1; level <= 4; ++level) {
        core::data::Dataset &list = *types[size_t(level - 1)];
        // One name serves three uses: for level 2, "Typ2" is the key given to the behaviour, the
        // grid's first column and the end of the object name "gridTyp2".
        const QString key = u"Typ"_s + QString::number(level);
        m_lists[size_t(level - 1)] =
            std::make_unique<ui::kit::CodeListBehaviour>(list, key, prompt);
        auto *page = new QWidget(m_tabs);
        auto *pageLayout = new QVBoxLayout(page);
        auto *navigator = new ui::forms::DatasetNavigator(list, prompt, page);
        navigator->setVisibleButtons({ui::forms::DatasetNavigator::Button::Insert,
                                      ui::forms::DatasetNavigator::Button::Delete,
                                      ui::forms::DatasetNavigator::Button::Edit,
                                      ui::forms::DatasetNavigator::Button::Post,
                                      ui::forms::DatasetNavigator::Button::Cancel});
        pageLayout->addWidget(navigator);
        auto *grid = new ui::forms::DatasetGrid(list, prompt, page);
        grid->setObjectName(u"grid"_s + key);
        // Its standard popup exports the table.
        grid->setExOptions(grid->exOptions() | ui::forms::TSMDBGrid::eoStandardPopup);
        grid->setColumns({{key, nullptr, 8}, {u"Nazev"_s, QT_TR_NOOP("Název"), 50}},
                         "machines::TfrmTypyStroje");
        pageLayout->addWidget(grid);
        // A double click closes the dialog only if the list's behaviour lets it choose and the
        // clicked row is the dataset's current record. Both are asked at the click, so a mode set
        // after construction counts.
        connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this, level](int row) {
            const auto &behaviour = *m_lists[size_t(level - 1)];
            if (behaviour.doubleClickChooses() && behaviour.dataset().recNo() == row)
                accept();
        });
        m_tabs->addTab(page, tr("Typ%1").arg(level));
    }
    layout->addWidget(m_tabs);
    // Connected once the tabs exist: adding the first one already changes the current index, and
    // that signal is not wanted here. The first list is therefore opened by the explicit
    // showTab(0) at the end.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TfrmTypyStroje::showTab);

    auto *buttons = new QHBoxLayout;
    m_print->setObjectName(u"btnTisk"_s);
    m_print->setText(tr("Tisk"));
    m_print->setPopupMode(QToolButton::InstantPopup);
    auto *printMenu = new QMenu(m_print);
    QAction *list = printMenu->addAction(tr("Číselník - Typy strojů"));
    list->setObjectName(u"Ciselnik1"_s);
    QAction *design = printMenu->addAction(tr("Editace vlastní šablony"));
    design->setObjectName(u"Editacevlastnsablony1"_s);
    QAction *reset = printMenu->addAction(tr("Nastavit zpět původní šablonu"));
    reset->setObjectName(u"Nastavitzpet1"_s);
    m_print->setMenu(printMenu);
    // Tests the member because the parameter was moved from and is null by now. The actions below
    // are connected only with services present, as their handlers use the pointer unchecked.
    m_print->setEnabled(m_printing != nullptr);
    if (m_printing) {
        connect(list, &QAction::triggered, this,
                [this] { m_printing->print(activeList(), activeLevel()); });
        connect(design, &QAction::triggered, this, [this] { m_printing->editTemplate(); });
        connect(reset, &QAction::triggered, this, [this] { m_printing->resetTemplate(); });
    }
    buttons->addWidget(m_print);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmTypyStroje::accept);
    // Leaves without asking the lists to accept, unlike OK.
    connect(back, &QPushButton::clicked, this, &TfrmTypyStroje::reject);

    showTab(0);
    setFixedSize(560, 420);
}

TfrmTypyStroje::~TfrmTypyStroje() = default;

// Applies to all four lists at once, whether or not their tabs have been shown.
void TfrmTypyStroje::setOpenedFromMenu(bool fromMenu)
{
    for (auto &list : m_lists)
        list->setMode(fromMenu ? ui::kit::CodeListBehaviour::Mode::Menu
                               : ui::kit::CodeListBehaviour::Mode::Picker);
}

// Tab indexes start at 0 and levels at 1, so the third tab is level 3.
int TfrmTypyStroje::activeLevel() const
{
    return m_tabs->currentIndex() + 1;
}

core::data::Dataset &TfrmTypyStroje::activeList() const
{
    return m_lists[size_t(m_tabs->currentIndex())]->dataset();
}

// Runs at each tab change, so open() must bear being called again on the same list. The range
// check covers the index -1 that QTabWidget reports when no tab is current.
void TfrmTypyStroje::showTab(int index)
{
    if (index >= 0 && index < int(m_lists.size()))
        m_lists[size_t(index)]->open();
}

// Lists are asked in level order and the first refusal stops the round: if level 2 refuses, level
// 1 has already accepted, levels 3 and 4 are not asked, and the dialog stays open.
void TfrmTypyStroje::accept()
{
    for (auto &list : m_lists)
        if (!list->accept())
            return;
    QDialog::accept();
}

} // namespace machines
