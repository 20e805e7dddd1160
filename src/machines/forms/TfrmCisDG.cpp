/*
 * Shows the diagnostics code list and adds a captioned description editor below the base dialog's
 * grid, both on the dataset the caller passes in.
 */
#include "machines/forms/TfrmCisDG.h"

#include "core/data/Dataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmCisDG::definition{
    "machines::TfrmCisDG",
    QT_TRANSLATE_NOOP("machines::TfrmCisDG", "Číselník diagnostik"),
    u"Diagnostika"_s,
    {{u"Diagnostika"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDG", "Diagnostika"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDG", "Název"), 40}},
};

TfrmCisDG::TfrmCisDG(core::data::Dataset &diagnostics, core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(diagnostics, definition, prompt, owner)
{
    grid()->setObjectName(u"grdUIS"_s);
    auto *caption = new QLabel(tr("Popis"), this);
    body()->addWidget(caption);
    // Popis is not among the grid columns of the definition, so this editor is where the dialog
    // offers it for change.
    auto *description = new ui::forms::FieldEditor(diagnostics.field(u"Popis"_s), prompt, this);
    description->setObjectName(u"DBMemo1"_s);
    description->setMaximumHeight(120);
    // Ties the caption to its editor, so a mnemonic in the label's text would move the focus
    // there.
    caption->setBuddy(description);
    body()->addWidget(description);
}

} // namespace machines
