#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class FieldForm;
}

namespace maintenance {

// The register's "Partner": the supplier who did the work on the current
// record, picked from the partners register with the button or cleared with
// Delete; on a locked record it stays as it is.
class RecordPartnerTab : public QWidget
{
    Q_OBJECT

public:
    RecordPartnerTab(core::AppContext &context, core::ScreenRegistry &screens, QWidget *parent);

    QToolButton *pickButton() const { return m_pick; }
    QLabel *partnerName() const { return m_name; }

    void TabSheet18Show();
    void JvDBComboEdit2ButtonClick();
    // Delete in the partner's edit.
    void JvDBComboEdit2KeyDown(int key);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showName();

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    ui::forms::FieldForm *m_fields = nullptr;
    QWidget *m_code = nullptr;
    QToolButton *m_pick = nullptr;
    QLabel *m_name = nullptr;
};

} // namespace maintenance
