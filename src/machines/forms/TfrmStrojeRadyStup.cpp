/*
 * Edits the further maintenance series of the machine current in TDM.fftStroje, in a modal dialog.
 * One dataset, linked to that machine as its master, feeds the header form, the navigator and the
 * level boxes, so they share one record and one edit state. The level buttons change a level
 * through SteppedSlots, which is given the same dataset, while a new record gets its number from
 * the dataset's new-record event. Closing goes through done(), where a pending edit is settled
 * first.
 */
#include "machines/forms/TfrmStrojeRadyStup.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/card/SteppedSlots.h"
#include "core/requests/KindPickerRequest.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

// Index, master link and new-record handler are set on the series before it is opened, and the
// widgets are built on it afterwards. Both context and screens are kept by reference and must
// outlive the dialog.
TfrmStrojeRadyStup::TfrmStrojeRadyStup(core::AppContext &context,
                                       const core::ScreenRegistry &screens, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"TfrmStrojeRadyStup"_s);
    setWindowTitle(tr("Další řady stupňovité údržby"));
    setModal(true);
    core::modules::TDM &dm = tdm(context);
    core::data::DataContext &data = ui::forms::dataModules(context).context();
    m_series = std::make_unique<core::data::TableDataset>(
        context.connection, data.table(u"StrojeRadyStup"_s), u"tblStrojeRadyStup"_s);
    m_series->setIndexName(u"byDefault"_s);
    // Restricts the rows to the current machine through EvidCislo; numberNew() reads the same
    // field of the same table, so number and rows belong to one machine.
    m_series->setMaster(&dm.fftStroje, u"EvidCislo"_s);
    m_series->events.onNewRecord += [this](core::data::Dataset &) { numberNew(); };
    // The rights check is called after the constructor has returned. That works because dm is
    // itself a reference, so the capture refers to the module and not to a local variable.
    m_slots = std::make_unique<card::SteppedSlots>(
        *m_series, dm.fftStupneUdrzby, context.connection, context.prompt,
        [&dm](const QString &kind) { return dm.kindRights.KontrolaDrUdrRights(kind); },
        card::SteppedSlots::Series::Further);
    m_series->open();

    auto *column = new QVBoxLayout(this);
    auto *header = new ui::forms::FieldForm(
        *m_series,
        {{u"Rada"_s, QT_TRANSLATE_NOOP("machines::TfrmStrojeRadyStup", "Řada :")},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmStrojeRadyStup", "Název")}},
        "machines::TfrmStrojeRadyStup", context.prompt, this);
    // The number is given by numberNew() and is not open to typing.
    header->editor(u"Rada"_s)->setEnabled(false);
    column->addWidget(header);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_series, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Insert, Button::Delete, Button::Edit, Button::Post,
                                  Button::Cancel, Button::Refresh});
    column->addWidget(navigator);

    auto *levels = new QGridLayout;
    // Levels count from 1, and fields(level) names the columns of that level. Each box is a
    // further form on the one series record, so an edit begun in one box is the edit of them all.
    for (int level = 1; level <= card::SteppedSlots::count; ++level) {
        const card::SteppedSlots::Fields f = card::SteppedSlots::fields(level);
        auto *box = new QGroupBox(tr("Údržba %1").arg(level), this);
        box->setObjectName(u"GroupBox%1"_s.arg(level));
        auto *inside = new QVBoxLayout(box);
        auto *fields = new ui::forms::FieldForm(
            *m_series,
            {{f.kind, QT_TRANSLATE_NOOP("machines::TfrmStrojeRadyStup", "Druh")},
             {f.interval, QT_TRANSLATE_NOOP("machines::TfrmStrojeRadyStup", "Interval")},
             {f.last, QT_TRANSLATE_NOOP("machines::TfrmStrojeRadyStup", "Poslední")},
             {f.before, QT_TRANSLATE_NOOP("machines::TfrmStrojeRadyStup", "T.pole před")},
             {f.after, QT_TRANSLATE_NOOP("machines::TfrmStrojeRadyStup", "po")}},
            "machines::TfrmStrojeRadyStup", context.prompt, box);
        // Only the date is the user's; the rest comes with the kind.
        for (const QString &copied : {f.kind, f.interval, f.before, f.after})
            fields->editor(copied)->setEnabled(false);
        inside->addWidget(fields);
        auto *buttons = new QHBoxLayout;
        auto *pick = new QPushButton(QString::number(level), box);
        pick->setObjectName(u"pickLevel%1"_s.arg(level));
        pick->setToolTip(tr("Definice stupně údržby"));
        auto *clear = new QPushButton(tr("Výmaz"), box);
        clear->setObjectName(u"clearLevel%1"_s.arg(level));
        clear->setToolTip(tr("Výmaz stupně údržby"));
        buttons->addWidget(pick);
        buttons->addWidget(clear);
        inside->addLayout(buttons);
        // The level is captured by value, since the loop variable is gone when the button is
        // clicked.
        connect(pick, &QPushButton::clicked, this, [this, level] { pickKind(level); });
        connect(clear, &QPushButton::clicked, this, [this, level] { clearLevel(level); });
        // Three boxes to a row: level 3 lands in row 0, column 2, and level 4 gives 3 / 3 = 1 and
        // 3 % 3 = 0, the start of the second row.
        levels->addWidget(box, (level - 1) / 3, (level - 1) % 3);
    }
    column->addLayout(levels);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnClose"_s);
    // accept() ends in done(), so this button asks about unsaved changes as Esc does.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
}

