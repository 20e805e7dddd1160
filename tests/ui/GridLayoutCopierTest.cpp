/*
 * Copies grid layout files from one user's folder to others below a temporary root and checks the
 * files and messages left behind. The fixture gives novak two layouts and dvorak one with the same
 * name and one of his own. Because the copier asks its questions through a scripted prompt, each
 * test queues the answers in the order of the questions before it calls copy, then reads the
 * folders back.
 */
#include "core/app/ScriptedPrompt.h"
#include "ui/grid/GridLayoutCopier.h"
#include "ui/grid/GridLayoutFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using ui::grid::GridLayoutCopier;

namespace {

class GridLayoutCopierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root is taken from GridLayoutFolder for language 2, so the copier works in the same
        // folder tree as the saved layouts.
        root = ui::grid::GridLayoutFolder(dir.path() + u'/', 2, {}).root();
        write(u"novak/TfrmStroje.SMDBGrid1.grd"_s, "novak 1");
        write(u"novak/TfrmCisMat.SMDBGrid1.grd"_s, "novak 2");
        write(u"dvorak/TfrmStroje.SMDBGrid1.grd"_s, "dvorak old");
        write(u"dvorak/TfrmPlan.SMDBGrid1.grd"_s, "dvorak own");
    }

    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = root + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString &relative) const
    {
        // A marker stands for a file that cannot be opened, so that it differs from an empty one.
        QFile file(root + u'/' + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    QString root;
    core::ScriptedPrompt prompt;
};

} // namespace

TEST_F(GridLayoutCopierTest, CopiesToTheCheckedUsersOnlyAndNeverOntoTheSource)
{
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes); // delete first
    // Progress is reported after a finished target, as a share of all three: dvorak gives 1 * 100
    // / 3 = 33 and svoboda 100. NOVAK is the source under another case, so it is passed over
    // without a step, though the question still counts it.
    std::vector<int> steps;
    EXPECT_TRUE(GridLayoutCopier(root, prompt)
                    .copy({root + u"/novak"_s}, {u"dvorak"_s, u"NOVAK"_s, u"svoboda"_s},
                          [&](int percent) { steps.push_back(percent); }));
    EXPECT_EQ(
        prompt.texts().at(0),
        u"Zkopírovat všechny .grd soubory (2) uživatele [novak] -> (3) vybraných uživatelů?"_s);
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    struct Case
    {
        QString file;
        QByteArray content;
    };
    const Case cases[] = {
        {u"dvorak/TfrmStroje.SMDBGrid1.grd"_s, "novak 1"},
        {u"dvorak/TfrmCisMat.SMDBGrid1.grd"_s, "novak 2"},
        {u"dvorak/TfrmPlan.SMDBGrid1.grd"_s, "<missing>"},  // deleted first
        {u"svoboda/TfrmStroje.SMDBGrid1.grd"_s, "novak 1"}, // folder created
        {u"novak/TfrmStroje.SMDBGrid1.grd"_s, "novak 1"},   // the source keeps its own
        {u"novak/TfrmCisMat.SMDBGrid1.grd"_s, "novak 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(read(c.file), c.content);
    }
    EXPECT_EQ(steps, (std::vector<int>{33, 100}));
}

TEST_F(GridLayoutCopierTest, ChosenFilesOnlyWithoutDeleting)
{
    prompt.queueAnswer(Prompt::Answer::Yes);
    // Declining the deletion keeps the target's other layouts, so dvorak ends with three files.
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_TRUE(GridLayoutCopier(root, prompt)
                    .copy({root + u"/novak/TfrmCisMat.SMDBGrid1.grd"_s}, {u"dvorak"_s}));
    EXPECT_EQ(read(u"dvorak/TfrmCisMat.SMDBGrid1.grd"_s), "novak 2");
    EXPECT_EQ(read(u"dvorak/TfrmStroje.SMDBGrid1.grd"_s), "dvorak old");
    EXPECT_EQ(read(u"dvorak/TfrmPlan.SMDBGrid1.grd"_s), "dvorak own");
}

TEST_F(GridLayoutCopierTest, RefusalsAndUnsafeLogins)
{
    struct Case
    {
        const char *name;
        QStringList selected;
        QStringList targets;
        QList<Prompt::Answer> answers;
        QString lastMessage;
    };
    // The folder exists and holds a file, but none ending in .grd.
    write(u"empty/readme.txt"_s, "x");
    const Case cases[] = {
        {"no user checked", {root + u"/novak"_s}, {}, {}, u"Žádný vybraný uživatel!"_s},
        {"no layout file",
         {root + u"/empty"_s},
         {u"dvorak"_s},
         {},
         u"Žádný .grd soubor v adresáři!"_s},
        {"question declined",
         {root + u"/novak"_s},
         {u"dvorak"_s},
         {Prompt::Answer::No},
         u"Zkopírovat všechny .grd soubory (2) uživatele [novak] -> (1) vybraných uživatelů?"_s},
        {"login leaving the root",
         {root + u"/novak"_s},
         {u"../escape"_s},
         {Prompt::Answer::Yes, Prompt::Answer::No},
         u"OK"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        for (const Prompt::Answer answer : c.answers)
            prompt.queueAnswer(answer);
        GridLayoutCopier(root, prompt).copy(c.selected, c.targets);
        EXPECT_EQ(prompt.lastText(), c.lastMessage);
    }
    // The prompt is cleared before each case, so these texts belong to the last one. Seen from the
    // root, which ends in Gridy/2, this login would lead to Gridy/escape; it is named in a message
    // and no folder appears there.
    EXPECT_TRUE(prompt.texts().join(u'\n').contains(u"[../escape]"_s));
    EXPECT_FALSE(QDir(dir.path() + u"/Gridy/escape"_s).exists());
    EXPECT_EQ(read(u"dvorak/TfrmStroje.SMDBGrid1.grd"_s), "dvorak old");
    EXPECT_TRUE(root.endsWith(u"/Gridy/2"_s));
}
