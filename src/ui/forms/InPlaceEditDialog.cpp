/*
 * Runs the save and cancel paths of a dialog over one record, leaving the actual storing to the
 * subclass's store(). Saving first commits the field editors, then stores, and closes only on
 * success or when told to close on refusal. Leaving without success goes through reject(), which
 * ends the pending edit.
 */
#include "ui/forms/InPlaceEditDialog.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/FieldEditor.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ui::forms {

InPlaceEditDialog::InPlaceEditDialog(core::data::Dataset &record, core::Prompt &prompt,
                                     bool closeWhenRefused, QWidget *owner)
    : QDialog(owner)
    , m_record(record)
    , m_prompt(prompt)
    , m_closeWhenRefused(closeWhenRefused)
{
}

void InPlaceEditDialog::addSaveAndBack(QBoxLayout *layout)
{
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(tr("Uložit"), this);
    save->setObjectName(u"BitBtn1"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"BitBtn2"_s);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &InPlaceEditDialog::save);
    connect(back, &QPushButton::clicked, this, &InPlaceEditDialog::reject);
}

void InPlaceEditDialog::save()
{
    // What is typed is stored even where no focus change wrote it: "Uložit"
    // pressed from the keyboard or in a window that is not the active one.
    if (!FieldEditor::commitAll(*this))
        return;
    // Starts as false, so a store() broken off by an error counts as refused.
    bool saved = false;
    core::data::runShowingErrors(&m_prompt, [&] { saved = store(); });
    if (saved)
        accept();
    else if (m_closeWhenRefused)
        reject();
}

void InPlaceEditDialog::reject()
{
    // The edit is cancelled before the window closes. After a successful save accept() is used
    // instead, so this never runs on a stored record.
    core::data::runShowingErrors(&m_prompt, [this] {
        if (m_record.isEditing())
            m_record.cancel();
    });
    QDialog::reject();
}

} // namespace ui::forms
