/*
 * Presents a stock document for entry: header fields, a movement kind and a grid over the records
 * of memSklDokR. setUp fits the page to the kind held in the data module, so that kind must be set
 * before the call; it fills the fields from StoreChoice and takes the visible fields and columns
 * from DocumentLayout. A click in the grid moves the dataset, and showCurrentRow carries the
 * dataset's position back to the grid. entry gathers the fields for saving and markMissing colours
 * the labels of those still needed.
 */
#include "handheld/stock/forms/SklDokPage.h"

#include "core/data/DatasetModel.h"
#include "core/data/Field.h"
#include "handheld/stock/DocumentLayout.h"
#include "handheld/stock/StoreChoice.h"
#include "handheld/stock/TDMsklad.h"
#include "handheld/stock/forms/LocationDelegate.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace handheld::stock {

namespace {

// Returns the widget in its own type, so it can be created, named and stored within the
// constructor's initializer list.
template<typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Columns the user reads but does not type into.
class ReadOnlyColumn : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Without an editor the view cannot start an edit, whatever its edit triggers are.
        return nullptr;
    }
};

void colour(QLabel *label, bool red)
{
    // An empty style sheet gives the label its normal look back.
    label->setStyleSheet(red ? u"color: red"_s : QString());
}

} // namespace

SklDokPage::SklDokPage(TDMsklad &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_model(new core::data::DatasetModel(dm.memSklDokR, nullptr, this))
    , m_caption(named(new QLabel(this), u"TabSklDokCaption"_s))
    , m_kind(named(new QLabel(this), u"LabelDoklad"_s))
    , m_skladLabel(named(new QLabel(this), u"LabelSklad"_s))
    , m_sklad(named(new QLineEdit(this), u"eSklad"_s))
    , m_skladKamLabel(named(new QLabel(tr("Sklad kam"), this), u"LabelSkladKam"_s))
    , m_skladKam(named(new QLineEdit(this), u"eSkladKam"_s))
    , m_druhPohybuLabel(named(new QLabel(tr("Druh pohybu"), this), u"LabelDruhPohybu"_s))
    , m_druhPohybu(named(new QComboBox(this), u"eDruhPohybu"_s))
    , m_evidCisloLabel(named(new QLabel(tr("Evid.č."), this), u"LabelEvidCisloSklDok"_s))
    , m_evidCislo(named(new QLineEdit(this), u"eEvidCisloSklDok"_s))
    , m_naklStredLabel(named(new QLabel(tr("Nákl.středisko"), this), u"LabelNaklStred"_s))
    , m_naklStred(named(new QLineEdit(this), u"eNaklStred"_s))
    , m_vsLabel(named(new QLabel(tr("Variab.symbol"), this), u"LabelVS"_s))
    , m_vs(named(new QLineEdit(this), u"eVS"_s))
    , m_grid(named(new QTableView(this), u"GridSklDokR"_s))
    , m_minus(named(new QPushButton(u"-"_s, this), u"Button10"_s))
    , m_plus(named(new QPushButton(u"+"_s, this), u"Button11"_s))
    , m_save(named(new QPushButton(tr("ULOŽIT"), this), u"btnUlozSklDok"_s))
    , m_progress(named(new QProgressBar(this), u"ProgressBar"_s))
    , m_readOnly(new ReadOnlyColumn(this))
    , m_source(new LocationDelegate([this] { return m_locations(m_sklad->text()); }, this))
    , m_target(new LocationDelegate([this] { return m_locations(m_skladKam->text()); }, this))
    , m_locations(
          [](const QString &) -> QStringList { throw std::runtime_error("no location source"); })
{
    setObjectName(u"TabSklDok"_s);
    m_kind->hide();
    m_sklad->setReadOnly(true);
    m_skladKam->setReadOnly(true);
    // Filled by the machine list's pick.
    m_evidCislo->setReadOnly(true);
    // The event filter sees the presses on these fields; a read-only field gets them too, which is
    // how the machine field can open its list.
    for (QWidget *field : std::initializer_list<QWidget *>{m_evidCislo, m_vs, m_naklStred})
        field->installEventFilter(this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_progress->hide();

    auto *form = new QFormLayout;
    form->addRow(m_skladLabel, m_sklad);
    form->addRow(m_skladKamLabel, m_skladKam);
    form->addRow(m_druhPohybuLabel, m_druhPohybu);
    form->addRow(m_evidCisloLabel, m_evidCislo);
    form->addRow(m_naklStredLabel, m_naklStred);
    form->addRow(m_vsLabel, m_vs);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_minus);
    buttons->addWidget(m_plus);
    buttons->addStretch();
    buttons->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addLayout(form);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    // The grid's current row is the rows' current record ("-" deletes it).
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_dm.memSklDokR.checkBrowseMode();
        // A grid row is taken as the record's position, so the model must show the records in
        // dataset order; showCurrentRow relies on the same.
        m_dm.memSklDokR.moveTo(index.row());
        // The shared read-only delegate doubles as the mark of a column not to be typed into.
        // Columns with the view's own delegate or a location delegate ask for the keyboard.
        if (m_grid->itemDelegateForColumn(index.column()) != m_readOnly)
            Q_EMIT keyboardRequested();
    });
    connect(m_druhPohybu, &QComboBox::currentIndexChanged, this, &SklDokPage::movementChosen);
    // The signal reports only later changes, so the starting state is set by hand: the empty combo
    // box gives -1 and the grid and its buttons start disabled.
    movementChosen(m_druhPohybu->currentIndex());
}

