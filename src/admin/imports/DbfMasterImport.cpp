/*
 * Reads a dBase file into memory and merges its records into a table. readDbf() turns the file
 * into rows of values, and run() pairs table fields with file columns by name, then updates the
 * record a row matches or adds a new one. The target functions supply what differs between
 * machines, partners and materials: the fields, the key and the log texts. Each record has a save
 * scope inside the one for the whole file, so a refused record is undone alone and ends the run
 * while the earlier ones stay.
 */
#include "admin/imports/DbfMasterImport.h"

#include "admin/imports/CsvMasterImport.h"

#include "core/data/DatasetError.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/data/WalkPace.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDef.h"
#include "core/services/Money.h"
#include "core/text/CodePage1250.h"

#include <QFile>

#include <shapefil.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

// Some lists end in a space; skipping empty parts keeps that from adding a nameless field.
QStringList fieldList(const char *names)
{
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

// Gives a null value for whatever the file leaves unset, which write() takes as "leave the field
// alone". Numbers come back as doubles, whole ones included.
QVariant dbfValue(DBFHandle dbf, int record, int column, bool utf8)
{
    if (DBFIsAttributeNULL(dbf, record, column))
        return {};
    switch (DBFGetNativeFieldType(dbf, column)) {
    case 'N':
    case 'F': return DBFReadDoubleAttribute(dbf, record, column);
    case 'L': {
        // A question mark or a blank is how dBase marks a logical value that was never set, so
        // both give null and not false.
        const char *read = DBFReadLogicalAttribute(dbf, record, column);
        const char flag = read ? read[0] : ' ';
        if (flag == '?' || flag == ' ')
            return {};
        return flag == 'T' || flag == 't' || flag == 'Y' || flag == 'y';
    }
    // "20240131" becomes 31 January 2024; a blank or impossible date does not parse and becomes
    // null.
    case 'D': {
        const QDate date = QDate::fromString(
            QString::fromLatin1(DBFReadStringAttribute(dbf, record, column)), u"yyyyMMdd"_s);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    default: {
        // The library returns a pointer into its own buffer, which later reads reuse, so the text
        // is copied into a QString at once. Trimming removes the blanks that pad a fixed-width
        // field, and a text of nothing but blanks becomes null.
        const char *read = DBFReadStringAttribute(dbf, record, column);
        const QString text =
            (utf8 ? QString::fromUtf8(read) : core::text::decodeCp1250(read)).trimmed();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
}

} // namespace

std::optional<DbfRecords> readDbf(const QString &path, bool utf8)
{
    // The pointer closes the file on every way out and does nothing when the opening failed.
    const std::unique_ptr<std::remove_pointer_t<DBFHandle>, void (*)(DBFHandle)> dbf(
        DBFOpen(QFile::encodeName(path).constData(), "rb"), DBFClose);
    if (!dbf)
        return std::nullopt;
    DbfRecords records;
    const int columns = DBFGetFieldCount(dbf.get());
    for (int i = 0; i < columns; ++i) {
        // One byte more than the longest name, for the terminating zero.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        DBFGetFieldInfo(dbf.get(), i, name, &width, nullptr);
        records.columns.append(QString::fromLatin1(name));
        records.types.append(DBFGetNativeFieldType(dbf.get(), i));
        records.widths.append(width);
    }
    const int count = DBFGetRecordCount(dbf.get());
    for (int record = 0; record < count; ++record) {
        // dBase deletes a record by marking it; the marked ones are still counted and have to be
        // passed over.
        if (DBFIsRecordDeleted(dbf.get(), record))
            continue;
        QVariantList row;
        row.reserve(columns);
        // A row gets an entry for every column, nulls included, so a position in the row is the
        // same column's position in the names.
        for (int i = 0; i < columns; ++i)
            row.append(dbfValue(dbf.get(), record, i, utf8));
        records.rows.append(row);
    }
    return records;
}

const DbfTarget &machineDbfTarget()
{
    // Built at the first call and kept for the life of the program, so the translated log texts
    // stay in the language of that moment. The two empty braces mean that machines have no second
    // key and no field barred from writing.
    static const DbfTarget target{
        fieldList("EvidCislo Nazev BodOdstavky NaklStredisko VyrCislo Utvar DatumInstalace "
                  "DatumVyroby Cena Vyrobce ZarucniDoba MotoHodiny DatZapMotoHod "
                  "DatOdecetMotoHod SumaNakladu IntNaklady ExtNaklady MatNaklady NazevUdrzba1 "
                  "NazevUdrzba2 NazevUdrzba3 NazevUdrzba4 NazevUdrzba5 DatumUdrzba1 DatumUdrzba2 "
                  "DatumUdrzba3 DatumUdrzba4 DatumUdrzba5 PCUdrzba1 PCUdrzba2 PCUdrzba3 "
                  "PCUdrzba4 PCUdrzba5 Interval1 Interval2 Interval3 Interval4 Interval5 "
                  "Poznamka Foto KodBlokuOdstavky JeFiltr JePravo T1e T1o T2e T2o T3e T3o T4e "
                  "T4o T5e T5o JeOK PoslPlan PCsam1 PCsam2 PCsam3 PCsam4 PCsam5 MinInter1 "
                  "MinInter2 MinInter3 MinInter4 MinInter5 Zkratka DatumPlan Riziko Typ1 Typ2 "
                  "Typ3 Typ4 CenaProstoje JeMimoProvoz Umisteni JeNastroj Diagnostika StavDg "
                  "DatZapDg DatCasOdectu PorOdectu TypOdectu JineEvidCislo Stav DatCasPoh "
                  "PripojenK PustitPlan ImplOprava UdrDg1 UdrDg2 UdrDg3 PerDg1 PerDg2 PerDg3 "
                  "DnuNaPerDg1 DnuNaPerDg2 DnuNaPerDg3 TolDg1 TolDg2 TolDg3 DatDg1 DatDg2 DatDg3 "
                  "PoslDg1 PoslDg2 PoslDg3 PoslPCdg1 PoslPCdg2 PoslPCdg3 PocPla1 PocPla2 PocPla3 "
                  "PocPlaEdg KodStav SKP Hmotnost Prikon Vykon ZustCena Num01 Num02 Num03 Num04 "
                  "Num05 Str01 Str02 Str03 Str04 Str05 Bool01 Bool02 Bool03 Date01 Date02 Date03 "
                  "DenPlanOBSL TydPlanOBSL "),
        u"EvidCislo"_s,
        {},
        {},
        QCoreApplication::translate("admin::imports::DbfMasterImport",
                                    " importován nový stroj č. - "),
        QCoreApplication::translate("admin::imports::DbfMasterImport", "Chyba importu stroje: ")};
    return target;
}

// Kod is among the fields but also barred from writing, so the file's Kod never reaches a partner
// record; a new one keeps what the dataset gives it.
const DbfTarget &partnerDbfTarget()
{
    static const DbfTarget target{
        fieldList("Kod KodABRA Nazev Ulice Mesto PSC Pozn Mail KontOsoba Tel Fax Mobil Zeme ICO "
                  "DIC www Zkratka"),
        u"KodABRA"_s,
        // Without the outside system's code a partner is known by its name,
        // so a second run adds no duplicate.
        u"Nazev"_s,
        {u"Kod"_s},
        QCoreApplication::translate("admin::imports::DbfMasterImport",
                                    " importován nový partner č. - "),
        QCoreApplication::translate("admin::imports::DbfMasterImport", "Chyba importu partnera: ")};
    return target;
}

// Materials are matched by KodMat alone. A row without it matches nothing and is added as a new
// record.
const DbfTarget &materialDbfTarget()
{
    static const DbfTarget target{
        fieldList("KodMat JinyKodMat NazevMat KdeMat Popis ObjDoba MinLimit ArtGrp Jednotka "
                  "Mnozstvi Cena PocStav PocStavKc Prijem PrijemKc Vydej VydejKc Inven RozdInv "
                  "JeDoSpotreby DruhMat Umisteni JeNeskl MaxLimit ObjMnoz Termin SklUcet Vyrobce "
                  "DatPopt DatObj JeTiskEtiketNaKs Specifikace "),
        u"KodMat"_s,
        {},
        {},
        QCoreApplication::translate("admin::imports::DbfMasterImport",
                                    " importován nový kód materiálu - "),
        QCoreApplication::translate("admin::imports::DbfMasterImport",
                                    "Chyba importu kódu materiálu: ")};
    return target;
}

DbfMasterImport::DbfMasterImport(core::data::TableDataset &target, const DbfTarget &fields,
                                 core::log::VypisLog &log)
    : m_target(target)
    , m_fields(fields)
    , m_log(log)
{
}

bool DbfMasterImport::stored(const QString &field, const QVariant &value) const
{
    // The value is bound and not put into the statement's text, and the comparison is the one the
    // field's index can serve.
    return m_target.connection().scalar(storedCountSql(m_target.table(), field), {value}).toInt()
        > 0;
}

// Expects the dataset to be in append or edit already, and the two lists to run in parallel. A
// null value is passed over, so an update keeps what is stored and a new record keeps its default.
// An update does not write the key either.
void DbfMasterImport::write(const QStringList &fields, const QVariantList &values, bool adding)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString &field = fields.at(i);
        if (values.at(i).isNull() || m_fields.neverWritten.contains(field)
            || (!adding && field == m_fields.key))
            continue;
        const core::schema::FieldDef *def = m_target.table().field(field);
        // Money takes its own type; the file holds a plain number.
        if (def && def->type == core::schema::FieldType::Currency)
            m_target[field].setValue(core::services::Money::fromDouble(values.at(i).toDouble()));
        else
            m_target[field] = values.at(i);
    }
    m_target.post();
}

DbfMasterImport::Result DbfMasterImport::run(const DbfRecords &records)
{
    // Each field takes the column whose first ten letters are its own.
    QStringList fields;
    // Runs in parallel with fields: the file column for each, or -1 when the file has none. Fields
    // the target dataset lacks are in neither list.
    QList<int> columnOf;
    for (const QString &field : m_fields.fields) {
        if (!m_target.findField(field))
            continue;
        fields.append(field);
        int found = -1;
        // dBase column names hold at most ten characters, so a field DatZapMotoHod has to be found
        // under DatZapMoto. The first matching column wins.
        for (qsizetype c = 0; c < records.columns.size() && found < 0; ++c)
            if (matchName(records.columns.at(c)) == matchName(field))
                found = int(c);
        columnOf.append(found);
    }
    const qsizetype keyIndex = fields.indexOf(m_fields.key);
    // -1 switches the second key off, either because the target names none or because the dataset
    // lacks that field.
    const qsizetype otherIndex =
        m_fields.keyWhenEmpty.isEmpty() ? -1 : fields.indexOf(m_fields.keyWhenEmpty);

    Result result;
    if (!m_target.isActive())
        m_target.open();
    // Grids and editors on the target are told once, when the run ends.
    const core::data::ViewHold hold({&m_target});
    core::data::WalkPace pace;
    // Declared after the hold, so it is closed before the views are told.
    core::db::SaveScope file(m_target.connection());
    for (qsizetype r = 0; r < records.rows.size(); ++r) {
        if (m_progress && pace.due())
            m_progress(int((r + 1) * 100 / records.rows.size()));
        const QVariantList &row = records.rows.at(r);
        QVariantList values;
        values.reserve(fields.size());
        // Lines the row up with fields; a field without a file column gets a null and is not
        // written.
        for (int column : columnOf)
            values.append(column < 0 ? QVariant() : row.value(column));
        // Names the record in the log by the file's first column, whichever field that is.
        const QString first = row.isEmpty() ? QString() : row.first().toString();
        try {
            // Covers one record and whatever the after-add function writes for it. When it is
            // undone, an open edit is cancelled and the table reread, so the next user of the
            // dataset finds it at rest.
            core::db::SaveScope record(m_target.connection(), [this] {
                if (m_target.isEditing())
                    m_target.cancel();
                m_target.refresh();
            });
            QString matchField = m_fields.key;
            QVariant matchValue = keyIndex < 0 ? QVariant() : values.at(keyIndex);
            // A partner row with an empty KodABRA is looked up by Nazev. A filled KodABRA that is
            // not stored does not fall back to the name; the row is added.
            if (matchValue.isNull() && otherIndex >= 0) {
                matchField = m_fields.keyWhenEmpty;
                matchValue = values.at(otherIndex);
            }
            // The count is asked first, so locate() runs just for values the table holds. With
            // neither key filled there is nothing to look up, and the row counts as new.
            const bool found = !matchValue.isNull() && stored(matchField, matchValue)
                && m_target.locate(matchField, {matchValue});
            if (found) {
                m_target.edit();
                write(fields, values, false);
                ++result.updated;
            } else {
                m_target.append();
                write(fields, values, true);
                // Runs for new records alone, after the post and before the commit, so a dataset
                // error it throws also takes back the record.
                if (m_afterAdd)
                    m_afterAdd(m_target);
                m_log.append(m_fields.newRecordLog + first);
                ++result.added;
            }
            record.commit();
        } catch (const core::data::DatasetError &error) {
            m_log.append(m_fields.errorLog + first + u" ("_s + error.text() + u')');
            // Counts from 1 among the records readDbf() kept, so deleted ones before it are not
            // included.
            result.stoppedAtRecord = int(r + 1);
            break;
        }
    }
    // The records before a failing one stay.
    file.commit();
    // Reported after a stopped run too, so the progress ends at its full value.
    if (m_progress)
        m_progress(100);
    return result;
}

} // namespace admin::imports
