#include "settings/SettingsStore.h"
#include "tests/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init() { env.reset(); }

    void readingAnEmptyStoreGivesTheDefaultAndCreatesNothing()
    {
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("-99999"));
        QVERIFY(!QFile::exists(env.settingsFile()));
    }

    void writtenValuesReadBack_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("option") << "Settings"
                                << "Sound Option"
                                << "False";
        QTest::newRow("topic with a blank") << "Christ Life"
                                            << "Points"
                                            << "-2";
        QTest::newRow("empty text") << "OT Books"
                                    << "Name"
                                    << "";
        QTest::newRow("path") << "Settings"
                              << "App Path"
                              << "/opt/quorvane, build";
    }
    void writtenValuesReadBack()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY(WriteSetting(section, key, value));
        QCOMPARE(ReadSetting(section, key, "default"), value);
        QVERIFY(QFile::exists(env.settingsFile()));
    }

    void sectionsAreKeptApart()
    {
        WriteSetting("NT Books", "Points", "682");
        QCOMPARE(ReadSetting("OT Books", "Points", "-99999"), QStringLiteral("-99999"));
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("682"));
    }

    void aHandEditedListReadsAsText()
    {
        QDir().mkpath(env.settingsFolder());
        QFile file(env.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[NT%20Books]\nPoints=1,5\n");
        file.close();
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("1,5"));
    }

    // Lines in a form the program never writes are not read, and an edited file is read afresh,
    // also when the edit keeps its size.
    void foreignLinesAreNotRead()
    {
        QDir().mkpath(env.settingsFolder());
        int edits = 0;
        const auto store = [this, &edits](const QByteArray &text) {
            QFile file(env.settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(text), text.size());
            QVERIFY(file.flush());
            // Each edit a second apart, as edits by hand are.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++edits),
                                     QFileDevice::FileModificationTime));
        };
        store("[NT%20Books]\nName=@Variant(\\0\\0\\0\\n)\nPoints=5\nNote=a\\tb\n");
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("5"));
        QCOMPARE(ReadSetting("NT Books", "Name", "none"), QStringLiteral("none"));
        QCOMPARE(ReadSetting("NT Books", "Note", "none"), QStringLiteral("none"));
        store("[NT%20Books]\nName=@Variant(\\0\\0\\0\\n)\nPoints=7\nNote=a\\tb\n");
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("7"));

        // The next write leaves them out and keeps the rest.
        QVERIFY(WriteSetting("NT Books", "Points", "9"));
        QFile file(env.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(!text.contains('@') && !text.contains('\\'), text.constData());
        QCOMPARE(ReadSetting("NT Books", "Points", "-99999"), QStringLiteral("9"));
    }

    void aRefusedWriteIsReportedNotThrown()
    {
        // A file where the settings folder should be: nothing can be written there.
        QFile blocker(env.settingsFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!WriteSetting("Settings", "Version", "1.0"));
    }

    void optionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // 1 on, 0 off, -1 no conversion
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("False") << "False" << 0;
        QTest::newRow("lower case") << "true" << 1;
        QTest::newRow("upper case") << "FALSE" << 0;
        QTest::newRow("blanks around") << " True " << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("minus one") << "-1" << 1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("word") << "Maybe" << -1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("fraction") << "0.5" << -1;
    }
    void optionTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<bool> on = parseOptionText(text);
        QCOMPARE(on.has_value() ? int(*on) : -1, expected);
    }

    void optionTextsRoundTrip()
    {
        QCOMPARE(optionText(true), QStringLiteral("True"));
        QCOMPARE(optionText(false), QStringLiteral("False"));
        QCOMPARE(parseOptionText(optionText(true)), std::optional<bool>(true));
        QCOMPARE(parseOptionText(optionText(false)), std::optional<bool>(false));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
