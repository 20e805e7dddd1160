/*
 * Checks the about box twice: opened from the menu, where its labels must show the program and
 * database versions, and built directly with an opener that records addresses instead of launching
 * anything.
 */
#include "ScreenFixture.h"

#include "core/modules/TDM.h"
#include "core/services/DesktopOpener.h"
#include "ui/forms/TfrmAbout.h"

#include <QAction>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

class AboutBoxTest : public apptest::ScreenTest
{
};

class RecordingOpener : public core::services::DesktopOpener
{
public:
    Result openFile(const QString &) override { return Result::Opened; }
    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return true;
    }
    QList<QUrl> urls;
};

TEST_P(AboutBoxTest, ShowsTheProgramAndDatabaseVersionsFromTheMenu)
{
    insertRow(u"Param"_s,
              {{u"Verze"_s, u"7.42"_s}, {u"DatVer"_s, QDateTime(QDate(2025, 1, 2), QTime(10, 30))}});
    // The row was inserted past this dataset, so one that is already open must be refreshed to see
    // "7.42".
    core::data::TableDataset &param = module<core::modules::TDM>().fftParam;
    if (param.isActive())
        param.refresh();
    window->JvxLabelVerze()->setText(u"Verze programu 9.1.0"_s);

    QStringList texts;
    // Registered before the trigger, since the box is shown and read during it; the size check
    // afterwards relies on that. A label that is not found leaves the list short.
    whenModalShows([&](QWidget &about) {
        for (const QString &name : {u"lblVerze"_s, u"DBTextVerze"_s, u"DBTextDatVer"_s})
            if (const auto *label = about.findChild<QLabel *>(name))
                texts << label->text();
    });
    QAction *item = window->menuAction(u"Oprogramu1"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0), u"Verze programu 9.1.0"_s);
    EXPECT_EQ(texts.at(1), u"7.42"_s);
    EXPECT_TRUE(texts.at(2).contains(u"2025"_s) || texts.at(2).contains(u"25"_s)) << texts.at(2).toStdString();
}

TEST_P(AboutBoxTest, ItsLinksOpenTheWebPageAndANewMail)
{
    RecordingOpener opener;
    ui::forms::TfrmAbout about({}, opener);
    // The signal carries just "#", so the addresses recorded below have to come from the form
    // itself.
    about.findChild<QLabel *>(u"lblWeb"_s)->linkActivated(u"#"_s);
    about.findChild<QLabel *>(u"lblMail"_s)->linkActivated(u"#"_s);
    ASSERT_EQ(opener.urls.size(), 2);
    EXPECT_EQ(opener.urls.at(0), QUrl(ui::forms::TfrmAbout::webAddress));
    EXPECT_EQ(opener.urls.at(1), QUrl(u"mailto:"_s + ui::forms::TfrmAbout::mailAddress));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(AboutBoxTest);
