/*
 * Opens the worker picker for the entry's pages and passes their fill commands on to the pattern
 * and duration objects it owns. The picker returns personal numbers as text, which pick() turns
 * into integers; pickOwner() goes one step further and looks the number up in TDM's worker table
 * to get a name. The data is reached through the shared data modules, so a lookup here also moves
 * the record that other users of the worker table stand on.
 */
#include "maintenance/entry/forms/EntryWorkerTools.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/requests/WorkerPickerRequest.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

// m_patterns receives m_workers, so m_workers has to stay declared before it in the class: members
// are built in the order of their declaration, not of this list.
EntryWorkerTools::EntryWorkerTools(core::AppContext &context, shell::Shell &shell,
                                   std::function<QString()> startCaption)
    : m_context(context)
    , m_shell(shell)
    , m_startCaption(std::move(startCaption))
    , m_workers(ui::forms::dataModules(context), context.prompt)
    , m_patterns(ui::forms::dataModules(context), context.prompt, m_workers)
    , m_durationFill(ui::forms::dataModules(context), context.prompt)
    , m_rowEditing(ui::forms::dataModules(context))
{
}

// The screen writes the ticked numbers into the list passed to open(), and they keep that order
// here. When open() returns false the list is ignored and the result is empty. QString::toUInt
// gives 0 for text that is not a number.
QList<quint32> EntryWorkerTools::pick(const core::requests::WorkerPickerRequest &request)
{
    QStringList ticked;
    QList<quint32> chosen;
    if (m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &ticked))
        for (const QString &worker : std::as_const(ticked))
            chosen << worker.toUInt();
    return chosen;
}

core::requests::WorkerPickerRequest EntryWorkerTools::inputRequest() const
{
    core::requests::WorkerPickerRequest request;
    const auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // Without an input filter for the logged-in user the request keeps its default values;
    // otherwise the filter's text and its three options are copied together.
    if (const auto filter = m_rowEditing.inputFilter(dm.loggedUserCode())) {
        request.filter = core::requests::WorkerPickerRequest::Filter::User;
        request.text = filter->text;
        request.caseInsensitive = filter->options.caseInsensitive;
        request.noPartialCompare = filter->options.noPartialCompare;
        request.sqlWhere = filter->options.sqlWhere;
    }
    return request;
}

std::optional<std::pair<QString, QString>> EntryWorkerTools::pickOwner()
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    std::optional<std::pair<QString, QString>> chosen;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::WorkerPickerRequest request = inputRequest();
        // Asks for the worker stood on to come first, which is why only the first number is read
        // below.
        request.currentFirst = true;
        const QList<quint32> picked = pick(request);
        core::data::TableDataset &workers = dm.fftPracovnici;
        // The empty list is tested first because first() must not be called on it. A number that
        // is not in the table also leaves the result empty.
        if (picked.isEmpty() || !workers.locate(u"OsobniCislo"_s, {picked.first()}))
            return;
        // The order is surname, then first name; whoever takes the pair has to keep it.
        chosen.emplace(workers[u"Prijmeni"_s].asString(), workers[u"Jmeno"_s].asString());
    });
    return chosen;
}

void EntryWorkerTools::fillByDuration(WorkDurationFill::Rows rows)
{
    // The caption is asked for when the fill runs, not when the tools are built, so the message
    // carries the caption valid at that moment.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_durationFill.run(rows, startCaption()); });
}

void EntryWorkerTools::fillFromPattern()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_patterns.fillFromPattern(); });
}

std::vector<ui::kit::ListColumn> EntryWorkerTools::columns(bool withProfession)
{
    std::vector<ui::kit::ListColumn> columns{
        {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Osobní č."),
         10},
        {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Příjmení"),
         20},
        {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Jméno"), 15},
        {u"Datum"_s, nullptr, 0},
        {u"CasOd"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas od"), 0},
        {u"CasDo"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas do"), 0},
        {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "ČlovHodin"), 0},
        {u"Minuty"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "<=> Minuty"), 0},
        {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Zod.osoba"), 0},
        {u"Smena"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Směna"), 0},
        {u"JeFix"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Zámek?"), 0},
        {u"TypPrace"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Typ práce"), 10},
        {u"Pripl"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Příplatek"), 0},
        {u"DPH"_s, nullptr, 0}};
    // Position 8 counts from zero: Minuty is 7 and ZodOsoba is 8, so the profession lands between
    // them and the list grows from 14 to 15 columns. Adding or removing a column before ZodOsoba
    // means changing this number too.
    if (withProfession)
        columns.insert(columns.begin() + 8,
                       {u"ProfsNazevLookUp"_s,
                        QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Profese"), 20});
    return columns;
}

} // namespace maintenance::entry
