// Screenshots of the neighbours drill for a person to look at: its chooser, a round under way,
// and the right pair on show after a miss; the sections window, a section's board and its drill.
// QUORVANE_LANGUAGE=de (or es, pt_BR, fr) takes them in that language. Not a test: run it under
// Xvfb, e.g.
//   tools/ci/with-openbox.sh build/tests/quorvane_drill_shots /tmp/shots
#include "app/Language.h"
#include "drill/frmChooseDrill.h"
#include "drill/frmDrill.h"
#include "drill/frmSections.h"
#include "quiz/Catalogue.h"
#include "quiz/SectionBoard.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

namespace {

void shoot(const QString &folder, const QString &name)
{
    // The wait lets pending paints finish before the grab, and grabWindow(0) takes the whole
    // screen, not one window.
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(folder);
    TestEnvironment env;
    if (const QString language = qEnvironmentVariable("QUORVANE_LANGUAGE"); !language.isEmpty())
        Language::install(language);

    {
        // Each window lives in its own block, so it is destroyed, and gone from the screen, before
        // the next shot.
        frmChooseDrill chooser(nullptr);
        chooser.Load();
        chooser.show();
        chooser.lstChoices->setCurrentRow(1);
        shoot(folder, QStringLiteral("drill-chooser.png"));
    }
    {
        frmSections chooser(nullptr);
        chooser.Load();
        chooser.show();
        // The combo box is matched on its text, so the topic is found by its shown caption.
        chooser.cboTopic->setCurrentIndex(chooser.cboTopic->findText(
            Catalogue::shown(Catalogue::topic(Catalogue::TopicId::NtBooks).buttonCaption)));
        chooser.lstSections->setCurrentRow(2);
        shoot(folder, QStringLiteral("sections-chooser.png"));
        // The last section, with From and To set to 5 and 12, gives the stretched selection.
        chooser.lstSections->setCurrentRow(chooser.lstSections->count() - 1);
        chooser.spnFrom->setValue(5);
        chooser.spnTo->setValue(12);
        shoot(folder, QStringLiteral("sections-chooser-stretch.png"));
        // Hidden so that the drill and board windows that follow are shot without it.
        chooser.hide();
        // drillSource and sectionItems are tested before use, so each shot is taken only when the
        // chooser yields something.
        if (const auto source = chooser.drillSource()) {
            frmDrill w(nullptr, *source);
            w.Load();
            w.show();
            w.cmdStart_Click();
            shoot(folder, QStringLiteral("drill-section-call.png"));
        }
        if (const auto items = chooser.sectionItems()) {
            frmSection board(nullptr, *items);
            board.Load();
            board.show();
            board.cmdLearn_Click();
            shoot(folder, QStringLiteral("section-board-learn.png"));
        }
    }
    for (auto id : {Catalogue::TopicId::NtBooks, Catalogue::TopicId::OtBooks}) {
        frmDrill w(nullptr, DrillSource::ofTopic(Catalogue::topic(id)));
        w.Load();
        w.show();
        w.cmdStart_Click();
        // The place called first. Clicking its own slot rather than a neighbour's makes the miss
        // in the next shot.
        const int called = *w.calledPlace();
        // The topic key with spaces turned to dashes names the files, so a key such as "NT Books"
        // would give drill-NT-Books-call.png.
        const QString key = QString::fromLatin1(Catalogue::topic(id).key)
                                .replace(QLatin1Char(' '), QLatin1Char('-'));
        shoot(folder, QStringLiteral("drill-%1-call.png").arg(key));
        w.cb[w.slotOf(called)]->click(); // a miss: the right pair shows
        shoot(folder, QStringLiteral("drill-%1-miss.png").arg(key));
        // Plays the round out. Each tick moves the test clock by 3 seconds, and while a place is
        // called, every place in its answer is clicked, so the round ends before the last shot.
        while (w.running()) {
            env.clock += 3;
            w.tmrTick_Timer();
            if (const auto place = w.calledPlace()) {
                for (int p : Neighbours::answerFor(*place, int(w.cb.size())).places())
                    w.cb[w.slotOf(p)]->click();
            }
        }
        shoot(folder, QStringLiteral("drill-%1-over.png").arg(key));
    }
    return 0;
}
