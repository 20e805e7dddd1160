#pragma once

#include <QString>

namespace costs::invoices {

// What a long command tells the main window's progress strip while it works:
// the strip is shown for the command (ProgressShown), with the stage ("1/2")
// and the share of the stage's steps done. The default tells no one.
class CommandProgress
{
public:
    virtual ~CommandProgress() = default;
    // The progress nobody is told of.
    static CommandProgress &none();

    virtual void show() { }
    virtual void hide() { }
    virtual void stage(const QString &text) { Q_UNUSED(text); }
    // Steps done of total, from 0.
    virtual void step(qint64 done, qint64 total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

// Shows the progress for a scope and hides it however the scope ends.
class ProgressShown
{
public:
    explicit ProgressShown(CommandProgress &progress);
    ~ProgressShown();
    ProgressShown(const ProgressShown &) = delete;
    ProgressShown &operator=(const ProgressShown &) = delete;

private:
    CommandProgress &m_progress;
};

} // namespace costs::invoices
