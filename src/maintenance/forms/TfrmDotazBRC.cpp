#include "maintenance/forms/TfrmDotazBRC.h"

#include "maintenance/forms/BrcChecklistPrints.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/CodePickerRequest.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/filters/ListFilter.h"
#include "ui/kit/GridFind.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/TitleSort.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TDBFinderEdit.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/ScreenServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

constexpr const char *formContext = "maintenance::TfrmDotazBRC";
const QString checklistKey = u"IDstroje;IDprof;ProfPC;KodProfs;OsobniCislo"_s;

core::modules::TDMdiag &diagOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

} // namespace

TfrmDotazBRC::TfrmDotazBRC(core::AppContext &context, const core::ScreenRegistry &screens,
                           const QString &argument, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_checklists(ui::forms::dataModules(context), context.prompt)
{
    setObjectName(u"TfrmDotazBRC"_s);
    setWindowTitle(tr("Dotazník BRC"));
    setMinimumSize(697, 600);
    core::modules::TDMdiag &diag = diagOf(context);
    m_variant = BrcChecklistPrints::Variant::installed(diag);
    m_slovak = m_variant.slovak;
    core::data::runShowingErrors(&context.prompt,
                                 [this] { m_mayChange = m_checklists.mayChange(); });
    auto *column = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    column->addWidget(m_pages);
    buildList();
    buildChecklist();

    const QString mode = argument.section(u'\t', 0, 0);
    const std::optional<performed::BrcChecklist::Key> key =
        performed::BrcChecklist::Key::fromArgument(argument.section(u'\t', 1));
    m_viewOnly = mode == u"view"_s || !m_mayChange;
    m_fill = mode == u"fill"_s && m_mayChange;
    core::data::runShowingErrors(&context.prompt, [&] {
        core::data::TableDataset &rows = diag.fftUdrzbyPrac;
        if (rows.isActive())
            rows.refresh();
        else
            rows.open();
        if (!diag.fftDotazBRC.isActive())
            diag.fftDotazBRC.open();
        if (key || mode == u"view"_s)
            rows.setFiltered(false);
    });
    // The user's start filter of the list, then its last row.
    if (!key && mode != u"view"_s) {
        if (mode == u"own"_s) {
            core::data::runShowingErrors(
                &context.prompt, [&] { m_preset = m_checklists.ownOpenFilter(m_variant.twoPart); });
            m_filterMenu->setVisible(false);
        }
        // The start filter narrows the preset one; without it the preset holds alone.
        if (!m_filters->applyInputFilter() && !m_preset.isEmpty())
            applyFilter(QString());
        core::data::runShowingErrors(&context.prompt, [&] { diag.fftUdrzbyPrac.last(); });
    }
    if (key && standOn(*key)) {
        m_pages->setTabVisible(m_pages->indexOf(m_listPage), false);
        m_cancel->setVisible(!m_fill && !m_viewOnly);
    } else {
        m_pages->setCurrentWidget(m_listPage);
    }
    showChecklist();
}

TfrmDotazBRC::~TfrmDotazBRC()
{
    core::modules::TDMdiag &diag = diagOf(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (diag.fftDotazBRC.isEditing())
            diag.fftDotazBRC.cancel();
        diag.fftUdrzbyPrac.setFiltered(false);
        diag.fftUdrzbyPrac.setFilterText(QString());
    });
}

void TfrmDotazBRC::buildList()
{
    core::modules::TDMdiag &diag = diagOf(m_context);
    m_listPage = new QWidget(m_pages);
    m_listPage->setObjectName(u"TabSheet2"_s);
    auto *column = new QVBoxLayout(m_listPage);
    buildListGrid(diag);
    column->addWidget(m_list);
    addListSort(diag);
    QHBoxLayout *buttons = buildListButtons(diag);
    QHBoxLayout *locateRow = buildLocateRow(diag);
    buttons->addStretch(1);
    column->addLayout(locateRow);
    column->addLayout(buttons);
    wireList(diag);
    m_pages->addTab(m_listPage, tr("Údržby"));
}

