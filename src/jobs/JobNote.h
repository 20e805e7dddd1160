#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// "Přidat do pozn.": a dated line with the user, then the text, appended to
// the current job's note after a question. A job the user may only view gets
// the note alone by one bound update; its cursors stay read-only.
class JobNote
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobNote)

public:
    JobNote(core::modules::TDMzak &dm, core::Prompt &prompt, QString login, QString fullName);

    // True when the text was appended.
    bool append(const QString &text);

    // The line above each entry.
    QString journalLine() const;

private:
    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
    QString m_login;
    QString m_fullName;
};

} // namespace jobs
