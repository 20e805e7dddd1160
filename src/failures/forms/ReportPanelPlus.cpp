/*
 * Puts a link label on the bar and an item in the list's pop-up menu in front of one panel window,
 * made on first need and filled for the current report number. A click shows the panel, a print
 * borrows its lists through withSummary, and follow refills it while it is visible. The window
 * deletes itself on closing and the QPointer then empties, so a null pointer means the next use
 * makes a new one.
 */
#include "failures/forms/ReportPanelPlus.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/RegisterText.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmHlaseniPanel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QLabel>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace failures {

ReportPanelPlus::ReportPanelPlus(TfrmHlaseni &form, QWidget *bar)
    : QObject(&form)
    , m_form(form)
{
    m_label = new QLabel(u"<a href=\"panel\">%1</a>"_s.arg(
                             registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Panel+"))),
                         bar);
    m_label->setObjectName(u"lblPanelPlus"_s);
    connect(m_label, &QLabel::linkActivated, this, &ReportPanelPlus::PanelPlusClick);
    if (QMenu *popup = form.SMDBGrid8()->popupMenu()) {
        QAction *item =
            popup->addAction(registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Panel+")));
        item->setObjectName(u"PanelPlus1"_s);
        connect(item, &QAction::triggered, this, &ReportPanelPlus::PanelPlusClick);
    }
}

int ReportPanelPlus::currentReport() const
{
    const core::data::TableDataset &reports =
        ui::forms::dataModules(m_form.appContext()).get<core::modules::TDMdiag>().fftHlaseniAll;
    // A closed or empty dataset gives 0, so callers pass the number on without a check of their
    // own.
    return reports.isActive() && !reports.isEmpty() ? reports[u"PorHlas"_s].asInt() : 0;
}

TfrmHlaseniPanel &ReportPanelPlus::ensurePanel()
{
    if (!m_panel) {
        m_panel = new TfrmHlaseniPanel(m_form.appContext(), m_form.details().ffqNaklady, &m_form);
        m_panel->setAttribute(Qt::WA_DeleteOnClose);
        m_panel->NaplnPracMat(currentReport());
    }
    return *m_panel;
}

void ReportPanelPlus::PanelPlusClick()
{
    TfrmHlaseniPanel &panel = ensurePanel();
    panel.NaplnPracMat(currentReport());
    panel.showAtCorner();
}

void ReportPanelPlus::withSummary(const std::function<void(ReportSummary &)> &use)
{
    const bool made = !m_panel;
    TfrmHlaseniPanel &panel = ensurePanel();
    // The guard also runs when the callback throws. It deletes the panel only if this call made it
    // and it is still hidden; one the user had open stays. The pointer is tested again because the
    // callback may have closed the panel.
    const auto closeAgain = qScopeGuard([this, made] {
        if (made && m_panel && !m_panel->isVisible())
            delete m_panel.data();
    });
    // A panel made just now was already filled by ensurePanel, so only an older one needs the
    // current report's data.
    if (!made)
        panel.NaplnPracMat(currentReport());
    use(panel.summary());
}

void ReportPanelPlus::follow()
{
    if (m_panel && m_panel->isVisible())
        m_panel->NaplnPracMat(currentReport());
}

void ReportPanelPlus::closePanel()
{
    if (m_panel)
        m_panel->close();
}

} // namespace failures
