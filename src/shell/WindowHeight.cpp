/*
 * Adds up the strips; a hidden toolbar or progress panel counts as 0.
 */
#include "shell/WindowHeight.h"

#include "shell/ProgressPanel.h"

namespace shell {

int WindowHeight::NastavVyskuOkna(const ProgressPanel &progress) const
{
    return frame + menu + (toolbarVisible ? toolbar : 0)
        + (progress.isShown() ? ProgressPanel::height : 0) + status;
}

} // namespace shell
