/*
 * Prints one approver's approved order prices, grouped by series and then by supplier. report()
 * takes the report stored under the key or builds and registers it; print() then asks for the
 * period, runs the query and lends the report its rows and the handlers that fill in the title.
 * The report stays registered after the call, while the rows and captured texts are locals of
 * print(), so they are taken off it before print() returns.
 */
#include "purchasing/forms/ApprovedSumsPrint.h"

#include "core/data/QueryDataset.h"
#include "purchasing/forms/PrintElement.h"
#include "core/db/Connection.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TfrmTisky.h"

#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The layout and the handlers in print() both find the label by this name.
const QString approverElement = u"lblSchvalil"_s;
const QString money = u",#.00"_s;

} // namespace

ApprovedSumsPrint::ApprovedSumsPrint(core::db::Connection &connection,
                                     reporting::ReportingServices &services)
    : m_connection(connection)
    , m_services(services)
{
}

reporting::Report &ApprovedSumsPrint::report()
{
    // A report already stored under the key is used as it is, so the layout built below has no
    // effect on it.
    if (reporting::Report *stored = m_services.frmTisky().reportForKey(key))
        return *stored;
    using reporting::ElementKind;
    reporting::ReportLayout layout =
        reporting::ListLayout::build(key, tr("Suma schválených cen za řadu a dodavatele"),
                                     {{u"Mezera"_s, tr("Dodavatel"), 50, {}},
                                      {u"SchvalenoKc"_s, tr("Suma schválených cen"), 45, money,
                                       Qt::AlignRight | Qt::AlignVCenter},
                                      {u"IDobj"_s, tr("z toho č.obj."), 25, {}},
                                      {u"PCisObj"_s, tr("Podnik.č.obj."), 40, {}}},
                                     {.period = true});
    if (reporting::ReportElement *period = layout.title.element(u"lblObdobi"_s))
        period->text = tr("Datum vystavení :");
    // The label starts at the title's present height, so the height may grow only afterwards. With
    // a title 20 high, the label covers 20 to 25 and the band becomes 26. Its text is left empty
    // here, as print() supplies it for each approver.
    layout.title.elements.push_back(printElement(ElementKind::Label, approverElement, {},
                                                 QRectF(0, layout.title.height, 150, 5), true));
    layout.title.height += 6;

    // A group per series, then per supplier, each with its sum in its footer.
    const auto group = [&layout](const QString &field,
                                 std::vector<reporting::ReportElement> header) {
        reporting::ReportGroup g;
        g.name = u"grp"_s + field;
        g.field = field;
        g.header.name = u"GroupHeader"_s + field;
        g.header.height = 6;
        g.header.elements = std::move(header);
        // The sum is tied to its group by g.name, so the name has to be set before this call. For
        // the field IDrady the names come out as grpIDrady, GroupHeaderIDrady and
        // GroupFooterIDrady.
        g.footer = reporting::ListLayout::sumBand(layout, u"GroupFooter"_s + field, {},
                                                  u"SchvalenoKc"_s, g.name);
        return g;
    };
    // The outer group comes first. The order has to agree with the ORDER BY in print(): rows not
    // sorted by series and supplier would split one supplier into several groups, each with a
    // partial sum.
    layout.groups = {
        group(u"IDrady"_s,
              {printElement(ElementKind::Label, u"lblRada"_s, tr("ř."), QRectF(0, 0, 6, 5), true),
               printElement(ElementKind::Field, u"fldIDrady"_s, u"IDrady"_s, QRectF(6, 0, 14, 5),
                            true),
               printElement(ElementKind::Field, u"fldNazevRady"_s, u"NazevRady"_s,
                            QRectF(20, 0, 100, 5), true)}),
        group(
            u"Partner"_s,
            {printElement(ElementKind::Field, u"fldPartner"_s, u"Partner"_s, QRectF(0, 0, 12, 5)),
             printElement(ElementKind::Field, u"fldVlKod"_s, u"VlKod"_s, QRectF(12, 0, 20, 5)),
             printElement(ElementKind::Field, u"fldNazev"_s, u"Nazev"_s, QRectF(32, 0, 120, 5))})};
    // No group name is passed here, unlike in the group footers, since this sum is for the whole
    // report.
    layout.summary =
        reporting::ListLayout::sumBand(layout, u"Summary"_s, tr("Celkem"), u"SchvalenoKc"_s, {});
    return m_services.frmTisky().registerReport(key, std::move(layout));
}

