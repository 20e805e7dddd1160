/*
 * Runs a shop terminal on which a worker logs in by a scanned code, then starts or ends an
 * operation. One tab is shown at a time: showLogin(), showStart() and showEnd() switch between
 * them, and the step returned by the session's login decides which comes next. Database work goes
 * through m_session inside runShowingErrors, so a failure is shown and the handler stops or
 * carries on by its result. Ending takes two stages: a handler fixes the end time in m_end, then
 * recordOutput() writes it with the piece counts for the operation kept in m_running. Completed
 * starts, ends and cancellations lead back to the login page.
 */
#include "jobs/capacity/forms/TfrmRezimDornfeld.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/login/LoginJournal.h"
#include "ui/forms/ScreenServices.h"

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace jobs::capacity::forms {

namespace {

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// Text for questions and warnings, on a 24-hour clock and cut to the minute: 14:05:59 reads as
// 14:05.
QString moment(const QDateTime &at)
{
    return at.toString(u"dd.MM.yyyy hh:mm"_s);
}

} // namespace

// The three pages are built before showLogin(), which touches widgets created by buildLogin(). The
// session is moved in, so the dialog holds its own for as long as it lives.
TfrmRezimDornfeld::TfrmRezimDornfeld(core::AppContext &context, TerminalSession session,
                                     QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_session(std::move(session))
{
    setObjectName(u"TfrmRezimDornfeld"_s);
    setWindowTitle(tr("Pořizování výkonů nástrojařů"));
    setWindowState(Qt::WindowMaximized);
    PrihlPracovnik = new QLabel(this);
    PrihlPracovnik->setObjectName(u"PrihlPracovnik"_s);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    // The order of the three addTab calls is fixed: the show methods address the pages by index, 0
    // for login, 1 for start and 2 for end.
    PageControl1->addTab(buildLogin(), tr("Přihlášení"));
    PageControl1->addTab(buildStart(), tr("Zahájení operace"));
    PageControl1->addTab(buildEnd(), tr("Ukončení operace"));
    LogSnimace = new QPlainTextEdit(this);
    LogSnimace->setObjectName(u"LogSnimace"_s);
    LogSnimace->setReadOnly(true);
    LogSnimace->setPlainText(tr("Log snímače:"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PrihlPracovnik);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(LogSnimace);
    showLogin();
}

// The single source of the current time in this dialog, so an injected clock governs starts, ends
// and prefilled fields alike.
QDateTime TfrmRezimDornfeld::now() const
{
    return m_context.clock.now();
}

void TfrmRezimDornfeld::log(const QString &line)
{
    LogSnimace->appendPlainText(line);
}

// Creates the page together with the member widgets that showLogin() and scanLogin() use later.
// The page's parent changes to the tab widget when it is added there.
QWidget *TfrmRezimDornfeld::buildLogin()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabPrihlaseni"_s);
    auto *hint = new QLabel(tr("sejměte přihlašovací QR kód"), page);
    hint->setObjectName(u"cxLabel1"_s);
    MemoSnimac = new QLineEdit(page);
    MemoSnimac->setObjectName(u"MemoSnimac"_s);
    // Enter at the end of the input triggers the login. text() returns a copy, so scanLogin() can
    // clear the field and still use the code.
    connect(MemoSnimac, &QLineEdit::returnPressed, this, [this] { scanLogin(MemoSnimac->text()); });
    Stroj = new QLabel(page);
    Stroj->setObjectName(u"Stroj"_s);
    Operace = new QLabel(page);
    Operace->setObjectName(u"Operace"_s);
    Pracovnik = new QLabel(page);
    Pracovnik->setObjectName(u"Pracovnik"_s);
    lChyba = new QLabel(page);
    lChyba->setObjectName(u"lChyba"_s);
    lChyba->setStyleSheet(u"color: red;"_s);
    gpOperace = new QGroupBox(tr("Výberte operaci, která je opravdu v běhu"), page);
    gpOperace->setObjectName(u"gpOperace"_s);
    SMDBGrid6 = new QListWidget(gpOperace);
    SMDBGrid6->setObjectName(u"SMDBGrid6"_s);
    // A double click and the button share one handler. The clicked item is not passed on;
    // chooseRunning() reads the current row instead.
    connect(SMDBGrid6, &QListWidget::itemDoubleClicked, this, &TfrmRezimDornfeld::chooseRunning);
    QPushButton *choose = button(u"LMDButton8"_s, tr("VYBRAT"), gpOperace);
    connect(choose, &QPushButton::clicked, this, &TfrmRezimDornfeld::chooseRunning);
    QPushButton *back = button(u"LMDButton16"_s, tr("Zpět"), gpOperace);
    // Going back only hides the list: no operation is ended, and the field gets the focus for
    // another scan.
    connect(back, &QPushButton::clicked, this, [this] {
        gpOperace->hide();
        MemoSnimac->setFocus();
    });
    auto *groupLayout = new QVBoxLayout(gpOperace);
    groupLayout->addWidget(SMDBGrid6);
    auto *groupButtons = new QHBoxLayout;
    groupButtons->addWidget(choose);
    groupButtons->addWidget(back);
    groupLayout->addLayout(groupButtons);
    auto *layout = new QVBoxLayout(page);
    // The order in this list is the order on the page from top to bottom.
    for (QWidget *w : std::initializer_list<QWidget *>{hint, MemoSnimac, Stroj, Operace, Pracovnik,
                                                       lChyba, gpOperace})
        layout->addWidget(w);
    layout->addStretch();
    return page;
}

// The start buttons made here stay hidden until a scanned traveller may be started; showStart()
// hides them and scanTraveller() reveals them.
QWidget *TfrmRezimDornfeld::buildStart()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabZahajeniOperace"_s);
    auto *hint = new QLabel(tr("sejměte QR kód z průvodky"), page);
    hint->setObjectName(u"cxLabel2"_s);
    MemoSnimacZahajit = new QLineEdit(page);
    MemoSnimacZahajit->setObjectName(u"MemoSnimacZahajit"_s);
    // As on the login page, the copy returned by text() survives the clearing of the field.
    connect(MemoSnimacZahajit, &QLineEdit::returnPressed, this,
            [this] { scanTraveller(MemoSnimacZahajit->text()); });
    MemoZahajeni = new QPlainTextEdit(page);
    MemoZahajeni->setObjectName(u"MemoZahajeni"_s);
    MemoZahajeni->setReadOnly(true);
    lChybaStart = new QLabel(page);
    lChybaStart->setObjectName(u"lChybaStart"_s);
    lChybaStart->setStyleSheet(u"color: red;"_s);
    btnStartNow = button(u"btnStartNow"_s, tr("Zahájit operaci v aktuálním čase"), page);
    connect(btnStartNow, &QPushButton::clicked, this, &TfrmRezimDornfeld::startNow);
    btnStartSmena = button(u"btnStartSmena"_s, tr("Zahájit operaci startem směny "), page);
    connect(btnStartSmena, &QPushButton::clicked, this, &TfrmRezimDornfeld::startAtShift);
    btnStartCas = button(u"btnStartCas"_s, tr("Zahájit operaci v ručně zadaném čase"), page);
    PanelCasStart = new QGroupBox(tr("Zadejte datum a čas"), page);
    PanelCasStart->setObjectName(u"PanelCasStart"_s);
    edCasStart = new QDateTimeEdit(PanelCasStart);
    edCasStart->setObjectName(u"edCasStart"_s);
    QPushButton *ok = button(u"LMDButton1"_s, tr("OK"), PanelCasStart);
    connect(ok, &QPushButton::clicked, this, &TfrmRezimDornfeld::startAtEntered);
    auto *panelLayout = new QHBoxLayout(PanelCasStart);
    panelLayout->addWidget(edCasStart);
    panelLayout->addWidget(ok);
    // The field is set to the current time whenever the panel is opened, so a value typed earlier
    // does not come back.
    connect(btnStartCas, &QPushButton::clicked, this, [this] {
        edCasStart->setDateTime(now());
        PanelCasStart->show();
    });
    QPushButton *end = button(u"btnStartKonec"_s, tr("KONEC"), page);
    // Leaving this way starts nothing; it only returns to the login page.
    connect(end, &QPushButton::clicked, this, &TfrmRezimDornfeld::showLogin);
    auto *layout = new QVBoxLayout(page);
    for (QWidget *w : std::initializer_list<QWidget *>{hint, MemoSnimacZahajit, MemoZahajeni,
                                                       lChybaStart, btnStartNow, btnStartSmena,
                                                       btnStartCas, PanelCasStart, end})
        layout->addWidget(w);
    return page;
}

// The three ending buttons only settle the end time; the OK button in PanelKusy is the one that
// writes the record.
QWidget *TfrmRezimDornfeld::buildEnd()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabUkonceniOperace"_s);
    MemoUkonceni = new QPlainTextEdit(page);
    MemoUkonceni->setObjectName(u"MemoUkonceni"_s);
    MemoUkonceni->setReadOnly(true);
    QPushButton *nowButton = button(u"btnKonecNow"_s, tr("Ukončit operaci v aktuálním čase"), page);
    connect(nowButton, &QPushButton::clicked, this, &TfrmRezimDornfeld::endNow);
    QPushButton *shift = button(u"btnKonecSmena"_s, tr("Ukončit operaci koncem směny "), page);
    connect(shift, &QPushButton::clicked, this, &TfrmRezimDornfeld::endAtShift);
    QPushButton *entered =
        button(u"btnKonecCas"_s, tr("Ukončit operaci v ručně zadaném čase"), page);
    PanelCasKonec = new QGroupBox(tr("Zadejte datum a čas"), page);
    PanelCasKonec->setObjectName(u"PanelCasKonec"_s);
    edCasKonec = new QDateTimeEdit(PanelCasKonec);
    edCasKonec->setObjectName(u"edCasKonec"_s);
    QPushButton *ok = button(u"LMDButton2"_s, tr("OK"), PanelCasKonec);
    connect(ok, &QPushButton::clicked, this, &TfrmRezimDornfeld::endAtEntered);
    auto *timeLayout = new QHBoxLayout(PanelCasKonec);
    timeLayout->addWidget(edCasKonec);
    timeLayout->addWidget(ok);
    // Prefilled with the present, so the worker only corrects the time backwards or forwards from
    // now.
    connect(entered, &QPushButton::clicked, this, [this] {
        edCasKonec->setDateTime(now());
        PanelCasKonec->show();
    });
    PanelKusy = new QGroupBox(tr("Vyplňte"), page);
    PanelKusy->setObjectName(u"PanelKusy"_s);
    cxPocetKs = new QDoubleSpinBox(PanelKusy);
    cxPocetKs->setObjectName(u"cxPocetKs"_s);
    cxZmetky = new QDoubleSpinBox(PanelKusy);
    cxZmetky->setObjectName(u"cxZmetky"_s);
    // Without this range a QDoubleSpinBox stops at 99.99 and larger counts could not be entered.
    // Zero is the floor, so negative counts are impossible.
    for (QDoubleSpinBox *box : {cxPocetKs, cxZmetky})
        box->setRange(0, 999999);
    QPushButton *record = button(u"LMDButton3"_s, tr("OK"), PanelKusy);
    connect(record, &QPushButton::clicked, this, &TfrmRezimDornfeld::recordOutput);
    auto *pieces = new QFormLayout(PanelKusy);
    pieces->addRow(tr("Počet ks"), cxPocetKs);
    pieces->addRow(tr("Zmetky"), cxZmetky);
    pieces->addRow(record);
    QPushButton *cancel = button(u"btnZrusStartOperace"_s, QString(), page);
    cancel->setText(u"X"_s);
    cancel->setToolTip(tr("Zrušení odstartované operace (Pozor!!)!"));
    // Connected to a handler that asks twice, since the button sits among the ordinary ones.
    connect(cancel, &QPushButton::clicked, this, &TfrmRezimDornfeld::cancelStart);
    QPushButton *end = button(u"btnKonecKonec"_s, tr("KONEC"), page);
    connect(end, &QPushButton::clicked, this, &TfrmRezimDornfeld::showLogin);
    auto *layout = new QVBoxLayout(page);
    for (QWidget *w : std::initializer_list<QWidget *>{MemoUkonceni, nowButton, shift, entered,
                                                       PanelCasKonec, PanelKusy, cancel, end})
        layout->addWidget(w);
    return page;
}

