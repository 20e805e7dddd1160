/*
 * Runs the material catalogue as a window over one shared dataset, fftMatCis, both from the main
 * menu and as a picker for other screens. The declaration gives RegisterWindow the tabs, fields,
 * list and filter; the constructor then adds the stock panel, the popup actions and the rules on
 * the inactive flag, while several tabs wait for their first showing. A picker takes its request
 * from shellValues.materialPick, and accept() writes the answer back there. Service procedures go
 * through runBulk(), which checks the right, runs the job and refreshes the datasets. Since the
 * dataset outlives the window, the destructor puts its usual filter back.
 */
#include "stock/forms/TfrmCisMat.h"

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
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/app/ScreenRegistry.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/ServiceRunPace.h"
#include "shell/Shell.h"
#include "stock/cardtabs/FirstReceipt.h"
#include "stock/cardtabs/InactiveCascade.h"
#include "stock/cardtabs/NameCleaning.h"
#include "stock/cardtabs/MaterialCopy.h"
#include "core/data/Abort.h"
#include "stock/cardtabs/OrderedQuantity.h"
#include "stock/cardtabs/StockStampChain.h"
#include "stock/cardtabs/forms/MaterialEnquiriesTab.h"
#include "stock/cardtabs/forms/MaterialHistoryTab.h"
#include "stock/cardtabs/forms/MaterialMachinesTab.h"
#include "core/schema/upgrade/ParamRow.h"
#include "stock/catalogue/MaterialMark.h"
#include "stock/forms/MaterialCategoryLabels.h"
#include "stock/forms/MaterialDescription.h"
#include "stock/forms/MaterialFieldGestures.h"
#include "stock/forms/MaterialInsertByGroup.h"
#include "stock/forms/NewMaterialPanel.h"
#include "stock/forms/CriticalPartMarking.h"
#include "stock/forms/MaterialStoresPanel.h"
#include "stock/forms/MaterialThumbnail.h"
#include "stock/forms/TfrmCisSklUmist.h"
#include "ui/forms/ContributedTab.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FolderBoundFileDialog.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TickMarks.h"
#include "ui/kit/DocumentsFolder.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "machines/forms/MachinePhotoTab.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QFont>
#include <QMimeData>
#include <QUrl>

#include <memory>
#include <utility>
#include <tuple>
#include <QSqlQuery>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Each part of the window works on this one dataset, so the current row, the filter and an open
// edit are shared between the card, the list, the helpers and whatever else uses TDM2.
core::data::TableDataset &catalogueOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().fftMatCis;
}

