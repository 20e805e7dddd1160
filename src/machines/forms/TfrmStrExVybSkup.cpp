/*
 * Edits which data items belong to which group, with pickers for both codes and a button that
 * fills in the main groups in bulk. Both pickers hand their choice to write(), which puts it into
 * the current row and leaves posting to the user. The bulk fill works through the connection, past
 * the dataset, and therefore posts before and refreshes after.
 */
#include "machines/forms/TfrmStrExVybSkup.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "machines/extras/ExtendedDataSelection.h"
#include "machines/forms/TfrmStrExCiSkup.h"
#include "machines/forms/TfrmStrExCiUd.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmStrExVybSkup::definition{
    "machines::TfrmStrExVybSkup",
    QT_TRANSLATE_NOOP("machines::TfrmStrExVybSkup", "Definice výběrů údajů podle skupin (StrExVybSkup)"),
    u"SkupUdaju"_s,
    {{u"SkupUdaju"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExVybSkup", "Skupina údajů"), 10},
     {u"NazSkupUdajuLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExVybSkup", "Název skupiny údajů"), 30},
     {u"KodUdaje"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExVybSkup", "Kód údaje"), 20},
     {u"NazevUdajeLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExVybSkup", "Název údaje"), 30}},
};

TfrmStrExVybSkup::TfrmStrExVybSkup(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxStrExVybSkup,
                     definition, context.prompt, owner)
    , m_context(context)
{
    ui::forms::DatasetGrid *rows = grid();
    // Only the two code columns get a button; the LookUp columns beside them show names.
    for (const QString &field : {u"SkupUdaju"_s, u"KodUdaje"_s})
        if (const int column = rows->columns().indexOfField(field); column >= 0)
            rows->columns()[column].ellipsisButton = true;
    connect(rows, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        const ui::grid::GridColumn *column = grid()->columnAt(position);
        if (!column)
            return;
        if (column->fieldName.compare(u"SkupUdaju"_s, Qt::CaseInsensitive) == 0)
            chooseGroup();
        else if (column->fieldName.compare(u"KodUdaje"_s, Qt::CaseInsensitive) == 0)
            chooseItem();
    });
    rows->setContext(ui::forms::gridContext(context));
    rows->setLayoutName(u"TfrmStrExVybSkup"_s, u"SMDBGrid1"_s);

    auto *fill = new QPushButton(tr("Naplnit hlavní skupiny údajů"), this);
    fill->setObjectName(u"btnNaplnit"_s);
    body()->addWidget(fill, 0, Qt::AlignLeft);
    connect(fill, &QPushButton::clicked, this, &TfrmStrExVybSkup::fillMainGroups);
}

// Asks first, then does the whole fill with the grid's painting switched off.
void TfrmStrExVybSkup::fillMainGroups()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu provést?")))
        return;
    core::services::WaitCursor wait;
    grid()->setUpdatesEnabled(false);
    const bool done = core::data::runShowingErrors(&m_context.prompt, [&] {
        // A row still being edited is saved first, so the fill finds it in the database and the
        // refresh does not meet an open edit.
        if (dataset().isEditing())
            dataset().post();
        extras::ExtendedDataSelection(m_context.connection).fillMainGroups();
        dataset().refresh();
    });
    // Reached after a failure too, because runShowingErrors() reports the error and answers false;
    // otherwise the grid would stay frozen.
    grid()->setUpdatesEnabled(true);
    // The normal cursor is back before the message waits for the user.
    wait.restore();
    if (done)
        m_context.prompt.message(tr("Hotovo"));
}

// Brings the dataset into a writable state before setting the field: an edit in progress goes on,
// an empty list gets a new row, any other row is opened for editing. Choosing the group and then
// the item on an empty list thus fills one and the same new row.
void TfrmStrExVybSkup::write(const QString &field, const QString &value)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!dataset().isEditing())
            dataset().isEmpty() ? dataset().append() : dataset().edit();
        dataset().field(field) = value;
    });
}

void TfrmStrExVybSkup::chooseGroup()
{
    const QString current = dataset().isEmpty() ? QString() : dataset().field(u"SkupUdaju"_s).asString();
    // A cancelled picker gives no value, so write() is not called and no edit begins.
    if (const std::optional<QString> group = TfrmStrExCiSkup::pick(m_context, current, this))
        write(u"SkupUdaju"_s, *group);
}

// Uses the item list itself as the picker, started on the row's present code, or on a null value
// when there are no rows yet.
void TfrmStrExVybSkup::chooseItem()
{
    TfrmStrExCiUd items(m_context, this);
    items.setOpenedFromMenu(false);
    items.positionOn(dataset().isEmpty() ? QVariant() : dataset().field(u"KodUdaje"_s).value());
    // Accepting an empty item list is treated like a cancel.
    if (items.exec() != QDialog::Accepted || items.dataset().isEmpty())
        return;
    write(u"KodUdaje"_s, items.dataset().field(u"KodUdaje"_s).asString());
}

} // namespace machines
