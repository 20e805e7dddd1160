#pragma once

#include "admin/users/MenuRightsEditor.h"

#include <QDialog>
#include <QHash>
#include <QIcon>

class QAction;
class QMenuBar;

namespace core {
class Prompt;
}

namespace admin::users {

// "MainMenu Rights": a mirror of the main menu in which every item carries a
// tick; the administrator ticks and unticks the items one user may use. The
// ticks are stored when the window closes; there is no cancel.
class TfrmMainMenu : public QDialog
{
    Q_OBJECT

public:
    TfrmMainMenu(core::db::Connection &connection, core::Prompt &prompt, int kodUis, int typUis,
                 const QString &fullName, QWidget *owner = nullptr);

    MenuRightsEditor &rights() { return m_rights; }
    QMenuBar *mirror() const { return m_bar; }
    QAction *itemAction(const QString &name) const { return m_actions.value(name.toLower()); }

protected:
    void done(int result) override;

private:
    void showTick(QAction *action, bool ticked);

    core::Prompt &m_prompt;
    MenuRightsEditor m_rights;
    QMenuBar *m_bar = nullptr;
    QIcon m_mark;
    QHash<QString, QAction *> m_actions;
    bool m_stored = false;
};

} // namespace admin::users
