/*
 * Builds and runs the enquiry window on the module's datasets fftPoptH (header) and fftPoptR
 * (rows): a list, a card and a documents tab, with the rows pane below the tabs. The constructor
 * opens the datasets to suit the user's right, builds the card and the rows, and only then listens
 * to the header, whose changes reach headerChanged and showPartners. Printing, mailing, ordering
 * and copying first pass through storePending, which commits the rich texts, stores the documents
 * and must return a number above zero. Where the installation allows several partners per enquiry,
 * the partners panel can take the place of the common rows grid. Pickers open other screens and
 * read the choice from the dataset that screen leaves standing on it.
 */
#include "purchasing/forms/TfrmPoptavky.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/requests/MachinePickerRequest.h"
#include "purchasing/forms/DeleteClearsField.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/forms/DocumentListRows.h"
#include "purchasing/forms/RichTextToolbar.h"
#include "purchasing/requests/EnquiryShortName.h"
#include "ui/widgets/RichTextField.h"
#include "purchasing/forms/DocumentMailer.h"
#include "purchasing/forms/EnquiryPartnersPanel.h"
#include "purchasing/forms/PartnerDocumentPrint.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/requests/EnquiryCopy.h"
#include "purchasing/requests/EnquiryListColours.h"
#include "purchasing/requests/EnquiryPartners.h"
#include "purchasing/requests/EnquiryReopening.h"
#include "purchasing/orders/TextRow.h"
#include "purchasing/requests/RequestRegisterDeclaration.h"
#include "purchasing/requests/RequestToEnquiry.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLocale>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The methods fetch the module when they need it and work on the same datasets, so a cursor move,
// cancel or refresh made in one of them is seen by the others. Anything needed after such a move
// has to be read beforehand.
core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

