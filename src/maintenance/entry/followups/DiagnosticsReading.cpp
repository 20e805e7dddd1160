#include "maintenance/entry/followups/DiagnosticsReading.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

namespace {

const QString increments = u"Napocet"_s;

} // namespace

void DiagnosticsReading::Tracking::entered(const QVariant &shown)
{
    m_onEnter = shown.isNull() ? -0.999 : shown.toDouble();
}

void DiagnosticsReading::Tracking::left(const QVariant &shown)
{
    if (!shown.isNull() && shown.toDouble() != m_onEnter)
        m_changed = true;
}

DiagnosticsReading::DiagnosticsReading(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

void DiagnosticsReading::offer(const Tracking &tracking)
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (record[u"StavDg"_s].isNull() || !tracking.changed())
        return;
    const QString type = m_modules.context()
                             .connection
                             .scalar(u"SELECT TypOdectu FROM Stroje WHERE EvidCislo = ?"_s,
                                     {record[u"EvidCisloStroje"_s].value()})
                             .toString();
    if (type.isEmpty() || !m_prompt.confirm(tr("Chcete zapsat diagnostiku do deníku odečtů?")))
        return;
    ZapisOdectuDiagnostiky();
}

bool DiagnosticsReading::ZapisOdectuDiagnostiky()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    core::db::Connection &db = m_modules.context().connection;
    const QVariant machineNumber = record[u"EvidCisloStroje"_s].value();
    auto machine =
        db.select(u"SELECT StavDg, TypOdectu, DatCasOdectu FROM Stroje WHERE EvidCislo = ?"_s,
                  {machineNumber});
    if (!machine->next())
        return false;
    const double old = machine->value(0).toDouble();
    const QString type = machine->value(1).toString();
    const QDateTime last = machine->value(2).toDateTime();
    // A record without a start time starts at midnight.
    const QTime from = record[u"Zacatek"_s].isNull() ? QTime(0, 0) : record[u"Zacatek"_s].asTime();
    const QDateTime start(record[u"Datum"_s].asDate(), from);
    if (last.isValid() && last > start) {
        m_prompt.warning(tr("U stroje je zapsán pozdější odečet diagnotiky (")
                         + core::data::formatDateTime(last) + u") !"_s);
        return false;
    }
    const double entered = record[u"StavDg"_s].asFloat();
    const QDateTime now = m_modules.context().now();
    core::data::TableDataset &diary = m_modules.get<core::modules::TDMdiag>().fftDenikDgAll;
    core::db::SaveScope scope(db, core::data::rereadCursors({&diary}));
    if (!diary.isActive())
        diary.open();
    diary.append();
    diary[u"EvidCislo"_s] = machineNumber;
    diary[u"TypOdectu"_s] = type;
    diary[u"MinStavDg"_s] = old;
    diary[u"DatOdectu"_s] = QDateTime(record[u"Datum"_s].asDate(), QTime(0, 0));
    if (type == increments)
        diary[u"DavkaDg"_s] = entered;
    else
        diary[u"StavDg"_s] = entered;
    // The diary needs an increment whatever kind of reading the machine has.
    if (diary[u"DavkaDg"_s].isNull())
        diary[u"DavkaDg"_s] = entered - old;
    diary[u"Kdo"_s] = dm.loggedUserName();
    diary[u"Kdy"_s] = now;
    diary.post();
    db.exec(u"UPDATE Stroje SET StavDg = ?, DatZapDg = ?, DatCasOdectu = ?, PorOdectu = ? "
            "WHERE EvidCislo = ?"_s,
            {type == increments ? old + entered : entered, now, start,
             diary[u"PorOdectu"_s].value(), machineNumber});
    scope.commit();
    diary.close();
    if (dm.fftStroje.isActive() && !dm.fftStroje.isEditing())
        dm.fftStroje.refresh();
    return true;
}

} // namespace maintenance::entry::followups
