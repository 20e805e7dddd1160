/*
 * Builds one settings tab row by row and keeps its editors in step with a single dataset row.
 * FieldEditor rows are bound to their field directly; combo, radio, path and colour rows are plain
 * widgets that write on user action and leave a refill function in m_reloads. Signals from the
 * dataset run reload(), which calls those functions. Rows land in the open group box if there is
 * one, otherwise on the page itself, so the order of calls is the order on screen. Row and prompt
 * are held by reference and must outlive the page.
 */
#include "admin/users/forms/SettingsPage.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/FieldEditor.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

// Being a child of the page widget, this object is deleted with it. Editors added later are not
// filled by the constructor: they show values after the next dataset signal or an explicit
// reload().
SettingsPage::SettingsPage(QWidget *page, core::data::Dataset &row, core::Prompt &prompt)
    : QObject(page)
    , m_page(page)
    , m_row(row)
    , m_prompt(prompt)
{
    // Long tabs scroll rather than stretch the dialog.
    auto *outer = new QVBoxLayout(page);
    auto *scroll = new QScrollArea(page);
    // Lets the inner widget take the width of the scroll area; otherwise it would stay at its size
    // hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget(scroll);
    m_layout = new QFormLayout(inner);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    for (const auto signal : {&core::data::Dataset::currentChanged,
                              &core::data::Dataset::stateChanged, &core::data::Dataset::resetDone})
        connect(&row, signal, this, &SettingsPage::reload);
    connect(&row, &core::data::Dataset::rowChanged, this, &SettingsPage::reload);
}

QFormLayout *SettingsPage::layout() const
{
    // The row builders ask here for their target, which is how an open group catches them without
    // being passed around.
    return m_groupLayout ? m_groupLayout : m_layout;
}

QGroupBox *SettingsPage::group(const QString &title)
{
    // The box is added to m_layout, not to layout(), so a second group() without endGroup() starts
    // a sibling box rather than a nested one.
    auto *box = new QGroupBox(title, m_layout->parentWidget());
    m_layout->addRow(box);
    m_groupLayout = new QFormLayout(box);
    return box;
}

void SettingsPage::endGroup()
{
    m_groupLayout = nullptr;
}

void SettingsPage::addWidget(const QString &caption, QWidget *widget)
{
    // Without a caption the widget spans both columns instead of leaving an empty label.
    if (caption.isEmpty())
        layout()->addRow(widget);
    else
        layout()->addRow(caption, widget);
}

ui::forms::FieldEditor *SettingsPage::check(const QString &caption, const QString &field)
{
    auto *editor = new ui::forms::FieldEditor(m_row.field(field), m_prompt);
    // The caption goes on the check box itself, so clicking the text toggles it too. If the field
    // yields another kind of editor, the cast gives null and the caption is not shown.
    if (auto *box = qobject_cast<QCheckBox *>(editor->editor()))
        box->setText(caption);
    layout()->addRow(editor);
    return editor;
}

ui::forms::FieldEditor *SettingsPage::edit(const QString &caption, const QString &field)
{
    auto *editor = new ui::forms::FieldEditor(m_row.field(field), m_prompt);
    addWidget(caption, editor);
    return editor;
}

ui::forms::FieldEditor *SettingsPage::display(const QString &caption, const QString &field)
{
    ui::forms::FieldEditor *editor = edit(caption, field);
    // Disabled rather than left out of the binding, so the value still follows the row.
    editor->setEnabled(false);
    return editor;
}

ui::forms::FieldEditor *SettingsPage::spin(const QString &caption, const QString &field,
                                           int minimum, int maximum)
{
    ui::forms::FieldEditor *editor = edit(caption, field);
    // The range applies just when the field's editor is a spin box; for another editor the limits
    // have no effect.
    if (auto *box = qobject_cast<QSpinBox *>(editor->editor()))
        box->setRange(minimum, maximum);
    return editor;
}