// The card's editors, above its description and its stock.
const std::vector<ui::kit::DetailField> cardFields = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kód")},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název")},
    {u"NazevMat2"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název 2")},
    {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jiný kód")},
    {u"KdeMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kde")},
    {u"Specifikace"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Specifikace")},
    {u"Vyrobce"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Výrobce")},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jednotka")},
    {u"DruhMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Druh mat.")},
    {u"ArtGrp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skupina")},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Gen.umístění")},
    {u"ObjDoba"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Obj.doba")},
    {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skl.účet")},
    {u"CenaPlan"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Plán.cena")},
    {u"Kategorie1"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kategorie 1")},
    {u"Kategorie2"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "2")},
    {u"Kategorie3"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "3")},
    {u"MinLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Min.limit")},
    {u"MaxLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Max.limit")},
    {u"KritLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Krit.limit")},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Množství")},
    {u"Cena"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skl.cena")},
    {u"JeKriticky"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kritický?")},
    {u"JeNeaktivni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "neaktivní? (nezobrazovat)")},
};

// The list in its order; the hidden columns come back through the user's layout.
const std::vector<ui::kit::ListColumn> listColumns = {
    {u"KodMat"_s, nullptr, 15},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 30},
    {u"Mnozstvi"_s, nullptr, 10},
    {u"Cena"_s, nullptr, 10},
    {u"Jednotka"_s, nullptr, 6},
    {u"DruhMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Druh mat."), 6},
    {u"DruhMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Druh mat. název"), 20},
    {u"MinLimit"_s, nullptr, 8},
    {u"MaxLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Max.limit"), 8},
    {u"ObjDoba"_s, nullptr, 6},
    {u"ArtGrp"_s, nullptr, 9},
    {u"ArtGrpLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skupina název"), 20},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Umístění"), 10},
    {u"JeNeskl"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Neskl.položka"), 0},
    {u"ObjMnoz"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Obj.množství"), 8},
    {u"Termin"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Termín"), 10},
    {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jiný kód"), 15},
    {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Skl.účet"), 8},
    {u"KdeMat"_s, nullptr, 10, {}, false},
    {u"PocStav"_s, nullptr, 10, {}, false},
    {u"PocStavKc"_s, nullptr, 10, {}, false},
    {u"Prijem"_s, nullptr, 10, {}, false},
    {u"PrijemKc"_s, nullptr, 10, {}, false},
    {u"Vydej"_s, nullptr, 10, {}, false},
    {u"VydejKc"_s, nullptr, 10, {}, false},
    {u"Inven"_s, nullptr, 10, {}, false},
    {u"RozdInv"_s, nullptr, 10, {}, false},
    {u"JeDoSpotreby"_s, nullptr, 10, {}, false},
    {u"Vyrobce"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Výrobce"), 15},
    {u"DatObj"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Posl.obj."), 10},
    {u"DatPopt"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Posl.popt."), 10},
    {u"JeTiskEtiketNaKs"_s, nullptr, 0},
    {u"Popis"_s, nullptr, 20, {}, false},
    {u"Specifikace"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Specifikace"), 15},
    {u"CenaPlan"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Plán.cena"), 10},
    {u"PocStroj"_s, nullptr, 6},
    {u"PocKritStroj"_s, nullptr, 6},
    {u"JeNew"_s, nullptr, 0},
    {u"Kategorie1"_s, nullptr, 10},
    {u"Kategorie2"_s, nullptr, 10},
    {u"Kategorie3"_s, nullptr, 10},
    {u"CisObj"_s, nullptr, 8},
    {u"PuvKodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Původní kód"), 15},
    {u"StrM01"_s, nullptr, 10},
    {u"StrM02"_s, nullptr, 10},
    {u"StrM03"_s, nullptr, 10},
    {u"DatPoslVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Posl.výdej"), 10},
    {u"UcO"_s, nullptr, 6},
    {u"NazevMat2"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název 2"), 20},
    {u"DatPocPrij"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "První příjem"), 10},
    {u"KritLimit"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Krit.limit"), 8},
    {u"PoslPrijPC"_s, nullptr, 8},
    {u"JeKriticky"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kritický?"), 0},
    {u"JeNeaktivni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "neaktivní? (nezobrazovat)"), 0},
    {u"JePoptavka"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Poptávka"), 0, {}, false},
};

// Whether the stamp re-chain also lists the stores whose stock differs from
// their last line.
const QString stampDifferencesSetting = QStringLiteral("MaterialCard/LogStampDifferences");

// The catalogue's condition under every filter: inactive materials stay hidden.
const QString activeOnly = u"JeNeaktivni=false"_s;

// A material's photo keeps the machine photo's rules; its over-size notice
// names no machine.
machines::card::MachinePhoto::Notice materialPhotoNotice()
{
    return {QCoreApplication::translate("stock::TfrmCisMat", "Foto je zbytečně veliké pro náhled."),
            QCoreApplication::translate("stock::TfrmCisMat",
                                        "tam nemá vliv na rychlost databázových akcí.")};
}

// The limit colours of the settings, read once per opening.
struct LimitColours
{
    qint64 belowBack = 0, belowFont = 0, criticalBack = 0, criticalFont = 0, partBack = 0,
           partFont = 0;
};

// The columns are read by position into the members of LimitColours, so the order of the SELECT
// and the order of the struct have to change together. Without a Param row all six colours are 0.
LimitColours limitColours(core::db::Connection &connection)
{
    QSqlQuery param = connection.exec(
        u"SELECT ColMinLimit, ColFontMinLimit, ColKritLimit, ColFontKritLimit, ColKritDil, "
        "ColFontKritDil FROM Param"_s);
    if (!param.next())
        return {};
    return {param.value(0).toLongLong(), param.value(1).toLongLong(), param.value(2).toLongLong(),
            param.value(3).toLongLong(), param.value(4).toLongLong(), param.value(5).toLongLong()};
}

// Called from the constructor's initializer list, before the base class exists. It therefore takes
// everything from the context and may not touch a member of the window.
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
                             .whileShown = {&stock.fftSkladStav, &stock.nxSklDokRsklad},
                             .resets = true},
        ui::kit::RegisterTab{.name = TfrmCisMat::listTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Seznam"),
                             .resets = true},
        ui::kit::RegisterTab{.name = TfrmCisMat::ordersTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Objednávky")},
        ui::kit::RegisterTab{.name = TfrmCisMat::enquiriesTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Poptávky")},
        ui::kit::RegisterTab{.name = TfrmCisMat::machinesTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Stroje")},
        ui::kit::RegisterTab{.name = TfrmCisMat::historyTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Uzáv.soubory")},
        ui::kit::RegisterTab{.name = TfrmCisMat::photoTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Foto")},
        ui::kit::RegisterTab{.name = TfrmCisMat::documentsTab,
                             .caption = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Dokumenty")},
    };
    d.firstTab = 0;
    d.context = "stock::TfrmCisMat";
    d.detail = {.page = TfrmCisMat::cardTab,
                .groups = {{.fields = cardFields}},
                .actionOnly = {u"Mnozstvi"_s, u"Cena"_s}};
    // The filter callback is kept in the declaration and runs long after this function has
    // returned, so it holds a copy of this pointer and not a reference to something local.
    core::data::TableDataset *materials = &catalogueOf(context);
    d.list = {.page = TfrmCisMat::listTab,
              .grid = u"SMDBGrid1"_s,
              .columns = listColumns,
              .locateField = u"KodMat"_s,
              .locateTitle = QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kód"),
              .count = u"JvDBStatusLabel1"_s,
              .countName = u"DM2.fftMatCis"_s,
              .recordCounter = u"lblPocet"_s,
              .filter = {.lamp = u"btnFiltr"_s,
                         .recordFilter =
                             [materials](const QString &user) {
                                 // The brackets keep an "or" in the user's text from getting round
                                 // the active-only condition. For example, MinLimit>5 becomes
                                 // (MinLimit>5) and (JeNeaktivni=false), while a text of blanks
                                 // leaves just JeNeaktivni=false.
                                 materials->setFilterText(user.trimmed().isEmpty()
                                                              ? activeOnly
                                                              : u'(' + user + u") and ("_s
                                                                  + activeOnly + u')');
                             },
                         .base = activeOnly}};
    return d;
}

} // namespace

// The order of the steps matters. The catalogue is opened before the card and the list are built,
// because these look up its fields and its current row. The list is built before the purchase
// tabs, because buildPurchaseTabs() hangs its actions on the popup menu of m_list. The request of
// a picker comes after both, as it needs the finished list and the OK button.
TfrmCisMat::TfrmCisMat(core::AppContext &context, shell::Shell &shell, bool fromMenu,
                       bool userReadOnly, sap::SapRfc &sap, QWidget *owner)
    : RegisterWindow(declaration(context), context, owner)
    , m_shell(shell)
    , m_screens(shell.screens)
    , m_fromMenu(fromMenu)
    , m_rights({&catalogueOf(context),
                &ui::forms::dataModules(context).get<core::modules::TDMobj>().fftMatDod,
                &ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftDokumentyMat})
    , m_codes(context.connection, [&context] { return context.clock.now().date(); })
    , m_labels(context, catalogueOf(context))
    , m_outputs(context, catalogueOf(context))
    , m_sap(context, shell, sap, catalogueOf(context),
            [this] { return isAdministrator() || mayEditCatalogue(); })
    , m_transfers(context, shell.screens, catalogueOf(context))
{
    // The data layer gets a plain pointer to a member of this window. The destructor has to take
    // it away again, or the next new material would ask a code source that no longer exists.
    ui::forms::dataModules(context).get<core::modules::TDM2>().setMaterialCodeSource(&m_codes);
    // While the card exists the catalogue's changes are journalled and the
    // stand-in pickers of other screens stay idle.
    context.shellValues.JeOtevrenCisMat = true;
    setWindowTitle(tr("Číselník materiálu"));
    setMinimumSize(800, 560);
    core::data::TableDataset &catalogue = catalogueOf(context);
    // Both the caller's flag and the right in the database must allow editing. The result is
    // copied into the builder of the machines tab, so that tab keeps the answer found at opening,
    // even when it is first shown much later.
    const bool editable = !userReadOnly && mayEditCatalogue();
    // The rights are applied to the datasets before the catalogue is opened, and a catalogue that
    // is already open is used as it stands. An error here is shown and the construction goes on,
    // so later code cannot take an open dataset for granted.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_rights.apply(userReadOnly, mayEditCatalogue());
        if (!catalogue.isActive())
            catalogue.open();
    });
    auto *navigator = new ui::forms::DatasetNavigator(catalogue, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    // Index 0 puts the navigator above everything the base class has laid out. The static cast
    // relies on the window's layout being a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, navigator);
    // After the navigator's own insert.
    connect(navigator->button(ui::forms::DatasetNavigator::Button::Insert), &QToolButton::clicked,
            this, [this, &context, &catalogue] {
                // Qt calls slots in the order in which they were connected, so this one runs after
                // those the navigator connected while it was being made. The helper object lives
                // just for this call.
                MaterialInsertByGroup(context, m_screens, catalogue).run();
            });
    buildCard(page(cardTab));
    buildList();
    buildPurchaseTabs();
    // The other tabs are built when first shown: the card opens on its list.
    buildOnFirstShow(machinesTab,
                     [this, editable](QWidget &on) { buildMachinesTab(on, editable); });
    buildOnFirstShow(historyTab, [this](QWidget &on) { buildHistoryTab(on); });
    buildOnFirstShow(photoTab, [this](QWidget &on) { buildPhotoTab(on); });
    buildOnFirstShow(documentsTab, [this](QWidget &on) { buildDocumentsTab(on); });
    followInactiveFlag();
    setAcceptDrops(true);
    setPicker(true, fromMenu);
    // From the menu the request is not read, so values still left in materialPick by an earlier
    // pick have no effect on this window.
    if (!fromMenu)
        takeRequest();
    // The card and the list exist at this point, but the tabs with a builder for their first
    // showing may not. Moving this call above buildCard() or buildList() would leave it without
    // their widgets.
    applyOverrides(u"frmCisMat"_s, u"feMatCis"_s);
    // An administrator designs the card; the designer's popup sets "Visible".
    new ui::forms::VisibilityDesignerMenu(*this, context, u"frmCisMat"_s);
    // The administrator's right is passed as a callback, so the designer can ask for it at the
    // moment of use and does not depend on the answer at opening.
    m_designer =
        new ui::forms::ScreenDesigner(*this, context,
                                      {.formName = u"frmCisMat"_s,
                                       .switchField = u"feMatCis"_s,
                                       .listPage = listTab,
                                       .list = m_list,
                                       .administrator = [this] { return isAdministrator(); }});
}

TfrmCisMat::~TfrmCisMat()
{
    // Every other screen finds the catalogue filtered to active materials.
    core::data::TableDataset &catalogue = catalogueOf(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        // The material's code is noted before the filter changes, because a new filter may move
        // the current row, and locate() returns to it afterwards. An inactive material is not
        // found again under the active-only filter, and the row then stays where the filter left
        // it.
        const QVariant current = catalogue.isActive() && !catalogue.isEmpty()
            ? catalogue[u"KodMat"_s].value()
            : QVariant();
        // Options, text and switch are all set anew, because the window may have changed more than
        // the text: listPurchases(), for one, empties the text altogether.
        catalogue.setFilterOptions({});
        catalogue.setFilterText(activeOnly);
        catalogue.setFiltered(true);
        if (!current.isNull())
            catalogue.locate(u"KodMat"_s, {current});
    });
    // These two lines stand outside the error block above, so an error shown while the filter is
    // reset does not leave the flag set or the pointer to m_codes behind.
    context().shellValues.JeOtevrenCisMat = false;
    ui::forms::dataModules(context()).get<core::modules::TDM2>().setMaterialCodeSource(nullptr);
    releaseWidgets();
}

// Asks the database at each call, by the code of the logged user and the rights row of that user's
// type, so a right changed meanwhile counts from the next check. A null EditMatCis is treated like
// a missing row and allows editing; a stored false refuses it.
bool TfrmCisMat::mayEditCatalogue() const
{
    auto &main = ui::forms::dataModules(context()).get<core::modules::TDM>();
    const QVariant right = context().connection.scalar(
        u"SELECT r.EditMatCis FROM Rights r JOIN Uis u ON u.TypUIS = r.TypUIS WHERE u.KODUIS = ?"_s,
        {main.loggedUserCode()});
    // Without a rights row nothing is taken away.
    return right.isNull() || right.toBool();
}

// Sets the picker up as the calling screen asked in materialPick: ticking of several rows, the tab
// to start on and the offer of a new material. The three wishes are independent and may come
// together.
void TfrmCisMat::takeRequest()
{
    const core::MaterialPick &request = context().shellValues.materialPick;
    if (request.several) {
        m_list->setTickable(true);
        // The tick buttons go above the grid when the page has a box layout. Ticking has been
        // switched on before this test and works without them.
        if (auto *box = qobject_cast<QBoxLayout *>(page(listTab)->layout()))
            box->insertLayout(0, ui::forms::tickMarks(m_list, page(listTab), u"Label"_s));
    }
    if (!request.tab.isEmpty())
        showTab(request.tab);
    // The panel takes the OK button by reference, so it is made only when there is one.
    if (request.offersNew && okButton()) {
        auto *panel = new NewMaterialPanel(context(), catalogueOf(context()), *okButton(), this);
        layout()->addWidget(panel);
        // The panel makes this button, but adding it to the window's layout gives it the window as
        // its parent. It can therefore stay in view while the panel itself is hidden.
        layout()->addWidget(panel->startButton());
    }
}

// Chooses the row to start on. In a picker a remembered filter goes before the given code: the
// filter is applied again, the remembered material is looked up and the code is not used. From the
// menu, or without a remembered filter, the code decides, and an empty code leaves the current row
// alone.
void TfrmCisMat::standOn(const QString &code)
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    const core::ShellValues &values = context().shellValues;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!m_fromMenu && values.materialPick.remembered && !values.FiltrCisMat.isEmpty()) {
            // The filter is applied before the material is looked up, because applying it
            // afterwards could move the row away again.
            filter()->applyText(values.FiltrCisMat);
            catalogue.locate(u"KodMat"_s, {values.KodMatCisMat});
            showTab(listTab);
        } else if (!code.isEmpty()) {
            catalogue.locate(u"KodMat"_s, {code});
        }
    });
}

// QDialog sends both acceptance and rejection through done(), so a cancelled picker also remembers
// its filter. Without a user filter both values are emptied, and standOn() then has nothing to
// restore at the next pick.
void TfrmCisMat::done(int result)
{
    // A picker remembers its user filter and material for the receipt's next pick.
    if (!m_fromMenu) {
        core::ShellValues &values = context().shellValues;
        const bool lit = filter() && !filter()->userFilter().isEmpty();
        core::data::TableDataset &catalogue = catalogueOf(context());
        values.FiltrCisMat = lit ? filter()->userFilter() : QString();
        values.KodMatCisMat = lit && catalogue.isActive() && !catalogue.isEmpty()
            ? catalogue[u"KodMat"_s].asString()
            : QString();
    }
    RegisterWindow::done(result);
}

void TfrmCisMat::accept()
{
    // The base class decides whether the window may close. Only when it ended as accepted is the
    // answer written; otherwise materialPick keeps what it held.
    RegisterWindow::accept();
    if (m_fromMenu || result() != QDialog::Accepted)
        return;
    core::data::TableDataset &catalogue = catalogueOf(context());
    core::MaterialPick &answer = context().shellValues.materialPick;
    // Ticked rows go before the current one. With A and B ticked while the list stands on C, the
    // answer is A and B and ticked is true; with no ticks it is C alone and ticked is false. With
    // no ticks on an empty list, chosen stays empty, and the caller has to expect that.
    answer.chosen = m_list->tickedValues(u"KodMat"_s);
    answer.ticked = !answer.chosen.isEmpty();
    if (!answer.ticked && catalogue.isActive() && !catalogue.isEmpty())
        answer.chosen = {catalogue[u"KodMat"_s].asString()};
}

void TfrmCisMat::filesDropped(const QStringList &paths)
{
    // The photo tab is built when it is first shown, so the test for the current page is also what
    // guarantees that m_photo has been made. Files dropped over another tab are ignored.
    if (tabs()->currentWidget() == page(photoTab))
        m_photo->filesDropped(paths);
}

void TfrmCisMat::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag with any kind of URL is accepted here, and dropEvent() then picks out the local
    // files. A drop of web addresses alone ends as an empty list of paths.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmCisMat::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    filesDropped(paths);
}

// Writes a picked value into the current material. An edit that is already open is carried on, so
// the user's other unsaved values are kept. With post they are saved together with the picked one;
// without it the row stays in edit for the user to confirm or cancel.
void TfrmCisMat::setPicked(const QString &field, const QVariant &value, bool post)
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!catalogue.isEditing())
            catalogue.edit();
        catalogue[field] = value;
        if (post)
            catalogue.post();
    });
}

void TfrmCisMat::chooseKind()
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    if (catalogue.isEmpty() || !m_screens.open(u"TfrmCisDruhyMat"_s))
        return;
    // The choice comes back through the current row of the kinds dataset and not as a return
    // value, so it is read right after the picker has closed. When open() gives false, the
    // material is left alone.
    core::data::TableDataset &kinds =
        ui::forms::dataModules(context()).get<core::modules::TDMsklad>().fftCisDruhyMat;
    if (!kinds.isEmpty())
        setPicked(u"DruhMat"_s, kinds[u"Druh"_s].value(), false);
}

void TfrmCisMat::chooseGroup()
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    // The present group is handed to the picker as its parameter. The emptiness test has to come
    // first, since reading ArtGrp needs a current row.
    if (catalogue.isEmpty()
        || !m_screens.open(u"TfrmCisSkupMat"_s, catalogue[u"ArtGrp"_s].asString()))
        return;
    core::data::TableDataset &groups =
        ui::forms::dataModules(context()).get<core::modules::TDMsklad>().fftCisSkupMat;
    // A new material of a numbered group takes its code from the data layer.
    if (!groups.isEmpty())
        setPicked(u"ArtGrp"_s, groups[u"Skupina"_s].value(), false);
}

