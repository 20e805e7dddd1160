/*
 * Keeps external invoice rows (FEXTNR), the distributed and remaining amounts of their invoice
 * (FEXTNH) and the external costs of the maintenance record they name in step. Rows are edited
 * from the invoice side (nxFEXTNR) or the maintenance side (nxFEXTNRudr). For a post, beforePost
 * opens a transaction in m_rowWrite, and afterPost writes the dependent amounts and commits it.
 * Those writes go through the separate cursors m_headers, m_rows and tblUdrzby, or the current
 * record of fftUdrzbyAll. The SQL totals read stored rows, so a row has to be written or removed
 * before they run.
 */
#include "core/modules/tdmdiag/ExternalInvoiceRules.h"

#include "core/data/AfterRollback.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CodeListCheck.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/modules/tdm2/RecordKey.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/db/SaveScope.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <set>

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;
using services::Money;
using tdm2::recordKeyOf;

namespace {

// The same three-part key under the maintenance record's names and under the invoice row's names.
// Both must keep the same order, because master links and key value lists pair the parts by
// position.
const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
const QString rowRecordKey = u"IDstroje;IDprof;ProfPC"_s;

// The record the row named before the current edit, in the same order as rowRecordKey so that it
// can be compared with recordKeyOf and used as a key.
QVariantList storedRecordKeyOf(const Dataset &row)
{
    return {row[u"IDstroje"_s].oldValue(), row[u"IDprof"_s].oldValue(),
            row[u"ProfPC"_s].oldValue()};
}

} // namespace

