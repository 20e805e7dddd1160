#include "core/modules/tdmdiag/WorkPermitCursors.h"

#include "core/data/Field.h"
#include "core/modules/TDMdiag.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;

WorkPermitCursors::WorkPermitCursors(TDMdiag &dm)
    : m_sources(dm.context())
{
    const QString permit = u"CisPovolenky"_s;
    dm.nxPovolenkyHlas.setIndexName(u"byDefault"_s);
    dm.nxPovolenkyHlasJou.setIndexName(u"byDefault"_s);
    dm.nxPovolenkyHlasIntJou.setIndexName(u"byDefault"_s);
    dm.nxCisPovolenkyHlas.setIndexName(u"byDefault"_s);
    for (data::TableDataset *detail : {&dm.nxPovolenkyHlasPrac, &dm.nxPovolenkyHlasPartneri}) {
        detail->setIndexName(u"byDefault"_s);
        detail->setMaster(&dm.nxPovolenkyHlas, permit);
    }

    data::TableDataset &workers = dm.nxPovolenkyHlasPrac;
    m_sources.addLookups(workers,
                         {
                             {u"KodProfsCalc"_s, u"Pracovnici"_s, u"byOsobniCislo"_s,
                              u"OsobniCislo"_s, u"KodProfs"_s},
                             {u"HodSazbaCalc"_s, u"Pracovnici"_s, u"byOsobniCislo"_s,
                              u"OsobniCislo"_s, u"HodSazba"_s},
                         });
    workers.addCalculatedField(u"CeleJmenoCalc"_s, data::FieldType::String, 36);
    workers.events.onCalcFields += [this](data::Dataset &worker) {
        worker[u"CeleJmenoCalc"_s] = m_sources.workerName(worker[u"OsobniCislo"_s].value());
    };
    m_sources.addLookup(dm.nxPovolenkyHlasPartneri, u"NazevCalc"_s, u"Partneri"_s, u"byKod"_s,
                        u"Dodavatel"_s, u"Nazev"_s);
}

} // namespace core::modules::tdmdiag