void ApprovedSumsPrint::print(int approver, const QString &approverName)
{
    reporting::Report &sums = report();
    // An empty result means no limit on the dates: the query gets no date condition and the period
    // elements are hidden.
    const auto period = m_services.choosePeriod(u"btnObecnyVyber"_s);
    QString where = u"s.SchUis = ? AND s.JePlatny = ? AND s.JeSchv = ? AND h.JeSchvaleno = ?"_s;
    // The values follow the question marks in order: the approver and three flags, then the two
    // dates if a period was chosen. A new condition needs its value at the same position.
    QVariantList values{approver, true, true, true};
    if (period) {
        // The issue dates compare with their time, the last day as its midnight.
        where += u" AND s.KdyVyst >= ? AND s.KdyVyst <= ?"_s;
        values << QDateTime(period->first, QTime(0, 0)) << QDateTime(period->second, QTime(0, 0));
    }
    core::data::QueryDataset rows(m_connection, u"rSumaSchvObj"_s);
    // The inner join drops a decision without an order header, while the left joins keep an order
    // whose supplier or series is not in its code list. The aliases are the field names that the
    // layout and the declarations below use.
    rows.setSql(u"SELECT s.IDobj, h.PCisObj, h.Partner, h.IDradyObj AS IDrady, p.KodABRA AS VlKod, "
                u"p.Nazev, h.SchvalenoKc, h.JeSchvaleno, r.Nazev AS NazevRady, '' AS Mezera "
                u"FROM SchvalObj s JOIN ObjH h ON h.CisObj = s.IDobj "
                u"LEFT JOIN Partneri p ON p.Kod = h.Partner "
                u"LEFT JOIN RadyObj r ON r.ID = h.IDradyObj WHERE "_s
                + where + u" ORDER BY h.IDradyObj, h.Partner, s.IDobj"_s);
    rows.setParams(values);
    // The print buffer's fields; money is stored scaled and read as an amount.
    using core::data::FieldType;
    rows.declareField(u"IDobj"_s, FieldType::Integer);
    rows.declareField(u"PCisObj"_s, FieldType::String, 20);
    rows.declareField(u"Partner"_s, FieldType::Integer);
    rows.declareField(u"IDrady"_s, FieldType::Integer);
    rows.declareField(u"VlKod"_s, FieldType::String, 12);
    rows.declareField(u"Nazev"_s, FieldType::String, 80);
    rows.declareField(u"SchvalenoKc"_s, FieldType::Currency);
    rows.declareField(u"JeSchvaleno"_s, FieldType::Boolean);
    rows.declareField(u"NazevRady"_s, FieldType::String, 50);
    rows.declareField(u"Mezera"_s, FieldType::String, 1);
    rows.open();
    const QString approverText =
        tr("Schválil: (") + QString::number(approver) + u") "_s + approverName;
    const QLocale locale;
    const auto date = [&locale](const QDate &d) {
        return locale.toString(d, QLocale::ShortFormat);
    };
    reporting::DatasetReportData data(rows);
    sums.setData(&data);
    // Handlers are keyed by element name and run while the report prints, so the stored layout
    // itself keeps its own text.
    sums.events.beforeElement.insert(
        approverElement, [&approverText](reporting::BandPrint &, reporting::ElementPrint &e) {
            e.text = approverText;
        });
    // The name is captured by value because the loop variable is gone before printing starts;
    // period and date live until print() ends. With no period all five elements are hidden,
    // otherwise varOd shows the first day and varDo the last.
    for (const QString &name : {u"lblObdobi"_s, u"lblOd"_s, u"lblDo"_s, u"varOd"_s, u"varDo"_s})
        sums.events.beforeElement.insert(
            name, [&period, &date, name](reporting::BandPrint &, reporting::ElementPrint &e) {
                e.visible = period.has_value();
                if (period && name == u"varOd")
                    e.text = date(period->first);
                if (period && name == u"varDo")
                    e.text = date(period->second);
            });
    // Declared after the rows, data and texts, so it runs before they are destroyed, also when
    // printing throws. Without it the registered report would keep a pointer to dead data and
    // handlers with dead references.
    const auto putBack = qScopeGuard([&sums] {
        for (const QString &name :
             {approverElement, u"lblObdobi"_s, u"lblOd"_s, u"lblDo"_s, u"varOd"_s, u"varDo"_s})
            sums.events.beforeElement.remove(name);
        sums.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &sums;
    m_services.print(job);
}

} // namespace purchasing
