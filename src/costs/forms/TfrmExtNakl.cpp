/*
 * Builds and runs the modal window in which invoices are broken down into rows. The constructor
 * opens or refreshes two cursors of the shared TDMdiag module, nxFEXTNH for the invoice heads and
 * nxFEXTNR for their rows, and both grids, the text editors and the documents tab work on cursors
 * of that module. The button and menu commands mostly follow one path: take the current ICF, store
 * a pending edit, hand the connection and prompt to an object from costs::invoices, then call
 * reread() to refresh both cursors and return to the invoice. Errors are mostly caught by
 * runShowingErrors, so the refresh follows a failed command too. An event filter on the invoice
 * grid decides which cells accept typing.
 */
#include "costs/forms/TfrmExtNakl.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/services/forms/WaitCursor.h"
#include "core/services/xlsx/XlsxLimits.h"
#include "costs/forms/InvoiceScreenTools.h"
#include "costs/invoices/BreakdownStorno.h"
#include "costs/invoices/CompleteBreakdown.h"
#include "costs/invoices/ControlRecalculation.h"
#include "costs/invoices/EvenSplit.h"
#include "costs/invoices/InvoiceListRules.h"
#include "costs/invoices/SimpleBreakdown.h"
#include "costs/invoices/XlsInvoiceImport.h"
#include "costs/forms/ProgressStrip.h"
#include "costs/invoices/DescriptionReformat.h"
#include "ui/widgets/RichTextField.h"
#include "ui/widgets/RichTextFormat.h"
#include "ui/widgets/RichTextToolBar.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/requests/KindPickerRequest.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/ScreenServices.h"
#include "ui/overrides/StoredColour.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace costs {

