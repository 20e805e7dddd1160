#pragma once

#include "admin/users/TabRights.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QTabWidget;
class QToolButton;

namespace admin::users {

// "Právo na záložky": one user's rights to the tabs of the machine card and of
// the performed-maintenance screens, each with a preview of the tabs as the
// user will see them. Every click is stored at once.
class TfrmZalozkyRights : public QDialog
{
    Q_OBJECT

public:
    TfrmZalozkyRights(core::db::Connection &connection, core::Prompt &prompt, int kodUis,
                      bool czech, QWidget *owner = nullptr);

    TabRights &rights() { return m_rights; }
    QCheckBox *cardBox(int index) const { return m_cardBoxes.at(size_t(index)); }
    QCheckBox *maintenanceBox(int position) const
    {
        return m_maintenanceBoxes.at(size_t(position - 1));
    }
    QToolButton *hideButton(int position) const { return m_hideButtons.at(size_t(position - 2)); }
    QTabWidget *cardPreview() const { return m_cardPreview; }
    QTabWidget *registerPreview() const { return m_registerPreview; }
    QTabWidget *entryPreview() const { return m_entryPreview; }

private:
    QWidget *buildCardPage();
    QWidget *buildMaintenancePage();
    void NahledZalozekStroje();
    void NahledZalozekUdrzby();

    core::Prompt &m_prompt;
    TabRights m_rights;
    bool m_czech;
    QTabWidget *m_pages = nullptr;
    std::vector<QCheckBox *> m_cardBoxes;
    std::vector<QCheckBox *> m_maintenanceBoxes;
    std::vector<QToolButton *> m_hideButtons;
    QTabWidget *m_cardPreview = nullptr;
    QTabWidget *m_registerPreview = nullptr;
    QTabWidget *m_entryPreview = nullptr;
};

} // namespace admin::users