void TfrmDotazBRC::buildListGrid(core::modules::TDMdiag &diag)
{
    m_list = new ui::forms::DatasetGrid(diag.fftUdrzbyPrac, m_context.prompt, m_listPage);
    m_list->setObjectName(u"SMDBGrid6"_s);
    m_list->setReadOnly(true);
    // The user's layout goes to his own folder of the program's.
    m_list->setContext(ui::forms::gridContext(m_context));
    m_list->setLayoutName(u"TfrmDotazBRC"_s, u"SMDBGrid6"_s);
    m_list->setColumns(
        {{u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Datum"), 10},
         {u"IDstroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Evid.č.stroje"), 12},
         {u"NazevStrojeLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Název"), 25},
         {u"IDprof"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Druh údržby"), 15},
         {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "PC"), 6},
         {u"JeDotazBRC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "BRC"), 6},
         {u"Popis40Calc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Popis40"), 30},
         {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Osobní č."), 8},
         {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Příjmení"), 15},
         {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Jméno"), 12},
         {u"KodProfs"_s, nullptr, 6},
         {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "ČlovHodin"), 8},
         // Offered by the layout only.
         {u"KodProfsPrac"_s,
          QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Vlastní profese"),
          6,
          {},
          false},
         {u"MaxBodu"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Max. bodů"), 6, {}, false},
         {u"DosBodu"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Dos. bodů"), 6, {}, false},
         {u"RizikoS"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Riziko"), 8, {}, false},
         {u"HodSazbaLookUp"_s,
          QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Hod.sazba"),
          8,
          {},
          false},
         {u"ZacatekLookUp"_s,
          QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Začátek"),
          8,
          {},
          false},
         {u"KonecLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Konec"), 8, {}, false},
         {u"TypUdrCalc"_s,
          QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Typ údržby"),
          10,
          {},
          false}},
        formContext);
}

void TfrmDotazBRC::addListSort(core::modules::TDMdiag &diag)
{
    // A title click sorts by the date, the machine or the worker.
    new ui::forms::TitleSort(*m_list, diag.fftUdrzbyPrac,
                             ui::kit::ListSort({{u"Datum"_s, u"byDatum"_s},
                                                {u"IDstroje"_s, u"byStroj"_s},
                                                {u"OsobniCislo"_s, u"byOC&Datum"_s}}),
                             m_context.prompt);
}

QHBoxLayout *TfrmDotazBRC::buildListButtons(core::modules::TDMdiag &diag)
{
    auto *buttons = new QHBoxLayout;
    auto *navigator =
        new ui::forms::DatasetNavigator(diag.fftUdrzbyPrac, m_context.prompt, m_listPage);
    navigator->setObjectName(u"DBNavigator1"_s);
    // The worker rows are the register's: the list only moves over them.
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    buttons->addWidget(navigator);
    m_create = new QPushButton(tr("Dotazník BRC"), m_listPage);
    m_create->setObjectName(u"btnDotazBRC"_s);
    connect(m_create, &QPushButton::clicked, this, &TfrmDotazBRC::btnDotazBRCClick);
    buttons->addWidget(m_create);
    // "Filtr" and the stored filters narrow the preset filter, never widen it.
    m_filters = new ui::forms::FilterButtons(
        m_context, m_listPage,
        {.stored = u"LMDButton44"_s, .storedCaption = tr("Otevřít předdefinované filtry")});
    core::data::TableDataset &rows = diag.fftUdrzbyPrac;
    m_filters->setList(
        rows, m_list,
        [this, &rows](const ui::filters::FilterResult &chosen) {
            ui::filters::FilterResult combined = chosen;
            if (!m_preset.isEmpty() && !chosen.Filter.isEmpty())
                combined.Filter = u"("_s + m_preset + u") AND ("_s + chosen.Filter + u')';
            else if (!m_preset.isEmpty())
                combined.Filter = m_preset;
            combined.Filtered = !combined.Filter.isEmpty();
            return ui::filters::ListFilter::dataset(rows, m_context.prompt)(combined);
        },
        [this] { applyFilter(QString()); });
    buttons->addLayout(m_filters->row());
    auto *filters = new QPushButton(tr("Dotazníky"), m_listPage);
    m_filterMenu = filters;
    filters->setObjectName(u"LMDButton33"_s);
    auto *menu = new QMenu(filters);
    QAction *without = menu->addAction(tr("pouze nevyplněné dotazníky BRC"));
    without->setObjectName(u"pouzenstroje1"_s);
    connect(without, &QAction::triggered, this, [this] { showFixed(false); });
    QAction *with = menu->addAction(tr("pouze vyplněné dotazníky BRC"));
    with->setObjectName(u"pouzenevyplnndotaznkyBRC1"_s);
    connect(with, &QAction::triggered, this, [this] { showFixed(true); });
    QAction *all = menu->addAction(tr("Vše"));
    all->setObjectName(u"vse1"_s);
    connect(all, &QAction::triggered, this, [this] { m_filters->drop(); });
    filters->setMenu(menu);
    buttons->addWidget(filters);
    auto *exportList = new QPushButton(tr("export"), m_listPage);
    exportList->setObjectName(u"BitBtn3"_s);
    exportList->setToolTip(tr("Export do excelu"));
    connect(exportList, &QPushButton::clicked, this, [this] {
        const core::data::TableDataset &rows = diagOf(m_context).fftUdrzbyPrac;
        if (!rows.isActive() || rows.isEmpty()) {
            m_context.prompt.warning(tr("Žádné položky pro export!", "IDS_11"));
            return;
        }
        Q_EMIT m_list->exportRequested();
    });
    buttons->addWidget(exportList);
    auto *printList = new QPushButton(tr("Tisk"), m_listPage);
    printList->setObjectName(u"LMDButton2"_s);
    printList->setToolTip(tr("Tisk seznamu "));
    connect(printList, &QPushButton::clicked, this, [this] {
        if (reporting::ReportingServices *services = reporting::printsOf(m_context))
            core::data::runShowingErrors(&m_context.prompt, [&] {
                BrcChecklistPrints(*services, m_variant).printList(diagOf(m_context).fftUdrzbyPrac);
            });
    });
    buttons->addWidget(printList);
    return buttons;
}

QHBoxLayout *TfrmDotazBRC::buildLocateRow(core::modules::TDMdiag &diag)
{
    // The locate edit searches the column whose title was clicked last.
    m_locateLabel = new QLabel(tr("Datum"), m_listPage);
    m_locateLabel->setObjectName(u"FinderField"_s);
    m_locate = new ui::forms::TDBFinderEdit(m_listPage);
    m_locate->setObjectName(u"DBFinderEdit"_s);
    m_locate->setDataSource(&diag.fftUdrzbyPrac);
    m_locate->setDataField(u"Datum"_s);
    (new ui::forms::ListLocate(*m_locate, m_locateLabel, this))->follow(*m_list);
    auto *locateRow = new QHBoxLayout;
    locateRow->addWidget(m_locateLabel);
    locateRow->addWidget(m_locate, 1);
    auto *find = new QPushButton(tr("Najít"), m_listPage);
    find->setObjectName(u"LMDButton15"_s);
    connect(find, &QPushButton::clicked, this, [this] {
        ui::forms::GridFindDialog::run(*m_list, m_context.prompt, this,
                                       ui::kit::GridFind::Match::Start);
    });
    locateRow->addWidget(find);
    return locateRow;
}

void TfrmDotazBRC::wireList(core::modules::TDMdiag &diag)
{
    QAction *checkers = m_list->popupMenu()->addAction(tr("Naplnění 6. (Kdo kontroloval)"));
    checkers->setObjectName(u"Naplnn1a5a1"_s);
    connect(checkers, &QAction::triggered, this, &TfrmDotazBRC::Naplnn1a5a1Click);
    // A row with a fixed checklist gets no new one.
    const auto follow = [this] {
        const auto key = currentKey();
        bool fixed = true;
        if (key)
            core::data::runShowingErrors(&m_context.prompt,
                                         [&] { fixed = m_checklists.exists(*key); });
        m_create->setEnabled(m_mayChange && !m_viewOnly && key && !fixed);
    };
    connect(&diag.fftUdrzbyPrac, &core::data::Dataset::currentChanged, this, follow);
    connect(&diag.fftUdrzbyPrac, &core::data::Dataset::resetDone, this, follow);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentWidget() == m_checklistPage)
            showChecklist();
    });
}

