// The applause player, kept out of the program's own link: Qt Multimedia maps some twenty
// libraries (PulseAudio, codecs, networking) that start-up has no use for. The program loads
// this module the first time it has a sound to play.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void quorvanePlayWave(const QString &path)
{
    static QPointer<QSoundEffect> effect;
    if (!qApp)
        return;
    if (!effect)
        effect = new QSoundEffect(qApp);
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (effect->source() != url)
        effect->setSource(url);
    else
        effect->stop();
    effect->play();
}
