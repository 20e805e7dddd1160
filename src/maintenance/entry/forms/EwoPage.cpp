/*
 * Shows and edits the nxEWO record of a maintenance entry on three sub-pages: description,
 * countermeasures and sketch. Field editors are made through editor(), which records them in
 * m_editors, so that after a rule has written to the dataset the page can refresh them or find one
 * by its field. Work on the data mostly passes through run(), which reports errors by the page's
 * prompt, and the rules themselves live in the checks and followups classes. The owner calls
 * shown() to open the data and fill the page, and hidden() to store what is still being edited.
 * The colour marks of the countermeasures are held by the page itself and handed over when reports
 * are created.
 */
#include "maintenance/entry/forms/EwoPage.h"

#include "maintenance/entry/EntryTabs.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/checks/EwoPhaseGuard.h"
#include "maintenance/entry/followups/EwoSelections.h"
#include "maintenance/entry/followups/EwoSketch.h"
#include "maintenance/entry/followups/EwoTimeLine.h"
#include "maintenance/entry/save/EntrySteps.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QCalendarWidget>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using Mark = followups::CountermeasureReports::Mark;
using followups::EwoTimeLine;

// Fetches the dataset afresh at each call, so that the page keeps no pointer of its own to it.
core::data::TableDataset &analysisOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().nxEWO;
}

// The time line's editors in the order of its fields.
const char16_t *const timeLineEditors[] = {u"cxDBDateEdit9", u"cxDBDateEdit8", u"cxDBDateEdit2",
                                           u"cxDBDateEdit3", u"cxDBDateEdit4", u"cxDBDateEdit5",
                                           u"cxDBDateEdit6", u"cxDBDateEdit7"};
// Read with the same index as the editor names above and EwoTimeLine::steps(). All three have to
// keep one order, and steps() must not grow past these eight entries without the arrays growing
// too.
const char *const timeLineCaptions[] = {
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Začátek poruchy"),
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Převzetí poruchy"),
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Diagnostika"),
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Demontáž"),
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Vyskladnění"),
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Montáž"),
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Ukončení opravy"),
    QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Start výroby")};
// Countermeasures 1-6 and their owners.
const char16_t *const countermeasureEditors[] = {u"DBEdit79", u"DBEdit78", u"DBEdit77",
                                                 u"DBEdit85", u"DBEdit84", u"DBEdit83"};
// Paired with the names above by position: countermeasure 1 is DBEdit79 with the owner DBEdit82,
// countermeasure 4 is DBEdit85 with DBEdit88.
const char16_t *const ownerEditors[] = {u"DBEdit82", u"DBEdit81", u"DBEdit80",
                                        u"DBEdit88", u"DBEdit87", u"DBEdit86"};
// The fill items of the three editors that take the start of diagnosis.
struct Fill
{
    const char16_t *field;
    const char16_t *menu;
    const char16_t *item;
};
// Each field has to be one of the time line's steps, because its editor is looked up and used
// without a check when the menus are built.
constexpr Fill fills[] = {{u"Demontaz", u"pmDemontaz", u"kopie1"},
                          {u"Vyskladnen", u"pmVyskladnen", u"kopie2"},
                          {u"Montaz", u"pmMontaz", u"kopie3"}};
// The five fault types' boxes, in the order of EwoPhaseGuard::faultTypes().
const char16_t *const categoryBoxes[] = {u"cbMECH", u"cbELEK", u"cbHYDR", u"cbPNEU", u"cbSOFT"};

QString text(const char16_t *name)
{
    return QString::fromUtf16(name);
}

} // namespace

