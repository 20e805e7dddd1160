/*
 * Runs the register window of purchase requests: a list, a detail page with header fields, state
 * boxes and rich texts, a documents tab and the request's rows below the tabs. The header
 * dataset's current record is the shared state, and its signals end in headerChanged, which
 * redraws boxes, dates, colour strip and enabled controls from it. State changes and conversions
 * call headerChanged again when they are done. Converting, printing and mailing first pass through
 * storePending and go on only with a positive request number. The widgets must exist before the
 * first headerChanged, which uses them without a check.
 */
#include "purchasing/forms/TfrmPozadavky.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "core/requests/MachinePickerRequest.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/forms/DocumentListRows.h"
#include "purchasing/forms/DocumentMailer.h"
#include "purchasing/forms/RequestPrint.h"
#include "purchasing/orders/TextRow.h"
#include "purchasing/requests/RequestFailureReport.h"
#include "purchasing/requests/RequestNameBackfill.h"
#include "purchasing/requests/RequestRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"
#include "ui/overrides/StoredColour.h"
#include "ui/widgets/RichTextField.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The one way the window reaches its datasets. It takes the context as a parameter because the
// constructor needs it for the base class, before any member is set.
core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

// One state's check box with its date label. The name serves twice: alone as the check box's
// object name, and with "Date" added as the label's.
struct StateBox
{
    TfrmPozadavky::State state;
    const char *name;
    const char *caption;
};

// The order here is the order on the page. buildStates creates the widgets from this table and
// headerChanged looks them up by it, so a state added here gets both. The names are object names
// only; the dataset fields come from RequestStates, and for Finished the two differ (Ukonceno
// here, JeUkonceno in the header).
const StateBox stateBoxes[] = {
    {TfrmPozadavky::State::Processed, "Zpracovano",
     QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Zpracováno?")},
    {TfrmPozadavky::State::PobjIssued, "POBJvystaveno",
     QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "POBJvystaveno?")},
    {TfrmPozadavky::State::Ordered, "Objednano",
     QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Objednáno?")},
    {TfrmPozadavky::State::Finished, "Ukonceno",
     QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Ukončeno?")},
};

// Field, caption and width of each column in the rows grid. Captions are only marked for
// translation here. buildRows finds the state columns again by field name to lock them, so a field
// renamed here must be renamed there as well.
const std::vector<ui::kit::ListColumn> rowColumns = {
    {u"Por"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Poř."), 4},
    {u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Kód materiálu"), 14},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Název"), 30},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Množství"), 10},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "MJ"), 5},
    {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Termín"), 10},
    {u"JeNeskl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Je neskladová"), 4},
    {u"Popis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Popis"), 20},
    {u"POBJvystaveno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Vystaveno objednávek?"),
     4},
    {u"POBJvystavenoDate"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "POBJvystaveno"), 10},
    {u"Objednano"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Objednáno?"), 4},
    {u"ObjednanoDate"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Objednáno"), 10},
    {u"JeUkonceno"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Ukončeno?"), 4},
    {u"UkoncenoDate"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Ukončeno"), 10},
    {u"PredpokladTermin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Předpokládaný termín"),
     10},
};

// A state box changes only through its question, never by a plain toggle.
class StateCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // Swallows the keys, so Space cannot press the box. Tab still moves the focus, as Qt handles
    // it before this method is called.
    void keyPressEvent(QKeyEvent *) override { }
    // Qt calls this on a click and emits clicked afterwards. Doing nothing here leaves the mark as
    // it was, while toggleState still runs and headerChanged then shows what the record holds.
    void nextCheckState() override { }
};

} // namespace

