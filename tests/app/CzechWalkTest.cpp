#include "ScreenFixture.h"

#include "core/modules/TDM.h"
#include "stock/labels/DbaseTable.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/grid/GridColumns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;

// What the English translation says of the program's texts: the texts left
// the same in both languages, and the English ones that stand for Czech.
struct TranslationFile
{
    QSet<QString> same;
    QSet<QString> sources;
    QSet<QString> english;

    explicit TranslationFile(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        static const QRegularExpression message(
            u"<message[^>]*>.*?<source>(.*?)</source>.*?<translation[^>]*>(.*?)</translation>"_s,
            QRegularExpression::DotMatchesEverythingOption);
        for (auto it = message.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            const QString source = unescaped(found.captured(1));
            const QString translation = unescaped(found.captured(2));
            sources.insert(source);
            if (translation == source)
                same.insert(source);
            else
                english.insert(translation);
        }
        EXPECT_GT(sources.size(), 1000);
    }

    static QString unescaped(QString text)
    {
        return text.replace(u"&lt;"_s, u"<"_s)
            .replace(u"&gt;"_s, u">"_s)
            .replace(u"&quot;"_s, u"\""_s)
            .replace(u"&apos;"_s, u"'"_s)
            .replace(u"&amp;"_s, u"&"_s);
    }
};

// A field's own name shown as its title ("TypOpr1v2", "JePropad", "EWO?"):
// one word with a capital or a digit inside it.
bool isFieldName(const QString &text)
{
    static const QRegularExpression name(u"^[A-Za-z][a-z0-9]*[A-Z0-9][A-Za-z0-9]*\\??$"_s);
    return name.match(text).hasMatch();
}

