/*
 * Adds a button that opens a repair entry panel for the register after checking the user's role.
 * The right is read from the database at each click, so a changed right counts from the next click
 * on. A single panel is kept through a QPointer: it is made when there is none, reused while it
 * exists, and the pointer empties once closing has deleted it.
 */
#include "failures/forms/ReportRepairEntryButton.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmHlaseniPanel2.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace failures {

ReportRepairEntryButton::ReportRepairEntryButton(TfrmHlaseni &form, QWidget *bar)
    : QObject(&form)
    , m_form(form)
    , m_button(new QPushButton(QCoreApplication::translate("failures::TfrmHlaseni", "Zápis opravy"),
                               bar))
{
    m_button->setObjectName(u"btnZapisOpravyBrixom"_s);
    connect(m_button, &QPushButton::clicked, this, &ReportRepairEntryButton::click);
}

TfrmHlaseniPanel2 *ReportRepairEntryButton::panel() const
{
    // Not inline in the header, because turning the QPointer into a plain pointer needs the full
    // panel type.
    return m_panel;
}

void ReportRepairEntryButton::click()
{
    core::AppContext &context = m_form.appContext();
    const auto &dm = context.modules->get<core::modules::TDM>();
    // The check comes before the panel is touched, so without the right an already open panel is
    // not brought forward either.
    if (!core::login::RoleRights::load(context.connection, dm.loggedUserRole())
             .right(u"HlasZapOpr"_s)) {
        context.prompt.warning(QCoreApplication::translate(
                                   "failures::TfrmHlaseni",
                                   "Nemáte přiděleno právo na zápis opravy z hlášení.", "IDS_24")
                               + u'\n'
                               + QCoreApplication::translate(
                                   "failures::TfrmHlaseni",
                                   "Požádejte správce programu o přidělení práva.", "IDS_12"));
        return;
    }
    if (!m_panel) {
        m_panel = new TfrmHlaseniPanel2(m_form);
        m_panel->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Runs for a reused panel too: a second click moves it back to the corner and raises it above
    // the other windows.
    m_panel->placeAtCorner();
    m_panel->show();
    m_panel->raise();
}

} // namespace failures
