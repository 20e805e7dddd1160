/*
 * Prints the machine register in one of several forms, and reads beforehand the extra data that
 * the chosen form needs. MachinePrints::print wraps the register's dataset in a row source, puts a
 * counting, dating or label source over it where the form calls for one, and hands the job to the
 * context. The machine card also gets MachineCardSources, which registers its sub-report sources
 * by name and clears them when destroyed. The report keeps bare pointers to these local objects,
 * so scope guards and destructors detach them before the objects go.
 */
#include "reporting/reports/MachinePrints.h"

#include "core/data/DataModules.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LabelRows.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/MachineListLayouts.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/ReportCommandContext.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

// The kinds that exist now, by name.
QSet<QString> kindNames(const core::db::Connection &connection)
{
    QSet<QString> names;
    const auto rows = connection.select(u"SELECT Nazev FROM StupneUdrzby"_s);
    while (rows->next())
        names.insert(rows->value(0).toString());
    return names;
}

// Spare parts per machine number.
QHash<QString, int> partCounts(const core::db::Connection &connection)
{
    QHash<QString, int> counts;
    // A machine without parts forms no group, so it has no key in the hash at all rather than a
    // key with 0.
    const auto rows = connection.select(
        u"SELECT EvidCisloStroje, COUNT(*) FROM Soucasti GROUP BY EvidCisloStroje"_s);
    while (rows->next())
        counts.insert(rows->value(0).toString(), rows->value(1).toInt());
    return counts;
}

// The next date of each machine's stepped levels: the earliest of the plan
// items not skipped.
MachineNextDates::Dates nextDates(const core::db::Connection &connection)
{
    MachineNextDates::Dates dates;
    // A NULL JeVynech has to be tested apart, because comparing NULL with the bound false yields
    // no match and would drop the item. Of dates 5 May and 9 May for one machine and level, only 5
    // May comes back.
    const auto rows = connection.select(
        u"SELECT EvidCisloStroje, Stupen, MIN(DatumP) FROM Plan "
        "WHERE JeVynech IS NULL OR JeVynech = ? GROUP BY EvidCisloStroje, Stupen"_s,
        {false});
    while (rows->next())
        dates[rows->value(0).toString()].insert(rows->value(1).toInt(),
                                                rows->value(2).toDateTime());
    return dates;
}

} // namespace

MachineCardSources::MachineCardSources(Report &card, const ReportData &machines,
                                       core::data::DataContext &data)
    : m_card(card)
{
    const auto add = [this](const QString &name, ReportData *source) {
        m_card.setSource(name, source);
        m_names.push_back(name);
    };
    // The levels and their kinds' professions and material.
    m_levels.emplace(machines, kindNames(data.connection));
    // The report gets the address of the object inside the optional; it holds because this class
    // can't be copied or moved.
    add(u"StrojeUrovne"_s, &*m_levels);
    for (const auto &[source, table] : {std::pair{u"Uprofese"_s, u"StupneUdrzbyProfs"_s},
                                        std::pair{u"Umat"_s, u"StupneUdrzbyMat"_s}}) {
        auto rows =
            std::make_unique<core::data::TableDataset>(data.connection, data.table(table), source);
        rows->open();
        // The wrapper refers to the dataset itself, not to the unique_ptr, so moving the pointer
        // into m_tables afterwards leaves it valid.
        m_sources.push_back(std::make_unique<DatasetReportData>(*rows));
        m_tables.push_back(std::move(rows));
        add(source, m_sources.back().get());
    }
    // The partners, documents and extended data of the machines, a machine's
    // rows together.
    const std::pair<QString, QString> tables[] = {
        {u"StrojePartneri"_s,
         u"SELECT S.EvidCisloStroje, P.Kod, P.Nazev, P.Ulice, P.Mesto, P.PSC, P.Zeme, "
         "P.Pozn FROM StrojePartneri S JOIN Partneri P ON P.Kod = S.Kod "
         "ORDER BY S.EvidCisloStroje, P.Nazev"_s},
        {u"StrojeDoc"_s,
         u"SELECT EvidCisloStroje, FileName, FilePath, FilePopis FROM "
         "Dokumenty ORDER BY EvidCisloStroje, FileName"_s},
        {u"StrojeExt"_s, u"SELECT * FROM StrExUd ORDER BY EvidCisStroje, KodUdaje"_s}};
    // Each query reads the rows of all machines once; nothing here narrows them to the machine
    // being printed.
    for (const auto &[source, sql] : tables) {
        auto rows = std::make_unique<core::data::QueryDataset>(data.connection, source);
        rows->setSql(sql);
        rows->open();
        m_sources.push_back(std::make_unique<DatasetReportData>(*rows));
        m_tables.push_back(std::move(rows));
        add(source, m_sources.back().get());
    }
}

