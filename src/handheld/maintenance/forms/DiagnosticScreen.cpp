/*
 * Connects the diagnostics page with the machine list, the reading and the shell's navigation.
 * open() takes the list's current machine, loads its diagnostics and only then fills the page and
 * switches to it. save() passes the page's entry through the reading and leaves for the menu once
 * that succeeds. screenChanged() is emitted after the navigation has been set, so listeners find
 * the new state.
 */
#include "handheld/maintenance/forms/DiagnosticScreen.h"

#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/forms/DGPage.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/RemoteCall.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/PocketaShell.h"

#include "core/app/Prompt.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::maintenance {

// m_reading is constructed with m_clock, so the clock must stay declared before it.
DiagnosticScreen::DiagnosticScreen(shell::PocketaShell &shell, core::Prompt &prompt,
                                   QStackedWidget &pages, QLabel &wait, MachineScreen &machines,
                                   QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_wait(wait)
    , m_machines(machines)
    , m_reading(shell.database(), prompt, m_clock)
    , m_page(new DGPage(&pages))
{
    pages.addWidget(m_page);
    connect(m_page->Button1(), &QPushButton::clicked, this, &DiagnosticScreen::save);
    connect(m_page->SpeedButton4(), &QPushButton::clicked, this, &DiagnosticScreen::clear);
    connect(m_page, &DGPage::keyboardRequested, this, &DiagnosticScreen::keyboardRequested);
}

void DiagnosticScreen::open()
{
    const MachineList &list = m_machines.list();
    // An empty number, as without a current machine, leaves the screen where it is.
    const QString evidCislo = list.currentValue(u"EvidCislo"_s).toString();
    if (evidCislo.isEmpty())
        return;
    showWait(m_wait);
    try {
        m_reading.load(evidCislo, list.currentValue(u"Diagnostika"_s).toString(),
                       list.currentValue(u"TypOdectu"_s).toString());
    } catch (const remote::RemoteError &error) {
        // The wait label is hidden on both paths, here before the message appears. Navigation is
        // still untouched, so after an error the user stays on the screen he came from.
        m_wait.hide();
        m_prompt.error(error.text());
        return;
    }
    m_wait.hide();
    m_page->showMachine(evidCislo, list.currentValue(u"Nazev"_s).toString(), m_reading.items(),
                        m_clock.now());
    auto &navigation = m_shell.navigation();
    navigation.openedFromDetail.insert(Screen::DG);
    navigation.visible = {Screen::DG, Screen::Stroje};
    navigation.active = Screen::DG;
    Q_EMIT screenChanged();
}

void DiagnosticScreen::save()
{
    const auto &user = m_shell.user();
    if (!user)
        return;
    const DiagnosticReading::Entry entry = m_page->entry();
    // Marked before saving, so the red labels are already there when the save is refused. A
    // refusal keeps the entry on the page to be completed.
    m_page->markMissing(m_reading.missing(entry));
    if (!m_reading.save(entry, user->loginName))
        return;
    m_page->clear();
    m_shell.show(Screen::Menu);
    Q_EMIT screenChanged();
}

void DiagnosticScreen::clear()
{
    // Empties the page only; the screen stays open and the loaded reading is not touched.
    if (m_prompt.confirm(tr("Opravdu vymazat rozepsaný zápis odečtu diagnostiky?", "IDS_844")))
        m_page->clear();
}

} // namespace handheld::maintenance
