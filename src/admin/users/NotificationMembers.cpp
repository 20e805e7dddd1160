/*
 * Copies a picked user or position into a row and posts it, first bringing the row into a state
 * that can be written.
 */
#include "admin/users/NotificationMembers.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace admin::users::NotificationMembers {

namespace {

void startEdit(core::data::Dataset &row)
{
    // A row already being edited keeps its pending changes. An empty dataset has nothing to edit,
    // so a new row is started instead.
    if (row.isEditing())
        return;
    if (row.isEmpty())
        row.append();
    else
        row.edit();
}

} // namespace

void takeUser(core::data::Dataset &row, int koduis)
{
    startEdit(row);
    row.field(u"KodUIS"_s).setValue(koduis);
    // The looked-up mail follows the number just written.
    row.field(u"Mail"_s).setValue(row.field(u"MailCalc"_s).value());
    row.post();
}

void takePosition(core::data::Dataset &member, const core::data::Dataset &positions)
{
    startEdit(member);
    member.field(u"Pozice"_s).setValue(positions.field(u"Pozice"_s).value());
    const int holder = positions.field(u"KodUIS"_s).asInt();
    // Only a positive number counts as a holder.
    if (holder > 0)
        member.field(u"KodUIS"_s).setValue(holder);
    // The mail is the position's own, even when the user was left unchanged.
    member.field(u"Mail"_s).setValue(positions.field(u"Mail"_s).value());
    member.post();
}

} // namespace admin::users::NotificationMembers
