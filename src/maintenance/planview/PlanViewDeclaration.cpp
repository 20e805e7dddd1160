/*
 * Describes the plan view as data for the generic register screen: its dataset, tabs, list
 * columns, sort orders, buttons and base filter. planViewDeclaration() assembles the description
 * and takes the columns from planColumns(); nothing is opened or read here. joinedToNotSkipped()
 * is the companion for filters set at run time: it adds the condition that also serves as the
 * list's base filter, so skipped items stay out under a user's filter too. Titles and captions are
 * stored untranslated, together with the context under which they can be looked up.
 */
#include "maintenance/planview/PlanViewDeclaration.h"

#include "core/modules/TDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::planview {

namespace {

// Must stay equal to the context literal in each QT_TRANSLATE_NOOP below. The macro needs a
// literal there for Qt's extraction tool, so this constant cannot replace it, and a differing name
// would leave the texts without their translations.
constexpr const char *trContext = "maintenance::TfrmPlan";

// The list's columns in their design order; those marked hidden show only
// through the user's layout.
std::vector<ui::kit::ListColumn> planColumns()
{
    // Shortens the table below to field, title and visibility. The field name is converted from
    // Latin-1, so it has to stay within that character set, while the title is passed on as the
    // raw source text, accents included, because that text is the key of its translation. A column
    // without a title of its own passes null.
    const auto c = [](const char *field, const char *title = nullptr, bool visible = true) {
        return ui::kit::ListColumn{QString::fromLatin1(field), title, 0, {}, visible};
    };
    // Stands for the visible argument, so that c("PC", nullptr, hidden) reads as what it does.
    // Since visibility comes third, a hidden column without a title has to spell out the nullptr.
    const bool hidden = false;
    return {
        c("EvidCisloStroje", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Evid.č.")),
        c("Nazev", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Název")),
        c("DruhUdrzby", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Druh údržby")),
        c("BodOdstavky", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Bod odstávky")),
        c("calcDniDo", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Dní do")),
        c("DatumP", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Plán.datum")),
        c("DatumZmena", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Změn.datum")),
        c("calcDen", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Den")),
        c("JeFixObs", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "JeFixObsah")),
        c("ZodOsoba", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Č.zod.osoby")),
        c("PrijmeniZodOsobyLookUp",
          QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Příjmení zod. osoby")),
        c("NaklStredisko", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Nákl.středisko")),
        c("Umisteni", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Umístění")),
        c("Utvar", nullptr, hidden),
        c("DatumHlasit", nullptr, hidden),
        c("BodOdstavkyNazevLookUp", nullptr, hidden),
        c("DatE", nullptr, hidden),
        c("DatO", nullptr, hidden),
        c("PC", nullptr, hidden),
        c("ImplHodin", nullptr, hidden),
        c("DatumPuv", nullptr, hidden),
        c("calcMesic", nullptr, hidden),
        c("Prostoj", nullptr, hidden),
        c("JmenoZodOsobyLookUp", nullptr, hidden),
        c("JeDoSouhrnPP", nullptr, hidden),
        c("JeNastroj", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Nástroj?"), hidden),
        c("PripojenK", nullptr, hidden),
        c("PorHlas", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Poř.hlášení")),
        c("ZkratkaHlasLookUp", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zkratka hlášení")),
        c("Stupen", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Stupeň údržby")),
        c("TypUdr", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Typ údržby")),
        c("Message", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zpráva")),
        c("DatumStart"),
        c("DatumFinish"),
        c("Interval"),
        c("Popis40"),
        c("UmisteniNazevLookUp", nullptr, hidden),
        c("LabelColor"),
        c("Prior"),
        c("ZodProfese"),
        c("JineEvidCislo", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Jiné Evid.č.")),
        c("VyrCislo", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Výrobní číslo")),
        c("Typ1"),
        c("Typ2"),
        c("Typ3"),
        c("Typ4"),
        c("Riziko"),
        c("ZodOsobaSafety"),
        c("ZodOsobaSafetyNazevCalc", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "ZodOsobaSafety")),
        c("ZodOsobaStroj", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zodp.osoba stroj")),
        c("ZodOsobaStrojNazevCalc", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zodp.osoba stroj")),
        c("Str01"),
        c("ExtNaklSum"),
        c("RZap"),
        c("RZapUIS"),
        c("UisTiskPP"),
        c("Partner"),
        c("PartnerNazevCalc", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Název partnera")),
        c("KodModul", nullptr, hidden),
        c("TypOpr1"),
        c("TypOpr2"),
        c("TypOpr3"),
        c("TypOpr4"),
        c("TypOpr5"),
        c("TypOpr6"),
        c("DniPred", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Hlásit před(dny)"), hidden),
        c("PocPrac", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Poč.prac.")),
        c("SumaClovHod", QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "ČlovHodin celkem")),
        c("JeKzapisu", nullptr, hidden),
    };
}

} // namespace

QString joinedToNotSkipped(const QString &userFilter)
{
    // A filter of blanks only counts as none; wrapped in brackets it would give invalid SQL.
    if (userFilter.trimmed().isEmpty())
        return notSkipped;
    // Both sides need their brackets because AND binds tighter than OR. With the user filter
    // TypUdr = 'Oprava' OR Prior = 1 left bare, the condition would hold only for the second half,
    // and skipped repairs would appear in the list.
    return u'(' + userFilter + u") AND ("_s + notSkipped + u')';
}

ui::kit::RegisterDeclaration planViewDeclaration(core::modules::TDM &dm)
{
    using Tab = ui::kit::RegisterTab;
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = planViewName;
    // Points into the data module, which therefore has to outlive the declaration and the screen
    // built from it.
    d.master = &dm.fftPlan;
    d.keyField = u"ID"_s;
    // Goes along with the texts because QT_TRANSLATE_NOOP only marks them: the translation happens
    // when they are looked up in this context, not while the declaration is built.
    d.context = trContext;
    // The tabs are identified by the names in tabs::, and their captions are only for display. A
    // caption can change freely, but a name is also used as a reference, as the list's page does
    // below.
    d.tabs = {
        Tab{.name = tabs::list,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmPlan", " Plán údržeb ")},
        Tab{.name = tabs::detail, .caption = QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Detail")},
        Tab{.name = tabs::documents,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Dokumenty")},
        Tab{.name = tabs::calendar,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Kalendář")},
        Tab{.name = tabs::shutdowns,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Plán odstávek")},
        Tab{.name = tabs::personal,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Osobní plán")},
        Tab{.name = tabs::multiDay,
            .caption =
                QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Vícedenní (nedokončené) údržby")},
    };
    // An index into the tabs above, here the plan list; inserting a tab before it means adjusting
    // this number.
    d.firstTab = 0;
    // The list sits on the tab named by page. A sort entry gives a field and its ascending order,
    // and a third name where there is a descending one, so NaklStredisko, Umisteni, Prior,
    // DatumPuv and Str01 name a single order each. The locate field is also the first sortable
    // column. The filter's base is the same notSkipped that joinedToNotSkipped() returns for an
    // empty user filter, so the list shows the same rows whether it starts from the base or from a
    // cleared filter.
    d.list = {
        .page = tabs::list,
        .grid = u"SMDBGrid1"_s,
        .columns = planColumns(),
        .sort = {{u"EvidCisloStroje"_s, u"byEvidCisloStrojeAsc"_s, u"byEvidCisloStrojeDes"_s},
                 {u"Nazev"_s, u"byNazevAsc"_s, u"byNazevDes"_s},
                 {u"DruhUdrzby"_s, u"byDruhUdrzbyAsc"_s, u"byDruhUdrzbyDes"_s},
                 {u"BodOdstavky"_s, u"byBodOdstavkyAsc"_s, u"byBodOdstavkyDes"_s},
                 {u"DatumP"_s, u"byDatumAsc"_s, u"byDatumDes"_s},
                 {u"DatumZmena"_s, u"byDatumZmenaAsc"_s, u"byDatumZmenaDes"_s},
                 {u"DatumHlasit"_s, u"byDatumHlasitAsc"_s, u"byDatumHlasitDes"_s},
                 {u"NaklStredisko"_s, u"byNaklStred"_s},
                 {u"Umisteni"_s, u"byUmisteni"_s},
                 {u"Prior"_s, u"byPrior"_s},
                 {u"DatumPuv"_s, u"byDatumPuv"_s},
                 {u"Str01"_s, u"byStr01"_s}},
        .locateField = u"EvidCisloStroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Evid.č."),
        .cellsMoveLocate = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                    Button::Refresh},
        .count = u"lVet"_s,
        // The rows read, not a count of the whole plan at every move.
        .countName = u"DM.fftPlan"_s,
        .filter = {.lamp = u"btnFiltr"_s,
                   .base = notSkipped,
                   .excludedFields = u"PC;JeVynech;DleUdrzby;DlePC;JeVyb;Datum;DatumHlasit"_s},
    };
    return d;
}

} // namespace maintenance::planview
