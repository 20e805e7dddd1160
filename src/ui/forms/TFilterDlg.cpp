/*
 * Handlers write the user's changes into the dialog logic, and refresh redraws the form from it,
 * so the logic holds the state and the widgets only picture it. While refresh runs, m_refreshing
 * and signal blockers keep the widgets' change signals from being taken for user input. The
 * constructor builds the pages and the bottom bar but leaves the field lists empty, so
 * prepareToShow has to run before a show. The dialog closes itself when a filter has been applied,
 * either by the apply button or by opening a stored one.
 */
#include "ui/forms/TFilterDlg.h"

#include "core/services/forms/WaitCursor.h"
#include "ui/filters/FilterDialog.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/StandardIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <QStyle>

using namespace Qt::StringLiterals;
using ui::filters::FilterDialog;

namespace ui::forms {

namespace {

using Page = FilterDialog::Page;

// A condition group: its editor on top (with a column beside it), the option
// boxes and the clear button below.
void layOutCondition(QGroupBox *group, QWidget *editor, QLayout *beside,
                     std::initializer_list<QWidget *> below)
{
    // The editor spans as many grid columns as there are widgets below it, and the layout beside
    // it takes the next one. With four widgets below, the editor covers columns 0 to 3 and the
    // layout beside it stands in column 4.
    auto *layout = new QGridLayout(group);
    layout->addWidget(editor, 0, 0, 1, int(below.size()));
    if (beside)
        layout->addLayout(beside, 0, int(below.size()));
    int column = 0;
    for (QWidget *widget : below)
        layout->addWidget(widget, 1, column++);
}

// setPlainText puts the caret at the start and drops the undo history, so an equal text is left
// alone. Typing depends on this: each key in the advanced memo reaches refresh through
// textChanged, and refresh calls this method on the same memo.
void setTextKeepingCaret(QPlainTextEdit *memo, const QString &text)
{
    if (memo->toPlainText() == text)
        return;
    // A text set from the logic must not come back through textChanged as if the user had typed
    // it.
    const QSignalBlocker block(memo);
    memo->setPlainText(text);
}

} // namespace

TFilterDlg::TFilterDlg(FilterDialog &dialog, QWidget *parent)
    : QDialog(parent)
    , m_dialog(dialog)
{
    setObjectName(u"TFilterDlg"_s);
    setWindowTitle(tr("Filtr"));
    m_pages = new QTabWidget(this);
    // The tabs must be added in the order of the FilterDialog::Page values, because refresh,
    // pageChanged and prepareToShow convert directly between a page and its tab index.
    m_pages->addTab(buildUserPage(), tr("Uživatelská"));
    m_pages->addTab(buildAdvancedPage(), tr("Pro pokročilé"));
    m_pages->addTab(buildCombiPage(), u"COMBI"_s);
    // Connected only after the tabs are in: the first addTab already changes the current index,
    // and pageChanged would then call refresh while the bottom buttons are still null.
    connect(m_pages, &QTabWidget::currentChanged, this, &TFilterDlg::pageChanged);

    m_save = new QToolButton(this);
    m_save->setText(tr("Filtr"));
    m_save->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
    m_save->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_save->setToolTip(tr("Uložit filtr"));
    m_open = new QToolButton(this);
    m_open->setText(tr("Filtr"));
    m_open->setIcon(standardIcon(QStyle::SP_DialogOpenButton));
    m_open->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_open->setToolTip(tr("Otevřít předdefinované filtry"));
    m_apply = FilterButtons::applyButton(this);
    m_apply->setToolTip(tr("Zapnout filtr"));
    m_apply->setDefault(true);
    auto *cancel = new QPushButton(tr("Zpět"), this);
    connect(m_save, &QToolButton::clicked, this, [this] {
        m_dialog.save();
        refresh();
    });
    connect(m_open, &QToolButton::clicked, this, [this] {
        // The result decides whether the dialog closes. The form is refreshed in both cases, since
        // the logic may have changed even when nothing was applied.
        const bool applied = m_dialog.openStored();
        refresh();
        if (applied)
            accept();
    });
    connect(m_apply, &QPushButton::clicked, this, &TFilterDlg::applyClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_save);
    bottom->addWidget(m_open);
    bottom->addStretch();
    bottom->addWidget(m_apply);
    bottom->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(bottom);
    resize(640, 420);
}

QWidget *TFilterDlg::buildUserPage()
{
    auto *page = new QWidget;
    auto *condition = new QGroupBox(tr("Výběrová podmínka"), page);
    m_readable = new QTextEdit(condition);
    m_readable->setReadOnly(true);
    m_userCase = new QCheckBox(tr("&Nerozlišovat velká a malá písmena"), condition);
    m_userWhole = new QCheckBox(tr("&Pouze celá slova"), condition);
    m_userClear = new QPushButton(tr("Smazat"), condition);
    layOutCondition(condition, m_readable, nullptr, {m_userCase, m_userWhole, m_userClear});

    auto *definition = new QGroupBox(tr("Definice podmínky"), page);
    m_and = new QRadioButton(tr("a  (AND)"), definition);
    m_or = new QRadioButton(tr("nebo (OR)"), definition);
    m_field = new QComboBox(definition);
    m_operator = new QComboBox(definition);
    // addCondition receives the chosen position in this list as the operator, so the items must
    // keep the order of shownOperators.
    m_operator->addItems(filters::ConditionList::shownOperators());
    m_value = new QLineEdit(definition);
    m_add = new QPushButton(tr("Přidat"), definition);
    auto *definitionLayout = new QGridLayout(definition);
    definitionLayout->addWidget(m_and, 0, 0);
    definitionLayout->addWidget(m_or, 1, 0);
    definitionLayout->addWidget(new QLabel(tr("Položka tabulky"), definition), 0, 1);
    definitionLayout->addWidget(m_field, 1, 1);
    definitionLayout->addWidget(new QLabel(tr("Podmínka"), definition), 0, 2);
    definitionLayout->addWidget(m_operator, 1, 2);
    definitionLayout->addWidget(new QLabel(tr("Hodnota"), definition), 0, 3);
    definitionLayout->addWidget(m_value, 1, 3);
    definitionLayout->addWidget(m_add, 1, 4);
    definitionLayout->setColumnStretch(1, 2);
    definitionLayout->setColumnStretch(3, 2);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(condition, 1);
    layout->addWidget(definition);

    // refresh sets the check boxes under a signal blocker, so their handlers need no test of
    // m_refreshing, unlike the radio button's below.
    connect(m_userCase, &QCheckBox::toggled, this,
            [this](bool on) { m_dialog.userCaseInsensitive = on; });
    connect(m_userWhole, &QCheckBox::toggled, this,
            [this](bool on) { m_dialog.userNoPartialCompare = on; });
    // One handler serves both radio buttons: they exclude each other, so choosing AND switches OR
    // off and passes false. The test matters because refresh unchecks both buttons while they are
    // disabled, and that would otherwise overwrite the stored connector with AND.
    connect(m_or, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_dialog.orConnector = on;
    });
    connect(m_userClear, &QPushButton::clicked, this, [this] {
        m_dialog.clearUserPage();
        refresh();
    });
    connect(m_add, &QPushButton::clicked, this, [this] {
        // When addCondition returns false, the field, operator and value stay as entered, so the
        // user can correct them.
        if (m_dialog.addCondition(m_field->currentText(), m_operator->currentIndex(),
                                  m_value->text())) {
            resetEntry();
            refresh();
        }
    });
    return page;
}

