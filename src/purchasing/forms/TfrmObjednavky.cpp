#include "purchasing/forms/TfrmObjednavky.h"

#include "purchasing/approval/ApprovalUser.h"
#include "purchasing/approval/OrderStateBoxes.h"
#include "purchasing/approval/SendForApproval.h"
#include "purchasing/forms/OrderApprovalTab.h"
#include "purchasing/forms/OrderFollowUpTools.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMzak.h"
#include "core/services/CurlSmtpSender.h"
#include "core/requests/InvoicePickerRequest.h"
#include "purchasing/orders/Installation.h"
#include "core/requests/MachinePickerRequest.h"
#include "purchasing/forms/DeleteClearsField.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/forms/MaterialPicker.h"
#include "purchasing/forms/PurchasingCodeLists.h"
#include "purchasing/forms/RichTextToolbar.h"
#include "purchasing/forms/StockRowPicker.h"
#include "purchasing/forms/TfrmTypyObj.h"
#include "purchasing/requests/OrderFromEnquiry.h"
#include "purchasing/orders/HeaderChoices.h"
#include "purchasing/orders/IssuerSignature.h"
#include "purchasing/orders/ListedOrdersRecalculation.h"
#include "purchasing/forms/DocumentMailer.h"
#include "purchasing/forms/PartnerDocumentPrint.h"
#include "purchasing/requests/DocumentMail.h"
#include "purchasing/orders/OrderMail.h"
#include "purchasing/orders/OrderContext.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "purchasing/orders/OrderTotals.h"
#include "purchasing/orders/RowPlannedPrice.h"
#include "purchasing/orders/TextRow.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/FieldEditorSpec.h"
#include "ui/widgets/ProcessRunner.h"
#include "ui/widgets/TAngleLabel.h"
#include "ui/widgets/RichTextField.h"
#include "ui/widgets/TMAPIMail.h"

#include <QApplication>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using ui::kit::ListColumn;
using Button = ui::forms::DatasetNavigator::Button;
using Entry = ui::forms::FieldForm::Entry;
using orders::Installation;
using orders::OrderStateDisplay;

const std::vector<ListColumn> rowColumns{
    {u"Por"_s, nullptr, 4},
    {u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kód materiálu"), 14},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Název"), 24},
    {u"DodKod"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Dod.kód"), 12},
    {u"DodNazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Dod.název"), 20},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Množství"), 8},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "MJ"), 5},
    {u"NabCenaKc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nab.cena Kč"), 10},
    {u"SumCenaKcCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Celkem Kč"), 10},
    {u"NabCenaCM"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nab.cena CM"), 10},
    {u"SumCenaCMCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Celkem CM"), 10},
    {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Termín"), 10},
    {u"JeNeskl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Je neskladová"), 5},
    {u"MnozPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Přij.množství"), 8},
    {u"KcPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Příjem Kč"), 10},
    {u"CMPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Příjem CM"), 10},
    {u"DatPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Datum příjmu"), 10},
    {u"CDokl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Č.příjemky"), 8},
    {u"Popis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Popis"), 20},
    {u"Ucet"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Účet"), 10},
};

// Units offered by the unit column besides its picker.
const QStringList unitChoices{u"balení"_s, u"cm"_s, u"g"_s, u"kg"_s,  u"krabice"_s,
                              u"ks"_s,     u"l"_s,  u"m"_s, u"pár"_s, u"t"_s};

QColor colourOf(OrderStateDisplay::Colour colour)
{
    switch (colour) {
    case OrderStateDisplay::Colour::Blue: return Qt::blue;
    case OrderStateDisplay::Colour::Green: return Qt::darkGreen;
    case OrderStateDisplay::Colour::Red: return Qt::red;
    case OrderStateDisplay::Colour::White: return Qt::white;
    case OrderStateDisplay::Colour::None: break;
    }
    return {};
}

// The declaration with the list's filter: the user's text always within the
// series filter of the opening (FiltrRadyObj), as a condition of its own so
// that no "or" of the user's reaches past it.
ui::kit::RegisterDeclaration declaration(core::AppContext &context, orders::OrderContext &values)
{
    core::modules::TDMobj &obj = ui::forms::dataModules(context).get<core::modules::TDMobj>();
    ui::kit::RegisterDeclaration d = orders::orderRegisterDeclaration(obj);
    d.list.filter.recordFilter = [&obj, &values](const QString &user) {
        obj.fftObjH.setFilterText(user.trimmed().isEmpty() ? values.FiltrRadyObj
                                                           : u"("_s + values.FiltrRadyObj
                                          + u") AND ("_s + user + u")"_s);
        obj.fftObjH.setFiltered(true);
    };
    return d;
}

} // namespace

TfrmObjednavky::TfrmObjednavky(core::AppContext &context, shell::Shell &shell,
                               orders::OrderContext &orders, approval::ApprovalMail &mail,
                               QWidget *owner)
    : RegisterWindow(declaration(context, orders), context, owner)
    , m_shell(shell)
    , m_orders(orders)
    , m_choices(std::make_unique<orders::HeaderChoices>(dm(), context.prompt))
    , m_mail(std::make_unique<ui::widgets::TMAPIMail>(mailProgram()))
    , m_approvalMail(mail)
{
    setWindowTitle(tr("Objednávky"));
    setMinimumSize(1006, 645);
    m_orders.JeVyberObj = false;
    openData();

    splitBelowTabs(buildLower());
    buildDetail();
    buildList();
    buildNote();
    layout()->addWidget(buildButtons());
    m_approvalTab =
        new OrderApprovalTab(*this, context, shell.screens, mail, [this] { DBEdit12Change(); });
    m_followUp = new OrderFollowUpTools(*this, *m_list, context, shell.screens,
                                        [this] { DBEdit12Change(); });
    // Documents come with their own feature.
    tabs()->setTabEnabled(behaviour().indexOfTab(orders::OrderTabs::Documents), false);
    applyOverrides(u"frmObjednavky"_s, u"feObjednavky"_s);

    core::modules::TDMobj &obj = dm();
    connect(&obj.fftObjH, &core::data::Dataset::currentChanged, this,
            &TfrmObjednavky::DBEdit12Change);
    connect(&obj.fftObjH, &core::data::Dataset::posted, this, &TfrmObjednavky::DBEdit12Change);
    connect(&obj.fftObjH, &core::data::Dataset::resetDone, this, &TfrmObjednavky::DBEdit12Change);
    connect(&obj.fftObjR, &core::data::Dataset::currentChanged, this,
            &TfrmObjednavky::receivedQuantityRule);
    DBEdit12Change();
    showTab(orders::OrderTabs::Detail);
}

TfrmObjednavky::~TfrmObjednavky()
{
    m_subscriptions.clear();
    // The shared cursors no longer reach the form while it goes.
    core::modules::TDMobj &obj = dm();
    disconnect(&obj.fftObjH, nullptr, this, nullptr);
    disconnect(&obj.fftObjR, nullptr, this, nullptr);
    // Children go after the form's own members: their signals no longer reach it.
    for (RichTextField *text : {m_textBefore, m_textAfter})
        if (text)
            disconnect(text, nullptr, this, nullptr);
    // The grids leave the shared cursors before their filter goes.
    releaseWidgets();
    m_list = nullptr;
    m_rows = nullptr;
    releaseList();
}

bool TfrmObjednavky::installation(orders::Installation installation) const
{
    return orders::isInstallation(ui::forms::dataModules(context()).get<core::modules::TDM>(),
                                  installation);
}

core::modules::TDMobj &TfrmObjednavky::dm() const
{
    return ui::forms::dataModules(context()).get<core::modules::TDMobj>();
}

