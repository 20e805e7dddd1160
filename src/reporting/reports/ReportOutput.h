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

// The layout designer's window for one report and key; it saves through the
// template store.
class DesignerUi
{
public:
    virtual ~DesignerUi() = default;
    virtual void open(Report &report, const QString &key) = 0;
};

} // namespace reporting
