#include "ui/forms/DatasetNavigator.h"

#include "core/data/Dataset.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/StandardIcons.h"
#include "ui/forms/TSMDBGrid.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace ui::forms {

namespace {

struct Look
{
    QStyle::StandardPixmap icon;
    const char *hint;
};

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
    return {QStyle::SP_CustomBase, ""};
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
            m_actions.press(button);
            updateButtons();
        });
        layout->addWidget(tool);
        m_buttons.insert(int(button), tool);
    }
    layout->addStretch();
    for (const auto signal :
         {&core::data::Dataset::stateChanged, &core::data::Dataset::currentChanged,
          &core::data::Dataset::resetDone, &core::data::Dataset::rowRemoved,
          &core::data::Dataset::rowInserted, &core::data::Dataset::rowsAppended})
        connect(&dataset, signal, this, &DatasetNavigator::updateButtons);
    updateButtons();
}

void DatasetNavigator::setVisibleButtons(const std::vector<Button> &buttons)
{
    for (QToolButton *tool : std::as_const(m_buttons))
        tool->hide();
    for (const Button button : buttons)
        m_buttons.value(int(button))->show();
}

void DatasetNavigator::updateButtons()
{
    for (const Button button : kit::NavigatorActions::allButtons)
        m_buttons.value(int(button))->setEnabled(m_actions.enabled(button));
}

} // namespace ui::forms
