#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms
namespace purchasing::approval {
class ApprovalMail;
}

namespace purchasing {

// The order form's tab "Schvalování": the current order's approval rows in
// force, and its menu with "Refresh" and "Zrychlené schválení".
class OrderApprovalTab : public QObject
{
    Q_OBJECT

public:
    // changed: the order's state changed (the form's state display).
    OrderApprovalTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                     const core::ScreenRegistry &screens, approval::ApprovalMail &mail,
                     std::function<void()> changed);
    ~OrderApprovalTab() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QMenu *menu() const { return m_menu; }
    QAction *refreshAction() const { return m_refresh; }
    QAction *quickAction() const { return m_quick; }

    // pmSchvalovaniPopup: which items the current order offers.
    void pmSchvalovaniPopup();
    void RefreshClick();
    void ZrychleneSchvaleniClick();

private:
    qint64 currentOrder() const;
    int user() const;

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    approval::ApprovalMail &m_mail;
    std::function<void()> m_changed;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_refresh = nullptr;
    QAction *m_quick = nullptr;
    int m_quickLevel = 0;
};

} // namespace purchasing
