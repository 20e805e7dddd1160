/*
 * Keeps the figures of a stock count in step with what is entered. Two sets of rows, per material
 * and per location, share the handlers: a change of the counted quantity or its price runs
 * countEntered, and saving a changed row runs stamp. Both sets get their split from StockCount,
 * but nxInvRd stores the resulting values while nxInvRdUmist stores the quantities and calculates
 * the values on reading. The heading and the material rows also show their differences against the
 * accounting closing.
 */
#include "core/modules/tdmsklad/StockTakingRules.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdmsklad/StockCount.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;
using services::Money;

namespace {

// An absent value must empty the field and not write 0, so that a row without a shortage shows
// none and a figure from an earlier count does not stay behind.
void setOrClear(data::Field &field, const std::optional<double> &value)
{
    value ? field.setValue(*value) : field.clear();
}

void setOrClear(data::Field &field, const std::optional<Money> &value)
{
    value ? field.setValue(*value) : field.clear();
}

// The differences of a counted shortage and surplus against the accounting
// closing, and the counted value at the closing.
void addClosingDifferences(Dataset &counts, const QString &mankoKc, const QString &prebytekKc)
{
    for (const QString &name : {u"RozdilMankoKc"_s, u"RozdilPrebytekKc"_s, u"InvStavKcUcUz"_s})
        counts.addCalculatedField(name, FieldType::Currency);
    // The two field names are captured by value: the handler runs long after the strings passed in
    // are gone.
    counts.events.onCalcFields += [mankoKc, prebytekKc](Dataset &count) {
        const Money shortage = count[u"MankoKcUcUz"_s].asMoney();
        const Money surplus = count[u"PrebytekKcUcUz"_s].asMoney();
        // Counted minus closing: a counted shortage of 120 against 100 at the closing gives 20,
        // and a negative result means the closing had more.
        count[u"RozdilMankoKc"_s].setValue(count[mankoKc].asMoney() - shortage);
        count[u"RozdilPrebytekKc"_s].setValue(count[prebytekKc].asMoney() - surplus);
        // A surplus raises the book value at the closing and a shortage lowers it: 1000 with a
        // surplus of 50 and a shortage of 20 gives 1030.
        count[u"InvStavKcUcUz"_s].setValue(count[u"UcStavKcUcUz"_s].asMoney() + surplus - shortage);
    };
}

} // namespace

StockTakingRules::StockTakingRules(TDMsklad &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
    for (data::TableDataset *table :
         {&dm.nxInvHl, &dm.nxInvRd, &dm.nxInvRdUmist, &dm.nxInvDokl, &dm.nxInvSklUcet})
        table->setIndexName(u"byDefault"_s);
    // Both sets of rows follow the current heading by PorInv.
    dm.nxInvRd.setMaster(&dm.nxInvHl, u"PorInv"_s);
    dm.nxInvRdUmist.setMaster(&dm.nxInvHl, u"PorInv"_s);
    addFields(lookUps);
    // countEntered writes neither InvStav nor InvCena, so its own writes do not start it again.
    for (data::TableDataset *rows : {&dm.nxInvRd, &dm.nxInvRdUmist}) {
        (*rows)[u"InvStav"_s].onChange += [this](data::Field &f) { countEntered(f.dataset()); };
        (*rows)[u"InvCena"_s].onChange += [this](data::Field &f) { countEntered(f.dataset()); };
        rows->events.beforePost += [this](Dataset &row) { stamp(row); };
    }
}

void StockTakingRules::addFields(tdm::LookupSources &lookUps)
{
    // The heading keeps its counted totals under other names than the rows do, hence the names as
    // parameters.
    addClosingDifferences(m_dm.nxInvHl, u"MankoKcInv"_s, u"PrebytekKcInv"_s);
    data::TableDataset &rows = m_dm.nxInvRd;
    // The current price is looked up by material and store; countEntered needs it to value a
    // shortage.
    lookUps.addLookup(rows, u"AktCenaNaSkladu"_s, u"SkladStav"_s, u"byKodMat"_s,
                      u"KodMat;Sklad"_s, u"Cena"_s);
    addClosingDifferences(rows, u"MankoKc"_s, u"PrebytekKc"_s);

    // Per location the values are not stored: they follow the row on every read.
    data::TableDataset &locations = m_dm.nxInvRdUmist;
    lookUps.addLookups(locations,
                       {{u"AktCenaNaSkladu"_s, u"SkladStav"_s, u"byKodMat"_s, u"KodMat;Sklad"_s,
                         u"Cena"_s},
                        {u"NazevMat"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s}});
    for (const QString &name : {u"UcStavKc"_s, u"MankoKc"_s, u"PrebytekKc"_s, u"InvStavKc"_s})
        locations.addCalculatedField(name, FieldType::Currency);
    locations.events.onCalcFields += [](Dataset &row) {
        // One price serves the book value and the shortage; a surplus is valued at InvCena.
        const Money price = row[u"AktCenaNaSkladu"_s].asMoney();
        const StockCount count = StockCount::of(row[u"UcStav"_s].asFloat(),
                                                row[u"InvStav"_s].asFloat(),
                                                row[u"InvCena"_s].asMoney(), price);
        row[u"UcStavKc"_s].setValue(Money::product(row[u"UcStav"_s].asFloat(), price));
        setOrClear(row[u"MankoKc"_s], count.mankoKc);
        setOrClear(row[u"PrebytekKc"_s], count.prebytekKc);
        row[u"InvStavKc"_s].setValue(count.invStavKc);
    };
}

void StockTakingRules::countEntered(Dataset &row)
{
    // The whole split is worked out again on each change. If a count of 12 against 10 is corrected
    // to 8, Prebytek is emptied and Manko becomes 2.
    const StockCount count =
        StockCount::of(row[u"UcStav"_s].asFloat(), row[u"InvStav"_s].asFloat(),
                       row[u"InvCena"_s].asMoney(), row[u"AktCenaNaSkladu"_s].asMoney());
    setOrClear(row[u"Manko"_s], count.manko);
    setOrClear(row[u"Prebytek"_s], count.prebytek);
    // Per location these three are calculated, not stored.
    if (&row != &m_dm.nxInvRd)
        return;
    setOrClear(row[u"MankoKc"_s], count.mankoKc);
    setOrClear(row[u"PrebytekKc"_s], count.prebytekKc);
    row[u"InvStavKc"_s].setValue(count.invStavKc);
}

void StockTakingRules::stamp(Dataset &row)
{
    // A newly inserted row is not stamped, and FixaceSklDokBezi holds the stamp back while it is
    // set.
    if (row.state() != Dataset::State::Edit || m_dm.FixaceSklDokBezi)
        return;
    row[u"ZmenaKdo"_s] = m_main.loggedUserName();
    row[u"ZmenaKdy"_s] = m_dm.context().now();
}

} // namespace core::modules::tdmsklad
