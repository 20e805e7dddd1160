#include "DocumentFiles.h"
#include "StockRows.h"
#include "ModalShown.h"
#include "OutsidePrograms.h"
#include "PdfQrCodes.h"
#include "PdfText.h"
#include "ScreenFixture.h"
#include "ScriptedSapRfc.h"

#include "core/app/MaterialPick.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "shell/Shell.h"
#include "machines/forms/MachinePhotoTab.h"
#include "stock/forms/MaterialCategoryLabels.h"
#include "stock/forms/MaterialDescription.h"
#include "stock/forms/TfrmKategorie.h"
#include "stock/forms/CriticalPartMarking.h"
#include "ui/forms/ExportWizard.h"
#include "stock/forms/MaterialThumbnail.h"
#include "stock/forms/MaterialStoresPanel.h"
#include "stock/forms/TfrmCisMat.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FolderBoundFileDialog.h"
#include "stock/forms/TfrmEvidPohybu.h"
#include "stock/labels/DbaseTable.h"
#include "stock/labels/LabelDataExport.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/VisibilityDesignerMenu.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/TfrmFormCaption.h"
#include "ui/overrides/DesignOverlay.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/grid/GridColumn.h"
#include "ui/forms/GridColours.h"

#include <QBuffer>
#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFileDialog>
#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTabWidget>

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSysInfo>
#include <QTest>
#include <QLabel>
#include <QMouseEvent>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using apptest::whenShown;
using core::Prompt;

namespace {

// The administrator of the screens' database with materials whose limits
// decide their colours.
class MaterialCardTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Param (Nazev, ColMinLimit, ColFontMinLimit, ColKritLimit, "
                  "ColFontKritLimit, ColKritDil, ColFontKritDil) "
                  "VALUES ('Závod', 255, 16777215, 65280, 0, 16711680, 16777215)"_s);
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    }

    app::ProgramServices programServices() override
    {
        app::ProgramServices services = ScreenTest::programServices();
        services.stock.readOnly = [this] { return &data->readOnly; };
        return services;
    }

    void addMaterial(const QString &code, double quantity, const QVariant &minLimit,
                     const QVariant &criticalLimit)
    {
        QVariantMap row = stocktest::materialRow(code, u"Díl "_s + code, quantity, 10, minLimit);
        if (!criticalLimit.isNull())
            row.insert(u"KritLimit"_s, criticalLimit);
        insertRow(u"MatCis"_s, row);
    }

    core::data::TableDataset &catalogue() { return module<core::modules::TDM2>().fftMatCis; }

    // The group "G" numbering its new materials "G-0001", "G-0002", ...
    void addNumberedGroup()
    {
        insertRow(u"CisSkupMat"_s,
                  {{u"Skupina"_s, u"G"_s},
                   {u"Nazev"_s, u"Ložiska"_s},
                   {u"JeAutomatKod"_s, true},
                   {u"VzorText1"_s, u"G"_s},
                   {u"JeText2"_s, false},
                   {u"PocetMistCisla"_s, 4},
                   {u"Oddelovac1"_s, u"-"_s},
                   {u"Oddelovac2"_s, u""_s},
                   {u"Vzorec"_s, u"G-nnnn"_s},
                   {u"DalsiIntCis"_s, 1}});
    }
};

TEST_P(MaterialCardTest, TheListColoursRowsByTheirLimits)
{
    struct Case
    {
        const char *code;
        double quantity;
        QVariant minLimit;
        QVariant criticalLimit;
        QVariant background; // the settings' colour value, null for none
        bool criticalPart = false;
    };
    const Case cases[] = {
        {"A", 0, 0.0, {}, 255},              // a minimum of 0 marks no stock
        {"B", 0, {}, {}, {}},                // an empty minimum does not
        {"C", 5, {}, 5.0, 65280},            // at the critical limit
        {"D", 3, 10.0, {}, 255},             // under the minimum
        {"E", 4, 10.0, 5.0, 65280},          // the critical limit wins
        {"F", 12, 10.0, 5.0, {}},            // above both
        {"G", 12, 10.0, {}, 16711680, true}, // a critical part in its own colours
        {"H", 3, 10.0, {}, 255, true},       // the stock's mark wins over them
    };
    for (const Case &c : cases) {
        addMaterial(QString::fromLatin1(c.code), c.quantity, c.minLimit, c.criticalLimit);
        if (c.criticalPart)
            db().exec(u"UPDATE MatCis SET JeKriticky = ? WHERE KodMat = ?"_s,
                      {true, QString::fromLatin1(c.code)});
    }
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        ui::forms::DatasetGrid &list = *card.list();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.code);
            ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {QString::fromLatin1(c.code)}));
            const QVariant shown =
                list.model()->index(catalogue().recNo(), 0).data(Qt::BackgroundRole);
            if (c.background.isNull())
                EXPECT_FALSE(shown.isValid()
                             && shown.value<QColor>()
                                 == ui::forms::gridColour(255, list.palette()));
            else
                EXPECT_EQ(shown.value<QColor>(),
                          ui::forms::gridColour(c.background.toLongLong(), list.palette()));
            const QFont font =
                list.model()->index(catalogue().recNo(), 0).data(Qt::FontRole).value<QFont>();
            EXPECT_EQ(font.bold() && font.underline(), c.criticalPart);
        }
    });
}

// "Karta" shows the current material's photo small; the list holds none.
TEST_P(MaterialCardTest, TheCardShowsTheMaterialsPhotoSmallAndTheListNone)
{
    addMaterial(u"A"_s, 1, {}, {});
    addMaterial(u"B"_s, 1, {}, {});
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));
    db().exec(u"UPDATE MatCis SET Foto = ? WHERE KodMat = 'A'"_s, {jpeg});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        auto *thumbnail = card.findChild<stock::MaterialThumbnail *>();
        ASSERT_TRUE(thumbnail);
        const auto showsPhoto = [thumbnail] { return !thumbnail->pixmap().isNull(); };
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        EXPECT_TRUE(showsPhoto());
        EXPECT_LE(thumbnail->pixmap().width(), thumbnail->width()) << "shrunk into its box";
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"B"_s}));
        EXPECT_FALSE(showsPhoto());
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        card.showTab(stock::TfrmCisMat::listTab);
        EXPECT_FALSE(showsPhoto()) << "let go while the list is shown";
        card.showTab(stock::TfrmCisMat::cardTab);
        EXPECT_TRUE(showsPhoto());
    });
}

// The card marks a critical part while it stands on one.
TEST_P(MaterialCardTest, TheCardMarksTheCriticalPartItStandsOn)
{
    addMaterial(u"A"_s, 1, {}, {});
    addMaterial(u"B"_s, 1, {}, {});
    db().exec(u"UPDATE MatCis SET JeKriticky = ? WHERE KodMat = 'A'"_s, {true});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        auto *marking = card.findChild<stock::CriticalPartMarking *>();
        ASSERT_TRUE(marking);
        auto *fields = card.findChild<ui::forms::FieldForm *>(u"Karta"_s);
        ASSERT_TRUE(fields);
        QWidget *box = fields->editor(u"JeKriticky"_s)->editor();
        for (const auto &[code, critical] :
             {std::pair{u"A"_s, true}, std::pair{u"B"_s, false}, std::pair{u"A"_s, true}}) {
            SCOPED_TRACE(code.toStdString());
            ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {code}));
            EXPECT_EQ(marking->marked(), critical);
            box->ensurePolished();
            EXPECT_EQ(box->font().bold() && box->font().underline(), critical);
        }
    });
}

TEST_P(MaterialCardTest, FromTheMenuADoubleClickShowsTheCardAndAPickerChoosesTheMaterial)
{
    addMaterial(u"A"_s, 1, {}, {});
    addMaterial(u"B"_s, 2, {}, {});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"B"_s}));
        Q_EMIT card.list()->rowDoubleClicked(catalogue().recNo());
        EXPECT_TRUE(card.isVisible());
        EXPECT_EQ(card.tabs()->currentWidget()->objectName(), stock::TfrmCisMat::cardTab);
    });
    whenModalShows([&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        EXPECT_EQ(catalogue()[u"KodMat"_s].asString(), u"A"_s) << "stands on the caller's material";
        card.showTab(stock::TfrmCisMat::listTab);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"B"_s}));
        Q_EMIT card.list()->rowDoubleClicked(catalogue().recNo());
        EXPECT_FALSE(card.isVisible());
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmCisMat"_s, u"A"_s));
    EXPECT_EQ(catalogue()[u"KodMat"_s].asString(), u"B"_s);
}

