#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace admin::users {

// "UIS group": the notification groups above, the members of the selected
// group below (positions or users), each with its navigator. A member's
// position and user are chosen only through their columns' buttons; OK
// posts a pending edit of both lists.
class TfrmUISgroup : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmUISgroup(core::AppContext &context, core::ScreenRegistry &screens,
                 QWidget *owner = nullptr);

    static const Definition definition;

    ui::forms::DatasetGrid *members() const { return m_members; }

    // The member's "Pozice" button: the positions list on the member's position.
    void choosePosition();
    // The member's "KodUIS" button: the user picker on the member's user.
    void chooseUser();

    void accept() override;
    void reject() override;

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    core::data::Dataset &m_memberRows;
    ui::forms::DatasetGrid *m_members = nullptr;
};

} // namespace admin::users
