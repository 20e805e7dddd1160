/*
 * Carries a stock document from its start to its fixing or cancelling in one dialog. The
 * constructor starts the document and lays out the title; the derived window then adds head, lines
 * and buttons and ends with finishFrame, which needs the grid, the navigator and the scanner
 * button to exist. From there the head and line datasets of the stock module are the shared state:
 * editors, grid, pickers, scanner and reader import all work on them. Actions that need finished
 * lines post the pending one first and stop when that fails. The window closes with accept after a
 * fix and with reject after a deletion.
 */
#include "stock/forms/DocumentWindow.h"

#include "stock/IssueDocument.h"
#include "stock/LineFind.h"
#include "stock/forms/EntryLines.h"
#include "stock/forms/StockPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

DocumentWindow::DocumentWindow(core::AppContext &context, shell::Shell &shell,
                               const StockServices &services, Frame frame, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
    , m_services(services)
    , m_frame(std::move(frame))
{
    setObjectName(m_frame.formName);
    setWindowTitle(m_frame.windowTitle);
    setMinimumSize(m_frame.minimumSize);
    core::modules::TDMsklad &stock = stockModule();
    // The document comes first, because the entry helper is given a reference to it. As members
    // they are also destroyed in the reverse order.
    m_document = std::make_unique<IssueDocument>(stock, context.prompt, context.clock);
    m_entry = std::make_unique<EntryLines>(context, *m_document, m_frame.letter,
                                           m_frame.quantityField, this);
    // When a step in here fails, m_kindTaken keeps its false, so the window still opens but
    // finishFrame leaves its lines disabled.
    core::data::runShowingErrors(&context.prompt, [&] {
        // The settings as other workstations left them.
        core::data::TableDataset &param = mainModule().fftParam;
        param.isActive() ? param.refresh() : param.open();
        if (!stock.fftCisSklad.isActive())
            stock.fftCisSklad.open();
        // The store is the row fftCisSklad stands on at this moment; with no stores the document
        // is started with an empty code.
        const QString store =
            stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Cislo"_s].asString();
        // A window that names no setting skips the query, which would otherwise lack its column
        // name.
        const QString kind =
            m_frame.kindSetting.isEmpty() ? QString() : userSetting(m_frame.kindSetting).toString();
        m_kindTaken = m_document->start(store, mainModule().loggedUserCode(), kind, m_frame.letter,
                                        m_frame.target);
    });

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(m_frame.title, this);
    if (!m_frame.titleName.isEmpty())
        title->setObjectName(m_frame.titleName);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    // The label is only created here. The derived window places it through sumLabel().
    m_sum = new QLabel(this);
    m_sum->setObjectName(u"lblSuma"_s);
}

DocumentWindow::~DocumentWindow()
{
    // Does nothing when a derived destructor has already called it. The activity is emptied
    // afterwards, and only if this window's own marker was set.
    releaseWidgets();
    if (m_markerSet && m_services.setActivity)
        m_services.setActivity({});
}

void DocumentWindow::releaseWidgets()
{
    // The exchange makes a second call return at once, so derived and base destructors may both
    // call this.
    if (std::exchange(m_released, true))
        return;
    // The filters go before the widgets, since a widget being destroyed can still send events to
    // eventFilter, which uses the members. m_lines is null when the window was never given its
    // lines.
    if (m_lines)
        m_lines->removeEventFilter(this);
    // The scanner fields' focus leaving as they go reaches no half-gone window.
    for (QPlainTextEdit *field : std::exchange(m_scanFields, {}))
        field->removeEventFilter(this);
    m_widgets.release();
}

core::modules::TDMsklad &DocumentWindow::stockModule() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
}

core::modules::TDM &DocumentWindow::mainModule() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDM>();
}

const char *DocumentWindow::translationContext() const
{
    // metaObject() is virtual, so this gives the derived window's class name, provided that class
    // has Q_OBJECT. While the base constructor still runs it would give DocumentWindow, so
    // captions are translated from the derived constructor on.
    return metaObject()->className();
}

