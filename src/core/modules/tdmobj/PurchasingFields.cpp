/*
 * Adds the looked-up and calculated fields to the purchasing data sets and hooks the handlers that
 * fill the calculated ones. The constructor runs one set-up method per area; after that the work
 * happens in the onCalcFields handlers, row by row. Those handlers read looked-up fields such as
 * CenaMatLookUp and DnuFakturaPoDodavceCalc as input, so the look-ups must be filled before a
 * handler runs. All look-ups go through the shared m_lookUps.
 */
#include "core/modules/tdmobj/PurchasingFields.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdm2/InstallationRule.h"

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;
using data::FieldType;
using services::Money;

namespace {

// The installation whose order rows show the first part of their note.
const QString notePreviewInstallation = u"Purchasing/RowNotePreviewInstallation"_s;
// Serves both as the size of the NahledPopis field and as the length the note is cut to, so the
// two cannot drift apart.
constexpr int notePreviewLength = 255;

const QString materials = u"MatCis"_s;
const QString materialOrder = u"byKodMat"_s;
const QString partners = u"Partneri"_s;
const QString partnerOrder = u"byKod"_s;
const QString orders = u"ObjH"_s;
const QString orderOrder = u"byDefault"_s;
const QString users = u"Uis"_s;
const QString userOrder = u"FF$PRIMARY"_s;

// Fills target with Mnozstvi times the given price: 3 pieces at 12.50 give 37.50. The price may
// itself be a looked-up field of the row.
void product(data::Dataset &row, const QString &target, const QString &price)
{
    row[target].setValue(Money::product(row[u"Mnozstvi"_s].asFloat(), row[price].asMoney()));
}

} // namespace

// Several handlers hooked below capture this object, so it has to live as long as the data sets of
// dm can still calculate fields.
PurchasingFields::PurchasingFields(TDMobj &dm)
    : m_dm(dm)
    , m_lookUps(dm.context())
{
    setUpRequests();
    setUpEnquiries();
    setUpOrders();
    setUpOrderRowsAll();
    setUpApprovals();
    setUpSuppliers();
}

void PurchasingFields::setUpRequests()
{
    // An entry lists the new field, the table to search, the index used, the key field in this row
    // and the field to take over. The casts give the three headers one pointer type, without which
    // the loop could not list them together.
    const QString operations = u"CisTypOpePozad"_s;
    for (data::Dataset *header : {static_cast<data::Dataset *>(&m_dm.fftPozadH),
                                  static_cast<data::Dataset *>(&m_dm.fftPoptH),
                                  static_cast<data::Dataset *>(&m_dm.fftObjH)})
        m_lookUps.addLookups(
            *header,
            {{u"NazevOperaceLookUp"_s, operations, u"byTyp"_s, u"TypOperace"_s, u"Nazev"_s},
             {u"OddeleniLookUp"_s, operations, u"byTyp"_s, u"TypOperace"_s, u"Oddeleni"_s}});
    m_lookUps.addLookups(
        m_dm.fftPozadR,
        {{u"NazevMatLookUp"_s, materials, materialOrder, u"KodMat"_s, u"NazevMat"_s},
         {u"CenaLookUp"_s, materials, materialOrder, u"KodMat"_s, u"Cena"_s},
         {u"MJLookUp"_s, materials, materialOrder, u"KodMat"_s, u"Jednotka"_s},
         {u"JinyKodMatCalc"_s, materials, materialOrder, u"KodMat"_s, u"JinyKodMat"_s},
         {u"SpecifikaceCalc"_s, materials, materialOrder, u"KodMat"_s, u"Specifikace"_s}});
}

// Works on the arguments alone and not on members, so it can serve any data set that has a KodMat
// field.
void addEnquiryRowMaterialLookUps(tdm::LookupSources &lookUps, data::Dataset &rows)
{
    lookUps.addLookups(
        rows,
        {{u"NazevMat2Calc"_s, materials, materialOrder, u"KodMat"_s, u"NazevMat2"_s},
         {u"JinyKodMatCalc"_s, materials, materialOrder, u"KodMat"_s, u"JinyKodMat"_s},
         {u"MnozstviCalc"_s, materials, materialOrder, u"KodMat"_s, u"Mnozstvi"_s},
         {u"MaxLimitCalc"_s, materials, materialOrder, u"KodMat"_s, u"MaxLimit"_s}});
}

