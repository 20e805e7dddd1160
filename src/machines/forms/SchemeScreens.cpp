/*
 * Registers the plant scheme window with the shell and connects it to the rest of the program. The
 * factory given to the shell builds the form from a set of callbacks, through which the form looks
 * machines up in the database, reads or moves the machine register, and asks for files, pictures
 * and locations. The callbacks keep a reference to the context and a pointer to a window holder
 * that is filled only after the form has been constructed, so the context has to outlive the form.
 * In the other direction, a change of the register's current record selects that machine in the
 * visible form. Both directions work on the same register dataset, so code that walks it must put
 * its position back.
 */
#include "machines/forms/SchemeScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/TMainForm.h"
#include "machines/forms/MachineRegisterAccess.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridContext.h"
#include "ui/kit/RegisterFilter.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPointer>
#include <QSet>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &dm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The machine register is made and its list stands under a lit filter.
bool machineFilterLit(core::AppContext &context)
{
    // The register access may be null while no register exists, so it is tested before its filter
    // is asked for. An open dataset that is filtered is not enough: the record filter must also
    // exist and be lit.
    const MachineRegisterAccess *machineList = MachineRegisterAccess::of(context);
    const core::data::TableDataset &machines = dm(context).fftStroje;
    return machineList && machines.isActive() && machines.isFiltered()
        && machineList->recordFilter() && machineList->recordFilter()->lit();
}

