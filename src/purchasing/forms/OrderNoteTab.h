#pragma once

#include <QObject>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class RegisterWindow;
}

namespace purchasing {

// The order form's tab "Poznámka": the order's special note (ZvlPozn), which
// grows only by dated blocks, and the text "Přidat do pozn." appends.
class OrderNoteTab : public QObject
{
    Q_OBJECT

public:
    // storePending: the header and its rows stored first; changed: the
    // order was read again (the form's state display).
    OrderNoteTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                 core::data::TableDataset &orders, std::function<void()> storePending,
                 std::function<void()> changed);

    QPlainTextEdit *noteText() const { return m_noteText; }
    QPushButton *addNoteButton() const { return m_addNote; }
    // "Přidat do pozn.": the typed text appended to the current order's note
    // after a question; the typed text cleared once it is in.
    void LMDButton4Click();

private:
    core::AppContext &m_context;
    core::data::TableDataset &m_orders;
    std::function<void()> m_storePending;
    std::function<void()> m_changed;
    QPlainTextEdit *m_noteText = nullptr;
    QPushButton *m_addNote = nullptr;
};

} // namespace purchasing
