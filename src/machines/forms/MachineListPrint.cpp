/*
 * Prints rows of machine number and name as a landscape report. The report is laid out once and
 * registered under its key, so later prints reuse it and just lend it new data. The rows are
 * wrapped in a small reader, attached to the report for the length of one print and detached
 * again, because the report outlives them.
 */
#include "machines/forms/MachineListPrint.h"

#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/engine/ReportData.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The order ties names to positions: a field's index here is the column read from each row, so
// EvidCislo is text 0 and Nazev is text 1.
const QStringList fields{u"EvidCislo"_s, u"Nazev"_s};

// The rows of the screen's list as the report reads them.
class RowsData final : public reporting::ReportData
{
public:
    // Keeps a reference and no copy, so the list must outlive this reader.
    explicit RowsData(const QList<QStringList> &rows)
        : m_rows(rows)
    {
    }

    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row >= m_rows.size(); }
    int row() const override { return m_row; }
    void seek(int row) override { m_row = row; }
    QVariant value(const QString &field) const override { return displayText(field, {}); }
    QString displayText(const QString &field, const QString &) const override
    {
        // An unknown field gives -1 and so an empty text, as does a position past the last row. A
        // row that is too short also yields an empty text, since QList::value falls back to a
        // default.
        const int column = int(fields.indexOf(field));
        return eof() || column < 0 ? QString() : m_rows[m_row].value(column);
    }

private:
    const QList<QStringList> &m_rows;
    int m_row = 0;
};

} // namespace

MachineListPrint::MachineListPrint(reporting::ReportingServices &services)
    : m_services(services)
{
}

// Looks for the report first, because it stays registered between prints; the layout is built just
// when the key is not yet known.
reporting::Report &MachineListPrint::report()
{
    if (reporting::Report *known = m_services.frmTisky().reportForKey(key))
        return *known;
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    return m_services.frmTisky().registerReport(
        key,
        reporting::ListLayout::build(
            key, tr("Stroje v hierarchii"),
            {{fields[0], tr("Evidenční číslo"), 50}, {fields[1], tr("Název"), 150}}, options));
}

void MachineListPrint::print(const QString &caption, const QList<QStringList> &rows)
{
    // For the caption "Linka" and 12 rows the title reads "Stroje v hierarchii   Linka   CELKEM
    // STROJŮ : 12".
    printTitled(tr("Stroje v hierarchii") + u"   "_s + caption + u"   "_s + tr("CELKEM STROJŮ :")
                    + u' ' + QString::number(rows.size()),
                rows);
}

void MachineListPrint::printTitled(const QString &title, const QList<QStringList> &rows)
{
    reporting::Report &machines = report();
    RowsData data(rows);
    machines.setData(&data);
    // Declared after data, so the report is detached before data is destroyed, also when printing
    // throws. The services must be done with the rows when print returns.
    const auto putBack = qScopeGuard([&machines] { machines.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &machines;
    job.title = title;
    m_services.print(job);
}

} // namespace machines