void TfrmObjednavky::openData()
{
    core::modules::TDMobj &obj = dm();
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (obj.fftObjH.indexName() != u"byDefault"_s)
            obj.fftObjH.setIndexName(u"byDefault"_s);
        for (core::data::TableDataset *view :
             {&obj.fftObjH, &obj.fftObjR, &obj.fftSchvalObjF, &obj.nxObjUctyRady})
            if (!view->isActive())
                view->open();
    });
}

QToolButton *TfrmObjednavky::pickerButton(ui::forms::FieldForm *form, const QString &field,
                                          const QString &name, void (TfrmObjednavky::*pick)(),
                                          bool available)
{
    QToolButton *button = addPickerButton(form, field, name, available);
    if (button && pick)
        connect(button, &QToolButton::clicked, this, [this, pick] { (this->*pick)(); });
    return button;
}

void TfrmObjednavky::buildDetail()
{
    QWidget *page = this->page(orders::OrderTabs::Detail);
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    auto *columns = new QHBoxLayout(content);
    core::data::TableDataset &order = dm().fftObjH;
    core::Prompt &prompt = context().prompt;
    auto *numbers = new ui::forms::FieldForm(
        order,
        {Entry{u"CisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Objednávka č.")},
         Entry{u"PCisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Podnik.č.obj.")},
         Entry{u"CisPopt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Poptávka č.")},
         Entry{u"CisPozad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Požadavek č.")},
         Entry{u"CisZadanky"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Žádanka č.")},
         Entry{u"DatZadanky"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Datum žádanky")},
         Entry{u"SklDokH"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Č.příjemky")},
         Entry{u"Smlouva"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Č.smlouvy z nab.")},
         Entry{u"Partner"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "č.")},
         Entry{u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Název")},
         Entry{u"Ulice"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Ulice")},
         Entry{u"Mesto"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Město")},
         Entry{u"PSC"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "PSČ")},
         Entry{u"Zeme"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Země")},
         Entry{u"ICO"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "IČO")},
         Entry{u"Tel"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel.")},
         Entry{u"Mail"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "E-mail")},
         Entry{u"KontOsoba"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kont.osoba")}},
        "purchasing::TfrmObjednavky", prompt, content);
    auto *issue = new ui::forms::FieldForm(
        order,
        {Entry{u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vystavil")},
         Entry{u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vystaveno")},
         Entry{u"telVyst1"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel1 vyst.")},
         Entry{u"telVyst2"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel2 vyst.")},
         Entry{u"KdoPrezkum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Přezkoumal")},
         Entry{u"KdyPrezkum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kdy přezkum")},
         Entry{u"tePrezkum1"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel1 přezk.")},
         Entry{u"tePrezkum2"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tel2 přezk.")},
         Entry{u"Zapsal"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zapsal:")},
         Entry{u"SchvalitDo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Schválit do")},
         Entry{u"DatOdesl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Odeslána")},
         Entry{u"FormOdesl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Forma odeslání")},
         Entry{u"PlnitOd"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plnit od")},
         Entry{u"PlnitDo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plnit do")},
         Entry{u"DatKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Ukončena")},
         Entry{u"Termin"_s,
               QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Termín pro řádky obj.")},
         Entry{u"PlanDatumDodani"_s,
               QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plán.dodání")},
         Entry{u"KdyDleVzoru"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vzor?")}},
        "purchasing::TfrmObjednavky", prompt, content);
    auto *terms = new ui::forms::FieldForm(
        order,
        {Entry{u"PlatebPodm"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Plat.podmínky")},
         Entry{u"TypObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Typ objednávky")},
         Entry{u"JeCenaCM"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Je přednost.CM")},
         Entry{u"Mena"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Měna")},
         Entry{u"NabKurz"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nabídkový kurz")},
         Entry{u"Doprava"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Způsob dopravy")},
         Entry{u"DopravaLookUp"_s, nullptr},
         Entry{u"PorHlas"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hlášení:")},
         Entry{u"EvidCislo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Stroj:")},
         Entry{u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Středisko:")},
         Entry{u"PorPoh"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Pohyb nástroje:")},
         Entry{u"TypOperace"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Typ operace")},
         Entry{u"FazeReseniObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Fáze řešení")},
         Entry{u"ICF"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "ICF")},
         Entry{u"Priorita"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Priorita")},
         Entry{u"Skupina"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Skupina")},
         Entry{u"Projekt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Projekt")},
         Entry{u"PCisZak"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zakázka")},
         Entry{u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zkratka popisu :")}},
        "purchasing::TfrmObjednavky", prompt, content);
    // Numbers, the writer and the states are the rules' and the state boxes'.
    for (ui::forms::FieldForm *form : {numbers, issue, terms})
        for (const QString &field :
             {u"CisObj"_s, u"PCisObj"_s, u"CisPozad"_s, u"SklDokH"_s, u"Zapsal"_s, u"DatKon"_s,
              u"DatOdesl"_s, u"KdyDleVzoru"_s, u"DopravaLookUp"_s, u"Partner"_s, u"PorHlas"_s,
              u"CisPopt"_s, u"PorPoh"_s, u"ICF"_s})
            if (ui::forms::FieldEditor *editor = form->editor(field))
                editor->editor()->setEnabled(false);
    const core::ScreenRegistry &screens = m_shell.screens;
    pickerButton(numbers, u"Partner"_s, u"RxDBComboEdit4"_s, &TfrmObjednavky::pickPartner);
    // Enquiries, tool movements, cost centres and invoices open once their
    // screens are registered.
    pickerButton(numbers, u"CisPopt"_s, u"RxDBComboEdit3"_s, &TfrmObjednavky::pickEnquiry,
                 screens.contains(u"TfrmPoptavky"_s));
    pickerButton(terms, u"PorHlas"_s, u"RxDBComboEdit1"_s, &TfrmObjednavky::pickFailureReport,
                 screens.contains(u"TfrmHlaseniVyber"_s));
    pickerButton(terms, u"TypObj"_s, u"RxDBComboEdit2"_s, &TfrmObjednavky::pickOrderType);
    pickerButton(terms, u"PorPoh"_s, u"RxDBComboEdit5"_s, nullptr,
                 screens.contains(u"TfrmPohNastr"_s));
    pickerButton(terms, u"EvidCislo"_s, u"JvDBComboEdit1"_s, &TfrmObjednavky::pickMachine,
                 screens.contains(core::requests::machinePickerName));
    pickerButton(terms, u"Doprava"_s, u"JvDBComboEdit2"_s, &TfrmObjednavky::pickTransport);
    pickerButton(terms, u"TypOperace"_s, u"JvDBComboEdit3"_s, &TfrmObjednavky::pickOperationType);
    pickerButton(terms, u"FazeReseniObj"_s, u"JvDBComboEdit4"_s, &TfrmObjednavky::pickPhase);
    pickerButton(terms, u"NaklStred"_s, u"JvDBComboEdit5"_s, &TfrmObjednavky::pickCostCentre,
                 screens.contains(u"TfrmVyberNS"_s));
    pickerButton(terms, u"ICF"_s, u"JvDBComboEdit6"_s, &TfrmObjednavky::pickInvoice,
                 screens.contains(u"TfrmExtNakl"_s));
    pickerButton(terms, u"Priorita"_s, u"JvDBComboEdit7"_s, &TfrmObjednavky::pickPriority);
    pickerButton(terms, u"Skupina"_s, u"JvDBComboEdit8"_s, &TfrmObjednavky::pickGroup);
    pickerButton(terms, u"Projekt"_s, u"JvDBComboEdit9"_s, &TfrmObjednavky::pickProject);
    pickerButton(terms, u"PCisZak"_s, u"JvDBComboEdit10"_s, &TfrmObjednavky::jumpToJob);
    for (const QString &field : {u"PorHlas"_s, u"EvidCislo"_s, u"NaklStred"_s})
        if (ui::forms::FieldEditor *editor = terms->editor(field)) {
            editor->editor()->setEnabled(true);
            DeleteClearsField::install(editor->editor(), dm().fftObjH, field, context().prompt);
        }
    if (ui::forms::FieldEditor *issuer = issue->editor(u"KdoVyst"_s))
        for (QLabel *label : issue->findChildren<QLabel *>())
            if (label->buddy() == issuer) {
                label->setObjectName(u"Label9"_s);
                label->installEventFilter(this);
                m_issuerLabel = label;
            }
    for (const QString &field : {u"DatOdesl"_s, u"SchvalitDo"_s})
        if (ui::forms::FieldEditor *editor = issue->editor(field)) {
            editor->editor()->installEventFilter(this);
            m_dateExits.push_back(editor->editor());
        }
    const bool jobs = installation(Installation::JobLink);
    if (ui::forms::FieldEditor *job = terms->editor(u"PCisZak"_s))
        job->setVisible(jobs);

    auto *sums = new QGroupBox(tr("Suma"), content);
    sums->setObjectName(u"GroupBoxSuma"_s);
    auto *sumLayout = new QVBoxLayout(sums);
    sumLayout->addWidget(new ui::forms::FieldForm(
        order,
        {Entry{u"KcNab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "nab. cen")},
         Entry{u"KcPrum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "prům.cen")},
         Entry{u"KcPrij"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "z příjemek")},
         Entry{u"CMnab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "CM")},
         Entry{u"KcFakt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Fakturováno Kč")},
         Entry{u"ZbyvaFaktCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "ZbyvaFakt")},
         Entry{u"KcDohad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Dohad Kč")}},
        "purchasing::TfrmObjednavky", prompt, sums));
    auto *recalc = new QPushButton(tr("Přepočet"), sums);
    recalc->setObjectName(u"BitBtn3"_s);
    sumLayout->addWidget(recalc);
    connect(recalc, &QPushButton::clicked, this, &TfrmObjednavky::Prepocet);
    auto *right = new QVBoxLayout;
    right->addWidget(terms);
    right->addWidget(sums);
    auto *texts = new QVBoxLayout;
    texts->addWidget(buildTexts(content));
    columns->addWidget(numbers);
    columns->addWidget(issue);
    columns->addLayout(right);
    columns->addLayout(texts);
    scroll->setWidget(content);
    page->layout()->addWidget(scroll);
}

RichTextField *TfrmObjednavky::richEditor() const
{
    return m_richBar->target();
}

QWidget *TfrmObjednavky::buildTexts(QWidget *parent)
{
    core::data::TableDataset &order = dm().fftObjH;
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // The text toolbar works on the text last entered, "Text před" at first.
    m_richBar = new RichTextToolbar(order, box);
    column->addWidget(m_richBar);
    const auto text = [&](const QString &field, const char *caption) {
        column->addWidget(
            new QLabel(QCoreApplication::translate("purchasing::TfrmObjednavky", caption), box));
        auto *edit = new RichTextField(order, field, context().prompt, box);
        column->addWidget(edit);
        m_richBar->attach(edit);
        return edit;
    };
    m_textBefore = text(u"TxtPred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Text před"));
    m_textAfter = text(u"TxtPo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Text po"));
    // The printed texts are set in Times New Roman as they are selected.
    m_textBefore->setSelectionFamily(u"Times New Roman"_s,
                                     RichTextField::FamilyTrigger::MouseReleased);
    m_textAfter->setSelectionFamily(u"Times New Roman"_s,
                                    RichTextField::FamilyTrigger::SelectionChanged);
    m_richBar->use(m_textBefore);
    return box;
}

void TfrmObjednavky::buildList()
{
    m_list = masterGrid();
    m_list->setReadOnly(true);
    // The invoicing-totals installation sums the offered prices under the list.
    if (installation(Installation::InvoicingTotals)) {
        m_list->setExOptions(m_list->exOptions() | ui::forms::TSMDBGrid::eoShowFooter);
        if (const int index = m_list->columns().indexOfField(u"KcNab"_s); index >= 0)
            m_list->columns()[index].footerType = ui::grid::FooterType::Sum;
        for (ui::forms::DatasetNavigator *navigator : {m_full, m_reduced})
            if (navigator)
                connect(navigator->button(Button::Refresh), &QToolButton::clicked, m_list,
                        [this] { m_list->CalculateTotals(false); });
    }
    auto *recalc = new QAction(tr("Přepočet"), m_list);
    recalc->setObjectName(u"Pepoet1"_s);
    m_list->popupMenu()->addAction(recalc);
    connect(recalc, &QAction::triggered, this, &TfrmObjednavky::recalculateListed);
    listBarRow()->addStretch();
}

void TfrmObjednavky::buildNote()
{
    QWidget *page = this->page(orders::OrderTabs::Note);
    auto *note = new ui::forms::FieldEditor(dm().fftObjH[u"ZvlPozn"_s], context().prompt, page);
    note->setObjectName(u"DBMemo2"_s);
    page->layout()->addWidget(note);
}

QWidget *TfrmObjednavky::buildLower()
{
    core::modules::TDMobj &obj = dm();
    auto *lower = new QWidget(this);
    auto *column = new QVBoxLayout(lower);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QWidget(lower);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_full = new ui::forms::DatasetNavigator(obj.fftObjH, context().prompt, bar);
    m_full->setObjectName(u"DBNavigatorFull"_s);
    m_reduced = new ui::forms::DatasetNavigator(obj.fftObjH, context().prompt, bar);
    m_reduced->setObjectName(u"DBNavigatorRed"_s);
    m_reduced->hide();
    row->addWidget(m_full);
    row->addWidget(m_reduced);
    m_stateLabel = new ui::widgets::TAngleLabel(bar);
    m_stateLabel->setObjectName(u"lblStav"_s);
    QFont big = m_stateLabel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    m_stateLabel->setFont(big);
    m_stateLabel->hide();
    row->addWidget(m_stateLabel);
    row->addStretch();
    column->addWidget(bar);
    for (ui::forms::DatasetNavigator *navigator : {m_full, m_reduced})
        if (QToolButton *insert = navigator->button(Button::Insert))
            connect(insert, &QToolButton::clicked, this, &TfrmObjednavky::navigatorInsert);
    // Moving to another order shows its last row.
    for (ui::forms::DatasetNavigator *navigator : {m_full, m_reduced})
        for (const Button move : {Button::First, Button::Prior, Button::Next, Button::Last})
            if (QToolButton *b = navigator->button(move))
                connect(b, &QToolButton::clicked, this, [this, &obj] {
                    core::data::runShowingErrors(&context().prompt, [&obj] {
                        if (obj.fftObjR.isActive())
                            obj.fftObjR.last();
                    });
                });

    m_rows = new ui::forms::DatasetGrid(obj.fftObjR, context().prompt, lower);
    m_rows->setObjectName(u"SMDBGrid2"_s);
    m_rows->setColumns(rowColumns, "purchasing::TfrmObjednavky");
    ui::grid::GridColumns &columns = m_rows->columns();
    for (const QString &field : {u"KodMat"_s, u"Jednotka"_s})
        if (const int index = columns.indexOfField(field); index >= 0)
            columns[index].ellipsisButton = true;
    for (const QString &field : {u"SumCenaKcCalc"_s, u"SumCenaCMCalc"_s, u"MnozPrij"_s, u"KcPrij"_s,
                                 u"CMPrij"_s, u"DatPrij"_s, u"CDokl"_s})
        if (const int index = columns.indexOfField(field); index >= 0)
            columns[index].readOnly = true;
    connect(m_rows, &ui::forms::TSMDBGrid::editButtonClicked, this, &TfrmObjednavky::pickRowCell);
    // The accounts of the current series' cost centre.
    if (const int account = m_rows->columnOf(u"Ucet"_s); account >= 0) {
        auto *accounts =
            new ui::forms::LookupDelegate(ui::kit::FieldEditorSpec::of(obj.fftObjR[u"Ucet"_s]),
                                          obj.nxObjUctyRady, u"Ucet"_s, u"Nazev"_s, m_rows);
        accounts->setObjectName(u"DBLookupComboBox1"_s);
        m_rows->setItemDelegateForColumn(account, accounts);
    }
    // The unit is picked from its list or from the usual units.
    if (const int unit = m_rows->columnOf(u"Jednotka"_s); unit >= 0)
        m_rows->setItemDelegateForColumn(
            unit, new ui::forms::PickListDelegate(obj.fftObjR[u"Jednotka"_s], unitChoices, m_rows));
    column->addWidget(m_rows);
    m_rowsNavigator = new ui::forms::DatasetNavigator(obj.fftObjR, context().prompt, lower);
    m_rowsNavigator->setObjectName(u"DBNavigator2"_s);
    auto *rowBar = new QHBoxLayout;
    rowBar->addWidget(m_rowsNavigator);
    QPushButton *pickers = rowPickersButton(context(), m_shell.screens,
                                            requests::DocumentRowPickers::Document::Order, lower);
    addStockRowPicker(pickers, context(), m_shell.screens);
    rowBar->addWidget(pickers);
    rowBar->addStretch();
    column->addLayout(rowBar);
    return lower;
}

QWidget *TfrmObjednavky::buildButtons()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [bar, row](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, bar);
        b->setObjectName(name);
        row->addWidget(b);
        return b;
    };
    QPushButton *close = button(u"btnZavrit"_s, tr("Zavřít"));
    QPushButton *ok = button(u"BitBtn1"_s, tr("OK"));
    m_mailButton = button(u"btnMail"_s, tr("Mail"));
    QPushButton *print = button(u"btnTisk"_s, tr("Tisk"));
    m_template = button(u"btnSablona"_s, tr("Šablona"));
    m_send = button(u"btnPoslatKeSchvaleni"_s, tr("Poslat ke schválení"));
    m_copy = button(u"btnKopie"_s, tr("Kopie obj."));
    m_text = button(u"btnTxt"_s, tr("Txt"));
    QPushButton *more = button(u"btnViceRadku"_s, tr("více řádků"));
    row->addStretch();
    // The state boxes act on a click only, after their question.
    m_finished = new QCheckBox(tr("Ukončena"), bar);
    m_finished->setObjectName(u"DBCheckBox1"_s);
    m_sent = new QCheckBox(tr("Odeslána"), bar);
    m_sent->setObjectName(u"DBCheckBox3"_s);
    row->addWidget(m_finished);
    row->addWidget(m_sent);
    connect(m_finished, &QCheckBox::clicked, this, &TfrmObjednavky::DBCheckBox1MouseUp);
    connect(m_sent, &QCheckBox::clicked, this, &TfrmObjednavky::DBCheckBox3MouseUp);
    // More rows come with their own feature: the button stays off until then.
    more->setEnabled(false);
    connect(close, &QPushButton::clicked, this, &TfrmObjednavky::reject);
    connect(ok, &QPushButton::clicked, this, &TfrmObjednavky::accept);
    connect(m_send, &QPushButton::clicked, this, &TfrmObjednavky::PoslatKeSchvaleni);
    connect(m_text, &QPushButton::clicked, this, &TfrmObjednavky::addTextRow);
    // "Mail" opens its menu after storing what is typed.
    auto *mailMenu = new QMenu(m_mailButton);
    mailMenu->setObjectName(u"PopupMenuMail"_s);
    QAction *withCopy = mailMenu->addAction(tr("s přílohou"));
    withCopy->setObjectName(u"splohou1"_s);
    QAction *plain = mailMenu->addAction(tr("bez přílohy"));
    plain->setObjectName(u"bezplohy1"_s);
    QAction *client = mailMenu->addAction(tr("Mail klient"));
    client->setObjectName(u"Mailklient1"_s);
    m_mailButton->setMenu(mailMenu);
    connect(mailMenu, &QMenu::aboutToShow, this, &TfrmObjednavky::storePendingEdits);
    connect(withCopy, &QAction::triggered, this, [this] { ZaslatMail(true); });
    connect(plain, &QAction::triggered, this, [this] { ZaslatMail(false); });
    connect(client, &QAction::triggered, this, &TfrmObjednavky::Mailklient1Click);
    // "Tisk" offers the order's print after storing what is typed.
    auto *printMenu = new QMenu(print);
    printMenu->setObjectName(u"PopupMenuTisk"_s);
    QAction *orderPrint = printMenu->addAction(tr("Objednávka"));
    orderPrint->setObjectName(u"Objednvka1"_s);
    connect(orderPrint, &QAction::triggered, this, &TfrmObjednavky::Objednvka1Click);
    connect(printMenu, &QMenu::aboutToShow, this, &TfrmObjednavky::storePendingEdits);
    print->setMenu(printMenu);
    print->setEnabled(reporting::printsOf(context()) != nullptr);
    // "Šablona": the order's own layout edited, or the built-in one back.
    auto *templateMenu = new QMenu(m_template);
    templateMenu->setObjectName(u"PopupMenu1"_s);
    QAction *editTemplate = templateMenu->addAction(tr("Editace vlastní šablony Objednávky"));
    editTemplate->setObjectName(u"Editacevlastnablonyobjednvky1"_s);
    connect(editTemplate, &QAction::triggered, this, [this] {
        PartnerDocumentPrint(context(), PartnerDocumentPrint::Kind::Order).editTemplate();
    });
    QAction *resetTemplate = templateMenu->addAction(tr("Nastavit zpět původní šablonu"));
    resetTemplate->setObjectName(u"Nastavitzptpvodnablonupracovnhopkazu1"_s);
    connect(resetTemplate, &QAction::triggered, this, [this] {
        PartnerDocumentPrint(context(), PartnerDocumentPrint::Kind::Order)
            .resetTemplate(tr("Chcete opravdu nastavit zpět původní šablonu objednávky?"));
    });
    connect(templateMenu, &QMenu::aboutToShow, this, &TfrmObjednavky::storePendingEdits);
    m_template->setMenu(templateMenu);
    return bar;
}

void TfrmObjednavky::storePendingEdits()
{
    core::modules::TDMobj &obj = dm();
    core::data::runShowingErrors(&context().prompt, [&obj] {
        for (core::data::TableDataset *table : {&obj.fftObjH, &obj.fftObjR})
            if (table->isActive() && table->state() != core::data::Dataset::State::Browse)
                table->post();
    });
}

QString TfrmObjednavky::orderCopy()
{
    core::modules::TDMobj &obj = dm();
    PartnerDocumentPrint print(context(), PartnerDocumentPrint::Kind::Order);
    return printedCopy(
        context(), print, obj.fftObjH[u"CisObj"_s].asLargeInt(),
        requests::DocumentMail::pdfName(obj.fftObjH[u"PCisObj"_s].asString(),
                                        obj.fftObjH[u"ZkratkaPartnerLookUp"_s].asString()));
}

void TfrmObjednavky::Objednvka1Click()
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty() || obj.fftObjH[u"CisObj"_s].isNull())
        return;
    const qint64 order = obj.fftObjH[u"CisObj"_s].asLargeInt();
    bool printed = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        printed = PartnerDocumentPrint(context(), PartnerDocumentPrint::Kind::Order).print(order);
    });
    if (printed && m_orders.JeObjZHlaseni)
        m_orders.JeObjVytistena = true;
}

void TfrmObjednavky::ZaslatMail(bool vPriloha)
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty())
        return;
    core::services::CurlSmtpSender sender;
    orders::OrderMail mail(context().connection, context().clock, context().prompt, sender,
                           context().registry.value(u"SMTP/CAFile"_s).toString());
    core::data::runShowingErrors(&context().prompt, [&] {
        core::services::WaitCursor wait;
        const QString pdf = vPriloha ? orderCopy() : QString();
        if (vPriloha && pdf.isEmpty())
            return;
        const orders::OrderMail::Channel channel = mail.channel();
        if (channel == orders::OrderMail::Channel::Smtp) {
            wait.restore();
            mail.sendBySmtp(obj.fftObjH, pdf);
        } else {
            const orders::OrderMail::Letter letter = mail.letter(
                obj.fftObjH,
                ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode(),
                channel);
            if (channel == orders::OrderMail::Channel::Mapi) {
                handOver(*m_mail, letter, pdf);
            } else {
                wait.restore();
                if (!pdf.isEmpty())
                    context().prompt.message(tr("Přílohu vložte do mailu ručně z umístění:")
                                             + u"\n\r"_s + QDir::toNativeSeparators(pdf));
                QDesktopServices::openUrl(orders::OrderMail::mailtoLink(letter));
            }
        }
        if (installation(Installation::CloseMail))
            orders::OrderMail::markSent(obj.fftObjH, loggedFullName(), context().clock.today());
    });
    DBEdit12Change();
}

void TfrmObjednavky::Mailklient1Click()
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty())
        return;
    core::services::CurlSmtpSender sender;
    orders::OrderMail mail(context().connection, context().clock, context().prompt, sender, {});
    core::data::runShowingErrors(&context().prompt, [&] {
        core::services::WaitCursor wait;
        const QString pdf = orderCopy();
        if (pdf.isEmpty())
            return;
        // Always through the mail program, to the partner or to the
        // placeholder the user overwrites.
        orders::OrderMail::Letter letter = mail.letter(
            obj.fftObjH,
            ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode(),
            orders::OrderMail::Channel::Mapi);
        if (obj.fftObjH[u"Mail"_s].asString().trimmed().isEmpty())
            letter.recipients = {mail.channelAddress(
                context().registry.value(u"Purchasing/MailClientPlaceholder"_s).toString(),
                orders::OrderMail::Channel::Mapi)};
        handOver(*m_mail, letter, pdf);
        if (installation(Installation::StockRelease) || installation(Installation::InvoiceAmount))
            orders::OrderMail::markSent(obj.fftObjH, loggedFullName(), context().clock.today());
    });
    DBEdit12Change();
}

void TfrmObjednavky::addTextRow()
{
    core::modules::TDMobj &obj = dm();
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty()
        || !OrderStateDisplay::flagsOf(obj.fftObjH).hasPartner)
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] { orders::appendTextRow(obj.fftObjR); });
}

bool TfrmObjednavky::userIssuesInSeries() const
{
    const int user = ui::forms::dataModules(context()).get<core::modules::TDM>().loggedUserCode();
    return context()
               .connection
               .scalar(u"SELECT COUNT(*) FROM UisRadyObj WHERE IDradyObj = ? AND Uzivatel = ? "
                       u"AND JeVyst = ?"_s,
                       {m_orders.AktRadaObj(), user, true})
               .toInt()
        > 0;
}

void TfrmObjednavky::DBEdit12Change()
{
    if (m_closing)
        return;
    core::modules::TDMobj &obj = dm();
    const bool korvel = installation(Installation::Korvel);
    OrderStateDisplay::Flags flags = OrderStateDisplay::flagsOf(obj.fftObjH);
    flags.editableAfterApproval = m_editableAfterApproval != 0 && obj.fftObjH.isActive()
        && !obj.fftObjH.isEmpty()
        && obj.fftObjH[u"CisObj"_s].asLargeInt() == m_editableAfterApproval;
    m_state = OrderStateDisplay::of(flags, korvel);
    const bool locked = m_state.locked;
    tabs()->setTabEnabled(behaviour().indexOfTab(orders::OrderTabs::Detail), !locked);
    page(orders::OrderTabs::Detail)->setEnabled(!locked);
    m_orders.LzeEditRadky = !locked;
    m_rows->setReadOnly(locked || obj.fftObjR.isReadOnly());
    m_rows->setEnabled(m_state.rowsEnabled);
    m_rowsNavigator->setEnabled(m_state.rowsEnabled && !locked);
    m_full->setVisible(!locked);
    m_reduced->setVisible(locked);
    if (m_state.afterApproval)
        m_full->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                   Button::Edit, Button::Post, Button::Cancel, Button::Refresh});
    else
        m_full->setVisibleButtons({std::begin(ui::kit::NavigatorActions::allButtons),
                                   std::end(ui::kit::NavigatorActions::allButtons)});
    if (locked) {
        if (userIssuesInSeries())
            m_reduced->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                          Button::Insert, Button::Post, Button::Refresh});
        else
            m_reduced->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                          Button::Post, Button::Refresh});
    }
    m_stateLabel->setVisible(!m_state.label.isEmpty());
    m_stateLabel->setText(m_state.label);
    QPalette palette = m_stateLabel->palette();
    palette.setColor(QPalette::WindowText, colourOf(m_state.colour));
    m_stateLabel->setPalette(palette);
    // The series buttons follow the series and the state; the features behind
    // them come later, so they stay off for now.
    const bool series = m_orders.seriesButtons == orders::OrderContext::SeriesButtons::Enabled;
    for (QPushButton *b : {m_send, m_mailButton, m_copy, m_template})
        b->setVisible(m_orders.seriesButtons != orders::OrderContext::SeriesButtons::Hidden);
    m_send->setProperty("allowed", series && m_state.sendEnabled);
    m_mailButton->setProperty("allowed", series && m_state.mailEnabled);
    m_copy->setProperty("allowed", series);
    m_template->setProperty("allowed", series);
    m_text->setProperty("allowed", m_state.textEnabled);
    m_copy->setEnabled(false);
    m_template->setEnabled(series && reporting::printsOf(context()) != nullptr);
    m_send->setEnabled(series && m_state.sendEnabled);
    m_mailButton->setEnabled(series && m_state.mailEnabled);
    m_text->setEnabled(m_state.textEnabled && !obj.fftObjR.isReadOnly());
    const bool onOrder = obj.fftObjH.isActive() && !obj.fftObjH.isEmpty();
    m_finished->setChecked(onOrder && obj.fftObjH[u"JeKon"_s].asBool());
    m_sent->setChecked(onOrder && obj.fftObjH[u"JeOdeslano"_s].asBool());
    for (QCheckBox *box : {m_finished, m_sent})
        box->setEnabled(onOrder && !obj.fftObjH.isReadOnly());
    // "Poznámka" in capitals while the order carries a special note.
    const int note = behaviour().indexOfTab(orders::OrderTabs::Note);
    const bool hasNote = obj.fftObjH.isActive() && !obj.fftObjH.isEmpty()
        && !obj.fftObjH[u"ZvlPozn"_s].asString().trimmed().isEmpty();
    const QString caption = tr("Poznámka");
    tabs()->setTabText(note, hasNote ? caption.toUpper() : caption.toLower());
    tabs()->tabBar()->setTabTextColor(note, hasNote ? QColor(Qt::red) : QColor());
    if (m_followUp)
        m_followUp->refresh();
}