// The captions are only marked for translation, because this table is filled before main runs,
// when no translator is installed yet. They are looked up under the context name handed to
// documentRowsPane, which must stay the same as the one written here. A null caption means that no
// title is given in this table.
const std::vector<ui::kit::ListColumn> rowColumns = {
    {u"Por"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Poř."), 4},
    {u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Kód materiálu"), 14},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Název"), 30},
    {u"DodKod"_s, nullptr, 12},
    {u"DodNazev"_s, nullptr, 20},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "MJ"), 5},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Množství"), 10},
    {u"NabCenaKc"_s, nullptr, 12},
    {u"NabCenaCM"_s, nullptr, 12},
    {u"SumCenaKcCalc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Celkem Kč"), 12},
    {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Termín"), 10},
    {u"JeNeskl"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Je neskladová"), 4},
    {u"Popis"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Popis"), 20},
};

} // namespace

// The order of steps matters: the datasets are opened before the card and the rows are built on
// them, and headerChanged may run only once both exist, as it touches the order button, the rows
// grid, its navigator and the partners panel without testing them.
TfrmPoptavky::TfrmPoptavky(core::AppContext &context, const core::ScreenRegistry &screens,
                           core::services::DesktopOpener &opener, ToOrder toOrder, QWidget *owner)
    : RegisterWindow(requests::enquiryRegisterDeclaration(purchasingModule(context)), context,
                     owner)
    , m_screens(screens)
    , m_opener(opener)
    , m_toOrder(std::move(toOrder))
{
    setObjectName(u"TfrmPoptavky"_s);
    setWindowTitle(tr("Poptávky"));
    core::modules::TDMobj &dm = purchasingModule(context);
    const auto &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    // Without the right the enquiries are only read.
    const bool editing = core::login::RoleRights::load(context.connection, main.loggedUserRole())
                             .right(u"EditEWO"_s);
    core::data::runShowingErrors(&context.prompt, [&dm, editing] {
        for (core::data::TableDataset *dataset : {&dm.fftPoptH, &dm.fftPoptR}) {
            // The datasets belong to the module and may arrive already open in the other mode. The
            // flag is switched only on a closed dataset, so an open one is closed first and opened
            // again below. Without the right, an open writable dataset gives false != true, is
            // closed, made read-only and reopened; one already in the wanted mode is just
            // refreshed.
            if (dataset->isReadOnly() != !editing) {
                if (dataset->isActive())
                    dataset->close();
                dataset->setReadOnly(!editing);
            }
            dataset->isActive() ? dataset->refresh() : dataset->open();
        }
    });
    buildDetail();
    // Disabling the page disables its children too. Qt keeps a child disabled under a disabled
    // parent, so the setEnabled(true) that headerChanged gives the order button has no effect for
    // a user without the right.
    page(requests::enquiryTabs.detail)->setEnabled(editing);
    addDocumentsTab(context, *this, opener, requests::enquiryTabs.documents, dm.nxDokumentyPopt,
                    dm.fftPoptH, u"CisPopt"_s, u"POPT"_s, tr("č."));
    // Sets m_rows, m_rowsNavigator, m_groupPick, m_multiPartner and m_partners, so it has to come
    // before the connections and the first headerChanged below.
    splitBelowTabs(buildRows());
    paintEnquiryRows();
    // Both signals are needed: the first reports a move to another enquiry, the second a change of
    // the same record, such as a new header being stored, where the cursor need not move.
    connect(&dm.fftPoptH, &core::data::Dataset::currentChanged, this, &TfrmPoptavky::headerChanged);
    connect(&dm.fftPoptH, &core::data::Dataset::stateChanged, this, &TfrmPoptavky::headerChanged);
    // The datasets were opened before the connections were made, so the starting state has to be
    // applied by hand.
    headerChanged();
    resize(1006, 650);
    // The designer works at one fixed size, the smallest.
    setMinimumSize(1006, 700);
    applyOverrides(u"frmPoptavky"_s, u"fePoptavky"_s);
    // Insert adds a row in the rows grid, so only the list's item starts it.
    m_designer =
        ui::forms::addScreenDesigner(*this, context,
                                     {.formName = u"frmPoptavky"_s,
                                      .switchField = u"fePoptavky"_s,
                                      .listPage = requests::enquiryTabs.list,
                                      .list = masterGrid(),
                                      .administrator = [this] { return isAdministrator(); },
                                      .insertKey = false,
                                      .storesSizeAfterDesign = false});
}

// Colours the list by whether the enquiry is finished. The look is worked out from the row number
// alone, so painting does not need to move the current record.
void TfrmPoptavky::paintEnquiryRows()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    if (!grid)
        return;
    core::data::TableDataset &list = purchasingModule(context()).fftPoptH;
    // The field's position is found once here, so that the painter, which is called row by row,
    // does not search by name each time.
    const int finished = list[u"JeKon"_s].index();
    paintDocumentRows(*grid, [&list, finished](int row) {
        return std::optional<DocumentRowLook>(
            {requests::EnquiryListColours::background(list.valueAt(row, finished).toBool()),
             requests::EnquiryListColours::text});
    });
}

