#include "app/Language.h"
#include "app/frmAbout.h"
#include "app/frmLanguage.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/frmSupport.h"
#include "base/Outcome.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "learners/frmLearners.h"
#include "learners/frmWhoIsLearning.h"
#include "lists/ListStore.h"
#include "listwindows/frmListEdit.h"
#include "listwindows/frmLists.h"
#include "progress/frmClassProgress.h"
#include "progress/frmPractice.h"
#include "progress/frmProgress.h"
#include "quiz/Board.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/GameState.h"
#include "quiz/Rules.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "tests/TestSupport.h"
#include "worksheets/frmWorksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

// Every text of every window, in every language the program has, measured with the font of the
// widget that shows it against the room that widget gives it. A failure lists each text that
// does not fit, with its width and its room, for the translators to shorten.
//
// The suite runs twice: as it is, and with QT_SCALE_FACTOR=2 (tests/CMakeLists.txt). Sizes
// are logical pixels either way; at scale 2 the fonts are hinted for twice the pixels, so a
// text can come out a pixel wider or narrower than at scale 1, and the second run catches that.

using namespace Game;

namespace {

struct Overflow
{
    QString where;
    QString text;
    int width;
    int room;
};

QString plain(QString text)
{
    // What is drawn: an accelerator's & is not.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width a button gives its text: its contents rectangle as the style draws it.
int buttonRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::None;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The style's margin for the focus frame around the text.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return contents.width() - margin;
}

class Measure
{
public:
    explicit Measure(QString language) : m_language(std::move(language)) {}

    QList<Overflow> found;

    void fits(const QString &where, const QString &text, int width, int room)
    {
        if (width > room)
            found.append({m_language + QStringLiteral(": ") + where, text, width, room});
    }

    void button(const QString &where, const QPushButton *b)
    {
        if (b->text().isEmpty() || !b->isVisibleTo(b->window()))
            return;
        const QFontMetrics metrics(b->font());
        const QString text = plain(b->text());
        fits(where, text, widestLine(metrics, text), buttonRoom(b));
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        fits(where + QStringLiteral(" (height)"), text, lines * metrics.lineSpacing(),
             b->height() - 4);
        // A plain button (25 pixels tall) leaves 8 pixels between its text and its border, which
        // is drawn a pixel inside its edge.
        if (b->minimumHeight() == 25 && b->maximumHeight() == 25)
            fits(where + QStringLiteral(" (8 px either side)"), text,
                 widestLine(metrics, text) + 2 * 8, b->width() - 2 * 2);
    }

