#pragma once

#include <QString>

#include <functional>

class QLabel;
class QMenu;
class QTableView;
class QWidget;

namespace core {
class Prompt;
}

namespace handheld::maintenance {

class RemoteList;
class RemoteListModel;

// Runs a remote read of a screen; its error is shown and false returned.
bool runRemote(core::Prompt &prompt, const std::function<void()> &call);
// WaitShow: the wait sign painted before the work that follows.
void showWait(QLabel &wait);
// WaitPanel shown with its text over the wait sign, or hidden with the sign's
// own text back (kept meanwhile in keptText).
void showWaitPanel(QLabel &wait, bool shown, const QString &text, QString &keptText);
// A grid over a list: the model with its design widths, the grid's current
// row and the list's kept the same.
void bindList(QTableView *view, RemoteListModel &model, RemoteList &list);
// A drop-down opened under the widget: the entry it was closed on, -1 for none.
int chooseBelow(QMenu *menu, QWidget *under);

} // namespace handheld::maintenance
