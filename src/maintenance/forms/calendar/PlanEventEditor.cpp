/*
 * Builds a modal-style dialog from one set of plan event values and gives the edited set back
 * through values(). The constructor copies the set into m_values and fills the inputs from it, and
 * the inputs alone hold what the user changes. A mouse press in the description passes through
 * eventFilter() to DBRichEdit1Click(), which fetches the text again through m_modules. That
 * reference is kept for the dialog's whole life, so the data modules must outlive it.
 */
#include "maintenance/forms/calendar/PlanEventEditor.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

PlanEventEditor::PlanEventEditor(core::data::DataModules &modules,
                                 const planview::calendar::PlanEventData::Values &values,
                                 QWidget *parent)
    : QDialog(parent)
    , m_modules(modules)
    , m_values(values)
{
    setObjectName(u"TcxSchedulerEventEditorFormCustomized"_s);
    setWindowTitle(values.caption);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_caption = new QLineEdit(values.caption, this);
    m_caption->setObjectName(u"teSubject"_s);
    // A longer caption is cut to 50 characters as soon as the dialog opens.
    m_caption->setMaxLength(50);
    form->addRow(tr("Předmět:"), m_caption);
    m_start = new QDateTimeEdit(values.start, this);
    m_start->setObjectName(u"deStart"_s);
    m_start->setCalendarPopup(true);
    form->addRow(tr("Začátek:"), m_start);
    m_finish = new QDateTimeEdit(values.finish, this);
    m_finish->setObjectName(u"deEnd"_s);
    m_finish->setCalendarPopup(true);
    form->addRow(tr("Konec:"), m_finish);
    layout->addLayout(form);
    m_message = new QPlainTextEdit(values.message, this);
    m_message->setObjectName(u"meMessage"_s);
    layout->addWidget(m_message, 1);

    m_descriptionItem = new QWidget(this);
    m_descriptionItem->setObjectName(u"PopisUdrzby"_s);
    auto *item = new QVBoxLayout(m_descriptionItem);
    item->setContentsMargins(0, 0, 0, 0);
    item->addWidget(new QLabel(QCoreApplication::translate("maintenance::TfrmPlan", "Popis údržby"),
                               m_descriptionItem));
    m_description = new QTextBrowser(m_descriptionItem);
    m_description->setObjectName(u"DBRichEdit1"_s);
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_description->setBackgroundRole(QPalette::Button);
    m_description->setMinimumSize(420, 60);
    m_description->setPlainText(values.kindDescription);
    // Mouse presses in a scroll area go to its viewport, so a filter on the browser itself would
    // not see them.
    m_description->viewport()->installEventFilter(this);
    item->addWidget(m_description, 1);
    // The description is built even when it is hidden, so eventFilter() and DBRichEdit1Click() can
    // use m_description without a null check.
    m_descriptionItem->setVisible(values.withDescription);
    layout->addWidget(m_descriptionItem, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool PlanEventEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_description->viewport() && event->type() == QEvent::MouseButtonPress)
        DBRichEdit1Click();
    // The press is passed on, not consumed, so the browser still handles it itself.
    return QDialog::eventFilter(watched, event);
}

void PlanEventEditor::DBRichEdit1Click()
{
    // Current as stored; nothing is written.
    try {
        // The description is read before setPlainText() runs, so a failing read cannot leave the
        // box empty.
        m_description->setPlainText(
            planview::calendar::PlanEventData::description(m_modules, m_values.kind));
    } catch (const std::exception &) {
        // The text shown stays.
    }
}

planview::calendar::PlanEventData::Values PlanEventEditor::values() const
{
    // Starting from the copy keeps the members that have no input here, such as kind, as they came
    // in.
    planview::calendar::PlanEventData::Values v = m_values;
    v.caption = m_caption->text();
    v.start = m_start->dateTime();
    v.finish = m_finish->dateTime();
    v.message = m_message->toPlainText();
    return v;
}

} // namespace maintenance::forms
