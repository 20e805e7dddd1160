#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace ui::filters {
class FilterDialog;
}

namespace ui::forms {

// The filter dialog "Filtr": the user page (conditions field by field and
// their readable text), the advanced page (a typed filter, insert buttons,
// the table's fields), the "COMBI" page of the plan, and the stored-filter
// buttons. Every action goes to the dialog's logic; the form shows its state.
class TFilterDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TFilterDlg(filters::FilterDialog &dialog, QWidget *parent = nullptr);

    // Before each modal show: caption, field lists, the option boxes of the
    // page last left, the user page, the condition entry reset, the "COMBI"
    // page only for the plan.
    void prepareToShow();

    // For the widget tests.
    QTabWidget *pages() const { return m_pages; }
    QComboBox *fieldChoice() const { return m_field; }
    QComboBox *operatorChoice() const { return m_operator; }
    QLineEdit *valueEdit() const { return m_value; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *applyButton() const { return m_apply; }
    QToolButton *saveButton() const { return m_save; }
    QToolButton *openButton() const { return m_open; }
    QTextEdit *readableText() const { return m_readable; }
    QPlainTextEdit *advancedMemo() const { return m_memo; }
    QListWidget *advancedFields() const { return m_fieldList; }
    // 0 plan, 1 machines, 2 maintenance kinds.
    QCheckBox *combiTick(int part) const { return m_combiTicks[part]; }
    QToolButton *combiPick(int part) const { return m_combiPicks[part]; }
    QPlainTextEdit *combiMemo(int part) const { return m_combiMemos[part]; }

private:
    QWidget *buildUserPage();
    QWidget *buildAdvancedPage();
    QWidget *buildCombiPage();
    void refresh();
    void drawReadable();
    void resetEntry();
    void applyClicked();
    void pageChanged(int index);
    void pickCombi(int slot);

    filters::FilterDialog &m_dialog;
    bool m_refreshing = false;
    QTabWidget *m_pages = nullptr;
    // user page
    QTextEdit *m_readable = nullptr;
    QCheckBox *m_userCase = nullptr;
    QCheckBox *m_userWhole = nullptr;
    QPushButton *m_userClear = nullptr;
    QRadioButton *m_and = nullptr;
    QRadioButton *m_or = nullptr;
    QComboBox *m_field = nullptr;
    QComboBox *m_operator = nullptr;
    QLineEdit *m_value = nullptr;
    QPushButton *m_add = nullptr;
    // advanced page
    QPlainTextEdit *m_memo = nullptr;
    QCheckBox *m_advCase = nullptr;
    QCheckBox *m_advWhole = nullptr;
    QCheckBox *m_sql = nullptr;
    QPushButton *m_advClear = nullptr;
    QListWidget *m_fieldList = nullptr;
    // COMBI page
    QCheckBox *m_combiTicks[3] = {};
    QLineEdit *m_combiNumbers[3] = {};
    QToolButton *m_combiPicks[3] = {};
    QPlainTextEdit *m_combiMemos[3] = {};
    QLabel *m_combiAnd = nullptr;
    // bottom bar
    QToolButton *m_save = nullptr;
    QToolButton *m_open = nullptr;
    QPushButton *m_apply = nullptr;
};

} // namespace ui::forms
