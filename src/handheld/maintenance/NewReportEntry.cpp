/*
 * Keeps the state of the new-report screen between its opening and its save: machine, chosen
 * codes, description, downtime, attachments and the EWO panel. setUser() gives the values the EWO
 * logic needs and prepare() loads the choice lists, so both come before choose(). Changes to one
 * entry carry over to others: a machine sets the downtime, and a report type shows or hides the
 * EWO panel. report() finally copies everything into a NewReport, and clear() empties the entries
 * for the next one.
 */
#include "handheld/maintenance/NewReportEntry.h"

#include "handheld/maintenance/NewReportTexts.h"
#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/scanning/ScanMessages.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

const QString timeFormat = u"hh:mm"_s;

} // namespace

NewReportEntry::NewReportEntry(const core::Clock &clock, core::Prompt &prompt,
                               ReportAttachments &attachments, Sources sources)
    : m_clock(clock)
    , m_prompt(prompt)
    , m_attachments(attachments)
    , m_sources(std::move(sources))
{
}

void NewReportEntry::setUser(bool ewoInstallation, const QString &fullName)
{
    // A panel already shown is not touched here; the next prepare() hides it if the installation
    // has no EWO.
    m_ewoInstallation = ewoInstallation;
    m_fullName = fullName;
}

void NewReportEntry::prepare()
{
    for (const List list : {List::TypHlas, List::TypReseni, List::RozbTyp1, List::ZodOsoba}) {
        // A list is loaded once and then reused; one that came back empty is asked for again at
        // the next prepare().
        if (m_lists.at(index(list)).isEmpty())
            m_lists.at(index(list)) = m_sources.list(list);
    }
    if (!hasMachine()) {
        clearDowntime();
        m_attachments.clearPhotos();
    }
    // The panel follows the chosen type, so that its entries stay with the report.
    if (!m_ewoInstallation || chosen(List::TypHlas).isEmpty())
        hideEwo();
}

const QList<ReportLists::Item> &NewReportEntry::items(List list) const
{
    return m_lists.at(index(list));
}

void NewReportEntry::setMachine(const ReportMachine &machine)
{
    m_machine = machine;
    // Without a machine there is no downtime either; the label colours and the EWO entries stay as
    // they were.
    if (!hasMachine()) {
        clearDowntime();
        return;
    }
    // Choosing a machine, even the same one again, replaces a downtime the user has typed with the
    // present time.
    downtimeNow();
    m_labels.at(LabelEvidCislo) = black;
    m_labels.at(LabelNazev) = black;
    // The panel may have been filled for the previous machine, so its number is brought up to
    // date.
    if (m_ewoShown)
        m_ewo.ana3 = m_machine.evidCislo;
}

QString NewReportEntry::chosen(List list) const
{
    return m_chosen.at(index(list));
}

void NewReportEntry::choose(List list, const QString &code)
{
    const QList<Item> &items = m_lists.at(index(list));
    const auto item = std::find_if(items.cbegin(), items.cend(),
                                   [&code](const Item &i) { return i.code == code; });
    // A code that is not in the list, or an empty one, clears the choice, so m_chosen holds only
    // codes the list offers.
    m_chosen.at(index(list)) = item == items.cend() ? QString() : item->code;
    if (list != List::TypHlas)
        return;
    m_labels.at(LabelTypHlas) = black;
    if (!m_ewoInstallation)
        return;
    // Leaving the EWO types also discards what was entered in the panel. Going from one EWO type
    // to another keeps the entries except ana3 and ana4, which are filled again below.
    if (item == items.cend() || !item->ewo) {
        hideEwo();
        return;
    }
    // Loaded only when an EWO type is first chosen, and again later if the result was empty.
    if (m_ewoKdy.isEmpty())
        m_ewoKdy = m_sources.ewoKdy();
    m_ewoShown = true;
    m_ewo.ana3 = m_machine.evidCislo;
    m_ewo.ana4 = m_fullName;
    m_prompt.message(NewReportTexts::fillEwo());
}

bool NewReportEntry::chooseTypeIgnoringCase(const QString &code)
{
    for (const Item &item : m_lists.at(index(List::TypHlas))) {
        if (item.code.compare(code, Qt::CaseInsensitive) == 0) {
            // Passes the list's own spelling, because choose() compares the code exactly.
            choose(List::TypHlas, item.code);
            return true;
        }
    }
    return false;
}

void NewReportEntry::setPopis(const QString &text)
{
    m_popis = text;
    // An empty description leaves the label colour alone; only a text turns it black again.
    if (!m_popis.isEmpty())
        m_labels.at(LabelPopis) = black;
}

