/*
 * Prints the saved filters of UISFiltr as a list grouped by user. The built-in layout is handed to
 * the stored report as a function, while print() opens a fresh dataset, lends it to the report for
 * one job and takes it back. The column aliases in the SQL must match the field names in the
 * layout, because the elements find their data by those names.
 */
#include "admin/users/forms/SavedFilterPrint.h"

#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {


} // namespace

reporting::ReportLayout SavedFilterPrint::savedFiltersLayout()
{
    using reporting::ElementKind;
    using reporting::ReportElement;
    reporting::ReportLayout layout = reporting::ListLayout::build(
        SavedFilterPrint::key, tr("Uživatelské filtry"),
        {{u"File"_s, tr("Soubor"), 30, {}},
         {u"Cis"_s, tr("č."), 12, {}},
         {u"Popis"_s, tr("Popis"), 60, {}},
         {u"Filter"_s, tr("Definice"), 100, {}},
         {u"Podminka"_s, QString(), 60, {}}},
        {QPageLayout::Landscape, false, false});
    layout.page.marginLeft = layout.page.marginRight = layout.page.marginTop =
        layout.page.marginBottom = 6.35;
    // The definition and the condition can be long texts, so their elements are switched from the
    // list's kind to memo.
    for (ReportElement &e : layout.detail.elements)
        if (e.field == u"Filter"_s || e.field == u"Podminka"_s)
            e.kind = ElementKind::Memo;
    reporting::ReportGroup user;
    user.name = u"grpUser"_s;
    user.field = u"UserCode"_s;
    user.header.name = u"GroupHeaderUser"_s;
    user.header.height = 7;
    // Running left edge of the group header. Each field is 1 narrower than its step, which leaves
    // a gap: UserCode starts at 0 and is 14 wide, JmenoUISLookUp starts at 15 and is 34 wide,
    // CeleJmenoLookUp starts at 50.
    double x = 0;
    for (const auto &[field, width] :
         {std::pair{u"UserCode"_s, 15.0}, {u"JmenoUISLookUp"_s, 35.0},
          {u"CeleJmenoLookUp"_s, 60.0}, {u"VlNazevTypUISLookUp"_s, 40.0},
          {u"GroupLookUp"_s, 30.0}}) {
        ReportElement e;
        e.kind = ElementKind::Field;
        e.name = u"fldGrp"_s + field;
        e.field = field;
        e.rect = QRectF(x, 1, width - 1, 5);
        e.font.bold = true;
        user.header.elements.push_back(e);
        x += width;
    }
    layout.groups.push_back(user);
    return layout;
}

SavedFilterPrint::SavedFilterPrint(reporting::ReportingServices &services,
                                   core::db::Connection &connection)
    : m_report(services, key, &SavedFilterPrint::savedFiltersLayout)
    , m_connection(connection)
{
}

void SavedFilterPrint::print()
{
    // User, File and Group are reserved words in SQL, so the dialect has to quote them in its own
    // way.
    const core::db::Dialect &dialect = m_connection.dialect();
    const QString user = dialect.identifier(u"User"_s);
    const QString file = dialect.identifier(u"File"_s);
    core::data::QueryDataset rows(m_connection);
    // The left joins keep filters whose user or user type no longer exists. Ordering by user first
    // is what keeps a user's filters together, so that the group on UserCode starts once per user.
    rows.setSql(u"SELECT f."_s + user + u" AS UserCode, f."_s + file
                + u" AS File, f.Cis, f.Popis, f.Filter, f.Podminka, u.JMENOUIS AS "
                  u"JmenoUISLookUp, u.CELEJMENO AS CeleJmenoLookUp, u."_s
                + dialect.identifier(u"Group"_s)
                + u" AS GroupLookUp, r.Nazev AS VlNazevTypUISLookUp FROM UISFiltr f LEFT JOIN Uis "
                  u"u ON u.KODUIS = f."_s
                + user + u" LEFT JOIN Rights r ON r.TYPUIS = u.TypUIS ORDER BY f."_s + user
                + u", f."_s + file + u", f.Cis"_s);
    rows.open();
    reporting::Report &printed = m_report.report();
    reporting::DatasetReportData data(rows);
    printed.setData(&data);
    // The report outlives this call, but data and rows are locals. Declared after them, the guard
    // is destroyed before them and detaches the report even if printing throws.
    const auto putBack = qScopeGuard([&printed] { printed.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &printed;
    m_report.services().print(job);
}

} // namespace admin::users
