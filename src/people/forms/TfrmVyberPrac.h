#pragma once

#include "ui/forms/CodeListDialog.h"

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class TDBFinderEdit;
}

namespace people {

// "Výběr pracovníka": the workers' current teams checked before team time
// is copied to them. Only the current team is changed, through the team
// list, and the worker is posted at once.
class TfrmVyberPrac : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmVyberPrac(core::AppContext &context, bool fromMenu, QWidget *owner = nullptr);

    QPushButton *teamButton() const { return m_team; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    // The current worker's team from the team list; true when one was written.
    bool chooseTeam();

private:
    core::AppContext &m_context;
    QPushButton *m_team = nullptr;
    QLabel *m_finderLabel = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
};

} // namespace people