ui::forms::FieldEditor *DocumentWindow::headEditor(const QString &field, const char *objectName,
                                                   Entry entry)
{
    core::data::TableDataset &head = stockModule().fftSklDokH;
    auto *edit = new ui::forms::FieldEditor(head[field], m_context.prompt, this);
    edit->setObjectName(QString::fromLatin1(objectName));
    if (entry == Entry::Disabled) {
        edit->editor()->setEnabled(false);
    } else if (entry == Entry::Shown) {
        // A read-only line edit still lets its text be selected and copied; any other kind of
        // editor is disabled instead.
        if (auto *line = qobject_cast<QLineEdit *>(edit->editor()))
            line->setReadOnly(true);
        else
            edit->editor()->setEnabled(false);
    }
    return edit;
}

QToolButton *DocumentWindow::pickButton(const char *objectName)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(u"..."_s);
    return button;
}

void DocumentWindow::addHead(QGridLayout &grid, const std::vector<HeadField> &fields)
{
    for (const HeadField &field : fields) {
        // A widget of the window's own is taken as it is: the field name, editor name and entry
        // kind have no effect on it.
        QWidget *main =
            field.widget ? field.widget : headEditor(field.field, field.editorName, field.entry);
        if (field.maximumHeight > 0)
            main->setMaximumHeight(field.maximumHeight);
        if (field.caption) {
            auto *label =
                new QLabel(QCoreApplication::translate(translationContext(), field.caption), this);
            label->setBuddy(main);
            grid.addWidget(label, field.row, field.column);
        }
        // A lone editor goes straight into the grid. With column 2 and columnSpan 3 the caption
        // stands in column 2 and the editor covers columns 3 to 5.
        if (!field.buttonName && field.besideField.isEmpty()) {
            grid.addWidget(main, field.row, field.column + 1, 1, field.columnSpan);
            continue;
        }
        auto *box = new QHBoxLayout;
        // The stretch of 1 goes either to the editor or to the field beside it, so just one of the
        // two takes the spare width.
        box->addWidget(main, field.besideWide ? 0 : 1);
        if (field.buttonName) {
            QToolButton *button = pickButton(field.buttonName);
            box->addWidget(button);
            connect(button, &QToolButton::clicked, this, field.pick);
        }
        if (!field.besideField.isEmpty())
            box->addWidget(headEditor(field.besideField, field.besideName, Entry::Shown),
                           field.besideWide ? 1 : 0);
        grid.addLayout(box, field.row, field.column + 1, 1, field.columnSpan);
    }
}

DocumentWindow::HeadField DocumentWindow::kindField(const char *caption, int row)
{
    // The kind cannot be typed. It changes through chooseKind(), which also enables the lines once
    // a kind is there.
    return {.caption = caption,
            .field = u"DrP"_s,
            .editorName = "DBEditDrP",
            .row = row,
            .entry = Entry::Shown,
            .buttonName = "btnDrP",
            .pick = [this] { chooseKind(); },
            .besideField = u"Zn"_s,
            .besideName = "DBEditZn"};
}

DocumentWindow::HeadField DocumentWindow::partnerField(const char *caption, int row, int column,
                                                       std::function<void()> pick)
{
    // The entry is left at its default, so the partner can be typed as well as picked.
    return {.caption = caption,
            .field = u"Partner"_s,
            .editorName = "DBEditPartner",
            .row = row,
            .column = column,
            .buttonName = "btnPartner",
            .pick = std::move(pick),
            .besideField = u"PartnerLookUp"_s,
            .besideName = "DBTextPartner",
            .besideWide = true};
}