void TfrmObjednavky::receivedQuantityRule()
{
    if (!m_rows)
        return;
    core::data::TableDataset &rows = dm().fftObjR;
    const int index = m_rows->columns().indexOfField(u"MnozPrij"_s);
    if (index < 0 || !rows.isActive() || rows.isEmpty())
        return;
    // A non-stock row's received quantity is typed; stock rows get theirs
    // from the receipts (in the stock-release installation only catalogue
    // materials do).
    bool editable = rows[u"JeNeskl"_s].asBool();
    if (installation(Installation::StockRelease))
        editable = !rows[u"JeZMatCis"_s].asBool() || rows[u"JeNeskl"_s].asBool();
    m_rows->columns()[index].readOnly = !editable;
}

void TfrmObjednavky::seriesTaken()
{
    if (!m_orders.caption.isEmpty())
        setWindowTitle(m_orders.caption);
    // The account list follows the series' cost centre.
    core::modules::TDMobj &obj = dm();
    core::data::runShowingErrors(&context().prompt, [&obj] {
        obj.nxObjUctyRady.isActive() ? obj.nxObjUctyRady.refresh() : obj.nxObjUctyRady.open();
    });
    if (m_list && m_list->hasExOption(ui::forms::TSMDBGrid::eoShowFooter))
        m_list->CalculateTotals(false);
    if (m_list && !m_list->filterBar().FilterIsEmpty())
        m_list->ClearFilter();
    DBEdit12Change();
}

