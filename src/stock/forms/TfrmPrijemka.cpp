#include "stock/forms/TfrmPrijemka.h"

#include "purchasing/orders/OrderTotals.h"
#include "stock/CostSplit.h"
#include "stock/IssueDocument.h"
#include "stock/LineFind.h"
#include "stock/ReaderImport.h"
#include "stock/ReceiptCsvImport.h"
#include "stock/ReceiptCurrency.h"
#include "stock/ReceiptFix.h"
#include "stock/ReceiptPlannedPrices.h"
#include "stock/ReceiptFromOrder.h"
#include "stock/StockPosting.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/EntryLines.h"
#include "stock/forms/FixHooks.h"
#include "stock/forms/StockPickers.h"
#include "stock/forms/StockPrints.h"
#include "stock/labels/StockLabels.h"
#include "stock/registers/DocumentFolderMove.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/kit/RecordDocuments.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/ScreenServices.h"

#include <QGridLayout>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const char *const context = "stock::TfrmPrijemka";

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

// The approved open orders of the user's series.
const ui::forms::CodeListDialog::Definition openOrders{
    "stock::TfrmPrijemka",
    QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Objednávky"),
    u"CisObj"_s,
    {{u"CisObj"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Č.obj."), 8},
     {u"PCisObj"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Číslo"), 14},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dodavatel"), 30},
     {u"DatVyst"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Vystaveno"), 12},
     {u"Mena"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Měna"), 5},
     {u"KcNab"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Cena"), 12}},
};

void showOnly(ui::forms::FieldEditor *editor)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor->editor()))
        line->setReadOnly(true);
    else
        editor->editor()->setEnabled(false);
}

} // namespace

TfrmPrijemka::TfrmPrijemka(core::AppContext &context, shell::Shell &shell,
                           const StockServices &services, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
    , m_services(services)
    , m_pickers(std::make_unique<StockPickers>(context, shell.screens, this))
{
    setObjectName(u"TfrmPrijemka"_s);
    setWindowTitle(tr("Příjem na sklad"));
    setMinimumSize(828, 582);
    core::modules::TDMsklad &stock = stockModule(context);
    m_open.emplace(stock.JeOtevrenaPrijemka, true);
    m_services.remembered = std::make_shared<CurrencyAmounts>();
    m_document = std::make_unique<IssueDocument>(stock, context.prompt, context.clock);
    m_entry = std::make_unique<EntryLines>(context, *m_document, u"P"_s, u"Prijem"_s, this);
    bool kindTaken = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        core::data::TableDataset &param = mainModule(context).fftParam;
        param.isActive() ? param.refresh() : param.open();
        if (!stock.fftCisSklad.isActive())
            stock.fftCisSklad.open();
        const QString store =
            stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Cislo"_s].asString();
        kindTaken = m_document->start(store, mainModule(context).loggedUserCode(),
                                      userSetting(context, u"DrPprijem"_s).toString(), u"P"_s);
    });
    core::data::runShowingErrors(&context.prompt, [&] {
        m_installations = ReceiptInstallations::read(mainModule(context));
    });
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Příjemka"), this);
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

TfrmPrijemka::~TfrmPrijemka()
{
    m_scannerField->removeEventFilter(this);
    if (m_markerSet && m_services.setActivity)
        m_services.setActivity({});
}

