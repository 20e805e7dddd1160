/*
 * Lets the user take over a resolved report, singly on its own tab or in bulk from ticked rows,
 * and adds menu items that revert a report's state or change its deadline. The single path opens
 * an edit on the shared report dataset, shows the tab and keeps m_open set until the save or the
 * cancel returns to the list. The rules and the storing sit in the takeover classes; the methods
 * here order the prompts, the list filter and the edit around them. The list filter must be off
 * before an edit starts, and the paths that give up turn it on again.
 */
#include "failures/forms/TakeOverPanel.h"

#include "machines/MachineRegisterDeclaration.h"
#include "machines/forms/MachineRegisterAccess.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/schema/upgrade/ParamRow.h"
#include "failures/entry/SavedReportChange.h"
#include "failures/forms/ReportCodeRow.h"
#include "failures/forms/ReportEntry.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "failures/takeover/BulkTakeOver.h"
#include "failures/takeover/DeadlineChange.h"
#include "failures/takeover/ReportRevert.h"
#include "failures/takeover/ReportTakeOver.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The one dataset the register's list also stands on: moving the cursor, editing or cancelling
// through this reference changes what the rest of the form sees, so callers put back the position
// and the edit state they disturb.
core::data::TableDataset &reports(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
}

} // namespace

// The form owns the panel as its QObject parent. The button and the grid's pop-up are looked up
// here, so the form must have made them before it constructs the panel; a missing button is
// skipped without a message. The tab's own widgets wait for the callback given to
// buildOnFirstShow.
TakeOverPanel::TakeOverPanel(TfrmHlaseni &form)
    : QObject(&form)
    , m_form(form)
{
    m_form.buildOnFirstShow(ReportTabs::TakeOver, [this](QWidget &page) { buildPage(page); });
    if (auto *button = m_form.findChild<QPushButton *>(u"btnPrevzit"_s)) {
        button->show();
        connect(button, &QPushButton::clicked, this, &TakeOverPanel::btnPrevzitClick);
        auto *menu = new QMenu(button);
        menu->setObjectName(u"PopupMenuPrevzit"_s);
        QAction *bulk = menu->addAction(tr("Hromadné převzetí hlášení"));
        bulk->setObjectName(u"Hromadnpevzethlen2"_s);
        connect(bulk, &QAction::triggered, this, &TakeOverPanel::Hromadnpevzethlen2Click);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal gives the position in the button's own coordinates, while popup expects
        // screen coordinates.
        connect(button, &QWidget::customContextMenuRequested, this,
                [menu, button](const QPoint &at) { menu->popup(button->mapToGlobal(at)); });
    }
    buildReverts();
}

TakeOverPanel::~TakeOverPanel() = default;

// Asks the form for the page first, because m_comment is set only in buildPage; without that call
// the pointer could still be null.
QPlainTextEdit *TakeOverPanel::comment() const
{
    m_form.page(ReportTabs::TakeOver);
    return m_comment;
}

ui::forms::FieldEditor *TakeOverPanel::editorOf(const QString &field) const
{
    m_form.page(ReportTabs::TakeOver);
    return m_rows.editor(field);
}