// Fills the card from top to bottom: header fields with their pickers, the formatting toolbar,
// three texts, the sums and the buttons. The toolbar has to exist before the texts, as each text
// attaches itself to it.
void TfrmPoptavky::buildDetail()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    QWidget *page = this->page(requests::enquiryTabs.detail);
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    auto *header = new ui::forms::FieldForm(dm.fftPoptH,
                                            {{u"CisPopt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "č.")},
                                             {u"Partner"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Partner")},
                                             {u"CisPozad"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Požadavek č.")},
                                             {u"KdoVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "vystavil")},
                                             {u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "dne")},
                                             {u"TypObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "typ obj.")},
                                             {u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Zkratka")},
                                             {u"NaklStred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Středisko")},
                                             {u"EvidCislo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Stroj")},
                                             {u"TypOperace"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Typ operace")},
                                             {u"Zabezpeceni"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Zabezpečení")},
                                             {u"Projekt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Projekt")},
                                             {u"DoKdyOdp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "odpověď do")},
                                             {u"Termin"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "termín do")},
                                             {u"PlatebPodm"_s, nullptr},
                                             {u"JeKon"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Ukončena")},
                                             {u"CisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Objednávka č.")}},
                                            "purchasing::TfrmPoptavky", context().prompt, page);
    // None of these can be typed into. Partner, TypOperace and Projekt are still filled through
    // the picker buttons added below. The null test lets a field without an editor be passed over.
    for (const QString &field : {u"CisPopt"_s, u"Partner"_s, u"KdoVyst"_s, u"DatVyst"_s,
                                 u"CisObj"_s, u"TypOperace"_s, u"Zabezpeceni"_s, u"Projekt"_s})
        if (ui::forms::FieldEditor *editor = header->editor(field))
            editor->editor()->setEnabled(false);
    // Picked, not typed; the Delete key empties them.
    for (const QString &field : {u"CisPozad"_s, u"NaklStred"_s, u"EvidCislo"_s})
        if (ui::forms::FieldEditor *editor = header->editor(field)) {
            // Read-only and not disabled: a disabled editor receives no key presses, so the Delete
            // key installed below would never reach it.
            if (auto *line = qobject_cast<QLineEdit *>(editor->editor()))
                line->setReadOnly(true);
            DeleteClearsField::install(editor->editor(), dm.fftPoptH, field, context().prompt);
        }
    if (ui::forms::FieldEditor *finished = header->editor(u"JeKon"_s))
        buildFinishedMenu(finished->editor());
    // Connects a click only when addPickerButton returned a button and there is an action to run.
    // The button is also told whether an action exists.
    const auto picker = [this, header](const QString &field, const QString &name,
                                       std::function<void()> pick) {
        if (QToolButton *button = addPickerButton(header, field, name, bool(pick)); button && pick)
            connect(button, &QToolButton::clicked, this, pick);
    };
    core::data::TableDataset &enquiries = dm.fftPoptH;
    picker(u"Partner"_s, u"RxDBComboEdit1"_s, [this] { pickPartner(); });
    picker(u"TypObj"_s, u"RxDBComboEdit2"_s,
           [this, &enquiries] { pickOrderType(context(), enquiries, this); });
    picker(u"CisPozad"_s, u"RxDBComboEdit3"_s, [this] { pickRequest(); });
    picker(u"TypOperace"_s, u"JvDBComboEdit1"_s,
           [this, &enquiries] { pickOperationType(context(), enquiries, this); });
    picker(u"Projekt"_s, u"JvDBComboEdit4"_s,
           [this, &enquiries] { pickProject(context(), enquiries, this); });
    // This picker and the machine picker are separate screens, so their buttons are added only if
    // the screen is registered. Without the button the read-only field can still be emptied with
    // Delete, but not filled.
    if (m_screens.contains(u"TfrmVyberNS"_s))
        picker(u"NaklStred"_s, u"JvDBComboEdit2"_s,
               [this, &enquiries] { pickCostCentre(context(), m_screens, enquiries); });
    if (m_screens.contains(core::requests::machinePickerName))
        picker(u"EvidCislo"_s, u"JvDBComboEdit3"_s,
               [this, &enquiries] { pickMachine(context(), m_screens, enquiries); });
    layout->addWidget(header);
    // The toolbar works on the text entered last, "Text před" at first.
    m_richBar = new RichTextToolbar(dm.fftPoptH, page);
    layout->addWidget(m_richBar);
    // Adds one captioned text and attaches it to the toolbar. It captures the locals by reference
    // and so may run only while buildDetail does; the slot connected inside lives longer and
    // therefore captures only the window and the module that dm refers to.
    const auto text = [&](const QString &field, const char *caption) {
        layout->addWidget(
            new QLabel(QCoreApplication::translate("purchasing::TfrmPoptavky", caption), page));
        auto *edit = new ui::widgets::RichTextField(dm.fftPoptH, field, context().prompt, page);
        edit->setObjectName(field);
        layout->addWidget(edit);
        m_richBar->attach(edit);
        // Entering a text of an open enquiry puts its header into edit.
        connect(edit, &ui::widgets::RichTextField::entered, this, [this, &dm] {
            core::data::TableDataset &header = dm.fftPoptH;
            if (header.isActive() && !header.isEmpty() && !header.isEditing()
                && !header.isReadOnly() && !header[u"JeKon"_s].asBool())
                core::data::runShowingErrors(&context().prompt, [&header] { header.edit(); });
        });
        return edit;
    };
    m_textBefore = text(u"TxtPred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Text před"));
    // The window's own eventFilter watches this one text, to fill the short name when it is left.
    m_textBefore->installEventFilter(this);
    m_textAfter = text(u"TxtPo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Text po"));
    // The printed texts are set in Times New Roman as they are selected.
    for (ui::widgets::RichTextField *printed : {m_textBefore, m_textAfter})
        printed->setSelectionFamily(u"Times New Roman"_s,
                                    ui::widgets::RichTextField::FamilyTrigger::SelectionChanged);
    m_note = text(
        u"ZvlPozn"_s,
        QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "Zvláštní poznámka (netiskne se na popt.)"));
    m_richBar->use(m_textBefore);

    auto *sums = new QHBoxLayout;
    sums->addWidget(new QLabel(tr("Suma"), page));
    auto *totals = new ui::forms::FieldForm(
        dm.fftPoptH,
        {{u"KcNab"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "nabídkových cen")},
         {u"KcPrum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPoptavky", "v prům.cenách")}},
        "purchasing::TfrmPoptavky", context().prompt, page);
    // The sums are shown, not typed; the button beside them has them worked out again.
    for (const QString &field : {u"KcNab"_s, u"KcPrum"_s})
        if (ui::forms::FieldEditor *editor = totals->editor(field))
            editor->editor()->setEnabled(false);
    sums->addWidget(totals);
    auto *recalculate = new QPushButton(tr("Přepočet"), page);
    recalculate->setObjectName(u"BitBtn3"_s);
    connect(recalculate, &QPushButton::clicked, this, &TfrmPoptavky::recalculate);
    sums->addWidget(recalculate);
    sums->addStretch();
    layout->addLayout(sums);

    auto *bar = new QHBoxLayout;
    m_order = new QPushButton(tr("Vytvořit objednávku"), page);
    m_order->setObjectName(u"LMDButton1"_s);
    connect(m_order, &QPushButton::clicked, this, &TfrmPoptavky::makeOrder);
    auto *close = new QPushButton(tr("Zavřít"), page);
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(m_order);
    m_copy = new QPushButton(tr("Kopie"), page);
    m_copy->setObjectName(u"btnKopie"_s);
    connect(m_copy, &QPushButton::clicked, this, &TfrmPoptavky::copyEnquiry);
    bar->addWidget(m_copy);
    m_print = new QPushButton(tr("Tisky"), page);
    m_print->setObjectName(u"btnTisk"_s);
    // Decided once, when the card is built: a context without prints leaves the button disabled
    // and its menu out of reach.
    m_print->setEnabled(reporting::printsOf(context()) != nullptr);
    auto *prints = new QMenu(m_print);
    prints->setObjectName(u"PopupMenuTisk"_s);
    addMenuItem(prints, u"Objednvka1"_s, tr("Poptávka"), this, [this] { printEnquiry(); });
    addMenuItem(prints, u"Prvodkakodvozuzazendoopravy1"_s, tr("Editace vlastní šablony Poptávky"),
                this, [this] { enquiryPrint().editTemplate(); });
    addMenuItem(prints, u"Prvodkakodvozuzazendoopravy2"_s, tr("Nastavit zpět původní šablonu"),
                this, [this] { enquiryPrint().resetTemplate(); });
    // Pending input is stored as soon as the menu opens, before any item is chosen. The result is
    // not used here, because printEnquiry calls storePending again and stops when that returns 0
    // or less.
    connect(prints, &QMenu::aboutToShow, this, [this] { storePending(); });
    m_print->setMenu(prints);
    bar->addWidget(m_print);
    // The three callbacks share the storing step: the first only stores, while ZaslatMail and
    // mailClient store again and go on only with a valid enquiry number.
    m_mailButton = documentMailButton(
        page, [this] { storePending(); }, [this](bool attached) { ZaslatMail(attached); },
        [this] { mailClient(); });
    bar->addWidget(m_mailButton);
    bar->addStretch();
    bar->addWidget(close);
    layout->addLayout(bar);
}

