/*
 * Gathers material lines from two sources, a stock view and a reader file, into one list and
 * writes them through append(). For stock the order is chooseStore(), stockOf(), takeOver(),
 * unfilter(): stockOf() leaves its filter on a dataset shared through the modules, and takeOver()
 * walks the rows that filter lets through. Both ask byLocation() which dataset to use, so the
 * setting must not change between them. Either source is read to its end before the first line is
 * appended, so a malformed reader file stops the import while nothing has been written.
 */
#include "maintenance/entry/material/EntryStockTakeOver.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/text/SemicolonReader.h"
#include "stock/ReaderImport.h"

#include <QSqlQuery>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

// Only references and a pointer are kept, so all three must outlive this object. The listing may
// be null; importReader() then returns without showing the unknown codes.
EntryStockTakeOver::EntryStockTakeOver(core::data::DataModules &modules, core::Prompt &prompt,
                                       core::log::VypisLog *listing)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_listing(listing)
{
}

QString EntryStockTakeOver::chooseStore()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    stock.shared().VybranySklad.clear();
    const bool taken = dm2.VyberSklad();
    const core::data::TableDataset &stores = stock.fftCisSklad;
    // An empty store list has no current row to read from, hence the test before the field is
    // taken.
    const QString chosen = stores.isEmpty() ? QString() : stores[u"Cislo"_s].asString();
    const QString own = core::modules::tdm2::userSetting(dm2, u"SkladKamPrevod"_s).toString();
    const bool ownOnly = core::modules::tdm2::userSetting(dm2, u"OsSklad"_s).toBool();
    // The limit holds only for a user who has both OsSklad and a store of his own. With own store
    // "2", choosing "3" warns and returns empty; with SkladKamPrevod empty any store passes.
    if (ownOnly && !own.isEmpty() && !chosen.isEmpty() && chosen != own) {
        m_prompt.warning(tr("Z tohoto skladu nemůžete vydávat!", "IDS_67"));
        return {};
    }
    return taken ? chosen : QString();
}

bool EntryStockTakeOver::byLocation() const
{
    return core::modules::tdm2::setting(m_modules.get<core::modules::TDM>(), u"SledSkladLokace"_s)
        .toBool();
}

core::data::TableDataset &EntryStockTakeOver::stockOf(const QString &store)
{
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::data::TableDataset &levels =
        byLocation() ? stock.nxSkladStavUmistAll : stock.fftSkladStavAll;
    // The filter's literal becomes a bound value; a quote in it is doubled.
    const QString quoted = u"'"_s + QString(store).replace(u"'"_s, u"''"_s) + u"'"_s;
    // The view is reread even when it is already open, so the take-over starts from current
    // quantities.
    levels.isActive() ? levels.refresh() : levels.open();
    // The former filter is switched off before its text is replaced and the new one switched on
    // after. A store O'1 goes into the text as 'O''1', so its quote does not end the literal.
    levels.setFiltered(false);
    levels.setFilterText(u"([CisSklad] = "_s + quoted
                         + u") AND (Mnozstvi > 0) AND (JeNeaktivni = False)"_s);
    levels.setFiltered(true);
    levels.first();
    return levels;
}

// Clears both views without asking byLocation(), so it works whichever one stockOf() had filtered.
void EntryStockTakeOver::unfilter()
{
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    for (core::data::TableDataset *levels : {&stock.nxSkladStavUmistAll, &stock.fftSkladStavAll})
        if (levels->isFiltered())
            levels->setFiltered(false);
}

// Without tickedCodes each row of the filtered view is taken, while an empty list takes none. The
// rows are copied out first and appended only after the hold on the view has ended.
int EntryStockTakeOver::takeOver(const QStringList *tickedCodes, const QStringList *tickedLocations,
                                 const Progress &progress)
{
    const bool locations = byLocation();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::data::TableDataset &levels =
        locations ? stock.nxSkladStavUmistAll : stock.fftSkladStavAll;
    // Code and location must match at the same index. With codes {A, A} and locations {L1, L2},
    // the row A in L2 is taken and the row A in L3 is not. Without stock per location the code
    // alone decides.
    const auto ticked = [&](const QString &code, const QString &location) {
        if (!tickedCodes)
            return true;
        for (qsizetype i = 0; i < tickedCodes->size(); ++i)
            if (tickedCodes->at(i) == code
                && (!locations || !tickedLocations || tickedLocations->value(i) == location))
                return true;
        return false;
    };
    std::vector<Line> lines;
    {
        const core::data::ViewHold hold{&levels};
        for (levels.first(); !levels.eof(); levels.next()) {
            const QString code = levels[u"KodMat"_s].asString();
            const QString location = locations ? levels[u"Umisteni"_s].asString() : QString();
            if (!ticked(code, location))
                continue;
            // The price sits in a different field of each view: CenaCalc per location, Cena per
            // store.
            lines.push_back({code, levels[locations ? u"CenaCalc"_s : u"Cena"_s].value(),
                             levels[u"Mnozstvi"_s].value(), levels[u"CisSklad"_s].asString(),
                             location});
        }
    }
    append(lines, locations, progress);
    return int(lines.size());
}