void TfrmCisMat::chooseLocation()
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    if (catalogue.isEmpty())
        return;
    // The dialog also has this window as its parent. The unique_ptr deletes it at the end of the
    // method, and Qt then takes it off the parent's list, so it is not deleted twice and does not
    // stay alive until the card closes.
    std::unique_ptr<TfrmCisSklUmist> locations(
        TfrmCisSklUmist::picker(context(), {}, catalogue[u"Umisteni"_s].value(), this));
    if (locations->exec() != QDialog::Accepted || locations->chosenCode().isEmpty())
        return;
    // Unlike the kind and the group, the location is posted at once, and other unsaved values of
    // the row are saved with it.
    setPicked(u"Umisteni"_s, locations->chosenCode(), true);
}

ui::forms::DatasetGrid *TfrmCisMat::stores() const
{
    // Null until buildCard() has made the panel, so callers have to test the result.
    return m_storesPanel ? m_storesPanel->stores() : nullptr;
}

ui::forms::DatasetGrid *TfrmCisMat::movements() const
{
    return m_storesPanel ? m_storesPanel->movements() : nullptr;
}

// Fills the card tab from top to bottom: the declared editors, the description beside the
// thumbnail, the picker buttons and the stock panel. Each addLayout() or addWidget() appends to
// the same column, so the order of the calls is the order on the screen.
void TfrmCisMat::buildCard(QWidget *page)
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    // Below the declared editors, in the page's column: they keep their own
    // height and the stock takes the rest.
    auto *column = static_cast<QBoxLayout *>(page->layout());
    column->setStretch(0, 0);
    // The declared detail's one group.
    auto *fields = static_cast<ui::forms::FieldForm *>(detailGroup(0));
    fields->setObjectName(u"Karta"_s);
    const LimitColours colours = limitColours(context().connection);
    new CriticalPartMarking(catalogue, *fields, colours.partBack, colours.partFont);
    auto *description = new QHBoxLayout;
    description->addWidget(new MaterialDescription(catalogue, context().prompt, page), 1);
    description->addWidget(new MaterialThumbnail(catalogue, page), 0, Qt::AlignTop);
    column->addLayout(description);
    new MaterialFieldGestures(context(), m_screens, catalogue, *fields, this);
    if (isAdministrator())
        new MaterialCategoryLabels(catalogue,
                                   ui::forms::dataModules(context()).get<core::modules::TDMsklad>(),
                                   context().prompt, *fields, this);
    // A material with stock is not made inactive (it may be made active again).
    if (ui::forms::FieldEditor *inactive = fields->editor(u"JeNeaktivni"_s)) {
        // Whether the flag may change depends on the stock and on the flag itself, so the test
        // runs again whenever the row, its values or the whole dataset change. Without a current
        // row the editor is disabled. The editor is the context of the connections, so they end
        // with it.
        const auto follow = [&catalogue, inactive] {
            const bool known = catalogue.isActive() && !catalogue.isEmpty();
            inactive->setEnabled(
                known
                && catalogue::mayChangeInactive(catalogue[u"Mnozstvi"_s].value(),
                                                catalogue[u"JeNeaktivni"_s].asBool()));
        };
        for (auto signal : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
            connect(&catalogue, signal, inactive, follow);
        connect(&catalogue, &core::data::Dataset::rowChanged, inactive, follow);
        // The first call is made by hand, because no signal announces the row on which the card
        // opens.
        follow();
    }
    auto *pickers = new QHBoxLayout;
    // Each entry joins an object name, a caption and a member function. The three functions have
    // to share one signature, here void without arguments, for the list to have a single element
    // type.
    for (const auto &[name, caption, pick] :
         {std::tuple{u"btnDruhMat"_s, tr("Druh mat."), &TfrmCisMat::chooseKind},
          std::tuple{u"btnSkupina"_s, tr("Skupina"), &TfrmCisMat::chooseGroup},
          std::tuple{u"btnUmisteni"_s, tr("Gen.umístění"), &TfrmCisMat::chooseLocation}}) {
        auto *button = new QPushButton(caption + u"..."_s, page);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, pick);
        pickers->addWidget(button);
    }
    pickers->addStretch();
    column->addLayout(pickers);
    // The panel gets its two links to the window as callbacks: the right is asked anew when the
    // panel needs it, and a re-chaining of stamps comes back to rechainStamps() and so through the
    // checks of runBulk().
    m_storesPanel = new MaterialStoresPanel(
        context(), m_screens, isAdministrator(),
        {.mayEdit = [this] { return mayEditCatalogue(); },
         .rechainStamps = [this](bool lastLinesOnly) { rechainStamps(lastLinesOnly); }},
        page);
    column->addWidget(m_storesPanel, 1);
}

