/*
 * Shows the partners of the current enquiry side by side, one column per slot, each with its own
 * dataset over the enquiry's rows. The constructor builds the datasets and columns once; setUp
 * then has to run whenever the enquiry or its partners change, as it decides which slots show and
 * filters each dataset to its partner. User actions go through the EnquiryPartners and
 * EnquiryPartnerRows rules, and markOffers repaints the choice and the best offers afterwards. The
 * slots share the header dataset fftPoptH, and moving in one grid aligns the others. Slots count
 * from 1, while the arrays behind them count from 0.
 */
#include "purchasing/forms/EnquiryPartnersPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/DeleteClearsField.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/forms/MaterialPicker.h"
#include "purchasing/requests/EnquiryPartnerRows.h"
#include "purchasing/requests/EnquiryPartners.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridFooter.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumns.h"

#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// QT_TRANSLATE_NOOP only marks a caption for translation; the text stays as written until the grid
// gets it together with the same context name in buildSlot. A null caption gives no title here.
const std::vector<ui::kit::ListColumn> partnerColumns = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Kód materiálu"), 12},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Množství"), 8},
    {u"NabCenaKc"_s, nullptr, 10},
    {u"SumCenaKcCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Celkem Kč"), 10},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Název"), 20},
    {u"DodKod"_s, nullptr, 10},
    {u"DodNazev"_s, nullptr, 14},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "MJ"), 4},
    {u"NabCenaCM"_s, nullptr, 10},
    {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Termín"), 10},
    {u"JeNeskl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Je neskladová"), 4},
    {u"Popis"_s, nullptr, 16},
    {u"NazevMat2Calc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Název 2"), 16},
    {u"JinyKodMatCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Jiný kód"), 12},
    {u"MnozstviCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Akt.množství"), 8},
    {u"MaxLimitCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Max.limit"), 8},
};

const QColor chosenColour(0, 255, 0);
const QColor bestColour(206, 255, 206);

// The one module all slots work on: its fftPoptH is the header they follow, and its fftPoptR
// decides whether they are read-only.
core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

// Tells which partner's grid the user entered.
class EnteredWatch : public QObject
{
public:
    EnteredWatch(QObject *parent, std::function<void()> entered)
        : QObject(parent)
        , m_entered(std::move(entered))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
            m_entered();
        // The event is only watched; returning true would swallow it, and the grid would get
        // neither the focus nor the click.
        return false;
    }

private:
    std::function<void()> m_entered;
};

// Changes the Window role alone, so markOffers can still read the untouched ToolTipBase from the
// same palette. The colour shows because buildSlot turns on the label's background fill.
void paint(QLabel *label, const QColor &colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, colour);
    label->setPalette(colours);
}

} // namespace

