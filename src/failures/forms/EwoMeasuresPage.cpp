/*
 * Builds six countermeasure rows in two groups of three over the current record of the sheets
 * dataset and answers the gestures made on them. The constructor gets its editors from the
 * register window and puts this page on each as an event filter; eventFilter then sends double
 * clicks to toggleMark or pickOwner and Delete to clearLink. The marks are held in m_marks,
 * outside the dataset, so sheetMoved has to be called when another sheet becomes current. Link
 * colours are computed afresh from the report numbers in the sheet. Whatever changes marks or
 * links repaints afterwards, as the editors do not follow m_marks by themselves.
 */
#include "failures/forms/EwoMeasuresPage.h"

#include "failures/ewo/EwoEditRights.h"
#include "failures/ewo/EwoRegisterDeclaration.h"
#include "failures/ewo/EwoStateLetter.h"
#include "failures/list/ReportRowColours.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/WorkerPickerRequest.h"
#include "maintenance/entry/followups/EwoTimeLine.h"
#include "shell/Shell.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using Mark = maintenance::entry::followups::CountermeasureReports::Mark;

// Has to equal the context in the QT_TRANSLATE_NOOP marks and in Q_DECLARE_TR_FUNCTIONS; with
// another string the group captions would not find their translations.
const char *const ewoContext = "failures::TfrmEvidUdrEWO";
const QString reportRegister = u"TfrmHlaseni"_s;

// White leaves the switch and shares the final return. With no default label the compiler can
// still warn when a Mark is added and not handled here.
QString markStyle(Mark mark)
{
    switch (mark) {
    case Mark::Lime: return u"background-color: #00FF00"_s;
    case Mark::Excluded: return u"background-color: #FF0000; color: white"_s;
    case Mark::White: break;
    }
    return u"background-color: white"_s;
}

// A colour as the settings store it (red in the lowest byte).
QString storedColour(int value)
{
    // QColor::name() gives the "#rrggbb" that style sheets read. 16711680 (0xFF0000) yields red 0,
    // green 0, blue 255, so "#0000ff"; handing the number to QColor unsplit would swap red and
    // blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF).name();
}

} // namespace

EwoMeasuresPage::EwoMeasuresPage(ui::forms::RegisterWindow &window, core::AppContext &context,
                                 shell::Shell &shell, core::data::TableDataset &sheets,
                                 const ewo::EwoEditRights &rights, bool withReports,
                                 QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_sheets(sheets)
    , m_rights(rights)
    , m_withReports(withReports)
    , m_reports(std::make_unique<maintenance::entry::followups::CountermeasureReports>(
          ui::forms::dataModules(context), context.prompt, sheets, &ewo::EwoStateLetter::changed))
{
    QWidget *page = this;
    setObjectName(ewo::EwoRegisterTabs::measures);
    // Filled explicitly, because the value-initialised array holds whichever mark has the value
    // zero, which need not be White.
    m_marks.fill(Mark::White);
    auto *layout = new QVBoxLayout(page);
    const char *groups[] = {
        QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Opatření proti příčině poruchy"),
        QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO",
                          "Systémové opatření (změna specifikace, MP Info, BP, atd.)")};
    for (int group = 0; group < 2; ++group) {
        auto *box = new QGroupBox(QCoreApplication::translate(ewoContext, groups[group]), page);
        auto *grid = new QGridLayout(box);
        grid->addWidget(new QLabel(tr("Kdo"), box), 0, 2);
        grid->addWidget(new QLabel(tr("Kdy"), box), 0, 3);
        if (m_withReports)
            grid->addWidget(new QLabel(tr("Hlášení"), box), 0, 4);
        for (int row = 1; row <= 3; ++row) {
            // Field names count from 1 and the arrays from 0: group 1, row 2 gives n = 5, so the
            // field "OpaPro5" is kept at index 4.
            const int n = group * 3 + row;
            grid->addWidget(new QLabel(QString::number(n), box), row, 0);
            ui::forms::FieldEditor *measure = window.addEditor(box, numbered(u"OpaPro", n));
            // The filter sits on the inner editor widget, since that is the object which
            // eventFilter compares with the watched one.
            measure->editor()->installEventFilter(this);
            m_measures[size_t(n - 1)] = measure;
            grid->addWidget(measure, row, 1);
            ui::forms::FieldEditor *owner = window.addEditor(box, numbered(u"OpaProKdo", n));
            owner->editor()->installEventFilter(this);
            m_owners[size_t(n - 1)] = owner;
            grid->addWidget(owner, row, 2);
            grid->addWidget(window.addEditor(box, numbered(u"OpaProKdy", n)), row, 3);
            // Without reports no link editor is made and m_links keeps its null pointers, so code
            // that reaches for a link has to check m_withReports or the pointer first.
            if (!m_withReports)
                continue;
            grid->addWidget(linkRow(window, box, n), row, 4);
        }
        layout->addWidget(box);
    }
    if (m_withReports) {
        auto *create = new QPushButton(tr("VYTVOŘIT HLÁŠENÍ"), page);
        create->setObjectName(u"btnVytvorHlas"_s);
        connect(create, &QPushButton::clicked, this, &EwoMeasuresPage::btnVytvorHlasClick);
        layout->addWidget(create);
    }
    layout->addStretch();
}

