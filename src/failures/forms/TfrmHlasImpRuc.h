#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace failures {

// Stages the alarm system's file of the user's folder and turns the staged
// lines into failure reports one at a time.
class TfrmHlasImpRuc : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHlasImpRuc(core::AppContext &context, QWidget *parent = nullptr);

private:
    void folderChanged(const QString &folder);
    void loadFile();
    void showLines();
    void importCurrent();

    core::AppContext &m_context;
    int m_user = 0;
    QLineEdit *m_folder = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_import = nullptr;
    bool m_filling = false;
};

void registerAlarmFileStaging(shell::Shell &shell, core::AppContext &context);

} // namespace failures