// Makes the pane that the constructor puts below the tabs. It holds both ways of entering rows,
// the common grid and the partners panel, and showPartners later decides which of them is seen.
QWidget *TfrmPoptavky::buildRows()
{
    const DocumentRowsPane rows =
        documentRowsPane(context(), m_screens, purchasingModule(context()).fftPoptR, rowColumns,
                         "purchasing::TfrmPoptavky", tr("Řádky poptávky"), this);
    m_rows = rows.grid;
    m_rowsNavigator = rows.navigator;
    // The row's total is not for typing. The index is negative when the grid has no such column,
    // and then nothing is set.
    if (const int index = m_rows->columns().indexOfField(u"SumCenaKcCalc"_s); index >= 0)
        m_rows->columns()[index].readOnly = true;
    m_groupPick = rowPickersButton(context(), m_screens,
                                   requests::DocumentRowPickers::Document::Enquiry, rows.pane);
    rows.bar->addWidget(m_groupPick);
    m_text = new QPushButton(tr("Txt"), rows.pane);
    m_text->setObjectName(u"btnTxt"_s);
    m_text->setToolTip(tr("Doplnit do řádku neskladovou položku s implicitním kódem TXTxx"));
    connect(m_text, &QPushButton::clicked, this, &TfrmPoptavky::addTextRow);
    rows.bar->addWidget(m_text);
    rows.bar->addStretch();
    // Read once for the life of the window. The first headerChanged already relies on it, as do
    // printing, copying, text rows, reopening and the pickers.
    m_multiPartner =
        orders::isInstallation(ui::forms::dataModules(context()).get<core::modules::TDM>(),
                               orders::Installation::MultiPartner);
    m_partners = new EnquiryPartnersPanel(context(), m_screens, rows.pane);
    rows.pane->layout()->addWidget(m_partners);
    return rows.pane;
}