void TfrmCisMat::buildList()
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    m_list = masterGrid();
    m_list->setReadOnly(true);
    const LimitColours colours = limitColours(context().connection);
    // The positions are looked up once, because the style callback below runs for each painted
    // cell and role, and a search by name there would be repeated over and over.
    const int quantity = catalogue.field(u"Mnozstvi"_s).index();
    const int minimum = catalogue.field(u"MinLimit"_s).index();
    const int critical = catalogue.field(u"KritLimit"_s).index();
    const int part = catalogue.field(u"JeKriticky"_s).index();
    ui::forms::DatasetGrid *grid = m_list;
    // The colours and positions are copied into the callback, since they are local to this method.
    // The catalogue is held by reference and lives in the data module.
    m_list->setCellStyle([&catalogue, grid, colours, quantity, minimum, critical,
                          part](int row, int, int role) -> QVariant {
        // The values are read by row number, because the row being painted is mostly not the
        // current one of the dataset.
        const bool criticalPart = catalogue.valueAt(row, part).toBool();
        // A critical part is written bold and underlined, whatever its colours.
        if (role == Qt::FontRole) {
            if (!criticalPart)
                return {};
            QFont font = grid->font();
            font.setBold(true);
            font.setUnderline(true);
            return font;
        }
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return {};
        const bool background = role == Qt::BackgroundRole;
        // The quantity and the two limits give a mark, and the mark with the critical-part flag
        // gives exactly one colouring. The role then picks its half: BelowMinimum, for example,
        // gives belowBack for the background and belowFont for the text. None returns an empty
        // value, which leaves the grid's own colours.
        switch (
            catalogue::materialColours(catalogue::materialMark(catalogue.valueAt(row, quantity),
                                                               catalogue.valueAt(row, minimum),
                                                               catalogue.valueAt(row, critical)),
                                       criticalPart)) {
        case catalogue::MaterialColours::None: return {};
        case catalogue::MaterialColours::BelowMinimum:
            return ui::forms::gridColour(background ? colours.belowBack : colours.belowFont,
                                         grid->palette());
        case catalogue::MaterialColours::CriticalLimit:
            return ui::forms::gridColour(background ? colours.criticalBack : colours.criticalFont,
                                         grid->palette());
        case catalogue::MaterialColours::CriticalPart:
            return ui::forms::gridColour(background ? colours.partBack : colours.partFont,
                                         grid->palette());
        }
        return {};
    });
    // This call has to come first, as it returns the button whose menu the next one extends with
    // the prints. The user filter is passed as a callback, so a print gets the filter in force
    // when it is started and not the one at opening.
    QToolButton *print = m_labels.attach(*m_list, this);
    m_outputs.attachPrints(
        *print->menu(), [this] { return filter() ? filter()->userFilter() : QString(); }, this);
    listBarRow()->addWidget(m_outputs.attachExport(*m_list, this));
    listBarRow()->addWidget(print);
    listBarRow()->addWidget(m_sap.attach(this));
    listBarRow()->addWidget(m_transfers.attachImport(this));
    m_transfers.attachExport(*m_list->popupMenu(), this);
    auto *journal = new QAction(tr("Žurnál změn"), m_list);
    journal->setObjectName(u"urnlzmn1"_s);
    // Decided once, while the list is built: the journal screen must be registered and JouMatCis
    // must be switched on in Param. A change of that setting shows at the next opening of the
    // window.
    journal->setEnabled(
        m_screens.contains(u"TfrmJournal"_s)
        && core::schema::ParamRow(context().connection).value(u"JouMatCis"_s).toBool());
    m_list->popupMenu()->addAction(journal);
    connect(journal, &QAction::triggered, this, &TfrmCisMat::showJournal);
    // From the menu a double click shows the card; a picker chooses (the kit).
    connect(m_list, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (m_fromMenu)
            showTab(cardTab);
    });
}

