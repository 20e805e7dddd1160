#pragma once

#include "core/services/Money.h"
#include "stock/ReaderImport.h"
#include "stock/forms/ColumnPickers.h"
#include "stock/forms/FixHooks.h"
#include "stock/forms/StockServices.h"
#include "ui/forms/WidgetsFirst.h"
#include "ui/kit/ListColumn.h"

#include <QDialog>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
}
namespace core::modules {
class TDM;
class TDMsklad;
} // namespace core::modules
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class FieldEditor;
} // namespace ui::forms

namespace stock {

class EntryLines;
class IssueDocument;

// The frame of a stock document window (issue, receipt, transfer): the
// unfixed document of its letter opened for the store chosen in the stock
// menu (the user's default kind taken from his settings), the big title, the
// head's editors laid out from a field list, the lines' grid with its column
// pickers and navigator, the button row ending in the scanner field, the sum,
// the lines enabled once a kind is chosen, "Najít", the print of the unfixed
// document, "Zrušit zápis" and the steps every "Fixovat" shares (the guard
// against a fix elsewhere, the activity marker, reading the stock again).
// A document window adds only its own calls.
class DocumentWindow : public QDialog
{
    Q_OBJECT

public:
    ~DocumentWindow() override;

    // "přiřadit položky ...": lines may be entered once a kind is chosen.
    void priraditPolozky();
    void chooseKind();
    // "Barcode Scanner Mode": the scanner field takes the next codes.
    void prepareScan();
    void printUnfixed();
    // "Najít" in the lines.
    void find();

    qint64 documentNumber() const;
    bool linesEnabled() const;
    ui::forms::DatasetGrid *lines() const { return m_lines; }
    QPushButton *fixButton() const { return m_fix; }
    QPlainTextEdit *scannerField() const { return m_scannerField; }

protected:
    // What tells one document's frame from another's.
    struct Frame
    {
        QString formName;
        QString windowTitle;
        QString title;
        QString titleName; // the title's object name, where it has one
        QSize minimumSize;
        QString letter;        // SklDokH.Zn of the document
        QString quantityField; // the lines' quantity ("Vydej", "Prijem", "Prevod")
        QString kindSetting;   // the UisParam field of the user's default kind
        QString target;        // the target store of a transfer
        QStringList findFields;
        QString kindMissing; // "Nejprve vyplňte Druh pohybu!" in the window's words
    };

    // How a head editor takes its value.
    enum class Entry {
        Typed,
        Shown,    // read, not typed into
        Disabled, // filled only by its button
    };
    // An editor of the head (or a widget of the window's own) with its
    // caption in the head's grid, a "..." button beside it where it is
    // picked and a shown field after the button (the kind's sign, the
    // partner's name).
    struct HeadField
    {
        const char *caption = nullptr; // QT_TRANSLATE_NOOP in the window's context
        QString field;                 // empty: the widget
        const char *editorName = nullptr;
        int row = 0;
        int column = 0;
        Entry entry = Entry::Typed;
        const char *buttonName = nullptr;
        std::function<void()> pick;
        QString besideField;
        const char *besideName = nullptr;
        bool besideWide = false; // the shown field takes the width, not the editor
        QWidget *widget = nullptr;
        int columnSpan = 1;
        int maximumHeight = 0;
    };

    // A button of the row under the lines.
    enum class Role { Plain, Fix, Scanner };
    struct Button
    {
        QString text;
        const char *name;
        std::function<void()> clicked;
        QString toolTip = {};
        Role role = Role::Plain;
    };

    // The document started and the title laid out; the window builds its
    // head, lines and buttons, then calls finishFrame().
    DocumentWindow(core::AppContext &context, shell::Shell &shell, const StockServices &services,
                   Frame frame, QWidget *owner);

    // Translation context of the window's captions (its class name).
    const char *translationContext() const;
    ui::forms::FieldEditor *headEditor(const QString &field, const char *objectName,
                                       Entry entry = Entry::Typed);
    QToolButton *pickButton(const char *objectName);
    void addHead(QGridLayout &grid, const std::vector<HeadField> &fields);
    // "Druh pohybu" shown with its picker and the sign beside it, in the
    // first column; the caption in the window's context.
    HeadField kindField(const char *caption, int row);
    // The partner typed or picked, his name beside.
    HeadField partnerField(const char *caption, int row, int column, std::function<void()> pick);
    // The caption (QT_TRANSLATE_NOOP in the window's context, "Sklad:") with
    // the store's code and name in the grid's first row.
    void addStoreRow(QGridLayout &grid, const char *caption);
    QLabel *sumLabel() const { return m_sum; }