EnquiryPartnersPanel::EnquiryPartnersPanel(core::AppContext &context,
                                           const core::ScreenRegistry &screens, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_rules(
          std::make_unique<requests::EnquiryPartnerRows>(purchasingModule(context), context.prompt))
{
    setObjectName(u"PanelPartneri"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Held by a member as well as by the parent. Left to the parent alone, the grids would be
    // deleted in QWidget's destructor, after the datasets in m_rows that they refer to are already
    // gone.
    m_columns = std::make_unique<QWidget>(this);
    new QHBoxLayout(m_columns.get());
    m_columns->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_columns.get(), 1);
    core::data::DataModules &modules = ui::forms::dataModules(context);
    for (int slot = 1; slot <= slotCount; ++slot) {
        const QString number = QString::number(slot);
        auto &rows = m_rows[slot - 1];
        rows = std::make_unique<core::data::TableDataset>(
            context.connection, modules.context().table(u"PoptR"_s), u"tblPoptRpartner"_s + number);
        rows->setIndexName(u"byPartner"_s);
        rows->setFilterCompiler(modules.context().filterCompiler);
        // Ties the rows to the header by the enquiry number, so a slot sees only the current
        // enquiry. The partner is narrowed down later by the filter in setUp.
        rows->setMaster(&purchasingModule(context).fftPoptH, u"CisPopt"_s);
        // The row rules are attached before buildSlot connects the grid and the navigator, so they
        // are in place before the user can edit through either.
        m_rules->attach(*rows, slot);
        buildSlot(slot, m_columns.get());
    }
    auto *adding = new QVBoxLayout;
    // Slots 1 and 2 have no such button, so only the entries from the third on are filled; setUp
    // tests for null before it uses one.
    for (int slot = 3; slot <= slotCount; ++slot) {
        auto *add = new QPushButton(tr("Přidat partnera %1").arg(slot), this);
        add->setObjectName(u"btnAddPartner"_s + QString::number(slot));
        connect(add, &QPushButton::clicked, this, [this, slot] { addPartner(slot); });
        adding->addWidget(add);
        m_add[slot - 1] = add;
    }
    adding->addStretch();
    layout->addLayout(adding);
}

EnquiryPartnersPanel::~EnquiryPartnersPanel() = default;

// Builds one slot's column from top to bottom: heading with its two buttons, grid, navigator, and
// the slot's terms from the header. It is called once per slot, after that slot's dataset exists;
// showing, hiding and filling are left to setUp.
void EnquiryPartnersPanel::buildSlot(int slot, QWidget *columns)
{
    const QString number = QString::number(slot);
    core::data::TableDataset &rows = *m_rows[slot - 1];
    Slot &view = m_slots[slot - 1];
    view.column = new QWidget(columns);
    view.column->setObjectName(u"FramePartner"_s + number);
    columns->layout()->addWidget(view.column);
    auto *column = new QVBoxLayout(view.column);
    column->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    view.head = new QLabel(view.column);
    view.head->setObjectName(u"dbPartner"_s + number);
    view.head->setAutoFillBackground(true);
    auto *pick = new QToolButton(view.column);
    pick->setObjectName(u"btnPartner"_s + number);
    pick->setText(u"…"_s);
    auto *choose = new QPushButton(tr("Vybrat"), view.column);
    choose->setObjectName(u"btnVybrat"_s + number);
    connect(pick, &QToolButton::clicked, this, [this, slot] { pickSlotPartner(slot); });
    connect(choose, &QPushButton::clicked, this, [this, slot] { chooseSlot(slot); });
    head->addWidget(view.head, 1);
    head->addWidget(pick);
    head->addWidget(choose);
    column->addLayout(head);

    view.grid = new ui::forms::DatasetGrid(rows, m_context.prompt, view.column);
    view.grid->setObjectName(u"GridPartner"_s + number);
    view.grid->setColumns(partnerColumns, "purchasing::TfrmPoptavky");
    view.grid->setExOptions(view.grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter);
    // The footer: the partner's row count under the material, the sums of
    // the quantities and of the offer.
    ui::grid::GridColumns &footer = view.grid->columns();
    if (const int index = footer.indexOfField(u"KodMat"_s); index >= 0) {
        footer[index].footerType = ui::grid::FooterType::Count;
        footer[index].footerText = u"(%)"_s;
    }
    // Looked up by field name, and skipped when the grid has no such column, so a change to
    // partnerColumns cannot lead to a wrong index here.
    for (const QString &field : {u"Mnozstvi"_s, u"SumCenaKcCalc"_s})
        if (const int index = footer.indexOfField(field); index >= 0)
            footer[index].footerType = ui::grid::FooterType::Sum;
    // The summed columns on the info background.
    const int quantity = view.grid->columnOf(u"Mnozstvi"_s);
    const int total = view.grid->columnOf(u"SumCenaKcCalc"_s);
    const QColor info = view.grid->palette().color(QPalette::ToolTipBase);
    // Only the background of the two summed columns is answered; an empty QVariant leaves other
    // roles and columns to the grid.
    view.grid->setCellStyle([quantity, total, info](int, int column, int role) -> QVariant {
        if (role == Qt::BackgroundRole && (column == quantity || column == total))
            return info;
        return {};
    });
    // The material comes from the catalogue only, with the slot's offer.
    if (const int index = view.grid->columns().indexOfField(u"KodMat"_s); index >= 0) {
        // Typing is blocked and the "…" button opens pickMaterial instead, so that a change of
        // material goes through takeMaterial in the row rules.
        view.grid->columns()[index].designReadOnly = true;
        view.grid->columns()[index].ellipsisButton = true;
    }
    // The signal gives a column index only, so the field behind it is looked up at the time of the
    // click.
    connect(view.grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this, slot](int index) {
        if (m_slots[slot - 1].grid->columns()[index].fieldName == u"KodMat"_s)
            pickMaterial(slot);
    });
    // Watches both the grid and its viewport, because the focus goes to the grid itself while
    // mouse presses arrive at the viewport. With one of them alone, some ways of entering would
    // leave m_active on the former slot.
    auto *entered = new EnteredWatch(view.grid, [this, slot] { m_active = slot; });
    view.grid->installEventFilter(entered);
    view.grid->viewport()->installEventFilter(entered);
    connect(view.grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this, slot](int) { chooseSlot(slot); });
    column->addWidget(view.grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(rows, m_context.prompt, view.column);
    navigator->setObjectName(u"DBNavigatorPartner"_s + number);
    column->addWidget(navigator);
    core::data::TableDataset &header = purchasingModule(m_context).fftPoptH;
    // The terms are fields of the header, not of the partner's rows: slot 2 edits "PlatebPodmP2"
    // and "DopravaP2". They are therefore stored with the enquiry's header.
    auto *terms =
        new ui::forms::FieldForm(header,
                                 {{u"PlatebPodmP"_s + number, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Plat.podmínky")},
                                  {u"DopravaP"_s + number, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Způsob dopravy")}},
                                 "purchasing::TfrmPoptavky", m_context.prompt, view.column);
    if (QToolButton *transport = addPickerButton(terms, u"DopravaP"_s + number,
                                                 u"JvDBComboEditDoprava"_s + number, true))
        connect(transport, &QToolButton::clicked, this, [this, &header, number] {
            pickTransport(m_context, header, u"DopravaP"_s + number, this);
        });
    if (ui::forms::FieldEditor *transport = terms->editor(u"DopravaP"_s + number))
        DeleteClearsField::install(transport->editor(), header, u"DopravaP"_s + number,
                                   m_context.prompt);
    column->addWidget(terms);

    // Connected through the grid, which goes first.
    connect(&rows, &core::data::Dataset::currentChanged, view.grid, [this, slot] {
        // Aligning moves the other datasets, and their own currentChanged signals come back here.
        // The flag stops them from aligning in turn, which would otherwise go round between the
        // slots.
        if (m_aligning)
            return;
        m_aligning = true;
        std::vector<core::data::Dataset *> others;
        // The list holds the datasets of all slots, this one's and those of hidden slots included.
        for (const auto &other : m_rows)
            others.push_back(other.get());
        core::data::runShowingErrors(&m_context.prompt, [&] {
            requests::EnquiryPartnerRows::align(*m_rows[slot - 1], others);
        });
        // Cleared after runShowingErrors has returned; if it stayed set, later moves would no
        // longer align anything.
        m_aligning = false;
    });
    connect(&rows, &core::data::Dataset::storeWritten, view.grid, [this, slot](bool here) {
        if (here)
            rowsWritten(slot);
    });
}

ui::forms::DatasetGrid *EnquiryPartnersPanel::grid(int slot) const
{
    // isVisibleTo asks whether the column would show along with the panel, so a slot in use is
    // found even before the window itself is on screen. Null stands for a slot out of range or not
    // in use.
    if (slot < 1 || slot > slotCount || !m_slots[slot - 1].column->isVisibleTo(this))
        return nullptr;
    return m_slots[slot - 1].grid;
}

// Unlike grid(), this does no range check: slot must lie between 1 and slotCount. The dataset
// exists for an unused slot too, but setUp keeps it closed.
core::data::TableDataset &EnquiryPartnersPanel::rows(int slot) const
{
    return *m_rows[slot - 1];
}

QPushButton *EnquiryPartnersPanel::addButton(int slot) const
{
    return slot >= 3 && slot <= slotCount ? m_add[slot - 1] : nullptr;
}

// Brings the panel in line with the current enquiry. With three partners, slots 1 to 3 are shown
// and filtered, later ones are hidden and closed, and the button of the slot that addableSlot
// names appears. Each call makes slot 1 active again, also after a partner was picked or added.
void EnquiryPartnersPanel::setUp()
{
    m_active = 1;
    std::vector<requests::EnquiryPartners::Slot> slots;
    // 0 matches no slot, so no button shows if reading the partners fails. The slots then stay
    // empty too, and the panel hides itself.
    int addable = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const requests::EnquiryPartners partners(purchasingModule(m_context), m_context.prompt);
        slots = partners.slots();
        addable = partners.addableSlot();
    });
    setVisible(!slots.empty());
    for (int slot = 1; slot <= slotCount; ++slot) {
        core::data::TableDataset &rows = *m_rows[slot - 1];
        const bool shown = slot <= int(slots.size());
        m_slots[slot - 1].column->setVisible(shown);
        // Errors are caught slot by slot, so a failure in one partner's rows does not keep the
        // others from being set up.
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!shown) {
                if (rows.isActive())
                    rows.close();
                return;
            }
            // For the partner 17 this gives "Partner=17". Comparing it with the filter in force
            // tells whether the slot still shows the same partner.
            const QString filter = u"Partner="_s + QString::number(slots[slot - 1].partner);
            const bool same = rows.isActive() && rows.filterText() == filter && rows.isFiltered();
            // A row being entered stays while its enquiry does.
            if (same && rows.isEditing())
                return;
            // Reached while editing only when the partner changed or the filter was off: the
            // unfinished row belongs to the former view and is dropped before the filter moves.
            if (rows.isEditing())
                rows.cancel();
            if (!same) {
                rows.setFilterText(filter);
                rows.setFiltered(true);
            }
            // The slots follow the module's own row dataset, so they lock and unlock together with
            // the enquiry; the flag is written only when it differs.
            if (const bool readOnly = purchasingModule(m_context).fftPoptR.isReadOnly();
                rows.isReadOnly() != readOnly)
                rows.setReadOnly(readOnly);
            rows.isActive() ? rows.refresh() : rows.open();
        });
        // The totals are worked out after the rows were reread, since the footer would otherwise
        // still show the sums of the former rows.
        if (shown)
            m_slots[slot - 1].grid->CalculateTotals();
        if (m_add[slot - 1])
            m_add[slot - 1]->setVisible(slot == addable);
    }
    markOffers();
}