// Fills the page with the report's fields above and the take-over note with its buttons below. The
// editors are registered in m_rows, which later refreshes them and puts the focus on a field the
// check refuses.
void TakeOverPanel::buildPage(QWidget &on)
{
    QWidget *page = &on;
    ReportEntry &entry = m_form.entry();
    m_reportBox = new QGroupBox(tr("Hlášení"), page);
    m_reportBox->setObjectName(u"GroupBox5"_s);
    auto *about = new QFormLayout(m_reportBox);
    const auto row = [&](const QString &caption, const QString &field, const QString &editName,
                         std::function<void()> pick) {
        about->addRow(caption, m_rows.add(m_reportBox, field, editName, std::move(pick)));
    };
    row(tr("Evid.č."), u"EvidCislo"_s, u"DBEdit60"_s, {});
    row(tr("Typ hlášení"), u"TypHlas"_s, u"DBEdit61"_s, {});
    row(tr("Typ řešení"), u"TypRes"_s, u"DBEdit62"_s, {});
    const char *levels[] = {"RxDBComboEdit31", "RxDBComboEdit32", "RxDBComboEdit33",
                            "RxDBComboEdit34"};
    // Levels count from 1 but the name array from 0: level 3 gives the field RozbTyp3 and the edit
    // name levels[2], RxDBComboEdit33. The lambda outlives this method; it may hold entry by
    // reference because that refers to the form's object, not to a local copy, while level has to
    // be copied.
    for (int level = 1; level <= 4; ++level)
        row(tr("Rozb.typ%1").arg(level), u"RozbTyp%1"_s.arg(level),
            QString::fromLatin1(levels[level - 1]),
            [&entry, level] { entry.analysisTypeClick(level); });
    row(tr("Zkratka"), u"ZkratkaHlas"_s, u"DBEdit63"_s, {});
    row(tr("Rozjezd"), u"Rozjezd"_s, u"cxDBDateEdit12"_s, {});
    m_text = new QPlainTextEdit(m_reportBox);
    m_text->setObjectName(u"Memo5"_s);
    m_text->setReadOnly(true);
    about->addRow(tr("Popis"), m_text);
    page->layout()->addWidget(m_reportBox);

    auto *box = new QGroupBox(tr("Převzetí"), page);
    box->setObjectName(u"GroupBox6"_s);
    auto *lines = new QVBoxLayout(box);
    m_comment = new QPlainTextEdit(box);
    m_comment->setObjectName(u"Memo4"_s);
    lines->addWidget(m_comment);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(tr("Uložit"), box);
    save->setObjectName(u"LMDButton8"_s);
    auto *cancel = new QPushButton(tr("Zrušit zápis"), box);
    cancel->setObjectName(u"LMDButton9"_s);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addStretch();
    lines->addLayout(buttons);
    page->layout()->addWidget(box);
    connect(save, &QPushButton::clicked, this, &TakeOverPanel::LMDButton8Click);
    // clicked carries a bool for the checked state, which would land in fromMainWindow if the slot
    // were connected directly; the lambda passes a plain false.
    connect(cancel, &QPushButton::clicked, this, [this] { LMDButton9Click(false); });
}

// Adds to the grid's existing pop-up, so without one neither the reverts nor the deadline change
// are offered.
void TakeOverPanel::buildReverts()
{
    QMenu *popup = m_form.SMDBGrid8()->popupMenu();
    if (!popup)
        return;
    using Step = takeover::ReportRevert::Step;
    popup->addSeparator();
    QList<std::pair<QAction *, Step>> items;
    // QT_TR_NOOP only marks the captions for the translation tools; the translation happens at
    // tr(caption) below. The step travels to revert as an int and is cast back there.
    for (const auto &[name, caption, step] :
         {std::tuple{"ZpetPrevzateNaVyrizene",
                     QT_TR_NOOP("Nastavit zpět Převzaté hlášení na Vyřízené"),
                     Step::TakenOverToResolved},
          std::tuple{"ZpetVyrizeneNaOdsunute",
                     QT_TR_NOOP("Nastavit zpět Vyřízené hlášení na Odsunuté"),
                     Step::ResolvedToPostponed},
          std::tuple{"ZpetOdsunuteNaNove", QT_TR_NOOP("Nastavit zpět Odsunuté hlášení na Nové"),
                     Step::PostponedToNew}}) {
        QAction *item = popup->addAction(tr(caption));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, step] { revert(int(step)); });
        items.append({item, step});
    }
    QAction *deadline = popup->addAction(tr("Změna údaje \"Vyřešit do\""));
    deadline->setObjectName(u"ZmenaVyresitDo"_s);
    connect(deadline, &QAction::triggered, this, &TakeOverPanel::ZmenaVyresitDoClick);
    // The items are switched each time the menu opens, since the current report and its state
    // change between openings. The handlers test the state again themselves, so they don't depend
    // on this having run.
    connect(popup, &QMenu::aboutToShow, this, [this, items, deadline] {
        const takeover::ReportRevert reverts(m_form.appContext());
        const core::data::TableDataset &r = reports(m_form.appContext());
        const bool idle = !m_open && r.isActive() && !r.isEmpty() && !r.isEditing();
        for (const auto &[item, step] : items)
            item->setEnabled(idle && reverts.applies(step));
        deadline->setEnabled(idle);
    });
}