namespace {

// Has to stay equal to the context literal in the QT_TRANSLATE_NOOP calls below. That macro just
// marks a text for extraction, and the translation is looked up later by context and text, so a
// different string here would leave the captions untranslated.
const char *const trContext = "TfrmExtNakl";

// A free function rather than a use of m_diag, because the constructor needs the module for the
// base class argument, before any member of the window is initialised.
core::modules::TDMdiag &diagOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

// Describes the invoice register for the RegisterWindow base. The result keeps a pointer to heads,
// not a copy, so the dataset has to outlive the window. The grid, button and sort names are plain
// strings that the compiler does not check against anything.
ui::kit::RegisterDeclaration declaration(core::data::TableDataset &heads)
{
    using Button = ui::kit::NavigatorActions::Button;
    // Background for the columns ICF, VS, Datum and Castka, which are also the ones that carry the
    // true flag before it.
    const QVariant required = QColor(Qt::yellow);
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmExtNakl"_s;
    d.master = &heads;
    d.keyField = u"ICF"_s;
    d.context = trContext;
    d.tabs = {ui::kit::RegisterTab{
                  .name = TfrmExtNakl::listTab,
                  .caption = QT_TRANSLATE_NOOP("TfrmExtNakl", "Faktury"),
              },
              ui::kit::RegisterTab{
                  .name = TfrmExtNakl::documentsTab,
                  .caption = QT_TRANSLATE_NOOP("TfrmExtNakl", "Dokumenty"),
              }};
    // The two quick filters split the list on ZbyvaRoz. An invoice with 0 left falls under the
    // first, while one with 400 left falls under the second, and so does one broken down too far,
    // with -50 left, because the test is "not zero" rather than "greater than zero".
    d.list = {
        .page = TfrmExtNakl::listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = {{u"ICF"_s, nullptr, 12, {}, true, required},
                    {u"VS"_s, nullptr, 12, {}, true, required},
                    {u"Datum"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Datum"), 11, {}, true, required},
                    {u"Dodavatel"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Dodavatel"), 8},
                    {u"DodavatelLookUp"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Název dodavatele"),
                     20},
                    {u"Castka"_s, nullptr, 11, {}, true, required},
                    {u"RozCastka"_s, nullptr, 11},
                    {u"ZbyvaRoz"_s, nullptr, 11},
                    {u"CisObj"_s, nullptr, 8},
                    {u"PCisObj"_s, nullptr, 12},
                    {u"PorHlas"_s, nullptr, 8},
                    {u"EvidCislo"_s, nullptr, 10},
                    {u"NaklStred"_s, nullptr, 8},
                    {u"Ozn"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Ozn"), 3},
                    {u"MimoUdrzbuKc"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "MimoÚdržbuKč"), 11},
                    {u"CelkCastka"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Celk.částka s DPH"), 11},
                    {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Referent"), 8}},
        .sort = {{u"ICF"_s, u"byDefault"_s, u"byICFdes"_s},
                 {u"Datum"_s, u"byDatum"_s, u"byDatumDes"_s},
                 {u"Dodavatel"_s, u"byDodavatel&Datum"_s, u"byDodavatel&DatumDes"_s},
                 {u"NaklStred"_s, u"byNaklStred"_s, u"byNaklStredDes"_s},
                 {u"CisObj"_s, u"byCisObj"_s, u"byCisObjDes"_s},
                 {u"PCisObj"_s, u"byPCisObj"_s, u"byPCisObjDes"_s},
                 {u"EvidCislo"_s, u"byEvidCislo"_s, u"byEvidCisloDes"_s},
                 {u"OsobniCislo"_s, u"byOsobniCislo"_s}},
        .locateField = u"ICF"_s,
        .locateTitle = QT_TRANSLATE_NOOP("TfrmExtNakl", "Int.č.faktury"),
        .findButton = u"btnFind"_s,
        .findKey = u"ICF"_s,
        .findFields = {u"ICF"_s},
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Insert,
                    Button::Delete, Button::Edit, Button::Post, Button::Cancel, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .filter = {.lamp = u"btnFiltr"_s},
        .quickFiltersButton = u"btnFiltrMenu"_s,
        .quickFilters = {{u"mniRozepsane"_s,
                          QT_TRANSLATE_NOOP("TfrmExtNakl",
                                            "pouze zcela rozepsané faktury (Zbývá rozepsat = 0)"),
                          u"[ZbyvaRoz] = 0"_s},
                         {u"mniNerozepsane"_s,
                          QT_TRANSLATE_NOOP("TfrmExtNakl",
                                            "pouze nerozepsané faktury (Zbývá rozepsat <> 0)"),
                          u"[ZbyvaRoz] <> 0"_s}},
    };
    return d;
}

// The captions are marked for translation here and looked up when buildRows() passes the list to
// the grid together with trContext.
const std::vector<ui::kit::ListColumn> rowColumns = {
    {u"Por"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Poř."), 4},
    {u"IDstroje"_s, nullptr, 10},
    {u"IDprof"_s, nullptr, 20},
    {u"ProfPC"_s, nullptr, 5},
    {u"Castka"_s, nullptr, 11},
    {u"CisObj"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Č.objednávky"), 10},
    {u"UcetOprav"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Účet oprav"), 8},
    {u"Skupina"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Skupina"), 8},
    {u"Mnozstvi"_s, nullptr, 8},
    {u"MJ"_s, nullptr, 5},
    {u"DPH"_s, nullptr, 5},
    {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("TfrmExtNakl", "Referent"), 8},
};

// The row columns the operations and pickers fill, never typed.
const QStringList pickedRowFields{u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"CisObj"_s};
// The head columns whose values come from the order picker.
const QStringList orderFields{u"CisObj"_s, u"PCisObj"_s};
// The head columns the rules keep.
const QStringList computedHeadFields{u"DodavatelLookUp"_s, u"RozCastka"_s, u"ZbyvaRoz"_s,
                                     u"PorHlas"_s, u"PCisObj"_s};

} // namespace

// The base class is initialised first, so its declaration fetches the dataset through diagOf() and
// not through m_diag. The building steps in the body depend on each other: buildRows() creates
// m_rowGrid, which InvoiceScreenTools takes by reference, and buildButtons() asks m_tools for the
// print button.
TfrmExtNakl::TfrmExtNakl(core::AppContext &context, core::ScreenRegistry &screens,
                         shell::ProgressPanel *progress, QWidget *owner)
    : RegisterWindow(declaration(diagOf(context).nxFEXTNH), context, owner)
    , m_context(context)
    , m_screens(screens)
    , m_progress(progress)
    , m_diag(diagOf(context))
    , m_user(
          invoices::BreakdownUser::read(ui::forms::dataModules(context).get<core::modules::TDM>()))
{
    setObjectName(u"TfrmExtNakl"_s);
    setWindowTitle(tr("Faktury na externí náklady"));
    setMinimumSize(993, 648);
    core::data::TableDataset &heads = m_diag.nxFEXTNH;
    // The cursors belong to the data module and can already be open, with a filter set elsewhere.
    // The filter is therefore dropped before the data is read, and an open cursor is refreshed
    // instead of opened a second time. The window then starts on the last invoice in the cursor's
    // order.
    core::data::runShowingErrors(&context.prompt, [&] {
        heads.setFilterText({});
        heads.setFiltered(false);
        heads.isActive() ? heads.refresh() : heads.open();
        m_diag.nxFEXTNR.isActive() ? m_diag.nxFEXTNR.refresh() : m_diag.nxFEXTNR.open();
        heads.last();
    });
    // Sets the flag on every column, so a column outside the list is explicitly made not read-only
    // by design.
    for (auto &column : masterGrid()->columns())
        column.designReadOnly = computedHeadFields.contains(column.fieldName);

    // Still to break down, done, or plain, by Param's colours.
    const auto colour = [&context](const char *field) {
        // A column name cannot be bound as a query parameter, so it is put into the text. That is
        // acceptable because the callers are the two lines below with fixed names; do not pass a
        // value typed by the user. The colours are read once per window, so a change in Param
        // shows when the window is next created.
        return ui::overrides::StoredColour::toColor(
            context.connection.scalar(u"SELECT %1 FROM Param"_s.arg(QLatin1StringView(field)))
                .toInt(),
            QPalette());
    };
    const QColor remaining = colour("ColHlaNev");
    const QColor done = colour("ColHlaVyr");
    // The field positions are looked up once, because the style function below runs for every
    // painted cell and role and would otherwise search by name each time.
    const int amount = heads.field(u"Castka"_s).index();
    const int rest = heads.field(u"ZbyvaRoz"_s).index();
    const int mark = heads.field(u"Ozn"_s).index();
    // The column argument is ignored, so the shade covers the whole row. It is chosen from the
    // amount, the rest and the mark of that row, not of the current one. An empty QVariant means
    // no colour of its own, which is the result for Plain and for every role but the background.
    masterGrid()->setCellStyle(
        [&heads, amount, rest, mark, remaining, done](int row, int, int role) -> QVariant {
            if (role != Qt::BackgroundRole)
                return {};
            using core::services::Money;
            // The cursor holds amounts as Money, not as stored numbers.
            const auto money = [&heads, row](int field) {
                // A value that already holds Money is taken as it is; anything else goes through
                // fromSqlValue. Reading the variant as a plain number would miss the first case.
                const QVariant v = heads.valueAt(row, field);
                return v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>()
                                                                    : Money::fromSqlValue(v);
            };
            switch (invoices::shadeOf(money(amount), money(rest),
                                      heads.valueAt(row, mark).toString())) {
            case invoices::InvoiceShade::Remaining: return remaining;
            case invoices::InvoiceShade::Done: return done;
            case invoices::InvoiceShade::Plain: break;
            }
            return {};
        });
    // Both objects are watched because Qt delivers key presses to the grid itself but mouse events
    // to its viewport. With one of the two missing, either typing or double clicks would get past
    // typingAllowed().
    masterGrid()->installEventFilter(this);
    masterGrid()->viewport()->installEventFilter(this);
    masterGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PopupMenu1"_s);
    menu->addAction(tr("Import s rozúčtováním na stroje"), this,
                    &TfrmExtNakl::Importsroztovnmnastroje1Click)
        ->setObjectName(u"Importsroztovnmnastroje1"_s);
    buildRows();
    m_tools = new InvoiceScreenTools(context, screens, *masterGrid(), *m_rowGrid, *this);
    m_tools->addSupplierFill(*menu);
    connect(masterGrid(), &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(masterGrid()->mapToGlobal(at)); });

    QWidget *list = page(listTab);
    // insertWidget puts the title above what the page already holds, while describe() appends its
    // tool bar and editor below. The cast is unchecked, so the page's layout has to be a
    // QVBoxLayout.
    if (QLayout *layout = list->layout()) {
        auto *title = new QLabel(tr("  Hlavička faktury"), list);
        static_cast<QVBoxLayout *>(layout)->insertWidget(0, title);
        m_invoiceText = describe(heads, list, *layout);
        m_invoiceText->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_invoiceText, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) {
                    // The standard menu is created anew for each request and belongs to the
                    // caller, hence the delete on close. The reformat action is merely added to
                    // it; its parent is the window, so it survives the menu and can be added to
                    // the next one.
                    QMenu *menu = m_invoiceText->createStandardContextMenu();
                    menu->setAttribute(Qt::WA_DeleteOnClose);
                    menu->addSeparator();
                    menu->addAction(reformatAction());
                    menu->popup(m_invoiceText->mapToGlobal(at));
                });
    }
    buildButtons();
    m_documents = new ui::forms::DocumentsTab(context, m_opener,
                                              {.documents = m_diag.nxDokumentyFEX,
                                               .master = heads,
                                               .caption = tr("Int.č.faktury:"),
                                               .nameField = u"ICF"_s,
                                               .ownerField = u"ICF"_s,
                                               .area = u"FEXTN"_s},
                                              page(documentsTab));
    if (QLayout *layout = page(documentsTab)->layout())
        layout->addWidget(m_documents);
    setModal(true);
}

TfrmExtNakl::~TfrmExtNakl() = default;

// Builds the lower half with the row grid, the row's text editor and the breakdown buttons. It has
// to run before anything that dereferences m_rowGrid.
void TfrmExtNakl::buildRows()
{
    auto *lower = new QWidget(this);
    auto *layout = new QVBoxLayout(lower);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new QLabel(tr("  Řádky faktury (rozpis faktury mezi jednotlivé údržbářské akce)"), lower));
    m_rowGrid = new ui::forms::DatasetGrid(m_diag.nxFEXTNR, m_context.prompt, lower);
    m_rowGrid->setObjectName(u"SMDBGrid2"_s);
    m_rowGrid->setColumns(rowColumns, trContext);
    // These columns are filled by the breakdown operations and pickers, so the grid marks them
    // read-only; the remaining ones, such as Castka or Mnozstvi, are left open to typing by this
    // flag.
    for (auto &column : m_rowGrid->columns())
        column.designReadOnly = pickedRowFields.contains(column.fieldName);
    layout->addWidget(m_rowGrid, 1);
    m_rowText = describe(m_diag.nxFEXTNR, lower, *layout);
    // A row's description, once changed, becomes its invoice's too.
    connect(m_rowText, &ui::widgets::RichTextField::committed, this, &TfrmExtNakl::rowTextChanged);
    auto *buttons = new QHBoxLayout;
    m_recalculate = new QPushButton(tr("Kontrolní přepočet rozepsaných částek"), lower);
    m_recalculate->setObjectName(u"btnKontrola"_s);
    m_recalculate->setToolTip(tr("kontrolní přepočet rozepsaných částek do Hlavičky faktury"));
    connect(m_recalculate, &QPushButton::clicked, this, &TfrmExtNakl::recalculationClick);
    buttons->addWidget(m_recalculate);

    m_generate = new QToolButton(lower);
    m_generate->setObjectName(u"btnGenerovat"_s);
    m_generate->setText(tr("Generovat rozpis"));
    // With InstantPopup a click opens the menu at once, so the button needs no command of its own;
    // the two actions carry the work.
    m_generate->setPopupMode(QToolButton::InstantPopup);
    auto *generate = new QMenu(m_generate);
    generate->addAction(tr("Generovat rozpis"), this, &TfrmExtNakl::Generovatrozpis1Click)
        ->setObjectName(u"Generovatrozpis1"_s);
    generate
        ->addAction(tr("Generovat rozpis rovnoměrně na více údržeb"), this,
                    &TfrmExtNakl::Generovatrozpis2Click)
        ->setObjectName(u"Generovatrozpis2"_s);
    m_generate->setMenu(generate);
    buttons->addWidget(m_generate);

    m_complete = new QPushButton(tr("Doplnit rozpis"), lower);
    m_complete->setObjectName(u"LMDButton4"_s);
    connect(m_complete, &QPushButton::clicked, this, &TfrmExtNakl::LMDButton4Click);
    buttons->addWidget(m_complete);
    m_storno = new QPushButton(tr("Storno rozpisu"), lower);
    m_storno->setObjectName(u"btnStorno"_s);
    connect(m_storno, &QPushButton::clicked, this, &TfrmExtNakl::stornoClick);
    buttons->addWidget(m_storno);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    splitBelowTabs(lower);
}

// Used for the invoice and for the row alike, as both datasets have a Popis field. The tool bar is
// added to the layout first and so stands above its editor, and it serves that one editor only.
// The height limit leaves the remaining space to the grid.
ui::widgets::RichTextField *TfrmExtNakl::describe(core::data::Dataset &dataset, QWidget *parent,
                                                  QLayout &layout)
{
    auto *tools = new ui::widgets::RichTextToolBar(parent);
    layout.addWidget(tools);
    auto *text = new ui::widgets::RichTextField(dataset, u"Popis"_s, m_context.prompt, parent);
    text->setMaximumHeight(90);
    layout.addWidget(text);
    tools->serve({text});
    return text;
}

// Created on first use and then reused, so the accessor in the header and each context menu share
// one action that is connected once. Creating it per menu would pile up actions owned by the
// window.
QAction *TfrmExtNakl::reformatAction()
{
    if (!m_reformat) {
        m_reformat = new QAction(tr("Přeformátování"), this);
        m_reformat->setObjectName(u"Preformatovani1"_s);
        connect(m_reformat, &QAction::triggered, this, &TfrmExtNakl::reformatClick);
    }
    return m_reformat;
}

// Asks for a font size and rewrites the descriptions of the invoices whose numbers shownValues()
// returns, not just the current one. A cancelled prompt ends the command without a message.
void TfrmExtNakl::reformatClick()
{
    const std::optional<QString> answer =
        m_context.prompt.input(tr("Zadejte"), tr("velikost písma"), u"8"_s);
    if (!answer)
        return;
    bool number = false;
    const int points = answer->trimmed().toInt(&number);
    // The number flag catches text that is not an integer: "8" and " 8 " pass, while "8,5" and an
    // empty answer fail the conversion, and 0 and 401 fail the range.
    if (!number || points < 1 || points > 400) {
        m_context.prompt.warning(tr("Velikost písma musí být celé číslo od 1 do 400."));
        return;
    }
    core::data::TableDataset &heads = m_diag.nxFEXTNH;
    const QString icf = currentIcf();
    std::optional<QVariantList> invoices;
    if (!core::data::runShowingErrors(
            &m_context.prompt,
            [&] {
                // An open edit in either cursor is stored before the numbers are collected, the
                // row first and then the head. If a post fails, the lambda ends early, invoices
                // stays unset and nothing is reformatted.
                for (core::data::Dataset *pending :
                     {static_cast<core::data::Dataset *>(&m_diag.nxFEXTNR),
                      static_cast<core::data::Dataset *>(&heads)})
                    if (pending->isEditing())
                        pending->post();
                invoices = heads.shownValues(u"ICF"_s);
            })
        || !invoices)
        return;
    ProgressStrip progress(m_progress);
    {
        // The inner block ends the wait cursor's lifetime before the lists are read again. The
        // size is captured by value in the function applied to each text.
        const core::services::WaitCursor wait;
        invoices::DescriptionReformat(m_context.connection, m_context.prompt, progress)
            .run(*invoices, [points](const QString &text) {
                return ui::widgets::RichTextFormat::withFontSize(text, points);
            });
    }
    reread(icf);
}

// Runs when the row editor commits. The row is posted first, and the stored text is then copied to
// the invoice. The last commit wins: after "A" in row 1 and "B" in row 2 the invoice says "B".
void TfrmExtNakl::rowTextChanged()
{
    core::data::Dataset &row = m_diag.nxFEXTNR;
    core::data::Dataset &invoice = m_diag.nxFEXTNH;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (row.isEditing())
            row.post();
        const QVariant text = row[u"Popis"_s].value();
        // An emptied row description is not passed on, so clearing a row leaves the invoice's text
        // as it was.
        if (text.toString().isEmpty() || !invoice.isActive() || invoice.isEmpty())
            return;
        // An edit already open on the invoice is continued, so the post below also stores whatever
        // else was changed in it.
        if (!invoice.isEditing())
            invoice.edit();
        invoice[u"Popis"_s] = text;
        invoice.post();
    });
}

// Needs m_tools for the print button. Without a list bar row it returns early and m_import and
// m_export stay null, so callers of their accessors have to allow for that.
void TfrmExtNakl::buildButtons()
{
    QHBoxLayout *row = listBarRow();
    if (!row)
        return;
    m_import = new QPushButton(tr("Import"), listBar());
    m_import->setObjectName(u"btnImport"_s);
    m_import->setToolTip(tr("Import faktur z CSV souboru"));
    // The import is a separate screen; the button is greyed out when the registry does not hold
    // it.
    m_import->setEnabled(m_screens.contains(u"TfrmImportFaktExt"_s));
    connect(m_import, &QPushButton::clicked, this, &TfrmExtNakl::importClick);
    row->addWidget(m_import);
    m_export = new QPushButton(tr("export"), listBar());
    m_export->setObjectName(u"btnExport"_s);
    connect(m_export, &QPushButton::clicked, this, &TfrmExtNakl::exportClick);
    row->addWidget(m_export);
    row->addWidget(m_tools->printButton(listBar()));
    auto *close = new QPushButton(tr("&Zavřít"), listBar());
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &TfrmExtNakl::reject);
    row->addWidget(close);
}

// An empty string is the signal for "no stored invoice": the cursor is closed, has no rows, or
// stands on a new invoice still being entered. An existing invoice under edit still gives its
// number.
QString TfrmExtNakl::currentIcf() const
{
    const core::data::TableDataset &heads = m_diag.nxFEXTNH;
    if (!heads.isActive() || heads.isEmpty()
        || (heads.state() == core::data::Dataset::State::Insert))
        return {};
    return heads[u"ICF"_s].asString();
}

// Refreshes the heads, goes back to the invoice and refreshes the rows last, once the head cursor
// has been moved. With an empty number the search is skipped and the position is left to the
// refresh. An error in one step skips the following ones.
void TfrmExtNakl::reread(const QString &icf)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &heads = m_diag.nxFEXTNH;
        heads.refresh();
        if (!icf.isEmpty())
            heads.locate(u"ICF"_s, {icf});
        m_diag.nxFEXTNR.refresh();
    });
}

