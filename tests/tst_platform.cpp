/*
 * Checks the platform layer the windows rest on: how font names resolve to installed families, the
 * program icon, the refusal texts in every language and how error numbers map to them, half-even
 * rounding and twips-to-pixel conversion, colour conversion, the Form lifecycle and its Enter/Esc
 * handling, auto-sizing labels, timers that never run inside themselves, and the persistent
 * drawing surface. Two tests leave the process: a script named xdg-open, placed first on PATH,
 * stands in for the desktop opener, and a forked child raises end signals to see whether it
 * survives. Each test works in the shared TestEnvironment, and the opener test resets it after
 * switching to the real services.
 */
#include "app/Language.h"
#include "base/Outcome.h"
#include "base/Product.h"
#include "history/History.h"
#include "kit/Fonts.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Pictures.h"
#include "kit/Surface.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "platform/EndRequest.h"
#include "settings/SettingsStore.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A window that counts what its lifecycle runs.
class ProbeForm : public Form
{
public:
    // A dialog-kind form with a 3000 x 1500 twip client area; outerSizeIncludesBorders relies on
    // these numbers to work out the border height.
    explicit ProbeForm(QWidget *owner = nullptr) : Form(owner, Kind::Dialog)
    {
        setClientSize(3000, 1500);
    }
    // Counts destructor runs across all instances; the tests set it to zero before each use
    // because it is static.
    ~ProbeForm() override { ++terminated; }
    int loads = 0;
    int unloads = 0;
    static inline int terminated = 0;

protected:
    // Counts how often the lifecycle runs this hook, so a second Load() can be shown to leave it
    // at 1.
    void Form_Load() override { ++loads; }
    // Runs only once even though Unload() is called twice and is called again from inside this
    // hook.
    void Form_Unload() override
    {
        ++unloads;
        // Asks to close again while the close is still in progress; formLoadsOnceAndUnloadsOnce
        // expects unloads to stay at 1, so this nested request must have no effect.
        Unload(); // a close request while closing must be ignored
    }
};

