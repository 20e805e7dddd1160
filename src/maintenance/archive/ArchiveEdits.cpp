/*
 * Applies the corrections a user makes to an archived maintenance record, its material rows and
 * its workers' times. The public corrections of the record return quietly when its dataset is
 * closed or empty; otherwise they ask where needed, put the row into edit, write the fields and
 * usually post. Work and downtime share one routine for times, and both worker runs end in the
 * same summing of professions. Methods that write several datasets open a SaveScope before the
 * first of those writes and commit after the last.
 */
#include "maintenance/archive/ArchiveEdits.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMarchiv.h"
#include "core/services/Money.h"

#include <QSqlQuery>

#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace maintenance::archive {

namespace {

using core::data::Dataset;

// Leaves a running edit alone, so values the user has typed but not saved are posted together with
// the ones a rule writes.
void editing(Dataset &rows)
{
    if (!rows.isEditing())
        rows.edit();
}

// A null field becomes an invalid time, which hoursBetween and zero() both take as midnight.
QTime timeOf(const core::data::Field &field)
{
    return field.isNull() ? QTime() : field.asTime();
}

// A null date becomes an invalid one, for which daysBetween answers 0.
QDateTime dayOf(const core::data::Field &field)
{
    return field.isNull() ? QDateTime() : field.asDateTime();
}

// A missing time and 00:00 count as the same, so an end at midnight cannot be told from no end at
// all.
bool zero(QTime time)
{
    return !time.isValid() || time == QTime(0, 0);
}

// Rounds by way of decimal text, so 7.3333 becomes 7.33.
double twoDecimals(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

} // namespace

// Keeps references only; the connection, the prompt and the data module must outlive this object.
ArchiveEdits::ArchiveEdits(core::db::Connection &connection, core::Prompt &prompt,
                           core::modules::TDMarchiv &archive)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_archive(archive)
{
}

int ArchiveEdits::daysBetween(const QDateTime &startDay, const QDateTime &endDay)
{
    // A missing date counts as no distance. Otherwise the seconds are divided by 86400 and
    // rounded: 36 hours are 1.5 and give 2, and 60 hours are 2.5 and give 2 as well.
    if (!startDay.isValid() || !endDay.isValid())
        return 0;
    // std::nearbyint rounds halves to even in the default rounding mode.
    return int(std::nearbyint(double(startDay.secsTo(endDay)) / 86400.0));
}

QString ArchiveEdits::taskValueField(const QString &format)
{
    // The comparison is exact, so "num" finds nothing and the caller gets an empty field name.
    static const std::pair<QString, QString> fields[] = {{u"Num"_s, u"hNum"_s},
                                                         {u"Boolean"_s, u"hBool"_s},
                                                         {u"Date"_s, u"hDate"_s},
                                                         {u"String40"_s, u"hStr40"_s},
                                                         {u"Memo"_s, u"hMemo"_s}};
    for (const auto &[known, field] : fields)
        if (known == format)
            return field;
    return {};
}

double ArchiveEdits::hoursBetween(const QDateTime &startDay, QTime start, const QDateTime &endDay,
                                  QTime end)
{
    const QTime from = start.isValid() ? start : QTime(0, 0);
    const QTime to = end.isValid() ? end : QTime(0, 0);
    // The clock difference may be negative and is put right by the days below: 22:00 to 06:00 on
    // the next day is -16 + 24 = 8 hours.
    double hours = double(from.secsTo(to)) / 3600.0;
    // Equal dates, reversed dates or a missing date add nothing, which leaves the bare clock
    // difference.
    if (startDay.isValid() && endDay.isValid() && startDay < endDay)
        hours += 24.0 * daysBetween(startDay, endDay);
    return twoDecimals(hours);
}

void ArchiveEdits::save()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (record.isEditing())
        record.post();
}

