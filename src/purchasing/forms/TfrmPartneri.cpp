/*
 * Runs the partner register as one window over the shared dataset fftPartneri: header, detail
 * card, list, evaluation and tabs with rows of the current partner. The constructor settles write
 * access, index and grade colours, builds the parts, and then connects the dataset's signals to
 * showRecord(), which refreshes what the form draws by hand. Long runs report through
 * showProgress(), whose event handling lets Esc reach a walk. ARES look-ups and web links take
 * their values from cardText(), so typed text counts before it is stored. At the end finished()
 * hands the list its closing filter and position.
 */
#include "purchasing/forms/TfrmPartneri.h"

#include "core/data/WriteFields.h"
#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/PartnerCodeLists.h"
#include "purchasing/forms/PartnerEvaluationPanel.h"
#include "purchasing/forms/PartnerMachinesTab.h"
#include "purchasing/forms/PartnerOrdersTab.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/TableDef.h"
#include "shell/Shell.h"
#include "purchasing/forms/TfrmARES.h"
#include "purchasing/partners/PartnerEvaluation.h"
#include "core/app/Clock.h"
#include "purchasing/partners/AresClient.h"
#include "purchasing/partners/AresComparison.h"
#include "purchasing/partners/AresPages.h"
#include "core/services/DesktopOpener.h"
#include "purchasing/partners/NameWhitespaceFix.h"
#include "purchasing/partners/PartnerListFilter.h"
#include "purchasing/partners/PartnerRegisterDeclaration.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/grid/GridColumns.h"
#include "ui/kit/RegisterFind.h"
#include "ui/overrides/StoredColour.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// This helper and tdm() ask the context's data modules at each call and return a reference to the
// shared module, so a dataset changed here is changed for its other users as well.
core::modules::TDM2 &dm2(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

// The order of the build calls matters: buildList() creates the menu that buildListMenu() fills,
// showRecord() needs the widgets of buildDetail() and buildEvaluation(), and applyOverrides()
// comes once the parts exist.
TfrmPartneri::TfrmPartneri(core::AppContext &context, shell::Shell &shell,
                           core::services::DesktopOpener &opener, core::services::HttpClient &http,
                           bool fromMenu, QWidget *owner)
    : RegisterWindow(partners::partnerRegisterDeclaration(ui::forms::dataModules(context)), context,
                     owner)
    , m_shell(shell)
    , m_opener(opener)
    , m_http(http)
    , m_fromMenu(fromMenu)
{
    setWindowTitle(tr("Partneři"));
    setMinimumSize(800, 560);
    // Partner edits are journalled while the register exists.
    context.shellValues.JeOtevrenPartneri = true;

    core::data::TableDataset &list = dm2(context).fftPartneri;
    const bool mayWrite =
        core::login::RoleRights::load(context.connection, tdm(context).loggedUserRole())
            .right(u"PartneriZapis"_s);
    core::data::runShowingErrors(&context.prompt, [&] {
        // Equal values mean the dataset is in the wrong mode: read-only while the role may write,
        // or writable while it may not. Only then is it closed and switched, and the isActive()
        // test below opens it again. When the mode already fits, an open list is not closed.
        if (list.isReadOnly() == mayWrite) {
            list.close();
            list.setReadOnly(!mayWrite);
        }
        list.setIndexName(u"byNazev"_s);
        if (!list.isActive())
            list.open();
    });
    // The grade colours must be in m_colours before rows are drawn and before showRecord() runs.
    // This has its own guarded block, so a failure to open the partner list does not keep the
    // colours from being read.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_colours = partners::GradeColours::read(
            ui::forms::dataModules(context).get<core::modules::TDMobj>().nxZnamkyDodCol);
    });

    buildHeader();
    buildDetail();
    buildList();
    buildListMenu();
    buildEvaluation();
    buildTabs();
    setPicker(true, fromMenu);
    // From the menu a register: no OK.
    okButton()->setVisible(!fromMenu);
    applyOverrides(u"frmPartneri"_s, u"fePartneri"_s);

    // The signals are connected after the build, so none reaches showRecord() while its widgets
    // are missing. The direct call at the end fills the form for the partner that is already
    // current.
    connect(this, &QDialog::finished, this, &TfrmPartneri::finished);
    connect(&list, &core::data::Dataset::currentChanged, this, &TfrmPartneri::showRecord);
    connect(&list, &core::data::Dataset::rowChanged, this, &TfrmPartneri::showRecord);
    connect(&list, &core::data::Dataset::resetDone, this, &TfrmPartneri::showRecord);
    connect(&list, &core::data::Dataset::stateChanged, this, &TfrmPartneri::showRecord);
    showRecord();
}

// The dataset belongs to the data module and stays when the window goes. Its signals are cut here,
// while the members still stand, because Qt drops connections by itself only in the base
// destructor, after m_colours and the other members are gone.
TfrmPartneri::~TfrmPartneri()
{
    partners().disconnect(this);
    context().shellValues.JeOtevrenPartneri = false;
}

core::data::TableDataset &TfrmPartneri::partners() const
{
    return dm2(context()).fftPartneri;
}