QWidget *TFilterDlg::buildAdvancedPage()
{
    auto *page = new QWidget;
    auto *condition = new QGroupBox(tr("Výběrová podmínka"), page);
    m_memo = new QPlainTextEdit(condition);
    auto *inserts = new QVBoxLayout;
    for (const QString &text : {u"'"_s, u"="_s, u">"_s, u"<"_s, u"("_s, u")"_s, u"AND"_s,
                                u"OR"_s, u"NOT"_s, u"False"_s, u"True"_s, u"*"_s}) {
        auto *button = new QToolButton(condition);
        button->setText(text);
        button->setMinimumWidth(44);
        // The text is captured by value, because the list the loop runs over is gone by the time a
        // button is clicked.
        connect(button, &QToolButton::clicked, this, [this, text] {
            // Inserting replaces a selection and fires textChanged, so the logic learns of the new
            // text the same way as from typing. The focus then goes back to the memo so that
            // typing can continue at the caret.
            m_memo->insertPlainText(text);
            m_memo->setFocus();
        });
        inserts->addWidget(button);
    }
    inserts->addStretch();
    m_advCase = new QCheckBox(tr("&Nerozlišovat velká a malá písmena"), condition);
    m_advWhole = new QCheckBox(tr("&Pouze celá slova"), condition);
    m_sql = new QCheckBox(tr("&SQL filter"), condition);
    m_advClear = new QPushButton(tr("Smazat"), condition);
    layOutCondition(condition, m_memo, inserts, {m_advCase, m_advWhole, m_sql, m_advClear});

    auto *available = new QGroupBox(tr("Dostupné položky tabulky"), page);
    m_fieldList = new QListWidget(available);
    (new QVBoxLayout(available))->addWidget(m_fieldList);

    auto *layout = new QHBoxLayout(page);
    layout->addWidget(condition, 3);
    layout->addWidget(available, 2);

    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        m_dialog.advancedEdited(m_memo->toPlainText());
        refresh();
    });
    connect(m_advCase, &QCheckBox::toggled, this,
            [this](bool on) { m_dialog.advancedCaseInsensitive = on; });
    connect(m_advWhole, &QCheckBox::toggled, this,
            [this](bool on) { m_dialog.advancedNoPartialCompare = on; });
    // The refresh is needed here because the case and whole-word boxes are hidden while the SQL
    // filter is on.
    connect(m_sql, &QCheckBox::toggled, this, [this](bool on) {
        m_dialog.sqlFilter = on;
        refresh();
    });
    connect(m_advClear, &QPushButton::clicked, this, [this] {
        m_dialog.clearAdvancedPage();
        refresh();
    });
    connect(m_fieldList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // The list line is turned back into the bare field name before it goes into the memo.
        m_memo->insertPlainText(filters::FilterFieldList::nameOfAdvancedLine(item->text()));
        m_memo->setFocus();
    });
    return page;
}

