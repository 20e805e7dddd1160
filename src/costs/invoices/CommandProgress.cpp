/*
 * Supplies the shared silent progress and the guard that pairs show() with hide() around a
 * command's scope.
 */
#include "costs/invoices/CommandProgress.h"

namespace costs::invoices {

CommandProgress &CommandProgress::none()
{
    static CommandProgress silent;
    return silent;
}

ProgressShown::ProgressShown(CommandProgress &progress)
    : m_progress(progress)
{
    m_progress.show();
}

ProgressShown::~ProgressShown()
{
    m_progress.hide();
}

} // namespace costs::invoices
