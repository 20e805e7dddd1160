/*
 * Builds four print layouts in code: the movement list, the delivery note, the list of movement
 * kinds and the tool sets. Each method fills a fresh ReportLayout band by band, title, page
 * header, columns and, except for the tool sets, a summary, and returns it by value. Elements
 * whose text comes at print time get their names from the class constants, while columns and memos
 * of the detail name a data field. Shared pieces such as the title line, page number and columns
 * come from the toolshop helpers, with one point size throughout.
 */
#include "machines/tools/MovementPrintLayouts.h"

#include "machines/toolshop/PrintElements.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace machines::tools {

namespace {

constexpr int pointSize = 7;

// Gives an element its name, place and kind but no content. The content comes later, through the
// name or through a field set by the caller.
reporting::ReportElement text(const QString &name, const QRectF &rect,
                              reporting::ElementKind kind = reporting::ElementKind::Label)
{
    return toolshop::printElement(kind, name, rect, pointSize);
}

reporting::ReportElement label(const QString &name, const QString &caption, const QRectF &rect)
{
    return toolshop::printLabel(name, caption, rect, pointSize);
}

} // namespace

// The fourteen column widths add up to 197, the right edge of the filter text too (13 + 184).
// Widening one column means narrowing another to keep that edge.
reporting::ReportLayout MovementPrintLayouts::list()
{
    reporting::ReportLayout l;
    l.name = listKey;
    l.caption = tr("Deník pohybů nástrojů");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 16;
    l.title.elements =
        toolshop::titleLine(tr("Deník pohybů nástrojů"), tr("Vyhotoveno :"), pointSize);
    l.title.elements.push_back(label(filterCaption, tr("Filtr :"), QRectF(0, 8, 12, 5)));
    l.title.elements.push_back(text(filterText, QRectF(13, 8, 184, 5)));
    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 12;
    // Assigns the whole list, so anything put into it earlier would be lost; further header
    // elements have to be added after this.
    l.pageHeader.elements = {toolshop::pageNumber(pointSize)};
    // The headings are only marked for translation in the table. The function passed last
    // translates them in this class's context, which the shared helper could not know by itself.
    toolshop::addColumns(l,
                         {{QT_TR_NOOP("Evid.č."), u"EvidCislo"_s, 15},
                          {QT_TR_NOOP("Jiné Evid.č."), u"JineEvCisLookUp"_s, 15},
                          {QT_TR_NOOP("Název"), u"NazevLookUp"_s, 25},
                          {QT_TR_NOOP("Datum"), u"DatPoh"_s, 14},
                          {QT_TR_NOOP("Poř."), u"PorPoh"_s, 8},
                          {QT_TR_NOOP("Kód"), u"KodStav"_s, 7},
                          {QT_TR_NOOP("Název"), u"KodStavNazevLookUp"_s, 18},
                          {QT_TR_NOOP("Stav"), u"Stav"_s, 12},
                          {QT_TR_NOOP("PřipojenK"), u"PripojenK"_s, 14},
                          {QT_TR_NOOP("Kdo pohyb"), u"KdoPoh"_s, 16},
                          {QT_TR_NOOP("MinStav"), u"MinStav"_s, 12},
                          {QT_TR_NOOP("Název"), u"MinKodStavNazevLookUp"_s, 16},
                          {QT_TR_NOOP("MinKód"), u"MinKodStav"_s, 8},
                          {QT_TR_NOOP("Popis"), u"ZkratkaPopisu"_s, 17}},
                         6, pointSize, [](const char *head) { return tr(head); });
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 8;
    l.summary.elements = {label(u"ppLabelCelkem"_s, tr("CELKEM POHYBŮ :"), QRectF(0, 1, 30, 5)),
                          text(count, QRectF(31, 1, 25, 5))};
    return l;
}

reporting::ReportLayout MovementPrintLayouts::deliveryNote()
{
    reporting::ReportLayout l;
    l.name = deliveryNoteKey;
    l.caption = tr("Dodací list");
    l.title.name = u"ppTitleBand1"_s;
    // Has to hold the lowest tool line, which starts at 51 and ends at 56. The address memos end
    // at 33, above the first tool line at 36.
    l.title.height = 62;
    l.title.elements = toolshop::titleLine(tr("Dodací list"), tr("Vyhotoveno :"), pointSize);
    l.title.elements.push_back(
        label(u"ppLabelDodavatel"_s, tr("Dodavatel:"), QRectF(0, 10, 90, 5)));
    l.title.elements.push_back(text(supplier, QRectF(0, 15, 90, 18), reporting::ElementKind::Memo));
    l.title.elements.push_back(
        label(u"ppLabelOdberatel"_s, tr("Odběratel:"), QRectF(105, 10, 90, 5)));
    l.title.elements.push_back(
        text(customer, QRectF(105, 15, 90, 18), reporting::ElementKind::Memo));
    const struct
    {
        // Held untranslated; tr() is applied in the loop below, when the layout is built.
        const char *caption;
        // Refers to the class's static names, which outlive this local table.
        const QString &element;
        double top;
    } tool[] = {{QT_TR_NOOP("číslo formy"), toolNumber, 36},
                {QT_TR_NOOP("výrobek"), toolName, 41},
                {QT_TR_NOOP("výrobce formy"), toolMaker, 46},
                {QT_TR_NOOP("váha formy"), toolWeight, 51}};
    for (const auto &line : tool) {
        // The caption needs a name of its own beside the value's: ppLabelCisloFormy holds the
        // number and ppLabelCisloFormyCaption the words before it. Filling the value by name thus
        // leaves the caption alone.
        l.title.elements.push_back(
            label(line.element + u"Caption"_s, tr(line.caption), QRectF(0, line.top, 30, 5)));
        l.title.elements.push_back(text(line.element, QRectF(31, line.top, 120, 5)));
    }
    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 12;
    l.pageHeader.elements = {toolshop::pageNumber(pointSize)};
    toolshop::addColumns(
        l, {{QT_TR_NOOP("Poř.pohybu"), u"PorPoh"_s, 25}, {QT_TR_NOOP("Důvod"), u"Popis"_s, 170}}, 6,
        pointSize, [](const char *head) { return tr(head); });
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 20;
    // The first three are fixed captions; issuedBy is the one element here meant to be filled by
    // name.
    l.summary.elements = {label(u"ppLabelPrevzal"_s, tr("Převzal:"), QRectF(0, 8, 20, 5)),
                          label(u"ppLabelDne"_s, tr("Dne"), QRectF(70, 8, 15, 5)),
                          label(u"ppLabelVydalCaption"_s, tr("Vydal:"), QRectF(120, 8, 15, 5)),
                          text(issuedBy, QRectF(136, 8, 60, 5))};
    return l;
}

