#include "stock/forms/TfrmVydejka.h"

#include "stock/DocumentDimensions.h"
#include "stock/IssueDocument.h"
#include "stock/IssueFix.h"
#include "stock/LineFind.h"
#include "stock/ReaderImport.h"
#include "core/schema/tables/IndexKeys.h"
#include "stock/StockPosting.h"
#include "stock/UnderLimitMail.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/EntryLines.h"
#include "stock/forms/FixHooks.h"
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
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/services/CurlSmtpSender.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const char *const context = "stock::TfrmVydejka";

core::modules::TDMsklad &stockModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>();
}

core::modules::TDM &mainModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The user's setting of his own UisParam row.
QVariant userSetting(core::AppContext &context, const QString &field)
{
    return context.connection.scalar(u"SELECT %1 FROM UisParam WHERE KodUIS = ?"_s.arg(field),
                                     {mainModule(context).loggedUserCode()});
}

// A head field shown but not typed into.
void showOnly(ui::forms::FieldEditor *editor)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor->editor()))
        line->setReadOnly(true);
    else
        editor->editor()->setEnabled(false);
}

} // namespace

TfrmVydejka::TfrmVydejka(core::AppContext &context, shell::Shell &shell,
                         const StockServices &services, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
    , m_services(services)
    , m_pickers(std::make_unique<StockPickers>(context, shell.screens, this))
{
    setObjectName(u"TfrmVydejka"_s);
    setWindowTitle(tr("Výdej ze skladu"));
    setMinimumSize(828, 558);
    core::modules::TDMsklad &stock = stockModule(context);
    m_document = std::make_unique<IssueDocument>(stock, context.prompt, context.clock);
    m_entry = std::make_unique<EntryLines>(context, *m_document, u"V"_s, u"Vydej"_s, this);
    bool kindTaken = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        // The settings as other workstations left them.
        core::data::TableDataset &param = mainModule(context).fftParam;
        param.isActive() ? param.refresh() : param.open();
        if (!stock.fftCisSklad.isActive())
            stock.fftCisSklad.open();
        const QString store =
            stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Cislo"_s].asString();
        kindTaken = m_document->start(store, mainModule(context).loggedUserCode(),
                                      userSetting(context, u"DrPvydej"_s).toString());
    });

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Výdejka"), this);
    title->setObjectName(u"lblVydejka"_s);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    buildHead();
    buildLines();
    buildButtons();
    setLinesEnabled(kindTaken);
    updateSum();
    connect(&stock.fftSklDokR, &core::data::Dataset::posted, m_widgets.whileStanding(),
            [this] { updateSum(); });
}

TfrmVydejka::~TfrmVydejka()
{
    m_scannerField->removeEventFilter(this);
    if (m_markerSet && m_services.setActivity)
        m_services.setActivity({});
}

