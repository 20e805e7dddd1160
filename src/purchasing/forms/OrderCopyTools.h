#pragma once

#include <QObject>

#include <functional>

class QAction;
class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace purchasing {

// "Kopie obj." of the order form: the current order copied on the tab
// "Detail", the selected orders of the list on the tab "Seznam", each into
// a new order of the form's series (orders::OrderCopy).
class OrderCopyTools : public QObject
{
    Q_OBJECT

public:
    // button: "Kopie obj.", which gets the drop-down menu; storePending:
    // the form's pending edits stored first; changed: the form's state
    // display after new orders were made.
    OrderCopyTools(ui::forms::RegisterWindow &owner, ui::forms::DatasetGrid &list,
                   core::AppContext &context, QPushButton &button,
                   std::function<void()> storePending, std::function<void()> changed);

    QAction *copyAction() const { return m_copy; }
    // "Kopie obj." (btnKopieClick) by the tab shown.
    void btnKopieClick();

private:
    void copyCurrent();
    void copySelected();
    bool anyWriterMayBeCopied() const;
    int user() const;

    ui::forms::RegisterWindow &m_owner;
    ui::forms::DatasetGrid &m_list;
    core::AppContext &m_context;
    std::function<void()> m_storePending;
    std::function<void()> m_changed;
    QAction *m_copy = nullptr;
};

} // namespace purchasing