QString NewReportEntry::dateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A two-digit year would read back as a year of the last century.
    if (!format.contains(u"yyyy"_s))
        format.replace(u"yy"_s, u"yyyy"_s);
    return format;
}

QString NewReportEntry::downtimeDateText() const
{
    return m_downtimeDate ? m_downtimeDate->toString(dateFormat()) : QString();
}

QString NewReportEntry::downtimeTimeText() const
{
    return m_downtimeTime ? m_downtimeTime->toString(timeFormat) : QString();
}

void NewReportEntry::downtimeNow()
{
    // Date and time come from one reading of the clock, so they belong together even around
    // midnight. The time is cut to the minute, which is all the screen shows.
    const QDateTime now = m_clock.now();
    m_downtimeDate = now.date();
    m_downtimeTime = QTime(now.time().hour(), now.time().minute());
}

void NewReportEntry::clearDowntime()
{
    m_downtimeDate.reset();
    m_downtimeTime.reset();
}

bool NewReportEntry::setDowntimeDateText(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        // An emptied date takes the time with it, whereas an emptied time leaves the date.
        clearDowntime();
        return true;
    }
    // Parsed with the same format that downtimeDateText() shows, so a shown date can be read back.
    // On a bad text the user is told and the earlier date stays.
    const QDate date = QDate::fromString(text.trimmed(), dateFormat());
    if (!date.isValid()) {
        m_prompt.message(NewReportTexts::badDate(dateFormat()), core::Prompt::Icon::Warning);
        return false;
    }
    m_downtimeDate = date;
    return true;
}

bool NewReportEntry::setDowntimeTimeText(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        m_downtimeTime.reset();
        return true;
    }
    // The hour may be typed with one digit: 7:05 is accepted and then shown as 07:05.
    const QTime time = QTime::fromString(text.trimmed(), u"H:mm"_s);
    if (!time.isValid()) {
        m_prompt.message(NewReportTexts::badTime(), core::Prompt::Icon::Warning);
        return false;
    }
    m_downtimeTime = time;
    return true;
}

void NewReportEntry::hideEwo()
{
    m_ewoShown = false;
    m_ewo = {};
}

void NewReportEntry::quickReport(const ReportMachine &machine, const QString &typ,
                                 const QString &popis)
{
    // The machine goes first, so that an EWO type chosen below fills ana3 with its number.
    setMachine(machine);
    setPopis(popis);
    if (!chooseTypeIgnoringCase(typ)) {
        // The type of an earlier entry must not stay with this report; clearing it also hides the
        // EWO panel. Machine and description are kept, so the user only has to pick a type.
        choose(List::TypHlas, {});
        m_prompt.message(scanning::ScanMessages::reportTypeNotFound(typ));
    }
}

void NewReportEntry::pressVoice()
{
    m_attachments.pressVoice(m_popis);
}

void NewReportEntry::clearVoice()
{
    m_attachments.clearVoice(m_popis);
}

bool NewReportEntry::askClear()
{
    // Anything but Yes leaves all entries as they are and returns false.
    if (m_prompt.ask(NewReportTexts::text(NewReportTexts::VymazatHlaseni)) != core::Prompt::Answer::Yes)
        return false;
    clear();
    return true;
}

void NewReportEntry::clear()
{
    // The loaded choice lists are not entries and stay for the next report. The description is
    // emptied before the attachments are cleared, so removeVoice() is handed an empty text.
    m_machine = {};
    m_chosen.fill({});
    m_popis.clear();
    m_labels.fill(black);
    clearDowntime();
    m_attachments.clearPhotos();
    m_attachments.removeVoice(m_popis);
    m_attachments.resetVideo(m_popis);
    hideEwo();
}

NewReport NewReportEntry::report() const
{
    NewReport report;
    report.machine = m_machine;
    report.typHlas = chosen(List::TypHlas);
    report.popis = m_popis;
    report.odstavenOdDate = m_downtimeDate;
    // Date and time are handed over separately and one may be missing; prostojOd() gives a start
    // only when both are there.
    report.odstavenOdTime = m_downtimeTime;
    report.rozbTyp1 = chosen(List::RozbTyp1);
    report.typRes = chosen(List::TypReseni);
    // Left unset without a choice, so that "nobody chosen" is not turned into person number 0.
    if (!chosen(List::ZodOsoba).isEmpty())
        report.zodOsoba = chosen(List::ZodOsoba).toUInt();
    report.photo1 = m_attachments.photo(1);
    report.photo2 = m_attachments.photo(2);
    if (m_attachments.hasVoice())
        report.voiceFile = m_attachments.voiceFile();
    // The EWO entries go along only while the panel is shown; an unset value tells the save that
    // there is no EWO form.
    if (m_ewoShown)
        report.ewo = m_ewo;
    return report;
}

} // namespace handheld::maintenance
