/*
 * Shows the pattern of worker times as an editable grid over nxUdrzbyPracVzor and fills two of its
 * columns from code lists. The pickers table ties a grid column to a screen, a dataset and a key;
 * the constructor uses it to give columns their "..." button and chooseCode() to answer a press on
 * it. The chosen code travels through the current row of the list's dataset, which the opened
 * screen moves.
 */
#include "maintenance/entry/forms/TfrmUdrzbyPracVzor.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

const char *const formContext = "maintenance::entry::TfrmUdrzbyPracVzor";

// The code list a "..." column picks from, and the code it hands back.
struct CodePicker
{
    // Column of the pattern row that receives the code.
    QString field;
    // Name the picking screen is registered under; without that registration the button does
    // nothing.
    QString screen;
    // Column of the code list that holds the code, which may be named differently from field, as
    // with Typ and TypPrace.
    QString key;
    // A function rather than a reference, since the data modules are known only once a form has
    // its context.
    core::data::TableDataset &(*list)(core::data::DataModules &);
};

// A column added here gets both its button and its picking; neither place names the columns
// itself.
const CodePicker pickers[] = {
    {u"TypPrace"_s, u"TfrmCisTypyPrace"_s, u"Typ"_s,
     [](core::data::DataModules &m) -> core::data::TableDataset & {
         return m.get<core::modules::TDMdiag>().fftTypyPrace;
     }},
    {u"Pripl"_s, u"TfrmPracPriplatky"_s, u"Pripl"_s,
     [](core::data::DataModules &m) -> core::data::TableDataset & {
         return m.get<core::modules::TDMdiag>().nxPracPriplatky;
     }},
};

} // namespace

const ui::forms::CodeListDialog::Definition TfrmUdrzbyPracVzor::definition{
    formContext,
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Nastavit vzor"),
    u"Datum"_s,
    {{u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Datum"), 12},
     {u"CasOd"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Čas od"), 8},
     {u"CasDo"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Čas do"), 8},
     {u"TypPrace"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Typ práce"), 9},
     {u"Smena"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Směna"), 6},
     {u"Pripl"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Příplatek"), 9},
     {u"JeFix"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmUdrzbyPracVzor", "Zámek?"), 7}},
    ui::forms::TSMDBGrid::ExOptions(ui::forms::TSMDBGrid::eoENTERlikeTAB),
};

TfrmUdrzbyPracVzor::TfrmUdrzbyPracVzor(core::AppContext &context, core::ScreenRegistry &screens,
                                       QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDM2>().nxUdrzbyPracVzor,
                     definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
{
    setMinimumSize(606, 354);
    grid()->setContext(ui::forms::gridContext(context));
    grid()->setLayoutName(u"TfrmUdrzbyPracVzor"_s, u"SMDBGrid1"_s);
    // A column the grid does not have gives a negative index and is skipped.
    for (const CodePicker &picker : pickers)
        if (const int index = grid()->columns().indexOfField(picker.field); index >= 0)
            grid()->columns()[index].ellipsisButton = true;
    connect(grid(), &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        // columnAt() may find no column at the position, and then there is nothing to pick.
        if (const ui::grid::GridColumn *column = grid()->columnAt(position))
            chooseCode(column->fieldName);
    });
}

// The name is compared without regard to case: "PRIPL" finds the Pripl entry, opens
// TfrmPracPriplatky and takes Pripl from nxPracPriplatky. A field outside the table falls through
// without effect.
void TfrmUdrzbyPracVzor::chooseCode(const QString &field)
{
    for (const CodePicker &picker : pickers) {
        if (field.compare(picker.field, Qt::CaseInsensitive) != 0)
            continue;
        core::data::Dataset &pattern = dataset();
        // An empty pattern has no row to write to, unless a new row is just being entered; that
        // one counts as editing and may be filled.
        if (!m_screens.contains(picker.screen) || (pattern.isEmpty() && !pattern.isEditing()))
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            core::data::TableDataset &list = picker.list(ui::forms::dataModules(m_context));
            if (!list.isActive())
                list.open();
            const QVariant current = pattern[picker.field].value();
            // The list starts on the code the row already has, or on its first row when the code
            // is blank or no longer in the list.
            if (current.toString().isEmpty() || !list.locate(picker.key, {current}))
                list.first();
            // Leaving the screen without a choice, or an empty list, keeps the pattern row
            // untouched.
            if (!m_screens.open(picker.screen) || list.isEmpty())
                return;
            // A row already in edit keeps the user's other unsaved values; post() then stores them
            // together with the code.
            if (!pattern.isEditing())
                pattern.edit();
            pattern[picker.field] = list[picker.key].value();
            pattern.post();
        });
        return;
    }
}

// The factory keeps references to shell and context, so both have to outlive the registration.
void TfrmUdrzbyPracVzor::registerScreen(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({u"TfrmUdrzbyPracVzor"_s,
                       core::ScreenKind::CodeList,
                       {},
                       [&context, &shell](const core::ScreenCall &call) {
                           auto *pattern =
                               new TfrmUdrzbyPracVzor(context, shell.screens, call.owner);
                           pattern->setOpenedFromMenu(call.fromMenu);
                           return pattern;
                       },
                       {}});
}

} // namespace maintenance::entry