TEST_P(MaterialCardTest, APickerAnswersTheTickedMaterialsInTheirOrderOrTheCurrentOne)
{
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s})
        addMaterial(code, 1, {}, {});
    struct Case
    {
        const char *name;
        bool several;
        QStringList ticks; // in the order ticked
        bool ok;
        QStringList chosen;
        bool ticked;
    };
    const Case cases[] = {
        {"ticked", true, {u"C"_s, u"A"_s}, true, {u"C"_s, u"A"_s}, true},
        {"none ticked", true, {}, true, {u"B"_s}, false},
        {"one only", false, {}, true, {u"B"_s}, false},
        {"cancelled", true, {u"A"_s}, false, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        whenModalShows([&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            EXPECT_EQ(card.tabs()->currentWidget()->objectName(), stock::TfrmCisMat::listTab);
            EXPECT_EQ(card.findChild<QPushButton *>(u"LabelAll"_s) != nullptr, c.several);
            EXPECT_EQ(catalogue()[u"KodMat"_s].asString(), u"B"_s);
            for (const QString &code : c.ticks) {
                ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {code}));
                card.list()->SelectedRows().select(catalogue().bookmark());
            }
            catalogue().locate(u"KodMat"_s, {u"B"_s});
            if (c.ok)
                card.okButton()->click();
            else
                card.reject();
        });
        const core::MaterialPick answer =
            core::pickMaterials(window->shell().screens, context->shellValues, u"B"_s,
                                {.several = c.several, .tab = stock::TfrmCisMat::listTab});
        EXPECT_EQ(answer.chosen, c.chosen);
        EXPECT_EQ(answer.ticked, c.ticked);
        EXPECT_FALSE(context->shellValues.materialPick.several) << "the request is gone";
    }
    // From the menu the card picks nothing, whatever was asked before.
    context->shellValues.materialPick.several = true;
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        EXPECT_EQ(shown.findChild<QPushButton *>(u"LabelAll"_s), nullptr);
    });
    context->shellValues.materialPick = {};
}

TEST_P(MaterialCardTest, APhotoDroppedOnItsTabIsStoredReducedOrRefused)
{
    addMaterial(u"A"_s, 1, {}, {});
    QTemporaryDir folder;
    const auto file = [&](const QString &name, QSize size, const char *format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString path = folder.filePath(name);
        image.save(path, format);
        return path;
    };
    const auto stored = [&] {
        QImage image;
        image.loadFromData(
            db().scalar(u"SELECT Foto FROM MatCis WHERE KodMat = 'A'"_s).toByteArray());
        return image.isNull() ? QSize() : image.size();
    };
    const struct
    {
        const char *name;
        QString path;
        QString tab;
        QSize stored; // invalid: nothing stored
        QString message;
    } cases[] = {
        {"over 1024 wide, reduced",
         file(u"foto.jpg"_s, {1200, 900}, "JPG"),
         stock::TfrmCisMat::photoTab,
         {640, 480},
         u"Foto je zbytečně veliké pro náhled."_s},
        {"1024 wide, kept",
         file(u"a.jpg"_s, {1024, 700}, "JPG"),
         stock::TfrmCisMat::photoTab,
         {1024, 700},
         {}},
        {"no JPEG",
         file(u"b.png"_s, {200, 100}, "PNG"),
         stock::TfrmCisMat::photoTab,
         {},
         u"Invalid Graphic! Only JPG, JPEG files are allowed."_s},
        {"on the list", file(u"c.jpg"_s, {300, 200}, "JPG"), stock::TfrmCisMat::listTab, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE MatCis SET Foto = NULL"_s);
        prompt.clear();
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            card.showTab(c.tab);
            // "640 x 480" in the resolution dialog.
            card.photo()->setResolutionChoice([] { return std::optional<int>(1); });
            card.filesDropped({c.path, file(u"second.jpg"_s, {100, 100}, "JPG")});
        });
        EXPECT_EQ(stored(), c.stored);
        if (!c.message.isEmpty())
            EXPECT_TRUE(prompt.texts().join(u'|').contains(c.message))
                << prompt.texts().join(u'|').toStdString();
    }
}

TEST_P(MaterialCardTest, TheCardShowsTheStoresDocumentLinesAndJumpsToTheirDocument)
{
    addMaterial(u"A"_s, 5, {}, {});
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, u"01"_s, 5, 10));
    for (const auto &[number, zn] : {std::pair{600, u"P"_s}, std::pair{601, u"V"_s}}) {
        insertRow(u"SklDokH"_s, {{u"CDokl"_s, number}, {u"Zn"_s, zn}, {u"Sklad"_s, u"01"_s}});
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, zn},
                   {u"Sklad"_s, u"01"_s},
                   {u"Por"_s, 1},
                   {u"KodPol"_s, u"A"_s},
                   {zn == u"P"_s ? u"Prijem"_s : u"Vydej"_s, 2.0}});
    }
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        core::data::Dataset &lines = card.movements()->dataset();
        ASSERT_EQ(lines.recordCount(), 2);
        ASSERT_TRUE(lines.locate(u"CDokl"_s, {601}));
        EXPECT_EQ(card.movements()->model()->index(lines.recNo(), 0).data(Qt::ForegroundRole),
                  QVariant(QColor(Qt::red)))
            << "an issue's line is red";
        whenModalShows([&](QWidget &documents) {
            auto &register_ = dynamic_cast<stock::TfrmEvidPohybu &>(documents);
            EXPECT_EQ(register_.heads()[u"CDokl"_s].asInt(), 601);
            register_.reject();
        });
        card.storesPanel()->showDocument();
    });
}

TEST_P(MaterialCardTest, TheMovementsShowTheNewestLineAndMarkTransfers)
{
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    addMaterial(u"A"_s, 5, {}, {});
    addMaterial(u"B"_s, 1, {}, {});
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, u"01"_s, 4, 10));
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, u"02"_s, 1, 10));
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"B"_s, u"01"_s, 1, 10));
    const struct
    {
        int number;
        const char *zn, *material, *store, *target;
    } lines[] = {{600, "P", "A", "01", ""}, {601, "M", "A", "01", "02"}, {602, "V", "A", "01", ""},
                 {603, "P", "A", "02", ""}, {604, "P", "A", "02", ""},   {605, "P", "B", "01", ""},
                 {606, "V", "B", "01", ""}};
    for (const auto &line : lines) {
        const QString zn = QString::fromLatin1(line.zn);
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, line.number},
                   {u"Zn"_s, zn},
                   {u"Sklad"_s, QString::fromLatin1(line.store)}});
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, line.number},
                   {u"Zn"_s, zn},
                   {u"Sklad"_s, QString::fromLatin1(line.store)},
                   {u"SklKam"_s, QString::fromLatin1(line.target)},
                   {u"Por"_s, 1},
                   {u"KodPol"_s, QString::fromLatin1(line.material)},
                   {u"Prijem"_s, 1.0}});
    }
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        card.showTab(stock::TfrmCisMat::cardTab);
        core::data::Dataset &shownLines = card.movements()->dataset();
        const auto newest = [&] { return shownLines[u"CDokl"_s].asInt(); };
        EXPECT_EQ(newest(), 602) << "the tab shown";
        const auto glyph = [&](int number) {
            EXPECT_TRUE(shownLines.locate(u"CDokl"_s, {number}));
            return card.movements()->model()->headerData(shownLines.recNo(), Qt::Vertical,
                                                         Qt::DecorationRole);
        };
        EXPECT_TRUE(glyph(601).value<QPixmap>().width() > 0) << "a transfer";
        EXPECT_FALSE(glyph(600).isValid()) << "a receipt";
        core::data::TableDataset &stores = module<core::modules::TDMsklad>().fftSkladStav;
        ASSERT_TRUE(stores.locate(u"CisSklad"_s, {u"02"_s}));
        EXPECT_EQ(newest(), 604) << "the store row changed";
        catalogue().next();
        ASSERT_EQ(catalogue()[u"KodMat"_s].asString(), u"B"_s);
        EXPECT_EQ(newest(), 606) << "the next material";
        catalogue().first();
        card.showTab(stock::TfrmCisMat::listTab);
        card.showTab(stock::TfrmCisMat::cardTab);
        EXPECT_EQ(newest(), 602) << "the tab shown again";
    });
}

