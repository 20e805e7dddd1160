/*
 * Gets one code by running zbarcam as a child process. The constructor settles which program to
 * use; scan() starts it on a video device, waits for its first output, ends it and cuts the code
 * out of that output. The call blocks the calling thread meanwhile, by default for up to two
 * minutes.
 */
#include "handheld/scanning/ZbarScanner.h"

#include "handheld/scanning/ScanText.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace handheld::scanning {

namespace {

// How long an ended scanner may take to close before it is killed.
constexpr int closeWaitMs = 3000;
// The program reports one code per line; its first chunk is read.
constexpr qint64 chunkSize = 255;

} // namespace

ZbarScanner::ZbarScanner(QString appDir)
    : m_bundled(QDir(appDir).filePath(u"ZBar/bin/zbarcam"_s))
{
    m_program = m_bundled;
    // With neither program present the bundled path stays, and scan() names it in its message.
    if (!QFileInfo::exists(m_program)) {
        const QString system = QStandardPaths::findExecutable(u"zbarcam"_s);
        if (!system.isEmpty())
            m_program = system;
    }
}

ZbarScanner::Result ZbarScanner::scan(int camera) const
{
    if (!QFileInfo(m_program).isExecutable())
        return {{}, tr("Nenalezen soubor ") + QDir::toNativeSeparators(m_program)};

    QProcess process;
    // Error output is merged in, so it lands in the same chunk that is searched for "libtbd".
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(m_program, {camera == 0 ? u"/dev/video0"_s : u"/dev/video1"_s});
    QByteArray chunk;
    // A failed start or a timeout leaves the chunk empty, which ends as an empty code without an
    // error.
    if (process.waitForStarted() && process.waitForReadyRead(m_readTimeoutMs))
        chunk = process.read(chunkSize);
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(closeWaitMs)) {
            process.kill();
            process.waitForFinished(closeWaitMs);
        }
    }
    return {ScanText::firstLine(codeFromOutput(chunk)), {}};
}

QString ZbarScanner::codeFromOutput(const QByteArray &chunk)
{
    const qsizetype nul = chunk.indexOf('\0');
    const QString text = QString::fromLatin1(nul < 0 ? chunk : chunk.left(nul));
    if (text.contains(u"libtbd"_s))
        return {};
    const qsizetype colon = text.indexOf(u':');
    // Only the first colon counts: "QR-Code:A:B" gives "A:B".
    return colon < 0 ? text : text.mid(colon + 1);
}

} // namespace handheld::scanning
