/*
 * Lets the user fill a purchasing document's header and rows from code lists and picker screens,
 * and builds the documents tab, rows pane, mail button and menus around them. The header pickers
 * share one path: bring the list up to date, stand on the present value, let the user choose, then
 * copy the list's current row into the header and post it. The lists are shared datasets, so the
 * choice travels as their current row. Database work runs inside runShowingErrors, whose false
 * result ends the operation.
 */
#include "purchasing/forms/DocumentHeaderPickers.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/data/EventListeners.h"
#include "core/modules/TDM.h"
#include "core/schema/TableDef.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "core/requests/PartPickerRequest.h"
#include "core/app/MaterialPick.h"
#include "core/app/ShellValues.h"
#include "core/requests/MachinePickerRequest.h"
#include "purchasing/forms/MaterialPicker.h"
#include "purchasing/forms/PurchasingCodeLists.h"
#include "purchasing/forms/TfrmTypyObj.h"
#include "purchasing/requests/DocumentPresence.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <functional>
#include <QHBoxLayout>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QLayout>
#include <QVBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

} // namespace

// The result is null when the form gives no button for the field, so callers must check it before
// use.
QToolButton *addPickerButton(ui::forms::FieldForm *form, const QString &field, const QString &name,
                             bool available)
{
    QToolButton *button = form->addPicker(field, name);
    if (button)
        button->setEnabled(available);
    return button;
}

namespace {

// The code list standing on the header's field; on OK the chosen code
// (listField) is written to it and the header stored.
void pickListCode(core::AppContext &context, core::data::TableDataset &header,
                  core::data::TableDataset &list,
                  const ui::forms::CodeListDialog::Definition &definition,
                  const QString &headerField, const QString &listField, QWidget *owner)
{
    // An empty header has no record to write to. An open list is refreshed so that the dialog
    // shows current codes, and a failure to load ends the pick before the dialog appears.
    if (header.isEmpty() || !core::data::runShowingErrors(&context.prompt, [&list] {
            list.isActive() ? list.refresh() : list.open();
        }))
        return;
    ui::forms::CodeListDialog picker(list, definition, context.prompt, owner);
    picker.positionOn(header[headerField].value());
    // The list can be empty even after OK, and then there is no current row to copy from.
    if (picker.exec() != QDialog::Accepted || list.isEmpty())
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        // A header already in edit is not put into edit again; the post then stores its other
        // pending changes together with the code.
        if (!header.isEditing())
            header.edit();
        header[headerField] = list[listField].value();
        header.post();
    });
}

} // namespace

void pickOrderType(core::AppContext &context, core::data::TableDataset &header, QWidget *owner)
{
    pickListCode(context, header, purchasingModule(context).fftTypyObj, TfrmTypyObj::definition,
                 u"TypObj"_s, u"TypObj"_s, owner);
}

void pickProject(core::AppContext &context, core::data::TableDataset &header, QWidget *owner)
{
    pickListCode(context, header, purchasingModule(context).nxCisObjProjekty, projectList(),
                 u"Projekt"_s, u"Projekt"_s, owner);
}

// The caller names the header field, so one transport list can serve several fields; the code is
// read from the list's Typ in each case.
void pickTransport(core::AppContext &context, core::data::TableDataset &header,
                   const QString &field, QWidget *owner)
{
    pickListCode(context, header, purchasingModule(context).nxCisDoprava, transportList(), field,
                 u"Typ"_s, owner);
}

// Follows the same steps as pickListCode but writes two fields. Zabezpeceni belongs to the chosen
// type, so both are set in one edit and stored by one post, and the header never holds one without
// the other.
void pickOperationType(core::AppContext &context, core::data::TableDataset &header, QWidget *owner)
{
    core::modules::TDMobj &dm = purchasingModule(context);
    core::data::TableDataset &types = dm.nxCisTypOpePozad;
    if (header.isEmpty() || !core::data::runShowingErrors(&context.prompt, [&types] {
            types.isActive() ? types.refresh() : types.open();
        }))
        return;
    ui::forms::CodeListDialog picker(types, operationTypeList(), context.prompt, owner);
    picker.positionOn(header[u"TypOperace"_s].value());
    if (picker.exec() != QDialog::Accepted || types.isEmpty())
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!header.isEditing())
            header.edit();
        header[u"TypOperace"_s] = types[u"Typ"_s].value();
        header[u"Zabezpeceni"_s] = types[u"Zabezpeceni"_s].value();
        header.post();
    });
}