// A null or empty code goes to the list's own positioning. Another value is searched by Kod, and
// the answer of locate() is not used, so a code that is not found raises no message here.
void TfrmPartneri::positionOn(const QVariant &kod)
{
    ui::kit::CodeListBehaviour &list = behaviour().list();
    if (kod.isNull() || kod.toString().isEmpty()) {
        list.positionOn(kod);
        return;
    }
    // A partner the active-only filter hides is not found: the register
    // stays on the partner that was current before.
    list.open();
    core::data::runShowingErrors(&context().prompt,
                                 [&] { list.dataset().locate(u"Kod"_s, {kod}); });
}

// The base class's handling of the call does not run, since this override does not pass it on.
void TfrmPartneri::opened(const core::ScreenCall &)
{
    // The partner list has no input filter of its own.
}

void TfrmPartneri::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("Zkratka"), header));
    ui::forms::FieldEditor *shortName = addEditor(header, u"Zkratka"_s);
    // With this policy Qt shows the editor's own actions as its context menu, in place of the
    // usual text menu.
    shortName->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *fill =
        new QAction(tr("Naplnit nenaplněnou Zkratku prvními 10 znaky Názvu partnera"), shortName);
    fill->setObjectName(u"Naplnitnenaplnnouzkratku1"_s);
    connect(fill, &QAction::triggered, this, &TfrmPartneri::fillShortNames);
    shortName->addAction(fill);
    row->addWidget(shortName);
    // The href only makes the label clickable. The handler ignores it and builds the address at
    // the click, from the name then on the card and the settings then in the registry.
    auto *nameLabel = new QLabel(u"<a href=\"nazev\">"_s + tr("Název") + u"</a>"_s, header);
    nameLabel->setObjectName(u"lblNazev"_s);
    row->addWidget(nameLabel);
    connect(nameLabel, &QLabel::linkActivated, this, [this] {
        openPage(partners::AresPages(partners::AresSettings::read(context().registry))
                     .byName(cardText(u"Nazev"_s)));
    });
    row->addWidget(addEditor(header, u"Nazev"_s), 1);
    row->addWidget(new QLabel(tr("Kód"), header));
    auto *code = new ui::forms::FieldEditor(partners().field(u"Kod"_s), context().prompt, header);
    code->setObjectName(u"edtKod"_s);
    code->setEnabled(false);
    row->addWidget(code);
    row->addWidget(new QLabel(tr("Vlastní kód"), header));
    row->addWidget(addEditor(header, u"KodABRA"_s));
    // The cast needs the base window's layout to be a vertical box; index 0 puts the header above
    // what the layout already holds.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, header);
}

void TfrmPartneri::buildDetail()
{
    QWidget *page = this->page(partners::PartnerTabs::Detail);
    // The numbers given to detailGroup() are positions: 0 is used for the address, 1 for the
    // contacts and 2 for the terms. If the groups change their order, the numbers here have to
    // follow.
    QWidget *address = detailGroup(0);
    // The card's links: the address on the map, the web site, a new mail.
    auto *links = new QHBoxLayout;
    // The target is a function called only at the click, so a link uses the card as it is then,
    // not as it was while building. The caption is escaped because it is placed inside HTML.
    const auto link = [this, address, links](const QString &name, const QString &text,
                                             auto target) {
        auto *label =
            new QLabel(u"<a href=\"page\">"_s + text.toHtmlEscaped() + u"</a>"_s, address);
        label->setObjectName(name);
        connect(label, &QLabel::linkActivated, this, [this, target] { openPage(target()); });
        links->addWidget(label);
    };
    const auto pages = [this] {
        return partners::AresPages(partners::AresSettings::read(context().registry));
    };
    link(u"lblUlice"_s, tr("Ulice"),
         [this, pages] { return pages().map(cardText(u"Ulice"_s), cardText(u"Mesto"_s)); });
    link(u"lblwww"_s, tr("www"), [this, pages] { return pages().web(cardText(u"www"_s)); });
    link(u"lblMail"_s, tr("E-mail"), [this, pages] { return pages().mail(cardText(u"Mail"_s)); });
    links->addStretch();
    static_cast<QVBoxLayout *>(address->layout())->addLayout(links);

    QWidget *contacts = detailGroup(1);
    auto *icoRow = new QHBoxLayout;
    auto *icoLabel = new QLabel(u"<a href=\"ico\">"_s + tr("IČ") + u"</a>"_s, contacts);
    icoLabel->setObjectName(u"lblICO"_s);
    icoLabel->setToolTip(tr("Výpis dat ze systému ARES"));
    auto *ico = new ui::forms::FieldEditor(partners().field(u"ICO"_s), context().prompt, contacts);
    // cardText() finds an editor by "edt" plus the field name. This name has to stay, or the ARES
    // menu and the link would miss a number typed but not yet stored.
    ico->setObjectName(u"edtICO"_s);
    icoRow->addWidget(icoLabel);
    icoRow->addWidget(ico, 1);
    static_cast<QVBoxLayout *>(contacts->layout())->addLayout(icoRow);
    buildAresMenu(contacts, icoRow);
    // The field gets the focus in either case; HledejARES() is called only when there is a number
    // to look up.
    connect(icoLabel, &QLabel::linkActivated, this, [this, ico] {
        ico->setFocus();
        const QString number = cardText(u"ICO"_s);
        if (!number.isEmpty())
            HledejARES(number);
    });

    QWidget *terms = detailGroup(2);
    auto *group = new QPushButton(tr("Skupiny"), terms);
    group->setObjectName(u"btnSkupina"_s);
    connect(group, &QPushButton::clicked, this, &TfrmPartneri::chooseGroup);
    terms->layout()->addWidget(group);

    m_inactive = new QCheckBox(tr("neaktivní? (nezobrazovat)"), page);
    m_inactive->setObjectName(u"cbJeNeaktivni"_s);
    // clicked comes from a click and not from setChecked(), so showRecord() can set the box
    // without starting a write.
    connect(m_inactive, &QCheckBox::clicked, this, &TfrmPartneri::inactiveClicked);
    // Above the declared navigator, which closes the page.
    auto *column = static_cast<QVBoxLayout *>(page->layout());
    // Taking the navigator's own index pushes the navigator down by one. Were it not in this
    // layout, indexOf() would give -1 and Qt would append the box at the end.
    column->insertWidget(column->indexOf(detailNavigator()), m_inactive);
}

