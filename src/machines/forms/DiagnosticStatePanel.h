#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace machines {

namespace diagnostics {
class DiagnosticSlots;
}

// The upper part of the machine card's "Diag." tab: the machine's reading
// type (asked before it changes), its tool state, the machine it is attached
// to (a click makes that one current), the implicit repair kind and the three
// diagnostic slots with their kinds picked from the kinds register.
class DiagnosticStatePanel : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineDiagnosticsTab)

public:
    struct Hooks
    {
        std::function<bool(const QString &number)> showMachine;
        std::function<void(const QString &tab)> showTab;
        std::function<bool()> showAttachedTools;
    };

    DiagnosticStatePanel(core::AppContext &context, const core::ScreenRegistry &screens,
                         diagnostics::DiagnosticSlots &diagnosticSlots, Hooks hooks,
                         QWidget *parent);

    // The current machine shown: "Připojené nástroje" only for a machine
    // that is no tool, its reading type in the box.
    void update(bool tool);

    void pickSlotKind(int slot);
    void clearSlot(int slot);
    void pickRepairKind();
    void readingTypeChosen();
    void jumpToAttachedMachine();

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    diagnostics::DiagnosticSlots &m_slots;
    Hooks m_hooks;
    QComboBox *m_readingType = nullptr;
    QString m_shownReadingType;
    QPushButton *m_attachedTools = nullptr;
};

} // namespace machines
