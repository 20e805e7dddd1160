#pragma once

#include "ui/kit/NavigatorActions.h"

#include <QHash>
#include <QWidget>

#include <vector>

class QToolButton;

namespace ui::forms {

// The navigator of a dataset: move, insert, delete (asked first), edit, post,
// cancel and refresh buttons, each enabled while its action can run.
class DatasetNavigator : public QWidget
{
    Q_OBJECT

public:
    using Button = kit::NavigatorActions::Button;

    DatasetNavigator(core::data::Dataset &dataset, core::Prompt &prompt, QWidget *parent = nullptr);

    QToolButton *button(Button button) const { return m_buttons.value(int(button)); }
    // Hides buttons a screen does not offer.
    void setVisibleButtons(const std::vector<Button> &buttons);
    void updateButtons();
    // The dataset asks before a delete itself.
    void setDeleteAsked(bool asked) { m_actions.setDeleteAsked(asked); }

private:
    kit::NavigatorActions m_actions;
    QHash<int, QToolButton *> m_buttons;
};

} // namespace ui::forms
