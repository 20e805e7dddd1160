#include "core/modules/tdm2/PartnerRules.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

constexpr int shortNameLength = 10;

} // namespace

PartnerRules::PartnerRules(TDM2 &dm)
{
    TDM &main = dm.modules().get<TDM>();
    const data::DataContext &context = dm.context();

    data::TableDataset &partners = dm.fftPartneri;
    partners.setIndexName(u"byNazev"_s);
    partners.setIdentificationFields(u"Kod;Nazev"_s);
    partners.setFilterText(u"JeNeaktivni=false"_s);
    partners.setFiltered(true);
    // The import finds inactive partners too.
    dm.fftPartneriImp.setIndexName(u"byNazev"_s);

    for (data::TableDataset *rows : {&partners, &dm.fftPartneriImp}) {
        rows->events.onNewRecord = [&main, &context](Dataset &partner) {
            const QDateTime now = context.now();
            partner[u"KdoZalozil"_s] = main.loggedUserName();
            partner[u"DatumZalozeni"_s] = now;
            partner[u"DatumPoslHodn"_s] = QDateTime(now.date(), QTime());
        };
        (*rows)[u"Nazev"_s].onChange = [](Field &name) {
            Dataset &partner = name.dataset();
            if (partner[u"Zkratka"_s].asString().isEmpty())
                partner[u"Zkratka"_s] = name.asString().left(shortNameLength);
        };
    }

    dm.nxDokumentyPar.setIndexName(u"byKod"_s);
    dm.nxDokumentyPar.setMaster(&partners, u"Kod"_s);
    dm.nxCisPartSkupiny.setIndexName(u"bySkup"_s);
    dm.fftStrojePartneri.setIndexName(u"byDefault"_s);
    dm.fftStrojePartneri.setMaster(&main.fftStroje, u"EvidCislo"_s);
}

} // namespace core::modules::tdm2
