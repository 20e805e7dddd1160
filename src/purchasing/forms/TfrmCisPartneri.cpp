/*
 * Lets the user tick several partners in the shared partner list and returns their codes. The
 * dialog has no dataset of its own: the constructor re-sorts the module's fftPartneri, the filter
 * buttons change its filter, and the destructor puts the active-partner filter and the name order
 * back. Other users of that dataset therefore see these changes while the picker is alive. The
 * static pick runs the whole cycle and reads the ticks before the picker is destroyed.
 */
#include "purchasing/forms/TfrmCisPartneri.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "purchasing/partners/PartnerListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/FilterButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

const ui::forms::CodeListDialog::Definition &pickerList()
{
    // Built on first use and kept for the program's life, so the returned reference stays valid.
    // Titles are only marked for translation here; Mesto and PSC pass no title.
    static const ui::forms::CodeListDialog::Definition definition{
        "TfrmCisPartneri",
        QT_TRANSLATE_NOOP("TfrmCisPartneri", "Partneři"),
        u"Kod"_s,
        {{u"Kod"_s, QT_TRANSLATE_NOOP("TfrmCisPartneri", "Kód"), 6},
         {u"KodABRA"_s, QT_TRANSLATE_NOOP("TfrmCisPartneri", "Vlastní kód"), 10},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisPartneri", "Název"), 35},
         {u"ICO"_s, QT_TRANSLATE_NOOP("TfrmCisPartneri", "IČO"), 10},
         {u"DIC"_s, QT_TRANSLATE_NOOP("TfrmCisPartneri", "DIČ"), 12},
         {u"Ulice"_s, QT_TRANSLATE_NOOP("TfrmCisPartneri", "Ulice"), 20},
         {u"Mesto"_s, nullptr, 15},
         {u"PSC"_s, nullptr, 7}},
    };
    return definition;
}

} // namespace

// The base class is built before m_context is set, so its arguments come from the parameter.
TfrmCisPartneri::TfrmCisPartneri(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDM2>().fftPartneri,
                     pickerList(), context.prompt, owner)
    , m_context(context)
{
    core::data::TableDataset &partners =
        ui::forms::dataModules(context).get<core::modules::TDM2>().fftPartneri;
    // A failure to switch the order is shown to the user and the dialog is still built.
    core::data::runShowingErrors(&context.prompt, [&] { partners.setIndexName(u"byKod"_s); });
    grid()->setTickable(true);
    grid()->setDesignReadOnly(true);
    auto *bar = new QHBoxLayout;
    m_filters = new ui::forms::FilterButtons(context, this, {.withStored = false});
    // A user filter joins the active partners; dropped, the list shows them all.
    m_filters->setList(
        partners, grid(),
        [this, &partners](const ui::filters::FilterResult &result) {
            // The result tells the filter buttons whether the filter was applied without an error.
            return core::data::runShowingErrors(&m_context.prompt, [&] {
                core::data::FilterOptions options = result.FilterOptions;
                // The SQL part travels inside the options, while the filter text is set
                // separately. Filtering is switched on last, once both are in place.
                options.sqlWhere = result.SQL;
                partners.setFilterOptions(options);
                partners.setFilterText(partners::PartnerListFilter::joined(result.Filter));
                partners.setFiltered(true);
            });
        },
        [this, &partners] {
            core::data::runShowingErrors(
                &m_context.prompt, [&] { partners::PartnerListFilter::hideInactive(partners); });
        });
    bar->addLayout(m_filters->row());
    bar->addStretch();
    body()->addLayout(bar);
}

TfrmCisPartneri::~TfrmCisPartneri()
{
    // The shared list shows every active partner again.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &partners =
            ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
        partners::PartnerListFilter::hideInactive(partners);
        partners.setIndexName(u"byNazev"_s);
    });
}

std::optional<QStringList> TfrmCisPartneri::pick(core::AppContext &context, QWidget *owner)
{
    TfrmCisPartneri picker(context, owner);
    // Cancelling gives nullopt, which callers can tell apart from an accepted dialog with an empty
    // list.
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    // The return value is built before the local picker is destroyed, so the grid still exists
    // when its ticks are read.
    return picker.chosenPartners();
}

QStringList TfrmCisPartneri::chosenPartners() const
{
    return grid()->tickedValues(u"Kod"_s);
}

bool TfrmCisPartneri::filterLit() const
{
    return m_filters->lit();
}

bool TfrmCisPartneri::applyInputFilter()
{
    return m_filters->applyInputFilter();
}

} // namespace purchasing