void PurchasingFields::setUpEnquiries()
{
    data::TableDataset &header = m_dm.fftPoptH;
    // Pairs of the new field's name and the Partneri column it shows. All of them use the header's
    // single Partner key, so a further partner detail needs just one more pair here.
    const std::pair<QString, QString> partnerFields[] = {{u"NazevPartnerLookUp"_s, u"Nazev"_s},
                                                         {u"ZkratkaPartnerLookUp"_s, u"Zkratka"_s},
                                                         {u"MailLookUp"_s, u"Mail"_s},
                                                         {u"TelLookUp"_s, u"Tel"_s},
                                                         {u"ICOLookUp"_s, u"ICO"_s},
                                                         {u"ZemeLookUp"_s, u"Zeme"_s},
                                                         {u"PSCLookUp"_s, u"PSC"_s},
                                                         {u"MestoLookUp"_s, u"Mesto"_s},
                                                         {u"UliceLookUp"_s, u"Ulice"_s},
                                                         {u"FaxLookUp"_s, u"Fax"_s},
                                                         {u"WWWLookUp"_s, u"www"_s},
                                                         {u"KontOsobaLookUp"_s, u"KontOsoba"_s}};
    for (const auto &[name, source] : partnerFields)
        m_lookUps.addLookup(header, name, partners, partnerOrder, u"Partner"_s, source);

    data::TableDataset &rows = m_dm.fftPoptR;
    m_lookUps.addLookup(rows, u"CenaMatLookUp"_s, materials, materialOrder, u"KodMat"_s, u"Cena"_s);
    addEnquiryRowMaterialLookUps(m_lookUps, rows);
    rows.addCalculatedField(u"SumCenaKcCalc"_s, FieldType::Currency);
    rows.addCalculatedField(u"SumCenaMatKcCalc"_s, FieldType::Currency);
    rows.addCalculatedField(u"NazevPartnerCalc"_s, FieldType::String, 80);
    rows.events.onCalcFields += [this](data::Dataset &row) {
        product(row, u"SumCenaKcCalc"_s, u"NabCenaKc"_s);
        product(row, u"SumCenaMatKcCalc"_s, u"CenaMatLookUp"_s);
        // The partner's name comes from the enquiry header and not from Partneri, so it depends on
        // where fftPoptH stands. With no header open, or no partner in the row, the name stays
        // unset; the two sums are already filled by then.
        const data::TableDataset &enquiry = m_dm.fftPoptH;
        if (!enquiry.isActive() || enquiry.isEmpty() || row[u"Partner"_s].isNull())
            return;
        for (int i = 1; i <= 5; ++i) {
            // The first match decides. With Partner1 = 7 and Partner2 = 12, a row of partner 12
            // shows NazevPartner2; a partner in none of the five places gets no name.
            if (enquiry[u"Partner%1"_s.arg(i)].value() == row[u"Partner"_s].value()) {
                row[u"NazevPartnerCalc"_s] = enquiry[u"NazevPartner%1"_s.arg(i)].value();
                return;
            }
        }
    };
}

