#include "ScreenFixture.h"

#include "core/db/Connection.h"
#include "stock/forms/TfrmUzaverka.h"
#include "ui/forms/DatasetGrid.h"

#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ClosingRegisterScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}});
        insertRow(u"SkladSmStavUco"_s, {{u"UcO"_s, u"202403"_s}, {u"KodMat"_s, u"LOZ"_s}});
    }

    void withFifo(bool fifo)
    {
        db().exec(u"INSERT INTO Param (Nazev, JeFIFO) VALUES ('Závod', ?)"_s, {fifo});
    }
};

TEST_P(ClosingRegisterScreenTest, TheGridsFollowTheValuation)
{
    const struct
    {
        bool fifo;
        const char *monthly;
        const char *states;
    } cases[] = {{true, "SMDBGridFIFO", "SMDBGridStavFIFO"}, {false, "SMDBGrid1", "SMDBGridStav"}};
    for (const auto &c : cases) {
        db().exec(u"DELETE FROM Param"_s);
        withFifo(c.fifo);
        openRegisterFromMenu(u"Evidenceuzvrkovchsoubor1"_s, [&](QWidget &shown) {
            auto &files = dynamic_cast<stock::TfrmUzaverka &>(shown);
            EXPECT_EQ(files.windowTitle(), u"Evidence uzávěrkových souborů"_s);
            EXPECT_EQ(files.tabs()->count(), 8);
            EXPECT_TRUE(files.grid(QString::fromLatin1(c.monthly))) << c.monthly;
            EXPECT_TRUE(files.grid(QString::fromLatin1(c.states))) << c.states;
            EXPECT_EQ(files.tabs()->tabText(4), u"SklDokRPP"_s);
        });
    }
}

TEST_P(ClosingRegisterScreenTest, ADocumentNumberOpensItsSplitRows)
{
    withFifo(true);
    insertRow(u"SklDokRPP"_s, {{u"Uco"_s, u"202403"_s}, {u"CDokl"_s, 7}, {u"KodMat"_s, u"LOZ"_s}});
    insertRow(u"SklDokRPP"_s, {{u"Uco"_s, u"202403"_s}, {u"CDokl"_s, 8}, {u"KodMat"_s, u"LOZ"_s}});
    ASSERT_TRUE(window->shell().screens.open(u"TfrmUzaverka"_s, u"7"_s));
    QPointer<QWidget> shown = window->windowHost().openRegister(u"TfrmUzaverka"_s);
    ASSERT_TRUE(shown);
    auto &files = dynamic_cast<stock::TfrmUzaverka &>(*shown);
    EXPECT_EQ(files.tabs()->currentIndex(), 4);
    ui::forms::DatasetGrid *rows = files.grid(u"SMDBGridRPP"_s);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->model()->rowCount(), 1);
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VELMARIS_INSTANTIATE_BACKENDS(ClosingRegisterScreenTest);

} // namespace
