#pragma once

#include "admin/users/RegistryPicker.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace core {
class Prompt;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace ui::forms {
class FieldEditor;
}

namespace admin::users {

// Lays out one tab of a settings screen as rows of captions and editors bound
// to the fields of one settings row. Data-aware editors write through the
// dataset and leave the row in edit; the screen decides what posts.
class SettingsPage : public QObject
{
public:
    SettingsPage(QWidget *page, core::data::Dataset &row, core::Prompt &prompt);

    core::data::Dataset &row() const { return m_row; }
    QWidget *page() const { return m_page; }

    // The rows that follow go into a group box with that title, until endGroup.
    QGroupBox *group(const QString &title);
    void endGroup();

    ui::forms::FieldEditor *check(const QString &caption, const QString &field);
    ui::forms::FieldEditor *edit(const QString &caption, const QString &field);
    ui::forms::FieldEditor *display(const QString &caption, const QString &field);
    ui::forms::FieldEditor *spin(const QString &caption, const QString &field, int minimum,
                                 int maximum);
    // A user box: shows the full name, stores the user code.
    ui::forms::FieldEditor *user(const QString &caption, const QString &field,
                                 core::data::Dataset &users);
    // A drop-down of fixed items (free typing when editable).
    QComboBox *combo(const QString &caption, const QString &field, const QStringList &items,
                     bool editable = false);
    // Radio buttons storing firstValue, firstValue + 1, ... in the field.
    QButtonGroup *radio(const QString &caption, const QString &field, const QStringList &items,
                        int firstValue = 0);
    // A path: shown in an edit, chosen with a browse button; write stores it.
    QLineEdit *folder(const QString &caption, const QString &field,
                      std::function<void(const QString &)> write);
    // A file: shown in an edit, chosen with an open-file dialog of the filter.
    QLineEdit *file(const QString &caption, const QString &field, const QString &filter,
                    std::function<void(const QString &)> write);
    // A colour: a button painted in it, a colour dialog; write stores it.
    QPushButton *colour(const QString &caption, const QString &field,
                        std::function<void(int)> write);
    // A display of the field with the picker's button beside it; the button
    // stays disabled while the picker's screen is not registered.
    QPushButton *picker(const QString &caption, const RegistryPicker &picker,
                        const core::ScreenRegistry &screens);
    // The Delete key in the picker's display runs clear.
    void clearOnDelete(QPushButton *picker, std::function<void()> clear);
    QPushButton *button(const QString &caption);
    QLabel *label(const QString &text);
    void addWidget(const QString &caption, QWidget *widget);

    // Shows the row's values in the editors the page fills by hand (combo,
    // radio, path and colour boxes); the data-aware ones follow by themselves.
    void reload();

    static QColor toColor(int platformColour);
    static int fromColor(const QColor &colour);

private:
    QFormLayout *layout() const;

    QWidget *m_page;
    core::data::Dataset &m_row;
    core::Prompt &m_prompt;
    QFormLayout *m_layout;
    QFormLayout *m_groupLayout = nullptr;
    std::vector<std::function<void()>> m_reloads;
};

} // namespace admin::users
