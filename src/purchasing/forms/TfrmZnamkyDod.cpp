/*
 * Extends the code list of grades with a description box and a second, independent list of colour
 * rules with its own grid, colour chooser and navigator. The base dialog handles the grades, while
 * this class looks after the colours dataset, which belongs to the caller and must outlive the
 * dialog. A colour picked in the chooser goes into the current rule's pending edit, and the
 * navigator or accept() posts it.
 */
#include "purchasing/forms/TfrmZnamkyDod.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "purchasing/forms/PartnerCodeLists.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/StoredColourCombo.h"
#include "ui/overrides/StoredColour.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

TfrmZnamkyDod::TfrmZnamkyDod(core::data::Dataset &grades, core::data::Dataset &colours,
                             core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(grades, gradeList(), prompt, owner)
    , m_colours(colours)
{
    auto *box = new QGroupBox(tr("Popis"), this);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new ui::forms::FieldEditor(grades.field(u"PopisZnamky"_s), prompt, box));
    box->setMaximumHeight(120);
    body()->addWidget(box);

    core::data::runShowingErrors(&prompt, [&colours] {
        // The caller may hand over the dataset already open; it is then used as it stands, with
        // its current row.
        if (!colours.isActive())
            colours.open();
    });
    auto *rules = new QGroupBox(tr(" Barevné označení partnera dle známky"), this);
    auto *rulesLayout = new QVBoxLayout(rules);
    m_colourGrid = new ui::forms::DatasetGrid(colours, prompt, rules);
    m_colourGrid->setObjectName(u"SMDBGrid2"_s);
    m_colourGrid->setColumns({{u"Podminka"_s, QT_TRANSLATE_NOOP("TfrmZnamkyDod", "Podmínka"), 6},
                              {u"Znamka"_s, QT_TRANSLATE_NOOP("TfrmZnamkyDod", "Známka"), 6},
                              {u"Color"_s, QT_TRANSLATE_NOOP("TfrmZnamkyDod", "Barva"), 10}},
                             "TfrmZnamkyDod");
    // The colour cell in the rule's colour, text and background alike.
    const int colour = colours.field(u"Color"_s).index();
    // Asked for every cell and role; an empty QVariant leaves the grid's own look. Background and
    // text get the same colour, so the stored number cannot be read and the cell shows as a plain
    // block of colour. A rule without a colour takes the tooltip background of the palette
    // instead.
    m_colourGrid->setCellStyle([this, &colours, colour](int row, int column, int role) -> QVariant {
        if (column != colour || (role != Qt::BackgroundRole && role != Qt::ForegroundRole))
            return {};
        const QVariant value = colours.valueAt(row, colour);
        return value.isNull() ? palette().color(QPalette::ToolTipBase)
                              : ui::overrides::StoredColour::toColor(value.toInt(), palette());
    });
    rulesLayout->addWidget(m_colourGrid);
    auto *chooser = new ui::forms::StoredColourCombo(rules);
    chooser->setObjectName(u"ColorBox"_s);
    connect(chooser, &ui::forms::StoredColourCombo::colourChosen, this,
            [this, &prompt](qint32 value) {
                core::data::runShowingErrors(&prompt, [&] {
                    // An empty list has no rule to colour, but a rule just being inserted into it
                    // is in editing and gets past this check.
                    if (m_colours.isEmpty() && !m_colours.isEditing())
                        return;
                    // An edit or insert already under way is kept and only receives the colour;
                    // otherwise one is started. Nothing is posted here.
                    if (!m_colours.isEditing())
                        m_colours.edit();
                    m_colours[u"Color"_s] = value;
                });
            });
    rulesLayout->addWidget(chooser);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(colours, prompt, rules);
    navigator->setObjectName(u"DBNavigator2"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Insert, Button::Delete, Button::Edit, Button::Post,
                                  Button::Cancel});
    rulesLayout->addWidget(navigator);
    body()->addWidget(rules);
}

void TfrmZnamkyDod::accept()
{
    // The colour rules go first: if their post fails, the error is shown, the base accept() is not
    // reached and the dialog stays open with the edit to be corrected.
    const bool posted = core::data::runShowingErrors(&prompt(), [this] {
        if (m_colours.isEditing())
            m_colours.post();
    });
    if (posted)
        CodeListDialog::accept();
}

} // namespace purchasing
