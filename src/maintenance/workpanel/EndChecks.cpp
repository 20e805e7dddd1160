/*
 * Decides whether a maintenance record may be ended, and files failure reports for tasks that were
 * left undone with a note. The tasks are read by the record's key, but a report's machine data and
 * work order come from the row on which TDM::fftUdrzbyAll stands, so the caller has to locate the
 * record there first. A report is written in its own transaction while the tasks are being
 * checked, so it stays even if the end is then refused or cancelled.
 */
#include "maintenance/workpanel/EndChecks.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/schema/SqlNames.h"
#include "maintenance/entry/checks/KindRequiredFields.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

EndChecks::EndChecks(core::data::DataModules &modules, core::Prompt &prompt,
                     const core::Clock &clock)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

QString EndChecks::tasksMissingText()
{
    return tr("Vyplňte úkony!");
}

// The format picks the one value that counts; the others are ignored. A number is missing only
// when null, so 0 is a valid entry, and a text of spaces counts as filled in.
bool EndChecks::valueMissing(const QString &format, const QVariant &number, const QVariant &flag,
                             const QVariant &date, const QVariant &text, const QVariant &memo)
{
    if (format == u"Num")
        return number.isNull();
    // An unticked box is as missing as a null one: a Boolean task is done only when ticked.
    if (format == u"Boolean")
        return !flag.toBool();
    if (format == u"Date")
        return date.isNull();
    if (format == u"String40")
        return text.toString().isEmpty();
    if (format == u"Memo")
        return memo.toString().isEmpty();
    // An unknown or empty format never holds up the end.
    return false;
}

bool EndChecks::tasks(const RecordKey &record)
{
    core::db::Connection &db = m_modules.context().connection;
    struct Task
    {
        QString code, name, note;
        bool missing = false, critical = false, reported = false;
    };
    // All rows are read before the first is judged, because abnormality() updates UkonyUdrzby, the
    // table this query reads.
    std::vector<Task> tasks;
    QSqlQuery rows = db.exec(u"SELECT KodUkon, NazevUkon, Format, hNum, hBool, hDate, hStr40, "
                             "hMemo, Pozn, PorHlas FROM UkonyUdrzby WHERE IDstroje = ? AND "
                             "IDprof = ? AND ProfPC = ? ORDER BY KodUkon"_s,
                             record.values());
    while (rows.next()) {
        const QString format = rows.value(2).toString();
        const QString text = rows.value(6).toString();
        // A task marked critical holds that word, which is no value of it.
        const bool critical = text.toLower() == u"kriticke";
        // The marker sits in hStr40 whatever the format is. A Num task with "Kriticke" there and a
        // null hNum is therefore both critical and missing, and stops the end below.
        const bool missing = critical && format == u"String40"
            ? false
            : valueMissing(format, rows.value(3), rows.value(4), rows.value(5), text,
                           rows.value(7));
        // A PorHlas of null or 0 both mean that no report was filed yet.
        tasks.push_back({rows.value(0).toString(), rows.value(1).toString(),
                         rows.value(8).toString(), missing, critical,
                         !rows.value(9).isNull() && rows.value(9).toLongLong() != 0});
    }
    // Tasks go in KodUkon order and the first blocking one ends the check. A report already filed
    // for an earlier task is kept, and its number stops a second offer on the next try.
    for (const Task &task : tasks) {
        if (!task.missing)
            continue;
        // A note excuses only a task that is not critical.
        if (task.critical || task.note.isEmpty()) {
            m_prompt.warning(tasksMissingText());
            return false;
        }
        // The answer does not change the result: if the user declines, the record may still end,
        // and the task is offered again at the next check because its PorHlas stays unset.
        if (!task.reported)
            abnormality(record, task.code, task.name, task.note);
    }
    return true;
}

bool EndChecks::requiredFields()
{
    using Required = entry::checks::KindRequiredFields;
    return Required(m_modules, m_prompt, Required::Memo::AsNote).KontrolaPovUdaju();
}