// Names, codes and abbreviations a Czech window shows as they are.
const QSet<QString> &sameInCzech()
{
    static const QSet<QString> texts{
        u"OK"_s,
        u"Server"_s,
        u"Port"_s,
        u"LDAP"_s,
        u"SSL"_s,
        u"MTBF"_s,
        // The order list's template mark, the menu item named as its field.
        u"JeVzor"_s,
        // The worker rows' footer recount, the grid's command under its name.
        u"CalculateTotals"_s,
        // The alarm database's state column, a Czech word as well.
        u"Status"_s,
        // The SQL editor's own English label, also the English of "Výsledek".
        u"Result"_s,
        // The repair-type statistics items, named as the classifications.
        u"Typ1"_s,
        u"Typ2"_s,
        u"Typ3"_s,
        u"Typ4"_s,
        u"Typ5"_s,
        u"Typ6"_s,
        // A colour setting's word for the text colour, Czech as well.
        u"Font"_s,
        // The report's safety field, captioned so in both.
        u"Safety"_s,
        // The jobs archive's row lists, titled by the tables' own fields.
        u"Material"_s,
        // The closing files' items, named so in both.
        u"Advanced data export"_s,
        u"Empty PrevodPrij, PrevodVyd"_s,
        u"Export SkladStavUcoAll"_s,
        u"Main"_s,     // the first tab of the available-time dialog
        u"standard"_s, // the standard layout of the detailed maintenance list
        // The ERP dialogs' own field names and the SAP logon's fixed labels.
        u"ABRA_ID"_s,
        u"Parent_ID"_s,
        u"ABRAparent_ID"_s,
        u"Level"_s,
        u"LOG ON  info"_s,
        u"System"_s,
        u"Client"_s,
        u"Smena"_s, // a field name among the reaction-time grid's field names
        // The DBF imports show the file's own field names.
        u"Foto"_s,
        u"Diagnostika"_s,
        // The ERP links' own words: the catalogue's "refresh" and the SAP
        // logon's "Language".
        u"refresh"_s,
        u"Language"_s,
        // The SQL editor's and the table editor's fixed English texts.
        u"SQL editor"_s,
        u"Load"_s,
        u"Save"_s,
        u"%"_s, // the share column of the PM/CM/CI charts
        // One-letter buttons: the archive's sum and the short repair's
        // take-from-stock.
        u"S"_s,
        // The chart popup's items of the chart screens, named so in both.
        u"Title Font"_s,
        u"Label Font"_s,
        u"Target line (OK Up)"_s,
        u"Target line (OK Down)"_s,
        // The scheme editor's items named so in both.
        u"Merge..."_s,
        u"Metafile..."_s,
        u"Edit Mode"_s,
        u"Add Point"_s,
        u"Remove Point"_s,
        u"Grow (25%)"_s,
        u"Shrink (25%)"_s,
        u"Rotate Right"_s,
        u"Rotate Left"_s,
        u"Reverse Direction"_s,
        // The synchronisation window's connection labels and history button,
        // named so in both.
        u"Database"_s,
        u"User"_s,
        u"Password"_s,
        u"Clear"_s,
        u"Solvane"_s, // the installation the menu item is for
        u"Max"_s,     // the batch header's last date, beside "DatumMin"
        u"-"_s,
        u"SMS"_s,
        u"SMS?"_s,
        u"E-mail"_s,
        u"e-mail"_s,
        u"web"_s,
        u"Fax"_s,
        u"Logo"_s,
        u"Detail"_s,
        u"Ext"_s,
        u"Diag."_s,
        u"Diag"_s,
        u"Partner"_s,
        u"Text"_s,
        u"Program"_s,
        u"Auto"_s,
        u"Start"_s,
        u"FIFO"_s,
        u"SAP"_s,
        u"P.O.Box"_s,
        u"Excel"_s,
        u"Export"_s,
        u"Export - Excel"_s,
        u"Refresh 'JeDok'"_s,     // names the flag it refreshes
        u"Export Barcode1.dbf"_s, // names the file
        u"Dornfeld"_s,            // the installation the tool-shop menu is for
        u"ImpTerminal"_s,         // the terminal events' print, named as its report
        u"Import"_s,
        u"Import xls"_s,
        u"+DG"_s,
        u"2"_s,
        u"3"_s,
        u"BUN?"_s,
        u"Pager?"_s,
        u"UNNS?"_s,
        u"Procedure"_s,
        u"MTBF II"_s,
        u"SUM 1"_s, // the register's two sums of the workers' hours
        u"SUM 2"_s,
        u"Mater."_s, // the register's material sum
        u"Import XLSX"_s,
        u"Copy to clipboard"_s, // the order rows' menu item, so named on the order form
        u"Bitmap..."_s,
        u"PDF..."_s,
        u"Transparent"_s,
        u"Fix."_s,
        u"min"_s,
        u"X"_s,
        u"@"_s,
        u"Prefix"_s,
        u"RFID"_s,
        u"EWO"_s,
        u"EWO?"_s,
        u"EWO NOK"_s,
        u"STOP?"_s,
        u"STOP"_s,
        u"Mail"_s,
        u"Pager"_s,
        u"Format"_s,
        u"Test"_s,
        u"IP"_s,
        u"URI"_s,
        u"BENCHMARK"_s,
        u"Por"_s,
        u"Odchylka"_s,
        u"MUZ"_s,
        u"Upgrade.log"_s,
        u"Sort"_s,
        u"Handova"_s,
        u"FormEditor"_s,
        u"copy"_s,
        u"Team"_s,
        u"www"_s,
        u"export"_s,
        u"text"_s,
        u"Tolerance"_s,
        u"Preference"_s,
        u"Txt"_s,
        u"Mail 1"_s,
        u"Mail 2"_s,
        u"Mail text"_s,
        u"Refresh"_s,
        u"Min"_s,
        u"Budget"_s,
        u"Budget :"_s,
        u"Interval"_s,
        u"Delete"_s,
        u"Clear FilterBar"_s,
        u"Sum (ImplHodin, ImplMinut)"_s,
        u"Export Tamrel"_s,
        u"SkladStavUco FIFO"_s,
        u"SkladStavUcoH/SkladStavUco"_s,
        u"Panel+"_s, // the machine card's extra panel
        u"Team …"_s,
        u"ok"_s,
        // Settings named after the features they switch.
        u"Win TrayIcon"_s,
        u"No NxFeatures"_s,
        // Columns of the invoice import file, named as the file names them.
        u"Firma"_s,
        u"Ozn"_s,
    };
    return texts;
}

// The texts a user reads on a screen: its caption, labels, buttons, group
// titles, tabs, column titles and the entries of its menus (popups too).
QStringList visibleTexts(QWidget &screen)
{
    QStringList texts{screen.windowTitle()};
    const auto add = [&](const QString &text) {
        QString plain = text;
        plain.remove(u'&');
        plain = plain.trimmed();
        if (!plain.isEmpty())
            texts << plain;
    };
    for (QWidget *widget : screen.findChildren<QWidget *>()) {
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            for (QAction *action : menu->actions())
                if (action->isVisible())
                    add(action->text());
            continue;
        }
        if (!widget->isVisibleTo(&screen))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group->title());
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget);
                 view && view->model() && qobject_cast<QHeaderView *>(widget) == nullptr)
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                auto *table = qobject_cast<QTableView *>(view);
                if (!table || !table->isColumnHidden(column))
                    add(view->model()->headerData(column, Qt::Horizontal).toString());
            }
    }
    return texts;
}