EwoMeasuresPage::~EwoMeasuresPage() = default;

QString EwoMeasuresPage::numbered(const char16_t *name, int n)
{
    return QString::fromUtf16(name) + QString::number(n);
}

// Puts the link's editor and its "…" button into one widget, so that both fit a single grid cell,
// and records the editor in m_links for painting and for the Delete key.
QWidget *EwoMeasuresPage::linkRow(ui::forms::RegisterWindow &window, QWidget *box, int n)
{
    auto *linkRow = new QWidget(box);
    auto *line = new QHBoxLayout(linkRow);
    line->setContentsMargins(0, 0, 0, 0);
    ui::forms::FieldEditor *link = window.addEditor(linkRow, numbered(u"PorHlas", n));
    link->setObjectName(numbered(u"cbPorHlas", n));
    link->editor()->installEventFilter(this);
    // A read-only line edit refuses typing but still receives key presses, so Delete gets to
    // eventFilter. The link thus changes through clearLink and not by hand.
    if (auto *edit = qobject_cast<QLineEdit *>(link->editor()))
        edit->setReadOnly(true);
    m_links[size_t(n - 1)] = link;
    line->addWidget(link, 1);
    auto *show = new QToolButton(linkRow);
    show->setObjectName(numbered(u"cbPorHlas", n) + u"Button"_s);
    show->setText(u"…"_s);
    // n is captured by value, as the click comes long after this call has returned.
    connect(show, &QToolButton::clicked, this, [this, n] { showReport(n); });
    line->addWidget(show);
    return linkRow;
}

// Repaints without calling refreshState, so moving through the sheets recolours the links but does
// not run the state refresh that NastavBarvyHlas does.
void EwoMeasuresPage::sheetMoved()
{
    m_marks.fill(Mark::White);
    paintMarks();
    paintLinks();
}

void EwoMeasuresPage::paintMarks()
{
    for (size_t n = 0; n < m_measures.size(); ++n)
        if (m_measures[n])
            m_measures[n]->editor()->setStyleSheet(markStyle(m_marks[n]));
}

// Reads the six report numbers from the current sheet, fetches their states in one call and turns
// each into a background and font colour. On an inactive or empty dataset it returns early and the
// links keep the colours they had.
void EwoMeasuresPage::paintLinks()
{
    if (!m_withReports || !m_sheets.isActive() || m_sheets.isEmpty())
        return;
    ewo::EwoStateLetter::Links links;
    for (int n = 1; n <= 6; ++n)
        links[size_t(n - 1)] = m_sheets[numbered(u"PorHlas", n)].asInt();
    const auto states = ewo::EwoStateLetter::read(m_context.connection, links);
    const ReportListColours colours = ReportListColours::read(
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftParam);
    // Black in the stored colour form; look receives it as the ordinary text colour beside the
    // colours from the settings.
    const int windowText = 0;
    for (size_t n = 0; n < states.size(); ++n) {
        if (states[n] == ewo::EwoStateLetter::State::Missing)
            continue; // a report gone keeps what its link showed
        const auto look = ewo::EwoStateLetter::look(states[n], colours, windowText);
        m_links[n]->editor()->setStyleSheet(u"background-color: %1; color: %2"_s.arg(
            storedColour(look.background), storedColour(look.font)));
    }
}

