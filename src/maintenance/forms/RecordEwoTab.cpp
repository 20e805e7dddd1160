/*
 * Shows and edits the analysis of the current maintenance record from the shared nxEWO dataset: a
 * header form above seven pages, the last with a sketch. Showing the tab opens the dataset and
 * decides in shown() whether it may be edited; hiding it posts a pending edit and closes the
 * dataset. A change of the current record repeats both steps while the tab is visible. A record
 * without an analysis hides the tab until the record changes. Sketch actions go through EwoSketch
 * and cause clicks through EwoSelections, and both respect m_readOnly.
 */
#include "maintenance/forms/RecordEwoTab.h"
#include "maintenance/forms/TfrmTWAIN.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/entry/followups/EwoSelections.h"
#include "maintenance/entry/followups/EwoSketch.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

constexpr const char *trContext = "maintenance::TfrmUdrzby";

// The QT_TRANSLATE_NOOP at the call only marks the text for extraction; the lookup happens here,
// so the context in the mark has to equal trContext.
QString translated(const char *text)
{
    return QCoreApplication::translate(trContext, text);
}

core::data::TableDataset &analysisOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().nxEWO;
}

// Both ends are included: the pattern TypHlPric%1 with 1 and 6 gives TypHlPric1 to TypHlPric6. The
// null stands for no caption given here.
std::vector<std::pair<QString, const char *>> numbered(const QString &pattern, int from, int to)
{
    std::vector<std::pair<QString, const char *>> fields;
    for (int n = from; n <= to; ++n)
        fields.emplace_back(pattern.arg(n), nullptr);
    return fields;
}

} // namespace

