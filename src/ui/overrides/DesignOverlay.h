#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRubberBand>
#include <QWidget>

#include <functional>

namespace ui::overrides {

// The design state of a live form: a click selects a named control, dragging
// moves it, dragging its bottom-right corner resizes it. Controls are never
// deleted and do not react to the mouse or keyboard while designing.
class DesignOverlay : public QObject
{
    Q_OBJECT

public:
    explicit DesignOverlay(QWidget *form);
    ~DesignOverlay() override;

    QWidget *form() const { return m_form; }
    bool isActive() const { return m_active; }
    void setActive(bool active);

    void SelectComponent(QWidget *control);
    void NoSelection();
    QWidget *selected() const { return m_selected; }

    // Told of each selection made on the form, and of each move or resize done.
    std::function<void(QWidget *control)> onSelect;
    std::function<void(QWidget *control)> onPlaceChanged;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *designedControl(QObject *watched) const;
    void showFrame();

    QPointer<QWidget> m_form;
    QPointer<QWidget> m_selected;
    QPointer<QRubberBand> m_frame;
    bool m_active = false;
    bool m_dragging = false;
    bool m_resizing = false;
    QPoint m_grab;
    QRect m_start;
};

} // namespace ui::overrides