void TfrmPrijemka::buildHead()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::data::TableDataset &head = stock.fftSklDokH;
    auto *grid = new QGridLayout;
    int row = 0;
    const auto editor = [&](const QString &field, const char *objectName) {
        auto *edit = new ui::forms::FieldEditor(head[field], m_context.prompt, this);
        edit->setObjectName(QString::fromLatin1(objectName));
        return edit;
    };
    const auto add = [&](const char *caption, QWidget *field, int column) {
        auto *label = new QLabel(QCoreApplication::translate(context, caption), this);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
    };
    const auto button = [this](const char *objectName) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setText(u"..."_s);
        return b;
    };
    auto *store = new QLabel(
        m_document->store() + u"  "_s
            + (stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Nazev"_s].asString()),
        this);
    store->setObjectName(u"lblSklad"_s);
    grid->addWidget(new QLabel(tr("Sklad:"), this), row, 0);
    grid->addWidget(store, row, 1, 1, 3);
    ++row;

    auto *kindBox = new QWidget(this);
    auto *kindRow = new QHBoxLayout(kindBox);
    kindRow->setContentsMargins({});
    auto *kind = editor(u"DrP"_s, "DBEditDrP");
    showOnly(kind);
    auto *sign = editor(u"Zn"_s, "DBEditZn");
    showOnly(sign);
    auto *kindButton = button("btnDrP");
    kindRow->addWidget(kind, 1);
    kindRow->addWidget(kindButton);
    kindRow->addWidget(sign);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Druh pohybu"), kindBox, 0);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Účetní doklad"),
        editor(u"UcDokl"_s, "DBEditUcDokl"), 2);
    connect(kindButton, &QToolButton::clicked, this, &TfrmPrijemka::chooseKind);
    ++row;

    auto *partnerBox = new QWidget(this);
    auto *partnerRow = new QHBoxLayout(partnerBox);
    partnerRow->setContentsMargins({});
    auto *partnerButton = button("btnPartner");
    auto *partnerName = editor(u"PartnerLookUp"_s, "DBTextPartner");
    showOnly(partnerName);
    partnerRow->addWidget(editor(u"Partner"_s, "DBEditPartner"));
    partnerRow->addWidget(partnerButton);
    partnerRow->addWidget(partnerName, 1);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Datum"), editor(u"DatumPoh"_s, "DBEditDatum"), 0);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dodavatel"), partnerBox, 2);
    connect(partnerButton, &QToolButton::clicked, this, &TfrmPrijemka::choosePartner);
    ++row;

    // The head's dimensions, where an installation keeps something in them.
    const auto picked = [&](const QString &field, const char *objectName, const char *buttonName) {
        auto *box = new QWidget(this);
        auto *boxRow = new QHBoxLayout(box);
        boxRow->setContentsMargins({});
        boxRow->addWidget(editor(field, objectName), 1);
        auto *pick = button(buttonName);
        boxRow->addWidget(pick);
        return std::pair{box, pick};
    };
    if (m_installations.costCentre || m_installations.workerDimensions) {
        const auto [box, pick] = m_installations.costCentre
            ? picked(u"NaklStred"_s, "DBEditDim1", "btnDim1")
            : picked(u"Dim1"_s, "DBEditDim1", "btnDim1");
        add(m_installations.costCentre ? QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Nakl.středisko")
                                       : QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze1"),
            box, 2);
        connect(pick, &QToolButton::clicked, this, &TfrmPrijemka::chooseHeadDimension1);
        ++row;
    }
    if (m_installations.deliveryNote || m_installations.workerDimensions) {
        const auto [box, pick] = picked(u"Dim2"_s, "DBEditDim2", "btnDim2");
        add(m_installations.deliveryNote ? QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dodací list")
                                         : QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze2"),
            box, 2);
        connect(pick, &QToolButton::clicked, this, &TfrmPrijemka::chooseHeadDimension2);
        ++row;
    }

    add(m_installations.orderNumberCaption
            ? QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Číslo obj.")
            : QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Variab.symbol"),
        editor(u"VS"_s, "DBEditVS"), 0);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Opis fakt.ceny"),
        editor(u"OpisCenaF"_s, "DBEditOpisCenaF"), 2);
    ++row;
    m_sum = new QLabel(this);
    m_sum->setObjectName(u"lblSuma"_s);
    m_difference = new QLabel(this);
    m_difference->setObjectName(u"lblRozdil"_s);
    m_difference->setStyleSheet(u"color: red;"_s);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Suma fakt.ceny"), m_sum, 0);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Rozdíl"), m_difference, 2);
    ++row;

    auto *rateBox = new QWidget(this);
    auto *rateRow = new QHBoxLayout(rateBox);
    rateRow->setContentsMargins({});
    rateRow->addWidget(editor(u"Kurz"_s, "DBEditKurz"));
    rateRow->addWidget(editor(u"Mena"_s, "DBEditMena"));
    auto *convert = new QToolButton(this);
    convert->setObjectName(u"lblKurz"_s);
    convert->setText(tr("Přepočet"));
    convert->setToolTip(tr("Přepočet kurzem"));
    rateRow->addWidget(convert);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Kurz / měna"), rateBox, 0);
    connect(convert, &QToolButton::clicked, this, &TfrmPrijemka::convertCurrency);
    // The costs and their split only where the installation splits them.
    const bool costs =
        core::modules::tdm2::setting(mainModule(m_context), u"RozpNaklPrijem"_s).toBool();
    if (costs) {
        add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Celní náklady"),
            editor(u"CloNakl"_s, "DBEditCloNakl"), 2);
        ++row;
        auto *split = new QPushButton(tr("Rozpočítat"), this);
        split->setObjectName(u"btnRozpocitat"_s);
        split->setToolTip(tr("Rozpočítat"));
        add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Ostatní náklady"),
            editor(u"OstNakl"_s, "DBEditOstNakl"), 2);
        grid->addWidget(split, row, 0);
        connect(split, &QPushButton::clicked, this, &TfrmPrijemka::splitCosts);
    }
    ++row;
    auto *description = editor(u"Popis"_s, "DBMemoPopis");
    description->setMaximumHeight(60);
    add(QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Popis"), description, 0);
    auto *fromOrder = new QPushButton(tr("přiřadit položky dle objednávky"), this);
    fromOrder->setObjectName(u"btnPriradObj"_s);
    grid->addWidget(fromOrder, row, 3);
    connect(fromOrder, &QPushButton::clicked, this, &TfrmPrijemka::btnPriradObjClick);
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void TfrmPrijemka::buildLines()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    m_lines = new ui::forms::DatasetGrid(stock.fftSklDokR, m_context.prompt, this);
    m_lines->setObjectName(u"SMDBGrid1"_s);
    m_lines->setColumns(
        {{u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Kód"), 14},
         {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Název"), 30},
         {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Množství"), 10},
         {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "MJ"), 5},
         {u"AktCenaNaSkladuLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Akt.pr.cena"), 10},
         {u"FakCena"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Cena/MJ"), 10},
         {u"SumaFakCena"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Celkem"), 10},
         {u"StavPredLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "StavPřed"), 10},
         {u"StavPoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "StavPo"), 10},
         {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Skl.účet"), 8},
         {u"Dim1"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze1"), 10},
         {u"Dim2"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze2"), 12},
         {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Nákl.střed."), 10},
         {u"Dim4"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Dimenze4"), 10},
         {u"PocetEtiket"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Počet etiket"), 6},
         {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Umístění"), 12},
         {u"CenaNakup"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "Cena nákup"), 10, {}, false},
         {u"FakCenaCM"_s, QT_TRANSLATE_NOOP("stock::TfrmPrijemka", "CenaCM/MJ"), 10, {}, false},
         {u"Por"_s, nullptr, 4},
         {u"CisObj"_s, nullptr, 8, {}, false}},
        context);
    for (const QString &field :
         {u"NazevMatLookUp"_s, u"JednotkaLookUp"_s, u"AktCenaNaSkladuLookUp"_s, u"SumaFakCena"_s,
          u"StavPredLookUp"_s, u"StavPoCalc"_s})
        if (const int index = m_lines->columns().indexOfField(field); index >= 0)
            m_lines->columns()[index].designReadOnly = true;
    addColumnPickers(*m_lines,
                     {{u"KodPol"_s, [this] { chooseMaterial(); }},
                      {u"Umisteni"_s, [this] { chooseLocation(); }}});
    QAction *planned = new QAction(tr("Naplnit do cen CenaPlan z MatCis"), m_lines);
    planned->setObjectName(u"NaplnitCenaPlan1"_s);
    connect(planned, &QAction::triggered, this, &TfrmPrijemka::fillPlannedPrices);
    m_lines->addAction(planned);
    m_lines->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_navigator = new ui::forms::DatasetNavigator(stock.fftSklDokR, m_context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"PageControl1"_s);
    auto *linesPage = new QWidget(pages);
    auto *linesBox = new QVBoxLayout(linesPage);
    linesBox->setContentsMargins({});
    linesBox->addWidget(m_lines, 1);
    linesBox->addWidget(m_navigator);
    pages->addTab(linesPage, tr("Položky"));
    // Until the fix the files lie in the folder of the temporary number.
    m_documents = new ui::forms::DocumentsTab(m_context, m_opener,
                                              {.documents = stock.nxDokumentySklDok,
                                               .master = stock.fftSklDokH,
                                               .caption = tr("Doklad:"),
                                               .nameField = u"CDokl"_s,
                                               .ownerField = u"CDokl"_s,
                                               .area = registers::DocumentFolderMove::area},
                                              pages);
    m_documents->setObjectName(u"tabDokumenty"_s);
    pages->addTab(m_documents, tr("Dokumenty"));
    static_cast<QVBoxLayout *>(layout())->addWidget(pages, 1);
}

void TfrmPrijemka::fillPlannedPrices()
{
    if (core::data::runShowingErrors(&m_context.prompt, [this] {
            ReceiptPlannedPrices(stockModule(m_context).fftSklDokR).fill();
        }))
        m_context.prompt.message(tr("OK"));
}

void TfrmPrijemka::buildButtons()
{
    auto *row = new QHBoxLayout;
    const auto button = [this, row](const QString &text, const char *objectName) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(objectName));
        row->addWidget(b);
        return b;
    };
    auto *assign = button(tr("přiřadit položky příjmu"), "btnPriradit");
    m_fix = button(tr("Fixovat"), "btnUloz");
    auto *cancel = button(tr("Zrušit zápis"), "btnZrusit");
    auto *reader = button(tr("Čtečka"), "btnCtecka");
    reader->setToolTip(tr("Načtení z čtečky"));
    // The CSV import is for administrators.
    if (mainModule(m_context).loggedUserIsAdministrator()) {
        auto *menu = new QMenu(reader);
        menu->addAction(tr("Import CSV"), this, &TfrmPrijemka::csvImport);
        reader->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(reader, &QWidget::customContextMenuRequested, menu,
                [reader, menu](const QPoint &at) { menu->popup(reader->mapToGlobal(at)); });
    }
    m_scanner = button(tr("Skener"), "btnScanner");
    m_scanner->setToolTip(tr("Režim snímače čárových kódů"));
    auto *labels = button(tr("Etikety"), "btnEtikety");
    auto *print = button(tr("Tisk"), "btnTisk");
    auto *find = button(tr("Najít"), "btnNajit");
    row->addStretch();
    m_scannerField = addScannerField(*row, u"MemoSnimac"_s, this);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(assign, &QPushButton::clicked, this, &TfrmPrijemka::priraditPolozky);
    connect(m_fix, &QPushButton::clicked, this, &TfrmPrijemka::BitBtn5Click);
    connect(cancel, &QPushButton::clicked, this, &TfrmPrijemka::zrusitZapis);
    connect(reader, &QPushButton::clicked, this, &TfrmPrijemka::readerImport);
    connect(print, &QPushButton::clicked, this, &TfrmPrijemka::printUnfixed);
    connect(labels, &QPushButton::clicked, this, [this] { m_entry->printLabels(); });
    connect(find, &QPushButton::clicked, this, &TfrmPrijemka::find);
    connect(m_scanner, &QPushButton::clicked, this, &TfrmPrijemka::prepareScan);
}

qint64 TfrmPrijemka::documentNumber() const
{
    return m_document->number();
}

bool TfrmPrijemka::linesEnabled() const
{
    return m_lines->isEnabled();
}

void TfrmPrijemka::setLinesEnabled(bool enabled)
{
    m_lines->setEnabled(enabled);
    m_navigator->setEnabled(enabled);
    m_scanner->setEnabled(enabled);
}

void TfrmPrijemka::updateSum()
{
    using core::services::Money;
    Money total;
    core::data::runShowingErrors(&m_context.prompt, [&] { total = m_document->sum(); });
    m_sum->setText(total.toString());
    const core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    if (head.isEmpty())
        return;
    const Money difference = head[u"OpisCenaF"_s].asMoney() - total + head[u"CloNakl"_s].asMoney()
        + head[u"OstNakl"_s].asMoney();
    m_difference->setText(difference == Money() ? QString()
                                                : QString::number(difference.toDouble(), 'f', 2));
}

void TfrmPrijemka::priraditPolozky()
{
    if (!m_document->hasKind()) {
        m_context.prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return;
    }
    setLinesEnabled(true);
    m_lines->setFocus();
}

void TfrmPrijemka::chooseKind()
{
    if (m_entry->chooseKind())
        setLinesEnabled(true);
}

bool TfrmPrijemka::postPendingLine()
{
    return m_entry->postPending();
}

void TfrmPrijemka::chooseMaterial()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    const QString current = lines.isEmpty() ? QString() : lines[u"KodPol"_s].asString();
    const core::MaterialPick pick = core::pickMaterials(
        m_shell.screens, m_context.shellValues, current,
        {.several = m_installations.severalMaterials, .remembered = true, .offersNew = true});
    const QStringList &chosen = pick.chosen;
    if (chosen.isEmpty())
        return;
    if (pick.ticked) {
        addTickedMaterials(chosen);
        return;
    }
    const QVariant code = chosen.first();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_entry->editLine();
        lines[u"KodPol"_s] = code;
    });
}

void TfrmPrijemka::addTickedMaterials(const QStringList &codes)
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    // A store of one location takes every line there.
    const bool oneLocation =
        core::modules::tdm2::setting(mainModule(m_context), u"SledSkladLokace"_s).toBool()
        && m_context.connection
               .scalar(u"SELECT JednaLokaceCisSkl FROM CisSklad WHERE Cislo = ?"_s,
                       {m_document->store()})
               .toBool();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (const QString &code : codes) {
            if (!lines.isEditing())
                lines.append();
            lines[u"KodPol"_s] = code;
            if (oneLocation)
                lines[u"Umisteni"_s] = m_document->store();
            lines.post();
        }
    });
    updateSum();
}

void TfrmPrijemka::chooseLocation()
{
    m_entry->chooseLocation(u"Umisteni"_s, m_document->store());
}

void TfrmPrijemka::chooseLineDimension(const QString &field)
{
    QString chosen;
    if (!m_pickers->dimension({}, chosen))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_entry->editLine();
        stockModule(m_context).fftSklDokR[field] = chosen;
    });
}

void TfrmPrijemka::chooseLineWorker()
{
    QString dim4;
    if (!m_pickers->worker(dim4))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_entry->editLine();
        stockModule(m_context).fftSklDokR[u"Dim4"_s] = dim4;
    });
}

