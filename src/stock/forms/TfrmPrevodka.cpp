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

const char *const trContext = "stock::TfrmPrevodka";
// The workstation setting naming the installation whose transfers book who
// took the material over.
const QString receiverInstallation = QStringLiteral("Stock/TransferReceiverInstallation");

core::modules::TDMsklad &stockModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>();
}

core::modules::TDM &mainModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

QVariant userSetting(core::AppContext &context, const QString &field)
{
    return context.connection.scalar(u"SELECT %1 FROM UisParam WHERE KodUIS = ?"_s.arg(field),
                                     {mainModule(context).loggedUserCode()});
}

} // namespace

TfrmPrevodka::TfrmPrevodka(core::AppContext &context, shell::Shell &shell,
                           const StockServices &services, const QString &targetStore,
                           QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
    , m_services(services)
    , m_target(targetStore)
{
    setObjectName(u"TfrmPrevodka"_s);
    setWindowTitle(tr("Převod mezi sklady"));
    setMinimumSize(828, 558);
    core::modules::TDMsklad &stock = stockModule(context);
    m_document = std::make_unique<IssueDocument>(stock, context.prompt, context.clock);
    m_entry = std::make_unique<EntryLines>(context, *m_document, u"M"_s, u"Prevod"_s, this);
    bool kindTaken = false;
    QString source;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!stock.fftCisSklad.isActive())
            stock.fftCisSklad.open();
        source = stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Cislo"_s].asString();
        kindTaken =
            m_document->start(source, mainModule(context).loggedUserCode(), {}, u"M"_s, m_target);
    });
    core::data::TableDataset &head = stock.fftSklDokH;
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Převodka"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);

    auto *grid = new QGridLayout;
    const auto editor = [&](const QString &field, const char *objectName) {
        auto *edit = new ui::forms::FieldEditor(head[field], m_context.prompt, this);
        edit->setObjectName(QString::fromLatin1(objectName));
        return edit;
    };
    const auto caption = [this](const char *text) {
        return new QLabel(QCoreApplication::translate(trContext, text), this);
    };
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "odkud")), 0, 0);
    grid->addWidget(new QLabel(source, this), 0, 1);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "kam")), 0, 2);
    auto *target = new QLabel(m_target, this);
    target->setObjectName(u"lblSklKam"_s);
    grid->addWidget(target, 0, 3);
    // A head field filled only by its picker's "..." button.
    const auto pickedField = [&](const QString &field, const char *objectName,
                                 const QString &buttonName, int row, void (TfrmPrevodka::*pick)()) {
        auto *box = new QHBoxLayout;
        auto *value = editor(field, objectName);
        value->editor()->setEnabled(false);
        auto *button = new QToolButton(this);
        button->setObjectName(buttonName);
        button->setText(u"..."_s);
        box->addWidget(value, 1);
        box->addWidget(button);
        grid->addLayout(box, row, 1);
        connect(button, &QToolButton::clicked, this, pick);
    };
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Druh pohybu")), 1, 0);
    pickedField(u"DrP"_s, "RxDBComboEdit2", u"btnDrP"_s, 1, &TfrmPrevodka::chooseKind);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Datum")), 1, 2);
    grid->addWidget(editor(u"DatumPoh"_s, "DBEditDatum"), 1, 3);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Variab.symbol")), 2, 0);
    grid->addWidget(editor(u"VS"_s, "DBEditVS"), 2, 1);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Účetní doklad")), 2, 2);
    grid->addWidget(editor(u"UcDokl"_s, "DBEditUcDokl"), 2, 3);
    m_sum = new QLabel(this);
    m_sum->setObjectName(u"lblSuma"_s);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Suma ceny")), 3, 0);
    grid->addWidget(m_sum, 3, 1);
    auto *description = editor(u"Popis"_s, "DBMemoPopis");
    description->setMaximumHeight(60);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Popis")), 4, 0);
    grid->addWidget(description, 4, 1, 1, 3);
    // Where the installation books who took the material over, "Převzal".
    bool receiverBooked = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        receiverBooked =
            core::modules::tdm2::installationRule(mainModule(context), receiverInstallation);
    });
    if (receiverBooked) {
        grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Převzal")), 5, 0);
        pickedField(u"Dim4"_s, "ePrac", u"btnPrac"_s, 5, &TfrmPrevodka::chooseReceiver);
    }
    layout->addLayout(grid);

    m_lines = new ui::forms::DatasetGrid(stock.fftSklDokR, m_context.prompt, this);
    m_lines->setObjectName(u"SMDBGrid1"_s);
    m_lines->setColumns(
        {{u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmPrevodka", "Kód"), 14},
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
        trContext);
    for (const QString &field :
         {u"NazevMatLookUp"_s, u"JednotkaLookUp"_s, u"CenaMJ"_s, u"SumaCenaMJ"_s,
          u"StavPredLookUp"_s, u"StavPoCalc"_s, u"StavPredKamLookUp"_s, u"StavPoKamCalc"_s})
        if (const int index = m_lines->columns().indexOfField(field); index >= 0)
            m_lines->columns()[index].designReadOnly = true;
    // With locations kept the code comes from the picker or a scanner.
    if (core::modules::tdm2::setting(mainModule(m_context), u"SledSkladLokace"_s).toBool()) {
        if (const int index = m_lines->columns().indexOfField(u"KodPol"_s); index >= 0)
            m_lines->columns()[index].designReadOnly = true;
    }
    addColumnPickers(*m_lines,
                     {{u"KodPol"_s, [this] { chooseMaterial(); }},
                      {u"Umisteni"_s, [this] { chooseLocation(u"Umisteni"_s); }},
                      {u"UmisteniKam"_s, [this] { chooseLocation(u"UmisteniKam"_s); }}});
    m_navigator = new ui::forms::DatasetNavigator(stock.fftSklDokR, m_context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator2"_s);
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_navigator);

    auto *row = new QHBoxLayout;
    const auto button = [this, row](const QString &text, const char *objectName) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(objectName));
        row->addWidget(b);
        return b;
    };
    auto *assign = button(tr("přiřadit položky převodu"), "LMDButton1");
    m_fix = button(tr("Fixovat"), "btnUloz");
    auto *cancel = button(tr("Zrušit zápis"), "LMDButton7");
    auto *reader = button(tr("Čtečka"), "LMDButton5");
    reader->setToolTip(tr("Načtení z čtečky"));
    auto *print = button(tr("Tisk"), "LMDButton2");
    auto *find = button(tr("Najít"), "LMDButton15");
    m_scanner = button(tr("Skener"), "btnScanner");
    m_scanner->setToolTip(tr("Barcode Scanner Mode"));
    // The personal transfer by scanner switches between the scanner and
    // typing; hidden elsewhere.
    m_modeSwitch = button(tr("snímač -> ruční zadání", "IDS_37"), "btnSnimac");
    m_modeSwitch->hide();
    row->addStretch();
    m_scannerField = addScannerField(*row, u"MemoSnimac3"_s, this);
    layout->addLayout(row);
    m_modePanel = new QWidget(this);
    m_modePanel->setObjectName(u"PanelRezim"_s);
    auto *modeRow = new QHBoxLayout(m_modePanel);
    auto *modeLabel = new QLabel(tr("snímač"), m_modePanel);
    QFont large = modeLabel->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    modeLabel->setFont(large);
    modeLabel->setStyleSheet(u"color: red;"_s);
    modeRow->addWidget(modeLabel);
    m_modeField = addScannerField(*modeRow, u"MemoSnimac2"_s, this);
    modeRow->addStretch();
    m_modePanel->hide();
    layout->addWidget(m_modePanel);
    m_leftoverCheck.setInterval(4000);
    connect(&m_leftoverCheck, &QTimer::timeout, this, &TfrmPrevodka::checkScannerLeftover);
    connect(m_modeSwitch, &QPushButton::clicked, this,
            [this] { setScannerMode(!m_modePanel->isVisibleTo(this)); });
    connect(assign, &QPushButton::clicked, this, &TfrmPrevodka::priraditPolozky);
    connect(m_fix, &QPushButton::clicked, this, &TfrmPrevodka::BitBtn5Click);
    connect(cancel, &QPushButton::clicked, this, &TfrmPrevodka::zrusitZapis);
    connect(reader, &QPushButton::clicked, this, &TfrmPrevodka::readerImport);
    connect(print, &QPushButton::clicked, this, &TfrmPrevodka::printUnfixed);
    connect(find, &QPushButton::clicked, this, &TfrmPrevodka::find);
    connect(m_scanner, &QPushButton::clicked, this, &TfrmPrevodka::prepareScan);
    setLinesEnabled(kindTaken);
    updateSum();
    connect(&stock.fftSklDokR, &core::data::Dataset::posted, m_widgets.whileStanding(),
            [this] { updateSum(); });
}

