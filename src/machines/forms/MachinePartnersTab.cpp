/*
 * Shows the current machine's partners above two grids of invoice lines, and leads from a row to a
 * picker, an e-mail or another screen. The partners are TDM2's fftStrojePartneri, which this page
 * does not own; the two line cursors are its own and follow their masters, one the machine and the
 * other the selected partner. Showing the page opens the partners first and then the lines, while
 * hiding it closes the lines alone. Other screens are reached by key through the registry.
 */
#include "machines/forms/MachinePartnersTab.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/DesktopOpener.h"
#include "machines/card/MachinePartners.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

core::modules::TDM2 &tdm2(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

// These keys serve both for enabling the buttons and for opening the screens, and a click checks
// the registry again before it uses them.
const QString invoiceScreen = u"TfrmExtNakl"_s;
const QString maintenanceScreen = u"TfrmUdrzby"_s;

// Builds the columns of both line grids. The partner grid gets 23, with IDstroje and Dodavatel
// right after ICF. The machine grid gets 22: IDstroje is left out, and Dodavatel comes later,
// after UcetOprav.
std::vector<ui::kit::ListColumn> lineColumns(bool withPartner)
{
    // A free function has no class context for translation, so each text names it. It has to match
    // the context handed to setColumns in linesPage.
    std::vector<ui::kit::ListColumn> columns{
        {u"ICF"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Int.č.faktury"), 15}};
    if (withPartner) {
        columns.push_back({u"IDstroje"_s,
                           QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Evid.č.stroje"), 15});
        columns.push_back({u"Dodavatel"_s, nullptr, 10});
    }
    const std::vector<ui::kit::ListColumn> rest{
        {u"IDprof"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Druh údržby"), 15},
        {u"ProfPC"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "PC"), 6},
        {u"Castka"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Částka"), 12},
        {u"Popis"_s, nullptr, 30, {}, false},
        {u"CisObj"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Č.objednávky"), 10},
        {u"UcetOprav"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Účet oprav"), 8},
    };
    columns.insert(columns.end(), rest.begin(), rest.end());
    if (!withPartner)
        columns.push_back({u"Dodavatel"_s, nullptr, 10});
    columns.push_back({u"Datum"_s, nullptr, 10});
    columns.push_back(
        {u"NaklStred"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Nákl.středisko"), 10});
    // Eleven type and group columns of one width, without a caption of their own; their order here
    // is the order in the grid.
    for (const QString &type :
         {u"TypS1"_s, u"TypS2"_s, u"TypS3"_s, u"TypS4"_s, u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s,
          u"TypOpr4"_s, u"TypOpr5"_s, u"TypOpr6"_s, u"Skupina"_s})
        columns.push_back({type, nullptr, 8});
    columns.push_back(
        {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("machines::MachinePartnersTab", "Referent"), 8});
    return columns;
}

} // namespace

MachinePartnersTab::MachinePartnersTab(core::AppContext &context, core::ScreenRegistry &screens,
                                       core::services::DesktopOpener &opener, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_opener(&opener)
{
    setObjectName(u"MachinePartnersTab"_s);
    core::data::TableDataset &partners = tdm2(context).fftStrojePartneri;
    const core::schema::TableDef &invoiceLines = *core::schema::findTable(u"FEXTNR"_s);
    // Two cursors over the same table definition, so that each grid keeps its own position, order
    // and master.
    m_machineLines = std::make_unique<core::data::TableDataset>(context.connection, invoiceLines,
                                                                u"tblFEXTNRstroj"_s);
    m_machineLines->setIndexFieldNames(u"IDstroje;ICF"_s);
    // EvidCislo pairs with IDstroje, the leading index field. ICF has no partner in the master and
    // is left to order the lines within the machine.
    m_machineLines->setMaster(&tdm(context).fftStroje, u"EvidCislo"_s);
    m_machineLines->setReadOnly(true);
    m_partnerLines = std::make_unique<core::data::TableDataset>(context.connection, invoiceLines,
                                                                u"tblFEXTNRpartner"_s);
    m_partnerLines->setIndexFieldNames(u"IDstroje;Dodavatel"_s);
    // The fields pair by position: EvidCisloStroje with IDstroje, Kod with Dodavatel. With machine
    // S10 and partner P3 current, the lines are those holding both S10 and P3, and moving to
    // another partner changes the set.
    m_partnerLines->setMaster(&partners, u"EvidCisloStroje;Kod"_s);
    m_partnerLines->setReadOnly(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    m_grid = new ui::forms::DatasetGrid(partners, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid12"_s);
    m_grid->setColumns({{u"EvidCisloStroje"_s, QT_TR_NOOP("Evidenční číslo"), 15, {}, false},
                        {u"Kod"_s, QT_TR_NOOP("Kód"), 8},
                        {u"NazevLookUp"_s, QT_TR_NOOP("Název"), 30},
                        {u"UliceLookUp"_s, QT_TR_NOOP("Ulice"), 20},
                        {u"MestoLookUp"_s, QT_TR_NOOP("Město"), 15},
                        {u"PSCLookUp"_s, QT_TR_NOOP("PSČ"), 6},
                        {u"KontOsobaCalc"_s, QT_TR_NOOP("Kont.osoba"), 15},
                        {u"MailCalc"_s, QT_TR_NOOP("E-mail"), 20},
                        {u"MobilCalc"_s, QT_TR_NOOP("Mobil"), 12},
                        {u"TelCalc"_s, QT_TR_NOOP("Tel."), 12},
                        {u"wwwCalc"_s, QT_TR_NOOP("www"), 20},
                        {u"KodABRACalc"_s, QT_TR_NOOP("Vlastní kód"), 10}},
                       "machines::MachinePartnersTab");
    // The index is negative when the grid has no such column, and then no button is set.
    if (const int index = m_grid->columns().indexOfField(u"Kod"_s); index >= 0)
        m_grid->columns()[index].ellipsisButton = true;
    // Kod is the one column given a button here, so the handler does not ask which column was
    // pressed.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &MachinePartnersTab::SMDBGrid12EditButtonClick);
    connect(m_grid, &ui::forms::TSMDBGrid::cellClicked, this, &MachinePartnersTab::mailClicked);
    auto *left = new QVBoxLayout;
    left->addWidget(m_grid, 1);
    left->addWidget(new ui::forms::DatasetNavigator(partners, context.prompt, this));
    top->addLayout(left, 3);
    auto *note = new QVBoxLayout;
    note->addWidget(new QLabel(tr("Poznámka - zkrácená"), this));
    auto *memo = new ui::forms::FieldEditor(partners[u"PoznLookUp"_s], context.prompt, this);
    memo->setObjectName(u"DBMemo9"_s);
    // The note is a looked-up text of the partner, shown here without being editable.
    memo->setEnabled(false);
    note->addWidget(memo);
    top->addLayout(note, 1);
    column->addLayout(top, 1);

    m_lineTabs = new QTabWidget(this);
    m_lineTabs->setObjectName(u"PageControl8"_s);
    // Object names by position: first the invoice button, then the maintenance button, as
    // linesPage reads them.
    const char *const machineButtons[2] = {"LMDButton69", "LMDButton70"};
    const char *const partnerButtons[2] = {"LMDButton67", "LMDButton68"};
    m_lineTabs->addTab(linesPage(*m_machineLines, u"SMDBGrid18"_s, machineButtons),
                       tr("Faktury na externí náklady -> stroj"));
    m_lineTabs->addTab(linesPage(*m_partnerLines, u"SMDBGrid19"_s, partnerButtons),
                       tr("Faktury na externí náklady -> stroj a partner"));
    column->addWidget(m_lineTabs, 1);
}

// Members are destroyed before the QWidget base, which would otherwise delete the children last,
// when the line cursors were already gone. Direct children are enough, as each of them deletes its
// own; a recursive search would delete the inner widgets twice.
MachinePartnersTab::~MachinePartnersTab()
{
    // The grids go before the cursors they show.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

// Builds one sub-tab: the grid over the given lines and two buttons acting on its current row. The
// buttons keep a reference to the cursor, so it has to outlive the page; the destructor's order
// sees to that.
QWidget *MachinePartnersTab::linesPage(core::data::TableDataset &lines, const QString &gridName,
                                       const char *const buttons[2])
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *grid = new ui::forms::DatasetGrid(lines, m_context.prompt, page);
    grid->setObjectName(gridName);
    // The cursor's identity decides the column set: the partner's lines get the layout with
    // IDstroje and Dodavatel in front.
    grid->setColumns(lineColumns(&lines == m_partnerLines.get()), "machines::MachinePartnersTab");
    grid->setReadOnly(true);
    column->addWidget(grid, 1);
    auto *row = new QHBoxLayout;
    auto *invoice = new QPushButton(tr("Faktury na externí náklady"), page);
    invoice->setObjectName(QString::fromLatin1(buttons[0]));
    // Decided once, while the page is built, so a screen has to be registered before that to have
    // its button enabled.
    invoice->setEnabled(m_screens.contains(invoiceScreen));
    connect(invoice, &QPushButton::clicked, this, [this, &lines] { showInvoice(lines); });
    auto *maintenance = new QPushButton(tr("Údržby"), page);
    maintenance->setObjectName(QString::fromLatin1(buttons[1]));
    maintenance->setToolTip(tr("Odskok na podrobný zápis provedené údržby"));
    maintenance->setEnabled(m_screens.contains(maintenanceScreen));
    connect(maintenance, &QPushButton::clicked, this, [this, &lines] { showMaintenance(lines); });
    row->addWidget(invoice);
    row->addWidget(maintenance);
    row->addStretch(1);
    column->addLayout(row);
    return page;
}

void MachinePartnersTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &partners = tdm2(m_context).fftStrojePartneri;
        // The partners come first because m_partnerLines has them as its master. They may be open
        // already, and then they are left as they are.
        if (!partners.isActive())
            partners.open();
        // A further show event can find the lines still open; they are then read again, so changes
        // made meanwhile appear. An error in one step skips the steps after it.
        for (core::data::TableDataset *lines : {m_machineLines.get(), m_partnerLines.get()})
            lines->isActive() ? lines->refresh() : lines->open();
    });
}

void MachinePartnersTab::hideEvent(QHideEvent *event)
{
    // The partners stay open, since their dataset belongs to TDM2 and not to this page.
    m_machineLines->close();
    m_partnerLines->close();
    QWidget::hideEvent(event);
}

void MachinePartnersTab::SMDBGrid12EditButtonClick()
{
    core::data::TableDataset &partners = tdm2(m_context).fftStrojePartneri;
    core::data::Dataset &partnerList = tdm2(m_context).fftPartneri;
    // Without a current machine there is nothing to attach a partner to.
    if (!partners.isActive() || tdm(m_context).fftStroje.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The present code is handed to the picker as its key; a missing row or a null code gives
        // an empty key.
        const QString code = partners.isEmpty() || partners[u"Kod"_s].isNull()
            ? QString()
            : partners[u"Kod"_s].asString();
        // The picker answers through the current row of fftPartneri. When it returns false, or
        // that list is closed or empty, the machine's partners stay unchanged.
        if (!m_screens.open(u"TfrmPartneri"_s, code) || !partnerList.isActive()
            || partnerList.isEmpty())
            return;
        // With no partner yet a new row is begun; otherwise the current row's partner is replaced.
        // A row already being edited goes on without a second edit call.
        if (partners.isEmpty())
            partners.append();
        else if (!partners.isEditing())
            partners.edit();
        // Nothing is posted here: the row stays in editing, so the user can still save or cancel
        // it.
        partners[u"Kod"_s] = partnerList[u"Kod"_s].value();
    });
}

void MachinePartnersTab::mailClicked(int position)
{
    const ui::grid::GridColumns &columns = m_grid->columns();
    core::data::Dataset &partners = tdm2(m_context).fftStrojePartneri;
    // The range is tested before the column is indexed. The column is known by its field name and
    // not by a fixed position, so a changed column order does no harm.
    if (position < 0 || position >= columns.count()
        || columns[position].fieldName.compare(u"MailCalc"_s, Qt::CaseInsensitive) != 0
        || !partners.isActive() || partners.isEmpty())
        return;
    // An address that gives no usable link makes the click do nothing.
    const QUrl mail = card::MachinePartners::mailTo(partners[u"MailCalc"_s].asString());
    if (mail.isValid() && !mail.isEmpty())
        m_opener->openUrl(mail);
}

void MachinePartnersTab::showInvoice(core::data::TableDataset &lines)
{
    if (!lines.isActive() || lines.isEmpty() || !m_screens.contains(invoiceScreen))
        return;
    // The invoice number of the current line is the key for the screen; a line without one opens
    // nothing.
    const QString invoice = lines[u"ICF"_s].asString();
    if (!invoice.isEmpty())
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { m_screens.open(invoiceScreen, invoice); });
}

void MachinePartnersTab::showMaintenance(core::data::TableDataset &lines)
{
    core::modules::TDM &dm = tdm(m_context);
    // The right is loaded at each click, so a change of role or rights counts at once. It stands
    // last in the condition, so it is not loaded when there is no line or no such screen.
    if (!lines.isActive() || lines.isEmpty() || !m_screens.contains(maintenanceScreen)
        || !core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                .right(u"mniUdrzba"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Unlike the invoice, this screen gets no key. The record is found beforehand by moving
        // fftUdrzbyAll to the one belonging to the line, so locating has to come before opening;
        // when none is found, the screen stays closed.
        if (card::MachinePartners::locateMaintenance(dm.fftUdrzbyAll, lines))
            m_screens.open(maintenanceScreen);
    });
}

} // namespace machines
