#pragma once

#include <QCoreApplication>
#include <QString>

namespace handheld::scanning {

// The outside scanner program: zbarcam run on a camera device, read until its
// first output, then ended. It gets an argument list, never a shell line.
class ZbarScanner
{
    Q_DECLARE_TR_FUNCTIONS(ZbarScanner)

public:
    struct Result
    {
        QString code;  // empty when nothing was read
        QString error; // the message to show, empty when the program ran
    };

    // The program under "ZBar/bin/" of the app's folder, else the system's.
    explicit ZbarScanner(QString appDir);

    // Camera 0 reads /dev/video0, any other /dev/video1.
    Result scan(int camera) const;

    void setReadTimeoutMs(int ms) { m_readTimeoutMs = ms; }
    void setProgram(const QString &program) { m_program = program; }
    const QString &program() const { return m_program; }

    // The code in the program's first output: the text after the first ":"
    // (symbology name, colon, data), nothing when it reports "libtbd".
    static QString codeFromOutput(const QByteArray &chunk);

private:
    QString m_bundled;
    QString m_program;
    int m_readTimeoutMs = 120000;
};

} // namespace handheld::scanning