void TakeOverPanel::ZmenaVyresitDoClick()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = reports(context);
    if (m_open || !r.isActive() || r.isEmpty() || r.isEditing())
        return;
    if (!takeover::ReportRevert(context).allowed()) {
        context.prompt.warning(tr("Nemáte právo vrátit zpět hlášení!", "IDS_52") + u'\n'
                               + tr("Požádejte správce o přidělení!", "IDS_53"));
        return;
    }
    if (context.prompt.ask(tr("Chcete opravdu změnit údaj \"Vyřešit do\" ?", "IDS_409"))
        != core::Prompt::Answer::Yes)
        return;
    takeover::DeadlineChange change(context);
    const QString previous = change.current(u"-"_s);
    // An empty deadline offers the present time as the starting text; otherwise the stored one is
    // offered. previous is kept apart from it, because the change is handed the old value and not
    // the suggestion.
    const QString initial = r[u"VyresitDo"_s].isNull()
        ? entry::SavedReportChange::dateTimeText(context.clock.now())
        : previous;
    const std::optional<QString> typed = context.prompt.input(
        tr("Zadejte datum"), tr("Nové datum \"Vyřešit do\": ", "IDS_410"), initial);
    if (!typed)
        return;
    // Today's date goes in along with the typed text. A text that can't be read ends here with a
    // warning, before anything is written.
    const std::optional<QDateTime> deadline =
        takeover::DeadlineChange::read(*typed, context.clock.now().date());
    if (!deadline) {
        context.prompt.warning(
            tr("'%1' není platné datum a čas; \"Vyřešit do\" zůstává.").arg(*typed));
        return;
    }
    if (core::data::runShowingErrors(&context.prompt, [&] { change.change(*deadline, previous); }))
        context.prompt.message(u"OK"_s, core::Prompt::Icon::Information);
}

// Runs one step back in the report's state: the state is tested first, then the right, then the
// reason is asked for, and only then is anything changed.
void TakeOverPanel::revert(int step)
{
    core::AppContext &context = m_form.appContext();
    const auto which = takeover::ReportRevert::Step(step);
    takeover::ReportRevert reverts(context);
    if (m_open || reports(context).isEditing() || !reverts.applies(which))
        return;
    if (!reverts.allowed()) {
        context.prompt.warning(tr("Nemáte právo vrátit zpět hlášení!", "IDS_52") + u'\n'
                               + tr("Požádejte správce o přidělení!", "IDS_53"));
        return;
    }
    // The reason before the edit: no dialog while the report is held.
    const QString reason =
        context.prompt.input(tr("Prosím zapište důvody a popis změn."), QString())
            .value_or(QString());
    // Two different outcomes: an error is shown by runShowingErrors and ends the method, while
    // read turning false means the revert went through but who postponed the report and when could
    // not be read, so the user gets a warning and still the success message.
    bool read = true;
    if (!core::data::runShowingErrors(&context.prompt,
                                      [&] { read = reverts.revert(which, reason); }))
        return;
    m_form.DBEdit14Change();
    if (!read)
        context.prompt.warning(
            tr("Kdo a kdy odsunul se ze záznamu nepodařilo přečíst; zůstávají beze změny."));
    context.prompt.message(tr("Vrácení proběhlo OK.", "IDS_51"), core::Prompt::Icon::Information);
}

// Tells whether the logged-in role holds the right PrevzitHlas, loading the rights at each call.
// It shows the warning itself, so callers just return on false.
bool TakeOverPanel::mayTakeOver() const
{
    core::AppContext &context = m_form.appContext();
    if (core::login::RoleRights::load(context.connection, tdm(context).loggedUserRole())
            .right(u"PrevzitHlas"_s))
        return true;
    context.prompt.warning(
        tr("Nemáte přiděleno právo : Přebírat vyřízená zapsaná hlášení ke stroji", "IDS_23")
        + u"\n\r"_s + tr("Požádejte správce programu o přidělení práva.", "IDS_12"));
    return false;
}

