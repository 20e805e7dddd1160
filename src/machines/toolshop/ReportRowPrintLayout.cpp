#include "machines/toolshop/ReportRowPrintLayout.h"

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
    e.font.pointSize = 7;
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

reporting::ReportLayout ReportRowPrintLayout::builtIn()
{
    reporting::ReportLayout l;
    l.name = key;
    l.caption = tr("Řádky pracovních výkazů");
    l.title.name = u"ppTitleBand1"_s;
    l.title.height = 16;
    ReportElement title =
        label(u"ppLabelTitul"_s, tr("Řádky pracovních výkazů"), QRectF(0, 0, 120, 6));
    title.font.pointSize = 12;
    ReportElement made = element(ElementKind::Variable, u"ppVyhotoveno"_s, QRectF(160, 0, 37, 5));
    made.variable = reporting::VariableKind::PrintDate;
    l.title.elements = {title,
                        label(u"ppLabelVyhotoveno"_s, tr("Vyhotoveno :"), QRectF(138, 0, 22, 5)),
                        made, label(filterCaption, tr("Filtr :"), QRectF(0, 8, 12, 5)),
                        element(ElementKind::Label, filterText, QRectF(13, 8, 184, 5))};

    struct Column
    {
        const char *head;
        QString field;
        double width;
    };
    const Column columns[] = {
        {QT_TR_NOOP("Osobní č."), u"OsobniCislo"_s, 11},
        {QT_TR_NOOP("Datum"), u"Datum"_s, 15},
        {QT_TR_NOOP("Směna "), u"Smena"_s, 7},
        {QT_TR_NOOP("ř."), u"PorVyk"_s, 5},
        {QT_TR_NOOP("Kód nástroje"), u"EvidCislo"_s, 13},
        {QT_TR_NOOP("Jiný kód nástroje"), u"JineEvCis"_s, 13},
        {QT_TR_NOOP("Jde o pokračování práce z minulých dnů?"), u"JePokrVyk"_s, 12},
        {QT_TR_NOOP("Čas startu práce"), u"CasStart"_s, 9},
        {QT_TR_NOOP("Čas konce práce"), u"CasKon"_s, 9},
        {QT_TR_NOOP("Datum konce práce"), u"DatKon"_s, 15},
        {QT_TR_NOOP("Doba práce (hodin)"), u"DobaPrace"_s, 9},
        {QT_TR_NOOP("Text30"), u"Text30"_s, 12},
        {QT_TR_NOOP("Typ práce"), u"TypPr"_s, 8},
        {QT_TR_NOOP("Práce na nástroji ukončena?"), u"JeKonVyk"_s, 10},
        {QT_TR_NOOP("Druh údržby"), u"IDprof"_s, 14},
        {QT_TR_NOOP("PC"), u"ProfPC"_s, 6},
        {QT_TR_NOOP("Kód profese"), u"KodProfs"_s, 9},
    };
    l.pageHeader.name = u"ppHeaderBand1"_s;
    l.pageHeader.height = 14;
    ReportElement page = element(ElementKind::Variable, u"ppStrana"_s, QRectF(150, 0, 47, 4));
    page.variable = reporting::VariableKind::PageNumberOfCount;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    l.pageHeader.elements = {
        page, label(u"ppLabelSprazena"_s, tr("spřažená údržba"), QRectF(167, 4, 29, 4))};
    l.detail.name = u"ppDetailBand1"_s;
    l.detail.height = 4;
    double x = 0;
    for (const Column &c : columns) {
        ReportElement head = label(u"ppLabel"_s + c.field, tr(c.head), QRectF(x, 8, c.width, 6));
        l.pageHeader.elements.push_back(head);
        ReportElement value =
            element(ElementKind::Field, u"ppDB"_s + c.field, QRectF(x, 0, c.width, 4));
        value.field = c.field;
        l.detail.elements.push_back(value);
        x += c.width;
    }
    l.summary.name = u"ppSummaryBand1"_s;
    l.summary.height = 12;
    l.summary.elements = {
        label(u"ppLabelDobaCelkem"_s, tr("Doba práce celkem(hodin)"), QRectF(0, 1, 40, 5)),
        element(ElementKind::Label, hours, QRectF(41, 1, 25, 5)),
        label(u"ppLabelCelkemVet"_s, tr("Celkem vět :"), QRectF(0, 6, 40, 5)),
        element(ElementKind::Label, rows, QRectF(41, 6, 25, 5))};
    return l;
}

} // namespace machines::toolshop