namespace {

// Shows the stored value only: neither the mouse nor the keyboard toggles
// it, while its popup menu still opens.
class ShowOnly : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true ends the event before the box sees it. The request for a context menu is an
    // event of its own, apart from the right button's press, so it falls to the default branch and
    // gets through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return true;
        default: return false;
        }
    }
};

} // namespace

// Turns the finished box into a display with a popup menu, which is the only way on this card to
// take the mark off again.
void TfrmPoptavky::buildFinishedMenu(QWidget *finished)
{
    finished->setObjectName(u"DBCheckBox1"_s);
    // The filter is a child of the box it watches, so the two are deleted together.
    finished->installEventFilter(new ShowOnly(finished));
    // Keeps Tab and clicks from giving the box the focus, as its keys would be swallowed anyway.
    finished->setFocusPolicy(Qt::NoFocus);
    m_finishedMenu = new QMenu(finished);
    m_finishedMenu->setObjectName(u"pmJeKon"_s);
    m_reopen = m_finishedMenu->addAction(tr("Odomknúť"));
    m_reopen->setObjectName(u"Odemknout"_s);
    connect(m_reopen, &QAction::triggered, this, &TfrmPoptavky::reopen);
    finished->setContextMenuPolicy(Qt::CustomContextMenu);
    // What the menu offers depends on the current enquiry, so it is prepared at each request. When
    // its single item is hidden, no popup is shown, which avoids an empty menu.
    connect(finished, &QWidget::customContextMenuRequested, this, [this, finished](QPoint at) {
        prepareFinishedMenu();
        if (m_reopen->isVisible())
            m_finishedMenu->popup(finished->mapToGlobal(at));
    });
}

// Offers reopening only for a finished enquiry in an installation with several partners. The tests
// run from left to right, so the finished mark is read only when the dataset is open and has a
// record.
void TfrmPoptavky::prepareFinishedMenu()
{
    core::data::TableDataset &header = purchasingModule(context()).fftPoptH;
    m_reopen->setVisible(m_multiPartner && header.isActive() && !header.isEmpty()
                         && header[u"JeKon"_s].asBool());
}

// Takes the finished mark off the current enquiry through the connection and not through the
// header dataset, which therefore has to be refreshed before the window shows the change.
void TfrmPoptavky::reopen()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    core::data::TableDataset &header = dm.fftPoptH;
    if (header.isEmpty() || header[u"CisPopt"_s].isNull())
        return;
    // Read before anything else, since cancel and refresh may leave the cursor elsewhere; locate
    // uses it to return to the same enquiry.
    const qint64 enquiry = header[u"CisPopt"_s].asLargeInt();
    core::data::runShowingErrors(&context().prompt, [&] {
        // An open edit is dropped, not stored, so that it cannot later write its older values over
        // the reopened record.
        if (header.isEditing())
            header.cancel();
        requests::reopenEnquiry(context().connection, enquiry);
        header.refresh();
        header.locate(u"CisPopt"_s, {enquiry});
    });
    // Runs after a failure too, so the controls match whatever state the header ended in.
    headerChanged();
}