// What read finds on a screen with each tab of its tab widgets shown in turn,
// as a user clicking through them reads it; the tabs shown at opening stay.
QStringList onEveryTab(QWidget &screen, const std::function<QStringList(QWidget &)> &read)
{
    QStringList texts = read(screen);
    for (QTabWidget *tabs : screen.findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(&screen))
            continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            if (i != shown && tabs->isTabEnabled(i)) {
                tabs->setCurrentIndex(i);
                texts << read(screen);
            }
        tabs->setCurrentIndex(shown);
    }
    return texts;
}

QStringList textsOfEveryTab(QWidget &screen)
{
    return onEveryTab(screen, visibleTexts);
}

// What a screen shows under a field's own name: a column of a list whose
// columns the screen chose titled with its field's name, shown or only
// offered by the layout editor (where the user picks the hidden ones by their
// titles), or a menu entry named like a field ("TypOpr1v2"; an abbreviation
// in capitals is a word).
QStringList rawNames(QWidget &screen)
{
    QStringList names;
    for (QWidget *widget : screen.findChildren<QWidget *>()) {
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            for (QAction *action : menu->actions()) {
                const QString text = action->text().remove(u'&').trimmed();
                if (action->isVisible() && isFieldName(text) && text != text.toUpper()
                    && !sameInCzech().contains(text))
                    names << text;
            }
            continue;
        }
        auto *grid = qobject_cast<ui::forms::TSMDBGrid *>(widget);
        if (!grid || !grid->isVisibleTo(&screen))
            continue;
        const ui::grid::GridColumns &columns = grid->columns();
        const bool chosen = std::any_of(columns.begin(), columns.end(),
                                        [](const ui::grid::GridColumn &c) { return !c.visible; });
        for (const ui::grid::GridColumn &column : columns)
            if (chosen && column.title.compare(column.fieldName, Qt::CaseInsensitive) == 0
                && isFieldName(column.title) && column.title != column.title.toUpper()
                && !sameInCzech().contains(column.title))
                names << column.title;
    }
    return names;
}

QStringList rawNamesOfEveryTab(QWidget &screen)
{
    QStringList names = onEveryTab(screen, rawNames);
    names.removeDuplicates();
    return names;
}

class CzechWalkTest : public ScreenTest
{
protected:
    // Opens every registered screen as a user does (the main window first)
    // and runs check on each while it shows.
    void walkEveryScreen(const std::function<void(const QString &, QWidget &)> &check)
    {
        // One order series: the order form opens through its series choice at once.
        addOrderSeries(u"Nákup"_s);
        // Two stores: a stock document opens through the store picker.
        for (const QString &store : {u"01"_s, u"02"_s})
            insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, store}});
        // The job planning's gate finds its horizon.
        addJobPlanningCalendar();
        showInstallationMenus();
        // The DBF imports open on a file chosen in their file dialog.
        const QString dbf = folder.filePath(u"walk.dbf"_s);
        stock::labels::DbaseTable(dbf, {{u"EVIDCISLO"_s, 'C', 15}}, clock.now().date());
        const core::ScreenRegistry &screens = window->shell().screens;
        check(u"TfrmMain"_s, *window);
        for (const core::Screen &screen : screens.screens()) {
            if (screen.kind == core::ScreenKind::Command)
                continue;
            if (screen.kind == core::ScreenKind::EntityRegister) {
                openRegisterOf(screen, [&](QWidget &shown) { check(screen.formName, shown); });
                continue;
            }
            // The setter statistics take the register's filter: with one of the
            // user's they open without their question.
            if (screen.formName == u"TfrmGrafSeriz"_s)
                module<core::modules::TDM>().fftUdrzbyAll.setFilterText(u"[Trvani] >= 0"_s);
            // The material imports ask first whether to go on.
            if (screen.formName.startsWith(u"TfrmImportSkladu"_s))
                prompt.queueAnswer(core::Prompt::Answer::Yes);
            const auto checkShown = [&](QWidget &modal) { check(screen.formName, modal); };
            whenModalShows([&, checkShown](QWidget &modal) {
                if (auto *files = qobject_cast<QFileDialog *>(&modal)) {
                    whenModalShows(checkShown);
                    files->selectFile(dbf);
                    static_cast<QDialog *>(files)->accept();
                    return;
                }
                checkShown(modal);
            });
            if (screen.menuItem.isEmpty()) {
                screens.open(screen.formName);
            } else {
                QAction *action = window->menuAction(screen.menuItem);
                ASSERT_TRUE(action && action->isEnabled()) << screen.menuItem.toStdString();
                action->trigger();
            }
        }
    }
};