void PurchasingFields::setUpOrders()
{
    data::TableDataset &order = m_dm.fftObjH;
    // The order of the entries matters: StrediskoLokUp takes its key from StrojLookUp, so it must
    // come after it. DnuFakturaPoDodavceCalc is needed by calcOrder and not just for display.
    m_lookUps.addLookups(
        order,
        {{u"DopravaLookUp"_s, u"CisDoprava"_s, u"byTyp"_s, u"Doprava"_s, u"Nazev"_s},
         {u"FazeReseniLookUp"_s, u"FazeReseniObj"_s, u"byDefault"_s, u"FazeReseniObj"_s,
          u"NazevFazeRes"_s},
         {u"StrojLookUp"_s, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s, u"EvidCislo"_s},
         {u"ZkratkaHlasLookUp"_s, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s, u"ZkratkaHlas"_s},
         // Keyed by the machine just looked up.
         {u"StrediskoLokUp"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"StrojLookUp"_s,
          u"NaklStredisko"_s},
         {u"ZkratkaPartnerLookUp"_s, partners, partnerOrder, u"Partner"_s, u"Zkratka"_s},
         {u"VlKodPartnerLookUp"_s, partners, partnerOrder, u"Partner"_s, u"KodABRA"_s},
         {u"FaxLookUp"_s, partners, partnerOrder, u"Partner"_s, u"Fax"_s},
         {u"WWWLookUp"_s, partners, partnerOrder, u"Partner"_s, u"www"_s},
         {u"DnuFakturaPoDodavceCalc"_s, partners, partnerOrder, u"Partner"_s,
          u"DnuFakturaPoDodavce"_s},
         {u"NaklStredNazevCalc"_s, u"NaklStrediska"_s, u"byKod"_s, u"NaklStred"_s, u"Nazev"_s}});
    order.addCalculatedField(u"ZbyvaFaktCalc"_s, FieldType::Currency);
    order.addCalculatedField(u"PlanDatumFaktCalc"_s, FieldType::Date);
    order.events.onCalcFields += [this](data::Dataset &o) { calcOrder(o); };

    data::TableDataset &rows = m_dm.fftObjR;
    m_lookUps.addLookups(
        rows,
        {{u"CenaMatLookUp"_s, materials, materialOrder, u"KodMat"_s, u"Cena"_s},
         {u"PlanCenaCalc"_s, materials, materialOrder, u"KodMat"_s, u"CenaPlan"_s},
         {u"JinyKodMatCalc"_s, materials, materialOrder, u"KodMat"_s, u"JinyKodMat"_s},
         {u"SpecifikaceCalc"_s, materials, materialOrder, u"KodMat"_s, u"Specifikace"_s},
         {u"NazevMat2"_s, materials, materialOrder, u"KodMat"_s, u"NazevMat2"_s},
         // The catalogue's own code: set exactly when the material exists.
         {u"KodMatLookUp"_s, materials, materialOrder, u"KodMat"_s, u"KodMat"_s}});
    for (const QString &sum : {u"SumCenaKcCalc"_s, u"SumCenaCMCalc"_s, u"SumCenaMatKcCalc"_s})
        rows.addCalculatedField(sum, FieldType::Currency);
    rows.addCalculatedField(u"JeZMatCis"_s, FieldType::Boolean);
    rows.addCalculatedField(u"NahledPopis"_s, FieldType::String, notePreviewLength);
    rows.events.onCalcFields += [this](data::Dataset &row) { calcOrderRow(row); };
}

void PurchasingFields::calcOrder(data::Dataset &order)
{
    // Goes below zero when KcFakt exceeds SchvalenoKc: 1000 less 1200 shows -200.
    order[u"ZbyvaFaktCalc"_s].setValue(order[u"SchvalenoKc"_s].asMoney()
                                       - order[u"KcFakt"_s].asMoney());
    const data::Field &days = order[u"DnuFakturaPoDodavceCalc"_s];
    // DatumPrij takes precedence and PlanDatumDodani is used only without it. With DatumPrij
    // empty, PlanDatumDodani on 10 May and 14 days, the result is 24 May. If neither date is
    // valid, PlanDatumFaktCalc is not set.
    for (const QString &from : {u"DatumPrij"_s, u"PlanDatumDodani"_s}) {
        const QDate date = order[from].asDate();
        if (date.isValid()) {
            order[u"PlanDatumFaktCalc"_s] = date.addDays(days.asInt());
            return;
        }
    }
}

// The setting is read on the first call and kept, because calcOrderRow asks again for each row it
// calculates. A later change of the setting is therefore not noticed by this object.
bool PurchasingFields::notePreviewWanted()
{
    if (!m_notePreview)
        m_notePreview = tdm2::installationRule(m_dm.modules().get<TDM>(), notePreviewInstallation);
    return *m_notePreview;
}