void DocumentWindow::addStoreRow(QGridLayout &grid, const char *caption)
{
    const core::modules::TDMsklad &stock = stockModule();
    // The text is put together once: the code from the document, the name from the current store
    // row. It does not follow a later move in fftCisSklad.
    auto *store = new QLabel(
        m_document->store() + u"  "_s
            + (stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Nazev"_s].asString()),
        this);
    store->setObjectName(u"lblSklad"_s);
    grid.addWidget(new QLabel(QCoreApplication::translate(translationContext(), caption), this), 0,
                   0);
    grid.addWidget(store, 0, 1, 1, 3);
}

void DocumentWindow::addLines(const std::vector<ui::kit::ListColumn> &columns,
                              const QStringList &shownOnly, bool codeChosenWithLocations,
                              std::vector<ColumnPicker> pickers, const char *navigatorName,
                              QBoxLayout *into)
{
    core::modules::TDMsklad &stock = stockModule();
    m_lines = new ui::forms::DatasetGrid(stock.fftSklDokR, m_context.prompt, this);
    m_lines->setObjectName(u"SMDBGrid1"_s);
    m_lines->setColumns(columns, translationContext());
    QStringList readOnly = shownOnly;
    // With locations kept the code is chosen, so the location comes with it.
    if (codeChosenWithLocations
        && core::modules::tdm2::setting(mainModule(), u"SledSkladLokace"_s).toBool())
        readOnly.append(u"KodPol"_s);
    // A name that is not among the grid's columns gives a negative index and is passed over.
    for (const QString &field : std::as_const(readOnly))
        if (const int index = m_lines->columns().indexOfField(field); index >= 0)
            m_lines->columns()[index].designReadOnly = true;
    addColumnPickers(*m_lines, std::move(pickers));
    m_navigator = new ui::forms::DatasetNavigator(stock.fftSklDokR, m_context.prompt, this);
    m_navigator->setObjectName(QString::fromLatin1(navigatorName));
    // A key typed into the lines of an empty document starts its first line.
    m_lines->installEventFilter(this);
    // The cast holds because the constructor gave the window a QVBoxLayout.
    QBoxLayout *box = into ? into : static_cast<QBoxLayout *>(layout());
    box->addWidget(m_lines, 1);
    box->addWidget(m_navigator);
}

// Beside making the row, this keeps the buttons that later steps reach by role. setLinesEnabled
// uses the Scanner button and beginFix and endFix the Fix button without a null check, so the list
// must hold both before those are called. With two buttons of one role the later one is kept.
std::vector<QPushButton *> DocumentWindow::addButtons(const std::vector<Button> &buttons,
                                                      const char *scannerName)
{
    auto *row = new QHBoxLayout;
    std::vector<QPushButton *> made;
    for (const Button &button : buttons) {
        auto *b = new QPushButton(button.text, this);
        b->setObjectName(QString::fromLatin1(button.name));
        if (!button.toolTip.isEmpty())
            b->setToolTip(button.toolTip);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, button.clicked);
        if (button.role == Role::Fix)
            m_fix = b;
        else if (button.role == Role::Scanner)
            m_scanner = b;
        made.push_back(b);
    }
    row->addStretch();
    m_scannerField = addScannerField(*row, QString::fromLatin1(scannerName), this);
    m_scanFields.push_back(m_scannerField);
    static_cast<QBoxLayout *>(layout())->addLayout(row);
    return made;
}

void DocumentWindow::watchScannerField(QPlainTextEdit *field)
{
    // Only lists the field. Its keys are seen only if this window is also installed as its event
    // filter; releaseWidgets takes that filter off again.
    m_scanFields.push_back(field);
}

void DocumentWindow::finishFrame()
{
    // m_kindTaken is the answer of the document's start: true when the user's default kind was
    // taken, so that lines can be entered without choosing one.
    setLinesEnabled(m_kindTaken);
    updateSum();
    // The lambda goes through the virtual updateSum(), so a derived window's own version runs
    // after each posted line. The connection ends with its context object, before the label could
    // be written to after its end.
    connect(&stockModule().fftSklDokR, &core::data::Dataset::posted, m_widgets.whileStanding(),
            [this] { updateSum(); });
}

qint64 DocumentWindow::documentNumber() const
{
    return m_document->number();
}