void TfrmPrijemka::choosePartner()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    QVariant chosen;
    QString name;
    if (!m_pickers->partner(head[u"Partner"_s].value(), chosen, &name))
        return;
    writeHead([&] {
        head[u"Partner"_s] = chosen;
        if (m_installations.supplierName)
            head[u"Dim2"_s] = name.left(head[u"Dim2"_s].size());
    });
}

void TfrmPrijemka::writeHead(const std::function<void()> &write)
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        write();
        head.post();
    });
}

void TfrmPrijemka::chooseHeadDimension1()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    QString field = u"Dim1"_s;
    QString chosen;
    bool ok = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_installations.costCentre) {
            field = u"NaklStred"_s;
            ok = m_pickers->costCentre(head[field].asString(), chosen);
            return;
        }
        QString surname;
        QString firstName;
        ok = m_pickers->workerNames(surname, firstName);
        chosen = surname + firstName;
    });
    if (!ok)
        return;
    writeHead([&] { head[field] = chosen.left(head[field].size()); });
}

void TfrmPrijemka::chooseHeadDimension2()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    QString chosen;
    if (!m_pickers->dimension(head[u"Dim2"_s].asString(), chosen))
        return;
    // The delivery note is also the document's symbol and its accounting number.
    writeHead([&] {
        for (const QString &field : {u"Dim2"_s, u"VS"_s, u"UcDokl"_s})
            head[field] = chosen.left(head[field].size());
    });
}

