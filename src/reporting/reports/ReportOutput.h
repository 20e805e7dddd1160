#pragma once

class QString;

namespace reporting {

class Report;
class ParamTisk;

// Where a print goes: the desktop previews on the screen (printing and saving
// a PDF from there); mail senders and tests write a file.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;
    virtual void preview(const Report &report) = 0;
};

// The print dialog's window: shown modally until its one OK button runs.
class ParamTiskUi
{
public:
    virtual ~ParamTiskUi() = default;
    virtual void showModal(ParamTisk &dialog) = 0;
};

// How a designer starts and ends: on the user's layout chosen for the key,
// asking on closing whether to store it; on the report as it stands (the
// layout last printed), its edits kept for the rest of the run only; or on
// the report's own layout without loading any stored one, asking on closing
// as the first.
enum class DesignerStart { ChosenTemplate, AsItStands, BuiltIn };

// The layout designer's window for one report and key; it saves through the
// template store.
class DesignerUi
{
public:
    virtual ~DesignerUi() = default;
    virtual void open(Report &report, const QString &key, DesignerStart start) = 0;
};

} // namespace reporting
