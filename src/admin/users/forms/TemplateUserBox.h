#pragma once

class QComboBox;

namespace core::db {
class Connection;
}

namespace admin::users {

// Fills a template-user box with every user (blocked ones too) in full-name
// order as "name (code)", the code as the item's data, after an empty item:
// two users of one full name are told apart by their codes.
void fillTemplateUsers(QComboBox &box, core::db::Connection &connection);

} // namespace admin::users
