/*
 * Builds a modal search dialog from a Search value and turns the user's choices back into one.
 * run() is the loop around it: it makes a new dialog from the last search, reads the answer with
 * search(), looks for the text in the grid's dataset and moves the scope on before asking again.
 * The choices travel as item data and button ids, so the translated captions play no part in the
 * result. button() wraps run() for a list's own button.
 */
#include "ui/forms/GridFindDialog.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/DatasetGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

using Find = kit::GridFind;

GridFindDialog::GridFindDialog(DatasetGrid &grid, const Find::Search &search, QWidget *parent,
                               const QStringList &shut)
    : QDialog(parent)
    , m_field(new QComboBox(this))
    , m_text(new QLineEdit(search.text, this))
    , m_match(new QComboBox(this))
    , m_scope(new QButtonGroup(this))
    , m_caseSensitive(new QCheckBox(tr("Rozlišovat velikost písmen"), this))
{
    setObjectName(u"SMDBFindDialog"_s);
    setWindowTitle(tr("Najít"));
    m_field->setObjectName(u"cbField"_s);
    m_text->setObjectName(u"edtText"_s);
    m_match->setObjectName(u"cbMatch"_s);
    m_caseSensitive->setObjectName(u"cbCase"_s);
    // Hidden columns and columns without a field in the dataset are left out. The item shows the
    // title, or the field name when the title is empty, and carries the field name as its data.
    for (const grid::GridColumn &column : grid.columns())
        if (column.visible && grid.dataset().findField(column.fieldName))
            m_field->addItem(column.title.isEmpty() ? column.fieldName : column.title,
                             column.fieldName);
    // A combo box's default model is a QStandardItemModel, which is what lets single items be
    // disabled; the null checks cover another model.
    auto *fields = qobject_cast<QStandardItemModel *>(m_field->model());
    int first = -1;
    for (int i = 0; i < m_field->count(); ++i) {
        const bool open = !shut.contains(m_field->itemData(i).toString(), Qt::CaseInsensitive);
        if (fields)
            fields->item(i)->setEnabled(open);
        // Remembers the first column that may be chosen; it stays -1 when every column is shut.
        if (open && first < 0)
            first = i;
    }
    const int asked = m_field->findData(search.field);
    // The asked column wins if it is listed and open, else the first open one. With A, B, C
    // listed, A shut and A asked for, asked is 0 but disabled and first is 1, so B is selected.
    // With all shut, index 0 is taken.
    m_field->setCurrentIndex(
        asked >= 0 && (!fields || fields->item(asked)->isEnabled()) ? asked : std::max(0, first));
    m_match->addItem(tr("Jakákoli část pole"), int(Find::Match::AnyPart));
    m_match->addItem(tr("Začátek pole"), int(Find::Match::Start));
    m_match->addItem(tr("Celé pole"), int(Find::Match::Whole));
    // findData() gives -1 for an unlisted match, which becomes the first entry.
    m_match->setCurrentIndex(std::max(0, m_match->findData(int(search.match))));
    m_caseSensitive->setChecked(search.caseSensitive);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(tr("Hledat:"), m_text);
    form->addRow(tr("Pole:"), m_field);
    form->addRow(tr("Shoda:"), m_match);
    layout->addLayout(form);
    const std::pair<Find::Scope, QString> scopes[] = {
        {Find::Scope::FromFirst, tr("Od prvního záznamu")},
        {Find::Scope::FromCurrent, tr("Od aktuálního záznamu")},
        {Find::Scope::FromCurrentBack, tr("Od aktuálního záznamu zpět")},
        {Find::Scope::FromLast, tr("Od posledního záznamu zpět")}};
    for (const auto &[scope, caption] : scopes) {
        auto *button = new QRadioButton(caption, this);
        button->setObjectName(u"rbScope"_s + QString::number(int(scope)));
        button->setChecked(scope == search.scope);
        // The scope's number is the button's id in the group, so search() can cast checkedId()
        // straight back to a Scope.
        m_scope->addButton(button, int(scope));
        layout->addWidget(button);
    }
    layout->addWidget(m_caseSensitive);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *find = buttons->addButton(tr("Najít"), QDialogButtonBox::AcceptRole);
    find->setObjectName(u"btnFind"_s);
    // Enter in the text field starts the search.
    find->setDefault(true);
    QPushButton *back = buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole);
    back->setObjectName(u"btnZpet"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

Find::Search GridFindDialog::search() const
{
    Find::Search search;
    // With no column listed there is no current data and the field is an empty string.
    search.field = m_field->currentData().toString();
    search.text = m_text->text();
    search.match = Find::Match(m_match->currentData().toInt());
    search.scope = Find::Scope(m_scope->checkedId());
    search.caseSensitive = m_caseSensitive->isChecked();
    return search;
}

void GridFindDialog::run(DatasetGrid &grid, core::Prompt &prompt, QWidget *parent,
                         Find::Match match, const QStringList &shut)
{
    Find::Search search;
    search.match = match;
    // The column the user stands in, else the first.
    if (const grid::GridColumn *column = grid.columnAt(grid.currentIndex().column()))
        search.field = column->fieldName;
    while (true) {
        // A new dialog each time round: the constructor fills it from search, so the user's last
        // text, column and match are kept.
        GridFindDialog dialog(grid, search, parent, shut);
        if (dialog.exec() != QDialog::Accepted)
            return;
        search = dialog.search();
        // An empty text is not searched for; the dialog comes back with the other choices kept and
        // the scope not moved on.
        if (search.text.isEmpty())
            continue;
        bool found = false;
        core::data::runShowingErrors(&prompt, [&] { found = Find(grid.dataset()).find(search); });
        if (!found)
            prompt.message(tr("Hledaný text \"%1\" nebyl nalezen.").arg(search.text));
        // Done after a miss as well as after a hit, so the next dialog starts from the following
        // scope in both cases.
        search.scope = Find::nextScope(search.scope);
    }
}

QPushButton *GridFindDialog::button(DatasetGrid &grid, core::Prompt &prompt, const QString &name,
                                    QWidget *parent, const QStringList &shut)
{
    auto *find = new QPushButton(tr("Najít"), parent);
    find->setObjectName(name);
    // The grid and the prompt are held by reference and must outlive the button, while shut is
    // copied. The parent is the connection's context, so the connection ends with it.
    QObject::connect(find, &QPushButton::clicked, parent, [&grid, &prompt, parent, shut] {
        run(grid, prompt, parent, Find::Match::AnyPart, shut);
    });
    return find;
}

} // namespace ui::forms