// Also the common way back after a finished step. PrihlPracovnik is not cleared, so the name from
// the last successful login stays on top until another replaces it.
void TfrmRezimDornfeld::showLogin()
{
    // The other tabs are hidden and not just left, so the worker cannot reach a page without going
    // through the scan that leads to it.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i == 0);
    PageControl1->setCurrentIndex(0);
    lChyba->clear();
    lChyba->hide();
    // The style is reset with the text; otherwise red from a refused scan would colour the next
    // worker's labels.
    for (QLabel *label : {Stroj, Operace, Pracovnik}) {
        label->clear();
        label->setStyleSheet({});
    }
    gpOperace->hide();
    MemoSnimac->clear();
    // A scanner that types like a keyboard needs the focus here, or its input would land
    // elsewhere.
    MemoSnimac->setFocus();
}

// Opens the page without a traveller. Hiding the buttons is more than looks: scanTraveller() takes
// a visible btnStartNow to mean that one has already been accepted.
void TfrmRezimDornfeld::showStart()
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i == 1);
    PageControl1->setCurrentIndex(1);
    MemoZahajeni->clear();
    lChybaStart->clear();
    for (QWidget *w :
         std::initializer_list<QWidget *>{btnStartNow, btnStartSmena, btnStartCas, PanelCasStart})
        w->hide();
    MemoSnimacZahajit->clear();
    MemoSnimacZahajit->setFocus();
}

