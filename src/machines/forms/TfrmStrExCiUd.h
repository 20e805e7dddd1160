#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace machines {

// "Číselník údajů evidovaných v podniku": the extended data items with their
// format (one of six words), unit and main group. F3 appends a copy of the
// current row, F4 inserts one, F5 in a new row fills the focused column from
// the row above. Also the picker of an item.
class TfrmStrExCiUd : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmStrExCiUd(core::AppContext &context, QWidget *owner = nullptr);

    static const Definition definition;
    static const QStringList formats;

    // "Hlavní Skupina údajů" (the column's button): the group picker; the
    // choice is written into the item, not posted.
    void chooseMainGroup();
    // F3, F4, F5.
    void copyKey(int key);

private:
    core::AppContext &m_context;
};

} // namespace machines
