/*
 * Leads the user through choosing a supplier, ticking materials and creating an order, one list at
 * a time. Each move goes through showStep, the one place that sets m_step and switches the grids.
 * The path starts with the suppliers of the current material, or with the partners when it has
 * none; takeSupplier then stores the choice in m_partner, where 0 means nobody, and opens the
 * materials. The order is built from the ticks in that last list, and closePanel closes the
 * datasets and returns to the hidden state. The name in the caption is read from the current row
 * of m_partners, so that cursor must stand on the chosen partner.
 */
#include "stock/cardtabs/forms/SupplierPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "stock/cardtabs/SupplierOrdering.h"
#include "core/data/Field.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"
#include "ui/grid/GridColumn.h"

#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

// The two columns ending in LookUp are not stored in MatDod; the constructor adds them to the
// dataset under these same names.
const std::vector<ui::kit::ListColumn> supplierColumns = {
    {u"Partner"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kód"), 6},
    {u"NazevPartneraLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 30},
    {u"KodABRALookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Vlastní kód"), 10},
    {u"NabCenaKc"_s, nullptr, 10},
    {u"NabCenaCM"_s, nullptr, 10},
    {u"Mena"_s, nullptr, 4},
    {u"DodKod"_s, nullptr, 12},
    {u"DodNazev"_s, nullptr, 20},
    {u"ObjDobaDnu"_s, nullptr, 6},
    {u"Pozn"_s, nullptr, 20},
    {u"DatPoslPrij"_s, nullptr, 16},
    {u"MnozPrij"_s, nullptr, 8},
    {u"KcPrij"_s, nullptr, 10},
    {u"PocPri"_s, nullptr, 6},
};

const std::vector<ui::kit::ListColumn> partnerColumns = {
    {u"Kod"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kód"), 6},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 30},
    {u"KodABRA"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Vlastní kód"), 10},
    {u"ICO"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "IČO"), 10},
    {u"DIC"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "DIČ"), 12},
    {u"Ulice"_s, nullptr, 20},
    {u"Mesto"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Město"), 15},
    {u"Tel"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Tel."), 12},
    {u"Mail"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "E-mail"), 20},
    {u"KontOsoba"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kont. osoba"), 15},
    {u"PrumZnamka"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Prům.známka"), 8},
};

// KodMat is also the key by which ticks are read, restored and passed to the order, so the list of
// materials must supply it.
const std::vector<ui::kit::ListColumn> materialColumns = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kód"), 15},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 40},
};

// The screen opened before an order is written; only its true answer lets createOrder go on.
const QString orderCommand = QStringLiteral("TfrmObjednavkyNova");

} // namespace

SupplierPanel::SupplierPanel(core::AppContext &context, const core::ScreenRegistry &screens,
                             ListMaterials listMaterials, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_listMaterials(std::move(listMaterials))
{
    setObjectName(u"pnlDodavatel"_s);
    auto &modules = ui::forms::dataModules(context);
    m_suppliers = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"MatDod"_s), u"tblMatDodMat"_s);
    m_suppliers->setIndexName(u"byKodMat"_s);
    core::data::TableDataset &partnerLookUp = modules.get<core::modules::TDMLookUp>().fftPartneriLU;
    m_suppliers->addLookupField(u"NazevPartneraLookUp"_s, core::data::FieldType::String, 80,
                                partnerLookUp, u"Partner"_s, u"Nazev"_s);
    m_suppliers->addLookupField(u"KodABRALookUp"_s, core::data::FieldType::String, 20,
                                partnerLookUp, u"Partner"_s, u"KodABRA"_s);
    // The suppliers follow the current row of the shared catalogue. The partners have no master
    // and are the same for every material.
    m_suppliers->setMaster(&modules.get<core::modules::TDM2>().fftMatCis, u"KodMat"_s);
    m_suppliers->setReadOnly(true);
    m_partners = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"Partneri"_s), u"tblPartneriDod"_s);
    m_partners->setIndexName(u"byNazev"_s);
    m_partners->setFilterCompiler(modules.context().filterCompiler);
    // Leaves inactive partners out of the list. It matters for the suppliers too, since
    // chosenPartner looks their code up in this dataset and returns 0 when it is not found.
    m_partners->setFilterText(u"JeNeaktivni=false"_s);
    m_partners->setFiltered(true);
    m_partners->setReadOnly(true);
    // Must exist before the grids are built, because the third one is bound to its materials
    // dataset.
    m_ordering = std::make_unique<SupplierOrdering>(modules);

    auto *layout = new QVBoxLayout(this);
    m_caption = new QLabel(this);
    m_caption->setObjectName(u"lblDodavatel"_s);
    layout->addWidget(m_caption);
    // All three grids share one layout, each with the same stretch, and showStep leaves at most
    // one visible, so the shown list takes the whole space.
    const auto grid = [&](core::data::Dataset &rows, const QString &name,
                          const std::vector<ui::kit::ListColumn> &columns) {
        auto *g = new ui::forms::DatasetGrid(rows, context.prompt, this);
        g->setObjectName(name);
        g->setColumns(columns, "stock::TfrmCisMat");
        g->setReadOnly(true);
        layout->addWidget(g, 1);
        return g;
    };
    m_supplierGrid = grid(*m_suppliers, u"SMDBGridMatDod"_s, supplierColumns);
    m_partnerGrid = grid(*m_partners, u"SMDBGridPartneri"_s, partnerColumns);
    m_materialGrid = grid(m_ordering->materials(), u"SMDBGridMatDodMat"_s, materialColumns);
    m_materialGrid->setTickable(true);
    // A double click does the same as OK. The materials are left out, as there a row is ticked and
    // not taken.
    for (ui::forms::DatasetGrid *choice : {m_supplierGrid, m_partnerGrid})
        connect(choice, &ui::forms::DatasetGrid::rowDoubleClicked, this,
                &SupplierPanel::takeSupplier);
    // The partners sort by four of their columns; every list's title click
    // points the finder at its column.
    new ui::forms::TitleSort(*m_partnerGrid, *m_partners,
                             ui::kit::ListSort({{u"Nazev"_s, u"byNazev"_s},
                                                {u"Kod"_s, u"byKod"_s},
                                                {u"KodABRA"_s, u"byKodABRA"_s},
                                                {u"Zkratka"_s, u"byZkratka"_s}}),
                             context.prompt);

    auto *find = new QHBoxLayout;
    m_finderLabel = new QLabel(tr("Kód"), this);
    m_finderLabel->setObjectName(u"lblFinderDod"_s);
    find->addWidget(m_finderLabel);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEditDod"_s);
    find->addWidget(m_finder);
    m_locate = new ui::forms::ListLocate(*m_finder, m_finderLabel, this);
    m_locate->setTakesFocus(false);
    for (ui::forms::DatasetGrid *list : {m_partnerGrid, m_supplierGrid, m_materialGrid})
        m_locate->follow(*list);
    auto *findButton = new QPushButton(tr("Najít"), this);
    findButton->setObjectName(u"btnNajitDod"_s);
    connect(findButton, &QPushButton::clicked, this, &SupplierPanel::findInList);
    find->addWidget(findButton);
    find->addStretch();
    layout->addLayout(find);

    auto *bar = new QHBoxLayout;
    // Returns the button so that those whose visibility depends on the step can be kept in
    // members. Najít and Zavřít are not kept, as they show whenever the panel does.
    const auto button = [&](const QString &name, const QString &caption,
                            void (SupplierPanel::*run)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, run);
        bar->addWidget(b);
        return b;
    };
    m_allPartners =
        button(u"btnVsichniDod"_s, tr("všichni dodavatelé"), &SupplierPanel::showAllPartners);
    m_ok = button(u"btnOKDod"_s, tr("OK"), &SupplierPanel::takeSupplier);
    m_allMaterials =
        button(u"btnVsechnyMat"_s, tr("všechny materiály"), &SupplierPanel::showAllMaterials);
    m_create =
        button(u"btnVytvoritObjDod"_s, tr("Vytvořit objednávku"), &SupplierPanel::createOrder);
    bar->addStretch();
    button(u"btnZavritDod"_s, tr("Zavřít"), &SupplierPanel::closePanel);
    layout->addLayout(bar);
    // Comes last because showStep touches the grids, the buttons, the caption and the finder,
    // which must all exist by now.
    showStep(Step::Hidden);
}

