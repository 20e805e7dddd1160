/*
 * Shows the enquiry lines of the material the card stands on, with the closed state of their
 * enquiry. The lines follow the catalogue cursor of TDM2 through a master link on KodMat, while
 * the closed flag and its date come by lookup from the enquiry heads in TDMLookUp. The constructor
 * wires this up without opening a table; that happens when the tab is shown, heads before lines.
 * Errors while showing the tab or opening an enquiry are reported through the prompt.
 */
#include "stock/cardtabs/forms/MaterialEnquiriesTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

const QString enquiryRegister = QStringLiteral("TfrmPoptavky");

// The captions are just marked for translation here; their context must match the one given to
// setColumns.
const std::vector<ui::kit::ListColumn> columns = {
    {u"CisPopt"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Č.popt."), 8},
    {u"Por"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Poř."), 4},
    {u"DodKod"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Objed.kód mat."), 12},
    {u"DodNazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Objed.název mat."), 20},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Množství"), 8},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jednotka"), 6},
    {u"NabCenaKc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "CenaKč"), 10},
    {u"NabCenaCM"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "CenaCM"), 10},
    {u"Termin"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Termín"), 10},
    {u"JeKonCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Ukončeno"), 0},
    {u"DatKonCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Datum ukončení"), 16},
    {u"Popis"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Popis"), 20},
};

} // namespace

MaterialEnquiriesTab::MaterialEnquiriesTab(core::AppContext &context,
                                           const core::ScreenRegistry &screens, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"MaterialEnquiries"_s);
    auto &modules = ui::forms::dataModules(context);
    m_lines = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"PoptR"_s), u"tblPoptRMat"_s);
    // The master link below selects by KodMat, so the index has to be one on that field.
    m_lines->setIndexName(u"byKodMat"_s);
    m_lines->setFilterCompiler(modules.context().filterCompiler);
    m_lines->setMaster(&modules.get<core::modules::TDM2>().fftMatCis, u"KodMat"_s);
    m_lines->setReadOnly(true);
    core::data::TableDataset &heads = modules.get<core::modules::TDMLookUp>().fftPoptHLU;
    using Type = core::data::FieldType;
    // The line's CisPopt finds its head, whose JeKon and DatKon appear as extra fields of the
    // line, under the names the grid's column list uses.
    m_lines->addLookupField(u"JeKonCalc"_s, Type::Boolean, 0, heads, u"CisPopt"_s, u"JeKon"_s);
    m_lines->addLookupField(u"DatKonCalc"_s, Type::DateTime, 0, heads, u"CisPopt"_s, u"DatKon"_s);

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_lines, context.prompt, this);
    m_grid->setObjectName(u"SMDBGridPoptR"_s);
    m_grid->setColumns(columns, "stock::TfrmCisMat");
    m_grid->setReadOnly(true);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &MaterialEnquiriesTab::openEnquiry);
    layout->addWidget(m_grid, 1);
    auto *bar = new QHBoxLayout;
    auto *filters = new ui::forms::FilterButtons(
        context, this, {.lamp = u"btnFiltrPoptR"_s, .inputFiltersOffered = false});
    filters->setList(*m_lines, m_grid);
    bar->addLayout(filters->row());
    bar->addWidget(
        ui::forms::GridFindDialog::button(*m_grid, context.prompt, u"btnNajitPoptR"_s, this));
    bar->addStretch();
    layout->addLayout(bar);
}

// Defined here because TableDataset is only forward-declared in the header and unique_ptr needs
// the complete type to delete it.
MaterialEnquiriesTab::~MaterialEnquiriesTab() = default;

void MaterialEnquiriesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The heads belong to a shared module and may be open already; a refresh then brings in
        // enquiries closed since the last look.
        auto &heads = ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().fftPoptHLU;
        if (!heads.isActive())
            heads.open();
        else
            heads.refresh();
        if (!m_lines->isActive())
            m_lines->open();
        // Runs on each showing, so the tab starts at the material's first line again.
        m_lines->first();
    });
}

// Without a current line there is no number to hand over, so a double click on an empty grid has
// no effect.
void MaterialEnquiriesTab::openEnquiry()
{
    // Enquiries open once their register exists.
    if (!m_lines->isActive() || m_lines->isEmpty() || !m_screens.contains(enquiryRegister))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The register stands on the enquiry whose number it is handed.
        m_screens.open(enquiryRegister, m_lines->field(u"CisPopt"_s).asString());
    });
}

} // namespace stock::cardtabs
