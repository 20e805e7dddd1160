/*
 * Describes the job register as plain data: one structure is filled with the master dataset, tabs,
 * detail fields and list behaviour, and handed back to the caller. Nothing is opened or read from
 * the database on the way; the structure holds field names, texts and addresses of datasets that
 * belong to the TDMzak passed in. That module must therefore outlive the declaration and its
 * copies. The texts are Czech source strings marked for translation, and they stay untranslated
 * until they are looked up under the declared context.
 */
#include "jobs/JobRegisterDeclaration.h"

#include "core/modules/TDMzak.h"

#include <QCoreApplication>

#include <vector>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// Each entry names a field, gives its title and closes with a number. QT_TRANSLATE_NOOP marks the
// title for the translation tools and leaves the source text in place, which suits a constant
// built at program start, before a translator is installed. A nullptr gives no title here, as for
// RozbTyp1 or StavZak. Titles need not be unique: calcDenAkt and calcDenPuv are both headed "Den",
// so the field name is what tells two columns apart.
const std::vector<ui::kit::ListColumn> listColumns{
    {u"CisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "č."), 8},
    {u"IDradyZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Řada zakázky"), 6},
    {u"PCisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Podnik.č.zak."), 16},
    {u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.výkresu"), 16},
    {u"AktTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Akt.termín"), 10},
    {u"calcDenAkt"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Den"), 3},
    {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Počet ks"), 8},
    {u"PlanHodinKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin/ks"), 8},
    {u"PlanHodinSum"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin celkem"), 8},
    {u"PuvTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Puv.Termín"), 10},
    {u"calcDenPuv"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Den"), 3},
    {u"TypZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Typ zakázky"), 16},
    {u"NazevTypZakLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název TypZak"), 20},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Hlášení"), 8},
    {u"ZkratkaHlasLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Zkratka hlášení"), 16},
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Evid.č."), 12},
    {u"NaklStred"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Nákl.středisko"), 8},
    {u"JeKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Ukončena"), 6},
    {u"DatKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Datum ukončení"), 10},
    {u"DatVyst"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Zadáno"), 10},
    {u"KdoVyst"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Zadal"), 16},
    {u"NazevZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název"), 24},
    {u"PopisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Popis"), 24},
    {u"RozbTyp1"_s, nullptr, 7},
    {u"RozbTyp1LookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "RozbTyp1 název"), 20},
    {u"RozbTyp2"_s, nullptr, 7},
    {u"RozbTyp2LookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "RozbTyp2 název"), 20},
    {u"Zadavatel"_s, nullptr, 16},
    {u"NazevRadyZakLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název řady zakázky"),
     20},
    {u"RealHodinSum"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin celkem"), 8},
    {u"SumKc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Celkem Kč"), 10},
    {u"RealHodinKsCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin/ks"), 8},
    {u"DatKontr"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Kontrola"), 10},
    {u"SAP"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "SAP zak."), 12},
    {u"CisSumObj"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.sum.obj."), 12},
    {u"CisIntObj"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.int.obj."), 12},
    {u"SumKcMat"_s, nullptr, 10},
    {u"SumKcKoop"_s, nullptr, 10},
    {u"ProcPlneniCalc"_s, nullptr, 8},
    {u"StavZak"_s, nullptr, 12},
    {u"InvZakInt"_s, nullptr, 10},
    {u"InvZakExt"_s, nullptr, 10},
    {u"VyrizenoHlasCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Vyřízeno hlášení?"), 6},
    {u"TypResHlasCalc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Typ řešení hlášení"), 10},
    {u"SumKcVyk"_s, nullptr, 10},
    {u"DatStart"_s, nullptr, 10},
    {u"UcoStart"_s, nullptr, 6},
    {u"UcoEnd"_s, nullptr, 6},
};

} // namespace