TfrmPrevodka::~TfrmPrevodka()
{
    setClipboardMonitor(false);
    m_leftoverCheck.stop();
    m_scannerField->removeEventFilter(this);
    m_modeField->removeEventFilter(this);
    if (m_markerSet && m_services.setActivity)
        m_services.setActivity({});
}

qint64 TfrmPrevodka::documentNumber() const
{
    return m_document->number();
}

bool TfrmPrevodka::linesEnabled() const
{
    return m_lines->isEnabled();
}

void TfrmPrevodka::setLinesEnabled(bool enabled)
{
    m_lines->setEnabled(enabled);
    m_navigator->setEnabled(enabled);
    m_scanner->setEnabled(enabled);
}

void TfrmPrevodka::updateSum()
{
    core::services::Money total;
    core::data::runShowingErrors(&m_context.prompt, [&] { total = m_document->sum(); });
    m_sum->setText(total.toString());
}

void TfrmPrevodka::priraditPolozky()
{
    if (!m_document->hasKind()) {
        m_context.prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return;
    }
    setLinesEnabled(true);
    m_lines->setFocus();
}

void TfrmPrevodka::chooseKind()
{
    if (m_entry->chooseKind())
        setLinesEnabled(true);
}

bool TfrmPrevodka::postPendingLine()
{
    return m_entry->postPending();
}