// Besides the purchase tabs, this adds the copying, the service procedures and the purchase lists
// to the popup menu of the list, in the order in which they are created here.
void TfrmCisMat::buildPurchaseTabs()
{
    // The order lines are the purchasing area's own tab.
    ui::forms::buildContributedTab(*this, context(), ordersTab, *this);
    buildOnFirstShow(enquiriesTab, [this](QWidget &on) {
        m_enquiries = new cardtabs::MaterialEnquiriesTab(context(), m_screens, &on);
        on.layout()->addWidget(m_enquiries);
        // The dataset of the enquiry lines can be named only now, because it belongs to a tab that
        // did not exist when declaration() listed the tabs.
        behaviour().addTabDatasets(enquiriesTab, {}, {&m_enquiries->lines()});
    });

    auto *copy = new QAction(tr("Kopírovat položku do nové"), m_list);
    copy->setObjectName(u"Koprovatpoloku1"_s);
    // The state is fixed when the menu is built, so copyMaterial() asks for the right once more
    // before it does anything.
    copy->setEnabled(mayEditCatalogue());
    m_list->popupMenu()->addAction(copy);
    connect(copy, &QAction::triggered, this, &TfrmCisMat::copyMaterial);

    auto *inactive = new QAction(tr("Kontrola ") + u"\"JeNeaktivni\""_s, m_list);
    inactive->setObjectName(u"KontrolaJeNeaktivni"_s);
    // Hiding the action is just a matter of display; runBulk() checks for an administrator again
    // when the procedure starts.
    inactive->setVisible(isAdministrator());
    m_list->popupMenu()->addAction(inactive);
    connect(inactive, &QAction::triggered, this, &TfrmCisMat::checkInactive);

    for (const auto &[name, caption, run] :
         {std::tuple{u"OdstranitWhiteSpaces1"_s, tr("Odstranit 'WhiteSpaces' z Názvu materiálu"),
                     &TfrmCisMat::cleanNames},
          std::tuple{u"Naplnnprvnhopjmu1"_s, tr("Naplnění prvního příjmu"),
                     &TfrmCisMat::fillFirstReceipts}}) {
        auto *procedure = new QAction(caption, m_list);
        procedure->setObjectName(name);
        procedure->setVisible(isAdministrator());
        m_list->popupMenu()->addAction(procedure);
        connect(procedure, &QAction::triggered, this, run);
    }

    using Purchases = cardtabs::PurchaseFilter::Kind;
    for (const auto &[name, kind] :
         {std::pair{u"Podlimitnnepoptvananeobjednanmateril1"_s, Purchases::BelowLimitUnasked},
          std::pair{u"Poptvanmateril1"_s, Purchases::Enquired},
          std::pair{u"Objednanmateril1"_s, Purchases::Ordered}}) {
        auto *item = new QAction(tr(cardtabs::PurchaseFilter::caption(kind)), m_list);
        item->setObjectName(name);
        m_list->popupMenu()->addAction(item);
        // The kind is copied into the slot, because the loop variable is gone by the time the
        // action is triggered.
        connect(item, &QAction::triggered, this, [this, kind] { listPurchases(kind); });
    }

    auto *ordered = new QAction(tr("Naplnění objed.množství"), m_list);
    ordered->setObjectName(u"Naplnniobjedmnostv1"_s);
    ordered->setEnabled(isAdministrator());
    m_list->popupMenu()->addAction(ordered);
    connect(ordered, &QAction::triggered, this, &TfrmCisMat::fillOrderedQuantity);
}

