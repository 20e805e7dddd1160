#include "handheld/maintenance/forms/PhoneWidth.h"

#include "handheld/maintenance/forms/ListNavigator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

namespace handheld::maintenance {

namespace {

// The texts of the few letters a narrower button still shows whole.
constexpr int shortText = 8;
// The characters a list shows before it is opened.
constexpr int listCharacters = 8;

} // namespace

void fitPhoneWidth(QScrollArea &area)
{
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setWidgetResizable(true);
    QWidget *content = area.widget();
    if (!content)
        return;
    for (QAbstractButton *button : content->findChildren<QAbstractButton *>()) {
        if (button->text().size() > shortText || button->isCheckable())
            continue;
        // An explicit least width stands for the button's own, wider one;
        // its usual width stays what it asks for while there is room.
        button->setMinimumWidth(ListNavigator::minimumButtonWidth);
    }
    for (QComboBox *list : content->findChildren<QComboBox *>()) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(listCharacters);
    }
    for (QLineEdit *edit : content->findChildren<QLineEdit *>())
        edit->setMinimumWidth(0);
}

} // namespace handheld::maintenance