void TfrmPartneri::buildList()
{
    m_grid = masterGrid();
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                         | ui::forms::TSMDBGrid::eoDisableDelete);
    core::data::TableDataset &list = partners();
    // The field index is looked up once and reused for every cell painted. The style function
    // ignores the column, so one grade colours the whole row.
    const int average = list.field(u"PrumZnamka"_s).index();
    // Rows coloured by the partner's average grade, white and black otherwise.
    m_grid->setCellStyle([this, &list, average](int row, int, int role) -> QVariant {
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        if (role != Qt::BackgroundRole)
            return {};
        const QVariant value = list.valueAt(row, average);
        // A missing average goes in as nullopt and not as 0, so colourOf() can tell the two apart.
        const std::optional<qint32> colour = m_colours.colourOf(
            value.isNull() ? std::nullopt : std::optional<double>(value.toDouble()));
        return colour ? ui::overrides::StoredColour::toColor(*colour, palette())
                      : QColor(Qt::white);
    });
    // Where a double click chooses the partner, opening the detail as well would compete with it;
    // the tab is therefore shown only when the list says a double click does not choose.
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (!behaviour().list().doubleClickChooses())
            showTab(partners::PartnerTabs::Detail);
    });

    QWidget *bar = listBar();
    QHBoxLayout *row = listBarRow();
    auto *close = new QPushButton(tr("Zavřít"), bar);
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &TfrmPartneri::reject);
    row->insertWidget(0, close);
    // Hidden unless a form override shows it: one firm from the ERP system.
    auto *fromErp = new QPushButton(tr("přidat"), bar);
    fromErp->setObjectName(u"btnPridat"_s);
    fromErp->setToolTip(tr("Přidat 1 kód z číselníku ABRY"));
    fromErp->setVisible(false);
    connect(fromErp, &QPushButton::clicked, this, [this] {
        core::data::runShowingErrors(&context().prompt, [this] {
            m_shell.screens.open(u"TfmImports"_s, u"firms"_s);
            partners().refresh();
        });
    });
    row->insertWidget(1, fromErp);
    locateEdit()->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    m_count = new QLabel(u"<a href=\"count\">( ? )</a>"_s, bar);
    m_count->setObjectName(u"lVet"_s);
    m_count->setVisible(false);
    // Counting waits for a click. The new text, such as "( 42 )", carries no link, so it cannot be
    // clicked again until a filter change puts "( ? )" and its link back.
    connect(m_count, &QLabel::linkActivated, this, [this] {
        core::data::runShowingErrors(&context().prompt, [this] {
            m_count->setText(u"( "_s + QString::number(partners().recordCount()) + u" )"_s);
        });
    });
    // Another filter is counted again on demand.
    connect(filter(), &ui::kit::RegisterFilter::lampChanged, m_count,
            [this] { m_count->setText(u"<a href=\"count\">( ? )</a>"_s); });
    row->addWidget(m_count);
    auto *menu = new QToolButton(bar);
    menu->setObjectName(u"PopupMenu1"_s);
    menu->setText(tr("Další"));
    menu->setPopupMode(QToolButton::InstantPopup);
    m_listMenu = new QMenu(menu);
    menu->setMenu(m_listMenu);
    row->addWidget(menu);
}

void TfrmPartneri::buildListMenu()
{
    m_listMenu->addAction(tr("Zobrazit i neaktivní"), this, &TfrmPartneri::showInactive)
        ->setObjectName(u"Zobrazitineaktivn1"_s);
    m_listMenu->addAction(tr("Opět skrýt neaktivní"), this, &TfrmPartneri::hideInactive)
        ->setObjectName(u"Optskrtneaktivn1"_s);
    m_journal = m_listMenu->addAction(tr("Žurnál změn"), this, &TfrmPartneri::showJournal);
    m_journal->setObjectName(u"urnlzmn1"_s);
    m_listMenu->addAction(tr("Hromadné hodnocení"), this, &TfrmPartneri::HromadneHodnoceniClick)
        ->setObjectName(u"HromadneHodnoceni"_s);
    m_listMenu->addAction(tr("Odstranit 'WhiteSpaces' "), this, &TfrmPartneri::removeWhiteSpaces)
        ->setObjectName(u"OdstranitWhiteSpaces1"_s);
    // The parameters are read each time the menu opens, so a changed JouPartneri counts without
    // reopening the register. The flag starts as false: an empty table or a failed read leaves the
    // journal entry disabled, and so does a shell without TfrmJournal.
    connect(m_listMenu, &QMenu::aboutToShow, this, [this] {
        core::data::TableDataset &param = tdm(context()).fftParam;
        bool on = false;
        core::data::runShowingErrors(&context().prompt, [&] {
            param.isActive() ? param.refresh() : param.open();
            on = !param.isEmpty() && param[u"JouPartneri"_s].asBool();
        });
        m_journal->setEnabled(on && m_shell.screens.contains(u"TfrmJournal"_s));
    });
}

