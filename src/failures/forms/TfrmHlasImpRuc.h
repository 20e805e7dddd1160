#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
} // namespace ui::forms

namespace failures {

// Stages the alarm system's file of the user's folder and turns the staged
// lines (the user's rows of the shared staging dataset) into failure reports
// one at a time.
class TfrmHlasImpRuc : public QDialog
{
    Q_OBJECT

public:
    TfrmHlasImpRuc(core::AppContext &context, shell::Shell &shell, QWidget *parent = nullptr);

    ui::forms::DatasetGrid *grid() const { return m_grid; }

private:
    void folderChanged(const QString &folder);
    void loadFile();
    void importCurrent();
    void pickMachine();
    void showPosition();
    void enableLines(bool enabled);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::data::TableDataset &m_lines;
    int m_user = 0;
    QLineEdit *m_folder = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    QLabel *m_position = nullptr;
    QPushButton *m_import = nullptr;
};

void registerAlarmFileStaging(shell::Shell &shell, core::AppContext &context);

} // namespace failures
