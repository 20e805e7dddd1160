/*
 * Lets the user complete the header of an SAP goods issue above a grid of material lines, and
 * posts both through SapIssueSlip. The grid, m_record and post() work on the same TDM2 dataset, so
 * what is edited in the grid is what gets posted. The movement type decides whether the cost
 * centre row or the order row is visible. A successful post leaves the document number in the
 * shell values and closes the dialog as accepted; without a number the dialog stays open with its
 * input.
 */
#include "stock/forms/TfrmSAPvydejka.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/services/forms/WaitCursor.h"
#include "stock/sap/SapIssueSlip.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Returned by reference so that callers act on the module's own dataset, including its current row
// and edit state, and not on a copy.
core::data::TableDataset &recordLines(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().fftUdrzbyMat;
}

} // namespace

// CustomizeWindowHint with just the title hint gives a title bar without a close button. The head
// widgets are created first, then filled with defaults, and finally the rows are shown or hidden
// to suit the movement type.
TfrmSAPvydejka::TfrmSAPvydejka(core::AppContext &context, const core::ScreenRegistry &screens,
                               sap::SapRfc &rfc, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_context(context)
    , m_screens(screens)
    , m_rfc(rfc)
    , m_record(context.connection, recordLines(context))
{
    setWindowTitle(tr("Výdejka SAP"));
    auto *layout = new QVBoxLayout(this);
    auto *head = new QGridLayout;
    int row = 0;
    // Places caption, edit and an optional extra widget in the next grid row and advances the
    // shared row counter. The returned list holds the label and the edit but not the extra, so a
    // caller that hides the whole row has to append that itself.
    const auto addRow = [&](const QString &caption, QWidget *edit, QWidget *extra = nullptr) {
        auto *label = new QLabel(caption, this);
        head->addWidget(label, row, 0);
        head->addWidget(edit, row, 1);
        if (extra)
            head->addWidget(extra, row, 2);
        ++row;
        return QList<QWidget *>{label, edit};
    };
    m_documentDate = new QDateEdit(this);
    m_documentDate->setObjectName(u"eBLDAT"_s);
    m_documentDate->setCalendarPopup(true);
    addRow(tr("Datum dokladu"), m_documentDate);
    m_postingDate = new QDateEdit(this);
    m_postingDate->setObjectName(u"eBUDAT"_s);
    m_postingDate->setCalendarPopup(true);
    addRow(tr("Datum účtování"), m_postingDate);
    m_text = new QLineEdit(this);
    m_text->setObjectName(u"eMAKTX"_s);
    addRow(tr("Text"), m_text);
    m_movement = new QComboBox(this);
    m_movement->setObjectName(u"eBWART"_s);
    // Editable, so a movement type outside the two listed can be typed in.
    m_movement->setEditable(true);
    m_movement->addItems({u"201"_s, u"261"_s});
    addRow(tr("Druh pohybu"), m_movement);
    m_costCentre = new QLineEdit(this);
    m_costCentre->setObjectName(u"eKOSTL"_s);
    auto *centres = new QPushButton(u"..."_s, this);
    centres->setObjectName(u"btnKOSTL"_s);
    connect(centres, &QPushButton::clicked, this, &TfrmSAPvydejka::pickCostCentre);
    m_costCentreName = new QLabel(this);
    m_costCentreName->setObjectName(u"lblNazevNS"_s);
    m_costCentreRow = addRow(tr("nákl.stř."), m_costCentre, centres);
    // The picker button and the name label join the list so that movementChanged() hides all four
    // widgets together.
    m_costCentreRow << centres << m_costCentreName;
    // addRow() has already moved on: the cost centre sits in row 4 and the counter now reads 5, so
    // row - 1 puts the name on the same line, to the right of the picker button.
    head->addWidget(m_costCentreName, row - 1, 3);
    m_order = new QLineEdit(this);
    m_order->setObjectName(u"eAUFNR"_s);
    m_orderRow = addRow(tr("číslo zakázky"), m_order);
    m_store = new QLineEdit(this);
    m_store->setObjectName(u"eLGORT"_s);
    auto *stores = new QPushButton(u"..."_s, this);
    stores->setObjectName(u"btnLGORT"_s);
    connect(stores, &QPushButton::clicked, this, &TfrmSAPvydejka::pickStore);
    addRow(tr("Impl.sklad"), m_store, stores);
    layout->addLayout(head);

    core::data::TableDataset &lines = recordLines(context);
    m_lines = new ui::forms::DatasetGrid(lines, context.prompt, this);
    m_lines->setObjectName(u"DBGrid1"_s);
    // Captions are only marked for translation here; the context name passed as the last argument
    // has to match the one in the macros.
    m_lines->setColumns(
        {{u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmSAPvydejka", "Sklad"), 10},
         {u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmSAPvydejka", "Kód materiálu"), 16},
         {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmSAPvydejka", "Název"), 30},
         {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("stock::TfrmSAPvydejka", "Množství"), 10}},
        "stock::TfrmSAPvydejka");
    layout->addWidget(m_lines);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *fix = buttons->addButton(tr("Fixovat"), QDialogButtonBox::AcceptRole);
    fix->setObjectName(u"btnFixovat"_s);
    fix->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Zrušit zápis"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"btnZrusit"_s);
    // Connected to the button's click and not to the box's accepted signal, so the dialog does not
    // close until post() calls accept().
    connect(fix, &QPushButton::clicked, this, &TfrmSAPvydejka::post);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_movement, &QComboBox::currentTextChanged, this, &TfrmSAPvydejka::movementChanged);
    core::data::runShowingErrors(&context.prompt, [&] {
        auto &modules = ui::forms::dataModules(context);
        const core::data::TableDataset &record = modules.get<core::modules::TDM>().fftUdrzbyAll;
        // Without an active, non-empty record a null date is passed, and today's date goes along
        // as a separate argument.
        const sap::SapIssueHeader defaults = m_record.defaults(
            record.isActive() && !record.isEmpty() ? record[u"Datum"_s].asDate() : QDate(),
            context.clock.today());
        m_documentDate->setDate(defaults.documentDate);
        m_postingDate->setDate(defaults.postingDate);
        m_costCentre->setText(defaults.costCentre);
        m_movement->setCurrentText(defaults.movement);
        const core::data::TableDataset &current =
            modules.get<core::modules::TDMsklad>().fftCisSklad;
        // An empty string stands for no current store row; defaultStore() then decides what to put
        // in the field.
        m_store->setText(m_record.defaultStore(
            current.isActive() && !current.isEmpty() ? current[u"Cislo"_s].asString() : QString()));
        // The field and m_record are given the same store, here and again in pickStore().
        m_record.setStore(m_store->text());
    });
    // Called directly because the combo box signals only a change: if the default equals the text
    // already selected, such as 201 after addItems(), no signal arrives and both rows would stay
    // visible.
    movementChanged(m_movement->currentText());
}

// Shows either the order row or the cost centre row, never both. Hiding a row does not clear it,
// so header() still reads the text of the hidden field.
void TfrmSAPvydejka::movementChanged(const QString &movement)
{
    const bool order = sap::SapIssueSlip::chargesOrder(movement);
    for (QWidget *shown : std::as_const(m_orderRow))
        shown->setVisible(order);
    for (QWidget *shown : std::as_const(m_costCentreRow))
        shown->setVisible(!order);
}

// The values are matched by position with the members of SapIssueHeader. The last four are all
// strings, so swapping two of them would still compile. Codes are trimmed, so " 201 " becomes
// "201", while the free text is passed as typed.
sap::SapIssueHeader TfrmSAPvydejka::header() const
{
    return {m_documentDate->date(),
            m_postingDate->date(),
            m_text->text(),
            m_movement->currentText().trimmed(),
            m_costCentre->text().trimmed(),
            m_order->text().trimmed()};
}

void TfrmSAPvydejka::post()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Has to precede m_record.lines(), so that the lines are not read while a grid row is
        // still being edited.
        recordLines(m_context).checkBrowseMode();
        // Declared outside the inner block so that the result outlives the wait cursor, which ends
        // before the dialog is closed.
        std::optional<QString> document;
        {
            core::services::WaitCursor wait;
            document = sap::SapIssueSlip(m_context.prompt, m_rfc).post(header(), m_record.lines());
        }
        if (!document)
            return;
        // Set before accept(), so code that continues after the dialog closes already finds the
        // number.
        m_context.shellValues.SklDoklSAP = *document;
        accept();
    });
}

