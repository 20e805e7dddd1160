#pragma once

#include <QStringList>

#include <functional>

class QDialog;

namespace ui::forms {

// A picker opened by name hands its choice back through the screen call:
// when picker closes with OK, answer fills ticked (nothing when the caller
// gave none). Taken at OK, before the picker goes and puts its list back.
void answerOnOk(QDialog &picker, QStringList *ticked, std::function<QStringList()> answer);

} // namespace ui::forms
