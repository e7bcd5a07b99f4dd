/*
 * Qt Test cases for the program's dialogs: the about and support windows, the shared confirm,
 * tell, say and save helpers, the hand cursor over links, and opening the help contents. Each case
 * builds real forms, loads or shows them, and drives them with synthetic keys, mouse clicks or
 * menu actions. Modal dialogs are inspected and closed from callbacks handed to onModal, so the
 * blocking call can return. The fixture's env is reset before every case; the tests read from it
 * which URLs went to the desktop, and use it to make the desktop fail or to set the program's
 * folder. HelpSurroundings points the current folder and XDG_CACHE_HOME at temporary folders for
 * one block, so help lookups and cache copies stay inside them.
 */
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSupport.h"
#include "base/Product.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/HandCursor.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the expected top-left, in pixels, of a form centred on the screen. The centring is done in
// twips on the form's twip size, and only the resulting corner is converted to pixels.
QPoint centredPixels(const Form &form)
{
    const QPoint at =
        Units::centredPosition(Units::screenSizeTwips(), {form.Width(), form.Height()});
    return {Units::toPixels(at.x()), Units::toPixels(at.y())};
}

// Runs a test with the given current folder and cache folder, and puts both back afterwards.
class HelpSurroundings
{
public:
    // The old folder and cache variable are captured in the initialiser list, before the body
    // changes them, so the destructor can put them back.
    HelpSurroundings(const QString &folder, const QString &cacheHome)
        : m_previousFolder(QDir::currentPath()),
          m_hadCacheHome(qEnvironmentVariableIsSet("XDG_CACHE_HOME")),
          m_previousCacheHome(qgetenv("XDG_CACHE_HOME"))
    {
        QDir::setCurrent(folder);
        qputenv("XDG_CACHE_HOME", cacheHome.toLocal8Bit());
    }
    // Restoring when the object goes out of scope means the later assertions, and the removal of
    // the temporary folders, run with the test's own current folder and cache setting.
    ~HelpSurroundings()
    {
        QDir::setCurrent(m_previousFolder);
        // If the variable was unset before, it is removed again rather than left set to an empty
        // value.
        if (m_hadCacheHome)
            qputenv("XDG_CACHE_HOME", m_previousCacheHome);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

private:
    QString m_previousFolder;
    // Needed apart from the saved value, because an unset variable and an empty one read back the
    // same through qgetenv.
    bool m_hadCacheHome;
    QByteArray m_previousCacheHome;
};

// Shows a dialog without a nested loop, so a test can drive it and then look at it.
template <class W> void showLoaded(W &dialog)
{
    // Load comes before show, so the form's controls exist when it first appears. Waiting until
    // the window is active lets later key clicks and focus checks reach it.
    dialog.Load();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    // Clears what the previous case left in env, so that counts such as env.opened.size() start
    // from zero in every case.
    void init() { env.reset(); }

    void aboutShowsNameMottoAndVersion()
    {
        frmAbout about;
        about.Load();
        QCOMPARE(about.windowTitle(), QStringLiteral(" About"));
        // The client area is given in twips, the unit the forms lay themselves out in, not in
        // pixels.
        QCOMPARE(about.clientSizeTwips(), QSize(5628, 4428));
        QCOMPARE(about.lblApplication->Caption(), QStringLiteral("Quorvane"));
        QCOMPARE(about.lblApplication->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(about.lblQuote->Caption(),
                 QStringLiteral("\"To help you to learn the Word of God\""));
        QCOMPARE(about.lblVersion->Caption(), QStringLiteral("Version 1.0 for Windows 95/98"));
        // Checks that the size hint is no wider than the label, so neither caption is clipped at
        // the screen's font.
        for (Label *label : {about.lblQuote, about.lblVersion})
            QVERIFY(label->sizeHint().width() <= label->width()); // the caption fits its box
        // The separator is one pixel of the text colour from x 480 to 5160 twips at y 1200.
        QCOMPARE(about.linSeparator->frameShape(), QFrame::HLine);
        QCOMPARE(about.linSeparator->frameShadow(), QFrame::Plain);
        // The position and length are converted from twips, but the height is one pixel whatever
        // the scale.
        QCOMPARE(about.linSeparator->geometry(), QRect(Units::toPixels(480), Units::toPixels(1200),
                                                       Units::toPixels(5160 - 480), 1));
        QVERIFY(about.cmdOK->isDefault());
        // The window is a fixed dialog, so neither the minimise nor the maximise button may be
        // offered.
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // The confirmations, messages and the save window look like the program's windows: their
    // font, plain buttons of their size without the desktop's stock icons, the caption one
    // blank from the edge, whether or not the caller wrote the blank.
    void everyDialogLooksLikeTheProgram_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        // Each helper gets two rows, so the expected title " Progress" must come out the same
        // whether or not the caller already wrote the leading blank.
        for (const char *kind : {"confirm", "tell", "say", "save"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, caption with its blank").arg(kind)))
                << kind << QStringLiteral(" Progress");
            QTest::newRow(qPrintable(QStringLiteral("%1, caption without").arg(kind)))
                << kind << QStringLiteral("Progress");
        }
    }
    void everyDialogLooksLikeTheProgram()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QTemporaryDir folder;
        auto *main = new frmMain;
        main->Show();
        // Set inside the callback. The check at the end makes sure the dialog was really inspected
        // and that the case did not pass by never reaching the callback.
        bool looked = false;
        const auto look = [&](QWidget *dialog) {
            looked = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral(" Progress"));
            const QFont expected = Fonts::font("MS Sans Serif", 8);
            QCOMPARE(dialog->font().family(), expected.family());
            QCOMPARE(dialog->font().pointSizeF(), expected.pointSizeF());
            const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            QVERIFY(!buttons.isEmpty());
            for (QPushButton *button : buttons) {
                // Hidden buttons are skipped, because the standard boxes may hold buttons that are
                // never shown, and only what the user sees has to match.
                if (!button->isVisible())
                    continue;
                QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
                QCOMPARE(button->height(), Dialogs::ButtonSize.height());
                // Only a minimum width is required, since a button with a longer caption may grow
                // past the standard size while keeping the standard height.
                QVERIFY2(button->width() >= Dialogs::ButtonSize.width(),
                         qPrintable(button->text()));
                QCOMPARE(button->font().family(), expected.family());
            }
        };
        // say does not block, so its box is found among the main window's children afterwards,
        // polling with QTRY until it is visible.
        if (kind == QLatin1String("say")) {
            Dialogs::say(main, caption, QStringLiteral("Something to read."));
            QMessageBox *box = nullptr;
            QTRY_VERIFY((box = main->findChild<QMessageBox *>()) && box->isVisible());
            look(box);
            box->close();
        } else if (kind == QLatin1String("save")) {
            // The save window is modal: the callback inspects it and rejects it, and a rejected
            // save must give an empty file name.
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                look(dialog);
                dialog->reject();
            });
            QCOMPARE(Dialogs::saveFileName(main, caption, folder.path(), QStringLiteral("a.csv"),
                                           QStringLiteral("CSV files (*.csv)"),
                                           QStringLiteral("csv")),
                     QString());
        } else {
            onModal<QMessageBox>([&](QMessageBox *box) {
                look(box);
                box->reject();
            });
            // Rejecting the confirmation must count as a no, so confirm returns false even though
            // the box offers a Forget button.
            if (kind == QLatin1String("confirm"))
                QVERIFY(!Dialogs::confirm(main, caption, QStringLiteral("Forget it?"),
                                          QStringLiteral("It cannot be undone."),
                                          QStringLiteral("&Forget")));
            else
                Dialogs::tell(main, caption, QStringLiteral("It went wrong."));
        }
        QVERIFY(looked);
        main->cmdQuit_Click();
    }

    void aboutClosesOnEnterAndEsc_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onButton");
        QTest::newRow("Enter on OK") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc on OK") << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter, nothing focused") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter, nothing focused") << int(Qt::Key_Enter) << false;
        QTest::newRow("Esc, nothing focused") << int(Qt::Key_Escape) << false;
    }
    void aboutClosesOnEnterAndEsc()
    {
        QFETCH(int, key);
        QFETCH(bool, onButton);
        frmAbout about;
        showLoaded(about);
        // The OK button gets the focus when the form is shown. In the rows with nothing focused,
        // that focus is taken away so the key goes to the form itself.
        QCOMPARE(QApplication::focusWidget(), about.cmdOK);
        if (!onButton)
            about.cmdOK->clearFocus();
        // Counts unload signals, so the check below proves exactly one close, neither a missed one
        // nor a duplicate from the key being handled twice.
        QSignalSpy unloaded(&about, &Form::unloaded);
        QWidget *target = onButton ? static_cast<QWidget *>(about.cmdOK) : &about;
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(unloaded.count(), 1);
    }

    void supportShowsItsTextsAndLinks()
    {
        frmSupport support;
        support.Load();
        QCOMPARE(support.windowTitle(), QStringLiteral(" Support"));
        QCOMPARE(support.clientSizeTwips(), QSize(4704, 4488));
        QCOMPARE(support.lblApplication->Caption(), QStringLiteral("Quorvane"));
        QCOMPARE(support.lblApplication->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(support.lblApplication->Left(), 1140);
        QCOMPARE(support.lblEmail->Caption(), QLatin1String(Product::SupportEmail));
        // All of the address shows, in a box still centred where the layout puts it.
        QVERIFY(support.lblEmail->sizeHint().width() <= support.lblEmail->width());
        // Requires the centre of the email box to stay at the centre of the laid-out box, which is
        // at 1500 twips and 1716 wide, within one twip for rounding. For example, a box widened to
        // 1916 must start at 1400, since 1400 * 2 + 1916 = 4716 = 1500 * 2 + 1716.
        QVERIFY(qAbs(support.lblEmail->Left() * 2 + support.lblEmail->Width() -
                     (1500 * 2 + 1716)) <= 1);
        QVERIFY(support.client()->rect().contains(support.lblEmail->geometry()));
        QCOMPARE(support.lblWeb->Caption(), QStringLiteral("Quorvane Home Page"));
        const QUrl home{QLatin1String(Product::HomePage)};
        // The tooltip shows the page's host and path, so the scheme and any query in the home page
        // address are left out.
        QCOMPARE(support.lblWeb->toolTip(), home.host() + home.path());
        for (Label *link : {support.lblEmail, support.lblWeb}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QVERIFY(link->font().underline());
        }
        // The notes wrap inside their boxes without being cut off.
        for (Label *note : {support.lblEmailtxt, support.lblWebtxt}) {
            QVERIFY(note->wordWrap());
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            // If that height is no more than the label's, the last line is not cut off.
            QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
                     qPrintable(note->text()));
        }
        // Both web label and web note sit inside the web frame, so clicks on the frame around them
        // are tested separately.
        QCOMPARE(support.lblWebtxt->parentWidget(), support.fraWeb);
        QCOMPARE(support.lblWeb->parentWidget(), support.fraWeb);
        QVERIFY(!(support.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(support.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void supportKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        // The support window has no cancel button, so Esc must leave it open. Enter, keypad Enter
        // and Space still press OK because it has the focus.
        QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter presses OK") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter presses OK") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space presses OK") << int(Qt::Key_Space) << true;
    }
    void supportKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        frmSupport support;
        showLoaded(support);
        // OK has the focus but is neither the default nor the cancel button.
        QCOMPARE(QApplication::focusWidget(), support.cmdOK);
        QVERIFY(!support.cmdOK->isDefault());
        QSignalSpy unloaded(&support, &Form::unloaded);
        QTest::keyClick(support.cmdOK, Qt::Key(key));
        QCOMPARE(unloaded.count(), closes ? 1 : 0);
        // Checked again after the key, so that pressing keys never makes OK the default button.
        QVERIFY(!support.cmdOK->isDefault());
        // Closing through OK must not open either link.
        QVERIFY(env.opened.isEmpty());
    }

    void dialogsOpenModalOverTheMainWindowCentredAfresh_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Help > Support") << "mnuSupport";
        QTest::newRow("Help > About") << "mnu_About";
    }
    void dialogsOpenModalOverTheMainWindowCentredAfresh()
    {
        QFETCH(QString, item);
        QPointer<frmMain> main = new frmMain;
        main->Show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QAction *action = item == QLatin1String("mnuSupport") ? main->mnuSupport : main->mnu_About;
        const QMetaObject &type = item == QLatin1String("mnuSupport") ? frmSupport::staticMetaObject
                                                                      : frmAbout::staticMetaObject;

        QList<QPoint> opened;
        QList<QPoint> centred;
        QPointer<Form> first;
        bool modalOverMain = false;
        // The first opening records where the dialog appeared and where centring puts it. The
        // dialog is then moved away before unloading, so a second opening would show up in the
        // wrong place if the last position were kept.
        onModal(type, [&](QWidget *w) {
            auto *dialog = static_cast<Form *>(w);
            first = dialog;
            // The dialog must block the whole application and be parented to the main window, so
            // it opens over it.
            modalOverMain =
                dialog->windowModality() == Qt::ApplicationModal && dialog->parentWidget() == main;
            opened << dialog->frameGeometry().topLeft();
            centred << centredPixels(*dialog);
            dialog->move(dialog->pos() + QPoint(60, 40)); // moved away before it closes
            dialog->Unload();
        });
        action->trigger();
        QVERIFY(modalOverMain);
        // first is a QPointer, so it reads null once the dialog has been deleted. Unloading must
        // therefore destroy the form by the time the menu action returns, not keep it hidden for
        // reuse.
        QVERIFY(first.isNull()); // closed and gone once the menu item returns

        onModal(type, [&](QWidget *w) {
            auto *dialog = static_cast<Form *>(w);
            opened << dialog->frameGeometry().topLeft();
            centred << centredPixels(*dialog);
            dialog->Unload();
        });
        action->trigger();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0], centred[0]);
        QCOMPARE(opened[1], centred[1]);
        // Both openings land on the centred position, so the move made during the first one left
        // no trace.
        QCOMPARE(opened[1], opened[0]);
        main->cmdQuit_Click();
    }

    void clicksOpenOnlyTheLinks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QString>("opens");
        const QString home = QLatin1String(Product::HomePage);
        // The e-mail link is expected to open a mailto address with a fixed subject.
        const QString mail = QStringLiteral("mailto:") + QLatin1String(Product::SupportEmail) +
                             QStringLiteral("?Subject=Quorvane");
        // The top-left and bottom-right pixels of each link are clicked to show that the whole
        // label box reacts, up to its edge pixels, and not only the text.
        QTest::newRow("web link, top left") << "lblWeb"
                                            << "topLeft" << home;
        QTest::newRow("web link, bottom right") << "lblWeb"
                                                << "bottomRight" << home;
        QTest::newRow("e-mail link, top left") << "lblEmail"
                                               << "topLeft" << mail;
        QTest::newRow("e-mail link, bottom right") << "lblEmail"
                                                   << "bottomRight" << mail;
        QTest::newRow("e-mail note") << "lblEmailtxt"
                                     << "centre" << QString();
        QTest::newRow("web note") << "lblWebtxt"
                                  << "centre" << QString();
        // The bottom-right corner of the frame holding the web link must not open the link.
        QTest::newRow("frame beside the web link") << "fraWeb"
                                                   << "bottomRight" << QString();
        QTest::newRow("program name") << "lblApplication"
                                      << "centre" << QString();
        QTest::newRow("empty part of the window") << "client"
                                                  << "topLeft" << QString();
    }
    void clicksOpenOnlyTheLinks()
    {
        QFETCH(QString, target);
        QFETCH(QString, corner);
        QFETCH(QString, opens);
        frmSupport support;
        showLoaded(support);
        const QMap<QString, QWidget *> widgets = {
            {"lblWeb", support.lblWeb},           {"lblEmail", support.lblEmail},
            {"lblEmailtxt", support.lblEmailtxt}, {"lblWebtxt", support.lblWebtxt},
            {"fraWeb", support.fraWeb},           {"lblApplication", support.lblApplication},
            {"client", support.client()}};
        QWidget *w = widgets.value(target);
        QVERIFY(w);
        const QRect r = w->rect();
        // QRect::bottomRight is the last pixel inside the rectangle, so the click stays on the
        // widget and does not fall just beyond it.
        const QPoint at = corner == QLatin1String("topLeft")       ? r.topLeft()
                          : corner == QLatin1String("bottomRight") ? r.bottomRight()
                                                                   : r.center();
        // Through the window, as the pointer does: the window finds the control under it.
        QTest::mouseClick(support.windowHandle(), Qt::LeftButton, {}, w->mapTo(&support, at));
        if (opens.isEmpty()) {
            QVERIFY(env.opened.isEmpty());
        } else {
            QCOMPARE(env.opened.size(), 1);
            QCOMPARE(env.opened.first().toString(), opens);
        }
        // A link click must leave the support window open and not start unloading it.
        QVERIFY(support.isVisible() && !support.IsUnloading());
    }

    void theLinksShowTheHand()
    {
        frmSupport support;
        support.Load();
        for (QWidget *link :
             {static_cast<QWidget *>(support.lblWeb), static_cast<QWidget *>(support.lblEmail)}) {
            const QCursor cursor = link->cursor();
            // Both links use the custom bitmap cursor, 32 by 32 pixels with the hot spot at the
            // fingertip pixel that handCursorPicture checks.
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.hotSpot(), QPoint(6, 0));
            QCOMPARE(cursor.bitmap().size(), QSize(32, 32));
        }
        // The window, its client area, the notes, the frame and the button all keep the plain
        // arrow, so the hand marks only what can be clicked.
        for (QWidget *plain :
             {static_cast<QWidget *>(&support), support.client(),
              static_cast<QWidget *>(support.lblEmailtxt), static_cast<QWidget *>(support.fraWeb),
              static_cast<QWidget *>(support.lblWebtxt), static_cast<QWidget *>(support.cmdOK)})
            QCOMPARE(plain->cursor().shape(), Qt::ArrowCursor);
    }

    void handCursorPicture_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("look");
        QTest::newRow("fingertip outline") << QPoint(6, 0) << "black";
        QTest::newRow("inside the finger") << QPoint(5, 1) << "white";
        QTest::newRow("bottom edge") << QPoint(10, 22) << "black";
        QTest::newRow("palm") << QPoint(10, 15) << "white";
        QTest::newRow("left of the finger") << QPoint(0, 0) << "clear";
        QTest::newRow("far corner") << QPoint(31, 31) << "clear";
    }
    void handCursorPicture()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QString, look);
        const QCursor hand = handCursor();
        const QImage bitmap = hand.bitmap().toImage();
        const QImage mask = hand.mask().toImage();
        // A black pixel in the mask is taken as drawn and a white one as clear. Only drawn pixels
        // are checked for colour, since the bitmap's colour under a clear mask pixel does not
        // show.
        const bool black = bitmap.pixelColor(pixel) == QColor(Qt::black);
        const bool opaque = mask.pixelColor(pixel) == QColor(Qt::black);
        QCOMPARE(opaque, look != QLatin1String("clear"));
        if (opaque)
            QCOMPARE(black, look == QLatin1String("black"));
    }

    void helpContents_data()
    {
        QTest::addColumn<bool>("helpPresent");
        QTest::addColumn<bool>("cacheWritable");
        QTest::addColumn<QString>("opens");
        // No help file opens nothing. A writable cache gets a copy that is opened. A cache that
        // cannot be created falls back to opening the help file itself.
        QTest::newRow("no help file") << false << true << QString();
        QTest::newRow("a copy in the cache") << true << true << "copy";
        QTest::newRow("cache cannot be written") << true << false << "help file";
    }
    void helpContents()
    {
        QFETCH(bool, helpPresent);
        QFETCH(bool, cacheWritable);
        QFETCH(QString, opens);
        QTemporaryDir folder;
        QTemporaryDir cache;
        const QString helpPath = folder.filePath("Quorvane.hlp");
        if (helpPresent)
            QVERIFY(writeFile(helpPath, "<html><body>first</body></html>"));
        // A plain file named blocker sits where the cache folder would have to be made, so the
        // cache path under it can never be created.
        if (!cacheWritable)
            QVERIFY(writeFile(cache.filePath("blocker"), "a file where a folder is wanted"));
        const QString cacheHome =
            cacheWritable ? cache.path() : cache.filePath(QStringLiteral("blocker/cache"));
        frmMain main;
        main.Load();
        {
            HelpSurroundings surroundings(folder.path(), cacheHome);
            main.mnuContents->trigger();
            // The file is rewritten before the second trigger, and the page opened must hold the
            // second text. So a cached copy is refreshed each time and not reused from the first
            // showing.
            if (helpPresent) {
                // Each showing hands over the help file as it is now.
                QVERIFY(writeFile(helpPath, "<html><body>second</body></html>"));
                main.mnuContents->trigger();
            }
        }
        if (opens.isEmpty()) {
            QVERIFY(env.opened.isEmpty());
            // With no help file, nothing may be written to the cache either.
            QVERIFY(QDir(cache.path()).isEmpty());
            return;
        }
        QCOMPARE(env.opened.size(), 2);
        // Both showings must hand over the same address, so the copy goes to one fixed place each
        // time rather than to a new file.
        QCOMPARE(env.opened[0], env.opened[1]);
        const QString page = env.opened[1].toLocalFile();
        if (opens == QLatin1String("copy")) {
            QCOMPARE(QFileInfo(page).fileName(), QStringLiteral("Quorvane.html"));
            QVERIFY(page.startsWith(cache.path() + QLatin1Char('/')));
        } else {
            QCOMPARE(page, QFileInfo(helpPath).absoluteFilePath());
        }
        QCOMPARE(readFile(page), QByteArray("<html><body>second</body></html>"));
    }

    void helpIsLookedForHereThenBesideTheProgram_data()
    {
        QTest::addColumn<bool>("here");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<QByteArray>("opens");
        QTest::newRow("the current folder first") << true << true << QByteArray("here");
        QTest::newRow("beside the program") << false << true << QByteArray("beside");
        QTest::newRow("in neither") << false << false << QByteArray();
    }
    // Started from any folder, the installed program still finds the help beside itself.
    void helpIsLookedForHereThenBesideTheProgram()
    {
        QFETCH(bool, here);
        QFETCH(bool, beside);
        QFETCH(QByteArray, opens);
        QTemporaryDir current;
        QTemporaryDir program;
        QTemporaryDir cache;
        // Each row places the help file in the current folder, beside the program, in both or in
        // neither. The opened file's contents tell which one was chosen.
        if (here)
            QVERIFY(writeFile(current.filePath("Quorvane.hlp"), "here"));
        if (beside)
            QVERIFY(writeFile(program.filePath("Quorvane.hlp"), "beside"));
        // Sets the folder that env gives as the program's own, so "beside the program" means the
        // temporary folder here.
        env.programFolder = program.path();
        frmMain main;
        main.Load();
        {
            HelpSurroundings surroundings(current.path(), cache.path());
            main.mnuContents->trigger();
        }
        if (opens.isEmpty()) {
            QVERIFY(env.opened.isEmpty());
            return;
        }
        QCOMPARE(env.opened.size(), 1);
        QCOMPARE(readFile(env.opened.first().toLocalFile()), opens);
    }

    void whenTheDesktopCannotOpenASayMessageNamesIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("named");
        QTest::newRow("help") << "help"
                              << "Quorvane.html";
        QTest::newRow("home page") << "home page" << QString::fromLatin1(Product::HomePage);
        QTest::newRow("mail") << "mail" << QString::fromLatin1(Product::SupportEmail);
    }
    // The desktop has no program for the page or the link: a short message over the window that
    // asked names the file or address, so the user can open it by hand.
    void whenTheDesktopCannotOpenASayMessageNamesIt()
    {
        QFETCH(QString, command);
        QFETCH(QString, named);
        // Makes env report that the desktop could not open the address, so the program has to fall
        // back to telling the user.
        env.desktopFails = true;
        QTemporaryDir folder;
        QTemporaryDir cache;
        QVERIFY(writeFile(folder.filePath("Quorvane.hlp"), "<html></html>"));
        frmMain main;
        frmSupport support;
        QWidget *asker = nullptr;
        if (command == QLatin1String("help")) {
            showLoaded(main);
            // Declared inside the branch, so the folder and cache are restored when the branch
            // ends, before the message box is checked.
            HelpSurroundings surroundings(folder.path(), cache.path());
            main.mnuContents->trigger();
            asker = &main;
        } else {
            showLoaded(support);
            if (command == QLatin1String("mail"))
                support.lblEmail_Click();
            else
                support.lblWeb_Click();
            asker = &support;
        }
        // The address was still offered to the desktop once before the message appeared.
        QCOMPARE(env.opened.size(), 1);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = asker->findChild<QMessageBox *>()) && box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral(" Quorvane"));
        QVERIFY2(box->text().contains(named), qPrintable(box->text()));
        // The text can be selected with the mouse, so the user can copy the named file or address.
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
        QTest::keyClick(box, Qt::Key_Return);
        // Enter must close the box; the polling waits until it has gone from the asker's children.
        QTRY_VERIFY(!asker->findChild<QMessageBox *>());
        // The window that asked is usable as before.
        QVERIFY(asker->isVisible() && asker->isEnabled());
    }

    void aMissingHelpFileSaysNothingEvenWithoutADesktop()
    {
        env.desktopFails = true;
        QTemporaryDir folder;
        QTemporaryDir program;
        QTemporaryDir cache;
        env.programFolder = program.path();
        frmMain main;
        showLoaded(main);
        {
            HelpSurroundings surroundings(folder.path(), cache.path());
            main.mnuContents->trigger();
        }
        // Gives any message box that is queued rather than shown at once time to appear, so the
        // check below would catch a late one.
        QTest::qWait(50);
        QVERIFY(env.opened.isEmpty());
        QVERIFY(!main.findChild<QMessageBox *>());
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