// The machine is chosen in a separate screen, which opens on the header's present EvidCislo. The
// answer is not returned by the screen but read from the current row of fftStrojeAll.
void pickMachine(core::AppContext &context, const core::ScreenRegistry &screens,
                 core::data::TableDataset &header)
{
    if (header.isEmpty())
        return;
    core::requests::MachinePickerRequest request;
    request.caption = QCoreApplication::translate("purchasing::TfrmObjednavky", "Výběr stroje");
    request.position = header[u"EvidCislo"_s].asString();
    // False means nothing was chosen, and the header stays untouched.
    if (!screens.open(core::requests::machinePickerName, request.toArgument()))
        return;
    core::data::TableDataset &machines =
        ui::forms::dataModules(context).get<core::modules::TDMrep>().fftStrojeAll;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!machines.isActive() || machines.isEmpty())
            return;
        if (!header.isEditing())
            header.edit();
        header[u"EvidCislo"_s] = machines[u"EvidCislo"_s].value();
        // The machine's cost centre replaces the one in the header; note that the field is
        // NaklStredisko in the list but NaklStred in the header.
        header[u"NaklStred"_s] = machines[u"NaklStredisko"_s].value();
        header.post();
    });
}

namespace {

// Opens a picker over a shared list standing on the header's value; on OK
// the write copies the list's current row into the header, which is stored.
void pickInto(core::AppContext &context, const core::ScreenRegistry &screens,
              const QString &formName, core::data::TableDataset &list,
              core::data::TableDataset &header, const QString &key, const QVariant &current,
              const std::function<void()> &write)
{
    // Checked before the list is touched, so no data is loaded for a read-only header or for a
    // screen that is not registered.
    if (header.isEmpty() || header.isReadOnly() || !screens.contains(formName))
        return;
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            list.isActive() ? list.refresh() : list.open();
            // A null value, or one no longer in the list, puts the list on its first row, so it
            // does not stay where an earlier pick left it.
            if (current.isNull() || !list.locate(key, {current}))
                list.first();
        }))
        return;
    if (!screens.open(formName))
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!list.isActive() || list.isEmpty())
            return;
        if (!header.isEditing())
            header.edit();
        // The caller's write needs the header in edit and the list still on the chosen row, so it
        // belongs between edit and post. If it throws, the post is not reached.
        write();
        header.post();
    });
}

} // namespace

void pickCostCentre(core::AppContext &context, const core::ScreenRegistry &screens,
                    core::data::TableDataset &header)
{
    core::data::TableDataset &centres =
        ui::forms::dataModules(context).get<core::modules::TDM>().fftNaklStrediskaAll;
    // The header is tested here too, because its field is read before pickInto makes its own
    // check.
    const QVariant current = header.isEmpty() ? QVariant() : header[u"NaklStred"_s].value();
    // Capturing by reference is enough, since pickInto calls the function before it returns and
    // does not keep it.
    pickInto(context, screens, u"TfrmVyberNS"_s, centres, header, u"Kod"_s, current,
             [&] { header[u"NaklStred"_s] = centres[u"Kod"_s].value(); });
}

void pickFailureReport(core::AppContext &context, const core::ScreenRegistry &screens,
                       core::data::TableDataset &header)
{
    // A failure report can be picked only once the header has a machine.
    if (header.isEmpty() || header[u"EvidCislo"_s].asString().isEmpty())
        return;
    core::data::TableDataset &reports =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
    pickInto(context, screens, u"TfrmHlaseniVyber"_s, reports, header, u"PorHlas"_s,
             header[u"PorHlas"_s].value(), [&] {
                 header[u"PorHlas"_s] = reports[u"PorHlas"_s].value();
                 // The machine is taken over from the report as well, so the header's EvidCislo
                 // always agrees with the report just picked, even if that report is for another
                 // machine.
                 header[u"EvidCislo"_s] = reports[u"EvidCislo"_s].value();
             });
}

