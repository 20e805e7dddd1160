/*
 * Prints the machine-type list of any of the four levels through one shared report. The built-in
 * layout is written for level 1, and during a print LevelData redirects the code column to the
 * requested level while an event handler rewrites its heading. Both are attached to the registered
 * report just before the job and detached right after it.
 */
#include "machines/forms/MachineTypePrint.h"

#include "core/data/Dataset.h"
#include "reporting/engine/BandPrint.h"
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

// The layout names the code column after the level it was built or designed
// on ("Typ1"); every level's code answers to each of those names.
class LevelData final : public reporting::ReportData
{
public:
    LevelData(core::data::Dataset &list, int level)
        : m_rows(list)
        , m_code(u"Typ"_s + QString::number(level))
    {
    }

    void first() override { m_rows.first(); }
    void next() override { m_rows.next(); }
    bool eof() const override { return m_rows.eof(); }
    int row() const override { return m_rows.row(); }
    void seek(int row) override { m_rows.seek(row); }
    QVariant value(const QString &field) const override { return m_rows.value(mapped(field)); }
    QString displayText(const QString &field, const QString &format) const override
    {
        return m_rows.displayText(mapped(field), format);
    }

private:
    // Any of the four code names leads to the column of the current level, whatever its letter
    // case. With level 3 a layout asking for "Typ1" or "typ2" reads "Typ3", while "Nazev" passes
    // through unchanged.
    QString mapped(const QString &field) const
    {
        static const QStringList codes{u"Typ1"_s, u"Typ2"_s, u"Typ3"_s, u"Typ4"_s};
        return codes.contains(field, Qt::CaseInsensitive) ? m_code : field;
    }

    reporting::DatasetReportData m_rows;
    QString m_code;
};

// Handlers are keyed by element name, so this has to equal the name of the heading above the
// "Typ1" column in the layout.
const QString codeHeading = u"lblSloupec_Typ1"_s;

} // namespace

MachineTypePrint::MachineTypePrint(reporting::ReportingServices &services)
    : m_services(services)
{
}

// The layout is built and registered on the first call; later calls find the report by its key.
reporting::Report &MachineTypePrint::report()
{
    if (reporting::Report *known = m_services.frmTisky().reportForKey(key))
        return *known;
    reporting::ReportLayout list =
        reporting::ListLayout::build(key, tr("Číselník - Typy strojů"),
                                     {{u"Typ1"_s, tr("Typ1"), 30}, {u"Nazev"_s, tr("Název"), 120}});
    // A4 portrait with quarter-inch margins.
    list.page.marginLeft = list.page.marginTop = list.page.marginRight = list.page.marginBottom =
        6.35;
    return m_services.frmTisky().registerReport(key, std::move(list));
}

void MachineTypePrint::print(core::data::Dataset &list, int level)
{
    reporting::Report &types = report();
    LevelData data(list, level);
    types.setData(&data);
    types.events.beforeElement.insert(codeHeading,
                                      [level](reporting::BandPrint &, reporting::ElementPrint &e) {
                                          e.text = tr("Typ%1").arg(level);
                                      });
    // The report stays registered after this call, but data is a local object. Because the guard
    // is declared after data, it runs first and detaches the pointer before data is destroyed.
    const auto putBack = qScopeGuard([&types] {
        types.events.beforeElement.remove(codeHeading);
        types.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &types;
    job.lists = {&list};
    m_services.print(job);
}

void MachineTypePrint::editTemplate()
{
    // Called for its side effect: the report must be registered under the key before its template
    // can be edited.
    report();
    m_services.frmTisky().editTemplate(key);
}

void MachineTypePrint::resetTemplate()
{
    m_services.templates().resetTemplate(key);
}

} // namespace machines