void ArchiveEdits::timesLeft(const QString &startDay, const QString &start, const QString &endDay,
                             const QString &end, const QString &hours)
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    // With neither time set there is nothing to calculate, so the user is not asked and a running
    // edit stays open.
    if (record[start].isNull() && record[end].isNull())
        return;
    // Refusing drops the whole pending edit of the record, including changes in fields other than
    // the times.
    if (m_prompt.ask(tr("Změnit a přepočítat?")) != core::Prompt::Answer::Yes) {
        if (record.isEditing())
            record.cancel();
        return;
    }
    editing(record);
    // Reads the values as they stand in the edit, so the times just typed are the ones counted.
    record[hours] = hoursBetween(dayOf(record[startDay]), timeOf(record[start]),
                                 dayOf(record[endDay]), timeOf(record[end]));
    record.post();
}

void ArchiveEdits::workTimesLeft()
{
    timesLeft(u"Datum"_s, u"Zacatek"_s, u"DatKonec"_s, u"Konec"_s, u"Trvani"_s);
}

void ArchiveEdits::downtimeTimesLeft()
{
    timesLeft(u"DatZacatekP"_s, u"ZacatekP"_s, u"DatKonecP"_s, u"KonecP"_s, u"Prostoj"_s);
}

void ArchiveEdits::minutesLeft(bool downtime)
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    const QString minutes = downtime ? u"ProstojMin"_s : u"TrvaniMin"_s;
    editing(record);
    // 90 minutes become 1.5 hours. Unlike the hours worked out from times, this result is not
    // rounded to two decimals.
    record[downtime ? u"Prostoj"_s : u"Trvani"_s] = record[minutes].asFloat() / 60.0;
    record.post();
}

void ArchiveEdits::downtimeStartFromReport()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    if (m_prompt.ask(tr("Chcete opravdu naplnit datum a čas začátku prostoje podle zápisu "
                        "hlášení?"))
        != core::Prompt::Answer::Yes)
        return;
    // A report number of 0 means no linked report, just as null does.
    if (record[u"PorHlas"_s].isNull() || record[u"PorHlas"_s].asInt() == 0) {
        m_prompt.message(tr("Není napojené hlášení!"), core::Prompt::Icon::Warning);
        return;
    }
    // The report's moment is split over two fields: 09:25 on 14 March is stored as that date at
    // midnight and the time 09:25. With no moment known, both fields are cleared.
    const QDateTime entered = dayOf(record[u"HlasZacatekLookUp"_s]);
    editing(record);
    record[u"DatZacatekP"_s] =
        entered.isValid() ? QVariant(QDateTime(entered.date(), QTime(0, 0))) : QVariant();
    record[u"ZacatekP"_s] = entered.isValid() ? QVariant(entered.time()) : QVariant();
    record.post();
    // Asks a second question, about recalculating. The new start is already posted by then, so a
    // No there keeps it and leaves the downtime hours as they were.
    downtimeTimesLeft();
}

void ArchiveEdits::copyToDowntime()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    editing(record);
    // The duration is copied along with the times and not calculated from them, so a duration
    // entered by minutes carries over unchanged.
    record[u"DatZacatekP"_s] = record[u"Datum"_s].value();
    record[u"DatKonecP"_s] = record[u"DatKonec"_s].value();
    record[u"ZacatekP"_s] = record[u"Zacatek"_s].value();
    record[u"KonecP"_s] = record[u"Konec"_s].value();
    record[u"Prostoj"_s] = record[u"Trvani"_s].value();
    record.post();
}

void ArchiveEdits::remarkLeft()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty() || !record[u"Popis40"_s].asString().isEmpty())
        return;
    // Line breaks are removed and not replaced by a blank, so two lines "ab" and "cd" become
    // "abcd". A remark made of line breaks alone leaves the short description empty.
    QString remark = record[u"Poznamka"_s].asString();
    remark.remove(u'\n');
    remark.remove(u'\r');
    if (remark.isEmpty())
        return;
    editing(record);
    record[u"Popis40"_s] = remark.left(40);
    record.post();
}

