#pragma once

#include <QObject>

class QMenu;
class QToolButton;
class QWidget;

namespace core {
struct AppContext;
}

namespace failures {

class RepairDropDown;

// The register's "Oprava" (LMDButton3): its menu of repairs from the report
// (PopupMenuStroj, filled by ReportRepairMenu), dropped down as the mouse
// enters when the user wants it so, and its right-click menu
// (PopupMenuOprava) with that switch. Where only one kind of repair is
// written from a report the button writes it alone: no menu, no arrow.
class ReportRepairButton : public QObject
{
    Q_OBJECT

public:
    ReportRepairButton(core::AppContext &context, RepairDropDown &dropDown, QWidget *bar);

    QToolButton *button() const { return m_button; }
    QMenu *repairMenu() const { return m_repairMenu; }
    QMenu *buttonMenu() const { return m_buttonMenu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RepairDropDown &m_dropDown;
    QToolButton *m_button = nullptr;
    QMenu *m_repairMenu = nullptr;
    QMenu *m_buttonMenu = nullptr;
};

} // namespace failures
