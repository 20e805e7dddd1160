#pragma once

#include "handheld/maintenance/NewReport.h"
#include "handheld/maintenance/ReportLists.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <functional>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core

namespace handheld::maintenance {

class ReportAttachments;

// What the new-report screen holds while a failure report is entered: the
// machine, the type, the text, the downtime start, the three lists, the EWO
// analysis of the one installation that has it, the label colours, and the
// photos and voice note through ReportAttachments. The screen shows this and
// forwards the user's changes; the save takes report().
class NewReportEntry
{
public:
    using List = ReportLists::List;
    using Item = ReportLists::Item;

    enum Label { LabelEvidCislo, LabelNazev, LabelTypHlas, LabelPopis, LabelCount };
    static constexpr quint32 black = 0xFF000000u;
    static constexpr quint32 red = 0xFFFF0000u;
    // The menu tile's caption while a report is under way.
    static constexpr quint32 firebrick = 0xFFB22222u;

    // Where the lists come from: a list by kind, the EWO form's "Kdy" texts.
    struct Sources
    {
        std::function<QList<Item>(List)> list;
        std::function<QStringList()> ewoKdy;
    };

    NewReportEntry(const core::Clock &clock, core::Prompt &prompt, ReportAttachments &attachments,
                   Sources sources);

    // The logged user's side: the EWO installation and his full name (eAna4).
    void setUser(bool ewoInstallation, const QString &fullName);

    // TabNewHlasClick: empty lists read, and without a machine the downtime
    // start and the photos cleared. An entry under way keeps everything.
    void prepare();
    const QList<Item> &items(List list) const;

    const ReportMachine &machine() const { return m_machine; }
    bool hasMachine() const { return !m_machine.evidCislo.isEmpty(); }
    // eEvidCisloChange: a machine sets the downtime start to now, none empties it.
    void setMachine(const ReportMachine &machine);

    // The chosen item's code of a list, empty when none.
    QString chosen(List list) const;
    // A list's choice (eTypHlasChange and the clear buttons); a code the list
    // lacks chooses nothing.
    void choose(List list, const QString &code);
    // The quick report and a scan: the report type whose code equals the
    // given one ignoring case; false when the list has none.
    bool chooseTypeIgnoringCase(const QString &code);

    const QString &popis() const { return m_popis; }
    // ePopisChange.
    void setPopis(const QString &text);

    std::optional<QDate> downtimeDate() const { return m_downtimeDate; }
    std::optional<QTime> downtimeTime() const { return m_downtimeTime; }
    QString downtimeDateText() const;
    QString downtimeTimeText() const;
    // btnNowClick.
    void downtimeNow();
    // btnClearOdstavenOdClick.
    void clearDowntime();
    // The edits' texts: an empty date empties the time too; a text that is no
    // date or time is refused with a message (false) and the value stays.
    bool setDowntimeDateText(const QString &text);
    bool setDowntimeTimeText(const QString &text);
    // The date format of the edit: the short date format with the full year.
    static QString dateFormat();

    // RectangleEWO and its six fields (eAna2 is the chosen "Kdy" text).
    bool ewoShown() const { return m_ewoShown; }
    const EwoEntries &ewo() const { return m_ewo; }
    void setEwo(const EwoEntries &entries) { m_ewo = entries; }
    const QStringList &ewoKdy() const { return m_ewoKdy; }

    quint32 labelColor(Label label) const { return m_labels.at(label); }
    // The save's checks mark a missing entry.
    void markMissing(Label label) { m_labels.at(label) = red; }
    // NewHlasLabel of the menu tile: firebrick while a machine is entered.
    quint32 tileCaptionColor() const { return hasMachine() ? firebrick : black; }

    // Operator mode's quick report: the machine, the text and the type (by
    // code ignoring case; an unknown code is reported and leaves none).
    void quickReport(const ReportMachine &machine, const QString &typ, const QString &popis);

    // The voice button and its clear button act on the report's text.
    void pressVoice();
    void clearVoice();

    // btnVymazHlasClick: IDS_575, and on Yes clear(); true when cleared.
    bool askClear();
    // VymazNoveHlaseni: everything back to an empty report.
    void clear();

    // What the save writes.
    NewReport report() const;

private:
    void hideEwo();
    static int index(List list) { return int(list); }

    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    ReportAttachments &m_attachments;
    Sources m_sources;
    bool m_ewoInstallation = false;
    QString m_fullName;
    std::array<QList<Item>, 4> m_lists;
    std::array<QString, 4> m_chosen;
    ReportMachine m_machine;
    QString m_popis;
    std::optional<QDate> m_downtimeDate;
    std::optional<QTime> m_downtimeTime;
    bool m_ewoShown = false;
    EwoEntries m_ewo;
    QStringList m_ewoKdy;
    std::array<quint32, LabelCount> m_labels{black, black, black, black};
};

} // namespace handheld::maintenance
