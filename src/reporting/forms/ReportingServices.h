#pragma once

#include "core/app/AppContext.h"
#include <QDate>

#include <optional>
#include <utility>

#include "reporting/engine/ListLayout.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <functional>
#include <memory>

class QWidget;

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::modules {
class TDM;
}
namespace core::data {
class Dataset;
}

namespace reporting {

struct FilterCaptions;
struct PrintState;
class ReportPreview;
class DesignerWindows;
class TfrmParamTisk;
class TemplatePickerWindows;
class UserPeriod;

// Printing as the main window offers it to every screen: the print dialog,
// the report form, the stored layouts with their picker and designers, the
// preview. Created once the data modules exist, again after they are rebuilt.
class ReportingServices
{
public:
    ReportingServices(core::modules::TDM &dm, PrintState &state, FilterCaptions &captions,
                      const core::Clock &clock, QWidget *mainWindow);
    ~ReportingServices();

    // The logged user, whose print period the dialog keeps.
    void setUser(int kodUis);

    ParamTisk &frmParamTisk() { return m_paramTisk; }
    // The lists' current filter texts the prints read (AktFiltrPlan, ...).
    FilterCaptions &filterCaptions() { return m_captions; }
    TfrmTisky &frmTisky() { return m_tisky; }
    // The period the prints show (DatumTiskOd/Do) and the chosen layout.
    const PrintState &printState() const { return m_state; }
    // The file the last print was saved to, forgotten here: empty when it
    // went to the screen or the printer only.
    QString takePrintFile();
    // The program's last print file (PrintState::reportPrintFile).
    QString reportPrintFile() const;
    void setReportPrintFile(const QString &file);
    TemplateStore &templates() { return m_templates; }
    // Where prints go; the preview unless replaced (mail senders, tests).
    void setOutput(ReportOutput *output);
    // Names the file the preview saves a PDF to (instead of asking).
    void setPdfFileNamer(std::function<QString(const Report &)> namer);

    // The picker ignores double clicks while this answers true.
    void setPickerDoubleClickBlocked(std::function<bool()> blocked);

    // Runs the standard print sequence; false when a cancelable print's
    // dialog was closed.
    bool print(const PrintJob &job);
    // The print dialog alone with one of its buttons, for a caller that uses
    // the period itself (an export, say): the period chosen; none for the
    // whole time or when the dialog was closed.
    std::optional<std::pair<QDate, QDate>> choosePeriod(const QString &action);
    // The period the dialog was last left with through a button; none for the
    // whole time.
    std::optional<std::pair<QDate, QDate>> chosenPeriod() const;
    // Prints the rows of a dataset as a list with a heading: the built-in
    // layout of the key (users may store their own), a preview first. The
    // dataset's filter, order and record are as before afterwards.
    void printList(core::data::Dataset &dataset, const QString &key, const QString &caption,
                   const std::vector<ListColumn> &columns, const ListLayout::Options &options = {});
    // The same with a built-in layout the caller makes, when the key has none yet.
    void printListLayout(core::data::Dataset &dataset, const QString &key, const QString &caption,
                         const std::function<ReportLayout()> &builtIn);

private:
    core::modules::TDM &m_dm;
    PrintState &m_state;
    FilterCaptions &m_captions;
    std::unique_ptr<TfrmParamTisk> m_paramTiskUi;
    std::unique_ptr<TemplatePickerWindows> m_pickerUi;
    std::unique_ptr<ReportPreview> m_preview;
    ReportOutput *m_output;
    std::unique_ptr<UserPeriod> m_userPeriod;
    ParamTisk m_paramTisk;
    TemplateStore m_templates;
    std::unique_ptr<DesignerWindows> m_designers;
    TfrmTisky m_tisky;
    PrintSequence m_sequence;
};

// The program's printing, as the context holds it; none while the data
// modules are rebuilt.
inline ReportingServices *printsOf(const core::AppContext &context)
{
    return context.services.get<ReportingServices>();
}

} // namespace reporting
