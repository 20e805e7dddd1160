#include "machines/toolshop/DailyReportPrintLayout.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

ReportElement element(ElementKind kind, const QString &name, const QRectF &rect)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    e.font.pointSize = 8;
    return e;
}

ReportElement label(const QString &name, const QString &text, const QRectF &rect)
{
    ReportElement e = element(ElementKind::Label, name, rect);
    e.text = text;
    e.font.bold = true;
    return e;
}

} // namespace

reporting::ReportLayout DailyReportPrintLayout::builtIn()
{
    reporting::ReportLayout l;
    l.name = key;
    l.caption = tr("Pracovní výkaz");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 30;
    ReportElement title = label(u"ppLabelTitul"_s, tr("Pracovní výkaz"), QRectF(0, 0, 100, 7));
    title.font.pointSize = 14;
    ReportElement made = element(ElementKind::Variable, u"ppVyhotoveno"_s, QRectF(160, 0, 37, 5));
    made.variable = reporting::VariableKind::PrintDate;
    l.title.elements = {title,
                        label(u"ppLabelVyhotoveno"_s, tr("Vyhotoveno :"), QRectF(138, 0, 22, 5)),
                        made,
                        label(u"ppLabelOsobniCislo"_s, tr("Osobní č. :"), QRectF(0, 10, 35, 5)),
                        element(ElementKind::Label, worker, QRectF(36, 10, 40, 5)),
                        label(u"ppLabelJmeno"_s, tr("Jméno, příjmení :"), QRectF(0, 15, 35, 5)),
                        element(ElementKind::Label, name, QRectF(36, 15, 100, 5)),
                        label(u"ppLabelDatum"_s, tr("Datum :"), QRectF(0, 20, 35, 5)),
                        element(ElementKind::Label, day, QRectF(36, 20, 60, 5)),
                        label(u"ppLabelSmena"_s, tr("Směna :"), QRectF(0, 25, 35, 5)),
                        element(ElementKind::Label, shift, QRectF(36, 25, 40, 5))};

    struct Column
    {
        const char *head;
        QString field;
        double width;
    };
    const Column columns[] = {
        {QT_TR_NOOP("ř."), u"PorVyk"_s, 7},
        {QT_TR_NOOP("Jiný kód nástroje"), u"JineEvCis"_s, 20},
        {QT_TR_NOOP("Kód nástroje"), u"EvidCislo"_s, 20},
        {QT_TR_NOOP("Text30"), u"Text30"_s, 30},
        {QT_TR_NOOP("Práce na nástroji ukončena?"), u"JeKonVyk"_s, 15},
        {QT_TR_NOOP("Jde o pokračování práce z minulých dnů?"), u"JePokrVyk"_s, 20},
        {QT_TR_NOOP("Čas startu práce"), u"CasStart"_s, 14},
        {QT_TR_NOOP("Čas konce práce"), u"CasKon"_s, 14},
        {QT_TR_NOOP("Datum konce práce"), u"DatKon"_s, 20},
        {QT_TR_NOOP("Doba práce (hodin)"), u"DobaPrace"_s, 15},
        {QT_TR_NOOP("Typ práce"), u"TypPr"_s, 12},
    };
    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 12;
    ReportElement page = element(ElementKind::Variable, u"ppStrana"_s, QRectF(150, 0, 47, 4));
    page.variable = reporting::VariableKind::PageNumberOfCount;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    l.pageHeader.elements = {page};
    l.detail.name = u"ppDetailBand1"_s;
    l.detail.height = 5;
    double x = 0;
    for (const Column &c : columns) {
        l.pageHeader.elements.push_back(
            label(u"ppLabel"_s + c.field, tr(c.head), QRectF(x, 5, c.width, 6)));
        const bool yesNo = c.field == u"JeKonVyk"_s || c.field == u"JePokrVyk"_s;
        ReportElement value = element(yesNo ? ElementKind::Label : ElementKind::Field,
                                      u"ppDB"_s + c.field, QRectF(x, 0, c.width, 5));
        value.field = c.field;
        l.detail.elements.push_back(value);
        x += c.width;
    }
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 8;
    l.summary.elements = {
        label(u"ppLabelDobaCelkem"_s, tr("Doba práce celkem(hodin)"), QRectF(0, 1, 45, 5)),
        element(ElementKind::Label, total, QRectF(46, 1, 25, 5))};
    return l;
}

} // namespace machines::toolshop