TEST_P(MaterialCardTest, OnlyAMaterialWithoutStockIsMadeInactiveAndAnInactiveOneMayComeBack)
{
    addMaterial(u"STOCK"_s, 3, {}, {});
    addMaterial(u"NONE"_s, 0, {}, {});
    addMaterial(u"GONE"_s, 2, {}, {});
    db().exec(u"UPDATE MatCis SET JeNeaktivni = ? WHERE KodMat = 'GONE'"_s, {true});
    const struct
    {
        const char *code;
        bool enabled;
    } cases[] = {{"STOCK", false}, {"NONE", true}, {"GONE", true}};
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        // "Zobrazit i neaktivní".
        catalogue().setFilterText({});
        auto *editor = card.findChild<ui::forms::FieldEditor *>(u"JeNeaktivni"_s);
        ASSERT_TRUE(editor);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.code);
            ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {QString::fromLatin1(c.code)}));
            EXPECT_EQ(editor->isEnabled(), c.enabled);
        }
    });
}

TEST_P(MaterialCardTest, TheCatalogueRightHoldsWhileTheCardIsOpenAndTheStatesComeBackExactly)
{
    struct Case
    {
        bool userReadOnly;
        bool editRight;
        bool readOnlyWhileOpen;
    };
    const Case cases[] = {
        {false, true, false}, {false, false, true}, {true, true, false}, {true, false, true}};
    addMaterial(u"A"_s, 1, {}, {});
    core::data::Dataset &suppliers = module<core::modules::TDMobj>().fftMatDod;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.userReadOnly << c.editRight);
        db().exec(u"UPDATE Rights SET EditMatCis = ? WHERE TYPUIS = 1"_s, {c.editRight});
        data->readOnly.setUserReadOnly(c.userReadOnly);
        // A read-only user's tables are read-only before the card opens.
        catalogue().setReadOnly(c.userReadOnly);
        suppliers.setReadOnly(c.userReadOnly);
        openFromMenu(u"CisMat1"_s, [&](QWidget &) {
            EXPECT_EQ(catalogue().isReadOnly(), c.readOnlyWhileOpen);
            EXPECT_EQ(suppliers.isReadOnly(), c.readOnlyWhileOpen);
        });
        EXPECT_EQ(catalogue().isReadOnly(), c.userReadOnly);
        EXPECT_EQ(suppliers.isReadOnly(), c.userReadOnly);
    }
    data->readOnly.setUserReadOnly(false);
    catalogue().setReadOnly(false);
    suppliers.setReadOnly(false);
}

TEST_P(MaterialCardTest, ANumberedGroupsCounterRisesOnlyOnPostAndTwoWorkstationsGetTwoCodes)
{
    addNumberedGroup();
    // The card's changes are journalled while it is open.
    db().exec(u"UPDATE Param SET JouMatCis = ?"_s, {true});
    const auto counter = [this] {
        return db().scalar(u"SELECT DalsiIntCis FROM CisSkupMat WHERE Skupina = 'G'"_s).toInt();
    };
    openFromMenu(u"CisMat1"_s, [&](QWidget &) {
        core::data::TableDataset &materials = catalogue();
        // A new material given up: no number goes.
        materials.append();
        materials[u"ArtGrp"_s] = u"G"_s;
        EXPECT_EQ(materials[u"KodMat"_s].asString(), u"G-0001"_s);
        materials.cancel();
        EXPECT_EQ(counter(), 1);

        materials.append();
        materials[u"NazevMat"_s] = u"Ložisko 6204"_s;
        materials[u"ArtGrp"_s] = u"G"_s;
        ASSERT_EQ(materials[u"KodMat"_s].asString(), u"G-0001"_s);
        // Meanwhile another workstation stores the group's next material.
        {
            std::unique_ptr<core::db::Connection> other = openSecond(5000);
            core::db::Transaction write(*other);
            other->exec(
                u"INSERT INTO MatCis (KodMat, NazevMat, ArtGrp) VALUES ('G-0001', 'Cizí', 'G')"_s);
            other->exec(u"UPDATE CisSkupMat SET DalsiIntCis = 2 WHERE Skupina = 'G'"_s);
            write.commit();
        }
        EXPECT_EQ(counter(), 2);
        materials.post();
        EXPECT_EQ(materials[u"KodMat"_s].asString(), u"G-0002"_s);
        EXPECT_TRUE(context->shellValues.JeOtevrenCisMat);
    });
    EXPECT_FALSE(context->shellValues.JeOtevrenCisMat);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM JouMatCis WHERE KodMat = 'G-0002'"_s).toInt(), 1);
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(db().scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'G-0002'"_s).toString(),
              u"Ložisko 6204"_s);
}

// A material another workstation is editing: the user's typing into its card
// is refused with the program's own message naming the other computer, and
// the card stays as it was.
TEST_P(MaterialCardTest, AMaterialEditedOnAnotherComputerIsRefusedNamingTheComputer)
{
    addMaterial(u"A"_s, 1, {}, {});
    const std::unique_ptr<core::db::Connection> other = openSecond();
    const QString computer = db().backend() == core::db::Backend::Sqlite
        ? QSysInfo::machineHostName()
        : other->scalar(u"SELECT host(inet_client_addr())"_s).toString();
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        core::data::TableDataset theirs(*other, catalogue().table());
        theirs.open();
        ASSERT_TRUE(theirs.locate(u"KodMat"_s, {u"A"_s}));
        theirs.edit();
        prompt.clear();
        auto *fields = card.findChild<ui::forms::FieldForm *>();
        ASSERT_TRUE(fields && fields->editor(u"NazevMat"_s));
        QWidget *name = fields->editor(u"NazevMat"_s)->editor();
        name->setFocus();
        QTest::keyClicks(name, u"Lozisko"_s);
        QTest::keyClick(name, Qt::Key_Tab);
        const QString shownText = prompt.texts().join(u'|');
        EXPECT_TRUE(shownText.startsWith(
            u"Záznam blokován jiným uživatelem !\n\rZáznam upravuje počítač %1."_s.arg(computer)))
            << shownText.toStdString();
        EXPECT_NE(catalogue().state(), core::data::Dataset::State::Edit);
        theirs.cancel();
    });
    EXPECT_EQ(db().scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'A'"_s).toString(),
              u"Díl A"_s);
}

TEST_P(MaterialCardTest, TheCardsPickersSetTheGroupWithItsCodeAndTheGeneralLocation)
{
    addNumberedGroup();
    insertRow(u"CisSklUmist"_s,
              {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, u"A1"_s}, {u"Nazev"_s, u"Regál A"_s}});
    const auto answer = [this](const QString &field, const QVariant &value) {
        whenModalShows([field, value](QWidget &shown) {
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(shown);
            ASSERT_TRUE(list.dataset().locate(field, {value}));
            list.accept();
        });
    };
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        catalogue().append();
        catalogue()[u"NazevMat"_s] = u"Ložisko 6205"_s;
        answer(u"Skupina"_s, u"G"_s);
        card.findChild<QPushButton *>(u"btnSkupina"_s)->click();
        EXPECT_EQ(catalogue()[u"ArtGrp"_s].asString(), u"G"_s);
        EXPECT_EQ(catalogue()[u"KodMat"_s].asString(), u"G-0001"_s);
        catalogue().post();
        answer(u"Kod"_s, u"A1"_s);
        card.findChild<QPushButton *>(u"btnUmisteni"_s)->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT Umisteni FROM MatCis WHERE KodMat = 'G-0001'"_s).toString(),
              u"A1"_s);
}