void TfrmPrijemka::btnPriradObjClick()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    ReceiptFromOrder take(stock, m_context.prompt, stock.context().listing);
    const int user = mainModule(m_context).loggedUserCode();
    bool may = false;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { may = take.mayTake(user); }) || !may)
        return;
    setLinesEnabled(true);
    core::data::QueryDataset orders(m_context.connection, u"qObjednavky"_s);
    // Typed as the order header's fields, so the list shows the issue date as
    // a date and the price as an amount, not as what the store holds.
    using core::data::FieldType;
    orders.declareField(u"CisObj"_s, FieldType::Integer);
    orders.declareField(u"PCisObj"_s, FieldType::String, 20);
    orders.declareField(u"Nazev"_s, FieldType::String, 80);
    orders.declareField(u"DatVyst"_s, FieldType::DateTime);
    orders.declareField(u"Mena"_s, FieldType::String, 3);
    orders.declareField(u"KcNab"_s, FieldType::Currency);
    orders.setSql(ReceiptFromOrder::ordersSql());
    orders.setParam(u"Uzivatel"_s, user);
    orders.setParam(u"Ano"_s, true);
    orders.setParam(u"Ne"_s, false);
    orders.setReadOnly(true);
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { orders.open(); }))
        return;
    ui::forms::LookupPicker picker(orders, openOrders, m_context.prompt, this);
    picker.setObjectName(u"TfrmObjednavky"_s);
    orders.last();
    if (picker.exec() != QDialog::Accepted || orders.isEmpty())
        return;
    const qint64 order = orders[u"CisObj"_s].value().toLongLong();
    bool taken = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { taken = take.take(order); });
    // Also after a failure part-way: the lines posted so far are the order's.
    m_fromOrder = m_fromOrder || taken;
    if (taken && take.hadCosts())
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { CostSplit(stock, m_context.prompt).run(); });
    if (core::log::VypisLog *listing = stock.context().listing; listing && !listing->isEmpty())
        listing->showModal();
    updateSum();
}