EwoPage::EwoPage(core::AppContext &context, followups::ScannerSource &scanner,
                 WorkerPick pickWorker, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_scanner(&scanner)
    , m_pickWorker(std::move(pickWorker))
{
    setObjectName(EntryTabs::Ewo);
    auto *column = new QVBoxLayout(this);
    m_subPages = new QTabWidget(this);
    m_subPages->setObjectName(u"JvPageControl3"_s);
    m_subPages->addTab(buildDescriptionPage(), tr("Popis poruchy a zásahu"));
    m_subPages->addTab(buildCountermeasurePage(), tr("Opatření"));
    m_subPages->addTab(buildSketchPage(), tr("Náčrtek"));
    column->addWidget(m_subPages);
    // Connected after the tabs are in place: adding the first tab to an empty QTabWidget already
    // emits currentChanged, and subPageChanged() would then run on a half-built page.
    connect(m_subPages, &QTabWidget::currentChanged, this, &EwoPage::subPageChanged);
}

EwoPage::~EwoPage() = default;

void EwoPage::run(const std::function<void()> &action)
{
    core::data::runShowingErrors(&m_context.prompt, action);
}

// Binds an editor to a field of the nxEWO dataset and adds it to m_editors. An editor made any
// other way would be missed by the refreshes and by editorOf(). The parent widget owns it; the
// list only points to it.
ui::forms::FieldEditor *EwoPage::editor(const QString &field, const QString &name, QWidget *parent)
{
    auto *editor =
        new ui::forms::FieldEditor(analysisOf(m_context)[field], m_context.prompt, parent);
    editor->setObjectName(name);
    m_editors.push_back(editor);
    return editor;
}

// Finds the first editor of a field without regard to case, or gives nullptr when the page has
// none.
ui::forms::FieldEditor *EwoPage::editorOf(const QString &field) const
{
    for (ui::forms::FieldEditor *each : m_editors)
        if (each->field().name().compare(field, Qt::CaseInsensitive) == 0)
            return each;
    return nullptr;
}

// The time line, the phases and the causes are also put into m_extendedPanels, whose visibility
// shown() decides each time.
QWidget *EwoPage::buildDescriptionPage()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(EntryTabs::EwoDescription);
    scroll->setWidgetResizable(true);
    auto *page = new QWidget(scroll);
    auto *column = new QVBoxLayout(page);

    auto *timeLine = new QGroupBox(tr("Časová osa"), page);
    timeLine->setObjectName(u"PanelSolvanenew"_s);
    auto *times = new QFormLayout(timeLine);
    const QStringList &steps = EwoTimeLine::steps();
    // The index also picks the editor's name and caption, so the editors follow the order of the
    // steps.
    for (int i = 0; i < steps.size(); ++i) {
        ui::forms::FieldEditor *edit = editor(steps.at(i), text(timeLineEditors[i]), timeLine);
        times->addRow(
            QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", timeLineCaptions[i]),
            edit);
        // The calendar is prepared only where the field's editor really is a date and time widget.
        if (auto *dateTime = qobject_cast<QDateTimeEdit *>(edit->editor())) {
            dateTime->setDisplayFormat(u"dd.MM.yy hh:mm"_s);
            dateTime->setCalendarPopup(true);
            // QDateTimeEdit has a calendar only with the popup switched on and a date part in its
            // format, which is why both are set before it is asked for.
            if (QCalendarWidget *calendar = dateTime->calendarWidget()) {
                // The property tells eventFilter() which step's calendar is opening.
                calendar->setProperty("ewoField", steps.at(i));
                calendar->installEventFilter(this);
            }
        }
    }
    for (const Fill &fill : fills) {
        ui::forms::FieldEditor *edit = editorOf(text(fill.field));
        auto *menu = new QMenu(edit);
        menu->setObjectName(text(fill.menu));
        QAction *item = menu->addAction(tr("naplnit"));
        item->setObjectName(text(fill.item));
        // Copied into a string of its own, which the lambda below then keeps by value.
        const QString field = text(fill.field);
        // The caption is worked out each time the menu is about to open, so it follows the present
        // state of the analysis.
        connect(menu, &QMenu::aboutToShow, this, [this, item] { item->setText(fillCaption()); });
        connect(item, &QAction::triggered, this, [this, field] { fillFromDiagnosis(field); });
        QWidget *inner = edit->editor();
        // Turns off the input widget's standard context menu; the request signal opens the fill
        // menu in its place.
        inner->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the input widget, while popup() expects
        // screen coordinates.
        connect(inner, &QWidget::customContextMenuRequested, menu,
                [menu, inner](const QPoint &at) { menu->popup(inner->mapToGlobal(at)); });
    }
    column->addWidget(timeLine);
    m_extendedPanels.push_back(timeLine);

    // The fault type and the phases' minutes.
    auto *phases = new QGroupBox(tr("Typ poruchy a fáze opravy"), page);
    phases->setObjectName(u"PanelSolvanenew2"_s);
    auto *phaseRows = new QFormLayout(phases);
    auto *types = new QHBoxLayout;
    // The names in categoryBoxes are read with the same index, so a further fault type needs a
    // further name there.
    const QStringList &faultTypes = checks::EwoPhaseGuard::faultTypes();
    for (int i = 0; i < faultTypes.size(); ++i) {
        auto *box = new QCheckBox(faultTypes.at(i), phases);
        box->setObjectName(text(categoryBoxes[i]));
        const QString type = faultTypes.at(i);
        // clicked is sent for the user's clicks and not for setChecked(), so filling the boxes
        // from the data does not write back.
        connect(box, &QCheckBox::clicked, this,
                [this, box, type](bool checked) { categoryClicked(box, type, checked); });
        m_categories.emplace_back(box, type);
        types->addWidget(box);
    }
    phaseRows->addRow(types);
    // The phase name serves as field name, object name and caption at once.
    for (const QString &phase : checks::EwoPhaseGuard::phases()) {
        ui::forms::FieldEditor *edit = editor(phase, phase, phases);
        phaseRows->addRow(phase, edit);
        // After the editor's own write, which was connected first.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(edit->editor()))
            connect(spin, &QAbstractSpinBox::editingFinished, this,
                    [this, phase] { phaseLeft(phase); });
        else if (auto *line = qobject_cast<QLineEdit *>(edit->editor()))
            connect(line, &QLineEdit::editingFinished, this, [this, phase] { phaseLeft(phase); });
    }
    column->addWidget(phases);
    m_extendedPanels.push_back(phases);

    // The causes, each marked as the cause or not.
    auto *causes = new QGroupBox(tr("Příčiny"), page);
    causes->setObjectName(u"PanelSolvanenew3"_s);
    auto *causeRows = new QGridLayout(causes);
    // Each cause takes three fields: for n = 2 they are List2 for the text, OK2 for "is the cause"
    // and OK2A for "is not the cause".
    for (int n = 1; n <= 6; ++n) {
        causeRows->addWidget(editor(u"List%1"_s.arg(n), u"List%1"_s.arg(n), causes), n, 0);
        for (const bool isCause : {true, false}) {
            const QString field = isCause ? u"OK%1"_s.arg(n) : u"OK%1A"_s.arg(n);
            ui::forms::FieldEditor *edit = editor(field, field, causes);
            if (auto *box = qobject_cast<QCheckBox *>(edit->editor())) {
                box->setText(isCause ? tr("je příčinou") : tr("není příčinou"));
                // The rule is told which cause and which of its two boxes was clicked, as well as
                // the new state.
                connect(box, &QCheckBox::clicked, this, [this, n, isCause](bool checked) {
                    run([&] {
                        followups::EwoSelections(analysisOf(m_context), m_context.prompt)
                            .causeClicked(n, isCause, checked);
                    });
                });
            }
            causeRows->addWidget(edit, n, isCause ? 1 : 2);
        }
    }
    column->addWidget(causes);
    m_extendedPanels.push_back(causes);

    // Not added to m_extendedPanels, so the two descriptions stay in view whatever the
    // installation rule says.
    auto *description = new QGroupBox(tr("Popis"), page);
    description->setObjectName(u"PanelSolvanenew4"_s);
    auto *descriptionRows = new QFormLayout(description);
    descriptionRows->addRow(tr("Popis poruchy"),
                            editor(u"PopisPoruchy"_s, u"DBMemo3"_s, description));
    descriptionRows->addRow(tr("Popis zásahu"),
                            editor(u"PopisZasahu"_s, u"DBMemo4"_s, description));
    column->addWidget(description);
    column->addStretch(1);
    scroll->setWidget(page);
    return scroll;
}

