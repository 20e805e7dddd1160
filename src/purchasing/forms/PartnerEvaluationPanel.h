#pragma once

#include "ui/kit/ListColumn.h"

#include <QWidget>

#include <vector>

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// The evaluation grid of a partner (DMobj.nxPartHod) with its navigator and
// the criterion and grade pickers; a click in "Je nové platné?" confirms the
// row's new evaluation. Shown on the partner register's "Hodnocení" tab and
// in the evaluation dialog TfrmPartHod.
class PartnerEvaluationPanel : public QWidget
{
    Q_OBJECT

public:
    // clearDue: a confirmation clears the partner's due flag at once (the
    // register's tab); otherwise the dialog clears it when it closes.
    PartnerEvaluationPanel(core::AppContext &context, bool clearDue, QWidget *parent = nullptr);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The columns of the criterion and its last evaluation (the archive's).
    static std::vector<ui::kit::ListColumn> archiveColumns();
    // The five columns of the last evaluation (hidden in the dialog).
    void setLastEvaluationShown(bool shown);

    void chooseCriterion();
    void chooseGrade();
    // Confirms the current row's new evaluation after the question.
    void confirm();

Q_SIGNALS:
    void confirmed(int partnerCode);

private:
    core::AppContext &m_context;
    ui::forms::DatasetGrid *m_grid = nullptr;
    bool m_clearDue = false;
};

} // namespace purchasing
