#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace core {
struct AppContext;
}
namespace ui::forms {

class RegisterWindow;

// The form designer's context menu on a register ("Visible") while the
// override editor designs the register: shown and checked by the first
// selected control's row, it sets the selected controls' rows visible or
// hidden and reads the editor's lists again. A Ctrl+click on the form
// adds a control to the selection.
class VisibilityDesignerMenu : public QObject
{
    Q_OBJECT

public:
    // formName: the override rows' form.
    VisibilityDesignerMenu(RegisterWindow &owner, core::AppContext &context, QString formName);
    ~VisibilityDesignerMenu() override;

    // pmFormDesignerPopup for the selected controls.
    void prepare(const QStringList &names);
    QAction *visibleItem() const { return m_visible; }
    void Visible1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int language() const;
    // The named control a click on the widget selects.
    QWidget *controlOf(QWidget *widget) const;
    // A click selects the control; a Ctrl+click adds it to the selection.
    void select(QWidget *control, bool adding);

    RegisterWindow &m_owner;
    core::AppContext &m_context;
    QString m_formName;
    QMenu *m_menu;
    QAction *m_visible;
    QStringList m_names; // the selection, the first selected first
    bool m_first = false;
};

} // namespace ui::forms
