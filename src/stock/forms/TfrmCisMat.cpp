#include "stock/forms/TfrmCisMat.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "stock/catalogue/MaterialMark.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/ScreenServices.h"

#include <QFont>
#include <QSqlQuery>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

core::data::TableDataset &catalogueOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().fftMatCis;
}

const std::vector<ui::forms::FieldForm::Entry> cardFields = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kód")},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název")},
    {u"NazevMat2"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název 2")},
    {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jiný kód")},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jednotka")},
    {u"DruhMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Druh mat.")},
    {u"ArtGrp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skupina")},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Gen.umístění")},
    {u"MinLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Min.limit")},
    {u"MaxLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Max.limit")},
    {u"KritLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Krit.limit")},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Množství")},
    {u"Cena"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skl.cena")},
    {u"JeKriticky"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kritický?")},
    {u"JeNeaktivni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "neaktivní? (nezobrazovat)")},
};

const std::vector<ui::kit::ListColumn> storeColumns = {
    {u"CisSklad"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Sklad"), 6},
    {u"SkladNazevLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 20},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Umístění"), 10},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Množství"), 10},
    {u"Cena"_s, nullptr, 10},
    {u"PrevodPrij"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "PřevodP"), 8},
    {u"PrevodVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "PřevodV"), 8},
    {u"DatPoslPoh"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Datum posl.pohybu"), 16},
    {u"MinLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Min.limit"), 8},
};

const std::vector<ui::kit::ListColumn> listColumns = {
    {u"KodMat"_s, nullptr, 15},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 30},
    {u"Mnozstvi"_s, nullptr, 10},
    {u"Cena"_s, nullptr, 10},
    {u"Jednotka"_s, nullptr, 6},
    {u"DruhMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Druh mat."), 6},
    {u"MinLimit"_s, nullptr, 8},
    {u"MaxLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Max.limit"), 8},
    {u"ObjDoba"_s, nullptr, 6},
    {u"ArtGrp"_s, nullptr, 9},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Umístění"), 10},
    {u"JeNeskl"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Neskl.položka"), 0},
    {u"ObjMnoz"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Obj.množství"), 8},
    {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jiný kód"), 15},
    {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skl.účet"), 8},
    {u"Vyrobce"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Výrobce"), 15},
    {u"Specifikace"_s, nullptr, 15},
    {u"Kategorie1"_s, nullptr, 10},
    {u"Kategorie2"_s, nullptr, 10},
    {u"Kategorie3"_s, nullptr, 10},
    {u"NazevMat2"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název 2"), 20},
    {u"KritLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Krit.limit"), 8},
    {u"JeKriticky"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kritický?"), 0},
    {u"JeNeaktivni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "neaktivní? (nezobrazovat)"), 0},
};

// The limit colours of the settings, read once per opening.
struct LimitColours
{
    qint64 belowBack = 0, belowFont = 0, criticalBack = 0, criticalFont = 0;
};

ui::kit::RegisterDeclaration declaration(core::AppContext &context)
{
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmCisMat"_s;
    d.master = &catalogueOf(context);
    d.keyField = u"KodMat"_s;
    d.tabs = {
        ui::kit::RegisterTab{.name = TfrmCisMat::cardTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Karta"),
                             .whileShown = {&stock.fftSkladStav},
                             .resets = true},
        ui::kit::RegisterTab{.name = TfrmCisMat::listTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Seznam"),
                             .resets = true},
    };
    d.firstTab = 0;
    d.context = "stock::TfrmCisMat";
    d.list = {.page = TfrmCisMat::listTab, .grid = u"SMDBGrid1"_s, .columns = listColumns};
    return d;
}

} // namespace

TfrmCisMat::TfrmCisMat(core::AppContext &context, bool fromMenu, bool userReadOnly, QWidget *owner)
    : RegisterWindow(declaration(context), context, owner)
    , m_fromMenu(fromMenu)
    , m_rights({&catalogueOf(context),
                &ui::forms::dataModules(context).get<core::modules::TDMobj>().fftMatDod,
                &ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftDokumentyMat})
    , m_codes(context.connection, [&context] { return context.clock.now().date(); })
{
    ui::forms::dataModules(context).get<core::modules::TDM2>().setMaterialCodeSource(&m_codes);
    // While the card exists the catalogue's changes are journalled and the
    // stand-in pickers of other screens stay idle.
    context.shellValues.JeOtevrenCisMat = true;
    setWindowTitle(tr("Číselník materiálu"));
    setMinimumSize(800, 560);
    core::data::TableDataset &catalogue = catalogueOf(context);
    core::data::runShowingErrors(&context.prompt, [&] {
        m_rights.apply(userReadOnly, mayEditCatalogue());
        if (!catalogue.isActive())
            catalogue.open();
    });
    auto *navigator = new ui::forms::DatasetNavigator(catalogue, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, navigator);
    buildCard(page(cardTab));
    buildList();
    setPicker(true, fromMenu);
    applyOverrides(u"frmCisMat"_s, u"feMatCis"_s);
}

TfrmCisMat::~TfrmCisMat()
{
    context().shellValues.JeOtevrenCisMat = false;
    ui::forms::dataModules(context()).get<core::modules::TDM2>().setMaterialCodeSource(nullptr);
    delete tabs();
}

bool TfrmCisMat::mayEditCatalogue() const
{
    auto &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    const QVariant right = context().connection.scalar(
        u"SELECT r.EditMatCis FROM Rights r JOIN Uis u ON u.TypUIS = r.TypUIS WHERE u.KODUIS = ?"_s,
        {main.loggedUserCode()});
    // Without a rights row nothing is taken away.
    return right.isNull() || right.toBool();
}

void TfrmCisMat::buildCard(QWidget *page)
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    auto *column = new QVBoxLayout;
    auto *fields = new ui::forms::FieldForm(catalogue, cardFields, "stock::TfrmCisMat",
                                            context().prompt, page);
    fields->setObjectName(u"Karta"_s);
    column->addWidget(fields);
    for (const QString &readOnly : {u"Mnozstvi"_s, u"Cena"_s}) {
        if (ui::forms::FieldEditor *editor = fields->editor(readOnly))
            editor->setEnabled(false);
    }
    auto *group = new QGroupBox(tr("Stav na místních skladech"), page);
    auto *inside = new QVBoxLayout(group);
    auto &stock = ui::forms::dataModules(context()).get<core::modules::TDMsklad>();
    m_stores = new ui::forms::DatasetGrid(stock.fftSkladStav, context().prompt, group);
    m_stores->setObjectName(u"SMDBGrid2"_s);
    m_stores->setColumns(storeColumns, "stock::TfrmCisMat");
    m_stores->setReadOnly(true);
    inside->addWidget(m_stores);
    column->addWidget(group, 1);
    if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
        box->addLayout(column, 1);
    else
        delete column;
}

void TfrmCisMat::buildList()
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    m_list = masterGrid();
    m_list->setReadOnly(true);
    LimitColours colours;
    QSqlQuery param = context().connection.exec(
        u"SELECT ColMinLimit, ColFontMinLimit, ColKritLimit, ColFontKritLimit FROM Param"_s);
    if (param.next())
        colours = {param.value(0).toLongLong(), param.value(1).toLongLong(),
                   param.value(2).toLongLong(), param.value(3).toLongLong()};
    const int quantity = catalogue.field(u"Mnozstvi"_s).index();
    const int minimum = catalogue.field(u"MinLimit"_s).index();
    const int critical = catalogue.field(u"KritLimit"_s).index();
    ui::forms::DatasetGrid *grid = m_list;
    m_list->setCellStyle([&catalogue, grid, colours, quantity, minimum,
                          critical](int row, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return {};
        const catalogue::MaterialMark mark = catalogue::materialMark(
            catalogue.valueAt(row, quantity), catalogue.valueAt(row, minimum),
            catalogue.valueAt(row, critical));
        if (mark == catalogue::MaterialMark::None)
            return {};
        const bool background = role == Qt::BackgroundRole;
        const qint64 colour = mark == catalogue::MaterialMark::Critical
            ? (background ? colours.criticalBack : colours.criticalFont)
            : (background ? colours.belowBack : colours.belowFont);
        return ui::forms::gridColour(colour, grid->palette());
    });
    // From the menu a double click shows the card; a picker chooses (the kit).
    connect(m_list, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (m_fromMenu)
            showTab(cardTab);
    });
}

} // namespace stock
