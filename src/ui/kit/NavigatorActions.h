#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::kit {

// What the buttons of a dataset navigator do and when they can be pressed:
// moving needs a record to move to, insert and edit a writable dataset in
// browse, delete a record, post and cancel a record in edit or insert. Every
// action goes through the dataset, so its rules run; what refuses an action is
// shown once through the prompt.
class NavigatorActions
{
    Q_DECLARE_TR_FUNCTIONS(ui::kit::NavigatorActions)

public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    static constexpr Button allButtons[] = {
        Button::First,  Button::Prior, Button::Next, Button::Last,   Button::Insert,
        Button::Delete, Button::Edit,  Button::Post, Button::Cancel, Button::Refresh};

    NavigatorActions(core::data::Dataset &dataset, core::Prompt &prompt);

    core::data::Dataset &dataset() const { return m_dataset; }

    // A dataset whose delete asks its own question (with rules of its own
    // before it) is not asked about here.
    void setDeleteAsked(bool asked) { m_deleteAsked = asked; }

    bool enabled(Button button) const;
    // Runs the button's action; a delete asks first. False when nothing was
    // done (declined, refused or not possible now).
    bool press(Button button);

private:
    core::data::Dataset &m_dataset;
    core::Prompt &m_prompt;
    bool m_deleteAsked = true;
};

} // namespace ui::kit
