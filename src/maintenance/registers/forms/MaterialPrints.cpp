/*
 * Builds the "Tisky" menu from a fixed table of report descriptions and prints the material rows
 * by the one chosen. An entry names the index, the layout key, the groups and the columns; print()
 * turns these into list columns and totals, orders the dataset, prepares the report and then
 * prints it for a period. The menu actions hold references to the context, the dataset and the
 * table's entries, so these have to outlive the button.
 */
#include "maintenance/registers/forms/MaterialPrints.h"

#include "core/app/AppContext.h"
#include "core/data/TableDataset.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/FilteredListPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/RegisterWindow.h"

#include <QBoxLayout>
#include <QColor>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

// Looks a text up at run time under the context that QT_TRANSLATE_NOOP marks it with in the tables
// below. The two contexts have to stay equal, or the texts come out untranslated.
QString tr(const char *text)
{
    return QCoreApplication::translate("maintenance::registers::MaterialPrints", text);
}

struct Column
{
    // A field of the dataset, read as Latin-1, while the heading goes through translate(), which
    // reads UTF-8 and so may hold Czech letters.
    const char *field;
    const char *heading;
    // The widths of one report add up: "StrojTypOpr1spoteba1" is the widest with
    // 20+14+35+28+50+20+10+18+18+22 = 235.
    double width;
};

struct MaterialReport
{
    const char *item; // the menu item's name
    const char *title;
    // The index print() sets on the dataset before the report is made.
    const char *index;
    // Names the report for the print and for the layout items of the menu, so both work on the
    // same layouts.
    const char *key;
    std::vector<const char *> groups; // outermost first; none: no sums
    std::vector<Column> columns;
    bool marker = false; // a mark green for the repair type "02", red otherwise
};

