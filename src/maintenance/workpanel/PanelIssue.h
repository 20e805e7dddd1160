#pragma once

#include "maintenance/entry/save/RecordIssue.h"

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::workpanel {

// The material of a record a panel finishes, issued from stock by stores
// when the installation issues automatically (Param.AutoVydej): the rows
// grouped by store, those without a store first and the only ones the store
// picker asks for. Every question comes in prepare(), before the end's
// transaction; post() files the documents inside it, so a rollback of the end
// leaves no document.
class PanelIssue
{
public:
    PanelIssue(core::data::DataModules &modules, core::Prompt &prompt);

    // For the record on which TDM::fftUdrzbyAll stands. False: the end stops.
    bool prepare();
    // The number of the last document filed, 0 when none; throws when an
    // issue fails.
    qint64 post();
    // After the commit: the mail of what fell below its minimum.
    void afterCommit();

private:
    core::data::DataModules &m_modules;
    entry::RecordIssue m_issue;
    entry::RecordIssue::Plan m_plan;
};

} // namespace maintenance::workpanel
