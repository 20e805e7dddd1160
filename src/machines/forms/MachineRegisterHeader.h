#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QToolButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class RegisterWindow;
}

namespace machines {

struct MachineHeader;

// The upper part of the machine register: the caption naming the machine
// (a double click shows the machine filter in force), the panel with its
// number and name, the moves to the previous and next machine (also PgUp and
// PgDn), "Připojené nástroje" and the machine's extras.
class MachineRegisterHeader : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmStroje)

public:
    struct Hooks
    {
        std::function<void()> refresh; // "refresh" of the number's menu
        std::function<void(bool forward)> step;
        std::function<void()> showAttachedTools;
    };

    // Put at the top of the owner's layout.
    MachineRegisterHeader(ui::forms::RegisterWindow &owner, core::AppContext &context,
                          core::ScreenRegistry &screens, Hooks hooks);

    // The machine's caption (or the subtree's) and the panel's border colour.
    void show(const QString &caption, const MachineHeader &look);
    // The subtree view's look: the caption to the left, it and the moves in
    // the colour given; an invalid colour takes the look back.
    void setSubtreeLook(const QColor &colour);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    QLabel *m_caption = nullptr;
    QFrame *m_panel = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
};

} // namespace machines