void ArchiveEdits::multiDayUnchecked()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    const bool end = m_prompt.ask(tr("Tímto ukončujete vícedenní (nedokončenou) údržbu!")
                                  + u"\n\r"_s + tr("Provést?"))
        == core::Prompt::Answer::Yes;
    // Both answers end in a post. Yes saves the flag as the edit holds it; No first sets it back
    // to true.
    editing(record);
    if (!end)
        record[u"JeNP"_s] = true;
    record.post();
}

void ArchiveEdits::sapClicked()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    core::data::TableDataset &sheet = m_archive.nxEwoA;
    // Remembered so that a sheet opened only for this step is closed again, while one the user has
    // open stays open.
    const bool wasOpen = sheet.isActive();
    // The flag and the sheet's copy of it stand or fall together.
    core::db::SaveScope scope(m_connection, core::data::rereadCursors({&record}));
    // Must come after the scope is opened: the record's own post is then undone too if writing the
    // sheet fails.
    save();
    if (!wasOpen)
        sheet.open();
    // Without a breakdown sheet only the record is saved.
    if (!sheet.isEmpty()) {
        editing(sheet);
        sheet[u"BoolSAP"_s] = record[u"BoolSAP"_s].asBool();
        sheet.post();
    }
    scope.commit();
    if (!wasOpen)
        sheet.close();
}

void ArchiveEdits::recalculateCosts()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    if (m_prompt.ask(tr("Přepočítat?")) != core::Prompt::Answer::Yes)
        return;
    // The machine's price of an hour of downtime, as it is now.
    const QVariant price =
        m_connection.scalar(u"SELECT CenaProstoje FROM Stroje WHERE EvidCislo = ?"_s,
                            {record[u"EvidCisloStroje"_s].value()});
    editing(record);
    record[u"CenaProstoje"_s] = price;
    // The price is read back from the field just set, so the assignment above must come first. A
    // downtime of 2.5 hours at a price of 400 costs 1000.
    record[u"ProstojNaklady"_s].setValue(core::services::Money::product(
        record[u"Prostoj"_s].asFloat(), record[u"CenaProstoje"_s].asMoney()));
    record.post();
}

void ArchiveEdits::takeDowntimeType(const QVariant &type)
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    editing(record);
    record[u"TypProstoje"_s] = type;
    record.post();
}

void ArchiveEdits::takeModule(const QVariant &code, const QVariant &name)
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    editing(record);
    record[u"KodModul"_s] = code;
    record[u"NazevModul"_s] = name;
    record.post();
}

void ArchiveEdits::takeRepairGroup(const QString &code)
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    editing(record);
    record[u"TypOpr7"_s] = code;
    record.post();
}

QString ArchiveEdits::machineRepairGroup() const
{
    const Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return {};
    // Read from the machine table at each call and not stored in the record.
    return m_connection
        .scalar(u"SELECT SkupinaOprav FROM Stroje WHERE EvidCislo = ?"_s,
                {record[u"EvidCisloStroje"_s].value()})
        .toString();
}

void ArchiveEdits::takeReport(const QVariant &report)
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    QSqlQuery module = m_connection.exec(
        u"SELECT KodModul, SkMod, NazevModul FROM Hlaseni WHERE PorHlas = ?"_s, {report});
    editing(record);
    record[u"PorHlas"_s] = report;
    // A report without a module code leaves the record's three module fields as they were. The
    // post is left to the caller.
    if (module.next() && !module.value(0).toString().isEmpty()) {
        record[u"KodModul"_s] = module.value(0);
        record[u"SkMod"_s] = module.value(1);
        record[u"NazevModul"_s] = module.value(2);
    }
}

