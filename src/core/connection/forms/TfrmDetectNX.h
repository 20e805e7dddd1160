#pragma once

#include "core/connection/ServerDetection.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace core::connection {

// The server-finding dialog: found servers and their databases, direct entry
// with a connection test, and the errors of the search. Accepted means that
// detection().NewReg... hold the choice.
class TfrmDetectNX : public QDialog
{
    Q_OBJECT

public:
    TfrmDetectNX(ServerDetection &detection, QWidget *parent = nullptr);

    // Runs the search with the hourglass cursor and fills the tree.
    void Detect();

private:
    void fillTree();
    void updateChooseButton();
    void choose();
    void test();
    const ServerDetection::Node *selectedNode(const ServerDetection::Node **server = nullptr) const;
    quint8 chosenProtocol() const;

    ServerDetection &m_detection;
    QTabWidget *m_pages;
    QTreeWidget *m_tree;
    QLineEdit *m_server;
    QLineEdit *m_database;
    QLineEdit *m_port;
    QButtonGroup *m_protocol;
    QLabel *m_state;
    QPlainTextEdit *m_errors;
    QWidget *m_errorPage;
    QPushButton *m_choose;
};

} // namespace core::connection