void TfrmVydejka::buildHead()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::data::TableDataset &head = stock.fftSklDokH;
    auto *grid = new QGridLayout;
    const auto editor = [&](const QString &field, const char *objectName) {
        auto *edit = new ui::forms::FieldEditor(head[field], m_context.prompt, this);
        edit->setObjectName(QString::fromLatin1(objectName));
        return edit;
    };
    const auto button = [this](const char *objectName) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setText(u"..."_s);
        return b;
    };
    const auto caption = [this](const char *text, QWidget *buddy) {
        auto *label = new QLabel(QCoreApplication::translate(context, text), this);
        label->setBuddy(buddy);
        return label;
    };

    auto *store = new QLabel(this);
    store->setObjectName(u"lblSklad"_s);
    store->setText(
        m_document->store() + u"  "_s
        + (stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Nazev"_s].asString()));
    grid->addWidget(new QLabel(tr("Sklad:"), this), 0, 0);
    grid->addWidget(store, 0, 1, 1, 3);

    auto *kind = editor(u"DrP"_s, "DBEditDrP");
    showOnly(kind);
    auto *kindButton = button("btnDrP");
    auto *sign = editor(u"Zn"_s, "DBEditZn");
    showOnly(sign);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Druh pohybu"), kind), 1, 0);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(kind, 1);
    kindRow->addWidget(kindButton);
    kindRow->addWidget(sign);
    grid->addLayout(kindRow, 1, 1);
    connect(kindButton, &QToolButton::clicked, this, &TfrmVydejka::chooseKind);

    auto *date = editor(u"DatumPoh"_s, "DBEditDatum");
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Datum"), date), 1, 2);
    grid->addWidget(date, 1, 3);
    auto *vs = editor(u"VS"_s, "DBEditVS");
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Variab.symbol"), vs), 2, 0);
    grid->addWidget(vs, 2, 1);
    m_sum = new QLabel(this);
    m_sum->setObjectName(u"lblSuma"_s);
    grid->addWidget(new QLabel(tr("Suma ceny"), this), 2, 2);
    grid->addWidget(m_sum, 2, 3);
    auto *account = editor(u"UcDokl"_s, "DBEditUcDokl");
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Účetní doklad"), account), 3,
                    0);
    grid->addWidget(account, 3, 1);

    auto *partner = editor(u"Partner"_s, "DBEditPartner");
    auto *partnerButton = button("btnPartner");
    auto *partnerName = editor(u"PartnerLookUp"_s, "DBTextPartner");
    showOnly(partnerName);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Odběratel"), partner), 3, 2);
    auto *partnerRow = new QHBoxLayout;
    partnerRow->addWidget(partner);
    partnerRow->addWidget(partnerButton);
    partnerRow->addWidget(partnerName, 1);
    grid->addLayout(partnerRow, 3, 3);
    connect(partnerButton, &QToolButton::clicked, this, &TfrmVydejka::choosePartner);

    auto *report = editor(u"PorHlas"_s, "DBEditPorHlas");
    auto *reportButton = button("btnHlaseni");
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Hlášení:"), report), 4, 0);
    auto *reportRow = new QHBoxLayout;
    reportRow->addWidget(report, 1);
    reportRow->addWidget(reportButton);
    grid->addLayout(reportRow, 4, 1);
    connect(reportButton, &QToolButton::clicked, this, &TfrmVydejka::chooseReport);

    auto *dimensions = new QPushButton(tr("Dimenze"), this);
    dimensions->setObjectName(u"btnDimenze"_s);
    grid->addWidget(dimensions, 4, 2);
    connect(dimensions, &QPushButton::clicked, this, &TfrmVydejka::openDimensions);

    auto *description = editor(u"Popis"_s, "DBMemoPopis");
    description->setMaximumHeight(60);
    grid->addWidget(caption(QT_TRANSLATE_NOOP("stock::TfrmVydejka", "Popis"), description), 5, 0);
    grid->addWidget(description, 5, 1, 1, 3);
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void TfrmVydejka::buildLines()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    m_lines = new ui::forms::DatasetGrid(stock.fftSklDokR, m_context.prompt, this);
    m_lines->setObjectName(u"SMDBGrid1"_s);
    m_lines->setColumns(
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
        context);
    for (const QString &field : {u"CenaMJ"_s, u"SumaCenaMJ"_s, u"NazevMatLookUp"_s,
                                 u"JednotkaLookUp"_s, u"StavPredLookUp"_s, u"StavPoCalc"_s})
        if (const int index = m_lines->columns().indexOfField(field); index >= 0)
            m_lines->columns()[index].designReadOnly = true;
    // With locations kept the code is chosen, so the location comes with it.
    if (core::modules::tdm2::setting(mainModule(m_context), u"SledSkladLokace"_s).toBool()) {
        if (const int index = m_lines->columns().indexOfField(u"KodPol"_s); index >= 0)
            m_lines->columns()[index].designReadOnly = true;
    }
    addColumnPickers(*m_lines,
                     {{u"KodPol"_s, [this] { chooseMaterial(); }},
                      {u"IDstroje"_s, [this] { chooseMachine(); }},
                      {u"Dim1"_s, [this] { chooseLineDimension(u"Dim1"_s); }},
                      {u"Dim2"_s, [this] { chooseLineDimension(u"Dim2"_s); }},
                      {u"Dim4"_s, [this] { chooseLineWorker(); }},
                      {u"Umisteni"_s, [this] { chooseLocation(); }}});
    m_navigator = new ui::forms::DatasetNavigator(stock.fftSklDokR, m_context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    auto *box = static_cast<QVBoxLayout *>(layout());
    box->addWidget(m_lines, 1);
    box->addWidget(m_navigator);
}

void TfrmVydejka::buildButtons()
{
    auto *row = new QHBoxLayout;
    const auto button = [this, row](const QString &text, const char *objectName) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(objectName));
        row->addWidget(b);
        return b;
    };
    m_assign = button(tr("přiřadit položky výdeje"), "btnPriradit");
    m_fix = button(tr("Fixovat"), "btnUloz");
    auto *cancel = button(tr("Zrušit zápis"), "btnZrusit");
    auto *reader = button(tr("Čtečka"), "btnCtecka");
    reader->setToolTip(tr("Načtení z čtečky"));
    m_scanner = button(tr("Skener"), "btnScanner");
    m_scanner->setToolTip(tr("Režim snímače čárových kódů"));
    auto *print = button(tr("Tisk"), "btnTisk");
    auto *find = button(tr("Najít"), "btnNajit");
    row->addStretch();
    m_scannerField = addScannerField(*row, u"MemoSnimac"_s, this);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(m_assign, &QPushButton::clicked, this, &TfrmVydejka::priraditPolozky);
    connect(m_fix, &QPushButton::clicked, this, &TfrmVydejka::BitBtn5Click);
    connect(cancel, &QPushButton::clicked, this, &TfrmVydejka::zrusitZapis);
    connect(reader, &QPushButton::clicked, this, &TfrmVydejka::readerImport);
    connect(print, &QPushButton::clicked, this, &TfrmVydejka::printUnfixed);
    connect(find, &QPushButton::clicked, this, &TfrmVydejka::find);
    connect(m_scanner, &QPushButton::clicked, this, &TfrmVydejka::prepareScan);
}

