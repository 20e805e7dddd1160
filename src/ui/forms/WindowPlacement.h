#pragma once

#include <QObject>

class QSettings;
class QWidget;

namespace ui::forms {

// Keeps a window's size and place in the workstation's settings under its
// form name ("<form>/Geometry"): restored now onto a screen there is, stored
// whenever it hides, except while the window is being designed (the designer
// shrinks it) and, on the screens whose designer asks so when it begins, for
// the rest of the program's run (the size the designer set is not the user's).
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    WindowPlacement(QWidget &window, QSettings &registry);

    // Moves (and if need be shrinks) a window onto the screen it overlaps
    // most, so that no stored or chosen place opens it out of sight.
    static void fitOnScreen(QWidget &window);
    // Fits it now and at every showing.
    static void keepOnScreen(QWidget &window);
    // The window's place stays as stored until the program ends.
    static void stopStoring(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString key() const;
    bool designed() const;

    QWidget &m_window;
    QSettings &m_registry;
    bool m_storing = true;
};

} // namespace ui::forms