// Builds a fresh declaration on each call and copies listColumns into it. As listColumns is itself
// filled during static initialisation, a call from a static initialiser in another source file
// could find it still empty. The datasets of dm are taken by address, so dm must not be a
// short-lived object.
ui::kit::RegisterDeclaration jobRegisterDeclaration(core::modules::TDMzak &dm)
{
    using Tab = ui::kit::RegisterTab;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmZakazky"_s;
    // An address, not a copy: code that moves or edits fftZakH, such as MassRollUp or
    // OperationsIntoPlan, acts on the very dataset this declaration names as master.
    d.master = &dm.fftZakH;
    // The list below uses the same field for locating and as the key of its search, so a change of
    // key has to be made in all three places together.
    d.keyField = u"CisZak"_s;
    // The lower grids show under every tab, so no tab resets their data.
    d.tabs = {
        Tab{.name = JobTabs::Detail,
            .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Detail")},
        Tab{.name = JobTabs::List,
            .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Seznam")},
        Tab{.name = JobTabs::Documents,
            .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Dokumenty"),
            .datasets = {&dm.fftDokumentyZak}},
        Tab{.name = JobTabs::Note,
            .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Poznámka")},
    };
    // The documents dataset is not among these four, as it is tied to its own tab above, and the
    // master is named separately. A new detail dataset that should be asked about has to be added
    // here; naming it in a tab does not put it in this list.
    d.askedOnClose = {&dm.fftZakR, &dm.fftZakOp, &dm.fftZakVyk, &dm.nxZakMat};
    // Must stay equal to the context written in the QT_TRANSLATE_NOOP markers of this declaration
    // and of listColumns. Qt finds a translation by context and source text together, so with a
    // differing context the Czech source text would be shown in every language.
    d.context = "jobs::forms::TfrmZakazky";
    // Captions here are independent of the list titles: EvidCislo is "Stroj" here and "Evid.č." in
    // the list, TypZak is "Norma" here and "Typ zakázky" there, so rewording one leaves the other
    // as it was. JeDoPlanu appears here without having a list column. The designated initialisers
    // have to follow the member order of their structure, otherwise the code does not compile.
    d.detail = {
        .page = JobTabs::Detail,
        .groups =
            {{.fields =
                  {{u"CisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Zakázka č.")},
                   {u"IDradyZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Řada zak.")},
                   {u"PCisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Podnik.č.zak.")},
                   {u"KdoVyst"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Vystavil")},
                   {u"DatVyst"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Kdy")},
                   {u"PuvTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Pův.termín")},
                   {u"AktTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Akt.termín")},
                   {u"DatKontr"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Kontrola")},
                   {u"JeKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Ukončena?")},
                   {u"DatKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Datum ukončení")},
                   {u"TypZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Norma")},
                   {u"PorHlas"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Hlášení")},
                   {u"EvidCislo"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Stroj")},
                   {u"NaklStred"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Středisko")},
                   {u"NazevZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Název")},
                   {u"PopisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Popis")},
                   {u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.výkresu")},
                   {u"Zadavatel"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Zadavatel")}}},
             {.fields =
                  {{u"RozbTyp1"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rozb.typ1")},
                   {u"RozbTyp2"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Rozb.typ2")},
                   {u"SAP"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "SAP zak.")},
                   {u"CisSumObj"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.sum.obj.")},
                   {u"CisIntObj"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Č.int.obj.")},
                   {u"SumKcMat"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Mat")},
                   {u"SumKcKoop"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Koop")},
                   {u"SumKcVyk"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Vyk")},
                   {u"StavZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Stav")},
                   {u"InvZakInt"_s,
                    QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Interní zakázka")},
                   {u"InvZakExt"_s,
                    QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Externí zakázka")},
                   {u"JeDoPlanu"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Do plánu")},
                   {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Počet ks")},
                   {u"PlanHodinKs"_s,
                    QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin/ks")},
                   {u"PlanHodinSum"_s,
                    QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Plán.hodin celkem")},
                   {u"RealHodinSum"_s,
                    QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin celkem")},
                   {u"RealHodinKsCalc"_s,
                    QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Skut.hodin/ks")},
                   {u"SumKc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "Celkem Kč")}}}},
        .scrolls = true,
        // The plan flag (its box), finishing (the box) and the state (its
        // list) are the register's handlers.
    };
    // Each sort entry pairs a field with the names of its orders: CisZak has two, byDefault and
    // byCisZakDes, while AktTermin and CisVykres have one each. The search keys on CisZak but
    // lists six other fields to look in, and the job number is not one of those. Grid, button and
    // order names are plain strings, so the compiler does not notice when one of them is renamed
    // elsewhere.
    d.list = {
        .page = JobTabs::List,
        .grid = u"SMDBGrid1"_s,
        .columns = listColumns,
        // The job number turns between ascending and descending.
        .sort = {{u"CisZak"_s, u"byDefault"_s, u"byCisZakDes"_s},
                 {u"AktTermin"_s, u"byDatum"_s},
                 {u"CisVykres"_s, u"byCisVykres"_s}},
        .locateField = u"CisZak"_s,
        .locateTitle = QT_TRANSLATE_NOOP("jobs::forms::TfrmZakazky", "č."),
        .cellsMoveLocate = true,
        .findButton = u"btnNajit"_s,
        .findKey = u"CisZak"_s,
        .findFields = {u"PCisZak"_s, u"NazevZak"_s, u"PopisZak"_s, u"CisVykres"_s, u"Zadavatel"_s,
                       u"EvidCislo"_s},
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace jobs
