/*
 * Shows the navigator as a row of tool buttons and keeps them in step with the dataset. A click
 * first writes what is being typed, then lets m_actions carry out the button, then refreshes the
 * buttons. After an Insert that took effect it also moves the focus to where the new record is
 * typed. The dataset's own signals lead to updateButtons() too, so moves and edits made elsewhere
 * enable and disable the buttons as well.
 */
#include "ui/forms/DatasetNavigator.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/StandardIcons.h"
#include "ui/forms/TSMDBGrid.h"

#include <QHBoxLayout>
#include <QSet>
#include <QStyle>
#include <QToolButton>

namespace ui::forms {

namespace {

// The hint is the untranslated source text, a string literal, so the pointer stays valid; the
// constructor translates it.
struct Look
{
    QStyle::StandardPixmap icon;
    const char *hint;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools. Its context has to be the same
// as in the constructor's translate() call, or the translation is not found.
Look lookOf(kit::NavigatorActions::Button button)
{
    using Button = kit::NavigatorActions::Button;
    switch (button) {
    case Button::First:
        return {QStyle::SP_MediaSkipBackward,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "První záznam")};
    case Button::Prior:
        return {QStyle::SP_MediaSeekBackward,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Předchozí záznam")};
    case Button::Next:
        return {QStyle::SP_MediaSeekForward,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Další záznam")};
    case Button::Last:
        return {QStyle::SP_MediaSkipForward,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Poslední záznam")};
    case Button::Insert:
        return {QStyle::SP_FileDialogNewFolder,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Vložit záznam")};
    case Button::Delete:
        return {QStyle::SP_TrashIcon,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Smazat záznam")};
    case Button::Edit:
        return {QStyle::SP_FileDialogContentsView,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Opravit záznam")};
    case Button::Post:
        return {QStyle::SP_DialogApplyButton,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Uložit změny")};
    case Button::Cancel:
        return {QStyle::SP_DialogCancelButton,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Zrušit změny")};
    case Button::Refresh:
        return {QStyle::SP_BrowserReload,
                QT_TRANSLATE_NOOP("ui::forms::DatasetNavigator", "Obnovit data")};
    }
    // Reached only by a value outside the cases above. Without a default case a compiler can warn
    // when a new button is not handled.
    return {QStyle::SP_CustomBase, ""};
}

// The first editor of the dataset within the window, in the window's focus
// order, that the user may type in.
QWidget *firstEditor(QWidget *window, const core::data::Dataset &dataset)
{
    // Gathered first, because findChildren() follows the object tree and not the focus order; the
    // walk below then picks the one that comes first.
    QSet<QWidget *> candidates;
    for (FieldEditor *editor : window->findChildren<FieldEditor *>()) {
        // The inner widget is the one compared with the focus chain, so it is collected instead of
        // the FieldEditor around it.
        QWidget *inner = editor->editor();
        if (&editor->field().dataset() == &dataset && inner && !editor->spec().readOnly
            && editor->isVisible() && inner->isEnabled() && inner->focusPolicy() != Qt::NoFocus)
            candidates.insert(inner);
    }
    if (candidates.isEmpty())
        return nullptr;
    QWidget *widget = window;
    // The focus chain is a ring, so the walk ends when it comes round to the window again.
    do {
        widget = widget->nextInFocusChain();
        if (candidates.contains(widget))
            return widget;
    } while (widget && widget != window);
    return nullptr;
}

// Puts the grid on the current row's first cell the user may type in.
bool startRow(TSMDBGrid &grid)
{
    core::data::Dataset *dataset = grid.dataset();
    // A grid that is hidden or cannot be written is refused, and startTyping() goes on to the next
    // one.
    if (!dataset || grid.isReadOnly() || dataset->isReadOnly() || !grid.isVisible())
        return false;
    const QModelIndex current = grid.currentIndex();
    // Without a current cell the row comes from the dataset's current record.
    const int row = current.isValid() ? current.row() : dataset->recNo();
    grid::GridColumns &columns = grid.columns();
    for (int position = grid.fixedCols(); position < columns.count(); ++position) {
        const grid::GridColumn &column = columns[position];
        // `position` counts columns as shown, after the fixed ones, while the model wants its own
        // number: if position 0 shows model column 3, the index is made with 3.
        const int logical = grid.logicalIndexOf(position);
        const core::data::Field *field = dataset->findField(column.fieldName);
        // Passes over hidden columns, columns without a field, and those whose value cannot be
        // typed, whether the column or the field forbids it or the value is calculated.
        if (logical < 0 || !column.visible || column.isReadOnly() || !field || field->isReadOnly()
            || field->isCalculated())
            continue;
        // The cell is made current before the grid takes the focus, so typing begins in it.
        grid.setCurrentIndex(grid.model()->index(row, logical));
        grid.setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// A new record is typed from its grid's first cell where the grid can be
// typed in, else from its first editor: the navigator's buttons keep no
// focus, and without this the first keys typed would go to whatever had it, a
// grid's filter row among them.
void startTyping(QWidget *window, core::data::Dataset &dataset)
{
    // The first grid on this dataset with a cell to type in wins; the editors are tried only when
    // no grid has one.
    for (TSMDBGrid *grid : window->findChildren<TSMDBGrid *>())
        if (grid->dataset() == &dataset && startRow(*grid))
            return;
    if (QWidget *editor = firstEditor(window, dataset))
        editor->setFocus(Qt::OtherFocusReason);
}

} // namespace

DatasetNavigator::DatasetNavigator(core::data::Dataset &dataset, core::Prompt &prompt,
                                   QWidget *parent)
    : QWidget(parent)
    , m_actions(dataset, prompt)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (const Button button : kit::NavigatorActions::allButtons) {
        const Look look = lookOf(button);
        auto *tool = new QToolButton(this);
        tool->setIcon(standardIcon(look.icon));
        tool->setToolTip(QCoreApplication::translate("ui::forms::DatasetNavigator", look.hint));
        // A screen reader names the button by its hint: it has no text.
        tool->setAccessibleName(tool->toolTip());
        tool->setAutoRaise(true);
        connect(tool, &QToolButton::clicked, this, [this, button] {
            // The buttons take no focus, so the editor being typed in writes
            // first, a grid cell's on this dataset too.
            FieldEditor::commitFocused();
            for (TSMDBGrid *grid : window()->findChildren<TSMDBGrid *>())
                if (grid->dataset() == &m_actions.dataset())
                    grid->commitEditing();
            // press() may change nothing, and then no dataset signal need come, so the buttons are
            // refreshed here in any case.
            m_actions.press(button);
            updateButtons();
            // The state is checked because the insert may not have happened; the focus then stays
            // where it was.
            if (button == Button::Insert
                && m_actions.dataset().state() == core::data::Dataset::State::Insert)
                startTyping(window(), m_actions.dataset());
        });
        layout->addWidget(tool);
        // setVisibleButtons() and updateButtons() use the looked-up pointer directly, so each
        // button in allButtons needs its entry here, and setVisibleButtons() may be given only
        // buttons from that list.
        m_buttons.insert(int(button), tool);
    }
    layout->addStretch();
    // One loop can connect them all because these signals have the same type; a signal with other
    // parameters needs its own connect().
    for (const auto signal :
         {&core::data::Dataset::stateChanged, &core::data::Dataset::currentChanged,
          &core::data::Dataset::resetDone, &core::data::Dataset::rowRemoved,
          &core::data::Dataset::rowInserted, &core::data::Dataset::rowsAppended})
        connect(&dataset, signal, this, &DatasetNavigator::updateButtons);
    // Sets the first state, as the signals report only later changes.
    updateButtons();
}

void DatasetNavigator::setVisibleButtons(const std::vector<Button> &buttons)
{
    // Everything is hidden first, so an empty list leaves no button. The buttons keep the order of
    // allButtons, whatever the order of the list given.
    for (QToolButton *tool : std::as_const(m_buttons))
        tool->hide();
    for (const Button button : buttons)
        m_buttons.value(int(button))->show();
}

void DatasetNavigator::updateButtons()
{
    // Hidden buttons are updated too, so one shown later is already in the right state.
    for (const Button button : kit::NavigatorActions::allButtons)
        m_buttons.value(int(button))->setEnabled(m_actions.enabled(button));
}

} // namespace ui::forms
