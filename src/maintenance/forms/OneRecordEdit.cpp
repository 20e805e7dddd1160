/*
 * Narrows the open maintenance register to one record and lifts read-only mode for that record's
 * datasets, then puts both back. narrow() sets the filter, the lift and the buttons in turn;
 * restore() reverses them and can be called repeatedly. The m_narrowed flag tells whether there is
 * anything to undo. Destruction and the register's Hide event lead to the same restore().
 */
#include "maintenance/forms/OneRecordEdit.h"

#include "maintenance/forms/TfrmUdrzby.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "shell/Shell.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>

#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

core::data::TableDataset &records(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().fftUdrzbyAll;
}

// The register's filter, stored filters and jump buttons.
void enableRegisterButtons(QWidget &window, bool enabled)
{
    // The filter buttons exist on a RegisterWindow only; for another window this part is skipped.
    if (auto *records = qobject_cast<ui::forms::RegisterWindow *>(&window))
        if (QWidget *buttons = records->listFilterButtons())
            buttons->setEnabled(enabled);
    for (const QString &jump : {u"LMDButton8"_s, u"LMDButton9"_s})
        if (auto *button = window.findChild<QWidget *>(jump))
            button->setEnabled(enabled);
}

} // namespace

OneRecordEdit::OneRecordEdit(core::AppContext &context, shell::Shell &shell, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_shell(shell)
{
}

// The lift and the filter act on shared state, so they must not outlast this object.
OneRecordEdit::~OneRecordEdit()
{
    restore();
}

void OneRecordEdit::narrow(const QString &machine, const QString &kind, int pc)
{
    ui::forms::RegisterWindow *shown = TfrmUdrzby::of(m_context);
    if (!shown)
        return;
    // An earlier narrowing is undone first, so two never overlap.
    restore();
    m_register = shown;
    // Set before the steps that can throw: restore() does nothing while the flag is false, and the
    // catch below depends on it.
    m_narrowed = true;
    shown->installEventFilter(this);
    try {
        // Each value a quoted literal of the filter language, compiled to a
        // bound value.
        using core::filter::LiteralReader;
        // The three conditions are joined by AND; pc is quoted as text like the other two.
        m_shell.filters.OnFilterRecUdrzby(u"EvidCisloStroje="_s + LiteralReader::quotedText(machine)
                                          + u" AND DruhUdrzby="_s + LiteralReader::quotedText(kind)
                                          + u" AND ProfPC="_s
                                          + LiteralReader::quotedText(QString::number(pc)));
        core::data::TableDataset &all = records(m_context);
        all.setFiltered(true);
        // Without a read-only mode object there is nothing to lift, and only the filter applies.
        if (m_context.readOnly) {
            auto &details = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
            // The record, its professions with their workers, its worker
            // rows, material and tasks; the rows following those come along.
            m_context.readOnly->liftRecord({&all, &details.fftUdrzbyProfs, &details.fftUdrzbyPrac,
                                            &details.fftUdrzbyPrac2, &details.tblUdrzbyPrac2,
                                            &details.fftUdrzbyMat, &details.fftUdrzbyMat2,
                                            &details.fftUkonyUdrzby});
        }
    } catch (...) {
        restore();
        throw;
    }
    // Comes last, so a failed narrowing never disables the buttons.
    enableRegisterButtons(*shown, false);
}

void OneRecordEdit::restore()
{
    // Clears the flag while testing it, so a second call, or one arriving during the restoring,
    // returns at once.
    if (!std::exchange(m_narrowed, false))
        return;
    // The window may already be gone; the shared filter and the lift are undone all the same.
    QPointer<QWidget> shown = std::exchange(m_register, nullptr);
    if (shown)
        shown->removeEventFilter(this);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The record becomes read-only again before the filter is widened, so the other records do
        // not appear while the lift holds.
        if (m_context.readOnly)
            m_context.readOnly->endRecordLift();
        core::data::TableDataset &all = records(m_context);
        all.setFilterOptions({});
        m_shell.filters.OnFilterRecUdrzby(QString());
        all.setFiltered(true);
    });
    // Outside the error display, so the buttons come back even when resetting the filter failed.
    if (shown)
        enableRegisterButtons(*shown, true);
}

// Only watches: the event is passed on, and the window hides as usual.
bool OneRecordEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the narrowed register undoes the narrowing too.
    if (watched == m_register && event->type() == QEvent::Hide)
        restore();
    return QObject::eventFilter(watched, event);
}

} // namespace maintenance::forms
