/*
 * Edits the numbering formula of the current nxCisSkupStroj record in place. The constructor first
 * lets NumberingFormula prepare the record, then builds the editors on its fields, and store()
 * hands the same record back to NumberingFormula for saving. The window keeps no copy of the
 * values; the dataset carries them between the steps.
 */
#include "machines/forms/TfrmVzorecStroj.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "machines/extras/NumberingFormula.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FormulaPieces.h"
#include "ui/forms/ScreenServices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

// The base class is initialised before m_groups, so the dataset is looked up separately for each
// of them; passing m_groups to the base would use a reference not yet bound.
TfrmVzorecStroj::TfrmVzorecStroj(core::AppContext &context, QWidget *owner)
    : InPlaceEditDialog(ui::forms::dataModules(context).get<core::modules::TDM>().nxCisSkupStroj,
                        context.prompt, true, owner)
    , m_context(context)
    , m_groups(ui::forms::dataModules(context).get<core::modules::TDM>().nxCisSkupStroj)
{
    setObjectName(u"TfrmVzorecStroj"_s);
    setWindowTitle(tr("Vzorec pro číslování stroje"));
    // Runs before any editor is created, so the controls below are built on a record that has
    // already been prepared.
    core::data::runShowingErrors(&context.prompt, [this] {
        extras::NumberingFormula(m_groups, m_context.prompt).prepare();
    });
    const ui::forms::FormulaPieces pieces(m_groups, context.prompt, this);
    auto *layout = new QVBoxLayout(this);

    auto *parts = new QGroupBox(tr("proměnné"), this);
    auto *rows = new QFormLayout(parts);
    rows->addRow(tr("text 1"), pieces.editor(u"VzorText1"_s, parts));
    rows->addRow(tr("číslovat od"), pieces.editor(u"VzorCislo"_s, parts));
    // The number of places is picked from 1 to 8 and cannot be typed freely through this list.
    rows->addRow(tr("celkem míst"),
                 pieces.choice(u"PocetMistCisla"_s,
                               {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
    layout->addWidget(parts);

    auto *separator = new QGroupBox(tr("oddělovač"), this);
    auto *separatorRow = new QHBoxLayout(separator);
    separatorRow->addWidget(
        pieces.choice(u"Oddelovac1"_s, ui::forms::FormulaPieces::firstSeparators()));
    layout->addWidget(separator);

    addSaveAndBack(layout);
}

// The result of save() is passed on unchanged, so the base dialog learns from it whether the
// formula was stored.
bool TfrmVzorecStroj::store()
{
    return extras::NumberingFormula(m_groups, m_context.prompt).save();
}

} // namespace machines