// A line left in edit is posted before the transaction starts, so a failure here does not undo
// what the user typed earlier.
void EntryStockTakeOver::append(const std::vector<Line> &lines, bool locations,
                                const Progress &progress)
{
    if (lines.empty())
        return;
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    core::data::TableDataset &material = dm2.fftUdrzbyMat;
    if (!material.isActive())
        material.open();
    if (material.isEditing())
        material.post();
    // No question may wait inside the transaction: the empty-quantity
    // warning stays for lines typed by hand.
    const auto quiet = dm2.saveWithoutWarning();
    // Locals end in reverse order, so on a failure the scope goes first, while the view is still
    // held and the warning still silenced.
    const core::data::ViewHold hold{&material};
    core::db::SaveScope scope(m_modules.context().connection,
                              core::data::rereadCursors({&material}));
    int shown = -1;
    for (std::size_t done = 0; done < lines.size(); ++done) {
        const Line &line = lines[done];
        material.append();
        // The code goes in first because its rules may refuse it and end the edit; writing the
        // other fields would then have no line to go to. The Abort leaves the scope uncommitted,
        // so the lines appended before it go too.
        material[u"KodMat"_s] = line.code;
        if (!material.isEditing())
            throw core::data::Abort(); // the line rules refused the code and said why
        // Lines from the reader carry no price; CenaMJ then keeps whatever the line's own rules
        // gave it.
        if (!line.price.isNull())
            material[u"CenaMJ"_s] = line.price;
        material[u"Mnozstvi"_s] = line.quantity;
        material[u"PozadMnozstvi"_s] = line.quantity;
        // The store has a different field in each mode. Lines from the reader have an empty store
        // and come with locations false, so neither field is set for them.
        if (locations) {
            material[u"HybridSklad"_s] = line.store;
            material[u"Umisteni"_s] = line.location;
        } else if (!line.store.isEmpty()) {
            material[u"Sklad"_s] = line.store;
        }
        material.post();
        // Halves go to the even number: of 8 lines the first gives 12.5, told as 12, and the third
        // 37.5, told as 38. As shown starts at -1, a first value of 0 is told too. With 300 lines
        // many steps share a percent, and exchange() lets only a changed one through. The callback
        // runs before the commit, so 100 does not yet mean the lines are stored.
        const int percent = int(std::nearbyint(100.0 * double(done + 1) / double(lines.size())));
        if (progress && percent != std::exchange(shown, percent))
            progress(percent);
    }
    scope.commit();
}

// Returns -1 also for a malformed file, and 0 for one that has only its header line.
int EntryStockTakeOver::importReader()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    const QString path =
        core::modules::tdm2::userSetting(dm2, u"CteckaPath"_s).toString().trimmed();
    const bool deleteAtOnce = core::modules::tdm2::userSetting(dm2, u"CteckaDelete"_s).toBool();
    const QString failed = tr("Import neproběhl v pořádku!", "IDS_131");
    const std::optional<QByteArray> content = stock::ReaderImport::readFile(m_prompt, path);
    if (!content)
        return -1;
    core::text::SemicolonReader reader(*content);

    core::db::Connection &connection = m_modules.context().connection;
    const QString catalogue = u"SELECT KodMat FROM MatCis WHERE "_s
        + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    std::vector<Line> lines;
    QStringList unknown;
    QStringList fields;
    bool header = true;
    while (reader.next(fields)) {
        if (header) {
            header = false;
            continue;
        }
        // Only "code;quantity": a further field or a quantity that is no
        // number ends the import.
        const QString code = fields.size() > 1 ? fields.at(0) : QString();
        QVariant quantity;
        if (fields.size() > 2) {
            m_prompt.warning(failed);
            return -1;
        }
        // A decimal comma is read as a point: "2,5" gives 2.5, but "1.234,5" becomes "1.234.5",
        // which is no number and ends the import. An empty quantity stays null and the line is
        // still taken.
        if (const QString number = fields.value(1).trimmed(); !number.isEmpty()) {
            bool ok = false;
            quantity = QString(number).replace(u',', u'.').toDouble(&ok);
            if (!ok) {
                m_prompt.warning(failed);
                return -1;
            }
        }
        QSqlQuery found = connection.exec(catalogue, {code});
        // The database may compare more loosely than Qt does, for example without regard to case.
        // The exact comparison lists "ab1" as unknown even if the query found "AB1".
        if (code.isEmpty() || !found.next() || found.value(0).toString() != code) {
            unknown.append(tr("Kód materiálu : ", "IDS_132") + code + tr(" nenalezen!", "IDS_129"));
            continue;
        }
        lines.push_back({code, {}, quantity, {}, {}});
    }
    try {
        append(lines, false);
    } catch (...) {
        // By the time this handler runs, the scope inside append() has already ended, so the
        // warning does not wait inside an open transaction. The exception goes on to the caller.
        m_prompt.warning(failed);
        throw;
    }
    // The known lines are committed by now. With unknown codes there is no success message and no
    // offer to delete, so the file stays for the user to compare with the list.
    if (!unknown.isEmpty()) {
        if (m_listing) {
            for (const QString &line : unknown)
                m_listing->append(line);
            m_listing->showModal();
        }
        return int(lines.size());
    }
    m_prompt.message(tr("Import z čtečky proběhl v pořádku.", "IDS_134"));
    // Comes last, after the commit, so the file is not given up before its lines are stored.
    stock::ReaderImport::offerDeletion(m_prompt, path, deleteAtOnce);
    return int(lines.size());
}

} // namespace maintenance::entry
