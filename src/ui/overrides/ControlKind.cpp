#include "ui/overrides/ControlKind.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

using namespace Qt::StringLiterals;
using Group = ui::overrides::ControlKind::Group;

namespace ui::overrides {

namespace {

bool isTabPage(const QWidget *control)
{
    const QWidget *stack = control->parentWidget();
    return stack && qobject_cast<const QStackedWidget *>(stack) && stack->parentWidget()
        && qobject_cast<const QTabWidget *>(stack->parentWidget());
}

bool isDataEditor(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QAbstractSpinBox *>(control)
        || qobject_cast<const QComboBox *>(control) || qobject_cast<const QTextEdit *>(control)
        || qobject_cast<const QPlainTextEdit *>(control)
        || qobject_cast<const QAbstractItemView *>(control);
}

} // namespace

ControlKind ControlKind::of(const QWidget *control)
{
    const QString field = control->property(dataFieldProperty).toString();
    if (qobject_cast<const QTabWidget *>(control))
        return {Group::PageControl, {}};
    if (isTabPage(control))
        return {Group::TabSheet, {}};
    if (qobject_cast<const QLabel *>(control))
        return field.isEmpty() ? ControlKind{Group::Label, {}} : ControlKind{Group::Plain, field};
    if (qobject_cast<const QCheckBox *>(control))
        return field.isEmpty() ? ControlKind{Group::Plain, u"CheckBox"_s}
                               : ControlKind{Group::CheckBox, field};
    if (qobject_cast<const QPushButton *>(control))
        return {Group::Button, {}};
    if (control->inherits("ui::forms::DatasetNavigator"))
        return {Group::ShowOnly, u"DBNavigator"_s};
    if (qobject_cast<const QToolBar *>(control))
        return {Group::ShowOnly, u"ToolBar"_s};
    if (qobject_cast<const QAbstractItemView *>(control))
        return {Group::Plain, field.isEmpty() ? u"DBGrid"_s : field};
    if (!field.isEmpty())
        return {Group::Plain, field};
    if (isDataEditor(control)) {
        if (qobject_cast<const QTextEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control))
            return {Group::Plain, u"Memo"_s};
        // A data-aware editor without a field keeps an empty DBEdit.
        return {Group::Plain, {}};
    }
    if (qobject_cast<const QGroupBox *>(control))
        return {Group::Plain, u"GroupBox"_s};
    if (control->metaObject() == &QFrame::staticMetaObject)
        return {Group::Plain, u"Panel"_s};
    return {};
}

} // namespace ui::overrides