void TfrmPrevodka::chooseMaterial()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::data::TableDataset &lines = stock.fftSklDokR;
    const QVariant current = lines.isEmpty() ? QVariant() : lines[u"KodPol"_s].value();
    if (core::modules::tdm2::setting(mainModule(m_context), u"JeVydejzMatCis"_s).toBool()) {
        chooseFromCatalogue(current.toString());
        return;
    }
    const bool locations =
        core::modules::tdm2::setting(mainModule(m_context), u"SledSkladLokace"_s).toBool();
    StockLevelPick::Row row;
    if (!StockLevelPick(m_context, m_shell.screens)
             .pick(m_document->store(), locations, false, current,
                   lines.isEmpty() ? QVariant() : lines[u"Umisteni"_s].value(), row))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[u"KodPol"_s] = row.code;
        lines[u"SklKam"_s] = stock.fftSklDokH[u"SklKam"_s].value();
        lines[u"CenaMJ"_s] = row.price;
        if (locations || !row.location.isEmpty())
            lines[u"Umisteni"_s] = row.location;
        if (locations && targetHasOneLocation())
            lines[u"UmisteniKam"_s] = m_target;
    });
}

void TfrmPrevodka::chooseFromCatalogue(const QString &current)
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    if (!m_shell.screens.open(u"TfrmCisMat"_s, current))
        return;
    core::data::TableDataset &catalogue =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftMatCis;
    if (catalogue.isEmpty())
        return;
    const QVariant code = catalogue[u"KodMat"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[u"KodPol"_s] = code;
    });
}

bool TfrmPrevodka::targetHasOneLocation() const
{
    return m_context.connection
        .scalar(u"SELECT JednaLokaceCisSkl FROM CisSklad WHERE Cislo = ?"_s, {m_target})
        .toBool();
}

void TfrmPrevodka::chooseLocation(const QString &field)
{
    m_entry->chooseLocation(field, field == u"UmisteniKam"_s ? m_target : m_document->store());
}

void TfrmPrevodka::readerImport()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    if (!postPendingLine())
        return;
    if (!m_document->hasKind()) {
        m_context.prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return;
    }
    setLinesEnabled(true);
    ReaderImport::Settings settings;
    settings.path = userSetting(m_context, u"CteckaPath"_s).toString();
    settings.deleteAtOnce = userSetting(m_context, u"CteckaDelete"_s).toBool();
    settings.quantityField = u"Prevod"_s;
    settings.fromCatalogue = true;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ReaderImport(stock, m_context.prompt, stock.context().listing).run(settings);
    });
    updateSum();
}

void TfrmPrevodka::prepareScan()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    if (lines.isEditing())
        lines.cancel();
    m_scannerField->clear();
    m_scannerField->setFocus();
    m_scanner->setStyleSheet(u"background: lime;"_s);
}

void TfrmPrevodka::setClipboardMonitor(bool enabled)
{
    QObject::disconnect(m_clipboard);
    if (!enabled)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    m_clipboard = connect(clipboard, &QClipboard::dataChanged, this,
                          [this, clipboard] { clipboardChanged(clipboard->text()); });
}

void TfrmPrevodka::clipboardChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    const QString code = ScannerInput::codeOf(text);
    ScannerInput input(stockModule(m_context).fftSklDokR, u"Prevod"_s);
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