SupplierPanel::~SupplierPanel() = default;

QString SupplierPanel::caption() const
{
    return m_caption->text();
}

// Does not decide about m_allMaterials, nor about the caption of the materials step, which holds
// the partner's name; callers set both after this call. For Step::Partners it shows the partner
// grid and OK, and hides "všichni dodavatelé" and the order button.
void SupplierPanel::showStep(Step step)
{
    m_step = step;
    setVisible(step != Step::Hidden);
    const bool choosing = step == Step::Suppliers || step == Step::Partners;
    m_supplierGrid->setVisible(step == Step::Suppliers);
    m_partnerGrid->setVisible(step == Step::Partners);
    m_materialGrid->setVisible(step == Step::Materials);
    m_allPartners->setVisible(step == Step::Suppliers);
    m_ok->setVisible(choosing);
    m_create->setVisible(step == Step::Materials);
    if (choosing)
        m_caption->setText(tr("Výběr dodavatele"));
    // The code has a different field name in each list. Hidden has no entry and needs none, since
    // shownGrid then returns null and the finder is left as it was.
    static const QHash<Step, QString> codeFields{{Step::Suppliers, u"Partner"_s},
                                                 {Step::Partners, u"Kod"_s},
                                                 {Step::Materials, u"KodMat"_s}};
    if (ui::forms::DatasetGrid *shown = shownGrid())
        bindFinder(*shown, codeFields.value(step), tr("Kód"));
}

