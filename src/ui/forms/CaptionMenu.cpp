/*
 * Opens one menu for a window from two triggers, a right click caught by the event filter and
 * Alt+Space; both end in popup. There the rule of each registered item is asked anew, so a change
 * of user counts at the next opening without rebuilding the menu. This object and the menu are
 * children of the window and go with it.
 */
#include "ui/forms/CaptionMenu.h"

#include "core/app/AppContext.h"
#include "ui/kit/FormEditorHost.h"
#include "ui/overrides/DesignOverlay.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui::forms {

CaptionMenu::CaptionMenu(QWidget &window)
    : QObject(&window)
    , m_window(window)
    , m_menu(new QMenu(&window))
{
    m_menu->setObjectName(u"CaptionMenu"_s);
    auto *key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &window);
    // The shortcut works while the focus is in the window or in a widget inside it.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this,
            [this] { popup(m_window.mapToGlobal(QPoint(0, 0))); });
    window.installEventFilter(this);
}

QAction *CaptionMenu::addFormCaptionEditor(core::AppContext &context, const QString &formName,
                                           std::function<bool()> administrator)
{
    QAction *item = m_menu->addAction(tr("Form Caption Editor"));
    item->setObjectName(u"FormCaptionEditor1"_s);
    connect(item, &QAction::triggered, this, [this, &context, formName, administrator] {
        // The rule is asked again here, since menu() also gives out the action without popup
        // having refreshed it; an empty rule refuses.
        if (!ui::kit::formEditorOf(context) || !administrator || !administrator())
            return;
        // The overlay is searched for at each use, because the editor's call below may be what
        // creates it.
        const auto overlay = [this] { return m_window.findChild<overrides::DesignOverlay *>(); };
        const bool designing = overlay() && overlay()->isActive();
        // The editor starts the screen's designer with it; only the
        // designer's own start keeps it.
        if (ui::kit::formEditorOf(context)->SetFilterFormCaption(&m_window, formName) && !designing
            && overlay())
            overlay()->setActive(false);
    });
    // The rule is moved only now, after the handler above has taken its own copy.
    m_shownFor.emplace_back(item, std::move(administrator));
    return item;
}

void CaptionMenu::popup(const QPoint &global)
{
    for (const auto &[item, shown] : m_shownFor)
        item->setVisible(shown && shown());
    // Separators do not count, so a menu whose other items are all hidden stays closed.
    const QList<QAction *> items = m_menu->actions();
    if (std::any_of(items.cbegin(), items.cend(),
                    [](const QAction *item) { return item->isVisible() && !item->isSeparator(); }))
        m_menu->popup(global);
}

bool CaptionMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A right click reaches the window itself only when no control took it.
    if (watched == &m_window && event->type() == QEvent::ContextMenu) {
        popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui::forms
