/*
 * Builds the window for a stock issue and carries out its actions on two datasets of TDMsklad,
 * fftSklDokH for the head and fftSklDokR for the lines. The constructor gives DocumentWindow its
 * texts and field names, then adds head, lines and buttons in that order and closes with
 * finishFrame. The pickers for material, machine, partner and report ask first, return on a
 * cancel, and only then put the dataset into edit mode and write inside runShowingErrors. Fixing
 * is handed to IssueFix, which reaches printing and mail through hooks set here.
 */
#include "stock/forms/TfrmVydejka.h"

#include "stock/DocumentDimensions.h"
#include "stock/IssueDocument.h"
#include "stock/IssueFix.h"
#include "stock/StockPosting.h"
#include "stock/UnderLimitMail.h"
#include "stock/forms/EntryLines.h"
#include "stock/forms/StockLevelPick.h"
#include "stock/forms/StockPickers.h"
#include "stock/forms/StockPrints.h"
#include "stock/forms/TfrmDimenze.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/services/CurlSmtpSender.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

// DocumentWindow is complete before the body runs, so the body can use its helpers. m_pickers
// exists before the lambdas below are registered; they reach it through this when a picker is
// opened.
TfrmVydejka::TfrmVydejka(core::AppContext &context, shell::Shell &shell,
                         const StockServices &services, QWidget *owner)
    : DocumentWindow(
        context, shell, services,
        {.formName = u"TfrmVydejka"_s,
         .windowTitle = tr("Výdej ze skladu"),
         .title = tr("Výdejka"),
         .titleName = u"lblVydejka"_s,
         .minimumSize = {828, 558},
         .letter = u"V"_s,
         .quantityField = u"Vydej"_s,
         .kindSetting = u"DrPvydej"_s,
         .target = {},
         .findFields = {u"KodPol"_s, u"NazevMatLookUp"_s, u"IDstroje"_s, u"Dim1"_s, u"Dim2"_s,
                        u"NaklStred"_s, u"Dim4"_s, u"Umisteni"_s, u"SklUcet"_s},
         .kindMissing = tr("Nejprve vyplňte Druh pohybu!", "IDS_0")},
        owner)
    , m_pickers(std::make_unique<StockPickers>(context, shell.screens, this))
{
    buildHead();
    // QT_TRANSLATE_NOOP only marks a caption and returns it untranslated, so the lookup comes
    // later under the context stock::TfrmVydejka, which must keep matching the class name.
    // Dim1PopisCalc and Por pass no caption. The last list ties six columns to their pickers;
    // NaklStred has none there, but chooseMachine fills it from the machine.
    addLines(
        {{u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Kód"), 14},
         {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Název"), 30},
         {u"Vydej"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Množství"), 10},
         {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "MJ"), 5},
         {u"CenaMJ"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Cena/MJ"), 10},
         {u"SumaCenaMJ"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Celkem"), 10},
         {u"StavPredLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "StavPřed"), 10},
         {u"StavPoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "StavPo"), 10},
         {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Skl.účet"), 8},
         {u"ProtiucetLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Protiúčet"), 8, {}, false},
         {u"IDstroje"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Č.stroje"), 12},
         {u"Dim1"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Dimenze1"), 10},
         {u"Dim2"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Dimenze2"), 12},
         {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Nákl.střed."), 10},
         {u"Dim4"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Dimenze4"), 10},
         {u"Dim1PopisCalc"_s, nullptr, 20},
         {u"NazevStrojeCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Název stroje"), 20},
         {u"Por"_s, nullptr, 4},
         {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Umístění"), 12}},
        {u"CenaMJ"_s, u"SumaCenaMJ"_s, u"NazevMatLookUp"_s, u"JednotkaLookUp"_s,
         u"StavPredLookUp"_s, u"StavPoCalc"_s},
        true,
        {{u"KodPol"_s, [this] { chooseMaterial(); }},
         {u"IDstroje"_s, [this] { chooseMachine(); }},
         {u"Dim1"_s, [this] { chooseLineDimension(u"Dim1"_s); }},
         {u"Dim2"_s, [this] { chooseLineDimension(u"Dim2"_s); }},
         {u"Dim4"_s, [this] { chooseLineWorker(); }},
         {u"Umisteni"_s, [this] { chooseLocation(); }}},
        "DBNavigator1");
    // These texts go through tr() at once, unlike the column captions. The handlers for assigning,
    // scanning, printing and finding are inherited; the reader import, the fixing and the
    // cancelling are defined below. Only the fix and scanner buttons carry a Role.
    addButtons({{tr("přiřadit položky výdeje"), "btnPriradit", [this] { priraditPolozky(); }},
                {tr("Fixovat"), "btnUloz", [this] { BitBtn5Click(); }, {}, Role::Fix},
                {tr("Zrušit zápis"), "btnZrusit", [this] { zrusitZapis(); }},
                {tr("Čtečka"), "btnCtecka", [this] { readerImport(); }, tr("Načtení z čtečky")},
                {tr("Skener"), "btnScanner", [this] { prepareScan(); },
                 tr("Režim snímače čárových kódů"), Role::Scanner},
                {tr("Tisk"), "btnTisk", [this] { printUnfixed(); }},
                {tr("Najít"), "btnNajit", [this] { find(); }}},
               "MemoSnimac");
    finishFrame();
}

// Defined here because m_pickers is a unique_ptr to a type the header only declares; its deletion
// needs the full StockPickers class.
TfrmVydejka::~TfrmVydejka()
{
    // The body of a destructor runs before the members are destroyed, so m_pickers still exists
    // during this call. The base destructor would come too late for that.
    releaseWidgets();
}

// Lays the head out in one grid: the store row, then rows 1 to 4, the dimensions button beside the
// report on row 4, and the description on row 5.
void TfrmVydejka::buildHead()
{
    auto *grid = new QGridLayout;
    addStoreRow(*grid, QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Sklad:"));
    addHead(*grid,
            {kindField(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Druh pohybu"), 1),
             {.caption = QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Datum"),
              .field = u"DatumPoh"_s,
              .editorName = "DBEditDatum",
              .row = 1,
              .column = 2},
             {.caption = QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Variab.symbol"),
              .field = u"VS"_s,
              .editorName = "DBEditVS",
              .row = 2},
             {.caption = QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Suma ceny"),
              .row = 2,
              .column = 2,
              .widget = sumLabel()},
             {.caption = QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Účetní doklad"),
              .field = u"UcDokl"_s,
              .editorName = "DBEditUcDokl",
              .row = 3},
             partnerField(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Odběratel"), 3, 2,
                          [this] { choosePartner(); }),
             {.caption = QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Hlášení:"),
              .field = u"PorHlas"_s,
              .editorName = "DBEditPorHlas",
              .row = 4,
              .buttonName = "btnHlaseni",
              .pick = [this] { chooseReport(); }}});
    // Added by hand because it belongs to no head field: it opens a dialog instead of editing a
    // value.
    auto *dimensions = new QPushButton(tr("Dimenze"), this);
    dimensions->setObjectName(u"btnDimenze"_s);
    grid->addWidget(dimensions, 4, 2);
    connect(dimensions, &QPushButton::clicked, this, &TfrmVydejka::openDimensions);
    addHead(*grid,
            {{.caption = QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Popis"),
              .field = u"Popis"_s,
              .editorName = "DBMemoPopis",
              .row = 5,
              .columnSpan = 3,
              .maximumHeight = 60}});
    // The cast is unchecked, so the window's layout must already be a QVBoxLayout when buildHead
    // runs. addLayout makes the grid a child of that layout, which then owns it.
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

// Offers the stock levels of the document's store and takes code, location and price from the
// chosen row. The line is not posted here, so it stays open for further entry.
void TfrmVydejka::chooseMaterial()
{
    core::data::TableDataset &lines = stockModule().fftSklDokR;
    // One setting decides both whether the picker works with locations and whether the chosen
    // location is written, so a line keeps its Umisteni when locations are not tracked.
    const bool locations =
        core::modules::tdm2::setting(mainModule(), u"SledSkladLokace"_s).toBool();
    StockLevelPick::Row row;
    // An empty document has no current row to read, so null values are passed in place of the code
    // and location.
    if (!StockLevelPick(m_context, m_shell.screens)
             .pick(document().store(), locations, true,
                   lines.isEmpty() ? QVariant() : lines[u"KodPol"_s].value(),
                   lines.isEmpty() ? QVariant() : lines[u"Umisteni"_s].value(), row))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A line already being edited or inserted is used as it is, which keeps what the user has
        // typed. Otherwise an empty document gets a new line, and a filled one has its current
        // line changed.
        if (!lines.isEditing()) {
            if (lines.isEmpty())
                lines.append();
            else
                lines.edit();
        }
        lines[u"KodPol"_s] = row.code;
        if (locations)
            lines[u"Umisteni"_s] = row.location;
        // The price comes last and only while the line is still being edited, since assigning a
        // field of a row outside edit mode is not wanted here.
        if (lines.isEditing())
            lines[u"CenaMJ"_s] = row.price;
    });
}

// Copies the machine's number and cost centre into the line and posts it at once, unlike
// chooseMaterial.
void TfrmVydejka::chooseMachine()
{
    core::data::TableDataset &lines = stockModule().fftSklDokR;
    StockPickers::Machine machine;
    if (!m_pickers->machine(lines.isEmpty() ? QString() : lines[u"IDstroje"_s].asString(), machine))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[u"IDstroje"_s] = machine.evidCislo;
        lines[u"NaklStred"_s] = machine.naklStredisko;
        // A machine without typ2 leaves the Dim2 already in the line untouched; NaklStred, by
        // contrast, is overwritten even with an empty value.
        if (!machine.typ2.isEmpty())
            lines[u"Dim2"_s] = machine.typ2;
        lines.post();
    });
}

// Serves both Dim1 and Dim2; the caller names the column. A cancelled picker writes nothing.
void TfrmVydejka::chooseLineDimension(const QString &field)
{
    if (QString chosen; m_pickers->dimension({}, chosen))
        writeLineField(field, chosen);
}

void TfrmVydejka::chooseLineWorker()
{
    if (QString dim4; m_pickers->worker(dim4))
        writeLineField(u"Dim4"_s, dim4);
}

void TfrmVydejka::chooseLocation()
{
    entry().chooseLocation(u"Umisteni"_s, document().store());
}

// Writes the partner into the head and posts it straight away, so the change does not wait for a
// later save of the head.
void TfrmVydejka::choosePartner()
{
    core::data::TableDataset &head = stockModule().fftSklDokH;
    QVariant chosen;
    if (!m_pickers->partner(head[u"Partner"_s].value(), chosen))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        head[u"Partner"_s] = chosen;
        head.post();
    });
}

// Unlike choosePartner, this leaves the head in edit mode: PorHlas is set but not posted here.
void TfrmVydejka::chooseReport()
{
    core::data::TableDataset &head = stockModule().fftSklDokH;
    QVariant chosen;
    if (!m_pickers->failureReport(chosen))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        head[u"PorHlas"_s] = chosen;
    });
}

// The head's dimensions are filled from the movement kind before the dialog is created, so the
// dialog opens on the filled values. If that step fails, the error is shown and the dialog does
// not open.
void TfrmVydejka::openDimensions()
{
    core::modules::TDMsklad &stock = stockModule();
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            DocumentDimensions::fillFromKind(stock.fftSklDokH, m_context.connection);
        }))
        return;
    TfrmDimenze dialog(m_context, m_shell.screens, TfrmDimenze::Page::Dimensions,
                       *m_services.remembered, this);
    dialog.exec();
}

void TfrmVydejka::readerImport()
{
    if (!readyForImport(true))
        return;
    ReaderImport::Settings settings = readerSettings();
    // Added to the shared reader settings for issues only; the setting JeVydejzMatCis decides the
    // value at each import.
    settings.anyStore = core::modules::tdm2::setting(mainModule(), u"JeVydejzMatCis"_s).toBool();
    runReaderImport(settings);
}

// Gathers what IssueFix needs, runs it and reports the outcome to endFix. When beginFix refuses,
// nothing is built and endFix is not called.
void TfrmVydejka::BitBtn5Click()
{
    if (!beginFix())
        return;
    core::modules::TDMsklad &stock = stockModule();
    core::modules::TDM &main = mainModule();
    StockPosting posting(m_context.connection, m_context.clock);
    const QString caFile = m_context.registry.value(u"SMTP/CAFile"_s).toString();
    // The sender supplied in the services wins; the curl sender is the fallback. Being static, it
    // is created once, on the first fix, and outlives the references held by the local mail
    // object.
    static core::services::CurlSmtpSender curl;
    core::services::SmtpSender &sender = m_services.smtp ? *m_services.smtp : curl;
    UnderLimitMail mail(m_context.connection, m_context.clock, m_context.prompt, sender, caFile);
    auto hooks = fixHooks<IssueFix::Hooks>();
    hooks.stockReport = [this](const QList<IssueLine> &lines) {
        StockPrints(m_context, reporting::printsOf(m_context)).stockBefore(lines);
    };
    // Both mail hooks capture the local mail object by reference, so it must outlive fix. It does,
    // because locals are destroyed in reverse order of declaration.
    hooks.sendUnderLimit = [&mail](const QString &to, qint64 number, const QStringList &lines) {
        mail.MailPodlimit(to, number, lines);
    };
    hooks.underLimitRecipients = [&mail](const QString &storeMail, int setting,
                                         const QString &userMail, const QString &list) {
        return mail.recipients(storeMail, setting, userMail, list);
    };
    IssueFix fix(m_context.connection, m_context.prompt, stock, posting, std::move(hooks));
    // Stays false when the fix throws: runShowingErrors shows the error, the assignment is
    // skipped, and endFix still runs with false.
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        fixed = fix.BitBtn5Click(documentNumber(), main.loggedUserCode(), main.loggedUserName());
    });
    endFix(fixed);
}

void TfrmVydejka::zrusitZapis()
{
    cancelDocument();
}

} // namespace stock