// The choice comes back as the current row of the shared store dataset, not as a return value of
// the picker screen.
void TfrmSAPvydejka::pickStore()
{
    auto &stores = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().fftCisSklad;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An already open dataset is refreshed so that the picker lists current rows.
        stores.isActive() ? stores.refresh() : stores.open();
        stores.first();
        // Even an accepted picker yields nothing when the dataset is empty, as there is no row to
        // read a number from.
        if (!m_screens.open(u"TfrmVyberSklad"_s) || stores.isEmpty())
            return;
        m_store->setText(stores[u"Cislo"_s].asString());
        m_record.setStore(m_store->text());
    });
}

// Works like pickStore(), but on the cost centres and starting from the code already typed.
void TfrmSAPvydejka::pickCostCentre()
{
    auto &centres = ui::forms::dataModules(m_context).get<core::modules::TDM>().fftNaklStrediskaAll;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        centres.isActive() ? centres.refresh() : centres.open();
        // The picker starts on the typed code if it exists. An empty field skips the search, and
        // an empty field or an unknown code both start at the first row.
        if (m_costCentre->text().trimmed().isEmpty()
            || !centres.locate(u"Kod"_s, {m_costCentre->text().trimmed()}))
            centres.first();
        if (!m_screens.open(u"TfrmVyberNS"_s) || centres.isEmpty())
            return;
        // Code and name are read from the same current row, so the label matches the code just
        // picked.
        m_costCentre->setText(centres[u"Kod"_s].asString());
        m_costCentreName->setText(centres[u"Nazev"_s].asString());
    });
}

} // namespace stock
