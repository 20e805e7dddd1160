#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace core {
struct AppContext;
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
    explicit TfrmImportMerrow(core::AppContext &context, QWidget *parent = nullptr);
    ~TfrmImportMerrow() override;

    static inline const QString peerName = QStringLiteral("VelmarisAlarmDatabase");

private:
    void editConnection();
    void writeSetting(const QString &table, const QString &field, const QVariant &value);
    void runImport();

    core::AppContext &m_context;
    QLineEdit *m_connection = nullptr;
    QLineEdit *m_input = nullptr;
    QLineEdit *m_output = nullptr;
    QSpinBox *m_connectTimeout = nullptr;
    QSpinBox *m_commandTimeout = nullptr;
    QComboBox *m_kind = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_import = nullptr;
};

void registerAlarmDatabaseImport(shell::Shell &shell, core::AppContext &context);

} // namespace failures