// The columns are shared: a width or heading changed here changes each report that lists the
// column.
const Column machine{"IDstroje",
                     QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Evid.č."), 20};
const Column machineName{
    "NazevStrojeLookUp",
    QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Název stroje"), 40};
const Column repairType{"TypOpr1",
                        QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "TypOpr1"), 14};
const Column repairName{"TypOpr1NazevLookUp",
                        QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Název"), 35};
const Column material{
    "KodMat", QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Kód materiálu"), 28};
const Column materialName{"NazevMatLookUp",
                          QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Název"), 50};
const Column date{"Datum", QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Datum"),
                  20};
const Column unit{"JednotkaLookUp",
                  QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "MJ"), 10};
const Column quantity{"Mnozstvi",
                      QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Množství"), 18};
const Column price{"CenaMJ", QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Cena MJ"),
                   18};
// print() compares this field name to choose the number format and names it again as the amount to
// sum, so a new name has to be entered there too.
const Column cost{"MatNaklCalc",
                  QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Mat.náklady"), 22};
const Column machineType{"Typ3S",
                         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Typ3"), 12};
const Column machineTypeName{
    "Typ3SNazevLookUp", QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Název"), 35};
const Column centre{"NaklStredisko",
                    QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Středisko"), 18};
const Column centreName{"NaklStediskoNazevCalc",
                        QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints", "Název"), 50};

const std::vector<MaterialReport> &reports()
{
    // Built at the first call and unchanged afterwards, because the menu actions keep references
    // to its elements. The one entry without groups has no cost column either, and it is the one
    // with the marker.
    static const std::vector<MaterialReport> all = {
        {"SpotrebaMaterialu1",
         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints",
                           "Spotřeba materiálu podle stroje"),
         "byEvidCislo&KodMat",
         "UdrzbyMat",
         {"IDstroje", "KodMat"},
         {machine, machineName, material, materialName, quantity, unit, cost}},
        {"StrojTypOpr1spoteba1",
         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints",
                           "Spotřeba materiálu podle stroje a TypOpr1"),
         "byEvidCislo&TypOpr1",
         "UdrMr1",
         {"IDstroje", "TypOpr1"},
         {machine, repairType, repairName, material, materialName, date, unit, quantity, price,
          cost}},
        {"IndikacevmnydiluPREVENCEPORUCHA1",
         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints",
                           "Indikace výměny dílu PREVENCE - PORUCHA"),
         "byEvidCislo&KodMat",
         "UdrMr2",
         {},
         {machine, repairType, repairName, material, materialName, date, unit, quantity},
         true},
        {"SumamatnakladudleTyp3strojestrojuaTypOpr11",
         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints",
                           "Suma mat.nákladů dle Typ3 stroje, strojů a TypOpr1"),
         "byTyp3S&IDstroje",
         "UdrMr3",
         {"Typ3S", "IDstroje", "TypOpr1"},
         {machineType, machineTypeName, machine, machineName, repairType, repairName, cost}},
        {"SumamatnakladudleTyp3strojeaTypOpr11",
         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints",
                           "Suma mat.nákladů dle Typ3 stroje a TypOpr1"),
         "byTyp3S",
         "UdrMr4",
         {"Typ3S", "TypOpr1"},
         {machineType, machineTypeName, repairType, repairName, cost}},
        {"SumamatnakladudleTypOpr11",
         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints",
                           "Suma mat.nákladů dle TypOpr1"),
         "byTypOpr1",
         "UdrMr5",
         {"TypOpr1"},
         {repairType, repairName, cost}},
        {"SumamatnakladudleStrediska1",
         QT_TRANSLATE_NOOP("maintenance::registers::MaterialPrints",
                           "Suma mat.nákladů dle Střediska"),
         "byNaklStredisko",
         "UdrMr6",
         {"NaklStredisko"},
         {centre, centreName, cost}},
    };
    return all;
}

// Ties the element put into the layout to the handler that colours it; both use this name.
const QString markerElement = u"shpZnacka"_s;

void print(core::AppContext &context, core::data::TableDataset &rows, const MaterialReport &r)
{
    // Without the print services there is nothing to print with; add() disables the button in the
    // same case.
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return;
    // The cost column gets a format with two decimals, the others an empty one.
    std::vector<reporting::ListColumn> columns;
    for (const Column &c : r.columns)
        columns.push_back(
            {QString::fromLatin1(c.field), tr(c.heading), c.width,
             QString::fromLatin1(c.field) == u"MatNaklCalc"_s ? u"#,0.00"_s : QString()});
    // Stays empty for a report without groups, which then has neither group sums nor a grand
    // total.
    reporting::ListTotals totals;
    if (!r.groups.empty()) {
        totals.amount = u"MatNaklCalc"_s;
        for (const char *group : r.groups)
            totals.groups << QString::fromLatin1(group);
    }
    const QString key = QString::fromLatin1(r.key);
    // The report's order stays on the list after the print.
    rows.setIndexName(QString::fromLatin1(r.index));
    reporting::Report &report = reporting::filteredListReport(
        *services, rows, key, tr(r.title), columns, QPageLayout::Landscape, totals,
        [&r](reporting::ReportLayout &layout) {
            if (!r.marker)
                return;
            // The mark takes the left edge, 4 wide, and the elements already there move right by
            // 5, which leaves a gap of 1: one that began at 20 begins at 25. The mark is added
            // after the loop, so it is not moved itself.
            reporting::ReportElement mark;
            mark.kind = reporting::ElementKind::Field;
            mark.name = markerElement;
            mark.field = u"TypOpr1"_s;
            mark.rect = QRectF(0, 0, 4, layout.detail.height);
            for (reporting::ReportElement &element : layout.detail.elements)
                element.rect.translate(5, 0);
            layout.detail.elements.push_back(mark);
        });
    // The element carries the value of TypOpr1, but its text is replaced by a square, so the code
    // shows as a colour: "02" gives green, while "01" or an empty value gives red.
    if (r.marker)
        report.events.beforeElement.insert(
            markerElement, [](reporting::BandPrint &, reporting::ElementPrint &e) {
                e.color = e.value.toString() == u"02"_s ? QColor(0, 255, 0) : QColor(255, 0, 0);
                e.text = u"■"_s;
            });
    // Takes the same key, columns and totals as the report prepared above; the period chosen
    // applies to the field Datum.
    reporting::printFilteredListForPeriod(context, rows, u"Datum"_s, key, tr(r.title), columns,
                                          QPageLayout::Landscape, totals);
}

} // namespace

void MaterialPrints::add(ui::forms::RegisterWindow &window, core::AppContext &context,
                         core::data::TableDataset &rows)
{
    auto *prints = new QToolButton(window.listBar());
    prints->setObjectName(u"btnTisk"_s);
    prints->setText(QCoreApplication::translate("reporting::RegisterFramePrints", "Tisky"));
    prints->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(prints);
    menu->setObjectName(u"PopupMenuTisk"_s);
    // Each report gets a submenu with its print first and, below the separator, the items for the
    // layouts of its key.
    for (const MaterialReport &r : reports()) {
        QMenu *sub = menu->addMenu(tr(r.title));
        sub->menuAction()->setObjectName(QString::fromLatin1(r.item) + u"Menu"_s);
        // Capturing r by reference is sound after the loop, since it refers to an element of the
        // static table. With the button as the receiver, the connection ends when the button is
        // destroyed.
        sub->addAction(tr(r.title), prints, [&context, &rows, &r] { print(context, rows, r); })
            ->setObjectName(QString::fromLatin1(r.item));
        sub->addSeparator();
        reporting::addLayoutItems(*sub, context, QString::fromLatin1(r.key));
    }
    prints->setMenu(menu);
    // Tested once, while the window is being built.
    prints->setEnabled(reporting::printsOf(context));
    window.listBarRow()->addWidget(prints);
}

} // namespace maintenance::registers
