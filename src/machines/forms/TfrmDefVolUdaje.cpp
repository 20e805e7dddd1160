/*
 * Lets the user rename a table's spare columns in a code list dialog. The base dialog and m_names
 * share one dataset, fftVolUdaje of TDMdiag: the constructor locks the other two columns and has
 * m_names open the dataset for the given table, and the destructor closes it again.
 */
#include "machines/forms/TfrmDefVolUdaje.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmDefVolUdaje::definition{
    "machines::TfrmDefVolUdaje",
    QT_TRANSLATE_NOOP("machines::TfrmDefVolUdaje", "Definice názvu volných údajů"),
    u"Udaj"_s,
    {{u"Udaj"_s, QT_TRANSLATE_NOOP("machines::TfrmDefVolUdaje", "Údaj"), 10},
     {u"Typ"_s, QT_TRANSLATE_NOOP("machines::TfrmDefVolUdaje", "Typ"), 8},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmDefVolUdaje", "Vlastní název"), 20}},
};

TfrmDefVolUdaje::TfrmDefVolUdaje(core::AppContext &context, const QString &table, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftVolUdaje,
                     definition, context.prompt, owner)
    , m_names(ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftVolUdaje)
{
    setObjectName(u"TfrmDefVolUdaje"_s);
    // Only the names are the user's; the rows are the table's columns.
    navigator()->hide();
    // A field the grid has no column for gives a negative index and is skipped.
    for (const QString &field : {u"Udaj"_s, u"Typ"_s})
        if (const int column = grid()->columns().indexOfField(field); column >= 0)
            grid()->columns()[column].readOnly = true;
    core::data::runShowingErrors(&context.prompt, [&] { m_names.open(table); });
}

TfrmDefVolUdaje::~TfrmDefVolUdaje()
{
    // A destructor is noexcept by default, so an exception leaving it would end the program
    // through std::terminate.
    try {
        m_names.close();
    } catch (...) {
        // The names were saved or asked about before the window went.
    }
}

} // namespace machines
