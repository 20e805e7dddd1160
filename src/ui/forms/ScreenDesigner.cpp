/*
 * Starts the form designer on a register window and holds the window at its minimum size while the
 * designer's overlay is active. The menu action and the Insert shortcut both lead to start(),
 * which checks the conditions, shrinks the window and remembers the overlay. From then on
 * eventFilter() asks designing() at each resize of the window. The menu action has to exist before
 * the constructor runs, because it is looked up only there.
 */
#include "ui/forms/ScreenDesigner.h"

#include "core/app/AppContext.h"
#include "core/schema/upgrade/ParamRow.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "ui/forms/WindowPlacement.h"
#include "ui/kit/FormEditorHost.h"
#include "ui/overrides/DesignOverlay.h"

#include <QAction>
#include <QEvent>
#include <QShortcut>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace ui::forms {

ScreenDesigner::ScreenDesigner(RegisterWindow &window, core::AppContext &context, Screen screen)
    : QObject(&window)
    , m_window(window)
    , m_context(context)
    , m_screen(std::move(screen))
{
    // The list's "Editor formuláře" (put there by the override pass) starts it
    // under the same conditions as the key.
    if (m_screen.list && m_screen.list->popupMenu())
        if (QAction *editor = m_screen.list->popupMenu()->findChild<QAction *>(u"FormEditor1"_s)) {
            // Drops the connections the action already has to the window; otherwise one click
            // would run the old handler as well as start().
            disconnect(editor, &QAction::triggered, &m_window, nullptr);
            connect(editor, &QAction::triggered, this, &ScreenDesigner::start);
        }
    if (m_screen.insertKey) {
        auto *key = new QShortcut(Qt::Key_Insert, &m_window);
        // Insert works only while the focus is in the window or one of its child widgets.
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, &ScreenDesigner::start);
    }
    m_window.installEventFilter(this);
}

void ScreenDesigner::start()
{
    const core::schema::ParamRow param(m_context.connection);
    // A screen without an administrator callback counts as not permitted, whereas an empty
    // switchField just skips that one test.
    if (!m_screen.administrator || !m_screen.administrator()
        || !param.value(u"FormEditor"_s).toBool()
        || (!m_screen.switchField.isEmpty() && !param.value(m_screen.switchField).toBool())
        || !ui::kit::formEditorOf(m_context)
        || m_window.tabs()->currentWidget() != m_window.page(m_screen.listPage))
        return;
    // The designer works on the screen at its smallest size, which the
    // screen does not store as the user's.
    if (!m_screen.storesSizeAfterDesign)
        WindowPlacement::stopStoring(m_window);
    m_window.resize(m_window.minimumSize());
    // The overlay is looked up only after the call succeeds. The QPointer turns null when the
    // overlay is deleted, so designing() then answers false by itself.
    if (ui::kit::formEditorOf(m_context)->SetFilterFormCaption(&m_window, m_screen.formName))
        m_overlay = m_window.findChild<overrides::DesignOverlay *>();
}

bool ScreenDesigner::designing() const
{
    return m_overlay && m_overlay->isActive();
}

// The inner resize() raises another Resize event, but by then the size equals the minimum, so the
// correction does not repeat. The event itself is still passed on.
bool ScreenDesigner::eventFilter(QObject *watched, QEvent *event)
{
    // No resizing while designing.
    if (watched == &m_window && event->type() == QEvent::Resize && designing()
        && m_window.size() != m_window.minimumSize())
        m_window.resize(m_window.minimumSize());
    return QObject::eventFilter(watched, event);
}

ScreenDesigner *addScreenDesigner(RegisterWindow &window, core::AppContext &context,
                                  ScreenDesigner::Screen screen)
{
    // Has to come before the next line, which moves screen and its formName away.
    new VisibilityDesignerMenu(window, context, screen.formName);
    return new ScreenDesigner(window, context, std::move(screen));
}

} // namespace ui::forms
