#pragma once

#include "failures/entry/ResolveChanges.h"
#include "failures/resolve/ResolveChecks.h"
#include "failures/resolve/ResolveInstallations.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures::resolve {

// The save of a resolution or postponement of the report DMdiag.fftHlaseniAll
// stands on. store() writes the state, who and when, the reaction times, the
// journal lines and the rows that follow (machine flags, the copy for Ludrow,
// the purchase order with its rows and the catalogue's quantities on order,
// the EWO sheet, the maintenance records' flag, the tool movement) in one
// save scope: its own transaction, or a savepoint in the caller's. The
// notifications, the print and the handheld photos come after the commit;
// each failure is told and the next step runs.
class ResolutionSave
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    using Printer = std::function<bool(const QString &printer)>;

    ResolutionSave(core::AppContext &context, ResolveInstallations installations);

    // What notify() and followUps() need of one stored resolution, kept while
    // a bulk resolve stores more before it tells.
    struct Stored
    {
        int porHlas = 0;
        Outcome outcome = Outcome::Postponed;
        bool newlyPostponed = false;
        bool resolvedDirectly = false;
        bool typeChanged = false;
        bool typeBlock = false;
        QString toolState;
    };

    // note: the resolution note; bulk: the journal line of a bulk resolve.
    // Throws what failed: nothing stays written and the report is back in
    // edit state with the values chosen on the panel.
    void store(Outcome outcome, const QString &note, const entry::ResolveChanges &changes,
               bool bulk = false);
    // Whether the bulk resolution of the report writes nothing but what
    // storeAtOnce() writes: no team hours, no machine flags, no EWO sheet, no
    // tool movement, no closing lines, no field rule of the written fields.
    bool writesAtOnce(const ReportValues &report) const;
    // The bulk resolutions of these reports (each allowed by writesAtOnce(),
    // its checks passed), with no note and nothing changed on a panel, by a
    // few statements over all of them in one save scope: the rows store()
    // leaves for each of them one after the other (the report, its order,
    // its maintenance records' flag), one moment for all. Answers what
    // notify() needs of each, in their order; none, with nothing written,
    // where a report is held by another session or was written since its
    // values were read (store() then takes each, and tells why).
    std::optional<QList<Stored>> storeAtOnce(const QList<ReportValues> &reports);
    // The stored resolution notify() and followUps() tell next.
    void recall(const Stored &stored) { m_stored = stored; }

    // Lines the journal block ends with after the note, for a resolution
    // another register writes (the maintenance entry's closing lines); they
    // do not become the resolution note.
    void setClosingLines(const QString &lines) { m_closing = lines; }
    // After the commit: the type-change SMS and mail, pager files and the
    // beacon, the event's mail. False when the mail found no attachment
    // folder (the later steps do not run). bulk: no questions.
    bool notify(bool bulk = false);
    // After the notifications: the print of a postponed report, the tool
    // movement's message, the handheld photos.
    void followUps(const Printer &printer);

    // The note-supplement installation: the note appended to the journal,
    // nothing else. False (with its message) when the note is empty.
    bool storeNote(const QString &note);

    int reportNumber() const { return m_stored.porHlas; }
    const QString &toolState() const { return m_stored.toolState; }

    static bool isInstallation(core::AppContext &context, const QStringList &codes);

private:
    core::data::TableDataset &report() const;
    void writeOutcome(const QString &note, const entry::ResolveChanges &changes, bool bulk);
    void writeRows(const entry::ResolveChanges &changes);
    QString journal(const QString &word, const QString &note, const entry::ResolveChanges &changes,
                    bool bulk) const;
    void restore(const QVariantMap &chosen);
    void refreshMachines();
    struct Settings;
    const Settings &settings() const;
    QString fullName() const;
    bool installation(const QStringList &codes) const;

    core::AppContext &m_context;
    ResolveInstallations m_installations;
    Stored m_stored;
    QString m_closing;
    struct Settings
    {
        QString installation; // Param.AdrKod
        QString team;         // Param.WendrikTeam
        QString handheld;     // Param.Handova
    };
    mutable std::optional<Settings> m_settings; // once read
    mutable std::optional<QString> m_fullName;  // the logged user's, once read
};

} // namespace failures::resolve
