#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>
#include <QList>

namespace core {
struct AppContext;
}

namespace purchasing {

class PartnerEvaluationPanel;

// "Hodnocení partnera": the partners as the caller filtered them on the left,
// the current partner's evaluation on the right. The partners confirmed in it
// lose their "evaluation due" flag when the dialog closes.
class TfrmPartHod : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPartHod(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmPartHod() override;

    PartnerEvaluationPanel *panel() const { return m_panel; }
    const QList<int> &evaluated() const { return m_evaluated; }

    void done(int result) override;

private:
    // Closing, once the panel left them: the evaluations are closed.
    void closeEvaluations();

    core::AppContext &m_context;
    PartnerEvaluationPanel *m_panel = nullptr;
    QList<int> m_evaluated;
    // Last: the widgets go first, then the evaluations are closed.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { closeEvaluations(); }};
};

} // namespace purchasing
