/*
 * Builds a tab over the shared fftUdrzbyMat rows: a line with the reader's button and text field
 * above a grid. Settings read once in the constructor decide whether a code overlay or the
 * requisition tools join the pickers on that grid. From then on events drive it: showing and
 * hiding the tab run m_rules, and key releases in the reader's field pass through the event filter
 * to m_reader, which gets the whole text typed so far.
 */
#include "maintenance/forms/RecordMaterialTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/forms/MaterialCodeOverlay.h"
#include "maintenance/entry/forms/MaterialPickers.h"
#include "maintenance/entry/forms/RequisitionTools.h"
#include "maintenance/entry/material/EntryMaterial.h"
#include "maintenance/entry/material/EntryRequisition.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// The same context as in the QT_TRANSLATE_NOOP calls below. Those need the literal spelled out for
// Qt's string extraction, so a change here has to be repeated in each of them or the lookups miss.
constexpr const char *formContext = "maintenance::TfrmUdrzby";

// The record's material as the register shows it.
std::vector<ui::kit::ListColumn> materialColumns(const core::data::Dataset &rows)
{
    const ui::kit::ListColumn declared[] = {
        {u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Kód materiálu"), 14},
        {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název"), 30},
        {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Množství"), 10},
        {u"CenaMJ"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Cena/MJ"), 10},
        {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Modul"), 12},
        {u"NazevModul"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název modulu"), 20},
        {u"JeKritickyLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Kritický?"), 6},
        {u"Pozn"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Poznámka"), 20},
        {u"DPH"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "DPH"), 5},
        {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "MJ"), 5},
        {u"CenaCelkemCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Cena celkem"), 10},
        {u"CisZadanky"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Žádanka"), 8},
        {u"Umisteni"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Umístění"), 10},
        {u"Dim4"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Pracovník"), 10},
        {u"PozadMnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Požad.množství"), 10},
        {u"Sklad"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Sklad"), 8},
    };
    // Keeps the declared order and drops columns whose field the dataset lacks, so the grid is
    // never asked for an unknown one. With Dim4 and Sklad absent, 14 of the 16 declared columns
    // are left.
    std::vector<ui::kit::ListColumn> columns;
    for (const ui::kit::ListColumn &column : declared)
        if (rows.findField(column.field))
            columns.push_back(column);
    return columns;
}

} // namespace

RecordMaterialTab::RecordMaterialTab(core::AppContext &context, shell::Shell &shell,
                                     std::function<bool()> costsChanged, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_costsChanged(std::move(costsChanged))
    , m_rules(ui::forms::dataModules(context), context.prompt)
    , m_reader(ui::forms::dataModules(context))
{
    auto &modules = ui::forms::dataModules(context);
    core::data::TableDataset &rows = modules.get<core::modules::TDM2>().fftUdrzbyMat;
    auto *column = new QVBoxLayout(this);
    auto *line = new QHBoxLayout;
    m_readerButton = new QPushButton(tr("Snímač"), this);
    m_readerButton->setObjectName(u"btnScanner"_s);
    m_readerButton->setToolTip(tr("Režim snímače čárových kódů"));
    connect(m_readerButton, &QPushButton::clicked, this, &RecordMaterialTab::btnScannerClick);
    line->addWidget(m_readerButton);
    m_readerField = new QPlainTextEdit(this);
    m_readerField->setObjectName(u"MemoSnimac2"_s);
    m_readerField->setFrameShape(QFrame::NoFrame);
    m_readerField->setMaximumSize(180, 40);
    m_readerField->installEventFilter(this);
    line->addWidget(m_readerField);
    line->addStretch(1);
    column->addLayout(line);
    // Has to come before the pickers and the overlay, which take *m_grid, and before the search
    // for "DBNavigator1" at the end, which finds the navigator by the name given here.
    m_grid = machines::addResourceList(column, this, tr("Materiál"), rows, u"SMDBGrid4"_s,
                                       u"DBNavigator1"_s, materialColumns(rows), formContext,
                                       context.prompt);

    // Both flags start as false, so a setting that throws while being read leaves the plain tab
    // with its pickers. If the first read throws, the second is not tried.
    bool overlay = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        m_requisitionsOnly = entry::EntryRequisition(modules, context.prompt).requisitionsOnly();
        overlay = entry::EntryMaterial(modules, context.prompt).overlayMode();
    });
    // The pickers are made in either mode. The overlay needs its own setting and is left out when
    // material comes through requisitions, even with that setting on.
    auto *pickers = new entry::MaterialPickers(context, shell.screens, *m_grid);
    if (overlay && !m_requisitionsOnly)
        new entry::MaterialCodeOverlay(*m_grid, *pickers, context.prompt);
    if (!m_requisitionsOnly)
        return;
    auto *requisitions = new entry::RequisitionTools(context, shell.screens, *line, *column, this);
    // The answer starts as false, so a check that throws refuses the cancellation instead of
    // letting it pass.
    requisitions->setCancelCheck([this](qlonglong number) {
        bool allowed = false;
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { allowed = m_rules.mayCancel(number); });
        return allowed;
    });
    // The register's list has a button of the entry's name for "Uložit".
    if (auto *save = requisitions->box()->findChild<QPushButton *>(u"LMDButton8"_s))
        save->setObjectName(u"LMDButton3"_s);
    // Material comes only through requisitions: the navigator inserts none.
    if (auto *navigator = findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s))
        if (QToolButton *insert = navigator->button(ui::forms::DatasetNavigator::Button::Insert))
            insert->hide();
}

// Spontaneous events come from the window system, such as restoring a minimised window. They are
// skipped here and in hideEvent, so minimising the register does not count as leaving the tab and
// does not run the leaving rules.
void RecordMaterialTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        TabSheet3Show();
}

void RecordMaterialTab::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        TabSheet3Hide();
    QWidget::hideEvent(event);
}

