/*
 * Lets the user pick a job series through a SeriesChoice, which supplies the rows of the grid and
 * carries out the taking. The constructor opens that list first, then sets the buttons and the
 * explanatory label by whether it is empty. Each taking method turns the result into the dialog's
 * own: accepted means that something was taken, so callers can go by the dialog's result.
 */
#include "jobs/forms/TfrmVyberRadyZak.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "jobs/SeriesChoice.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmVyberRadyZak::TfrmVyberRadyZak(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmVyberRadyZak"_s);
    setWindowTitle(tr("Výběr řady zakázek"));
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &main = modules.get<core::modules::TDM>();
    // Made before the grid, which is built directly on the dataset that the choice owns.
    m_choice = std::make_unique<SeriesChoice>(modules.get<core::modules::TDMzak>(),
                                              context.shellValues, context.prompt,
                                              main.loggedUserCode(), main.loggedUserReadOnly());
    core::data::runShowingErrors(&context.prompt, [this] { m_choice->open(); });

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(m_choice->series(), context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns({{u"ID"_s, nullptr, 6},
                        {u"Nazev"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmVyberRadyZak", "Název"), 40},
                        {u"Stredisko"_s,
                         QT_TRANSLATE_NOOP("jobs::forms::TfrmVyberRadyZak", "Středisko"), 10}},
                       "jobs::forms::TfrmVyberRadyZak");
    layout->addWidget(m_grid);
    auto *row = new QHBoxLayout;
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(u"btnOK"_s);
    m_all = new QPushButton(tr("Všechny řady pro prohlížení"), this);
    m_all->setObjectName(u"btnVse"_s);
    m_all->setToolTip(tr("Zobrazí objednávky ze všech přístupných řad pouze pro prohlížení"));
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    row->addWidget(m_ok);
    row->addWidget(m_all);
    row->addStretch();
    row->addWidget(back);
    layout->addLayout(row);
    // Read once, after the list was opened; the buttons and the label keep this state while the
    // dialog lives.
    const bool none = m_choice->series().isEmpty();
    m_ok->setEnabled(!none);
    m_all->setEnabled(!none);
    // An empty list says why and where that is changed.
    auto *why = new QLabel(tr("Nemáte přístup k žádné řadě zakázek, v níž smíte pracovat. "
                              "Správce vás k řadě přidá v menu Zakázky › Řady zakázek."),
                           this);
    why->setObjectName(u"lblBezRad"_s);
    why->setWordWrap(true);
    why->setVisible(none);
    // Position 1 puts the label between the grid at 0 and the button row, although both were added
    // before it.
    layout->insertWidget(1, why);
    connect(m_ok, &QPushButton::clicked, this, &TfrmVyberRadyZak::takeChosen);
    connect(m_all, &QPushButton::clicked, this, &TfrmVyberRadyZak::takeAll);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        // A double click doesn't pass through the button, so the button's disabled state has to be
        // tested here.
        if (m_ok->isEnabled())
            takeChosen();
    });
}

// Defined here because destroying m_choice needs the full SeriesChoice type.
TfrmVyberRadyZak::~TfrmVyberRadyZak() = default;

// An error and a plain refusal both leave taken false, and either one closes the dialog as
// rejected.
void TfrmVyberRadyZak::takeChosen()
{
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { taken = m_choice->take(); });
    taken ? accept() : reject();
}

// Unlike takeChosen, a failure leaves the dialog open, so the user can still choose a single
// series or go back.
void TfrmVyberRadyZak::takeAll()
{
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { taken = m_choice->takeAllForViewing(); });
    if (taken)
        accept();
}

} // namespace jobs::forms