// Reads the partners afresh and repaints headings and footers without touching the rows. It can
// run after any change of price or choice. If reading fails, the headings stay as they were.
void EnquiryPartnersPanel::markOffers()
{
    std::vector<requests::EnquiryPartners::Slot> slots;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        slots = requests::EnquiryPartners(purchasingModule(m_context), m_context.prompt).slots();
    });
    // Every footer on the info background, the lowest offers' light green.
    for (const Slot &view : m_slots)
        ui::forms::GridFooter::of(*view.grid)
            .setColour(view.grid->palette().color(QPalette::ToolTipBase));
    for (const requests::EnquiryPartners::Slot &slot : slots) {
        const Slot &view = m_slots[slot.number - 1];
        // Partner 17 in slot 2 reads "2. [17] " followed by the name.
        view.head->setText(QString::number(slot.number) + u". ["_s + QString::number(slot.partner)
                           + u"] "_s + slot.name);
        // The other headings are painted too, so that the slot chosen before goes back to the
        // plain background.
        paint(view.head,
              slot.chosen ? chosenColour : view.head->palette().color(QPalette::ToolTipBase));
        if (slot.best)
            ui::forms::GridFooter::of(*view.grid).setColour(bestColour);
    }
}

// Runs after a slot's rows were written. The write may change which offer is lowest, so the
// markings are always renewed at the end.
void EnquiryPartnersPanel::rowsWritten(int slot)
{
    // Partner 1's copies and deletions reach the others' rows.
    if (slot == 1)
        for (int other = 2; other <= slotCount; ++other)
            if (core::data::TableDataset &rows = *m_rows[other - 1];
                rows.isActive() && !rows.isEditing())
                core::data::runShowingErrors(&m_context.prompt,
                                             [&rows, grid = m_slots[other - 1].grid] {
                                                 rows.refresh();
                                                 grid->CalculateTotals();
                                             });
    m_slots[slot - 1].grid->CalculateTotals();
    markOffers();
}