// The order of the steps matters: the datasets are opened and the strip colours read first, then
// the pages and rows are built, and only then are the header's signals connected, because
// headerChanged uses widgets that buildDetail and buildRows create.
TfrmPozadavky::TfrmPozadavky(core::AppContext &context, const core::ScreenRegistry &screens,
                             core::services::DesktopOpener &opener, Conversion toOrder,
                             Conversion toEnquiry, QWidget *owner)
    : RegisterWindow(requests::requestRegisterDeclaration(purchasingModule(context)), context,
                     owner)
    , m_screens(screens)
    , m_opener(opener)
    , m_toOrder(std::move(toOrder))
    , m_toEnquiry(std::move(toEnquiry))
{
    setObjectName(u"TfrmPozadavky"_s);
    setWindowTitle(tr("Požadavky"));
    core::modules::TDMobj &dm = purchasingModule(context);
    core::data::TableDataset &param =
        ui::forms::dataModules(context).get<core::modules::TDM>().fftParam;
    core::data::runShowingErrors(&context.prompt, [&dm, &param, this] {
        // Datasets already open, for instance from another window, are refreshed instead of
        // opened. The parameters are in the same guarded block because the colours are read from
        // them right after; an error on the way is shown and the colours keep their defaults.
        for (core::data::TableDataset *dataset : {&dm.fftPozadH, &dm.fftPozadR, &param})
            dataset->isActive() ? dataset->refresh() : dataset->open();
        m_colours = requests::RequestStripColours::read(param);
    });
    buildDetail();
    addDocumentsTab(context, *this, opener, requests::requestTabs.documents, dm.nxDokumentyPozad,
                    dm.fftPozadH, u"CisPozad"_s, u"POZAD"_s, tr("č."));
    splitBelowTabs(buildRows());
    paintRequestRows();
    // The backfill item is added only where the list has a grid with a popup menu; either may be
    // missing.
    if (masterGrid() && masterGrid()->popupMenu()) {
        QAction *backfill =
            masterGrid()->popupMenu()->addAction(tr("Zpětné naplnění uložených údajů"));
        backfill->setObjectName(u"Zptnnaplnnuloenchdaj1"_s);
        connect(backfill, &QAction::triggered, this, &TfrmPozadavky::backfillNames);
    }
    // Moving to another request and changing the edit state, such as starting or posting an edit,
    // both have to redraw the detail. The datasets were opened before these connections, so the
    // first drawing is called by hand below.
    connect(&dm.fftPozadH, &core::data::Dataset::currentChanged, this,
            &TfrmPozadavky::headerChanged);
    connect(&dm.fftPozadH, &core::data::Dataset::stateChanged, this, &TfrmPozadavky::headerChanged);
    headerChanged();
    resize(1006, 650);
    // The designer works at one fixed size, the smallest.
    setMinimumSize(1006, 650);
    applyOverrides(u"frmPozadavky"_s, u"fePozadavky"_s);
    // Insert adds a row in the rows grid, so only the list's item starts it.
    m_designer =
        ui::forms::addScreenDesigner(*this, context,
                                     {.formName = u"frmPozadavky"_s,
                                      .switchField = u"fePozadavky"_s,
                                      .listPage = requests::requestTabs.list,
                                      .list = masterGrid(),
                                      .administrator = [this] { return isAdministrator(); },
                                      .insertKey = false,
                                      .storesSizeAfterDesign = false});
}

// Loads the role's rights from the database on each call and keeps nothing. headerChanged and the
// state changes thus follow the current right, while the columns locked in buildRows keep the
// answer they got when the window was built.
bool TfrmPozadavky::mayEditRequests() const
{
    const auto &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    return core::login::RoleRights::load(context().connection, main.loggedUserRole())
        .right(u"EditEWO"_s);
}

// Stacks the detail page from top to bottom: the coloured strip, the header fields beside the
// states, the texts and the button bar. The page must already have a box layout, as the parts are
// appended to it.
void TfrmPozadavky::buildDetail()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    QWidget *page = this->page(requests::requestTabs.detail);
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    m_strip = new QLabel(tr(" Hlavička požadavku"), page);
    m_strip->setObjectName(u"Panel1"_s);
    // A label does not fill its background by default; without this the window colour that
    // headerChanged puts into the palette would not show.
    m_strip->setAutoFillBackground(true);
    layout->addWidget(m_strip);
    auto *columns = new QHBoxLayout;
    columns->addWidget(buildHeaderFields(dm, page));
    columns->addLayout(buildStates(page));
    layout->addLayout(columns);
    layout->addLayout(buildTexts(dm, page));
    layout->addLayout(buildDetailBar(page));
}

