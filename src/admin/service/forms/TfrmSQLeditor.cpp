/*
 * Runs SQL that the user types, pastes or loads and shows the rows in a grid. execute() picks the
 * path: runChange in change mode, otherwise runQuery, which checks the text, runs it through
 * ReadOnlyQuery and gives the QueryResult to showResult. The rows live in m_rows, an in-memory
 * dataset that closeResult replaces before a new result comes. setStatus colours the result label
 * by the outcome, and refuse() is the common exit for rejected text. The registry keeps the text
 * between openings, and an opening from the toolbar can run it by a timer.
 */
#include "admin/service/forms/TfrmSQLeditor.h"

#include "core/services/forms/WaitCursor.h"
#include "admin/service/forms/CurrentActor.h"
#include "admin/service/ChangeStatement.h"
#include "admin/service/QueryRefused.h"
#include "admin/service/ReadOnlyQuery.h"
#include "admin/service/ServiceAccess.h"
#include "admin/service/SqlTextCheck.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/SqlNames.h"
#include "shell/ServiceGates.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

const QString textKey = u"frmSQLeditor/SQL"_s;
// runStoredText compares the trimmed, upper-cased text with this value, so it must stay in upper
// case without outer blanks, or the untouched default would be run.
const QString initialText = u"SELECT * FROM"_s;

// The field type a column's values fit.
core::schema::FieldType typeOf(const QueryResult &result, int column, int &size)
{
    using core::schema::FieldType;
    // Also the answer for a column with no rows or only nulls, which becomes a text field of size
    // 1.
    FieldType type = FieldType::WideString;
    bool seen = false;
    size = 1;
    for (const QVariantList &row : result.rows) {
        const QVariant &value = row.at(column);
        if (value.isNull())
            continue;
        FieldType now = FieldType::WideString;
        switch (value.typeId()) {
        case QMetaType::LongLong: {
            const qint64 number = value.toLongLong();
            // Integer takes the range of int: 2147483647 still fits, while 2147483648 makes the
            // column Float.
            now = number >= std::numeric_limits<int>::min()
                    && number <= std::numeric_limits<int>::max()
                ? FieldType::Integer
                : FieldType::Float;
            break;
        }
        case QMetaType::Double: now = FieldType::Float; break;
        case QMetaType::Bool: now = FieldType::Boolean; break;
        case QMetaType::QByteArray: now = FieldType::Blob; break;
        default: size = std::max(size, int(value.toString().size())); break;
        }
        // The first value sets the type and later ones can only widen it: 5 then 2.5 gives Float,
        // 5 then abc gives text. Text never turns back, since any other type after it lands in the
        // last branch.
        if (!seen) {
            type = now;
            seen = true;
        } else if (type != now) {
            if ((type == FieldType::Integer && now == FieldType::Float)
                || (type == FieldType::Float && now == FieldType::Integer))
                type = FieldType::Float;
            else
                type = FieldType::WideString;
        }
    }
    // The first pass measured only values that were not numbers, booleans or bytes. For 12345
    // followed by ab it found size 2; this pass measures each value as text and finds 5.
    if (type == FieldType::WideString)
        for (const QVariantList &row : result.rows)
            size = std::max(size, int(row.at(column).toString().size()));
    return type;
}

} // namespace

