/*
 * Gives the columns of the kinds grid their cell editors: pick lists with fixed words, look-up
 * combos over other datasets, and editors whose written value triggers a further step. The
 * constructor creates the delegates and install() attaches each to the column of its field.
 * FollowedDelegate adds the further step, used for the duration fields and for the linked kind.
 * The linked-kind combo reads a second dataset over the kinds table, whose filter followControl()
 * adjusts whenever the current kind or its row changes.
 */
#include "maintenance/forms/KindGridEditors.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/forms/KindsData.h"
#include "maintenance/kinds/KindDurations.h"
#include "maintenance/kinds/LinkedKinds.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldDelegate.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/PickListDelegate.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// A cell editor whose edited value, once written, has a consequence.
template<typename Base>
class FollowedDelegate : public Base
{
public:
    // The first argument is the follow-up step; the remaining ones are forwarded unchanged to the
    // constructor of Base, so any field or look-up delegate can be wrapped.
    template<typename... Args>
    explicit FollowedDelegate(std::function<void()> after, Args &&...args)
        : Base(std::forward<Args>(args)...)
        , m_after(std::move(after))
    {
    }

    // Runs the follow-up after the base has written the value, so the step reads the new content
    // from the dataset. An editor that was left without an edit triggers nothing.
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        // Asked before the base call, so that the answer describes the editor as the user left it,
        // whatever the write does to it.
        const bool edited = this->isEdited(editor);
        Base::setModelData(editor, model, index);
        if (edited)
            m_after();
    }

private:
    std::function<void()> m_after;
};

} // namespace

