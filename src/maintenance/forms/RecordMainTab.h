#pragma once

#include "core/modules/tdm/MtbfRegister.h"

#include <QCoreApplication>
#include <QScrollArea>

#include <functional>

class QCheckBox;
class QFormLayout;
class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class FieldEditor;
class FieldForm;
} // namespace ui::forms

namespace maintenance {

// The register's tab "Hlavní" of the record TDM::fftUdrzbyAll stands on: the
// repair types of seven levels, the costs and the cost centre, the work and
// downtime times with their rules, the downtime type and rows ("naplnit do
// MTBF", "Další prostoje"), the note and the panel of the plan's data with
// the failure report and the module. The rules are the register's own
// classes; this tab only binds the editors to them.
class RecordMainTab : public QScrollArea, private core::modules::tdm::MtbfRegister
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    // professionsShown: the user filled in as a worker, "Profese/Prac" shows.
    RecordMainTab(core::AppContext &context, shell::Shell &shell,
                  std::function<void()> professionsShown, QWidget *parent);
    ~RecordMainTab() override;

    // The record's fields' editors, by field, of every group.
    ui::forms::FieldEditor *editor(const QString &field) const;
    QWidget *panelPlus() const { return m_panelPlus; }

    // The pickers and their Delete keys.
    void pickRepairType(int level);
    void repairTypeDeleted(int level);
    void pickReport();
    void pickModule();
    void pickDowntimeType();
    // "naplnit do MTBF" (failureOnly) and the rows after a failure type was
    // chosen: the record's downtime rows written and shown.
    void showDowntimeRows(bool failureOnly);
    // "Další prostoje".
    void furtherDowntimes();
    // "Vymazat prostoj" of the label's context menu.
    void DeleteProstojClick();

    // What the register does after "Vícedenní (nedokončená) ?" was clicked:
    // the tasks shown when an unanswered one stopped the completion, the
    // work panel's end run, the register closed after a completion.
    struct CompletionHooks
    {
        std::function<void()> tasksWanted;
        std::function<void()> workPanel;
        std::function<void()> completed;
    };
    void setCompletionHooks(CompletionHooks hooks) { m_completion = std::move(hooks); }
    // DBCheckBox1MouseUp: the box shows ticked after the click.
    void DBCheckBox1MouseUp(bool ticked);

private:
    // The data layer asks for the downtime rows when a breakdown's downtime
    // changes while the register shows.
    bool mtbfWanted() const override;
    void NaplnMTBFClick() override;
    // The downtime rows' list; its closing sets the downtime again, which
    // must not ask for the list once more.
    void openDowntimeRows();
    QWidget *buildRepairTypes(QWidget *parent);
    QWidget *buildCosts(QWidget *parent);
    QWidget *buildTimes(QWidget *parent);
    QWidget *buildDowntime(QWidget *parent);
    QWidget *buildNote(QWidget *parent);
    QWidget *buildPanelPlus(QWidget *parent);
    // A group of the record's fields (those the record has).
    ui::forms::FieldForm *fields(QWidget *parent, const QString &name,
                                 std::vector<std::pair<QString, const char *>> entries);
    // A code editor with its "…" button and its Delete key.
    QWidget *codeRow(QWidget *parent, const QString &field, const QString &name,
                     std::function<void()> pick, std::function<void()> deleted);
    // The handler runs once the field's editor has been left.
    void whenLeft(const QString &field, std::function<void()> handler);
    QWidget *button(QWidget *parent, const QString &name, const QString &text,
                    std::function<void()> clicked);
    // A rule run on the record, its refusal or failure shown.
    void run(const std::function<void()> &rule);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::function<void()> m_professionsShown;
    std::vector<ui::forms::FieldForm *> m_forms;
    std::vector<ui::forms::FieldEditor *> m_codeEditors;
    QWidget *m_panelPlus = nullptr;
    CompletionHooks m_completion;
    bool m_rowsAsked = false; // the rows' list is open or about to open
};

} // namespace maintenance
