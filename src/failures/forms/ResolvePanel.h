#pragma once

#include "failures/entry/ReportEntryMarks.h"
#include "failures/forms/ReportCodeRow.h"
#include "failures/resolve/ResolveChecks.h"
#include "failures/resolve/ResolveInstallations.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QRadioButton;

namespace ui::forms {
class FieldEditor;
}

namespace failures {

class TfrmHlaseni;

// How a screen opens the resolve panel ("Vyřídit" on the register, or a
// screen outside it that resolves the report it worked on).
struct ResolveCall
{
    // VyrizeniZvenku: a screen outside the register opened the panel.
    bool VyrizeniZvenku = false;
    // A line the note starts with.
    QString memo;
    // The save asks no confirmation (the caller asked already).
    bool confirmed = false;
};

// The register's tab "Vyřízení": "Vyřídit" opens it on the current report
// (or resolves the ticked reports in bulk), "Uložit" checks and stores the
// resolution or postponement and sets off its notifications and follow-ups,
// "Zrušit zápis" leaves it. The rules live in failures::resolve; this class
// binds them to the tab's edits and pickers.
class ResolvePanel : public QObject
{
    Q_OBJECT

public:
    explicit ResolvePanel(TfrmHlaseni &form);
    ~ResolvePanel() override;

    void btnVyriditClick(const ResolveCall &call = {});
    // "Uložit".
    void LMDButton4Click();
    // "Zrušit zápis" (fromMainWindow: asks nothing).
    void LMDButton5Click(bool fromMainWindow = false);
    bool isOpen() const { return m_open; }
    // The pop-up of "Vyřídit": preparing the tick selection, the bulk resolve.
    void PopupMenuVyriditPopup();
    void HromadneVyrizeniHlaseni2Click();
    void HromadneVyrizeniHlaseni1Click();
    QMenu *PopupMenuVyridit() const { return m_menu; }
    bool HromadneVyrizeni() const { return m_bulk; }

    // The outcome chosen on the panel.
    void setOutcome(resolve::Outcome outcome);
    resolve::Outcome outcome() const;
    QPlainTextEdit *Memo2() const;
    ui::forms::FieldEditor *editorOf(const QString &field) const;
    entry::ReportEntryMarks &marks() { return m_marks; }
    // The automatic print of a postponed report (ReportPrints::printOn unless replaced).
    void setPrinter(std::function<bool(const QString &)> printer)
    {
        m_printer = std::move(printer);
    }

    // When the panel closes after a save or cancel, the register closes too.
    bool ZavritPoVyrizeni = false;

private:
    // The tab's widgets, made when it first shows (or is first asked for).
    void buildPage(QWidget &on);
    void wireResolveButton();
    void listMode();
    bool bulkAllowed() const;
    bool installation(const QStringList &codes) const;
    void pickType();

    TfrmHlaseni &m_form;
    resolve::ResolveInstallations m_installations;
    entry::ReportEntryMarks m_marks;
    ReportCodeRows m_rows{m_form, m_marks};
    QPlainTextEdit *m_memo = nullptr;
    QRadioButton *m_resolved = nullptr;
    QRadioButton *m_postponed = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_prepare = nullptr;
    QAction *m_bulkItem = nullptr;
    std::function<bool(const QString &)> m_printer;
    ResolveCall m_call;
    bool m_open = false;
    bool m_bulk = false;
};

} // namespace failures
