/*
 * Loads a report's layout into an editing copy, changes only that copy and hands it back on
 * closing. The start mode decides where the copy comes from in activate() and whether closeQuery()
 * asks. activate() has to run before any editing, because it overwrites the copy, the save name
 * and the modified flag.
 */
#include "reporting/reports/LayoutDesigner.h"

#include "core/app/Prompt.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/TemplateKey.h"
#include "reporting/reports/TemplateStore.h"

namespace reporting {

using namespace Qt::StringLiterals;

LayoutDesigner::LayoutDesigner(Report &report, QString key, TemplateStore &templates,
                               const PrintState &state, core::Prompt &prompt, DesignerStart start)
    : m_report(report)
    , m_key(std::move(key))
    , m_templates(templates)
    , m_state(state)
    , m_prompt(prompt)
    , m_start(start)
{
}

void LayoutDesigner::activate()
{
    if (m_start == DesignerStart::BuiltIn) {
        m_layout = m_report.builtInLayout();
        setSaveName(m_key);
    } else {
        // The template goes into the report before layout() is read; the other way round the copy
        // would hold the layout from before the load.
        if (m_start == DesignerStart::ChosenTemplate)
            m_templates.loadTemplate(m_report);
        m_layout = m_report.layout();
        setSaveName(m_state.AktTemplate.isEmpty() ? m_key : m_state.AktTemplate);
    }
    m_modified = false;
}

void LayoutDesigner::setSaveName(const QString &name)
{
    m_saveName = name.trimmed().left(TemplateKey::nameSize);
}

ReportElement &LayoutDesigner::addElement(ReportBand &band, ElementKind kind)
{
    ReportElement e;
    e.kind = kind;
    int n = int(band.elements.size()) + 1;
    const QString prefix = kind == ElementKind::Line ? u"ln"_s
        : kind == ElementKind::Field                 ? u"fld"_s
                                                     : u"lbl"_s;
    // The band's size is only a first guess, as names must be unique in the whole layout: in a
    // band of two elements, with lbl3 used in another band, the new label becomes lbl4.
    while (m_layout.element(prefix + QString::number(n)))
        ++n;
    e.name = prefix + QString::number(n);
    e.rect = kind == ElementKind::Line ? QRectF(0, 1, 40, 0) : QRectF(0, 0, 40, 5);
    if (kind == ElementKind::Label)
        e.text = tr("Text");
    band.elements.push_back(e);
    band.height = std::max(band.height, 5.0);
    changed();
    // The reference holds only until elements are next added to or removed from this band.
    return band.elements.back();
}

void LayoutDesigner::removeElement(ReportBand &band, int index)
{
    if (index < 0 || index >= int(band.elements.size()))
        return;
    band.elements.erase(band.elements.begin() + index);
    changed();
}

void LayoutDesigner::closeQuery()
{
    if (m_start == DesignerStart::AsItStands) {
        m_report.setLayout(m_layout);
        m_modified = false;
        return;
    }
    if (!m_prompt.confirm(tr("Chcete uložit změny v šabloně?")))
        return;
    const QString name = m_saveName.isEmpty() ? m_key : m_saveName;
    m_templates.saveLayout(m_key, name, m_layout);
    m_report.setLayout(m_layout);
    m_modified = false;
}

} // namespace reporting