TEST_P(MaterialCardTest, WithTheGroupRightANewMaterialComesOnlyFromANumberedGroup)
{
    addNumberedGroup();
    insertRow(u"CisSkupMat"_s, {{u"Skupina"_s, u"X"_s}, {u"Nazev"_s, u"Bez číslování"_s}});
    db().exec(u"UPDATE Rights SET EditMatSkup = ? WHERE TYPUIS = 1"_s, {true});
    const struct
    {
        const char *name;
        QString group; // empty: the list is cancelled
        int materials;
        QString warning;
    } cases[] = {
        {"a group without numbering", u"X"_s, 0,
         u"Nelze, u skupiny není definován automatický kód! Zapněte ho u skupiny v menu "
         u"Sklad › Číselník skupin materiálu („Automatický Kód?“)."_s},
        {"no group chosen", {}, 0, {}},
        {"a numbered group", u"G"_s, 1, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            whenModalShows([&](QWidget &list) {
                auto &groups = dynamic_cast<ui::forms::CodeListDialog &>(list);
                EXPECT_TRUE(groups.dataset().isReadOnly()) << "only chosen from";
                if (c.group.isEmpty())
                    return groups.reject();
                ASSERT_TRUE(groups.dataset().locate(u"Skupina"_s, {c.group}));
                groups.accept();
            });
            auto *navigator = card.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
            ASSERT_TRUE(navigator);
            navigator->button(ui::forms::DatasetNavigator::Button::Insert)->click();
            EXPECT_FALSE(module<core::modules::TDMsklad>().fftCisSkupMat.isReadOnly());
            if (c.materials) {
                EXPECT_EQ(catalogue().state(), core::data::Dataset::State::Edit);
                EXPECT_EQ(catalogue()[u"KodMat"_s].asString(), u"G-0001"_s);
                EXPECT_TRUE(catalogue()[u"NazevMat"_s].asString().isEmpty());
                EXPECT_EQ(db().scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'G-0001'"_s)
                              .toString(),
                          u"G"_s)
                    << "stored with the group's code until named";
                catalogue()[u"NazevMat"_s] = u"Ložisko 6206"_s;
                catalogue().post();
            }
        });
        EXPECT_EQ(count(u"MatCis"_s), c.materials);
        if (!c.warning.isEmpty())
            EXPECT_EQ(prompt.lastText(), c.warning);
    }
}

// A new plant's first material: from the card's group picker the user adds
// the group with its automatic code and numbering formula, and the card
// proposes the code that formula makes.
TEST_P(MaterialCardTest, ANewPlantsFirstMaterialTakesTheCodeOfAGroupAddedInThePicker)
{
    const auto typeCell = [](ui::forms::DatasetGrid &grid, const QString &field,
                             const QString &text) {
        const QModelIndex cell = grid.model()->index(grid.dataset().recNo(), grid.columnOf(field));
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        auto *line = qobject_cast<QLineEdit *>(grid.indexWidget(cell));
        ASSERT_TRUE(line) << field.toStdString();
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    };
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::cardTab);
        auto *navigator = card.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
        ASSERT_TRUE(navigator);
        navigator->button(ui::forms::DatasetNavigator::Button::Insert)->click();
        ASSERT_EQ(catalogue().state(), core::data::Dataset::State::Insert);
        catalogue()[u"NazevMat"_s] = u"Ložisko 6204"_s;
        // "Zpět" in the picker keeps the new material as typed.
        whenModalShows([](QWidget &list) {
            dynamic_cast<ui::forms::CodeListDialog &>(list).backButton()->click();
        });
        card.findChild<QPushButton *>(u"btnSkupina"_s)->click();
        ASSERT_EQ(catalogue().state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(catalogue()[u"NazevMat"_s].asString(), u"Ložisko 6204"_s);
        whenModalShows([&](QWidget &list) {
            auto &groups = dynamic_cast<ui::forms::CodeListDialog &>(list);
            ASSERT_FALSE(groups.dataset().isReadOnly()) << "the picker can add a group";
            groups.navigator()->button(ui::forms::DatasetNavigator::Button::Insert)->click();
            typeCell(*groups.grid(), u"Skupina"_s, u"LOZ"_s);
            typeCell(*groups.grid(), u"Nazev"_s, u"Loziska"_s);
            const QModelIndex automatic = groups.grid()->model()->index(
                groups.dataset().recNo(), groups.grid()->columnOf(u"JeAutomatKod"_s));
            groups.grid()->scrollTo(automatic);
            QTest::mouseClick(groups.grid()->viewport(), Qt::LeftButton, {},
                              groups.grid()->visualRect(automatic).center());
            ASSERT_TRUE(groups.dataset()[u"JeAutomatKod"_s].asBool());
            // The formula: text 1 the group's code, no text 2, four places.
            whenModalShows([&](QWidget &formula) {
                formula.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&formula));
                auto *form = formula.findChild<ui::forms::FieldForm *>();
                ASSERT_TRUE(form);
                ui::forms::FieldEditor *text1 = form->editor(u"VzorText1"_s);
                ASSERT_TRUE(text1);
                auto *line = qobject_cast<QLineEdit *>(text1->editor());
                ASSERT_TRUE(line);
                EXPECT_EQ(line->text(), u"LOZ"_s) << "the group's code to start with";
                auto *second = qobject_cast<QCheckBox *>(form->editor(u"JeText2"_s)->editor());
                ASSERT_TRUE(second);
                second->click();
                auto *places = form->editor(u"PocetMistCisla"_s)->editor();
                places->setFocus();
                if (auto *box = qobject_cast<QComboBox *>(places))
                    box->setCurrentIndex(box->findText(u"4"_s));
                else {
                    auto *edit = places->findChild<QLineEdit *>();
                    ASSERT_TRUE(edit);
                    edit->selectAll();
                    QTest::keyClicks(edit, u"4"_s);
                }
                prompt.queueAnswer(Prompt::Answer::Yes);
                QTest::mouseClick(formula.findChild<QPushButton *>(u"btnUlozit"_s), Qt::LeftButton);
            });
            const int column = groups.grid()->columns().indexOfField(u"Vzorec"_s);
            ASSERT_GE(column, 0);
            Q_EMIT groups.grid()->editButtonClicked(groups.grid()->logicalIndexOf(column));
            EXPECT_EQ(groups.dataset()[u"Vzorec"_s].asString(), u"LOZ//nnnn"_s)
                << prompt.texts().join(u'|').toStdString();
            groups.okButton()->click();
        });
        card.findChild<QPushButton *>(u"btnSkupina"_s)->click();
        EXPECT_EQ(catalogue()[u"ArtGrp"_s].asString(), u"LOZ"_s);
        EXPECT_EQ(catalogue()[u"KodMat"_s].asString(), u"LOZ//0001"_s);
        catalogue().post();
    });
    EXPECT_EQ(db().scalar(u"SELECT KodMat FROM MatCis"_s).toString(), u"LOZ//0001"_s);
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM CisSkupMat WHERE Skupina = 'LOZ'"_s).toInt(),
              2);
}

