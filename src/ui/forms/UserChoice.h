#pragma once

#include <QString>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}

namespace ui::forms {

// The user picker ("TfrmVyberUIS") positioned on the row's user; the chosen
// code is written into the field, the row left in edit (a new one appended
// to an empty list). False when nothing was chosen.
bool chooseUserInto(const core::ScreenRegistry &screens, core::AppContext &context,
                    core::data::Dataset &rows, const QString &field);

} // namespace ui::forms
