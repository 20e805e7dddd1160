#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::shell {

// The frame of every handheld save that changes the shared database: the
// question, the connection and the desktop's lock, the wait sign, one remote
// transaction that commits all or rolls all back, one message of the outcome,
// and the notification step only after a commit. The queued form shows the
// wait panel and runs the body from the event loop, so the panel paints
// first; the direct form runs the body at once.
class RemoteSaveFrame : public QObject
{
    Q_OBJECT

public:
    // The body's rows; throws remote::RemoteError to roll back.
    using Body = std::function<void()>;
    // After the commit (outside the transaction).
    using After = std::function<void()>;

    RemoteSaveFrame(remote::RemoteDatabase &database, core::Prompt &prompt,
                    QObject *parent = nullptr);

    // The question (IDS_316 unless given); then true only when connected and
    // the desktop's lock is not set (its message shown then).
    bool ask(const QString &question = {});
    // Connected and not locked, without a question.
    bool mayWrite();

    // The transaction around the body: commit, or roll back and show
    // failureText + CR LF + the error (the error alone without a text).
    // True when committed.
    bool runTransaction(const Body &body, const QString &failureText);
    // The failure message runTransaction showed last.
    const QString &lastFailure() const { return m_lastFailure; }
    // A save that the server runs whole in one call: the body makes the call
    // and shows its own outcome; the frame only keeps the wait sign up.
    bool runCall(const std::function<bool()> &body);

    // Shows the wait panel with its text (after a carriage return and three
    // blanks) and queues the step on the event loop.
    void queue(const QString &waitText, std::function<void()> step);

    bool waitPanelShown() const { return m_panelShown; }
    const QString &waitPanelText() const { return m_panelText; }
    void hideWaitPanel();

Q_SIGNALS:
    // WaitPanel shown or hidden, with its text.
    void waitPanelChanged(bool shown, const QString &text);

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    bool m_panelShown = false;
    QString m_panelText;
    QString m_lastFailure;
};

} // namespace handheld::shell