KindGridEditors::KindGridEditors(ui::forms::DatasetGrid &grid, core::AppContext &context,
                                 bool typeReadOnly)
    : QObject(&grid)
    , m_grid(grid)
    , m_context(context)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    core::data::TableDataset &kinds = kindsModule(context).fftStupneUdrzby;
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &diag = modules.get<core::modules::TDMdiag>();
    const auto spec = [&kinds](const QString &field) {
        return ui::kit::FieldEditorSpec::of(kinds.field(field));
    };

    // These are the words kept in the field. The label and meaning lists below are matched to them
    // by position, so a word added or moved here needs the same change in both.
    const QStringList typeWords{u"Stupnovita"_s, u"Nestupnovita"_s, u"Oprava"_s, u"Zakazka"_s,
                                u"Nasazovani"_s};
    auto *types = new ui::forms::PickListDelegate(kinds.field(u"TypUdr"_s), typeWords, this);
    // The stored words lack their accents: a Czech window shows the written
    // words, another the stored word with its meaning.
    QStringList typeLabels{tr("Stupňovitá"), tr("Nestupňovitá"), tr("Oprava"), tr("Zakázka"),
                           tr("Nasazování")};
    if (context.texts.language() != core::Texts::Czech) {
        const QStringList meanings{tr("(Stupňovitá)"), tr("(Nestupňovitá)"), tr("(Oprava)"),
                                   tr("(Zakázka)"), tr("(Nasazování)")};
        // Joins the stored word, two spaces and the meaning: the first entry becomes "Stupnovita
        // (Stupňovitá)" when the meaning has no translation.
        for (qsizetype i = 0; i < typeWords.size(); ++i)
            typeLabels[i] = typeWords[i] + u"  "_s + meanings[i];
    }
    types->setItemLabels(typeLabels);
    install(u"TypUdr"_s, types);
    if (typeReadOnly) {
        // The lookup gives a negative index when the grid has no such column, and then there is
        // nothing to lock.
        const int column = grid.columns().indexOfField(u"TypUdr"_s);
        if (column >= 0)
            grid.columns()[column].designReadOnly = true;
    }
    install(u"RidU"_s, new ui::forms::PickListDelegate(
                           kinds.field(u"RidU"_s), {u"KAL"_s, u"DG"_s, u"DGK"_s, u"DGP"_s}, this));
    install(u"JakLimit"_s, new ui::forms::PickListDelegate(kinds.field(u"JakLimit"_s),
                                                           {u"UP"_s, u"DOWN"_s}, this));
    // A frequency is only picked: the list's combo takes no typing.
    install(u"Frekvence"_s,
            new ui::forms::PickListDelegate(kinds.field(u"Frekvence"_s),
                                            {u"tydne"_s, u"mesicne"_s, u"mesicne2"_s,
                                             u"ctvrtletne"_s, u"pololetne"_s, u"rocne"_s},
                                            this));

    // The position in this array decides the pairing: level 3 takes repairTypes[2], edits the
    // field TypOpr3 and looks up by Typ3.
    core::data::TableDataset *repairTypes[] = {&dm2.fftTypOpr1, &dm2.fftTypOpr2, &dm2.fftTypOpr3,
                                               &dm2.fftTypOpr4, &dm2.fftTypOpr5, &dm2.fftTypOpr6};
    for (int level = 1; level <= 6; ++level) {
        const QString field = u"TypOpr"_s + QString::number(level);
        install(field, new ui::forms::LookupDelegate(spec(field), *repairTypes[level - 1],
                                                     u"Typ"_s + QString::number(level),
                                                     u"Nazev"_s, this));
    }
    install(u"Diagnostika"_s, new ui::forms::LookupDelegate(spec(u"Diagnostika"_s), diag.fftCisDG,
                                                            u"Diagnostika"_s, u"Nazev"_s, this));

    for (const QString &field :
         {u"ImplHodin"_s, u"TrvaniMin"_s, u"Prostoj"_s, u"ProstojMin"_s}) {
        // The field name is captured by value because the loop variable is gone by the time the
        // editor is left; the kinds dataset outlives the loop and is captured by reference.
        const auto left = [this, &kinds, field] {
            core::data::runShowingErrors(&m_context.prompt,
                                         [&] { kinds::KindDurations::left(kinds, field); });
        };
        install(field, new FollowedDelegate<ui::forms::FieldDelegate>(left, spec(field), this));
    }

    // A separate dataset over the same table, so filtering and moving within the combo's list
    // leave the grid's own dataset where it is. It is read-only because it serves just for
    // choosing.
    m_linkable = std::make_unique<core::data::TableDataset>(context.connection, kinds.table(),
                                                            u"tblStupneUdrzbyDG"_s);
    m_linkable->setIndexName(u"byNazevAsc"_s);
    m_linkable->setFilterCompiler(modules.context().filterCompiler);
    m_linkable->setReadOnly(true);
    const auto linked = [this, &kinds] {
        const QString chosen = kinds[u"SpojenyDruhUdrzby"_s].asString();
        // Clearing the link is a valid edit and leaves no partner to check.
        if (chosen.isEmpty())
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            kinds::LinkedKinds(m_context.connection, m_context.prompt).check(kinds, chosen);
        });
    };
    install(u"SpojenyDruhUdrzby"_s, new FollowedDelegate<ui::forms::LookupDelegate>(
                                         linked, spec(u"SpojenyDruhUdrzby"_s), *m_linkable,
                                         u"Nazev"_s, u"Nazev"_s, this));
    // Two signals are needed: one for moving to another kind, the other for a change inside the
    // current row, such as a new RidU. The direct call afterwards covers the row that was already
    // current before the connections existed.
    connect(&kinds, &core::data::Dataset::currentChanged, this, &KindGridEditors::followControl);
    connect(&kinds, &core::data::Dataset::rowChanged, this, &KindGridEditors::followControl);
    followControl();
}

KindGridEditors::~KindGridEditors() = default;

template<typename Delegate>
void KindGridEditors::install(const QString &field, Delegate *delegate)
{
    // A grid may leave out some of the fields; the delegate is then simply not attached and stays
    // with its parent object.
    const int column = m_grid.columnOf(field);
    if (column >= 0)
        m_grid.setItemDelegateForColumn(column, delegate);
}

void KindGridEditors::followControl()
{
    // A "DG" kind links with "DGP" kinds and the other way round; for other
    // controls the list keeps what it had.
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    // Without a current row there is no control to read, so the list keeps its present filter.
    if (!kinds.isActive() || kinds.isEmpty())
        return;
    const QString partner = kinds::LinkedKinds::partnerControl(kinds[u"RidU"_s].asString());
    // Stops when the control has no partner or the list is already filtered for it. This runs on
    // every row change, so the second test spares a repeated filtering while moving among kinds of
    // one control.
    if (partner.isEmpty() || partner == m_linkableControl)
        return;
    m_linkableControl = partner;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // For a kind whose partner control is DGP the text reads RidU = 'DGP'. The dataset is
        // opened only after the first filter is in place; later changes act on the open dataset.
        m_linkable->setFilterText(u"RidU = '"_s + partner + u"'"_s); // one of two fixed controls
        m_linkable->setFiltered(true);
        if (!m_linkable->isActive())
            m_linkable->open();
    });
}

} // namespace maintenance::forms