// Builds the header's editors and hangs the picker buttons on them. Of the fields with a picker
// only the order type can also be typed; the others are disabled just below and change through
// their buttons.
ui::forms::FieldForm *TfrmPozadavky::buildHeaderFields(core::modules::TDMobj &dm, QWidget *page)
{
    auto *header = new ui::forms::FieldForm(
        dm.fftPozadH,
        {{u"CisPozad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "č.")},
         {u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "vystavil")},
         {u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "dne")},
         {u"DoKdyOdp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "odpověď do")},
         {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "termín do")},
         {u"TypObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "typ obj.")},
         {u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Zkratka popisu :")},
         {u"TypOperace"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Typ operace")},
         {u"Zabezpeceni"_s, nullptr},
         {u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Středisko")},
         {u"EvidCislo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Stroj")},
         {u"PorHlas"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Hlášení:")}},
        "purchasing::TfrmPozadavky", context().prompt, page);
    // Written by the data layer or by their pickers only.
    for (const QString &field : {u"CisPozad"_s, u"KdoVyst"_s, u"DatVyst"_s, u"TypOperace"_s,
                                 u"Zabezpeceni"_s, u"NaklStred"_s, u"EvidCislo"_s, u"PorHlas"_s})
        if (ui::forms::FieldEditor *editor = header->editor(field))
            editor->editor()->setEnabled(false);
    // Adds a picker button to one field and ties it to a method of this window. The last argument
    // tells whether the picker can be offered: three of them depend on a screen that must be
    // registered, the two type pickers do not.
    const auto picker = [this, header](const QString &field, const QString &name,
                                       void (TfrmPozadavky::*pick)(), bool available) {
        // No button may come back, in which case there is nothing to connect.
        if (QToolButton *button = addPickerButton(header, field, name, available); button && pick)
            connect(button, &QToolButton::clicked, this, [this, pick] { (this->*pick)(); });
    };
    picker(u"TypObj"_s, u"RxDBComboEdit1"_s, &TfrmPozadavky::pickOrderType, true);
    picker(u"TypOperace"_s, u"JvDBComboEdit1"_s, &TfrmPozadavky::pickOperationType, true);
    picker(u"NaklStred"_s, u"JvDBComboEdit2"_s, &TfrmPozadavky::pickCostCentre,
           m_screens.contains(u"TfrmVyberNS"_s));
    picker(u"EvidCislo"_s, u"JvDBComboEdit3"_s, &TfrmPozadavky::pickMachine,
           m_screens.contains(core::requests::machinePickerName));
    picker(u"PorHlas"_s, u"JvDBComboEdit4"_s, &TfrmPozadavky::pickFailureReport,
           m_screens.contains(u"TfrmHlaseniVyber"_s));
    return header;
}

// Creates a check box and a date label for each state and files them under the state in m_states
// and m_dates, where headerChanged expects an entry for every one. The expected date with its two
// shortcut buttons goes below them.
QVBoxLayout *TfrmPozadavky::buildStates(QWidget *page)
{
    auto *states = new QVBoxLayout;
    for (const StateBox &box : stateBoxes) {
        auto *row = new QHBoxLayout;
        auto *check = new StateCheckBox(tr(box.caption), page);
        check->setObjectName(QString::fromLatin1(box.name));
        auto *date = new QLabel(page);
        date->setObjectName(QString::fromLatin1(box.name) + u"Date"_s);
        row->addWidget(check);
        row->addWidget(date);
        states->addLayout(row);
        m_states[box.state] = check;
        m_dates[box.state] = date;
        // Uses clicked and not toggled: headerChanged calls setChecked on these boxes, which emits
        // toggled but never clicked, so a redraw cannot start a state change.
        connect(check, &QCheckBox::clicked, this,
                [this, state = box.state] { toggleState(state); });
    }
    auto *expected = new QHBoxLayout;
    expected->addWidget(new QLabel(tr("Předpokládaný termín"), page));
    m_expected = new QDateEdit(page);
    m_expected->setObjectName(u"dbPredpokladTermin"_s);
    m_expected->setCalendarPopup(true);
    // A date edit cannot be empty, so its minimum, 1 January 1900, stands for "no date" and is
    // shown as a blank. headerChanged puts the minimum in for a missing date, and the handler
    // below turns it back into a null date.
    m_expected->setSpecialValueText(u" "_s);
    m_expected->setMinimumDate(QDate(1900, 1, 1));
    expected->addWidget(m_expected);
    auto *clear = new QToolButton(page);
    clear->setObjectName(u"btnVymazTermin"_s);
    clear->setText(u"×"_s);
    auto *today = new QToolButton(page);
    today->setObjectName(u"btnDnesTermin"_s);
    today->setText(tr("Dnes"));
    expected->addWidget(clear);
    expected->addWidget(today);
    states->addLayout(expected);
    // Fires on Enter and when the focus leaves, even if nothing was changed, so setExpectedDate
    // can receive the date the request already has.
    connect(m_expected, &QDateEdit::editingFinished, this, [this] {
        const QDate date = m_expected->date();
        setExpectedDate(date == m_expected->minimumDate() ? QDate() : date);
    });
    connect(clear, &QToolButton::clicked, this, [this] { setExpectedDate({}); });
    // Today comes from the context's clock, the same source the state dates and the strip colours
    // use.
    connect(today, &QToolButton::clicked, this,
            [this] { setExpectedDate(context().clock.now().date()); });
    states->addStretch();
    return states;
}

// Creates the three text fields and collects them in m_texts, the list commitTexts goes through. A
// text left out of that list would not be written into the header before storing.
QHBoxLayout *TfrmPozadavky::buildTexts(core::modules::TDMobj &dm, QWidget *page)
{
    // The rich texts; the printed two are set in Times New Roman as they are
    // selected.
    auto *texts = new QHBoxLayout;
    for (const auto &[field, caption, printed] :
         {std::tuple{u"TxtPred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Text před"),
                     true},
          std::tuple{u"TxtPo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Text po"), true},
          std::tuple{u"ZvlPozn"_s,
                     QT_TRANSLATE_NOOP("purchasing::TfrmPozadavky", "Zvláštní poznámka"), false}}) {
        auto *box = new QGroupBox(tr(caption), page);
        auto *inside = new QVBoxLayout(box);
        auto *text = new ui::widgets::RichTextField(dm.fftPozadH, field, context().prompt, box);
        text->setObjectName(field);
        if (printed)
            text->setSelectionFamily(u"Times New Roman"_s,
                                     ui::widgets::RichTextField::FamilyTrigger::SelectionChanged);
        inside->addWidget(text);
        texts->addWidget(box);
        m_texts.push_back(text);
    }
    return texts;
}

// Builds the bottom bar. Its order, enquiry, print and mail actions work for the current request
// and store pending edits before they start.
QHBoxLayout *TfrmPozadavky::buildDetailBar(QWidget *page)
{
    auto *bar = new QHBoxLayout;
    m_order = new QPushButton(tr("Vytvořit objednávku"), page);
    m_order->setObjectName(u"btnObjednavka"_s);
    connect(m_order, &QPushButton::clicked, this, &TfrmPozadavky::makeOrder);
    m_enquiry = new QPushButton(tr("Vytvořit poptávku"), page);
    m_enquiry->setObjectName(u"btnPoptavka"_s);
    connect(m_enquiry, &QPushButton::clicked, this, &TfrmPozadavky::makeEnquiry);
    auto *close = new QPushButton(tr("Zavřít"), page);
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(m_order);
    bar->addWidget(m_enquiry);
    m_print = new QPushButton(tr("Tisk"), page);
    m_print->setObjectName(u"btnTisk"_s);
    // Without a print service in the context the button is disabled, and its menu cannot be
    // opened.
    m_print->setEnabled(reporting::printsOf(context()) != nullptr);
    auto *prints = new QMenu(m_print);
    prints->setObjectName(u"PopupMenuTisk"_s);
    // For the two template items, which need no request number. A RequestPrint is made for each
    // click and the chosen method is called on it.
    const auto printItem = [this, prints](const QString &name, const QString &text,
                                          void (RequestPrint::*run)()) {
        QAction *item = prints->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, run] { (RequestPrint(context()).*run)(); });
    };
    QAction *request = prints->addAction(tr("Požadavek"));
    request->setObjectName(u"Objednvka1"_s);
    // Stores once more through storePending although opening the menu already did, because that
    // call also delivers the request number and stops the print when it is 0.
    connect(request, &QAction::triggered, this, &TfrmPozadavky::printRequest);
    printItem(u"Prvodkakodvozuzazendoopravy1"_s, tr("Editace vlastní šablony"),
              &RequestPrint::editTemplate);
    printItem(u"Prvodkakodvozuzazendoopravy2"_s, tr("Nastavit zpět původní šablonu"),
              &RequestPrint::resetTemplate);
    // Pending edits are stored before the menu offers the print.
    connect(prints, &QMenu::aboutToShow, this, [this] { storePending(); });
    m_print->setMenu(prints);
    bar->addWidget(m_print);
    m_mailButton = documentMailButton(
        page, [this] { storePending(); }, [this](bool attached) { ZaslatMail(attached); });
    bar->addWidget(m_mailButton);
    bar->addStretch();
    bar->addWidget(close);
    return bar;
}

