#pragma once

#include "failures/terminal/TerminalImport.h"
#include "ui/forms/RegisterWindow.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace core::data {
class TableDataset;
}
namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace failures {

// "Dornfeld (terminály ICZ)": every event the shop-floor terminals wrote
// into ImpTerminal, done lime green, open red, closed by hand fuchsia and
// struck out; corrected in place, filtered, found, sorted by a title click
// and printed; closed by hand or deleted as filtered from the grid's popup;
// the two repair kinds of the import and its "Import".
class TfrmDornfeld : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    static inline const QString formName = QStringLiteral("TfrmDornfeld");
    static inline const QString menuItem = QStringLiteral("Dornfeld1");
    static inline const QString reportKey = QStringLiteral("ImpTerminal");
    // The workstation setting naming the installation (Param.AdrKod) whose
    // menu shows the screen.
    static inline const QString installationKey = QStringLiteral("Terminals/Installation");

    TfrmDornfeld(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);

    QPushButton *importButton() const { return m_import; }
    QLineEdit *kindEdit(int which) const { return m_kinds[which]; }
    QPlainTextEdit *traceMemo() const { return m_trace; }

    // A test's failure injected before a step of the run.
    std::function<void(terminal::TerminalImport::Step)> beforeStep;

    void btnImportClick();
    // "Označit jako hotové" after its two questions.
    void markDone();
    // "Smazat všechny aktuální věty": the rows of the current selection.
    void deleteListed();

    // The row's colours: done lime green, open red, closed by hand fuchsia.
    static QVariant rowStyle(const core::data::TableDataset &events, int row, int role);

private:
    void pickKind(int which);
    void showKinds();
    std::shared_ptr<void> holdControls();

    shell::Shell &m_shell;
    core::data::TableDataset &m_events;
    QLineEdit *m_kinds[2] = {nullptr, nullptr};
    QToolButton *m_picks[2] = {nullptr, nullptr};
    QPushButton *m_import = nullptr;
    QPlainTextEdit *m_trace = nullptr;
};

// The screen under its menu line, shown on its installation only.
void registerTerminalEvents(shell::Shell &shell, core::AppContext &context);

} // namespace failures
