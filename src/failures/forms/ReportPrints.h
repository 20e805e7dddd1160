#pragma once

#include <QCoreApplication>

#include <vector>

namespace core::data {
class Dataset;
struct Bookmark;
} // namespace core::data
namespace core::db {
class Connection;
}
namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace reporting {
struct ListColumn;
class Report;
class ReportingServices;
} // namespace reporting

namespace failures {

class ReportSummary;

// The print button's menu of the failure-report register: "Aktuální hlášení"
// (the report's layout "Hlaseni", the user's stored layout when he picks one,
// once for the current report or once for each ticked row) and "Seznam
// hlášení" (the list as it is filtered and ordered).
class ReportPrints
{
    Q_DECLARE_TR_FUNCTIONS(failures::ReportPrints)

public:
    static inline const QString listKey = QStringLiteral("SeznamHlas");

    explicit ReportPrints(reporting::ReportingServices &services);

    void selnkmaterilu1Click(core::data::Dataset &reports,
                             const std::vector<core::data::Bookmark> &ticked);
    void Skladovkarta1Click(core::data::Dataset &reports);
    // "Aktuální hlášení - náklady": the current report with the workers,
    // material and invoices of its maintenance (the summary's lists).
    void printCosts(core::data::Dataset &reports, ReportSummary &summary);
    // "Editace vlastní šablony" of a report key (ReportPdf::key, listKey,
    // ReportCostLayout::key): the designer on it, made first when not yet.
    void designLayout(const QString &key);
    // "Nastavit zpět původní šablonu" of a report key: without the right to
    // edit layouts nothing is deleted.
    void resetLayout(const QString &key);
    // The automatic print of a new report: the layout rHlaseni holds, for the
    // report the list stands on, on the named printer without a dialog. False
    // when no printer of that name is installed or the print fails.
    bool printOn(const QString &printer, const core::data::Dataset &reports);
    // "Tisk povolenky": the report's layout the users stored as "Povolenka"
    // (case aside), for the current report; nothing without one. The
    // report's own layout is put back afterwards (the automatic print uses it).
    void btnTiskPovolenkyClick(const core::data::Dataset &reports,
                               const core::db::Connection &connection);

private:
    // The file the print of a report or of the list goes to becomes the
    // program's last print file (empty when it is not written to a file),
    // also when the print fails.
    auto keepPrintFile();

    reporting::Report &reportLayout();
    reporting::Report &listLayout();
    static std::vector<reporting::ListColumn> listColumns();
    reporting::Report &costLayout();

    reporting::ReportingServices &m_services;
};

// The prints for other screens (the machine card's "Hlášení"), so they need
// not know the register's layouts: command "TfrmHlaseniTisk", argument
// "list" for the machine's reports as listed (DMdiag.fftHlaseni) or a report
// number for that report's own print; false when nothing was printed.
void registerReportPrints(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace failures
