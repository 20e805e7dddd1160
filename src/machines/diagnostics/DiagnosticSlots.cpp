/*
 * Manages the numbered diagnostic slots on a machine's card, and its default repair kind, through
 * the machine dataset it is given. kindToLocate suggests a maintenance kind for a slot,
 * offerImplicitKind can create a missing one in StupneUdrzby, and take copies a chosen kind into
 * the slot. Creating a kind does not put it on the card; that needs a separate call to take. Slot
 * columns are addressed by name plus number, so the slot passed in must match existing columns.
 */
#include "machines/diagnostics/DiagnosticSlots.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/PerformedSteps.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

const QString stepped = u"Stupnovita"_s;
const QString diagnosticControl = u"DG"_s;

} // namespace

DiagnosticSlots::DiagnosticSlots(core::data::Dataset &machine, core::db::Connection &connection,
                                 core::Prompt &prompt)
    : m_machine(machine)
    , m_connection(connection)
    , m_prompt(prompt)
{
}

QString DiagnosticSlots::field(const char *name, int slot) const
{
    // "UdrDg" with slot 2 gives "UdrDg2".
    return QString::fromLatin1(name) + QString::number(slot);
}

QString DiagnosticSlots::implicitKind(int slot) const
{
    // A machine with Zkratka "AB" gets "ABG2" for slot 2.
    return m_machine[u"Zkratka"_s].asString() + u"G"_s + QString::number(slot);
}

bool DiagnosticSlots::kindExists(const QString &name) const
{
    static const QString named = core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s, 0);
    return m_connection.scalar(u"SELECT COUNT(*) FROM StupneUdrzby WHERE "_s + named, {name})
               .toInt()
        > 0;
}

QString DiagnosticSlots::kindToLocate(int slot) const
{
    // The slot's own kind counts only while StupneUdrzby still holds it; otherwise the implicit
    // name is tried, and an empty answer means that neither exists.
    const QString own = m_machine[field("UdrDg", slot)].asString();
    if (!own.isEmpty() && kindExists(own))
        return own;
    const QString implicit = implicitKind(slot);
    return kindExists(implicit) ? implicit : QString();
}

std::optional<QString> DiagnosticSlots::offerImplicitKind(int slot)
{
    // No value comes back both when a kind can already be located and when the user declines, so
    // the caller cannot tell the two apart by the result.
    if (!kindToLocate(slot).isEmpty())
        return std::nullopt;
    const QString name = implicitKind(slot);
    if (!m_prompt.confirm(tr("Chcete založit implicitní kód druhu údržby : ") + u'"' + name
                          + u"\" ?"_s))
        return std::nullopt;
    m_connection.exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, TypUdr, RidU, Diagnostika) "
                      "VALUES (?, 0, ?, ?, ?)"_s,
                      {name, stepped, diagnosticControl, m_machine[u"Diagnostika"_s].value()});
    return name;
}

int DiagnosticSlots::highestStep(const QString &kind) const
{
    return lastPerformedStep(m_connection, m_machine[u"EvidCislo"_s].asString(), kind);
}

void DiagnosticSlots::postMachine()
{
    // Posting is skipped outside edit state, so a call with nothing pending does nothing.
    if (m_machine.isEditing())
        m_machine.post();
}

void DiagnosticSlots::take(int slot, const core::data::Dataset &kind)
{
    const QString name = kind[u"Nazev"_s].asString();
    // The whole check runs before edit, so a refusal leaves the record untouched. Names differing
    // only in case count as the same kind, and an empty name is exempt because several slots may
    // be empty at once.
    for (int other = 1; other <= count; ++other) {
        if (other != slot && !name.isEmpty()
            && m_machine[field("UdrDg", other)].asString().compare(name, Qt::CaseInsensitive)
                == 0) {
            // The slot keeps what it held: a refused kind loses nothing.
            m_prompt.message(tr("POZOR! Tento druh údržby diagnostiky již na kartě tohoto stroje "
                                "existuje"));
            return;
        }
    }
    m_machine.edit();
    m_machine[field("UdrDg", slot)] = name;
    m_machine[field("PerDg", slot)] = kind[u"PeriodaDg"_s].value();
    m_machine[field("TolDg", slot)] = kind[u"TolerDg"_s].value();
    m_machine[field("DnuNaPerDg", slot)] = kind[u"DnuNaPerDg"_s].value();
    // This column has no slot number: the machine has one value, and the kind taken last sets it
    // for all slots.
    m_machine[u"PrDenNapoc"_s] = kind[u"PrDenNapoc"_s].value();
    const int step = highestStep(name);
    const int held = m_machine[field("PoslPCdg", slot)].asInt();
    // The step comes from the work already performed on this machine for the kind, not from the
    // slot's former content. If 5 was held and 3 is found, the user is told of the change from 5
    // to 3 and the record is posted. With equal steps the record stays in edit state, its new
    // fields not yet posted.
    if (step != held) {
        m_prompt.message(tr("Změna PC z ") + QString::number(held) + tr(" na ")
                             + QString::number(step),
                         core::Prompt::Icon::None);
        m_machine[field("PoslPCdg", slot)] = QVariant(step);
        postMachine();
    }
}

void DiagnosticSlots::emptySlot(int slot)
{
    // Leaves the record in edit state; clear posts it right afterwards.
    m_machine.edit();
    m_machine[field("UdrDg", slot)] = QString();
    m_machine[field("PerDg", slot)] = QVariant(0);
    m_machine[field("TolDg", slot)] = QVariant(0);
    m_machine[field("DatDg", slot)] = QVariant();
    m_machine[field("PoslDg", slot)] = QVariant(0);
    m_machine[field("PoslPCdg", slot)] = QVariant(0);
    m_machine[field("PocPla", slot)] = QVariant(0);
}

void DiagnosticSlots::clear(int slot)
{
    if (!m_prompt.confirm(
            tr("Chcete opravdu vymazat tuto stupňovitou diagnostiku z karty stroje?")))
        return;
    emptySlot(slot);
    postMachine();
}

QString DiagnosticSlots::repairKindToLocate() const
{
    // Unlike a slot's kind, the stored repair kind is returned without checking that StupneUdrzby
    // still has it.
    const QString own = m_machine[u"ImplOprava"_s].asString();
    if (!own.isEmpty())
        return own;
    const QString abbreviation = m_machine[u"Zkratka"_s].asString();
    QSqlQuery kinds = m_connection.exec(
        u"SELECT Nazev FROM StupneUdrzby WHERE TypUdr = ? ORDER BY Nazev"_s, {u"Oprava"_s});
    while (kinds.next()) {
        const QString name = kinds.value(0).toString();
        // The first match in name order wins, so with "AB" the kind "AB1" is chosen before "AB2",
        // whatever the case of the letters.
        if (name.startsWith(abbreviation, Qt::CaseInsensitive))
            return name;
    }
    return QString();
}

void DiagnosticSlots::takeRepairKind(const QString &kind)
{
    m_machine.edit();
    m_machine[u"ImplOprava"_s] = kind;
    m_machine.post();
}

void DiagnosticSlots::clearRepairKind()
{
    // Stores an empty text and posts at once, without asking. The next repairKindToLocate then
    // searches by abbreviation again.
    takeRepairKind(QString());
}

} // namespace machines::diagnostics