void TfrmPartneri::buildEvaluation()
{
    QWidget *page = this->page(partners::PartnerTabs::Evaluation);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(tr("Datum posl.hodnocení:"), page));
    m_lastEvaluation = new QLabel(page);
    m_lastEvaluation->setObjectName(u"lDatumPoslHodn"_s);
    head->addWidget(m_lastEvaluation);
    head->addWidget(new QLabel(tr("Prům.známka:"), page));
    m_average = new QLabel(page);
    m_average->setObjectName(u"lPrumZnamka"_s);
    // A label does not fill its background by default; without this the Window colour that
    // showRecord() sets for the grade would not be seen.
    m_average->setAutoFillBackground(true);
    m_average->setMinimumWidth(60);
    head->addWidget(m_average);
    m_due = new QCheckBox(tr("Potřeba hodnotit?"), page);
    m_due->setObjectName(u"cbJePotrebaHodnotit"_s);
    // For display only: showRecord() sets the box from the record, and the user cannot tick it.
    m_due->setEnabled(false);
    head->addWidget(m_due);
    head->addStretch();
    static_cast<QVBoxLayout *>(page->layout())->addLayout(head);
    auto *panel = new PartnerEvaluationPanel(context(), true, page);
    page->layout()->addWidget(panel);
    auto &archive = ui::forms::dataModules(context()).get<core::modules::TDMobj>().nxPartHodArch;
    auto *box = new QGroupBox(tr(" Archiv hodnocení"), page);
    auto *boxLayout = new QVBoxLayout(box);
    auto *history = new ui::forms::DatasetGrid(archive, context().prompt, box);
    history->setObjectName(u"SMDBGridArch"_s);
    history->setDesignReadOnly(true);
    history->setExOptions(history->exOptions() | ui::forms::TSMDBGrid::eoDisableInsert
                          | ui::forms::TSMDBGrid::eoDisableDelete);
    history->setColumns(PartnerEvaluationPanel::archiveColumns(), "TfrmPartHod");
    boxLayout->addWidget(history);
    page->layout()->addWidget(box);
}

// Puts a read-only grid over the given rows on the tab's page. The grid keeps referring to the
// dataset, so the rows have to live as long as the grid does.
ui::forms::DatasetGrid *TfrmPartneri::addListTab(const QString &tab, core::data::TableDataset &rows,
                                                 const std::vector<ui::kit::ListColumn> &columns)
{
    QWidget *page = this->page(tab);
    auto *grid = new ui::forms::DatasetGrid(rows, context().prompt, page);
    grid->setObjectName(u"SMDBGrid"_s + tab);
    grid->setDesignReadOnly(true);
    // This is the translation context the callers give in QT_TRANSLATE_NOOP; the two have to agree
    // for the captions to find their translation.
    grid->setColumns(columns, "purchasing::TfrmPartneri");
    page->layout()->addWidget(grid);
    return grid;
}