void TfrmObjednavky::opened(const core::ScreenCall &call)
{
    // A change after approval holds for the opening that asked for it only.
    m_editableAfterApproval = std::exchange(m_orders.editAfterApproval, 0);
    if (call.fromMenu) {
        seriesTaken();
        core::modules::TDMobj &obj = dm();
        core::data::runShowingErrors(&context().prompt, [&obj] {
            obj.fftObjH.last();
            obj.fftObjR.last();
        });
    } else if (!call.argument.isEmpty()) {
        // Another screen opens one order ("[CisObj] = 12").
        core::modules::TDMobj &obj = dm();
        core::data::runShowingErrors(&context().prompt, [&] {
            obj.fftObjH.setFilterText(call.argument);
            obj.fftObjH.setFiltered(true);
        });
        showTab(orders::OrderTabs::Detail);
    }
    // The user's entry filter applies unless the list holds exactly one order.
    core::ScreenCall entry = call;
    core::modules::TDMobj &obj = dm();
    if (m_orders.JeVyberObj || (obj.fftObjH.isActive() && obj.fftObjH.recordCount() == 1))
        entry.fromMenu = false;
    RegisterWindow::opened(entry);
    DBEdit12Change();
}

void TfrmObjednavky::navigatorInsert()
{
    core::data::TableDataset &order = dm().fftObjH;
    if (order.state() != core::data::Dataset::State::Insert)
        return;
    // A lit list filter first gives way to the series filter; the unchanged
    // new order goes with it and a new one takes its place.
    if (filter() && filter()->lit()) {
        core::data::runShowingErrors(&context().prompt, [&] {
            order.cancel();
            if (m_list && !m_list->filterBar().FilterIsEmpty())
                m_list->ClearFilter();
            filter()->drop(true);
            order.setFilterOptions({});
            order.setFilterText(m_orders.FiltrRadyObj);
            order.setFiltered(true);
            order.append();
        });
    }
    if (installation(Installation::InvoiceAmount) && m_orders.PartnerRadyObj > 0) {
        core::modules::TDM2 &dm2 = ui::forms::dataModules(context()).get<core::modules::TDM2>();
        core::data::runShowingErrors(&context().prompt, [&] {
            dm2.fftPartneri.isActive() ? dm2.fftPartneri.refresh() : dm2.fftPartneri.open();
            if (dm2.fftPartneri.locate(u"Kod"_s, {m_orders.PartnerRadyObj}))
                m_choices->takePartner(dm2.fftPartneri);
        });
        return;
    }
    if (!installation(Installation::NoPartnerPrompt))
        pickPartner();
}

