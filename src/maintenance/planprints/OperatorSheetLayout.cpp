/*
 * Describes the printed sheet and ties its variable parts to the data of an issue. build() puts
 * together the page header, six groups and the detail band from small element helpers; attach()
 * then registers the handlers that fill in the year, issuer and date and hide bands with nothing
 * to show. The two meet only through names: a handler is found by the name of its band or element,
 * so a name changed in one must be changed in the other. The field names are the keys that
 * OperatorSheet puts into its rows.
 */
#include "maintenance/planprints/OperatorSheetLayout.h"

#include "core/data/DisplayFormat.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/Report.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

using reporting::ElementKind;
using reporting::ReportBand;
using reporting::ReportElement;

constexpr double lineHeight = 5;
constexpr double weekRow = 4.5;
// The right half is one week shorter, so the left one alone decides the height of the table.
constexpr int weeksLeft = 27; // 1. to 27. on the left, 28. to 53. on the right

// The common start of the helpers below; each returns the element by value, so it can be changed
// freely until it is pushed into a band.
ReportElement element(ElementKind kind, const QString &name, const QRectF &rect, bool bold = false)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    e.font.bold = bold;
    return e;
}

ReportElement label(const QString &name, const QString &text, const QRectF &rect, bool bold = false)
{
    ReportElement e = element(ElementKind::Label, name, rect, bold);
    e.text = text;
    return e;
}

ReportElement field(const QString &field, const QRectF &rect, bool bold = false)
{
    ReportElement e = element(ElementKind::Field, u"fld"_s + field, rect, bold);
    e.field = field;
    return e;
}

