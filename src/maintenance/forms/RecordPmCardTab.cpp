/*
 * Puts the current record's PM card on one of two stacked pages: an empty one, or the card page
 * when the record's BoolSAP is set. Showing the tab, changing the record, filling a card and
 * clicking the finished box all end in shown(), which picks the page and rereads the card dataset.
 * That dataset belongs to the shared data modules; it is opened when the tab shows and posted and
 * closed when it hides. A click on the finished box passes eventFilter first and is posted later
 * by finishedClicked. While it shows, the tab is also registered with TDMdiag as the receiver of
 * marks for missing entries.
 */
#include "maintenance/forms/RecordPmCardTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/entry/checks/PmCardCheck.h"
#include "maintenance/entry/followups/PmCardCreation.h"
#include "maintenance/entry/forms/PmCardPage.h"
#include "maintenance/register/PmCardFinish.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// The texts are looked up under the form's context, not this class's, so each QT_TRANSLATE_NOOP
// below has to name the same context or its text stays untranslated.
constexpr const char *trContext = "maintenance::TfrmUdrzby";

QString translated(const char *text)
{
    return QCoreApplication::translate(trContext, text);
}

core::data::TableDataset &cardOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxPMcard;
}

core::data::TableDataset &recordOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().fftUdrzbyAll;
}

} // namespace

RecordPmCardTab::RecordPmCardTab(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    m_stack = new QStackedLayout(this);
    m_empty = new QWidget(this);
    m_empty->setObjectName(u"PMcardEmpty"_s);
    m_stack->addWidget(m_empty);
    m_shown = new QWidget(this);
    auto *column = new QVBoxLayout(m_shown);
    column->setContentsMargins(0, 0, 0, 0);
    core::data::TableDataset &card = cardOf(context);
    auto *finished = new ui::forms::FieldEditor(card[u"Dokonceno"_s], context.prompt, m_shown);
    finished->setObjectName(u"DBCheckBox33"_s);
    // Null when the field's editor is not a check box; the tab then works without the filter and
    // the click handler.
    m_finished = qobject_cast<QCheckBox *>(finished->editor());
    if (m_finished) {
        m_finished->setText(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Dokončeno?")));
        // The filter sees a press before the box does, so a refused press leaves the check mark as
        // it was.
        m_finished->installEventFilter(this);
        // After the editor has written the click.
        connect(m_finished, &QCheckBox::clicked, this,
                [this] { QTimer::singleShot(0, this, &RecordPmCardTab::finishedClicked); });
    }
    column->addWidget(finished);
    m_card = new entry::PmCardPage(context, m_shown);
    m_card->setObjectName(u"ScrollBox1"_s);
    column->addWidget(m_card, 1);
    m_stack->addWidget(m_shown);
    // The card removed: back to "Hlavní", the record without its card.
    connect(m_card, &entry::PmCardPage::removed, this, [this] {
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
        // grandparent. Placed anywhere else, the cast gives null and no tab is switched.
        if (auto *tabs = parentWidget() ? qobject_cast<QTabWidget *>(parentWidget()->parentWidget())
                                        : nullptr)
            tabs->setCurrentIndex(0);
    });

    m_menu = new QMenu(this);
    m_menu->setObjectName(u"pmPMcard"_s);
    m_fill = m_menu->addAction(
        translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Vyplnit PM kartu")));
    m_fill->setObjectName(u"VyplnitPMkartu"_s);
    connect(m_fill, &QAction::triggered, this, &RecordPmCardTab::VyplnitPMkartuClick);
    // Decided at each opening of the menu, because both the role's right and the page on show can
    // change between two openings.
    connect(m_menu, &QMenu::aboutToShow, this,
            [this] { m_fill->setVisible(mayEdit() && m_stack->currentWidget() == m_empty); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(mapToGlobal(at)); });

    // A hidden tab ignores the change of record; showEvent catches up by calling shown() itself.
    connect(&recordOf(context), &core::data::Dataset::currentChanged, this, [this] {
        if (isVisible())
            shown();
    });
}

RecordPmCardTab::~RecordPmCardTab()
{
    // Destruction can come without hideEvent running here, and the module would then keep a
    // pointer to a dead tab. The comparison leaves a registration made since by another receiver
    // alone.
    auto &diag = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    if (diag.maintenanceRegisterMarks() == this)
        diag.setMaintenanceRegisterMarks(nullptr);
}

// The rights are loaded through the connection on each call and nothing is kept here, so a call
// costs a load.
bool RecordPmCardTab::mayEdit() const
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
        .right(u"EditEWO"_s);
}

void RecordPmCardTab::shown()
{
    const core::data::TableDataset &record = recordOf(m_context);
    const bool has = record.isActive() && !record.isEmpty() && record[u"BoolSAP"_s].asBool();
    m_stack->setCurrentWidget(has ? m_shown : m_empty);
    if (!has)
        return;
    core::data::TableDataset &card = cardOf(m_context);
    // A failed open or refresh is shown to the user and the method goes on, which is why the
    // card's state is tested again below.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { card.isActive() ? card.refresh() : card.open(); });
    m_card->shown();
    // The remove button shows only for an existing card that is not finished. It is set after the
    // page's own shown().
    if (auto *remove = m_card->findChild<QPushButton *>(u"btnSmazPMcard"_s))
        remove->setVisible(card.isActive() && !card.isEmpty() && !card[u"Dokonceno"_s].asBool());
}

void RecordPmCardTab::VyplnitPMkartuClick()
{
    // The menu's conditions are tested again because this method is public and can be called
    // without the menu.
    if (!isVisible() || m_stack->currentWidget() != m_empty || !mayEdit())
        return;
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    // Stays false when the creation throws as well as when it declines; both lead back to the
    // first tab.
    bool made = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The card and the record's flag in one transaction.
        made = entry::followups::PmCardCreation(modules, m_context.prompt).tabVisited();
    });
    if (!made) {
        if (auto *tabs = parentWidget() ? qobject_cast<QTabWidget *>(parentWidget()->parentWidget())
                                        : nullptr)
            tabs->setCurrentIndex(0);
        return;
    }
    shown();
}

