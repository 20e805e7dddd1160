/*
 * Copies a short repair entry into a one-row dataset in memory and lets the general required-field
 * check judge that row. The row is built anew for each call, with the field names of ZkrOprava, so
 * that the check can find a field by the name it has in the required list. Members without a value
 * are not written and stay null. Nothing is written to the database here.
 */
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
    // The first worker's fields carry no digit, the others do: OsobniCislo, OsobniCislo2,
    // OsobniCislo3. The filling loop below uses the same suffixes, so both must change together.
    for (const QString &suffix : suffixes) {
        record.declareField(u"OsobniCislo"_s + suffix, FieldType::Word32);
        record.declareField(u"KodProfs"_s + suffix, FieldType::String, 5);
    }
    // The material lines, by the entry row's names with the line's digit.
    for (int line = 1; line <= 4; ++line) {
        // Digits run from 1 to 4 here, while the entry's arrays count from 0. A name declared here
        // and one set below have to match letter for letter.
        const QString n = QString::number(line);
        record.declareField(u"KodMatVyb"_s + n, FieldType::String, 40);
        record.declareField(u"MnozstviVyb"_s + n, FieldType::Float);
        record.declareField(u"CenaMJVyb"_s + n, FieldType::Float);
        record.declareField(u"KodModulVyb"_s + n, FieldType::String, 25);
        record.declareField(u"SkModVyb"_s + n, FieldType::String, 15);
        record.declareField(u"HybridSkladVyb"_s + n, FieldType::String, 10);
        record.declareField(u"ArtGrpZap"_s + n, FieldType::String, 9);
        record.declareField(u"NazevZap"_s + n, FieldType::String, 100);
        record.declareField(u"MnozstviZap"_s + n, FieldType::Float);
        record.declareField(u"CenaMJZap"_s + n, FieldType::Float);
    }
    record.open();
    record.append();
    // An empty text, a zero or no date stays null, as an untouched entry
    // field is.
    const auto set = [&record](const QString &field, const QVariant &value) {
        // Text and dates have their own test; whatever else comes in is judged as a number. A
        // value that does not convert to one gives 0 and would be left out too, so a member of a
        // new type needs its own case.
        switch (value.typeId()) {
        case QMetaType::QString:
            if (value.toString().isEmpty())
                return;
            break;
        case QMetaType::QDateTime:
            if (!value.toDateTime().isValid())
                return;
            break;
        default:
            if (value.toDouble() == 0)
                return;
        }
        record[field].setValue(value);
    };
    set(u"EvidCisloStroje"_s, entry.machine);
    set(u"DruhUdrzby"_s, entry.kind);
    set(u"Datum"_s, entry.start);
    set(u"DatKonec"_s, entry.end);
    for (size_t level = 0; level < 4; ++level)
        set(u"TypOpr%1"_s.arg(level + 1), entry.repairTypes[level]);
    for (size_t i = 0; i < 3; ++i) {
        // Without a person the profession is skipped as well, so a profession chosen alone leaves
        // both fields of that worker null.
        if (entry.workers[i].person == 0)
            continue;
        set(u"OsobniCislo"_s + suffixes[i], entry.workers[i].person);
        set(u"KodProfs"_s + suffixes[i], entry.workers[i].profession);
    }
    for (size_t line = 0; line < 4; ++line) {
        // Array index 0 fills the fields ending in 1, index 3 those ending in 4. Taken material
        // and new material of the same line share the digit.
        const QString n = QString::number(line + 1);
        const ExistingMaterial &existing = entry.existing[line];
        set(u"KodMatVyb"_s + n, existing.code);
        set(u"MnozstviVyb"_s + n, existing.quantity);
        set(u"CenaMJVyb"_s + n, existing.price);
        set(u"KodModulVyb"_s + n, existing.module);
        set(u"SkModVyb"_s + n, existing.moduleGroup);
        set(u"HybridSkladVyb"_s + n, existing.hybridStore);
        const NewMaterial &fresh = entry.fresh[line];
        set(u"ArtGrpZap"_s + n, fresh.group);
        set(u"NazevZap"_s + n, fresh.name);
        set(u"MnozstviZap"_s + n, fresh.quantity);
        set(u"CenaMJZap"_s + n, fresh.price);
    }
    // The name given here selects the rows of the required list, so it has to stay that of the
    // entry row.
    return admin::users::RequiredFields(m_connection).missing(u"ZkrOprava"_s, record);
}

} // namespace maintenance::shortrepair
