#pragma once

#include "core/app/Prompt.h"
#include "core/connection/ConnectionSettings.h"
#include "core/connection/ServerCatalogue.h"

#include <QCoreApplication>
#include <QList>

namespace core::connection {

// The logic of the server-finding dialog: the search, the tree of found
// servers and their databases, the two ways of choosing the working database
// and the connection test. The dialog only shows it.
class ServerDetection
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDetectNX)

public:
    enum Image {
        ServerOk = 0,
        ServerFailed = 3,
        CurrentDatabase = 4,
        OtherDatabase = 5,
        ErrorText = 6
    };
    enum class Page { AutoDetect, ManualEntry, Errors };

    struct Node
    {
        QString text;
        Image image;
        quint8 protocol = 0; // server nodes only
        QList<Node> children;
    };

    ServerDetection(ServerCatalogue &catalogue, Prompt &prompt);

    // Values of the current working database, set before Detect().
    quint8 OldRegProtocol = 0;
    QString OldRegServerName;
    QString OldRegAlias;
    qint32 OldRegPort = 0;

    // The choice, valid after a successful choose...().
    quint8 NewRegProtocol = 0;
    QString NewRegServerName;
    QString NewRegAlias;
    qint32 NewRegPort = 0;

    // The port the search uses (the settings' port; 0 counts as 16000).
    void setPort(qint32 port) { m_port = port == 0 ? ConnectionSettings::defaultPort : port; }
    qint32 port() const { return m_port; }
    QString caption() const;

    void Detect();
    const QList<Node> &tree() const { return m_tree; }
    const QString &errors() const { return m_errors; }

    // Whether "Vybrat" may be pressed: always on the direct-entry page, else
    // only while a database node is selected.
    static bool canChoose(Page page, const Node *selected);

    // Choosing a database node of the tree; true when the choice was made.
    bool chooseFromTree(const Node *server, const Node *database);
    // Choosing by direct entry; true when the database was found on the server.
    bool chooseDirect(const QString &server, const QString &database, const QString &portText,
                      quint8 protocol);
    // The connection test of the direct-entry page: the state text to show.
    QString testConnection(const QString &server, const QString &database, const QString &portText,
                           quint8 protocol);

    void applyChoice(ConnectionSettings &settings) const;

private:
    std::optional<int> checkedPort(const QString &portText);
    void addError(const QString &text);
    void searchProtocol(quint8 protocol);

    ServerCatalogue &m_catalogue;
    Prompt &m_prompt;
    qint32 m_port = ConnectionSettings::defaultPort;
    QList<Node> m_tree;
    QString m_errors;
};

} // namespace core::connection