// Starts a take-over. With ticked rows, say 3, it hands over to the bulk method; with none it
// opens the current report for editing. It does nothing while an entry is open, the dataset is
// being edited or there is no report.
void TakeOverPanel::btnPrevzitClick()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = reports(context);
    if (m_open || r.isEditing() || !r.isActive() || r.isEmpty())
        return;
    // Stands before the right test below because the bulk method calls mayTakeOver itself; testing
    // first would show a refused user the same warning twice.
    if (m_form.SMDBGrid8()->SelectedRows().count() > 0) {
        Hromadnpevzethlen1Click();
        return;
    }
    if (!mayTakeOver() || !m_form.KontrolaPravaHlaseni2(r[u"PorHlas"_s].asInt()))
        return;
    // The filter goes before the edit, which reading the list again would end.
    m_form.VypniFiltrSeznamu();
    // Edited as stored now: another workstation may have taken it over.
    if (!core::data::runShowingErrors(&context.prompt, [&] { r.edit(); })) {
        // The edit didn't start, so the filter switched off just above is put back before leaving.
        m_form.ZapniFiltrSeznamu();
        return;
    }
    // Tested after edit() so that it judges the record as the edit read it, not as the list showed
    // it.
    if (!takeover::ReportTakeOver::mayStart(r)) {
        // Read before cancel() and kept for the choice of message: true says the report is already
        // taken over, false that it isn't resolved. The edit is given up before the warning, so
        // the report isn't held while the dialog waits.
        const bool taken = r[u"Prevzato"_s].asBool();
        r.cancel();
        m_form.ZapniFiltrSeznamu();
        context.prompt.warning(taken ? tr("Hlášení je již převzaté.")
                                     : tr("Hlášení není vyřízené."));
        m_form.DBEdit14Change();
        return;
    }
    m_open = true;

    // Has to come before the title and texts are filled: m_reportBox, m_text and m_comment are
    // used below without a null test and exist only once buildPage has run.
    m_form.entryView(ReportTabs::TakeOver);
    if (auto *button = m_form.findChild<QPushButton *>(u"btnPrevzit"_s))
        button->setEnabled(false);

    entry::ResolveChanges &changes = m_form.changes();
    // The flags belong to the form and are shared with its other entries, so they are cleared for
    // this one. The loop variable must be a reference, or only copies would be reset.
    for (bool &changed : changes.ZmenaRozbTyp)
        changed = false;
    // Where the parameter is on, the present time replaces whatever Rozjezd held. It is set in the
    // open edit, so cancelling the entry drops it.
    if (core::schema::ParamRow(context.connection).value(u"JePrevzetiRozjezd"_s).toBool())
        r[u"Rozjezd"_s].setValue(context.clock.now());

    // Kdo holds the user name; the full name for the title is looked up in Uis. Report 412 gets a
    // title of the form [412], the time it was written, then the author in brackets.
    const QString author =
        context.connection
            .scalar(u"SELECT CELEJMENO FROM Uis WHERE JMENOUIS = ?"_s, {r[u"Kdo"_s].asString()})
            .toString();
    m_reportBox->setTitle(u'[' + QString::number(r[u"PorHlas"_s].asInt()) + u"] "_s
                          + entry::SavedReportChange::dateTimeText(r[u"Kdy"_s].asDateTime())
                          + u" ("_s + author + u')');
    m_text->setPlainText(r[u"Popis"_s].asString());
    m_comment->clear();
    m_rows.refresh();
}

// Saves the take-over: check, confirmation, store, return to the list, then notifications and
// follow-ups. A failed check or a refused confirmation leaves the entry open with the user's
// input.
void TakeOverPanel::LMDButton8Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = reports(context);
    if (!m_open || !r.isEditing())
        return;
    // Writes the editor that still has the focus into the dataset; otherwise the check and the
    // store could miss the last typed value.
    ui::forms::FieldEditor::commitFocused();
    takeover::ReportTakeOver takeOver(context);
    if (!takeOver.check(m_marks)) {
        m_rows.focus(takeOver.focusField());
        return;
    }
    if (context.prompt.ask(tr("Chcete opravdu převzít vyřízené hlášení ke stroji?", "IDS_22"),
                           core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
        != core::Prompt::Answer::Yes)
        return;
    const QString comment = m_comment->toPlainText();
    if (!core::data::runShowingErrors(&context.prompt, [&] { takeOver.store(comment); })) {
        // After an error with the edit still open the user stays on the page and can try again. If
        // the edit has ended, the page would have nothing behind it, so the panel goes back to the
        // list.
        if (!r.isEditing())
            listMode(); // taken over elsewhere meanwhile: nothing left to save
        return;
    }
    // Back on the list, which may be read again filtered and unfiltered
    // before it stands on the report: counted once, as it ends.
    m_form.countOnceAfter([&] {
        listMode();
        m_form.showSaved(takeOver.reportNumber());
    });
    // Reached only after a successful store, so nobody is told of a take-over that failed.
    takeOver.notify();
    m_form.followAnalysisSheet(takeOver.reportNumber());
    m_form.DBEdit14Change();
    if (startedFromMachineCard(takeOver.reportNumber()))
        m_form.close();
}