reporting::ReportLayout MovementPrintLayouts::kinds()
{
    reporting::ReportLayout l;
    l.name = kindsKey;
    l.caption = tr("Číselník druhů pohybů nástroje");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 9;
    l.title.elements =
        toolshop::titleLine(tr("Číselník druhů pohybů nástroje"), tr("Vyhotoveno :"), pointSize);
    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 12;
    l.pageHeader.elements = {toolshop::pageNumber(pointSize)};
    toolshop::addColumns(l,
                         {{QT_TR_NOOP("Kód"), u"KodStav"_s, 12},
                          {QT_TR_NOOP("Stav"), u"Stav"_s, 18},
                          {QT_TR_NOOP("Název"), u"Nazev"_s, 50},
                          {QT_TR_NOOP("Externí?"), u"JeExt"_s, 14, true},
                          {QT_TR_NOOP("Druh opravy"), u"ImplOprava"_s, 30},
                          {QT_TR_NOOP("Partner"), u"Partner"_s, 15},
                          {QT_TR_NOOP("Název partnera"), u"PartnerNazevLookUp"_s, 56}},
                         6, pointSize, [](const char *head) { return tr(head); });
    // The description under each kind.
    reporting::ReportElement note =
        text(u"ppDBMemoPopis"_s, QRectF(12, l.detail.height, 183, 4), reporting::ElementKind::Memo);
    // Takes the text from the current row, so each kind prints its own description.
    note.field = u"Popis"_s;
    l.detail.elements.push_back(note);
    // Grows the band after the note took the old height as its top. From a height of 4, the note
    // would lie at 4 and the band end at 8; raising the height first would leave a gap and push
    // the note out of the band.
    l.detail.height += 4;
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 8;
    l.summary.elements = {
        label(u"ppLabelCelkem"_s, tr("CELKEM DRUHŮ POHYBŮ :"), QRectF(0, 1, 40, 5)),
        text(count, QRectF(41, 1, 25, 5))};
    return l;
}

// Differs from the other lists in its nested report: a set's row and note come first, then the
// tools that belong to it.
reporting::ReportLayout MovementPrintLayouts::toolSets()
{
    reporting::ReportLayout l;
    l.name = setsKey;
    l.caption = tr("Sestavy nástrojů");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 9;
    l.title.elements = toolshop::titleLine(tr("Sestavy nástrojů"), tr("Vyhotoveno :"), pointSize);
    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 12;
    l.pageHeader.elements = {toolshop::pageNumber(pointSize)};
    toolshop::addColumns(l,
                         {{QT_TR_NOOP("Sestava nástrojů"), u"SestavaNastroju"_s, 40},
                          {QT_TR_NOOP("Název"), u"NazevSestavyNastr"_s, 90},
                          {QT_TR_NOOP("Počet nástrojů"), u"DefPocetNastr"_s, 25}},
                         6, pointSize, [](const char *head) { return tr(head); });
    // Placed at the band's current height, below the columns, so it has to be built before the
    // height is raised.
    reporting::ReportElement note = text(u"ppDBMemoPoznamka"_s, QRectF(10, l.detail.height, 185, 4),
                                         reporting::ElementKind::Memo);
    note.field = u"Poznamka"_s;
    l.detail.elements.push_back(note);
    l.detail.height += 4;
    auto tools = std::make_shared<reporting::SubreportSpec>();
    tools->source = setTools;
    // The set's code is the link on both sides: the tools printed under a set are those with the
    // same SestavaNastroju as the current row.
    tools->masterFields = u"SestavaNastroju"_s;
    tools->detailFields = u"SestavaNastroju"_s;
    // A layout of its own, of which just the detail band is filled: the tools print as bare lines
    // without title or headings.
    tools->layout = std::make_shared<reporting::ReportLayout>();
    tools->layout->detail.name = u"ppDetailBandNastroje"_s;
    tools->layout->detail.height = 4;
    // Both tuples must have the same type for the list to compile, hence 10.0 and not 10. The
    // number spans 10 to 45 and the name 46 to 146, indented under the set.
    for (const auto &[name, field, x, width] :
         {std::tuple{u"ppDBEvidCislo"_s, u"EvidCislo"_s, 10.0, 35.0},
          std::tuple{u"ppDBNazev"_s, u"Nazev"_s, 46.0, 100.0}}) {
        reporting::ReportElement value =
            text(name, QRectF(x, 0, width, 4), reporting::ElementKind::Field);
        value.field = field;
        tools->layout->detail.elements.push_back(value);
    }
    // The layout shares ownership of the subreport, which therefore lives on after this function
    // returns.
    l.detail.subreports = {tools};
    return l;
}

} // namespace machines::tools
