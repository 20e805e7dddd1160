/*
 * Shows the partner list beside the evaluation of the partner current in it, and clears the due
 * flag of the confirmed ones when the dialog ends. Both halves work on datasets shared through the
 * data modules. The constructor opens the tables, the panel's confirmed signal collects codes in
 * m_evaluated, and done() turns that list into edits of the partner table.
 */
#include "purchasing/forms/TfrmPartHod.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/PartnerEvaluationPanel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

TfrmPartHod::TfrmPartHod(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmPartHod"_s);
    setWindowTitle(tr("Hodnocení partnera"));
    resize(1000, 500);
    auto &modules = ui::forms::dataModules(context);
    core::data::Dataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    auto &obj = modules.get<core::modules::TDMobj>();
    core::data::runShowingErrors(&context.prompt, [&] {
        // The casts give the braced list one element type; without them the loop would not
        // compile. A table already open is left as it is.
        for (core::data::Dataset *table :
             {&partners, static_cast<core::data::Dataset *>(&obj.nxPartHod),
              static_cast<core::data::Dataset *>(&obj.nxPartHodArch)})
            if (!table->isActive())
                table->open();
    });

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    layout->addLayout(row, 1);
    auto *left = new QVBoxLayout;
    auto *list = new ui::forms::DatasetGrid(partners, context.prompt, this);
    list->setObjectName(u"SMDBGrid1"_s);
    list->setDesignReadOnly(true);
    list->setColumns({{u"Kod"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Kód"), 6},
                      {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Název"), 30}},
                     "TfrmPartHod");
    left->addWidget(list, 1);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(partners, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    left->addWidget(navigator);
    row->addLayout(left, 1);
    m_panel = new PartnerEvaluationPanel(context, false, this);
    m_panel->setLastEvaluationShown(false);
    row->addWidget(m_panel, 3);
    connect(m_panel, &PartnerEvaluationPanel::confirmed, this, [this](int kod) {
        // A partner confirmed twice is kept once, so done() edits its row a single time.
        if (!m_evaluated.contains(kod))
            m_evaluated << kod;
    });
    // A new partner: the evaluation grid starts at its first column.
    connect(&partners, &core::data::Dataset::currentChanged, m_widgets.whileStanding(), [this] {
        // A grid without a current cell reports row -1, which max() turns into row 0; row 4 stays
        // row 4 and only the column goes back to 0.
        if (m_panel->grid()->model())
            m_panel->grid()->setCurrentIndex(m_panel->grid()->model()->index(
                std::max(0, m_panel->grid()->currentIndex().row()), 0));
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("V redu"), this);
    ok->setObjectName(u"btnOK"_s);
    connect(ok, &QPushButton::clicked, this, [this, &obj] {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // Stores a changed evaluation and leaves the dialog open. A row still in Insert is not
            // posted here; done() cancels it.
            if (obj.nxPartHod.state() == core::data::Dataset::State::Edit)
                obj.nxPartHod.post();
        });
    });
    buttons->addWidget(ok);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(back);
    layout->addLayout(buttons);
}

// Members are destroyed in reverse order, so m_widgets acts first, while m_context and m_evaluated
// still stand.
TfrmPartHod::~TfrmPartHod() = default;

void TfrmPartHod::closeEvaluations()
{
    auto &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    obj.nxPartHod.close();
    obj.nxPartHodArch.close();
}

// Accept, reject and the window's close button all reach QDialog's done(), so the flags are
// cleared after "Zpět" too.
void TfrmPartHod::done(int result)
{
    auto &modules = ui::forms::dataModules(m_context);
    auto &obj = modules.get<core::modules::TDMobj>();
    core::data::Dataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A new row never posted goes.
        if (obj.nxPartHod.state() == core::data::Dataset::State::Insert)
            obj.nxPartHod.cancel();
        // locate() moves the shared partner list, which ends on the last confirmed partner found.
        // A code not found in it is skipped. An error ends the loop: the partners after it keep
        // their flag and the dialog still closes.
        for (const int kod : m_evaluated) {
            if (!partners.locate(u"Kod"_s, {kod}))
                continue;
            partners.edit();
            partners[u"JePotrebaHodnotit"_s] = false;
            partners.post();
        }
    });
    QDialog::done(result);
}

} // namespace purchasing