void TfrmDotazBRC::buildChecklist()
{
    core::modules::TDMdiag &diag = diagOf(m_context);
    m_checklistPage = new QWidget(m_pages);
    m_checklistPage->setObjectName(m_slovak ? u"TabSheet3"_s : u"TabSheet1"_s);
    auto *column = new QVBoxLayout(m_checklistPage);
    m_caption = new QLabel(m_checklistPage);
    m_caption->setObjectName(u"lblCaption"_s);
    column->addWidget(m_caption);
    m_state = new QLabel(m_checklistPage);
    m_state->setObjectName(u"lblNevyplnen"_s);
    m_state->setStyleSheet(u"color: red; font-style: italic; font-size: 20pt;"_s);
    column->addWidget(m_state);
    m_upperFrame = new QFrame(m_checklistPage);
    m_upperFrame->setObjectName(u"UpperPart"_s);
    m_lowerFrame = new QFrame(m_checklistPage);
    m_lowerFrame->setObjectName(u"LowerPart"_s);
    // The two-part page tells whose each part is: the worker's upper part
    // framed blue, the checker's lower part green.
    if (m_variant.twoPart) {
        m_upperFrame->setStyleSheet(u"QFrame#UpperPart { border: 2px solid blue; }"_s);
        m_lowerFrame->setStyleSheet(u"QFrame#LowerPart { border: 2px solid green; }"_s);
    }
    m_form = buildPart(m_upperFrame, false);
    m_lowerForm = buildPart(m_lowerFrame, true);
    for (const QString &fixed : {u"Jmeno"_s, u"Datum"_s, u"KontrOsLookUp"_s, u"NazTypPr"_s})
        if (ui::forms::FieldEditor *shown = editor(fixed))
            shown->setEnabled(false);
    // Both parts at their own height; a low window scrolls them.
    auto *scroll = new QScrollArea(m_checklistPage);
    scroll->setObjectName(u"ChecklistScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *parts = new QWidget(scroll);
    auto *partsColumn = new QVBoxLayout(parts);
    partsColumn->setContentsMargins(0, 0, 0, 0);
    partsColumn->addWidget(m_upperFrame);
    partsColumn->addWidget(m_lowerFrame);
    partsColumn->addStretch(1);
    scroll->setWidget(parts);
    column->addWidget(scroll, 1);
    // "jiné" asks what else was used: the remarks take the focus.
    if (ui::forms::FieldEditor *other = m_variant.twoPart ? editor(u"JeDesSRC3"_s) : nullptr)
        if (auto *box = qobject_cast<QAbstractButton *>(other->editor()))
            connect(box, &QAbstractButton::clicked, this, [this] {
                if (ui::forms::FieldEditor *remarks = editor(u"Poznamka"_s))
                    remarks->editor()->setFocus(Qt::OtherFocusReason);
            });
    if (m_slovak)
        if (QToolButton *pick = m_form->addPicker(u"Mazivo"_s, u"btnMazivo"_s))
            connect(pick, &QToolButton::clicked, this, &TfrmDotazBRC::pickLubricant);
    if (m_variant.twoPart)
        connect(&diag.fftDotazBRC, &core::data::Dataset::rowChanged, this,
                &TfrmDotazBRC::followLubricant);
    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton(tr("Uložit"), m_checklistPage);
    m_save->setObjectName(m_slovak ? u"BitBtn2"_s : u"BitBtn5"_s);
    connect(m_save, &QPushButton::clicked, this, &TfrmDotazBRC::BitBtn5Click);
    m_cancel = new QPushButton(tr("Zrušit zápis"), m_checklistPage);
    m_cancel->setObjectName(m_slovak ? u"BitBtn1"_s : u"BitBtn4"_s);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmDotazBRC::BitBtn4Click);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    auto *print = new QPushButton(tr("Tisk"), m_checklistPage);
    print->setObjectName(m_slovak ? u"LMDButton1"_s : u"btnAll"_s);
    connect(print, &QPushButton::clicked, this, &TfrmDotazBRC::printChecklist);
    buttons->addWidget(print);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_pages->addTab(m_checklistPage, m_slovak ? u"BRC"_s : u"  BRC  "_s);
}

