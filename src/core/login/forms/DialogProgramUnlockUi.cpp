/*
 * Runs the unlock form modally for one call; true means the logic let the user in, false any other
 * close.
 */
#include "core/login/forms/DialogProgramUnlockUi.h"

#include "core/login/forms/ProgramUnlockForm.h"

namespace core::login {

DialogProgramUnlockUi::DialogProgramUnlockUi(QWidget *parent)
    : m_parent(parent)
{
}

bool DialogProgramUnlockUi::showUnlockDialog(ProgramUnlockLogic &logic)
{
    ProgramUnlockForm form(logic, m_parent);
    return form.exec() == QDialog::Accepted;
}

} // namespace core::login