void EnquiryPartnersPanel::pickSlotPartner(int slot)
{
    m_active = slot;
    core::data::TableDataset &header = purchasingModule(m_context).fftPoptH;
    core::data::Dataset &partners =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
    const int current = header[u"Partner"_s + QString::number(slot)].asInt();
    // The picker opens on the slot's present partner, or on nothing while the slot holds a
    // placeholder. When open() returns false, or the partner list is closed or empty, the slot
    // stays as it is.
    if (!m_screens.open(u"TfrmPartneri"_s,
                        requests::EnquiryPartners::isPlaceholder(current)
                            ? QString()
                            : QString::number(current))
        || !partners.isActive() || partners.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The picked partner is the row on which the picker left the shared partner dataset.
        requests::EnquiryPartners(purchasingModule(m_context), m_context.prompt)
            .setSlotPartner(slot, partners[u"Kod"_s].asInt());
    });
    // A new partner means a new filter for the slot, so renewing the headings alone would not be
    // enough.
    setUp();
}

void EnquiryPartnersPanel::chooseSlot(int slot)
{
    m_active = slot;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        requests::EnquiryPartners(purchasingModule(m_context), m_context.prompt).choose(slot);
    });
    // The choice shows in the colour of the headings, so the datasets need no new set-up.
    markOffers();
}

void EnquiryPartnersPanel::addPartner(int slot)
{
    bool added = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        added = requests::EnquiryPartners(purchasingModule(m_context), m_context.prompt)
                    .addPartner(slot);
    });
    // Stays false when the rules refuse the partner or an error was shown; the panel is then left
    // untouched.
    if (added)
        setUp();
}

void EnquiryPartnersPanel::pickMaterial(int slot)
{
    m_active = slot;
    core::data::TableDataset &rows = *m_rows[slot - 1];
    // The free function is named with its namespace because the member of the same name hides it.
    // With no rows there is no current material to start from, so an empty value is passed.
    const QVariant chosen = purchasing::pickMaterial(
        m_context, m_screens, rows.isEmpty() ? QVariant() : rows[u"KodMat"_s].value());
    if (chosen.isNull())
        return;
    // The row rules get the slot along with the material, so that they can fill the row for that
    // slot's partner.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_rules->takeMaterial(rows, slot, chosen); });
}

} // namespace purchasing
