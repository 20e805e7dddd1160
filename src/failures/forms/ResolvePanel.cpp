/*
 * Drives the resolving of reports, one at a time through an entry page or several at once from
 * ticked rows. btnVyriditClick opens an entry: it takes the list filter off, puts the shared
 * dataset into edit and sets m_open. LMDButton4Click stores the entry, LMDButton5Click drops it,
 * and both return through listMode. The page's widgets exist only once the page has been built, so
 * methods that can be called earlier ask the form for the page first. The bulk run skips the
 * page's save and hands the report numbers to BulkResolve.
 */
#include "failures/forms/ResolvePanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/log/VypisLog.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/forms/DeadlineJournal.h"
#include "failures/forms/ReportCodeRow.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/ReportPrints.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "failures/resolve/BulkResolve.h"
#include "failures/resolve/ResolutionCommit.h"
#include "failures/resolve/ResolutionSave.h"
#include "failures/resolve/ResolveInstallations.h"
#include "reporting/forms/ReportingServices.h"
#include "failures/takeover/ReportRevert.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using Mark = entry::ReportEntryMarks::Mark;
using resolve::Outcome;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

core::data::TableDataset &reports(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
}

// The role's rights are loaded at each call and not kept in the panel.
bool mayResolve(core::AppContext &context)
{
    return core::login::RoleRights::load(context.connection, tdm(context).loggedUserRole())
        .right(u"VyriditHlas"_s);
}

} // namespace

ResolvePanel::ResolvePanel(TfrmHlaseni &form)
    : QObject(&form)
    , m_form(form)
    , m_installations(resolve::ResolveInstallations::read(form.appContext().registry))
{
    // Gives false both when there is no print service and when the print itself reports false. It
    // is handed to the follow-up after a save.
    m_printer = [this](const QString &name) {
        reporting::ReportingServices *prints = reporting::printsOf(m_form.appContext());
        return prints && ReportPrints(*prints).printOn(name, reports(m_form.appContext()));
    };
    // Only registers the builder; until it runs m_memo, the radio buttons and the rows are not
    // there. The resolve button is looked up on the form itself and is wired at once.
    m_form.buildOnFirstShow(ReportTabs::Resolve, [this](QWidget &page) { buildPage(page); });
    wireResolveButton();
}

ResolvePanel::~ResolvePanel() = default;

ui::forms::FieldEditor *ResolvePanel::editorOf(const QString &field) const
{
    // Called for its effect and not its result: the rows are filled when the page is built.
    m_form.page(ReportTabs::Resolve);
    return m_rows.editor(field);
}

bool ResolvePanel::installation(const QStringList &codes) const
{
    return resolve::ResolutionSave::isInstallation(m_form.appContext(), codes);
}

QPlainTextEdit *ResolvePanel::Memo2() const
{
    m_form.page(ReportTabs::Resolve);
    return m_memo;
}

