/*
 * Shows the rows of a MaterialList in a grid, with a filter, a search and buttons that send the
 * current material out. The list holds the current row and the grid mirrors it: a move by the user
 * goes to setCurrent, while a search changes the list first and selectCurrent then moves the grid
 * with signals blocked. Filtering and refreshing run through remote(), which turns a RemoteError
 * into the failed signal, and showList redraws the page only after success.
 */
#include "handheld/stock/forms/MaterialPage.h"

#include "handheld/maintenance/entry/MaterialList.h"
#include "handheld/remote/RemoteError.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::stock {

namespace {

struct Column
{
    QString field;
    const char *header;
    int width;
};

// The order here is the order of the grid's columns. QT_TRANSLATE_NOOP only marks the headers for
// translation; the constructor passes them to tr(), whose context must be the one named here.
const Column columns[] = {
    {u"KodMat"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Kód"), 150},
    {u"NazevMat"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Název"), 200},
    {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Množství"), 100},
    {u"Jednotka"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "MJ"), 100},
    {u"MinLimit"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Min.limit"), 100},
    {u"MaxLimit"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Max.limit"), 100},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Gen.umístění"), 100},
    {u"Cena"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Cena"), 100},
    {u"Kategorie1"_s, QT_TRANSLATE_NOOP("handheld::stock::MaterialPage", "Kategorie 1"), 100},
};

QString cellText(const QString &field, const QVariant &value)
{
    if (value.isNull())
        return {};
    // The price arrives in ten-thousandths: 125000 is divided to 12.5 and shown with two decimals
    // and the locale's separator. Tested before the general double case, which would show a double
    // price undivided.
    if (field == u"Cena")
        return QLocale().toString(double(qRound64(value.toDouble())) / 10000.0, 'f', 2);
    // The fewest digits that still read back as the same number, so 0.1 is not drawn out into its
    // binary remainder.
    if (value.typeId() == QMetaType::Double)
        return QLocale().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

} // namespace

// m_filter takes m_filterPanel as its parent in the initializer list, so the panel has to stay
// declared before it in the class.
MaterialPage::MaterialPage(maintenance::MaterialList &list, QWidget *parent)
    : QWidget(parent)
    , m_list(list)
    , m_caption(new QLabel(this))
    , m_filterPanel(new QWidget(this))
    , m_filter(new QComboBox(m_filterPanel))
    , m_find(new QLineEdit(this))
    , m_findButton(new QPushButton(u"🔍"_s, this))
    , m_directions(new QMenu(this))
    , m_refresh(new QPushButton(u"↻"_s, this))
    , m_grid(new QTableWidget(this))
    , m_pick(new QPushButton(tr("VYBRAT"), this))
    , m_card(new QPushButton(tr("KARTA"), this))
{
    setObjectName(u"TabMaterial"_s);
    m_caption->setObjectName(u"TabMaterialCaption"_s);
    m_filterPanel->setObjectName(u"PanelFiltrMat"_s);
    m_filter->setObjectName(u"ComboBoxFiltrMat"_s);
    m_find->setObjectName(u"eFindKodMat"_s);
    m_findButton->setObjectName(u"btnFindKodMat"_s);
    m_directions->setObjectName(u"ComboBoxFindMat"_s);
    m_refresh->setObjectName(u"BindNavigator3"_s);
    m_grid->setObjectName(u"GridMaterial"_s);
    m_pick->setObjectName(u"btnVyberMat"_s);
    m_pick->hide();
    m_card->setObjectName(u"btnKartaMat"_s);
    m_filterPanel->hide();
    m_grid->setColumnCount(int(std::size(columns)));
    for (int column = 0; column < int(std::size(columns)); ++column) {
        m_grid->setHorizontalHeaderItem(column, new QTableWidgetItem(tr(columns[column].header)));
        m_grid->setColumnWidth(column, columns[column].width);
    }
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(40);
    const QStringList directions = shell::DirectionalFind::directions();
    for (int i = 0; i < directions.size(); ++i) {
        // The position in directions() is cast to the enum, so the texts must keep the enum's
        // order. i is captured by value because the action is triggered long after the loop.
        m_directions->addAction(directions.at(i), this,
                                [this, i] { findIn(shell::DirectionalFind::Direction(i)); });
    }

    auto *filterRow = new QHBoxLayout(m_filterPanel);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->addWidget(new QLabel(tr("Filtr:"), m_filterPanel));
    filterRow->addWidget(m_filter, 1);
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_findButton);
    findRow->addWidget(m_refresh);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_filterPanel);
    layout->addLayout(findRow);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_card);
    buttons->addWidget(m_pick);
    layout->addLayout(buttons);

    connect(m_filter, &QComboBox::currentIndexChanged, this, &MaterialPage::filterChosen);
    // textEdited comes only from the user's typing, so text set by code does not move the current
    // row.
    connect(m_find, &QLineEdit::textEdited, this, &MaterialPage::jump);
    connect(m_find, &QLineEdit::returnPressed, this, [this] {
        QGuiApplication::inputMethod()->hide();
        // Goes through the button so that Enter obeys the same rule as a click: the direction menu
        // opens only when there is text to find. The focus moves to the grid either way.
        m_findButton->click();
        m_grid->setFocus();
    });
    connect(m_findButton, &QPushButton::clicked, this, [this] {
        if (!m_find->text().isEmpty())
            m_directions->popup(m_findButton->mapToGlobal(m_findButton->rect().bottomLeft()));
    });
    connect(m_refresh, &QPushButton::clicked, this, &MaterialPage::refresh);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_list.setCurrent(row); });
    connect(m_pick, &QPushButton::clicked, this, [this] { emitCurrent(&MaterialPage::picked); });
    connect(m_card, &QPushButton::clicked, this,
            [this] { emitCurrent(&MaterialPage::cardRequested); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        // The pick button's visibility, set by setPicking, is the only record of whether a
        // material is being asked for, so it also decides what a double click means.
        emitCurrent(m_pick->isVisible() ? &MaterialPage::picked : &MaterialPage::cardRequested);
    });
}