QWidget *TFilterDlg::buildCombiPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    const char *titles[] = {QT_TR_NOOP("PLÁN"), QT_TR_NOOP("STROJE"), QT_TR_NOOP("DRUHY ÚDRŽBY")};
    // The index i is at once the slot in the widget arrays, the FilterDialog::CombiSlot value and
    // the index into the parts list of refresh, so the order plan, machines, kinds must be the
    // same in all of them.
    for (int i = 0; i < 3; ++i) {
        m_combiTicks[i] = new QCheckBox(tr(titles[i]), page);
        m_combiNumbers[i] = new QLineEdit(page);
        m_combiNumbers[i]->setReadOnly(true);
        m_combiNumbers[i]->setMaximumWidth(70);
        auto *pick = m_combiPicks[i] = new QToolButton(page);
        pick->setText(u"..."_s);
        m_combiMemos[i] = new QPlainTextEdit(page);
        m_combiMemos[i]->setReadOnly(true);
        // Row 1 is kept free for the AND label between the plan and the rest: slots 0, 1 and 2 go
        // to rows 0, 2 and 3.
        const int row = i == 0 ? 0 : i + 1;
        layout->addWidget(m_combiTicks[i], row, 0);
        layout->addWidget(m_combiNumbers[i], row, 1);
        layout->addWidget(pick, row, 2);
        layout->addWidget(m_combiMemos[i], row, 3);
        connect(pick, &QToolButton::clicked, this, [this, i] { pickCombi(i); });
        connect(m_combiTicks[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (m_refreshing)
                return;
            m_dialog.setCombiTicked(FilterDialog::CombiSlot(i), on);
            refresh();
        });
    }
    m_combiAnd = new QLabel(u"AND"_s, page);
    m_combiAnd->setStyleSheet(u"color: red; font-weight: bold"_s);
    layout->addWidget(m_combiAnd, 1, 3);
    return page;
}

void TFilterDlg::prepareToShow()
{
    if (!m_dialog.Title.isEmpty())
        setWindowTitle(m_dialog.Title);
    {
        // Filling an empty combo box makes its first item current; resetEntry below takes that
        // choice away again.
        const QSignalBlocker block(m_field);
        m_field->clear();
        m_field->addItems(m_dialog.fields().sortedCaptions());
    }
    m_fieldList->clear();
    m_fieldList->addItems(m_dialog.fields().advancedLines());
    const auto options = m_dialog.formResult().FilterOptions;
    // The logic still holds the page last left, and only that page's option flags are taken from
    // the last result. This has to happen before setPage switches to the user page, or the options
    // would always land there. The COMBI page takes none.
    if (m_dialog.page() == Page::Advanced) {
        m_dialog.advancedCaseInsensitive = options.caseInsensitive;
        m_dialog.advancedNoPartialCompare = options.noPartialCompare;
    } else if (m_dialog.page() == Page::User) {
        m_dialog.userCaseInsensitive = options.caseInsensitive;
        m_dialog.userNoPartialCompare = options.noPartialCompare;
    }
    m_dialog.setPage(Page::User);
    m_pages->setTabVisible(int(Page::Combi), m_dialog.combiOffered());
    QTextOption tabs = m_readable->document()->defaultTextOption();
    // The stops are given in points, 72 to the inch, and converted to pixels. At 96 dpi the factor
    // is 96 / 72, so the stop at 180 points lies at 240 pixels.
    const double pixelsPerPoint = logicalDpiX() / 72.0;
    QList<QTextOption::Tab> stops;
    for (const int points : {130, 180, 350, 450})
        stops.append(QTextOption::Tab(points * pixelsPerPoint, QTextOption::LeftTab));
    tabs.setTabs(stops);
    m_readable->document()->setDefaultTextOption(tabs);
    resetEntry();
    refresh();
}

