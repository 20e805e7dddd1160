#pragma once

class QToolButton;
class QString;
class QWidget;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FieldForm;
}

namespace purchasing {

// The "…" button of a picker beside a field's editor; null without the editor.
QToolButton *addPickerButton(ui::forms::FieldForm *form, const QString &field, const QString &name,
                             bool available);

// The header pickers the request and enquiry forms share: each opens its
// list on the header's value and, on OK, writes and stores the header.
// Nothing changes without OK.
void pickOrderType(core::AppContext &context, core::data::TableDataset &header, QWidget *owner);
// TypOperace and its securing text Zabezpeceni.
void pickOperationType(core::AppContext &context, core::data::TableDataset &header, QWidget *owner);
// EvidCislo and the machine's cost centre NaklStred.
void pickMachine(core::AppContext &context, const core::ScreenRegistry &screens,
                 core::data::TableDataset &header);

// The material of the current row from the catalogue (a new row when there is
// none); the row stays in edit for the user to store.
void pickRowMaterial(core::AppContext &context, core::data::TableDataset &rows, QWidget *owner);

} // namespace purchasing
