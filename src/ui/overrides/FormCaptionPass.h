#pragma once

#include "ui/overrides/ControlKind.h"
#include "ui/overrides/FormOverrideRows.h"

#include <QCoreApplication>

class QWidget;

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace ui::overrides {

// The one place where the override rows of table `FormEditor` meet a live
// form. One pass over the form's named controls in creation order makes the
// rows that are missing, applies (apply mode) or stores (save mode) places,
// parents and anchors, and applies captions, colours, fonts and visibility.
class FormCaptionPass
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    FormCaptionPass(core::db::Connection &connection, core::Prompt &prompt);

    // vName: the form's name as stored in `Form`; vOnCreate: apply mode. An
    // error ends the pass after two messages; rows stored before it stay.
    void SetFormCaptionName(QWidget *form, const QString &vName, bool vOnCreate, int lang);

    // The form's controls in the order the pass meets them.
    static QList<QWidget *> controls(QWidget *form);
    // The name of the control's container as rows store it.
    static QString parentName(const QWidget *control);
    // The control's caption: its text or its tab's text.
    static QString captionOf(const QWidget *control);

private:
    void rowStep(QWidget *control, const ControlKind &kind, int index);
    OverrideRow newRow(QWidget *control, const ControlKind &kind, int index) const;
    void position(QWidget *control, const OverrideRow &row);
    void look(QWidget *control, const ControlKind &kind, const OverrideRow &row);
    void reparent(QWidget *control, const OverrideRow &row, bool onlyWhenMoved);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    FormOverrideRows m_rows;
    QWidget *m_form = nullptr;
    QString m_name;
    bool m_onCreate = true;
    int m_lang = 1;
    QString m_pageControl;
};

} // namespace ui::overrides
