#pragma once

#include "admin/renumbering/KeyReferences.h"
#include "admin/renumbering/RenumberList.h"
#include "admin/renumbering/RenumberRun.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;

namespace core {
struct AppContext;
}

namespace ui::forms {
class DatasetGrid;
}

namespace admin::renumbering {

// The renumbering window of one key kind ("Přečíslování Evidenčního čísla
// stroje", "... Kódu materiálu", "... Druhu údržby", "... Osobního čísla
// pracovníka"): the list of keys with the new keys typed or imported, the
// run, and the list's pop-up commands (diacritics removal; for machines the
// modules mode). While a command runs the window's commands are off.
class TfrmPrecislovani : public QDialog
{
    Q_OBJECT

public:
    TfrmPrecislovani(KeyKind kind, core::AppContext &context,
                     std::optional<PreDeleteRule> preDelete, QWidget *owner = nullptr);
    ~TfrmPrecislovani() override;

    static QString caption(KeyKind kind);

    RenumberList &list() { return m_list; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPushButton *btnPrecislovat() const { return m_run; }
    QPushButton *btnImport() const { return m_import; }
    QPushButton *btnPrecislovatSolvane() const { return m_runModules; }
    QWidget *progressPanel() const { return m_panel; }
    QLabel *stepLabel() const { return m_step; }
    QMenu *popupMenu() const { return m_popup; }

    // Where the import reads from; a file dialog unless replaced.
    void setImportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    // Opens a written workbook; its associated program unless replaced.
    void setFileOpener(std::function<void(const QString &)> open) { m_openFile = std::move(open); }
    // Called before every step of a run (tests force a failure there).
    void setStepHook(std::function<void(const RunProgress &)> hook)
    {
        m_stepHook = std::move(hook);
    }

    void renumber();
    void importKeys();
    void find();
    void removeDiacritics();
    // The modules mode: the module-code column, "Přečíslovat Solvane".
    void switchToModules();
    void renumberIntoModules();
    // A double-click on the find panel: the fields that may hold a store
    // number, written to "CisSklad.xlsx" in the base folder and opened.
    void listStoreNumberFields();
    QWidget *findPanel() const { return m_findPanel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBusy(bool busy);
    void showProgress(const RunProgress &progress);
    void refreshRegisters();
    void updateCount();
    void showColumns();
    QString failureText(const std::exception &error) const;

    KeyKind m_kind;
    core::AppContext &m_context;
    std::optional<PreDeleteRule> m_preDelete;
    RenumberList m_list;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_back = nullptr;
    QWidget *m_findPanel = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_runModules = nullptr;
    QWidget *m_panel = nullptr;
    QLabel *m_step = nullptr;
    QProgressBar *m_bar = nullptr;
    QMenu *m_popup = nullptr;
    bool m_modules = false;
    bool m_busy = false;
    QElapsedTimer m_painted;
    std::function<QString()> m_chooseFile;
    std::function<void(const QString &)> m_openFile;
    std::function<void(const RunProgress &)> m_stepHook;
};

} // namespace admin::renumbering