void PurchasingFields::calcOrderRow(data::Dataset &row)
{
    product(row, u"SumCenaKcCalc"_s, u"NabCenaKc"_s);
    product(row, u"SumCenaCMCalc"_s, u"NabCenaCM"_s);
    product(row, u"SumCenaMatKcCalc"_s, u"CenaMatLookUp"_s);
    // Tests the code found in MatCis instead of the row's own KodMat: a row whose code is not in
    // the catalogue has KodMat filled and still gets false.
    row[u"JeZMatCis"_s] = !row[u"KodMatLookUp"_s].isNull();
    if (notePreviewWanted())
        row[u"NahledPopis"_s] = row[u"Popis"_s].asString().left(notePreviewLength);
}

// Adds fields of the order header to a data set that is not the header. orderKey names the field
// of the target that holds the order's key: CisObj in the order rows, IDobj in the decisions.
void PurchasingFields::addOrderData(data::Dataset &target, const QString &orderKey,
                                    std::initializer_list<std::pair<QString, QString>> fields)
{
    for (const auto &[name, source] : fields)
        m_lookUps.addLookup(target, name, orders, orderOrder, orderKey, source);
}

void PurchasingFields::setUpOrderRowsAll()
{
    data::TableDataset &rows = m_dm.fftObjRAll;
    m_lookUps.addLookups(
        rows,
        {{u"SpecifikaceCalc"_s, materials, materialOrder, u"KodMat"_s, u"Specifikace"_s},
         {u"NazevMat2"_s, materials, materialOrder, u"KodMat"_s, u"NazevMat2"_s}});
    // The header values are found through each row's own CisObj, so they are right wherever
    // fftObjH stands.
    addOrderData(rows, u"CisObj"_s,
                 {{u"PartnerNazevLookUp"_s, u"Nazev"_s},
                  {u"PartnerLookUp"_s, u"Partner"_s},
                  {u"PCisObj"_s, u"PCisObj"_s},
                  {u"DatVyst"_s, u"DatVyst"_s},
                  {u"PlnitDo"_s, u"PlnitDo"_s},
                  {u"SeznamICF"_s, u"SeznamICF"_s},
                  {u"KdoVyst"_s, u"KdoVyst"_s},
                  {u"SchvalenoKc"_s, u"SchvalenoKc"_s},
                  {u"JeFakt"_s, u"JeFakt"_s},
                  {u"JeCastFakt"_s, u"JeCastFakt"_s},
                  {u"KcDohad"_s, u"KcDohad"_s},
                  {u"IDradyObjCalc"_s, u"IDradyObj"_s}});
    rows.addCalculatedField(u"ZbyvaDodatCalc"_s, FieldType::Float);
    for (const QString &sum : {u"SumCenaKcCalc"_s, u"SumCenaCMCalc"_s})
        rows.addCalculatedField(sum, FieldType::Currency);
    // SchvalenoKc and KcDohad, cleared at the end, are fields looked up from ObjH just above and
    // must be filled by then. A negative amount is cleared like a zero one.
    rows.events.onCalcFields += [](data::Dataset &row) {
        // 10 ordered and 4 received leave 6; receiving more than was ordered gives a negative
        // rest.
        row[u"ZbyvaDodatCalc"_s] = row[u"Mnozstvi"_s].asFloat() - row[u"MnozPrij"_s].asFloat();
        product(row, u"SumCenaKcCalc"_s, u"NabCenaKc"_s);
        product(row, u"SumCenaCMCalc"_s, u"NabCenaCM"_s);
        // Amounts of nothing are left empty.
        for (const QString &amount : {u"SchvalenoKc"_s, u"KcDohad"_s})
            if (row[amount].asMoney() <= Money())
                row[amount].clear();
    };
}

