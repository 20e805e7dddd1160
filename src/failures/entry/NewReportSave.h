#pragma once

#include "failures/entry/EntryInstallations.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures::entry {

// The store of a new failure report and what it sets off. The report row
// (DMdiag.fftHlaseniAll in insert state), the writer's last seen report, the
// machine's flags, the EWO sheet, the tool movement, the login journal, the
// copy for Ludrow and the issue document's link are one transaction: a
// failure leaves none of them and the entry stays as the user typed it. The
// notifications and the automatic print follow the commit; each reports its
// own failure and the next one still runs.
class NewReportSave
{
    Q_DECLARE_TR_FUNCTIONS(failures::entry::NewReportSave)

public:
    // Prints the report on the named printer; false when it is not installed
    // or the print fails.
    using Printer = std::function<bool(const QString &printer)>;

    NewReportSave(core::AppContext &context, EntryInstallations installations);

    // The times of the report and the question "Chcete opravdu uložit …";
    // false on No (the times stay in the unsaved row).
    bool confirm();
    // The report and its rows in one transaction; throws what failed, the
    // entry back in insert state with the user's values.
    void store();
    // After the commit: SMS, pager file, e-mail, automatic print. False when
    // the e-mail found no attachment folder (the steps after it do not run).
    bool notify(const Printer &printer);

    int reportNumber() const { return m_porHlas; }
    // The state a "NASTROJ" report moved its tool to (empty: no movement).
    const QString &toolState() const { return m_toolState; }

    // The copy of the current report into Ludrow (with `Param.Ludrow`).
    static void KopieHlaseniLudrow(core::AppContext &context);
    // The EWO sheet of the current report; without an operator (KdoAna4) its
    // Ana4 is the writer when writerAsOperator.
    static void insertEwoSheet(core::AppContext &context, int porHlas, bool writerAsOperator);
    // Runs one step after the commit: a failure is told and the next step runs.
    static void reported(core::AppContext &context, const std::function<void()> &step);

private:
    core::data::TableDataset &report() const;
    void writeRows();
    void linkStockDocument();
    void restoreEntry(const QVariantMap &typed);

    core::AppContext &m_context;
    EntryInstallations m_installations;
    int m_porHlas = 0;
    QString m_toolState;
};

} // namespace failures::entry
