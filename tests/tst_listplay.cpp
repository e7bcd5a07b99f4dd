// A list a teacher wrote, played as a topic is: its board, the quiz, the results window, the
// best kept under the list's identifier (never its title, never touching the six topics'
// sections), the history of its quizzes, Progress and Practise.
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "kit/Label.h"
#include "lists/ListStore.h"
#include "lists/OwnList.h"
#include "play/Play.h"
#include "progress/frmPractice.h"
#include "progress/frmProgress.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/frmListBoard.h"
#include "quiz/ListSlot.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <map>

using namespace Game;

namespace {

OwnList listOf(int count, const QString &title, int points = 10)
{
    OwnList list{
        OwnLists::newId(), title, QStringLiteral("Select them in their order"), points, {}};
    for (int i = 1; i <= count; ++i)
        list.items << QStringLiteral("%1 – item <%2>").arg(title).arg(i);
    return list;
}

// Whether `caption` is the results caption of a list titled `title` with the best `points`:
// the score's words whole, the title whole or cut short with an ellipsis where the title bar
// is too narrow for it.
bool isBestCaption(const QString &caption, const QString &title, const QString &points)
{
    const QString words = QStringLiteral(" - High Score is %1 points").arg(points);
    if (!caption.startsWith(u' ') || !caption.endsWith(words))
        return false;
    const QString shown = caption.mid(1, caption.size() - 1 - words.size());
    if (shown == title)
        return true;
    return shown.endsWith(QChar(0x2026)) && shown.size() > 1 && title.startsWith(shown.chopped(1));
}

// The six topics' bests as a learner has them, kept before any list is played: the file's
// bytes then.
QByteArray keepTopicsBests(const QString &file)
{
    const std::pair<const char *, const char *> bests[] = {
        {"OT Books", "1500"}, {"OT Events", "900"},  {"OT People", "-20"},
        {"NT Books", "732"},  {"NT Events", "12.5"}, {"Christ Life", "x"}};
    WriteSetting("Settings", "Score Option", "True");
    for (const auto &[topic, points] : bests)
        WriteSettings(QLatin1String(topic), {{QStringLiteral("Name"), QString()},
                                             {QStringLiteral("Points"), QLatin1String(points)}});
    return readFile(file);
}

} // namespace