TEST_P(MaterialCardTest, TheGroupsFormulaIsStoredOnlyWhenItsPositionsDifferAndItFits)
{
    struct Case
    {
        const char *name;
        int p1, p2, pn;
        QString text1;
        Prompt::Answer answer;
        QString lastText;
        QString formula;    // Vzorec afterwards
        QString storedText; // VzorText1 afterwards
        int counter;
    };
    const QString wide(16, u'W');
    const Case cases[] = {
        {"stored", 1, 3, 2, u"ND"_s, Prompt::Answer::Yes,
         u"Opravdu zapsat tento vzorec číslování?"_s, u"ND-nnnn/"_s, u"ND"_s, 1},
        {"declined", 1, 2, 3, u"XX"_s, Prompt::Answer::No,
         u"Opravdu zapsat tento vzorec číslování?"_s, u"G"_s, u"G"_s, 7},
        {"equal positions", 1, 1, 3, u"XX"_s, Prompt::Answer::Yes,
         u"Stejná pořadí. Nelze uložit!"_s, u"G"_s, u"G"_s, 7},
        {"over 40", 1, 2, 3, wide, Prompt::Answer::Yes,
         u"Vzorec je na více jak 40 míst!\n\rUpravte tak, aby ve vzorci bylo max 40 znaků."_s,
         u"G"_s, wide, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM CisSkupMat"_s);
        insertRow(u"CisSkupMat"_s,
                  {{u"Skupina"_s, u"G"_s},
                   {u"Nazev"_s, u"Ložiska"_s},
                   {u"VzorText1"_s, u"G"_s},
                   {u"VzorText2"_s, wide},
                   {u"YYMM"_s, true},
                   {u"Vzorec"_s, u"G"_s},
                   {u"DalsiIntCis"_s, 7},
                   {u"VzorCislo"_s, 1},
                   {u"PocetMistCisla"_s, 4},
                   {u"Oddelovac1"_s, u"-"_s},
                   {u"Oddelovac2"_s, u"/"_s}});
        // The list stays open between openings: it reads the group made anew.
        if (core::data::TableDataset &groups = module<core::modules::TDMsklad>().fftCisSkupMat;
            groups.isActive())
            groups.refresh();
        prompt.clear();
        prompt.queueAnswer(c.answer);
        openFromMenu(u"selnkskupinmaterilu1"_s, [&](QWidget &shown) {
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(shown);
            core::data::Dataset &group = list.dataset();
            whenModalShows([&](QWidget &formula) {
                group.edit();
                group[u"VzorText1"_s] = c.text1;
                group[u"JeText2"_s] = c.text1 == wide;
                group[u"PorText1"_s] = c.p1;
                group[u"PorText2"_s] = c.p2;
                group[u"PorCislo"_s] = c.pn;
                formula.findChild<QPushButton *>(u"btnUlozit"_s)->click();
                EXPECT_FALSE(formula.isVisible());
            });
            const int column = list.grid()->columns().indexOfField(u"Vzorec"_s);
            ASSERT_GE(column, 0);
            Q_EMIT list.grid()->editButtonClicked(list.grid()->logicalIndexOf(column));
        });
        EXPECT_EQ(prompt.lastText(), c.lastText) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM CisSkupMat"_s).toString(), c.formula);
        EXPECT_EQ(db().scalar(u"SELECT VzorText1 FROM CisSkupMat"_s).toString(), c.storedText);
        EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM CisSkupMat"_s).toInt(), c.counter);
    }
}

// The text typed into the group's formula is stored with "Uložit" though its
// editor keeps the focus (the button pressed without moving it, in a window
// that is not the active one), and the group's next code begins with it.
TEST_P(MaterialCardTest, TheFormulasTypedTextIsStoredThoughItsEditorKeepsTheFocus)
{
    insertRow(u"CisSkupMat"_s,
              {{u"Skupina"_s, u"G"_s},
               {u"Nazev"_s, u"Ložiska"_s},
               {u"JeAutomatKod"_s, true},
               {u"VzorText1"_s, u"G"_s}});
    prompt.queueAnswer(Prompt::Answer::Yes);
    openFromMenu(u"selnkskupinmaterilu1"_s, [&](QWidget &shown) {
        auto &list = dynamic_cast<ui::forms::CodeListDialog &>(shown);
        whenModalShows([&](QWidget &formula) {
            auto *form = formula.findChild<ui::forms::FieldForm *>();
            ASSERT_TRUE(form);
            auto *line = qobject_cast<QLineEdit *>(form->editor(u"VzorText1"_s)->editor());
            ASSERT_TRUE(line);
            line->selectAll();
            QTest::keyClicks(line, u"LOZ"_s);
            formula.findChild<QPushButton *>(u"btnUlozit"_s)->click();
        });
        const int column = list.grid()->columns().indexOfField(u"Vzorec"_s);
        ASSERT_GE(column, 0);
        Q_EMIT list.grid()->editButtonClicked(list.grid()->logicalIndexOf(column));
    });
    EXPECT_EQ(db().scalar(u"SELECT VzorText1 FROM CisSkupMat"_s).toString(), u"LOZ"_s)
        << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(db().scalar(u"SELECT Vzorec FROM CisSkupMat"_s).toString().startsWith(u"LOZ"_s));
}

} // namespace

TEST(FolderBoundFileDialogTest, HidesTheWaysOutAndLeadsBackToItsFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"jinam"_s));
    ui::forms::FolderBoundFileDialog dialog(nullptr, folder.path());
    dialog.show();
    for (const QString &name : ui::forms::FolderBoundFileDialog::hiddenControls()) {
        QWidget *control = dialog.findChild<QWidget *>(name);
        ASSERT_TRUE(control) << name.toStdString() << " is not in Qt's dialog";
        EXPECT_TRUE(control->isHidden()) << name.toStdString();
    }
    // What the dialog does when the user opens a sub-folder.
    dialog.setDirectory(folder.filePath(u"jinam"_s));
    Q_EMIT dialog.directoryEntered(folder.filePath(u"jinam"_s));
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
    dialog.reject();
}

TEST_P(MaterialCardTest, WithHelpDeskOperationTheFileDialogsStayInTheirFolder)
{
    addMaterial(u"A/1"_s, 1, {}, {});
    db().exec(u"UPDATE Param SET HelpDeskVer = ?"_s, {true});
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(&buffer, "JPG");
    }
    db().exec(u"UPDATE MatCis SET Foto = ? WHERE KodMat = 'A/1'"_s, {jpeg});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A/1"_s}));
        QStringList seen;
        const auto look = [&seen](QWidget &modal) {
            auto *dialog = qobject_cast<ui::forms::FolderBoundFileDialog *>(&modal);
            ASSERT_TRUE(dialog) << modal.metaObject()->className();
            EXPECT_TRUE(dialog->findChild<QWidget *>(u"fileNameEdit"_s)->isHidden());
            seen << (dialog->acceptMode() == QFileDialog::AcceptSave
                         ? u"save "_s + dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->text()
                         : u"open"_s);
            dialog->reject();
        };
        card.showTab(stock::TfrmCisMat::documentsTab);
        whenModalShows(look);
        card.documents()->findChild<QPushButton *>(u"btnPridatDok"_s)->click();
        card.showTab(stock::TfrmCisMat::photoTab);
        whenModalShows(look);
        card.photo()->btnAddFileClick();
        whenModalShows(look);
        card.photo()->LMDButton6Click();
        EXPECT_EQ(seen, (QStringList{u"open"_s, u"open"_s, u"save A_1.jpg"_s}));
    });
}

TEST_P(MaterialCardTest, AFileGoesIntoTheMaterialsFolderUnderAPathSafeCode)
{
    addMaterial(u"L/1"_s, 1, {}, {});
    const QString store = stocktest::useDocumentStore(db(), folder);
    const QString name = u"vykres-loziska-rev-b-2024.pdf"_s;
    const QString source = stocktest::fileToAttach(folder, name);
    ASSERT_FALSE(source.isEmpty());
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"L/1"_s}));
        card.showTab(stock::TfrmCisMat::documentsTab);
        ASSERT_TRUE(card.documents());
        card.documents()->setFileChooser([source] { return QStringList{source}; });
        prompt.queueAnswer(Prompt::Answer::Yes);
        card.documents()->addFiles();
    });
    QSqlQuery row =
        db().exec(u"SELECT FileName, FilePath FROM DokumentyMat WHERE KodMat = 'L/1'"_s);
    ASSERT_TRUE(row.next()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(row.value(0).toString(), name.left(25));
    const QString copied = store + u"/CisMat/CisMat_L_1/"_s + name;
    EXPECT_EQ(QDir::fromNativeSeparators(row.value(1).toString()), copied);
    EXPECT_TRUE(QFile::exists(copied));
}

TEST_P(MaterialCardTest, APastedPictureIsStoredReducedByTheChosenResolutionOrAsItIs)
{
    addMaterial(u"A"_s, 1, {}, {});
    const struct
    {
        QSize pasted;
        QSize stored;
    } cases[] = {{{2000, 1500}, {640, 480}}, {{800, 600}, {800, 600}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted.width());
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            card.showTab(stock::TfrmCisMat::photoTab);
            // "640 x 480" in the resolution dialog.
            card.photo()->setResolutionChoice([] { return std::optional<int>(1); });
            QImage picture(c.pasted, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            QApplication::clipboard()->setImage(picture);
            auto *paste = card.photo()->findChild<QAction *>(u"pmPasteFoto"_s);
            ASSERT_TRUE(paste);
            paste->trigger();
        });
        QImage image;
        image.loadFromData(
            db().scalar(u"SELECT Foto FROM MatCis WHERE KodMat = 'A'"_s).toByteArray());
        EXPECT_EQ(image.size(), c.stored);
    }
}

TEST_P(MaterialCardTest, ADoubleClickOnTheDescriptionRemovesItsMarkerEverywhereAfterYes)
{
    addMaterial(u"A"_s, 1, {}, {});
    db().exec(u"UPDATE MatCis SET Popis = 'nový [[ověřit]] kus [[ověřit]]' WHERE KodMat = 'A'"_s);
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto *description = shown.findChild<stock::MaterialDescription *>(u"DBMemoPopis"_s);
        ASSERT_TRUE(description && description->editor());
        QWidget *input = description->editor()->editor();
        if (auto *area = qobject_cast<QAbstractScrollArea *>(input))
            input = area->viewport();
        const auto doubleClick = [input] {
            QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(input, &click);
        };
        prompt.queueAnswer(Prompt::Answer::No);
        doubleClick();
        EXPECT_EQ(prompt.lastText(), u"Delete?\n\rověřit"_s);
        prompt.queueAnswer(Prompt::Answer::Yes);
        doubleClick();
    });
    EXPECT_EQ(db().scalar(u"SELECT Popis FROM MatCis WHERE KodMat = 'A'"_s).toString(),
              u"nový  kus "_s);
}

