#include "core/modules/tdmdiag/ToolMovementFields.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm/LookupSources.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;

namespace {

constexpr int shortNoteLength = 64;

} // namespace

ToolMovementFields::ToolMovementFields(TDMdiag &dm)
{
    tdm::LookupSources &lookUps = dm.lookUpSources();
    const auto add = [&lookUps](Dataset &rows,
                                std::initializer_list<tdm::LookupSources::Named> fields) {
        lookUps.addLookups(rows, fields);
    };
    const QString machines = u"Stroje"_s;
    const QString byNumber = u"byEvidCisloAsc"_s;
    const QString codes = u"CisDrPnastr"_s;
    const QString partners = u"Partneri"_s;

    add(dm.fftCisDrPnastr,
        {{u"PartnerNazevLookUp"_s, partners, u"byKod"_s, u"Partner"_s, u"Nazev"_s}});
    for (data::TableDataset *movements : {&dm.fftPohNastr, &dm.fftPohNastrAll}) {
        addShortNote(*movements);
        add(*movements,
            {{u"NazevStrPripojenK"_s, machines, byNumber, u"PripojenK"_s, u"Nazev"_s},
             {u"NazevStrMinPripojenK"_s, machines, byNumber, u"MinPripojenK"_s, u"Nazev"_s}});
    }
    add(dm.fftPohNastr,
        {{u"StavNazevLookUp"_s, codes, u"byDefault"_s, u"KodStav"_s, u"Nazev"_s},
         {u"MinStavNazevLookUp"_s, codes, u"byDefault"_s, u"MinKodStav"_s, u"Nazev"_s}});
    add(dm.fftPohNastrAll,
        {{u"NazevLookUp"_s, machines, byNumber, u"EvidCislo"_s, u"Nazev"_s},
         {u"VyrobceLookUp"_s, machines, byNumber, u"EvidCislo"_s, u"Vyrobce"_s},
         {u"HmotnostLookUp"_s, machines, byNumber, u"EvidCislo"_s, u"Hmotnost"_s},
         {u"VyrCisloLookUp"_s, machines, byNumber, u"EvidCislo"_s, u"VyrCislo"_s},
         {u"JineEvCisLookUp"_s, machines, byNumber, u"EvidCislo"_s, u"JineEvidCislo"_s},
         {u"KodStavNazevLookUp"_s, codes, u"byDefault"_s, u"KodStav"_s, u"Nazev"_s},
         {u"NazevPohybuLookUp"_s, codes, u"byDefault"_s, u"KodStav"_s, u"Nazev"_s},
         {u"MinKodStavNazevLookUp"_s, codes, u"byDefault"_s, u"MinKodStav"_s, u"Nazev"_s},
         {u"NazevPartnerLookUp"_s, partners, u"byKod"_s, u"Partner"_s, u"Nazev"_s},
         {u"MestoLookUp"_s, partners, u"byKod"_s, u"Partner"_s, u"Mesto"_s},
         {u"PSCLookUp"_s, partners, u"byKod"_s, u"Partner"_s, u"PSC"_s},
         {u"UliceLookUp"_s, partners, u"byKod"_s, u"Partner"_s, u"Ulice"_s}});

    TDM &main = dm.modules().get<TDM>();
    dm.fftPohNastrAll[u"CDoklPoh"_s].onValidate +=
        [&main](data::Field &number, const QVariant &value) {
            if (documentNumberAllowed(number.dataset()[u"Stav"_s].asString(), value.toString())
                || !tdm2::installationRule(main, u"ToolShop/StoreDocumentNumberInstallation"_s))
                return;
            data::refuse(main.context().prompt,
                         TDMdiag::tr("Nelze!") + u"\r\n"_s + TDMdiag::tr("Zadejte hodnotu 1-12"));
        };
}

void ToolMovementFields::addShortNote(data::Dataset &movements)
{
    movements.addCalculatedField(u"ZkratkaPopisu"_s, data::FieldType::String, shortNoteLength);
    movements.events.onCalcFields += [](Dataset &movement) {
        QString note = movement[u"Popis"_s].asString();
        note.remove(u'\n');
        note.remove(u'\r');
        movement[u"ZkratkaPopisu"_s] = note.left(shortNoteLength);
    };
}

bool ToolMovementFields::documentNumberAllowed(const QString &state, const QString &number)
{
    if (state != u"Sklad"_s)
        return true;
    bool numeric = false;
    const int month = number.toInt(&numeric);
    return numeric && month >= 1 && month <= 12 && number == QString::number(month);
}

} // namespace core::modules::tdmdiag
