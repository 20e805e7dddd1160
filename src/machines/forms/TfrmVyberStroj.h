#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// "Výběr strojů": the machines whose plan goes into a plan print, ticked
// beside their shutdown points. OK marks the active plan rows of the ticked
// machines; any other closing marks nothing and answers Cancel, so the
// caller prints nothing. The ticks stay for the next opening.
class TfrmVyberStroj : public QDialog
{
    Q_OBJECT

public:
    TfrmVyberStroj(core::AppContext &context, QWidget *owner = nullptr);
    // The shared machine list gets its order back.
    ~TfrmVyberStroj() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPushButton *planButton() const { return m_okPlans; }

    // "Označit vše" / "Odznačit vše": a failure is shown and OK stays off.
    void tickAll(bool ticked);
    // The plan OK button.
    void markPlan();

private:
    core::AppContext &m_context;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_okPlans = nullptr;
    QLabel *m_progress = nullptr;
    QString m_order;
};

} // namespace machines
