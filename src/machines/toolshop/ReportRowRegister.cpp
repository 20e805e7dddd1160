/*
 * Describes the register of report rows as plain data and sums the hours of its rows.
 * declaration() ties a caller's dataset to one tab, one grid with the columns from columns(), a
 * navigator and a quick filter, and leaves the building of the screen to whoever takes the result.
 * hoursText() is independent of it: it walks the same kind of dataset and puts the cursor back
 * afterwards. Nothing is kept between calls.
 */
#include "machines/toolshop/ReportRowRegister.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/services/DayFraction.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction and returns it untranslated, so the context
// has to travel along for the later lookup. This string must stay equal to the literal in each
// macro below, or the captions are no longer found in the translations.
const char *const texts = "machines::toolshop::forms::TfrmEvidDenVykR";

std::vector<ui::kit::ListColumn> columns()
{
    // clang-format off
    return {
        {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Osobní č."), 8},
        {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Jméno"), 25},
        {u"Datum"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Datum"), 10},
        {u"Smena"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Směna"), 4},
        {u"PorVyk"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Poř."), 4},
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Evid.č."), 15},
        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Název"), 25},
        {u"JineEvCis"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Jiné Evid.č."), 15},
        {u"JePokrVyk"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "JePokračování"), 6},
        {u"CasStart"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Čas start"), 6},
        {u"CasKon"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Čas konec"), 6},
        {u"DatKon"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Datum konce"), 10},
        {u"JeKonVyk"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "JeKonec"), 6},
        {u"Text30"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Krátký text"), 20},
        {u"TypPr"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Typ práce"), 5},
        {u"DobaPrace"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Doba práce"), 6},
        {u"IDprof"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Druh údržby"), 12},
        {u"ProfPC"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "PC"), 5},
        {u"KodProfs"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Kód Profese"), 6},
        {u"PripStroj"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Přip.stroj"), 15},
        {u"JePredano"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Je předáno?"), 6},
        {u"KodZavady"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Typ závady"), 7},
        // Offered by the layout editor only.
        {u"KodProfsLookUp"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Profese pracovníka"), 5, {}, false},
    };
    // clang-format on
}

} // namespace

ui::kit::RegisterDeclaration ReportRowRegister::declaration(core::data::Dataset &rows,
                                                            std::function<QString()> storedName)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidDenVykR"_s;
    // Only the address is kept, so the dataset has to outlive the declaration and whatever is
    // built from it.
    d.master = &rows;
    d.keyField = u"OsobniCislo"_s;
    // The tab's name and the list's page below use the same listTab constant; that is what places
    // the list on this tab, so change them together.
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Řádky")}};
    d.context = texts;
    // The list is for looking only: designReadOnly is set and the navigator gets just the moves
    // and Refresh, with no button to insert, edit, delete or post.
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = columns(),
        .designReadOnly = true,
        .locateField = u"OsobniCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR", "Osobní č."),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"lblPocet"_s,
        .filter = {.lamp = u"btnFiltr"_s, .storedName = std::move(storedName)},
        .quickFiltersButton = u"btnFiltry"_s,
        .quickFilters = {{.name = u"nepiazendkyvkazu1"_s,
                          .caption = QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmEvidDenVykR",
                                                       "nepřiřazené řádky výkazu"),
                          .filter = u"IDprof IS NULL"_s}},
        .okInPicker = false,
    };
    return d;
}

QString ReportRowRegister::hoursText(core::data::Dataset &rows)
{
    // Summed as a plain number of hours, not as a time of day, so the total can pass 24. Rows of
    // 8:00, 9:30 and 7:15 add 8 + 9.5 + 7.25 and give "24.75".
    double hours = 0;
    // The loop moves the dataset's own cursor, which the grid shares, so the current row is
    // remembered here and restored after the sum.
    const auto position = rows.bookmark();
    // A row without a work time is skipped and adds nothing; with no rows at all the result is
    // "0.00".
    for (rows.first(); !rows.eof(); rows.next())
        if (!rows[u"DobaPrace"_s].isNull())
            hours += core::services::fractionOfDay(rows[u"DobaPrace"_s].asTime()) * 24;
    rows.gotoBookmark(position);
    // QString::number ignores the user's locale, so the decimal separator is a point.
    return QString::number(hours, 'f', 2);
}

} // namespace machines::toolshop