bool RecordPmCardTab::finishingAllowed()
{
    core::data::TableDataset &card = cardOf(m_context);
    if (!card.isActive() || card.isEmpty())
        return false;
    // Clearing is the data layer's to refuse; setting needs a complete card.
    if (card[u"Dokonceno"_s].asBool())
        return true;
    bool complete = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Pending edits are posted before the check. If the post throws, the check is skipped and
        // complete stays false, so the box cannot be set.
        if (card.isEditing())
            card.post();
        entry::checks::PmCardCheck check(card, m_context.prompt);
        complete = check.KontrolaPMkarty();
        // The check may fail without naming a control; then nothing is marked.
        if (!complete && !check.markedControl().isEmpty())
            m_card->mark(check.markedControl());
    });
    return complete;
}

bool RecordPmCardTab::eventFilter(QObject *watched, QEvent *event)
{
    // The order of the conditions matters: finishingAllowed can post the card and prompt the user,
    // so it runs only for a press on the box. Keys are covered because the space bar toggles a
    // check box too.
    if (watched == m_finished
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        && !finishingAllowed())
        return true;
    return QWidget::eventFilter(watched, event);
}

void RecordPmCardTab::finishedClicked()
{
    core::data::TableDataset &card = cardOf(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Without a pending edit there is nothing to post. The return leaves only the lambda, so
        // shown() below still runs.
        if (!card.isActive() || !card.isEditing())
            return;
        core::db::SaveScope scope(m_context.connection, core::data::rereadCursors({&card}));
        performed::postFinishedCard(m_context.connection, card);
        // Reached only when the post did not throw; after a failure the scope ends uncommitted.
        scope.commit();
    });
    shown();
}

void RecordPmCardTab::markAnalysisAnswerMissing()
{
    // The control is given by its object name, the same kind of key finishingAllowed passes on
    // from the check.
    m_card->mark(u"LMDDBRadioGroup6"_s);
}

void RecordPmCardTab::markAnalysisEndDateMissing()
{
    m_card->mark(u"cxDBDateEdit16"_s);
}

void RecordPmCardTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events are not filtered out here, so restoring a minimised window registers and
    // reloads as well.
    ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().setMaintenanceRegisterMarks(
        this);
    shown();
}

void RecordPmCardTab::hideEvent(QHideEvent *event)
{
    core::data::TableDataset &card = cardOf(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The post has to come before the close, which would otherwise meet an unsaved row. If the
        // post throws, the close is skipped and the card stays open.
        if (card.isActive() && card.isEditing())
            card.post();
        card.close();
    });
    auto &diag = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    if (diag.maintenanceRegisterMarks() == this)
        diag.setMaintenanceRegisterMarks(nullptr);
    QWidget::hideEvent(event);
}

} // namespace maintenance