ExternalInvoiceRules::ExternalInvoiceRules(TDMdiag &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_guards(m_main, dm.context().prompt)
    , m_headers(dm.context().connection, dm.context().table(u"FEXTNH"_s), u"tblFEXTNHzapis"_s)
    , m_rows(dm.context().connection, dm.context().table(u"FEXTNR"_s), u"tblFEXTNRzapis"_s)
{
    m_headers.setIndexName(u"byDefault"_s);
    m_rows.setIndexName(u"byDefault"_s);
    dm.tblUdrzby.setIndexName(u"byMDplan"_s);
    dm.tblFEXTNR.setIndexFieldNames(rowRecordKey + u";ICF"_s);
    dm.tblFEXTNR.setMaster(&dm.tblUdrzby, recordKey);
    setUpHeaders(lookUps);
    setUpInvoiceRows(lookUps);
    setUpRecordRows(lookUps);
}

ExternalInvoiceRules::~ExternalInvoiceRules() = default;

void ExternalInvoiceRules::setUpHeaders(tdm::LookupSources &lookUps)
{
    data::TableDataset &headers = m_dm.nxFEXTNH;
    headers.setIndexName(u"byDefault"_s);
    headers.setIdentificationFields(u"ICF"_s);
    m_dm.nxDokumentyFEX.setIndexName(u"byICF"_s);
    m_dm.nxDokumentyFEX.setMaster(&headers, u"ICF"_s);
    lookUps.addLookup(headers, u"DodavatelLookUp"_s, u"Partneri"_s, u"byKod"_s, u"Dodavatel"_s,
                      u"Nazev"_s);
    headers.addCalculatedField(u"MemoObjLookUp"_s, data::FieldType::String, 1000);
    // The handler holds lookUps by reference, so the object passed in must outlive the header
    // cursor's use of it. The text is cut to the field's declared 1000 characters.
    headers.events.onCalcFields += [&lookUps](Dataset &h) {
        h[u"MemoObjLookUp"_s] =
            lookUps.value(u"ObjH"_s, u"byDefault"_s, {h[u"CisObj"_s].value()}, u"TxtPred"_s)
                .toString()
                .left(1000);
    };

    // Runs when either amount changes: with Castka 1000 and RozCastka 400, ZbyvaRoz becomes 600.
    const auto remaining = [](Field &amount) {
        Dataset &header = amount.dataset();
        header[u"ZbyvaRoz"_s].setValue(header[u"Castka"_s].asMoney()
                                       - header[u"RozCastka"_s].asMoney());
    };
    headers[u"Castka"_s].onChange += remaining;
    headers[u"RozCastka"_s].onChange += remaining;
    // The part outside maintenance changes the distributed sum only through
    // the control recalculation, which the user is asked to run.
    headers[u"MimoUdrzbuKc"_s].onChange += [this](Field &) {
        m_dm.context().prompt.message(
            QCoreApplication::translate("TDMdiag", "Spusťte kontrolní přepočet!"));
    };
    // An order number taken away takes the order's data with it.
    headers[u"CisObj"_s].onValidate += [](Field &order, const QVariant &newValue) {
        if (order.asLargeInt() <= 0 || newValue.toLongLong() > 0)
            return;
        Dataset &header = order.dataset();
        for (const QString &name :
             {u"PCisObj"_s, u"PorHlas"_s, u"EvidCislo"_s, u"NaklStred"_s, u"Popis"_s})
            header[name].clear();
    };
    headers.events.beforeDelete += [this](Dataset &header) {
        data::requireDeleteYes(m_dm.context().prompt,
                               QCoreApplication::translate(
                                   "TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
        // Commits a transaction of its own, so the question above has to come first.
        deleteInvoice(header);
    };
}

void ExternalInvoiceRules::setUpInvoiceRows(tdm::LookupSources &lookUps)
{
    data::TableDataset &rows = m_dm.nxFEXTNR;
    rows.setIndexFieldNames(u"ICF;Por;IDstroje;IDprof;ProfPC"_s);
    rows.setMaster(&m_dm.nxFEXTNH, u"ICF"_s);
    rows.setIdentificationFields(u"ICF"_s);
    lookUps.addLookup(rows, u"TypUdrLookUp"_s, u"StupneUdrzby"_s, u"byNazevAsc"_s, u"IDprof"_s,
                      u"TypUdr"_s);
    addChecks(rows, u"FEXTNR"_s);
    rows.events.onNewRecord += [this](Dataset &row) {
        const Dataset &header = m_dm.nxFEXTNH;
        // Numbers the row within its invoice; the maintenance side numbers within the maintenance
        // record instead.
        row[u"Por"_s] = nextPor(u"ICF"_s, {header[u"ICF"_s].value()});
        row[u"OsobniCislo"_s] = header[u"OsobniCislo"_s].value();
        const QVariant vat = tdm2::setting(m_main, u"ImplDPH"_s);
        if (!vat.isNull())
            row[u"DPH"_s] = vat;
    };
    rows.events.beforePost += [this](Dataset &row) {
        beginRowWrite();
        // A row moved to another record leaves its old record's amount too.
        m_movedFrom.clear();
        if (row.state() == Dataset::State::Edit && storedRecordKeyOf(row) != recordKeyOf(row))
            m_movedFrom = storedRecordKeyOf(row);
    };
    rows.events.afterPost += [this](Dataset &row) {
        // Both keys are copied out first, so the writes below do not depend on the row's cursor.
        const QVariant icf = row[u"ICF"_s].value();
        const QVariantList record = recordKeyOf(row);
        finishRowWrite([&] {
            redistribute(m_headers, icf);
            // The new record and the old one are both totalled after the row is stored, so the
            // amount counts for the first and no longer for the second.
            updateNamedRecord(record);
            if (!m_movedFrom.isEmpty())
                updateNamedRecord(m_movedFrom);
        });
        tdm2::showStored(m_dm.nxFEXTNH);
    };
    rows.events.beforeDelete += [this](Dataset &row) { deleteInvoiceRow(row); };
    rows.events.afterDelete += [this](Dataset &) { tdm2::showStored(m_dm.nxFEXTNH); };
}

void ExternalInvoiceRules::setUpRecordRows(tdm::LookupSources &lookUps)
{
    data::TableDataset &rows = m_dm.nxFEXTNRudr;
    rows.setIndexFieldNames(rowRecordKey + u";ICF"_s);
    rows.setMaster(&m_main.fftUdrzbyAll, recordKey);
    rows.setIdentificationFields(u"ICF"_s);
    lookUps.addLookup(rows, u"DodavatelCalc"_s, u"Partneri"_s, u"byKod"_s, u"Dodavatel"_s,
                      u"Nazev"_s);
    addChecks(rows, u"FEXTNRudr"_s);
    rows.events.beforeInsert += [this](Dataset &) { m_guards.checkRecordLock(); };
    rows.events.onNewRecord += [this](Dataset &row) {
        row[u"Por"_s] = nextPor(u"IDstroje;IDprof;ProfPC"_s, recordKeyOf(row));
        const QVariant vat = tdm2::setting(m_main, u"ImplDPH"_s);
        if (!vat.isNull())
            row[u"DPH"_s] = vat;
    };
    rows.events.beforeEdit += [this](Dataset &) { m_guards.checkRecordLock(); };
    rows.events.beforePost += [this](Dataset &row) {
        beginRowWrite();
        // Needs the transaction opened just before, since it already writes to the old invoice's
        // header.
        moveFromOldInvoice(row);
    };
    rows.events.afterPost += [this](Dataset &row) {
        const QVariant icf = row[u"ICF"_s].value();
        const QVariant por = row[u"Por"_s].value();
        finishRowWrite([&] {
            // The invoice the row now names is totalled afresh from its rows, so only the old
            // invoice needed a subtraction in beforePost.
            redistribute(m_headers, icf);
            updateCurrentRecord();
        });
        tdm2::showStored(m_dm.nxFEXTNH);
        // The stored record reads its rows again; the cursor stays on this one.
        row.locate(u"ICF;Por"_s, {icf, por});
    };
    rows.events.beforeDelete += [this](Dataset &row) {
        m_guards.checkRecordLock();
        deleteRecordRow(row);
    };
    rows.events.afterDelete += [this](Dataset &) {
        // Completes the transaction that deleteRecordRow left in m_rowWrite. The row is gone by
        // now, so the record's new sum is without it.
        finishRowWrite([&] { updateCurrentRecord(); });
        tdm2::showStored(m_dm.nxFEXTNH);
    };
}

// Both row cursors get the same checks; prefix only tells them apart in the text handed to the
// check.
void ExternalInvoiceRules::addChecks(data::TableDataset &rows, const QString &prefix)
{
    rows[u"DPH"_s].onChange += [this, prefix](Field &rate) {
        tdm2::CodeListCheck(m_dm.nxCisDPH, u"DPH"_s, m_dm.context().prompt)
            .check(rate, prefix + u"DPH (CisDPH)"_s);
    };
    rows[u"MJ"_s].onChange += [this, prefix](Field &unit) {
        tdm2::CodeListCheck(m_dm.modules().get<TDMsklad>().nxCisMJ, u"MJ"_s, m_dm.context().prompt)
            .check(unit, prefix + u"MJ (CisMJ)"_s);
    };
    // The rules' transaction ends with the failed post.
    rows.events.onPostError += [this](Dataset &, const db::DbError &) {
        m_rowWrite.reset();
        return data::ErrorAction::Fail;
    };
}

// Deletes the rows first, then the header, then updates the maintenance records, all in one
// transaction. The records come last because their sums must no longer find the deleted rows.
void ExternalInvoiceRules::deleteInvoice(const Dataset &header)
{
    const QVariant icf = header[u"ICF"_s].value();
    db::SaveScope write(m_dm.context().connection, [this] {
        m_rows.cancelRange();
        data::rereadAfterRollback({&m_dm.nxFEXTNR, &m_dm.nxFEXTNRudr, &m_main.fftUdrzbyAll});
    });
    tdm2::ensureOpen(m_rows);
    m_rows.setRange({icf}, {icf});
    // Several rows may name the same record. The key's texts serve the set as a comparable key, so
    // three rows on two records lead to two updates, and the user is not asked twice about one
    // record.
    std::set<QStringList> seen;
    QList<QVariantList> records;
    while (!m_rows.isEmpty()) {
        // Each removal shrinks the range, so the loop goes back to the first row until none is
        // left. The key must be read before remove.
        m_rows.first();
        const QVariantList key = recordKeyOf(m_rows);
        const QStringList text{key[0].toString(), key[1].toString(), key[2].toString()};
        if (seen.insert(text).second)
            records.append(key);
        m_rows.remove();
    }
    // The range would otherwise stay on m_rows and hide other invoices' rows from the next
    // findKey.
    m_rows.cancelRange();
    tdm2::ensureOpen(m_headers);
    if (m_headers.findKey({icf}))
        m_headers.remove();
    for (const QVariantList &key : records)
        updateNamedRecord(key);
    write.commit();
}

void ExternalInvoiceRules::beginRowWrite()
{
    // Drops a scope left by an earlier write before the new one begins. With the assignment alone,
    // the new scope would be built while the old one was still open.
    m_rowWrite.reset();
    m_rowWrite = std::make_unique<db::SaveScope>(m_dm.context().connection);
}

void ExternalInvoiceRules::finishRowWrite(const std::function<void()> &writes)
{
    // Without an open transaction the dependent writes are skipped altogether.
    if (!m_rowWrite)
        return;
    // Ends here either way: committed, or rolled back with the cursors
    // reading again.
    const std::unique_ptr<db::SaveScope> write = std::move(m_rowWrite);
    // Registered before the writes, so that a failure in any of them also has the displayed
    // cursors read again.
    write->onRollback(data::rereadCursors(
        {&m_dm.nxFEXTNR, &m_dm.nxFEXTNRudr, &m_main.fftUdrzbyAll, &m_dm.nxFEXTNH}));
    writes();
    write->commit();
}

// The old invoice loses the row's old amount in the row's own transaction, so
// a cancelled change leaves both invoices as they were.
void ExternalInvoiceRules::moveFromOldInvoice(Dataset &row)
{
    if (row.state() != Dataset::State::Edit)
        return;
    // Compares the stored invoice number with the one being posted; a row that had no invoice, or
    // keeps the same one, has nothing to take back.
    const QVariant old = row[u"ICF"_s].oldValue();
    if (old.toString().isEmpty() || old.toString() == row[u"ICF"_s].asString())
        return;
    tdm2::ensureOpen(m_headers);
    m_headers.refresh();
    // A missing old invoice is reported but does not stop the post.
    if (!m_headers.findKey({old})) {
        m_dm.context().prompt.message(TDMdiag::tr("Faktura nenalezena!"), Prompt::Icon::None);
        return;
    }
    // The old amount counts, not the current one, as the same edit may change both invoice and
    // amount. With Castka 1000, RozCastka 700 and an old row amount of 200, the old invoice goes
    // to 500 distributed and 500 remaining.
    const QVariant oldAmount = row[u"Castka"_s].oldValue();
    const Money distributed = m_headers[u"RozCastka"_s].asMoney()
        - (oldAmount.isNull() ? Money() : oldAmount.value<Money>());
    m_headers.edit();
    m_headers[u"RozCastka"_s].setValue(distributed);
    m_headers[u"ZbyvaRoz"_s].setValue(m_headers[u"Castka"_s].asMoney() - distributed);
    m_headers.post();
}

void ExternalInvoiceRules::deleteRecordRow(const Dataset &row)
{
    m_rowWrite.reset();
    // The scope is handed to the row's afterDelete only once these writes
    // stand; a failure here rolls it back as it goes.
    auto write = std::make_unique<db::SaveScope>(m_dm.context().connection);
    tdm2::ensureOpen(m_headers);
    // An invoice that is not found is passed over, and the row is still removed below.
    if (m_headers.findKey({row[u"ICF"_s].value()})) {
        const Money distributed = m_headers[u"RozCastka"_s].asMoney() - row[u"Castka"_s].asMoney();
        m_headers.edit();
        m_headers[u"RozCastka"_s].setValue(distributed);
        m_headers[u"ZbyvaRoz"_s].setValue(m_headers[u"Castka"_s].asMoney() - distributed);
        m_headers.post();
    }
    // The row goes in this transaction; the cursor's own delete then finds
    // nothing, and the record's amount follows after it.
    tdm2::ensureOpen(m_rows);
    if (m_rows.findKey({row[u"ICF"_s].value(), row[u"Por"_s].value(), row[u"IDstroje"_s].value(),
                        row[u"IDprof"_s].value(), row[u"ProfPC"_s].value()}))
        m_rows.remove();
    // From here the transaction stays open until afterDelete calls finishRowWrite.
    m_rowWrite = std::move(write);
}

void ExternalInvoiceRules::deleteInvoiceRow(const Dataset &row)
{
    const QVariant icf = row[u"ICF"_s].value();
    const QVariantList record = recordKeyOf(row);
    // The row, the invoice's distribution and the record's amount in one
    // transaction, before the cursor's own delete (which then finds nothing).
    db::SaveScope write(m_dm.context().connection);
    tdm2::ensureOpen(m_rows);
    if (m_rows.findKey({icf, row[u"Por"_s].value(), record[0], record[1], record[2]}))
        m_rows.remove();
    write.onRollback(data::rereadCursors(
        {&m_dm.nxFEXTNR, &m_dm.nxFEXTNRudr, &m_main.fftUdrzbyAll, &m_dm.nxFEXTNH}));
    // Both totals come after the removal above, so neither counts the row any more.
    redistribute(m_headers, icf);
    updateNamedRecord(record);
    write.commit();
}

// Sets the distributed amount from the part outside maintenance plus the stored rows: 100 + (300 +
// 200) = 600, leaving 400 of a Castka of 1000. Being a full recount, it can be repeated without
// drifting. Returns false for an empty or unknown invoice number.
bool ExternalInvoiceRules::redistribute(data::TableDataset &header, const QVariant &icf)
{
    tdm2::ensureOpen(header);
    if (icf.toString().isEmpty() || !header.findKey({icf}))
        return false;
    const Money distributed = header[u"MimoUdrzbuKc"_s].asMoney() + rowsSum(u"ICF"_s, {icf});
    if (!header.isEditing())
        header.edit();
    header[u"RozCastka"_s].setValue(distributed);
    header[u"ZbyvaRoz"_s].setValue(header[u"Castka"_s].asMoney() - distributed);
    header.post();
    return true;
}

void ExternalInvoiceRules::updateNamedRecord(const QVariantList &key)
{
    data::TableDataset &records = m_dm.tblUdrzby;
    // Closes the cursor on each way out, whether by an early return or an exception.
    const auto closeAfter = qScopeGuard([&records] { records.close(); });
    tdm2::ensureOpen(records);
    if (!records.findKey(key))
        return;
    const Money sum = rowsSum(rowRecordKey, key);
    const Money current = records[u"ExtNaklady"_s].asMoney();
    // The sums are compared first, so the user is asked only about a real difference. A refusal
    // leaves ExtNaklady as it was, while the row changes in the same transaction are still
    // committed.
    if (sum == current || !confirmChange(current, sum, false))
        return;
    records.edit();
    records[u"ExtNaklady"_s].setValue(sum);
    records.post();
}

// Like updateNamedRecord, but writes through the displayed cursor fftUdrzbyAll, so it updates
// whichever record is current there. That fits the maintenance side, whose rows are linked to this
// record.
void ExternalInvoiceRules::updateCurrentRecord()
{
    data::TableDataset &record = m_main.fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return;
    const Money sum = rowsSum(rowRecordKey,
                              {record[u"EvidCisloStroje"_s].value(),
                               record[u"DruhUdrzby"_s].value(), record[u"ProfPC"_s].value()});
    const Money current = record[u"ExtNaklady"_s].asMoney();
    const bool breakdown = m_dm.modules().get<TDM2>().screens().invoiceBreakdownRunning();
    if (sum == current || !confirmChange(current, sum, breakdown))
        return;
    if (!record.isEditing())
        record.edit();
    record[u"ExtNaklady"_s].setValue(sum);
    record.post();
}

bool ExternalInvoiceRules::confirmChange(Money current, Money sum, bool breakdownRunning)
{
    // A cost that is still zero is filled in without a question, and so is any change while a
    // breakdown runs.
    if (current <= Money() || breakdownRunning)
        return true;
    // On unless the user switched it off.
    const QVariant ask = tdm2::userSetting(m_dm.modules().get<TDM2>(), u"ExtFDotazZmena"_s);
    if (!ask.isNull() && !ask.toBool())
        return true;
    // The C locale writes the amount with a decimal point and no more digits than needed, such as
    // 1250.5.
    return m_dm.context().prompt.confirm(
        TDMdiag::tr("Změnit externí náklady dané údržby na částku ")
        + QLocale::c().toString(sum.toDouble(), 'f', QLocale::FloatingPointShortest) + u" ?"_s);
}

// Totals the stored amounts as whole Money units, which avoids rounding through floating point; no
// rows give 0. The values must come in the order of the fields in condition, since the
// placeholders are filled by position.
Money ExternalInvoiceRules::rowsSum(const QString &condition, const QVariantList &values) const
{
    const db::Connection &connection = m_dm.context().connection;
    const db::Dialect &dialect = connection.dialect();
    const QVariant units = connection.scalar(
        u"SELECT CAST(COALESCE(SUM(%1), 0) AS BIGINT) FROM %2 WHERE %3"_s.arg(
            dialect.identifier(u"Castka"_s), dialect.identifier(u"FEXTNR"_s), where(condition)),
        values);
    return Money::fromUnits(units.toLongLong());
}

int ExternalInvoiceRules::nextPor(const QString &condition, const QVariantList &values) const
{
    const db::Connection &connection = m_dm.context().connection;
    // With no rows yet the highest number counts as 0 and the first row gets 1; gaps are not
    // filled, so 1, 2 and 5 lead to 6. The result is held to maxPor at most.
    const int highest =
        connection
            .scalar(u"SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %3"_s.arg(
                        connection.dialect().identifier(u"Por"_s),
                        connection.dialect().identifier(u"FEXTNR"_s), where(condition)),
                    values)
            .toInt();
    return std::min(highest + 1, maxPor);
}

// Turns "IDstroje;IDprof;ProfPC" into three "= ?" terms joined by AND, so values are bound and
// only field names enter the SQL text.
QString ExternalInvoiceRules::where(const QString &fields) const
{
    const db::Dialect &dialect = m_dm.context().connection.dialect();
    QStringList terms;
    for (const QString &field : fields.split(u';'))
        terms.append(dialect.identifier(field) + u" = ?"_s);
    return terms.join(u" AND "_s);
}

} // namespace core::modules::tdmdiag
