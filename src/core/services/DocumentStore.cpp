#include "core/services/DocumentStore.h"

#include "core/app/Prompt.h"
#include "core/services/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace core::services {

namespace {

// Types the desktop shows rather than runs. Anything else (a program, a
// script, a help file, a shortcut, a web page, a document with macros, a
// name ending in a dot) is opened only after a question.
const QStringList documentSuffixes{u"pdf"_s, u"txt"_s,  u"csv"_s,  u"rtf"_s,  u"doc"_s, u"docx"_s,
                                   u"xls"_s, u"xlsx"_s, u"ppt"_s,  u"pptx"_s, u"odt"_s, u"ods"_s,
                                   u"odp"_s, u"jpg"_s,  u"jpeg"_s, u"png"_s,  u"gif"_s, u"bmp"_s,
                                   u"tif"_s, u"tiff"_s, u"webp"_s, u"dwg"_s,  u"dxf"_s, u"mp3"_s,
                                   u"wav"_s, u"ogg"_s,  u"mp4"_s,  u"avi"_s,  u"mov"_s, u"mkv"_s};

} // namespace

DocumentStore::DocumentStore(QString folder, DesktopOpener &opener, Prompt &prompt)
    : m_folder(std::move(folder))
    , m_opener(opener)
    , m_prompt(prompt)
{
}

bool DocumentStore::isKnownDocument(const QString &path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    return !name.endsWith(u'.') && !name.endsWith(u' ')
        && documentSuffixes.contains(file.suffix(), Qt::CaseInsensitive)
        && !(file.isFile() && file.isExecutable());
}

QString DocumentStore::freeName(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (!dir.exists(fileName))
        return fileName;
    const QFileInfo name(fileName);
    const QString base = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : u"."_s + name.suffix();
    for (int number = 2;; ++number) {
        const QString candidate = u"%1 (%2)%3"_s.arg(base).arg(number).arg(suffix);
        if (!dir.exists(candidate))
            return candidate;
    }
}

QString DocumentStore::store(const QString &sourcePath)
{
    const QFileInfo source(sourcePath);
    if (!source.isFile()) {
        m_prompt.warning(tr("Soubor %1 nebyl nalezen.").arg(QDir::toNativeSeparators(sourcePath)));
        return {};
    }
    if (!QDir().mkpath(m_folder)) {
        m_prompt.error(
            tr("Složku dokumentů %1 nelze vytvořit.").arg(QDir::toNativeSeparators(m_folder)));
        return {};
    }
    QString name = source.fileName();
    const QString target = QDir(m_folder).filePath(name);
    if (QFileInfo::exists(target)) {
        if (QFileInfo(target).canonicalFilePath() == source.canonicalFilePath())
            return name; // already the stored document
        const QString free = freeName(m_folder, name);
        const Prompt::Answer answer = m_taken == TakenName::KeepAndRename
            ? Prompt::Answer::No
            : m_prompt.ask(tr("Dokument %1 už ve složce je.\nPřepsat jej? (Ne: uložit jako %2)")
                               .arg(name, free),
                           Prompt::Buttons::YesNoCancel);
        switch (answer) {
        case Prompt::Answer::Yes:
            if (!QFile::remove(target)) {
                m_prompt.error(tr("Dokument %1 nelze přepsat.").arg(name));
                return {};
            }
            break;
        case Prompt::Answer::No: name = free; break;
        default: return {};
        }
    }
    if (!QFile::copy(sourcePath, QDir(m_folder).filePath(name))) {
        m_prompt.error(
            tr("Soubor %1 nelze zkopírovat do složky dokumentů %2.")
                .arg(QDir::toNativeSeparators(sourcePath), QDir::toNativeSeparators(m_folder)));
        return {};
    }
    return name;
}

namespace {

bool isInside(const QString &path, const QString &root)
{
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
#ifdef Q_OS_WIN
    return path.startsWith(prefix, Qt::CaseInsensitive);
#else
    return path.startsWith(prefix);
#endif
}

} // namespace

QString DocumentStore::pathOf(const QString &document) const
{
    // Rows written elsewhere (a device, another platform) may use either
    // separator; a scheme ("file:", "smb:") names no file of the folder.
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.-]+:"_s);
    QString name = document;
    name.replace(u'\\', u'/');
    QString root = m_folder.trimmed();
    root.replace(u'\\', u'/');
    if (root.isEmpty() || name.isEmpty() || scheme.match(name).hasMatch())
        return {};
    root = QDir::cleanPath(root);
    const QString path = QDir::cleanPath(QDir::isAbsolutePath(name) ? name : root + u'/' + name);
    if (!isInside(path, root))
        return {};
    // Nor may a link inside the folder lead out of it.
    const QFileInfo file(path);
    if (file.exists() && !isInside(file.canonicalFilePath(), QFileInfo(root).canonicalFilePath()))
        return {};
    return path;
}

bool DocumentStore::open(const QString &document)
{
    const QString path = pathOf(document.trimmed());
    if (path.isEmpty()) {
        m_prompt.warning(tr("Dokument %1 neleží ve složce dokumentů.").arg(document));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path)) {
        m_prompt.warning(tr("Soubor %1 nebyl nalezen.").arg(shown));
        return false;
    }
    // A folder opens in the file manager and runs nothing.
    if (!QFileInfo(path).isDir() && !isKnownDocument(path)
        && m_prompt.ask(tr("Soubor %1 není známý typ dokumentu, může to být program.\n"
                           "Opravdu jej otevřít?")
                            .arg(shown),
                        Prompt::Buttons::YesNo, Prompt::Icon::Warning)
            != Prompt::Answer::Yes)
        return false;
    switch (m_opener.openFile(path)) {
    case DesktopOpener::Result::Opened: return true;
    case DesktopOpener::Result::FileNotFound:
        m_prompt.warning(tr("Soubor %1 nebyl nalezen.").arg(shown));
        return false;
    case DesktopOpener::Result::NoAssociatedProgram:
        m_prompt.warning(tr("Pro soubor %1 není přiřazen žádný program.").arg(shown));
        return false;
    }
    return false;
}

bool DocumentStore::openLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s))
        return m_opener.openUrl(url);
    m_prompt.message(tr("Odkaz nelze otevřít:") + u"\r\n"_s + link.trimmed());
    return false;
}

} // namespace core::services