void ResolvePanel::buildPage(QWidget &on)
{
    QWidget *page = &on;
    auto *reportBox = new QGroupBox(tr("Hlášení"), page);
    reportBox->setObjectName(u"GroupBox3"_s);
    auto *about = new QFormLayout(reportBox);
    // The click handlers below capture the object this reference names, so they stay valid after
    // the method returns for as long as the form's entry object lives.
    ReportEntry &entry = m_form.entry();
    about->addRow(tr("Evid.č."), m_rows.add(reportBox, u"EvidCislo"_s, u"DBEdit23"_s, {}));
    about->addRow(tr("Typ hlášení"),
                  m_rows.add(reportBox, u"TypHlas"_s, u"JvDBComboEdit1"_s, [this] { pickType(); }));
    about->addRow(tr("Popis"), m_rows.add(reportBox, u"Popis"_s, u"DBMemo2"_s, {}));
    const char *levels[] = {"RxDBComboEdit28", "RxDBComboEdit27", "RxDBComboEdit26",
                            "RxDBComboEdit25"};
    // The editor names run downwards: level 1 is field RozbTyp1 in RxDBComboEdit28, level 4 is
    // RozbTyp4 in RxDBComboEdit25. The handler copies the level, as the loop variable is gone by
    // the time of a click.
    for (int level = 1; level <= 4; ++level)
        about->addRow(tr("Rozb.typ%1").arg(level),
                      m_rows.add(reportBox, u"RozbTyp%1"_s.arg(level),
                                 QString::fromLatin1(levels[level - 1]),
                                 [&entry, level] { entry.analysisTypeClick(level); }));
    about->addRow(tr("Bezpečnost"), m_rows.add(reportBox, u"Safety"_s, u"DBCheckBox5"_s, {}));
    about->addRow(tr("Zod.osoba stroj"),
                  m_rows.add(reportBox, u"ZodOsobaStroj"_s, u"JvDBComboEdit16"_s,
                             [&entry] { entry.JvDBComboEdit14ButtonClick(); }));
    page->layout()->addWidget(reportBox);

    auto *outcomeBox = new QGroupBox(tr("stav"), page);
    outcomeBox->setObjectName(u"LMDRadioGroup1"_s);
    auto *choice = new QHBoxLayout(outcomeBox);
    // Radio buttons with the same parent exclude each other in Qt, so setOutcome() has to check
    // only one of them.
    m_resolved = new QRadioButton(tr("  Vyřízeno "), outcomeBox);
    m_postponed = new QRadioButton(tr("  Odsunuto"), outcomeBox);
    choice->addWidget(m_resolved);
    choice->addWidget(m_postponed);
    page->layout()->addWidget(outcomeBox);

    auto *box = new QWidget(page);
    box->setObjectName(u"PanelVyrizeni"_s);
    auto *form = new QFormLayout(box);
    m_memo = new QPlainTextEdit(box);
    m_memo->setObjectName(u"Memo2"_s);
    form->addRow(tr("Poznámka"), m_memo);
    form->addRow(tr("Typ řešení"), m_rows.add(box, u"TypRes"_s, u"RxDBComboEdit13"_s, [&entry] {
        entry.RxDBComboEdit13ButtonClick();
    }));
    form->addRow(tr("Kontrolovat dne"), m_rows.add(box, u"KontrolaDne"_s, u"cxDBDateEdit3"_s, {}));
    form->addRow(tr("Vyřešit do"), m_rows.add(box, u"VyresitDo"_s, u"cxDBDateEdit9"_s, {}));
    // Needs the VyresitDo row added just above, since the editor is dereferenced here.
    new DeadlineJournal(*m_rows.editor(u"VyresitDo"_s), m_form.appContext(), false);
    form->addRow(tr("Náklady"), m_rows.add(box, u"Naklady"_s, u"DBEdit51"_s, {}));
    form->addRow(tr("Zakázka"), m_rows.add(box, u"Zakazka"_s, u"JvDBComboEdit11"_s, [&entry] {
        entry.JvDBComboEdit11ButtonClick();
    }));
    form->addRow(tr("Činnost"), m_rows.add(box, u"CinKod"_s, u"JvDBComboEdit9"_s, [&entry] {
        entry.JvDBComboEdit9ButtonClick();
    }));
    form->addRow(tr("Odhad konce opravy"),
                 m_rows.add(box, u"OdhadKonecOpravy"_s, u"cxDBDateEdit11"_s, {}));
    // Elsewhere the KodModul row is not created at all, so code asking m_rows for that editor must
    // be ready not to find it.
    if (installation(m_installations.maintenanceBound))
        form->addRow(tr("Modul"), m_rows.add(box, u"KodModul"_s, u"JvDBComboEdit12"_s, [&entry] {
            entry.JvDBComboEdit5ButtonClick();
        }));
    page->layout()->addWidget(box);

    auto *buttons = new QWidget(page);
    auto *line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    auto *save = new QPushButton(tr("Uložit"), buttons);
    save->setObjectName(u"LMDButton4"_s);
    auto *cancel = new QPushButton(tr("Zrušit zápis"), buttons);
    cancel->setObjectName(u"LMDButton5"_s);
    auto *permit = new QPushButton(tr("Tisk povolenky"), buttons);
    permit->setObjectName(u"btnTiskPovolenky"_s);
    line->addWidget(save);
    line->addWidget(cancel);
    line->addWidget(permit);
    line->addStretch();
    page->layout()->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, &ResolvePanel::LMDButton4Click);
    // The lambda fixes the argument to false. Connected directly, the button's checked flag would
    // be passed as fromMainWindow.
    connect(cancel, &QPushButton::clicked, this, [this] { LMDButton5Click(false); });
    // The values on the page print as they stand; posting them here would
    // pass by the save's checks.
    connect(permit, &QPushButton::clicked, this, [this] {
        core::AppContext &context = m_form.appContext();
        if (reporting::ReportingServices *prints = reporting::printsOf(context))
            core::data::runShowingErrors(&context.prompt, [&] {
                ReportPrints(*prints).btnTiskPovolenkyClick(reports(context), context.connection);
            });
    });
}

