#pragma once

#include "machines/card/SteppedSlots.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetNavigator;
class FieldEditor;
class RegisterWindow;
} // namespace ui::forms

namespace machines {

namespace card {
class OutOfService;
}

// The "Detail" tab of the machine register: the machine card. The fields of
// the current machine with their pickers, the five stepped-maintenance slots,
// the out-of-service and tool flags, the extra panel with types, diagnostics
// and cost sums, the card print and the list's filter buttons. The fields
// that bulk edit serves carry its context menu.
class MachineDetailTab : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        std::function<bool()> subtreeShown;
        std::function<void()> find;
    };

    MachineDetailTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                     shell::Shell &shell, Services services, QWidget *parent);
    ~MachineDetailTab() override;

    // The slot pickers and clears (slot 1…5).
    void pickSlotKind(int slot);
    void clearSlot(int slot);
    // The out-of-service box clicked.
    void JeMimoProvozClick();
    // The tool box: what the change means, then stored.
    void JeNastrojClick();
    void btnPanelPlusClick();
    // "Celkem": the cost sums computed or closed.
    void LEDButton1Click();
    void btnKartaClick();
    // The code-list pickers: cost centre, shutdown point, location, risk.
    void pickCode(const QString &field);
    // A double click on a code's name: its code list from the main menu, on the code.
    void openCodeList(const QString &field, const QString &menuItem);
    // Double click on "Výrobce": the partner register as a picker.
    void DBEdit9DblClick();
    // The responsible person through the workers picker.
    void JvDBComboEdit6ButtonClick();
    // "Hromadná editace" of an editor's field.
    void miHromEditClick(ui::forms::FieldEditor *editor);
    bool bulkEditOffered() const;
    // The bulk-edit context menu on an editor (also of other tabs).
    void addBulkMenu(ui::forms::FieldEditor *editor);

    QCheckBox *outOfServiceBox() const { return m_outOfService; }
    QWidget *extraPanel() const { return m_extra; }
    card::OutOfService &outOfService() const { return *m_service; }
    // Shows the box by the stored flag.
    void showFlags();
    // A click on "Stupňovité": the machine's stepped kinds.
    void JvAngleLabel2Click();
    // The picture of slot n's step over its group, while "Piktogram" is on.
    void showPictogram(int slot);
    QLabel *pictogramPanel() const { return m_pictures; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMain(QWidget *area);
    void buildExtra(QWidget *area);
    void buildSlots(QWidget *area);
    void buildBar();
    ui::forms::FieldEditor *editor(QWidget *parent, const QString &field, const QString &name = {});
    QWidget *withButton(ui::forms::FieldEditor *editor, const QString &buttonName,
                        const std::function<void()> &click);
    bool run(const std::function<void()> &operation);

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    shell::Shell &m_shell;
    Services m_services;
    std::unique_ptr<card::SteppedSlots> m_slots;
    std::unique_ptr<card::OutOfService> m_service;
    QCheckBox *m_outOfService = nullptr;
    QCheckBox *m_tool = nullptr;
    QCheckBox *m_production = nullptr;
    QAction *m_pictogram = nullptr;
    QLabel *m_pictures = nullptr;
    QWidget *m_extra = nullptr;
    QToolButton *m_extraButton = nullptr;
    QPushButton *m_costs = nullptr;
    // Coloured after the machine's warning, stop and warranty end.
    QWidget *m_warningFlag = nullptr;
    QWidget *m_stopFlag = nullptr;
    QWidget *m_warranty = nullptr;
    bool m_warrantyWatched = false;
    // Hidden from a role that must not see costs.
    QGroupBox *m_costGroup = nullptr;
    std::array<QGroupBox *, card::SteppedSlots::count> m_slotBoxes{};
};

} // namespace machines