bool DocumentWindow::linesEnabled() const
{
    return m_lines->isEnabled();
}

void DocumentWindow::setLinesEnabled(bool enabled)
{
    m_lines->setEnabled(enabled);
    m_navigator->setEnabled(enabled);
    m_scanner->setEnabled(enabled);
}

core::services::Money DocumentWindow::showSum()
{
    core::services::Money total;
    // When the sum cannot be read, total keeps its default value, which is then shown and
    // returned.
    core::data::runShowingErrors(&m_context.prompt, [&] { total = m_document->sum(); });
    m_sum->setText(total.toString());
    return total;
}

QVariant DocumentWindow::userSetting(const QString &field) const
{
    // A column name cannot be a bound parameter, so it is put into the text and has to be a
    // UisParam column named in the code. The user code is bound.
    return m_context.connection.scalar(u"SELECT %1 FROM UisParam WHERE KodUIS = ?"_s.arg(field),
                                       {mainModule().loggedUserCode()});
}

void DocumentWindow::priraditPolozky()
{
    if (!m_document->hasKind()) {
        m_context.prompt.warning(m_frame.kindMissing);
        return;
    }
    setLinesEnabled(true);
    m_lines->setFocus();
}

void DocumentWindow::chooseKind()
{
    // A choice given up changes nothing: lines that were enabled before stay enabled.
    if (m_entry->chooseKind())
        setLinesEnabled(true);
}

bool DocumentWindow::postPendingLine()
{
    return m_entry->postPending();
}

void DocumentWindow::writeLineField(const QString &field, const QVariant &value)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The line is put into edit before the value is assigned; if that fails, the assignment is
        // skipped. Nothing is posted here, which is left to postPendingLine() or the grid.
        m_entry->editLine();
        stockModule().fftSklDokR[field] = value;
    });
}

bool DocumentWindow::readyForImport(bool emptyOnly)
{
    // Posting comes before the emptiness test, so a first line still being typed counts: once
    // posted, the document has one line and an emptyOnly import stops. Both cases stop without a
    // message from here.
    if (!postPendingLine() || (emptyOnly && !stockModule().fftSklDokR.isEmpty()))
        return false;
    if (!m_document->hasKind()) {
        m_context.prompt.warning(m_frame.kindMissing);
        return false;
    }
    setLinesEnabled(true);
    return true;
}

ReaderImport::Settings DocumentWindow::readerSettings() const
{
    ReaderImport::Settings settings;
    // A setting that is null reads as an empty path, and the next one as false.
    settings.path = userSetting(u"CteckaPath"_s).toString();
    settings.deleteAtOnce = userSetting(u"CteckaDelete"_s).toBool();
    settings.quantityField = m_frame.quantityField;
    return settings;
}

void DocumentWindow::runReaderImport(const ReaderImport::Settings &settings)
{
    core::modules::TDMsklad &stock = stockModule();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ReaderImport(stock, m_context.prompt, stock.context().listing).run(settings);
    });
    // Outside the guarded block, so the sum is also brought up to date after an import that failed
    // part of the way.
    updateSum();
}

void DocumentWindow::prepareScan()
{
    core::data::TableDataset &lines = stockModule().fftSklDokR;
    // A line still in edit is dropped, not posted, unlike in find() or beginFix().
    if (lines.isEditing())
        lines.cancel();
    m_scannerField->clear();
    m_scannerField->setFocus();
    // The colour shows that the scanner field has the focus; eventFilter takes it away when the
    // focus leaves.
    m_scanner->setStyleSheet(u"background: lime;"_s);
}

