/*
 * Wires behaviour onto header editors the register window already holds: the constructor disables,
 * hooks or hides fields, adds a recalculation button and builds two rich-text editors with a
 * shared toolbar. After that the object works through signals and its event filter, which turns
 * focus leaving certain editors into the two Exit methods and a double click on the issuer label
 * into a callback. Both Exit methods fill only an empty field of the shared order dataset and do
 * not post, so the record stays in edit state. The window, context and dataset are held by
 * reference and must outlive this object.
 */
#include "purchasing/forms/OrderDetailTab.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "purchasing/forms/DeleteClearsField.h"
#include "purchasing/forms/RichTextToolbar.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/widgets/RichTextField.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using ui::widgets::RichTextField;

// Numbers, the writer and the states are the rules' and the state boxes';
// those with a picker keep it.
const QStringList writtenByRules{u"CisObj"_s,        u"PCisObj"_s, u"CisPozad"_s, u"SklDokH"_s,
                                 u"Zapsal"_s,        u"DatKon"_s,  u"DatOdesl"_s, u"KdyDleVzoru"_s,
                                 u"DopravaLookUp"_s, u"Partner"_s, u"PorHlas"_s,  u"CisPopt"_s,
                                 u"PorPoh"_s,        u"ICF"_s};

// The optional references the Delete key clears.
const QStringList clearedByDelete{u"PorHlas"_s, u"EvidCislo"_s, u"NaklStred"_s};

// The context must equal the one given to QT_TRANSLATE_NOOP at the callers, or the lookup finds no
// translation and the source text is shown.
QString text(const char *source)
{
    return QCoreApplication::translate("purchasing::TfrmObjednavky", source);
}

} // namespace

