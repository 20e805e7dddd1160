#include "core/services/DocumentStore.h"

#include "core/app/Prompt.h"
#include "core/services/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace core::services {

namespace {

// Suffixes the desktop would run rather than show (Windows and Unix alike).
const QStringList executableSuffixes{
    u"exe"_s,  u"com"_s, u"bat"_s, u"cmd"_s, u"msi"_s, u"msp"_s,     u"scr"_s,
    u"pif"_s,  u"cpl"_s, u"vbs"_s, u"vbe"_s, u"js"_s,  u"jse"_s,     u"wsf"_s,
    u"wsh"_s,  u"ps1"_s, u"hta"_s, u"jar"_s, u"lnk"_s, u"reg"_s,     u"sh"_s,
    u"bash"_s, u"py"_s,  u"pl"_s,  u"rb"_s,  u"run"_s, u"desktop"_s, u"appimage"_s};

} // namespace

DocumentStore::DocumentStore(QString folder, DesktopOpener &opener, Prompt &prompt)
    : m_folder(std::move(folder))
    , m_opener(opener)
    , m_prompt(prompt)
{
}

bool DocumentStore::isExecutable(const QString &path)
{
    const QFileInfo file(path);
    return executableSuffixes.contains(file.suffix(), Qt::CaseInsensitive)
        || (file.isFile() && file.isExecutable());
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

QString DocumentStore::pathOf(const QString &document) const
{
    if (QDir::isAbsolutePath(document))
        return QDir::cleanPath(document);
    const QString root = QDir::cleanPath(m_folder);
    const QString path = QDir::cleanPath(root + u'/' + document);
    return path.startsWith(root + u'/') ? path : QString();
}

bool DocumentStore::open(const QString &document)
{
    const QString path = pathOf(document.trimmed());
    if (path.isEmpty()) {
        m_prompt.warning(tr("Dokument %1 neleží ve složce dokumentů.").arg(document));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (isExecutable(path)
        && m_prompt.ask(tr("Soubor %1 je program nebo skript.\nOpravdu jej spustit?").arg(shown),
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