// Answers true when the key has been dealt with and must not reach the grid, false when the grid
// should handle it as usual.
bool DocumentWindow::startsFirstLine(const QKeyEvent &key)
{
    core::data::TableDataset &lines = stockModule().fftSklDokR;
    // Arrows and function keys carry no text, and Enter, Tab and Escape carry control characters,
    // so none of them starts a line. Ctrl and Alt combinations are left to shortcuts.
    if (!m_lines->isEnabled() || !lines.isActive() || !lines.isEmpty() || lines.isEditing()
        || key.text().isEmpty() || !key.text().front().isPrint()
        || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int column = m_lines->currentIndex().isValid() ? m_lines->currentIndex().column()
                                                         : m_lines->columnOf(u"KodPol"_s);
    // A column the user does not type into (a code chosen while locations
    // are kept) gets no line from a key.
    if (column < 0)
        return false;
    // The grid's model column serves as the dataset's field index, while the declared columns have
    // an order of their own and are therefore searched by field name.
    const core::data::Field &field = lines.fieldAt(column);
    const int declared = m_lines->columns().indexOfField(field.name());
    if (field.isReadOnly() || field.isCalculated()
        || (declared >= 0 && m_lines->columns()[declared].designReadOnly))
        return false;
    // After a failure the key is still used up: the error has been shown, and there is no line to
    // type into.
    if (!core::data::runShowingErrors(&m_context.prompt, [this] { m_entry->editLine(); })
        || lines.isEmpty())
        return true;
    // The key opens the cell's editor of the new line and goes into it, as on
    // any other line.
    m_lines->setCurrentIndex(m_lines->model()->index(0, column));
    // The original event is used up by the true answer below, so the grid gets a copy.
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                    key.count());
    // This passes through eventFilter again, but the dataset now has a line, so startsFirstLine
    // answers false and the key reaches the grid.
    QCoreApplication::sendEvent(m_lines, &again);
    return true;
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lines && event->type() == QEvent::KeyPress
        && startsFirstLine(*static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == m_scannerField && event->type() == QEvent::FocusOut)
        m_scanner->setStyleSheet({});
    // Read on release, when the pressed key's character is already in the field's text.
    if (event->type() == QEvent::KeyRelease) {
        for (QPlainTextEdit *field : m_scanFields) {
            if (watched != field)
                continue;
            const auto *key = static_cast<QKeyEvent *>(event);
            // The text is handed over only when the key ends a code. When scan() answers false the
            // text stays in the field.
            if (m_entry->endsCode(key->key()) && m_entry->scan(field->toPlainText()))
                field->clear();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DocumentWindow::printUnfixed()
{
    m_entry->printUnfixed();
}

void DocumentWindow::find()
{
    // A pending line that cannot be posted stops the search, so the line stays as the user left
    // it.
    if (!postPendingLine())
        return;
    LineFind(stockModule().fftSklDokR, m_frame.findFields, m_context.prompt).run();
}

std::function<bool()> DocumentWindow::planRecalculationRunning()
{
    // Asked anew at each call, so a recalculation begun after the hooks were made is noticed. The
    // function uses this window and must not outlive it.
    return [this] { return m_shell.planRecalculation.JeSpustenPrepocetPlanu(); };
}

std::function<void(qint64)> DocumentWindow::printFixed()
{
    return [this](qint64 number) {
        StockPrints(m_context, reporting::printsOf(m_context)).document(number, true);
    };
}

bool DocumentWindow::beginFix()
{
    // The button is disabled only after the post succeeded, so a false answer leaves it usable.
    // After true the caller has to reach endFix(), which enables it again if the fix did not come
    // about.
    if (!postPendingLine())
        return false;
    m_fix->setEnabled(false);
    return true;
}

void DocumentWindow::endFix(bool fixed, const std::function<void()> &afterFixed)
{
    // The head and lines show the database again: a fixed document is gone
    // from this window's range.
    m_entry->reread();
    if (!fixed) {
        m_fix->setEnabled(true);
        return;
    }
    // Runs before accept(), while the window is still open and its members can be used.
    if (afterFixed)
        afterFixed();
    accept();
}

void DocumentWindow::cancelDocument(const QString &question)
{
    bool deleted = false;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { deleted = m_document->cancel(question); });
    if (deleted)
        reject();
}

} // namespace stock
