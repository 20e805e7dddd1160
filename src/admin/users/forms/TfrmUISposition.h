#pragma once

#include "ui/forms/CodeListDialog.h"

#include <functional>
#include <optional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace admin::users {

// "UIS pozice": the positions the notification recipients of failure reports
// refer to, each naming the user who holds it. The holder is chosen only
// through the column's button (the user picker), which also takes the
// holder's mail.
class TfrmUISposition : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmUISposition(core::AppContext &context, core::ScreenRegistry &screens,
                    QWidget *owner = nullptr);

    static const Definition definition;

    // The "KodUIS" column's button.
    void chooseHolder();

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
};

// The user picker on `current` (its first user when 0); the chosen number,
// none when cancelled.
std::optional<int> pickUser(core::AppContext &context, core::ScreenRegistry &screens, int current);

// Gives the grid column of the field a button that calls `click`, and makes
// the column take no typing.
void buttonOnlyColumn(ui::forms::DatasetGrid &grid, const QString &field,
                      const std::function<void()> &click);

} // namespace admin::users