ReportElement memo(const QString &field, const QRectF &rect)
{
    ReportElement e = element(ElementKind::Memo, u"memo"_s + field, rect);
    e.field = field;
    // Aligned to the top so that the description starts right under its heading.
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

// The element carries no text of its own; attach() has to register a handler under the same name
// to supply it.
ReportElement callback(const QString &name, const QRectF &rect)
{
    ReportElement e = element(ElementKind::Variable, name, rect, true);
    e.variable = reporting::VariableKind::Callback;
    return e;
}

ReportElement line(const QString &name, const QRectF &rect)
{
    return element(ElementKind::Line, name, rect);
}

reporting::ReportGroup group(const QString &name, const QString &field)
{
    reporting::ReportGroup g;
    g.name = name;
    g.field = field;
    // attach() addresses the header bands by this derived name, for example "CastHeader" for the
    // group "Cast".
    g.header.name = name + u"Header"_s;
    return g;
}

// The machine's header and the weekly record sheet of the year.
reporting::ReportGroup machineGroup(double width)
{
    reporting::ReportGroup g = group(u"Stroj"_s, u"EvidCislo"_s);
    // Each machine starts on a page of its own, so its record sheet can be handed out separately.
    g.newPage = true;
    auto &e = g.header.elements;
    // A free function has no tr(), so the translation context is spelled out; it is the one
    // OperatorSheet declares.
    ReportElement heading = label(u"lblNadpis"_s,
                                  QCoreApplication::translate("maintenance::TfrmCisTPMobsluha",
                                                              "Plán preventivní údržby stroje"),
                                  {0, 0, width, 8}, true);
    heading.font.pointSize = 14;
    heading.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    e.push_back(heading);
    // From here on y is the running top edge in mm; each block is placed at y and then moves it
    // down, so inserting a line shifts all that follows, including the final band height.
    double y = 10;
    // Captures y by reference, so a pair lands on the line current at the time of the call. The
    // caption takes 28 mm and the value follows directly.
    const auto pair = [&](const QString &name, const QString &text, const QString &value, double x,
                          double valueWidth) {
        e.push_back(label(u"lbl"_s + name, text, {x, y, 28, lineHeight}));
        e.push_back(field(value, {x + 28, y, valueWidth, lineHeight}, true));
    };
    pair(u"EvidC"_s, QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Evid.č:"),
         u"EvidCislo"_s, 0, 60);
    // The value starts at 95 + 28 = 123, so width - 123 carries it exactly to the right edge.
    pair(u"Nazev"_s, QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Název:"),
         u"Nazev"_s, 95, width - 123);
    y += lineHeight;
    pair(u"VyrC"_s, QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Výrobní.č:"),
         u"VyrCislo"_s, 0, 60);
    pair(u"Stredisko"_s,
         QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Středisko:"),
         u"NaklStredisko"_s, 95, 60);
    y += lineHeight;
    pair(u"DatumVyroby"_s,
         QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Datum výroby:"),
         u"DatumVyroby"_s, 0, 60);
    pair(u"Typ1"_s, QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Typ1:"),
         u"Typ1"_s, 95, 15);
    // The type's name follows its code, which ends at 95 + 28 + 15 = 138.
    e.push_back(field(u"Typ1Nazev"_s, {140, y, width - 140, lineHeight}));
    y += lineHeight + 4;

    e.push_back(label(u"lblTydenniZaznam"_s,
                      QCoreApplication::translate(
                          "maintenance::TfrmCisTPMobsluha",
                          "Týdenní záznam o údržbě stroje prováděné obsluhou stroje na rok:"),
                      {0, y, 150, lineHeight}, true));
    e.push_back(callback(u"varTiskRok"_s, {150, y, 20, lineHeight}));
    y += lineHeight;
    e.push_back(field(u"EvidCislo"_s, {0, y, 40, lineHeight}));
    // The same field is already printed in the header above; a name of its own keeps handlers from
    // confusing the two.
    e.back().name = u"fldEvidCislo2"_s;
    e.push_back(field(u"Nazev"_s, {40, y, width - 40, lineHeight}));
    e.back().name = u"fldNazev2"_s;
    y += lineHeight + 1;

    const double half = width / 2;
    // Offsets within one half of the table, used for both sides.
    const double columns[] = {0, 18, 55};
    const QString titles[] = {
        QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Týden"),
        QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Datum"),
        QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Provedl")};
    for (int side = 0; side < 2; ++side) {
        const double x = side * half;
        for (int c = 0; c < 3; ++c)
            e.push_back(label(u"lblSloupec%1_%2"_s.arg(side).arg(c), titles[c],
                              {x + columns[c], y, 35, lineHeight}, true));
    }
    y += lineHeight;
    e.push_back(line(u"linHlavicka"_s, {0, y, width, 0.2}));
    // The table has 53 rows because some years have a week 53; it is printed in full for every
    // year.
    for (int week = 1; week <= 53; ++week) {
        const int side = week > weeksLeft ? 1 : 0;
        // The remainder restarts the rows at the top of the right half: week 27 gives 26, the last
        // row on the left, week 28 gives 0 and week 53 gives 25.
        const double rowY = y + ((week - 1) % weeksLeft) * weekRow;
        e.push_back(label(u"lblTyden%1"_s.arg(week), QString::number(week) + u'.',
                          {side * half, rowY, 15, weekRow}));
        // The line under a row stops 4 mm short of the half, which leaves a gap between the two
        // sides.
        e.push_back(line(u"linTyden%1"_s.arg(week), {side * half, rowY + weekRow, half - 4, 0.1}));
    }
    // Moves past the longer left half: 27 * 4.5 + 2 = 123.5 mm.
    y += weeksLeft * weekRow + 2;
    e.push_back(
        label(u"lblLegenda"_s,
              u"o "_s
                  + QCoreApplication::translate("maintenance::TfrmCisTPMobsluha",
                                                "- plánovaná činnost   x - provedená činnost"),
              {0, y, width, lineHeight}));
    y += lineHeight + 1;
    e.push_back(label(u"lblVydal"_s,
                      QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Vydal :"),
                      {0, y, 15, lineHeight}));
    // The issuer and the day of issue are not part of the machine's data; attach() fills both from
    // the Issue.
    e.push_back(callback(u"varTiskVydal"_s, {15, y, 70, lineHeight}));
    e.push_back(callback(u"varTiskDne"_s, {85, y, 30, lineHeight}));
    e.push_back(label(u"lblPodpis"_s,
                      QCoreApplication::translate("maintenance::TfrmCisTPMobsluha", "Podpis :"),
                      {120, y, 20, lineHeight}));
    // Taken from y after the last line, so the band fits its content: with the present steps y is
    // 174.5 here and the height 183.5 mm.
    g.header.height = y + lineHeight + 4;
    return g;
}

// A routine: its caption and note, heading, description.
reporting::ReportGroup routineGroup(const QString &name, const QString &prefix,
                                    const QString &caption, const QString &note, double width)
{
    // Grouped by the machine like the record sheet, so the routine prints once per machine and not
    // once per block.
    reporting::ReportGroup g = group(name, u"EvidCislo"_s);
    auto &e = g.header.elements;
    e.push_back(label(u"lbl"_s + name, caption, {0, 0, 40, lineHeight}, true));
    e.push_back(label(u"lbl"_s + name + u"Pozn"_s, note, {40, 0, width - 40, lineHeight}));
    // The prefix selects the routine's fields: "Den" gives DenNadpis and DenPopis, "Tyd" gives
    // TydNadpis and TydPopis.
    e.push_back(field(prefix + u"Nadpis"_s, {0, lineHeight, width, lineHeight}, true));
    e.push_back(memo(prefix + u"Popis"_s, {0, 2 * lineHeight, width, lineHeight}));
    g.header.height = 3 * lineHeight + 2;
    return g;
}

reporting::ReportGroup pictureGroup(const QString &name, const QString &fieldName)
{
    // A picture has a group to itself because visibility is set for a whole band; inside the
    // routine's band it could not be dropped together with its 62 mm of space.
    reporting::ReportGroup g = group(name, u"EvidCislo"_s);
    ReportElement picture = element(ElementKind::Image, u"img"_s + fieldName, {0, 0, 90, 60});
    picture.field = fieldName;
    g.header.elements.push_back(picture);
    g.header.height = 62;
    return g;
}

} // namespace

reporting::ReportLayout OperatorSheetLayout::build()
{
    reporting::ReportLayout layout;
    layout.name = key;
    layout.caption = tr("Plán preventivní údržby stroje");
    const double width = layout.page.printableWidth();

    layout.pageHeader.name = u"PageHeader"_s;
    layout.pageHeader.height = lineHeight + 1;
    ReportElement page = label(u"lblStrana"_s, tr("Strana:"), {width - 45, 0, 15, lineHeight});
    layout.pageHeader.elements.push_back(page);
    ReportElement pages =
        element(ElementKind::Variable, u"varStrana"_s, {width - 30, 0, 30, lineHeight});
    pages.variable = reporting::VariableKind::PageNumberOfCount;
    layout.pageHeader.elements.push_back(pages);

    // The order of the groups is the order on paper: record sheet, daily routine and its picture,
    // weekly routine and its picture, then the sections with their blocks.
    layout.groups.push_back(machineGroup(width));
    layout.groups.push_back(routineGroup(u"Denni"_s, u"Den"_s, tr("Denní údržba"),
                                         tr("- provádí obsluha stroje před použitím stroje"),
                                         width));
    layout.groups.push_back(pictureGroup(u"DenniFoto"_s, u"DenFoto"_s));
    layout.groups.push_back(routineGroup(u"Tydenni"_s, u"Tyd"_s, tr("Týdenní údržba"),
                                         tr("- provádí obsluha stroje se záznamem"), width));
    layout.groups.push_back(pictureGroup(u"TydenniFoto"_s, u"TydFoto"_s));
    // Grouped by the section's text, which relies on OperatorSheet delivering all rows of one
    // section in succession.
    reporting::ReportGroup section = group(u"Cast"_s, u"Cast"_s);
    section.header.elements.push_back(field(u"Cast"_s, {0, 2, width, lineHeight}, true));
    section.header.height = lineHeight + 3;
    section.keepTogether = true; // a section's caption does not stay alone at a page's foot
    layout.groups.push_back(section);

    ReportBand &block = layout.detail;
    block.name = u"Detail"_s;
    auto &e = block.elements;
    // The elements of this line are laid out by hand from left to right, each starting where the
    // one before ends (45 + 13 = 58, 58 + 50 = 108); widening one means moving all those after it.
    e.push_back(field(u"Blok"_s, {0, 0, 45, lineHeight}, true));
    e.push_back(label(u"lblDruh"_s, tr("název"), {45, 0, 13, lineHeight}));
    e.push_back(field(u"Druh"_s, {58, 0, 50, lineHeight}, true));
    e.push_back(label(u"lblInterval"_s, tr("interval"), {108, 0, 14, lineHeight}));
    e.push_back(field(u"Interval"_s, {122, 0, 12, lineHeight}, true));
    e.push_back(label(u"lblTolerance"_s, tr("tol.pole"), {134, 0, 13, lineHeight}));
    e.push_back(label(u"lblPred"_s, tr("před:"), {147, 0, 10, lineHeight}));
    e.push_back(field(u"Te"_s, {157, 0, 8, lineHeight}, true));
    e.push_back(label(u"lblPo"_s, tr("po:"), {166, 0, 7, lineHeight}));
    e.push_back(field(u"To"_s, {173, 0, 8, lineHeight}, true));
    e.push_back(label(u"lblProvadi"_s, tr("- provádí dle plánu pracovník údržby"),
                      {0, lineHeight, width, lineHeight}));
    e.push_back(memo(u"Popis"_s, {0, 2 * lineHeight, width, lineHeight}));
    // Three lines and a gap of 2 mm: the values, the note on who does the work, and the
    // description.
    block.height = 3 * lineHeight + 2;
    return layout;
}

void OperatorSheetLayout::attach(reporting::Report &report, const Issue &issue)
{
    auto &events = report.events;
    // insert() replaces a handler already registered under the name, so anything to be chained
    // onto these bands has to be added after attach().
    events.beforeElement.insert(
        u"varTiskRok"_s,
        [year = issue.year](reporting::BandPrint &, reporting::ElementPrint &element) {
            element.text = QString::number(year);
        });
    events.beforeElement.insert(
        u"varTiskVydal"_s,
        [issuer = issue.issuer](reporting::BandPrint &, reporting::ElementPrint &element) {
            element.text = issuer;
        });
    events.beforeElement.insert(
        u"varTiskDne"_s,
        [date = issue.date](reporting::BandPrint &, reporting::ElementPrint &element) {
            element.text = core::data::formatDate(date);
        });
    // A picture prints only when there is one; a section and a block only
    // when the machine has a kind to show.
    const auto whenFilled = [](const QString &fieldName) {
        return [fieldName](reporting::BandPrint &band) {
            const QVariant v = band.value(fieldName);
            // Going through a byte array lets one test serve pictures and texts alike. A machine
            // without blocks has no Cast or Blok in its row, so both values are null and the
            // section and detail bands stay out.
            band.visible = !v.isNull() && !v.toByteArray().isEmpty();
        };
    };
    events.beforeBand.insert(u"DenniFotoHeader"_s, whenFilled(u"DenFoto"_s));
    events.beforeBand.insert(u"TydenniFotoHeader"_s, whenFilled(u"TydFoto"_s));
    events.beforeBand.insert(u"CastHeader"_s, whenFilled(u"Cast"_s));
    events.beforeBand.insert(u"Detail"_s, whenFilled(u"Blok"_s));
    // A non-stepped block is named by its kind alone.
    events.beforeElement.insert(u"lblDruh"_s,
                                [](reporting::BandPrint &band, reporting::ElementPrint &element) {
                                    // Only the caption needs hiding, since the field beside it is
                                    // empty anyway.
                                    element.visible = !band.value(u"Druh"_s).toString().isEmpty();
                                });
}

} // namespace maintenance::planprints