ui::forms::FieldForm *TfrmDotazBRC::buildPart(QFrame *frame, bool lower)
{
    // The lower part starts at 5a.
    std::vector<ui::forms::FieldForm::Entry> entries;
    bool inLower = false;
    for (const BrcChecklistPrints::Line &line : BrcChecklistPrints::lines()) {
        inLower = inLower || qstrcmp(line.field, "JeDesGalox") == 0;
        if (inLower != lower)
            continue;
        if (const char *caption = BrcChecklistPrints::text(line, m_variant))
            entries.push_back({QString::fromLatin1(line.field), caption});
    }
    auto *form = new ui::forms::FieldForm(diagOf(m_context).fftDotazBRC, entries, formContext,
                                          m_context.prompt, frame);
    form->setObjectName(lower ? u"LowerFields"_s : u"ChecklistFields"_s);
    (new QVBoxLayout(frame))->addWidget(form);
    // What to do on an answer that calls for it, under its question.
    auto *rows = qobject_cast<QFormLayout *>(form->layout());
    for (const BrcChecklistPrints::Line &line : BrcChecklistPrints::lines()) {
        const char *note = BrcChecklistPrints::note(line, m_variant);
        ui::forms::FieldEditor *shown = form->editor(QString::fromLatin1(line.field));
        if (!note || !shown || !rows)
            continue;
        int row = -1;
        QFormLayout::ItemRole role{};
        rows->getWidgetPosition(shown, &row, &role);
        if (row < 0)
            continue;
        auto *label = new QLabel(QCoreApplication::translate(formContext, note), form);
        label->setObjectName(u"lblPozn"_s + QString::fromLatin1(line.field));
        label->setWordWrap(true);
        label->setStyleSheet(u"font-style: italic;"_s);
        rows->insertRow(row + 1, label);
    }
    return form;
}