// Keeps a copy of the operation in m_running before anything else; the shift end, the check of an
// entered time, the recording and the cancelling all work on that copy.
void TfrmRezimDornfeld::showEnd(const TerminalSession::Combination &running)
{
    m_running = running;
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i == 2);
    PageControl1->setCurrentIndex(2);
    // If the summary cannot be read, the error is shown and the page still opens, as m_running is
    // already set.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        MemoUkonceni->setPlainText(m_session.runningSummary(running).join(u'\n'));
    });
    // Both panels start closed, so the pieces cannot be confirmed before an end time has been
    // chosen on this visit.
    PanelCasKonec->hide();
    PanelKusy->hide();
}

// Passes the code to the session, shows what was recognised and moves on to the step the session
// returns. An error keeps the worker on the login page.
void TfrmRezimDornfeld::scanLogin(const QString &code)
{
    log(tr("Přihlášení: ") + code.trimmed());
    // Emptied before the login is tried, so the next scan does not get appended to this one even
    // when the login fails.
    MemoSnimac->clear();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const TerminalSession::Login login = m_session.login(code);
        // The labels are filled before the error is looked at, so the worker sees which part of
        // the code was read and how.
        Operace->setText(TerminalSession::labelled(login.scanned.type, login.typeName));
        Stroj->setText(TerminalSession::labelled(login.scanned.machine, login.machineName));
        Pracovnik->setText(
            TerminalSession::labelled(QString::number(login.scanned.worker), login.workerName));
        if (!login.error.isEmpty()) {
            // With neither a type nor a worker read there is nothing worth showing, and the labels
            // would otherwise present a worker number 0.
            if (login.scanned.type.isEmpty() && login.scanned.worker == 0)
                for (QLabel *label : {Stroj, Operace, Pracovnik})
                    label->clear();
            const auto mark = [](QLabel *label, bool known) {
                label->setStyleSheet(known ? QString() : u"color: red;"_s);
            };
            // Only an invalid scan colours the unknown parts red. If the type and worker are known
            // but the machine is not, only Stroj turns red. Other errors appear just as text in
            // lChyba.
            if (login.step == TerminalSession::Step::Login && !login.scanned.valid) {
                mark(Operace, login.typeKnown);
                mark(Stroj, login.machineKnown);
                mark(Pracovnik, login.workerKnown);
            }
            lChyba->setText(login.error);
            lChyba->show();
            return;
        }
        lChyba->hide();
        // Reached only without an error, so a refused scan does not change the name shown as
        // logged in.
        PrihlPracovnik->setText(Pracovnik->text());
        switch (login.step) {
        case TerminalSession::Step::Choose:
            // The list rows are added in the order of m_choices, and chooseRunning() uses the row
            // number as an index into it. Sorting or filtering one without the other would pick
            // the wrong operation.
            m_choices = login.choices;
            SMDBGrid6->clear();
            for (const TerminalSession::Combination &c : m_choices)
                SMDBGrid6->addItem(c.type + u"  "_s + QString::number(c.worker) + u"  "_s
                                   + c.machine + u"  "_s + QString::number(c.job) + u"  "_s
                                   + c.drawing);
            {
                // On the scanned combination, else on the first of its type.
                const auto isScanned = [&](const TerminalSession::Combination &c) {
                    return c.type == login.scanned.type && c.machine == login.scanned.machine;
                };
                const auto ofType = [&](const TerminalSession::Combination &c) {
                    return c.type == login.scanned.type;
                };
                // Say type A on machine 2 was scanned and the choices are B on 1, A on 1, A on 2:
                // row 2 is selected. Without the last one it is row 1, the first of type A, and
                // with no A at all it is row 0.
                auto at = std::find_if(m_choices.begin(), m_choices.end(), isScanned);
                if (at == m_choices.end())
                    at = std::find_if(m_choices.begin(), m_choices.end(), ofType);
                SMDBGrid6->setCurrentRow(
                    at == m_choices.end() ? 0 : int(std::distance(m_choices.begin(), at)));
            }
            // The message comes before the list is shown, so the worker learns why a choice is
            // needed.
            m_context.prompt.message(tr("Odstartováno více operací!") + u"\n\r"_s
                                     + tr("Výberte operaci, která je opravdu v běhu."));
            gpOperace->show();
            SMDBGrid6->setFocus();
            break;
        case TerminalSession::Step::End: showEnd(login.running); break;
        case TerminalSession::Step::Start: showStart(); break;
        case TerminalSession::Step::Login: break;
        }
    });
}

