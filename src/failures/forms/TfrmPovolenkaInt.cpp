/*
 * Builds a two-page dialog of questionnaire answers for one permit and writes each answer through
 * a QuestionnaireJournal as soon as it is given. The constructor opens the journal before building
 * the pages, because each row reads its stored value from it. Text rows, tick boxes and value
 * lists all end in store(), which shows a failed write instead of throwing. Every closing path
 * meets in done(), which takes in texts still being typed and then closes the journal.
 */
#include "failures/forms/TfrmPovolenkaInt.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/permits/QuestionnaireAnswerText.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The column of lists on the first page: its top and the step between lists.
constexpr int listsTop = 40;
// Widgets are listStep - 2 = 22 pixels high, which leaves a gap of 2 pixels between rows.
constexpr int listStep = 24;
constexpr int listLeft = 120;
constexpr int listWidth = 320;

// The area takes ownership of the page. It does not resize the page to its own size, so a page
// larger than the area gets scroll bars.
QScrollArea *scrolled(QWidget *page, const QString &name)
{
    auto *area = new QScrollArea;
    area->setObjectName(name);
    area->setWidget(page);
    area->setWidgetResizable(false);
    return area;
}

} // namespace

// The order here is the order of rows on the page. addEditors() skips the same names, so an answer
// gets either a list or an editor, not both.
const QStringList &TfrmPovolenkaInt::listFields()
{
    static const QStringList fields = {u"0_10"_s, u"1_8_2"_s, u"1_9_2"_s, u"1_16_3"_s, u"1_16_4"_s,
                                       u"2_2"_s,  u"2_3"_s,   u"2_4"_s,   u"2_5"_s,    u"2_7"_s};
    return fields;
}

