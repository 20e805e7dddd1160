#pragma once

#include "reporting/engine/ReportLayout.h"
#include "reporting/reports/ReportOutput.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}

namespace reporting {

class Report;
struct PrintState;
class TemplateStore;

// The designer without its window: the layout chosen for the key at
// activation, edited as a copy (elements added, changed, removed; band
// heights, orientation, margins), saved on closing when the user wants it,
// under the name it was loaded with or a new one.
class LayoutDesigner
{
    Q_DECLARE_TR_FUNCTIONS(reporting::TfrmDesigner)

public:
    LayoutDesigner(Report &report, QString key, TemplateStore &templates, const PrintState &state,
                   core::Prompt &prompt, DesignerStart start = DesignerStart::ChosenTemplate);

    // Runs the load step (unless the report is designed as it stands) and
    // takes the report's layout for editing.
    void activate();
    const QString &key() const { return m_key; }
    Report &report() const { return m_report; }
    ReportLayout &layout() { return m_layout; }
    bool isModified() const { return m_modified; }
    void changed() { m_modified = true; }

    // The name the layout is saved under (at most 15 characters).
    const QString &saveName() const { return m_saveName; }
    void setSaveName(const QString &name);

    // Adds a label, a field or a line at the top left of the band; returns it.
    ReportElement &addElement(ReportBand &band, ElementKind kind);
    void removeElement(ReportBand &band, int index);

    // Closing: asks whether to save; on Yes stores the layout, completes the
    // row and gives the report the new layout. The designer closes either way.
    // A report designed as it stands takes the edited layout without a
    // question and stores nothing.
    void closeQuery();

private:
    Report &m_report;
    QString m_key;
    TemplateStore &m_templates;
    const PrintState &m_state;
    core::Prompt &m_prompt;
    DesignerStart m_start;
    ReportLayout m_layout;
    QString m_saveName;
    bool m_modified = false;
};

} // namespace reporting
