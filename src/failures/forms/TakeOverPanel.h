#pragma once

#include "failures/entry/ReportEntryMarks.h"
#include "failures/forms/ReportCodeRow.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QGroupBox;
class QPlainTextEdit;

namespace ui::forms {
class FieldEditor;
}

namespace failures {

class TfrmHlaseni;

// The register's tab "Převzetí": "Převzít" opens it on the current resolved
// report (or takes the ticked reports over in bulk), "Uložit" checks and
// stores the take-over and sends its mail, "Zrušit zápis" leaves it. The
// rules live in failures::takeover; this class binds them to the tab.
class TakeOverPanel : public QObject
{
    Q_OBJECT

public:
    explicit TakeOverPanel(TfrmHlaseni &form);
    ~TakeOverPanel() override;

    void btnPrevzitClick();
    // "Uložit".
    void LMDButton8Click();
    // "Zrušit zápis" (fromMainWindow: asks nothing).
    void LMDButton9Click(bool fromMainWindow = false);
    // "Hromadné převzetí hlášení": the list's rows ticked by check boxes.
    void Hromadnpevzethlen2Click();
    // The bulk take-over of the ticked rows.
    void Hromadnpevzethlen1Click();
    bool isOpen() const { return m_open; }
    // The list's pop-up items that step the current report back
    // (ZpetPrevzateNaVyrizeneClick, ZpetVyrizeneNaOdsunuteClick,
    // ZpetOdsunuteNaNoveClick).
    void revert(int step);
    // "Změna údaje "Vyřešit do"".
    void ZmenaVyresitDoClick();

    // The tab's parts: the tab is built first when it has not shown yet.
    QPlainTextEdit *comment() const;
    ui::forms::FieldEditor *editorOf(const QString &field) const;

private:
    // The tab's widgets, built when it first shows (most openings never
    // take a report over); the register's buttons and menus at once.
    void buildPage(QWidget &page);
    void buildReverts();
    bool mayTakeOver() const;
    void listMode();
    bool startedFromMachineCard(int porHlas) const;

    TfrmHlaseni &m_form;
    entry::ReportEntryMarks m_marks;
    ReportCodeRows m_rows{m_form, m_marks};
    QGroupBox *m_reportBox = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPlainTextEdit *m_comment = nullptr;
    bool m_open = false;
};

} // namespace failures
