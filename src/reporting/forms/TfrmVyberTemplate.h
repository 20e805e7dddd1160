#pragma once

#include "reporting/reports/TemplatePicker.h"

#include <QDialog>

#include <functional>

class QMenu;
class QPushButton;
class QTableView;

namespace core {
class Prompt;
}

namespace reporting {

// "Templates": the stored layouts of a report by name, the description
// editable; OK (or a double click) takes the current one; administrators may
// delete from the context menu.
class TfrmVyberTemplate : public QDialog, public TemplatePickerUi
{
    Q_OBJECT

public:
    TfrmVyberTemplate(core::Prompt &prompt, QWidget *parent = nullptr);

    bool pick(TemplatePicker &picker) override;
    // While it answers true (a code list opened from the main menu is
    // shown), a double click in the grid does nothing.
    void setDoubleClickBlocked(std::function<bool()> blocked) { m_doubleClickBlocked = std::move(blocked); }

    QTableView *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }

private:
    void showMenu(const QPoint &at);

    core::Prompt &m_prompt;
    TemplatePicker *m_picker = nullptr;
    QTableView *m_grid;
    QPushButton *m_ok;
    std::function<bool()> m_doubleClickBlocked;
};

} // namespace reporting