void TfrmObjednavky::pickPartner()
{
    core::data::TableDataset &order = dm().fftObjH;
    core::modules::TDM2 &dm2 = ui::forms::dataModules(context()).get<core::modules::TDM2>();
    const QString partner =
        order.isActive() && !order.isEmpty() ? order[u"Partner"_s].asString() : QString();
    if (!m_shell.screens.open(u"TfrmPartneri"_s, partner))
        return;
    bool evaluate = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_choices->takePartner(dm2.fftPartneri);
        evaluate = m_choices->askEvaluation(dm2.fftPartneri);
    });
    if (evaluate && m_shell.screens.contains(u"TfrmPartHod"_s))
        m_shell.screens.open(u"TfrmPartHod"_s, dm2.fftPartneri[u"Kod"_s].asString());
    DBEdit12Change();
}

void TfrmObjednavky::pickFailureReport()
{
    if (!m_shell.screens.open(u"TfrmHlaseniVyber"_s))
        return;
    core::data::TableDataset &reports =
        ui::forms::dataModules(context()).get<core::modules::TDMdiag>().fftHlaseniAll;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (reports.isActive() && !reports.isEmpty())
            m_choices->takeFailureReport(reports[u"PorHlas"_s].asLargeInt());
    });
}

bool TfrmObjednavky::pickCode(core::data::TableDataset &list,
                              const ui::forms::CodeListDialog::Definition &definition,
                              const QString &headerField, bool described)
{
    core::data::TableDataset &order = dm().fftObjH;
    if (!core::data::runShowingErrors(&context().prompt,
                                      [&list] { list.isActive() ? list.refresh() : list.open(); }))
        return false;
    std::unique_ptr<ui::forms::CodeListDialog> picker;
    if (described)
        picker = std::make_unique<DescribedCodeList>(list, definition, context().prompt, this);
    else
        picker =
            std::make_unique<ui::forms::CodeListDialog>(list, definition, context().prompt, this);
    picker->positionOn(order.isEmpty() ? QVariant() : order[headerField].value());
    return picker->exec() == QDialog::Accepted && !list.isEmpty();
}

