/*
 * Shows and edits one PM card on a scrollable tab, working on the dataset that cardOf returns. The
 * constructor builds the controls from the tables below and from the code groups, and shown()
 * later fills them from the current row. Radio buttons and check boxes write their field and post
 * at once, while photo and removal go through PmCardActions and PmCardCreation. Controls are found
 * by object name, which is how a caller marks one red, and a click on it takes the colour back.
 * Without a current row, clicks store nothing and the page shows empty values.
 */
#include "maintenance/entry/forms/PmCardPage.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/entry/followups/EwoSelections.h"
#include "maintenance/entry/followups/PmCardActions.h"
#include "maintenance/entry/followups/PmCardCodeGroups.h"
#include "maintenance/entry/followups/PmCardCreation.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// Asked for anew on each use; the page keeps no pointer to the dataset, only the context that
// leads to it.
core::data::TableDataset &cardOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxPMcard;
}

// One row of the form: the dataset field, the object name that control() searches for, and the
// untranslated caption.
struct Editor
{
    const char16_t *field;
    const char16_t *control;
    const char *caption;
    // The user's click takes the warning colour back.
    bool clears = false;
};

// The order here is the order of the rows on the form and of the columns in the print.
constexpr Editor editors[] = {
    {u"DatPoruchy", u"cxDBDateEdit10",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Datum poruchy"), true},
    {u"ZacatekPoruchy", u"cxDBDateEdit13",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Začátek poruchy"), true},
    {u"KonecPoruchy", u"cxDBDateEdit14",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Konec poruchy"), true},
    {u"ZacatekOpravy", u"cxDBDateEdit11",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Začátek opravy"), true},
    {u"KonecOpravy", u"cxDBDateEdit12",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Konec opravy"), true},
    {u"NazevPoruchy", u"DBMemo12",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Název poruchy")},
    {u"Komponent", u"DBEdit114", QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Komponent"),
     true},
    {u"JakaKontrola", u"DBEdit138",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Jaká kontrola"), true},
    {u"NahrDily1", u"DBEdit139",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Náhradní díly"), true},
    {u"PopisPoruchy", u"DBMemo9",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Popis poruchy")},
    {u"PopisOpravy", u"DBMemo10",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Popis opravy")},
};

// The card's yes/no answers: unanswered until "Ne" or "Ano" is chosen.
struct Answer
{
    const char16_t *field;
    const char16_t *control;
    const char *caption;
};

// Each answer is a nullable yes/no field, shown as a pair of radio buttons. Null is a state of its
// own, not a "Ne".
constexpr Answer answers[] = {
    {u"SloPredejit", u"LMDDBRadioGroup1",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Šlo poruše předejít?")},
    {u"ZjistilaPricina", u"LMDDBRadioGroup2",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Zjistila se příčina?")},
    {u"NutnaKontrola", u"LMDDBRadioGroup3",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Je nutná kontrola?")},
    {u"DilySklad", u"LMDDBRadioGroup4",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Díly ze skladu?")},
    {u"Analyza", u"LMDDBRadioGroup6",
     QT_TRANSLATE_NOOP("maintenance::entry::PmCardPage", "Analýza")},
};

QString text(const char16_t *name)
{
    return QString::fromUtf16(name);
}

// QT_TRANSLATE_NOOP only marks the table captions for translation; the lookup happens here at run
// time. The context name must equal the one in the tables, or the source text is returned
// untranslated.
QString caption(const char *source)
{
    return QCoreApplication::translate("maintenance::entry::PmCardPage", source);
}

// isMarked() compares a control's style sheet with this exact text, so marking and testing must
// share the one constant.
const QString warning = u"background-color: red;"_s;

} // namespace

PmCardPage::PmCardPage(core::AppContext &context, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
{
    setObjectName(u"tabPMcard"_s);
    setWidgetResizable(true);
    auto *panel = new QWidget(this);
    panel->setObjectName(u"ScrollBox1"_s);
    auto *column = new QVBoxLayout(panel);
    auto *rows = new QFormLayout;
    m_number = new QLabel(panel);
    m_number->setObjectName(u"CisloPM"_s);
    rows->addRow(tr("Číslo PM karty"), m_number);
    core::data::TableDataset &card = cardOf(context);
    for (const Editor &each : editors) {
        auto *edit = new ui::forms::FieldEditor(card[text(each.field)], context.prompt, panel);
        edit->setObjectName(text(each.control));
        rows->addRow(caption(each.caption), edit);
        m_editors.push_back(edit);
        // The filter sits on the inner editor, because that widget receives the clicks and keys
        // and is also the one mark() colours.
        if (each.clears)
            edit->editor()->installEventFilter(this);
    }
    for (const followups::PmCardCodeGroups::Group &each : followups::PmCardCodeGroups::all()) {
        // This reference holds only within the current pass: the next emplace_back may move the
        // vector's elements.
        CodeGroup &group = m_groups.emplace_back();
        group.field = each.field;
        group.control = each.control;
        group.box = new QGroupBox(each.caption, panel);
        group.box->setObjectName(each.control);
        auto *grid = new QGridLayout(group.box);
        // Rounds up, so the items fill column by column. With 7 items in 3 columns, (7 + 2) / 3
        // gives 3 per column, and item 5 lands in row 5 % 3 = 2, column 5 / 3 = 1. The column
        // count must not be zero.
        const qsizetype perColumn = (each.items.size() + each.columns - 1) / each.columns;
        for (qsizetype i = 0; i < each.items.size(); ++i) {
            auto *check = new QCheckBox(each.items[i], group.box);
            check->setObjectName(each.control + u'_' + QString::number(i));
            grid->addWidget(check, int(i % perColumn), int(i / perColumn));
            // A box's position in this list is its item index, the number that codeItems and
            // codeText work with. The boxes must stay in item order.
            group.checks.push_back(check);
        }
        rows->addRow(group.box);
        // A group with a free-text field gets an editor below it, captioned with the group's last
        // item, so such a group needs at least one item.
        if (!each.otherField.isEmpty()) {
            auto *other = new ui::forms::FieldEditor(card[each.otherField], context.prompt, panel);
            other->setObjectName(u"ed"_s + each.otherField);
            rows->addRow(each.items.constLast(), other);
            m_editors.push_back(other);
        }
    }
    // Connected in a second loop because the lambdas keep references into m_groups. All groups are
    // in place by now; adding one later could leave those references dangling.
    for (const CodeGroup &group : m_groups)
        for (QCheckBox *check : group.checks)
            connect(check, &QCheckBox::clicked, this,
                    [this, &group, check] { codeClicked(group, check); });
    for (const Answer &each : answers) {
        auto *group = new QWidget(panel);
        group->setObjectName(text(each.control));
        auto *line = new QHBoxLayout(group);
        line->setContentsMargins(0, 0, 0, 0);
        auto *buttons = new QButtonGroup(group);
        auto *no = new QRadioButton(tr("Ne"), group);
        auto *yes = new QRadioButton(tr("Ano"), group);
        // The ids carry the meaning: 0 is no and 1 is yes, both when a click is stored and when
        // shown() picks the button.
        buttons->addButton(no, 0);
        buttons->addButton(yes, 1);
        line->addWidget(no);
        line->addWidget(yes);
        line->addStretch(1);
        const QString field = text(each.field);
        // idClicked comes from the user's clicks and not from setChecked(), so filling the buttons
        // in shown() writes nothing back to the card.
        connect(buttons, &QButtonGroup::idClicked, this, [this, field, group](int id) {
            group->setStyleSheet({});
            core::data::runShowingErrors(&m_context.prompt, [&] {
                core::data::TableDataset &rows = cardOf(m_context);
                if (rows.isEmpty())
                    return;
                // The row may already be in edit through one of the other editors; that edit is
                // then continued instead of a new one begun.
                if (!rows.isEditing())
                    rows.edit();
                rows[field] = id == 1;
                rows.post();
            });
        });
        rows->addRow(caption(each.caption), group);
        m_answers.emplace_back(field, buttons);
    }
    column->addLayout(rows);

    m_photo = new QLabel(panel);
    m_photo->setObjectName(u"Foto"_s);
    m_photo->setFixedSize(320, 240);
    m_photo->setFrameShape(QFrame::Box);
    column->addWidget(m_photo);
    auto *buttons = new QHBoxLayout;
    auto *load = new QPushButton(tr("Načíst"), panel);
    load->setObjectName(u"LMDButton1"_s);
    connect(load, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, tr("Foto"), {}, tr("Obrázky JPEG (*.jpg *.jpeg)"));
        if (!file.isEmpty())
            loadPhoto(file);
    });
    auto *clear = new QPushButton(tr("Smazat"), panel);
    clear->setObjectName(u"LMDButton6"_s);
    connect(clear, &QPushButton::clicked, this, &PmCardPage::LMDButton6Click);
    auto *remove = new QPushButton(tr("Odstranit PM kartu"), panel);
    remove->setObjectName(u"btnSmazPMcard"_s);
    connect(remove, &QPushButton::clicked, this, &PmCardPage::btnSmazPMcardClick);
    auto *print = new QPushButton(tr("Tisk"), panel);
    print->setObjectName(u"btnTiskPMcard"_s);
    connect(print, &QPushButton::clicked, this, &PmCardPage::btnTiskPMcardClick);
    for (QPushButton *button : {load, clear, remove, print})
        buttons->addWidget(button);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    // The panel is handed over once its layout is complete. From here the scroll area owns it, and
    // control() reaches it through widget().
    setWidget(panel);
}

PmCardPage::~PmCardPage() = default;

// Reads the card into the controls without storing anything. Everything is reset first or set
// outright, so nothing of a previously shown card remains when the new one has null fields or
// there is no card at all.
void PmCardPage::shown()
{
    core::data::TableDataset &card = cardOf(m_context);
    const bool has = card.isActive() && !card.isEmpty();
    for (ui::forms::FieldEditor *edit : m_editors)
        edit->refresh();
    // Padded with zeros to four digits: 42 shows as "0042", while 12345 stays whole. A null number
    // leaves the label empty.
    m_number->setText(has && !card[u"CisloPM"_s].isNull()
                          ? u"%1"_s.arg(card[u"CisloPM"_s].asInt(), 4, 10, QChar(u'0'))
                          : QString());
    // An exclusive group refuses to uncheck its chosen button, so exclusivity is lifted for the
    // reset and restored before the stored answer is set. A null field leaves both buttons off.
    for (const auto &[field, buttons] : m_answers) {
        // Unanswered: neither button.
        buttons->setExclusive(false);
        for (QAbstractButton *button : buttons->buttons()) {
            const QSignalBlocker quiet(button);
            button->setChecked(false);
        }
        buttons->setExclusive(true);
        if (has && !card[field].isNull())
            buttons->button(card[field].asBool() ? 1 : 0)->setChecked(true);
    }
    // The field holds the ticked items as one text, which codeItems turns into indexes. Without a
    // card the list is empty and every box is cleared.
    for (const CodeGroup &group : m_groups) {
        const QList<int> checked =
            has ? followups::EwoSelections::codeItems(card[group.field].asString()) : QList<int>{};
        for (size_t i = 0; i < group.checks.size(); ++i) {
            const QSignalBlocker quiet(group.checks[i]);
            group.checks[i]->setChecked(checked.contains(int(i)));
        }
    }
    showPhoto();
}

// Gathers the ticks of the whole group, since they share one field, and writes them back as a
// single text.
void PmCardPage::codeClicked(const CodeGroup &group, QCheckBox *check)
{
    group.box->setStyleSheet({});
    QList<int> checked;
    for (size_t i = 0; i < group.checks.size(); ++i)
        if (group.checks[i]->isChecked())
            checked << int(i);
    // The click has already changed the box, so the count passed includes it. Taking a tick away
    // is never checked against the limit.
    if (check->isChecked()
        && !followups::EwoSelections::allowTick(group.control, int(checked.size()),
                                                m_context.prompt)) {
        const QSignalBlocker quiet(check);
        check->setChecked(false);
        // The refused box must leave the list too, or it would be stored although it shows as off.
        // With items 0, 2 and 4 ticked and 4 refused, the list goes back to 0 and 2.
        checked.removeOne(
            int(std::find(group.checks.begin(), group.checks.end(), check) - group.checks.begin()));
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &card = cardOf(m_context);
        if (!card.isActive() || card.isEmpty())
            return;
        if (!card.isEditing())
            card.edit();
        card[group.field] = followups::EwoSelections::codeText(checked);
        card.post();
    });
}

// For a FieldEditor the inner editor is returned, so marking, testing and clearing all act on the
// same widget. An unknown name gives null, which both callers accept.
QWidget *PmCardPage::control(const QString &name) const
{
    auto *found = widget()->findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<ui::forms::FieldEditor *>(found))
        return edit->editor();
    return found;
}

void PmCardPage::mark(const QString &name)
{
    if (QWidget *found = control(name)) {
        found->setStyleSheet(warning);
        // The page scrolls, so a marked control may lie outside the visible part and is brought
        // into view.
        ensureWidgetVisible(found);
    }
}

bool PmCardPage::isMarked(const QString &name) const
{
    const QWidget *found = control(name);
    return found && found->styleSheet() == warning;
}

// Clears the colour on a key press as well as on a click, since a field can be reached with Tab.
// The event is then passed on, so the editor still handles it.
bool PmCardPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        if (auto *edit = qobject_cast<QWidget *>(watched))
            edit->setStyleSheet({});
    return QScrollArea::eventFilter(watched, event);
}

// With no card, no photo or data that cannot be decoded, the pixmap stays null, and setting it
// empties the label.
void PmCardPage::showPhoto()
{
    core::data::TableDataset &card = cardOf(m_context);
    QPixmap picture;
    if (card.isActive() && !card.isEmpty() && !card[u"Foto"_s].isNull())
        picture.loadFromData(card[u"Foto"_s].value().toByteArray());
    m_photo->setPixmap(picture);
}

// Does the work after a file is chosen, so it can be called without the dialog. An error leaves
// the result false, and the picture is redrawn from the card either way, showing what it really
// holds.
bool PmCardPage::loadPhoto(const QString &file)
{
    bool loaded = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        loaded = followups::PmCardCreation(ui::forms::dataModules(m_context), m_context.prompt)
                     .loadPhoto(file);
    });
    showPhoto();
    return loaded;
}

void PmCardPage::LMDButton6Click()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        followups::PmCardActions(ui::forms::dataModules(m_context), m_context.prompt).clearPhoto();
    });
    // Redrawn from the card even after an error, so a photo that was not cleared stays visible.
    showPhoto();
}

// The signal goes out only when remove() reports success; after a refusal or an error the page
// stays as it is.
bool PmCardPage::btnSmazPMcardClick()
{
    bool gone = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        gone =
            followups::PmCardActions(ui::forms::dataModules(m_context), m_context.prompt).remove();
    });
    if (gone)
        Q_EMIT removed();
    return gone;
}

// Prints the current card as a list with 17 columns: the number, the 11 editors and the 5 answers.
// The code groups are not among them.
void PmCardPage::btnTiskPMcardClick()
{
    core::data::TableDataset &card = cardOf(m_context);
    if (!reporting::printsOf(m_context) || !card.isActive() || card.isEmpty())
        return;
    // The field being typed in has not necessarily reached the dataset yet. It is committed first,
    // so that the post below includes it.
    ui::forms::FieldEditor::commitFocused();
    std::vector<reporting::ListColumn> columns{{u"CisloPM"_s, tr("Číslo"), 15, u"0000"_s}};
    for (const Editor &each : editors)
        columns.push_back({text(each.field), caption(each.caption), 30});
    for (const Answer &each : answers)
        columns.push_back({text(each.field), caption(each.caption), 20});
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Posting and printing share one guarded action, so a post that fails is shown to the user
        // and nothing is printed.
        if (card.isEditing())
            card.post();
        reporting::printsOf(m_context)->printList(card, u"PMcard"_s, tr("PM karta"), columns,
                                                  {.orientation = QPageLayout::Landscape});
    });
}

} // namespace maintenance::entry
