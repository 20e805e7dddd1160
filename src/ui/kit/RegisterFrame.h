#pragma once

#include "ui/kit/ListColumn.h"

#include <QString>

#include <functional>
#include <vector>

namespace ui::kit {

// How a register's list is printed through the user's layouts of its key.
enum class FramePrint {
    None,
    AsFiltered,     // the list as it is filtered
    FilterRestored, // as filtered, the list's whole filter set back afterwards
    ForPeriod,      // narrowed to the print dialog's period on the period field for the print only
};

// The jump from the list's current row to the record it belongs to (the
// maintenance record, the machine card); the register's rule runs it, the
// frame only on a row.
struct FrameJump
{
    QString button = {};           // component name ("LMDButton1"); empty: no jump
    const char *caption = nullptr; // Czech, in the register's context
    const char *hint = nullptr;
    std::function<void()> run = {};
};

// The frame of a browse-and-print register: its quick periods on a date
// field, its print with the layouts of a report key, its export and its jump.
// A register that declares none of it keeps the plain list.
struct RegisterFrame
{
    // "Dnes", "Včera" and the two months on this date field of the master,
    // each replacing the list's filter; empty: no quick periods.
    QString periodField = {};
    // The layouts' key; empty: no print.
    QString reportKey = {};
    const char *printTitle = nullptr; // Czech, in the register's context
    FramePrint print = FramePrint::None;
    QString printPeriodField = {}; // the date field ForPeriod narrows
    // The built-in layout's columns, their widths in millimetres.
    std::vector<ListColumn> printColumns = {};
    bool columnFind = false;  // "Najít" in the column the user chose
    bool exports = false;     // "export" of the listed rows and columns
    bool closeButton = false; // "&Zavřít"
    FrameJump jump = {};
};

} // namespace ui::kit