void TfrmObjednavky::pickCostCentre()
{
    core::data::TableDataset &order = dm().fftObjH;
    if (order.isEmpty() || order.isReadOnly() || !m_shell.screens.open(u"TfrmVyberNS"_s))
        return;
    const core::data::TableDataset &centres =
        ui::forms::dataModules(context()).get<core::modules::TDM>().fftNaklStrediskaAll;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!centres.isActive() || centres.isEmpty())
            return;
        if (!order.isEditing())
            order.edit();
        order[u"NaklStred"_s] = centres[u"Kod"_s].value();
        order.post();
    });
}

void TfrmObjednavky::pickInvoice()
{
    core::data::TableDataset &order = dm().fftObjH;
    if (order.isEmpty() || order.isReadOnly())
        return;
    // The invoices not yet tied to an order, standing on the order's own.
    const core::requests::InvoicePickerRequest request{order[u"ICF"_s].asString(),
                                                       u"CisObj IS NULL"_s};
    if (!m_shell.screens.open(u"TfrmExtNakl"_s, request.toArgument()))
        return;
    const core::data::TableDataset &heads =
        ui::forms::dataModules(context()).get<core::modules::TDMdiag>().nxFEXTNH;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!heads.isActive() || heads.isEmpty())
            return;
        if (!order.isEditing())
            order.edit();
        order[u"ICF"_s] = heads[u"ICF"_s].value();
        order.post();
    });
}