namespace {

// The documents tab's caption in upper case while the document has an entry,
// in lower case while it has none; read again when another document is
// current and after each change of the entries.
class DocumentsTabMark : public QObject
{
public:
    // The window is the parent, so the mark is deleted with it. The page should already be in the
    // window's tabs, or the first mark() changes nothing.
    DocumentsTabMark(core::AppContext &context, ui::forms::RegisterWindow &owner, QWidget *page,
                     core::data::TableDataset &documents, core::data::TableDataset &header,
                     QString table, QString keyField)
        : QObject(&owner)
        , m_context(context)
        , m_owner(owner)
        , m_page(page)
        , m_header(header)
        , m_table(std::move(table))
        , m_keyField(std::move(keyField))
    {
        const auto again = [this](core::data::Dataset &) { mark(); };
        m_subscriptions.push_back(documents.events.afterPost.attach(again));
        m_subscriptions.push_back(documents.events.afterDelete.attach(again));
        // Covers moving to another document; the two subscriptions above cover entries that are
        // added, changed or deleted while the document stays the same.
        connect(&header, &core::data::Dataset::currentChanged, this, &DocumentsTabMark::mark);
        mark();
    }

    void mark()
    {
        QTabWidget *tabs = m_owner.tabs();
        // The index is looked up each time because tabs may be moved or removed; a page not found
        // is left alone.
        const int index = tabs ? tabs->indexOf(m_page) : -1;
        if (index < 0)
            return;
        // Stays false when the lookup fails, so after an error the caption is in lower case, as
        // for a document without entries.
        bool any = false;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The order of the tests matters: the key is read only from an active header with a
            // record, and the database is asked only for a key that is not null.
            any = m_header.isActive() && !m_header.isEmpty() && !m_header[m_keyField].isNull()
                && requests::hasDocuments(m_context.connection, m_table, m_keyField,
                                          m_header[m_keyField].asLargeInt());
        });
        const QString caption = tabs->tabText(index);
        // Only the case changes, so the mark can be repeated on its own result: "Abc" becomes
        // "ABC" with entries and "abc" without, and the original mixed case does not return.
        tabs->setTabText(index, any ? caption.toUpper() : caption.toLower());
    }

private:
    core::AppContext &m_context;
    ui::forms::RegisterWindow &m_owner;
    QWidget *m_page;
    core::data::TableDataset &m_header;
    QString m_table;
    QString m_keyField;
    std::vector<core::data::Subscription> m_subscriptions;
};

} // namespace

// The named page must already have a layout. Both datasets and the opener are passed on by
// reference, so they have to outlive the window.
void addDocumentsTab(core::AppContext &context, ui::forms::RegisterWindow &owner,
                     core::services::DesktopOpener &opener, const QString &tab,
                     core::data::TableDataset &documents, core::data::TableDataset &header,
                     const QString &keyField, const QString &area, const QString &caption)
{
    auto &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    QWidget *page = owner.page(tab);
    // The same name serves as name and owner field, so the entries must carry the document's key
    // under the header's own field name. Whether the tab is read-only is a function, not a value,
    // so it can follow the header and the logged-in user as they change.
    page->layout()->addWidget(new ui::forms::DocumentsTab(
        context, opener,
        {.documents = documents,
         .master = header,
         .caption = caption,
         .nameField = keyField,
         .ownerField = keyField,
         .area = area,
         .askBeforeReplacing = true,
         .readOnly = [&header, &main] { return header.isReadOnly() || main.loggedUserReadOnly(); }},
        page));
    new DocumentsTabMark(context, owner, page, documents, header, documents.table().name, keyField);
}

// The caller gets the pane together with its grid, navigator and button bar. They are all children
// of the pane, which belongs to the parent, so the caller must not delete them.
DocumentRowsPane documentRowsPane(core::AppContext &context, const core::ScreenRegistry &screens,
                                  core::data::TableDataset &rows,
                                  const std::vector<ui::kit::ListColumn> &columns,
                                  const char *translationContext, const QString &heading,
                                  QWidget *parent)
{
    DocumentRowsPane made;
    made.pane = new QWidget(parent);
    auto *column = new QVBoxLayout(made.pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(heading, made.pane));
    made.grid = new ui::forms::DatasetGrid(rows, context.prompt, made.pane);
    made.grid->setObjectName(u"SMDBGrid2"_s);
    made.grid->setColumns(columns, translationContext);
    ui::grid::GridColumns &gridColumns = made.grid->columns();
    // Has to come after setColumns, as the columns are searched by field. A list without KodMat
    // simply gets no button.
    if (const int index = gridColumns.indexOfField(u"KodMat"_s); index >= 0)
        gridColumns[index].ellipsisButton = true;
    ui::forms::DatasetGrid *grid = made.grid;
    // The grid is the connection's context, so the handler goes away with it. The context, screens
    // and rows are held by reference and must live at least as long.
    QObject::connect(grid, &ui::forms::TSMDBGrid::editButtonClicked, grid,
                     [&context, &screens, &rows, grid](int index) {
                         // The field is looked up at the click, so the test still holds if the
                         // columns have been reordered.
                         if (grid->columns()[index].fieldName == u"KodMat"_s)
                             pickRowMaterial(context, screens, rows);
                     });
    column->addWidget(made.grid);
    auto *bar = new QHBoxLayout;
    made.navigator = new ui::forms::DatasetNavigator(rows, context.prompt, made.pane);
    made.navigator->setObjectName(u"DBNavigator2"_s);
    bar->addWidget(made.navigator);
    column->addLayout(bar);
    made.bar = bar;
    return made;
}