    void label(const QString &where, const QLabel *l)
    {
        if (l->text().isEmpty() || !l->isVisibleTo(l->window()))
            return;
        const QFontMetrics metrics(l->font());
        const QString text = l->textFormat() == Qt::PlainText ? l->text() : plain(l->text());
        const QWidget *parent = l->parentWidget();
        if (l->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, l->contentsRect().width(), 100000),
                                     int(l->alignment()) | Qt::TextWordWrap, text);
            fits(where + QStringLiteral(" (lines)"), text, needed.height(),
                 l->contentsRect().height());
            fits(where, text, needed.width(), l->contentsRect().width());
            return;
        }
        const int width = widestLine(metrics, text);
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        // A label that sizes itself to its text is cut only by the edge of its window.
        if (auto *own = qobject_cast<const Label *>(l); own && own->AutoSize()) {
            fits(where, text, l->x() + width, parent->width());
            return;
        }
        fits(where, text, width, l->contentsRect().width());
        fits(where + QStringLiteral(" (height)"), text, lines * metrics.height(),
             l->contentsRect().height() + 1);
    }

    // Every button and label of the window (but those in `elsewhere`, measured by name), and
    // every control within the window: a layout that makes room for a long text by pushing a
    // control past the window's edge cuts it off there.
    void window(const QString &where, QWidget *w, const QList<QPushButton *> &elsewhere = {})
    {
        const QList<QPushButton *> buttons = w->findChildren<QPushButton *>();
        for (const QPushButton *b : buttons) {
            if (!elsewhere.contains(b))
                button(where + QStringLiteral(" button"), b);
        }
        // A window whose layout grew it past its designed size to make room.
        if (auto *form = qobject_cast<Form *>(w)) {
            const QSize designed(Units::toPixels(form->clientSizeTwips().width()),
                                 Units::toPixels(form->clientSizeTwips().height()));
            fits(where + QStringLiteral(" window width"), w->windowTitle(), form->client()->width(),
                 designed.width());
            fits(where + QStringLiteral(" window height"), w->windowTitle(),
                 form->client()->height(), designed.height());
        }
        const QList<QWidget *> controls = w->findChildren<QWidget *>();
        for (const QWidget *c : controls) {
            if (!c->isVisibleTo(w) || c->isWindow())
                continue;
            const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
            const QString text = qobject_cast<const QAbstractButton *>(c)
                                     ? qobject_cast<const QAbstractButton *>(c)->text()
                                 : qobject_cast<const QLabel *>(c)
                                     ? qobject_cast<const QLabel *>(c)->text()
                                     : QString::fromLatin1(c->metaObject()->className());
            fits(where + QStringLiteral(" control's right edge"), text, inWindow.right() + 1,
                 w->width());
            fits(where + QStringLiteral(" control's bottom edge"), text, inWindow.bottom() + 1,
                 w->height());
        }
        // A table elides what its column has no room for.
        const QList<QTableWidget *> tables = w->findChildren<QTableWidget *>();
        for (const QTableWidget *t : tables) {
            const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            // Columns that grow to their texts push the table past its width: a scroll bar.
            int columns = 0;
            QStringList widest; // the widest text of each column, the heading's included
            for (int c = 0; c < t->columnCount(); ++c) {
                columns += t->columnWidth(c);
                QString text =
                    t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text() : QString();
                for (int r = 0; r < t->rowCount(); ++r) {
                    if (t->item(r, c) &&
                        QFontMetrics(t->font()).horizontalAdvance(t->item(r, c)->text()) >
                            QFontMetrics(t->font()).horizontalAdvance(text))
                        text = t->item(r, c)->text();
                }
                widest << text;
            }
            fits(where + QStringLiteral(" table, all columns"), widest.join(QStringLiteral(" | ")),
                 columns, t->viewport()->width());
            for (int c = 0; c < t->columnCount(); ++c) {
                const int room = t->columnWidth(c) - margin;
                if (const QTableWidgetItem *h = t->horizontalHeaderItem(c)) {
                    // A heading may take two lines.
                    fits(where + QStringLiteral(" table heading"), h->text(),
                         widestLine(QFontMetrics(t->horizontalHeader()->font()), h->text()), room);
                }
                for (int r = 0; r < t->rowCount(); ++r) {
                    if (const QTableWidgetItem *i = t->item(r, c)) {
                        fits(where + QStringLiteral(" table cell"), i->text(),
                             QFontMetrics(t->font()).horizontalAdvance(i->text()), room);
                    }
                }
            }
        }
        const QList<QLabel *> labels = w->findChildren<QLabel *>();
        for (const QLabel *l : labels)
            label(where + QStringLiteral(" label"), l);
        caption(where, w);
    }

    // A title bar gives its caption the window's width less its frame, icon and buttons. The
    // windows have a close box alone (the main window has minimise too); openbox's title bar
    // spends about 50 pixels on those. The title bar's font is the desktop's; the program's
    // own font stands in for it.
    void caption(const QString &where, const QWidget *w)
    {
        if (w->windowFlags() & Qt::FramelessWindowHint)
            return;
        const QFontMetrics metrics(QApplication::font());
        fits(where + QStringLiteral(" caption"), w->windowTitle(),
             metrics.horizontalAdvance(w->windowTitle()), w->width() - 50);
    }

    void menus(const QString &where, QMenuBar *bar, QWidget *w)
    {
        // All titles on the bar: past the window's width they go behind an extension arrow.
        QStringList titles;
        for (const QAction *a : bar->actions())
            titles << plain(a->text());
        fits(where + QStringLiteral(" menu bar"), titles.join(QStringLiteral(" | ")),
             bar->sizeHint().width(), w->width());
        const QList<QMenu *> menus = bar->findChildren<QMenu *>();
        for (QMenu *menu : menus) {
            if (menu->title().isEmpty())
                continue;
            // A menu is as wide as its widest item, up to the screen.
            fits(where + QStringLiteral(" menu ") + plain(menu->title()), menu->title(),
                 menu->sizeHint().width(), w->screen()->availableGeometry().width());
        }
    }

private:
    QString m_language;
};