void TfrmExtNakl::standOn(const QString &icf)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_diag.nxFEXTNH.locate(u"ICF"_s, {icf}); });
}

// Opens the kinds list with the type fixed to "Oprava" and returns the chosen name. An empty
// result covers three cases: the screen is not registered, it was left without a choice, or the
// list is closed or empty afterwards.
QString TfrmExtNakl::pickKind()
{
    if (!m_screens.contains(u"TfrmStupneUdrzby"_s))
        return {};
    core::requests::KindPickerRequest request;
    request.type = u"Oprava"_s;
    request.newType = u"Oprava"_s;
    request.typeReadOnly = true;
    request.hideCopy = true;
    if (!m_screens.open(u"TfrmStupneUdrzby"_s, request.toArgument()))
        return {};
    // The picker hands nothing back directly. Its choice is the current record of the module's
    // cursor, so it has to be read right after the screen closes, before anything moves that
    // cursor.
    const core::data::TableDataset &kinds =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStupneUdrzby;
    return kinds.isActive() && !kinds.isEmpty() ? kinds[u"Nazev"_s].asString() : QString();
}

// Works like pickKind(), with the choice read from the current record of fftStrojeAll. The request
// also carries the EvidCislo of the current invoice as the position.
QString TfrmExtNakl::pickMachine()
{
    if (!m_screens.contains(core::requests::machinePickerName))
        return {};
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    request.position = m_diag.nxFEXTNH[u"EvidCislo"_s].asString();
    if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
        return {};
    const core::data::TableDataset &machines =
        ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
    return machines.isActive() && !machines.isEmpty() ? machines[u"EvidCislo"_s].asString()
                                                      : QString();
}

