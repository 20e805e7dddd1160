#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace core {
class Prompt;
}
namespace core::data {
class Field;
}

namespace ui::forms {

class FieldEditor;

// A code of a record chosen from a list: the field's editor (named `name`),
// a "…" button beside it (named name + "Button") that writes what is being
// typed before `pick` runs, and the Delete key on the row running `deleted`.
struct CodePickRow
{
    QWidget *row = nullptr;
    FieldEditor *editor = nullptr;

    CodePickRow(core::data::Field &field, core::Prompt &prompt, const QString &name,
                QWidget *parent, std::function<void()> pick, std::function<void()> deleted);
};

} // namespace ui::forms
