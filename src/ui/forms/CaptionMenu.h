#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace core {
struct AppContext;
}

namespace ui::forms {

// A window's caption menu with the items a screen adds to it. Not every
// desktop gives a Qt window a caption menu it can extend, so the window's
// own right click (one no control inside it takes) and Alt+Space open this
// one; items hidden for the user leave nothing to show.
class CaptionMenu : public QObject
{
    Q_OBJECT

public:
    explicit CaptionMenu(QWidget &window);

    QMenu *menu() const { return m_menu; }
    // "Form Caption Editor": the override editor on the screen's rows of
    // formName, without starting the designer; shown and run for an
    // administrator only.
    QAction *addFormCaptionEditor(core::AppContext &context, const QString &formName,
                                  std::function<bool()> administrator);
    // Shows the menu at a point of the screen when it has a visible item.
    void popup(const QPoint &global);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    QMenu *m_menu;
    // Items shown only to some users, with the rule that says whether to this one.
    std::vector<std::pair<QAction *, std::function<bool()>>> m_shownFor;
};

} // namespace ui::forms