void ResolvePanel::wireResolveButton()
{
    // "Vyřídit" and its right-click menu.
    if (auto *button = m_form.findChild<QPushButton *>(u"btnVyridit"_s)) {
        button->show();
        connect(button, &QPushButton::clicked, this, [this] { btnVyriditClick(); });
        m_menu = new QMenu(button);
        m_menu->setObjectName(u"PopupMenuVyridit"_s);
        m_prepare = m_menu->addAction(tr("Hromadné vyřízení hlášení"));
        m_prepare->setObjectName(u"HromadneVyrizeniHlaseni2"_s);
        m_bulkItem = new QAction(tr("Hromadné vyřízení hlášení"), m_menu);
        m_bulkItem->setObjectName(u"HromadneVyrizeniHlaseni1"_s);
        m_bulkItem->setVisible(false);
        connect(m_prepare, &QAction::triggered, this, &ResolvePanel::HromadneVyrizeniHlaseni2Click);
        connect(m_bulkItem, &QAction::triggered, this,
                &ResolvePanel::HromadneVyrizeniHlaseni1Click);
        connect(m_menu, &QMenu::aboutToShow, this, &ResolvePanel::PopupMenuVyriditPopup);
        // Makes the button send customContextMenuRequested. The position comes in the button's own
        // coordinates and is mapped to the screen for the menu.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, button](const QPoint &at) { m_menu->popup(button->mapToGlobal(at)); });
    }
}

void ResolvePanel::setOutcome(Outcome outcome)
{
    m_form.page(ReportTabs::Resolve);
    (outcome == Outcome::Resolved ? m_resolved : m_postponed)->setChecked(true);
}

Outcome ResolvePanel::outcome() const
{
    m_form.page(ReportTabs::Resolve);
    // Everything but a checked "Vyřízeno" counts as postponed, also when neither button is
    // checked.
    return m_resolved->isChecked() ? Outcome::Resolved : Outcome::Postponed;
}

// Administrators pass without further tests. For others both conditions must hold: the parameter
// must not reserve resolving for repairs, and the installation must not be one of the
// maintenance-bound ones.
bool ResolvePanel::bulkAllowed() const
{
    core::AppContext &context = m_form.appContext();
    if (tdm(context).loggedUserIsAdministrator())
        return true;
    const bool repairsOnly =
        core::schema::ParamRow(context.connection).value(u"VyrHlasJenOpr"_s).toBool();
    return !repairsOnly && !installation(m_installations.maintenanceBound);
}

void ResolvePanel::btnVyriditClick(const ResolveCall &call)
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = reports(context);
    // m_open keeps a second click from starting over while an entry is open, and the edit test
    // keeps off a row being edited elsewhere in the form.
    if (m_open || r.isEditing() || !r.isActive() || r.isEmpty())
        return;
    core::modules::TDM &dm = tdm(context);
    // On these installations a read-only user is let through for reports under his own name,
    // compared without regard to case; the right to resolve is still tested further down.
    if (installation(m_installations.noteSupplement) && dm.loggedUserReadOnly()
        && r[u"Kdo"_s].asString().toUpper() != dm.loggedUserName().toUpper()) {
        context.prompt.warning(tr("Toto hlášení jste nezapsal. Nemáte právo změnit!"));
        return;
    }
    // Ticked rows turn the click into a bulk run. Where bulk is not allowed the ticks are ignored
    // and the current report alone is opened.
    if (m_form.SMDBGrid8()->SelectedRows().count() > 0 && bulkAllowed()) {
        HromadneVyrizeniHlaseni1Click();
        return;
    }
    // Tested after the bulk branch, which makes the same test itself.
    if (!mayResolve(context)) {
        context.prompt.warning(
            tr("Nemáte přiděleno právo : Vyřizovat zapsaná hlášení ke stroji", "IDS_11") + u"\n\r"_s
            + tr("Požádejte správce programu o přidělení práva.", "IDS_12"));
        return;
    }
    if (!m_form.KontrolaPravaHlaseni(r[u"PorHlas"_s].asInt()))
        return;
    // The filter goes before the edit, which reading the list again would end.
    m_form.VypniFiltrSeznamu();
    // Edited as stored now: another workstation may hold it or have resolved it.
    if (!core::data::runShowingErrors(&context.prompt, [&] { r.edit(); })) {
        // From here on each way out without an entry has to switch the filter back on, because it
        // was taken off above.
        m_form.ZapniFiltrSeznamu();
        return;
    }
    if (r[u"Vyrizeno"_s].asBool()) {
        // The edit is given up before the filter returns, so that no open edit is left when the
        // list is read again.
        r.cancel();
        m_form.ZapniFiltrSeznamu();
        context.prompt.warning(tr("Hlášení je již vyřízené."));
        m_form.DBEdit14Change();
        return;
    }
    // Kept for the save, which passes call.confirmed on to the commit.
    m_call = call;
    m_open = true;
    // Taken before the page is shown, while the row still holds its stored values.
    m_form.changes().opened(r);

    // Has to come before the lines below, which use the memo and the radio buttons of the page.
    m_form.entryView(ReportTabs::Resolve);

    // With ZavritPoVyrizeni set, text already in the memo survives the opening. A memo given in
    // the call replaces it in either case.
    if (!ZavritPoVyrizeni)
        m_memo->clear();
    if (!call.memo.isEmpty())
        m_memo->setPlainText(call.memo);
    // Each entry starts as postponed, so "Vyřízeno" has to be chosen. When it is reserved the
    // button is disabled and the entry can only be stored as postponed.
    setOutcome(Outcome::Postponed);
    // Where a report type reserves resolving for repairs, the outcome stays.
    const bool reserved =
        core::schema::ParamRow(context.connection).value(u"VyrHlasJenOpr"_s).toBool()
        && !call.VyrizeniZvenku && !dm.loggedUserIsAdministrator();
    m_resolved->setEnabled(!reserved);
    // The deadline can be changed only where the installation allows it and the user may also
    // revert reports; both tests must pass.
    m_rows.editor(u"VyresitDo"_s)
        ->setEnabled(installation(m_installations.deadlineEditable)
                     && takeover::ReportRevert(context).allowed());
    m_rows.refresh();
    m_marks.set(u"RozbTyp4"_s, Mark::Plain);
}