// Looks up the scanned traveller, shows its summary and offers the start buttons only if the
// session says it can be started.
void TfrmRezimDornfeld::scanTraveller(const QString &code)
{
    // Once a traveller is accepted, further scans are ignored, so the operation about to be
    // started cannot change under the worker. After a refused one the buttons stay hidden and
    // another scan is taken.
    if (btnStartNow->isVisible())
        return;
    log(tr("Průvodka: ") + code.trimmed());
    MemoSnimacZahajit->clear();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const TerminalSession::Traveller traveller = m_session.traveller(code);
        MemoZahajeni->setPlainText(traveller.summary.join(u'\n'));
        // Set on success too, when an empty text removes the error left by an earlier scan.
        lChybaStart->setText(traveller.error);
        for (QPushButton *b : {btnStartNow, btnStartSmena, btnStartCas})
            b->setVisible(traveller.startable);
    });
}

// Returns to the login page only if the start was stored; after a failure the worker stays here
// and can try again.
void TfrmRezimDornfeld::startNow()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu zahájit tuto operaci?")))
        return;
    // Read once after the confirmation, so the start time and the time of recording passed to the
    // session are the same instant.
    const QDateTime at = now();
    if (core::data::runShowingErrors(&m_context.prompt, [&] { m_session.start(at, at); }))
        showLogin();
}