QWidget *EwoPage::buildCountermeasurePage()
{
    auto *page = new QWidget(this);
    page->setObjectName(EntryTabs::EwoCountermeasures);
    auto *column = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Opatření proti příčině poruchy"), page), 0, 0);
    grid->addWidget(new QLabel(tr("Kdo"), page), 0, 1);
    grid->addWidget(new QLabel(tr("Kdy"), page), 0, 2);
    for (int n = 1; n <= 6; ++n) {
        // Row 4 is taken by the second heading, so the later countermeasures move down by one:
        // number 3 is in row 3, number 4 in row 5 and number 6 in row 7.
        const int row = n <= 3 ? n : n + 1;
        if (n == 4)
            grid->addWidget(
                new QLabel(tr("Systémové opatření (změna specifikace, MP Info, BP, atd.)"), page),
                4, 0);
        ui::forms::FieldEditor *measure =
            editor(u"OpaPro%1"_s.arg(n), text(countermeasureEditors[n - 1]), page);
        ui::forms::FieldEditor *owner =
            editor(u"OpaProKdo%1"_s.arg(n), text(ownerEditors[n - 1]), page);
        // The filter sits on the inner input widget, since that is where a double click arrives.
        // The numbers start at 1 because a widget without the property reads as 0 in
        // eventFilter().
        measure->editor()->setProperty("countermeasure", n);
        measure->editor()->installEventFilter(this);
        owner->editor()->setProperty("owner", n);
        owner->editor()->installEventFilter(this);
        grid->addWidget(measure, row, 0);
        grid->addWidget(owner, row, 1);
        grid->addWidget(editor(u"OpaProKdy%1"_s.arg(n), u"OpaProKdy%1"_s.arg(n), page), row, 2);
    }
    column->addLayout(grid);
    auto *create = new QPushButton(tr("VYTVOŘIT HLÁŠENÍ"), page);
    create->setObjectName(u"btnVytvorHlas"_s);
    connect(create, &QPushButton::clicked, this, &EwoPage::btnVytvorHlasClick);
    column->addWidget(create, 0, Qt::AlignLeft);
    column->addStretch(1);
    return page;
}