TEST_P(MaterialCardTest, TheThirdCategoryLabelSetsTheCategoryOnlyWhenOkComesFromItsOwnList)
{
    addMaterial(u"A"_s, 1, {}, {});
    for (const QString &category : {u"Hydraulika"_s, u"Pneumatika"_s})
        insertRow(u"Kategorie3"_s, {{u"Kategorie3"_s, category}});
    insertRow(u"Kategorie1"_s, {{u"Kategorie1"_s, u"Elektro"_s}});
    const auto clickThird = [](QWidget &card) {
        auto *labels = card.findChild<stock::MaterialCategoryLabels *>();
        ASSERT_TRUE(labels && labels->label(3));
        EXPECT_TRUE(labels->label(3)->font().underline());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(labels->label(3), &release);
    };
    auto &stock = module<core::modules::TDMsklad>();
    const struct
    {
        const char *name;
        int okOnList;
        QString stored;
    } cases[] = {{"OK on its own list", 3, u"Pneumatika"_s}, {"OK on another list", 1, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE MatCis SET Kategorie1 = NULL, Kategorie3 = NULL"_s);
        openFromMenu(u"CisMat1"_s, [&](QWidget &card) {
            bool shown = false;
            whenShown<stock::TfrmKategorie>([&](stock::TfrmKategorie &lists) {
                shown = true;
                EXPECT_EQ(lists.tabs()->currentIndex(), 2);
                ASSERT_TRUE(stock.nxKategorie3.locate(u"Kategorie3"_s, {u"Pneumatika"_s}));
                lists.showList(c.okOnList);
                lists.accept();
            });
            clickThird(card);
            EXPECT_TRUE(shown);
        });
        EXPECT_EQ(db().scalar(u"SELECT Kategorie3 FROM MatCis WHERE KodMat = 'A'"_s).toString(),
                  c.stored);
        EXPECT_TRUE(db().scalar(u"SELECT Kategorie1 FROM MatCis WHERE KodMat = 'A'"_s)
                        .toString()
                        .isEmpty());
    }
}

TEST_P(MaterialCardTest, DeleteClearsTheGroupAndADoubleClickPicksTheMakerFromThePartners)
{
    addMaterial(u"A"_s, 1, {}, {});
    db().exec(
        u"UPDATE MatCis SET ArtGrp = 'G', DruhMat = 'D', Vyrobce = 'SKF' WHERE KodMat = 'A'"_s);
    insertRow(u"Partneri"_s, {{u"Kod"_s, 3}, {u"Nazev"_s, u"SKF"_s}});
    insertRow(u"Partneri"_s, {{u"Kod"_s, 4}, {u"Nazev"_s, u"FAG"_s}});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto *card = shown.findChild<ui::forms::FieldForm *>(u"Karta"_s);
        ASSERT_TRUE(card);
        const auto input = [card](const QString &field) {
            ui::forms::FieldEditor *editor = card->editor(field);
            return editor ? editor->editor() : nullptr;
        };
        for (const QString &field : {u"ArtGrp"_s, u"DruhMat"_s}) {
            SCOPED_TRACE(field.toStdString());
            QWidget *edit = input(field);
            ASSERT_TRUE(edit);
            QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &del);
            EXPECT_EQ(catalogue().state(), core::data::Dataset::State::Edit);
            EXPECT_TRUE(catalogue()[field].isNull());
        }
        catalogue().cancel();
        core::data::TableDataset &partners = module<core::modules::TDM2>().fftPartneri;
        bool picked = false;
        whenModalShows([&](QWidget &list) {
            picked = true;
            EXPECT_EQ(partners[u"Nazev"_s].asString(), u"SKF"_s) << "stands on the maker";
            ASSERT_TRUE(partners.locate(u"Kod"_s, {4}));
            static_cast<QDialog &>(list).accept();
        });
        QWidget *maker = input(u"Vyrobce"_s);
        ASSERT_TRUE(maker);
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(maker, &click);
        EXPECT_TRUE(picked);
    });
    QSqlQuery row = db().exec(u"SELECT ArtGrp, DruhMat, Vyrobce FROM MatCis WHERE KodMat = 'A'"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), u"G"_s) << "Delete only edits; the cancel kept it";
    EXPECT_EQ(row.value(2).toString(), u"FAG"_s);
}

TEST_P(MaterialCardTest, TheUnitComesFromTheUnitsListAndTheSpecificationFromAMachineWhereSet)
{
    addMaterial(u"A"_s, 1, {}, {});
    db().exec(u"UPDATE MatCis SET Jednotka = 'ks', Specifikace = 'Fréza' WHERE KodMat = 'A'"_s);
    for (const QString &unit : {u"ks"_s, u"pár"_s})
        insertRow(u"CisMJ"_s, {{u"MJ"_s, unit}});
    for (const auto &[number, name] : {std::pair{u"M1"_s, u"Fréza"_s}, {u"M2"_s, u"Lis"_s}})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, number}, {u"Nazev"_s, name}});
    const auto card = [](QWidget &shown) {
        return shown.findChild<ui::forms::FieldForm *>(u"Karta"_s);
    };
    const auto doubleClick = [](ui::forms::FieldForm &form, const QString &field) {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.editor(field)->editor(), &click);
    };
    // Without the setting "Specifikace" stays a plain edit: no picker shows.
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        ui::forms::FieldForm *form = card(shown);
        ASSERT_TRUE(form);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        doubleClick(*form, u"Specifikace"_s);
        EXPECT_EQ(catalogue().state(), core::data::Dataset::State::Browse);
        static_cast<QDialog &>(shown).reject();
    });
    core::data::TableDataset &units = module<core::modules::TDMsklad>().nxCisMJ;
    context->registry.setValue(u"MaterialCard/SpecificationFromMachines"_s, true);
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        ui::forms::FieldForm *form = card(shown);
        ASSERT_TRUE(form);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        QString shownOn;
        whenModalShows([&](QWidget &list) {
            shownOn = units[u"MJ"_s].asString();
            ASSERT_TRUE(units.locate(u"MJ"_s, {u"pár"_s}));
            static_cast<QDialog &>(list).accept();
        });
        ASSERT_TRUE(form->picker(u"Jednotka"_s));
        form->picker(u"Jednotka"_s)->click();
        EXPECT_EQ(shownOn, u"ks"_s) << "the list stands on the material's unit";
        EXPECT_EQ(catalogue().state(), core::data::Dataset::State::Edit);
        EXPECT_EQ(catalogue()[u"Jednotka"_s].asString(), u"pár"_s);
        catalogue().cancel();
        core::data::TableDataset &machines = module<core::modules::TDMrep>().fftStrojeAll;
        bool picked = false;
        whenModalShows([&](QWidget &picker) {
            picked = true;
            EXPECT_EQ(machines[u"EvidCislo"_s].asString(), u"M1"_s)
                << "stands on the named machine";
            ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"M2"_s}));
            static_cast<QDialog &>(picker).accept();
        });
        doubleClick(*form, u"Specifikace"_s);
        EXPECT_TRUE(picked);
        static_cast<QDialog &>(shown).reject();
    });
    context->registry.remove(u"MaterialCard/SpecificationFromMachines"_s);
    QSqlQuery row = db().exec(u"SELECT Jednotka, Specifikace FROM MatCis WHERE KodMat = 'A'"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), u"ks"_s) << "the unit waits for the user's save";
    EXPECT_EQ(row.value(1).toString(), u"Lis"_s);
}

TEST_P(MaterialCardTest, TheRecordCounterCountsTheListedMaterialsOnAClickAndAsksAgainAfterAFilter)
{
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s})
        addMaterial(code, 1, {}, {});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        QLabel *counter = card.recordCounter();
        ASSERT_TRUE(counter);
        EXPECT_TRUE(counter->text().contains(u"( ? )"_s));
        Q_EMIT counter->linkActivated(u"count"_s);
        EXPECT_EQ(counter->text(), u"( 3 )"_s);
        card.filter()->applyText(u"KodMat <> 'B'"_s);
        EXPECT_TRUE(counter->text().contains(u"( ? )"_s)) << "a filtered list is counted again";
        Q_EMIT counter->linkActivated(u"count"_s);
        EXPECT_EQ(counter->text(), u"( 2 )"_s);
        card.reject();
    });
}

