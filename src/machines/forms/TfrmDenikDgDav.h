#pragma once

#include "machines/diagnostics/BatchImport.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

namespace diagnostics {
class BatchFile;
class BatchRuns;
} // namespace diagnostics

// "Deník odečtů diagnostik - dávka": the batch of the work file, loaded into
// the work table when the form shows, checked against the machine register,
// reviewed and imported with "Import" (or dropped with "Storno importu").
// The earlier batches are listed above it.
class TfrmDenikDgDav : public QDialog
{
    Q_OBJECT

public:
    TfrmDenikDgDav(core::AppContext &context, const QString &workFile, QWidget *owner = nullptr);
    ~TfrmDenikDgDav() override;

    QPushButton *importButton() const { return m_import; }
    const diagnostics::BatchImport::Load &loaded() const { return m_load; }
    void load();
    void importBatch();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cancelImport();

    core::AppContext &m_context;
    std::unique_ptr<diagnostics::BatchFile> m_file;
    std::unique_ptr<diagnostics::BatchImport> m_batch;
    std::unique_ptr<diagnostics::BatchRuns> m_runs;
    diagnostics::BatchImport::Load m_load;
    bool m_loaded = false;
    ui::forms::DatasetGrid *m_rows = nullptr;
    QLabel *m_first = nullptr;
    QLabel *m_last = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_sum = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace machines