// Adds a text row in one of two ways. With one partner it leaves the work to appendTextRow; with
// two or more it asks first and assigns the row to one partner. It needs a numbered header with a
// partner code above zero.
void TfrmPoptavky::addTextRow()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    core::data::TableDataset &header = dm.fftPoptH;
    if (header.isEmpty() || header[u"CisPopt"_s].isNull() || header[u"Partner"_s].asInt() <= 0)
        return;
    const int partners = header[u"PocetPartner"_s].asInt();
    if (!m_multiPartner || partners < 2) {
        core::data::runShowingErrors(&context().prompt,
                                     [&dm] { orders::appendTextRow(dm.fftPoptR); });
        return;
    }
    const int active = m_partners->activeSlot();
    // The panel's active slot can lie beyond the partners of this enquiry, and then the first one
    // is used. With 3 partners, slot 2 stays 2 and the row takes its partner from the field
    // Partner2, while slot 4 becomes 1 and reads Partner1.
    const int slot = active <= partners ? active : 1;
    if (!context().prompt.confirm(tr("Pridať TXT k partnerovi č.") + QString::number(slot)
                                  + u" ?"_s))
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::TableDataset &rows = dm.fftPoptR;
        // The row is appended and filled but not posted here, so it stays open for further input.
        rows.append();
        rows[u"KodMat"_s] = u"TXT"_s;
        rows[u"JeNeskl"_s] = true;
        rows[u"Partner"_s] = header[u"Partner"_s + QString::number(slot)].value();
    });
}

// Filling the short name is only a side effect: the event is passed on to the base class, so the
// text still handles losing the focus. Qt also sends FocusOut when the whole window is
// deactivated, so this can run several times for the same text.
bool TfrmPoptavky::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving "Text před" gives an empty "Zkratka" the text's start.
    if (watched == m_textBefore && event->type() == QEvent::FocusOut)
        core::data::runShowingErrors(&context().prompt, [this] {
            requests::EnquiryShortName::fill(purchasingModule(context()).fftPoptH,
                                             m_textBefore->toPlainText());
        });
    return RegisterWindow::eventFilter(watched, event);
}

// Hands the three texts over to the header record. A false result means the caller must not go on;
// accept and storePending both stop on it.
bool TfrmPoptavky::commitTexts()
{
    return ui::widgets::RichTextField::commitAll(std::array{m_textBefore, m_textAfter, m_note});
}

// If a text cannot be committed, the base accept is not called and the window stays open with the
// input in it.
void TfrmPoptavky::accept()
{
    if (commitTexts())
        RegisterWindow::accept();
}

// The gate before anything that needs a stored enquiry. Callers read a result above zero as the
// enquiry's number and stop on anything else; a text that would not commit gives 0. The texts go
// first because they are header fields: committed later, they would miss the storing.
qint64 TfrmPoptavky::storePending()
{
    if (!commitTexts())
        return 0;
    core::modules::TDMobj &dm = purchasingModule(context());
    return storePendingDocument(context(), dm.fftPoptH, dm.fftPoptR, u"CisPopt"_s);
}

// Describes the print for the current header and is built anew on each call, because the active
// slot may have changed since. With PocetPartner 3 and slot 2 active, the partner comes from
// Partner2; with one partner the optional stays empty and the print is not tied to a slot.
PartnerDocumentPrint TfrmPoptavky::enquiryPrint() const
{
    core::data::TableDataset &header = purchasingModule(context()).fftPoptH;
    std::optional<int> partner;
    // Side by side, the rows of the partner entered last print.
    if (m_multiPartner && !header.isEmpty() && header[u"PocetPartner"_s].asInt() > 1)
        partner = header[u"Partner"_s + QString::number(m_partners->activeSlot())].asInt();
    return PartnerDocumentPrint(context(), PartnerDocumentPrint::Kind::Enquiry, partner);
}

// Stores first and builds the print afterwards, so the partner is read from the header as it was
// stored.
void TfrmPoptavky::printEnquiry()
{
    if (const qint64 enquiry = storePending(); enquiry > 0)
        core::data::runShowingErrors(&context().prompt, [&] { enquiryPrint().print(enquiry); });
}

// vPriloha comes from the mail button and is passed on unchanged. The print is built only after
// storing and tells the mailer which partner's version is meant.
void TfrmPoptavky::ZaslatMail(bool vPriloha)
{
    if (const qint64 enquiry = storePending(); enquiry > 0) {
        PartnerDocumentPrint print = enquiryPrint();
        DocumentMailer(context(), m_opener, requests::DocumentMail::Document::Enquiry, print)
            .mail(enquiry, vPriloha);
    }
}