QWidget *EwoPage::buildSketchPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(EntryTabs::EwoSketch);
    auto *column = new QVBoxLayout(page);
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(tr("Přidat"), page);
    connect(add, &QPushButton::clicked, this, [this] {
        // A cancelled dialog gives an empty name, and nothing is added.
        const QString file = QFileDialog::getOpenFileName(this, tr("Náčrtek"));
        if (!file.isEmpty())
            addSketch(file);
    });
    auto *remove = new QPushButton(tr("Vymazat"), page);
    connect(remove, &QPushButton::clicked, this, &EwoPage::removeSketch);
    auto *scan = new QPushButton(tr("skenovat"), page);
    connect(scan, &QPushButton::clicked, this, &EwoPage::scanSketch);
    for (QPushButton *button : {add, remove, scan})
        buttons->addWidget(button);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_sketch = new QLabel(page);
    m_sketch->setObjectName(u"ImageNacrtek"_s);
    m_sketch->setAlignment(Qt::AlignCenter);
    // The stretch gives the picture the height left over by the buttons; showSketch() scales to
    // the label's size.
    column->addWidget(m_sketch, 1);
    return page;
}

// Fills the page from the data. The dataset is opened first, because the fault type and the
// editors are read from it.
void EwoPage::shown()
{
    run([&] {
        core::data::TableDataset &analysis = analysisOf(m_context);
        if (!analysis.isActive())
            analysis.open();
        // Read anew at each showing and kept, because subPageChanged() passes it to the phase
        // guard as well.
        m_extended = core::modules::tdm2::installationRule(
            ui::forms::dataModules(m_context).get<core::modules::TDM>(),
            u"EntrySaveSolvaneInstallation"_s);
        for (QWidget *panel : m_extendedPanels) {
            panel->setVisible(m_extended);
            panel->setAutoFillBackground(m_extended);
        }
        // Without a record the type is an empty string. With one, a box is ticked when its type
        // equals the stored text exactly, case included.
        const QString type = analysis.isEmpty() ? QString() : analysis[u"TypPoruchy"_s].asString();
        for (const auto &[box, boxType] : m_categories) {
            // Keeps the box from announcing a change that comes from loading and not from the
            // user.
            const QSignalBlocker quiet(box);
            box->setChecked(boxType == type);
        }
        for (ui::forms::FieldEditor *each : m_editors)
            each->refresh();
        paintMarks();
    });
}

void EwoPage::hidden()
{
    run([&] {
        core::data::TableDataset &analysis = analysisOf(m_context);
        // The editor that still has the focus may hold typed text, so it is committed before the
        // state of the dataset is tested. Committed later, its value would miss the post.
        ui::forms::FieldEditor::commitFocused();
        // Posting is meant for a record being edited; a closed or merely browsed dataset is left
        // alone.
        if (analysis.isActive() && analysis.isEditing())
            analysis.post();
    });
}

