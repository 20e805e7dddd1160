#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace jobs::forms {

// "Evidence výkresů": the jobs that made the typed drawing side by side
// (DrawingComparison), "Zakázka" on the chosen row's job.
class TfrmEvidZakVykr : public QDialog
{
    Q_OBJECT

public:
    TfrmEvidZakVykr(core::AppContext &context, const core::ScreenRegistry &screens,
                    QWidget *owner = nullptr);
    ~TfrmEvidZakVykr() override;

    QLineEdit *drawingInput() const { return m_drawing; }
    QLabel *drawingName() const { return m_name; }
    QTableView *grid() const { return m_grid; }
    QPushButton *jobButton() const { return m_job; }
    // "OK": the drawing's jobs laid out afresh; the previous result stays
    // when the drawing has no operation.
    void showDrawing();
    // "Zakázka": the job register on the current row's job.
    void openJob();
    // The button of "Č.výkresu": every sub-assembly by drawing; the chosen
    // one's drawing is shown at once.
    void chooseDrawing();
    // The choice's list while it is open (tests choose through it).
    ui::forms::DatasetGrid *drawingChoice() const { return m_choice; }

private:
    void showName();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    QLineEdit *m_drawing = nullptr;
    QLabel *m_name = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QPushButton *m_job = nullptr;
    std::unique_ptr<core::data::TableDataset> m_drawings;
    ui::forms::DatasetGrid *m_choice = nullptr;
};

} // namespace jobs::forms
