/*
 * Positions the shared datasets and then opens a form through the screen registry, so the form
 * finds its record already current. The order matters: the cursor is moved before the form is
 * opened, and the argument tells the form what to do there. Afterwards the caller can have its
 * lists read again with refreshAfter.
 */
#include "machines/forms/DiaryOpeners.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "core/app/Prompt.h"
#include "machines/diagnostics/DiaryOpening.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace machines {

DiaryOpeners::DiaryOpeners(core::AppContext &context, const core::ScreenRegistry &screens)
    : m_context(context)
    , m_screens(screens)
{
}

void DiaryOpeners::open(const QString &form, const QString &argument) const
{
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    // The diary form finds the machine in the all-machines list, whatever
    // the list's own filter text (its record filter of rights stays).
    core::data::TableDataset &all = modules.get<core::modules::TDMrep>().fftStrojeAll;
    if (!all.isActive())
        all.open();
    // The filter text is cleared before the search, because a row hidden by it could not be
    // located. It is not put back afterwards.
    all.setFilterText({});
    all.locate(u"EvidCislo"_s,
               {modules.get<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString()});
    m_screens.open(form, argument);
}

void DiaryOpeners::openDetail(core::data::TableDataset &list, core::data::TableDataset &all,
                              const QString &key, const QString &form) const
{
    if (!list.isActive() || list.isEmpty())
        return;
    diagnostics::DiaryOpening opening;
    opening.mode = diagnostics::DiaryOpening::Mode::Detail;
    // The same key value serves twice: it locates the row in the form's own cursor and travels in
    // the argument, so the form can tell which row is meant.
    opening.row = list[key].value().toLongLong();
    // Opening the table, locating the row and opening the form share one wrapper; an error in an
    // earlier step is shown and the form is not opened.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!all.isActive())
            all.open();
        all.locate(key, {opening.row});
        m_screens.open(form, opening.toArgument());
    });
}

bool DiaryOpeners::registered(const QString &form) const
{
    return m_screens.contains(form);
}

void DiaryOpeners::refreshAfter(std::initializer_list<core::data::TableDataset *> tables)
{
    for (core::data::TableDataset *table : tables) {
        // Closed tables are skipped, so a refresh does not open a list that nobody has opened yet.
        if (table->isActive())
            table->refresh();
    }
}

} // namespace machines
