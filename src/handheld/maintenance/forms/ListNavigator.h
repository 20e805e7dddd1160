#pragma once

#include <QWidget>

class QPushButton;

namespace handheld::maintenance {

// The navigator under a list: first, prior, next, last and the refresh,
// which reloads that list itself.
class ListNavigator : public QWidget
{
    Q_OBJECT

public:
    enum class Action { First, Prior, Next, Last, Refresh };

    explicit ListNavigator(const QString &name, QWidget *parent = nullptr);

    // A button of a row that shares a phone's width: still a finger wide.
    static constexpr int minimumButtonWidth = 36;

    QPushButton *button(Action action) const;

Q_SIGNALS:
    void clicked(handheld::maintenance::ListNavigator::Action action);

private:
    QList<QPushButton *> m_buttons;
};

// The row the navigator's action moves to in a list of count rows.
int navigatedRow(ListNavigator::Action action, int current, int count);

} // namespace handheld::maintenance