TfrmSQLeditor::TfrmSQLeditor(core::AppContext &context, shell::ServiceGates &gates,
                             bool fromToolbar, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_gates(gates)
    , m_rows(std::make_unique<core::data::MemDataset>(u"Query"_s))
{
    setObjectName(u"TfrmSQLeditor"_s);
    setWindowTitle(u"SQL editor"_s);
    setMinimumSize(933, 444);
    new ui::forms::WindowPlacement(*this, context.registry);
    m_rows->setReadOnly(true);

    auto *column = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &caption, const QString &hint,
                            void (TfrmSQLeditor::*slot)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        if (slot)
            connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    m_execute = button(u"btnEXEC"_s, u"EXECUTE"_s, {}, &TfrmSQLeditor::execute);
    button(u"btnPaste"_s, u"Paste from clipboard"_s, {}, &TfrmSQLeditor::pasteFromClipboard);
    button(u"LMDButton2"_s, u"Export"_s, {}, &TfrmSQLeditor::exportResult);
    button(u"LMDButton1"_s, u"Load"_s, u"Load from .sql file"_s, nullptr);
    button(u"LMDButton3"_s, u"Save"_s, u"Save to .sql file"_s, nullptr);
    m_changeMode = new QCheckBox(u"Change mode"_s, this);
    m_changeMode->setObjectName(u"chkChangeMode"_s);
    m_changeMode->setToolTip(u"One changing statement, confirmed before it is committed"_s);
    const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    // For users without the right the box stays hidden and unchecked, so execute() takes them to
    // runQuery.
    m_changeMode->setVisible(ServiceAccess::mayChangeData(context.connection, dm.loggedUserRole()));
    connect(m_changeMode, &QCheckBox::toggled, this, &TfrmSQLeditor::switchChangeMode);
    buttons->addWidget(m_changeMode);
    buttons->addStretch();
    column->addLayout(buttons);

    m_file = new QLabel(u"SQL:"_s, this);
    m_file->setObjectName(u"lblSQL"_s);
    column->addWidget(m_file);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(u"SQLtext"_s);
    // Stored as a list of lines, the counterpart of the split in the destructor.
    const QStringList stored = context.registry.value(textKey).toStringList();
    m_text->setPlainText(stored.isEmpty() ? initialText : stored.join(u'\n'));
    column->addWidget(m_text, 1);

    m_resultLabel = new QLabel(u" Result"_s, this);
    m_resultLabel->setObjectName(u"lblResult"_s);
    m_resultLabel->setAutoFillBackground(true);
    column->addWidget(m_resultLabel);
    m_grid = new ui::forms::DatasetGrid(*m_rows, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setDesignReadOnly(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(m_grid, 2);
    m_bar = new QHBoxLayout;
    auto *bar = m_bar;
    // Needs m_rows and m_bar in place. The navigator goes in at position 0, so it stays left of
    // the count after each rebuild as well.
    makeNavigator();
    m_count = new QLabel(this);
    m_count->setObjectName(u"lblPocet"_s);
    bar->addWidget(m_count);
    bar->addStretch();
    column->addLayout(bar);
    setStatus(Status::Idle);

    // The file buttons open their dialogs; the work is loadFile/saveFile.
    connect(findChild<QPushButton *>(u"LMDButton1"_s), &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, {}, {}, u"QVX SQL editor (*.sql)"_s);
        if (!path.isEmpty())
            loadFile(path);
    });
    connect(findChild<QPushButton *>(u"LMDButton3"_s), &QPushButton::clicked, this, [this] {
        if (m_text->toPlainText().trimmed().isEmpty())
            return;
        const QString folder = m_context.baseFolder + u"Gridy"_s;
        QString path = QFileDialog::getSaveFileName(this, {}, folder + u"/QVXSQLeditor.sql"_s,
                                                    u"QVX SQL editor (*.sql)"_s);
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += u".sql"_s;
        if (!saveFile(path))
            m_context.prompt.warning(u"Cannot write "_s + path);
    });

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer"_s);
    m_timer->setSingleShot(true);
    m_timer->setInterval(100);
    // The single shot of 100 ms lets the constructor return first; the stored text then runs from
    // the event loop.
    connect(m_timer, &QTimer::timeout, this, &TfrmSQLeditor::runStoredText);
    if (fromToolbar)
        m_timer->start();
}

TfrmSQLeditor::~TfrmSQLeditor()
{
    m_context.registry.setValue(textKey, m_text->toPlainText().split(u'\n'));
    closeResult();
}

void TfrmSQLeditor::execute()
{
    core::services::WaitCursor wait;
    m_execute->setEnabled(false);
    const QString text = m_text->toPlainText();
    // A blank text is no error: the label goes back to idle and the rows of the last result stay.
    if (text.trimmed().isEmpty())
        setStatus(Status::Idle);
    else if (m_changeMode->isChecked())
        runChange(text);
    else
        runQuery(text);
    m_execute->setEnabled(true);
    wait.restore();
}

void TfrmSQLeditor::runQuery(const QString &text)
{
    if (!SqlTextCheck::startsWithSelect(text))
        return refuse(u"SQL SELECT missing!"_s);
    std::vector<const SqlTextCheck::Keyword *> noted;
    // Each changing keyword found needs three consents in order: the service gate, a yes to its
    // question and the gate of its procedure. The condition stops at a No, so the procedure's gate
    // is reached only after a yes. A No to the second or third ends in red without a further
    // warning.
    for (const SqlTextCheck::Keyword *keyword : SqlTextCheck::changingKeywords(text)) {
        if (!m_gates.PrgServis())
            return refuse(keyword->refusal);
        if (!m_context.prompt.confirm(keyword->question)
            || !m_gates.ServisniProcedura(keyword->procedure)) {
            closeResult();
            return setStatus(Status::Refused);
        }
        noted.push_back(keyword);
    }
    if (SqlTextCheck::renamesPassword(text))
        return refuse(ReadOnlyQuery::notAllowed);
    closeResult();
    try {
        showResult(ReadOnlyQuery(m_context.connection).run(text));
    } catch (const QueryRefused &refused) {
        return refuse(refused.text());
    }
    setStatus(Status::Done);
    // These messages wait until the query has succeeded; a refused one has already returned above.
    for (const SqlTextCheck::Keyword *keyword : noted)
        m_context.prompt.message(keyword->done);
}

void TfrmSQLeditor::runChange(const QString &text)
{
    closeResult();
    const ServiceActor actor = currentActor(m_context);
    // Receives the number of rows the statement changed, and the answer decides between commit and
    // rollback. The question therefore comes after the statement has run but before its change is
    // kept.
    const auto confirm = [this](int rows) {
        return m_context.prompt.confirm(
            u"The statement changed %1 rows. Commit the change?"_s.arg(rows),
            core::Prompt::Icon::Warning);
    };
    ChangeStatement::Outcome outcome;
    try {
        // On false the user has already been shown the error, so only the status is left to set;
        // outcome has nothing to report then.
        if (!core::data::runShowingErrors(&m_context.prompt, [&] {
                outcome = ChangeStatement(m_context.connection, actor).run(text, confirm);
            }))
            return setStatus(Status::Refused);
    } catch (const QueryRefused &refused) {
        return refuse(refused.text());
    }
    if (!outcome.committed) {
        m_context.prompt.message(u"The change was rolled back."_s);
        return setStatus(Status::Idle);
    }
    setStatus(Status::Done);
    m_context.prompt.message(u"Committed: %1 rows changed."_s.arg(outcome.rows));
}

void TfrmSQLeditor::showResult(const QueryResult &result)
{
    core::data::MemDataset &rows = *m_rows;
    QStringList names;
    // Maps dataset fields to result columns, since left out columns shift the numbers: with the
    // first and third of four left out it holds 1 and 3, and field 0 takes its value from column
    // 1.
    std::vector<int> shown;
    for (int i = 0; i < int(result.columns.size()); ++i) {
        // The engine's own insertion order is no column of the user's.
        if (result.secret.at(i)
            || result.columns.at(i).compare(core::schema::sqlnames::rowId, Qt::CaseInsensitive)
                == 0)
            continue;
        QString name = result.columns.at(i);
        // Names must differ regardless of case, so repeats are numbered: ID, id, ID become ID,
        // id_2, ID_3.
        for (int n = 2; names.contains(name, Qt::CaseInsensitive); ++n)
            name = result.columns.at(i) + u'_' + QString::number(n);
        int size = 0;
        const core::schema::FieldType type = typeOf(result, i, size);
        rows.declareField(name, type, type == core::schema::FieldType::WideString ? size : 0);
        names.append(name);
        shown.push_back(i);
    }
    // Appending needs a writable dataset, so read-only is lifted just for the filling.
    rows.setReadOnly(false);
    rows.open();
    for (const QVariantList &values : result.rows) {
        rows.append();
        for (size_t f = 0; f < shown.size(); ++f)
            rows.fieldAt(int(f)).setValue(values.at(shown[f]));
        rows.post();
    }
    rows.setReadOnly(true);
    rows.first();
    // The grid takes its columns from the fields the result brought.
    m_grid->setDataset(&rows);
    // A truncated result shows a plus, as in ( 200+ ), so that the number is not read as the full
    // count.
    m_count->setText(u"( "_s + QString::number(result.rows.size())
                     + (result.truncated ? u"+ )"_s : u" )"_s));
}

void TfrmSQLeditor::setStatus(Status status)
{
    m_status = status;
    QPalette palette = m_resultLabel->palette();
    // Visible only because the constructor turned on autoFillBackground; a plain QLabel does not
    // paint its Window colour.
    palette.setColor(QPalette::Window,
                     status == Status::Done          ? QColor(0x00, 0xff, 0x00)
                         : status == Status::Refused ? QColor(Qt::red)
                                                     : QColor(0xc0, 0xc0, 0xc0));
    m_resultLabel->setPalette(palette);
}

void TfrmSQLeditor::refuse(const QString &warning)
{
    // Rows and colour change before the warning, so the form already shows the refusal while the
    // message is open.
    closeResult();
    setStatus(Status::Refused);
    m_context.prompt.warning(warning);
}

void TfrmSQLeditor::makeNavigator()
{
    using Button = ui::forms::DatasetNavigator::Button;
    // The assignment destroys the former navigator, which was made for the previous dataset, so
    // that dataset must still be alive here.
    m_navigator = std::make_unique<ui::forms::DatasetNavigator>(*m_rows, m_context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    m_navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    m_bar->insertWidget(0, m_navigator.get());
    // Qt keeps a child hidden when it is added to a parent already visible, so a rebuilt navigator
    // has to be shown explicitly.
    m_navigator->show();
}

void TfrmSQLeditor::closeResult()
{
    if (!m_grid)
        return;
    // A new result brings its own columns: a fresh table, with the grid and
    // the navigator on it before the old one goes.
    auto fresh = std::make_unique<core::data::MemDataset>(u"Query"_s);
    fresh->setReadOnly(true);
    m_grid->setDataset(fresh.get());
    // After the swap fresh holds the old dataset and frees it when this method ends, by which time
    // the grid and the navigator have both left it. The swap must come before makeNavigator, which
    // builds on m_rows.
    std::swap(m_rows, fresh);
    makeNavigator();
    m_count->clear();
}

void TfrmSQLeditor::switchChangeMode(bool on)
{
    // The gate is asked only when the mode is switched on. The blocker keeps the return to
    // unchecked from calling this slot again.
    if (on && !m_gates.PrgServis()) {
        const QSignalBlocker quiet(m_changeMode);
        m_changeMode->setChecked(false);
    }
}

void TfrmSQLeditor::pasteFromClipboard()
{
    closeResult();
    m_text->setPlainText(QApplication::clipboard()->text());
    setStatus(Status::Idle);
    m_file->setText(u"SQL:"_s);
}

void TfrmSQLeditor::loadFile(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            // Drops blank lines only at the start of the file; later ones belong to the text and
            // are kept.
            if (lines.isEmpty() && line.trimmed().isEmpty())
                continue;
            lines.append(line);
        }
    }
    m_text->setPlainText(lines.join(u'\n'));
    m_file->setText(u"SQL: "_s + QFileInfo(path).fileName());
    execute();
}

