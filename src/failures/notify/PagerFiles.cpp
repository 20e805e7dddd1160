/*
 * Writes a text file with one line per matching pager and hands it over to the folder that is
 * watched. The public methods choose the file name, the word and the journal text; run repeats the
 * attempt until lines were written or the user declines. Each attempt in write truncates the
 * prepared file, asks the shared walk for the pagers, notes each line in the report's journal and
 * then publishes the file.
 */
#include "failures/notify/PagerFiles.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/text/CodePage1250.h"
#include "failures/notify/RecipientWalk.h"
#include "failures/notify/ReportJournal.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace failures::notify {

namespace {

const QString lfcr = u"\n\r"_s;

// The watched folder sees the file only complete: written aside under a
// temporary name, then renamed over the old one.
QString publish(const QString &prepared, const QString &target)
{
    // Returns an empty text on success, otherwise the error. Leaving before commit discards the
    // temporary file, so the old target stays as it was.
    QFile source(prepared);
    QSaveFile copy(target);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    if (!copy.open(QIODevice::WriteOnly) || copy.write(source.readAll()) < 0 || !copy.commit())
        return copy.errorString();
    return {};
}

} // namespace

PagerFiles::PagerFiles(core::db::Connection &connection, core::Prompt &prompt,
                       core::data::Dataset &report, RecipientWalk &walk)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_report(report)
    , m_walk(walk)
{
}

QString PagerFiles::body() const
{
    const QString skp = m_report[u"SKPlookUp"_s].asString();
    const QString type = m_report[u"TypHlas"_s].asString().left(3);
    const QString abbreviation = m_report[u"ZkratkaHlas"_s].asString();
    const QString module = m_report[u"KodModul"_s].asString();
    // A code as long as the room leaves no abbreviation at all.
    const auto rest = [&](int room) {
        // The test is needed because left with a negative length returns the whole text. A code of
        // 10 characters in a room of 26 leaves 16 for the abbreviation.
        return skp.size() >= room ? QString() : abbreviation.left(room - skp.size());
    };
    // A module takes up to six characters, so the room shrinks from 26 to 20. Type "Mechan." with
    // code "1234" gives "(Mec)1234-" and up to 22 characters; with module "LINKA01" it gives
    // "(Mec)1234(LINKA0)" and up to 16.
    QString text = module.isEmpty()
        ? QString(u"("_s + type + u')' + skp + u'-' + rest(26))
        : QString(u"("_s + type + u')' + skp + u'(' + module.left(6) + u')' + rest(20));
    // The semicolon separates the fields of a line, so one inside the message would shift them.
    return text.replace(u';', u' ');
}

PagerFiles::Result PagerFiles::write(const QString &fileName, const QString &word,
                                     const QString &journalText)
{
    const QString root = core::schema::ParamRow(m_connection).value(u"PathPager"_s).toString();
    const QString preFolder = root + u"/Pre/"_s;
    // A blank root is tested first, since the folder would otherwise be "/Pre/" at the top of the
    // file system. There is no return here; the test below ends the attempt.
    if (root.trimmed().isEmpty() || !QDir().mkpath(preFolder))
        m_prompt.message(u"Cannot create directory"_s + preFolder, core::Prompt::Icon::Warning);
    QFile prepared(preFolder + fileName);
    if (root.trimmed().isEmpty() || !prepared.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // "Not found" is said only when opening failed and the folder is missing. With a blank
        // root no opening was tried, so the text is "cannot be opened".
        const QString text = prepared.error() == QFileDevice::OpenError && !QDir(preFolder).exists()
            ? tr("Soubor ", "IDS_102") + fileName + tr(" nenalezen!", "IDS_103")
            : tr("Soubor ", "IDS_102") + fileName + tr(" nelze otevřít!", "IDS_105");
        m_prompt.message(text, core::Prompt::Icon::Warning);
        return Result::IoError;
    }
    const QString body = this->body();
    int written = 0;
    int unwritten = 0;
    QString ioError;
    try {
        // The empty event takes rules of every event. A finished line looks like
        // "12;Nahlasena;(Mec)1234-Motor;".
        for (const NotificationRecipient &pager : m_walk.run({}, RecipientWalk::Order::ByRule)) {
            const QString line = pager.CisPager + u';' + word + u';' + body + u';';
            if (prepared.write(core::text::encodeCp1250(QString(line + u'\n'), &unwritten)) < 0) {
                ioError = prepared.errorString();
                break;
            }
            // Appended after the write succeeded, so the journal does not name a pager whose line
            // was refused.
            ReportJournal(m_report).append(lfcr + journalText + pager.CisPager + u" (\""_s + line
                                           + u"\")"_s);
            ++written;
        }
    } catch (...) {
        // What was written so far still reaches the watched folder.
        prepared.close();
        publish(prepared.fileName(), root + u'/' + fileName);
        throw;
    }
    // Closing flushes the buffer; publish opens the file anew by its name and would otherwise miss
    // the last lines.
    prepared.close();
    // The report's journal says what the pagers' file could not carry as typed.
    if (unwritten > 0)
        ReportJournal(m_report).append(lfcr + core::text::cp1250UnwrittenNotice(unwritten));
    // Publishing runs even after a failed line, so the lines before it are delivered. The earlier
    // error is kept, as it is the cause.
    if (const QString failed = publish(prepared.fileName(), root + u'/' + fileName);
        ioError.isEmpty())
        ioError = failed;
    if (!ioError.isEmpty()) {
        m_prompt.message(u"I/O file error: "_s + ioError, core::Prompt::Icon::Warning);
        return Result::IoError;
    }
    // An empty file has been published too by now; the result only tells run what to say.
    return written > 0 ? Result::Written : Result::Empty;
}

void PagerFiles::run(const QString &fileName, const QString &word, const QString &journalText)
{
    // An I/O error was already shown by write, so only the question follows it. Another round
    // reads the rules afresh, so a filter corrected in the meantime takes effect.
    for (;;) {
        const Result result = write(fileName, word, journalText);
        if (result == Result::Written)
            return;
        if (result == Result::Empty) {
            m_prompt.message(tr("Nulová zpráva na Pagery. Soubor je prázdný!!!", "IDS_94"));
            m_prompt.message(tr("Všechny filtry nulové!!!", "IDS_95"));
        }
        if (!m_prompt.confirm(tr("Zkusit poslat znovu?", "IDS_96")))
            return;
    }
}

void PagerFiles::ZapisPagerSoubor()
{
    const bool settled = m_report[u"Odsunuto"_s].asBool() || m_report[u"Vyrizeno"_s].asBool();
    run(m_report[u"PorHlas"_s].asString() + u".txt"_s, settled ? u"Prevzata"_s : u"Nahlasena"_s,
        tr("Posláno na Pager č. : ", "IDS_124"));
}

void PagerFiles::ZapisPagerSouborZmena(const QString &word, int number)
{
    const QString journal =
        (word == u"Prevzata"_s
             ? tr("Posláno na Pager č. (Změna na \"Prevzata\" Typu hlášení ", "IDS_91")
             : tr("Posláno na Pager č. (Změna na \"Nahlasena\" Typu hlášení ", "IDS_89"))
        + m_report[u"TypHlas"_s].asString() + u") : "_s;
    // The suffix keeps the files of one report apart; under the same name a later file would
    // replace an earlier one.
    const QString number_ = number == 0 ? QString() : u"_"_s + QString::number(number);
    run(m_report[u"PorHlas"_s].asString() + number_ + u".txt"_s, word, journal);
}

} // namespace failures::notify