// Returns true only when the viewer was opened. A closed or empty catalogue, an unregistered
// journal screen and a material without journal rows all give false and show nothing. The table
// and the code travel in one parameter parted by a tab, so M100 is passed as JouMatCis, a tab and
// M100.
bool TfrmCisMat::showJournal()
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    if (!catalogue.isActive() || catalogue.isEmpty() || !m_screens.contains(u"TfrmJournal"_s))
        return false;
    const QString code = catalogue[u"KodMat"_s].asString();
    const int rows =
        context()
            .connection.scalar(u"SELECT COUNT(*) FROM JouMatCis WHERE KodMat = ?"_s, {code})
            .toInt();
    // The viewer shows the material journal alone, on the material's rows.
    return rows > 0 && m_screens.open(u"TfrmJournal"_s, u"JouMatCis\t"_s + code);
}

// The condition goes in first and the text filter is emptied after it, so the active-only text is
// not in force whatever applyCondition() has set. The tests before markEnquired() are joined by
// "and", so the marking is not even tried for another kind or without the right, and the catalogue
// is read again only when at least one row was marked.
void TfrmCisMat::listPurchases(cardtabs::PurchaseFilter::Kind kind)
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    if (!filter())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // An open edit is settled before the condition is applied, because the edited row may drop
        // out of the list.
        catalogue.checkBrowseMode();
        filter()->applyCondition(
            std::make_shared<cardtabs::PurchaseFilter>(context().connection, kind),
            tr(cardtabs::PurchaseFilter::caption(kind)));
        // These lists keep the inactive materials the usual one leaves out.
        catalogue.setFilterText({});
        // Marking writes the catalogue: only for who may edit it.
        if (kind == cardtabs::PurchaseFilter::Kind::Enquired && mayEditCatalogue()
            && cardtabs::PurchaseFilter::markEnquired(context().connection) > 0)
            catalogue.refresh();
    });
}