void EndChecks::abnormality(const RecordKey &record, const QString &taskCode,
                            const QString &taskName, const QString &note)
{
    const core::data::TableDataset &r = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const QString order = r[u"CisPracPri"_s].asString();
    if (!m_prompt.confirm(tr("Vytvořit nové hlášení pro Abnormalitu?") + u"\r\n"_s
                          + tr("Název úkonu: ") + taskName + u"\r\n"_s
                          + tr("Číslo pracovního příkazu: ") + order))
        return;
    core::db::Connection &db = m_modules.context().connection;
    const auto &dm = m_modules.get<core::modules::TDM>();
    const QString description = tr("Název úkonu: ") + taskName + u"\r\n"_s
        + tr("Poznámka k úkonu: ") + note + u"\r\n"_s + tr("Číslo pracovního příkazu: ") + order;
    // Line breaks are dropped without a space in their place, so the parts run together; the
    // insert keeps the first 30 characters.
    QString shortText = description;
    shortText.remove(u'\r').remove(u'\n');
    const auto text = [&](const QString &field) { return r[field].value(); };
    // Writes a null of string type where the record's field is empty, so these columns never get
    // an empty string from here.
    const auto unlessEmpty = [&](const QString &field) {
        return r[field].asString().isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                             : r[field].value();
    };
    const QVariant otherNumber =
        db.scalar(u"SELECT JineEvidCislo FROM Stroje WHERE EvidCislo = ?"_s, {record.machine});
    const QString rowId = core::schema::sqlnames::rowId;
    // The report and its number in the task belong together: a report without that link would be
    // offered again at the next end.
    core::db::SaveScope scope(db);
    QSqlQuery inserted = db.exec(
        u"INSERT INTO Hlaseni (EvidCislo, JineEvidCislo, Nazev, Popis, ZkratkaHlas, TypHlas, Kdo, "
        "Kdy, BodOdstavky, NaklStredisko, Umisteni, JeNastroj, Utvar, SkMod, KodModul, "
        "NazevModul, Typ1, Typ2, Typ3, Typ4, Riziko, Vyrizeno, Odsunuto) VALUES (?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING "_s
            + rowId,
        {record.machine,
         otherNumber.toString(),
         text(u"NazevStroje"_s),
         description,
         shortText.left(30),
         u"Abnorma"_s,
         dm.loggedUserName(),
         m_clock.now(),
         text(u"BodOdstavky"_s),
         text(u"NaklStredisko"_s),
         text(u"Umisteni"_s),
         text(u"JeNastroj"_s),
         text(u"Utvar"_s),
         unlessEmpty(u"SkMod"_s),
         unlessEmpty(u"KodModul"_s),
         unlessEmpty(u"NazevModul"_s),
         text(u"Typ1S"_s),
         text(u"Typ2S"_s),
         text(u"Typ3S"_s),
         text(u"Typ4S"_s),
         text(u"RizikoS"_s),
         false,
         false});
    if (!inserted.next())
        return;
    // PorHlas is not among the inserted columns, so the number is read back through the returned
    // row id.
    const QVariant row = inserted.value(0);
    inserted.finish();
    const qint64 number =
        db.scalar(u"SELECT PorHlas FROM Hlaseni WHERE "_s + rowId + u" = ?"_s, {row}).toLongLong();
    db.exec(u"UPDATE UkonyUdrzby SET PorHlas = ? WHERE IDstroje = ? AND IDprof = ? AND "
            "ProfPC = ? AND KodUkon = ?"_s,
            QVariantList{number} + record.values() + QVariantList{taskCode});
    // Committed before the message, so that an open dialog does not keep the transaction waiting.
    scope.commit();
    m_prompt.message(tr("Bylo vytvořeno nové hlášení č.") + QString::number(number),
                     core::Prompt::Icon::Information);
}

} // namespace maintenance::workpanel
