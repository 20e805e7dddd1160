#pragma once

#include "failures/imports/AlarmListImport.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}
namespace ui::forms {
class DatasetGrid;
}
namespace shell {
class Shell;
}
namespace shell::jobs {
class JobLog;
struct JobOwners;
} // namespace shell::jobs

namespace failures {

// Runs the import of the ERP alarm file by hand and edits its settings, which
// the timed run of the same import uses.
class TfrmImportHlasPellar : public QDialog
{
    Q_OBJECT

public:
    TfrmImportHlasPellar(core::AppContext &context, shell::Shell &shell, QWidget *parent = nullptr);

    // One run with the stored settings; automatic: the timer's run, which
    // tells neither a missing file nor success.
    // Answers how the run ended (Failed: a line could not be applied).
    enum class Status { FileMissing, FileUnreadable, Problems, Imported, Failed };
    Status Import(bool automatic);

    static inline const QString stopOnlyInstallationsKey =
        QStringLiteral("AlarmList/StopOnlyInstallations");

private:
    void writeParam(const QString &field, const QVariant &value);
    void showLines(const QList<imports::AlarmListLine> &lines);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    QLineEdit *m_folder = nullptr;
    QCheckBox *m_delete = nullptr;
    QCheckBox *m_otherNumber = nullptr;
    QSpinBox *m_interval = nullptr;
    QComboBox *m_user = nullptr;
    core::data::MemDataset *m_lines = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_import = nullptr;
};

// The form's menu item and the timed run of the import.
void registerAlarmImports(shell::Shell &shell, core::AppContext &context);
void attachAlarmListImport(shell::jobs::JobOwners &owners, core::AppContext &context,
                           shell::Shell &shell, shell::jobs::JobLog &log);

} // namespace failures
