#pragma once

#include "failures/imports/AlarmDatabaseRow.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class MemDataset;
}
namespace ui::forms {
class DatasetGrid;
}
namespace shell {
class Shell;
}

namespace failures {

// The finished alarms of the customer's alarm database taken over as
// resolved reports with repairs; the form also edits the link's settings.
class TfrmImportMerrow : public QDialog
{
    Q_OBJECT

public:
    TfrmImportMerrow(core::AppContext &context, core::ScreenRegistry &screens,
                     QWidget *parent = nullptr);
    ~TfrmImportMerrow() override;

    static inline const QString peerName = QStringLiteral("VelmarisAlarmDatabase");
    // The installations (Param.AdrKod codes, comma-separated) whose records
    // keep the day alone as their entry stamp.
    static inline const QString dayOnlyStampInstallationsKey =
        QStringLiteral("AlarmDatabase/DayOnlyStampInstallations");

private:
    void editConnection();
    void pickKind();
    void showRows(const QList<imports::AlarmDatabaseRow> &rows);
    void writeSetting(const QString &table, const QString &field, const QVariant &value);
    void runImport();

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    QLineEdit *m_connection = nullptr;
    QLineEdit *m_input = nullptr;
    QLineEdit *m_output = nullptr;
    QSpinBox *m_connectTimeout = nullptr;
    QSpinBox *m_commandTimeout = nullptr;
    QLineEdit *m_kind = nullptr;
    core::data::MemDataset *m_alarms = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_import = nullptr;
};

void registerAlarmDatabaseImport(shell::Shell &shell, core::AppContext &context);

} // namespace failures
