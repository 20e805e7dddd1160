#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTextEdit;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FindTextDialog;
class TDBFinderEdit;
} // namespace ui::forms

namespace maintenance::forms {

// "Archiv druhů údržeb": the archive versions of maintenance kinds with their
// professions and workers, material and machines, read-only. Opened from the
// menu on every version, from the kinds register on the current kind's.
class TfrmDruhyUdrA : public QDialog
{
    Q_OBJECT

public:
    // kind: the versions of that kind only; empty: all.
    TfrmDruhyUdrA(core::AppContext &context, shell::Shell &shell, const QString &kind,
                  QWidget *owner = nullptr);
    ~TfrmDruhyUdrA() override;

    // Under "TfrmDruhyUdrA" (menu "DruhydrebARCHV1"); the call's argument
    // names the kind. A kind without versions says so and opens nothing.
    static void registerScreen(shell::Shell &shell, core::AppContext &context);

    ui::forms::DatasetGrid *versionsGrid() const { return m_versions; }
    ui::forms::DatasetGrid *machinesGrid() const { return m_machines; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    QTextEdit *description() const { return m_description; }
    ui::forms::FindTextDialog *findDialog() const { return m_findDialog; }
    QTabWidget *pages() const { return m_pages; }

    // "Najít text v popisu údržby": the find dialog with the selected text.
    void startFind();
    // The find dialog's button: the next version whose description holds it.
    void findInDescriptions(const QString &text, bool matchCase);
    // A double click in the machines: the machine on the machine register's
    // "Detail", the viewer closed.
    void openMachine();

private:
    void showTexts();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    QTabWidget *m_pages = nullptr;
    ui::forms::DatasetGrid *m_versions = nullptr;
    QPlainTextEdit *m_reason = nullptr;
    QTextEdit *m_description = nullptr;
    QPlainTextEdit *m_preparation = nullptr;
    ui::forms::DatasetGrid *m_machines = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QLabel *m_finderTitle = nullptr;
    ui::forms::FindTextDialog *m_findDialog = nullptr;
};

} // namespace maintenance::forms
