#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSqlQueryModel;
class QSqlTableModel;
class QTabWidget;
class QTableView;

namespace core {
struct AppContext;
}
namespace shell {
class ProgressPanel;
}

namespace failures::sync {
class ExternalDatabase;
class SyncRun;
struct SyncSettings;
} // namespace failures::sync

namespace failures {

// "BRENTA": the customer synchronisation. The outside database and its
// test, the automatic run with its user and interval, the users told of
// problems, the run history and the run button; the second tab shows the
// outside rows coloured by their state.
class TfrmBrenta : public QWidget
{
    Q_OBJECT

public:
    // The exchange table's name, kept per workstation.
    static inline const QString tableNameKey = QStringLiteral("TfrmBrenta/TableName");

    // The window keeps the run it shows: the run outlives it.
    TfrmBrenta(core::AppContext &context, std::shared_ptr<sync::SyncRun> run,
               QWidget *parent = nullptr);
    ~TfrmBrenta() override;

    // The captions of the installation the opener names ("TAMSEN",
    // "Solvane"); the run itself follows the installation.
    void setVariant(const QString &name);

    // The run button: asks first unless runs are automatic.
    void btnSynchClick();
    // The timer's run: no question, nothing shown.
    void runFromTimer();
    void testClick();
    // The test button's "Connect": connects with the settings, nothing more.
    void connectClick();
    void clearClick();
    // The blinking label: releases a run that never ended.
    void releaseClick();

    // On the Dravik installation the test reads the outside table VELMARIS
    // into the third tab instead.
    std::function<bool()> dravikInstallation;

    // The main window's progress strip, which shows a run's progress.
    void showProgressOn(shell::ProgressPanel *panel) { m_panel = panel; }

    QPushButton *runButton() const { return m_run; }
    QPlainTextEdit *historyMemo() const { return m_history; }
    QPushButton *runningLabel() const { return m_running; }
    QTableView *outsideGrid() const { return m_grid; }
    QTableView *dravikGrid() const { return m_dravikGrid; }
    QTabWidget *tabs() const { return m_tabs; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void save();
    void showHistory();
    void updateButtons();
    void showOutsideRows(const sync::SyncSettings &settings);
    bool connectOutside(const sync::SyncSettings &settings);
    void dropOutside();
    // Shows no outside rows, letting go of the MES table's model.
    void dropOutsideRows();

    core::AppContext &m_context;
    std::shared_ptr<sync::SyncRun> m_kept;
    sync::SyncRun &m_sync;
    QTabWidget *m_tabs = nullptr;
    QCheckBox *m_brenta = nullptr;
    QCheckBox *m_autoStart = nullptr;
    QSpinBox *m_interval = nullptr;
    QComboBox *m_autoUser = nullptr;
    QComboBox *m_recipients[3] = {};
    QLineEdit *m_driver = nullptr;
    QLineEdit *m_host = nullptr;
    QLineEdit *m_database = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QSpinBox *m_port = nullptr;
    QLineEdit *m_table = nullptr;
    QPlainTextEdit *m_history = nullptr;
    QPushButton *m_running = nullptr;
    QPushButton *m_run = nullptr;
    QTableView *m_grid = nullptr;
    QSqlQueryModel *m_rows = nullptr;
    QTableView *m_dravikGrid = nullptr;
    QSqlQueryModel *m_dravikRows = nullptr;
    std::unique_ptr<sync::ExternalDatabase> m_outside;
    // The MES table's rows while they are shown (edited in place); declared
    // after the connection, so that it goes before it.
    std::unique_ptr<QSqlTableModel> m_mesRows;
    shell::ProgressPanel *m_panel = nullptr;
    bool m_loading = false;
};

} // namespace failures
