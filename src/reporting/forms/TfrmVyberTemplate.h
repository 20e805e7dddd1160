#pragma once

#include "reporting/reports/TemplatePicker.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace core {
class Prompt;
}
namespace ui::forms {
class DatasetGrid;
}

namespace reporting {

// "Templates": the stored layouts of a report by name (bold, fixed), the
// description editable; OK (or a double click) takes the current one;
// administrators may delete from the context menu. Lives for one choice.
class TfrmVyberTemplate : public QDialog
{
    Q_OBJECT

public:
    TfrmVyberTemplate(TemplatePicker &picker, core::Prompt &prompt, QWidget *parent = nullptr);

    // While it answers true (a code list opened from the main menu is
    // shown), a double click in the grid does nothing.
    void setDoubleClickBlocked(std::function<bool()> blocked)
    {
        m_doubleClickBlocked = std::move(blocked);
    }

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }

private:
    void showMenu(const QPoint &at);
    void ok();

    TemplatePicker &m_picker;
    ui::forms::DatasetGrid *m_grid;
    QPushButton *m_ok;
    std::function<bool()> m_doubleClickBlocked;
};

// The picker's window for each choice of a stored layout.
class TemplatePickerWindows final : public TemplatePickerUi
{
public:
    TemplatePickerWindows(core::Prompt &prompt, QWidget *parent);
    bool pick(TemplatePicker &picker) override;
    void setDoubleClickBlocked(std::function<bool()> blocked)
    {
        m_doubleClickBlocked = std::move(blocked);
    }

private:
    core::Prompt &m_prompt;
    QWidget *m_parent;
    std::function<bool()> m_doubleClickBlocked;
};

} // namespace reporting