ui::forms::FieldEditor *TfrmDotazBRC::editor(const QString &field) const
{
    if (ui::forms::FieldEditor *upper = m_form ? m_form->editor(field) : nullptr)
        return upper;
    return m_lowerForm ? m_lowerForm->editor(field) : nullptr;
}

std::optional<performed::BrcChecklist::Key> TfrmDotazBRC::currentKey() const
{
    const core::data::TableDataset &rows = diagOf(m_context).fftUdrzbyPrac;
    if (!rows.isActive() || rows.isEmpty() || rows.eof())
        return std::nullopt;
    return performed::BrcChecklist::Key::of(rows);
}

bool TfrmDotazBRC::standOn(const performed::BrcChecklist::Key &key)
{
    core::data::TableDataset &rows = diagOf(m_context).fftUdrzbyPrac;
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        found = rows.locate(checklistKey,
                            {key.machine, key.kind, key.number, key.profession, key.worker});
        // The row of that day and start among the worker's rows of the record.
        while (found && !rows.eof() && key.day.isValid()
               && (rows[u"Datum"_s].asDate() != key.day
                   || (key.from.isValid() && rows[u"CasOd"_s].asTime() != key.from))) {
            rows.next();
            found = !rows.eof() && rows[u"IDstroje"_s].asString() == key.machine
                && rows[u"OsobniCislo"_s].value().toLongLong() == key.worker;
        }
    });
    if (found)
        m_pages->setCurrentWidget(m_checklistPage);
    return found;
}