// Refreshes the state first and paints second, so that the colours show what refreshState left
// behind. Painting stands outside the error wrapper and follows a failed refresh too.
void EwoMeasuresPage::NastavBarvyHlas()
{
    if (!m_sheets.isActive() || m_sheets.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [this] { m_reports->refreshState(m_marks); });
    paintMarks();
    paintLinks();
}
// Changes the mark in memory and on the screen; nothing is written to the sheet here. n must be
// 1-6, because it indexes the array unchecked.
void EwoMeasuresPage::toggleMark(int n)
{
    Mark &mark = m_marks[size_t(n - 1)];
    mark = maintenance::entry::followups::EwoTimeLine::toggled(mark);
    paintMarks();
}

void EwoMeasuresPage::pickOwner(int n)
{
    // Tested at the time of the double click, since m_rights is a reference and may answer
    // differently than when the page was built.
    if (!m_rights.mayEdit() || m_sheets.isReadOnly() || m_sheets.isEmpty())
        return;
    core::data::TableDataset &workers =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftPracovnici;
    // The user's input filter of the workers, active ones only; the worker
    // stood on is the owner, whatever is ticked.
    core::requests::WorkerPickerRequest request;
    request.filter = core::requests::WorkerPickerRequest::Filter::Input;
    request.currentFirst = true;
    QStringList chosen;
    // Closing the picker without a choice leaves the owner as it was.
    if (!m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &chosen) || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The picker hands back a personal number, so the worker's row has to be found before the
        // surname and first name can be read from it. If it is not found, the sheet stays
        // untouched.
        if (!workers.locate(u"OsobniCislo"_s, {chosen.first()}))
            return;
        maintenance::entry::followups::EwoTimeLine::setOwner(
            m_sheets, n, workers[u"Prijmeni"_s].asString(), workers[u"Jmeno"_s].asString());
    });
}

// The marks are passed along with the click, and both paintings follow, because creating reports
// can alter links as well as marks.
void EwoMeasuresPage::btnVytvorHlasClick()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { m_reports->btnVytvorHlasClick(m_marks); });
    paintMarks();
    paintLinks();
}

void EwoMeasuresPage::clearLink(int n)
{
    const QString field = numbered(u"PorHlas", n);
    // The null test comes first, so an empty link raises no question.
    if (m_sheets[field].isNull() || !m_context.prompt.confirm(tr("Chcete opravdu vymazat?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_sheets.edit();
        m_sheets[field].clear();
        m_sheets.post();
    });
    // paintLinks skips a link whose state is Missing, so the old report's colour could stay on the
    // emptied field unless it is reset here.
    m_links[size_t(n - 1)]->editor()->setStyleSheet({});
    NastavBarvyHlas();
}

// Opens the report register on the linked report. With no positive number the register still
// opens, on whatever row the dataset stands on.
void EwoMeasuresPage::showReport(int n)
{
    const int report = m_sheets[numbered(u"PorHlas", n)].asInt();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &reports =
            ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
        if (!reports.isActive())
            reports.open();
        if (report > 0)
            reports.locate(u"PorHlas"_s, {report});
        m_shell.screens.open(reportRegister);
        // Located a second time, so that the row is the linked report even if opening the register
        // moved the shared dataset.
        if (report > 0)
            reports.locate(u"PorHlas"_s, {report});
    });
}
// Returning true consumes the event: a double click does not also select a word in the editor.
// Events that match none of the six rows go on to QWidget.
bool EwoMeasuresPage::eventFilter(QObject *watched, QEvent *event)
{
    for (int n = 1; n <= 6; ++n) {
        ui::forms::FieldEditor *measure = m_measures[size_t(n - 1)];
        if (measure && watched == measure->editor()
            && event->type() == QEvent::MouseButtonDblClick) {
            toggleMark(n);
            return true;
        }
        ui::forms::FieldEditor *owner = m_owners[size_t(n - 1)];
        if (owner && watched == owner->editor() && event->type() == QEvent::MouseButtonDblClick) {
            pickOwner(n);
            return true;
        }
        ui::forms::FieldEditor *link = m_links[size_t(n - 1)];
        if (link && watched == link->editor() && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            // Delete is swallowed even without the right to edit, so the key has no effect then.
            if (m_rights.mayEdit())
                clearLink(n);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace failures
