/*
 * Hangs service actions on two pop-up menus of the report form and runs them on the shared report
 * dataset. The constructor extends the list's existing menu and builds a second one for the detail
 * page. The administrators' handlers check the rights and the edit state again before they start,
 * and the long ones run inside withProgress, which owns the progress panel, the error display and
 * the reload of the list. A text correction has two halves: correct() enables an editor, and the
 * focus leaving it brings corrected() through the event filter, with m_correcting as the link
 * between them.
 */
#include "failures/forms/ReportServiceMenu.h"

#include "failures/register/ReportRegisterDeclaration.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/DbError.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/WaitCursor.h"
#include "failures/actions/ReportDocuments.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/takeover/ReportConsistency.h"
#include "failures/takeover/ReportCorrections.h"
#include "failures/takeover/ReportDeletion.h"
#include "failures/takeover/ReportMachineChange.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString &detailTab = ReportTabs::Detail;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

core::data::TableDataset &reports(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
}

} // namespace

ReportServiceMenu::ReportServiceMenu(TfrmHlaseni &form)
    : QObject(&form)
    , m_form(form)
{
    buildList();
    buildCorrections();
}

// Asked at each call and not kept, so the menu's visibility and the handlers' own checks rest on
// the same current answer.
bool ReportServiceMenu::administrator() const
{
    return tdm(m_form.appContext()).loggedUserIsAdministrator();
}

void ReportServiceMenu::buildList()
{
    // A grid without a pop-up menu gets none of these actions; the corrections of the detail page
    // are built all the same.
    QMenu *popup = m_form.SMDBGrid8()->popupMenu();
    if (!popup)
        return;
    popup->addSeparator();
    const auto item = [&](const QString &name, const QString &caption,
                          void (ReportServiceMenu::*run)()) {
        QAction *action = popup->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    // Kept out of the service list because it is offered to everyone: it is greyed out when it
    // does not apply, while the service actions are hidden from users who are not administrators.
    QAction *machine = item(u"Zptnzmnit1"_s, tr("Zpětně změnit Evid.číslo (omylem zadaný stroj)"),
                            &ReportServiceMenu::Zptnzmnit1Click);
    const QList<QAction *> service{
        item(u"DeleteHlas"_s, tr("Delete"), &ReportServiceMenu::DeleteHlasClick),
        item(u"KontrolProc"_s, tr("Kontrolní procedura"), &ReportServiceMenu::KontrolProcClick),
        item(u"OdstranitWhiteSpaceszeZkratkyhlen1"_s,
             tr("Odstranit 'WhiteSpaces' ze Zkratky hlášení"),
             &ReportServiceMenu::OdstranitWhiteSpaceszeZkratkyhlen1Click),
        item(u"Zptnnaplnnuloenchdajostroji1"_s, tr("Zpětné naplnění uložených údajů o stroji"),
             &ReportServiceMenu::Zptnnaplnnuloenchdajostroji1Click),
        item(u"RefreshJeDok"_s, tr("Refresh 'JeDok'"), &ReportServiceMenu::RefreshJeDokClick)};
    // The states are worked out at each opening of the menu. The actions are captured by value
    // because the handler outlives this method's locals.
    connect(popup, &QMenu::aboutToShow, this, [this, machine, service] {
        const core::data::TableDataset &r = reports(m_form.appContext());
        const bool idle = r.isActive() && !r.isEditing();
        // The rule behind offered() is only consulted when the dataset is open and not being
        // edited.
        machine->setEnabled(idle && takeover::ReportMachineChange(m_form.appContext()).offered());
        const bool admin = administrator();
        for (QAction *action : service)
            action->setVisible(admin);
    });
}

void ReportServiceMenu::buildCorrections()
{
    // Either editor may be missing from the page. The pointers are then null, and the loop below,
    // the event filter and correct() all allow for that.
    QWidget *page = m_form.page(detailTab);
    m_text = page->findChild<ui::forms::FieldEditor *>(u"edtPopis"_s);
    m_short = page->findChild<ui::forms::FieldEditor *>(u"edtZkratkaHlas"_s);
    auto *menu = new QMenu(page);
    menu->setObjectName(u"PopupMenuZmena"_s);
    QAction *text = menu->addAction(
        tr("Oprava textu hlášení (pouze ten kdo zapsal u dosud nevyřízených hlášení)"));
    text->setObjectName(u"Opravatextuhlenpouzetenkdozapsalanavyzenhlen1"_s);
    connect(text, &QAction::triggered, this,
            &ReportServiceMenu::Opravatextuhlenpouzetenkdozapsalanavyzenhlen1Click);
    QAction *abbreviation = menu->addAction(
        tr("Oprava zkratky hlášení (pouze ten kdo zapsal u dosud nevyřízených hlášení)"));
    abbreviation->setObjectName(u"Opravazkratkyhlenpouzetenkdozapsaludosudnevyzenchhlen1"_s);
    connect(abbreviation, &QAction::triggered, this,
            &ReportServiceMenu::Opravazkratkyhlenpouzetenkdozapsaludosudnevyzenchhlen1Click);
    // A read-only description is disabled: its right-click reaches the page.
    page->installEventFilter(this);
    // The filter sits on the outer editor and on its inner widget, because the focus is lost by
    // the inner one while a right-click may arrive at either.
    for (ui::forms::FieldEditor *editor : {m_text.data(), m_short.data()})
        if (editor) {
            editor->installEventFilter(this);
            editor->editor()->installEventFilter(this);
        }
    m_menu = menu;
}

bool ReportServiceMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu && m_text) {
        auto *click = static_cast<QContextMenuEvent *>(event);
        // Compared in global coordinates, since the event can come from the page, the editor or
        // its inner widget, each with its own origin. An editor at (100, 200) sized 300 x 80 takes
        // clicks from x 100 to 399 and y 200 to 279.
        const QRect area(m_text->mapToGlobal(QPoint()), m_text->size());
        if (area.contains(click->globalPos())) {
            m_menu->popup(click->globalPos());
            // Stops the event here, so that the inner editor's standard menu does not open as
            // well.
            return true;
        }
    }
    // The reason for the focus loss is not looked at, so switching to another window ends a
    // correction too. The pointer captured below turns null if the editor is destroyed before the
    // timer fires.
    if (event->type() == QEvent::FocusOut && m_correcting && watched == m_correcting->editor()) {
        // After the editor's own write on leaving it.
        QTimer::singleShot(0, this, [this, editor = m_correcting] { corrected(editor); });
    }
    return QObject::eventFilter(watched, event);
}

