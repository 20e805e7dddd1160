#pragma once

#include "reporting/forms/FilteredListPrint.h"

#include <QString>

#include <functional>

namespace core {
struct AppContext;
}

namespace core::data {
class Dataset;
}

namespace ui::forms {
class RegisterWindow;
}

namespace people {

// The bar below a register's list gets "Tisky" (the list's print under its
// caption, then the stored layout items of its key) and "export" (the kit's
// export wizard over the list's rows and columns).
void addListOutputs(ui::forms::RegisterWindow &window, core::AppContext &context,
                    core::data::Dataset &rows, const QString &printKey, const QString &caption,
                    std::function<void()> print,
                    reporting::LayoutReset layoutReset = reporting::LayoutReset::NextStart);

} // namespace people