bool TfrmPrevodka::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scannerField && event->type() == QEvent::FocusOut)
        m_scanner->setStyleSheet({});
    if ((watched == m_scannerField || watched == m_modeField)
        && event->type() == QEvent::KeyRelease) {
        auto *field = static_cast<QPlainTextEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_entry->endsCode(key->key()) && m_entry->scan(field->toPlainText()))
            field->clear();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPrevodka::setScannerMode(bool scanner)
{
    if (!m_modeSwitch->isVisibleTo(this)) {
        // Repeated scans of one material stand out while the switch shows.
        core::data::Dataset &rows = m_lines->dataset();
        const int quantity = rows.field(u"Prevod"_s).index();
        m_lines->setCellStyle([&rows, quantity](int row, int, int role) -> QVariant {
            if ((role != Qt::BackgroundRole && role != Qt::ForegroundRole)
                || rows.valueAt(row, quantity).toDouble() <= 1)
                return {};
            return role == Qt::BackgroundRole ? QColor(Qt::yellow) : QColor(Qt::black);
        });
    }
    m_modeSwitch->show();
    m_modeSwitch->setText(scanner ? tr("snímač -> ruční zadání", "IDS_37")
                                  : tr("ruční zadání -> snímač", "IDS_36"));
    m_modeSwitch->setStyleSheet(scanner ? u"background: yellow;"_s : QString());
    m_lines->setEnabled(!scanner);
    m_navigator->setEnabled(!scanner);
    for (const char *name : {"DBEditDatum", "DBEditUcDokl", "DBEditVS", "btnDrP"})
        if (auto *control = findChild<QWidget *>(QString::fromLatin1(name)))
            control->setEnabled(!scanner);
    if (auto *description = findChild<QWidget *>(u"DBMemoPopis"_s))
        description->setVisible(!scanner);
    m_modePanel->setVisible(scanner);
    m_modeField->clear();
    if (scanner) {
        m_modeField->setFocus();
        m_leftoverCheck.start();
    } else {
        m_leftoverCheck.stop();
        m_lines->setFocus();
    }
}

bool TfrmPrevodka::scannerMode() const
{
    return m_modePanel->isVisibleTo(this);
}

void TfrmPrevodka::checkScannerLeftover()
{
    const QString before = m_modeField->toPlainText();
    if (before.isEmpty())
        return;
    // A scan still arriving finishes meanwhile and is taken.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QString now = m_modeField->toPlainText();
    if (!ScannerInput::isLeftover(before, now))
        return;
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
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        head[u"Dim4"_s] = DocumentDimensions::receiverDimension(surname, firstName);
        head.post();
    });
}

void TfrmPrevodka::printUnfixed()
{
    m_entry->printUnfixed();
}

void TfrmPrevodka::find()
{
    if (!postPendingLine())
        return;
    LineFind(stockModule(m_context).fftSklDokR,
             {u"KodPol"_s, u"NazevMatLookUp"_s, u"Dim1"_s, u"Umisteni"_s, u"UmisteniKam"_s},
             m_context.prompt)
        .run();
}

void TfrmPrevodka::BitBtn5Click()
{
    if (!postPendingLine())
        return;
    m_fix->setEnabled(false);
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::modules::TDM &main = mainModule(m_context);
    StockPosting posting(m_context.connection, m_context.clock);
    TransferFix::Hooks hooks;
    hooks.planRecalculationRunning = [this] {
        return m_shell.planRecalculation.JeSpustenPrepocetPlanu();
    };
    hooks.fixingElsewhere = fixGuard(m_context, m_services, this);
    hooks.marker = fixMarker(m_context, m_services, m_markerSet);
    hooks.stockReport = [this](const QList<TransferLine> &lines) {
        StockPrints(m_context, reporting::printsOf(m_context)).transferStockBefore(lines);
    };
    hooks.printFixed = [this](qint64 number) {
        StockPrints(m_context, reporting::printsOf(m_context)).document(number, true);
    };
    TransferFix fix(m_context.connection, m_context.prompt, stock, posting, std::move(hooks));
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        fixed =
            fix.BitBtn5Click(m_document->number(), main.loggedUserCode(), main.loggedUserName());
    });
    m_entry->reread();
    if (fixed) {
        accept();
        return;
    }
    m_fix->setEnabled(true);
}

void TfrmPrevodka::zrusitZapis()
{
    bool deleted = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        deleted = m_document->cancel(tr("Chcete opravdu zrušit zápis převodky?", "IDS_1"));
    });
    if (deleted)
        reject();
}

} // namespace stock