ui::forms::FieldEditor *SettingsPage::user(const QString &caption, const QString &field,
                                           core::data::Dataset &users)
{
    ui::forms::FieldEditor *editor = edit(caption, field);
    editor->setLookup(users, u"KODUIS"_s, u"CELEJMENO"_s);
    return editor;
}

QComboBox *SettingsPage::combo(const QString &caption, const QString &field,
                               const QStringList &items, bool editable)
{
    auto *box = new QComboBox;
    box->setObjectName(field);
    box->addItems(items);
    box->setEditable(editable);
    addWidget(caption, box);
    // Comparing first keeps a choice of the same value, or merely leaving the edit, from writing
    // to the row.
    const auto write = [this, box, field] {
        if (box->currentText() != m_row.field(field).asString())
            ui::kit::writeField(m_row.field(field), box->currentText(), m_prompt);
    };
    // activated comes from the user's choice, not from setCurrentIndex(), so refilling the box
    // does not write back.
    connect(box, &QComboBox::activated, this, write);
    if (editable)
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, write);
    m_reloads.push_back([this, box, field] {
        // Keeps listeners to the box's index or text signals from taking a refill for a change by
        // the user.
        const QSignalBlocker block(box);
        const QString value = m_row.field(field).asString();
        const int index = box->findText(value);
        // A value outside the list is shown as free text in an editable box. A fixed list gets
        // index -1 and appears blank, which leaves the stored value untouched.
        if (index >= 0 || !box->isEditable())
            box->setCurrentIndex(index);
        else
            box->setEditText(value);
    });
    return box;
}

QButtonGroup *SettingsPage::radio(const QString &caption, const QString &field,
                                  const QStringList &items, int firstValue)
{
    auto *box = new QGroupBox(caption);
    box->setObjectName(field);
    auto *column = new QVBoxLayout(box);
    auto *buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], box);
        column->addWidget(button);
        // The button's id is the value stored: with firstValue 1 and three items the ids are 1, 2
        // and 3, and choosing the second writes 2.
        buttons->addButton(button, firstValue + i);
    }
    layout()->addRow(box);
    // idClicked answers clicks, not setChecked(), so the refill below cannot write to the row.
    connect(buttons, &QButtonGroup::idClicked, this,
            [this, field](int id) { ui::kit::writeField(m_row.field(field), id, m_prompt); });
    m_reloads.push_back([this, buttons, field] {
        const QSignalBlocker block(buttons);
        if (QAbstractButton *button = buttons->button(m_row.field(field).asInt()))
            button->setChecked(true);
    });
    return buttons;
}

QLineEdit *SettingsPage::folder(const QString &caption, const QString &field,
                                std::function<void(const QString &)> write)
{
    // The empty filter is the signal for file() to open a directory dialog instead of a file
    // dialog.
    return file(caption, field, {}, std::move(write));
}

QLineEdit *SettingsPage::file(const QString &caption, const QString &field, const QString &filter,
                              std::function<void(const QString &)> write)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *path = new QLineEdit(box);
    path->setObjectName(field);
    auto *browse = new QPushButton(u"…"_s, box);
    row->addWidget(path, 1);
    row->addWidget(browse);
    addWidget(caption, box);
    // Storing is left to the caller's write function; it runs on leaving the edit or pressing
    // Enter, and then only if the text differs from the field.
    connect(path, &QLineEdit::editingFinished, this, [this, path, field, write] {
        if (path->text() != m_row.field(field).asString())
            write(path->text());
    });
    connect(browse, &QPushButton::clicked, this, [path, write, filter] {
        const QString chosen = filter.isEmpty()
            ? QFileDialog::getExistingDirectory(path, {}, path->text())
            : QFileDialog::getOpenFileName(path, {}, path->text(), filter);
        // A cancelled dialog returns an empty string, and the old path stays. setText() does not
        // raise editingFinished, so the chosen path is written explicitly.
        if (!chosen.isEmpty()) {
            path->setText(chosen);
            write(chosen);
        }
    });
    m_reloads.push_back([this, path, field] { path->setText(m_row.field(field).asString()); });
    return path;
}

