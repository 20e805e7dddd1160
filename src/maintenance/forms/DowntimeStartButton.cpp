#include "maintenance/forms/DowntimeStartButton.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace maintenance {

QToolButton *downtimeStartButton(const QString &name, QWidget *parent,
                                 std::function<void(bool fromEntry)> take)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(u"F"_s);
    button->setToolTip(QCoreApplication::translate("maintenance::TfrmUdrzby",
                                                   "Naplnění začátku prostoje z hlášení"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    menu->setObjectName(u"PopupMenu1"_s);
    QAction *stood = menu->addAction(QCoreApplication::translate(
        "maintenance::TfrmUdrzby",
        "Naplnění začátku prostoje podle 'Stroj odstaven od'  z hlášení"));
    stood->setObjectName(u"Naplnnzatkuprostojepodledatumuzpisuhlen1"_s);
    QAction *entered = menu->addAction(QCoreApplication::translate(
        "maintenance::TfrmUdrzby", "Naplnění začátku prostoje podle 'Datumu zápisu' hlášení"));
    entered->setObjectName(u"Naplnn1"_s);
    QObject::connect(stood, &QAction::triggered, button, [take] { take(false); });
    QObject::connect(entered, &QAction::triggered, button, [take] { take(true); });
    button->setMenu(menu);
    return button;
}

} // namespace maintenance
