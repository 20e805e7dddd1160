/*
 * Keeps the rows of an enquiry's partners together, where each partner has a slot in the header
 * (Partner1, Partner2 and so on) and rows of its own in PoptR. attach wires a slot's dataset so
 * that new rows get a number and the slot's partner, and a finished enquiry refuses changes. Slot
 * 1 leads: after a question to the user, its new rows are copied to the other slots and its
 * deletions take the same material along. takeMaterial fills a row from a chosen material, and
 * align brings the other slots' cursors to the material of the one that moved.
 */
#include "purchasing/requests/EnquiryPartnerRows.h"

#include "core/app/Prompt.h"
#include "core/data/Guards.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/FreshReads.h"
#include "core/modules/tdmobj/MaterialChoice.h"
#include "core/modules/tdmobj/PurchasingFields.h"
#include "core/services/Money.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::data::boundWrite;

namespace purchasing::requests {

namespace {

// The rows of the same material as the row: by code, and for the bare text
// code "TXT" also by name. The condition and its values, the row's own
// number excluded.
std::pair<QString, QVariantList> sameMaterial(const core::data::Dataset &row)
{
    // The names in braces still have to be quoted, so the condition goes through quotedSql or
    // boundWrite. Each value must stand in the order of its question mark.
    QString condition = u"{CisPopt} = ? AND {Por} <> ? AND {KodMat} = ?"_s;
    QVariantList values = {row[u"CisPopt"_s].value(), row[u"Por"_s].value(),
                           row[u"KodMat"_s].value()};
    // Different free texts share the bare code "TXT", so the name has to tell them apart. A longer
    // code such as "TXT1" is matched by code alone.
    if (row[u"KodMat"_s].asString() == u"TXT"_s) {
        // A comparison with NULL is never true in SQL, so a missing name needs its own condition.
        if (row[u"NazevMat"_s].isNull()) {
            condition += u" AND {NazevMat} IS NULL"_s;
        } else {
            condition += u" AND {NazevMat} = ?"_s;
            values << row[u"NazevMat"_s].value();
        }
    }
    return {condition, values};
}

} // namespace

EnquiryPartnerRows::EnquiryPartnerRows(core::modules::TDMobj &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_lookUps(dm.context())
{
}

EnquiryPartnerRows::~EnquiryPartnerRows() = default;

int EnquiryPartnerRows::slotPartner(int slot) const
{
    // Slot 3 reads the field Partner3 of the current header.
    return m_dm.fftPoptH[u"Partner"_s + QString::number(slot)].asInt();
}

void EnquiryPartnerRows::refuseFinished() const
{
    // Read at each event, so an enquiry finished after attach is refused as well.
    if (m_dm.fftPoptH[u"JeKon"_s].asBool())
        core::data::refusePlain(m_prompt, tr("Nelze! Poptávka je ukončena."));
}

// The handlers capture this object, so it must live as long as rows can raise events. Attach a
// dataset once: a second call would add every handler again.
void EnquiryPartnerRows::attach(core::data::TableDataset &rows, int slot)
{
    // Made before the other handlers, so the row's scope commits first.
    auto &writes = *m_writes.emplace_back(
        std::make_unique<core::data::PostScope>(rows, m_dm.context().connection));
    const auto refuse = [this](core::data::Dataset &) { refuseFinished(); };
    rows.events.beforeInsert += refuse;
    rows.events.beforeEdit += refuse;
    rows.events.beforeDelete += refuse;
    rows.events.onNewRecord += [this, slot](core::data::Dataset &row) { numberNewRow(row, slot); };
    core::modules::tdmobj::addEnquiryRowMaterialLookUps(m_lookUps, rows);
    rows.addCalculatedField(u"SumCenaKcCalc"_s, core::data::FieldType::Currency);
    // A quantity of 3 at 12.50 shows 37.50; the sum is calculated for display from the row's own
    // fields.
    rows.events.onCalcFields += [](core::data::Dataset &row) {
        row[u"SumCenaKcCalc"_s].setValue(core::services::Money::product(
            row[u"Mnozstvi"_s].asFloat(), row[u"NabCenaKc"_s].asMoney()));
    };
    // The other slots stop here, so their own inserts and deletes ask nothing and spread no
    // further.
    if (slot != 1)
        return;
    rows.events.beforePost += [this, &writes](core::data::Dataset &row) {
        // Only a new row with a code and a quantity is offered to the others; later edits of a row
        // stay in its own slot.
        if (row.state() != core::data::Dataset::State::Insert || row[u"KodMat"_s].isNull()
            || row[u"Mnozstvi"_s].isNull())
            return;
        // Asked before anything is written.
        if (!m_prompt.confirm(tr("Pridať rovnaký kód materiálu aj u ostatných partnerov tohto "
                                 "dopytu?")))
            return;
        // Run through the row's own scope, so the copies belong to the same write as the row. The
        // reference stays valid when m_writes grows, because the PostScope itself lives on the
        // heap.
        writes.run([&] { copyToOthers(row); });
    };
    // Added after refuse, so that a finished enquiry is turned away before the question is asked.
    rows.events.beforeDelete += [this](core::data::Dataset &row) { deleteWithOthers(row); };
}

void EnquiryPartnerRows::numberNewRow(core::data::Dataset &row, int slot) const
{
    // The number is sought by CisPopt alone, so all partners of an enquiry share one sequence.
    row[u"Por"_s] = core::modules::tdmobj::nextRowNumber(
        m_dm.context().connection, u"PoptR"_s, u"CisPopt"_s, m_dm.fftPoptH[u"CisPopt"_s].value());
    row[u"Partner"_s] = slotPartner(slot);
}

void EnquiryPartnerRows::copyToOthers(const core::data::Dataset &row) const
{
    core::db::Connection &connection = m_dm.context().connection;
    // Slot 1 is the row itself, so copying starts at 2 and ends at slot 5 at the latest.
    const int partners = std::min(m_dm.fftPoptH[u"PocetPartner"_s].asInt(), 5);
    const int first = row[u"Por"_s].asInt();
    for (int slot = 2; slot <= partners; ++slot) {
        const int partner = slotPartner(slot);
        // Starts as four nulls, so a partner without an offer in MatDod still gets the row, with
        // supplier code, name and prices empty. The SELECT's columns must match the last four of
        // the INSERT.
        QVariantList offer(4);
        QSqlQuery found =
            connection.exec(core::db::quotedSql(connection,
                                                u"SELECT {DodKod}, {DodNazev}, {NabCenaKc}, "
                                                u"{NabCenaCM} FROM {MatDod} "
                                                u"WHERE {KodMat} = ? AND {Partner} = ?"_s),
                            {row[u"KodMat"_s].value(), partner});
        if (found.next())
            for (int i = 0; i < offer.size(); ++i)
                offer[i] = found.value(i);
        // The copies take the numbers right after the row's: with row 7 and three partners, slots
        // 2 and 3 get 8 and 9. Those numbers must be free.
        boundWrite(connection, u"PoptR"_s,
                   u"INSERT INTO {PoptR} ({CisPopt}, {Por}, {Partner}, {KodMat}, {NazevMat}, "
                   u"{Jednotka}, {Mnozstvi}, {DodKod}, {DodNazev}, {NabCenaKc}, {NabCenaCM}) "
                   u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   QVariantList{row[u"CisPopt"_s].value(), first + slot - 1, partner,
                                row[u"KodMat"_s].value(), row[u"NazevMat"_s].value(),
                                row[u"Jednotka"_s].value(), row[u"Mnozstvi"_s].value()}
                       + offer);
    }
}

// Answers true only when the other rows were deleted here. After false nothing has been written,
// and the cursor's own delete removes just the one row.
bool EnquiryPartnerRows::deleteWithOthers(const core::data::Dataset &row) const
{
    core::db::Connection &connection = m_dm.context().connection;
    const auto [condition, values] = sameMaterial(row);
    const int others =
        connection
            .scalar(core::db::quotedSql(connection,
                                        u"SELECT COUNT(*) FROM {PoptR} WHERE "_s + condition),
                    values)
            .toInt();
    if (others == 0
        || !m_prompt.confirm(tr("Zmazať rovnaký kód materiálu aj u ostatných partnerov tohto "
                                "dopytu?")
                             + u"\n["_s + QString::number(others) + u']'))
        return false;
    // The row goes in the same transaction; the cursor's own delete then
    // finds nothing left to remove.
    core::db::SaveScope write(connection);
    boundWrite(connection, u"PoptR"_s, u"DELETE FROM {PoptR} WHERE "_s + condition, values);
    // The condition leaves out the row's own Por, so the row needs a delete of its own.
    boundWrite(connection, u"PoptR"_s, u"DELETE FROM {PoptR} WHERE {CisPopt} = ? AND {Por} = ?"_s,
               {row[u"CisPopt"_s].value(), row[u"Por"_s].value()});
    write.commit();
    return true;
}

void EnquiryPartnerRows::takeMaterial(core::data::TableDataset &rows, int slot,
                                      const QVariant &material)
{
    if (material.isNull())
        return;
    // An empty dataset gets a new row; otherwise the current row is changed. Both raise the events
    // wired in attach, including the refusal of a finished enquiry.
    if (rows.isEmpty())
        rows.append();
    else if (!rows.isEditing())
        rows.edit();
    // The partner is set before the supplier is taken, since takeSupplier is given this field's
    // value.
    rows[u"Partner"_s] = slotPartner(slot);
    rows[u"KodMat"_s] = material;
    core::modules::tdmobj::MaterialChoice choice(m_dm);
    // The supplier follows only when the material was accepted. The row is left unposted for the
    // caller.
    if (choice.choose(rows[u"KodMat"_s], true, false))
        choice.takeSupplier(rows, rows[u"Partner"_s].value(), false);
}

void EnquiryPartnerRows::align(const core::data::Dataset &moved,
                               const std::vector<core::data::Dataset *> &others)
{
    if (!moved.isActive() || moved.isEmpty())
        return;
    const QString code = moved[u"KodMat"_s].asString();
    const QString name = moved[u"NazevMat"_s].asString();
    for (core::data::Dataset *other : others) {
        // A dataset being edited is passed over, because moving its cursor would disturb the
        // unfinished row.
        if (other == &moved || !other->isActive() || other->isEmpty() || other->isEditing())
            continue;
        // A cursor already on a matching row stays there; a search could move it to another row
        // with the same code and name.
        if ((*other)[u"KodMat"_s].asString() == code
            && (*other)[u"NazevMat"_s].asString().compare(name, Qt::CaseInsensitive) == 0)
            continue;
        // The answer is not used, as a partner may well lack this material.
        other->locate(u"KodMat;NazevMat"_s, {code, name}, {.caseInsensitive = true});
    }
}

} // namespace purchasing::requests
