#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}
namespace shell {
class ServiceGates;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
} // namespace ui::forms

namespace admin::service {

struct QueryResult;

// "SQL editor": a SELECT typed, pasted or loaded runs read-only and its rows
// show in a grid that exports; password and credential columns never show.
// An administrator may switch on the change mode after the service code:
// one changing statement then runs in its own transaction and commits only
// after he saw how many rows it changed. The text is kept for the next
// opening; opened from the toolbar it runs at once unless it is the bare
// "SELECT * FROM".
class TfrmSQLeditor : public QDialog
{
    Q_OBJECT

public:
    enum class Status { Idle, Done, Refused };

    TfrmSQLeditor(core::AppContext &context, shell::ServiceGates &gates, bool fromToolbar,
                  QWidget *owner = nullptr);
    ~TfrmSQLeditor() override;

    QPlainTextEdit *textEdit() const { return m_text; }
    QPushButton *executeButton() const { return m_execute; }
    QCheckBox *changeMode() const { return m_changeMode; }
    QLabel *fileLabel() const { return m_file; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    core::data::MemDataset &result() const { return *m_rows; }
    Status status() const { return m_status; }

    void execute();
    void pasteFromClipboard();
    // Reads a ".sql" file into the text and executes it.
    void loadFile(const QString &path);
    // Writes the trimmed text and a line break; nothing for an empty text.
    bool saveFile(const QString &path) const;

private:
    void runQuery(const QString &text);
    void runChange(const QString &text);
    void showResult(const QueryResult &result);
    void setStatus(Status status);
    void refuse(const QString &warning);
    void closeResult();
    void switchChangeMode(bool on);
    void exportResult();
    void runStoredText();
    void makeNavigator();

    core::AppContext &m_context;
    shell::ServiceGates &m_gates;
    std::unique_ptr<core::data::MemDataset> m_rows;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_file = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_execute = nullptr;
    QCheckBox *m_changeMode = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    // Bound to one result for its life: each result gets its own.
    std::unique_ptr<ui::forms::DatasetNavigator> m_navigator;
    QHBoxLayout *m_bar = nullptr;
    QTimer *m_timer = nullptr;
    Status m_status = Status::Idle;
};

} // namespace admin::service