void TfrmPrijemka::splitCosts()
{
    if (!postPendingLine())
        return;
    core::data::runShowingErrors(
        &m_context.prompt, [this] { CostSplit(stockModule(m_context), m_context.prompt).run(); });
    updateSum();
}

void TfrmPrijemka::convertCurrency()
{
    if (!postPendingLine())
        return;
    const bool toEuro =
        core::modules::tdm2::setting(mainModule(m_context), u"PrevodMenyEUR"_s).toBool();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { convertReceiptLines(stockModule(m_context), toEuro); });
    updateSum();
}

void TfrmPrijemka::readerImport()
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
    settings.quantityField = u"Prijem"_s;
    settings.fromCatalogue = true;
    // A store of one location takes every line there.
    if (core::modules::tdm2::setting(mainModule(m_context), u"SledSkladLokace"_s).toBool()
        && m_context.connection
               .scalar(u"SELECT JednaLokaceCisSkl FROM CisSklad WHERE Cislo = ?"_s,
                       {m_document->store()})
               .toBool())
        settings.location = m_document->store();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ReaderImport(stock, m_context.prompt, stock.context().listing).run(settings);
    });
    updateSum();
}

void TfrmPrijemka::csvImport()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    if (!postPendingLine())
        return;
    if (!m_document->hasKind()) {
        m_context.prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return;
    }
    setLinesEnabled(true);
    const QString path =
        ReceiptCsvImport::fileBeside(userSetting(m_context, u"CteckaPath"_s).toString());
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ReceiptCsvImport(stock, m_context.prompt, stock.context().listing).run(path);
    });
    updateSum();
}