RecordEwoTab::RecordEwoTab(core::AppContext &context, entry::followups::ScannerSource &scanner,
                           QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_scanner(scanner)
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(
        page({{u"Provedl"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Analýzu provedl :")},
              {u"SchvaliKdo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Schválil :")},
              {u"SchvalilKdy"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum :")},
              {u"Proveril"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prověřil :")},
              {u"DatumAna"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Datum :")}}));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"JvPageControl4"_s);
    std::vector<std::pair<QString, const char *>> description{
        {u"EvidCisloStroje"_s, nullptr},
        {u"NazevStroje"_s, nullptr},
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Umístění")},
        {u"Operace"_s, nullptr},
        {u"TypPoruchy"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ")},
        {u"PopisPoruchy"_s, nullptr},
        {u"ZodOsoba"_s, nullptr},
        {u"Smena"_s, nullptr},
        {u"Datum"_s, nullptr},
        {u"PorHlas"_s, nullptr},
        {u"Zacatek"_s, nullptr},
        {u"ZavolaniCas"_s, nullptr},
        {u"ZacZasahu"_s, nullptr},
        {u"DatKonec"_s, nullptr},
        {u"Konec"_s, nullptr},
        {u"PopisZasahu"_s, nullptr},
        {u"NahrDily"_s, nullptr},
        {u"Provizorni"_s, nullptr},
        {u"ProstojMin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj (min) :")},
        {u"Rozjezd"_s, nullptr}};
    m_pages->addTab(
        page(description),
        translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Popis poruchy a zásahu")));
    m_pages->addTab(page({{u"Ana1"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Co :")},
                          {u"Ana2"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Kdy :")},
                          {u"Ana3"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Kde :")},
                          {u"Ana4"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Kdo :")},
                          {u"Ana5"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Jaké :")},
                          {u"Ana6"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Jak :")}}),
                    translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Analýza 5W + 1H")));
    m_pages->addTab(
        buildCauses(),
        translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Analýza hlavních příčin")));
    std::vector<std::pair<QString, const char *>> why{
        {u"Ana5proc1"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Možná příčina :")}};
    // Only the first of the six reasons has a caption of its own; the others are added without
    // one.
    for (int n = 2; n <= 6; ++n)
        why.emplace_back(u"Ana5proc%1"_s.arg(n), nullptr);
    m_pages->addTab(page(why),
                    translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Analýza 5 Proč")));
    std::vector<std::pair<QString, const char *>> measures;
    // The inner loop keeps the three fields of one measure together: OpaPro1, OpaProKdo1,
    // OpaProKdy1, then OpaPro2 and so on, 18 in all.
    for (int n = 1; n <= 6; ++n)
        for (const QString &pattern : {u"OpaPro%1"_s, u"OpaProKdo%1"_s, u"OpaProKdy%1"_s})
            measures.emplace_back(pattern.arg(n), nullptr);
    m_pages->addTab(page(measures),
                    translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby",
                                                 "Opatření proti opakování se poruchy")));
    std::vector<std::pair<QString, const char *>> types = numbered(u"TypHlPric%1"_s, 1, 6);
    // These marks are written out because they follow no single pattern: numbers 2 and 5 have both
    // A and B, the others only A.
    for (const QString &mark :
         {u"TypHlPric1A"_s, u"TypHlPric2A"_s, u"TypHlPric2B"_s, u"TypHlPric3A"_s, u"TypHlPric4A"_s,
          u"TypHlPric5A"_s, u"TypHlPric5B"_s, u"TypHlPric6A"_s})
        types.emplace_back(mark, nullptr);
    types.emplace_back(u"Vysledek"_s,
                       QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Vyčíslení přínosů / nákladů"));
    m_pages->addTab(page(types),
                    translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ hlavní příčiny")));
    m_pages->addTab(buildSketch(),
                    translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náčrtek")));
    column->addWidget(m_pages, 1);
    // The sketch is looked up only when its page is chosen. The page is recognised by the object
    // name that buildSketch sets, so the two names must stay the same.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentWidget() && m_pages->currentWidget()->objectName() == u"TabSheet21"_s)
            showSketch();
    });
    // Another record may have an analysis: the tab comes back.
    core::data::TableDataset &record =
        ui::forms::dataModules(context).get<core::modules::TDM>().fftUdrzbyAll;
    connect(&record, &core::data::Dataset::currentChanged, this, [this] {
        // Only a tab this one hid comes back (the user's tab rights stay).
        if (std::exchange(m_hiddenWithoutAnalysis, false))
            setTabShown(true);
        // hidden() has to come first: it posts what was typed and closes the dataset before
        // shown() opens it and decides the rights anew. A tab that is not visible needs neither,
        // as its next show event calls shown().
        if (isVisible()) {
            hidden();
            shown();
        }
    });
}

RecordEwoTab::~RecordEwoTab() = default;

// Builds a scrollable form in the order of the list. A field the dataset does not have is left
// out, so the page still opens without it. The scroll area takes ownership of the form.
QWidget *RecordEwoTab::page(const std::vector<std::pair<QString, const char *>> &fields)
{
    core::data::TableDataset &analysis = analysisOf(m_context);
    std::vector<ui::forms::FieldForm::Entry> present;
    for (const auto &[field, caption] : fields)
        if (analysis.findField(field))
            present.push_back({field, caption});
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(new ui::forms::FieldForm(analysis, present, trContext, m_context.prompt));
    return scroll;
}

// The grid row equals the number of the cause: row 0 holds the headings and rows 1 to 6 the
// causes. Columns 0 and 1 hold the texts, 2 and 3 the boxes for "is" and "is not the cause".
// Fields the dataset lacks leave their cell empty.
QWidget *RecordEwoTab::buildCauses()
{
    core::data::TableDataset &analysis = analysisOf(m_context);
    auto *sheet = new QWidget(this);
    sheet->setObjectName(u"TabSheet14"_s);
    auto *grid = new QGridLayout(sheet);
    grid->addWidget(new QLabel(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby",
                                                            "Seznam možných příčin")),
                               sheet),
                    0, 0);
    grid->addWidget(new QLabel(translated(QT_TRANSLATE_NOOP(
                                   "maintenance::TfrmUdrzby",
                                   "Kontroly a prošetření provedené k ověření možných příčin")),
                               sheet),
                    0, 1);
    grid->addWidget(
        new QLabel(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "je příčinou")), sheet),
        0, 2);
    grid->addWidget(
        new QLabel(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "není příčinou")),
                   sheet),
        0, 3);
    for (int n = 1; n <= 6; ++n) {
        for (const auto &[field, at] : {std::pair{u"List%1"_s, 0}, std::pair{u"ListKontr%1"_s, 1}})
            if (analysis.findField(field.arg(n)))
                grid->addWidget(
                    new ui::forms::FieldEditor(analysis[field.arg(n)], m_context.prompt, sheet), n,
                    at);
        QCheckBox *marks[2] = {};
        for (const bool isCause : {true, false}) {
            // For cause 3 the fields are OK3 for "is the cause" and OK3A for "is not".
            const QString field = isCause ? u"OK%1"_s.arg(n) : u"OK%1A"_s.arg(n);
            if (!analysis.findField(field))
                continue;
            auto *editor = new ui::forms::FieldEditor(analysis[field], m_context.prompt, sheet);
            editor->setObjectName(u"db"_s + field);
            // Null when the editor of the field is not a check box; the editor is still placed in
            // the grid, but a click then does not reach causeClicked.
            auto *box = qobject_cast<QCheckBox *>(editor->editor());
            if (box) {
                box->setText(QString());
                // After the editor has written the click.
                connect(box, &QCheckBox::clicked, this, [this, n, isCause] {
                    // A zero timer fires once control is back in the event loop, after the slots
                    // of this click have run. With the tab as context, the call is dropped if the
                    // tab is destroyed first.
                    QTimer::singleShot(0, this, [this, n, isCause] { causeClicked(n, isCause); });
                });
            }
            marks[isCause ? 0 : 1] = box;
            grid->addWidget(editor, n, isCause ? 2 : 3);
        }
        // Added even when both boxes are null, so that entry n - 1 always belongs to cause n, as
        // causeBox() expects.
        m_causes.emplace_back(marks[0], marks[1]);
    }
    // Row 7 lies below the last cause and takes the spare height, which keeps the six rows
    // together at the top.
    grid->setRowStretch(7, 1);
    return sheet;
}

// Causes count from 1: 1 gives the first pair, while 0 or 7 gives null. The result is also null
// where the field was missing or had no check box, so callers must test it.
QCheckBox *RecordEwoTab::causeBox(int cause, bool isCause) const
{
    if (cause < 1 || cause > int(m_causes.size()))
        return nullptr;
    const auto &[is, isNot] = m_causes[std::size_t(cause - 1)];
    return isCause ? is : isNot;
}

// Passes a click on one of the two boxes of a cause to EwoSelections. The pending edit is posted
// first, and the state is then read from the dataset field rather than from the box, so the rule
// works with the value as stored.
void RecordEwoTab::causeClicked(int cause, bool isCause)
{
    core::data::TableDataset &analysis = analysisOf(m_context);
    if (!analysis.isActive() || analysis.isEmpty() || m_readOnly)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (analysis.isEditing())
            analysis.post();
        const bool checked =
            analysis[isCause ? u"OK%1"_s.arg(cause) : u"OK%1A"_s.arg(cause)].asBool();
        entry::followups::EwoSelections(analysis, m_context.prompt)
            .causeClicked(cause, isCause, checked);
    });
}

QWidget *RecordEwoTab::buildSketch()
{
    auto *sheet = new QWidget(this);
    sheet->setObjectName(u"TabSheet21"_s);
    auto *column = new QVBoxLayout(sheet);
    auto *buttons = new QHBoxLayout;
    m_addSketch =
        new QPushButton(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Přidat")), sheet);
    m_addSketch->setObjectName(u"btnAddFile2"_s);
    connect(m_addSketch, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náčrtek")), QString(),
            u"Image Files (*.jpg *.jpeg *.png *.gif *.tif *.bmp)"_s);
        // A cancelled dialog returns an empty name and changes nothing.
        if (!file.isEmpty())
            addSketch(file);
    });
    m_removeSketch =
        new QPushButton(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Vymazat")), sheet);
    m_removeSketch->setObjectName(u"btnCancelFile2"_s);
    connect(m_removeSketch, &QPushButton::clicked, this, &RecordEwoTab::removeSketch);
    m_scan = new QPushButton(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "skenovat")),
                             sheet);
    m_scan->setObjectName(u"btnSkenovat"_s);
    connect(m_scan, &QPushButton::clicked, this, &RecordEwoTab::scanSketch);
    for (QPushButton *button : {m_addSketch, m_removeSketch, m_scan})
        buttons->addWidget(button);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_sketch = new QLabel(sheet);
    m_sketch->setObjectName(u"ATImageBox1"_s);
    m_sketch->setAlignment(Qt::AlignCenter);
    column->addWidget(m_sketch, 1);
    return sheet;
}

// Brings the page in line with the stored sketch: with one, only the picture and the button to
// remove it are visible; without one, only the buttons to add and to scan. If the lookup throws,
// the name stays empty and the page looks as it does without a sketch.
void RecordEwoTab::showSketch()
{
    QString file;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        file = entry::followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt,
                                           m_scanner)
                   .shown();
    });
    const bool has = !file.isEmpty();
    m_addSketch->setVisible(!has);
    m_scan->setVisible(!has);
    m_removeSketch->setVisible(has);
    m_sketch->setVisible(has);
    // The picture is fitted into the size of the label, but at least 320 by 240, with its
    // proportions kept. A label of 100 by 80 gives the frame 320 by 240, in which a picture of
    // 1000 by 500 becomes 320 by 160.
    const QPixmap picture(file);
    // A picture that cannot be read leaves the box empty.
    m_sketch->setPixmap(has && !picture.isNull()
                            ? picture.scaled(m_sketch->size().expandedTo(QSize(320, 240)),
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            : QPixmap());
}

// Returns false for a read-only analysis and when adding throws. The page is refreshed in the
// second case too, so the buttons match what is really stored.
bool RecordEwoTab::addSketch(const QString &file)
{
    if (m_readOnly)
        return false;
    bool added = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        added = entry::followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt,
                                            m_scanner)
                    .add(file);
    });
    showSketch();
    return added;
}

void RecordEwoTab::removeSketch()
{
    // The sketch goes only with the right to edit the analysis, after a question.
    if (m_readOnly || !mayEdit()) {
        m_context.prompt.warning(translated(QT_TRANSLATE_NOOP(
            "maintenance::TfrmUdrzby", "Požádejte správce programu o přidělení práva.")));
        return;
    }
    if (!m_context.prompt.confirm(translated(
            QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Chcete opravdu vymazat náčrtek?"))))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        entry::followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt, m_scanner)
            .remove();
    });
    showSketch();
}

// The result of the parameters dialog is not examined, so the scan follows however it was closed.
// Whether a sketch came out of it is left to showSketch(), which asks for the stored one again.
void RecordEwoTab::scanSketch()
{
    if (m_readOnly)
        return;
    // The scanning parameters first, when the user wants them.
    if (TfrmTWAIN::wanted(m_context)) {
        TfrmTWAIN parameters(m_context, this);
        parameters.exec();
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        entry::followups::EwoSketch(ui::forms::dataModules(m_context), m_context.prompt, m_scanner)
            .scan();
    });
    showSketch();
}

// Decided by the EditEWO right of the logged user's role alone; being an administrator is not
// considered here, and shown() asks about that separately.
bool RecordEwoTab::mayEdit() const
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
        .right(u"EditEWO"_s);
}

// QTabWidget keeps its pages in an inner stack, so the tab widget is the parent of the parent.
// Outside such a widget, or when the tab already has the wanted state, nothing happens.
void RecordEwoTab::setTabShown(bool shown)
{
    auto *tabs =
        parentWidget() ? qobject_cast<QTabWidget *>(parentWidget()->parentWidget()) : nullptr;
    if (!tabs)
        return;
    const int at = tabs->indexOf(this);
    if (at < 0 || tabs->isTabVisible(at) == shown)
        return;
    // When the current tab is about to go, the first tab is selected beforehand, so the user ends
    // up there and not on some neighbour.
    if (!shown && tabs->currentIndex() == at)
        tabs->setCurrentIndex(0);
    tabs->setTabVisible(at, shown);
}

// Opens the analysis, works out m_readOnly from its date and the user's rights, and opens it again
// in that mode. It relies on hidden() being called later to post, close and unlock the dataset.
void RecordEwoTab::shown()
{
    core::data::TableDataset &analysis = analysisOf(m_context);
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!analysis.isActive())
            analysis.open();
        // One installation: only with the right; the others: a dated
        // analysis only with the right or for an administrator.
        const bool rightOnly =
            core::modules::tdm2::installationRule(dm, u"RegisterEwoRightOnlyInstallation"_s);
        // Needs the open dataset: an analysis counts as dated once DatumAna is filled in, and a
        // record without an analysis does not.
        const bool dated = !analysis.isEmpty() && !analysis[u"DatumAna"_s].isNull();
        // The conditional binds last, so the whole && chain belongs to the case without the
        // installation rule. An administrator without the right may edit a dated analysis there,
        // but gets it read-only where the rule applies.
        m_readOnly =
            rightOnly ? !mayEdit() : dated && !mayEdit() && !dm.loggedUserIsAdministrator();
        // The dataset was opened above only to read the date. It is closed while the read-only
        // flag changes, so the new mode applies from the next opening.
        analysis.close();
        analysis.setReadOnly(m_readOnly);
        analysis.open();
    });
    // A dataset left closed by an error does not count as a missing analysis, so the tab then
    // stays.
    if (analysis.isActive() && analysis.isEmpty()) {
        // No analysis: the tab goes until another record is chosen.
        QTimer::singleShot(0, this, [this] {
            m_hiddenWithoutAnalysis = true;
            setTabShown(false);
        });
        return;
    }
    // The sketch buttons are not bound to the dataset, so they have to be switched by hand to
    // follow m_readOnly.
    for (QPushButton *button : {m_addSketch, m_removeSketch, m_scan})
        button->setEnabled(!m_readOnly);
}

// The counterpart of shown(). The read-only flag is cleared because nxEWO is shared through the
// data module and would otherwise stay locked after a read-only record.
void RecordEwoTab::hidden()
{
    core::data::TableDataset &analysis = analysisOf(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (analysis.isActive() && analysis.isEditing())
            analysis.post();
        analysis.close();
        analysis.setReadOnly(false);
    });
}

void RecordEwoTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    shown();
}

// The analysis is posted and closed before the base class handles the event.
void RecordEwoTab::hideEvent(QHideEvent *event)
{
    hidden();
    QWidget::hideEvent(event);
}

} // namespace maintenance
