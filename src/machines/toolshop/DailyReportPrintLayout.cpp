/*
 * Assembles the report layout in code: a title band with the report's head, a page header with the
 * page number, the column table and a summary band with the total. Captions carry their translated
 * text at once, while the value elements get just a name and a place and stay empty until a print
 * finds them by that name. One point size is shared by all the parts.
 */
#include "machines/toolshop/DailyReportPrintLayout.h"

#include "machines/toolshop/PrintElements.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

namespace {

constexpr int pointSize = 8;

reporting::ReportElement text(const QString &name, const QRectF &rect)
{
    return printElement(reporting::ElementKind::Label, name, rect, pointSize);
}

reporting::ReportElement label(const QString &name, const QString &text, const QRectF &rect)
{
    return printLabel(name, text, rect, pointSize);
}

} // namespace

reporting::ReportLayout DailyReportPrintLayout::builtIn()
{
    reporting::ReportLayout l;
    l.name = key;
    l.caption = tr("Pracovní výkaz");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 30;
    l.title.elements = titleLine(tr("Pracovní výkaz"), tr("Vyhotoveno :"), pointSize);
    // Four caption and value pairs stand 5 apart, from 10 down to 25; the last ends at 30, which
    // is the band's height. Another pair would need a higher band.
    for (const reporting::ReportElement &head :
         {label(u"ppLabelOsobniCislo"_s, tr("Osobní č. :"), QRectF(0, 10, 35, 5)),
          text(worker, QRectF(36, 10, 40, 5)),
          label(u"ppLabelJmeno"_s, tr("Jméno, příjmení :"), QRectF(0, 15, 35, 5)),
          text(name, QRectF(36, 15, 100, 5)),
          label(u"ppLabelDatum"_s, tr("Datum :"), QRectF(0, 20, 35, 5)),
          text(day, QRectF(36, 20, 60, 5)),
          label(u"ppLabelSmena"_s, tr("Směna :"), QRectF(0, 25, 35, 5)),
          text(shift, QRectF(36, 25, 40, 5))})
        l.title.elements.push_back(head);

    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 12;
    l.pageHeader.elements = {pageNumber(pointSize)};
    // QT_TR_NOOP only marks the headings for translation; the function passed last translates them
    // when the layout is built, in this class's context. The widths add up to 187, so widening one
    // column widens the whole table.
    addColumns(l,
               {{QT_TR_NOOP("ř."), u"PorVyk"_s, 7},
                {QT_TR_NOOP("Jiný kód nástroje"), u"JineEvCis"_s, 20},
                {QT_TR_NOOP("Kód nástroje"), u"EvidCislo"_s, 20},
                {QT_TR_NOOP("Text30"), u"Text30"_s, 30},
                {QT_TR_NOOP("Práce na nástroji ukončena?"), u"JeKonVyk"_s, 15, true},
                {QT_TR_NOOP("Jde o pokračování práce z minulých dnů?"), u"JePokrVyk"_s, 20, true},
                {QT_TR_NOOP("Čas startu práce"), u"CasStart"_s, 14},
                {QT_TR_NOOP("Čas konce práce"), u"CasKon"_s, 14},
                {QT_TR_NOOP("Datum konce práce"), u"DatKon"_s, 20},
                {QT_TR_NOOP("Doba práce (hodin)"), u"DobaPrace"_s, 15},
                {QT_TR_NOOP("Typ práce"), u"TypPr"_s, 12}},
               5, pointSize, [](const char *head) { return tr(head); });
    // The total's elements end at 6 within the band's height of 8.
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 8;
    l.summary.elements = {
        label(u"ppLabelDobaCelkem"_s, tr("Doba práce celkem(hodin)"), QRectF(0, 1, 45, 5)),
        text(total, QRectF(46, 1, 25, 5))};
    return l;
}

} // namespace machines::toolshop