// Serves the calendars and the countermeasure and owner inputs, told apart by the property each
// was given when built. A handled double click returns true and so does not reach the input; a
// calendar's Show event is passed on.
bool EwoPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        const QString field = watched->property("ewoField").toString();
        if (!field.isEmpty())
            calendarOpened(field);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (const int n = watched->property("countermeasure").toInt()) {
            countermeasureDoubleClicked(n);
            return true;
        }
        if (const int n = watched->property("owner").toInt()) {
            ownerDoubleClicked(n);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EwoPage::calendarOpened(const QString &field)
{
    // The first three calendars preset the diagnosis, as they always did.
    const qsizetype step = EwoTimeLine::steps().indexOf(field);
    // Steps 0, 1 and 2 lead to ZacDiag, while step 3 and later ones preset their own field. A
    // field that is not a step gives -1 and also stays as it is.
    const QString target = step >= 0 && step < 3 ? u"ZacDiag"_s : field;
    const auto preset = EwoTimeLine::calendarPreset(analysisOf(m_context), target);
    // Without a proposed time the value in the editor is left unchanged.
    if (!preset)
        return;
    if (auto *dateTime = qobject_cast<QDateTimeEdit *>(editorOf(target)->editor()))
        dateTime->setDateTime(*preset);
}

QString EwoPage::fillCaption() const
{
    return EwoTimeLine::fillCaption(analysisOf(m_context));
}

// The value is written to the dataset directly, so the field's editor is refreshed afterwards to
// show it.
void EwoPage::fillFromDiagnosis(const QString &field)
{
    run([&] {
        EwoTimeLine::fillFromDiagnosis(analysisOf(m_context), field);
        if (ui::forms::FieldEditor *edit = editorOf(field))
            edit->refresh();
    });
}

void EwoPage::countermeasureDoubleClicked(int n)
{
    // The number becomes an index into m_marks, so anything outside 1 to 6 is turned away.
    if (n < 1 || n > 6)
        return;
    // The new mark stays in the page's memory and is not written to the dataset here.
    m_marks[n - 1] = EwoTimeLine::toggled(m_marks[n - 1]);
    paintMarks();
}

void EwoPage::ownerDoubleClicked(int n)
{
    // Calling an empty std::function would throw, so a page built without a picker ignores the
    // double click. The same holds when there is no record to carry the owner.
    if (!m_pickWorker || analysisOf(m_context).isEmpty())
        return;
    const auto worker = m_pickWorker();
    if (!worker)
        return;
    run([&] {
        // The pair is passed on in the order in which the picker delivered it.
        EwoTimeLine::setOwner(analysisOf(m_context), n, worker->first, worker->second);
        if (ui::forms::FieldEditor *edit = editorOf(u"OpaProKdo%1"_s.arg(n)))
            edit->refresh();
    });
}

void EwoPage::btnVytvorHlasClick()
{
    run([&] {
        // A countermeasure still being typed is committed first, so that the reports are created
        // from the text on the screen.
        ui::forms::FieldEditor::commitFocused();
        // There may be no steps for this context; the reports then get a null letter.
        const EntrySteps *steps = EntrySteps::of(m_context);
        followups::CountermeasureReports(ui::forms::dataModules(m_context), m_context.prompt,
                                         analysisOf(m_context),
                                         steps ? steps->reportsLetter : nullptr)
            .btnVytvorHlasClick(m_marks);
    });
    // Placed after run() and not inside it, so the editors and the marks are brought up to date
    // even when creating the reports ended early.
    for (ui::forms::FieldEditor *each : m_editors)
        each->refresh();
    paintMarks();
}

void EwoPage::paintMarks()
{
    for (int n = 1; n <= 6; ++n) {
        ui::forms::FieldEditor *edit = editorOf(u"OpaPro%1"_s.arg(n));
        if (!edit)
            continue;
        QWidget *inner = edit->editor();
        // White clears the style sheet, which brings back the widget's normal look; the other two
        // marks set a background, and Excluded also turns the text white to keep it readable on
        // red.
        switch (m_marks[n - 1]) {
        case Mark::White: inner->setStyleSheet({}); break;
        case Mark::Lime: inner->setStyleSheet(u"background-color: #00ff00;"_s); break;
        case Mark::Excluded: inner->setStyleSheet(u"background-color: red; color: white;"_s); break;
        }
    }
}

// Checks the sub-page being left, then does the work of leaving it and of entering the new one.
void EwoPage::subPageChanged(int index)
{
    // The tab widget has already switched when this signal arrives, so the page being left is
    // known only from m_lastSubPage.
    QWidget *left = m_subPages->widget(m_lastSubPage);
    checks::PageLeaveGuard::Verdict verdict;
    run([&] {
        ui::forms::FieldEditor::commitFocused();
        // The guard is asked only when there is a record; otherwise the verdict keeps its default
        // value.
        core::data::TableDataset &analysis = analysisOf(m_context);
        if (analysis.isActive() && !analysis.isEmpty() && left)
            verdict = checks::EwoPhaseGuard(analysis, m_context.prompt, m_extended)
                          .leaving(left->objectName());
    });
    if (!verdict.allowed) {
        // Going back changes the current tab again; without the blocker that would call this
        // method a second time.
        const QSignalBlocker quiet(m_subPages);
        // The user returns to the page just left unless the guard names another one. Leaving page
        // 1 for page 2 with a verdict that names page 0 ends on page 0, and m_lastSubPage becomes
        // 0 as well.
        int back = m_lastSubPage;
        for (int i = 0; i < m_subPages->count(); ++i)
            if (!verdict.page.isEmpty() && m_subPages->widget(i)->objectName() == verdict.page)
                back = i;
        m_subPages->setCurrentIndex(back);
        m_lastSubPage = back;
        return;
    }
    // Stores the new page and yields the old one in a single step. From here on the change counts
    // as done, so the next one is checked against this page.
    const int was = std::exchange(m_lastSubPage, index);
    QWidget *shownPage = m_subPages->widget(index);
    if (was == index || !shownPage)
        return;
    if (shownPage->objectName() == EntryTabs::EwoDescription)
        run([&] {
            core::data::Dataset &workers =
                ui::forms::dataModules(m_context).get<core::modules::TDM>().fftPracovnici;
            // Opened at the first need; a table that is already active keeps its position.
            if (!workers.isActive())
                workers.open();
        });
    // Uses the page remembered at the top, because m_lastSubPage already names the new one. The
    // old page is closed off before the new one is shown.
    if (left && left->objectName() == EntryTabs::EwoSketch)
        run([&] {
            followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt, *m_scanner)
                .hidden();
        });
    if (shownPage->objectName() == EntryTabs::EwoSketch)
        showSketch();
}

