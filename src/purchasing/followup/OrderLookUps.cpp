/*
 * Gives an order dataset seven fields read from three look-up copies. A local table holds one row
 * per field, the copies are opened first, and a loop then hands the rows to the dataset in table
 * order.
 */
#include "purchasing/followup/OrderLookUps.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"

using namespace Qt::StringLiterals;
using core::schema::FieldType;

namespace purchasing::followup {

void addOrderLookUps(core::data::Dataset &orders, core::modules::TDMLookUp &lookUp)
{
    // A copy that is already open stays as it is, so a second order dataset can call this without
    // reopening what the first one reads.
    for (core::data::TableDataset *copy :
         {&lookUp.fftHlaseniLU, &lookUp.fftPartneriLU, &lookUp.fftStrojeLU})
        if (!copy->isActive())
            copy->open();
    struct Found
    {
        QString field;
        FieldType type;
        // Text length for the String rows; the Integer row passes 0.
        int size;
        core::data::Dataset &source;
        // A field of `orders`, either its own, such as Partner, or one added by an earlier row,
        // such as StrojLookUp.
        QString key;
        QString result;
    };
    // The machine's cost centre is keyed on the report's machine: it comes after it.
    const Found found[] = {
        {u"StrojLookUp"_s, FieldType::String, 15, lookUp.fftHlaseniLU, u"PorHlas"_s,
         u"EvidCislo"_s},
        {u"ZkratkaHlasLookUp"_s, FieldType::String, 30, lookUp.fftHlaseniLU, u"PorHlas"_s,
         u"ZkratkaHlas"_s},
        {u"StrediskoLokUp"_s, FieldType::String, 10, lookUp.fftStrojeLU, u"StrojLookUp"_s,
         u"NaklStredisko"_s},
        {u"ZkratkaPartnerLookUp"_s, FieldType::String, 10, lookUp.fftPartneriLU, u"Partner"_s,
         u"Zkratka"_s},
        {u"FaxLookUp"_s, FieldType::String, 30, lookUp.fftPartneriLU, u"Partner"_s, u"Fax"_s},
        {u"VlKodPartnerLookUp"_s, FieldType::String, 10, lookUp.fftPartneriLU, u"Partner"_s,
         u"KodABRA"_s},
        {u"DnuFakturaPoDodavceCalc"_s, FieldType::Integer, 0, lookUp.fftPartneriLU, u"Partner"_s,
         u"DnuFakturaPoDodavce"_s},
    };
    for (const Found &f : found)
        orders.addLookupField(f.field, f.type, f.size, f.source, f.key, f.result);
}

} // namespace purchasing::followup
