/*
 * Describes a register of order rows and holds the rules around it as static functions, with no
 * state of its own. The declaration names the dataset, tab, grid and columns as data for the
 * register kit to build from. The other functions grade a delivery, check the right to open the
 * order behind a row, and copy the order's state flags from ObjH to ObjR in the database.
 */
#include "purchasing/followup/OrderRowRegister.h"

#include "core/db/Connection.h"
#include "core/modules/TDMobj.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::followup {

namespace {

std::vector<ui::kit::ListColumn> rowColumns()
{
    // Built in three runs because the order of this vector is the column order: untitled fields,
    // then fields with a title given here, then untitled fields again. The untitled ones pass a
    // null title.
    std::vector<ui::kit::ListColumn> columns;
    for (const char *field :
         {"CisObj", "Por", "KodMat", "NazevMat", "DodKod", "DodNazev", "Jednotka", "Mnozstvi",
          "NabCenaKc", "NabCenaCM", "Termin", "JeNeskl", "MnozPrij", "KcPrij", "CMPrij", "DatPrij",
          "CDokl", "PartnerLookUp", "PartnerNazevLookUp"})
        columns.push_back({QString::fromLatin1(field), nullptr, 0});
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves the source literal in
    // place. The lookup has to happen later under the same context, so this context must stay
    // equal to the one set in declaration().
    const std::pair<const char *, const char *> titled[] = {
        {"SpecifikaceCalc", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Specifikace")},
        {"NazevMat2", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Název 2")},
        {"JeStorno", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Stornováno?")},
        {"JeSchvRizeni", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Schval.řízení?")},
        {"JeSchvaleno", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Je schváleno?")},
        {"JeKon", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Ukončena")},
        {"JeZamitnuto", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Je zamítnuto?")},
        {"Ucet", QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Účet")}};
    for (const auto &[field, title] : titled)
        columns.push_back({QString::fromLatin1(field), title, 0});
    for (const char *field :
         {"PCisObj", "DatVyst", "PlnitDo", "SeznamICF", "KdoVyst", "SchvalenoKc", "JeFakt",
          "JeCastFakt", "KcDohad", "SumCenaKcCalc", "SumCenaCMCalc"})
        columns.push_back({QString::fromLatin1(field), nullptr, 0});
    return columns;
}

} // namespace

// With 10 ordered, 0 received gives Nothing, 4 gives Partly, and 10 or 12 gives Fully. Zero is
// tested first; otherwise a row with 0 ordered and 0 received would come out as Fully, since 0 < 0
// is false.
OrderRowRegister::Receipt OrderRowRegister::receiptOf(double ordered, double received)
{
    if (received == 0)
        return Receipt::Nothing;
    return received < ordered ? Receipt::Partly : Receipt::Fully;
}

ui::kit::RegisterDeclaration OrderRowRegister::declaration(core::modules::TDMobj &dm)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidObjR"_s;
    // The declaration keeps the address of the module's dataset, so `dm` must outlive whatever
    // uses the declaration.
    d.master = &dm.fftObjRAll;
    d.keyField = u"CisObj"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "Řádky objednávek")}};
    d.context = "purchasing::TfrmEvidObjR";
    // The list is for reading: the navigator gets only movement and refresh buttons, none to
    // insert, edit or delete. CisObj serves both as the key and as the field to locate by.
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = rowColumns(),
        .designReadOnly = true,
        .locateField = u"CisObj"_s,
        .locateTitle = QT_TRANSLATE_NOOP("purchasing::TfrmEvidObjR", "č."),
        .cellsMoveLocate = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"fftObjRAll"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

// A null series is refused before any query. Otherwise one UisRadyObj row for this series and user
// is enough, whatever rights that row carries; no row gives a null scalar and so false.
bool OrderRowRegister::mayOpenOrder(const core::db::Connection &connection, const QVariant &series,
                                    int user)
{
    if (series.isNull())
        return false;
    return !connection
                .scalar(u"SELECT 1 FROM UisRadyObj WHERE IDradyObj = ? AND Uzivatel = ? LIMIT 1"_s,
                        {series, user})
                .isNull();
}

void OrderRowRegister::copyHeaderFlags(const core::db::Connection &connection)
{
    QStringList sets;
    for (const QString &flag :
         {u"JeKon"_s, u"JeStorno"_s, u"JeSchvRizeni"_s, u"JeSchvaleno"_s, u"JeZamitnuto"_s})
        sets.append(flag + u" = (SELECT H."_s + flag
                    + u" FROM ObjH H WHERE H.CisObj = ObjR.CisObj)"_s);
    // Without the EXISTS test, a row whose order has no header would get NULL in all five flags,
    // because its subselects find nothing. Such rows keep their values.
    connection.exec(u"UPDATE ObjR SET "_s + sets.join(u", "_s)
                    + u" WHERE EXISTS (SELECT 1 FROM ObjH H WHERE H.CisObj = ObjR.CisObj)"_s);
}

} // namespace purchasing::followup