void TfrmDotazBRC::showChecklist()
{
    core::modules::TDMdiag &diag = diagOf(m_context);
    const auto key = currentKey();
    bool exists = false;
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!key)
            return;
        exists = m_checklists.exists(*key);
        fixed = m_checklists.isFixed(*key);
    });
    if (key) {
        const core::data::TableDataset &rows = diag.fftUdrzbyPrac;
        m_caption->setText(rows[u"Datum"_s].asDate().toString(u"d.M.yyyy"_s)
                           + tr("     Ev.č.: ", "IDS_9") + key->machine + u" - "_s
                           + rows[u"NazevStrojeLookUp"_s].asString()
                           + tr("     Druh údržby: ", "IDS_10") + key->kind);
    }
    auto part = performed::BrcChecklist::Part::None;
    if (key && exists)
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { part = m_checklists.unfilledPart(*key); });
    using Part = performed::BrcChecklist::Part;
    const QString state = !exists ? tr("Dotazník nevyplněn!")
        : part == Part::Upper     ? tr("Dotazník nevyplněn v horní části")
        : part == Part::Lower     ? tr("Dotazník nevyplněn ve spodní části")
                                  : QString();
    m_state->setText(state);
    m_state->setStyleSheet(exists ? u"color: red; font-style: italic; font-size: 12pt;"_s
                                  : u"color: red; font-style: italic; font-size: 20pt;"_s);
    m_state->setVisible(!state.isEmpty());
    if (m_variant.twoPart)
        followLubricant();
    // The two-part page opened from its own list is the administrator's.
    const bool fromList = m_pages->isTabVisible(m_pages->indexOf(m_listPage));
    const bool mayEdit = !m_variant.twoPart || !fromList
        || ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserIsAdministrator();
    m_form->setEnabled(exists && !m_viewOnly && !fixed && mayEdit);
    m_lowerForm->setEnabled(m_form->isEnabled());
    m_save->setEnabled(exists && !m_viewOnly && !fixed && mayEdit);
    m_cancel->setEnabled(exists && !m_viewOnly);
}

void TfrmDotazBRC::showList()
{
    m_pages->setTabVisible(m_pages->indexOf(m_listPage), true);
    m_pages->setCurrentWidget(m_listPage);
}

void TfrmDotazBRC::reread()
{
    core::modules::TDMdiag &diag = diagOf(m_context);
    const auto key = currentKey();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        diag.fftUdrzbyPrac.refresh();
        if (key)
            standOn(*key);
        diag.fftDotazBRC.refresh();
    });
    showChecklist();
}

void TfrmDotazBRC::setPresetFilter(const QString &filter)
{
    m_preset = filter;
    applyFilter(QString());
}

void TfrmDotazBRC::applyFilter(const QString &own)
{
    core::data::TableDataset &rows = diagOf(m_context).fftUdrzbyPrac;
    QString text = own;
    if (!m_preset.isEmpty())
        text = own.isEmpty() ? m_preset : u"("_s + m_preset + u") AND ("_s + own + u')';
    core::data::runShowingErrors(&m_context.prompt, [&] {
        rows.setFilterText(text);
        rows.setFiltered(!text.isEmpty());
    });
}

void TfrmDotazBRC::showFixed(bool fixed)
{
    applyFilter(fixed ? u"JeDotazBRC = true"_s : u"[JeDotazBRC] = false"_s);
    m_filters->setLit(true);
}

void TfrmDotazBRC::btnDotazBRCClick()
{
    const auto key = currentKey();
    if (!key || !m_mayChange || m_viewOnly)
        return;
    const bool made = core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_checklists.exists(*key))
            throw std::runtime_error(
                tr("K dané větě je vyplněn dotazník BRC. Nelze změnit!").toStdString());
        m_checklists.create(*key, m_slovak);
    });
    if (!made)
        return;
    reread();
    m_pages->setTabVisible(m_pages->indexOf(m_listPage), false);
    m_pages->setCurrentWidget(m_checklistPage);
    showChecklist();
}

void TfrmDotazBRC::BitBtn5Click()
{
    const auto key = currentKey();
    if (!key || m_viewOnly)
        return;
    core::data::TableDataset &checklist = diagOf(m_context).fftDotazBRC;
    bool fixed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (checklist.isEditing())
            checklist.post();
        if (m_variant.twoPart && checklist.isActive() && !checklist.isEmpty()) {
            const QString gap = performed::BrcChecklist::twoPartGap(checklist);
            if (!gap.isEmpty()) {
                m_context.prompt.message(gap);
                return;
            }
        }
        fixed = m_checklists.fix(*key, !m_variant.twoPart);
    });
    if (!fixed)
        return;
    reread();
    printChecklist();
    if (m_fill) {
        accept();
        return;
    }
    showList();
}