// Only RemoteError is caught here; other exceptions pass to the caller. False tells the caller to
// leave the rows on show as they are.
bool MaterialPage::remote(const std::function<void()> &call)
{
    try {
        call();
        return true;
    } catch (const remote::RemoteError &error) {
        Q_EMIT failed(error.text());
        return false;
    }
}

void MaterialPage::showList()
{
    const QString title = m_list.caption();
    setWindowTitle(title);
    m_caption->setText(title);
    {
        // Resizing the grid can change its current cell, and the connected handler would then
        // write that row over the list's current one.
        const QSignalBlocker blocker(m_grid);
        const remote::RemoteRows &rows = m_list.rows();
        m_grid->setRowCount(rows.count());
        for (int column = 0; column < int(std::size(columns)); ++column) {
            const int source = rows.column(columns[column].field);
            for (int row = 0; row < rows.count(); ++row)
                m_grid->setItem(
                    row, column,
                    new QTableWidgetItem(cellText(columns[column].field, rows.value(row, source))));
        }
    }
    // Clearing, filling and setting the combo box all can emit currentIndexChanged. Without the
    // flag filterChosen would take that for the user's choice, apply a filter and enter showList
    // again.
    m_fillingFilters = true;
    const QStringList names = m_list.filterNames();
    if (m_filter->count() != names.size()) {
        m_filter->clear();
        m_filter->addItems(names);
    }
    m_filter->setCurrentIndex(m_list.filterIndex());
    m_fillingFilters = false;
    // A single filter leaves nothing to choose, so the panel appears from two names up.
    m_filterPanel->setVisible(names.size() >= 2);
    selectCurrent();
}

// Carries the list's current row to the grid; the blocker keeps the move from being reported back
// to the list. A row of -1 leaves the grid without a current cell, and there is then no item to
// scroll to.
void MaterialPage::selectCurrent()
{
    const QSignalBlocker blocker(m_grid);
    m_grid->setCurrentCell(m_list.current(), 0);
    if (m_list.current() >= 0)
        m_grid->scrollToItem(m_grid->item(m_list.current(), 0));
}

void MaterialPage::setPicking(bool picking)
{
    m_pick->setVisible(picking);
}

// Reads from the list and not from the grid's text, so a price comes back as 125000 and not as the
// "12.50" shown.
QVariant MaterialPage::currentValue(const QString &field) const
{
    const int row = m_grid->currentRow();
    return row < 0 ? QVariant() : m_list.value(row, field);
}

void MaterialPage::filterChosen(int index)
{
    // An index below 0 means the combo box has no current entry, so there is no filter to apply.
    if (m_fillingFilters || index < 0)
        return;
    if (remote([&] { m_list.applyFilter(index); }))
        showList();
}

void MaterialPage::refresh()
{
    if (remote([this] { m_list.refresh(); }))
        showList();
}

void MaterialPage::jump(const QString &text)
{
    // Row 0 counts as a match, since the test is whether a row was found, not its number. Without
    // a match the current row stays where it is.
    if (const auto row = m_list.incremental(text)) {
        m_list.setCurrent(*row);
        selectCurrent();
    }
}

void MaterialPage::findIn(shell::DirectionalFind::Direction direction)
{
    // Hands over the row the user stands on before the search runs; selectCurrent afterwards shows
    // whichever row the list ended on.
    m_list.setCurrent(m_grid->currentRow());
    m_list.find(m_find->text(), direction);
    selectCurrent();
}

// Takes the signal as a member pointer, so picking and opening the card share one reading of the
// row and one rule: without a current row nothing is emitted.
void MaterialPage::emitCurrent(void (MaterialPage::*signal)(const QString &, const QString &,
                                                            const QString &))
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    Q_EMIT(this->*signal)
    (m_list.value(row, u"KodMat"_s).toString(), m_list.value(row, u"NazevMat"_s).toString(),
     m_list.value(row, u"Jednotka"_s).toString());
}

} // namespace handheld::stock
