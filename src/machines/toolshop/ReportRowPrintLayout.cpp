/*
 * Assembles the printed list of report rows band by band: a title with the filter, a page header,
 * one detail line per row and a summary. The shared builders supply the common parts, and two
 * local helpers fix the font size at 7. Labels left without text are filled in by the print, which
 * finds them by the names the class publishes.
 */
#include "machines/toolshop/ReportRowPrintLayout.h"

#include "machines/toolshop/PrintElements.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

namespace {

constexpr int pointSize = 7;

// The text stays empty until the print sets it.
reporting::ReportElement text(const QString &name, const QRectF &rect)
{
    return printElement(reporting::ElementKind::Label, name, rect, pointSize);
}

reporting::ReportElement label(const QString &name, const QString &text, const QRectF &rect)
{
    return printLabel(name, text, rect, pointSize);
}

} // namespace

reporting::ReportLayout ReportRowPrintLayout::builtIn()
{
    reporting::ReportLayout l;
    l.name = key;
    l.caption = tr("Řádky pracovních výkazů");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 16;
    // This assignment replaces the whole list, so the filter's elements are appended after it.
    l.title.elements = titleLine(tr("Řádky pracovních výkazů"), tr("Vyhotoveno :"), pointSize);
    l.title.elements.push_back(label(filterCaption, tr("Filtr :"), QRectF(0, 8, 12, 5)));
    l.title.elements.push_back(text(filterText, QRectF(13, 8, 184, 5)));

    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 14;
    // Must come before addColumns, which appends the column heads to this list.
    l.pageHeader.elements = {
        pageNumber(pointSize),
        label(u"ppLabelSprazena"_s, tr("spřažená údržba"), QRectF(167, 4, 29, 4))};
    // The heads start at 8 and are 6 high, filling the header's 14. The widths add up to 177,
    // within the 197 that the filter text and page number reach, so a column can grow by at most
    // 20 before the list passes that edge. QT_TR_NOOP only marks the heads; the lambda translates
    // them when the layout is built.
    addColumns(l,
               {{QT_TR_NOOP("Osobní č."), u"OsobniCislo"_s, 11},
                {QT_TR_NOOP("Datum"), u"Datum"_s, 15},
                {QT_TR_NOOP("Směna "), u"Smena"_s, 7},
                {QT_TR_NOOP("ř."), u"PorVyk"_s, 5},
                {QT_TR_NOOP("Kód nástroje"), u"EvidCislo"_s, 13},
                {QT_TR_NOOP("Jiný kód nástroje"), u"JineEvCis"_s, 13},
                {QT_TR_NOOP("Jde o pokračování práce z minulých dnů?"), u"JePokrVyk"_s, 12, true},
                {QT_TR_NOOP("Čas startu práce"), u"CasStart"_s, 9},
                {QT_TR_NOOP("Čas konce práce"), u"CasKon"_s, 9},
                {QT_TR_NOOP("Datum konce práce"), u"DatKon"_s, 15},
                {QT_TR_NOOP("Doba práce (hodin)"), u"DobaPrace"_s, 9},
                {QT_TR_NOOP("Text30"), u"Text30"_s, 12},
                {QT_TR_NOOP("Typ práce"), u"TypPr"_s, 8},
                {QT_TR_NOOP("Práce na nástroji ukončena?"), u"JeKonVyk"_s, 10, true},
                {QT_TR_NOOP("Druh údržby"), u"IDprof"_s, 14},
                {QT_TR_NOOP("PC"), u"ProfPC"_s, 6},
                {QT_TR_NOOP("Kód profese"), u"KodProfs"_s, 9}},
               8, pointSize, [](const char *head) { return tr(head); });
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 12;
    l.summary.elements = {
        label(u"ppLabelDobaCelkem"_s, tr("Doba práce celkem(hodin)"), QRectF(0, 1, 40, 5)),
        text(hours, QRectF(41, 1, 25, 5)),
        label(u"ppLabelCelkemVet"_s, tr("Celkem vět :"), QRectF(0, 6, 40, 5)),
        text(rows, QRectF(41, 6, 25, 5))};
    return l;
}

} // namespace machines::toolshop