// Stores what is still being edited and returns the document's key. Zero means there is no
// document or storing failed, so callers must not use it as a key.
qint64 storePendingDocument(core::AppContext &context, core::data::TableDataset &header,
                            core::data::TableDataset &rows, const QString &keyField)
{
    // Text still in the focused editor has to reach the dataset first, or the isEditing tests
    // below could miss it.
    ui::forms::FieldEditor::commitFocused();
    qint64 number = 0;
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            // The header is posted before the rows, so that the rows have a stored document to
            // belong to. If the rows then fail, the header stays posted although the result is 0.
            if (header.isEditing())
                header.post();
            if (rows.isEditing())
                rows.post();
            if (header.isActive() && !header.isEmpty())
                number = header[keyField].asLargeInt();
        }))
        return 0;
    return number;
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &text, QObject *receiver,
                     std::function<void()> run)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, receiver, std::move(run));
    return item;
}

// The button only opens a menu. Both mail items share one callback, called with true for a mail
// with the attachment and false without; an empty client callback leaves out the third item.
QPushButton *documentMailButton(QWidget *parent, std::function<void()> store,
                                std::function<void(bool)> mail, std::function<void()> client)
{
    auto *button =
        new QPushButton(QCoreApplication::translate("purchasing::DocumentMailer", "Mail"), parent);
    button->setObjectName(u"btnMail"_s);
    auto *menu = new QMenu(button);
    menu->setObjectName(u"PopupMenuMail"_s);
    addMenuItem(menu, u"splohou1"_s,
                QCoreApplication::translate("purchasing::DocumentMailer", "s přílohou"), button,
                [mail] { mail(true); });
    addMenuItem(menu, u"bezplohy1"_s,
                QCoreApplication::translate("purchasing::DocumentMailer", "bez přílohy"), button,
                [mail] { mail(false); });
    if (client)
        addMenuItem(menu, u"Mailklient1"_s,
                    QCoreApplication::translate("purchasing::DocumentMailer", "Mail klient"),
                    button, std::move(client));
    // Runs before the user can pick an item, so pending changes are stored by the time a mail is
    // made. It also runs when the menu is then closed without a choice.
    QObject::connect(menu, &QMenu::aboutToShow, button, std::move(store));
    button->setMenu(menu);
    return button;
}

void pickRowMaterial(core::AppContext &context, const core::ScreenRegistry &screens,
                     core::data::TableDataset &rows)
{
    // With no rows the picker starts without a material.
    const QVariant chosen =
        pickMaterial(context, screens, rows.isEmpty() ? QVariant() : rows[u"KodMat"_s].value());
    // A null code means nothing was picked, and no row is added or put into edit.
    if (chosen.isNull())
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        // An empty list gets a new row, otherwise the current row is changed. The row is left in
        // edit without a post, so the user can fill in the rest before it is stored.
        if (rows.isEmpty())
            rows.append();
        else if (!rows.isEditing())
            rows.edit();
        rows[u"KodMat"_s] = chosen;
    });
}

namespace {

// The question before the picked items are added; false on No.
bool fillUpAsked(core::AppContext &context)
{
    return context.prompt.confirm(QCoreApplication::translate(
        "purchasing::DocumentRowPickers", "Opravdu naplnit vybrané položky do max.limitu?"));
}

void addPicked(core::AppContext &context, requests::DocumentRowPickers::Document document,
               const std::vector<requests::DocumentRowPickers::Item> &items)
{
    // An empty selection ends here, before the user is asked to confirm anything.
    if (items.empty() || !fillUpAsked(context))
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        requests::DocumentRowPickers(purchasingModule(context), document).add(items);
    });
}

