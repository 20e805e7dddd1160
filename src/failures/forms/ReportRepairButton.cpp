/*
 * Builds the repair button with two menus, one for the repairs and one for a right click that
 * switches the automatic drop-down. An event filter on the button reports the mouse entering and
 * leaving to RepairDropDown, which decides whether the menu opens by itself. The repair menu is
 * created empty here and gets its entries elsewhere.
 */
#include "failures/forms/ReportRepairButton.h"

#include "core/app/AppContext.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/register/RepairDropDown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

ReportRepairButton::ReportRepairButton(core::AppContext &context, RepairDropDown &dropDown,
                                       QWidget *bar)
    : QObject(bar)
    , m_dropDown(dropDown)
{
    m_button = new QToolButton(bar);
    m_button->setObjectName(u"LMDButton3"_s);
    m_button->setText(QCoreApplication::translate("failures::TfrmHlaseni", "Oprava"));
    m_repairMenu = new QMenu(m_button);
    m_repairMenu->setObjectName(u"PopupMenuStroj"_s);
    const core::schema::ParamRow param(context.connection);
    // With either parameter set the menu is not attached, so a press is a plain click and the
    // automatic drop-down finds no menu. The menu object still exists, and code that fills it
    // needs no special case.
    if (param.value(u"HlasJenOsOprava"_s).toBool() || param.value(u"HlasJenZkrOprava"_s).toBool()) {
        m_button->setPopupMode(QToolButton::DelayedPopup);
    } else {
        m_button->setMenu(m_repairMenu);
        m_button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    m_button->installEventFilter(this);

    m_buttonMenu = new QMenu(m_button);
    m_buttonMenu->setObjectName(u"PopupMenuOprava"_s);
    QAction *automatic = m_buttonMenu->addAction(
        QCoreApplication::translate("failures::TfrmHlaseni", "Rozbalovat automaticky"));
    automatic->setObjectName(u"AutoDropDown1"_s);
    automatic->setCheckable(true);
    // The tick is read again at each opening, so it shows the present setting. Setting it from
    // code does not emit triggered, hence nothing is written back.
    connect(m_buttonMenu, &QMenu::aboutToShow, this,
            [this, automatic] { automatic->setChecked(m_dropDown.automatic()); });
    connect(automatic, &QAction::triggered, this, [this](bool on) { m_dropDown.setAutomatic(on); });
    m_button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_button, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_buttonMenu->popup(m_button->mapToGlobal(at)); });
}

bool ReportRepairButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button) {
        // The drop-down is told of the entry before the menu tests, so it also counts entries that
        // open nothing.
        if (event->type() == QEvent::Enter && m_dropDown.entered() && m_button->menu()
            && !m_button->menu()->isEmpty() && m_button->isEnabled())
            // Dropped once the event is done: the menu runs its own loop.
            QMetaObject::invokeMethod(m_button, &QToolButton::showMenu, Qt::QueuedConnection);
        else if (event->type() == QEvent::Leave)
            m_dropDown.rearm();
    }
    // The event is passed on, so the button still draws its hover state.
    return QObject::eventFilter(watched, event);
}

} // namespace failures
