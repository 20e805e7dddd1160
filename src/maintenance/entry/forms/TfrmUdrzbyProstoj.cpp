/*
 * Shows the downtime rows of the current maintenance record in an editable grid.
 * RecordDowntimeList opens the rows before the dialog exists and closes them when it ends, while
 * DowntimeRowPickers serves the grid's picking columns. The dialog owns the dataset; the list and
 * the pickers work on that same object. Every way out passes through done(), which can hold the
 * dialog open.
 */
#include "maintenance/entry/forms/TfrmUdrzbyProstoj.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "machines/forms/DowntimeRowPickers.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

core::data::DataModules &modulesOf(core::AppContext &context)
{
    return ui::forms::dataModules(context);
}

} // namespace

const ui::forms::CodeListDialog::Definition TfrmUdrzbyProstoj::definition{
    "maintenance::entry::TfrmUdrzbyProstoj",
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Prostoje údržby"),
    u"VyrDat"_s,
    {{u"EvidCisStroje"_s,
      QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Evid.č."),
      15,
      {},
      false},
     {u"VyrDat"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Datum"), 10},
     {u"CasProstOd"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Čas od"), 8},
     {u"CasProstDo"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Čas do"), 8},
     {u"Smena"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Smena"), 6},
     {u"TypProstoje"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Typ prostoje"),
      10},
     {u"OsCis"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Osobní číslo"), 8},
     {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Č. hlášení"), 8},
     {u"JePorucha"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Je porucha?"), 9},
     {u"DelkaProstoje"_s,
      QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Délka prostoje"), 10},
     {u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyProstoj", "Popis"), 30}},
};

// The rows are opened in the delegating call because the base dialog needs its dataset at
// construction, before m_list exists.
TfrmUdrzbyProstoj::TfrmUdrzbyProstoj(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : TfrmUdrzbyProstoj(context, shell, RecordDowntimeList::openRows(modulesOf(context)), owner)
{
}

// Ownership of rows moves into the base class, which leaves the parameter empty. The code after
// that reaches the dataset through dataset(), and the cast back holds because a TableDataset was
// handed over.
TfrmUdrzbyProstoj::TfrmUdrzbyProstoj(core::AppContext &context, shell::Shell &shell,
                                     std::unique_ptr<core::data::TableDataset> rows, QWidget *owner)
    : CodeListDialog(std::move(rows), definition, context.prompt, owner)
    , m_context(context)
    , m_list(modulesOf(context), static_cast<core::data::TableDataset &>(dataset()))
{
    // The list edits its rows; a double-click chooses nothing.
    setOpenedFromMenu(true);
    backButton()->setText(tr("&Zavřít"));
    // Context and layout name tie the grid to the settings kept for this form and grid name.
    grid()->setContext(ui::forms::gridContext(context));
    grid()->setLayoutName(u"TfrmUdrzbyProstoj"_s, u"SMDBGrid11"_s);
    // The type comes with its failure flag from the code list only; the
    // flag and the length follow from the row.
    for (const QString &field : {u"TypProstoje"_s, u"JePorucha"_s, u"DelkaProstoje"_s})
        if (const int index = grid()->columns().indexOfField(field); index >= 0)
            grid()->columns()[index].readOnly = true;
    auto &rowsToPick = static_cast<core::data::TableDataset &>(dataset());
    // Created last, since it needs the finished grid and the dataset the base class now owns.
    m_pickers = new machines::DowntimeRowPickers(
        context, shell, *grid(), rowsToPick,
        [&context] {
            // Read when the pickers ask, not when the form opens, so the answer follows the
            // current row of fftUdrzbyAll.
            return modulesOf(context)
                .get<core::modules::TDM>()
                .fftUdrzbyAll[u"EvidCisloStroje"_s]
                .asString();
        },
        this);
}

// The list is closed first, because that step can fail. On an error the message is shown, the base
// done() is not called and the dialog stays open with its rows. With success the result is passed
// on unchanged.
void TfrmUdrzbyProstoj::done(int result)
{
    if (core::data::runShowingErrors(&m_context.prompt, [this] { m_list.close(); }))
        CodeListDialog::done(result);
}

void TfrmUdrzbyProstoj::registerScreen(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({u"TfrmUdrzbyProstoj"_s,
                       core::ScreenKind::CodeList,
                       {},
                       [&context, &shell](const core::ScreenCall &call) {
                           // call.fromMenu is not consulted here: the constructor sets the
                           // opened-from-menu mode for every caller.
                           return new TfrmUdrzbyProstoj(context, shell, call.owner);
                       },
                       {}});
}

} // namespace maintenance::entry
