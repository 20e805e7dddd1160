#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <memory>

class QString;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class RegisterWindow;
}

namespace reporting {

// "Tisky" of a browse-and-print register, from its declared frame: the list
// printed under its title through the user's layouts of the report key (as
// filtered; with the list's filter set back afterwards; or narrowed to the
// print dialog's period for the print only), then "Editace vlastní šablony"
// and "Nastavit zpět původní šablonu" of the key.
class RegisterFramePrints
{
public:
    // Adds the button to the window's list bar; nothing without a report key.
    static void add(ui::forms::RegisterWindow &window, core::AppContext &context);
    // The print as the frame declares it. A period narrows the list as a
    // condition with its days bound, joined to every condition the list
    // has; afterwards the list's whole filter (text, options, type, added
    // condition, on or off) is what it was, also after an error.
    static void print(ui::forms::RegisterWindow &window, core::AppContext &context);
    // A register over rows of its own (W, a RegisterWindow named for its
    // form), as its frame declares it, with its prints; the window keeps the
    // rows and has them open.
    template<typename W>
    static W *window(ui::kit::RegisterDeclaration declaration,
                     std::unique_ptr<core::data::TableDataset> rows, const QString &title,
                     core::AppContext &context, QWidget *owner)
    {
        auto *made = new W(std::move(declaration), context, owner);
        finish(*made, std::move(rows), title, context);
        return made;
    }

private:
    static void finish(ui::forms::RegisterWindow &window,
                       std::unique_ptr<core::data::TableDataset> rows, const QString &title,
                       core::AppContext &context);
};

} // namespace reporting