qint64 TfrmVydejka::documentNumber() const
{
    return m_document->number();
}

bool TfrmVydejka::linesEnabled() const
{
    return m_lines->isEnabled();
}

void TfrmVydejka::setLinesEnabled(bool enabled)
{
    m_lines->setEnabled(enabled);
    m_navigator->setEnabled(enabled);
    m_scanner->setEnabled(enabled);
}

void TfrmVydejka::updateSum()
{
    core::services::Money total;
    core::data::runShowingErrors(&m_context.prompt, [&] { total = m_document->sum(); });
    m_sum->setText(total.toString());
}

void TfrmVydejka::priraditPolozky()
{
    if (!m_document->hasKind()) {
        m_context.prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return;
    }
    setLinesEnabled(true);
    m_lines->setFocus();
}

void TfrmVydejka::chooseKind()
{
    if (m_entry->chooseKind())
        setLinesEnabled(true);
}

bool TfrmVydejka::postPendingLine()
{
    return m_entry->postPending();
}

void TfrmVydejka::chooseMaterial()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    const bool locations =
        core::modules::tdm2::setting(mainModule(m_context), u"SledSkladLokace"_s).toBool();
    StockLevelPick::Row row;
    if (!StockLevelPick(m_context, m_shell.screens)
             .pick(m_document->store(), locations, true,
                   lines.isEmpty() ? QVariant() : lines[u"KodPol"_s].value(),
                   lines.isEmpty() ? QVariant() : lines[u"Umisteni"_s].value(), row))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing()) {
            if (lines.isEmpty())
                lines.append();
            else
                lines.edit();
        }
        lines[u"KodPol"_s] = row.code;
        if (locations)
            lines[u"Umisteni"_s] = row.location;
        if (lines.isEditing())
            lines[u"CenaMJ"_s] = row.price;
    });
}

void TfrmVydejka::chooseMachine()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    StockPickers::Machine machine;
    if (!m_pickers->machine(lines.isEmpty() ? QString() : lines[u"IDstroje"_s].asString(), machine))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[u"IDstroje"_s] = machine.evidCislo;
        lines[u"NaklStred"_s] = machine.naklStredisko;
        if (!machine.typ2.isEmpty())
            lines[u"Dim2"_s] = machine.typ2;
        lines.post();
    });
}

void TfrmVydejka::chooseLineDimension(const QString &field)
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    QString chosen;
    if (!m_pickers->dimension({}, chosen))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[field] = chosen;
    });
}

void TfrmVydejka::chooseLineWorker()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    QString dim4;
    if (!m_pickers->worker(dim4))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!lines.isEditing())
            lines.isEmpty() ? lines.append() : lines.edit();
        lines[u"Dim4"_s] = dim4;
    });
}

void TfrmVydejka::chooseLocation()
{
    m_entry->chooseLocation(u"Umisteni"_s, m_document->store());
}

void TfrmVydejka::choosePartner()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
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