// Makes sure that the user's filter hides none of the given materials, and drops the filter with a
// notice when it does. Without a user filter there is nothing to drop, and the method returns at
// once.
void TfrmCisMat::listMaterials(const QStringList &codes)
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!filter() || filter()->userFilter().isEmpty())
            return;
        // The search moves the current row, so the place is noted here and restored below, whether
        // or not a material turns out to be hidden.
        const core::data::Bookmark current = catalogue.bookmark();
        bool hidden = false;
        // One hidden material is enough. With codes A, B and C and B filtered out, A is found, B
        // sets the flag and C is not looked for.
        for (const QString &code : codes)
            if (!catalogue.locate(u"KodMat"_s, {code})) {
                hidden = true;
                break;
            }
        catalogue.gotoBookmark(current);
        if (!hidden)
            return;
        filter()->drop(isAdministrator());
        context().prompt.message(tr("Byl zrušen nastavený filtr materálu."));
    });
}

void TfrmCisMat::buildMachinesTab(QWidget &on, bool editable)
{
    m_machines = new cardtabs::MaterialMachinesTab(context(), m_shell, editable, &on);
    on.layout()->addWidget(m_machines);
    behaviour().addTabDatasets(machinesTab, {}, {&m_machines->parts()});
    // Showing a machine from this tab closes the card by way of reject(). In a picker that means
    // no material is chosen, as accept() is not run and materialPick gets no answer.
    connect(m_machines, &cardtabs::MaterialMachinesTab::machineShown, this, &TfrmCisMat::reject);
}

void TfrmCisMat::buildHistoryTab(QWidget &on)
{
    m_history = new cardtabs::MaterialHistoryTab(context(), &on);
    on.layout()->addWidget(m_history);
    // The tab hands out TableDataset pointers while the call below takes Dataset pointers. C++
    // does not convert one vector into the other, so the pointers are copied one by one.
    std::vector<core::data::Dataset *> periods;
    for (core::data::TableDataset *states : m_history->periodStates())
        periods.push_back(states);
    behaviour().addTabDatasets(historyTab, {}, periods);
}

void TfrmCisMat::buildPhotoTab(QWidget &on)
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    m_photo = new machines::MachinePhotoTab(context(), catalogue, &materialPhotoNotice, &on);
    on.layout()->addWidget(m_photo);
    // The choosers below are set only when the database asks for folder-bound dialogs; otherwise
    // the photo tab keeps the ones it has.
    if (!ui::forms::FolderBoundFileDialog::wanted(context().connection))
        return;
    const QString jpeg = tr("JPG soubory") + u" (*.jpg *.jpeg)"_s;
    m_photo->setFileChooser(
        [this, jpeg] {
            return ui::forms::FolderBoundFileDialog::openFile(this, ui::kit::documentsPath(), jpeg);
        },
        [this, &catalogue, jpeg] {
            // The proposed name is made at the moment of saving from the material then current, so
            // M100 gives M100.jpg even if the tab was built on another row.
            return ui::forms::FolderBoundFileDialog::saveFile(
                this, ui::kit::documentsPath(), catalogue[u"KodMat"_s].asString() + u".jpg"_s,
                jpeg);
        });
}

void TfrmCisMat::buildDocumentsTab(QWidget &on)
{
    // The catalogue's rights decide whether the files may change.
    core::data::TableDataset &files =
        ui::forms::dataModules(context()).get<core::modules::TDMsklad>().fftDokumentyMat;
    // The constructor included this dataset in m_rights, and the callback reads its read-only
    // state when the tab asks. Changing the rights of the dataset therefore reaches the tab
    // without a second flag to keep in step.
    m_documents = new ui::forms::DocumentsTab(context(), m_opener,
                                              {.documents = files,
                                               .master = catalogueOf(context()),
                                               .caption = tr("Materiál:"),
                                               .nameField = u"KodMat"_s,
                                               .ownerField = u"KodMat"_s,
                                               .area = u"CisMat"_s,
                                               .readOnly = [&files] { return files.isReadOnly(); }},
                                              &on);
    on.layout()->addWidget(m_documents);
}

// The lines returned by the job decide how the run ends: with some they are listed by runBulk(),
// with none the user sees "OK".
void TfrmCisMat::fillOrderedQuantity()
{
    runBulk(u"frmCisMat.NaplnObjMnoz"_s, u"OK"_s, [this](const BulkProgress &progress) {
        return cardtabs::OrderedQuantity(context().connection).run(progress).log;
    });
}

void TfrmCisMat::copyMaterial()
{
    // The right and the copier's own condition are both tested before the filter is touched, so a
    // refused copy leaves the list as it was. Once they pass, the user's filter is dropped before
    // the copying, and it stays dropped even when the copying fails.
    cardtabs::MaterialCopy copy(ui::forms::dataModules(context()));
    if (!mayEditCatalogue() || !copy.mayCopy())
        return;
    // The copy is seen in the list.
    if (filter() && !filter()->userFilter().isEmpty())
        filter()->drop(isAdministrator());
    // The code stays empty when nothing was copied, and an error has already been shown by
    // runShowingErrors(). Neither case may end with the message of success.
    QString code;
    if (!core::data::runShowingErrors(&context().prompt, [&] { code = copy.copy(); })
        || code.isEmpty())
        return;
    context().prompt.message(tr("OK!"));
}

void TfrmCisMat::checkInactive()
{
    // The findings of checkAll() come back as lines for the listing, so "OK" appears just when it
    // has returned none.
    runBulk(u"frmCisMat.KontrolaJeNeaktivni"_s, u"OK"_s, [this](const BulkProgress &progress) {
        return cardtabs::InactiveCascade(context().connection).checkAll(progress);
    });
}