// Common frame of the breakdown commands. The number is taken before the post and is reused for
// returning to the invoice. If the post fails, the command does not run, but the lists are still
// read again. With no stored invoice nothing happens at all, so a new invoice has to be saved
// before it can be broken down.
void TfrmExtNakl::onCurrentInvoice(const std::function<void(const QString &)> &command)
{
    const QString icf = currentIcf();
    if (icf.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The command reads the stored invoice.
        if (m_diag.nxFEXTNH.isEditing())
            m_diag.nxFEXTNH.post();
        command(icf);
    });
    reread(icf);
}

void TfrmExtNakl::Generovatrozpis1Click()
{
    // pickKind is passed as a callback, so the screen opens when the operation asks for a kind,
    // not before. The operation object is a temporary that lives for this one call.
    onCurrentInvoice([this](const QString &icf) {
        invoices::SimpleBreakdown(m_context.connection, m_context.prompt, m_user,
                                  m_context.clock.now())
            .Generovatrozpis1Click(icf, false, [this] { return pickKind(); });
    });
}

void TfrmExtNakl::Generovatrozpis2Click()
{
    // The split gets the cursor of maintenance records itself, by name fftUdrzbyAll, instead of a
    // picker callback.
    onCurrentInvoice([this](const QString &icf) {
        invoices::EvenSplit(m_context.connection, m_context.prompt, m_user)
            .Generovatrozpis2Click(
                icf, ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll);
    });
}

