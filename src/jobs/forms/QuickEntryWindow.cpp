/*
 * Builds a tool window whose fields move the cursors behind m_entry as they are left, and whose
 * button hands over to the derived class's writeLine(). The sub-assembly and the drawing fill each
 * other in: an order brings its drawing, a drawing brings its order. Setting text from code does
 * not emit editingFinished, so the two do not set each other off. Lookups and writing run inside
 * runShowingErrors, so errors reach the user through the context's prompt.
 */
#include "jobs/forms/QuickEntryWindow.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "ui/forms/ScreenServices.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

QLineEdit *numberInput(const QString &name, QWidget *parent)
{
    auto *input = new QLineEdit(parent);
    input->setObjectName(name);
    // The upper bound is the largest int, so accepted text fits toInt(). Empty text is not
    // acceptable to the validator, so leaving an empty field emits no editingFinished and runs no
    // rule.
    input->setValidator(new QIntValidator(0, 2147483647, input));
    return input;
}

} // namespace

QuickEntryWindow::QuickEntryWindow(core::AppContext &context, const core::ScreenRegistry &screens,
                                   QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_context(context)
    , m_screens(screens)
    , m_entry(ui::forms::dataModules(context).get<core::modules::TDMzak>(), context.prompt,
              ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode())
{
    setWindowTitle(tr("Vyhledat"));
    setMinimumWidth(420);
    auto *column = new QVBoxLayout(this);
    m_form = new QFormLayout;
    column->addLayout(m_form);
    m_job = numberInput(u"eZak"_s, this);
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Zak.int.č."), m_job);
    m_subAssembly = numberInput(u"ePorPods"_s, this);
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Podsestava poř."), m_subAssembly);
    m_form->addRow(new QLabel(tr("nebo"), this));
    m_drawing = new QLineEdit(this);
    m_drawing->setObjectName(u"eVykres"_s);
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Výkres č."), m_drawing);
    m_write = new QPushButton(tr(" ZAPSAT"), this);
    m_write->setObjectName(u"btnZapsat"_s);
    // Push buttons in a dialog are auto-default; without this, Enter in a field would press the
    // button and write the line too early.
    m_write->setAutoDefault(false);
    column->addWidget(m_write);
    connect(m_write, &QPushButton::clicked, this, &QuickEntryWindow::write);

    onLeaving(m_job, [this] { return m_entry.goToJob(wholeNumber(m_job)); });
    onLeaving(m_subAssembly, [this] {
        const int order = wholeNumber(m_subAssembly);
        // Zero means no sub-assembly was given: true lets the focus go on without a lookup.
        if (order <= 0)
            return true;
        const std::optional<QString> drawing = m_entry.goToSubAssembly(order);
        if (drawing)
            m_drawing->setText(*drawing);
        return drawing.has_value();
    });
    // Not connected through onLeaving, because a drawing that is not found sends the focus to the
    // sub-assembly field and not back here.
    connect(m_drawing, &QLineEdit::editingFinished, this, [this] {
        if (m_drawing->text().isEmpty())
            return;
        core::data::runShowingErrors(&m_context.prompt, [this] {
            const std::optional<int> order = m_entry.goToDrawing(m_drawing->text());
            if (order)
                m_subAssembly->setText(QString::number(*order));
            else
                QTimer::singleShot(0, m_subAssembly, [this] { m_subAssembly->setFocus(); });
        });
    });
}

void QuickEntryWindow::addRow(const char *caption, QWidget *field)
{
    // Captions are translated in this class's context, so derived windows must mark theirs with
    // the same one.
    m_form->addRow(QCoreApplication::translate("jobs::forms::QuickEntryWindow", caption), field);
}

void QuickEntryWindow::addRow(const char *caption, std::initializer_list<QWidget *> fields)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *field : fields)
        layout->addWidget(field, qobject_cast<QLabel *>(field) ? 1 : 0);
    addRow(caption, row);
}

void QuickEntryWindow::onLeaving(QLineEdit *field, const std::function<bool()> &rule)
{
    connect(field, &QLineEdit::editingFinished, this, [this, field, rule] {
        // Stays false when the rule ends in an error, which then counts as a failed move.
        bool moved = false;
        core::data::runShowingErrors(&m_context.prompt, [&] { moved = rule(); });
        // The signal comes in the middle of a focus change; the zero timer takes the focus back
        // once that change is done, and is dropped if the field is destroyed.
        if (!moved)
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
    });
}

QuickWorkEntry::Place QuickEntryWindow::place() const
{
    return {wholeNumber(m_job), wholeNumber(m_subAssembly), m_drawing->text().trimmed()};
}

int QuickEntryWindow::wholeNumber(const QLineEdit *field)
{
    // Empty or unreadable text gives 0, so place() carries 0 for a number not filled in.
    return field->text().trimmed().toInt();
}

double QuickEntryWindow::number(const QLineEdit *field)
{
    const QString text = field->text().trimmed();
    bool ok = false;
    // The user's locale is tried first, then the C locale. With a decimal comma and spaces between
    // groups, "1,5" is read here, while "1.5" fails and is read by the fallback; text that both
    // reject gives 0.
    const double value = QLocale().toDouble(text, &ok);
    return ok ? value : QLocale::c().toDouble(text);
}

void QuickEntryWindow::write()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { writeLine(); });
}

} // namespace jobs::forms