void EwoPage::showSketch()
{
    QString file;
    run([&] {
        // If this fails, the name stays empty and the label is cleared below.
        file = followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt, *m_scanner)
                   .shown();
    });
    const QPixmap picture(file);
    // An empty name or an unreadable picture sets an empty pixmap, so the sketch of an earlier
    // record does not remain. Otherwise the picture is fitted to the label with its proportions
    // kept: 800 x 400 in a label of 400 x 300 becomes 400 x 200.
    m_sketch->setPixmap(
        file.isEmpty() || picture.isNull()
            ? QPixmap()
            : picture.scaled(m_sketch->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool EwoPage::addSketch(const QString &file)
{
    // Stays false when add() throws, so the caller can tell a failed attempt from a stored sketch.
    bool added = false;
    run([&] {
        added =
            followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt, *m_scanner)
                .add(file);
    });
    // Reads the sketch back through showSketch() whatever the outcome, so the label shows what is
    // stored and not what was picked.
    showSketch();
    return added;
}

void EwoPage::removeSketch()
{
    run([&] {
        followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt, *m_scanner)
            .remove();
    });
    // With the sketch removed, the label is drawn again from the stored state.
    showSketch();
}

void EwoPage::scanSketch()
{
    run([&] {
        followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt, *m_scanner)
            .scan();
    });
    showSketch();
}

// Takes the minutes from the dataset and not from the widget, so the editor's own write has to
// come before this call.
void EwoPage::phaseLeft(const QString &phase)
{
    run([&] {
        core::data::TableDataset &analysis = analysisOf(m_context);
        // Leaves only the lambda; the refresh of the editors below still takes place.
        if (analysis.isEmpty())
            return;
        followups::EwoSelections(analysis, m_context.prompt)
            .phaseLeft(phase, analysis[phase].asInt());
    });
    for (ui::forms::FieldEditor *each : m_editors)
        each->refresh();
}

// Makes the boxes behave as one choice that may also be empty. With the first type ticked, a click
// on the second unticks the first and reports the second as checked; a click on a ticked box
// leaves none ticked and reports it as unchecked.
void EwoPage::categoryClicked(QCheckBox *box, const QString &type, bool checked)
{
    for (const auto &[other, otherType] : m_categories)
        if (other != box) {
            // Unticking the others is part of the same click, so they must not signal changes of
            // their own.
            const QSignalBlocker quiet(other);
            other->setChecked(false);
        }
    run([&] {
        followups::EwoSelections(analysisOf(m_context), m_context.prompt)
            .categoryClicked(type, checked);
    });
}

} // namespace maintenance::entry