void TfrmExtNakl::LMDButton4Click()
{
    // Takes both pickers as callbacks, the machine first and the kind second; each may return an
    // empty string, which the operation receives as "nothing chosen".
    onCurrentInvoice([this](const QString &icf) {
        invoices::CompleteBreakdown(m_context.connection, m_context.prompt, m_user,
                                    m_context.clock.now())
            .LMDButton4Click(
                icf, [this] { return pickMachine(); }, [this] { return pickKind(); });
    });
}

// Cancels the current row alone. The row is addressed by the invoice number and its Por, so a row
// still being inserted is refused along with an empty list.
void TfrmExtNakl::stornoClick()
{
    const QString icf = currentIcf();
    core::data::TableDataset &rows = m_diag.nxFEXTNR;
    if (icf.isEmpty() || !rows.isActive() || rows.isEmpty()
        || (rows.state() == core::data::Dataset::State::Insert))
        return;
    // Read before the operation starts, so the key no longer depends on where the row cursor
    // stands.
    const int por = rows[u"Por"_s].asInt();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        invoices::BreakdownStorno(m_context.connection, m_context.prompt).stornoRow(icf, por);
    });
    reread(icf);
}

// The number is kept from before the import screen opens, so the window returns to the same
// invoice even if the import moved the cursor.
void TfrmExtNakl::importClick()
{
    const QString icf = currentIcf();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_screens.open(u"TfrmImportFaktExt"_s); });
    reread(icf);
}

