#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QMenu;

namespace ui::forms {
class FieldEditor;
}

namespace failures {

class TfrmHlaseni;

// The register's repairs of stored reports: on the list's pop-up the machine
// changed afterwards and, for administrators behind the service gate,
// "Delete", "Kontrolní procedura", the short texts' line breaks and the
// machine data filled in again; on the pop-up of the "Detail" description
// the author's corrections of an open report's texts. The rules live in
// failures::takeover; this class binds them to the menus.
class ReportServiceMenu : public QObject
{
    Q_OBJECT

public:
    explicit ReportServiceMenu(TfrmHlaseni &form);

    void Zptnzmnit1Click();
    void DeleteHlasClick();
    void KontrolProcClick();
    void OdstranitWhiteSpaceszeZkratkyhlen1Click();
    void Zptnnaplnnuloenchdajostroji1Click();
    // "Refresh 'JeDok'": the documents flag of the reports again.
    void RefreshJeDokClick();
    // The corrections of the description (DBMemo6) and the short text (DBEdit16).
    void Opravatextuhlenpouzetenkdozapsalanavyzenhlen1Click();
    void Opravazkratkyhlenpouzetenkdozapsaludosudnevyzenchhlen1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    void buildCorrections();
    bool administrator() const;
    bool correct(ui::forms::FieldEditor *editor);
    // Leaving a corrected editor: its edit posted, the editor as the rights have it.
    void corrected(ui::forms::FieldEditor *editor);
    void withProgress(const std::function<void(const std::function<void(int)> &)> &work);

    TfrmHlaseni &m_form;
    QMenu *m_menu = nullptr;
    QPointer<ui::forms::FieldEditor> m_text;
    QPointer<ui::forms::FieldEditor> m_short;
    QPointer<ui::forms::FieldEditor> m_correcting;
    bool m_wasEnabled = false;
};

} // namespace failures
