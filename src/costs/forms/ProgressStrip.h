#pragma once

#include "costs/invoices/CommandProgress.h"

namespace shell {
class ProgressPanel;
}

namespace costs {

// A command's progress on the main window's strip: the bar moves only when
// its whole per cent changes, so a walk over many rows repaints it at most a
// hundred times. Without a strip nothing is shown.
class ProgressStrip : public invoices::CommandProgress
{
public:
    explicit ProgressStrip(shell::ProgressPanel *panel);

    void show() override;
    void hide() override;
    void stage(const QString &text) override;
    void step(qint64 done, qint64 total) override;

private:
    shell::ProgressPanel *m_panel;
    int m_percent = -1;
};

} // namespace costs
