#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace ui::forms {
class DatasetGrid;
}

namespace failures {

// "Zakázky (Ludrow)": one customer's jobs (DMdiag.nxCisZak) with the
// activities allowed on the current job (nxCisZakCin), whose "Činnost" is
// picked from the activity list. An editor from the menu; the picker of a
// report's job and activity, where a double click on a job acts as OK.
class TfrmCisZak : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    static const Definition definition;

    TfrmCisZak(core::AppContext &context, const core::ScreenRegistry &screens, bool fromMenu,
               QWidget *owner = nullptr);

    ui::forms::DatasetGrid *activities() const { return m_activities; }
    // The ellipsis of the "Činnost" column: the activity picked from the list.
    void pickActivity();

    void accept() override;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    ui::forms::DatasetGrid *m_activities = nullptr;
};

} // namespace failures