// Builds the pane below the tabs: the rows grid, its navigator and the buttons for row pickers and
// text rows. It sets m_rows, m_rowsNavigator and m_text, which headerChanged needs.
QWidget *TfrmPozadavky::buildRows()
{
    const DocumentRowsPane rows =
        documentRowsPane(context(), m_screens, purchasingModule(context()).fftPozadR, rowColumns,
                         "purchasing::TfrmPozadavky", tr(" Řádky požadavku"), this);
    m_rows = rows.grid;
    m_rowsNavigator = rows.navigator;
    // Without the editing right the state columns and the expected date are read-only, matching
    // the disabled boxes in the header. A column that is not in the grid gives a negative index
    // and is skipped.
    if (!mayEditRequests())
        for (const QString &field :
             {u"POBJvystaveno"_s, u"POBJvystavenoDate"_s, u"Objednano"_s, u"ObjednanoDate"_s,
              u"JeUkonceno"_s, u"UkoncenoDate"_s, u"PredpokladTermin"_s})
            if (const int index = m_rows->columns().indexOfField(field); index >= 0)
                m_rows->columns()[index].readOnly = true;
    rows.bar->addWidget(rowPickersButton(
        context(), m_screens, requests::DocumentRowPickers::Document::Request, rows.pane));
    m_text = new QPushButton(tr("Txt"), rows.pane);
    m_text->setObjectName(u"btnTxt"_s);
    m_text->setToolTip(tr("Doplnit do řádku neskladovou položku s implicitním kódem TXTxx"));
    connect(m_text, &QPushButton::clicked, this, &TfrmPozadavky::addTextRow);
    rows.bar->addWidget(m_text);
    rows.bar->addStretch();
    return rows.pane;
}

