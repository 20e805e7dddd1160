#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace jobs::forms {

// "Typy operací": the operation types with the workers and the machines of
// the current one below.
class TfrmTypyOperaci : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmTypyOperaci(core::AppContext &context, const core::ScreenRegistry &screens,
                    QWidget *owner = nullptr);
    void accept() override;
    // "neukončené ZakOp": the operations register on the unfinished
    // operations of the current type.
    void showUnfinished();

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
};

// "Číselník - rozborové Typy zakázek": analysis types 1 (the list) and 2.
class TfrmRozbTypZak : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmRozbTypZak(core::AppContext &context, QWidget *owner = nullptr);
    void accept() override;

private:
    core::AppContext &m_context;
};

// The job code lists in the registry: the job states, the operation types,
// the analysis types of jobs and of sub-assemblies.
void registerJobCodeLists(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace jobs::forms