// Goes through the same steps as ZaslatMail, with no choice about an attachment.
void TfrmPoptavky::mailClient()
{
    if (const qint64 enquiry = storePending(); enquiry > 0) {
        PartnerDocumentPrint print = enquiryPrint();
        DocumentMailer(context(), m_opener, requests::DocumentMail::Document::Enquiry, print)
            .mailClient(enquiry);
    }
}

// Prepares the shared header for a new showing: an edit left open is cancelled before the refresh,
// and the last enquiry becomes current. The base class then takes the call, and the argument comes
// last so that its choice of record wins. An argument of 1520 leads to standOn(1520); one that is
// no number leaves the position alone.
void TfrmPoptavky::opened(const core::ScreenCall &call)
{
    core::modules::TDMobj &dm = purchasingModule(context());
    core::data::runShowingErrors(&context().prompt, [&dm] {
        if (dm.fftPoptH.isEditing())
            dm.fftPoptH.cancel();
        dm.fftPoptH.refresh();
        dm.fftPoptH.last();
    });
    RegisterWindow::opened(call);
    // A request made into an enquiry hands over the enquiry's number.
    bool number = false;
    if (const qint64 enquiry = call.argument.toLongLong(&number); number)
        standOn(enquiry);
}

// Falls back to the last enquiry when the number is zero, negative or not found. For numbers that
// are not positive the search is skipped altogether.
void TfrmPoptavky::standOn(qint64 enquiry)
{
    core::data::TableDataset &enquiries = purchasingModule(context()).fftPoptH;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (enquiry <= 0 || !enquiries.locate(u"CisPopt"_s, {enquiry}))
            enquiries.last();
    });
}

// Brings the controls into line with the current header. Rows and ordering need an enquiry that
// has its number, so on an empty dataset or a new header without one they are disabled.
void TfrmPoptavky::headerChanged()
{
    core::data::TableDataset &header = purchasingModule(context()).fftPoptH;
    const bool saved = header.isActive() && !header.isEmpty() && !header[u"CisPopt"_s].isNull();
    m_rows->setEnabled(saved);
    m_rowsNavigator->setEnabled(saved);
    m_order->setEnabled(saved);
    // Without an ordering callback from the opener the button would have nothing to run, so it is
    // hidden and not merely disabled.
    m_order->setVisible(bool(m_toOrder));
    showPartners();
}

TfrmPoptavky::~TfrmPoptavky() = default;

// Chooses between the common rows grid and the partners panel. Where the installation does not
// allow several partners, the panel is hidden and the grid's visibility is never changed here.
void TfrmPoptavky::showPartners()
{
    if (!m_multiPartner) {
        m_partners->hide();
        return;
    }
    // Has to come first, as it settles whether the panel is shown, which the next step reads. That
    // step uses isVisibleTo and not isVisible, since the latter is false as long as the window
    // itself is not on screen, as during the constructor.
    m_partners->setUp();
    // Side by side, rows are entered in the partners' own grids.
    const bool sideBySide = m_partners->isVisibleTo(this);
    m_rows->setVisible(!sideBySide);
    m_rowsNavigator->setVisible(!sideBySide);
    m_groupPick->setVisible(!sideBySide);
}

// Gives null while the panel is hidden, so callers have to test the result before using it.
ui::forms::DatasetGrid *TfrmPoptavky::partnerGrid(int slot) const
{
    return m_partners->isVisibleTo(this) ? m_partners->grid(slot) : nullptr;
}

void TfrmPoptavky::pickSlotPartner(int slot)
{
    m_partners->pickSlotPartner(slot);
}

void TfrmPoptavky::chooseSlot(int slot)
{
    m_partners->chooseSlot(slot);
}

// Leaves a finished enquiry untouched. A row still being edited is posted first, so that its new
// values count in the sums. The partners panel is set up again afterwards, even when the
// calculation failed.
void TfrmPoptavky::recalculate()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    if (dm.fftPoptH.isEmpty() || dm.fftPoptH[u"JeKon"_s].asBool())
        return;
    core::data::runShowingErrors(&context().prompt, [&dm] {
        if (dm.fftPoptR.isEditing())
            dm.fftPoptR.post();
        dm.PrepocetSum();
    });
    showPartners();
}