// Defined here, where TableDataset and SteppedSlots are complete types, as the unique_ptr members
// need. The slots, declared last, go before the series they refer to.
TfrmStrojeRadyStup::~TfrmStrojeRadyStup() = default;

// The factory keeps references to both arguments, so they must live as long as the registered
// entry can be opened. Each call builds a new dialog under the caller's owner.
void TfrmStrojeRadyStup::registerScreen(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmStrojeRadyStup"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmStrojeRadyStup(context, screens, call.owner);
                 },
                 {}});
}

// Runs for each new record of the series. The highest number is asked from the database, not from
// the loaded rows: 1, 2 and 4 give 5, so a gap is not refilled, while deleting 4 makes the next
// one 3. For a machine without series MAX is null, which toInt() turns into 0, and numbering
// starts at 1.
void TfrmStrojeRadyStup::numberNew()
{
    const QVariant machine = tdm(m_context).fftStroje[u"EvidCislo"_s].value();
    const int highest =
        m_context.connection
            .scalar(u"SELECT MAX(Rada) FROM StrojeRadyStup WHERE "_s
                        + core::schema::keyEquals(u"StrojeRadyStup"_s, u"byDefault"_s, 0),
                    {machine})
            .toInt();
    (*m_series)[u"Rada"_s] = highest + 1;
}

void TfrmStrojeRadyStup::pickKind(int level)
{
    // The series are the current machine's.
    const core::data::TableDataset &machines = tdm(m_context).fftStroje;
    // Without a current machine there is nothing a series could belong to, so the picker is not
    // even opened.
    if (!machines.isActive() || machines.isEmpty())
        return;
    core::requests::KindPickerRequest request;
    request.type = u"Stupnovita"_s;
    request.control = u"KAL"_s;
    // With no series yet there is no record to read a kind from, so the request carries an empty
    // one.
    request.current = m_series->isEmpty()
        ? QString()
        : (*m_series)[card::SteppedSlots::fields(level).kind].asString();
    request.newType = u"Stupnovita"_s;
    request.typeReadOnly = true;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The slots are told the outcome even when the picker was cancelled; what to do with a
        // refusal is decided there. Opening and storing share one guard, so an error from either
        // is shown through the prompt.
        const bool accepted = m_screens.open(u"TfrmStupneUdrzby"_s, request.toArgument());
        m_slots->kindChosen(level, accepted);
    });
}

void TfrmStrojeRadyStup::clearLevel(int level)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_slots->clear(level); });
}

// QDialog's accept() and reject() both end here, so the question below comes up whichever way the
// dialog is left.
void TfrmStrojeRadyStup::done(int result)
{
    if (m_series->isEditing()) {
        const bool keep =
            m_context.prompt.confirm(tr("Ve formuláři jsou nepotvrzené změny v datech.") + u"\n\r"_s
                                     + tr(" Chcete je uložit ?"));
        // Yes posts the record and No cancels the edit. The result tells whether that went
        // through, and only then may the dialog close.
        const bool stored = core::data::runShowingErrors(
            &m_context.prompt, [&] { keep ? m_series->post() : m_series->cancel(); });
        // A refused save keeps the dialog open on what was typed.
        if (!stored)
            return;
    }
    QDialog::done(result);
}

} // namespace machines
