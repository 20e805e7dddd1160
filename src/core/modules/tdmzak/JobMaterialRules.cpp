/*
 * Attaches the rules for material records to nxZakMat. Events guard against changes in a frozen
 * job and fill the amount when the quantity changes. Saves and single deletes then lead to the
 * same roll-up, PrepocetDoRadku.
 */
#include "core/modules/tdmzak/JobMaterialRules.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobSave.h"
#include "core/services/Money.h"

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Dataset;

JobMaterialRules::JobMaterialRules(TDMzak &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
{
    data::TableDataset &material = dm.nxZakMat;
    material.setIdentificationFields(u"KodMat;NazevLookUp"_s);
    lookUps.addLookups(
        material,
        {{u"NazevLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s},
         {u"JednotkaLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Jednotka"_s},
         {u"CenaLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Cena"_s}});
    const QStringList labels{u"Č.zak."_s,      u"Č.výkresu"_s,     u"Kód materiálu"_s,
                             u"Množství"_s,    u"Rozměr"_s,        u"Kč"_s,
                             u"Ukončeno?"_s,   u"Datum ukončení"_s, u"Název mat."_s,
                             u"Jednotka"_s};
    const QStringList fields{u"CisZak"_s, u"CisVykres"_s, u"KodMat"_s, u"Mnozstvi"_s,
                             u"Rozmer"_s, u"Kc"_s,        u"JeKon"_s,  u"Datkon"_s,
                             u"NazevLookUp"_s, u"JednotkaLookUp"_s};
    // Labels and fields pair by position, so both lists must keep the same order and length; an
    // entry added to one needs its partner in the other.
    for (qsizetype i = 0; i < fields.size(); ++i)
        material[fields[i]].setDisplayLabel(labels[i]);

    // No new record exists yet to read CisZak from, so the job that fftZakH stands on is checked
    // instead.
    material.events.beforeInsert += [this](Dataset &) {
        m_dm.guard().check(m_dm.guard().currentJob());
    };
    material.events.beforeEdit += [this](Dataset &row) {
        m_dm.guard().check(row[u"CisZak"_s].value());
    };
    material.events.beforeDelete += [this](Dataset &row) {
        m_dm.guard().check(row[u"CisZak"_s].value());
    };
    // During a cascade the row that would receive the sums is itself about to go.
    material.events.afterDelete += [this](Dataset &) {
        if (!m_dm.guard().cascading())
            m_dm.PrepocetDoRadku();
    };
    // The empty rule means nothing is done before a post; the roll-up runs after it, when the new
    // amount is in the record.
    m_save = std::make_unique<JobSave>(
        material, dm.context().connection, &dm.context().prompt, JobSave::Rule(),
        [this](Dataset &) { m_dm.PrepocetDoRadku(); },
        std::vector<Dataset *>{&dm.fftZakH, &dm.fftZakR, &dm.nxZakMat});
    material[u"Mnozstvi"_s].onChange += [this](data::Field &quantity) { quantityChanged(quantity); };
}

JobMaterialRules::~JobMaterialRules() = default;

void JobMaterialRules::quantityChanged(data::Field &quantity)
{
    Dataset &row = quantity.dataset();
    const services::Money price = row[u"CenaLookUp"_s].asMoney();
    // A quantity of 2.5 at a price of 40 gives 100. With no positive quantity or no catalogue
    // price, the amount already in Kc stays.
    if (quantity.asFloat() > 0 && price > services::Money())
        row[u"Kc"_s].setValue(services::Money::product(quantity.asFloat(), price));
}

} // namespace core::modules::tdmzak
