#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QToolButton;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::forms {

class FieldEditor;

// The detail editors of a screen laid out from a table of fields and
// captions: a caption beside each editor (the editor's buddy, so screen
// readers and Alt+letter reach it), a check box carrying its own caption.
// Captions are marked with QT_TRANSLATE_NOOP in the screen's context;
// none takes the field's display label.
//
//     const std::vector<ui::forms::FieldForm::Entry> fields{
//         {u"Typ"_s, QT_TRANSLATE_NOOP("TfrmTypyPrace", "Typ")},
//         {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmTypyPrace", "Název")}};
//     auto *form = new ui::forms::FieldForm(dm.fftTypyPrace, fields, "TfrmTypyPrace", prompt, this);
class FieldForm : public QWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        QString field;
        const char *caption = nullptr;
        // The component name of the editor's "…" button (addPicker); empty: none.
        QString picker = {};
    };

    FieldForm(core::data::Dataset &dataset, const std::vector<Entry> &entries, const char *context,
              core::Prompt &prompt, QWidget *parent = nullptr);

    // The editor of a field of the table (whatever its object name); null
    // for any other.
    FieldEditor *editor(const QString &fieldName) const;
    // A "…" button of that component name in a field's editor, which picks
    // its value (what it opens is the screen's); null without the editor.
    QToolButton *addPicker(const QString &fieldName, const QString &name);
    // The "…" button of a field's editor; null without one.
    QToolButton *picker(const QString &fieldName) const;

private:
    std::vector<FieldEditor *> m_editors;
    std::vector<std::pair<QString, QToolButton *>> m_pickers;
};

} // namespace ui::forms