// Rows can be entered only once a movement kind is chosen. Choosing one takes the red off its
// label, while losing the choice does not put it on; that is left to markMissing.
void SklDokPage::movementChosen(int index)
{
    for (QWidget *rows : std::initializer_list<QWidget *>{m_grid, m_minus, m_plus})
        rows->setEnabled(index >= 0);
    if (index >= 0)
        colour(m_druhPohybuLabel, false);
}

void SklDokPage::setLocationSource(std::function<QStringList(const QString &store)> source)
{
    // Both location delegates call through this member when an editor opens, so a new source
    // serves the next editor. Until one is set the initial function throws, and they fall back to
    // the plain editor.
    m_locations = std::move(source);
}

void SklDokPage::setMachine(const QString &evidCislo)
{
    m_evidCislo->setText(evidCislo);
}

bool SklDokPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_evidCislo)
            Q_EMIT machinePickRequested();
        else
            Q_EMIT keyboardRequested();
    }
    // The press is passed on and not consumed, so the field still takes the focus and places its
    // cursor.
    return QWidget::eventFilter(watched, event);
}

void SklDokPage::setUp(const StoreChoice &choice)
{
    m_caption->setText(choice.caption());
    m_kind->setText(m_dm.kind);
    m_skladLabel->setText(choice.storeLabel());
    m_sklad->setText(choice.sklad());
    m_skladKam->setText(choice.skladKam());
    showMovementKinds(choice);
    m_naklStred->clear();
    m_vs->clear();
    m_evidCislo->clear();
    const DocumentLayout layout = DocumentLayout::forKind(m_dm.kind);
    // Label and field are switched together, so no label is left beside a hidden field; the casts
    // give the list a single type.
    for (QWidget *w : {static_cast<QWidget *>(m_skladKamLabel), static_cast<QWidget *>(m_skladKam)})
        w->setVisible(layout.skladKam);
    for (QWidget *w : {static_cast<QWidget *>(m_evidCisloLabel), static_cast<QWidget *>(m_evidCislo)})
        w->setVisible(layout.evidCislo);
    for (QWidget *w : {static_cast<QWidget *>(m_naklStredLabel), static_cast<QWidget *>(m_naklStred)})
        w->setVisible(layout.naklStred);
    for (QWidget *w : {static_cast<QWidget *>(m_vsLabel), static_cast<QWidget *>(m_vs)})
        w->setVisible(layout.vs);
    // Takes off the marks left from an earlier document.
    markMissing({});
    applyColumns();
}

// Takes the code from between the brackets: in "[12] Text" the closing one is at 3, so two
// characters from position 1 give "12". Text that does not start with a bracket, or has no closing
// one, gives an empty string.
QString SklDokPage::movementCode() const
{
    const QString text = m_druhPohybu->currentText();
    const qsizetype close = text.indexOf(u']');
    return text.startsWith(u'[') && close > 0 ? text.mid(1, close - 1) : QString();
}

void SklDokPage::showMovementKinds(const StoreChoice &choice)
{
    m_druhPohybu->clear();
    m_druhPohybu->addItems(choice.movementKinds());
    // Filling the empty box has already made its first entry current; this sets the choice that
    // applies, or none for -1. movementChosen follows these changes and so ends in step with the
    // final index.
    m_druhPohybu->setCurrentIndex(choice.movementIndex());
}

void SklDokPage::applyColumns()
{
    const DocumentLayout layout = DocumentLayout::forKind(m_dm.kind);
    auto &rows = m_dm.memSklDokR;
    for (int i = 0; i < rows.fieldCount(); ++i) {
        const core::data::Field &field = rows.fieldAt(i);
        // A field the layout does not name gets width 0 and is hidden. The field's index is used
        // as the grid's column, so the model must keep the dataset's field order.
        const int width = layout.columnWidths.value(field.name(), 0);
        m_grid->setColumnHidden(i, width == 0);
        if (width > 0)
            m_grid->setColumnWidth(i, width);
        // Quantities are typed, locations chosen from their store's; the
        // price is typed only into a receipt.
        QAbstractItemDelegate *delegate = m_readOnly;
        if (field.name() == u"Mnozstvi" || (field.name() == u"CenaMJ" && layout.priceEditable))
            delegate = nullptr;
        else if (field.name() == u"Umisteni")
            delegate = m_source;
        else if (field.name() == u"UmisteniKam")
            delegate = m_target;
        // Set for hidden columns too, so nothing stays over from the former kind: a price column
        // that was editable goes back to read only. A null delegate returns the column to the
        // view's own editor.
        m_grid->setItemDelegateForColumn(i, delegate);
    }
}

StockDocumentSave::Entry SklDokPage::entry() const
{
    // Filled by position, and these are all strings, so a swapped pair would still compile. The
    // movement goes in as the whole text of the entry, not as the code from movementCode.
    return {m_sklad->text(),     m_skladKam->text(), m_druhPohybu->currentText(),
            m_naklStred->text(), m_vs->text(),       m_evidCislo->text()};
}

// Each flag both sets and clears its label, so a call replaces the marks of the one before.
void SklDokPage::markMissing(const StockDocumentSave::Missing &missing)
{
    colour(m_skladLabel, missing.sklad);
    colour(m_druhPohybuLabel, missing.druhPohybu);
    colour(m_skladKamLabel, missing.skladKam);
}

void SklDokPage::showCurrentRow()
{
    // A closed or empty dataset has no record to stand on. Selecting by code does not emit
    // clicked, so the dataset is not moved again in return.
    if (m_dm.memSklDokR.isActive() && !m_dm.memSklDokR.isEmpty())
        m_grid->selectRow(m_dm.memSklDokR.recNo());
}

} // namespace handheld::stock
