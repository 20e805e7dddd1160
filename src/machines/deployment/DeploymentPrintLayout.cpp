/*
 * Builds the printed work order as a layout of elements at fixed positions, without reading any
 * data. A group on Datum starts a page for each day and carries the titles and column captions;
 * the detail band prints one deployment over four lines; the footer has the page number. The
 * elements name dataset fields as text, so those names must match the dataset the layout is
 * printed from.
 */
#include "machines/deployment/DeploymentPrintLayout.h"

#include "machines/toolshop/PrintElements.h"

using namespace Qt::StringLiterals;

namespace machines::deployment {

namespace {

constexpr int pointSize = 8;

// The name identifies the element in the layout, the source is the dataset field it prints. Memo
// is passed as the kind for the two notes.
reporting::ReportElement field(const QString &name, const QString &source, const QRectF &rect,
                               reporting::ElementKind kind = reporting::ElementKind::Field)
{
    reporting::ReportElement element = toolshop::printElement(kind, name, rect, pointSize);
    element.field = source;
    return element;
}

reporting::ReportElement label(const QString &name, const QString &caption, const QRectF &rect)
{
    return toolshop::printLabel(name, caption, rect, pointSize);
}

} // namespace

reporting::ReportLayout DeploymentPrintLayout::builtIn()
{
    reporting::ReportLayout l;
    l.name = key;
    l.caption = tr("Plán nasazování nástrojů");
    l.page.orientation = QPageLayout::Landscape;
    // One loop over the addresses gives all four sides the same margin.
    for (double *margin :
         {&l.page.marginLeft, &l.page.marginTop, &l.page.marginRight, &l.page.marginBottom})
        *margin = 6.35;

    reporting::ReportGroup day;
    day.name = u"ppGroup1"_s;
    day.field = u"Datum"_s;
    day.newPage = true;
    day.header.name = u"ppGroupHeaderBand1"_s;
    day.header.height = 24;
    // Built apart from the list below because its format and larger font are set after creation.
    // The list copies it, so both must be set before that.
    reporting::ReportElement date = field(u"ppDBTextDatum"_s, u"Datum"_s, QRectF(230, 0, 50, 7));
    date.displayFormat = u"dd.mm.yyyy"_s;
    date.font.pointSize = 12;
    // The captions at height 17 share their left edges (0, 32, 54, 81, 183) with the detail
    // columns below. Moving one means moving the other.
    day.header.elements = {
        label(u"ppLabelPrikaz"_s, tr("Pracovní příkaz"), QRectF(0, 0, 80, 7)),
        label(u"ppLabelMontaze"_s, tr("Montáže a demontáže forem"), QRectF(0, 7, 120, 6)),
        date,
        label(u"ppLabelLis"_s, tr("Číslo lisu"), QRectF(0, 17, 30, 5)),
        label(u"ppLabelNatopit"_s, tr("Natopit"), QRectF(32, 17, 20, 5)),
        label(u"ppLabelCinnost"_s, tr("Činnost"), QRectF(54, 17, 25, 5)),
        label(u"ppLabelNazevNastr"_s, tr("Název nástroje"), QRectF(81, 17, 100, 5)),
        label(u"ppLabelEvcNastr"_s, tr("Evid.č. nástroje"), QRectF(183, 17, 40, 5))};
    l.groups.push_back(day);

    reporting::ReportElement heating =
        field(u"ppDBTextNatopit"_s, u"NatopitTime"_s, QRectF(32, 0, 20, 5));
    // Minutes are written nn, since mm means the month, as in the date's format above.
    heating.displayFormat = u"hh:nn"_s;
    l.detail.name = u"ppDetailBand1"_s;
    // Four lines of 5 fill the band exactly: the mounted tool at 0, the removed one at 5, their
    // notes at 10 and 15. Another line needs a greater height.
    l.detail.height = 20;
    l.detail.elements = {
        field(u"ppDBTextLis"_s, u"KodVyr"_s, QRectF(0, 0, 30, 5)),
        heating,
        label(u"ppLabelMontaz"_s, tr("montáž"), QRectF(54, 0, 25, 5)),
        field(u"ppDBTextNazevNastr"_s, u"NazevNastrojeCalc"_s, QRectF(81, 0, 100, 5)),
        field(u"ppDBTextEvcNastr"_s, u"EvcNastroj"_s, QRectF(183, 0, 40, 5)),
        label(u"ppLabelDemontaz"_s, tr("demontáž"), QRectF(54, 5, 25, 5)),
        field(u"ppDBTextNazevDemNastr"_s, u"NazevDemNastrCalc"_s, QRectF(81, 5, 100, 5)),
        field(u"ppDBTextDemNastr"_s, u"DemNastr"_s, QRectF(183, 5, 40, 5)),
        label(u"ppLabelPozn"_s, tr("Poznámka montáž :"), QRectF(54, 10, 35, 5)),
        field(u"ppDBMemoPozn"_s, u"Pozn"_s, QRectF(90, 10, 190, 5), reporting::ElementKind::Memo),
        label(u"ppLabelPoznDem"_s, tr("Poznámka demontáž :"), QRectF(54, 15, 35, 5)),
        field(u"ppDBMemoPoznDem"_s, u"PoznDem"_s, QRectF(90, 15, 190, 5),
              reporting::ElementKind::Memo)};
    l.pageFooter.name = u"ppFooterBand1"_s;
    l.pageFooter.height = 6;
    l.pageFooter.elements = {toolshop::pageNumber(pointSize)};
    return l;
}

} // namespace machines::deployment