// True only when the machine card's report list stands on this very report and the card is visible
// with its report tab in front; the caller then closes the register. It also refreshes that list,
// so it is more than a query.
bool TakeOverPanel::startedFromMachineCard(int porHlas) const
{
    // The machine card's "Hlášení" standing on the report: its list is read
    // again and the user goes back to it.
    core::data::TableDataset &machineReports =
        ui::forms::dataModules(m_form.appContext()).get<core::modules::TDMdiag>().fftHlaseni;
    if (!machineReports.isActive() || machineReports.isEmpty()
        || machineReports[u"PorHlas"_s].asInt() != porHlas)
        return false;
    machines::MachineRegisterAccess *machineRegister =
        machines::MachineRegisterAccess::of(m_form.appContext());
    // Stays null when there is no machine register or its window is of another type; the test
    // below treats both as not started from the card.
    auto *card = machineRegister
        ? qobject_cast<ui::forms::RegisterWindow *>(&machineRegister->registerWindow())
        : nullptr;
    if (!card || !card->isVisible() || !card->tabs()->currentWidget()
        || card->tabs()->currentWidget()->objectName() != machines::MachineTabs::Reports)
        return false;
    // The refresh can move the cursor, so the report is looked up again. An error here is shown
    // but doesn't change the answer, as the take-over is already stored.
    core::data::runShowingErrors(&m_form.appContext().prompt, [&] {
        machineReports.refresh();
        machineReports.locate(u"PorHlas"_s, {porHlas});
    });
    return true;
}

// Leaves the entry without saving. When cancelEntry returns false the entry stays open; otherwise
// the filter switched off by btnPrevzitClick comes back on.
void TakeOverPanel::LMDButton9Click(bool fromMainWindow)
{
    if (!m_open)
        return;
    if (!m_form.cancelEntry(tr("Chcete opravdu zrušit zápis převzetí hlášení ke stroji?", "IDS_21"),
                            fromMainWindow))
        return;
    listMode();
    m_form.ZapniFiltrSeznamu();
    m_form.DBEdit14Change();
}

// Shared end of save and cancel. It leaves the list filter alone, so each caller has to see to it.
void TakeOverPanel::listMode()
{
    m_open = false;
    m_comment->clear();
    m_form.listView();
}

// Only turns on ticking in the list. The bulk take-over itself starts when the user then clicks
// the main button with rows ticked.
void TakeOverPanel::Hromadnpevzethlen2Click()
{
    m_form.setTicking(true);
}

// Takes over the ticked reports. Only the general right is tested here; the form's right checks go
// to BulkTakeOver along with the report numbers.
void TakeOverPanel::Hromadnpevzethlen1Click()
{
    core::AppContext &context = m_form.appContext();
    if (!mayTakeOver())
        return;
    ui::grid::GridSelection &ticked = m_form.SMDBGrid8()->SelectedRows();
    if (context.prompt.ask(tr("Chcete opravdu převzít hlášení hromadně?", "IDS_406") + u'\n'
                               + tr("Počet hlášení k převzetí : ", "IDS_407")
                               + QString::number(ticked.count()),
                           core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
        != core::Prompt::Answer::Yes)
        return;
    core::data::TableDataset &r = reports(context);
    // Bookmarks are turned into report numbers before the filter goes off, since reading the list
    // again could leave them pointing nowhere. A row that can't be reached is left out: with 5
    // ticked and 1 gone, the question says 5 and the run gets 4.
    QList<int> numbers;
    {
        // Holds the views while the cursor walks the ticked rows. The block ends the hold only
        // after the cursor is back on the row it started from.
        const core::data::ViewHold hold({&r});
        const core::data::Bookmark current = r.bookmark();
        for (const core::data::Bookmark &row : ticked.bookmarks())
            if (r.gotoBookmark(row))
                numbers << r[u"PorHlas"_s].asInt();
        r.gotoBookmark(current);
    }
    m_form.VypniFiltrSeznamu();
    takeover::BulkTakeOver bulk(context, m_form.rightChecks());
    const bool finished =
        core::data::runShowingErrors(&context.prompt, [&] { bulk.run(numbers, m_marks); });
    // Read whether or not the run finished, because the list is placed on the last handled report
    // in both cases; the count is announced only after a full run.
    const int count = bulk.result().takenOver;
    const int last = bulk.result().lastHandled;
    if (finished)
        context.prompt.message(tr("Převzato ") + QString::number(count) + u' ' + tr("hlášení")
                                   + u'.',
                               core::Prompt::Icon::Information);
    ticked.clear();
    m_form.SMDBGrid8()->viewport()->update();
    m_form.ZapniFiltrSeznamu();
    core::data::runShowingErrors(&context.prompt, [&] {
        // A run broken off by an error may leave the dataset in edit, which must end before the
        // cursor is moved.
        if (r.isEditing())
            r.cancel();
        // locate runs first and moves the cursor when it finds the report. If it doesn't, for
        // instance because the filter now hides it, the list goes to its last row, unless it is
        // empty.
        if (!r.locate(u"PorHlas"_s, {last}) && !r.isEmpty())
            r.last();
    });
    m_form.DBEdit14Change();
}

} // namespace failures
