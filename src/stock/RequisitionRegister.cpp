/*
 * Sets up the linked head and line cursors of a requisition register and describes the screen that
 * shows them. The cursors are built first, with the lines following the current head; the
 * declaration then refers to them by plain pointer. They must therefore live as long as anything
 * that uses the declaration.
 */
#include "stock/RequisitionRegister.h"

#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace stock {

// Both tables must be known to the schema, since the lookup results are dereferenced at once.
RequisitionCursors::RequisitionCursors(core::db::Connection &connection,
                                       const core::data::FilterCompiler &filterCompiler)
    : heads(std::make_unique<core::data::TableDataset>(
        connection, *core::schema::findTable(u"ZadankyH"_s), u"fftZadankyH"_s))
    , lines(std::make_unique<core::data::TableDataset>(
          connection, *core::schema::findTable(u"ZadankyR"_s), u"fftZadankyR"_s))
{
    heads->setIndexName(u"byDefault"_s);
    heads->setFilterCompiler(filterCompiler);
    lines->setIndexName(u"byDefault"_s);
    // The lines refer to the heads' cursor. The struct declares heads first, so lines is destroyed
    // before the cursor it depends on; keep that order.
    lines->setMaster(heads.get(), u"CisZadanky"_s);
}

// Defined here because unique_ptr needs the complete TableDataset to delete it, and the header
// only declares the class.
RequisitionCursors::~RequisitionCursors() = default;

ui::kit::RegisterDeclaration requisitionRegisterDeclaration(const QString &formName,
                                                            RequisitionCursors &cursors)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = cursors.heads.get();
    d.keyField = u"CisZadanky"_s;
    // Both registers show these texts as the read-only register names them.
    d.context = "stock::TfrmEvidZadanky";
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is. The context in
    // each macro has to equal d.context, or the later lookup would miss the translation.
    d.tabs = {ui::kit::RegisterTab{
        .name = RequisitionTabs::Heads,
        .caption = QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", " Hlavička"),
        .datasets = {cursors.lines.get()},
    }};
    d.askedOnClose = {cursors.lines.get()};
    // The page must be the name of the tab declared above. CisZadanky serves as key field, locate
    // field and find key alike, while the find fields are all columns of the grid. The navigator
    // gets moves and a refresh but no button that inserts, deletes or posts. The designated
    // initializers have to follow the order in which the struct declares its members.
    d.list = {
        .page = RequisitionTabs::Heads,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"CisZadanky"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Žádanka"), 8},
             {u"MnemoCisZadanky"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Číslo"), 14},
             {u"DatVyst"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Vystaveno"), 14},
             {u"KdoVyst"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Vystavil"), 12},
             {u"NazevZadanky"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Název"), 30},
             {u"PorHlas"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Hlášení"), 8},
             {u"IDstroje"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Stroj"), 12},
             {u"IDprof"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Druh údržby"), 12},
             {u"ProfPC"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "PC"), 6},
             {u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Sklad"), 8},
             {u"TypOpr5"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Typ opravy"), 10},
             {u"DatumPotvrVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Datum výdeje"), 12},
             {u"JeFixPotvrVyd"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Fixováno"), 6},
             {u"JeStorno"_s, QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Storno"), 6}},
        .designReadOnly = true,
        .locateField = u"CisZadanky"_s,
        .locateTitle = QT_TRANSLATE_NOOP("stock::TfrmEvidZadanky", "Žádanka"),
        .findButton = u"btnFind"_s,
        .findKey = u"CisZadanky"_s,
        .findFields = {u"MnemoCisZadanky"_s, u"NazevZadanky"_s, u"KdoVyst"_s, u"IDstroje"_s,
                       u"TypOpr5"_s},
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace stock
