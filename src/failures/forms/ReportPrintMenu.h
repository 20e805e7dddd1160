#pragma once

#include <QObject>

class QMenu;
class QToolButton;
class QWidget;

namespace failures {

class TfrmHlaseni;

// The register's "Tisk" (btnTisk, menu PopupMenuTisk): the current report
// (or each ticked one), the list as it is filtered and the current report
// with its costs, each with its own layout's designer and the way back to
// the built-in one, through the program's print services; and the list's
// exports, as it shows or with every field.
class ReportPrintMenu : public QObject
{
    Q_OBJECT

public:
    ReportPrintMenu(TfrmHlaseni &form, QWidget *bar);

    QToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }

private:
    TfrmHlaseni &m_form;
    QToolButton *m_button = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace failures