void TfrmPartneri::buildTabs()
{
    auto &modules = ui::forms::dataModules(context());
    // The documents tab below gets its read-only rule as a function, so it can be asked again
    // after a change. Either condition locks it: a read-only partner list or a read-only user. The
    // captured references lead into the data modules, not to locals of this method.
    core::data::TableDataset &list = partners();
    auto &dm = tdm(context());
    // Documents: "<document root>/PAR/PAR_<Kod>/", a file of the same name
    // replaced only after a question.
    page(partners::PartnerTabs::Documents)
        ->layout()
        ->addWidget(new ui::forms::DocumentsTab(
            context(), m_opener,
            {.documents = dm2(context()).nxDokumentyPar,
             .master = list,
             .caption = tr("Partner :"),
             .nameField = u"Nazev"_s,
             .ownerField = u"Kod"_s,
             .area = u"PAR"_s,
             .askBeforeReplacing = true,
             .readOnly = [&list, &dm] { return list.isReadOnly() || dm.loggedUserReadOnly(); }},
            page(partners::PartnerTabs::Documents)));

    auto *machines =
        new PartnerMachinesTab(context(), m_shell, page(partners::PartnerTabs::Machines));
    page(partners::PartnerTabs::Machines)->layout()->addWidget(machines);
    // Showing a machine ends the register as a cancel, so finished() gets a result other than
    // Accepted.
    connect(machines, &PartnerMachinesTab::machineShown, this, &TfrmPartneri::reject);
    behaviour().addTabDatasets(partners::PartnerTabs::Machines, {}, {&machines->pairs()});

    // Makes a second cursor on a table, with its own index and position, apart from other users of
    // that table. The master link on Kod narrows it to the partner current in the list, so its
    // rows follow when the user moves. own() takes over the object; the plain pointer returned is
    // only borrowed and must not be deleted.
    const auto ownCursor = [this, &modules, &list](const QString &table, const QString &name,
                                                   const QString &index) {
        auto cursor = std::make_unique<core::data::TableDataset>(
            context().connection, modules.context().table(table), name);
        cursor->setIndexName(index);
        cursor->setMaster(&list, u"Kod"_s);
        cursor->setReadOnly(true);
        return &own(std::move(cursor));
    };
    m_material = ownCursor(u"MatDod"_s, u"tblMatDodPartner"_s, u"byPartner"_s);
    // Has to come before addListTab(), whose columns name NazevMatLookUp. The name is not read
    // from MatDod itself: KodMat of the row is looked up in fftMatCisLU and its NazevMat is shown.
    m_material->addLookupField(u"NazevMatLookUp"_s, core::schema::FieldType::String, 60,
                               modules.get<core::modules::TDMLookUp>().fftMatCisLU, u"KodMat"_s,
                               u"NazevMat"_s);
    addListTab(
        partners::PartnerTabs::Material, *m_material,
        {{u"KodMat"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Kód"), 12},
         {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Název"), 30},
         {u"DodKod"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Objed.kód mat."), 12},
         {u"DodNazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Objed.název mat."), 25},
         {u"NabCenaKc"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "CenaKč"), 10},
         {u"NabCenaCM"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "CenaCM"), 10}});
    behaviour().addTabDatasets(partners::PartnerTabs::Material, {}, {m_material});

    auto *orders =
        new PartnerOrdersTab(context(), m_shell.screens, page(partners::PartnerTabs::Orders));
    page(partners::PartnerTabs::Orders)->layout()->addWidget(orders);
    behaviour().addTabDatasets(partners::PartnerTabs::Orders, {}, {&orders->orders()});

    m_kinds = ownCursor(u"StupneUdrzby"_s, u"tblStupneUdrzbyPartner"_s, u"byPartner"_s);
    addListTab(partners::PartnerTabs::Kinds, *m_kinds,
               {{u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Název"), 30},
                {u"Interval"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Interval(dny)"), 8},
                {u"TypUdr"_s, QT_TRANSLATE_NOOP("purchasing::TfrmPartneri", "Typ_údržby"), 12},
                {u"Popis40"_s, nullptr, 40}});
    // Bound to Popis of the row current in the grid above, while the grid has the column Popis40.
    // The editor is disabled, so the text can only be read.
    auto *description = new ui::forms::FieldEditor(m_kinds->field(u"Popis"_s), context().prompt,
                                                   page(partners::PartnerTabs::Kinds));
    description->setObjectName(u"edtPopisUdrzby"_s);
    description->setEnabled(false);
    page(partners::PartnerTabs::Kinds)
        ->layout()
        ->addWidget(new QLabel(tr("Popis údržby"), page(partners::PartnerTabs::Kinds)));
    page(partners::PartnerTabs::Kinds)->layout()->addWidget(description);
    behaviour().addTabDatasets(partners::PartnerTabs::Kinds, {}, {m_kinds});
}

// Works in two steps. The first click finds no tick boxes, turns them on, ticks the rows and
// stops, so that the user can untick some. The next click evaluates what is still ticked: with 40
// partners listed and 37 unticked, it asks about 3.
void TfrmPartneri::HromadneHodnoceniClick()
{
    if (!m_grid->hasExOption(ui::forms::TSMDBGrid::eoCheckBoxSelect)) {
        m_grid->setTickable(true);
        m_grid->SelectAllClick();
        return;
    }
    QList<int> codes;
    for (const QString &kod : m_grid->tickedValues(u"Kod"_s))
        codes << kod.toInt();
    // With nothing ticked, or after a "no" to the question below, the tick boxes stay on, so the
    // next click comes here again and not to the first step.
    if (codes.isEmpty())
        return;
    if (!context().prompt.confirm(tr("Spustit pro vámi označené věty hromadné hodnocení?")
                                  + u"\n\r"_s + tr("Počet vět ve výběru : ")
                                  + QString::number(codes.size())))
        return;
    auto &modules = ui::forms::dataModules(context());
    auto &obj = modules.get<core::modules::TDMobj>();
    core::services::WaitCursor wait;
    showProgress(0);
    const bool done = core::data::runShowingErrors(&context().prompt, [&] {
        // The evaluation tables can be closed while another tab is in front, so the run opens
        // those it finds closed.
        for (core::data::Dataset *table : {&obj.nxPartHod, &obj.nxPartHodArch})
            if (!table->isActive())
                table->open();
        partners::PartnerEvaluation evaluation(
            context().connection, {partners(), obj.nxPartHod, obj.nxPartHodArch},
            tdm(context()).loggedUserName(), context().clock.now().date());
        evaluation.massEvaluate(codes, [this](int percent) { showProgress(percent); });
    });
    // Tables, list and cursor back also after a failure.
    if (tabs()->currentWidget() != page(partners::PartnerTabs::Evaluation)) {
        // With the Evaluation tab in front the tables stay open, because its panel and archive
        // grid are showing them.
        obj.nxPartHod.close();
        obj.nxPartHodArch.close();
    }
    m_grid->UnSelectAllClick();
    m_grid->setTickable(false);
    m_shell.progress.ProgressPanelHide();
    // The pointer is set back before the message, which waits for the user. After a failure done
    // is false, so the closing "OK" is left out.
    wait.restore();
    if (done)
        context().prompt.message(tr("OK"));
}

// Fills the labels, the grade colour and the two check boxes, which are plain widgets not bound to
// a field. It runs on a move, a row change, a reset and a state change of the dataset, so it must
// not write to the dataset itself: that would call it again.
void TfrmPartneri::showRecord()
{
    core::data::TableDataset &list = partners();
    // A first partner being entered counts as a record, although the list is still empty until it
    // is posted.
    const bool has = list.isActive() && (!list.isEmpty() || list.isEditing());
    if (m_average) {
        const QVariant average = has ? list.field(u"PrumZnamka"_s).value() : QVariant();
        m_lastEvaluation->setText(has ? list.field(u"DatumPoslHodn"_s).displayText() : QString());
        m_average->setText(has ? list.field(u"PrumZnamka"_s).displayText() : QString());
        m_due->setChecked(has && list.field(u"JePotrebaHodnotit"_s).asBool());
        const std::optional<qint32> colour = m_colours.colourOf(
            average.isNull() ? std::nullopt : std::optional<double>(average.toDouble()));
        QPalette look = m_average->palette();
        // A missing average and an average of 0 both take the button colour, so a 0 looks like no
        // grade whatever colourOf() gave for it.
        if (average.isNull() || average.toDouble() == 0)
            look.setColor(QPalette::Window, palette().color(QPalette::Button));
        else if (colour)
            look.setColor(QPalette::Window,
                          ui::overrides::StoredColour::toColor(*colour, palette()));
        m_average->setPalette(look);
    }
    // setChecked() emits toggled when the state changes; the blocker keeps the box silent until
    // this method returns.
    const QSignalBlocker quiet(m_inactive);
    m_inactive->setChecked(has && list.field(u"JeNeaktivni"_s).asBool());
    m_inactive->setEnabled(has && !list.isReadOnly());
}

void TfrmPartneri::showInactive()
{
    setBaseFilter(&partners::PartnerListFilter::showInactive);
}

void TfrmPartneri::hideInactive()
{
    setBaseFilter(&partners::PartnerListFilter::hideInactive);
}

// Takes one of the PartnerListFilter functions by pointer, so showing and hiding the inactive
// partners share the same order of steps. Both steps stand in one guarded block: if dropping the
// user's filter fails, the base filter is not changed.
void TfrmPartneri::setBaseFilter(void (*filter)(core::data::Dataset &))
{
    // The user's filter goes first; the lamp then stays off.
    core::data::runShowingErrors(&context().prompt, [this, filter] {
        // The parameter hides the member function of the same name, so this-> is needed to reach
        // the register's filter.
        if (this->filter()->lit())
            this->filter()->drop(false);
        filter(partners());
    });
}

// Only setting the flag asks first; clearing it is written at once. Qt has already changed the box
// when this runs, so after a "no" showRecord() has to put the stored value back.
void TfrmPartneri::inactiveClicked(bool ticked)
{
    core::data::TableDataset &list = partners();
    if (ticked && !context().prompt.confirm(tr("Chcete opravdu provést?"))) {
        showRecord();
        return;
    }
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::writeFields(list, {{u"JeNeaktivni"_s, ticked}});
    });
    // A list still editing with the new value in the field means that the write did not get
    // through. Cancelling drops that edit, so a later post cannot store the refused flag, and
    // showRecord() then draws the old state.
    if (list.isEditing() && list.field(u"JeNeaktivni"_s).asBool() == ticked)
        list.cancel();
    showRecord();
}