void TfrmVydejka::chooseReport()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    QVariant chosen;
    if (!m_pickers->failureReport(chosen))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        head[u"PorHlas"_s] = chosen;
    });
}

void TfrmVydejka::openDimensions()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            DocumentDimensions::fillFromKind(stock.fftSklDokH, m_context.connection);
        }))
        return;
    TfrmDimenze dialog(m_context, m_shell.screens, TfrmDimenze::Page::Dimensions,
                       *m_services.remembered, this);
    dialog.exec();
}

void TfrmVydejka::printUnfixed()
{
    m_entry->printUnfixed();
}

void TfrmVydejka::readerImport()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    if (!postPendingLine() || !stock.fftSklDokR.isEmpty())
        return;
    if (!m_document->hasKind()) {
        m_context.prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return;
    }
    setLinesEnabled(true);
    ReaderImport::Settings settings;
    settings.path = userSetting(m_context, u"CteckaPath"_s).toString();
    settings.deleteAtOnce = userSetting(m_context, u"CteckaDelete"_s).toBool();
    settings.anyStore =
        core::modules::tdm2::setting(mainModule(m_context), u"JeVydejzMatCis"_s).toBool();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ReaderImport(stock, m_context.prompt, stock.context().listing).run(settings);
    });
    updateSum();
}

void TfrmVydejka::find()
{
    if (!postPendingLine())
        return;
    LineFind(stockModule(m_context).fftSklDokR,
             {u"KodPol"_s, u"NazevMatLookUp"_s, u"IDstroje"_s, u"Dim1"_s, u"Dim2"_s, u"NaklStred"_s,
              u"Dim4"_s, u"Umisteni"_s, u"SklUcet"_s},
             m_context.prompt)
        .run();
}

void TfrmVydejka::prepareScan()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    if (lines.isEditing())
        lines.cancel();
    m_scannerField->clear();
    m_scannerField->setFocus();
    m_scanner->setStyleSheet(u"background: lime;"_s);
}

bool TfrmVydejka::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scannerField && event->type() == QEvent::FocusOut)
        m_scanner->setStyleSheet({});
    if (watched == m_scannerField && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_entry->endsCode(key->key()) && m_entry->scan(m_scannerField->toPlainText()))
            m_scannerField->clear();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmVydejka::BitBtn5Click()
{
    if (!postPendingLine())
        return;
    m_fix->setEnabled(false);
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::modules::TDM &main = mainModule(m_context);
    StockPosting posting(m_context.connection, m_context.clock);
    const QString caFile = m_context.registry.value(u"SMTP/CAFile"_s).toString();
    static core::services::CurlSmtpSender curl;
    core::services::SmtpSender &sender = m_services.smtp ? *m_services.smtp : curl;
    UnderLimitMail mail(m_context.connection, m_context.clock, m_context.prompt, sender, caFile);
    IssueFix::Hooks hooks;
    hooks.planRecalculationRunning = [this] {
        return m_shell.planRecalculation.JeSpustenPrepocetPlanu();
    };
    hooks.fixingElsewhere = fixGuard(m_context, m_services, this);
    hooks.marker = fixMarker(m_context, m_services, m_markerSet);
    hooks.stockReport = [this](const QList<IssueLine> &lines) {
        StockPrints(m_context, reporting::printsOf(m_context)).stockBefore(lines);
    };
    hooks.printFixed = [this](qint64 number) {
        StockPrints(m_context, reporting::printsOf(m_context)).document(number, true);
    };
    hooks.sendUnderLimit = [&mail](const QString &to, qint64 number, const QStringList &lines) {
        mail.MailPodlimit(to, number, lines);
    };
    hooks.underLimitRecipients = [&mail](const QString &storeMail, int setting,
                                         const QString &userMail, const QString &list) {
        return mail.recipients(storeMail, setting, userMail, list);
    };
    IssueFix fix(m_context.connection, m_context.prompt, stock, posting, std::move(hooks));
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        fixed =
            fix.BitBtn5Click(m_document->number(), main.loggedUserCode(), main.loggedUserName());
    });
    if (fixed) {
        // The head and lines show the database again: the document is gone
        // from this form's range.
        m_entry->reread();
        accept();
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&stock] { stock.fftSklDokH.refresh(); });
    m_fix->setEnabled(true);
}

void TfrmVydejka::zrusitZapis()
{
    bool deleted = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { deleted = m_document->cancel(); });
    if (deleted)
        reject();
}

} // namespace stock