    // The lines' grid in these columns, the shown-only ones read-only, the
    // code chosen where locations are kept (codeChosenWithLocations), with
    // their pickers; the grid and its navigator go into `into` (the window's
    // layout when none).
    void addLines(const std::vector<ui::kit::ListColumn> &columns, const QStringList &shownOnly,
                  bool codeChosenWithLocations, std::vector<ColumnPicker> pickers,
                  const char *navigatorName, QBoxLayout *into = nullptr);
    // The buttons in their order, a stretch, the scanner field; the row goes
    // under the lines. Answers the buttons in the list's order.
    std::vector<QPushButton *> addButtons(const std::vector<Button> &buttons,
                                          const char *scannerName);
    // A further scanner field (the transfer's scanner panel) read like the
    // first one.
    void watchScannerField(QPlainTextEdit *field);
    // The lines enabled as the start found a kind, the sum shown and kept.
    void finishFrame();

    ui::forms::DatasetNavigator *navigator() const { return m_navigator; }
    core::modules::TDMsklad &stockModule() const;
    core::modules::TDM &mainModule() const;
    IssueDocument &document() const { return *m_document; }
    EntryLines &entry() const { return *m_entry; }
    virtual void setLinesEnabled(bool enabled);
    virtual void updateSum() { showSum(); }
    // The document's sum shown; answers it.
    core::services::Money showSum();
    bool postPendingLine();
    // A picker's choice into the current line (a new one in an empty
    // document), left in edit; a refused value shown.
    void writeLineField(const QString &field, const QVariant &value);
    // The user's setting of his own UisParam row.
    QVariant userSetting(const QString &field) const;

    // The reader's file: the pending line posted (with emptyOnly only into
    // an empty document), a kind chosen, the lines enabled; false to stop.
    bool readyForImport(bool emptyOnly = false);
    // The reader's settings of the user with the document's quantity.
    ReaderImport::Settings readerSettings() const;
    void runReaderImport(const ReaderImport::Settings &settings);

    // The hooks every fix takes from the window.
    template<typename Hooks>
    Hooks fixHooks()
    {
        Hooks hooks;
        hooks.planRecalculationRunning = planRecalculationRunning();
        hooks.fixingElsewhere = fixGuard(m_context, m_services, this);
        hooks.marker = fixMarker(m_context, m_services, m_markerSet);
        hooks.printFixed = printFixed();
        return hooks;
    }
    // Before a fix: the pending line posted, "Fixovat" disabled.
    bool beginFix();
    // After a fix: the document and the stock read again; a fixed document
    // closes the window (afterFixed first), else "Fixovat" is enabled again.
    void endFix(bool fixed, const std::function<void()> &afterFixed = {});
    // "Zrušit zápis" with the document's question; closes a deleted one.
    void cancelDocument(const QString &question = {});

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The widgets gone, newest first: a window whose members its widgets use
    // calls it first in its destructor.
    void releaseWidgets();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    StockServices m_services;

private:
    // A printable key on the lines of an empty document: its first line is
    // added and the key typed into it.
    bool startsFirstLine(const QKeyEvent &key);
    std::function<bool()> planRecalculationRunning();
    std::function<void(qint64 number)> printFixed();

    Frame m_frame;
    std::unique_ptr<IssueDocument> m_document;
    std::unique_ptr<EntryLines> m_entry;
    bool m_kindTaken = false;
    bool m_markerSet = false;
    bool m_released = false;
    ui::forms::DatasetGrid *m_lines = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    QLabel *m_sum = nullptr;
    QPushButton *m_fix = nullptr;
    QPushButton *m_scanner = nullptr;
    QPlainTextEdit *m_scannerField = nullptr;
    std::vector<QPlainTextEdit *> m_scanFields;

protected:
    // Last: the widgets go while the document and its lines stand.
    ui::forms::WidgetsFirst m_widgets{*this};
};

} // namespace stock
