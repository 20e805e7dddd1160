#pragma once

#include "core/data/EventListeners.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace core {
struct AppContext;
}
namespace core::modules {
class TDMdiag;
}
namespace ui::forms {
class FieldEditor;
}

namespace machines::toolshop::forms {

// The head of one daily report: the worker, the day with its weekday, the
// shift with its name and the report's total, red above a shift of 8 hours.
class ReportHeaderPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ReportHeaderPanel(core::AppContext &context, QWidget *parent = nullptr);

    QLineEdit *totalBox() const { return m_total; }
    QLabel *shiftLabel() const { return m_shiftName; }
    // Shows the header's values again.
    void refresh();

private:
    core::modules::TDMdiag &m_dm;
    QLineEdit *m_worker = nullptr;
    ui::forms::FieldEditor *m_dayEditor = nullptr;
    ui::forms::FieldEditor *m_shiftEditor = nullptr;
    QLabel *m_day = nullptr;
    QLabel *m_shiftName = nullptr;
    QLineEdit *m_total = nullptr;
    bool m_over = false;
    core::data::Subscription m_shiftChange;
};

} // namespace machines::toolshop::forms
