#pragma once

namespace core::data {
class Dataset;
}

namespace admin::users {

// What the notification positions and groups take from a choice in their
// pickers; each writes the row and posts it.
namespace NotificationMembers {

// A position's (or a group member's) user chosen in the user picker: the
// user's number, and the user's own mail address as the row's mail.
void takeUser(core::data::Dataset &row, int koduis);

// A group member's position chosen in the positions list: the position, its
// holder when it has one (otherwise the member keeps its user), and its mail.
void takePosition(core::data::Dataset &member, const core::data::Dataset &positions);

} // namespace NotificationMembers

} // namespace admin::users
