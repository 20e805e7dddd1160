/*
 * Shows the order's note read-only and lets the user append typed text to it. The append goes
 * through the connection, past the open order dataset, so LMDButton4Click first has pending
 * changes stored, then appends, then refreshes the dataset to bring the new note into view. The
 * typed text is cleared only after a successful append.
 */
#include "purchasing/forms/OrderNoteTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "purchasing/orders/OrderNoteAppend.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("purchasing::TfrmObjednavky", source);
}

} // namespace

OrderNoteTab::OrderNoteTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                           core::data::TableDataset &orders, std::function<void()> storePending,
                           std::function<void()> changed)
    : QObject(&owner)
    , m_context(context)
    , m_orders(orders)
    , m_storePending(std::move(storePending))
    , m_changed(std::move(changed))
{
    QWidget *page = owner.page(orders::OrderTabs::Note);
    auto *note = new ui::forms::FieldEditor(orders[u"ZvlPozn"_s], context.prompt, page);
    note->setObjectName(u"DBMemo2"_s);
    // The note grows only by the dated blocks of "Přidat do pozn.".
    if (auto *memo = note->findChild<QPlainTextEdit *>())
        memo->setReadOnly(true);
    page->layout()->addWidget(note);
    page->layout()->addWidget(new QLabel(
        text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Text pro přidání do zvl.poznámky")),
        page));
    m_noteText = new QPlainTextEdit(page);
    m_noteText->setObjectName(u"Memo1"_s);
    // Caps the input at about six lines of its font, for example 96 pixels at a line height of 16,
    // which leaves the rest of the page to the note.
    m_noteText->setMaximumHeight(m_noteText->fontMetrics().height() * 6);
    page->layout()->addWidget(m_noteText);
    m_addNote = new QPushButton(
        text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Přidat do pozn.")), page);
    m_addNote->setObjectName(u"LMDButton4"_s);
    connect(m_addNote, &QPushButton::clicked, this, &OrderNoteTab::LMDButton4Click);
    page->layout()->addWidget(m_addNote);
}

// The checks run from cheap to costly, and each one that fails leaves the typed text in place.
// Empty text ends silently, while refused text is answered with a message after the question.
void OrderNoteTab::LMDButton4Click()
{
    const QString typed = m_noteText->toPlainText();
    if (typed.isEmpty())
        return;
    core::Prompt &prompt = m_context.prompt;
    if (!prompt.confirm(text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky",
                                               "Opravdu přidat text do zvl.poznámky?"))))
        return;
    if (orders::OrderNoteAppend::refused(typed)) {
        prompt.message(text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nelze!")),
                       core::Prompt::Icon::Warning);
        return;
    }
    // Without a current order that has a number there is nothing to append to.
    if (!m_orders.isActive() || m_orders.isEmpty() || m_orders[u"CisObj"_s].isNull())
        return;
    m_storePending();
    // An order still being edited after the store was not stored, so nothing is appended and its
    // open changes are left to the user.
    if (m_orders.isEditing())
        return;
    const qint64 order = m_orders[u"CisObj"_s].asLargeInt();
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    bool added = false;
    core::data::runShowingErrors(&prompt, [&] {
        // The result is kept before the refresh. If only the refresh fails, the text counts as
        // added and is cleared, so a second click does not append it again.
        added = orders::OrderNoteAppend(m_context.connection, user)
                    .append(order, typed, m_context.clock.now());
        m_orders.refresh();
    });
    if (!added)
        return;
    m_noteText->clear();
    m_changed();
}

} // namespace purchasing