// Redraws everything that depends on the current request, and can be called at any time after
// construction. Two conditions steer it: "current" means there is a record to show, "saved" means
// it also has a number. A new, unstored request is current but not saved, so its rows and boxes
// stay disabled.
void TfrmPozadavky::headerChanged()
{
    core::data::TableDataset &header = purchasingModule(context()).fftPozadH;
    const bool current = header.isActive() && !header.isEmpty();
    const bool saved = current && !header[u"CisPozad"_s].isNull();
    m_rows->setEnabled(saved);
    m_rowsNavigator->setEnabled(saved);
    m_text->setEnabled(saved);
    const bool editing = mayEditRequests();
    // These two depend on the right alone and stay enabled even with no request; convert then gets
    // 0 from storePending and starts nothing.
    m_order->setEnabled(editing);
    m_enquiry->setEnabled(editing);
    for (const StateBox &box : stateBoxes) {
        const bool set = current && header[requests::RequestStates::flagField(box.state)].asBool();
        m_states[box.state]->setChecked(set);
        // Finishing is open to users without the editing right. The other three states need the
        // right, and all four need a stored request.
        m_states[box.state]->setEnabled(saved && (editing || box.state == State::Finished));
        const QVariant date =
            current ? header[requests::RequestStates::dateField(box.state)].value() : QVariant();
        m_dates[box.state]->setText(date.isNull() ? QString()
                                                  : core::data::formatDate(date.toDate()));
    }
    const QDate expected = current ? header[u"PredpokladTermin"_s].asDate() : QDate();
    // The date is set by the program here, not by the user, so the field's signals are held back
    // until the method ends.
    const QSignalBlocker quiet(m_expected);
    m_expected->setDate(expected.isValid() ? expected : m_expected->minimumDate());
    m_expected->setEnabled(saved && editing);
    requests::RequestStripColours::Request request{.expected = expected};
    if (current) {
        request.processed = header[u"Zpracovano"_s].asBool();
        request.pobjIssued = header[u"POBJvystaveno"_s].asBool();
        request.ordered = header[u"Objednano"_s].asBool();
        request.finished = header[u"JeUkonceno"_s].asBool();
    }
    // Starts from the window's own palette on each call, so the colour of the previously shown
    // request does not linger when the current one has no look of its own.
    QPalette strip = palette();
    strip.setColor(QPalette::Window, palette().color(QPalette::Button));
    strip.setColor(QPalette::WindowText, Qt::black);
    // Today is passed in besides the flags and the expected date, so the look of an unchanged
    // request can differ from one day to the next.
    if (const auto look = m_colours.lookOf(request, context().clock.now().date())) {
        strip.setColor(QPalette::Window,
                       ui::overrides::StoredColour::toColor(look->background, palette()));
        strip.setColor(QPalette::WindowText,
                       ui::overrides::StoredColour::toColor(look->font, palette()));
    }
    m_strip->setPalette(strip);
}