void ResolvePanel::LMDButton4Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = reports(context);
    if (!m_open || !r.isEditing())
        return;
    // The editor with the focus may not have written its value yet, and the checks below read the
    // dataset.
    ui::forms::FieldEditor::commitFocused();
    const QString note = m_memo->toPlainText();
    // On these installations only the note is stored, by a path of its own that ends here: the
    // outcome is not read and no follow-up runs.
    if (installation(m_installations.noteSupplement)) {
        resolve::ResolutionSave save(context, m_installations);
        bool stored = false;
        core::data::runShowingErrors(&context.prompt, [&] { stored = save.storeNote(note); });
        // The panel stays open after a failure. The focus goes to the memo only when the note was
        // empty, the one case recognised here.
        if (!stored) {
            if (note.isEmpty())
                m_memo->setFocus();
            return;
        }
        listMode();
        m_form.ZapniFiltrSeznamu();
        // Searched for only after the filter is back, since that reads the list again and the
        // current row may change.
        core::data::runShowingErrors(&context.prompt,
                                     [&] { r.locate(u"PorHlas"_s, {save.reportNumber()}); });
        m_form.DBEdit14Change();
        return;
    }
    resolve::ResolutionCommit commit(context, m_installations, m_marks);
    switch (commit.store(outcome(), note, m_form.changes(), m_call.confirmed)) {
    case resolve::ResolutionCommit::Result::Refused:
        // The memo is not one of the rows in m_rows, so its focus is set separately.
        if (commit.focusField() == u"Memo2"_s)
            m_memo->setFocus();
        else
            m_rows.focus(commit.focusField());
        return;
    case resolve::ResolutionCommit::Result::Declined:
    case resolve::ResolutionCommit::Result::Failed:
        return; // the panel stays open with what was chosen
    case resolve::ResolutionCommit::Result::Stored: break;
    }
    listMode();
    m_form.showSaved(commit.reportNumber());
    // Reached only after the report is stored; a refused, declined or failed save has returned
    // above without notifying or printing.
    commit.notifyAndFollowUp(m_printer);
    m_form.followAnalysisSheet(commit.reportNumber());
    m_form.DBEdit14Change();
    if (ZavritPoVyrizeni) {
        // Reset before closing, so that the next entry does not close the form as well.
        ZavritPoVyrizeni = false;
        m_form.close();
    }
}

void ResolvePanel::LMDButton5Click(bool fromMainWindow)
{
    if (!m_open)
        return;
    // A refusal leaves the entry open and unchanged, with the filter still off.
    if (!m_form.cancelEntry(tr("Chcete opravdu zrušit zápis hlášení ke stroji?", "IDS_9"),
                            fromMainWindow))
        return;
    listMode();
    m_form.ZapniFiltrSeznamu();
    if (ZavritPoVyrizeni) {
        ZavritPoVyrizeni = false;
        m_form.close();
    }
}

// Shared end of an entry. It clears the memo, so a caller that still needs the note must copy it
// first, as the save does.
void ResolvePanel::listMode()
{
    m_open = false;
    m_memo->clear();
    m_form.listView();
}