// Null while the panel is hidden, so callers must test the result.
ui::forms::DatasetGrid *SupplierPanel::shownGrid() const
{
    switch (m_step) {
    case Step::Suppliers: return m_supplierGrid;
    case Step::Partners: return m_partnerGrid;
    case Step::Materials: return m_materialGrid;
    case Step::Hidden: break;
    }
    return nullptr;
}

void SupplierPanel::bindFinder(ui::forms::DatasetGrid &grid, const QString &field,
                               const QString &label)
{
    m_locate->locateBy(grid.dataset(), field, label);
}

void SupplierPanel::findInList()
{
    if (ui::forms::DatasetGrid *shown = shownGrid())
        ui::forms::GridFindDialog::run(*shown, m_context.prompt, this);
}

// Forgets the earlier partner before anything can fail, then lists the suppliers of the
// catalogue's current material.
void SupplierPanel::start()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_partner = 0;
        // The dataset may still be open from an earlier start, and then it is refreshed to get
        // current rows.
        m_suppliers->isActive() ? m_suppliers->refresh() : m_suppliers->open();
        // A material without a row in MatDod goes straight to the list of partners, so the user
        // never faces an empty list of suppliers.
        if (m_suppliers->isEmpty()) {
            m_suppliers->close();
            showAllPartners();
            return;
        }
        m_suppliers->first();
        showStep(Step::Suppliers);
        // Hidden until a partner is taken, because showAllMaterials does nothing while m_partner
        // is 0.
        m_allMaterials->setVisible(false);
        m_supplierGrid->setFocus();
    });
}

// Reached from the button and from start when there are no suppliers. It handles its own errors,
// so both ways behave alike.
void SupplierPanel::showAllPartners()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_partners->isActive() ? m_partners->refresh() : m_partners->open();
        m_partners->first();
        showStep(Step::Partners);
        m_allMaterials->setVisible(false);
        m_partnerGrid->setFocus();
    });
}

// Returns the partner's code, or 0 when there is none to take. In the suppliers step it also moves
// m_partners: for a row with Partner 57 it locates Kod 57 there and returns 57, or 0 if that
// partner is not listed. takeSupplier relies on this move when it reads Nazev.
int SupplierPanel::chosenPartner() const
{
    if (m_step == Step::Suppliers && m_suppliers->isActive() && !m_suppliers->isEmpty()) {
        const int code = m_suppliers->field(u"Partner"_s).asInt();
        // The suppliers step can be reached without the partners ever being opened.
        if (!m_partners->isActive())
            m_partners->open();
        return m_partners->locate(u"Kod"_s, {code}) ? code : 0;
    }
    if (m_step == Step::Partners && m_partners->isActive() && !m_partners->isEmpty())
        return m_partners->field(u"Kod"_s).asInt();
    return 0;
}