bool ReportServiceMenu::correct(ui::forms::FieldEditor *editor)
{
    core::AppContext &context = m_form.appContext();
    if (!editor)
        return false;
    // Judged on the dataset's current row, so the right belongs to the report shown now and not to
    // the user in general.
    if (!takeover::ReportCorrections::mayCorrect(reports(context), tdm(context).loggedUserName())) {
        context.prompt.warning(tr("Nemáte právo opravit zapsaný text hlášení!", "IDS_48"));
        return false;
    }
    // The former state is taken only when a correction begins. Choosing the item twice would
    // otherwise store the true set by the first call, and an editor that was disabled before would
    // stay enabled afterwards.
    if (m_correcting != editor)
        m_wasEnabled = editor->isEnabled();
    m_correcting = editor;
    editor->setEnabled(true);
    // The focus is what later ends the correction: without it no focus loss would come and the
    // editor would stay open.
    editor->editor()->setFocus();
    return true;
}

void ReportServiceMenu::corrected(ui::forms::FieldEditor *editor)
{
    // Two focus losses can queue two calls. The second finds m_correcting empty and does nothing,
    // as does a call whose editor has been destroyed.
    if (!editor || editor != m_correcting)
        return;
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = reports(context);
    // Has to come before the post, so that the text typed last is part of what is stored.
    editor->commit();
    if (r.isEditing())
        core::data::runShowingErrors(&context.prompt, [&] { r.post(); });
    // Cleared before the editor is disabled: disabling a focused widget makes it lose the focus,
    // which would queue another round. These lines also run after a failed post, so the editor
    // gets its former state back either way.
    m_correcting.clear();
    editor->setEnabled(m_wasEnabled);
    editor->refresh();
}

void ReportServiceMenu::Opravatextuhlenpouzetenkdozapsalanavyzenhlen1Click()
{
    correct(m_text);
}

void ReportServiceMenu::Opravazkratkyhlenpouzetenkdozapsaludosudnevyzenchhlen1Click()
{
    correct(m_short);
}

void ReportServiceMenu::Zptnzmnit1Click()
{
    m_form.entry().Zptnzmnit1Click();
}

void ReportServiceMenu::DeleteHlasClick()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = reports(context);
    // Repeated here because the menu only hides the item, and its state dates from when the menu
    // was opened.
    if (!administrator() || !r.isActive() || r.isEmpty() || r.isEditing())
        return;
    if (context.prompt.ask(tr("Opravdu odstranit?", "IDS_402"), core::Prompt::Buttons::YesNo,
                           core::Prompt::Icon::Question)
        != core::Prompt::Answer::Yes)
        return;
    // Read before anything is removed; the gate's text and the search for links both need it.
    // Report 1234 gives the gate "frmHlaseni.Delete : 1234".
    const int porHlas = r[u"PorHlas"_s].asInt();
    if (!m_form.shell().gates.ServisniProcedura(u"frmHlaseni.Delete : "_s
                                                + QString::number(porHlas)))
        return;
    takeover::ReportDeletion deletion(context);
    const QStringList links = deletion.links(porHlas);
    bool unlink = false;
    // A report without links is removed without a second question, with unlink left false.
    // Answering No here leaves both the report and its links untouched.
    if (!links.isEmpty()) {
        // Asked before the deletion's transaction starts.
        if (context.prompt.ask(tr("Hlášení č. %1 je uvedeno u:").arg(porHlas) + u'\n'
                                   + links.join(u'\n') + u'\n'
                                   + tr("Odpojit je od hlášení a hlášení odstranit?"),
                               core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
            != core::Prompt::Answer::Yes)
            return;
        unlink = true;
    }
    if (!core::data::runShowingErrors(&context.prompt, [&] { deletion.remove(unlink); }))
        return;
    m_form.DBEdit14Change();
    context.prompt.message(tr("Hotovo", "IDS_27"), core::Prompt::Icon::Information);
}

