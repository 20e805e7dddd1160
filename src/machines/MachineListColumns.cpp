/*
 * Builds the machine list's default columns as one vector whose order is the order of the columns.
 * Literal blocks alternate with loops for the numbered fields, all appending at the end, so moving
 * a block moves its columns. Columns shown by default come first; those added through hidden, or
 * with false as the last value, follow. Titles stay untranslated here, since QT_TRANSLATE_NOOP
 * just marks them for a later lookup in the same context.
 */
#include "machines/MachineListColumns.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Numbered fields of one name, untitled: Num01..Num05, DatumUdrzba1..5.
void addNumbered(std::vector<ui::kit::ListColumn> &columns, const QString &name, int from, int to,
                 bool visible, bool twoDigits = false)
{
    // Both bounds are included. With twoDigits, Num and 3 give "Num03"; without it, Interval and 3
    // give "Interval3". The name must match the field's spelling exactly, so the flag depends on
    // the field family.
    for (int n = from; n <= to; ++n)
        columns.push_back(
            {name + (twoDigits ? u"%1"_s.arg(n, 2, 10, QChar(u'0')) : QString::number(n)),
             nullptr,
             0,
             {},
             visible});
}

} // namespace

std::vector<ui::kit::ListColumn> machineListColumns()
{
    // Each entry gives field, title, a number, code list and visibility in that order; values left
    // out at the end take the defaults of ListColumn. A nullptr title marks a column without a
    // title of its own.
    std::vector<ui::kit::ListColumn> c{
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Evidenční_č."), 15},
        {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Název"), 40},
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Bod odstávky"), 10,
         u"BodyOdstavky/Kod"_s},
        {u"BodOdstavkyNazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Název_BO"), 20},
        {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Nákl.středisko"), 10,
         u"NaklStrediska/Kod"_s},
        {u"NaklStredNazevLookup"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Název_NS"), 20},
        {u"JineEvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Jiné_evid.č."), 15},
        {u"Zkratka"_s, nullptr, 10},
        {u"VyrCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Výrobní_č."), 15},
        {u"DatumInstalace"_s},
        {u"DatumVyroby"_s},
        {u"Cena"_s},
        {u"CenaProstoje"_s},
        {u"Vyrobce"_s},
        {u"ZarucniDoba"_s},
        {u"Riziko"_s, nullptr, 0, u"Rizika/Kod"_s},
    };
    // Each type field has a code list named after itself: n = 2 gives the field "Typ2" with the
    // list "Typ2/Typ2".
    for (int n = 1; n <= 4; ++n) {
        const QString type = u"Typ%1"_s.arg(n);
        c.push_back({type, nullptr, 0, type + u'/' + type});
    }
    c.insert(c.end(),
             {
                 {u"JeMimoProvoz"_s},
                 {u"Umisteni"_s, nullptr, 10, u"Umisteni/Kod"_s},
                 {u"JeNastroj"_s},
                 {u"UmisteniNazevLookUp"_s, nullptr, 20},
                 {u"SKP"_s},
                 {u"Hmotnost"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Hmotnost Kg")},
                 {u"Prikon"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Příkon kW")},
                 {u"Vykon"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Výkon kW")},
                 {u"ZustCena"_s},
             });
    // These four families use two-digit names, so the last argument must stay true: Num01 to
    // Num05, but Bool01 to Bool03.
    addNumbered(c, u"Num"_s, 1, 5, true, true);
    addNumbered(c, u"Str"_s, 1, 5, true, true);
    addNumbered(c, u"Bool"_s, 1, 3, true, true);
    addNumbered(c, u"Date"_s, 1, 3, true, true);
    c.insert(
        c.end(),
        {
            {u"DenPlanOBSL"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Denní údržba")},
            {u"TydPlanOBSL"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Týdenní údržba")},
            {u"JeVystraha"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Výstraha?")},
            {u"JeStop"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "STOP?")},
            {u"DatumOdstaveni"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Datum odstavení")},
            {u"JeFiltr"_s},
            {u"SkupinaOprav"_s},
            {u"SkMod"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Skupina modulu")},
            {u"ZodOsobaSafety"_s},
            {u"ZodOsobaSafetyCalc"_s},
            {u"JeVzor"_s},
            {u"VzorEvidCislo"_s},
        });
    // Gives Typ1NazevLookUp to Typ4NazevLookUp, placed well after the Typ1 to Typ4 codes they
    // belong with.
    for (int n = 1; n <= 4; ++n)
        c.push_back({u"Typ%1NazevLookUp"_s.arg(n)});
    // ZodOsobaStroj and ZodOsobaStrojCalc share one title, so a column must be told apart by its
    // field, not by its title.
    c.insert(
        c.end(),
        {
            {u"CountGrp"_s, nullptr, 9},
            {u"ZodOsobaStroj"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Zodp.osoba stroj")},
            {u"ZodOsobaStrojCalc"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Zodp.osoba stroj")},
            {u"ID"_s},
            {u"ParentID"_s},
            {u"JePropad"_s},
            {u"DatumPropadu"_s},
            {u"SestavaNastroju"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Sestava nástrojů")},
        });
    // Shown only when the user's layout shows them.
    const auto hidden = [&c](std::initializer_list<QString> fields) {
        // Adds the fields in the order given, with no title and no code list. The lambda holds c
        // by reference, so it appends to the vector that is returned.
        for (const QString &field : fields)
            c.push_back({field, nullptr, 0, {}, false});
    };
    hidden({u"Utvar"_s});
    // The columns are grouped by name, not by number: NazevUdrzba1 to NazevUdrzba5 come before
    // DatumUdrzba1. The names have one digit, so twoDigits keeps its default.
    for (const QString &slot : {u"NazevUdrzba"_s, u"DatumUdrzba"_s, u"Interval"_s, u"PCUdrzba"_s})
        addNumbered(c, slot, 1, 5, false);
    hidden({u"Diagnostika"_s, u"StavDg"_s, u"DatZapDg"_s, u"DatCasOdectu"_s, u"TypOdectu"_s,
            u"PorOdectu"_s});
    // Eight names with three numbers each add 24 hidden columns, UdrDg1 to UdrDg3 first.
    for (const QString &slot : {u"UdrDg"_s, u"PerDg"_s, u"DnuNaPerDg"_s, u"TolDg"_s, u"DatDg"_s,
                                u"PoslDg"_s, u"PoslPCdg"_s, u"PocPla"_s})
        addNumbered(c, slot, 1, 3, false);
    hidden({u"DatCasPoh"_s, u"PocPlaEdg"_s, u"PripojenK"_s, u"PripojenKNazev"_s, u"Stav"_s,
            u"KodStav"_s, u"KodStavNazevLookUp"_s, u"ImplOprava"_s, u"Poznamka"_s});
    // Hidden as well, but added directly because hidden cannot pass a title.
    c.push_back({u"JePravo"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Výroba"), 0, {}, false});
    c.push_back(
        {u"SkupUdaju"_s, QT_TRANSLATE_NOOP("machines::TfrmStroje", "Skupina údajů"), 0, {}, false});
    return c;
}

} // namespace machines
