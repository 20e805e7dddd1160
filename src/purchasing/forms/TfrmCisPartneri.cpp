#include "purchasing/forms/TfrmCisPartneri.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "purchasing/partners/PartnerListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

const ui::forms::CodeListDialog::Definition &pickerList()
{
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

TfrmCisPartneri::TfrmCisPartneri(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDM2>().fftPartneri,
                     pickerList(), context.prompt, owner)
    , m_context(context)
{
    core::data::TableDataset &partners =
        ui::forms::dataModules(context).get<core::modules::TDM2>().fftPartneri;
    core::data::runShowingErrors(&context.prompt, [&] { partners.setIndexName(u"byKod"_s); });
    grid()->setTickable(true);
    grid()->setDesignReadOnly(true);
    auto *bar = new QHBoxLayout;
    m_lamp = new QPushButton(tr("Filtr"), this);
    m_lamp->setObjectName(u"btnFiltr"_s);
    m_lamp->setCheckable(true);
    connect(m_lamp, &QPushButton::clicked, this, &TfrmCisPartneri::filterClicked);
    bar->addWidget(m_lamp);
    bar->addStretch();
    body()->addLayout(bar);
    if (context.filters) {
        m_filterDialog = new ui::forms::TnxFilterDialog(context, this);
        m_filterDialog->setTable(&partners);
        m_filterDialog->setThisGrid(grid());
    }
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
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosenPartners();
}

QStringList TfrmCisPartneri::chosenPartners() const
{
    return grid()->tickedValues(u"Kod"_s);
}

void TfrmCisPartneri::setLit(bool lit)
{
    m_lit = lit;
    m_lamp->setChecked(lit);
}

void TfrmCisPartneri::filterClicked()
{
    core::data::Dataset &partners = dataset();
    if (m_lit) {
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { partners::PartnerListFilter::hideInactive(partners); });
        setLit(false);
        return;
    }
    if (!m_filterDialog || !m_filterDialog->Execute()) {
        setLit(false);
        return;
    }
    const ui::filters::FilterResult result = m_filterDialog->result();
    setLit(core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::FilterOptions options = result.FilterOptions;
        options.sqlWhere = result.SQL;
        partners.setFilterOptions(options);
        partners.setFilterText(partners::PartnerListFilter::joined(result.Filter));
        partners.setFiltered(true);
    }));
}

} // namespace purchasing