bool TfrmSQLeditor::saveFile(const QString &path) const
{
    // Trimmed, so the file has no blank edges and ends in one line break. A blank text writes
    // nothing and returns false, as does a file that cannot be opened.
    const QString text = m_text->toPlainText().trimmed();
    if (text.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream(&file) << text << '\n';
    return true;
}

void TfrmSQLeditor::exportResult()
{
    // Before the first query and after a refusal the dataset is not open, so there is nothing to
    // export.
    if (!m_rows->isActive() || m_rows->isEmpty())
        return;
    ui::forms::ExportWizard::Setup setup;
    setup.caption = windowTitle();
    setup.preset.path = u"C:\\Export.XLSX"_s;
    setup.openAfter = true;
    // Every format the program writes: a result set goes to other programs
    // as often as to a workbook.
    using Format = ui::grid::GridExport::Format;
    setup.formats = {Format::Xlsx, Format::Text, Format::Html, Format::Xml,      Format::Json,
                     Format::Sql,  Format::Rtf,  Format::Pdf,  Format::Odt,      Format::Dif,
                     Format::Sylk, Format::Ldif, Format::Dbf,  Format::Clipboard};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::forms::ExportWizard::run(*m_rows, m_grid->columns(), setup, m_context.prompt, this);
    });
}

void TfrmSQLeditor::runStoredText()
{
    const QString text = m_text->toPlainText().trimmed();
    // A stored text is only ever read from the toolbar: a change waits for
    // the user's own EXECUTE.
    if (text.toUpper() == initialText || text.isEmpty() || m_changeMode->isChecked()
        || !SqlTextCheck::changingKeywords(text).empty())
        return;
    // Only a text without changing keywords gets here, so running it from the toolbar brings up
    // none of runQuery's service questions.
    execute();
}

} // namespace admin::service
