#pragma once

#include "handheld/maintenance/forms/ListNavigator.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace handheld::maintenance {

// TabNevyrHlas: the pending reports with the filter list, the report's text
// or documents, the actions OPRAVA and ODSUNOUT (or "VYBRAT" while the
// repair picks a report), the find, the navigator and the postponement panel.
class NevyrHlasPage : public QWidget
{
    Q_OBJECT

public:
    explicit NevyrHlasPage(QWidget *parent = nullptr);

    QComboBox *ComboBoxNevyrHlas() const { return m_filter; }
    QTableView *GridNevyrHlas() const { return m_grid; }
    QPlainTextEdit *ePopisNevyrHlas() const { return m_popis; }
    QTableView *GridDokumentyHlas() const { return m_documents; }
    QPushButton *Label11() const { return m_showText; }
    QPushButton *Label70() const { return m_showDocuments; }
    QPushButton *btnPlayVoiceHlas() const { return m_playVoice; }
    QWidget *Panel4() const { return m_actions; }
    QPushButton *btnVyridit() const { return m_repair; }
    QPushButton *btnOdsunout() const { return m_postpone; }
    QPushButton *btnVyberHlas() const { return m_pick; }
    ListNavigator *BindNavigatorNevyrHlas() const { return m_navigator; }
    QLineEdit *eFindNevyrHlas() const { return m_find; }
    QPushButton *btnFindNevyrHlas() const { return m_findButton; }
    QMenu *ComboBoxFindNevyrHlas() const { return m_directions; }

    // The postponement panel.
    QFrame *PanelOdsunuti() const { return m_panel; }
    QLabel *LabelTypRes() const { return m_typResLabel; }
    QComboBox *eTypRes() const { return m_typRes; }
    QLabel *LabelMemoOdsunuti() const { return m_noteLabel; }
    QPlainTextEdit *eMemoOdsunuti() const { return m_note; }
    QPushButton *btnFotoOdsun() const { return m_photoButton; }
    QLabel *CameraImageOdsun() const { return m_photo; }
    QPushButton *btnDelFotoOdsun() const { return m_deletePhoto; }
    QPushButton *Button3() const { return m_close; }
    QPushButton *Button6() const { return m_ok; }

    // The panel open: the list behind it takes no touches.
    void showPanel(bool shown);
    // Pick mode: "VYBRAT" instead of the actions, the filter list inert.
    void setPicking(bool picking);
    // The text or the documents under the list.
    void showDocuments(bool shown);
    // A label red (missing) or black.
    static void markMissing(QLabel *label, bool missing);

Q_SIGNALS:
    void keyboardRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_filter;
    QTableView *m_grid;
    QPlainTextEdit *m_popis;
    QTableView *m_documents;
    QPushButton *m_showText;
    QPushButton *m_showDocuments;
    QPushButton *m_playVoice;
    QWidget *m_actions;
    QPushButton *m_repair;
    QPushButton *m_postpone;
    QPushButton *m_pick;
    ListNavigator *m_navigator;
    QLineEdit *m_find;
    QPushButton *m_findButton;
    QMenu *m_directions;
    QFrame *m_panel;
    QLabel *m_typResLabel;
    QComboBox *m_typRes;
    QLabel *m_noteLabel;
    QPlainTextEdit *m_note;
    QPushButton *m_photoButton;
    QLabel *m_photo;
    QPushButton *m_deletePhoto;
    QPushButton *m_close;
    QPushButton *m_ok;
};

} // namespace handheld::maintenance