void PurchasingFields::setUpApprovals()
{
    m_lookUps.addLookup(m_dm.fftUisRadyObj, u"JmenoUisLookUp"_s, users, userOrder, u"Uzivatel"_s,
                        u"CELEJMENO"_s);
    // Users are found by SchUis here and in the decisions below, but by Uzivatel in fftUisRadyObj
    // above, although all of them show CELEJMENO.
    for (data::TableDataset *steps : {&m_dm.fftPostSchObj, &m_dm.fftPostSchObjAll})
        m_lookUps.addLookup(*steps, u"JmenoUisLookUp"_s, users, userOrder, u"SchUis"_s,
                            u"CELEJMENO"_s);
    for (data::TableDataset *decisions : {&m_dm.fftSchvalObj, &m_dm.fftSchvalObjF})
        m_lookUps.addLookup(*decisions, u"UISceleJmenoLookUp"_s, users, userOrder, u"SchUis"_s,
                            u"CELEJMENO"_s);
    data::TableDataset &all = m_dm.fftSchvalObjAll;
    addOrderData(all, u"IDobj"_s,
                 {{u"IDradyObj"_s, u"IDradyObj"_s},
                  {u"TerminCalc"_s, u"Termin"_s},
                  {u"ZkratkaLookUp"_s, u"Zkratka"_s},
                  {u"KcNabLookUp"_s, u"KcNab"_s},
                  {u"KcFaktLookUp"_s, u"KcFakt"_s},
                  {u"PCisObjLookUp"_s, u"PCisObj"_s},
                  {u"PartnerLookUp"_s, u"Partner"_s},
                  {u"NazevPartnerLookUp"_s, u"Nazev"_s},
                  {u"NazevMatCalc"_s, u"NazevMat"_s}});
    // KdoVyst is not among the order fields added above, so the decision row has to carry it
    // itself.
    m_lookUps.addLookup(all, u"KdoVystLookUp"_s, users, userOrder, u"KdoVyst"_s, u"CELEJMENO"_s);
    all.addCalculatedField(u"TypRozhLookUp"_s, FieldType::String, 50);
    all.events.onCalcFields += [this](data::Dataset &decision) {
        const QVariant type = decision[u"TypRozh"_s].value();
        // A decision without a type keeps an empty TypRozhLookUp, and so does one whose type
        // locate does not find.
        if (type.isNull())
            return;
        // The decision types are few and ordered by approval first.
        data::TableDataset &types = m_lookUps.cursor(u"CisTypRozh"_s, u"byJeSchv"_s);
        // Opened on first need and left open, so the handler does not reopen the table for each
        // decision.
        if (!types.isActive())
            types.open();
        if (types.locate(u"Typ"_s, {type}))
            decision[u"TypRozhLookUp"_s] = types[u"Popis"_s].value();
    };
}

void PurchasingFields::setUpSuppliers()
{
    m_lookUps.addLookups(
        m_dm.fftMatDod,
        {{u"NazevPartneraLookUp"_s, partners, partnerOrder, u"Partner"_s, u"Nazev"_s},
         {u"KodABRALookUp"_s, partners, partnerOrder, u"Partner"_s, u"KodABRA"_s}});
    m_lookUps.addLookups(
        m_dm.fftMatDodAll,
        {{u"NazevMatLookUp"_s, materials, materialOrder, u"KodMat"_s, u"NazevMat"_s},
         {u"NazevPartneraLookUp"_s, partners, partnerOrder, u"Partner"_s, u"Nazev"_s}});
    const QString marks = u"ZnamkyDod"_s;
    // One table is searched twice with different keys, so PoslZnamka and NovaZnamka each get their
    // own name. The archive below gets only the name for PoslZnamka.
    m_lookUps.addLookups(
        m_dm.nxPartHod,
        {{u"NazevPoslZnamkaLookUp"_s, marks, u"byDefault"_s, u"PoslZnamka"_s, u"NazevZnamky"_s},
         {u"NazevNovaZnamkaLookUp"_s, marks, u"byDefault"_s, u"NovaZnamka"_s, u"NazevZnamky"_s}});
    m_lookUps.addLookup(m_dm.nxPartHodArch, u"NazevPoslZnamkaLookUp"_s, marks, u"byDefault"_s,
                        u"PoslZnamka"_s, u"NazevZnamky"_s);
}

} // namespace core::modules::tdmobj
