#pragma once

#include "core/data/EventListeners.h"
#include "machines/tools/MovementEntry.h"
#include "machines/tools/ToolMovementLog.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QToolButton;
class QTabWidget;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}
namespace core::data {
class ReadOnlyLift;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
class FieldForm;
class ListFilterButtons;
} // namespace ui::forms

namespace machines {

// "Deník pohybů nástrojů": every tool movement on "Seznam", the current one
// on "Detail" (only its description editable) and a new one on "Zápis",
// whose save writes the tool's state and plans its repair
// (tools::ToolMovementSave). Opened from the main menu on the last movement;
// by the machine card on a movement's detail, or on the movement it has just
// inserted, closing after its save or cancel.
class TfrmPohNastr : public QDialog
{
    Q_OBJECT

public:
    static inline const QString name = QStringLiteral("TfrmPohNastr");

    // argument: empty for the list; "detail:N" or N for movement N; an entry
    // of machines::diagnostics::DiaryOpening for the row the caller inserted;
    // "select:N" to choose a repair movement (standing on N, or among those
    // of no order without one), whose number OK hands back through chosen.
    TfrmPohNastr(core::AppContext &context, shell::Shell &shell, const QString &argument,
                 QStringList *chosen = nullptr, QWidget *owner = nullptr);
    ~TfrmPohNastr() override;

    QTabWidget *tabs() const { return m_tabs; }
    QWidget *listPage() const { return m_listPage; }
    QWidget *entryPage() const { return m_entryPage; }
    QWidget *detailPage() const { return m_detailPage; }
    ui::forms::DatasetGrid *list() const { return m_list; }
    ui::forms::FieldForm *entryForm() const { return m_entry; }
    QPushButton *newMovementButton() const { return m_newMovement; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelEntryButton() const { return m_cancelEntry; }
    QPushButton *okButton() const { return m_ok; }
    bool closesAfterEntry() const { return m_closeAfterEntry; }

    // "Zapsat nový pohyb".
    void newMovement();
    // "Uložit".
    void save();
    // "Zrušit zápis".
    void cancelEntry();
    // The pickers behind the entry's fields.
    void pickTool();
    void pickKind();
    void pickMachine();
    void pickRepairKind();
    void pickWorker();
    // "Hlášení": one of the tool's failure reports.
    void pickReport();
    // "Karta nástroje".
    void showToolCard();
    // The print menu: the list as filtered, with its filter text, and the
    // delivery note of the listed movements.
    void printList();
    void printDeliveryNote();
    QToolButton *printButton() const { return m_print; }

protected:
    void done(int result) override;

private:
    void buildList();
    void buildEntry();
    void buildDetail();
    void showList();
    void showEntry();
    void showFields(tools::MovementEntry::Shown shown);
    void startSelection(const QString &currentText);
    void choose();
    void stateChanged();
    bool impliedRepairSwitch() const;
    QToolButton *makePrintButton(QWidget *parent);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_movements;
    tools::ToolMovementLog m_log;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_entryPage = nullptr;
    QWidget *m_detailPage = nullptr;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::FieldForm *m_entry = nullptr;
    ui::forms::FieldForm *m_detail = nullptr;
    ui::forms::ListFilterButtons *m_filter = nullptr;
    QWidget *m_buttons = nullptr;
    QPushButton *m_newMovement = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancelEntry = nullptr;
    QPushButton *m_toolCard = nullptr;
    QToolButton *m_print = nullptr;
    QPushButton *m_ok = nullptr;
    QStringList *m_chosen = nullptr;
    tools::MovementEntry::Shown m_shown;
    bool m_closeAfterEntry = false;
    std::unique_ptr<core::data::ReadOnlyLift> m_writable;
    core::data::Subscription m_stateWatch;
    core::data::Subscription m_toolWatch;
};

void registerToolMovementJournal(shell::Shell &shell, core::AppContext &context);

} // namespace machines