TEST_P(CzechWalkTest, EveryScreenShowsOnlyCzechOrTextsMeantTheSameInBothLanguages)
{
    const TranslationFile translations(QStringLiteral(VELMARIS_TRANSLATION_FILE));
    QStringList english;
    QStringList rawNames;
    walkEveryScreen([&](const QString &formName, QWidget &screen) {
        for (const QString &text : textsOfEveryTab(screen)) {
            const bool untranslated = translations.same.contains(text);
            const bool englishOnly =
                translations.english.contains(text) && !translations.sources.contains(text);
            if ((untranslated || englishOnly) && !sameInCzech().contains(text)
                && !isFieldName(text))
                english << formName + u": "_s + text;
        }
        for (const QString &text : rawNamesOfEveryTab(screen))
            rawNames << formName + u": "_s + text;
    });
    english.removeDuplicates();
    rawNames.removeDuplicates();
    EXPECT_TRUE(english.isEmpty()) << english.join(u'\n').toStdString();
    EXPECT_TRUE(rawNames.isEmpty()) << "shown as a field's own name:\n"
                                    << rawNames.join(u'\n').toStdString();
}

// A text an English window shows in Czech: a Czech source the translation
// gives in English (the screen did not look it up in its own context), or a
// text with Czech letters the translation does not know at all.
bool czechOnly(const QString &text, const TranslationFile &translations)
{
    if (translations.english.contains(text) || translations.same.contains(text)
        || sameInCzech().contains(text))
        return false;
    static const QRegularExpression letter(u"\\p{L}"_s);
    if (translations.sources.contains(text))
        return letter.match(text).hasMatch(); // "<" stays "<" on a button
    static const QRegularExpression czechLetter(u"[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"_s);
    return czechLetter.match(text).hasMatch();
}

// Screens whose English texts are still missing (a new screen may wait here
// until its texts are translated). The walk names what each still shows; a
// screen that became English must leave the list, and any other screen
// showing Czech fails.
const QSet<QString> &awaitingEnglish()
{
    // New screens whose texts the English file takes with the next merge.
    static const QSet<QString> screens;
    return screens;
}

TEST_P(CzechWalkTest, InEnglishEveryScreenShowsNoCzechOnlyText)
{
    const QString signedInUser = u"Jana Správcová"_s; // the screen fixture's user
    // The user switches in the running program, the registers the start-up
    // makes already there and the machine card shown.
    const core::ScreenRegistry &screens = window->shell().screens;
    for (const QString &startup : {u"TfrmStroje"_s, u"TfrmUdrzby"_s, u"TfrmHlaseni"_s})
        ASSERT_TRUE(screens.create(startup)) << startup.toStdString();
    ASSERT_TRUE(screens.openMenuItem(u"Kartastroje1"_s));
    QAction *english = window->menuAction(u"Anglictina"_s);
    ASSERT_TRUE(english && english->isEnabled());
    english->trigger();
    ASSERT_EQ(context->texts.language(), core::Texts::English);
    QWidget *card = window->windowHost().openRegister(u"TfrmStroje"_s);
    ASSERT_TRUE(card && card->isVisible()) << "the shown card is shown again";
    EXPECT_EQ(card->windowTitle(), u"Machine card"_s);
    const TranslationFile translations(QStringLiteral(VELMARIS_TRANSLATION_FILE));
    std::map<QString, QStringList> czech; // by screen
    QStringList rawNames;
    walkEveryScreen([&](const QString &formName, QWidget &screen) {
        for (QString text : textsOfEveryTab(screen)) {
            // The signed-in user's name is data, shown as it was typed.
            text.remove(signedInUser);
            if (czechOnly(text, translations) && !isFieldName(text)
                && !czech[formName].contains(text))
                czech[formName] << text;
        }
        for (const QString &text : rawNamesOfEveryTab(screen))
            rawNames << formName + u": "_s + text;
    });
    QStringList found;
    QStringList awaiting;
    for (const auto &[formName, texts] : czech) {
        if (texts.isEmpty())
            continue;
        (awaitingEnglish().contains(formName) ? awaiting : found)
            << formName + u": "_s + texts.join(u" | "_s);
    }
    for (const QString &formName : awaitingEnglish())
        EXPECT_FALSE(czech[formName].isEmpty())
            << formName.toStdString() << " shows no Czech now: take it off the list";
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    rawNames.removeDuplicates();
    EXPECT_TRUE(rawNames.isEmpty()) << "shown as a field's own name:\n"
                                    << rawNames.join(u'\n').toStdString();
    // Said on every run, so the screens still waiting are never forgotten.
    if (!awaiting.isEmpty())
        std::cout << "Screens still showing Czech in English:\n"
                  << awaiting.join(u'\n').toStdString() << std::endl;
}

VELMARIS_INSTANTIATE_BACKENDS(CzechWalkTest);

} // namespace
