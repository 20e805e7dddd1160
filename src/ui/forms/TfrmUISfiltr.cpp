/*
 * Shows the stored filters in a grid, with the condition of the current row below it, and lets the
 * user edit, search and pick one. Grid, navigator and field editors share one dataset owned by the
 * TDM module, while m_browser decides on sorting, searching, accepting and which condition parts
 * apply. Each change of row or reset of the dataset leads to currentChanged, which adapts the
 * lower half of the dialog to the row. Closing with OK or by double click goes through accept,
 * where m_browser can still refuse.
 */
#include "ui/forms/TfrmUISfiltr.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

const QString geometryKey = u"TfrmUISfiltr/Geometry"_s;

// Opens the dataset on first use, so m_browser and the editors are built on an active one. Nothing
// here closes it again: it belongs to the module and stays open after the dialog is gone.
core::data::TableDataset &storedFilters(core::AppContext &context)
{
    core::data::TableDataset &stored = context.modules->get<core::modules::TDM>().fftUISfiltr;
    if (!stored.isActive())
        stored.open();
    return stored;
}

filters::FilterServices *servicesOf(core::AppContext &context)
{
    return ui::filters::filterServicesOf(context);
}

} // namespace

// Without filter services m_browser gets a null names pointer and an empty function, so the dialog
// can be built in both cases. The context is kept by reference and is needed up to the destructor.
TfrmUISfiltr::TfrmUISfiltr(core::AppContext &context, bool showInputColumn, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_browser(storedFilters(context), context.prompt,
                servicesOf(context) ? servicesOf(context)->names : nullptr,
                servicesOf(context) ? servicesOf(context)->openedFromMenu : std::function<bool()>())
{
    setObjectName(u"TfrmUISfiltr"_s);
    setWindowTitle(tr("Předdefinované uložené filtry"));
    setMinimumSize(597, 506);
    core::data::TableDataset &stored = m_browser.dataset();

    m_grid = new DatasetGrid(stored, context.prompt, this);
    // QT_TR_NOOP only marks the captions; the class name passed to setColumns is the translation
    // context they are registered under and has to match this class.
    std::vector<kit::ListColumn> columns{
        {u"Cis"_s, QT_TR_NOOP("č."), 6},
        {u"Popis"_s, QT_TR_NOOP("Název filtru"), 40},
    };
    // The optional column goes in third, so "OsobniPor" is at index 3 with it and at index 2
    // without it. "Cis" stays at index 0 either way, which the read-only setting below relies on.
    if (showInputColumn)
        columns.push_back({u"JeVstupni"_s, QT_TR_NOOP("Vstupní?"), 8});
    columns.push_back({u"OsobniPor"_s, QT_TR_NOOP("Osobní pořadí"), 10});
    m_grid->setColumns(columns, "ui::forms::TfrmUISfiltr");
    m_grid->columns()[0].designReadOnly = true;
    m_grid->setExOptions(m_grid->exOptions() | TSMDBGrid::eoDisableInsert); // rows come from the dialog

    // Two editors cover the condition of the same row: a disabled one for "Podminka" and an
    // editable one for "Filter". currentChanged shows one and hides the other.
    auto *readable = new FieldEditor(stored[u"Podminka"_s], context.prompt, this);
    readable->setEnabled(false);
    m_readableMemo = readable;
    m_filterMemo = new FieldEditor(stored[u"Filter"_s], context.prompt, this);
    auto *options = new QHBoxLayout;
    const std::pair<const char *, QString> boxes[] = {
        {QT_TR_NOOP("&Nerozlišovat velká a malá písmena"), u"CaseInsensitive"_s},
        {QT_TR_NOOP("&Pouze celá slova"), u"NoPartialCompare"_s},
        {QT_TR_NOOP("SQL filter"), u"SqlWhere"_s},
    };
    for (const auto &[text, field] : boxes) {
        auto *editor = new FieldEditor(stored[field], context.prompt, this);
        // The caption is set only if FieldEditor has made a check box for the field; for another
        // widget the cast gives null and the text is skipped.
        if (auto *box = qobject_cast<QCheckBox *>(editor->editor()))
            box->setText(tr(text));
        options->addWidget(editor);
    }
    options->addStretch();

    m_combiLabel = new QLabel(u"COMBI"_s, this);
    m_combiLabel->setStyleSheet(u"background: yellow; font-weight: bold"_s);
    m_combiPanel = new QWidget(this);
    auto *panel = new QGridLayout(m_combiPanel);
    // The order of these parts is shared with the field arrays in currentChanged: index 0 is the
    // plan, 1 the machines, 2 the kinds of maintenance. Reorder them together. The boxes are
    // disabled because they only mirror the row.
    const char *parts[] = {QT_TR_NOOP("Plán"), QT_TR_NOOP("Stroje"), QT_TR_NOOP("Druhy údržby")};
    for (int i = 0; i < 3; ++i) {
        m_parts[i] = new QCheckBox(tr(parts[i]), m_combiPanel);
        m_parts[i]->setEnabled(false);
        m_partTexts[i] = new QLabel(m_combiPanel);
        panel->addWidget(m_parts[i], i, 1);
        panel->addWidget(m_partTexts[i], i, 2);
    }
    m_planAnd = new QLabel(u"AND"_s, m_combiPanel);
    m_join = new QLabel(m_combiPanel);
    m_brackets[0] = new QLabel(u"("_s, m_combiPanel);
    m_brackets[1] = new QLabel(u")"_s, m_combiPanel);
    for (QLabel *label : {m_planAnd, m_join, m_brackets[0], m_brackets[1]})
        label->setStyleSheet(u"color: red; font-weight: bold"_s);
    panel->addWidget(m_planAnd, 0, 0);
    // The brackets enclose rows 1 and 2: "(" opens row 1, the join text ends it and ")" closes row
    // 2. With a join text of "OR" the two rows read as "( Stroje OR Druhy údržby )", and the plan
    // stays outside.
    panel->addWidget(m_brackets[0], 1, 0);
    panel->addWidget(m_join, 1, 3);
    panel->addWidget(m_brackets[1], 2, 3);
    panel->setColumnStretch(2, 1);

    auto *navigator = m_navigator = new DatasetNavigator(stored, context.prompt, this);
    using Button = DatasetNavigator::Button;
    // There is no insert button, in line with the grid option that disables inserting.
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Delete, Button::Edit, Button::Post, Button::Cancel,
                                  Button::Refresh});
    const std::pair<Button, const char *> hints[] = {
        {Button::First, QT_TR_NOOP("První")},         {Button::Prior, QT_TR_NOOP("Předchozí")},
        {Button::Next, QT_TR_NOOP("Další")},          {Button::Last, QT_TR_NOOP("Poslední")},
        {Button::Delete, QT_TR_NOOP("Vymazat")},      {Button::Edit, QT_TR_NOOP("Editovat")},
        {Button::Post, QT_TR_NOOP("Uložit")},         {Button::Cancel, QT_TR_NOOP("Zrušit změny")},
        {Button::Refresh, QT_TR_NOOP("Obnovit")},
    };
    for (const auto &[button, hint] : hints)
        if (QToolButton *b = navigator->button(button))
            b->setToolTip(tr(hint));
    // Pressed comes before the navigator's click posts.
    connect(navigator->button(Button::Post), &QToolButton::pressed, this,
            [this] { m_browser.refuseBlankFilter(); });
    auto *findButton = new QToolButton(this);
    findButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    findButton->setToolTip(tr("Najít"));
    auto *back = new QPushButton(tr("Zpět"), this);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addWidget(findButton);
    bottom->addStretch();
    bottom->addWidget(back);
    bottom->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 2);
    auto *conditionRow = new QHBoxLayout;
    conditionRow->addWidget(new QLabel(tr("Podmínka"), this));
    conditionRow->addWidget(m_combiLabel);
    conditionRow->addStretch();
    layout->addLayout(conditionRow);
    layout->addWidget(m_readableMemo, 1);
    layout->addWidget(m_filterMemo, 1);
    layout->addLayout(options);
    layout->addWidget(m_combiPanel);
    layout->addLayout(bottom);

    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // Bound to this class's accept, not QDialog's, so that m_browser is asked before the dialog
    // closes.
    connect(ok, &QPushButton::clicked, this, &TfrmUISfiltr::accept);
    connect(findButton, &QToolButton::clicked, this, &TfrmUISfiltr::find);
    connect(m_grid, &DatasetGrid::rowDoubleClicked, this, [this] {
        if (m_browser.doubleClickAccepts())
            accept();
    });
    connect(m_grid, &TSMDBGrid::titleClicked, this, [this](int position) {
        const QString field = m_grid->columns()[position].fieldName;
        // Stops if the column is already the sorted one, or if sortBy reports a different field
        // than the one asked for. The grid's own sort state therefore changes only after the
        // dataset has really been sorted by this field.
        if (m_browser.sortedField() == field || m_browser.sortBy(field) != field)
            return;
        m_grid->ClearSort();
        m_grid->SetSortField(field, grid::SortType::Ascending);
    });
    connect(&stored, &core::data::Dataset::currentChanged, this, &TfrmUISfiltr::currentChanged);
    connect(&stored, &core::data::Dataset::resetDone, this, &TfrmUISfiltr::currentChanged);

    // With nothing stored yet the byte array is empty; restoreGeometry then fails and leaves the
    // default size.
    restoreGeometry(context.registry.value(geometryKey).toByteArray());
    // The signals report only later changes, so the row that is already current needs this first
    // call.
    currentChanged();
}