// Gives the list's rows the same looks as the strip, from the same RequestStripColours. The grid
// keeps the function and calls it for a row to be painted, so the colours are worked out from the
// dataset's values at that moment.
void TfrmPozadavky::paintRequestRows()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    if (!grid)
        return;
    core::data::TableDataset &list = purchasingModule(context()).fftPozadH;
    const auto index = [&list](const QString &field) { return list[field].index(); };
    // The field positions are looked up once here, and the painting function works with the
    // numbers instead of searching by name for each row.
    const int processed = index(u"Zpracovano"_s), pobjIssued = index(u"POBJvystaveno"_s),
              ordered = index(u"Objednano"_s), finished = index(u"JeUkonceno"_s),
              expected = index(u"PredpokladTermin"_s);
    // A request in none of the coloured states is black on white.
    paintDocumentRows(*grid, [=, this, &list](int row) -> std::optional<DocumentRowLook> {
        // Reads the cell of the row being painted, not of the current record, so painting does not
        // move the dataset.
        const auto flag = [&](int field) { return list.valueAt(row, field).toBool(); };
        const requests::RequestStripColours::Request request{
            .processed = flag(processed),
            .pobjIssued = flag(pobjIssued),
            .ordered = flag(ordered),
            .finished = flag(finished),
            .expected = list.valueAt(row, expected).toDate()};
        if (const auto look = m_colours.lookOf(request, context().clock.now().date()))
            return DocumentRowLook{look->background, look->font};
        return DocumentRowLook{0xFFFFFF, 0x000000};
    });
}

// RequestStates asks the question and makes the change; the box has not flipped by itself.
// headerChanged follows in every case, so after a refusal or an error the box shows the stored
// state.
void TfrmPozadavky::toggleState(State state)
{
    core::modules::TDMobj &dm = purchasingModule(context());
    requests::RequestStates states(dm, context().prompt, mayEditRequests());
    core::data::runShowingErrors(&context().prompt,
                                 [&] { states.toggle(state, context().clock.now().date()); });
    headerChanged();
}