void TfrmCisMat::cleanNames()
{
    runBulk(
        u"frmCisMat.OdstranitWhiteSpaces"_s, {},
        [this](const BulkProgress &progress) {
            // A missing count is written as 0. After a run stopped by the user the line is not
            // shown at all, because runBulk() returns before it looks at the log.
            const std::optional<int> cleaned =
                cardtabs::NameCleaning(context().connection).run(progress);
            return QStringList{tr("Celkem opraveno položek : ")
                               + QString::number(cleaned.value_or(0))};
        },
        true);
}

void TfrmCisMat::fillFirstReceipts()
{
    // The job's own result is not used and the list of lines is always empty, so a run that
    // reaches its end is reported with "OK".
    runBulk(u"frmCisMat.NaplneniPrvnihoPrijmu"_s, u"OK"_s, [this](const BulkProgress &progress) {
        cardtabs::FirstReceipt(context().connection).run(progress);
        return QStringList();
    });
}

// Both handlers hold a pointer to this window but hang on a dataset that outlives it. What
// attach() returns is kept in m_inactiveRules, so the handlers have an owner in the window; a
// further rule added here has to be kept in the same way.
void TfrmCisMat::followInactiveFlag()
{
    core::data::TableDataset &catalogue = catalogueOf(context());
    core::data::Field &flag = catalogue[u"JeNeaktivni"_s];
    m_inactiveRules.push_back(
        flag.onValidate.attach([this](core::data::Field &field, const QVariant &value) {
            // During validation the field still holds the old value and the new one comes as the
            // argument, so the question is asked only on the way from false to true. Clearing the
            // flag, or setting it once more, passes silently. Any answer but Yes throws Abort and
            // the new value is not taken.
            if (value.toBool() && !field.asBool()
                && context().prompt.ask(tr("Chcete opravdu provést?"), core::Prompt::Buttons::YesNo,
                                        core::Prompt::Icon::Question)
                    != core::Prompt::Answer::Yes)
                throw core::data::Abort();
        }));
    // Inside the material's post: the rules have opened its save scope.
    m_inactiveRules.push_back(catalogue.events.beforePost.attach([this](core::data::Dataset &row) {
        // The comparison with the old value keeps the cascade out of posts that change other
        // fields only. Rows being inserted are left out too, since just the Edit state counts. The
        // flag is carried in both directions: true when the material becomes inactive, false when
        // it is made active again.
        const core::data::Field &flag = row[u"JeNeaktivni"_s];
        if (row.state() == core::data::Dataset::State::Edit
            && flag.asBool() != flag.oldValue().toBool())
            cardtabs::InactiveCascade(context().connection)
                .carry(row[u"KodMat"_s].asString(), flag.asBool());
    }));
}

// One parameter chooses both the variant of the calculation and the action name that runBulk()
// checks, so the two variants can be allowed separately.
void TfrmCisMat::rechainStamps(bool lastLinesOnly)
{
    using Chain = cardtabs::StockStampChain;
    const Chain::Variant variant =
        lastLinesOnly ? Chain::Variant::LastLineAlignment : Chain::Variant::Rechain;
    // Read at each run, so a changed setting takes effect without opening the window again.
    const bool logDifferences = context().registry.value(stampDifferencesSetting).toBool();
    // The job captures local variables by reference. That holds because runBulk() calls it before
    // it returns and does not keep it.
    runBulk(lastLinesOnly ? u"frmCisMat.PrepocetStavPredStavPoDrusel"_s
                          : u"frmCisMat.PrepocetStavPredStavPo"_s,
            tr("V pořádku."), [&](const BulkProgress &progress) {
                return Chain(context().connection).run(variant, logDifferences, progress).log;
            });
}

// The common frame of the service procedures: the check of the right, the run with progress, the
// refresh and the report. The job gets a progress callback and returns its findings as lines. An
// empty result is reported with allRight, so a job that may return no lines needs that text. With
// findingsAsMessage the lines go to a message even when a listing is there.
void TfrmCisMat::runBulk(const QString &action, const QString &allRight,
                         const std::function<QStringList(const BulkProgress &)> &job,
                         bool findingsAsMessage)
{
    // The administrator's test stands first, so the gate for the named action is not even asked
    // for anybody else.
    if (!isAdministrator() || !m_shell.gates.ServisniProcedura(action))
        return;
    core::data::TableDataset &catalogue = catalogueOf(context());
    QStringList log;
    // Stays false when the job throws, so a failed run ends at the same return as a stopped one:
    // no refresh and no report after the error already shown.
    bool done = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        // An open edit in the catalogue has to be settled first, because the jobs write through
        // the connection and not through this dataset.
        catalogue.checkBrowseMode();
        // The cursor object lives to the end of this block, so the messages and the listing below
        // come up after it is gone.
        core::services::WaitCursor wait;
        shell::ServiceRunPace pace(m_shell.progress);
        // The percentage goes to the pace object, and its answer goes back to the job through the
        // same call.
        log = job([&pace](int percent) { return pace(percent); });
        // Esc rolled the run back: nothing changed, nothing to say.
        done = !pace.stopped();
    });
    if (!done)
        return;
    auto &stock = ui::forms::dataModules(context()).get<core::modules::TDMsklad>();
    // The refresh has an error block of its own, so a failure here is shown and the findings of
    // the finished run are still reported. Datasets that are not open are passed over.
    core::data::runShowingErrors(&context().prompt, [&] {
        for (core::data::TableDataset *shown : {&catalogue, &stock.nxSklDokRsklad})
            if (shown->isActive())
                shown->refresh();
    });
    core::log::VypisLog *listing = ui::forms::dataModules(context()).context().listing;
    // Two lines a and b, for example, are added to the listing one by one when there is one.
    // Without a listing, or with findingsAsMessage, they appear as a single message of two lines,
    // and an empty log gives the text of allRight.
    if (log.isEmpty() || !listing || findingsAsMessage) {
        context().prompt.message(log.isEmpty() ? allRight : log.join(u'\n'));
        return;
    }
    for (const QString &line : log)
        listing->append(line);
    // Opened after all the lines have been appended, because the modal window holds this method
    // until it is closed.
    listing->showModal();
}

} // namespace stock
