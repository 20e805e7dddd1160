#pragma once

#include <QCoreApplication>
#include <QScrollArea>

#include <functional>
#include <vector>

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

// The archive's tab "Hlavní" of the archived record DMarchiv.fftUdrzbyA
// stands on: its kind and plan data (read-only), the repair types, the
// diagnostics and the multi-day flag, the report and module, the costs with
// "Přepočet", the downtime with "F", the times with "Naplnit ..." and "S" and
// the copy into the downtime, the remark with its short description, and the
// kind's description. The rules are archive::ArchiveEdits; this tab binds the
// editors to them. costsHidden leaves the costs out.
class ArchiveMainTab : public QScrollArea
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzbyA)

public:
    // workersFilled: "Naplnit ..." wrote the workers' times ("Profese/Prac"
    // shows then).
    ArchiveMainTab(core::AppContext &context, shell::Shell &shell, bool costsHidden,
                   std::function<void()> workersFilled, QWidget *parent);

    ui::forms::FieldEditor *editor(const QString &field) const;

    // The downtime type and the module (of the record's module group) from
    // their pickers, saved at once; neither is typed.
    void pickDowntimeType();
    void pickModule();
    // The failure report among the machine's, the record left in edit.
    void pickReport();
    // A repair type of levels 1 to 6 from its level's list, narrowed by the
    // record's levels above; the record stays in edit.
    void pickRepairType(int level);
    // The hierarchical repair type (level 7), saved at once.
    void pickRepairGroup();

private:
    QWidget *buildTop(QWidget *parent);
    QWidget *buildRepairTypes(QWidget *parent);
    QWidget *buildDiagnostics(QWidget *parent);
    QWidget *buildCosts(QWidget *parent);
    QWidget *buildDowntime(QWidget *parent);
    QWidget *buildTimes(QWidget *parent);
    QWidget *buildNote(QWidget *parent);
    // A group of the record's fields (those the record has); readOnly ones
    // only show.
    ui::forms::FieldForm *fields(QWidget *parent, const QString &name,
                                 std::vector<std::pair<QString, const char *>> entries,
                                 const QStringList &readOnly = {});
    QWidget *button(QWidget *parent, const QString &name, const QString &text,
                    std::function<void()> clicked);
    // The handler runs once the field's editor has been left.
    void whenLeft(const QString &field, std::function<void()> handler);
    // The handler runs after a click of the field's check box, with its state.
    void whenClicked(const QString &field, std::function<void(bool)> handler);
    // A rule run on the record, its refusal or failure shown.
    void run(const std::function<void()> &rule);
    // A "…" button on the field's editor, whose text is not typed.
    void pickedOnly(const QString &field, const QString &name, void (ArchiveMainTab::*pick)());

    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::function<void()> m_workersFilled;
    std::vector<ui::forms::FieldForm *> m_forms;
};

} // namespace maintenance
