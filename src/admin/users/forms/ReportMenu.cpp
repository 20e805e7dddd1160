#include "admin/users/forms/ReportMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace admin::users {

void addReportMenu(QMenu &menu, const QString &caption, const QString &name,
                   ReportMenuActions actions)
{
    const auto add = [&menu](const QString &text, const QString &objectName,
                             std::function<void()> run) {
        QAction *action = menu.addAction(text);
        action->setObjectName(objectName);
        QObject::connect(action, &QAction::triggered, &menu, std::move(run));
    };
    add(caption, name, std::move(actions.print));
    menu.addSeparator();
    add(QCoreApplication::translate("admin::users::TfrmUIS", "Editace vlastní šablony"),
        name + u"Edit"_s, std::move(actions.edit));
    add(QCoreApplication::translate("admin::users::TfrmUIS", "Nastavit zpět původní šablonu"),
        name + u"Reset"_s, std::move(actions.reset));
}

} // namespace admin::users