OrderDetailTab::OrderDetailTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                               core::data::TableDataset &order, const std::vector<Picker> &pickers,
                               bool jobLink, std::function<void()> recalculate,
                               std::function<void()> issuerClicked)
    : QObject(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_order(order)
    , m_issuerClicked(std::move(issuerClicked))
{
    for (const QString &field : writtenByRules)
        if (ui::forms::FieldEditor *editor = owner.detailEditor(field))
            editor->editor()->setEnabled(false);
    // A field without a picker button on this form is passed over. An empty pick leaves the button
    // unconnected, because calling an empty std::function on a click would throw.
    for (const Picker &picker : pickers)
        if (QToolButton *button = owner.detailPicker(picker.field)) {
            button->setEnabled(picker.available);
            if (picker.pick)
                connect(button, &QToolButton::clicked, this, picker.pick);
        }
    // Must run after the loop over writtenByRules: PorHlas is in both lists, so it is disabled
    // there and enabled again here. In the opposite order it would stay disabled and the Delete
    // key could not reach it.
    for (const QString &field : clearedByDelete)
        if (ui::forms::FieldEditor *editor = owner.detailEditor(field)) {
            editor->editor()->setEnabled(true);
            DeleteClearsField::install(editor->editor(), order, field, context.prompt);
        }
    // The issuer's label is found through its buddy among the labels beside the editor. A QLabel
    // has no double-click signal, hence the event filter.
    if (ui::forms::FieldEditor *issuer = owner.detailEditor(u"KdoVyst"_s))
        for (QLabel *label : issuer->parentWidget()->findChildren<QLabel *>())
            if (label->buddy() == issuer) {
                label->setObjectName(u"Label9"_s);
                label->installEventFilter(this);
                m_issuerLabel = label;
            }
    // The filter sits on the inner editor widget, the same pointer that eventFilter later compares
    // with. m_dateExits holds these pointers for identity only and owns nothing.
    for (const QString &field : {u"DatOdesl"_s, u"SchvalitDo"_s})
        if (ui::forms::FieldEditor *editor = owner.detailEditor(field)) {
            editor->editor()->installEventFilter(this);
            m_dateExits.push_back(editor->editor());
        }
    if (ui::forms::FieldEditor *job = owner.detailEditor(u"PCisZak"_s))
        job->setVisible(jobLink);
    // The declared groups: the totals' frame takes "Přepočet", the last one the texts.
    QWidget *sums = owner.detailGroup(3);
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools; text() does the lookup
    // at run time.
    auto *recalc =
        new QPushButton(text(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Přepočet")), sums);
    recalc->setObjectName(u"BitBtn3"_s);
    sums->layout()->addWidget(recalc);
    connect(recalc, &QPushButton::clicked, this, std::move(recalculate));
    buildTexts(*owner.detailGroup(4));
}

// Needs a frame that already has a layout. The toolbar is created before the editors because the
// lambda attaches each new editor to it.
void OrderDetailTab::buildTexts(QWidget &frame)
{
    QLayout *column = frame.layout();
    column->setContentsMargins(0, 0, 0, 0);
    // The text toolbar works on the text last entered, "Text před" at first.
    m_richBar = new RichTextToolbar(m_order, &frame);
    column->addWidget(m_richBar);
    const auto add = [&](const QString &field, const char *caption) {
        column->addWidget(new QLabel(text(caption), &frame));
        auto *edit = new RichTextField(m_order, field, m_context.prompt, &frame);
        column->addWidget(edit);
        m_richBar->attach(edit);
        return edit;
    };
    m_textBefore = add(u"TxtPred"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Text před"));
    m_textAfter = add(u"TxtPo"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Text po"));
    // The printed texts are set in Times New Roman as they are selected.
    m_textBefore->setSelectionFamily(u"Times New Roman"_s,
                                     RichTextField::FamilyTrigger::MouseReleased);
    m_textAfter->setSelectionFamily(u"Times New Roman"_s,
                                    RichTextField::FamilyTrigger::SelectionChanged);
    // Comes after both editors are attached, so the toolbar has a target before the user has
    // entered either text.
    m_richBar->use(m_textBefore);
    // Only the first text is watched, since Zkratka is derived from it alone.
    m_textBefore->installEventFilter(this);
}

RichTextField *OrderDetailTab::richEditor() const
{
    return m_richBar->target();
}

// The state checks come first, so no field is read from a closed or empty dataset. A PlnitOd that
// already has a value is never overwritten. Example: DatOdesl of 14 May with PlnitOd null gives
// PlnitOd 14 May 00:00.
void OrderDetailTab::DBDateEdit4Exit()
{
    core::data::TableDataset &order = m_order;
    if (!order.isActive() || order.isEmpty() || order[u"DatOdesl"_s].isNull()
        || !order[u"PlnitOd"_s].isNull())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&order] {
        if (!order.isEditing())
            order.edit();
        order[u"PlnitOd"_s] = QDateTime(order[u"DatOdesl"_s].asDate(), QTime(0, 0));
    });
}

void OrderDetailTab::DBRichEdit1Exit()
{
    core::data::TableDataset &order = m_order;
    if (!order.isActive() || order.isEmpty() || order.isReadOnly() || m_textBefore->isReadOnly()
        || !order[u"Zkratka"_s].asString().isEmpty())
        return;
    // Takes the first 20 characters without trimming: "Dodávka ložisek pro linku 4" gives "Dodávka
    // ložisek pro " with its final space. An empty text leaves Zkratka as it is and does not start
    // an edit.
    const QString start = m_textBefore->toPlainText().left(20);
    if (start.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&order, &start] {
        if (!order.isEditing())
            order.edit();
        order[u"Zkratka"_s] = start;
    });
}

// The double click is consumed, while focus events are passed on so that the editors still finish
// their own handling. Both date editors lead to the same method, which reads DatOdesl, so leaving
// SchvalitDo fills nothing while DatOdesl is null.
bool OrderDetailTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_issuerLabel) {
        m_issuerClicked();
        return true;
    }
    if (event->type() == QEvent::FocusOut && watched == m_textBefore)
        DBRichEdit1Exit();
    if (event->type() == QEvent::FocusOut)
        for (const QObject *exit : m_dateExits)
            if (exit == watched)
                DBDateEdit4Exit();
    return QObject::eventFilter(watched, event);
}

} // namespace purchasing