void SupplierPanel::takeSupplier()
{
    bool below = false;
    // An error and a missing partner both end here with the step unchanged; the lambda has run
    // before m_partner is tested.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] {
                                          m_partner = chosenPartner();
                                          if (m_partner != 0)
                                              below = m_ordering->listBelowLimit(m_partner);
                                      })
        || m_partner == 0)
        return;
    // m_partner is already set, as showAllMaterials requires. That method asks for confirmation,
    // and a no leaves the user at the list of suppliers or partners.
    if (!below) {
        m_context.prompt.message(tr("Žadné podlimitní materiály u tohoto dodavatele!"));
        showAllMaterials();
        return;
    }
    // The list holds only materials below the limit, so the button that widens it to all is
    // offered now.
    showStep(Step::Materials);
    m_caption->setText(tr("Dodavatel: ") + m_partners->field(u"Nazev"_s).asString());
    m_allMaterials->setVisible(true);
    m_materialGrid->setFocus();
}

// Serves both the button in the materials step and a supplier with nothing below the limit; in the
// second case the materials may not be open yet.
void SupplierPanel::showAllMaterials()
{
    if (m_partner == 0
        || !m_context.prompt.confirm(tr("Chcete zrušit filtr a zobrazit všechny materiály?")))
        return;
    core::data::QueryDataset &materials = m_ordering->materials();
    // The ticks must be read before listAll replaces the rows. They are kept as codes, which can
    // be found again in the new list.
    const QStringList ticked =
        materials.isActive() ? m_materialGrid->tickedValues(u"KodMat"_s) : QStringList();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_ordering->listAll();
        // Old selection marks belong to the former rows, so they are cleared and set anew. With
        // ticks on A1 and B2 and only A1 in the new list, one tick remains.
        m_materialGrid->SelectedRows().clear();
        for (const QString &code : ticked)
            if (materials.locate(u"KodMat"_s, {code}))
                m_materialGrid->SelectedRows().select(materials.bookmark());
        // Finding the ticked rows moved the cursor, so the list is put back to its top.
        materials.first();
        showStep(Step::Materials);
        m_caption->setText(tr("Dodavatel: ") + m_partners->field(u"Nazev"_s).asString());
        m_allMaterials->setVisible(false);
        m_materialGrid->setFocus();
    });
}

// Nothing is written until the user has confirmed and the opened screen has answered true. Each
// earlier exit leaves the panel open with its ticks.
void SupplierPanel::createOrder()
{
    const QStringList ticked = m_ordering->materials().isActive()
        ? m_materialGrid->tickedValues(u"KodMat"_s)
        : QStringList();
    if (ticked.isEmpty()) {
        m_context.prompt.message(tr("Vyberte materiál!"));
        return;
    }
    if (!m_context.prompt.confirm(tr("Opravdu vytvořit objednávku?")))
        return;
    // In the list's order, as the grid shows them.
    QStringList codes;
    // The set only answers whether a code is ticked; the order comes from walking the list. Ticks
    // made as C, A over the list A, B, C give the codes A, C.
    const QSet<QString> chosen(ticked.begin(), ticked.end());
    core::data::QueryDataset &materials = m_ordering->materials();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (materials.first(); !materials.eof(); materials.next())
            if (chosen.contains(materials[u"KodMat"_s].asString()))
                codes << materials[u"KodMat"_s].asString();
    });
    // Calling an empty std::function throws, so the test allows a panel built without this
    // callback. It runs before the screen opens and gets the codes in list order.
    if (m_listMaterials)
        m_listMaterials(codes);
    // A copy, so the order goes to the partner confirmed here even if m_partner changes while the
    // screen is open.
    const int partner = m_partner;
    bool seriesTaken = false;
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { seriesTaken = m_screens.open(orderCommand); })
        || !seriesTaken)
        return;
    // On failure the error is shown and the panel stays as it is, so the user can try again with
    // the same ticks.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { m_ordering->createOrder(partner, codes); }))
        return;
    // The codes and the partner are already used, so the lists can close. Receivers of
    // orderCreated find the panel hidden and its datasets closed.
    closePanel();
    Q_EMIT orderCreated();
    m_context.prompt.message(tr("Objednávka byla vytvořena!"));
}

// Closes the materials as well, though SupplierOrdering owns them; createOrder then finds them
// inactive and treats that as no ticks.
void SupplierPanel::closePanel()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_suppliers->close();
        m_partners->close();
        m_ordering->materials().close();
    });
    // Outside the guarded block, so the panel hides and forgets the partner even when closing a
    // dataset fails.
    m_partner = 0;
    showStep(Step::Hidden);
}

} // namespace stock::cardtabs