// A null date clears the field. headerChanged runs after an error too and puts the record's own
// date back into the editor.
void TfrmPozadavky::setExpectedDate(const QDate &date)
{
    core::modules::TDMobj &dm = purchasingModule(context());
    requests::RequestStates states(dm, context().prompt, mayEditRequests());
    core::data::runShowingErrors(&context().prompt, [&] { states.setExpectedDate(date); });
    headerChanged();
}

void TfrmPozadavky::makeOrder()
{
    convert(m_toOrder);
}

void TfrmPozadavky::makeEnquiry()
{
    convert(m_toEnquiry);
}

// The rich texts keep their changes in the editors until they are written into the header's
// fields. False means that a text was not taken, and callers must not go on to store or close.
bool TfrmPozadavky::commitTexts()
{
    return ui::widgets::RichTextField::commitAll(m_texts);
}

// The base class accepts only after the texts are in the header; otherwise the window stays as it
// is and the typed text is kept.
void TfrmPozadavky::accept()
{
    if (commitTexts())
        RegisterWindow::accept();
}

// Texts go first because they are written into the header, and a header stored before them would
// lack them. The header and its rows are stored next. The result is the request's number, or 0
// when the texts were refused; callers go on only with a number above 0.
qint64 TfrmPozadavky::storePending()
{
    if (!commitTexts())
        return 0;
    core::modules::TDMobj &dm = purchasingModule(context());
    return storePendingDocument(context(), dm.fftPozadH, dm.fftPozadR, u"CisPozad"_s);
}

// Shared by the order and enquiry buttons. With a stored request, say number 125, the conversion
// is called with 125; with 0 it is not called at all. The function is tested too, since calling an
// empty std::function throws. The redraw at the end picks up whatever the conversion changed in
// the header.
void TfrmPozadavky::convert(const Conversion &conversion)
{
    const qint64 request = storePending();
    if (request > 0 && conversion)
        conversion(request);
    headerChanged();
}

void TfrmPozadavky::printRequest()
{
    if (const qint64 request = storePending(); request > 0)
        RequestPrint(context()).print(request);
}

// The print object is a named local because the mailer works with it; it has to live until mail()
// returns.
void TfrmPozadavky::ZaslatMail(bool vPriloha)
{
    const qint64 request = storePending();
    if (request <= 0)
        return;
    RequestPrint print(context());
    DocumentMailer(context(), m_opener, requests::DocumentMail::Document::Request, print)
        .mail(request, vPriloha);
}

// Does nothing without a numbered request, since the row would have no request to belong to.
// Adding and posting share one guarded block, so an error in either is shown, and the new row is
// stored at once without waiting for the user.
void TfrmPozadavky::addTextRow()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    if (dm.fftPozadH.isEmpty() || dm.fftPozadH[u"CisPozad"_s].isNull())
        return;
    core::data::runShowingErrors(&context().prompt, [&dm] {
        core::data::TableDataset &rows = dm.fftPozadR;
        orders::appendTextRow(rows);
        rows.post();
    });
}

// Packs a request and a material into one screen argument, split by a tab: 125 and "A10" give
// "125", a tab, "A10". opened() takes it apart at the first tab, so the two methods must change
// together.
QString TfrmPozadavky::jumpArgument(qint64 request, const QString &material)
{
    return QString::number(request) + u'\t' + material;
}

// From the menu the list is refreshed and stands on its last request. An argument made by
// jumpArgument then moves it to the given one, after the base class has finished its own opening.
void TfrmPozadavky::opened(const core::ScreenCall &call)
{
    core::modules::TDMobj &dm = purchasingModule(context());
    if (call.fromMenu)
        core::data::runShowingErrors(&context().prompt, [&dm] {
            dm.fftPozadH.refresh();
            dm.fftPozadH.last();
        });
    RegisterWindow::opened(call);
    // The tab must come after at least one character: with no tab the index is -1, with a leading
    // one 0, and both are ignored. For "125", tab, "A10" the index is 3, so the request is 125 and
    // the material starts at position 4.
    if (const qsizetype tab = call.argument.indexOf(u'\t'); tab > 0)
        showRequest(call.argument.left(tab).toLongLong(), call.argument.mid(tab + 1));
}

