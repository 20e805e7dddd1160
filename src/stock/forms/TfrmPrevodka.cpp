/*
 * Drives the window that enters a transfer from one store to another. The constructor hands
 * DocumentWindow the field names and texts of a transfer, then builds the head, the lines, the
 * buttons and a scanner panel. The material pickers and the clipboard monitor write into the lines
 * dataset fftSklDokR, while the head lives in fftSklDokH. Scanner mode locks the typed controls
 * and runs a timer that clears unread text. Fixing the document collects hooks, runs TransferFix
 * on the document's number and passes the outcome to endFix().
 */
#include "stock/forms/TfrmPrevodka.h"

#include "stock/DocumentDimensions.h"
#include "stock/IssueDocument.h"
#include "stock/LineFind.h"
#include "stock/ReaderImport.h"
#include "stock/ScannerInput.h"
#include "stock/StockPosting.h"
#include "stock/TransferFix.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/EntryLines.h"
#include "stock/forms/FixHooks.h"
#include "stock/forms/StockLevelPick.h"
#include "stock/forms/StockPickers.h"
#include "stock/forms/StockPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QClipboard>
#include <QColor>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The workstation setting naming the installation whose transfers book who
// took the material over.
const QString receiverInstallation = QStringLiteral("Stock/TransferReceiverInstallation");

} // namespace