void TfrmDotazBRC::pickLubricant()
{
    core::data::TableDataset &checklist = diagOf(m_context).fftDotazBRC;
    if (!checklist.isActive() || checklist.isEmpty())
        return;
    core::requests::CodePickerRequest request;
    request.standOn = true;
    request.position = checklist[u"Mazivo"_s].asString();
    QStringList chosen;
    if (!m_screens.contains(u"TfrmCisDimenze"_s)
        || !m_screens.open(u"TfrmCisDimenze"_s, request.toArgument(), &chosen) || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!checklist.isEditing())
            checklist.edit();
        checklist[u"Mazivo"_s] = chosen.first();
    });
}

void TfrmDotazBRC::followLubricant()
{
    core::data::TableDataset &checklist = diagOf(m_context).fftDotazBRC;
    ui::forms::FieldEditor *lubricant = editor(u"Mazivo"_s);
    if (!lubricant || !checklist.isActive() || checklist.isEmpty())
        return;
    const bool used = checklist[u"JeMazivo"_s].value().toBool();
    // The whole row goes, its caption with it.
    if (auto *rows = qobject_cast<QFormLayout *>(m_form->layout()))
        rows->setRowVisible(lubricant, used);
    else
        lubricant->setVisible(used);
    // No lubricant used names none.
    if (!used && checklist.isEditing() && !checklist[u"Mazivo"_s].asString().isEmpty())
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { checklist[u"Mazivo"_s] = QString(); });
}

void TfrmDotazBRC::printChecklist()
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    core::data::TableDataset &checklist = diagOf(m_context).fftDotazBRC;
    if (!services || !checklist.isActive() || checklist.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (checklist.isEditing())
            checklist.post();
        BrcChecklistPrints(*services, m_variant).printChecklist(checklist);
    });
}

void TfrmDotazBRC::BitBtn4Click()
{
    const auto key = currentKey();
    if (!key || m_viewOnly)
        return;
    core::data::TableDataset &checklist = diagOf(m_context).fftDotazBRC;
    bool cancelled = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (checklist.isEditing())
            checklist.cancel();
        cancelled = m_checklists.cancel(*key);
    });
    if (!cancelled)
        return;
    reread();
    showList();
}

void TfrmDotazBRC::Naplnn1a5a1Click()
{
    if (!m_mayChange)
        return;
    const auto show = [this](const QString &percent) {
        if (m_progress)
            m_progress(percent);
    };
    core::services::WaitCursor wait;
    const bool done = core::data::runShowingErrors(&m_context.prompt, [&] {
        m_checklists.fillCheckers([&](int percent) { show(QString::number(percent)); });
    });
    show(QString());
    wait.restore();
    if (done) {
        reread();
        m_context.prompt.message(tr("Hotovo.", "IDS_12"));
    }
}

void TfrmDotazBRC::done(int result)
{
    core::data::TableDataset &checklist = diagOf(m_context).fftDotazBRC;
    if (!m_viewOnly && checklist.isActive() && checklist.isEditing()) {
        const auto answer = m_context.prompt.ask(tr("Ve formuláři jsou nepotvrzené změny v datech.")
                                                 + u"\n\r"_s + tr(" Chcete je uložit ?"));
        core::data::runShowingErrors(&m_context.prompt, [&] {
            answer == core::Prompt::Answer::Yes ? checklist.post() : checklist.cancel();
        });
    }
    // A checklist made and not fixed is kept only when the user says so.
    const auto key = currentKey();
    bool unfixed = false;
    if (key && !m_viewOnly)
        core::data::runShowingErrors(&m_context.prompt, [&] {
            unfixed = m_checklists.exists(*key) && !m_checklists.isFixed(*key);
        });
    if (unfixed) {
        if (m_context.prompt.ask(tr("Ve formuláři jsou nepotvrzené změny v datech.", "IDS_30")
                                 + u"\n\r"_s + tr(" Chcete je zrušit ?", "IDS_31"))
            != core::Prompt::Answer::Yes)
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] { m_checklists.discard(*key); });
    }
    QDialog::done(result);
}

} // namespace maintenance