void TfrmExtNakl::Importsroztovnmnastroje1Click()
{
    // The import needs a listing by reference. The application's one is used if there is one,
    // otherwise the local one, which is declared outside the lambda and so lives through the whole
    // run.
    core::log::VypisLog *listing = m_context.modules->context().listing;
    core::log::VypisLog own;
    ProgressStrip progress(m_progress);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        invoices::XlsInvoiceImport import(m_context.connection, m_context.prompt,
                                          listing ? *listing : own, m_user, m_context.clock.now(),
                                          core::services::XlsxLimits::read(m_context.registry));
        import.setProgress(progress);
        import.Importsroztovnmnastroje1Click(m_context.baseFolder);
    });
    // Here the number is read after the import, unlike in importClick(), so the window stays on
    // the invoice the cursor stands on when the import ends.
    reread(currentIcf());
}

void TfrmExtNakl::exportClick()
{
    const core::data::TableDataset &heads = m_diag.nxFEXTNH;
    if (!heads.isActive() || heads.isEmpty()) {
        m_context.prompt.warning(tr("Žádné položky pro export!"));
        return;
    }
    masterGrid()->exportToChosenFile();
}

// The check takes no invoice number and therefore also runs when there is no current invoice; the
// number serves just to return to it. The open head edit is posted first so that the check sees
// the stored amounts.
void TfrmExtNakl::recalculationClick()
{
    const QString icf = currentIcf();
    core::services::WaitCursor wait;
    QStringList lines;
    // Set through the pointer by run(). It stays false if the post or the run throws, and then no
    // success message appears.
    bool done = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_diag.nxFEXTNH.isEditing())
            m_diag.nxFEXTNH.post();
        lines = invoices::ControlRecalculation(m_context.connection, m_context.prompt).run(&done);
    });
    reread(icf);
    // Restored by hand, because the message and the modal listing below would otherwise be shown
    // under the wait cursor until the function returns.
    wait.restore();
    if (!done)
        return;
    m_context.prompt.message(tr("Kontrola proběhla OK"));
    core::log::VypisLog *listing = m_context.modules->context().listing;
    // Having no lines is a normal result: the message above has been shown and the listing is not
    // opened.
    if (!listing || lines.isEmpty())
        return;
    for (const QString &line : lines)
        listing->append(line);
    listing->showModal();
}

