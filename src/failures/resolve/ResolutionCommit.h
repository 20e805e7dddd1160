#pragma once

#include "failures/entry/ReportEntryMarks.h"
#include "failures/entry/ResolveChanges.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/resolve/ResolveChecks.h"
#include "failures/resolve/ResolveInstallations.h"

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
}

namespace failures::resolve {

// "Uložit" of a resolution or postponement of the report DMdiag.fftHlaseniAll
// stands on, in edit: the checks, the user's confirmation, the save in its
// transaction; after the commit the notifications and the follow-ups. The
// resolve panel only shows the outcome; a failure of the save is shown and
// leaves the report in edit with what was chosen.
class ResolutionCommit
{
    // The panel's questions keep their translations.
    Q_DECLARE_TR_FUNCTIONS(failures::ResolvePanel)

public:
    enum class Result { Refused, Declined, Failed, Stored };

    ResolutionCommit(core::AppContext &context, ResolveInstallations installations,
                     entry::ReportEntryMarks &marks);

    // confirmed: the caller asked already (a resolution from another screen).
    Result store(Outcome outcome, const QString &note, const entry::ResolveChanges &changes,
                 bool confirmed);
    // After Stored: the notifications, then, unless the mail found no
    // attachment folder, the follow-ups.
    void notifyAndFollowUp(const ResolutionSave::Printer &printer);

    // After Refused: the field to give the focus (empty: none).
    const QString &focusField() const { return m_focus; }
    int reportNumber() const { return m_save.reportNumber(); }

private:
    bool confirmed(Outcome outcome);

    core::AppContext &m_context;
    ResolveInstallations m_installations;
    entry::ReportEntryMarks &m_marks;
    ResolutionSave m_save;
    QString m_focus;
};

} // namespace failures::resolve