// Walks the list from its first row to the end, so the partner that was current before is left.
// Short names already filled are not touched; a repeated run therefore changes only the gaps that
// came up since.
void TfrmPartneri::fillShortNames()
{
    core::data::TableDataset &list = partners();
    core::data::runShowingErrors(&context().prompt, [&] {
        list.first();
        while (!list.eof()) {
            if (list.field(u"Zkratka"_s).asString().isEmpty()) {
                list.edit();
                // Takes at most ten characters: "Elektromontáže" gives "Elektromon", while a name
                // of ten or fewer is copied whole.
                list.field(u"Zkratka"_s) = list.field(u"Nazev"_s).asString().left(10);
                list.post();
            }
            list.next();
        }
        // Stands inside the guarded block, so an error in the walk skips it. An empty list still
        // gets the message, as the loop simply does not run.
        context().prompt.message(tr("Naplněno."));
    });
}

void TfrmPartneri::removeWhiteSpaces()
{
    core::services::WaitCursor wait;
    // Esc during the walk stops it; the fixes made so far stay.
    m_walking = true;
    // Cleared for each run: left true by an earlier Esc, it would stop the next walk as soon as it
    // was asked.
    m_stopWalk = false;
    showProgress(0);
    partners::NameWhitespaceFix fix(tdm(context()));
    partners::NameWhitespaceFix::Outcome outcome;
    const bool done = core::data::runShowingErrors(&context().prompt, [&] {
        // The walk gets two functions, one to report its percentage and one to ask whether to
        // stop. The answer can change while it runs, because showProgress() handles waiting events
        // and keyPressEvent() sets the flag from them.
        outcome =
            fix.run([this](int percent) { showProgress(percent); }, [this] { return m_stopWalk; });
    });
    m_walking = false;
    m_shell.progress.ProgressPanelHide();
    wait.restore();
    // The list is read again after a stop or an error too, since names corrected up to then are
    // stored and the list may still show the old ones. The total is told only for a walk that ran
    // to its end.
    core::data::runShowingErrors(&context().prompt, [this] { partners().refresh(); });
    if (done && !outcome.stopped)
        context().prompt.message(tr("Celkem opraveno položek : ") + QString::number(outcome.fixed));
}