// A window with three buttons A, B and C and a control that takes the focus but not Enter,
// which records the buttons pressed.
class KeyProbe : public Form
{
public:
    // Each button click appends the button's caption to pressed, so a key that presses A and then
    // nothing else leaves "A", and a key that presses nothing leaves it empty.
    KeyProbe() : Form(nullptr, Kind::Dialog)
    {
        setClientSize(4000, 1500);
        for (const char *name : {"A", "B", "C"}) {
            auto *button = new QPushButton(QLatin1String(name), client());
            // buttons.size() is read before this button is inserted, so A sits at x 10, B at 70
            // and C at 130 pixels, none of them overlapping.
            button->setGeometry(10 + 60 * int(buttons.size()), 10, 50, 25);
            connect(button, &QPushButton::clicked, this,
                    [this, button] { pressed += button->text(); });
            // Keyed by caption, so the data rows can name a button by its letter.
            buttons.insert(QLatin1String(name), button);
        }
        // StrongFocus lets this plain widget hold the focus, which gives the rows a focused
        // control that is not a button.
        field = new QWidget(client());
        field->setFocusPolicy(Qt::StrongFocus);
        field->setGeometry(10, 50, 100, 25);
    }
    QMap<QString, QPushButton *> buttons;
    QWidget *field = nullptr;
    QString pressed;
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    // The families the layouts name are asked for by the name of the installed font that stands
    // for them, so drawing their text starts no search for a stand-in, and what is drawn is
    // what was asked for.
    void namedFontsResolveToInstalledFamilies_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QStringList>("standIns"); // in the order they are preferred
        QTest::newRow("Arial") << "Arial" << QStringList{"Arial", "Liberation Sans", "Arimo"};
        QTest::newRow("MS Sans Serif")
            << "MS Sans Serif" << QStringList{"Liberation Sans", "Arimo", "Arial"};
    }
    void namedFontsResolveToInstalledFamilies()
    {
        QFETCH(QString, named);
        QFETCH(QStringList, standIns);
        const QStringList installed = QFontDatabase::families();
        QString expected = named;
        for (const QString &family : standIns) {
            if (installed.contains(family)) {
                expected = family;
                break;
            }
        }
        if (expected == named && !installed.contains(named))
            QSKIP("none of the fonts that stand for it is installed here");
        QCOMPARE(Fonts::installedFamily(named), expected);
        // The font is built from a C string, a point size and a bold flag, and both the requested
        // family and the family Qt actually resolves must equal the installed one.
        const QFont font = Fonts::font(named.toLatin1().constData(), 12, true);
        QCOMPARE(font.family(), expected);
        QCOMPARE(QFontInfo(font).family(), expected);
        QCOMPARE(font.pointSizeF(), 12.0);
        QVERIFY(font.bold());
        // A font that still carries the layout's name is drawn on the same family.
        QFont printed(named, 24);
        // An existing QFont that carries the layout's name is mapped onto the installed family,
        // and its point size stays as it was.
        QCOMPARE(Fonts::installed(printed).family(), expected);
        QCOMPARE(Fonts::installed(printed).pointSize(), 24);
    }

    // The icon is made from the size drawn for the size asked, or brought down from the next
    // larger one; nothing is held before it is asked for.
    void theProgramIconAtEverySize_data()
    {
        QTest::addColumn<int>("side");
        // 20 and 100 fall between the drawn sizes and 512 is above the largest, so the test covers
        // scaling down as well as the case with nothing larger to scale from.
        for (const int side : {16, 20, 24, 32, 48, 64, 100, 128, 256, 512})
            QTest::addRow("%d", side) << side;
    }
    void theProgramIconAtEverySize()
    {
        QFETCH(int, side);
        const QIcon icon = Pictures::programIcon();
        // Exactly these seven drawn sizes are offered, and nothing else.
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{
                     {16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        // QIcon never scales a pixmap up, so asking for 512 gives 256 x 256 while asking for 20
        // gives 20 x 20.
        QCOMPARE(image.size(), QSize(side, side).boundedTo(QSize(256, 256)));
        // Drawn, not blank: the middle of the icon is opaque.
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }

    void aFamilyWithNoStandInIsLeftAsNamed()
    {
        QCOMPARE(Fonts::installedFamily(QStringLiteral("No Such Family Here")),
                 QStringLiteral("No Such Family Here"));
    }

    // Every refusal in the words the windows show, after "could not be saved: ", about each
    // file the program names in them. In English each reads as written here, with %1 for the
    // file; in every language it is translated, names the file and the program where English
    // does, and reads unlike every other refusal, so that no two faults look alike.
    void everyRefusalSaysWhy_data()
    {
        QTest::addColumn<Refusal>("why");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("namesFile");
        QTest::addColumn<bool>("namesProgram");
        // Each row holds its name, the refusal, its English text with %1 for the file, and whether
        // that text names the file and the program.
        const QList<std::tuple<const char *, Refusal, QString, bool, bool>> rows = {
            {"none", Refusal::None, QString(), false, false},
            {"read-only", Refusal::ReadOnly, "%1 or its folder is read-only", true, false},
            {"disk full", Refusal::DiskFull, "the disk is full", false, false},
            {"busy", Refusal::Busy, "another copy of Quorvane was busy with %1", true, true},
            {"not a file", Refusal::NotAFile, "something that is not a file is in the place of %1",
             true, false},
            {"unreadable", Refusal::Unreadable, "%1 cannot be read", true, false},
            {"changed", Refusal::Changed, "%1 changed in the meantime", true, false},
            {"too large", Refusal::TooLarge, "%1 is too large", true, false},
            {"newer", Refusal::Newer, "a newer version of Quorvane wrote %1", true, true},
            {"missing", Refusal::Missing, "a part of Quorvane that %1 needs is not installed", true,
             true},
            {"removed", Refusal::Removed, "this learner was removed on this computer", false,
             false},
            {"failed", Refusal::Failed, "the system refused to write %1", true, false},
        };
        // Failed is the last refusal: a new one needs its row here.
        QCOMPARE(rows.size(), qsizetype(Refusal::Failed) + 1);
        // The rows must cover every refusal from None (0) to Failed in enum order, which is why
        // each index is checked against the enum value.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const auto &[name, why, english, namesFile, namesProgram] = rows[i];
            QCOMPARE(qsizetype(why), i);
            QTest::newRow(name) << why << english << namesFile << namesProgram;
        }
    }
    void everyRefusalSaysWhy()
    {
        QFETCH(Refusal, why);
        QFETCH(QString, english);
        QFETCH(bool, namesFile);
        QFETCH(bool, namesProgram);
        // Puts English back even when a QCOMPARE returns early, so a failed row does not leave the
        // next test in another language.
        const auto backToEnglish = qScopeGuard([] { Language::install(QStringLiteral("en")); });
        // Each file-name function is paired with its English name; the refusal text is checked for
        // both files.
        const QList<std::pair<QString (*)(), QString>> files = {
            {&settingsFileName, QStringLiteral("the settings file")},
            {&History::fileName, QStringLiteral("the history file")},
        };
        // In English, ReadOnly for the settings file must read exactly "the settings file or its
        // folder is read-only".
        for (const auto &[fileName, englishName] : files) {
            Language::install(QStringLiteral("en"));
            QCOMPARE(fileName(), englishName);
            QCOMPARE(refusalText(why, fileName()), QString(english).replace("%1", englishName));
        }
        // Every language the program offers is installed in turn, and each refusal is checked
        // against the file name as translated into that language.
        for (const QString &code : Language::codes()) {
            Language::install(code);
            for (const auto &[fileName, englishName] : files) {
                const QString file = fileName();
                const QString text = refusalText(why, file);
                const QString where = code + QLatin1String(": ") + text;
                if (why == Refusal::None) {
                    QVERIFY2(text.isEmpty(), qPrintable(where));
                    continue;
                }
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
                // A leftover '%' would mean a placeholder was never filled in.
                QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(where));
                if (code != QLatin1String("en"))
                    QVERIFY2(text != QString(english).replace("%1", englishName),
                             qPrintable(where));
                // The file is named exactly when the English text names it; a translation may
                // neither drop the name nor add it.
                QCOMPARE(text.contains(file), namesFile);
                QCOMPARE(text.contains(QLatin1String(Product::Name)), namesProgram);
                // None is left out of the loop because its text is empty for every refusal; every
                // other pair of refusals must differ for the same file.
                for (int other = int(Refusal::None) + 1; other <= int(Refusal::Failed); ++other) {
                    if (Refusal(other) != why)
                        QVERIFY2(refusalText(Refusal(other), file) != text, qPrintable(where));
                }
            }
        }
    }

    // What a failed system call's error number means to the user.
    void systemErrorsAsRefusals_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<Refusal>("why");
        // Permission errors and a read-only file system all read as ReadOnly; quota and file-size
        // limits read as DiskFull.
        QTest::newRow("EACCES") << EACCES << Refusal::ReadOnly;
        QTest::newRow("EPERM") << EPERM << Refusal::ReadOnly;
        QTest::newRow("EROFS") << EROFS << Refusal::ReadOnly;
        QTest::newRow("ENOSPC") << ENOSPC << Refusal::DiskFull;
        QTest::newRow("EDQUOT") << EDQUOT << Refusal::DiskFull;
        QTest::newRow("EFBIG") << EFBIG << Refusal::DiskFull;
        QTest::newRow("ENOTDIR") << ENOTDIR << Refusal::NotAFile;
        QTest::newRow("EISDIR") << EISDIR << Refusal::NotAFile;
        QTest::newRow("ELOOP") << ELOOP << Refusal::NotAFile;
        // Any number without its own case, including 0 when no error was recorded, falls back to
        // Failed.
        QTest::newRow("EIO") << EIO << Refusal::Failed;
        QTest::newRow("none taken") << 0 << Refusal::Failed;
    }
    void systemErrorsAsRefusals()
    {
        QFETCH(int, error);
        QFETCH(Refusal, why);
        QCOMPARE(refusalFor(error), why);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        // Halves go to the even neighbour in both signs: 249.5 goes up to 250 and 250.5 goes down
        // to 250.
        QTest::newRow("2.5 to even 2") << 2.5 << qint64(2);
        QTest::newRow("3.5 to even 4") << 3.5 << qint64(4);
        QTest::newRow("-2.5 to even -2") << -2.5 << qint64(-2);
        QTest::newRow("-3.5 to even -4") << -3.5 << qint64(-4);
        QTest::newRow("below half") << 7.49 << qint64(7);
        QTest::newRow("above half") << 7.51 << qint64(8);
        QTest::newRow("249.5") << 249.5 << qint64(250);
        QTest::newRow("250.5") << 250.5 << qint64(250);
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(::roundHalfEven(value), expected);
    }

    void centreOffset_data()
    {
        QTest::addColumn<double>("difference");
        QTest::addColumn<qint64>("expected");
        // Rounds the difference half-even, then halves it with truncation toward zero: 2953 / 2 =
        // 1476.5 becomes 1476, 6.5 first rounds to 6 and gives 3, 7.5 rounds to 8 and gives 4, and
        // -6.5 rounds to -6 and gives -3.
        QTest::newRow("odd difference truncates") << 2953.0 << qint64(1476);
        QTest::newRow("negative odd") << -1001.0 << qint64(-500);
        QTest::newRow("7") << 7.0 << qint64(3);
        QTest::newRow("-7") << -7.0 << qint64(-3);
        QTest::newRow("even") << 5256.0 << qint64(2628);
        QTest::newRow("fraction rounds to even first") << 6.5 << qint64(3);
        QTest::newRow("fraction above half") << 6.6 << qint64(3);
        QTest::newRow("7.5 rounds to 8") << 7.5 << qint64(4);
        QTest::newRow("-6.5 rounds to -6") << -6.5 << qint64(-3);
    }
    void centreOffset()
    {
        QFETCH(double, difference);
        QFETCH(qint64, expected);
        QCOMPARE(Units::centreOffset(difference), expected);
    }

    // (12000 - 6744) / 2 = 2628 and (9000 - 4248) / 2 = 2376.
    void centredPosition()
    {
        // The splash on a 12000 x 9000 twips screen.
        QCOMPARE(Units::centredPosition({12000, 9000}, {6744, 4248}), QPoint(2628, 2376));
    }

    // 1440 twips per inch at 96 DPI gives 15 twips per pixel, and conversion rounds to the nearest
    // pixel: 492 / 15 = 32.8 becomes 33 and 2140 / 15 = 142.7 becomes 143. The 800 x 800 pixel
    // screen is 12000 twips on each side.
    void twipsMapping()
    {
        // The offscreen screen has 96 logical DPI.
        QCOMPARE(Units::twipsPerPixel(), 15.0);
        QCOMPARE(Units::toPixels(1440), 96);
        QCOMPARE(Units::toTwips(96), 1440);
        QCOMPARE(Units::toPixels(QRect(492, 816, 2140, 492)), QRect(33, 54, 143, 33));
        QCOMPARE(Units::screenSizeTwips(), QSize(800 * 15, 800 * 15));
    }

    // 0x00202020 has three equal channels, so it checks only the channel values, not the channel
    // order; Blue and Red check the order.
    void vbColours()
    {
        QCOMPARE(Units::fromVbColor(Units::Blue), QColor(0, 0, 255));
        QCOMPARE(Units::fromVbColor(Units::Red), QColor(255, 0, 0));
        QCOMPARE(Units::fromVbColor(0x00202020), QColor(32, 32, 32));
        QCOMPARE(Units::toVbColor(QColor(0, 0, 255)), Units::Blue);
    }

    // Load and Unload are both idempotent: a repeated call runs the hook again zero times.
    void formLoadsOnceAndUnloadsOnce()
    {
        ProbeForm::terminated = 0;
        auto *form = new ProbeForm;
        form->Load();
        form->Load();
        QCOMPARE(form->loads, 1);
        form->Show();
        QPointer<ProbeForm> alive(form);
        form->Unload();
        form->Unload();
        QCOMPARE(form->unloads, 1);
        QVERIFY(!form->isVisible());
        // A modeless window goes once control returns to the event loop.
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(ProbeForm::terminated, 1);
    }

    // The callback runs once the ProbeForm is shown modally; it records that the form is modal,
    // visible and owned by the given widget, and then closes it through the close box.
    void modalShowingReturnsWhenUnloaded()
    {
        QWidget owner;
        owner.show();
        bool sawModal = false;
        onModal<ProbeForm>([&](ProbeForm *form) {
            sawModal = form->isModal() && form->isVisible() && form->parentWidget() == &owner;
            form->close(); // the close box
        });
        ProbeForm::terminated = 0;
        // Returns only after the modal window has closed, and by then the window has been
        // destroyed, so terminated is already 1.
        Form::showModalWindow<ProbeForm>(&owner);
        QVERIFY(sawModal);
        QCOMPARE(ProbeForm::terminated, 1);
    }

    // Width() and Height() are outer sizes in twips that include the frame; lowering the outer
    // height by 300 lowers the client height from 1500 to 1200 and leaves the border height as it
    // was.
    void outerSizeIncludesBorders()
    {
        ProbeForm form;
        form.Load();
        QVERIFY(form.Width() >= 3000);
        QVERIFY(form.Height() >= 1500);
        const int borders = form.Height() - 1500;
        form.setHeight(form.Height() - 300);
        QCOMPARE(form.clientSizeTwips().height(), 1200);
        QCOMPARE(form.Height(), 1200 + borders);
    }

    // The frame's top-left corner lands on the twip position centred for the outer size, converted
    // to pixels.
    void formCentresOnScreen()
    {
        ProbeForm form;
        form.Load();
        form.CentreOnScreen();
        const QPoint expected =
            Units::centredPosition(Units::screenSizeTwips(), {form.Width(), form.Height()});
        QCOMPARE(form.frameGeometry().topLeft(),
                 QPoint(Units::toPixels(expected.x()), Units::toPixels(expected.y())));
    }

    // With AutoSize on, a longer caption widens the label while Left stays at 1000 twips, which is
    // pixel 67 (1000 / 15 = 66.7).
    void autoSizeLabelKeepsLeftAndFitsText()
    {
        QWidget parent;
        Label label(&parent, QStringLiteral("x"));
        label.setBounds(1000, 200, 300, 200);
        label.setAutoSize(true);
        const int shortWidth = label.Width();
        label.setCaption(QStringLiteral("a much longer caption than before"));
        QCOMPARE(label.Left(), 1000);
        QVERIFY(label.Width() > shortWidth);
        QCOMPARE(label.geometry().x(), Units::toPixels(1000));
        // Twips are kept exactly even where pixels cannot show them.
        label.setTop(3610);
        // 3610 twips is 240.7 pixels; Top() returns the stored twips value, not one rebuilt from
        // the pixel position.
        QCOMPARE(label.Top(), 3610);
    }

    void timerTickNeverRunsInsideItself()
    {
        int entered = 0;
        int maxDepth = 0;
        int depth = 0;
        Timer *timer = nullptr;
        QObject owner;
        // The timer is owned by owner and is destroyed with it when the test returns.
        timer = new Timer(&owner, 1, [&] {
            ++entered;
            ++depth;
            maxDepth = qMax(maxDepth, depth);
            // Only the first tick spends 50 ms running the event loop; if a timer tick could start
            // inside it, depth would reach 2.
            if (entered == 1) {
                // A long tick that yields, as the results window's slides do.
                QElapsedTimer t;
                t.start();
                while (t.elapsed() < 50)
                    QCoreApplication::processEvents();
            }
            --depth;
            // Stops after the third tick so that QTRY_COMPARE sees exactly 3.
            if (entered >= 3)
                timer->setEnabled(false);
        });
        timer->setEnabled(true);
        QTRY_COMPARE(entered, 3);
        QCOMPARE(maxDepth, 1);
    }

    void enterAndEscPressTheDeclaredButtons_data()
    {
        // Pairs of a letter and a button: d marks the default, c the cancel button; a trailing '-'
        // disables the button named by the second character, and "f" alone makes Enter press the
        // focused button.
        QTest::addColumn<QString>(
            "declared");                    // d<default> c<cancel> f (focused button takes Enter)
        QTest::addColumn<QString>("focus"); // a button, "field", or "" for none
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed");
        const int none = Qt::NoModifier;
        const int enter = Qt::Key_Return, esc = Qt::Key_Escape;
        QTest::newRow("nothing declared: Enter on a button") << ""
                                                             << "C" << enter << none << "";
        QTest::newRow("nothing declared: Esc") << ""
                                               << "C" << esc << none << "";
        QTest::newRow("focused: Enter") << "f"
                                        << "C" << enter << none << "C";
        QTest::newRow("focused: keypad Enter")
            << "f"
            << "B" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "B";
        QTest::newRow("focused: Enter off the buttons") << "f"
                                                        << "field" << enter << none << "";
        QTest::newRow("focused: Esc") << "f"
                                      << "C" << esc << none << "";
        QTest::newRow("default: Enter off the buttons") << "dA"
                                                        << "field" << enter << none << "A";
        QTest::newRow("default: Enter, nothing focused") << "dA"
                                                         << "" << enter << none << "A";
        QTest::newRow("default: keypad Enter off the buttons")
            << "dA"
            << "field" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "A";
        QTest::newRow("default: Enter on another button") << "dA"
                                                          << "C" << enter << none << "C";
        QTest::newRow("default: Shift+Enter") << "dA"
                                              << "field" << enter << int(Qt::ShiftModifier) << "";
        QTest::newRow("default: Esc without a cancel button") << "dA"
                                                              << "field" << esc << none << "";
        QTest::newRow("default: Space off the buttons")
            << "dA"
            << "field" << int(Qt::Key_Space) << none << "";
        QTest::newRow("cancel: Esc on another button") << "cB"
                                                       << "C" << esc << none << "B";
        QTest::newRow("cancel: Esc off the buttons") << "cB"
                                                     << "field" << esc << none << "B";
        QTest::newRow("cancel: Ctrl+Esc") << "cB"
                                          << "field" << esc << int(Qt::ControlModifier) << "";
        QTest::newRow("cancel: Enter") << "cB"
                                       << "field" << enter << none << "";
        QTest::newRow("both on one button: Esc") << "dAcA"
                                                 << "field" << esc << none << "A";
        QTest::newRow("both on one button: Enter") << "dAcA"
                                                   << "field" << enter << none << "A";
        QTest::newRow("default and cancel apart: Esc") << "dAcB"
                                                       << "A" << esc << none << "B";
        QTest::newRow("a disabled default") << "dA-"
                                            << "field" << enter << none << "";
        QTest::newRow("a disabled cancel") << "cB-"
                                           << "field" << esc << none << "";
    }
    void enterAndEscPressTheDeclaredButtons()
    {
        QFETCH(QString, declared);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        KeyProbe form;
        // The loop reads whole pairs only, so the '-' in "dA-" is skipped here, and "f" on its own
        // runs no iteration.
        for (int i = 0; i + 1 < declared.size(); i += 2) {
            QPushButton *button = form.buttons.value(declared.mid(i + 1, 1));
            if (declared[i] == QLatin1Char('d'))
                form.setDefaultButton(button);
            else if (declared[i] == QLatin1Char('c'))
                form.setCancelButton(button);
        }
        if (declared == QLatin1String("f"))
            form.setEnterPressesFocusedButton(true);
        if (declared.endsWith(QLatin1Char('-')))
            form.buttons.value(declared.mid(1, 1))->setEnabled(false);
        // The form must be loaded, shown and active before it sets focus and the keys reach their
        // target.
        form.Load();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // An empty focus name finds no button, which leaves target null; the focus is then cleared
        // and the key goes to the form itself.
        QWidget *target = focus == QLatin1String("field") ? form.field : form.buttons.value(focus);
        if (target)
            target->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target ? target : &form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form.pressed, pressed);
        // A key held down presses once: its repeats press nothing more.
        form.pressed.clear();
        // The final true marks the event as an auto-repeat, which must press nothing even when the
        // first press did.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        QApplication::sendEvent(target ? target : &form, &repeat);
        QCOMPARE(form.pressed, QString());
    }

    // Declaring a new default moves the isDefault flag away from the old one; declaring a cancel
    // button does not set the flag.
    void theDefaultButtonIsDrawnAsOne()
    {
        KeyProbe form;
        form.setDefaultButton(form.buttons["A"]);
        QVERIFY(form.buttons["A"]->isDefault());
        form.setDefaultButton(form.buttons["B"]);
        QVERIFY(!form.buttons["A"]->isDefault());
        QVERIFY(form.buttons["B"]->isDefault());
        QCOMPARE(form.defaultButton(), form.buttons["B"]);
        // A cancel button is not drawn apart.
        form.setCancelButton(form.buttons["C"]);
        QVERIFY(!form.buttons["C"]->isDefault());
        QCOMPARE(form.cancelButton(), form.buttons["C"]);
    }

    void printDrawsOnThePersistentSurface()
    {
        ProbeForm form;
        form.Load();
        form.setForeColor(Units::Blue);
        form.setPrintFont(QFont(QStringLiteral("Arial"), 24));
        // 150 twips is 10 pixels, so the glyph should fall inside the 10 to 50 pixel square
        // searched below.
        form.CurrentX = 150;
        form.CurrentY = 150;
        form.Print(QStringLiteral("Q"));
        const QImage image = form.surface()->image();
        bool blue = false;
        for (int y = 10; y < 50 && !blue; ++y)
            for (int x = 10; x < 50 && !blue; ++x)
                blue = image.pixelColor(x, y) == QColor(0, 0, 255);
        QVERIFY(blue);
        // A pixel outside the text keeps alpha 0, so the surface starts transparent and Print
        // paints only the glyph.
        QVERIFY(image.pixelColor(5, 5).alpha() == 0);
    }

    void openingWithTheDesktopReportsWhatItCouldNotOpen_data()
    {
        QTest::addColumn<QByteArray>("opener"); // the script standing in for xdg-open
        QTest::addColumn<bool>("failed");
        QTest::newRow("opened") << QByteArray("exit 0") << false;
        QTest::newRow("no program for it") << QByteArray("exit 3") << true;
        QTest::newRow("the program failed") << QByteArray("exit 4") << true;
        QTest::newRow("killed") << QByteArray("kill -9 $$") << true;
    }
    // The real service hands the address to the desktop's opener and reports its failure.
    void openingWithTheDesktopReportsWhatItCouldNotOpen()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, failed);
        QTemporaryDir bin;
        const QString script = bin.filePath(QStringLiteral("xdg-open"));
        QVERIFY(writeFile(script, "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/asked\"\n" +
                                      opener + "\n"));
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        useRealServices();
        int failures = 0;
        services().openWithDesktop(QUrl(QStringLiteral("https://example.org/a b")),
                                   [&failures] { ++failures; });
        QTRY_VERIFY(QFile::exists(bin.filePath(QStringLiteral("asked"))));
        QTRY_COMPARE(failures, failed ? 1 : 0);
        // The extra wait, with PATH restored and the environment reset afterwards, lets a late
        // second failure report show up in the count before it is checked again.
        QTest::qWait(100);
        qputenv("PATH", path);
        env.reset();
        QCOMPARE(failures, failed ? 1 : 0);
        // The address reaches the opener percent-encoded, so its space arrives as %20.
        QCOMPARE(readFile(bin.filePath(QStringLiteral("asked"))),
                 QByteArray("https://example.org/a%20b\n"));
    }

    void anEndRequestReachesTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("logout (SIGTERM)") << SIGTERM;
        QTest::newRow("Ctrl+C (SIGINT)") << SIGINT;
        QTest::newRow("terminal closed (SIGHUP)") << SIGHUP;
    }
    // The request is handled by the event loop, where a window may be closed, not in the signal
    // handler; handled once, the next request is handled as well.
    void anEndRequestReachesTheEventLoop()
    {
        QFETCH(int, signal);
        int requests = 0;
        QVERIFY(EndRequest::watch([&requests] { ++requests; }));
        ::raise(signal);
        // The callback has not run straight after raise(), so the signal handler itself did not
        // call it; it runs later, from the event loop.
        QCOMPARE(requests, 0);
        QTRY_COMPARE(requests, 1);
        // The callback is registered again, and a second signal must be handled as well.
        QVERIFY(EndRequest::watch([&requests] { ++requests; }));
        ::raise(signal);
        QTRY_COMPARE(requests, 2);
        QVERIFY(EndRequest::watch({}));
    }

    void aRepeatedEndRequestEndsAtOnce_data()
    {
        QTest::addColumn<int>("repeatWaitMs");
        QTest::addColumn<bool>("endsAtOnce");
        QTest::newRow("repeated later: the program cannot finish") << 0 << true;
        QTest::newRow("repeated at once: the same request to the group") << 60000 << false;
    }
    // A request repeated before the first is handled (a program that cannot finish ending) ends
    // it at once, as the signal does by default; the same request sent twice at once does not.
    void aRepeatedEndRequestEndsAtOnce()
    {
        QFETCH(int, repeatWaitMs);
        QFETCH(bool, endsAtOnce);
        // A wait of 0 treats any repeat as a request the program failed to finish; 60000 treats
        // the second raise as the same request. The guard puts back 500 afterwards.
        EndRequest::setRepeatWait(repeatWaitMs);
        const auto restore = qScopeGuard([] { EndRequest::setRepeatWait(500); });
        QVERIFY(EndRequest::watch([] {}));
        // The child raises SIGTERM twice with no event loop running, so the first request is still
        // pending when the second arrives; reaching _exit(0) means the child survived.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // No event loop runs here: the first request stays pending.
            ::raise(SIGTERM);
            ::raise(SIGTERM);
            ::_exit(0);
        }
        int status = 0;
        // In the endsAtOnce row the child must have died from SIGTERM; in the other it must have
        // exited normally with 0. On failure the raw status is printed.
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (endsAtOnce)
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM,
                     qPrintable(QString::number(status)));
        else
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                     qPrintable(QString::number(status)));
        QVERIFY(EndRequest::watch({}));
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test, with each _data
// slot supplying rows for its test.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
