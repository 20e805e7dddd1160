#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}
namespace purchasing::approval {
class ApprovalMail;
class ApprovalQueue;
} // namespace purchasing::approval

namespace purchasing {

// "Objednávky ke schválení": the logged user's approval queue with the
// reason and decision type of the current row, its approval and rejection,
// the budget of its series and the jump to the order. Closing always
// answers OK: the queue was shown (the timer tells an empty queue apart
// before it opens it).
class TfrmSchvaleniObj : public QDialog
{
    Q_OBJECT

public:
    TfrmSchvaleniObj(core::AppContext &context, const core::ScreenRegistry &screens,
                     approval::ApprovalMail &mail, QWidget *owner = nullptr);
    ~TfrmSchvaleniObj() override;

    approval::ApprovalQueue &queue() const { return *m_queue; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPushButton *approveButton() const { return m_approve; }
    QPushButton *rejectButton() const { return m_reject; }
    QLabel *budgetLabel() const { return m_budget; }
    QLabel *remainingLabel() const { return m_remaining; }

    // Fills "Budget :" and "Zbývá :" for the current row.
    void Budget();
    // The order form's quick approval of the order: the grid and the
    // rejection off, "Schválit" decides that order.
    void quickApproval(qint64 order);

public Q_SLOTS:
    void accept() override;
    void reject() override;

private:
    void decided(bool written);
    // Where the installation links orders to jobs: the finally approved
    // order's job (the jobs' command), then the order names it (PCisZak).
    void linkJob(qint64 order);
    void pickDecisionType();
    void jumpToOrder();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<approval::ApprovalQueue> m_queue;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_approve = nullptr;
    QPushButton *m_reject = nullptr;
    QLabel *m_budget = nullptr;
    QLabel *m_remaining = nullptr;
    QVariant m_series;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace purchasing