// The viewer gets one text made of the journal's name, a tab and the partner's code: for Kod 125
// it is "JouPartneri", a tab and "125". Without a current partner there is no code to pass, so
// nothing opens.
void TfrmPartneri::showJournal()
{
    core::data::TableDataset &list = partners();
    if (!list.isActive() || list.isEmpty())
        return;
    // The viewer shows the partner journal alone, on the partner's rows, and
    // only when it has some.
    if (m_shell.screens.contains(u"TfrmJournal"_s))
        m_shell.screens.open(u"TfrmJournal"_s,
                             u"JouPartneri\t"_s + QString::number(list.field(u"Kod"_s).asInt()));
}

void TfrmPartneri::chooseGroup()
{
    core::data::TableDataset &list = partners();
    if (!list.isActive() || list.isEmpty())
        return;
    core::data::Dataset &groups = dm2(context()).nxCisPartSkupiny;
    ui::forms::CodeListDialog dialog(groups, partnerGroupList(), context().prompt, this);
    // Starts on the group the partner has now, so that OK without moving keeps it when the code
    // list holds it.
    dialog.positionOn(list.field(u"Skupina"_s).value());
    if (dialog.exec() != QDialog::Accepted)
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // An edit already under way on the card is continued, so post() stores its other changes
        // together with the group.
        if (!list.isEditing())
            list.edit();
        // An empty code list has no current row to read from; OK then sets the group to null.
        list.field(u"Skupina"_s)
            .setValue(groups.isEmpty() ? QVariant() : groups.field(u"Skup"_s).value());
        list.post();
    });
}

// Typed text wins over the record, so links and look-ups work before the card is stored. A blank
// or missing editor falls back to the stored value, and without a partner the result is an empty
// string. Both sources are trimmed, so spaces alone count as blank.
QString TfrmPartneri::cardText(const QString &field) const
{
    // What the card's editor holds, typed but not yet stored included.
    if (auto *editor = findChild<ui::forms::FieldEditor *>(u"edt"_s + field)) {
        const QString typed = editor->property("text").toString().trimmed();
        if (!typed.isEmpty())
            return typed;
    }
    core::data::TableDataset &list = partners();
    return list.isActive() && (!list.isEmpty() || list.isEditing())
        ? list.field(field).asString().trimmed()
        : QString();
}

void TfrmPartneri::buildAresMenu(QWidget *parent, QLayout *row)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"btnARES"_s);
    button->setText(tr("ARES"));
    button->setToolTip(tr("Výpis dat ze systému ARES"));
    button->setPopupMode(QToolButton::InstantPopup);
    m_aresMenu = new QMenu(button);
    button->setMenu(m_aresMenu);
    row->addWidget(button);
    const auto pages = [this] {
        return partners::AresPages(partners::AresSettings::read(context().registry));
    };
    // Adds an entry whose page function runs only when the entry is chosen; the number and the
    // settings are therefore read at that moment.
    const auto item = [this](const QString &name, const QString &text, auto page) {
        m_aresMenu->addAction(text, this, [this, page] { openPage(page()); })->setObjectName(name);
    };
    item(u"ARES_DataICO"_s, tr("Výpis dat Obchodního rejstříku v ARES"),
         [this, pages] { return pages().companyRecord(cardText(u"ICO"_s)); });
    item(u"ARES_DataResICO"_s, tr("Výpis dat Statistický RES ČSÚ"),
         [this, pages] { return pages().statistical(cardText(u"ICO"_s)); });
    item(u"ARES_DataICOzivnost"_s, tr("Výpis dat Živnostenského rejstříku v ARES"),
         [this, pages] { return pages().tradeLicences(cardText(u"ICO"_s)); });
    item(u"ARES_DataICOinsolvence"_s, tr("Výpis dat Centrální evidence úpadců v ARES"),
         [this, pages] { return pages().insolvency(cardText(u"ICO"_s)); });
    // This entry passes DIC, while the others in the menu that need a number pass ICO.
    item(u"ARES_DataICOdph"_s, tr("Výpis dat DPH"),
         [this, pages] { return pages().vatPayer(cardText(u"DIC"_s)); });
    m_aresMenu->findChild<QAction *>(u"ARES_DataICOdph"_s)->setVisible(false);
    m_aresMenu->addSeparator();
    item(u"ARES_SkObchodni"_s, tr("Výpis dat Obchodního registra SR"),
         [this, pages] { return pages().slovakCommercial(cardText(u"ICO"_s)); });
    // The Slovak trade register's page takes the number typed into it: the
    // number waits on the clipboard; nothing is typed into other windows.
    m_aresMenu
        ->addAction(tr("Výpis dat Živnostenského registra SR"), this,
                    [this, pages] {
                        const QString ico = cardText(u"ICO"_s);
                        // Without a number the clipboard keeps what it had and no page opens.
                        if (ico.isEmpty())
                            return;
                        QGuiApplication::clipboard()->setText(ico);
                        openPage(pages().slovakTrade());
                        context().prompt.message(
                            tr("IČ je ve schránce: vložte ho na stránce do pole pro vyhledání."));
                    })
        ->setObjectName(u"ARES_SkZivnostensky"_s);
}

