#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
class ListFilterButtons;
} // namespace ui::forms

namespace machines {

class DiaryOpeners;
namespace diagnostics {
class ReadingEntry;
}

// "Deník pohybů" of the machine card's "Diag." tab: the tool's movements with
// their navigator, filter and export; "Zapsat nový pohyb" inserts the row the
// movement form completes (or shows the failure reports where the tool's
// state asks for one) and "Detail pohybu" opens the current movement there.
class ToolMovementsPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineDiagnosticsTab)

public:
    static inline const QString form = QStringLiteral("TfrmPohNastr");

    // showTab shows a tab of the machine register by its name.
    ToolMovementsPage(core::AppContext &context, const DiaryOpeners &openers,
                      diagnostics::ReadingEntry &entry,
                      std::function<void(const QString &tab)> showTab, QWidget *parent);

    ui::forms::DatasetGrid *grid() const { return m_movements; }
    void newMovement();
    void movementDetail();
    // The buttons that open the movement form, on while it is registered.
    void updateButtons();

private:
    core::AppContext &m_context;
    const DiaryOpeners &m_openers;
    diagnostics::ReadingEntry &m_entry;
    std::function<void(const QString &)> m_showTab;
    ui::forms::DatasetGrid *m_movements = nullptr;
    ui::forms::ListFilterButtons *m_filter = nullptr;
    QPushButton *m_newMovement = nullptr;
    QPushButton *m_movementDetail = nullptr;
};

} // namespace machines
