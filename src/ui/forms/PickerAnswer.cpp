/*
 * Copies a picker's answer into the caller's list on acceptance; the list must live until then.
 */
#include "ui/forms/PickerAnswer.h"

#include <QDialog>

namespace ui::forms {

void answerOnOk(QDialog &picker, QStringList *ticked, std::function<QStringList()> answer)
{
    if (!ticked)
        return;
    QObject::connect(&picker, &QDialog::accepted, &picker,
                     [ticked, answer = std::move(answer)] { *ticked = answer(); });
}

} // namespace ui::forms
