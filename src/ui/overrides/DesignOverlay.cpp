#include "ui/overrides/DesignOverlay.h"

#include "ui/overrides/AnchorLayout.h"
#include "ui/overrides/FormCaptionPass.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>

namespace ui::overrides {

namespace {
constexpr int handle = 6; // the corner that resizes, in pixels
}

DesignOverlay::DesignOverlay(QWidget *form)
    : QObject(form)
    , m_form(form)
{
}

DesignOverlay::~DesignOverlay()
{
    setActive(false);
}

void DesignOverlay::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        NoSelection();
    }
}

void DesignOverlay::SelectComponent(QWidget *control)
{
    m_selected = control;
    showFrame();
}

void DesignOverlay::NoSelection()
{
    m_selected = nullptr;
    delete m_frame;
}

void DesignOverlay::showFrame()
{
    delete m_frame;
    if (!m_selected || !m_selected->parentWidget())
        return;
    m_frame = new QRubberBand(QRubberBand::Rectangle, m_selected->parentWidget());
    m_frame->setGeometry(m_selected->geometry().adjusted(-2, -2, 2, 2));
    m_frame->show();
}

QWidget *DesignOverlay::designedControl(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_form || widget == m_form || !m_form->isAncestorOf(widget))
        return nullptr;
    const QList<QWidget *> named = FormCaptionPass::controls(m_form);
    for (; widget && widget != m_form; widget = widget->parentWidget())
        if (named.contains(widget))
            return widget;
    return nullptr;
}

bool DesignOverlay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        QWidget *control = designedControl(watched);
        if (!control)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        SelectComponent(control);
        if (onSelect)
            onSelect(control);
        m_grab = mouse->globalPosition().toPoint();
        m_start = control->geometry();
        const QPoint local = control->mapFromGlobal(m_grab);
        m_resizing = local.x() >= control->width() - handle && local.y() >= control->height() - handle;
        m_dragging = true;
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging || !m_selected || !designedControl(watched))
            return designedControl(watched) != nullptr;
        const QPoint moved = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_grab;
        if (m_resizing)
            m_selected->resize(std::max(handle, m_start.width() + moved.x()),
                               std::max(handle, m_start.height() + moved.y()));
        else
            m_selected->move(m_start.topLeft() + moved);
        showFrame();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragging && m_selected) {
            m_dragging = false;
            if (m_selected->geometry() != m_start) {
                AnchorLayout::placeChanged(m_selected);
                if (onPlaceChanged)
                    onPlaceChanged(m_selected);
            }
            return true;
        }
        return designedControl(watched) != nullptr;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return designedControl(watched) != nullptr;
    default: return false;
    }
}

} // namespace ui::overrides
