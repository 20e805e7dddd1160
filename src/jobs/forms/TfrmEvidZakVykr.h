#pragma once

#include "jobs/registers/DrawingComparison.h"

#include <QDialog>

#include <memory>
#include <optional>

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
// (DrawingComparison), "Zakázka" on the chosen row's job, "export" of what
// is shown under a line naming the drawing.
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
    QPushButton *exportButton() const { return m_export; }
    // "OK": the drawing's jobs laid out afresh; the previous result stays
    // when the drawing has no operation.
    void showDrawing();
    // "Zakázka": the job register on the current row's job.
    void openJob();
    // "export": the export wizard over the shown columns; the file starts
    // with the drawing's number and name.
    void exportShown();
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
    QPushButton *m_export = nullptr;
    std::optional<DrawingComparison::Result> m_shown;
    QString m_shownHeading;
    std::unique_ptr<core::data::TableDataset> m_drawings;
    ui::forms::DatasetGrid *m_choice = nullptr;
};

} // namespace jobs::forms