MachineCardSources::~MachineCardSources()
{
    // Runs before the members are destroyed, so the report never holds a pointer to a source that
    // is gone.
    for (const QString &name : m_names)
        m_card.setSource(name, nullptr);
}

MachinePrints::MachinePrints(ReportCommandContext &context)
    : m_context(context)
{
}

QString MachinePrints::reportOf(Print print)
{
    // Parts and PartsMissing share one layout and differ only in the row source that print
    // chooses.
    switch (print) {
    case Print::List: return u"rSeznamS"_s;
    case Print::Cards: return u"rKartaS"_s;
    case Print::Tools: return u"rSeznamN"_s;
    case Print::ByRisk: return u"rStrojeDleRiz"_s;
    case Print::Parts:
    case Print::PartsMissing: return u"rDilyS"_s;
    case Print::Labels: return u"rEtiketyS"_s;
    case Print::Revision: return u"rRevizeElektro"_s;
    case Print::Photos: return u"rSeznamSfoto"_s;
    case Print::SteppedLevels: return u"rStrojeU"_s;
    }
    return {};
}

void MachinePrints::print(Print print)
{
    core::data::TableDataset &machines = m_context.modules.get<core::modules::TDM>().fftStroje;
    if (!machines.isActive())
        machines.open();
    // Kept as a copy, since the risk list switches the index during the print. The guard is
    // declared first and so runs last, after the report has let go of the rows.
    const QString index = machines.indexName();
    const auto orderBack = qScopeGuard([&machines, index] {
        if (machines.indexName() != index)
            machines.setIndexName(index);
    });
    Report &report = m_context.frmTisky.report(reportOf(print));
    DatasetReportData rows(machines);
    // The optional sources refer to rows, so they are declared after it. Each belongs to other
    // values of print, so no more than one is filled.
    std::optional<MachinePartCounts> withParts;
    if (print == Print::Parts || print == Print::PartsMissing)
        withParts.emplace(rows, partCounts(m_context.modules.context().connection),
                          print == Print::PartsMissing);
    std::optional<MachineNextDates> withNext;
    if (print == Print::SteppedLevels)
        withNext.emplace(rows, nextDates(m_context.modules.context().connection));
    std::optional<LabelRows> labels;
    if (print == Print::Labels)
        labels.emplace(rows, MachineListLayouts::labelsAcross);
    ReportData *printed = &rows;
    if (withParts)
        printed = &*withParts;
    else if (withNext)
        printed = &*withNext;
    else if (labels)
        printed = &*labels;
    report.setData(printed);
    const auto release = qScopeGuard([&report] { report.setData(nullptr); });

    core::data::DataContext &data = m_context.modules.context();
    std::optional<MachineCardSources> card;
    // The card's levels read the same rows object that the report steps through, so they follow
    // the machine being printed.
    if (print == Print::Cards)
        card.emplace(report, rows, data);

    // The revision protocol's title shows the installation's logo.
    if (print == Print::Revision) {
        // Read once and captured by value, so the handler needs no query while printing.
        const QVariant logo = data.connection.scalar(u"SELECT Logo FROM Param"_s);
        report.events.beforeElement.insert(
            u"imgLogo"_s, [logo](BandPrint &, ElementPrint &e) { e.value = logo; });
    }
    const auto noLogo =
        qScopeGuard([&report] { report.events.beforeElement.remove(u"imgLogo"_s); });

    PrintJob job;
    job.report = &report;
    // True only when the report has a key of its own that differs from the built-in name.
    job.storedLayouts = !report.key().isEmpty() && report.key() != reportOf(print);
    if (print == Print::ByRisk)
        job.setIndex = [&machines] { machines.setIndexName(u"byRiziko"_s); };
    m_context.print(job);
}

} // namespace reporting
