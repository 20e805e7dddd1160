#pragma once

#include "admin/users/UserParameters.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QSettings;
class QTabWidget;

namespace core {
class Prompt;
class ScreenRegistry;
} // namespace core
namespace core::data {
class DataModules;
}

namespace admin::users {

class SessionControls;
class UserParamTabs;

// "Uživatelské parametry ": the logged user edits his own parameters. OK
// saves and applies them; any other way out cancels what waits for OK.
class TfrmParamUIS : public QDialog
{
    Q_OBJECT

public:
    TfrmParamUIS(core::data::Dataset &row, std::unique_ptr<SessionControls> session,
                 core::data::DataModules &modules, const core::ScreenRegistry &screens,
                 core::Prompt &prompt, QSettings &registry, QWidget *parent = nullptr);
    ~TfrmParamUIS() override;

    OwnParameters &rules() { return m_rules; }
    UserParamTabs &tabs() const { return *m_tabs; }

protected:
    void done(int result) override;

private:
    std::unique_ptr<SessionControls> m_session;
    OwnParameters m_rules;
    core::Prompt &m_prompt;
    QTabWidget *m_tabWidget = nullptr;
    UserParamTabs *m_tabs = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace admin::users