// Looks up the start of the shift for the present time and has the worker confirm that moment
// before it is used.
void TfrmRezimDornfeld::startAtShift()
{
    std::optional<QDateTime> at;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { at = m_session.shiftStart(now()); }))
        return;
    // A lookup that failed has already returned above with its error shown; an empty result here
    // means that no shift was found, and the worker may pick another way to start.
    if (!at) {
        m_context.prompt.warning(tr("Nenašla se aktuální platná směna v disp.času!"));
        return;
    }
    if (!m_context.prompt.confirm(tr("Chcete opravdu zahájit tuto operaci ") + moment(*at)
                                  + u" ?"_s))
        return;
    // The shift's start and the present go in separately, so the session gets both the claimed
    // time and the time of entry.
    if (core::data::runShowingErrors(&m_context.prompt, [&] { m_session.start(*at, now()); }))
        showLogin();
}

void TfrmRezimDornfeld::startAtEntered()
{
    // The value is held before the question, and the same one is confirmed and stored. The panel
    // closes whatever the answer, and btnStartCas opens it again with a fresh time.
    const QDateTime at = edCasStart->dateTime();
    if (!m_context.prompt.confirm(tr("Chcete opravdu zahájit tuto operaci ") + moment(at)
                                  + u" ?"_s)) {
        PanelCasStart->hide();
        return;
    }
    PanelCasStart->hide();
    if (core::data::runShowingErrors(&m_context.prompt, [&] { m_session.start(at, now()); }))
        showLogin();
}

// Common second stage of the three ways to end. It only remembers the time and asks for the
// counts; nothing is written until recordOutput().
void TfrmRezimDornfeld::askPieces(const QDateTime &end)
{
    m_end = end;
    PanelKusy->show();
    cxPocetKs->setFocus();
}

// The time is taken when the worker confirms, so the time spent filling in the pieces does not
// lengthen the operation.
void TfrmRezimDornfeld::endNow()
{
    if (m_context.prompt.confirm(tr("Opravdu nyní ukončit tuto operaci?")))
        askPieces(now());
}

// Unlike the shift start, which goes by the present time, the shift end is looked up for the
// running operation in m_running.
void TfrmRezimDornfeld::endAtShift()
{
    std::optional<QDateTime> at;
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { at = m_session.shiftEnd(m_running); }))
        return;
    // No shift found leaves the page as it was, and another way of ending can be chosen.
    if (!at) {
        m_context.prompt.warning(tr("Nenašla se aktuální platná směna v disp.času!!"));
        return;
    }
    if (m_context.prompt.confirm(tr("Opravdu ukončit tuto operaci ") + moment(*at) + u" ?"_s))
        askPieces(*at);
}