void ResolvePanel::pickType()
{
    core::data::TableDataset &r = reports(m_form.appContext());
    // Both values are read before the picker runs, because it overwrites them in the row.
    const QString before = r[u"TypHlas"_s].asString();
    const QString beforeName = r[u"NazevTypHlasLookUp"_s].asString();
    m_form.entry().RxDBComboEdit5ButtonClick();
    // Cancelling or picking the same type again records no change.
    if (r[u"TypHlas"_s].asString() == before)
        return;
    entry::ResolveChanges &changes = m_form.changes();
    changes.ZmenaTypHlas = true;
    changes.PuvTypHlas = before;
    changes.PuvNazevTypHlas = beforeName;
}

void ResolvePanel::PopupMenuVyriditPopup()
{
    const bool allowed = bulkAllowed();
    m_prepare->setEnabled(allowed);
    m_bulkItem->setEnabled(allowed);
}

// Works in two clicks: on an unfiltered list the first shows the unresolved reports only, and the
// next, now on a filtered list, turns ticking on. With rows ticked, "Vyřídit" then starts the bulk
// run.
void ResolvePanel::HromadneVyrizeniHlaseni2Click()
{
    if (!m_form.listFiltered()) {
        m_form.applyStateFilter(ReportStateFilter::State::Unresolved);
        return;
    }
    m_form.setTicking(true);
}

void ResolvePanel::HromadneVyrizeniHlaseni1Click()
{
    core::AppContext &context = m_form.appContext();
    if (!mayResolve(context)) {
        context.prompt.warning(
            tr("Nemáte přiděleno právo : Vyřizovat zapsaná hlášení ke stroji", "IDS_11") + u"\n\r"_s
            + tr("Požádejte správce programu o přidělení práva.", "IDS_12"));
        return;
    }
    ui::grid::GridSelection &ticked = m_form.SMDBGrid8()->SelectedRows();
    if (context.prompt.ask(tr("Chcete opravdu vyřídit hlášení hromadně?\n\rPočet hlášení k "
                              "vyřízení : ")
                               + QString::number(ticked.count()),
                           core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
        != core::Prompt::Answer::Yes)
        return;
    core::data::TableDataset &r = reports(context);
    QList<int> numbers;
    {
        // The views are held while the cursor walks over the ticked rows, and the current row is
        // restored before the hold ends.
        const core::data::ViewHold hold({&r});
        const core::data::Bookmark current = r.bookmark();
        // Report numbers are collected now because the filter is switched off before the run and
        // the bookmarks belong to the present list. A row that can no longer be reached is
        // skipped: five ticks with one row gone give four numbers.
        for (const core::data::Bookmark &row : ticked.bookmarks())
            if (r.gotoBookmark(row))
                numbers << r[u"PorHlas"_s].asInt();
        r.gotoBookmark(current);
    }
    m_bulk = true;
    setOutcome(Outcome::Resolved);
    m_form.VypniFiltrSeznamu();
    resolve::BulkResolve bulk(context, m_installations, m_form.rightChecks());
    // An error ends the run with finished false, but the result is still used below for the
    // position and the log; only the closing count is left out.
    bool finished = core::data::runShowingErrors(&context.prompt, [&] { bulk.run(numbers); });
    const resolve::BulkResolve::Result &result = bulk.result();
    if (finished)
        context.prompt.message(tr("Vyřízeno ") + QString::number(result.resolved) + u' '
                                   + tr("hlášení") + u'.',
                               core::Prompt::Icon::Information);
    m_bulk = false;
    // Otherwise the next click on "Vyřídit" would find the old ticks and start another bulk run.
    ticked.clear();
    m_form.SMDBGrid8()->viewport()->update();
    m_form.ZapniFiltrSeznamu();
    core::data::runShowingErrors(&context.prompt, [&] {
        // An edit left open by the run is dropped before the cursor moves.
        if (r.isEditing())
            r.cancel();
        // Goes to the report handled last. If the list does not contain it, the last row is taken,
        // and an empty list is left alone.
        if (!r.locate(u"PorHlas"_s, {result.lastHandled}) && !r.isEmpty())
            r.last();
    });
    m_form.DBEdit14Change();
    core::log::VypisLog *listing = ui::forms::dataModules(context).context().listing;
    // The log is shown after a broken-off run too, so the user can read what was recorded up to
    // that point.
    if (listing && !result.log.isEmpty()) {
        for (const QString &line : result.log)
            listing->append(line);
        listing->showModal();
    }
}

} // namespace failures
