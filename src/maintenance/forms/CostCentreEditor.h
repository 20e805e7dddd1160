#pragma once

class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class Field;
}
namespace ui::forms {
class FieldEditor;
}

namespace maintenance {

// The maintenance record's cost centre (TDM::fftUdrzbyAll.NaklStredisko)
// chosen from the cost centres by their code; Esc empties it, the record
// posted at once when postCleared (a screen that keeps the record in edit
// leaves it so).
ui::forms::FieldEditor *costCentreEditor(core::AppContext &context, bool postCleared,
                                         QWidget *parent);
// The same for the cost centre field of another record (the archived one).
ui::forms::FieldEditor *costCentreEditor(core::AppContext &context, core::data::Field &field,
                                         bool postCleared, QWidget *parent);

} // namespace maintenance