void TfrmRezimDornfeld::endAtEntered()
{
    const QDateTime at = edCasKonec->dateTime();
    // The end may equal the start but not precede it. For an operation started at 08:00, an entry
    // of 07:59 is refused and 08:00 passes. The panel stays open after the warning so that the
    // time can be corrected.
    if (at < m_running.start) {
        m_context.prompt.warning(tr("Nelze! Datum a čas konce je dřívější než začátek.") + u"\n\r"_s
                                 + moment(at) + u" < "_s + moment(m_running.start));
        return;
    }
    const bool yes =
        m_context.prompt.confirm(tr("Chcete opravdu ukončit tuto operaci ") + moment(at) + u" ?"_s);
    PanelCasKonec->hide();
    if (yes)
        askPieces(at);
}

// Writes the end with the counts and decides where to go next. A raised error leaves the worker on
// the end page with PanelKusy closed, so an end time has to be chosen again.
void TfrmRezimDornfeld::recordOutput()
{
    PanelKusy->hide();
    // The question comes before the transaction: none stays open while asking.
    const bool finished =
        m_context.prompt.confirm(tr("Byla práce na téhle operaci úplně ukončena?"));
    QString refused;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            refused = m_session.end(m_running, m_end, cxPocetKs->value(), cxZmetky->value(),
                                    finished, now());
        }))
        return;
    // A refusal is a text returned by the session, not an error: it is shown as a warning and the
    // terminal goes back to login without offering a new start.
    if (!refused.isEmpty()) {
        m_context.prompt.warning(refused);
        showLogin();
        return;
    }
    const TerminalSession::Combination &logged = m_session.logged();
    // Compares the scanned login with the operation just ended. Ending type A on machine 1 after
    // scanning type B on machine 1 gives true, and starting B is offered; the same type and
    // machine give false.
    const bool other = logged.type != m_running.type || logged.machine != m_running.machine;
    // Shown before the question, so answering no leaves the terminal ready for the next worker and
    // yes replaces the page with the start page.
    showLogin();
    if (other
        && m_context.prompt.confirm(tr("Chcete odstartovat novou operaci?") + u"\n\r"_s
                                    + m_session.typeLabel(logged.type) + u"\n\r"_s
                                    + tr("na stroji ") + m_session.machineLabel(logged.machine)))
        showStart();
}

// Takes the operation the worker marked as really running, offers to end the others and continues
// on the end page with the chosen one.
void TfrmRezimDornfeld::chooseRunning()
{
    const int row = SMDBGrid6->currentRow();
    gpOperace->hide();
    // An empty list or no selection gives row -1; the group is then closed and nothing is
    // recorded.
    if (row < 0 || row >= int(m_choices.size()))
        return;
    const TerminalSession::Combination chosen = m_choices[size_t(row)];
    // The login journal notes that the worker had several operations running.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        const int user =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
        core::login::LoginJournal(m_context.connection, m_context.clock, user)
            .append(u' ' + tr("Zakázky - víc odstartovaných vět pro jedno osobní číslo"), {});
    });
    // The others' time is not thrown away: they end now with their reports.
    if (m_context.prompt.confirm(
            tr("Ostatní odstartované operace se ukončí k aktuálnímu času se zápisem výkazu. "
               "Pokračovat?"))) {
        QStringList refused;
        // An error here stops before the end page is opened. Answering no to the question skips
        // this block, leaves the other operations running and still continues with the chosen one.
        if (!core::data::runShowingErrors(&m_context.prompt,
                                          [&] { refused = m_session.endOthers(chosen, now()); }))
            return;
        // Operations that could not be ended are reported together in one warning, and the chosen
        // one is opened all the same.
        if (!refused.isEmpty())
            m_context.prompt.warning(refused.join(u"\n\r"_s));
    }
    showEnd(chosen);
}

void TfrmRezimDornfeld::cancelStart()
{
    // The second question is asked only after a yes to the first, and a no to either leaves the
    // operation running.
    if (!m_context.prompt.confirm(tr("Zrušíte start této operace. Chcete provést?"))
        || !m_context.prompt.confirm(tr("Opravdu?")))
        return;
    // Cancels the operation held in m_running, the one whose summary is on the page; if that
    // fails, the page stays open.
    if (core::data::runShowingErrors(&m_context.prompt, [&] { m_session.cancel(m_running); }))
        showLogin();
}

} // namespace jobs::capacity::forms