TfrmPrevodka::TfrmPrevodka(core::AppContext &context, shell::Shell &shell,
                           const StockServices &services, const QString &targetStore,
                           QWidget *owner)
    : DocumentWindow(context, shell, services,
                     {.formName = u"TfrmPrevodka"_s,
                      .windowTitle = tr("Převod mezi sklady"),
                      .title = tr("Převodka"),
                      .titleName = {},
                      .minimumSize = {828, 558},
                      .letter = u"M"_s,
                      .quantityField = u"Prevod"_s,
                      .kindSetting = {},
                      .target = targetStore,
                      .findFields = {u"KodPol"_s, u"NazevMatLookUp"_s, u"Dim1"_s, u"Umisteni"_s,
                                     u"UmisteniKam"_s},
                      .kindMissing = tr("Nejprve vyplňte Druh pohybu!", "IDS_0")},
                     owner)
    , m_target(targetStore)
{
    // buildHead() and buildScannerPanel() append to the window's one vertical layout, so their
    // place among these calls decides their place on the screen.
    buildHead();
    // The second list holds the columns that are not typed: names, units and stock levels that are
    // looked up or computed, and CenaMJ, which chooseMaterial() fills from the picked stock row.
    // The list after it ties a column to its picker by the field name.
    addLines({{u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Kód"), 14},
              {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Název"), 30},
              {u"Prevod"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Množství"), 10},
              {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "MJ"), 5},
              {u"CenaMJ"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Cena/MJ"), 10},
              {u"SumaCenaMJ"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Celkem"), 10},
              {u"StavPredLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "StavPředOdkud"), 10},
              {u"StavPoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "StavPoOdkud"), 10},
              {u"StavPredKamLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "StavPředKam"), 10},
              {u"StavPoKamCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "StavPoKam"), 10},
              {u"Dim1"_s, nullptr, 10},
              {u"Por"_s, nullptr, 4},
              {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Umístění"), 12},
              {u"UmisteniKam"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "UmístěníKam"), 12}},
             {u"NazevMatLookUp"_s, u"JednotkaLookUp"_s, u"CenaMJ"_s, u"SumaCenaMJ"_s,
              u"StavPredLookUp"_s, u"StavPoCalc"_s, u"StavPredKamLookUp"_s, u"StavPoKamCalc"_s},
             true,
             {{u"KodPol"_s, [this] { chooseMaterial(); }},
              {u"Umisteni"_s, [this] { chooseLocation(u"Umisteni"_s); }},
              {u"UmisteniKam"_s, [this] { chooseLocation(u"UmisteniKam"_s); }}},
             "DBNavigator2");
    const std::vector<QPushButton *> buttons = addButtons(
        {{tr("přiřadit položky převodu"), "LMDButton1", [this] { priraditPolozky(); }},
         {tr("Fixovat"), "btnUloz", [this] { BitBtn5Click(); }, {}, Role::Fix},
         {tr("Zrušit zápis"), "LMDButton7", [this] { zrusitZapis(); }},
         {tr("Čtečka"), "LMDButton5", [this] { readerImport(); }, tr("Načtení z čtečky")},
         {tr("Tisk"), "LMDButton2", [this] { printUnfixed(); }},
         {tr("Najít"), "LMDButton15", [this] { find(); }},
         {tr("Skener"), "btnScanner", [this] { prepareScan(); }, tr("Barcode Scanner Mode"),
          Role::Scanner},
         // The personal transfer by scanner switches between the scanner and
         // typing; hidden elsewhere.
         {tr("snímač -> ruční zadání", "IDS_37"), "btnSnimac",
          [this] { setScannerMode(!m_modePanel->isVisibleTo(this)); }}},
        "MemoSnimac3");
    // btnSnimac is found as the last button of the list above. A button added after it would be
    // taken for the mode switch and hidden.
    m_modeSwitch = buttons.back();
    m_modeSwitch->hide();
    buildScannerPanel();
    finishFrame();
}

TfrmPrevodka::~TfrmPrevodka()
{
    // The clipboard belongs to the application and outlives the window. Qt would drop the
    // connection only in the QObject destructor, after this class's members are gone, so the
    // monitor and the timer are stopped here first, before the widgets they use are released.
    setClipboardMonitor(false);
    m_leftoverCheck.stop();
    releaseWidgets();
}

void TfrmPrevodka::buildHead()
{
    auto *grid = new QGridLayout;
    // Captions are passed as untranslated literals marked for extraction and are translated only
    // here, in the window's own translation context.
    const auto caption = [this](const char *text) {
        return new QLabel(QCoreApplication::translate(translationContext(), text), this);
    };
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "odkud")), 0, 0);
    grid->addWidget(new QLabel(document().store(), this), 0, 1);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "kam")), 0, 2);
    auto *target = new QLabel(m_target, this);
    target->setObjectName(u"lblSklKam"_s);
    grid->addWidget(target, 0, 3);
    std::vector<HeadField> fields{
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Druh pohybu"),
         .field = u"DrP"_s,
         .editorName = "RxDBComboEdit2",
         .row = 1,
         .entry = Entry::Disabled,
         .buttonName = "btnDrP",
         .pick = [this] { chooseKind(); }},
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Datum"),
         .field = u"DatumPoh"_s,
         .editorName = "DBEditDatum",
         .row = 1,
         .column = 2},
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Variab.symbol"),
         .field = u"VS"_s,
         .editorName = "DBEditVS",
         .row = 2},
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Účetní doklad"),
         .field = u"UcDokl"_s,
         .editorName = "DBEditUcDokl",
         .row = 2,
         .column = 2},
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Suma ceny"),
         .row = 3,
         .widget = sumLabel()},
        {.caption = QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Popis"),
         .field = u"Popis"_s,
         .editorName = "DBMemoPopis",
         .row = 4,
         .columnSpan = 3,
         .maximumHeight = 60}};
    // Where the installation books who took the material over, "Převzal".
    bool receiverBooked = false;
    // A failure to read the rule is shown and leaves receiverBooked false, so the window still
    // opens, just without the receiver's row.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        receiverBooked = core::modules::tdm2::installationRule(mainModule(), receiverInstallation);
    });
    if (receiverBooked) {
        // The editor is disabled, so the name comes in through the button and chooseReceiver().
        fields.push_back({.caption = QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Převzal"),
                          .field = u"Dim4"_s,
                          .editorName = "ePrac",
                          .row = 5,
                          .entry = Entry::Disabled,
                          .buttonName = "btnPrac",
                          .pick = [this] { chooseReceiver(); }});
    }
    addHead(*grid, fields);
    // The cast is unchecked: the window's layout must already exist and be a QVBoxLayout when the
    // head is built.
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void TfrmPrevodka::buildScannerPanel()
{
    m_modePanel = new QWidget(this);
    m_modePanel->setObjectName(u"PanelRezim"_s);
    auto *modeRow = new QHBoxLayout(m_modePanel);
    auto *modeLabel = new QLabel(tr("snímač"), m_modePanel);
    QFont large = modeLabel->font();
    // Twice the label's own size, so 9 points become 18.
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    modeLabel->setFont(large);
    modeLabel->setStyleSheet(u"color: red;"_s);
    modeRow->addWidget(modeLabel);
    m_modeField = addScannerField(*modeRow, u"MemoSnimac2"_s, this);
    watchScannerField(m_modeField);
    modeRow->addStretch();
    m_modePanel->hide();
    static_cast<QVBoxLayout *>(layout())->addWidget(m_modePanel);
    // Only the interval is set here; setScannerMode() starts and stops the timer.
    m_leftoverCheck.setInterval(4000);
    connect(&m_leftoverCheck, &QTimer::timeout, this, &TfrmPrevodka::checkScannerLeftover);
}

