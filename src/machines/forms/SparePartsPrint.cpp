#include "machines/forms/SparePartsPrint.h"

#include "core/data/Dataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The rows of one material group.
class GroupRows final : public reporting::ReportData
{
public:
    GroupRows(core::data::Dataset &parts, QString group)
        : m_rows(parts)
        , m_group(std::move(group))
    {
    }

    void first() override
    {
        m_rows.first();
        skip();
    }
    void next() override
    {
        m_rows.next();
        skip();
    }
    bool eof() const override { return m_rows.eof(); }
    int row() const override { return m_rows.row(); }
    void seek(int row) override { m_rows.seek(row); }
    QVariant value(const QString &field) const override { return m_rows.value(field); }
    QString displayText(const QString &field, const QString &format) const override
    {
        return m_rows.displayText(field, format);
    }

private:
    void skip()
    {
        while (!m_rows.eof()
               && m_rows.value(u"SkupMatLookUp"_s).toString().compare(m_group, Qt::CaseInsensitive)
                   != 0)
            m_rows.next();
    }

    reporting::DatasetReportData m_rows;
    QString m_group;
};

} // namespace

SparePartsPrint::SparePartsPrint(reporting::ReportingServices &services)
    : m_services(services)
{
}

reporting::Report &SparePartsPrint::report(const QString &reportKey)
{
    if (reporting::Report *known = m_services.frmTisky().reportForKey(reportKey))
        return *known;
    const bool group = reportKey == groupKey;
    const auto column = [](const QString &field, const QString &heading, double width) {
        reporting::ListColumn c;
        c.field = field;
        c.heading = heading;
        c.width = width;
        return c;
    };
    std::vector<reporting::ListColumn> columns{
        column(u"EvidCisloStroje"_s, tr("Evidenční číslo"), 25),
        column(u"EvidCislo"_s, tr("Kód materiálu"), 30), column(u"Nazev"_s, tr("Název"), 60),
        column(u"KodModul"_s, tr("Modul"), 20), column(u"Potreba"_s, tr("Potřeba"), 18)};
    if (!group)
        columns.push_back(column(u"SkupMatLookUp"_s, tr("Skupina"), 20));
    reporting::ReportLayout list = reporting::ListLayout::build(
        reportKey, group ? tr("Náhradní díly - skupina") : tr("Náhradní díly"), columns);
    return m_services.frmTisky().registerReport(reportKey, std::move(list));
}

void SparePartsPrint::print(core::data::Dataset &parts, const QString &heading)
{
    reporting::Report &list = report(key);
    reporting::DatasetReportData data(parts);
    list.setData(&data);
    const auto putBack = qScopeGuard([&list] { list.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &list;
    job.title = tr("Náhradní díly") + u" - "_s + heading;
    job.lists = {&parts};
    m_services.print(job);
}

void SparePartsPrint::printGroup(core::data::Dataset &parts, const QString &group,
                                 const QString &heading)
{
    reporting::Report &list = report(groupKey);
    GroupRows data(parts, group);
    list.setData(&data);
    const auto putBack = qScopeGuard([&list] { list.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &list;
    job.title = tr("Náhradní díly - skupina :") + u' ' + group + u" - "_s + heading;
    job.lists = {&parts};
    job.storedLayouts = false;
    m_services.print(job);
}

void SparePartsPrint::editTemplate()
{
    report(key);
    m_services.frmTisky().editTemplate(key);
}

void SparePartsPrint::resetTemplate()
{
    m_services.templates().resetTemplate(key);
}

} // namespace machines
