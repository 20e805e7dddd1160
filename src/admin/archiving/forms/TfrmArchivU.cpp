/*
 * Archives the performed maintenance of a period for good, or deletes a single record, from a list
 * over the table Udrzby in date order. The form has its own pair of date editors instead of the
 * frame's key range. "OK" sets the period on the list and switches the action buttons according to
 * whether anything was found. An archiving run switches them off again, so a new "OK" has to come
 * before the next run. Records that had to get another number in the archive are listed to the
 * user at the end.
 */
#include "admin/archiving/forms/TfrmArchivU.h"

#include "admin/archiving/MaintenanceArchive.h"
#include "admin/archiving/ArchivingRun.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

// Used for the lookup only: the QT_TRANSLATE_NOOP entries below repeat the text as a literal,
// because the extraction tool cannot follow a constant. The two must stay equal.
constexpr const char *trContext = "admin::archiving::TfrmArchivU";

QDateEdit *dateEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(u"dd.MM.yyyy"_s);
    return edit;
}

} // namespace

TfrmArchivU::TfrmArchivU(core::AppContext &appContext, QWidget *owner)
    : ArchiveSelectionDialog(appContext, u"Udrzby"_s, u"byDatumAsc"_s, owner)
{
    setObjectName(u"TfrmArchivU"_s);
    setWindowTitle(tr("Archivace provedených údržeb"));
    selectionBar()->addWidget(new QLabel(tr("Období od"), this));
    m_from = dateEdit(this, u"edOd"_s);
    selectionBar()->addWidget(m_from);
    selectionBar()->addWidget(new QLabel(tr("do"), this));
    m_to = dateEdit(this, u"edDo"_s);
    selectionBar()->addWidget(m_to);
    setListColumns(
        {{u"Datum"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Datum")},
         {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Druh údržby")},
         {u"ProfPC"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "PC")},
         {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Evid.č.")},
         {u"NazevStroje"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Název stroje")},
         {u"CisPracPri"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Prac.příkaz")},
         {u"PorHlas"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Poř.hlášení")},
         // Further columns, under the program's own field titles where it has them.
         {u"TypUdr"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Typ údržby")},
         {u"Naklady"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Náklady")},
         {u"Prostoj"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Prostoj")},
         {u"Trvani"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Trvání")},
         {u"Zacatek"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Začátek")},
         {u"Konec"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Konec")},
         {u"TypOpr1"_s},
         {u"TypOpr2"_s},
         {u"TypOpr3"_s},
         {u"TypOpr4"_s},
         {u"TypOpr5"_s},
         {u"TypOpr6"_s},
         {u"BodOdstavky"_s},
         {u"NaklStredisko"_s},
         {u"Zapsal"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Zapsal")},
         {u"ZodOsoba"_s},
         {u"CisZak"_s},
         {u"SklDokl"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Výdejka")},
         {u"Daignostika"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivU", "Diagnostika")},
         {u"JeSprazeno"_s},
         {u"SprazenoS"_s},
         {u"SprazenoSpc"_s}},
        trContext);
    // Archiving waits for "OK", so the user has confirmed a period before a run can start.
    archiveButton()->setEnabled(false);
    m_find = ui::forms::GridFindDialog::button(*grid(), appContext.prompt, u"btnFind"_s, this);
    addButton(m_find);

    // The period starts as the first and the last record's day.
    const QDate today = appContext.clock.today();
    // Today is the fallback for an empty list. Otherwise the date order of the index makes the
    // first record the earliest and the last the latest: records from 3 January 2020 to 15 March
    // 2024 preset 03.01.2020 and 15.03.2024.
    m_from->setDate(today);
    m_to->setDate(today);
    core::data::TableDataset &records = rows();
    if (!records.isEmpty()) {
        records.first();
        m_from->setDate(records[u"Datum"_s].asDateTime().date());
        records.last();
        m_to->setDate(records[u"Datum"_s].asDateTime().date());
        // Reading the last date moved the list's cursor to the end; this brings it back to the
        // top.
        records.first();
    }
}

void TfrmArchivU::applySelection()
{
    // The bounds are whole days, because Datum is read as a date with a time. For 1 to 31 March
    // the range runs from 1 March 00:00 to the last millisecond of 31 March, so a record from the
    // afternoon of the 31st is still in it.
    rows().setRange({m_from->date().startOfDay()}, {m_to->date().endOfDay()});
    context().prompt.message(tr("OK"));
    enableRun(!rows().isEmpty());
}

// Keeps the three buttons in step: on only when "OK" listed at least one record, off from the
// start of an archiving run.
void TfrmArchivU::enableRun(bool enabled)
{
    archiveButton()->setEnabled(enabled);
    removeButton()->setEnabled(enabled);
    m_find->setEnabled(enabled);
}

void TfrmArchivU::archiveSelection()
{
    if (rows().isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    // One question more than for the other archives, since archived maintenance cannot be brought
    // back. Each is asked only after a yes to the one before.
    if (!prompt.confirm(tr("Chcete opravdu archivovat vybrané údržby?", "IDS_6") + u"\n\r"_s
                        + tr("počet vět ve výběru : ", "IDS_7")
                        + QString::number(rows().recordCount()))
        || !prompt.confirm(tr("Opravdu provést?", "IDS_9"))
        || !prompt.confirm(tr("Jednou zaarchivované údržby již nelze dearchivovat!", "IDS_4")
                           + u"\n\r"_s + tr("Nevratná akce, opravdu provést?", "IDS_8")))
        return;
    // Comes after the last question, so a refusal leaves the buttons usable. Nothing below
    // switches them on again, whether the run succeeds or fails; that is left to "OK".
    enableRun(false);
    // Declared outside the work so that it is still there after the run. It is filled only when
    // archive returns, and is read only after done has been checked.
    MaintenanceArchive::Outcome outcome;
    const bool done = runWithProgress(
        tr("Chyba archivace! Zkuste znovu.", "IDS_20"), [&](const service::RunProgress &progress) {
            outcome = MaintenanceArchive(context().connection)
                          .archive(m_from->date(), m_to->date(), progress);
        });
    refreshShared();
    if (!done)
        return;
    prompt.message(tr("Archivace proběhla úspěšně.", "IDS_18"));
    if (outcome.renumbered.isEmpty())
        return;
    QString list = tr("Přečíslované záznamy archivu (stroj / druh údržby: původní PC -> nové PC):");
    // One line for each changed record: machine S12, kind M, moved from number 5 to 17 reads "S12
    // / M: 5 -> 17".
    for (const ArchiveClashRepair::Renumbering &change : outcome.renumbered)
        list += u"\n"_s + change.machine + u" / "_s + change.kind + u": "_s
            + QString::number(change.oldNumber) + u" -> "_s + QString::number(change.newNumber);
    prompt.message(list);
}

void TfrmArchivU::removeCurrent()
{
    if (rows().isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    const core::data::Dataset &record = rows();
    // Machine, kind and number together identify the record. They are copied before the questions
    // and the run, so the deletion does not depend on where the cursor stands by then.
    const QString machine = record[u"EvidCisloStroje"_s].asString();
    const QString kind = record[u"DruhUdrzby"_s].asString();
    const qint64 number = record[u"ProfPC"_s].asInt();
    // The stock office's hint reads only in Czech: it names a Czech document.
    if (const int issue = record[u"SklDokl"_s].asInt();
        issue > 0 && context().texts.language() == core::Texts::Czech)
        prompt.message(tr("Údržba obsahuje výdejku č.") + QString::number(issue)
                       + tr(", kterou můžete ve skladu vystornovat."));
    if (!prompt.confirm(tr("Chcete opravdu odstranit vybranou údržbu?", "IDS_14"))
        || !prompt.confirm(tr("Opravdu provést? Nevratná akce!", "IDS_40")))
        return;
    const bool done = runArchiving(
        context().connection, prompt, tr("Chyba při pokusu o odstranění! Zkuste znovu.", "IDS_46"),
        [&] { MaintenanceArchive(context().connection).removeLive(machine, kind, number); });
    // Read again whether or not the deletion succeeded; only the message depends on the result.
    refreshShared();
    if (done)
        prompt.message(tr("Odstranění proběhlo úspěšně.", "IDS_44"));
}

void TfrmArchivU::refreshShared()
{
    refreshAfterRun(ui::forms::dataModules(context()).get<core::modules::TDM>().fftUdrzbyAll);
}

} // namespace admin::archiving