// Moves to the request and then to its row with the material. The result tells only whether the
// request was found; a missing material row does not make it false.
bool TfrmPozadavky::showRequest(qint64 request, const QString &material)
{
    core::modules::TDMobj &dm = purchasingModule(context());
    bool found = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        found = dm.fftPozadH.locate(u"CisPozad"_s, {request});
        // A lit filter may be hiding the request, so it is dropped and the search repeated. A
        // request found at the first try leaves the user's filter alone.
        if (!found && filter() && filter()->lit()) {
            filter()->drop(true);
            found = dm.fftPozadH.locate(u"CisPozad"_s, {request});
        }
        if (found)
            dm.fftPozadR.locate(u"KodMat"_s, {material});
    });
    return found;
}

// The purchasing:: prefix is needed here and in the other pickers: inside the class the plain name
// would find this member and hide the shared function of the same name.
void TfrmPozadavky::pickOrderType()
{
    purchasing::pickOrderType(context(), purchasingModule(context()).fftPozadH, this);
}

void TfrmPozadavky::pickOperationType()
{
    purchasing::pickOperationType(context(), purchasingModule(context()).fftPozadH, this);
}

void TfrmPozadavky::pickMachine()
{
    purchasing::pickMachine(context(), m_screens, purchasingModule(context()).fftPozadH);
}

void TfrmPozadavky::pickCostCentre()
{
    purchasing::pickCostCentre(context(), m_screens, purchasingModule(context()).fftPozadH);
}

// A report belongs to a machine, so nothing happens until one is chosen. A request that already
// has a report, say number 57, goes straight to the picker without the question. With none, the
// user is asked: yes makes a new report, no opens the picker.
void TfrmPozadavky::pickFailureReport()
{
    core::data::TableDataset &header = purchasingModule(context()).fftPozadH;
    if (header.isEmpty() || header[u"EvidCislo"_s].asString().isEmpty())
        return;
    if (header[u"PorHlas"_s].asLargeInt() > 0
        || !context().prompt.confirm(tr("Chcete vytvořit nové hlášení?"))) {
        purchasing::pickFailureReport(context(), m_screens, header);
        return;
    }
    newFailureReport();
}

// Makes a report in steps, each of which can end it: the type screen must be registered, the types
// must load, the user must choose one, and the right for that type must be there. Only then is the
// report created and its number announced.
void TfrmPozadavky::newFailureReport()
{
    core::data::DataModules &modules = ui::forms::dataModules(context());
    core::data::TableDataset &types = modules.get<core::modules::TDMdiag>().fftTypHlas;
    if (!m_screens.contains(u"TfrmTypHlas"_s)
        || !core::data::runShowingErrors(&context().prompt, [&types] {
               types.isActive() ? types.refresh() : types.open();
               types.first();
           }))
        return;
    // The chosen type comes back as the current record of the types dataset, not as a result of
    // the screen, so the dataset must still be open and hold a record before it is read.
    if (!m_screens.open(u"TfrmTypHlas"_s) || !types.isActive() || types.isEmpty())
        return;
    const QString type = types[u"Typ"_s].asString();
    if (!core::modules::tdmdiag::FailureReportRightChecks(modules).KontrolaPravaHlaseni4(type))
        return;
    qint64 report = 0;
    if (core::data::runShowingErrors(&context().prompt, [&] {
            report = requests::RequestFailureReport(purchasingModule(context()))
                         .make(type, modules.get<core::modules::TDM>().loggedUserName(),
                               context().clock.now());
        }))
        context().prompt.message(tr("Bylo automaticky vytvořeno nové hlášení č.")
                                 + QString::number(report));
}

// Fills the stored names through the connection, past the open rows dataset, which is why that
// dataset is refreshed afterwards. The closing message appears only when both steps went through.
void TfrmPozadavky::backfillNames()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    if (core::data::runShowingErrors(&context().prompt, [&dm, this] {
            requests::RequestNameBackfill::fill(context().connection,
                                                requests::RequestNameBackfill::listed(dm));
            dm.fftPozadR.refresh();
        }))
        context().prompt.message(tr("OK"));
}

} // namespace purchasing