void pickCatalogueRows(core::AppContext &context, const core::ScreenRegistry &screens,
                       requests::DocumentRowPickers::Document document,
                       const core::data::TableDataset &rows)
{
    // Tested before the card opens, so the user does not tick materials for a document that cannot
    // take them.
    if (!requests::DocumentRowPickers(purchasingModule(context), document).takesRows())
        return;
    const QString current =
        rows.isActive() && !rows.isEmpty() ? rows[u"KodMat"_s].asString() : QString();
    // The card opens on its list ("Seznam"), its rows to be ticked.
    const core::MaterialPick pick =
        core::pickMaterials(screens, context.shellValues, current,
                            {.several = true, .tab = core::MaterialPick::listTab});
    if (!pick.ticked)
        return;
    std::vector<requests::DocumentRowPickers::Item> items;
    // Only the code is known here, so the item's second value stays empty; pickPartRows fills in
    // the part's name as well.
    for (const QString &material : pick.chosen)
        items.push_back({material, {}});
    addPicked(context, document, items);
}

// One function serves two menu items: with oneMachine the screen is given the document's machine,
// otherwise an empty machine code.
void pickPartRows(core::AppContext &context, const core::ScreenRegistry &screens,
                  requests::DocumentRowPickers::Document document, bool oneMachine)
{
    const requests::DocumentRowPickers pickers(purchasingModule(context), document);
    if (!pickers.takesRows())
        return;
    const core::requests::PartPickerRequest request{oneMachine ? pickers.machine() : QString()};
    QStringList chosen;
    // The screen fills the chosen list through the pointer, and fromList below turns it back into
    // parts. When the screen returns false, the list is not looked at.
    if (!screens.open(u"TfrmVyberDily"_s, request.toArgument(), &chosen))
        return;
    std::vector<requests::DocumentRowPickers::Item> items;
    for (const auto &part : core::requests::PartPickerRequest::fromList(chosen))
        items.push_back({part.material, part.name});
    addPicked(context, document, items);
}

} // namespace

QPushButton *rowPickersButton(core::AppContext &context, const core::ScreenRegistry &screens,
                              requests::DocumentRowPickers::Document document, QWidget *parent)
{
    auto *button = new QPushButton(
        QCoreApplication::translate("purchasing::DocumentRowPickers", "Přenést skupinu"), parent);
    button->setObjectName(u"btnPrenestSkup"_s);
    auto *menu = new QMenu(button);
    menu->setObjectName(u"PopupMenu1"_s);
    // The reference is kept by a menu handler while the pickers object here is temporary, so
    // rows() has to refer to a dataset that lives outside that object.
    const core::data::TableDataset &rows =
        requests::DocumentRowPickers(purchasingModule(context), document).rows();
    addMenuItem(menu, u"selnkmaterilu1"_s,
                QCoreApplication::translate("purchasing::DocumentRowPickers", "Číselník materiálu"),
                button, [&context, &screens, document, &rows] {
                    pickCatalogueRows(context, screens, document, rows);
                });
    QAction *oneMachine = addMenuItem(
        menu, u"Vbrdljednohostroje1"_s,
        QCoreApplication::translate("purchasing::DocumentRowPickers", "Výběr dílů jednoho stroje"),
        button, [&context, &screens, document] { pickPartRows(context, screens, document, true); });
    addMenuItem(menu, u"selnkstrojedlyvcestroj1"_s,
                QCoreApplication::translate("purchasing::DocumentRowPickers",
                                            "Číselník stroje-díly (více strojů)"),
                button, [&context, &screens, document] {
                    pickPartRows(context, screens, document, false);
                });
    // The document's machine can change while the button exists, so the item is set again at each
    // opening: greyed out while the machine is empty, enabled otherwise.
    QObject::connect(menu, &QMenu::aboutToShow, button, [&context, document, oneMachine] {
        oneMachine->setEnabled(
            !requests::DocumentRowPickers(purchasingModule(context), document).machine().isEmpty());
    });
    button->setMenu(menu);
    return button;
}

} // namespace purchasing
