/*
 * Shows the record's partner code with the partner's name below it, and changes the code in just
 * two ways: the picker button or the Delete key. Both end in RecordPartner::set, and neither
 * touches the label itself; the signals of fftUdrzbyAll bring the name up to date. Each showing of
 * the tab decides again whether the fields are enabled.
 */
#include "maintenance/forms/RecordPartnerTab.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/register/RecordPartner.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Made afresh for each call, so the tab keeps no partner state of its own that could go stale when
// the record changes.
performed::RecordPartner partnerOf(core::AppContext &context)
{
    return performed::RecordPartner(ui::forms::dataModules(context).get<core::modules::TDM>());
}

} // namespace

RecordPartnerTab::RecordPartnerTab(core::AppContext &context, core::ScreenRegistry &screens,
                                   QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
{
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    auto *column = new QVBoxLayout(this);
    m_fields = new ui::forms::FieldForm(
        dm.fftUdrzbyAll,
        {{u"Partner"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Partner"),
          u"JvDBComboEdit2"_s}},
        "maintenance::TfrmUdrzby", context.prompt, this);
    column->addWidget(m_fields);
    m_name = new QLabel(this);
    m_name->setObjectName(u"DBEdit75"_s);
    column->addWidget(m_name);
    column->addStretch(1);
    m_pick = m_fields->picker(u"Partner"_s);
    if (m_pick)
        connect(m_pick, &QToolButton::clicked, this, &RecordPartnerTab::JvDBComboEdit2ButtonClick);
    // The partner is picked, never typed.
    if (ui::forms::FieldEditor *code = m_fields->editor(u"Partner"_s)) {
        m_code = code->editor();
        m_code->installEventFilter(this);
        // The event filter stops only key presses. Read-only also closes the other ways into a
        // spin box, such as pasting from its context menu or stepping with the wheel.
        if (auto *number = qobject_cast<QAbstractSpinBox *>(m_code)) {
            number->setReadOnly(true);
            number->setButtonSymbols(QAbstractSpinBox::NoButtons);
        }
    }
    // One signal covers a move to another record, the other a change within the row. With this as
    // the receiver, Qt drops both connections when the tab is destroyed, though the dataset lives
    // on.
    connect(&dm.fftUdrzbyAll, &core::data::Dataset::currentChanged, this,
            &RecordPartnerTab::showName);
    connect(&dm.fftUdrzbyAll, &core::data::Dataset::rowChanged, this, &RecordPartnerTab::showName);
}

// A hidden tab skips the lookup and catches up in TabSheet18Show. Qt marks a widget visible before
// it sends the show event, so the check passes there.
void RecordPartnerTab::showName()
{
    if (!isVisible())
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { m_name->setText(partnerOf(m_context).partnerName()); });
}

void RecordPartnerTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    TabSheet18Show();
}

// Returning true swallows every key press on the code editor, whether or not the handler acts on
// it.
bool RecordPartnerTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        JvDBComboEdit2KeyDown(static_cast<QKeyEvent *>(event)->key());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Stays disabled if the check throws. Disabling the form also blocks the Delete key, as a disabled
// widget gets no key events; the key handler does not ask editable() itself.
void RecordPartnerTab::TabSheet18Show()
{
    bool editable = false;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { editable = partnerOf(m_context).editable(); });
    m_fields->setEnabled(editable);
    showName();
}

void RecordPartnerTab::JvDBComboEdit2ButtonClick()
{
    core::data::TableDataset &partners =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
    // Partner 12 opens the list with "12", while 0 means no partner and passes an empty string.
    const quint32 current = partnerOf(m_context).partner();
    if (!m_screens.open(u"TfrmPartneri"_s, current ? QString::number(current) : QString())
        || !partners.isActive() || partners.isEmpty())
        return;
    // The choice is the row the partner list stands on when open() returns. A failed open, or a
    // closed or empty list, has already returned above and left the record as it was.
    const QVariant chosen = partners[u"Kod"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] { partnerOf(m_context).set(chosen); });
}

// An invalid QVariant stands for "no partner".
void RecordPartnerTab::JvDBComboEdit2KeyDown(int key)
{
    if (key == Qt::Key_Delete)
        core::data::runShowingErrors(&m_context.prompt,
                                     [this] { partnerOf(m_context).set(QVariant()); });
}

} // namespace maintenance
