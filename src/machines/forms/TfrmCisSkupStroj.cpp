/*
 * Lists the numbering groups for machines and opens the formula editor from the grid. The dataset
 * comes from the main data module. The formula and the next number cannot be typed into the grid;
 * the formula's button leads to editFormula(), which posts a pending edit before the editor
 * starts.
 */
#include "machines/forms/TfrmCisSkupStroj.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "machines/forms/TfrmVzorecStroj.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmCisSkupStroj::definition{
    "machines::TfrmCisSkupStroj",
    QT_TRANSLATE_NOOP("machines::TfrmCisSkupStroj", "Číslovací skupina stroje"),
    u"Skupina"_s,
    {{u"Skupina"_s, QT_TRANSLATE_NOOP("machines::TfrmCisSkupStroj", "Skupina"), 9},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmCisSkupStroj", "Název"), 40},
     {u"JeAutomatKod"_s, QT_TRANSLATE_NOOP("machines::TfrmCisSkupStroj", "Automatický Kód?"), 8},
     {u"Vzorec"_s, QT_TRANSLATE_NOOP("machines::TfrmCisSkupStroj", "Vzorec pro číslování řady"), 20},
     {u"DalsiIntCis"_s, QT_TRANSLATE_NOOP("machines::TfrmCisSkupStroj", "Další interní č."), 10}},
};

TfrmCisSkupStroj::TfrmCisSkupStroj(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDM>().nxCisSkupStroj,
                     definition, context.prompt, owner)
    , m_context(context)
{
    ui::forms::DatasetGrid *groups = grid();
    // A column the grid does not have gives a negative index and is skipped.
    for (const QString &field : {u"Vzorec"_s, u"DalsiIntCis"_s})
        if (const int column = groups->columns().indexOfField(field); column >= 0)
            groups->columns()[column].readOnly = true;
    if (const int column = groups->columns().indexOfField(u"Vzorec"_s); column >= 0)
        groups->columns()[column].ellipsisButton = true;
    connect(groups, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        // The column is identified by its field name at the moment of the click, so the handler
        // does not depend on a fixed position. No column, or another field's button, does nothing.
        const ui::grid::GridColumn *column = grid()->columnAt(position);
        if (column && column->fieldName.compare(u"Vzorec"_s, Qt::CaseInsensitive) == 0)
            editFormula();
    });
}

void TfrmCisSkupStroj::editFormula()
{
    // With no edit pending the lambda does nothing and counts as success. If the post fails, the
    // error is shown and the editor stays closed, leaving the user in the row to correct it.
    const bool posted = core::data::runShowingErrors(&m_context.prompt, [this] {
        if (dataset().isEditing())
            dataset().post();
    });
    if (!posted || dataset().isEmpty())
        return;
    // The editor is given the context but no group, so whatever was typed in the row has to be
    // stored before this point. exec() blocks until it is closed.
    TfrmVzorecStroj formula(m_context, this);
    formula.exec();
}

} // namespace machines
