#include "stock/forms/MaterialStoresPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/schema/tables/IndexKeys.h"
#include "stock/TemporaryNumber.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/StandardIcons.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const std::vector<ui::kit::ListColumn> storeColumns = {
    {u"CisSklad"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Sklad"), 6},
    {u"SkladNazevLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 20},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Umístění"), 10},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Množství"), 10},
    {u"Cena"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Cena"), 10},
    {u"PrijemBezPrevoduCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Příjem"), 8},
    {u"PrijemBezPrevodekKc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "PříjemKč"), 10},
    {u"VydejBezPrevoduCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Výdej"), 8},
    {u"VydejBezPrevodekKc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "VýdejKč"), 10},
    {u"PrevodPrij"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "PřevodP"), 8},
    {u"PrevodVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "PřevodV"), 8},
    {u"DatPoslPoh"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Datum posl.pohybu"), 16},
    {u"Specifikace"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Specifikace"), 15},
    {u"MinLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Min.limit"), 8},
    {u"NazevUmisteniCalc"_s,
     QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název umístění"),
     20,
     {},
     false},
};

// The document lines behind the current store row.
const std::vector<ui::kit::ListColumn> movementColumns = {
    {u"CDokl"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Č.dokladu"), 10},
    {u"Zn"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Zn"), 3},
    {u"DrP"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "DruhPohybu"), 6},
    {u"KodPol"_s, nullptr, 15, {}, false},
    {u"NazevMatLookUp"_s, nullptr, 20, {}, false},
    {u"Sklad"_s, nullptr, 6, {}, false},
    {u"JednotkaLookUp"_s, nullptr, 6, {}, false},
    {u"Prijem"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Příjem"), 8},
    {u"Vydej"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Výdej"), 8},
    {u"Prevod"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Převod"), 8},
    {u"StavPred"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "StavPřed"), 8},
    {u"StavPo"_s, nullptr, 8},
    {u"FakCena"_s, nullptr, 10},
    {u"SumaFakCena"_s, nullptr, 10},
    {u"CenaMJ"_s, nullptr, 10},
    {u"SumaCenaMJ"_s, nullptr, 10},
    {u"StavPredKam"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "StavPředKam"), 8},
    {u"StavPoKam"_s, nullptr, 8},
    {u"JeDoSpotrebyLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "JeDoSpotřeby"), 0},
    {u"SklKam"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "SkladKam"), 6},
    {u"JinyKodPolLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jiný kód"), 15},
    {u"DatumPoh"_s, nullptr, 16},
    {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skl.účet"), 8},
    {u"Dim1"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Dimenze1"), 10},
    {u"Dim2"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Dimenze2"), 10},
    {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Nakl.střed."), 8},
    {u"Dim4"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Dimenze4"), 10},
    {u"IDstroje"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Č.stroje"), 10},
    {u"IDprof"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "DruhÚdržby"), 12},
    {u"ProfPC"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "PC"), 6},
    {u"Uco"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Uco"), 6},
    {u"UcDoklCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Úč.doklad"), 10},
    {u"NazevStrojeCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název stroje"), 20},
    {u"ZapsalCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Zapsal"), 12, {}, false},
};

// The installation code (Param.AdrKod) of the installation whose stamp repair
// aligns only the last lines.
const QString lastLineInstallationSetting =
    QStringLiteral("MaterialCard/LastLineAlignmentInstallation");
} // namespace

MaterialStoresPanel::MaterialStoresPanel(core::AppContext &context,
                                         const core::ScreenRegistry &screens, bool administrator,
                                         Hooks hooks, QWidget *parent)
    : QGroupBox(tr("Stav na místních skladech"), parent)
    , m_context(context)
    , m_screens(screens)
    , m_hooks(std::move(hooks))
{
    auto *inside = new QVBoxLayout(this);
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    m_stores = new ui::forms::DatasetGrid(stock.fftSkladStav, m_context.prompt, this);
    m_stores->setObjectName(u"SMDBGrid2"_s);
    m_stores->setColumns(storeColumns, "stock::TfrmCisMat");
    m_stores->setReadOnly(true);
    inside->addWidget(m_stores, 1);
    auto *removeRow = new QAction(tr("Delete"), m_stores);
    removeRow->setObjectName(u"Delete1"_s);
    m_stores->popupMenu()->addAction(removeRow);
    connect(removeRow, &QAction::triggered, this, &MaterialStoresPanel::deleteStoreRow);
    auto *locations = new QAction(tr("Lokace"), m_stores);
    locations->setObjectName(u"Lokace1"_s);
    m_stores->popupMenu()->addAction(locations);
    connect(locations, &QAction::triggered, this, &MaterialStoresPanel::showLocations);
    // Offered for a row without stock only.
    connect(m_stores->popupMenu(), &QMenu::aboutToShow, removeRow, [&stock, removeRow] {
        core::data::TableDataset &rows = stock.fftSkladStav;
        removeRow->setVisible(rows.isActive() && !rows.isEmpty()
                              && rows[u"Mnozstvi"_s].asFloat() <= 0);
    });
    m_movements = new ui::forms::DatasetGrid(stock.nxSklDokRsklad, m_context.prompt, this);
    m_movements->setObjectName(u"SMDBGrid3"_s);
    m_movements->setColumns(movementColumns, "stock::TfrmCisMat");
    m_movements->setReadOnly(true);
    m_movements->setToolTip(tr("Dvojklik = odskok na skl.doklad"));
    core::data::TableDataset &lines = stock.nxSklDokRsklad;
    const int kind = lines.field(u"Zn"_s).index();
    m_movements->setCellStyle([&lines, kind](int row, int, int role) -> QVariant {
        if (role != Qt::ForegroundRole)
            return {};
        const QString zn = lines.valueAt(row, kind).toString();
        if (zn == u"P"_s)
            return QColor(Qt::darkGreen);
        if (zn == u"V"_s)
            return QColor(Qt::red);
        return {};
    });
    // A transfer's line carries the transfer glyph in its indicator cell.
    const int target = lines.field(u"SklKam"_s).index();
    const QPixmap transfer = ui::forms::standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16);
    m_movements->setRowDecoration([&lines, target, transfer](int row) -> QVariant {
        if (lines.valueAt(row, target).toString().isEmpty())
            return {};
        return transfer;
    });
    // The newest line is the one to see: the lines are read again when the
    // tab is shown, the store row changes or another material comes, and the
    // reading ends by making its first line current.
    auto readAgain = std::make_shared<bool>(false);
    connect(&lines, &core::data::Dataset::resetDone, m_movements,
            [readAgain] { *readAgain = true; });
    connect(&lines, &core::data::Dataset::currentChanged, m_movements, [&lines, readAgain] {
        if (!std::exchange(*readAgain, false))
            return;
        if (lines.isActive() && !lines.isEmpty())
            lines.last();
    });
    connect(m_movements, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &MaterialStoresPanel::showDocument);
    // The stamp repairs: administrators only; the installation that aligns
    // only the last lines sees that command alone.
    const bool lastLines = core::modules::tdm2::installationRule(
        ui::forms::dataModules(m_context).get<core::modules::TDM>(), lastLineInstallationSetting);
    for (const auto &[name, caption, variant] :
         {std::tuple{u"PepoetStavPredStavPo1"_s, tr("Přepočet StavPred - StavPo"), false},
          std::tuple{u"PepoetStavPredStavPoDrusel"_s, tr("Přepočet StavPred - StavPo (DRUSEL)"),
                     true}}) {
        if (variant != lastLines)
            continue;
        auto *repair = new QAction(caption, m_movements);
        repair->setObjectName(name);
        repair->setEnabled(administrator);
        m_movements->popupMenu()->addAction(repair);
        connect(repair, &QAction::triggered, this,
                [this, lastLinesOnly = variant] { m_hooks.rechainStamps(lastLinesOnly); });
    }
    inside->addWidget(m_movements, 1);
}

void MaterialStoresPanel::showDocument()
{
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    core::data::TableDataset &lines = stock.nxSklDokRsklad;
    if (!lines.isActive() || lines.isEmpty())
        return;
    core::data::TableDataset &heads = stock.fftSklDokH;
    if (heads.isActive() && !heads.isEmpty()
        && isUnfixedNumber(heads[u"CDokl"_s].value().toLongLong())) {
        m_context.prompt.message(tr("Je pořizován skladový doklad. Nelze!"));
        return;
    }
    m_screens.open(u"TfrmEvidPohybu"_s, lines[u"CDokl"_s].asString());
}

void MaterialStoresPanel::deleteStoreRow()
{
    core::data::TableDataset &rows =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().fftSkladStav;
    if (!m_hooks.mayEdit() || !rows.isActive() || rows.isEmpty()
        || rows[u"Mnozstvi"_s].asFloat() != 0)
        return;
    if (m_context.prompt.ask(tr("Chcete opravdu vymazat?"), core::Prompt::Buttons::YesNo,
                             core::Prompt::Icon::Question)
        != core::Prompt::Answer::Yes)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { rows.remove(); });
}

void MaterialStoresPanel::showLocations()
{
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    core::data::TableDataset &rows = stock.fftSkladStav;
    if (!rows.isActive() || rows.isEmpty())
        return;
    using core::filter::LiteralReader;
    const QString store = rows[u"CisSklad"_s].asString();
    core::data::TableDataset &levels = stock.nxSkladStavUmistAll;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const auto unfilter = qScopeGuard([&levels] { levels.setFiltered(false); });
        levels.isActive() ? levels.refresh() : levels.open();
        levels.setFiltered(false);
        levels.setFilterText(u"([CisSklad] = "_s + LiteralReader::quotedText(store)
                             + u") AND ([KodMat] = "_s
                             + LiteralReader::quotedText(rows[u"KodMat"_s].asString())
                             + u") AND (JeNeaktivni=False)"_s);
        levels.setFiltered(true);
        const bool known = !m_context.connection
                                .scalar(u"SELECT 1 FROM CisSklad WHERE "_s
                                            + core::schema::keyEquals(u"CisSklad"_s, u"byCislo"_s),
                                        {store})
                                .isNull();
        if (!levels.isEmpty() && known)
            m_screens.open(u"TfrmStavNaSkladechLokace"_s);
    });
}

} // namespace stock
