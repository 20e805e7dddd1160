#pragma once

#include <functional>

namespace core::data {
class DataModules;
}

namespace reporting {

struct FilterCaptions;
class ParamTisk;
struct PrintJob;
class TemplateStore;
class TfrmTisky;

// What the print commands of the main menu work with: the data modules whose
// lists they print, the report form, the print dialog, the stored layouts,
// the lists' filter texts and the standard print sequence (false when a
// cancelable print's dialog was closed).
struct ReportCommandContext
{
    core::data::DataModules &modules;
    TfrmTisky &frmTisky;
    ParamTisk &frmParamTisk;
    TemplateStore &templates;
    FilterCaptions &captions;
    std::function<bool(const PrintJob &)> print;
};

} // namespace reporting