void TfrmObjednavky::pickEnquiry()
{
    core::modules::TDMobj &obj = dm();
    if (obj.fftObjH.isEmpty() || obj.fftObjH.isReadOnly()
        || !m_shell.screens.open(u"TfrmPoptavkyVyber"_s, obj.fftObjH[u"CisPopt"_s].asString())
        || !obj.fftPoptH.isActive() || obj.fftPoptH.isEmpty())
        return;
    if (!context().prompt.confirm(
            tr("Vytvořit objednávku dle vybrané poptávky a poptávku ukončit?")))
        return;
    const qint64 enquiry = obj.fftPoptH[u"CisPopt"_s].asLargeInt();
    const qint64 request = obj.fftPoptH[u"CisPozad"_s].asLargeInt();
    const QDate today = context().clock.now().date();
    requests::OrderFromEnquiry conversion(obj, context().prompt);
    if (!core::data::runShowingErrors(&context().prompt,
                                      [&] { conversion.takeInto(enquiry, today); }))
        return;
    if (request > 0)
        core::data::runShowingErrors(&context().prompt, [&] {
            if (requests::OrderFromEnquiry::othersOpen(context().connection, request, enquiry) > 0
                && context().prompt.confirm(
                    tr("Chcete ukončit i ostatní poptávky se stejným požadavkem?")))
                requests::OrderFromEnquiry::closeOthers(context().connection, request, enquiry,
                                                        today);
        });
    DBEdit12Change();
}

void TfrmObjednavky::pickOrderType()
{
    core::modules::TDMobj &obj = dm();
    if (!pickCode(obj.fftTypyObj, TfrmTypyObj::definition, u"TypObj"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        obj.fftObjH[u"TypObj"_s] = obj.fftTypyObj[u"TypObj"_s].value();
        obj.fftObjH.post();
    });
}

void TfrmObjednavky::pickTransport()
{
    core::modules::TDMobj &obj = dm();
    if (!pickCode(obj.nxCisDoprava, transportList(), u"Doprava"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        obj.fftObjH[u"Doprava"_s] = obj.nxCisDoprava[u"Typ"_s].value();
        obj.fftObjH.post();
    });
}

void TfrmObjednavky::pickOperationType()
{
    core::modules::TDMobj &obj = dm();
    if (!pickCode(obj.nxCisTypOpePozad, operationTypeList(), u"TypOperace"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        obj.fftObjH[u"TypOperace"_s] = obj.nxCisTypOpePozad[u"Typ"_s].value();
        obj.fftObjH[u"Zabezpeceni"_s] = obj.nxCisTypOpePozad[u"Zabezpeceni"_s].value();
        obj.fftObjH.post();
    });
}

void TfrmObjednavky::pickPhase()
{
    core::modules::TDMobj &obj = dm();
    if (!pickCode(obj.nxFazeReseniObj, phaseList(), u"FazeReseniObj"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        m_choices->takePhase(obj.nxFazeReseniObj[u"FazeRes"_s].asString(),
                             obj.nxFazeReseniObj[u"jeKon"_s].asBool());
    });
    DBEdit12Change();
}

void TfrmObjednavky::pickPriority()
{
    core::modules::TDMobj &obj = dm();
    if (!pickCode(obj.nxCisObjPriority, priorityList(), u"Priorita"_s, true))
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        obj.fftObjH[u"Priorita"_s] = obj.nxCisObjPriority[u"Prior"_s].value();
        obj.fftObjH.post();
    });
}

void TfrmObjednavky::pickGroup()
{
    core::modules::TDMobj &obj = dm();
    if (!pickCode(obj.nxCisObjSkupiny, groupList(), u"Skupina"_s, true))
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        obj.fftObjH[u"Skupina"_s] = obj.nxCisObjSkupiny[u"Skup"_s].value();
        obj.fftObjH.post();
    });
}

void TfrmObjednavky::pickProject()
{
    core::modules::TDMobj &obj = dm();
    if (!pickCode(obj.nxCisObjProjekty, projectList(), u"Projekt"_s, true))
        return;
    core::data::runShowingErrors(&context().prompt, [&obj] {
        if (!obj.fftObjH.isEditing())
            obj.fftObjH.edit();
        obj.fftObjH[u"Projekt"_s] = obj.nxCisObjProjekty[u"Projekt"_s].value();
        obj.fftObjH.post();
    });
}

void TfrmObjednavky::pickMachine()
{
    core::data::TableDataset &order = dm().fftObjH;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    request.position = order.isEmpty() ? QString() : order[u"EvidCislo"_s].asString();
    if (!m_shell.screens.open(core::requests::machinePickerName, request.toArgument()))
        return;
    core::data::TableDataset &machines =
        ui::forms::dataModules(context()).get<core::modules::TDMrep>().fftStrojeAll;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (machines.isActive() && !machines.isEmpty())
            m_choices->takeMachine(machines[u"EvidCislo"_s].asString(),
                                   machines[u"NaklStredisko"_s].asString());
    });
}

void TfrmObjednavky::jumpToJob()
{
    core::data::TableDataset &order = dm().fftObjH;
    const QString job = order.isEmpty() ? QString() : order[u"PCisZak"_s].asString();
    if (job.trimmed().isEmpty())
        return;
    core::modules::TDM &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    if (!core::login::RoleRights::load(context().connection, main.loggedUserRole())
             .right(u"mniZakazky"_s)) {
        context().prompt.message(tr("Nemáte přiděleno právo : Zakázky") + u"\n\r"_s
                                     + tr("Požádejte správce programu o přidělení práva."),
                                 core::Prompt::Icon::Warning);
        return;
    }
    // The job's number is compared as a bound value.
    QSqlQuery jobs =
        context().connection.exec(u"SELECT CisZak FROM ZakH WHERE PCisZak = ?"_s, {job});
    QList<qint64> found;
    while (jobs.next())
        found.append(jobs.value(0).toLongLong());
    if (found.size() != 1 || !m_shell.screens.contains(u"TfrmZakazky"_s)) {
        context().prompt.message(tr("Žádná navigace do zakázek!"), core::Prompt::Icon::Information);
        return;
    }
    core::data::TableDataset &zak =
        ui::forms::dataModules(context()).get<core::modules::TDMzak>().fftZakH;
    const QString before = zak.filterText();
    const bool filtered = zak.isFiltered();
    core::data::runShowingErrors(&context().prompt, [&] {
        zak.setFilterText(u"CisZak="_s + QString::number(found.front()));
        zak.setFiltered(true);
        zak.isActive() ? zak.refresh() : zak.open();
    });
    m_shell.screens.open(u"TfrmZakazky"_s);
    core::data::runShowingErrors(&context().prompt, [&] {
        zak.setFilterText(before);
        zak.setFiltered(filtered);
    });
}

void TfrmObjednavky::pickRowCell(int position)
{
    const ui::grid::GridColumn *column = m_rows->columnAt(position);
    if (!column || !m_orders.LzeEditRadky)
        return;
    core::data::TableDataset &rows = dm().fftObjR;
    if (column->fieldName == u"KodMat"_s) {
        const QVariant chosen = pickMaterial(
            context(), m_shell.screens, rows.isEmpty() ? QVariant() : rows[u"KodMat"_s].value());
        if (chosen.isNull())
            return;
        core::data::runShowingErrors(&context().prompt, [&] {
            if (!rows.isEditing())
                rows.isEmpty() ? rows.append() : rows.edit();
            rows[u"KodMat"_s] = chosen;
            orders::RowPlannedPrice(dm()).apply();
        });
    } else if (column->fieldName == u"Jednotka"_s) {
        const QVariant chosen =
            pickUnit(context(), rows.isEmpty() ? QVariant() : rows[u"Jednotka"_s].value(), this);
        if (chosen.isNull())
            return;
        core::data::runShowingErrors(&context().prompt, [&] {
            if (!rows.isEditing())
                rows.isEmpty() ? rows.append() : rows.edit();
            rows[u"Jednotka"_s] = chosen;
        });
    }
}

void TfrmObjednavky::PoslatKeSchvaleni()
{
    core::modules::TDMobj &obj = dm();
    core::data::DataModules &modules = ui::forms::dataModules(context());
    auto &main = modules.get<core::modules::TDM>();
    approval::SendForApproval sending(obj, main, context().prompt, context().clock, m_approvalMail,
                                      main.loggedUserCode());
    bool sent = false;
    core::data::runShowingErrors(&context().prompt, [&] { sent = sending.PoslatKeSchvaleni(); });
    if (!sending.caption().isEmpty())
        setWindowTitle(sending.caption());
    if (sent)
        m_send->setEnabled(false);
    DBEdit12Change();
}