// The strip appears with the first call of a run and stays; the method that started the run has to
// hide it, as both long runs do after their guarded block, so also after an error.
void TfrmPartneri::showProgress(int percent)
{
    // The main window's progress strip; the window keeps handling its events.
    if (!m_shell.progress.isShown())
        m_shell.progress.ProgressPanelShow();
    m_shell.progress.setPosition(percent);
    // Handles the waiting events in the middle of the caller's work. Without it the strip would
    // not repaint, and Esc would reach keyPressEvent() only after removeWhiteSpaces() had
    // finished.
    QCoreApplication::processEvents();
}

// An empty or invalid address is dropped without a message, so a link's page function may answer
// with an empty URL when there is nothing to open.
void TfrmPartneri::openPage(const QUrl &page)
{
    if (!page.isValid() || page.isEmpty())
        return;
    core::services::WaitCursor wait;
    m_opener.openUrl(page);
}

// Fetches the subject for the number, sets it against the current partner and opens TfrmARES with
// the outcome. When the towns differ, the user may have an office in the stored town looked up as
// well. The settings are read once, so the client and the result dialog work with the same ones.
void TfrmPartneri::HledejARES(const QString &ico)
{
    const partners::AresSettings settings = partners::AresSettings::read(context().registry);
    partners::AresComparison comparison(partners());
    core::services::WaitCursor wait;
    try {
        partners::AresClient client(m_http, settings);
        comparison.take(client.subject(ico));
        if (comparison.townDiffers()) {
            // The question waits for the user and needs the normal pointer. A "no" leaves the
            // whole method, so the result dialog is not opened either.
            wait.restore();
            const bool office = context().prompt.confirm(
                tr("V Obchodním rejstříku nenalezena adresa sídla ve městě ")
                + comparison.storedTown() + u"."_s + u"\n\r"_s
                + tr("Chcete zkusit vyhledat údaje o provozovně v tomto městě v Živnostenském "
                     "rejstříku?"));
            if (!office)
                return;
            // The outer cursor was already restored, so the second request shows its own. It ends
            // with this block, before the result dialog opens and also when officeIn() throws.
            core::services::WaitCursor wait;
            // When no office is found, the comparison stays as take() filled it and is still
            // shown.
            if (const std::optional<partners::AresAddress> found =
                    client.officeIn(ico, comparison.storedTown()))
                comparison.takeOffice(*found);
        }
    } catch (const partners::AresError &error) {
        // Only AresError is handled here. It ends the look-up with a warning that names the number
        // and both error codes, and no result dialog follows.
        wait.restore();
        context().prompt.message(tr("Chyba výpisu : CZ IČO ") + u'"' + ico + u'"'
                                     + tr(" nenalezeno!") + u"\r\n\r\n"_s + tr("Kód chyby : ")
                                     + error.code() + u"\r\n"_s + tr("SubKód chyby : ")
                                     + error.subCode(),
                                 core::Prompt::Icon::Warning);
        return;
    }
    wait.restore();
    // The comparison is moved into the dialog, so it must not be used in this method from here on.
    TfrmARES result(std::move(comparison), partners(), ico, partners::AresPages(settings), m_opener,
                    context().prompt, this);
    result.exec();
}

void TfrmPartneri::accept()
{
    RegisterWindow::accept();
}

void TfrmPartneri::keyPressEvent(QKeyEvent *event)
{
    // During the walk Esc only sets the stop flag and goes no further. Passed on, it would reach
    // QDialog, which rejects on Esc and would close the window in the middle of the run.
    if (m_walking && event->key() == Qt::Key_Escape) {
        m_stopWalk = true;
        return;
    }
    RegisterWindow::keyPressEvent(event);
}

// Connected to QDialog::finished, so it runs after OK and after a cancel, and afterClose() is told
// which of them it was.
void TfrmPartneri::finished(int result)
{
    core::data::TableDataset &list = partners();
    // The code is taken before afterClose() works on the list, because a changed filter can move
    // the current row. Null stands for a closed or empty list.
    const QVariant kod =
        list.isActive() && !list.isEmpty() ? list.field(u"Kod"_s).value() : QVariant();
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&context().prompt, [&] {
        partners::PartnerListFilter::afterClose(list, result == QDialog::Accepted, kod);
    });
}

} // namespace purchasing