TEST_P(MaterialCardTest, TheJournalOpensOnlyOnAMaterialWithJournalRows)
{
    addMaterial(u"A"_s, 1, {}, {});
    addMaterial(u"B"_s, 1, {}, {});
    db().exec(u"UPDATE Param SET JouMatCis = ?"_s, {true});
    insertRow(u"JouMatCis"_s, {{u"KodMat"_s, u"A"_s}, {u"NazevMat"_s, u"Díl A"_s}});
    QStringList opened;
    window->shell().screens.replace(
        {u"TfrmJournal"_s, core::ScreenKind::Command, {}, {}, [&opened](const QString &argument) {
             opened.append(argument);
             return true;
         }});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        QAction *item = card.findChild<QAction *>(u"urnlzmn1"_s);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->isEnabled());
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"B"_s}));
        EXPECT_FALSE(card.showJournal()) << "no rows, no viewer";
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        item->trigger();
        card.reject();
    });
    EXPECT_EQ(opened, QStringList{u"JouMatCis\tA"_s});
}

TEST_P(MaterialCardTest, TheEnquiredMaterialsListKeepsTheInactiveAndMarksThem)
{
    addMaterial(u"A"_s, 1, {}, {});
    addMaterial(u"B"_s, 1, {}, {});
    QVariantMap inactive = stocktest::materialRow(u"C"_s, u"Díl C"_s, 0, 10);
    inactive.insert(u"JeNeaktivni"_s, true);
    inactive.insert(u"JePoptavka"_s, false);
    insertRow(u"MatCis"_s, inactive);
    insertRow(u"PoptH"_s, {{u"CisPopt"_s, 1}, {u"Partner"_s, 1}, {u"JeKon"_s, false}});
    for (const auto &[position, code] : {std::pair{1, u"B"_s}, std::pair{2, u"C"_s}})
        insertRow(
            u"PoptR"_s,
            {{u"CisPopt"_s, 1}, {u"Por"_s, position}, {u"KodMat"_s, code}, {u"Mnozstvi"_s, 1.0}});
    const auto listed = [this] {
        QStringList codes;
        for (catalogue().first(); !catalogue().eof(); catalogue().next())
            codes << catalogue()[u"KodMat"_s].asString();
        return codes;
    };
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        QAction *item = card.findChild<QAction *>(u"Poptvanmateril1"_s);
        ASSERT_TRUE(item);
        item->trigger();
        EXPECT_EQ(listed(), (QStringList{u"B"_s, u"C"_s})) << "the inactive C included";
        EXPECT_TRUE(card.filter()->lit());
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM MatCis WHERE JePoptavka = ?"_s, {true}).toInt(), 2);
        card.filterClicked();
        EXPECT_EQ(listed(), (QStringList{u"A"_s, u"B"_s})) << "the active ones again";
        card.reject();
    });
}

// "Seznam" exports the list's columns, "Soubor" every field of the catalogue;
// both the listed materials.
TEST_P(MaterialCardTest, TheExportWritesTheListsColumnsOrEveryField)
{
    for (const QString &code : {u"A"_s, u"B"_s})
        addMaterial(code, 1, {}, {});
    QMap<QString, QStringList> written;
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        for (const QString &entry : {u"mniExportSeznam"_s, u"mniExportSoubor"_s}) {
            SCOPED_TRACE(entry.toStdString());
            auto *action = card.findChild<QAction *>(entry);
            ASSERT_TRUE(action);
            const QString file = folder.filePath(entry + u".txt"_s);
            whenModalShows([&](QWidget &modal) {
                auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&modal);
                ASSERT_TRUE(wizard);
                wizard->textFormat()->setChecked(true);
                wizard->next();
                wizard->next();
                wizard->fileEdit()->setText(file);
                wizard->openBox()->setChecked(false);
                wizard->button(QWizard::FinishButton)->click();
            });
            action->trigger();
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << prompt.texts().join(u'|').toStdString();
            written[entry] = QString::fromUtf8(text.readAll()).split(u'\n', Qt::SkipEmptyParts);
        }
    });
    const QStringList list = written.value(u"mniExportSeznam"_s);
    const QStringList fields = written.value(u"mniExportSoubor"_s);
    ASSERT_EQ(list.size(), 3) << "a title line and the two materials";
    ASSERT_EQ(fields.size(), 3);
    for (const QStringList &lines : {list, fields}) {
        EXPECT_TRUE(lines.at(1).startsWith(u"A;"_s)) << lines.at(1).toStdString();
        EXPECT_TRUE(lines.at(2).startsWith(u"B;"_s)) << lines.at(2).toStdString();
    }
    EXPECT_GT(fields.at(0).count(u';'), list.at(0).count(u';')) << "every field, not the list's";
}

// "Číselník materiálu" prints the listed materials with the user's filter.
TEST_P(MaterialCardTest, TheCataloguePrintsTheListedMaterialsWithTheUsersFilter)
{
    addMaterial(u"LOZ"_s, 1, {}, {});
    addMaterial(u"REM"_s, 1, {}, {});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        card.filter()->applyText(u"KodMat = 'LOZ'"_s);
        auto *print = card.findChild<QAction *>(u"mniTiskCiselnik"_s);
        ASSERT_TRUE(print);
        print->trigger();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Číselník materiálu"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"LOZ Díl LOZ"_s)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"REM"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"KodMat = 'LOZ'"_s)) << words.toStdString();
}

// "Skladová karta" prints the material's stock rows, each followed by its
// own movement lines, also when printed from the list.
TEST_P(MaterialCardTest, TheStockCardPrintsEachStoreWithItsMovementLines)
{
    addMaterial(u"LOZ"_s, 5, {}, {});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"01"_s, 3, 10));
    insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"02"_s, 2, 10));
    for (const auto &[number, store] :
         {std::pair{701, u"01"_s}, std::pair{702, u"02"_s}, std::pair{703, u"01"_s}})
        insertRow(u"SklDokR"_s,
                  {{u"Zn"_s, u"P"_s},
                   {u"DrP"_s, u"PR"_s},
                   {u"CDokl"_s, number},
                   {u"Sklad"_s, store},
                   {u"KodPol"_s, u"LOZ"_s},
                   {u"Prijem"_s, 1},
                   {u"Vydej"_s, 0},
                   {u"Prevod"_s, 0},
                   {u"FakCena"_s, 0},
                   {u"Por"_s, 1}});
    for (const QString &tab :
         {QString(stock::TfrmCisMat::cardTab), QString(stock::TfrmCisMat::listTab)}) {
        SCOPED_TRACE(tab.toStdString());
        QFile::remove(printFile);
        openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
            auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
            card.showTab(tab);
            ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"LOZ"_s}));
            auto *print = card.findChild<QAction *>(u"mniTiskKarta"_s);
            ASSERT_TRUE(print);
            print->trigger();
        });
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Skladová karta LOZ Díl LOZ"_s)) << words.toStdString();
        const qsizetype first = words.indexOf(u"01 Hlavní"_s);
        const qsizetype second = words.indexOf(u"02 Dílna"_s);
        ASSERT_GE(first, 0) << words.toStdString();
        ASSERT_GT(second, first) << words.toStdString();
        const auto at = [&](const QString &number) { return words.indexOf(number + u" P PR"_s); };
        EXPECT_GT(at(u"701"_s), first);
        EXPECT_LT(at(u"701"_s), second);
        EXPECT_GT(at(u"703"_s), first);
        EXPECT_LT(at(u"703"_s), second);
        EXPECT_GT(at(u"702"_s), second);
    }
}

TEST_P(MaterialCardTest, LabelsOfEveryListedMaterialOrOfTheCurrentOne)
{
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s})
        addMaterial(code, 1, {}, {});
    QStringList all;
    QStringList current;
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        auto *listed = card.findChild<QAction *>(u"mniEtikety"_s);
        auto *one = card.findChild<QAction *>(u"mniEtiketa"_s);
        ASSERT_TRUE(listed && one);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"B"_s}));
        listed->trigger();
        QDir(folder.path()).mkpath(u"all"_s);
        all = reportingtest::qrCodesOf(printFile, folder.filePath(u"all"_s));
        EXPECT_EQ(catalogue()[u"KodMat"_s].asString(), u"B"_s) << "the card stays on its material";
        one->trigger();
        QDir(folder.path()).mkpath(u"one"_s);
        current = reportingtest::qrCodesOf(printFile, folder.filePath(u"one"_s));
    });
    all.sort();
    EXPECT_EQ(all, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(current, QStringList{u"B"_s});
}