// The reader's button is decided again on each show, because the current record may have changed
// meanwhile. The focus is set outside the guarded block and so happens even when a rule throws.
void RecordMaterialTab::TabSheet3Show()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_readerButton->setVisible(m_rules.readerOffered());
        m_rules.shown();
    });
    if (m_requisitionsOnly)
        m_grid->setFocus();
}

// An empty m_costsChanged counts as "nothing changed". The callback forgets its answer once asked,
// so it must be called just once per leaving; a second call would lose the recalculation. It runs
// inside the guard, which covers its exceptions too.
void RecordMaterialTab::TabSheet3Hide()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { m_rules.left(m_costsChanged && m_costsChanged()); });
}

// Leftover text is cleared because m_reader is given the field's full content; old characters
// would otherwise become part of the next code. The focus lets the reader, which types like a
// keyboard, write into the field.
void RecordMaterialTab::btnScannerClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_reader.prepare(); });
    m_readerField->clear();
    m_readerField->setFocus();
}

// Watches the release, not the press: by then the field has taken the character in, so
// toPlainText() includes it. The event is only observed and still goes on to the field.
bool RecordMaterialTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_readerField && event->type() == QEvent::KeyRelease)
        MemoSnimac2KeyUp(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

// Runs for each released key. While keyReleased returns false the text stays and grows: after "4"
// and "7" the next call sees "47" plus the new character. True empties the field for the next
// code.
void RecordMaterialTab::MemoSnimac2KeyUp(int key)
{
    // Caught here because Qt does not support exceptions leaving an event handler. A throw skips
    // the clear(), so the text read so far stays in the field while the two messages are shown.
    try {
        entry::ReaderMaterialInput::Settings settings;
        settings.endedByEnter = m_rules.codesEndWithEnter();
        if (m_reader.keyReleased(key, m_readerField->toPlainText(), settings))
            m_readerField->clear();
    } catch (const std::exception &error) {
        m_context.prompt.message(u"Error!"_s, core::Prompt::Icon::Error);
        m_context.prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::None);
    }
}

} // namespace maintenance
