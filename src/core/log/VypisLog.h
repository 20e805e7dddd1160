#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace core::log {

// The shared listing that start-up routines write their findings into; the log
// window shows it. Lines stay until the window is closed, which clears them, so a
// routine that does not show the window leaves its lines for the next one.
class VypisLog : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Appends one line; a text with line breaks becomes several lines.
    void append(const QString &line = {});

    const QStringList &lines() const { return m_lines; }
    // The lines joined by line ends, as the window's memo holds them.
    QString text() const;
    bool isEmpty() const { return m_lines.isEmpty(); }

    // What closing the window does to the listing.
    void clear();

    // Asks the window to show the listing and wait until it is closed.
    void showModal();

    // Appends the whole text as one block followed by a line end; the file is
    // created when missing. Answers false when the file cannot be written.
    bool appendToFile(const QString &path) const;

Q_SIGNALS:
    void lineAppended(const QString &line);
    void cleared();
    void showRequested();

private:
    QStringList m_lines;
};

} // namespace core::log