QColor SettingsPage::toColor(int platformColour)
{
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB order.
    // 33023 is 0x0080FF, which gives red 255, green 128, blue 0. Higher bits are ignored.
    return QColor(platformColour & 0xFF, (platformColour >> 8) & 0xFF,
                  (platformColour >> 16) & 0xFF);
}

int SettingsPage::fromColor(const QColor &colour)
{
    // Inverse of toColor(): red 255, green 128, blue 0 gives 255 + 32768 + 0 = 33023. Alpha is
    // dropped.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QPushButton *SettingsPage::colour(const QString &caption, const QString &field,
                                  std::function<void(int)> write)
{
    auto *button = new QPushButton;
    button->setObjectName(field);
    button->setMinimumWidth(80);
    addWidget(caption, button);
    const auto paint = [button](int value) {
        button->setStyleSheet(u"background-color: %1"_s.arg(toColor(value).name()));
    };
    // The dialog starts from the field's current value, not from the painted style. The button is
    // not repainted here; the new colour appears when the row's change signal runs reload().
    connect(button, &QPushButton::clicked, this, [this, button, field, write] {
        const QColor chosen = QColorDialog::getColor(toColor(m_row.field(field).asInt()), button);
        // Cancelling the dialog returns an invalid colour.
        if (chosen.isValid())
            write(fromColor(chosen));
    });
    m_reloads.push_back([this, field, paint] { paint(m_row.field(field).asInt()); });
    return button;
}

QPushButton *SettingsPage::picker(const QString &caption, const RegistryPicker &picker,
                                  const core::ScreenRegistry &screens)
{
    const QString &field = picker.field;
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *value = new ui::forms::FieldEditor(m_row.field(field), m_prompt, box);
    value->setEnabled(false);
    auto *choose = new QPushButton(u"…"_s, box);
    choose->setObjectName(field + u"Picker"_s);
    row->addWidget(value, 1);
    row->addWidget(choose);
    addWidget(caption, box);
    // Checked once, while the page is built: a screen registered later does not enable the button.
    choose->setEnabled(picker.available(screens));
    // The picker is copied into the handler, but screens is held by reference and must live as
    // long as the page.
    connect(choose, &QPushButton::clicked, this, [this, picker, &screens] {
        core::data::runShowingErrors(&m_prompt, [&] { picker.pick(screens, m_row); });
    });
    return choose;
}

void SettingsPage::clearOnDelete(QPushButton *picker, std::function<void()> clear)
{
    // Expects a button returned by picker(): the display is found as its sibling inside the shared
    // box.
    auto *value = picker->parentWidget()->findChild<ui::forms::FieldEditor *>();
    // A disabled widget gets no focus and so no shortcut. It is enabled again for the Delete key,
    // and read-only keeps typing out.
    value->setEnabled(true);
    if (auto *line = qobject_cast<QLineEdit *>(value->editor()))
        line->setReadOnly(true);
    auto *action = new QAction(value);
    action->setShortcut(QKeySequence::Delete);
    // Limits Delete to the time when focus is inside this display, so other editors on the tab
    // keep the key.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    value->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, clear = std::move(clear)] { core::data::runShowingErrors(&m_prompt, clear); });
}

QPushButton *SettingsPage::button(const QString &caption)
{
    auto *button = new QPushButton(caption);
    layout()->addRow(button);
    return button;
}

QLabel *SettingsPage::label(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    layout()->addRow(label);
    return label;
}

void SettingsPage::reload()
{
    // With no row to read from, the editors keep what they last showed.
    if (!m_row.isActive() || m_row.isEmpty())
        return;
    for (const auto &reload : m_reloads)
        reload();
}

} // namespace admin::users