// The machines the texts name, read by their numbers a few hundred at a
// time (one look-up a box waited on a server thousands of times a refresh),
// each text then taken as the number's index takes a key: equal in the
// index's collation (its text unique there), and to be the node's, equal
// but for case.
schemes::MachineLookup lookUp(core::modules::TDM &dm, const QStringList &texts)
{
    const core::data::TableDataset &machines = dm.tblStrojeSchema;
    const core::schema::IndexDef *index = machines.table().index(machines.indexName());
    // The comparison below borrows the collation of this index's first field. Without an index
    // there is no collation to name, so the look-up stops here instead of comparing by some other
    // rule.
    if (!index || index->fields.empty())
        throw std::logic_error("the scheme's machines are found by the number's index");
    const QString number =
        u"{EvidCislo} COLLATE "_s + core::db::collationName(index->fields.front().collation);
    // Empty texts are dropped and exact repeats are asked for once. The set is case sensitive, so
    // "A1" and "a1" are both sent, but they meet again under one folded key in the result.
    QSet<QString> seen;
    QStringList wanted;
    for (const QString &text : texts)
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            wanted.append(text);
        }
    // Shared, because the returned function goes on reading the table after this function has
    // ended, and copies of that function then use the same one.
    auto found = std::make_shared<QHash<QString, schemes::MachineState>>();
    // Bounds the number of parameters in one statement: 1200 different texts make three queries,
    // of 500, 500 and 200. With no texts left the loop doesn't run and no query is sent.
    constexpr qsizetype chunk = 500;
    core::db::Connection &connection = machines.connection();
    for (qsizetype from = 0; from < wanted.size(); from += chunk) {
        const QStringList part = wanted.mid(from, chunk);
        // Only question marks are joined into the statement, one for each text of the part, so
        // three texts give "IN (?, ?, ?)". The texts themselves travel as bound values in the same
        // order.
        const std::unique_ptr<core::db::ResultRows> rows = connection.select(
            core::db::quotedSql(connection,
                                u"SELECT {EvidCislo}, {Nazev}, {JeStop}, {Foto} FROM "
                                u"{Stroje} WHERE "_s
                                    + number + u" IN ("_s
                                    + QStringList(part.size(), u"?"_s).join(u", "_s) + u')'),
            QVariantList(part.cbegin(), part.cend()));
        while (rows->next()) {
            // The values are taken by position, so the order of the selected columns and of the
            // members of MachineState must change together.
            schemes::MachineState machine{rows->value(0).toString(), rows->value(1).toString(),
                                          rows->value(2).toBool(), rows->value(3).toByteArray()};
            // Keyed by the folded number, so a text finds its machine whatever its case. Should
            // two rows fold to the same key, the later one replaces the earlier.
            found->insert(machine.number.toCaseFolded(), std::move(machine));
        }
    }
    // The answer comes from memory alone; a text that was not among those asked for gets no fresh
    // query. If the collation ignores accents, asking for "C1" may also fetch "Č1", but that row
    // lies under another key and is not returned for "C1".
    return [found](const QString &text) -> std::optional<schemes::MachineState> {
        const auto machine = found->constFind(text.toCaseFolded());
        if (machine == found->cend() || machine->number.compare(text, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return *machine;
    };
}

// The locations tree's choice of a location code for a new scheme.
std::optional<QString> chooseLocation(core::modules::TDM &dm, QWidget *parent)
{
    // Opened on first need and left open afterwards.
    core::data::TableDataset &locations = dm.fftUmisteni;
    if (!locations.isActive())
        locations.open();
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("machines::TMainForm", "Umístění"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *tree = new QTreeView(&dialog);
    // Lives on the stack beside the dialog, which is enough because exec() returns only when the
    // dialog has closed. The chosen code is read from it before both go.
    MachineTreeModel model(locations, MachineTreeModel::codeList(u"Kod"_s, u"Nazev"_s));
    model.reload();
    tree->setModel(&model);
    tree->expandAll();
    layout->addWidget(tree);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString code = model.numberAt(tree->currentIndex());
    // An empty code counts as no choice, the same answer as Cancel.
    return code.isEmpty() ? std::nullopt : std::optional<QString>(code);
}

// The window holder is still empty when this runs. The dialogs therefore capture the pointer to it
// and read the parent at the moment they open, not here.
TMainForm::Services services(core::AppContext &context, QPointer<QWidget> *window)
{
    TMainForm::Services services;
    services.gridFolder = ui::forms::gridContext(context).baseFolder + u"Gridy"_s;
    services.title = QCoreApplication::applicationName();
    services.lookup = [&context](const QStringList &texts) { return lookUp(dm(context), texts); };
    services.currentMachine = [&context]() -> QString {
        core::data::TableDataset &machines = dm(context).fftStroje;
        // An empty number stands for no current machine: no register made, its dataset closed, or
        // no records in it.
        if (!MachineRegisterAccess::of(context) || !machines.isActive() || machines.isEmpty())
            return {};
        return machines.field(u"EvidCislo"_s).asString();
    };
    services.moveRegister = [&context](const QString &number) {
        MachineRegisterAccess *machineList = MachineRegisterAccess::of(context);
        // A hidden register is left where it is, and false tells the caller it was not moved.
        if (!machineList || !machineList->registerWindow().isVisible())
            return false;
        return machineList->showMachine(number);
    };
    services.filteredMachines = [&context]() -> std::optional<QStringList> {
        // No value means that no filter is lit, while an empty list means a lit filter that lets
        // no machine through. Callers must keep the two apart.
        if (!machineFilterLit(context))
            return std::nullopt;
        core::data::TableDataset &machines = dm(context).fftStroje;
        QStringList numbers;
        // The walk moves the register's own current record, so the place is remembered first and
        // restored after the last one.
        const core::data::Bookmark here = machines.bookmark();
        for (machines.first(); !machines.eof(); machines.next())
            numbers << machines.field(u"EvidCislo"_s).asString();
        machines.gotoBookmark(here);
        return numbers;
    };
    services.machineFilterOn = [&context] { return machineFilterLit(context); };
    services.chooseLocation = [&context, window] {
        return chooseLocation(dm(context), window->data());
    };
    services.openDialog = [window](const QString &folder,
                                   bool offerReadOnly) -> std::pair<QString, bool> {
        QFileDialog dialog(window->data(),
                           QCoreApplication::translate("machines::TMainForm", "Open Graph"), folder,
                           u"Simple Graph Files (QVX*.sgp)"_s);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The check box is put into the dialog's own layout, which works only with the Qt dialog;
        // a native one would not show it.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *readOnly = new QCheckBox(
            QCoreApplication::translate("machines::TMainForm", "Pouze pro čtení"), &dialog);
        readOnly->setVisible(offerReadOnly);
        if (auto *grid = dialog.layout())
            grid->addWidget(readOnly);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The read-only answer can be true only where the box was offered. Cancelling gives an
        // empty path and false.
        return {dialog.selectedFiles().first(), offerReadOnly && readOnly->isChecked()};
    };
    services.saveDialog = [window](const QString &folder, const QString &proposed) {
        QFileDialog dialog(window->data(),
                           QCoreApplication::translate("machines::TMainForm", "Save Graph As"),
                           QDir(folder).filePath(proposed), u"Simple Graph Files (QVX*.sgp)"_s);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Added when the typed name has no suffix: "QVX7" is returned as "QVX7.sgp".
        dialog.setDefaultSuffix(u"sgp"_s);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    // The folder is copied into the function, since the local services object it comes from ends
    // with this call.
    services.exportDialog = [window, folder = services.gridFolder](const QString &proposed,
                                                                   const QString &filter) {
        QFileDialog dialog(window->data(),
                           QCoreApplication::translate("machines::TMainForm", "Export Graph"),
                           QDir(folder).filePath(proposed), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The proposed name decides the suffix, so a proposal of "plan.png" turns a typed "hall"
        // into "hall.png".
        dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    services.pictureDialog = [window] {
        // Only the formats this program can read are offered.
        QStringList patterns;
        // Turns names such as "png" and "jpg" into "*.png *.jpg", the space-separated form a Qt
        // name filter expects between its brackets.
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            patterns << u"*."_s + QString::fromLatin1(format);
        return QFileDialog::getOpenFileName(
            window->data(), QCoreApplication::translate("machines::TMainForm", "Obrázek"), {},
            QCoreApplication::translate("machines::TMainForm", "Obrázky (%1)")
                .arg(patterns.join(u' ')));
    };
    return services;
}

} // namespace

void registerSchemeScreen(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({u"TMainForm"_s,
                       core::ScreenKind::EntityRegister,
                       u"mniSchemata"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           // The form needs its services at construction, and the services need
                           // the form as parent of their dialogs. The holder on the heap breaks
                           // this circle: it is made first, handed over empty and filled once the
                           // form exists.
                           auto *window = new QPointer<QWidget>;
                           auto *form = new TMainForm(services(context, window), context.prompt,
                                                      context.registry, call.owner);
                           *window = form;
                           // The holder belongs to no parent, so it is freed here together with
                           // the form whose callbacks point to it.
                           QObject::connect(form, &QObject::destroyed, [window] { delete window; });
                           // The register's current machine is selected in the scheme.
                           QObject::connect(
                               &dm(context).fftStroje, &core::data::Dataset::currentChanged, form,
                               [form, &context] {
                                   core::data::TableDataset &machines = dm(context).fftStroje;
                                   // The signal can arrive while the form is hidden or the dataset
                                   // is closed or empty; a field is read only when there is a
                                   // record to read. The form is also the context of the
                                   // connection, so the connection ends with it.
                                   if (form->isVisible() && MachineRegisterAccess::of(context)
                                       && machines.isActive() && !machines.isEmpty())
                                       form->selectMachine(
                                           machines.field(u"EvidCislo"_s).asString());
                               });
                           return form;
                       },
                       {}});
}

} // namespace machines