// A code with Czech letters reads the same in a scanner program of another
// maker as in ours.
TEST_P(MaterialCardTest, ALabelsCodeWithCzechLettersScansAsTypedElsewhereToo)
{
    const QString code = u"ŠROUB-Ž8"_s;
    addMaterial(code, 1, {}, {});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {code}));
        auto *one = card.findChild<QAction *>(u"mniEtiketa"_s);
        ASSERT_TRUE(one);
        one->trigger();
    });
    EXPECT_EQ(reportingtest::qrCodesOf(printFile, folder.path()), QStringList{code});
    EXPECT_EQ(reportingtest::zbarCodesOf(printFile, folder.path()), QStringList{code});
}

VELMARIS_INSTANTIATE_BACKENDS(MaterialCardTest);

namespace {

// The card's ERP button and file transfers, the ERP played by a script.
class MaterialCardSapTest : public MaterialCardTest
{
protected:
    void SetUp() override
    {
        testsupport::declareStockModules(*rfc);
        MaterialCardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addMaterial(u"A"_s, 5, {}, {});
        addMaterial(u"B"_s, 0, {}, {});
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"A"_s, u"01"_s, 5, 10));
    }

    app::ProgramServices programServices() override
    {
        app::ProgramServices services = MaterialCardTest::programServices();
        services.stock.sap = rfc;
        return services;
    }

    std::shared_ptr<testsupport::ScriptedSapRfc> rfc =
        std::make_shared<testsupport::ScriptedSapRfc>();
};

TEST_P(MaterialCardSapTest, RefreshTakesTheShownMaterialsStockFromTheErp)
{
    rfc->handlers.insert(u"Z_VELMARIS_ZASOBA"_s, [](auto &call) {
        const QVariant asked = call.table(u"I_MATNR"_s).value(1, 1);
        call.table(u"I_ZASOBA"_s).add({asked, {}, {}, u"01"_s, {}, 4, u"48"_s});
        call.table(u"I_ZASOBA"_s).add({asked, {}, {}, u"03"_s, {}, 2, u"30"_s});
        return true;
    });
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        ASSERT_TRUE(catalogue().locate(u"KodMat"_s, {u"A"_s}));
        auto *refresh = card.findChild<QAction *>(u"Refreshstavuaktmaterilu1"_s);
        ASSERT_TRUE(refresh && card.findChild<QToolButton *>(u"btnSAP"_s));
        refresh->trigger();
        EXPECT_EQ(catalogue()[u"Mnozstvi"_s].asFloat(), 6) << "the card shows the new total";
    });
    EXPECT_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'A' AND CisSklad = '03'"_s)
            .toDouble(),
        2);
    // (4 × 12 + 2 × 15) / 6
    EXPECT_EQ(db().scalar(u"SELECT Cena FROM MatCis WHERE KodMat = 'A'"_s).toLongLong(), 130000);
}

TEST_P(MaterialCardSapTest, TheHybridImportIsOfferedOnlyToAHybridStore)
{
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        auto *menu = card.findChild<QMenu *>(u"PopupMenuSAP"_s);
        auto *hybrid = card.findChild<QAction *>(u"ImporthybridnskladSAP1"_s);
        ASSERT_TRUE(menu && hybrid);
        Q_EMIT menu->aboutToShow();
        EXPECT_FALSE(hybrid->isEnabled());
        db().exec(u"UPDATE Param SET JeHybrSklad = ?"_s, {true});
        Q_EMIT menu->aboutToShow();
        EXPECT_TRUE(hybrid->isEnabled());
        // The service question first; then the folder the settings lack.
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        hybrid->trigger();
        EXPECT_EQ(prompt.lastText(),
                  u"Zadejte adresář pro import a export v glob.parametrech -> Sklad"_s);
    });
}

TEST_P(MaterialCardSapTest, TheListedMaterialsGoIntoTheLabelDataFile)
{
    const QString path = folder.filePath(u"Barcode1.dbf"_s);
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        card.transfers().setFolderChooser([this] { return folder.path(); });
        auto *exportFile = card.findChild<QAction *>(u"ExportBarcode1dbf1"_s);
        ASSERT_TRUE(exportFile);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes); // the count
        prompt.queueAnswer(core::Prompt::Answer::Yes); // empty the file
        exportFile->trigger();
        EXPECT_TRUE(prompt.shown().first().text.contains(u"(2)"_s))
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
    });
    EXPECT_EQ(
        stock::labels::DbaseTable(path, stock::labels::LabelDataExport::fields(), QDate(2025, 1, 3))
            .recordCount(),
        2);
}

VELMARIS_INSTANTIATE_BACKENDS(MaterialCardSapTest);

// As the user presses it with the list in the focus of the active card.
void pressInsert(stock::TfrmCisMat &card)
{
    card.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&card));
    card.list()->setFocus();
    QTest::keyClick(card.list(), Qt::Key_Insert);
}

// An administrator designs the card: Insert on the list opens the editor,
// and "Visible" of the designer's popup switches the selected control's row.
TEST_P(MaterialCardTest, TheDesignersVisibleSwitchesTheControlsOverrideRow)
{
    db().exec(u"UPDATE Param SET FormEditor = ?, feMatCis = ?"_s, {true, true});
    const auto visible = [this] {
        return db().scalar(u"SELECT Visible FROM FormEditor WHERE Form = 'frmCisMat' AND "
                           "Name = 'DBNavigator1'"_s);
    };
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        ASSERT_TRUE(visible().isValid()) << "the card's opening made the navigator's row";
        const auto editor = [this] { return window->findChild<ui::forms::TfrmFormCaption *>(); };
        card.showTab(stock::TfrmCisMat::cardTab);
        card.designer()->start();
        EXPECT_FALSE(editor() && editor()->isVisible()) << "only from the list";
        card.showTab(stock::TfrmCisMat::listTab);
        pressInsert(card);
        ASSERT_TRUE(editor() && editor()->isVisible() && editor()->overlay()->isActive());
        EXPECT_EQ(editor()->EditedForm(), &card);
        EXPECT_TRUE(card.designer()->designing());

        auto *menu = card.findChild<ui::forms::VisibilityDesignerMenu *>();
        ASSERT_TRUE(menu);
        menu->prepare({u"DBNavigator1"_s});
        ASSERT_TRUE(menu->visibleItem()->isVisible() && menu->visibleItem()->isChecked());
        menu->visibleItem()->trigger();
        EXPECT_FALSE(visible().toBool());
        EXPECT_FALSE(menu->visibleItem()->isChecked());
        menu->visibleItem()->trigger();
        EXPECT_TRUE(visible().toBool());
        editor()->close();
    });
}

TEST_P(MaterialCardTest, TheCardStoresNoPlaceWhileItIsDesigned)
{
    db().exec(u"UPDATE Param SET FormEditor = ?, feMatCis = ?"_s, {true, true});
    const QByteArray earlier("an earlier place");
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        const QString key = card.objectName() + u"/Geometry"_s;
        registry->setValue(key, earlier);
        const auto editor = [this] { return window->findChild<ui::forms::TfrmFormCaption *>(); };
        card.showTab(stock::TfrmCisMat::listTab);
        pressInsert(card);
        ASSERT_TRUE(card.designer()->designing());
        card.hide();
        EXPECT_EQ(registry->value(key).toByteArray(), earlier) << "the designer's size is not kept";
        card.show();
        editor()->close();
        ASSERT_FALSE(card.designer()->designing());
        card.hide();
        EXPECT_NE(registry->value(key).toByteArray(), earlier) << "kept again after designing";
    });
}

TEST_P(MaterialCardTest, AnotherUserGetsNoDesigner)
{
    db().exec(u"UPDATE Param SET FormEditor = ?, feMatCis = ?"_s, {true, true});
    core::data::Dataset &user = module<core::modules::TDM>().fftUISall;
    user.edit();
    user[u"TypUIS"_s] = 2;
    user.post();
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
        card.showTab(stock::TfrmCisMat::listTab);
        pressInsert(card);
        auto *editor = window->findChild<ui::forms::TfrmFormCaption *>();
        EXPECT_FALSE(editor && editor->isVisible());
        EXPECT_FALSE(card.designer()->designing());
    });
}

// The program itself has no ERP client.
TEST_P(MaterialCardTest, WithoutAnErpClientTheRefreshSaysSo)
{
    addMaterial(u"A"_s, 5, {}, {});
    openFromMenu(u"CisMat1"_s, [&](QWidget &shown) {
        auto *refresh = shown.findChild<QAction *>(u"Refreshstavuaktmaterilu1"_s);
        ASSERT_TRUE(refresh);
        refresh->trigger();
    });
    EXPECT_EQ(prompt.lastText(), u"SAP není na této stanici k dispozici."_s);
}

} // namespace