// Judges the current cell, so the caller has to set the current index first. The grid's column
// number is used directly as the dataset's field number. Without an active cursor or a valid
// column it answers true and leaves the key to the grid.
bool TfrmExtNakl::typingAllowed()
{
    const core::data::TableDataset &heads = m_diag.nxFEXTNH;
    const int column = masterGrid()->currentIndex().column();
    if (!heads.isActive() || column < 0 || column >= heads.fieldCount())
        return true;
    const QString field = heads.fieldAt(column).name();
    // The order columns are refused with a hint; ICF of an existing invoice is refused silently by
    // the return below.
    if (orderFields.contains(field)) {
        m_context.prompt.message(tr("Vyberte z číselníku."));
        return false;
    }
    // An invoice's number is given once, when it is entered.
    return field != u"ICF" || (heads.state() == core::data::Dataset::State::Insert);
}

// Returning true swallows the event, so the grid never starts its editor; everything else goes on
// to the base class.
bool TfrmExtNakl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tests printable text only. Arrow keys carry no text and Enter carries a control
        // character, so both pass and moving about in the list keeps working on a refused cell.
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && !typingAllowed())
            return true;
    } else if (event->type() == QEvent::MouseButtonDblClick
               && watched == masterGrid()->viewport()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The filter sees the double click before the grid handles it, so the clicked cell is made
        // current first. Otherwise typingAllowed() could judge the cell that was current before.
        masterGrid()->setCurrentIndex(masterGrid()->indexAt(mouse->position().toPoint()));
        if (!typingAllowed())
            return true;
    }
    return RegisterWindow::eventFilter(watched, event);
}

} // namespace costs
