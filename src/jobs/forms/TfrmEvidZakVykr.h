#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace jobs::forms {

// "Evidence výkresů": the jobs that made the typed drawing side by side
// (DrawingComparison), "Zakázka" on the chosen row's job.
class TfrmEvidZakVykr : public QDialog
{
    Q_OBJECT

public:
    TfrmEvidZakVykr(core::AppContext &context, const core::ScreenRegistry &screens,
                    QWidget *owner = nullptr);

    QLineEdit *drawingInput() const { return m_drawing; }
    QLabel *drawingName() const { return m_name; }
    QTableView *grid() const { return m_grid; }
    QPushButton *jobButton() const { return m_job; }
    // "OK": the drawing's jobs laid out afresh; the previous result stays
    // when the drawing has no operation.
    void showDrawing();
    // "Zakázka": the job register on the current row's job.
    void openJob();

private:
    void showName();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    QLineEdit *m_drawing = nullptr;
    QLabel *m_name = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QPushButton *m_job = nullptr;
};

} // namespace jobs::forms
