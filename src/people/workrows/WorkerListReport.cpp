/*
 * Extends the general filtered list report with two figures, the points percentage of each worker
 * and the share of productive hours. addFigures places the elements in the layout, and two
 * beforeElement handlers fill in their texts during printing from sums in the same band. Layout
 * and handlers meet only through the element names, so the constants and the "sum" names must
 * agree with those the list report creates.
 */
#include "people/workrows/WorkerListReport.h"

#include "people/workrows/WorkRowsList.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/FilteredListPrint.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace people::workrows {

namespace {

const QString workerFooter = u"GroupFooterOsobniCislo"_s;
const QString pointsPercent = u"varBodyProcenta"_s;
const QString productivity = u"varProduktivita"_s;
const QString productiveHours = u"sumProduktivniHodiny"_s;

// The number follows the default locale: 87.5 becomes "87,50 %" where the decimal sign is a comma.
QString percentText(double value)
{
    return QLocale().toString(value, 'f', 2) + u" %"_s;
}

// A layout may lack the element, so its presence is tested before it is read and a missing sum
// counts as 0.
double valueOf(reporting::BandPrint &band, const QString &element)
{
    return band.band().element(element) ? band.element(element).value.toDouble() : 0.0;
}

void addFigures(reporting::ReportLayout &layout)
{
    using namespace reporting::elements;
    for (reporting::ReportGroup &group : layout.groups) {
        if (group.footer.name != workerFooter)
            continue;
        const reporting::ReportElement *reached =
            group.footer.element(u"sum"_s + workerFooter + u"DosBodu"_s);
        if (!reached)
            continue;
        const double top = group.footer.height;
        // The place is copied before anything is appended, because push_back can move the elements
        // and leave the pointer dangling. The new line starts at the band's old height, right
        // under the points sum.
        QRectF at = reached->rect;
        at.moveTop(top);
        group.footer.elements.push_back(
            label(u"lbl"_s + pointsPercent,
                  QCoreApplication::translate("people::TfrmEvidUdrPrac", "Dosaženo %"),
                  QRectF(std::max(at.left() - 30, 0.0), top, 29, 5), true));
        reporting::ReportElement percent = label(pointsPercent, {}, at, true);
        percent.alignment = Qt::AlignRight | Qt::AlignVCenter;
        group.footer.elements.push_back(percent);
        group.footer.height += 5.5;
    }
    reporting::ReportBand &summary = layout.summary;
    const reporting::ReportElement *hours = summary.element(u"sumSummary"_s);
    if (!hours)
        return;
    // Copying the total of hours keeps its way of summing; only the name and field change. It
    // stays hidden, as it serves only to give the productivity handler its value.
    reporting::ReportElement productive = *hours;
    productive.name = productiveHours;
    productive.field = u"ProduktivniHodinyCalc"_s;
    productive.visible = false;
    const double top = summary.height;
    QRectF at = hours->rect;
    at.moveTop(top);
    summary.elements.push_back(productive);
    summary.elements.push_back(
        label(u"lblProduktivita"_s,
              QCoreApplication::translate("people::TfrmEvidUdrPrac", "Produktivita údržby :"),
              QRectF(std::max(at.left() - 45, 0.0), top, 44, 5), true));
    reporting::ReportElement share = label(productivity, {}, at, true);
    share.alignment = Qt::AlignRight | Qt::AlignVCenter;
    summary.elements.push_back(share);
    summary.height += 5.5;
}

} // namespace

reporting::Report &workerListReport(reporting::ReportingServices &services,
                                    core::data::Dataset &list, const QString &caption)
{
    reporting::Report &report =
        reporting::filteredListReport(services, list, listPrintKey, caption, listPrintColumns(),
                                      QPageLayout::Landscape, listPrintTotals(), addFigures);
    report.events.beforeElement.insert(
        pointsPercent, [](reporting::BandPrint &band, reporting::ElementPrint &element) {
            // 45 points of 60 print as 75.00 in percent. With no possible points the figure is 0,
            // which avoids a division by zero.
            const double most = valueOf(band, u"sum"_s + workerFooter + u"MaxBodu"_s);
            const double reached = valueOf(band, u"sum"_s + workerFooter + u"DosBodu"_s);
            element.text = percentText(most > 0 ? reached / most * 100 : 0);
        });
    report.events.beforeElement.insert(
        productivity, [](reporting::BandPrint &band, reporting::ElementPrint &element) {
            const double all = valueOf(band, u"sumSummary"_s);
            // Without hours there is no share to state, so the figure is hidden, whereas the
            // points percentage prints 0.
            element.visible = all > 0;
            element.text =
                all > 0 ? percentText(valueOf(band, productiveHours) / all * 100) : QString();
        });
    return report;
}

} // namespace people::workrows