// Fills a line from a picked stock row of the source store, or hands over to the catalogue when
// JeVydejzMatCis is set. The line is changed but not posted, and a cancelled pick changes nothing.
void TfrmPrevodka::chooseMaterial()
{
    core::modules::TDMsklad &stock = stockModule();
    core::data::TableDataset &lines = stock.fftSklDokR;
    const QVariant current = lines.isEmpty() ? QVariant() : lines[u"KodPol"_s].value();
    if (core::modules::tdm2::setting(mainModule(), u"JeVydejzMatCis"_s).toBool()) {
        chooseFromCatalogue(current.toString());
        return;
    }
    const bool locations =
        core::modules::tdm2::setting(mainModule(), u"SledSkladLokace"_s).toBool();
    StockLevelPick::Row row;
    if (!StockLevelPick(m_context, m_shell.screens)
             .pick(document().store(), locations, false, current,
                   lines.isEmpty() ? QVariant() : lines[u"Umisteni"_s].value(), row))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A line being edited is kept, an empty document gets a new line, and otherwise the
        // current line is opened for change. With two posted lines and the second one current, a
        // pick thus replaces the material of the second and adds no third.
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[u"KodPol"_s] = row.code;
        lines[u"SklKam"_s] = stock.fftSklDokH[u"SklKam"_s].value();
        lines[u"CenaMJ"_s] = row.price;
        // With locations tracked, even an empty picked location is written, so the old one does
        // not stay beside the new material. Without tracking, only a location that was really
        // picked overwrites the field.
        if (locations || !row.location.isEmpty())
            lines[u"Umisteni"_s] = row.location;
        // In a target store of one location the store's number itself serves as the location.
        if (locations && targetHasOneLocation())
            lines[u"UmisteniKam"_s] = m_target;
    });
}

// Opens the catalogue on the current code and then reads the row on which the catalogue dataset
// was left. Only the code goes into the line; unlike a stock pick, this brings no price and no
// location.
void TfrmPrevodka::chooseFromCatalogue(const QString &current)
{
    core::data::TableDataset &lines = stockModule().fftSklDokR;
    if (!m_shell.screens.open(u"TfrmCisMat"_s, current))
        return;
    core::data::TableDataset &catalogue =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftMatCis;
    // The screen can be confirmed with no row in the catalogue, and then there is no code to read.
    if (catalogue.isEmpty())
        return;
    const QVariant code = catalogue[u"KodMat"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[u"KodPol"_s] = code;
    });
}

