#pragma once

#include "people/workrows/WorkerPeriod.h"
#include "ui/kit/QuickPeriods.h"

#include <QObject>

class QComboBox;
class QLabel;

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
class RegisterWindow;
}

namespace people {

// The quick periods of the register of worker rows and, in the installation
// the workstation setting "WorkerRows/WorkerPickerInstallation" names, the
// worker picker beside them (for administrators, role 2 and role 4): a pick
// narrows the list to the worker, within the quick period chosen before;
// a quick period keeps to the worker picked (without a picker to the user's
// own rows); emptying the picker drops the filter. A period or a pick forgets
// the print dialog's period; the lamp and the stored filters end both.
class WorkerPeriodBar : public QObject
{
    Q_OBJECT

public:
    static inline const QString installationSetting =
        QStringLiteral("WorkerRows/WorkerPickerInstallation");

    WorkerPeriodBar(ui::forms::RegisterWindow &window, core::AppContext &context,
                    shell::Shell &shell, core::data::TableDataset &rows);

    bool pickerInstallation() const { return m_pickerInstallation; }
    const workrows::WorkerPeriod &state() const { return m_state; }
    QComboBox *picker() const { return m_picker; }

    // The opening without an input filter in the picker installation: the
    // current month of the user's own rows, the list on its last row.
    void openOnOwnMonth();

private:
    void addPicker();
    void picked();
    void periodChosen(ui::kit::QuickPeriods::Item item, const QString &caption);
    void forgetPrintPeriod();
    void reset();

    ui::forms::RegisterWindow &m_window;
    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::data::TableDataset &m_rows;
    bool m_pickerInstallation = false;
    quint32 m_ownWorker = 0;
    workrows::WorkerPeriod m_state;
    QComboBox *m_picker = nullptr;
    QLabel *m_pickerName = nullptr;
};

} // namespace people