void ArchiveEdits::takeMaterial(const QString &code)
{
    core::data::TableDataset &material = m_archive.fftUdrzbyMatA;
    if (!material.isActive())
        return;
    const QVariant price =
        m_connection.scalar(u"SELECT Cena FROM MatCis WHERE KodMat = ?"_s, {code});
    // With no material row yet, a new one is started; otherwise the current row is overwritten.
    // Either way nothing is posted here.
    if (material.isEmpty())
        material.append();
    else
        editing(material);
    material[u"KodMat"_s] = code;
    material[u"CenaMJ"_s] = price;
}

void ArchiveEdits::takeMaterialModule(const QVariant &code, const QVariant &name)
{
    core::data::TableDataset &material = m_archive.fftUdrzbyMatA;
    // Does not start a row as takeMaterial does: a module needs an existing material row.
    if (!material.isActive() || material.isEmpty())
        return;
    editing(material);
    material[u"KodModul"_s] = code;
    material[u"NazevModul"_s] = name;
    material.post();
}

double ArchiveEdits::sumProfessions()
{
    core::data::TableDataset &professions = m_archive.fftUdrzbyProfsA;
    core::data::TableDataset &workers = m_archive.fftUdrzbyPracA;
    double total = 0;
    // Relies on the worker rows following the current profession, so moving the outer cursor
    // changes what the inner loop sees. Both datasets must be open. Workers with 3.5 and 4 hours
    // give their profession 7.5, and a profession without workers gets 0. Both cursors are moved,
    // so callers cannot count on their former rows.
    for (professions.first(); !professions.eof(); professions.next()) {
        double hours = 0;
        for (workers.first(); !workers.eof(); workers.next())
            hours += workers[u"Hodiny"_s].asFloat();
        editing(professions);
        professions[u"Hodiny"_s] = hours;
        professions.post();
        total += hours;
    }
    return total;
}

bool ArchiveEdits::fillWorkerTimes()
{
    Dataset &record = m_archive.fftUdrzbyA;
    core::data::TableDataset &professions = m_archive.fftUdrzbyProfsA;
    core::data::TableDataset &workers = m_archive.fftUdrzbyPracA;
    if (!record.isActive() || record.isEmpty())
        return false;
    if (m_prompt.ask(tr("Chcete naplnit délku práce všech pracovníků podle délky trvání údržby?"))
        != core::Prompt::Answer::Yes)
        return false;
    // Posts the record before the worker rows are derived from it, and before the scope opens, so
    // a later rollback does not take this save back.
    save();
    if (!professions.isActive())
        professions.open();
    if (!workers.isActive())
        workers.open();
    const QDateTime day = dayOf(record[u"Datum"_s]);
    const QTime start = timeOf(record[u"Zacatek"_s]);
    const QTime end = timeOf(record[u"Konec"_s]);
    const int days = daysBetween(day, dayOf(record[u"DatKonec"_s]));
    // One day's difference with an end at midnight still counts as a single day: 14:00 to 00:00
    // fits into one worker row.
    const bool severalDays = days > 1 || (days == 1 && !zero(end));
    // Number of rows to add after the first day. From 1 May 22:00 to 3 May 06:00 it is 2, for 2
    // and 3 May. With the end at 00:00 on 3 May it is 1, since nothing was worked on that date.
    const int further = zero(end) ? days - 1 : days;

    core::db::SaveScope scope(m_connection, core::data::rereadCursors({&professions, &workers}));
    for (professions.first(); !professions.eof(); professions.next()) {
        // The rows there when the run starts; those it adds are not split again.
        std::vector<core::data::Bookmark> unlocked;
        // Rows marked JeFix are left out and keep their times, though their hours still count in
        // the sums below.
        for (workers.first(); !workers.eof(); workers.next())
            if (!workers[u"JeFix"_s].asBool())
                unlocked.push_back(workers.bookmark());
        // Bookmarks are needed because the inserts below move the cursor and add rows to the set
        // being walked.
        for (const core::data::Bookmark &row : unlocked) {
            workers.gotoBookmark(row);
            editing(workers);
            if (!severalDays) {
                workers[u"Hodiny"_s] = record[u"Trvani"_s].value();
                // Writes a real 00:00 when neither time is known, in place of an invalid time.
                const bool noTimes = zero(start) && zero(end);
                workers[u"CasOd"_s] = noTimes ? QTime(0, 0) : start;
                workers[u"CasDo"_s] = noTimes ? QTime(0, 0) : end;
                workers.post();
                continue;
            }
            // The first day runs from the start to midnight, which is stored as 00:00.
            workers[u"CasOd"_s] = start;
            workers[u"CasDo"_s] = QTime(0, 0);
            workers.post();
            // Has to be read before the insert, which makes a new, empty row the current one.
            const QVariant person = workers[u"OsobniCislo"_s].value();
            for (int j = 1; j <= further; ++j) {
                workers.insert();
                workers[u"OsobniCislo"_s] = person;
                workers[u"KodProfs"_s] = professions[u"KodProfs"_s].value();
                workers[u"NaklStredisko"_s] = record[u"NaklStredisko"_s].value();
                workers[u"Utvar"_s] = record[u"Utvar"_s].value();
                workers[u"Datum"_s] = QDateTime(day.date().addDays(j), QTime(0, 0));
                workers[u"CasOd"_s] = QTime(0, 0);
                // Days in between run from 00:00 to 00:00, and the last one stops at the record's
                // end time.
                workers[u"CasDo"_s] = j < further ? QTime(0, 0) : end;
                workers.post();
            }
        }
    }
    // Runs before the commit, so the new worker times and the professions' sums are kept or undone
    // together.
    sumProfessions();
    scope.commit();
    return true;
}