// Runs a long job between showing and hiding the progress panel. The job receives a function that
// takes the percentage done, and reports failure by throwing.
void ReportServiceMenu::withProgress(
    const std::function<void(const std::function<void(int)> &)> &work)
{
    shell::ProgressPanel &panel = m_form.shell().progress;
    panel.ProgressPanelShow();
    core::services::WaitCursor wait;
    // An exception from the job ends inside this call and comes back as false, so the cursor and
    // the panel are put back in either case.
    const bool done = core::data::runShowingErrors(&m_form.appContext().prompt, [&] {
        work([&panel](int percent) { panel.setPosition(percent); });
    });
    // Restored by hand before the end of the scope, so that the message below does not appear
    // under a wait cursor.
    wait.restore();
    panel.ProgressPanelHide();
    // The jobs write through the connection and not through this dataset, so its rows are read
    // again, after a failed job too.
    core::data::runShowingErrors(&m_form.appContext().prompt,
                                 [&] { reports(m_form.appContext()).refresh(); });
    m_form.DBEdit14Change();
    if (done)
        m_form.appContext().prompt.message(tr("Hotovo", "IDS_27"), core::Prompt::Icon::Information);
}

void ReportServiceMenu::KontrolProcClick()
{
    core::AppContext &context = m_form.appContext();
    // The gate stands last in the condition, so it is reached only by an administrator with no
    // edit open.
    if (!administrator() || reports(context).isEditing()
        || !m_form.shell().gates.ServisniProcedura(u"frmHlaseni.KontrolProc"_s))
        return;
    core::log::VypisLog *listing = ui::forms::dataModules(context).context().listing;
    withProgress([&](const std::function<void(int)> &progress) {
        // The lines are appended once run() has returned, so a check that throws adds none.
        // Without a listing the check still runs and its lines are dropped.
        for (const QString &line : takeover::ReportConsistency(context.connection).run(progress))
            if (listing)
                listing->append(line);
    });
    // Shown after withProgress has hidden the panel, since a modal window would otherwise hold the
    // panel on screen.
    if (listing && !listing->isEmpty())
        listing->showModal();
}

void ReportServiceMenu::OdstranitWhiteSpaceszeZkratkyhlen1Click()
{
    core::AppContext &context = m_form.appContext();
    if (!administrator() || reports(context).isEditing()
        || !m_form.shell().gates.ServisniProcedura(
            u"frmHlaseni.OdstranitWhiteSpaceszeZkratkyhlen1"_s))
        return;
    // The progress function is left unused: this job reports no percentage.
    withProgress([&](const std::function<void(int)> &) {
        takeover::ReportCorrections(context.connection).removeLineBreaks();
    });
}

void ReportServiceMenu::RefreshJeDokClick()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &list = reports(context);
    // Unlike the other administrator actions, this one passes no service gate and shows no
    // progress panel.
    if (!administrator() || list.isEditing())
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        actions::ReportDocuments::refreshFlags(context, list, m_form.listFiltered());
    });
}

void ReportServiceMenu::Zptnnaplnnuloenchdajostroji1Click()
{
    core::AppContext &context = m_form.appContext();
    if (!administrator() || reports(context).isEditing()
        || !m_form.shell().gates.ServisniProcedura(u"frmHlaseni.Zptnnaplnnuloenchdajostroji1"_s))
        return;
    withProgress([&](const std::function<void(int)> &progress) {
        try {
            takeover::ReportCorrections(context.connection).backFill(progress);
        } catch (const core::db::DbError &error) {
            // When the error says that a transaction is already running, the advice to try again
            // is left out and the error's own text is all the user sees.
            if (error.kind() != core::db::DbError::Kind::TransactionRunning)
                context.prompt.warning(tr("Chyba! Zkuste znovu."));
            // Thrown on so that withProgress shows the error itself and leaves out the closing
            // "Hotovo".
            throw;
        } catch (...) {
            context.prompt.warning(tr("Chyba! Zkuste znovu."));
            throw;
        }
    });
}

} // namespace failures