void TfrmPrijemka::prepareScan()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    if (lines.isEditing())
        lines.cancel();
    m_scannerField->clear();
    m_scannerField->setFocus();
    m_scanner->setStyleSheet(u"background: lime;"_s);
}

bool TfrmPrijemka::eventFilter(QObject *watched, QEvent *event)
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

void TfrmPrijemka::printUnfixed()
{
    m_entry->printUnfixed();
}

void TfrmPrijemka::find()
{
    if (!postPendingLine())
        return;
    LineFind(stockModule(m_context).fftSklDokR,
             {u"KodPol"_s, u"NazevMatLookUp"_s, u"Dim1"_s, u"Dim2"_s, u"NaklStred"_s, u"Dim4"_s,
              u"Umisteni"_s, u"SklUcet"_s},
             m_context.prompt)
        .run();
}

void TfrmPrijemka::BitBtn5Click()
{
    if (!postPendingLine())
        return;
    m_fix->setEnabled(false);
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::modules::TDM &main = mainModule(m_context);
    StockPosting posting(m_context.connection, m_context.clock);
    ReceiptFix::Hooks hooks;
    hooks.planRecalculationRunning = [this] {
        return m_shell.planRecalculation.JeSpustenPrepocetPlanu();
    };
    hooks.fixingElsewhere = fixGuard(m_context, m_services, this);
    hooks.marker = fixMarker(m_context, m_services, m_markerSet);
    hooks.chooseLocation = [this] { chooseLocation(); };
    hooks.recomputeOrder = [this](qint64 order) {
        core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
        if (!obj.fftObjH.isActive())
            obj.fftObjH.open();
        if (obj.fftObjH.locate(u"CisObj"_s, {order}))
            purchasing::orders::OrderTotals(obj, m_context.prompt).Prepocet();
    };
    hooks.printFixed = [this](qint64 number) {
        StockPrints(m_context, reporting::printsOf(m_context)).document(number, true);
    };
    hooks.printLabels = [this](qint64 number) {
        StockPrints(m_context, reporting::printsOf(m_context))
            .documentLabels(labels::StockLabels(m_context.connection)
                                .ofDocument({number, u"P"_s, m_document->store()}));
    };
    ReceiptFix fix(m_context.connection, m_context.prompt, stock, stock.context().listing, posting,
                   std::move(hooks), m_installations);
    const core::data::TableDataset &lines = stock.fftSklDokR;
    const qint64 temporaryNumber = m_document->number();
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        fixed = fix.BitBtn5Click(temporaryNumber, main.loggedUserCode(), main.loggedUserName(),
                                 m_fromOrder,
                                 lines.isEmpty() ? QString() : lines[u"Umisteni"_s].asString());
    });
    m_entry->reread();
    if (fixed) {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const QStringList stayed = registers::DocumentFolderMove(m_context.connection)
                                           .run(ui::kit::RecordDocuments::storeOf(
                                                    m_context.connection, main.loggedUserCode()),
                                                temporaryNumber, fix.fixedNumber());
            if (!stayed.isEmpty())
                m_context.prompt.warning(tr("Soubory se nepodařilo přesunout do složky dokladu:")
                                         + u'\n' + stayed.join(u'\n'));
        });
        accept();
        return;
    }
    m_fix->setEnabled(true);
}

void TfrmPrijemka::zrusitZapis()
{
    bool deleted = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        deleted = m_document->cancel(tr("Chcete opravdu zrušit zápis příjemky?", "IDS_8"));
    });
    if (deleted)
        reject();
}

} // namespace stock
