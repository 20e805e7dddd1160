#include "ui/forms/WindowPlacement.h"

#include "ui/kit/ScreenFit.h"
#include "ui/overrides/DesignOverlay.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

// Fits its window at every showing: a window's layout may still widen it then.
class OnScreen : public QObject
{
public:
    explicit OnScreen(QWidget &window)
        : QObject(&window)
    {
        setObjectName(u"OnScreen"_s);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            WindowPlacement::fitOnScreen(*static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

WindowPlacement::WindowPlacement(QWidget &window, QSettings &registry)
    : QObject(&window)
    , m_window(window)
    , m_registry(registry)
{
    const QByteArray place = m_registry.value(key()).toByteArray();
    if (!place.isEmpty())
        m_window.restoreGeometry(place);
    keepOnScreen(m_window);
    m_window.installEventFilter(this);
}

void WindowPlacement::keepOnScreen(QWidget &window)
{
    fitOnScreen(window);
    if (!window.findChild<OnScreen *>(u"OnScreen"_s, Qt::FindDirectChildrenOnly))
        new OnScreen(window);
}

void WindowPlacement::fitOnScreen(QWidget &window)
{
    if (!window.isWindow())
        return;
    QList<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    QRect frame = window.frameGeometry();
    // Until the window system has framed the window its frame is the window
    // itself or a guess without the title bar: room for a title bar is kept
    // above it all the same.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    frame.setTop(std::min(frame.top(), window.geometry().top() - titleBar));
    const QRect fitted = kit::fittedOnScreens(frame, areas);
    if (fitted == frame)
        return;
    window.resize(window.size() - (frame.size() - fitted.size()));
    window.move(window.pos() + (fitted.topLeft() - frame.topLeft()));
}

void WindowPlacement::stopStoring(QWidget &window)
{
    if (auto *placement =
            window.findChild<WindowPlacement *>(QString(), Qt::FindDirectChildrenOnly))
        placement->m_storing = false;
}

QString WindowPlacement::key() const
{
    return m_window.objectName() + u"/Geometry"_s;
}

bool WindowPlacement::designed() const
{
    const auto *overlay = m_window.findChild<overrides::DesignOverlay *>();
    return overlay && overlay->isActive();
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Hide && m_storing && !designed()) {
        // A place as stored is not written again: every write syncs the
        // settings file under its lock, a good part of a short opening.
        const QByteArray place = m_window.saveGeometry();
        if (m_registry.value(key()).toByteArray() != place)
            m_registry.setValue(key(), place);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui::forms