// Index -1 leaves both boxes without a choice, and the focus goes to the field box, so several
// conditions can be entered one after another.
void TFilterDlg::resetEntry()
{
    m_field->setCurrentIndex(-1);
    m_operator->setCurrentIndex(-1);
    m_value->clear();
    m_field->setFocus();
}

// Rebuilds the text from the logic's pieces. The cursor stays behind what it has just inserted, so
// the pieces follow each other, each with its own format.
void TFilterDlg::drawReadable()
{
    m_readable->clear();
    QTextCursor cursor(m_readable->document());
    for (const filters::ReadablePiece &piece : m_dialog.conditions().readable()) {
        QTextCharFormat format;
        using Role = filters::ReadablePiece::Role;
        switch (piece.role) {
        case Role::Connector:
        case Role::Operator: format.setForeground(Qt::red); break;
        case Role::Caption:
            format.setForeground(QColor(0, 0, 128));
            format.setFontUnderline(true);
            break;
        case Role::Value:
        case Role::Plain: format.setForeground(Qt::black); break;
        }
        // A copy is needed because replace changes the string in place and the piece is const.
        QString text = piece.text;
        cursor.insertText(text.replace(u"\r\n"_s, u"\n"_s), format);
    }
}

void TFilterDlg::refresh()
{
    // Must stay true up to the last line: the calls below fire currentChanged and toggled, and
    // their handlers would otherwise call refresh again or write a half-drawn state back into the
    // logic.
    m_refreshing = true;
    if (m_pages->currentIndex() != int(m_dialog.page()))
        m_pages->setCurrentIndex(int(m_dialog.page()));
    drawReadable();
    setTextKeepingCaret(m_memo, m_dialog.advancedText);
    const auto check = [](QCheckBox *box, bool on) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    };
    check(m_userCase, m_dialog.userCaseInsensitive);
    check(m_userWhole, m_dialog.userNoPartialCompare);
    check(m_advCase, m_dialog.advancedCaseInsensitive);
    check(m_advWhole, m_dialog.advancedNoPartialCompare);
    check(m_sql, m_dialog.sqlFilter);
    m_advCase->setVisible(!m_dialog.sqlFilter);
    m_advWhole->setVisible(!m_dialog.sqlFilter);

    const FilterDialog::Buttons buttons = m_dialog.buttons();
    m_and->setEnabled(buttons.radios);
    m_or->setEnabled(buttons.radios);
    // An auto-exclusive group does not let its checked button be unchecked. Exclusivity is
    // therefore switched off before both buttons are cleared, and switched on again before one of
    // them is checked.
    m_and->setAutoExclusive(buttons.radios);
    m_or->setAutoExclusive(buttons.radios);
    m_and->setChecked(buttons.radios && !m_dialog.orConnector);
    m_or->setChecked(buttons.radios && m_dialog.orConnector);
    m_userClear->setEnabled(m_dialog.conditions().count() > 0);
    m_advClear->setEnabled(!m_dialog.advancedText.isEmpty());
    m_apply->setEnabled(buttons.apply);
    m_save->setEnabled(buttons.save);

    const filters::CombiPart *parts[] = {&m_dialog.combi().plan, &m_dialog.combi().machines,
                                         &m_dialog.combi().kinds};
    for (int i = 0; i < 3; ++i) {
        check(m_combiTicks[i], parts[i]->ticked);
        // A number of 0 or below means nothing is picked and shows as an empty field.
        m_combiNumbers[i]->setText(parts[i]->cis > 0 ? QString::number(parts[i]->cis) : QString());
        setTextKeepingCaret(m_combiMemos[i], parts[i]->memo);
    }
    m_combiAnd->setVisible(m_dialog.combi().showsAnd());
    m_refreshing = false;
}

void TFilterDlg::pageChanged(int index)
{
    if (m_refreshing)
        return;
    // The tab has already changed when this runs. refresh then goes to whatever page the logic
    // reports, so the logic has the last word.
    m_dialog.setPage(Page(index));
    refresh();
}

void TFilterDlg::pickCombi(int slot)
{
    m_dialog.pickCombiPart(FilterDialog::CombiSlot(slot));
    refresh();
}

void TFilterDlg::applyClicked()
{
    // The lambda limits the life of the wait cursor to the apply call, so it is gone before the
    // form is redrawn or closed.
    const FilterDialog::Outcome outcome = [this] {
        core::services::WaitCursor wait;
        return m_dialog.apply();
    }();
    refresh();
    // With any other outcome the dialog stays open and shows the refreshed state.
    if (outcome == FilterDialog::Outcome::Accepted)
        accept();
    else if (outcome == FilterDialog::Outcome::Cancelled)
        reject();
}

} // namespace ui::forms
