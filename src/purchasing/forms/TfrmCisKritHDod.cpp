/*
 * Adds to the code list dialog a group box, at most 140 pixels high, whose editor is bound to
 * PopisKriteria of the same dataset the list shows, so both follow one current record.
 */
#include "purchasing/forms/TfrmCisKritHDod.h"

#include "core/data/Dataset.h"
#include "purchasing/forms/PartnerCodeLists.h"
#include "ui/forms/FieldEditor.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

TfrmCisKritHDod::TfrmCisKritHDod(core::data::Dataset &criteria, core::Prompt &prompt,
                                 QWidget *owner)
    : CodeListDialog(criteria, criteriaList(), prompt, owner)
{
    auto *box = new QGroupBox(tr("Popis"), this);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(
        new ui::forms::FieldEditor(criteria.field(u"PopisKriteria"_s), prompt, box));
    box->setMaximumHeight(140);
    body()->addWidget(box);
}

} // namespace purchasing