QString TfrmObjednavky::loggedFullName() const
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    return approval::ApprovalUser::read(context().connection,
                                        modules.get<core::modules::TDM>().loggedUserCode())
        .fullName;
}

void TfrmObjednavky::DBCheckBox1MouseUp()
{
    const QString name = loggedFullName();
    core::data::runShowingErrors(&context().prompt, [&] {
        approval::OrderStateBoxes(dm(), context().prompt, name,
                                  installation(Installation::MultiPartner))
            .finish();
    });
    DBEdit12Change();
}

void TfrmObjednavky::DBCheckBox3MouseUp(bool sent)
{
    const QString name = loggedFullName();
    core::data::runShowingErrors(&context().prompt, [&] {
        approval::OrderStateBoxes(dm(), context().prompt, name, false).markSent(sent);
    });
    DBEdit12Change();
}

void TfrmObjednavky::Prepocet()
{
    core::modules::TDMobj &obj = dm();
    if (obj.fftObjH.isReadOnly())
        return;
    core::data::runShowingErrors(&context().prompt,
                                 [&] { orders::OrderTotals(obj, context().prompt).Prepocet(); });
    DBEdit12Change();
}

void TfrmObjednavky::recalculateListed()
{
    core::modules::TDMobj &obj = dm();
    m_shell.progress.ProgressPanelShow();
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [&] {
        orders::ListedOrdersRecalculation(obj, context().prompt)
            .run([this] { return m_shell.gates.ServisniProcedura(u"frmObjednavky.Prepocet"_s); },
                 [this](int percent) {
                     m_shell.progress.setPosition(percent);
                     QCoreApplication::processEvents();
                 });
    });
    wait.restore();
    m_shell.progress.ProgressPanelHide();
    DBEdit12Change();
}

bool TfrmObjednavky::PripravPodpisVyst()
{
    bool found = false;
    core::data::runShowingErrors(
        &context().prompt, [&] { found = orders::IssuerSignature(dm()).PripravPodpisVyst(); });
    return found;
}

void TfrmObjednavky::UvolniPodpisVyst()
{
    core::data::runShowingErrors(&context().prompt,
                                 [&] { orders::IssuerSignature(dm()).UvolniPodpisVyst(); });
}

bool TfrmObjednavky::pick()
{
    m_orders.JeVyberObj = true;
    setAttribute(Qt::WA_DeleteOnClose, false);
    showTab(orders::OrderTabs::List);
    const bool chosen = exec() == QDialog::Accepted;
    m_orders.JeVyberObj = false;
    return chosen;
}

void TfrmObjednavky::DBDateEdit4Exit()
{
    core::data::TableDataset &order = dm().fftObjH;
    if (!order.isActive() || order.isEmpty() || order[u"DatOdesl"_s].isNull()
        || !order[u"PlnitOd"_s].isNull())
        return;
    core::data::runShowingErrors(&context().prompt, [&order] {
        if (!order.isEditing())
            order.edit();
        order[u"PlnitOd"_s] = QDateTime(order[u"DatOdesl"_s].asDate(), QTime(0, 0));
    });
}

void TfrmObjednavky::Label9DblClick()
{
    core::data::TableDataset &order = dm().fftObjH;
    QElapsedTimer clock;
    clock.start();
    if (!core::data::runShowingErrors(&context().prompt, [&order] { order.refresh(); }))
        return;
    context().prompt.message(u"DMobj.fftObjH Refresh "_s
                                 + QLocale().toString(double(clock.elapsed()) / 1000, 'g', 15)
                                 + u" s"_s,
                             core::Prompt::Icon::None);
}

bool TfrmObjednavky::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_issuerLabel) {
        Label9DblClick();
        return true;
    }
    if (event->type() == QEvent::FocusOut)
        for (const QObject *exit : m_dateExits)
            if (exit == watched)
                DBDateEdit4Exit();
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmObjednavky::startFromFailureReport(qint64 report)
{
    m_orders.JeObjZHlaseni = true;
    m_orders.JeObjVytistena = false;
    core::modules::TDMobj &obj = dm();
    showTab(orders::OrderTabs::Detail);
    if (!core::data::runShowingErrors(&context().prompt, [&] {
            obj.fftObjH.append();
            m_choices->takeFailureReport(report);
        }))
        return;
    pickPartner();
}

void TfrmObjednavky::accept()
{
    ui::forms::FieldEditor::commitFocused();
    if (!RichTextField::commitAll(std::array{m_textBefore, m_textAfter}))
        return;
    core::modules::TDMobj &obj = dm();
    const bool stored = core::data::runShowingErrors(&context().prompt, [&] {
        if (obj.fftObjH.isEditing())
            obj.fftObjH.post();
        if (obj.fftObjR.isEditing())
            obj.fftObjR.post();
        const orders::OrderStateDisplay::Flags flags = OrderStateDisplay::flagsOf(obj.fftObjH);
        if (!obj.fftObjH.isEmpty() && !flags.JeSchvaleno && !flags.JeSchvRizeni
            && !flags.JeZamitnuto && !obj.fftObjH.isReadOnly())
            orders::OrderTotals(obj, context().prompt).writeTotals();
    });
    if (!stored)
        return;
    if (m_orders.JeVyberObj && !obj.fftObjH.isEmpty())
        m_orders.VybranaObj = obj.fftObjH[u"CisObj"_s].asLargeInt();
    if (m_orders.JeVyberObj) {
        QDialog::accept();
        return;
    }
    RegisterWindow::accept();
    if (!isVisible())
        postponeFailureReport();
}

void TfrmObjednavky::reject()
{
    core::modules::TDMobj &obj = dm();
    if (m_orders.JeObjZHlaseni && !m_orders.JeObjVytistena && obj.fftObjH.isActive()
        && !obj.fftObjH.isEmpty()
        && context().prompt.ask(tr("Objednávka nebyla vytištěna!") + u"\n\r"_s
                                    + tr("Chcete opravdu zavřít?"),
                                core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
            != core::Prompt::Answer::Yes)
        return;
    if (m_orders.JeVyberObj && !obj.fftObjH.isEmpty())
        m_orders.VybranaObj = obj.fftObjH[u"CisObj"_s].asLargeInt();
    RegisterWindow::reject();
    if (!isVisible())
        postponeFailureReport();
}

void TfrmObjednavky::postponeFailureReport()
{
    if (!m_orders.JeObjZHlaseni)
        return;
    core::modules::TDMobj &obj = dm();
    const qint64 report = obj.fftObjH.isActive() && !obj.fftObjH.isEmpty()
        ? obj.fftObjH[u"PorHlas"_s].asLargeInt()
        : 0;
    const QString number = report ? obj.fftObjH[u"PCisObj"_s].asString() : QString();
    m_orders.JeObjZHlaseni = false;
    m_orders.JeObjVytistena = false;
    if (!report)
        return;
    core::modules::TDM &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    core::data::runShowingErrors(&context().prompt, [&] {
        m_choices->postponeReport(report, number, main.loggedUserCode(), main.loggedUserName());
    });
}

void TfrmObjednavky::releaseList()
{
    m_closing = true;
    core::modules::TDMobj &obj = dm();
    try {
        // The form's filter goes with it; the series filter's text stays in
        // FiltrRadyObj for the next opening.
        obj.fftObjH.setFiltered(false);
        obj.fftObjH.setFilterText({});
        obj.fftObjH.setFilterOptions({});
    } catch (const std::exception &) {
        // The headers are read again by their next user.
    }
}

} // namespace purchasing