class TestListPlay : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    struct Seen
    {
        QString caption, headline, score, shownCaption;
        QString wrongItem;
        int slots = 0;
    };

    // Plays a list's whole quiz on its board, opened as the list window's Play opens it: one
    // wrong click, then every item in order, the clock two seconds on per click.
    Seen playList(const OwnList &list)
    {
        QWidget owner;
        owner.show();
        Seen seen;
        onModal<frmListBoard>([&](frmListBoard *board) {
            seen.slots = int(board->cb.size());
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            const int wrong = wrongFirstSlot();
            seen.wrongItem = itemOnSlot(wrong);
            QCOMPARE(board->cb[wrong]->text(), seen.wrongItem);
            QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
            onModal<frmScore>([&seen](frmScore *results) {
                results->ScrollTimer_Timer();
                seen.caption = results->windowTitle();
                seen.headline = results->lblCongrats->Caption();
                seen.score = results->lblScore->Caption();
                if (QWindow *window = results->windowHandle())
                    seen.shownCaption = window->title();
                QTest::mouseClick(results->cmdOK, Qt::LeftButton);
            });
            clickTheRestInOrder(board, env);
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        Play::list(&owner, list);
        return seen;
    }

    static QString scoreIn(const QString &line) { return line.section(QLatin1Char(' '), 4, 4); }

private Q_SLOTS:
    void init()
    {
        env.reset();
        QVERIFY(QDir().mkpath(env.settingsFolder()));
        gSoundOn = gTimerOn = gScoreOn = true;
    }

    void aWholeQuizOfAListIsPlayedAndItsBestKeptUnderItsIdentifier_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("3") << 3;
        QTest::newRow("12") << 12;
        QTest::newRow("46") << 46;
        QTest::newRow("66") << 66;
    }
    void aWholeQuizOfAListIsPlayedAndItsBestKeptUnderItsIdentifier()
    {
        QFETCH(int, count);
        const QByteArray TopicsFile = keepTopicsBests(env.settingsFile());
        QVERIFY(!TopicsFile.isEmpty());
        const OwnList list = listOf(count, QStringLiteral("Kings of <b>Judah</b>"), 25);
        const Seen seen = playList(list);

        QCOMPARE(seen.slots, count);
        QCOMPARE(gTopic, list.id);
        QCOMPARE(int(gPointsPerRight), 25);
        // count right in count + 1 tries; the last tick came before the last right click.
        const int seconds = 2 * count;
        const int accuracy = qRound(100.0 * (count - 1) / count);
        const int score = (count - 1) * 25 + accuracy * 5 - seconds * 2 + 100;
        QCOMPARE(scoreIn(seen.score), QString::number(score));
        QVERIFY2(isBestCaption(seen.caption, list.title, QString::number(score)),
                 qPrintable(seen.caption));
        QCOMPARE(seen.headline, QStringLiteral("New High Score"));
        QCOMPARE(ReadSetting(list.id, "Points", "?"), QString::number(score));
        QCOMPARE(ReadSetting(list.id, "Name", "?"), QString());
        QCOMPARE(ReadSetting(list.title, "Points", "absent"), QStringLiteral("absent"));
        // The six topics' sections byte for byte as they were; the list's section follows.
        const QByteArray after = readFile(env.settingsFile());
        QVERIFY2(after.startsWith(TopicsFile), after.constData());
        QCOMPARE(after.mid(TopicsFile.size()),
                 QStringLiteral("\n[%1]\nName=\nPoints=%2\n").arg(list.id).arg(score).toUtf8());

        // The history keeps the quiz under the identifier, its items as written.
        QList<History::QuizRecord> kept;
        QVERIFY(History::everything(kept).ok());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].topic, list.id);
        QCOMPARE(kept[0].items, count);
        QCOMPARE(kept[0].right, count);
        QCOMPARE(kept[0].tries, count + 1);
        QCOMPARE(kept[0].score, score);
        QCOMPARE(kept[0].wrongClicks,
                 QList<History::WrongClick>({{list.items[0], seen.wrongItem}}));
    }

    // A long title is cut short in the results caption, never the score's words; a short one
    // is shown whole.
    void theResultsCaptionShortensTheTitleOnly_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << "Plagues" << 656 << true;
        QTest::newRow("the apostles") << "My Twelve Apostles" << 656 << false;
        QTest::newRow("60 characters")
            << "The Kings of Judah and of Israel from Rehoboam to Zedekiah.." << -1234 << false;
    }
    void theResultsCaptionShortensTheTitleOnly()
    {
        QFETCH(QString, title);
        QFETCH(int, points);
        QFETCH(bool, whole);
        const OwnList list = listOf(5, title);
        gTopic = list.id;
        QVERIFY(WriteSetting(list.id, "Points", QString::number(points)));
        std::optional<Best> best = Best{};
        best->points = points;
        best->outcome = Outcome::notNeeded();
        frmScore results(nullptr, Game::finishedRound(), best, title);
        results.Load();
        results.ScrollTimer_Timer();
        const QString caption = results.windowTitle();
        QVERIFY2(isBestCaption(caption, title, QString::number(points)), qPrintable(caption));
        QCOMPARE(caption == QStringLiteral(" %1 - High Score is %2 points").arg(title).arg(points),
                 whole);
        QFont font = QApplication::font();
        font.setBold(true);
        QVERIFY(QFontMetrics(font).horizontalAdvance(caption) <= results.width());
    }

    // Any item of up to 40 characters is drawn whole on its slot, written in any of the
    // program's languages or in the widest letters there are, on a board of 3, 39 or 66 such
    // items; the board still fits a 1024 × 768 screen.
    void longItemsAreShownWhole_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("count");
        const QStringList items{
            "James son of Zebedee",
            "James of Alphaeus",
            "Nebuchadnezzar dreams of a great statue.",
            "NEBUCHADNEZZAR DREAMS OF A GREAT STATUE.",
            QString::fromUtf8("Bartholomäus, vielleicht Nathanael, Kana"),
            QString::fromUtf8("Jakobus, Sohn des Zebedäus, Johannes Br."),
            "Santiago, hijo de Zebedeo, hermano Juan.",
            QString::fromUtf8("Jacques, fils de Zébédée, frère de Jean."),
            QString::fromUtf8("Barthélemy, peut-être Nathanaël de Cana."),
            "Mateus, cobrador de impostos, Cafarnaum.",
            QString::fromUtf8("Tiago, filho de Zebedeu e irmão de João."),
            QString(40, u'W'),
            QString(40, u'@'),
            QString(40, u'M'),
        };
        for (const QString &item : items) {
            for (int count : {3, 39, 66})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(item.left(24)).arg(count)))
                    << item << count;
        }
    }
    void longItemsAreShownWhole()
    {
        QFETCH(QString, item);
        QFETCH(int, count);
        QVERIFY(item.size() <= 40);
        OwnList list = listOf(count, QStringLiteral("Long items"));
        for (QString &each : list.items)
            each = item;
        frmListBoard board(nullptr, list);
        board.Load();
        board.cmdLearn_Click();
        for (QPushButton *slot : std::as_const(board.cb)) {
            QCOMPARE(slot->text(), item);
            const ListSlot::Caption shown =
                ListSlot::caption(item, slot->font(), ListSlot::roomOf(slot));
            QVERIFY2(shown.whole, qPrintable(shown.lines.join(u'|')));
            QVERIFY(shown.font.pointSizeF() >= ListSlot::FloorPoints);
            QVERIFY(shown.lines.size() <= 2);
            const QFontMetricsF metrics(shown.font);
            for (const QString &line : shown.lines)
                QVERIFY(metrics.horizontalAdvance(line) <= ListSlot::roomOf(slot).width());
            QVERIFY(shown.lines.size() * metrics.height() <= ListSlot::roomOf(slot).height() + 0.5);
            QCOMPARE(shown.lines.join(QString()).remove(u' '), QString(item).remove(u' '));
        }
        board.show();
        QVERIFY(board.outerGeometry().width() <= 1024);
        QVERIFY(board.outerGeometry().height() <= 768);
        // Drawn as measured: a two-line caption is painted in the slot, not clipped to one.
        QVERIFY(!board.grab().isNull());
        // An item that fits on one line keeps the topic boards' slot.
        if (QFontMetricsF(board.cb[0]->font()).horizontalAdvance(item) <=
            ListSlot::roomOf(board.cb[0]).width())
            QCOMPARE(board.cb[0]->width(), 97);
        board.cmdLearn_Click();
    }

    // A list's best is its own: two lists of one title keep two bests, a lower score keeps
    // the best and names it, and the caption shows the title however it is written.
    void twoListsOfOneTitleKeepSeparateBests()
    {
        const OwnList first = listOf(5, QStringLiteral("Apostles [*] & Co"));
        const OwnList second = listOf(5, first.title);
        QVERIFY(first.id != second.id);
        QVERIFY(WriteSetting(second.id, "Points", "100000"));
        const Seen one = playList(first);
        const QString kept = ReadSetting(first.id, "Points", "?");
        QCOMPARE(scoreIn(one.score), kept);
        // The window's title bar shows what the title says, "[*]" and all.
        QVERIFY2(isBestCaption(one.shownCaption, first.title, kept), qPrintable(one.shownCaption));

        const Seen two = playList(second);
        QCOMPARE(two.headline, QStringLiteral("Congratulations"));
        QVERIFY(two.caption.endsWith(QStringLiteral(" - High Score is 100000 points")));
        QCOMPARE(ReadSetting(second.id, "Points", "?"), QStringLiteral("100000"));
        QCOMPARE(ReadSetting(first.id, "Points", "?"), kept);
        QCOMPARE(ReadSetting(first.title, "Points", "absent"), QStringLiteral("absent"));
    }

    // Only a list this program could have kept opens a board: an identifier of another shape
    // would name a topic's or the options' section.
    void aListThatCannotBeKeptOpensNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("count");
        QTest::newRow("a topic's key") << "NT Books" << 5;
        QTest::newRow("the options") << "Settings" << 5;
        QTest::newRow("upper-case hex") << "list-0123456789ABCDEF0123456789abcdef" << 5;
        QTest::newRow("two items") << "list-0123456789abcdef0123456789abcdef" << 2;
        QTest::newRow("67 items") << "list-0123456789abcdef0123456789abcdef" << 67;
    }
    void aListThatCannotBeKeptOpensNothing()
    {
        QFETCH(QString, id);
        QFETCH(int, count);
        OwnList list = listOf(count, QStringLiteral("Plagues"));
        list.id = id;
        bool opened = false;
        // Closes whatever opened; with nothing open it runs, and finds nothing, just after.
        QTimer::singleShot(0, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        QWidget owner;
        Play::list(&owner, list);
        QCoreApplication::processEvents();
        QVERIFY(!opened);
        QVERIFY(gTopic.isEmpty());
    }

    // For any lists and any run of quizzes, the best kept for each list reads back as the
    // highest score it has had and never goes down; the six topics' sections stay as they
    // were. A model of the bests is checked after every quiz.
    void theBestOfEveryListOnlyRises()
    {
        const QByteArray TopicsFile = keepTopicsBests(env.settingsFile());
        QVERIFY(!TopicsFile.isEmpty());
        QRandomGenerator random(2817);
        for (int run = 0; run < 20; ++run) {
            QList<OwnList> lists;
            const int howMany = 1 + int(random.bounded(4));
            for (int i = 0; i < howMany; ++i)
                lists << listOf(3 + int(random.bounded(64)), QStringLiteral("Same title"));
            std::map<QString, qint32> model;
            for (int quiz = 0; quiz < 15; ++quiz) {
                const OwnList &list = lists[int(random.bounded(int(lists.size())))];
                gTopic = list.id;
                gScore = qint32(random.bounded(-300, 3000));
                const std::optional<Best> kept = KeepRoundBest();
                QVERIFY(kept);
                const auto before = model.find(list.id);
                const qint32 was = before == model.end() ? -99999 : before->second;
                model[list.id] = qMax(was, gScore);
                QCOMPARE(kept->points, std::optional<qint32>(model[list.id]));
                for (const auto &[id, best] : model)
                    QCOMPARE(ReadBest(id), std::optional<qint32>(best));
                QVERIFY(readFile(env.settingsFile()).startsWith(TopicsFile));
                QCOMPARE(ReadBest(QStringLiteral("Same title")), std::nullopt);
            }
        }
    }

    // Progress has a row for every list with quizzes kept, below the six topics, by its name;
    // a list no longer kept reads as such, with the start of its identifier.
    void progressShowsTheListsWithHistory()
    {
        const OwnList list = listOf(4, QStringLiteral("Days of Creation"));
        const OwnList untouched = listOf(4, QStringLiteral("Never played"));
        QCOMPARE(playList(list).slots, 4);
        gTopic.clear();
        QStringList keys;
        QVERIFY(History::topicsKept(keys).ok());
        QCOMPARE(keys, QStringList{list.id});
        frmProgress progress;
        progress.Load();
        QTableWidget *table = progress.tblTopics;
        QCOMPARE(table->rowCount(), 7);
        QCOMPARE(table->item(6, frmProgress::TopicColumn)->data(Qt::UserRole).toString(), list.id);
        QCOMPARE(table->item(6, frmProgress::TopicColumn)->text(), Catalogue::shownName(list.id));
        QCOMPARE(table->item(6, frmProgress::QuizzesColumn)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(6, frmProgress::BestColumn)->text(),
                 ReadSetting(list.id, "Points", "?") + QStringLiteral(" points"));
        // The list's quiz is the latest: it is the one shown below the table.
        QCOMPARE(progress.shownTopic(), list.id);
        for (int row = 0; row < table->rowCount(); ++row)
            QVERIFY(table->item(row, frmProgress::TopicColumn)->data(Qt::UserRole) != untouched.id);
    }

    // A list kept on this account is named by its title in Progress and drilled by Practise
    // with its own items, as written.
    void aKeptListIsNamedAndPractisedAsATopicIs()
    {
        OwnList list{OwnLists::newId(),
                     QStringLiteral("Ten <i>Plagues</i>"),
                     QStringLiteral("In their order"),
                     10,
                     {"Blood", "Frogs", "Gnats & lice", "Flies", "Livestock"}};
        const ListStore::Result kept = ListStore::save(list);
        QVERIFY(kept.ok());
        list = kept.list;
        QCOMPARE(Catalogue::shownName(list.id), list.title);
        QCOMPARE(Catalogue::itemTexts(list.id), list.items);
        QCOMPARE(playList(list).slots, 5);
        QList<Practice::PairState> pairs;
        QVERIFY(History::practicePairs(list.id, pairs).ok());
        QVERIFY(!pairs.isEmpty());

        frmProgress progress;
        progress.Load();
        QCOMPARE(progress.tblTopics->item(6, frmProgress::TopicColumn)->text(), list.title);
        progress.Unload();

        QStringList shown;
        onModal<frmPractice>([&](frmPractice *w) {
            for (QPushButton *slot : w->cb) {
                if (slot->isVisibleTo(w))
                    shown << slot->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
            }
            w->cmdClose_Click();
        });
        QWidget owner;
        History::PracticeHistory history;
        frmPractice::practise(&owner, list.id, history);
        QVERIFY(!shown.isEmpty());
        for (const QString &item : shown)
            QVERIFY2(list.items.contains(item), qPrintable(item));
    }

    void aListIsNamedByItsTitleOrAsNoLongerKept()
    {
        const QString id = QStringLiteral("list-0123abcd89abcdef0123456789abcdef");
        QCOMPARE(Catalogue::shownName(id), QStringLiteral("List no longer kept (0123abcd)"));
        QCOMPARE(Catalogue::shownTitle(id), Catalogue::shownName(id));
        QCOMPARE(Catalogue::shownItem(id, QStringLiteral("Exodus")), QStringLiteral("Exodus"));
        QCOMPARE(Catalogue::shownName(QStringLiteral("NT Books")), QStringLiteral("NT Books"));
        QCOMPARE(Catalogue::shownName(QStringLiteral("list-x")), QStringLiteral("list-x"));
    }
};

QTEST_MAIN(TestListPlay)
#include "tst_listplay.moc"
