/*
 * Prepares the stock level datasets once, in the constructor: sort orders and links first, then
 * looked-up and calculated fields, and last the filtered list of materials to order. From then on
 * the work happens in handlers that the datasets call for their rows. Calculated fields are
 * declared before the handler that fills them is attached. The filter and the order text both pass
 * the same three values to MaterialsToOrder, so the choice of rows and the quantity shown rest on
 * the same figures.
 */
#include "core/modules/tdmsklad/StockLevelFields.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdmsklad/MaterialsToOrder.h"
#include "core/services/Money.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;
using services::Money;

namespace {

// The installation (a workstation setting naming its code) whose list of
// materials to order leaves non-stock materials out.
const QString stockOnlyToOrder = u"Stock/StockMaterialsToOrderInstallation"_s;

// Declares the two fields that calculateWithoutTransfers fills; a dataset that uses one of these
// functions needs the other.
void addWithoutTransfers(Dataset &levels)
{
    levels.addCalculatedField(u"PrijemBezPrevoduCalc"_s, FieldType::Float);
    levels.addCalculatedField(u"VydejBezPrevoduCalc"_s, FieldType::Float);
}

void calculateWithoutTransfers(Dataset &level)
{
    // Receipts and issues less the part that only moved between stores: Prijem 100 with PrevodPrij
    // 30 shows 70. Empty quantities are expected to count as 0.
    level[u"PrijemBezPrevoduCalc"_s] =
        level[u"Prijem"_s].asFloat() - level[u"PrevodPrij"_s].asFloat();
    level[u"VydejBezPrevoduCalc"_s] = level[u"Vydej"_s].asFloat() - level[u"PrevodVyd"_s].asFloat();
}

// What the lists of stock levels per store and per location show of the
// material, its store and location.
void addLevelLookUps(Dataset &levels, tdm::LookupSources &lookUps)
{
    lookUps.addLookups(
        levels,
        {{u"SklUcetLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"SklUcet"_s},
         {u"JeNesklLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"JeNeskl"_s},
         {u"JinyKodMatLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"JinyKodMat"_s},
         {u"NazevMatLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s},
         {u"MnozstviLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Mnozstvi"_s},
         {u"JednotkaLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Jednotka"_s},
         {u"UmisteniNazevLookUp"_s, u"CisSklUmist"_s, u"byDefault"_s, u"CisSklad;Umisteni"_s,
          u"Nazev"_s},
         {u"SkladNazevLookUp"_s, u"CisSklad"_s, u"byCislo"_s, u"CisSklad"_s, u"Nazev"_s}});
}

} // namespace

StockLevelFields::StockLevelFields(TDMsklad &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
    setUpOrders();
    addStoreLevelFields(lookUps);
    addLocationLevelFields(lookUps);
    setUpMaterialsToOrder();
}

void StockLevelFields::setUpOrders()
{
    // The detail datasets linked below by KodMat need this index, so the order is set before the
    // link.
    for (data::TableDataset *levels : {&m_dm.fftSkladStav, &m_dm.fftSkladStavAll,
                                       &m_dm.fftSkladStavFind, &m_dm.tblSkladStavProc,
                                       &m_dm.fftSkladStavDetailKontr})
        levels->setIndexName(u"byKodMat"_s);
    // fftSkladStav follows the current material of the catalogue, while fftSkladStavAll gets no
    // master and spans all materials.
    m_dm.fftSkladStav.setMaster(&m_dm.modules().get<TDM2>().fftMatCis, u"KodMat"_s);
    m_dm.fftSkladStavDetailKontr.setMaster(&m_dm.fftMatCisKontr, u"KodMat"_s);
    for (data::TableDataset *table : {&m_dm.nxSkladStavUmist, &m_dm.nxSkladStavUmistAll,
                                      &m_dm.nxPohyby, &m_dm.nxKatVyuzSklad, &m_dm.nxKSklad})
        table->setIndexName(u"byDefault"_s);
    m_dm.fftMatCisPodlimit.setIndexName(u"byKodMat"_s);
}

void StockLevelFields::addStoreLevelFields(tdm::LookupSources &lookUps)
{
    data::TableDataset &material = m_dm.fftSkladStav;
    lookUps.addLookup(material, u"SkladNazevLookUp"_s, u"CisSklad"_s, u"byCislo"_s,
                      u"CisSklad"_s, u"Nazev"_s);
    addWithoutTransfers(material);
    material.addCalculatedField(u"NazevUmisteniCalc"_s, FieldType::String, 100);
    // lookUps is captured by reference and used whenever a row is calculated, so it must outlive
    // the handlers of this dataset.
    material.events.onCalcFields += [&lookUps](Dataset &level) {
        calculateWithoutTransfers(level);
        const QString location = level[u"Umisteni"_s].asString();
        // A level without a location skips the look-up and its name is not set.
        if (!location.isEmpty())
            level[u"NazevUmisteniCalc"_s] =
                lookUps.value(u"CisSklUmist"_s, u"byDefault"_s,
                              {level[u"CisSklad"_s].value(), location}, u"Nazev"_s);
    };

    data::TableDataset &all = m_dm.fftSkladStavAll;
    // Adds the fields shared with the list per location; the ones that follow belong to this list
    // alone.
    addLevelLookUps(all, lookUps);
    lookUps.addLookups(
        all, {{u"MinLimitLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"MinLimit"_s},
              {u"SpecifikaceCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Specifikace"_s},
              {u"KdeMatCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"KdeMat"_s},
              {u"Kategorie1Calc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Kategorie1"_s},
              {u"Kategorie2Calc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Kategorie2"_s},
              {u"Kategorie3Calc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Kategorie3"_s}});
    addWithoutTransfers(all);
    all.addCalculatedField(u"StavKcCalc"_s, FieldType::Currency);
    all.events.onCalcFields += [](Dataset &level) {
        calculateWithoutTransfers(level);
        // The value of the stock is quantity times the store's own price, as Money: 4 pieces at
        // 2.50 give 10.00.
        level[u"StavKcCalc"_s].setValue(
            Money::product(level[u"Mnozstvi"_s].asFloat(), level[u"Cena"_s].asMoney()));
    };
}

void StockLevelFields::addLocationLevelFields(tdm::LookupSources &lookUps)
{
    addLevelLookUps(m_dm.nxSkladStavUmistAll, lookUps);
    // The price comes from the store's stock level, found by material and store, so the locations
    // of one store show the same price for a material.
    lookUps.addLookup(m_dm.nxSkladStavUmistAll, u"CenaCalc"_s, u"SkladStav"_s, u"byKodMat"_s,
                      u"KodMat;CisSklad"_s, u"Cena"_s);
}

void StockLevelFields::setUpMaterialsToOrder()
{
    // Both handlers are in place before the filter is switched on, so the list is not filtered
    // without a rule.
    data::TableDataset &materials = m_dm.fftMatCisPodlimit;
    materials.addCalculatedField(u"DoobjednatCalc"_s, FieldType::String, 40);
    materials.events.onCalcFields += [](Dataset &material) {
        material[u"DoobjednatCalc"_s] = MaterialsToOrder::toOrder(
            {material[u"Mnozstvi"_s].asFloat(), material[u"MinLimit"_s].value(),
             material[u"MaxLimit"_s].value()});
    };
    materials.events.onFilterRecord += [this](const Dataset &material) {
        return toBeOrdered(material);
    };
    materials.setFiltered(true);
}

// Answers the filter for one row: the levels must call for an order, and the material must not be
// left out as a non-stock one.
bool StockLevelFields::toBeOrdered(const Dataset &material)
{
    if (!MaterialsToOrder::shown({material[u"Mnozstvi"_s].asFloat(),
                                  material[u"MinLimit"_s].value(), material[u"MaxLimit"_s].value()}))
        return false;
    // A stock material passes at once. The installation setting is asked only for a non-stock one,
    // which stays in the list unless the rule applies here.
    return !material[u"JeNeskl"_s].asBool() || !tdm2::installationRule(m_main, stockOnlyToOrder);
}

} // namespace core::modules::tdmsklad
