#pragma once

#include "ui/forms/CodeListDialog.h"

#include <functional>

class QAction;

namespace core {
struct AppContext;
}

namespace maintenance {

// "Číselník úkonů": the task code list (TDM.nxCisUkony) edited, and the
// picker of the register's, the entry's and the kinds' tasks, where several
// rows can be ticked. The value cell of a task's format shows yellow. A
// read-only user only looks; an administrator may restore task names from
// the backup tables ("Procedure") where both exist.
class TfrmCisUkony : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisUkony(core::AppContext &context, QWidget *owner = nullptr);

    static const Definition definition;

    QAction *procedureItem() const { return m_procedure; }
    // Where "Procedure" shows how far it is: the per cent done, an empty
    // text when it ends (the main window's progress panel).
    using Progress = std::function<void(const QString &percent)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // "Procedure": the names restored, "OK" or the log of the changes.
    void Procedure1Click();

private:
    core::AppContext &m_context;
    QAction *m_procedure = nullptr;
    Progress m_progress;
};

} // namespace maintenance