// Saving here covers every way of closing the dialog, accepted or rejected, with a single write.
TfrmUISfiltr::~TfrmUISfiltr()
{
    m_context.registry.setValue(geometryKey, saveGeometry());
}

void TfrmUISfiltr::showEvent(QShowEvent *event)
{
    // The caption is asked for at each showing and replaces the title set in the constructor.
    setWindowTitle(m_browser.caption());
    QDialog::showEvent(event);
}

// Shows exactly one of the two condition editors, then fills the panel of combined parts if the
// row has one.
void TfrmUISfiltr::currentChanged()
{
    const bool advanced = m_browser.showsFilterMemo();
    m_filterMemo->setVisible(advanced);
    m_readableMemo->setVisible(!advanced);
    const filters::StoredFilterBrowser::CombiPanel panel = m_browser.combiPanel();
    m_combiLabel->setVisible(panel.shown);
    m_combiPanel->setVisible(panel.shown);
    // The part boxes may keep values of an earlier row here, but they are hidden, and the next row
    // that shows the panel rewrites all three.
    if (!panel.shown)
        return;
    const core::data::Dataset &stored = m_browser.dataset();
    const std::pair<const char *, const char *> parts[] = {
        {"JeCombiPlan", "CisPlan"}, {"JeCombiStroje", "CisStroje"}, {"JeCombiDrUdr", "CisDrUdr"}};
    const char *lookups[] = {"CisPlanLookUp", "CisStrojeLookUp", "CisDrUdrLookUp"};
    for (int i = 0; i < 3; ++i) {
        m_parts[i]->setChecked(stored[QString::fromLatin1(parts[i].first)].asBool());
        // Number and looked-up text are joined by two spaces: 7 with "ABC" gives "7  ABC".
        m_partTexts[i]->setText(stored[QString::fromLatin1(parts[i].second)].asString() + u"  "_s
                                + stored[QString::fromLatin1(lookups[i])].asString());
    }
    m_join->setText(panel.joinLabel);
    // The join text and both brackets share one flag, so a bracket cannot appear without its
    // partner; the "AND" label has its own.
    m_join->setVisible(panel.bracketsShown);
    m_brackets[0]->setVisible(panel.bracketsShown);
    m_brackets[1]->setVisible(panel.bracketsShown);
    m_planAnd->setVisible(panel.andShown);
}

void TfrmUISfiltr::find()
{
    const std::optional<QString> text = m_context.prompt.input(tr("Najít"), tr("Hledaný text:"));
    // A cancelled prompt gives no value and a confirmed blank one an empty string; neither starts
    // a search.
    if (text && !text->isEmpty())
        m_browser.find(*text);
}

// If m_browser refuses, the base class is not called and the dialog stays open on the same row.
void TfrmUISfiltr::accept()
{
    if (m_browser.accept())
        QDialog::accept();
}

} // namespace ui::forms