TfrmPovolenkaInt::TfrmPovolenkaInt(core::AppContext &context, qint64 permit, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmPovolenkaInt"_s);
    setWindowTitle(tr("Vyplňování povolenky"));
    const core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    // The journal writes under the logged user's code and name, both read once when the dialog is
    // built.
    m_journal = std::make_unique<permits::QuestionnaireJournal>(
        context.connection, context.clock,
        permits::QuestionnaireJournal::User{dm.loggedUserCode(), dm.loggedUserName()});
    // A failed open is shown to the user and construction goes on, so the dialog still appears.
    core::data::runShowingErrors(&context.prompt, [&] { m_journal->open(permit); });

    auto *layout = new QVBoxLayout(this);
    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(scrolled(buildFirstPage(), u"ScrollBox1"_s), tr("Strana 1"));
    pages->addTab(scrolled(buildSecondPage(), u"ScrollBox2"_s), tr("Strana 2"));
    layout->addWidget(pages, 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(u"btnOK"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(820, 700);
}

TfrmPovolenkaInt::~TfrmPovolenkaInt() = default;

QWidget *TfrmPovolenkaInt::buildFirstPage()
{
    auto *page = new QWidget;
    page->setObjectName(firstPage);
    page->setMinimumSize(760, 1080);
    // This row stands above the lists, at 40 - 24 - 4 = 12. It is placed by hand, and addEditors()
    // leaves it out.
    addEditor(page, *answerField(u"0_2"_s), listsTop - listStep - 4);
    int top = listsTop;
    for (const QString &field : listFields()) {
        addList(page, field, top);
        top += listStep;
    }
    // Ten lists from 40 in steps of 24 leave top at 280, so the first editor stands one free row
    // lower, at 304.
    addEditors(page, top + listStep, [](int section) { return section <= 2; });
    return page;
}

QWidget *TfrmPovolenkaInt::buildSecondPage()
{
    auto *page = new QWidget;
    page->setObjectName(secondPage);
    page->setMinimumSize(760, 1080);
    addEditors(page, listsTop, [](int section) { return section > 2; });
    return page;
}

const core::schema::FieldDef *TfrmPovolenkaInt::answerField(const QString &name)
{
    // The result points into the schema's own table definition, so it is not to be deleted. An
    // unknown name gives null, and the callers here dereference the result at once, so they must
    // pass names of PovolenkyHlas fields.
    for (const core::schema::FieldDef &field : core::schema::findTable(u"PovolenkyHlas"_s)->fields)
        if (field.name == name)
            return &field;
    return nullptr;
}

void TfrmPovolenkaInt::addEditors(QWidget *page, int top, const std::function<bool(int)> &section)
{
    for (const QString &name : permits::QuestionnaireJournal::answerFields()) {
        // The section is the number before the first underscore: "1_8_2" gives 1 and belongs on
        // the first page.
        if (name == u"0_2" || listFields().contains(name)
            || !section(name.section(u'_', 0, 0).toInt()))
            continue;
        addEditor(page, *answerField(name), top);
        top += listStep;
    }
    // The page grows with its rows but keeps at least 1080. For example, 50 rows from 40 end at
    // 1240, and the height becomes 1264.
    page->setMinimumSize(760, std::max(1080, top + listStep));
}

void TfrmPovolenkaInt::addEditor(QWidget *page, const core::schema::FieldDef &field, int top)
{
    auto *label = new QLabel(field.name, page);
    label->setGeometry(8, top, listLeft - 16, listStep - 2);
    QVariant value;
    // When the read fails, the value stays invalid and the row is still built, as an unticked box
    // or from an empty value.
    core::data::runShowingErrors(&m_context.prompt, [&] { value = m_journal->answer(field.name); });
    if (field.type == core::schema::FieldType::Boolean) {
        auto *box = new QCheckBox(page);
        box->setObjectName(u"cb"_s + field.name);
        box->setGeometry(listLeft, top, listStep, listStep - 2);
        box->setChecked(value.toBool());
        // clicked comes from the user and not from setChecked(), so loading a stored value does
        // not write it back.
        connect(box, &QCheckBox::clicked, this,
                [this, name = field.name](bool ticked) { store(name, ticked); });
        return;
    }
    auto *edit = new QLineEdit(permits::QuestionnaireAnswerText::shown(field, value), page);
    edit->setObjectName(u"edt"_s + field.name);
    // The property carries the field name to answerTyped(), and done() uses it to recognise the
    // line edits that hold answers.
    edit->setProperty("answer", field.name);
    edit->setGeometry(listLeft, top, listWidth, listStep - 2);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { answerTyped(*edit); });
}

bool TfrmPovolenkaInt::answerTyped(QLineEdit &edit)
{
    // Only typing sets the modified flag, so walking through the rows stores nothing. A refused
    // text keeps the flag and is read again the next time.
    if (!edit.isModified())
        return true;
    const core::schema::FieldDef *field = answerField(edit.property("answer").toString());
    const permits::QuestionnaireAnswerText::Read read =
        permits::QuestionnaireAnswerText::read(*field, edit.text());
    // A text that is no answer stays in its editor to be put right.
    if (!read.error.isEmpty()) {
        m_context.prompt.warning(field->name + u": "_s + read.error);
        return false;
    }
    store(field->name, read.value);
    edit.setModified(false);
    return true;
}

QComboBox *TfrmPovolenkaInt::addList(QWidget *page, const QString &field, int top)
{
    auto *label = new QLabel(field, page);
    label->setGeometry(8, top, listLeft - 16, listStep - 2);
    auto *list = new QComboBox(page);
    list->setObjectName(u"cb"_s + field);
    list->setProperty("answer", field);
    list->setGeometry(listLeft, top, listWidth, listStep - 2);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const QString current = m_journal->answer(field).toString();
        // The blank entry at index 0 stands for no answer. The Delete key and the fallback index
        // below both rely on it being first.
        list->addItem(QString());
        list->addItems(m_journal->choices(field));
        // A stored value no longer listed is still shown as it is.
        if (!current.isEmpty() && list->findText(current) < 0)
            list->addItem(current);
        list->setCurrentIndex(std::max(0, list->findText(current)));
    });
    // activated comes only from a choice made by the user, so filling the list above stores
    // nothing. The blank entry is stored as a null value, not as an empty text.
    connect(list, &QComboBox::activated, this, [this, list, field](int index) {
        const QString chosen = list->itemText(index);
        store(field, chosen.isEmpty() ? QVariant() : QVariant(chosen));
    });
    list->installEventFilter(this);
    return list;
}

bool TfrmPovolenkaInt::eventFilter(QObject *watched, QEvent *event)
{
    // Delete clears a list's answer.
    auto *list = qobject_cast<QComboBox *>(watched);
    if (list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        list->setCurrentIndex(0);
        // setCurrentIndex() does not emit activated, so the cleared answer has to be stored here.
        store(list->property("answer").toString(), QVariant());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPovolenkaInt::store(const QString &field, const QVariant &value)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_journal->setAnswer(field, value); });
}

void TfrmPovolenkaInt::done(int result)
{
    // Whatever way the form closes, the changes are journalled once.
    if (!m_closed) {
        // The flag is set before the work, so a further call of done() neither reads the editors
        // nor closes the journal again.
        m_closed = true;
        // A text still being typed is kept too.
        for (QLineEdit *edit : findChildren<QLineEdit *>())
            if (!edit->property("answer").isNull())
                answerTyped(*edit);
        // The journal closes after the last editors were read, so that their answers are among the
        // changes it records.
        core::data::runShowingErrors(&m_context.prompt, [this] { m_journal->close(); });
    }
    QDialog::done(result);
}

} // namespace failures