// The order is started only from a stored enquiry. The controls are updated in either case, as
// both storing and ordering may have changed the header.
void TfrmPoptavky::makeOrder()
{
    if (storePending() > 0 && m_toOrder)
        m_toOrder();
    headerChanged();
}

// Copies the stored enquiry in steps that can each end it: storing, the question, the choice of a
// partner where one is needed, and the copying itself.
void TfrmPoptavky::copyEnquiry()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    core::data::TableDataset &header = dm.fftPoptH;
    if (storePending() <= 0)
        return;
    if (!context().prompt.confirm(tr("Opravdu vytvořit kopii aktuální poptávky?")))
        return;
    // Taken before the partner screen opens and the copying starts, so a later move of the header
    // cursor cannot change which enquiry is copied.
    const qint64 source = header[u"CisPopt"_s].asLargeInt();
    std::optional<int> partner;
    // One partner has to be chosen for the copy unless the enquiry has several. With PocetPartner
    // 1 the partner screen opens and its current record supplies the code; with 3 in an
    // installation for several partners nothing is asked and the optional stays empty.
    if (!m_multiPartner || header[u"PocetPartner"_s].asInt() <= 1) {
        core::data::Dataset &partners =
            ui::forms::dataModules(context()).get<core::modules::TDM2>().fftPartneri;
        if (!m_screens.open(u"TfrmPartneri"_s, QString()) || !partners.isActive()
            || partners.isEmpty())
            return;
        partner = partners[u"Kod"_s].asInt();
    }
    qint64 copy = 0;
    // An error has already been shown by this point, so the method ends without the closing
    // message.
    if (!core::data::runShowingErrors(
            &context().prompt, [&] { copy = requests::EnquiryCopy(dm).make(source, partner); }))
        return;
    headerChanged();
    // A copy number still at 0 means that none was made, and then success is not reported.
    if (copy > 0)
        context().prompt.message(tr("Hotovo."));
}

// Links a request to the current enquiry. The conditions run from left to right, so the picker
// opens only for a writable, unfinished enquiry, and the request dataset is tested only after the
// picker was confirmed.
void TfrmPoptavky::pickRequest()
{
    core::modules::TDMobj &dm = purchasingModule(context());
    core::data::TableDataset &header = dm.fftPoptH;
    if (header.isEmpty() || header.isReadOnly() || header[u"JeKon"_s].asBool()
        || !m_screens.open(u"TfrmPozadavkyVyber"_s, header[u"CisPozad"_s].asString())
        || !dm.fftPozadH.isActive() || dm.fftPozadH.isEmpty())
        return;
    // The picker returns no value of its own: the chosen request is the record it left current in
    // fftPozadH.
    const qint64 request = dm.fftPozadH[u"CisPozad"_s].asLargeInt();
    core::data::runShowingErrors(
        &context().prompt, [&] { requests::RequestToEnquiry(dm).link(request, m_multiPartner); });
    headerChanged();
}

// Lets the user choose the header's partner. The partner screen receives the present code, or an
// empty argument when there is none, and its choice is read from the current record of
// fftPartneri.
void TfrmPoptavky::pickPartner()
{
    core::data::TableDataset &header = purchasingModule(context()).fftPoptH;
    core::data::Dataset &partners =
        ui::forms::dataModules(context()).get<core::modules::TDM2>().fftPartneri;
    if (header.isEmpty()
        || !m_screens.open(u"TfrmPartneri"_s,
                           header[u"Partner"_s].isNull() ? QString()
                                                         : header[u"Partner"_s].asString())
        || !partners.isActive() || partners.isEmpty())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // With several partners the change is left to EnquiryPartners and the header is not
        // written here. With one partner the code is stored at once.
        if (m_multiPartner && header[u"PocetPartner"_s].asInt() > 1) {
            requests::EnquiryPartners(purchasingModule(context()), context().prompt)
                .takeHeaderPartner(partners[u"Kod"_s].asInt());
            return;
        }
        // An edit already under way is kept and not started again, so the post below also stores
        // whatever else was changed in the header.
        if (!header.isEditing())
            header.edit();
        header[u"Partner"_s] = partners[u"Kod"_s].value();
        header.post();
    });
}

} // namespace purchasing
