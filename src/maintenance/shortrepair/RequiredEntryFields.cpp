#include "maintenance/shortrepair/RequiredEntryFields.h"

#include "admin/users/RequiredFields.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"

using namespace Qt::StringLiterals;

namespace maintenance::shortrepair {

RequiredEntryFields::RequiredEntryFields(const core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<QString> RequiredEntryFields::missing(const ShortRepairEntry &entry) const
{
    using core::schema::FieldType;
    core::data::MemDataset record(u"ZkrOprava"_s);
    record.declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    record.declareField(u"DruhUdrzby"_s, FieldType::String, 25);
    record.declareField(u"Datum"_s, FieldType::DateTime);
    record.declareField(u"DatKonec"_s, FieldType::DateTime);
    for (int level = 1; level <= 4; ++level)
        record.declareField(u"TypOpr%1"_s.arg(level), FieldType::String, 10);
    const std::array<QString, 3> suffixes{QString(), u"2"_s, u"3"_s};
    for (const QString &suffix : suffixes) {
        record.declareField(u"OsobniCislo"_s + suffix, FieldType::Word32);
        record.declareField(u"KodProfs"_s + suffix, FieldType::String, 5);
    }
    record.open();
    record.append();
    const auto set = [&record](const QString &field, const QVariant &value) {
        record[field].setValue(value);
    };
    set(u"EvidCisloStroje"_s, entry.machine);
    set(u"DruhUdrzby"_s, entry.kind);
    set(u"Datum"_s, entry.start);
    set(u"DatKonec"_s, entry.end);
    for (size_t level = 0; level < 4; ++level)
        if (!entry.repairTypes[level].isEmpty())
            set(u"TypOpr%1"_s.arg(level + 1), entry.repairTypes[level]);
    for (size_t i = 0; i < 3; ++i) {
        if (entry.workers[i].person == 0)
            continue;
        set(u"OsobniCislo"_s + suffixes[i], entry.workers[i].person);
        set(u"KodProfs"_s + suffixes[i], entry.workers[i].profession);
    }
    return admin::users::RequiredFields(m_connection).missing(u"ZkrOprava"_s, record);
}

} // namespace maintenance::shortrepair
