/*
 * Guards writes to the remote database. The caller first passes ask or mayWrite, then hands its
 * body to runTransaction or runCall, which take the wait panel down once the body has ended.
 * Neither run repeats the connection and lock checks, so that order is the caller's duty. queue
 * raises the panel and defers a step, in which such a run can follow.
 */
#include "handheld/shell/RemoteSaveFrame.h"

#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/RemoteConnector.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace handheld::shell {

RemoteSaveFrame::RemoteSaveFrame(remote::RemoteDatabase &database, core::Prompt &prompt,
                                 QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_prompt(prompt)
{
}

bool RemoteSaveFrame::ask(const QString &question)
{
    if (!m_prompt.confirm(question.isEmpty() ? HandheldTexts::text(HandheldTexts::OpravduUlozit)
                                             : question))
        return false;
    return mayWrite();
}

bool RemoteSaveFrame::mayWrite()
{
    // Not connected: the answer has no effect and shows nothing.
    return m_database.isConnected() && !RemoteConnector(m_database, m_prompt).lockIsSet();
}

bool RemoteSaveFrame::runTransaction(const Body &body, const QString &failureText)
{
    try {
        // begin and commit stand inside the try with the body, so a RemoteError from a failed
        // commit also leads to the rollback and the message.
        m_database.begin();
        body();
        m_database.commit();
    } catch (const remote::RemoteError &error) {
        try {
            m_database.rollback();
        } catch (const remote::RemoteError &) {
            // The server ended the transaction with the failed statement.
        }
        // Hidden before the prompt, so the wait sign is not still up beside the error.
        hideWaitPanel();
        m_lastFailure = HandheldTexts::saveError(error.text());
        if (!failureText.isEmpty())
            m_lastFailure = failureText + u"\r\n"_s + m_lastFailure;
        m_prompt.error(m_lastFailure);
        return false;
    }
    hideWaitPanel();
    return true;
}

bool RemoteSaveFrame::runCall(const std::function<bool()> &body)
{
    const bool done = body();
    hideWaitPanel();
    return done;
}

void RemoteSaveFrame::queue(const QString &waitText, std::function<void()> step)
{
    m_panelText = u"\r   "_s + waitText;
    m_panelShown = true;
    Q_EMIT waitPanelChanged(true, m_panelText);
    // Runs after the answer's handler has returned, so the panel paints first.
    QTimer::singleShot(0, this, std::move(step));
}

void RemoteSaveFrame::hideWaitPanel()
{
    // A run that was never queued has no panel up and must not emit a hide signal.
    if (!m_panelShown)
        return;
    m_panelShown = false;
    Q_EMIT waitPanelChanged(false, m_panelText);
}

} // namespace handheld::shell