// Asked from the database at each call. A null flag converts to false, and chooseMaterial() then
// leaves the target location as it is.
bool TfrmPrevodka::targetHasOneLocation() const
{
    return m_context.connection
        .scalar(u"SELECT JednaLokaceCisSkl FROM CisSklad WHERE Cislo = ?"_s, {m_target})
        .toBool();
}

void TfrmPrevodka::chooseLocation(const QString &field)
{
    // UmisteniKam is offered the locations of the target store, and another field those of the
    // document's own store.
    entry().chooseLocation(field, field == u"UmisteniKam"_s ? m_target : document().store());
}

void TfrmPrevodka::readerImport()
{
    if (!readyForImport())
        return;
    ReaderImport::Settings settings = readerSettings();
    // The settings are a local copy, so this change applies to this import alone.
    settings.fromCatalogue = true;
    runReaderImport(settings);
}

void TfrmPrevodka::setClipboardMonitor(bool enabled)
{
    // The old connection is dropped first, also when the monitor is enabled again. Otherwise two
    // calls with true would leave two connections, and one scanned code would be handled twice.
    // Before the first call there is no connection, and the disconnect does nothing.
    QObject::disconnect(m_clipboard);
    if (!enabled)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    m_clipboard = connect(clipboard, &QClipboard::dataChanged, this,
                          [this, clipboard] { clipboardChanged(clipboard->text()); });
}

// Runs at each reported change of the clipboard while the monitor is on, also when another program
// caused it. The text is reduced to a code and scanned into Prevod through a ScannerInput made
// anew, so that object carries nothing over between codes. An exception and an unknown code end in
// different messages.
void TfrmPrevodka::clipboardChanged(const QString &text)
{
    // A cleared clipboard, or one that holds only an image, gives an empty text and is no scan.
    if (text.isEmpty())
        return;
    const QString code = ScannerInput::codeOf(text);
    ScannerInput input(stockModule().fftSklDokR, u"Prevod"_s);
    bool found = false;
    try {
        found = input.scan(code);
    } catch (const std::exception &error) {
        m_context.prompt.error(tr("Clipboard error!") + u' ' + QString::fromUtf8(error.what()));
        return;
    }
    if (!found)
        m_context.prompt.warning(tr("Kód materiálu ", "IDS_33") + u'"' + code + u'"'
                                 + tr(" není v číselníku.", "IDS_34"));
}

// Switches between scanning and typing by locking one side and showing the other. The panel's
// visibility is the record of the mode, read back by scannerMode() and by the switch button.
void TfrmPrevodka::setScannerMode(bool scanner)
{
    // The switch stays hidden until the first call, so the cell style is set just once.
    // isVisibleTo() asks whether the switch itself is hidden, and so answers the same before the
    // window is shown.
    if (!m_modeSwitch->isVisibleTo(this)) {
        // Repeated scans of one material stand out while the switch shows.
        core::data::Dataset &rows = lines()->dataset();
        const int quantity = rows.field(u"Prevod"_s).index();
        // The column index is looked up once, as this function runs again and again while the grid
        // paints. A line of quantity 3 gets black text on yellow; a quantity of 1 or less, or
        // another role, gets an empty value. The dataset is captured by reference and must outlive
        // the style.
        lines()->setCellStyle([&rows, quantity](int row, int, int role) -> QVariant {
            if ((role != Qt::BackgroundRole && role != Qt::ForegroundRole)
                || rows.valueAt(row, quantity).toDouble() <= 1)
                return {};
            return role == Qt::BackgroundRole ? QColor(Qt::yellow) : QColor(Qt::black);
        });
    }
    m_modeSwitch->show();
    // The caption names the current mode before the arrow and the mode a click leads to after it.
    m_modeSwitch->setText(scanner ? tr("snímač -> ruční zadání", "IDS_37")
                                  : tr("ruční zadání -> snímač", "IDS_36"));
    m_modeSwitch->setStyleSheet(scanner ? u"background: yellow;"_s : QString());
    lines()->setEnabled(!scanner);
    navigator()->setEnabled(!scanner);
    // The controls are found by object name and skipped when absent, so renaming an editor in
    // buildHead() would silently leave it enabled here.
    for (const char *name : {"DBEditDatum", "DBEditUcDokl", "DBEditVS", "btnDrP"})
        if (auto *control = findChild<QWidget *>(QString::fromLatin1(name)))
            control->setEnabled(!scanner);
    if (auto *description = findChild<QWidget *>(u"DBMemoPopis"_s))
        description->setVisible(!scanner);
    m_modePanel->setVisible(scanner);
    // Part of a code left from the last time must not be joined to the next scan.
    m_modeField->clear();
    if (scanner) {
        m_modeField->setFocus();
        m_leftoverCheck.start();
    } else {
        m_leftoverCheck.stop();
        // The grid had to be enabled above first, because a disabled widget takes no focus.
        lines()->setFocus();
    }
}

