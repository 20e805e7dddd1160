/*
 * Builds the parts of printing and passes the callers' requests on to them. The parts share one
 * PrintState owned by the caller, through which the chosen period and the print file names travel.
 * List prints find or register a report under its key, lend it the dataset and go through print()
 * to the print sequence, which ends in the current output.
 */
#include "reporting/forms/ReportingServices.h"

#include "core/data/DataContext.h"
#include "core/modules/TDM.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/forms/ReportPreview.h"
#include "reporting/forms/TfrmDesigner.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "reporting/forms/TfrmVyberTemplate.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/UserPeriod.h"

#include <utility>

namespace reporting {

// Members are built in the order the header declares them, not the order written here. m_output
// needs m_preview, m_designers needs m_templates, m_tisky needs both, and m_sequence takes
// references to several of them, so it stays last.
ReportingServices::ReportingServices(core::modules::TDM &dm, PrintState &state,
                                     FilterCaptions &captions, const core::Clock &clock,
                                     QWidget *mainWindow)
    : m_dm(dm)
    , m_state(state)
    , m_captions(captions)
    , m_paramTiskUi(std::make_unique<TfrmParamTisk>(mainWindow))
    , m_pickerUi(std::make_unique<TemplatePickerWindows>(dm.context().prompt, mainWindow))
    , m_preview(std::make_unique<ReportPreview>(state, dm.context().prompt, mainWindow))
    , m_output(m_preview.get())
    , m_paramTisk(state, captions, dm.context().filterCompiler, clock, dm.context().prompt)
    , m_templates(dm, state, *m_pickerUi)
    , m_designers(
          std::make_unique<DesignerWindows>(m_templates, state, dm.context().prompt, mainWindow))
    , m_tisky(state, captions, m_templates, *m_designers)
    , m_sequence(m_paramTisk, *m_paramTiskUi, m_templates, *m_output, dm.context().filterCompiler,
                 clock)
{
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
ReportingServices::~ReportingServices() = default;

void ReportingServices::setUser(int kodUis)
{
    // The assignment destroys the previous user's object, so m_paramTisk must get the new pointer
    // straight after. The member is declared before m_paramTisk and therefore outlives it.
    m_userPeriod = std::make_unique<UserPeriod>(m_dm.context(), kodUis);
    m_paramTisk.setUserPeriod(m_userPeriod.get());
}

void ReportingServices::setOutput(ReportOutput *output)
{
    // Null brings back the own preview. A given output stays the caller's and must live as long as
    // it is set. The sequence was built with the earlier output, so it has to be told separately.
    m_output = output ? output : m_preview.get();
    m_sequence.setOutput(*m_output);
}

QString ReportingServices::takePrintFile()
{
    // Reading also empties the value: a second call without a print in between returns an empty
    // string.
    return std::exchange(m_state.printFile, QString());
}

QString ReportingServices::reportPrintFile() const
{
    return m_state.reportPrintFile;
}

void ReportingServices::setReportPrintFile(const QString &file)
{
    m_state.reportPrintFile = file;
}

void ReportingServices::setPdfFileNamer(std::function<QString(const Report &)> namer)
{
    m_preview->setFileNamer(std::move(namer));
}

void ReportingServices::setPickerDoubleClickBlocked(std::function<bool()> blocked)
{
    m_pickerUi->setDoubleClickBlocked(std::move(blocked));
}

bool ReportingServices::print(const PrintJob &job)
{
    return m_sequence.print(job);
}

std::optional<std::pair<QDate, QDate>> ReportingServices::choosePeriod(const QString &action)
{
    // Cleared first, so that a dialog closed without a choice gives no period instead of the one
    // from an earlier print.
    m_state.DatumTiskOd = {};
    m_state.DatumTiskDo = {};
    m_paramTisk.ParamTiskTlacFalse();
    m_paramTisk.showButton(action);
    m_paramTiskUi->showModal(m_paramTisk);
    return chosenPeriod();
}

std::optional<std::pair<QDate, QDate>> ReportingServices::chosenPeriod() const
{
    // An invalid start stands for the whole time. Otherwise the times of day are dropped: 1 March
    // 06:00 to 31 March 05:59 comes back as 1 March to 31 March.
    if (!m_state.DatumTiskOd.isValid())
        return std::nullopt;
    return std::pair{m_state.DatumTiskOd.date(), m_state.DatumTiskDo.date()};
}

void ReportingServices::printList(core::data::Dataset &dataset, const QString &key,
                                  const QString &caption, const std::vector<ListColumn> &columns,
                                  const ListLayout::Options &options)
{
    printListLayout(dataset, key, caption,
                    [&] { return ListLayout::build(key, caption, columns, options); });
}

void ReportingServices::printListLayout(core::data::Dataset &dataset, const QString &key,
                                        const QString &caption,
                                        const std::function<ReportLayout()> &builtIn)
{
    Report *report = m_tisky.reportForKey(key);
    // builtIn is called only for a key not yet registered. Later prints reuse that layout, so one
    // key must stand for one set of columns.
    if (!report)
        report = &m_tisky.registerReport(key, builtIn());
    // Lives only in this call, while the report stays registered. The report's pointer to it is
    // therefore taken back after the print.
    DatasetReportData data(dataset);
    report->setData(&data);
    PrintJob job;
    job.report = report;
    job.lists = {&dataset};
    // The heading of this print, not the one the layout was first built with.
    job.title = caption;
    print(job);
    report->setData(nullptr);
}

} // namespace reporting
