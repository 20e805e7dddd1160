#pragma once

#include <QCoreApplication>
#include <QWidget>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance {

// The archive's tab "Profese/Prac": the archived record's professions
// (DMarchiv.fftUdrzbyProfsA) and the workers under the current one
// (fftUdrzbyPracA), each list with its navigator, the worker's text. Hours
// up to a day are edited as a time, above as a number. A profession is
// chosen from the profession list and saved; a worker from the profession's
// active workers and a work type, the row staying in edit; a worker row
// with an answered BRC questionnaire refuses both.
class ArchiveWorkTab : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzbyA)

public:
    ArchiveWorkTab(core::AppContext &context, shell::Shell &shell, QWidget *parent);

    ui::forms::DatasetGrid *professions() const { return m_professions; }
    ui::forms::DatasetGrid *workers() const { return m_workers; }

    // Puts the grid's current cell on its n-th shown column (0 the first),
    // which closes an open cell editor.
    static void toShownColumn(ui::forms::DatasetGrid &grid, int nth);

    void pickProfession();
    void pickWorker();
    // The worker row's work type from the work types, the row left in edit.
    void pickWorkType();

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    ui::forms::DatasetGrid *m_professions;
    ui::forms::DatasetGrid *m_workers;
};

} // namespace maintenance