bool TfrmPrevodka::scannerMode() const
{
    return m_modePanel->isVisibleTo(this);
}

// Reads the field twice, about 100 ms apart, and lets isLeftover() judge from both texts whether
// something was left unread or a scan was still coming in.
void TfrmPrevodka::checkScannerLeftover()
{
    const QString before = m_modeField->toPlainText();
    if (before.isEmpty())
        return;
    // A scan still arriving finishes meanwhile and is taken.
    QElapsedTimer waited;
    waited.start();
    // Events must be processed during the wait, since the scanner's input arrives through them. A
    // plain sleep would hold them back, and both readings would be equal.
    while (waited.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QString now = m_modeField->toPlainText();
    if (!ScannerInput::isLeftover(before, now))
        return;
    // Cleared before the warning, so a timer tick while the message is up finds an empty field and
    // does not warn again. The text for the message was copied above.
    m_modeField->clear();
    m_context.prompt.warning(tr("Snímač obsahoval neidentifikovatelný kód : ", "IDS_38") + now
                             + u'\n' + tr("Obsah snímače byl smazán. Zkuste znovu.", "IDS_39"));
}

void TfrmPrevodka::chooseReceiver()
{
    QString surname;
    QString firstName;
    if (!StockPickers(m_context, m_shell.screens, this).workerNames(surname, firstName))
        return;
    core::data::TableDataset &head = stockModule().fftSklDokH;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An edit already under way is continued, so the post also stores whatever else was
        // pending in the head.
        if (!head.isEditing())
            head.edit();
        head[u"Dim4"_s] = DocumentDimensions::receiverDimension(surname, firstName);
        head.post();
    });
}

void TfrmPrevodka::BitBtn5Click()
{
    if (!beginFix())
        return;
    core::modules::TDMsklad &stock = stockModule();
    core::modules::TDM &main = mainModule();
    StockPosting posting(m_context.connection, m_context.clock);
    auto hooks = fixHooks<TransferFix::Hooks>();
    // Set after fixHooks() has supplied the common hooks and before they are moved into
    // TransferFix; a later change to this variable would not reach it.
    hooks.stockReport = [this](const QList<TransferLine> &lines) {
        StockPrints(m_context, reporting::printsOf(m_context)).transferStockBefore(lines);
    };
    TransferFix fix(m_context.connection, m_context.prompt, stock, posting, std::move(hooks));
    // Stays false when TransferFix throws, so endFix() is told the same as after a refusal.
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        fixed = fix.BitBtn5Click(documentNumber(), main.loggedUserCode(), main.loggedUserName());
    });
    endFix(fixed);
}

void TfrmPrevodka::zrusitZapis()
{
    cancelDocument(tr("Chcete opravdu zrušit zápis převodky?", "IDS_1"));
}

} // namespace stock
