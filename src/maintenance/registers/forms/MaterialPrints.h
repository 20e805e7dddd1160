#pragma once

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class RegisterWindow;
}

namespace maintenance::registers {

// "Tisky" of the material register: its seven reports, each in its own
// order (the list keeps it afterwards), for the print dialog's period (for
// the print only) with the list's filter, grouped with the material costs
// summed per group and in all, through the user's layouts of its key, each
// with "Editace vlastní šablony" and "Nastavit zpět původní šablonu".
class MaterialPrints
{
public:
    // The button on the register's bar, its menu named "PopupMenuTisk".
    static void add(ui::forms::RegisterWindow &window, core::AppContext &context,
                    core::data::TableDataset &rows);
};

} // namespace maintenance::registers
