/*
 * Edits the rights of user roles, one role at a time, with m_roles holding the role being edited
 * and a separate read-only dataset on Rights feeding the grid. Edits in the name field and the
 * check boxes go straight into m_roles, and showRole copies its state back into the widgets and
 * moves the grid to the same role. Selecting a grid row takes the opposite path through
 * followGrid, and m_showing keeps the two directions from calling each other in a loop. Saving and
 * moving refresh the grid dataset before showRole runs. Closing passes through done, where
 * closeQuery deals with a change still pending.
 */
#include "admin/users/forms/TfrmPrava.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/TdtmLogin.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// One entry drives both tabs: a check box on the detail page and, with one exception, a grid
// column.
struct RightBox
{
    // Used as the key for setRight and right, as the field name of the grid column and, after
    // "cb", as the object name of the check box. Changing it therefore changes all three.
    const char16_t *name;
    // Holds the untranslated text. The context given in the table must stay the class's own, or
    // tr(right.caption) no longer finds the translation.
    const char *caption;
};

// The rights in the order of the check boxes.
const RightBox rightBoxes[] = {
    {u"mniNaklStred", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Nákladová střediska")},
    {u"mniBodyOds", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Body odstávky")},
    {u"mniUmisteni", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Umístění")},
    {u"mniStroje", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Stroje")},
    {u"mniPlanovani", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Plánování")},
    {u"mniUdrzba", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Údržba")},
    {u"mniDiag", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Diagnostika")},
    {u"mniPracovnici", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Pracovníci")},
    {u"mniPartneri", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Partneři")},
    {u"mniServis", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Servis")},
    {u"PartneriZapis", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Partneři zápis")},
    {u"mniSklad", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Sklad")},
    {u"mniObj", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Objednávky")},
    {u"mniZakazky", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Zakázky")},
    {u"mniPosta", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Pošta")},
    {u"mniTisky", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Tisky")},
    {u"VyriditHlas", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Vyřizovat hlášení")},
    {u"PrevzitHlas", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Přebírat hlášení")},
    {u"HlasZapOpr", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Zápis opravy z hlášení")},
    {u"Archivace", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Archivace")},
    {u"MenitBRC", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Měnit BRC")},
    {u"Zamek", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Zamykat/odemykat QVX")},
    {u"SpoustetPlan", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Spouštět plán")},
    {u"FiltrPlan", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Filtrovat plán")},
    {u"ExportObj", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Export objednávek")},
    {u"PlanOdstavek", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Změna plánu odstávek linek")},
    {u"ChangeCalPlan", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Změna kalendáře plánu")},
    {u"SeznamPrihlUIS", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Seznam přihl.uživatelů")},
    {u"OpravaDoPlan", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Vkládat opravu jen do plánu")},
    {u"PlanLidi", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Plánování na lidi")},
    {u"PlanNasaz", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Plán nasazování nástrojů")},
    {u"Inventura", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Inventura")},
    {u"InventuraIni", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Inventura start a konec")},
    {u"EditEWO", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Editace EWO/Požadavky/Poptávky")},
    {u"EditHlas", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Editace Hlášení")},
    {u"EditUdrMat", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Editace evidence údržby mat")},
    {u"PlanNasazZodpOsoba",
     QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Plán nasazování nástrojů (Zodp.pracovník)")},
    {u"EditReminder", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Editace INFO tabule dne")},
    {u"EditMatSkup",
     QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Založit skladovou položku jen uvnitř skupin")},
    {u"mniInfoTabule", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "INFO tabule dne")},
    {u"MUZ", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Měsíční uzávěrka")},
    {u"UdrZamykat", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Zamykat provedenou údržbu")},
    {u"UdrOdemykat", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Odemykat provedenou údržbu")},
    {u"EditMatCis", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Editace Číselníku materiálu")},
    {u"EWOcheckbox", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Zaškrtávací pole EWO")},
    {u"PresunHier", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Přesouvání strojů v hierarchii")},
    {u"DeleteDoc", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Mazání dokumentů")},
    {u"VystSklDokl", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Vystavovat skl.doklady")},
    {u"EditTemplate", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Editace tiskových šablon")},
    {u"SkrytNaklady", QT_TRANSLATE_NOOP("admin::users::TfrmPrava", "Skrýt náklady")},
};

} // namespace

// Both pages must exist before the closing showRole, because it writes to the name fields, the
// check boxes and m_list without testing them for null.
TfrmPrava::TfrmPrava(core::db::Connection &connection, core::Prompt &prompt,
                     QString serviceLoginName, QString strSCommitUpdates, int typUis,
                     QWidget *owner)
    : QDialog(owner)
    , m_prompt(prompt)
    , m_roles(connection, prompt, std::move(serviceLoginName))
    , m_strSCommitUpdates(std::move(strSCommitUpdates))
{
    setObjectName(u"TfrmPrava"_s);
    setWindowTitle(tr("Práva dle typu uživatele"));
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setDocumentMode(true);
    m_pages->addTab(buildDetail(), tr("Detail"));
    m_pages->addTab(buildList(connection, prompt), tr("Seznam"));
    layout->addWidget(m_pages, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(navigatorButton(u"btnFirst"_s, u"|<"_s, Move::First));
    bottom->addWidget(navigatorButton(u"btnPrior"_s, u"<"_s, Move::Prior));
    bottom->addWidget(navigatorButton(u"btnNext"_s, u">"_s, Move::Next));
    bottom->addWidget(navigatorButton(u"btnLast"_s, u">|"_s, Move::Last));
    auto *post = new QToolButton(this);
    post->setObjectName(u"btnPost"_s);
    post->setText(u"✓"_s);
    connect(post, &QToolButton::clicked, this, &TfrmPrava::save);
    bottom->addWidget(post);
    auto *cancelButton = new QToolButton(this);
    cancelButton->setObjectName(u"btnCancel"_s);
    cancelButton->setText(u"✗"_s);
    connect(cancelButton, &QToolButton::clicked, this, &TfrmPrava::cancel);
    bottom->addWidget(cancelButton);
    bottom->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    // Saving comes before accept, since accept leads into done and its closeQuery. A change that
    // was saved is then no longer pending when the question would be asked.
    connect(ok, &QPushButton::clicked, this, [this] {
        save();
        accept();
    });
    bottom->addWidget(ok);
    layout->addLayout(bottom);

    // The role is chosen first, because showRole reads whatever role m_roles stands on and returns
    // early when there is none.
    m_roles.moveToRole(typUis);
    showRole();
}

// Defined here because m_list is a unique_ptr to a type the header only declares, and deleting it
// needs the full TableDataset.
TfrmPrava::~TfrmPrava() = default;

QWidget *TfrmPrava::buildDetail()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *names = new QFormLayout;
    m_fixedName = new QLineEdit(page);
    m_fixedName->setObjectName(u"edtNazevCalc"_s);
    m_fixedName->setReadOnly(true);
    names->addRow(tr("Typ uživatele"), m_fixedName);
    m_ownName = new QLineEdit(page);
    m_ownName->setObjectName(u"edtNazev"_s);
    m_ownName->setMaxLength(20);
    names->addRow(tr("Vlastní název"), m_ownName);
    // textEdited fires for typing but not for setText, so showRole can fill in the name without it
    // being written back as an edit.
    connect(m_ownName, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_roles.setOwnName(text); });
    layout->addLayout(names);

    auto *boxes = new QGridLayout;
    int index = 0;
    for (const RightBox &right : rightBoxes) {
        const QString name = QString::fromUtf16(right.name);
        auto *box = new QCheckBox(tr(right.caption), page);
        box->setObjectName(u"cb"_s + name);
        // Fills downwards, 17 boxes to a column: index 20 lands in row 3 of column 1. The fifty
        // rights give columns of 17, 17 and 16.
        boxes->addWidget(box, index % 17, index / 17);
        // clicked is not emitted by setChecked, so showRole can set the boxes without changing
        // rights. When setRight refuses the change, showRole puts the box back to the state held
        // in m_roles. The name is captured by value because the loop variable is gone by the time
        // of a click.
        connect(box, &QCheckBox::clicked, this, [this, name](bool checked) {
            if (!m_roles.setRight(name, checked))
                showRole();
        });
        m_boxes.emplace(name, box);
        ++index;
    }
    layout->addLayout(boxes);
    layout->addStretch();
    return page;
}

QWidget *TfrmPrava::buildList(core::db::Connection &connection, core::Prompt &prompt)
{
    // The schema lookup is dereferenced without a test, so Rights has to be present in the schema
    // tables.
    m_list = std::make_unique<core::data::TableDataset>(
        connection, *core::schema::findTable(u"Rights"_s), u"Rights"_s);
    m_list->setIndexName(u"FF$PRIMARY"_s);
    m_list->setReadOnly(true);
    m_list->open();
    m_grid = new ui::forms::DatasetGrid(*m_list, prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    std::vector<ui::kit::ListColumn> columns{{u"TYPUIS"_s, QT_TR_NOOP("Typ"), 4},
                                             {u"Nazev"_s, QT_TR_NOOP("Vlastní název"), 20}};
    for (const RightBox &right : rightBoxes) {
        // This right can be changed on the detail page but gets no grid column, which leaves 49
        // right columns after the two for type and own name.
        if (QString::fromUtf16(right.name) != u"VystSklDokl"_s)
            columns.push_back({QString::fromUtf16(right.name), right.caption, 0});
    }
    m_grid->setColumns(columns, "admin::users::TfrmPrava");
    // Connected after open, so the positioning done while opening does not reach followGrid before
    // the constructor has chosen a role.
    connect(m_list.get(), &core::data::Dataset::currentChanged, this, &TfrmPrava::followGrid);
    return m_grid;
}

QToolButton *TfrmPrava::navigatorButton(const QString &name, const QString &text, Move move)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    // The captured value has the same name as the method, hence the explicit this->. The method
    // also hides QWidget::move, so calls on this class change the role and not the window
    // position.
    connect(button, &QToolButton::clicked, this, [this, move] { this->move(move); });
    return button;
}

// The target is clamped to the ends of the list: with 12 roles, Next on index 11 gives min(12, 11)
// = 11 and Prior on index 0 gives max(-1, 0) = 0.
void TfrmPrava::move(Move move)
{
    const int last = int(m_roles.roles().size()) - 1;
    const int current = m_roles.current();
    int target = current;
    switch (move) {
    case Move::First: target = 0; break;
    case Move::Prior: target = std::max(current - 1, 0); break;
    case Move::Next: target = std::min(current + 1, last); break;
    case Move::Last: target = last; break;
    }
    // After a reported error the steps below still run, so the widgets show the role m_roles
    // really stands on and not the intended target.
    core::data::runShowingErrors(&m_prompt, [&] { m_roles.moveTo(target); });
    m_list->refresh();
    showRole();
}

void TfrmPrava::save()
{
    core::data::runShowingErrors(&m_prompt, [this] { m_roles.save(); });
    // The grid has its own dataset and does not see what m_roles wrote until it is read again.
    m_list->refresh();
    showRole();
}

// Works on m_roles alone, so the grid dataset is not reread; showRole replaces the edited name and
// ticks with the values m_roles now holds.
void TfrmPrava::cancel()
{
    m_roles.cancel();
    showRole();
}

void TfrmPrava::showRole()
{
    // A negative index means no current role; the test also protects the index conversion below.
    if (m_roles.current() < 0)
        return;
    m_showing = true;
    const int typUis = m_roles.roles()[size_t(m_roles.current())].TYPUIS;
    m_fixedName->setText(core::login::TdtmLogin::NazevCalc(typUis));
    m_ownName->setText(m_roles.ownName());
    for (const auto &[name, box] : m_boxes)
        box->setChecked(m_roles.rights().right(name));
    // Moving the grid emits currentChanged and so calls followGrid, which returns at once while
    // m_showing is set. The flag must stay set until this call is over.
    m_list->locate(u"TYPUIS"_s, {typUis});
    m_showing = false;
}

// Reacts to row changes made by the user. It ignores those caused by showRole, a closed dataset
// and a position without a record.
void TfrmPrava::followGrid()
{
    if (m_showing || !m_list->isActive() || m_list->recNo() < 0)
        return;
    const int typUis = m_list->field(u"TYPUIS"_s).value().toInt();
    // The role is already current, so there is nothing to load and the edits in progress are left
    // alone.
    if (m_roles.current() >= 0 && m_roles.roles()[size_t(m_roles.current())].TYPUIS == typUis)
        return;
    core::data::runShowingErrors(&m_prompt, [&] { m_roles.moveToRole(typUis); });
    // Also runs after a failed move, which brings the grid back to the role still held by m_roles.
    showRole();
}

// OK, Escape and the window's close button all end here. The flag is set before closeQuery, so a
// second call, even one made while the question is open, does not ask again. An error reported by
// closeQuery does not stop the dialog from closing.
void TfrmPrava::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        core::data::runShowingErrors(&m_prompt,
                                     [this] { m_roles.closeQuery(m_strSCommitUpdates); });
    }
    QDialog::done(result);
}

} // namespace admin::users
