/*
 * Builds the three column tables that drive the spreadsheet imports, each once at its first call
 * and then handed out by reference. The order of the entries is the order of the columns in the
 * file, so moving, inserting or removing one changes how files already filled by users are read.
 * The machine and material tables are written out entry by entry because their kinds and rules for
 * empty values differ, while the partner table is produced by a loop over names and descriptions.
 */
#include "admin/imports/MasterLayouts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

using Kind = ImportColumn::Kind;
using WhenEmpty = ImportColumn::WhenEmpty;

} // namespace

const CsvLayout &machineLayout()
{
    // The layout is a function-local static, so the reference stays valid until the program ends
    // and callers may keep its address, as the import screens do. The descriptions are only marked
    // for translation here: QT_TRANSLATE_NOOP leaves the literal as it is, and the text has to be
    // translated where it is shown, under the same context "admin::imports::TfrmImportCsv". An
    // entry that stops after its description, such as the last one, takes the kind and empty-value
    // rule ImportColumn gives by default.
    static const CsvLayout layout{
        u"ImportS.csv"_s,
        {
            {u"EvidCislo"_s, u"EvidCislo"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv",
                               "(evidenční číslo stroje : Text 15)"),
             Kind::Text, WhenEmpty::SkipLine},
            {u"Nazev"_s, u"Nazev"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(název stroje : Text 50)"),
             Kind::Text, WhenEmpty::SkipLine},
            {u"VyrCislo"_s, u"VyrCislo"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(výrobní číslo stroje : Text 20)"),
             Kind::Text, WhenEmpty::WriteEmpty},
            {u"DatumInstalace"_s, u"DatumInstalace"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(datum instalace stroje : Datum)"),
             Kind::Date},
            {u"DatumVyroby"_s, u"DatumVyroby"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(datum výroby stroje : Datum)"),
             Kind::Date},
            {u"Cena"_s, u"Cena"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv",
                               "(cena stroje v Kč : Číslo 2 des.místa)"),
             Kind::Money},
            {u"Vyrobce"_s, u"Vyrobce"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(výrobce stroje : Text 30)"),
             Kind::Text, WhenEmpty::WriteEmpty},
            {u"ZarucniDoba"_s, u"ZarucniDoba"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv",
                               "(záruční doba stroje v měsících : číslo)"),
             Kind::Integer},
            {u"JineEvidCislo"_s, u"JineEvidCislo"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv",
                               "(jiné evidenční číslo stroje : Text 15)")},
        },
        false};
    return layout;
}

const CsvLayout &materialLayout()
{
    // The two names of an entry differ here for several columns, as with "KodMat" and "Kod" or
    // "ArtGrp" and "Skupina"; the first is the one the stock entry uses to reach the field in the
    // dataset. Counted from zero, "Umisteni" stands at 8, and materialLocationColumn must be
    // changed together with any shift of the entries before it; otherwise another column's text
    // would be taken for a location.
    static const CsvLayout layout{
        u"ImportM.csv"_s,
        {
            {u"KodMat"_s, u"Kod"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(kód materiálu : Text 40)"),
             Kind::Text, WhenEmpty::SkipLine},
            {u"NazevMat"_s, u"Nazev"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(název materiálu : Text 40)"),
             Kind::Text, WhenEmpty::SkipLine},
            {u"Mnozstvi"_s, u"Mnozstvi"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(množství : Číslo 3 des.místa)"),
             Kind::Number},
            {u"Cena"_s, u"Cena"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv",
                               "(cena materiálu v Kč : Číslo 2 des.místa)"),
             Kind::Money},
            {u"Jednotka"_s, u"Jednotka"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(měrná jednotka : Text 10)"),
             Kind::Text, WhenEmpty::WriteEmpty},
            {u"MinLimit"_s, u"MinLimit"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(min.limit : Číslo 3 des.místa)"),
             Kind::Number},
            {u"ObjDoba"_s, u"ObjDoba"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(obj.doba ve dnech: Číslo)"),
             Kind::Integer},
            {u"ArtGrp"_s, u"Skupina"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(skupina : Text 4)")},
            {u"Umisteni"_s, u"Umisteni"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(umístění : Text 10)")},
            {u"JinyKodMat"_s, u"JinyKod"_s,
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(jiný kód materiálu : Text 40)")},
        },
        true};
    return layout;
}

const CsvLayout &partnerLayout()
{
    // The lambda runs once, when the static is initialised, so the list can be filled in a loop
    // and still be handed out as a constant.
    static const CsvLayout layout = [] {
        CsvLayout partners{u"ImportP.csv"_s, {}, true};
        // Each name serves as both names of its column. The pairs hold plain pointers to literals,
        // which outlive the loop, and the descriptions are passed on as such pointers.
        const std::pair<const char16_t *, const char *> columns[] = {
            {u"Nazev",
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(název partnera : Text 80)")},
            {u"Ulice", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(ulice : Text 30)")},
            {u"Mesto", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(město : Text 30)")},
            {u"PSC", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(PSČ : Text 10)")},
            {u"Mail", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(e-mail : Text 80)")},
            {u"KontOsoba",
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(kontaktní osoba : Text 30)")},
            {u"Tel", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(telefon : Text 30)")},
            {u"Fax", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(fax : Text 30)")},
            {u"Zeme", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(země : Text 20)")},
            {u"ICO", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(IČO : Text 15)")},
            {u"DIC", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(DIČ : Text 20)")},
            {u"www",
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(www stránky : Text 100)")},
            {u"KodABRA",
             QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(Vlastní kód : Text 10)")},
            {u"Pozn", QT_TRANSLATE_NOOP("admin::imports::TfrmImportCsv", "(poznámka : Memo)")},
        };
        // The rule for an empty value depends on the position: the list is still empty when the
        // entry for "Nazev" is built, so it gets SkipLine, and from "Ulice" on the list has
        // entries and the rule is Keep. A column placed before "Nazev" would take SkipLine over
        // from it.
        for (const auto &[name, description] : columns)
            partners.columns.push_back(
                {QString::fromUtf16(name), QString::fromUtf16(name), description, Kind::Text,
                 partners.columns.empty() ? WhenEmpty::SkipLine : WhenEmpty::Keep});
        return partners;
    }();
    return layout;
}

} // namespace admin::imports
