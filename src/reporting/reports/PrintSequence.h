#pragma once

#include <QDateTime>

#include <optional>
#include <utility>

#include "core/data/FilterExpression.h"

#include <QString>

#include <functional>
#include <vector>

namespace core {
class Clock;
}

namespace reporting {

class ParamTisk;
class ParamTiskUi;
class Report;
class ReportOutput;
class TemplateStore;

// One print of a report, as its menu command describes it.
struct PrintJob
{
    Report *report = nullptr;
    QString title;            // the title label's text for this print; empty: the layout's
    QString action;           // the print dialog's button; empty: a report without a period
    bool forcePeriod = false; // "od-do" only, the choice disabled
    bool withTimes = false;   // the date-and-time edits
    // Lists whose filter and order the print changes, filtered through the
    // data modules' compiler; put back afterwards.
    std::vector<core::data::Dataset *> lists;
    std::function<void()> setIndex; // the report's sort order, before printing
    std::function<void()> restore;  // further restore steps (the record filters)
    bool storedLayouts = true;      // the report keeps users' layouts under its key
    bool wholeTime = false;         // without the dialog: no period (a list printed as filtered)
    // Closing the dialog without its button prints nothing and puts nothing
    // back (the dialog changed nothing).
    bool cancelable = false;
    // Given: the action's button is pressed with this period without showing
    // the dialog (a screen that knows its period); the dialog's own dates stay.
    std::optional<std::pair<QDateTime, QDateTime>> period;
};

// The standard print sequence: period dialog with the report's one button,
// sort order, the user's stored layout, preview, then everything the print
// changed put back, also after an error. The dialog cancels only the prints
// that ask for it (PrintJob::cancelable).
class PrintSequence
{
public:
    PrintSequence(ParamTisk &dialog, ParamTiskUi &dialogUi, TemplateStore &templates,
                  ReportOutput &output, core::data::FilterCompiler base, const core::Clock &clock);

    // False when the dialog was closed on a cancelable print.
    bool print(const PrintJob &job);
    void setOutput(ReportOutput &output) { m_output = &output; }

private:
    ParamTisk &m_dialog;
    ParamTiskUi &m_dialogUi;
    TemplateStore &m_templates;
    ReportOutput *m_output;
    core::data::FilterCompiler m_base;
    const core::Clock &m_clock;
};

} // namespace reporting
