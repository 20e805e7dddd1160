/*
 * Helpers that screens share around blocking remote work: a remote error becomes a message and a
 * false result, the wait label is painted in time, and a grid and its list keep one current row.
 */
#include "handheld/maintenance/forms/RemoteCall.h"

#include "handheld/maintenance/RemoteList.h"
#include "handheld/maintenance/RemoteListModel.h"
#include "handheld/remote/RemoteError.h"

#include "core/app/Prompt.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>

namespace handheld::maintenance {

bool runRemote(core::Prompt &prompt, const std::function<void()> &call)
{
    // A RemoteError is the one exception turned into a message; others pass through to the caller.
    try {
        call();
        return true;
    } catch (const remote::RemoteError &error) {
        prompt.error(error.text());
        return false;
    }
}

void showWait(QLabel &wait)
{
    wait.show();
    // The label must be painted now, as the blocking call that follows keeps the event loop from
    // running. Taps wait until later.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void showWaitPanel(QLabel &wait, bool shown, const QString &text, QString &keptText)
{
    if (shown) {
        // Show and hide must alternate: a second show would keep the panel's text as the sign's
        // own.
        keptText = wait.text();
        wait.setText(text);
        wait.show();
    } else {
        wait.hide();
        wait.setText(keptText);
    }
}

void bindList(QTableView *view, RemoteListModel &model, RemoteList &list)
{
    view->setModel(&model);
    for (int i = 0; i < model.columns().size(); ++i)
        view->setColumnWidth(i, model.columns().at(i).width);
    // setModel() gives the view a new selection model, so this connection must come after it.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &list,
                     [&list](const QModelIndex &index) { list.setCurrent(index.row()); });
    // The row comparison ends the circle between the two connections; a row of -1 leaves the
    // grid's selection as it is.
    QObject::connect(&list, &RemoteList::currentChanged, view, [view](int row) {
        if (row >= 0 && view->currentIndex().row() != row)
            view->selectRow(row);
    });
}

int chooseBelow(QMenu *menu, QWidget *under)
{
    const QAction *chosen = menu->exec(under->mapToGlobal(QPoint(0, under->height())));
    return chosen ? int(menu->actions().indexOf(chosen)) : -1;
}

} // namespace handheld::maintenance
