/*
 * Builds the screen of pending reports in the constructor, where the widgets are made and named in
 * the initialiser list and then stacked in one vertical layout. The page keeps no report data;
 * callers reach the grids, lists and buttons through the accessors. What it does itself is switch
 * states: text against documents, normal actions against picking, and the postponement panel
 * against the list behind it. showPanel and setPicking both set the filter list's enabled state,
 * so the later call decides it.
 */
#include "handheld/maintenance/forms/NevyrHlasPage.h"

#include "handheld/shell/DirectionalFind.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// Hands the widget back with its own type, so that creating and naming it fit into one member
// initialiser.
template<typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// A tap selects a whole row, one at a time, and opens no cell editor. The row height is set on the
// vertical header because its sections are the rows; the header itself is narrowed to a strip of
// 10 pixels.
QTableView *grid(const QString &name, QWidget *parent)
{
    auto *view = named(new QTableView(parent), name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(35);
    view->verticalHeader()->setFixedWidth(10);
    return view;
}

} // namespace

// Members are initialised in the order the header declares them, which puts m_actions before its
// two buttons and m_panel before the widgets parented to it. Declaring a child ahead of its parent
// would hand it an uninitialised pointer.
NevyrHlasPage::NevyrHlasPage(QWidget *parent)
    : QWidget(parent)
    , m_filter(named(new QComboBox(this), u"ComboBoxNevyrHlas"_s))
    , m_grid(grid(u"GridNevyrHlas"_s, this))
    , m_popis(named(new QPlainTextEdit(this), u"ePopisNevyrHlas"_s))
    , m_documents(grid(u"GridDokumentyHlas"_s, this))
    , m_showText(named(new QPushButton(tr("Popis"), this), u"Label11"_s))
    , m_showDocuments(named(new QPushButton(tr("Dokumenty"), this), u"Label70"_s))
    , m_playVoice(named(new QPushButton(tr("Přehrát hlas"), this), u"btnPlayVoiceHlas"_s))
    , m_actions(named(new QWidget(this), u"Panel4"_s))
    , m_repair(named(new QPushButton(tr("OPRAVA"), m_actions), u"btnVyridit"_s))
    , m_postpone(named(new QPushButton(tr("ODSUNOUT"), m_actions), u"btnOdsunout"_s))
    , m_pick(named(new QPushButton(tr("VYBRAT"), this), u"btnVyberHlas"_s))
    , m_navigator(new ListNavigator(u"BindNavigatorNevyrHlas"_s, this))
    , m_find(named(new QLineEdit(this), u"eFindNevyrHlas"_s))
    , m_findButton(named(new QPushButton(tr("Hledat"), this), u"btnFindNevyrHlas"_s))
    , m_directions(named(new QMenu(this), u"ComboBoxFindNevyrHlas"_s))
    , m_panel(named(new QFrame(this), u"PanelOdsunuti"_s))
    , m_typResLabel(named(new QLabel(tr("Typ řešení"), m_panel), u"LabelTypRes"_s))
    , m_typRes(named(new QComboBox(m_panel), u"eTypRes"_s))
    , m_noteLabel(named(new QLabel(tr("Popis"), m_panel), u"LabelMemoOdsunuti"_s))
    , m_note(named(new QPlainTextEdit(m_panel), u"eMemoOdsunuti"_s))
    , m_photoButton(named(new QPushButton(tr("FOTO"), m_panel), u"btnFotoOdsun"_s))
    , m_photo(named(new QLabel(m_panel), u"CameraImageOdsun"_s))
    , m_deletePhoto(named(new QPushButton(tr("Smazat foto"), m_panel), u"btnDelFotoOdsun"_s))
    , m_close(named(new QPushButton(tr("Zavřít"), m_panel), u"Button3"_s))
    , m_ok(named(new QPushButton(tr("OK"), m_panel), u"Button6"_s))
{
    setObjectName(u"TabNevyrHlas"_s);
    m_popis->setReadOnly(true);
    m_note->setObjectName(u"eMemoOdsunuti"_s);
    for (const QString &direction : shell::DirectionalFind::directions())
        m_directions->addAction(direction);
    // QLineEdit has no signal for a tap, so eventFilter watches for the mouse release.
    m_find->installEventFilter(this);
    m_ok->setStyleSheet(u"background-color: #ff32cd32;"_s);
    // The photo fills exactly 160 by 120 whatever its own size, so a large picture can't push the
    // panel apart.
    m_photo->setFixedSize(160, 120);
    m_photo->setScaledContents(true);

    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(tr("Filtr:"), this));
    filterRow->addWidget(m_filter, 1);
    layout->addLayout(filterRow);
    layout->addWidget(m_grid, 3);
    auto *switchRow = new QHBoxLayout;
    switchRow->addWidget(m_showText);
    switchRow->addWidget(m_showDocuments);
    switchRow->addStretch();
    switchRow->addWidget(m_playVoice);
    layout->addLayout(switchRow);
    layout->addWidget(m_popis, 1);
    // Takes turns with m_popis in the same place: one of the two is hidden, so the stretch factors
    // 3 and 1 leave the grid about three quarters of the height they share.
    layout->addWidget(m_documents, 1);
    m_documents->hide();
    auto *actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->addWidget(m_repair);
    actions->addWidget(m_postpone);
    layout->addWidget(m_actions);
    layout->addWidget(m_pick);
    // The starting state equals setPicking(false).
    m_pick->hide();
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_findButton);
    layout->addLayout(findRow);
    layout->addWidget(m_navigator);

    m_panel->setFrameShape(QFrame::StyledPanel);
    auto *panel = new QGridLayout(m_panel);
    panel->addWidget(m_typResLabel, 0, 0);
    panel->addWidget(m_typRes, 0, 1, 1, 2);
    panel->addWidget(m_noteLabel, 1, 0);
    panel->addWidget(m_note, 1, 1, 1, 2);
    panel->addWidget(m_photoButton, 2, 0);
    panel->addWidget(m_photo, 2, 1);
    panel->addWidget(m_deletePhoto, 2, 2);
    panel->addWidget(m_close, 3, 0);
    panel->addWidget(m_ok, 3, 2);
    layout->addWidget(m_panel);
    m_panel->hide();

    // Only the way back to the text is wired here. Whoever handles the documents button calls
    // showDocuments(true).
    connect(m_showText, &QPushButton::clicked, this, [this] { showDocuments(false); });
}

void NevyrHlasPage::showPanel(bool shown)
{
    m_panel->setVisible(shown);
    // OPRAVA stays as the screen set it.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_grid, m_filter, m_navigator})
        widget->setEnabled(!shown);
}

// The whole of m_actions is hidden rather than its buttons one by one, so their own visible and
// enabled states survive picking.
void NevyrHlasPage::setPicking(bool picking)
{
    m_pick->setVisible(picking);
    m_actions->setVisible(!picking);
    m_filter->setEnabled(!picking);
}

void NevyrHlasPage::showDocuments(bool shown)
{
    m_documents->setVisible(shown);
    m_popis->setVisible(!shown);
}

// Each call replaces the label's whole style sheet, so any other style set on it would be lost.
// The colours are written alpha first: #ffff0000 is opaque red.
void NevyrHlasPage::markMissing(QLabel *label, bool missing)
{
    label->setStyleSheet(missing ? u"color: #ffff0000;"_s : u"color: #ff000000;"_s);
}

// Only listens: the base class returns false, so the line edit still handles the release itself.
bool NevyrHlasPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_find && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT keyboardRequested();
    return QWidget::eventFilter(watched, event);
}

} // namespace handheld::maintenance