// One text made far too wide, as a careless translation would.
class Stretching : public QTranslator
{
public:
    Stretching(QByteArray context, QByteArray source)
        : m_context(std::move(context)), m_source(std::move(source))
    {
        QCoreApplication::installTranslator(this);
    }
    ~Stretching() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (m_context != context || m_source != source)
            return {};
        const QString text = QString::fromUtf8(source);
        return text + QStringLiteral(" Wide").repeated(40);
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    QByteArray m_source;
};

} // namespace

class TestFit : public QObject
{
    Q_OBJECT

    TestEnvironment env;
    QTranslator *m_catalogue = nullptr;

    void speak(const QString &language)
    {
        if (m_catalogue) {
            QCoreApplication::removeTranslator(m_catalogue);
            delete m_catalogue;
            m_catalogue = nullptr;
        }
        m_catalogue = new QTranslator;
        QVERIFY(
            m_catalogue->load(QStringLiteral("quorvane_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(m_catalogue);
    }

    static void report(const QList<Overflow> &found)
    {
        for (const Overflow &o : found) {
            qInfo("%s: \"%s\" is %d px, room %d px", qPrintable(o.where), qPrintable(o.text),
                  o.width, o.room);
        }
    }

    QList<Overflow> measureEverything(const QString &language)
    {
        Measure measure(language);

        {
            frmMain main;
            main.Load();
            main.show();
            measure.window(QStringLiteral("main window"), &main);
            measure.menus(QStringLiteral("main window"), main.menuBar, &main);
        }

        // Every topic on its board with all its items showing, then a quiz with the widest
        // status lines it can show.
        for (const Catalogue::Topic &topic : Catalogue::topics()) {
            const QString where = QStringLiteral("board ") + QLatin1String(topic.key);
            auto board = loadedBoard(QLatin1String(topic.key));
            board->show();
            board->cmdLearn_Click();
            measure.window(where + QStringLiteral(" (Learn)"), board.get(), board->cb);
            // The title and the instruction stand in the middle of the board, within 2 pixels.
            for (const Label *heading : {board->lblTitle, board->lblInstruct}) {
                const int middle = board->client()->width() / 2;
                const int centre = heading->x() + heading->width() / 2;
                measure.fits(where + QStringLiteral(" heading off centre"), heading->text(),
                             qAbs(centre - middle), 2);
            }
            for (int i = 0; i < gItemCount; ++i)
                measure.button(where + QStringLiteral(" slot"), board->cb[i]);
            board->cmdLearn_Click();
            gTimerOn = gScoreOn = true;
            gSoundOn = false;
            board->cmdStart_Click();
            board->lblNum->setCaption(Rules::triesText(39, 32767));
            board->lblPcent->setCaption(Rules::percentText(100));
            board->lblTime->setCaption(Rules::secondsText(99999));
            board->lblScore->setCaption(Rules::pointsText(-199999));
            measure.window(where + QStringLiteral(" (Quiz)"), board.get(), board->cb);
            board->cmdStart_Click();
        }

        // The results, with the widest lines they can show, and every reason a best is not kept.
        {
            gTopic = QStringLiteral("Christ Life");
            gScoreOn = gTimerOn = true;
            gSoundOn = false;
            gAccuracy = 100;
            gSeconds = 99999;
            gScore = -199999;
            frmScore results(nullptr, Game::finishedRound(), Best{Outcome::done(), 1999});
            results.show();
            measure.caption(QStringLiteral("results"), &results);
            results.ScrollTimer_Timer();
            measure.window(QStringLiteral("results"), &results);
            for (int why = int(Refusal::ReadOnly); why <= int(Refusal::Failed); ++why) {
                results.lblNotSaved->setCaption(
                    frmScore::tr("This score could not be saved: %1.")
                        .arg(refusalText(Refusal(why), frmScore::tr("the settings file"))));
                results.lblNotSaved->show();
                measure.label(QStringLiteral("results, not saved"), results.lblNotSaved);
            }
            gTimerOn = gScoreOn = false;
            results.ScrollTimer_Timer();
            measure.window(QStringLiteral("results, options off"), &results);
        }

        {
            frmProgress progress;
            progress.Load();
            progress.show();
            measure.window(QStringLiteral("Progress"), &progress);
        }
        for (const Catalogue::Topic &topic : Catalogue::topics()) {
            History::PracticeHistory history;
            frmPractice practice(nullptr, QLatin1String(topic.key), history);
            practice.Load();
            practice.show();
            measure.window(QStringLiteral("Practise ") + QLatin1String(topic.key), &practice);
        }
        History::close();

        for (auto [name, make] :
             std::initializer_list<std::pair<const char *, std::function<Form *()>>>{
                 {"splash", [] { return new frmSplash; }},
                 {"About", [] { return new frmAbout; }},
                 {"Support", [] { return new frmSupport; }},
                 {"Switch Application Language", [] { return new frmLanguage; }},
                 {"Lists of Your Own", [] { return new frmLists; }},
                 {"list editor", [] { return new frmListEdit(nullptr, ListStore::samples()[0]); }},
                 {"new list", [] { return new frmListEdit(nullptr, OwnList{}); }},
                 {"Print Worksheet", [] { return new frmWorksheet; }},
                 {"Learners", [] { return new frmLearners; }},
                 {"Who is learning", [] { return new frmWhoIsLearning; }},
                 {"Class Progress", [] { return new frmClassProgress; }},
             }) {
            std::unique_ptr<Form> w(make());
            w->Load();
            w->show();
            measure.window(QLatin1String(name), w.get());
        }

        {
            // The learners window's longest lines, with a name of the longest kind.
            frmLearners learners;
            learners.Load();
            learners.show();
            const QString name = QStringLiteral("Maximiliane Wilhelmine von Hohenzollern");
            for (const QString &line :
                 {frmLearners::tr("%1 is the first learner, whose files hold the computer's "
                                  "options too: the first learner can be renamed, not removed.")
                      .arg(name),
                  frmLearners::tr("%1 is learning now. Change the learner first (File > Change "
                                  "Learner...).")
                      .arg(name),
                  frmLearners::tr("The list of learners was changed by another copy of Quorvane "
                                  "meanwhile; it is shown as it is now."),
                  frmLearners::tr("A name may not hold line breaks, tabs or other control "
                                  "characters."),
                  frmLearners::tr("%1 was removed. Their best scores, history and practice are "
                                  "kept, set aside with today's date.")
                      .arg(name)}) {
                learners.lblStatus->setCaption(line);
                measure.label(QStringLiteral("Learners, status"), learners.lblStatus);
            }
            for (const QString &line :
                 {frmLearners::tr("The list of learners could not be read, so it cannot be "
                                  "changed now. Nothing in it is lost."),
                  frmLearners::tr("Some entries of the list of learners could not be read. They "
                                  "are kept as they are.")}) {
                learners.lblListState->setCaption(line);
                measure.label(QStringLiteral("Learners, the list's state"), learners.lblListState);
            }
        }

        return measure.found;
    }

private Q_SLOTS:
    void init() { env.reset(); }
    void cleanup()
    {
        if (m_catalogue) {
            QCoreApplication::removeTranslator(m_catalogue);
            delete m_catalogue;
            m_catalogue = nullptr;
        }
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : Language::codes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyTextFits()
    {
        QFETCH(QString, language);
        speak(language);
        const QList<Overflow> found = measureEverything(language);
        report(found);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts do not fit in %2 (listed above)")
                                .arg(found.size())
                                .arg(language)));
    }

    // The measure finds what is too wide, where it is shown.
    void aTextTooWideIsFound_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("where");
        QTest::newRow("slot") << QByteArray("NtBooks") << QByteArray("Revelation")
                              << "board NT Books slot";
        QTest::newRow("topic button")
            << QByteArray("Catalogue") << QByteArray("Life of Christ Events")
            << "main window button";
        QTest::newRow("menu bar") << QByteArray("frmMain") << QByteArray("&Options")
                                  << "main window menu bar";
        // A plain button grows with its text: one too wide pushes past the window's edge.
        QTest::newRow("Progress button")
            << QByteArray("frmProgress") << QByteArray("&Forget the best score")
            << "Progress control's right edge";
        QTest::newRow("Progress table")
            << QByteArray("Catalogue") << QByteArray("New Testament Events") << "Progress table";
        QTest::newRow("caption") << QByteArray("frmScore") << QByteArray(" Your Results")
                                 << "results caption";
    }
    void aTextTooWideIsFound()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, where);
        Stretching stretching(context, source);
        const QList<Overflow> found = measureEverything(QStringLiteral("long"));
        const bool named = std::any_of(found.begin(), found.end(), [&](const Overflow &o) {
            return o.where.startsWith(QStringLiteral("long: ") + where) && o.width > o.room &&
                   o.text.contains(QStringLiteral("Wide"));
        });
        report(found);
        QVERIFY(named);
    }
};

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