void ArchiveEdits::summarize()
{
    Dataset &record = m_archive.fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    if (m_prompt.ask(tr("Chcete sumarizovat?")) != core::Prompt::Answer::Yes)
        return;
    save();
    core::data::TableDataset &professions = m_archive.fftUdrzbyProfsA;
    core::data::TableDataset &workers = m_archive.fftUdrzbyPracA;
    if (!professions.isActive())
        professions.open();
    if (!workers.isActive())
        workers.open();
    core::db::SaveScope scope(m_connection,
                              core::data::rereadCursors({&record, &professions, &workers}));
    // Summing comes first because its total becomes the duration: professions with 7.5 and 2 hours
    // give 9.5. Start and end times are not adjusted to match.
    const double total = sumProfessions();
    editing(record);
    record[u"Trvani"_s] = total;
    record.post();
    scope.commit();
}

void ArchiveEdits::writeChosen(core::data::Dataset &rows, const QString &field,
                               const QVariant &value, bool save)
{
    // An empty dataset gets a new row, so the choice is not lost. With save false, the row stays
    // in edit for the user to finish.
    if (rows.isEmpty())
        rows.append();
    else
        editing(rows);
    rows[field] = value;
    if (save)
        rows.post();
}

bool ArchiveEdits::questionnaireRefuses()
{
    core::data::TableDataset &workers = m_archive.fftUdrzbyPracA;
    if (!workers.isActive() || workers.isEmpty())
        return false;
    // The five values together identify one worker row, so an answered questionnaire of another
    // worker on the same record does not block this one.
    const QVariant answered = m_connection.scalar(
        u"SELECT COUNT(*) FROM DotazBRC WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ? "
        "AND KodProfs = ? AND OsobniCislo = ?"_s,
        {workers[u"IDstroje"_s].value(), workers[u"IDprof"_s].value(), workers[u"ProfPC"_s].value(),
         workers[u"KodProfs"_s].value(), workers[u"OsobniCislo"_s].value()});
    if (answered.toInt() == 0)
        return false;
    m_prompt.message(tr("K dané větě je vyplněn dotazník BRC. Nelze změnit!"),
                     core::Prompt::Icon::Warning);
    // Drops whatever was pending in the row, so callers should check this before they write a
    // choice and stop on true.
    if (workers.isEditing())
        workers.cancel();
    return true;
}

} // namespace maintenance::archive
