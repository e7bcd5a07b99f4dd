<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <location filename="../play/Play.cpp" line="+61"/>
        <source>This quiz was not kept, nor its score: this learner was removed on this computer while the quiz was played.</source>
        <translation>Dieses Quiz wurde nicht gespeichert, auch nicht seine Punktzahl: Dieser Lernende wurde auf diesem Computer entfernt, während das Quiz lief.</translation>
    </message>
    <message>
        <location filename="../quiz/Game.cpp" line="+69"/>
        <location filename="../quiz/Board.cpp" line="+110"/>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <location filename="../quiz/Board.cpp" line="-1"/>
        <location line="+137"/>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+31"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Untimed</source>
        <translation>Ohne Zeit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Right: %1. Quiz finished, all %2 found in %3 tries.</source>
        <translation>Richtig: %1. Quiz beendet, alle %2 in %3 Versuchen gefunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right: %1. %2 of %3 found.</source>
        <translation>Richtig: %1. %2 von %3 gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong: %1 is not next. %2 right out of %3 tries.</source>
        <translation>Falsch: %1 ist nicht das nächste. %2 richtig von %3 Versuchen.</translation>
    </message>
    <message>
        <location filename="../quiz/BoardLayout.cpp" line="+29"/>
        <source>Old Testament Bible Books</source>
        <translation>Bücher des Alten Testaments</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New Testament Bible Books</source>
        <translation>Bücher des Neuen Testaments</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../quiz/Catalogue.h" line="+33"/>
        <source>Order is Left to Right, Top to Bottom</source>
        <translation>Reihenfolge: links nach rechts, oben nach unten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select the Books in their Correct Order</source>
        <translation>Wähle die Bücher in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="+162"/>
        <source>Select the Events in Chronological Order</source>
        <translation>Wähle die Ereignisse in zeitlicher Reihenfolge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the People in Chronological Order</source>
        <translation>Wähle die Personen in zeitlicher Reihenfolge</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Bücher des AT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Books</source>
        <translation>Bücher des AT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the Old Testament</source>
        <translation>Die Bücher des Alten Testaments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Ereignisse des AT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Events</source>
        <translation>Ereignisse des AT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the Old Testament</source>
        <translation>Ereignisse des Alten Testaments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT People</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Personen des AT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament People</source>
        <translation>Personen des AT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People of the Old Testament</source>
        <translation>Personen des Alten Testaments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Bücher des NT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Books</source>
        <translation>Bücher des NT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the New Testament</source>
        <translation>Die Bücher des Neuen Testaments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Ereignisse des NT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Events</source>
        <translation>Ereignisse des NT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the New Testament</source>
        <translation>Ereignisse des Neuen Testaments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Christ Life</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Leben Jesu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Life of Christ Events</source>
        <translation>Leben Jesu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events in the Life of Christ</source>
        <translation>Ereignisse im Leben Jesu</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>List no longer kept (%1)</source>
        <translation>Nicht mehr gespeicherte Liste (%1)</translation>
    </message>
</context>
<context>
    <name>ChristLife</name>
    <message>
        <location line="-140"/>
        <source>Born Bethleham</source>
        <translation>Geburt in Betlehem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baptism by John</source>
        <translation>Taufe Jesu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Temptation</source>
        <translation>Versuchung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cana Miracle</source>
        <translation>Hochzeit zu Kana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicodemus Talk</source>
        <translation>Nikodemus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Disciples</source>
        <translation>Jüngerberufung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sermon on Mount</source>
        <translation>Bergpredigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feeding 5,000</source>
        <translation>Speisung der 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk on Water</source>
        <translation>Auf dem Wasser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfiguration</source>
        <translation>Verklärung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heals Demoniac</source>
        <translation>Besessener geheilt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predicted Death</source>
        <translation>Tod angekündigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Man Born Blind</source>
        <translation>Blindgeborener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good Shepherd</source>
        <translation>Der gute Hirte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lord&apos;s Prayer</source>
        <translation>Vaterunser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raised Lazarus</source>
        <translation>Lazarus erweckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Ruler</source>
        <translation>Reicher Jüngling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triumphal Entry</source>
        <translation>Jesu Einzug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanse Temple</source>
        <translation>Tempelreinigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The 7 Woes</source>
        <translation>Die 7 Weherufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Supper</source>
        <translation>Abendmahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrayal/Arrest</source>
        <translation>Verrat/Festnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial Caiaphas</source>
        <translation>Vor Kaiphas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial w/ Pilate</source>
        <translation>Vor Pilatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crucifixion</source>
        <translation>Kreuzigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Auferstehung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Himmelfahrt</translation>
    </message>
</context>
<context>
    <name>ClassroomScreen</name>
    <message>
        <location filename="../classroom/ClassroomScreen.cpp" line="+159"/>
        <source>A quiz is running. Stop it and leave the classroom screen?</source>
        <translation>Ein Quiz läuft. Beenden und den Klassenzimmer-Bildschirm verlassen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>ExportResults</name>
    <message>
        <location filename="../learners/ExportResults.cpp" line="+42"/>
        <source> Export Results</source>
        <translation> Ergebnisse exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Export the results of %1</source>
        <translation> Die Ergebnisse von %1 exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files (*.%1)</source>
        <translation>Ergebnisdateien (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>The results of %1 could not be saved: %2.</source>
        <translation>Die Ergebnisse von %1 konnten nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The results of %1 could not be saved as %2: %3.</source>
        <translation>Die Ergebnisse von %1 konnten nicht als %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The results of %1 were saved as %2. Take this file to the teacher&apos;s computer, where Class Progress imports it.</source>
        <translation>Die Ergebnisse von %1 wurden als %2 gespeichert. Bring diese Datei zum Computer der Lehrkraft, wo der Klassenfortschritt sie importiert.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../history/History.cpp" line="+260"/>
        <source>the history file</source>
        <translation>die Verlaufsdatei</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message numerus="yes">
        <location filename="../history/HistoryText.cpp" line="+15"/>
        <source>%1 came next; you clicked %2 — %n time(s)</source>
        <translation>
            <numerusform>%1 war dran; du hast %2 geklickt — %n-mal</numerusform>
            <numerusform>%1 war dran; du hast %2 geklickt — %n-mal</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an unknown day</source>
        <translation>unbekanntes Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>d MMM yyyy</source>
        <extracomment>The date format of QLocale::toString (d = day, MMM = month&apos;s short name, yyyy = year)</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../lists/ListFile.cpp" line="+145"/>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>This is not a plain file: it is a folder, a pipe or a device.</source>
        <translation>Das ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than %1 KB, far more than any list needs.</source>
        <translation>Die Datei ist größer als %1 KB, weit mehr, als eine Liste braucht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text is not UTF-8. Save the file as UTF-8 in your editor.</source>
        <translation>Der Text ist nicht in UTF-8. Speichere die Datei in deinem Editor als UTF-8.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a Quorvane list: its first line must be &quot;%1&quot;.</source>
        <translation>Das ist keine Quorvane-Liste: Die erste Zeile muss „%1“ lauten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list is written in version %1 of the list format, which this Quorvane does not read.</source>
        <translation>Die Liste ist in Version %1 des Listenformats geschrieben, die dieses Quorvane nicht lesen kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second line must hold the title, as &quot;Title: The Ten Plagues&quot;.</source>
        <translation>Die zweite Zeile muss den Titel enthalten, etwa „Title: Die zehn Plagen“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The third line must hold the instruction, as &quot;Instruction: Click the plagues in order.&quot; (the text may be left empty).</source>
        <translation>Die dritte Zeile muss die Anweisung enthalten, etwa „Instruction: Klicke die Plagen der Reihe nach an.“ (der Text darf leer sein).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fourth line must hold the points per item, as &quot;Points: 10&quot;.</source>
        <translation>Die vierte Zeile muss die Punkte je Eintrag enthalten, etwa „Points: 10“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The points per item must be a whole number from %1 to %2.</source>
        <translation>Die Punkte je Eintrag müssen eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title is empty.</source>
        <translation>Der Titel ist leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The title is longer than %1 characters.</source>
        <translation>Der Titel ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instruction is longer than %1 characters.</source>
        <translation>Die Anweisung ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds a control character, such as a tab inside the text.</source>
        <translation>Sie enthält ein Steuerzeichen, etwa einen Tabulator mitten im Text.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A list needs at least %1 items; this one has %2.</source>
        <translation>Eine Liste braucht mindestens %1 Einträge; diese hat %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A list holds at most %1 items.</source>
        <translation>Eine Liste hat höchstens %1 Einträge.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item %1 is longer than %2 characters.</source>
        <translation>Der Eintrag %1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The item %1 starts with #, which marks a comment in a list file.</source>
        <translation>Der Eintrag %1 beginnt mit #, das in einer Listendatei einen Kommentar kennzeichnet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An item is empty.</source>
        <translation>Ein Eintrag ist leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An item shows nothing: it holds only blanks or invisible characters.</source>
        <translation>Ein Eintrag zeigt nichts: Er enthält nur Leerzeichen oder unsichtbare Zeichen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines %1 and %2 hold the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Die Zeilen %1 und %2 enthalten denselben Eintrag: %3 und %4 unterscheiden sich nur in der Groß- und Kleinschreibung oder in Unsichtbarem.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items %1 and %2 are the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Die Einträge %1 und %2 sind derselbe Eintrag: %3 und %4 unterscheiden sich nur in der Groß- und Kleinschreibung oder in Unsichtbarem.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in the list twice.</source>
        <translation>%1 steht zweimal in der Liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <location filename="../lists/ListStore.cpp" line="+496"/>
        <source>Quorvane keeps at most %1 lists of your own, and %1 are kept already. Remove a list you no longer need to make room.</source>
        <translation>Quorvane speichert höchstens %1 eigene Listen, und %1 sind schon gespeichert. Entferne eine Liste, die du nicht mehr brauchst, um Platz zu schaffen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be kept.</source>
        <translation>Die Liste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be kept: %1.</source>
        <translation>Die Liste konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list file</source>
        <translation>die Listendatei</translation>
    </message>
</context>
<context>
    <name>NtBooks</name>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="-120"/>
        <source>Matthew</source>
        <translation>Matthäus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark</source>
        <translation>Markus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luke</source>
        <translation>Lukas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>John</source>
        <translation>Johannes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acts</source>
        <translation>Apostelgeschichte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romans</source>
        <translation>Römer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Corinthians</source>
        <translation>1. Korinther</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Corinthians</source>
        <translation>2. Korinther</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galations</source>
        <translation>Galater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ephesians</source>
        <translation>Epheser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippians</source>
        <translation>Philipper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colossians</source>
        <translation>Kolosser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Thessalonians</source>
        <translation>1. Thessalonicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Thessalonians</source>
        <translation>2. Thessalonicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Timothy</source>
        <translation>1. Timotheus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Timothy</source>
        <translation>2. Timotheus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titus</source>
        <translation>Titus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philemon</source>
        <translation>Philemon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrews</source>
        <translation>Hebräer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James</source>
        <translation>Jakobus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Peter</source>
        <translation>1. Petrus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Peter</source>
        <translation>2. Petrus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 John</source>
        <translation>1. Johannes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 John</source>
        <translation>2. Johannes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 John</source>
        <translation>3. Johannes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jude</source>
        <translation>Judas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revelation</source>
        <translation>Offenbarung</translation>
    </message>
</context>
<context>
    <name>NtEvents</name>
    <message>
        <location line="+21"/>
        <source>Jn Baptist Born</source>
        <translation>Täufer geboren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Born</source>
        <translation>Jesus geboren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Crucified</source>
        <translation>Jesus gekreuzigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Auferstehung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Himmelfahrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pentecost</source>
        <translation>Pfingsten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter/John Heal</source>
        <translation>Lahmer geheilt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ananias Deceit</source>
        <translation>Hananias&apos; Betrug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven Deacons</source>
        <translation>Sieben Diakone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Killed</source>
        <translation>Stephanus getötet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phil/Ethiopian</source>
        <translation>Kämmerer getauft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saul Converts</source>
        <translation>Saulus bekehrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cornelius</source>
        <translation>Kornelius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antioch Church</source>
        <translation>Kirche Antiochia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Prison</source>
        <translation>Petrus in Haft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 1 Journey</source>
        <translation>1. Missionsreise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Council</source>
        <translation>Apostelkonzil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 2 Journey</source>
        <translation>2. Missionsreise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lydia Converts</source>
        <translation>Lydia bekehrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jailer Converts</source>
        <translation>Kerkermeister</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 3 Journey</source>
        <translation>3. Missionsreise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul in Ephesus</source>
        <translation>Paulus in Ephesus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul B4 Agrippa</source>
        <translation>Paulus vor Agrippa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul Shipwreck</source>
        <translation>Schiffbruch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul at Rome</source>
        <translation>Paulus in Rom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nero Persecutes</source>
        <translation>Nero verfolgt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jerusalem Falls</source>
        <translation>Jerusalem fällt</translation>
    </message>
</context>
<context>
    <name>OtBooks</name>
    <message>
        <location line="-96"/>
        <source>Genesis</source>
        <translation>1. Mose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exodus</source>
        <translation>2. Mose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leviticus</source>
        <translation>3. Mose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Numbers</source>
        <translation>4. Mose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteronomy</source>
        <translation>5. Mose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Joshua</source>
        <translation>Josua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judges</source>
        <translation>Richter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Rut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Samuel</source>
        <translation>1. Samuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Samuel</source>
        <translation>2. Samuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Kings</source>
        <translation>1. Könige</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Kings</source>
        <translation>2. Könige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Chronicles</source>
        <translation>1. Chronik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Chronicles</source>
        <translation>2. Chronik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ezra</source>
        <translation>Esra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nehemiah</source>
        <translation>Nehemia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esther</source>
        <translation>Ester</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Job</source>
        <translation>Hiob</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Psalms</source>
        <translation>Psalter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proverbs</source>
        <translation>Sprüche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecclesiastes</source>
        <translation>Prediger</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song of Songs</source>
        <translation>Hoheslied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Jesaja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jeremiah</source>
        <translation>Jeremia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamentations</source>
        <translation>Klagelieder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ezekiel</source>
        <translation>Hesekiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daniel</source>
        <translation>Daniel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hosea</source>
        <translation>Hosea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joel</source>
        <translation>Joel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amos</source>
        <translation>Amos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obadiah</source>
        <translation>Obadja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micah</source>
        <translation>Micha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nahum</source>
        <translation>Nahum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Habakkuk</source>
        <translation>Habakuk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zephaniah</source>
        <translation>Zefanja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haggai</source>
        <translation>Haggai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zechariah</source>
        <translation>Sacharja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malachi</source>
        <translation>Maleachi</translation>
    </message>
</context>
<context>
    <name>OtEvents</name>
    <message>
        <location line="+34"/>
        <source>Creation</source>
        <translation>Schöpfung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Fall</source>
        <translation>Sündenfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flood</source>
        <translation>Sintflut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tower of Babel</source>
        <translation>Turmbau zu Babel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sodom Destroy</source>
        <translation>Sodoms Untergang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Isacc Offered</source>
        <translation>Isaaks Opferung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joseph Sold</source>
        <translation>Josef verkauft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hebrew Slaves</source>
        <translation>Sklaven in Ägypten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Passover</source>
        <translation>Passa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Exodus</source>
        <translation>Auszug Israels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Commands</source>
        <translation>10 Gebote</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tabernacle</source>
        <translation>Stiftshütte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 Spies</source>
        <translation>12 Kundschafter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bronze Serpent</source>
        <translation>Eherne Schlange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jericho Walls</source>
        <translation>Mauern Jerichos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Samson/Deliah</source>
        <translation>Simson/Delila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>David/Goliath</source>
        <translation>David/Goliat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bathsheba</source>
        <translation>Batseba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temple Built</source>
        <translation>Tempelbau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah Taken</source>
        <translation>Elia entrückt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jonah/Whale</source>
        <translation>Jona/Fisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Israel Captive</source>
        <translation>Israel verschleppt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judah Falls</source>
        <translation>Juda fällt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fiery Furnace</source>
        <translation>Feuerofen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lions Den</source>
        <translation>Löwengrube</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>People Return</source>
        <translation>Rückkehr aus Exil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build Walls</source>
        <translation>Mauerbau</translation>
    </message>
</context>
<context>
    <name>OtPeople</name>
    <message>
        <location line="+34"/>
        <source>Adam</source>
        <translation>Adam</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cain</source>
        <translation>Kain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noah</source>
        <translation>Noah</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abraham</source>
        <translation>Abraham</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaac</source>
        <translation>Isaak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jacob</source>
        <translation>Jakob</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joseph</source>
        <translation>Josef</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moses</source>
        <translation>Mose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joshua</source>
        <translation>Josua</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deborah</source>
        <translation>Debora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gideon</source>
        <translation>Gideon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Rut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samson</source>
        <translation>Simson</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Samuel</source>
        <translation>Samuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saul</source>
        <translation>Saul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>David</source>
        <translation>David</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solomon</source>
        <translation>Salomo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah</source>
        <translation>Elia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elisha</source>
        <translation>Elisa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Jesaja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Josiah</source>
        <translation>Josia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jeremiah</source>
        <translation>Jeremia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Daniel</source>
        <translation>Daniel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ester</source>
        <translation>Ester</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erza</source>
        <translation>Esra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nehemiah</source>
        <translation>Nehemia</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../base/Outcome.cpp" line="+15"/>
        <source>%1 or its folder is read-only</source>
        <translation>%1 oder ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another copy of %1 was busy with %2</source>
        <translation>%2 war durch eine andere Instanz von %1 belegt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something that is not a file is in the place of %1</source>
        <translation>%1 ist keine Datei, sondern etwas anderes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 changed in the meantime</source>
        <translation>%1 wurde inzwischen geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large</source>
        <translation>%1 ist zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a newer version of %1 wrote %2</source>
        <translation>%2 wurde von einer neueren Version von %1 geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a part of %1 that %2 needs is not installed</source>
        <translation>ein Teil von %1, den %2 braucht, ist nicht installiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this learner was removed on this computer</source>
        <translation>dieser Lernende wurde auf diesem Computer entfernt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system refused to write %1</source>
        <translation>das System weigerte sich, %1 zu schreiben</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <location filename="../history/Practice.cpp" line="+74"/>
        <source>learned</source>
        <translation>gelernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due today</source>
        <translation>heute fällig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due tomorrow</source>
        <translation>morgen fällig</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>due in %n days</source>
        <translation>
            <numerusform>fällig in %n Tag</numerusform>
            <numerusform>fällig in %n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message numerus="yes">
        <location filename="../progress/ProgressTexts.cpp" line="+27"/>
        <location line="+88"/>
        <source>%n quiz(zes)</source>
        <translation>
            <numerusform>%n Quiz</numerusform>
            <numerusform>%n Quiz</numerusform>
        </translation>
    </message>
    <message>
        <location line="-83"/>
        <source>none kept</source>
        <translation>keiner gespeichert</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+12"/>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% (%2 so far)</source>
        <translation>%1&#xa0;% (bisher %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wrong clicks in the last %1.</source>
        <translation>Keine Fehlklicks in den letzten %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet.</source>
        <translation>Noch keine.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No quizzes yet.</source>
        <translation>Noch kein Quiz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One quiz, on %1: %2.</source>
        <translation>Ein Quiz (%1): %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>the last %1 of %n quiz(zes)</source>
        <translation>
            <numerusform>die letzten %1 von %n Quiz</numerusform>
            <numerusform>die letzten %1 von %n Quiz</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score over %1, from %2 to %3: first %4, last %5, lowest %6, highest %7.</source>
        <translation>Punktzahl über %1 (%2 bis %3): erste %4, letzte %5, niedrigste %6, höchste %7.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read.</source>
        <translation>Der Verlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No quizzes are kept yet.

Choose a topic in the main window, click Quiz and find every item in order. Each finished quiz is kept here, with the items you confused; Practise... then drills them in short rounds, and walks a topic&apos;s list until then.</source>
        <translation>Noch ist kein Quiz gespeichert.

Wähle im Hauptfenster ein Thema, klicke auf Quiz und finde jeden Eintrag der Reihe nach. Jedes abgeschlossene Quiz wird hier gespeichert, mit den Einträgen, die du verwechselt hast; Üben... übt sie dann in kurzen Runden und geht bis dahin die Liste eines Themas durch.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No finished quiz of this topic yet. Practise... walks its list.</source>
        <translation>Noch kein abgeschlossenes Quiz zu diesem Thema. Üben... geht seine Liste durch.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history file was damaged. It is kept as %1, and a new history starts with the next quiz.</source>
        <translation>Die Verlaufsdatei war beschädigt. Sie wird als %1 aufbewahrt, und mit dem nächsten Quiz beginnt ein neuer Verlauf.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The history could not be read: %1.</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <location filename="../classfiles/ResultsFile.cpp" line="+480"/>
        <source>It is not a plain file: it is a link, a folder, a pipe or a device.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It could not be read.</source>
        <translation>Sie konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB, far more than any learner&apos;s results need.</source>
        <translation>Sie ist größer als %1 MB, weit mehr, als die Ergebnisse eines Lernenden brauchen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a results file of this program.</source>
        <translation>Sie ist keine Ergebnisdatei dieses Programms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written by a newer version of the program.</source>
        <translation>Sie wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It ends before its last line: it was cut short.</source>
        <translation>Sie endet vor ihrer letzten Zeile: Sie wurde abgeschnitten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It says it was written later than today, which cannot be.</source>
        <translation>Sie gibt an, nach dem heutigen Tag geschrieben worden zu sein, was nicht sein kann.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written on this computer, whose learners are shown as they are.</source>
        <translation>Sie wurde an diesem Computer geschrieben, dessen Lernende so gezeigt werden, wie sie sind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text is not UTF-8.</source>
        <translation>Der Text ist nicht in UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this line does not belong there.</source>
        <translation>Diese Zeile gehört nicht an diese Stelle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a value is out of its bounds or of the wrong shape.</source>
        <translation>Ein Wert liegt außerhalb seiner Grenzen oder hat die falsche Form.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a topic or a confusion is named a second time.</source>
        <translation>Ein Thema oder eine Verwechslung wird ein zweites Mal genannt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <location filename="../quiz/Rules.cpp" line="+60"/>
        <source>%n Right</source>
        <comment>the right clicks so far</comment>
        <translation>
            <numerusform>%n richtig</numerusform>
            <numerusform>%n richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 out of %n Tries</source>
        <comment>%1 is the right clicks so far</comment>
        <translation>
            <numerusform>%1, %n Versuch</numerusform>
            <numerusform>%1, %n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <location filename="../progress/ScoreChart.cpp" line="+93"/>
        <source>Score over time</source>
        <translation>Punktzahl im Zeitverlauf</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <location filename="../quiz/Sections.cpp" line="+24"/>
        <source>Law</source>
        <translation>Gesetz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Poetry</source>
        <translation>Poetische Bücher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Prophets</source>
        <translation>Große Propheten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Prophets</source>
        <translation>Kleine Propheten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gospels</source>
        <translation>Evangelien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paul&apos;s letters</source>
        <translation>Paulusbriefe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General letters</source>
        <translation>Allgemeine Briefe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prophecy</source>
        <translation>Prophetie</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Items %1 to %2</source>
        <translation>Einträge %1 bis %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+190"/>
        <source>the settings file</source>
        <translation>die Einstellungsdatei</translation>
    </message>
</context>
<context>
    <name>SlotAccessible</name>
    <message>
        <location filename="../quiz/SlotAccessible.cpp" line="+33"/>
        <source>empty slot %1</source>
        <translation>leeres Feld %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../worksheets/Worksheet.cpp" line="+231"/>
        <source>On the line before each item, write its place in the right order: 1 for the first, %1 for the last.</source>
        <translation>Schreibe auf die Linie vor jedem Eintrag seine Stelle in der richtigen Reihenfolge: 1 für den ersten, %1 für den letzten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Answer key: each item of the sheet with its place in the right order.</source>
        <translation>Lösungsblatt: jeder Eintrag des Blatts mit seiner Stelle in der richtigen Reihenfolge.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut along the dashed lines, mix the cards and lay them in the right order.</source>
        <translation>Schneide die Karten an den gestrichelten Linien aus, mische sie und lege sie in die richtige Reihenfolge.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Sheet %1</source>
        <translation>Blatt %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/frmAbout.cpp" line="+26"/>
        <source> About</source>
        <translation> Über</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;To help you to learn the Word of God&quot;</source>
        <translation>„Damit du das Wort Gottes lernst“</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Version %1 for Windows 95/98</source>
        <translation>Version %1 für Windows 95/98</translation>
    </message>
</context>
<context>
    <name>frmChooseDrill</name>
    <message>
        <location filename="../drill/frmChooseDrill.cpp" line="+20"/>
        <source>&amp;Drill the neighbours of:</source>
        <translation>&amp;Wähle, was du üben willst:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before and After</source>
        <translation>Davor und danach</translation>
    </message>
</context>
<context>
    <name>frmClassProgress</name>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="+47"/>
        <location filename="../progress/ClassGathering.cpp" line="+30"/>
        <source> Class Progress</source>
        <translation> Klassenfortschritt</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Best</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quizzes</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy, last ten</source>
        <translation>Genauigkeit, letzte zehn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To practise</source>
        <translation>Zu üben</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+313"/>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Thema:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Learners</source>
        <translation>&amp;Lernende</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+215"/>
        <location line="+67"/>
        <source>Learner</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+221"/>
        <location line="+61"/>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="-256"/>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Results...</source>
        <translation>Ergebnisse &amp;importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &amp;Folder...</source>
        <translation>&amp;Ordner importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>The history of %1 could not be read; it is left as it is.</source>
        <translation>Der Verlauf von %1 konnte nicht gelesen werden; er bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2</source>
        <comment>a column of the CSV: a topic, one of its fields</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <location line="+92"/>
        <source> Save the class progress as CSV</source>
        <translation> Klassenfortschritt als CSV speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> class progress.csv</source>
        <translation> Klassenfortschritt.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The class progress could not be saved as %1: %2.</source>
        <translation>Der Klassenfortschritt konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Als %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Print Class Progress</source>
        <translation> Klassenfortschritt drucken</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+6"/>
        <source>the folder of gathered results</source>
        <translation>der Ordner der gesammelten Ergebnisse</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Results files (*.%1)</source>
        <translation>Ergebnisdateien (*.%1)</translation>
    </message>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="-84"/>
        <location filename="../progress/ClassGathering.cpp" line="+42"/>
        <source>this computer</source>
        <translation>dieser Computer</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+3"/>
        <source>a computer without a name</source>
        <translation>ein Computer ohne Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, written %2</source>
        <translation>%1, geschrieben am %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Some gathered copies no longer read and are left as they are: %1.</source>
        <translation>Einige gesammelte Kopien lassen sich nicht mehr lesen und bleiben, wie sie sind: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Import Results</source>
        <translation> Ergebnisse importieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Import the Results in a Folder</source>
        <translation> Die Ergebnisse eines Ordners importieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No results files (*.%1) are in %2.</source>
        <translation>In %2 liegen keine Ergebnisdateien (*.%1).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was not imported. %2</source>
        <translation>%1 wurde nicht importiert. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be kept: %2.</source>
        <translation>%1 konnte nicht aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files gathered: %1. Left out as no newer than the copy kept: %2.</source>
        <translation>Gesammelte Dateien: %1. Ausgelassen, weil nicht neuer als die aufbewahrte Kopie: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Take %1 off Class Progress?</source>
        <translation>%1 aus dem Klassenfortschritt nehmen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The copies of their results files (%1) are moved aside in the class folder, not deleted. Importing a file again brings it back.</source>
        <translation>Die Kopien der Ergebnisdateien (%1) werden im Ordner der Klasse beiseitegelegt, nicht gelöscht. Eine Datei erneut zu importieren, holt sie zurück.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be taken off: %2.</source>
        <translation>%1 konnte nicht herausgenommen werden: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was taken off Class Progress.</source>
        <translation>%1 wurde aus dem Klassenfortschritt genommen.</translation>
    </message>
</context>
<context>
    <name>frmDrill</name>
    <message>
        <location filename="../drill/frmDrill.cpp" line="+128"/>
        <location line="+293"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time for each call:</source>
        <translation>Zeit je Aufruf:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+189"/>
        <source>Untimed</source>
        <translation>Ohne Zeit</translation>
    </message>
    <message numerus="yes">
        <location line="-188"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Before and After</source>
        <translation>Davor und danach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Start: an item is called, and you click the item before it, then the item after it.</source>
        <translation>Drück auf Start: Ein Eintrag wird genannt, und du klickst auf den davor und dann auf den danach.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Stopped. Press Start for a new round.</source>
        <translation>Angehalten. Drück auf Start für eine neue Runde.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Call %1 of %2</source>
        <translation>Aufruf %1 von %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+53"/>
        <location line="+101"/>
        <source>%n right</source>
        <translation>
            <numerusform>%n richtig</numerusform>
            <numerusform>%n richtig</numerusform>
        </translation>
    </message>
    <message>
        <location line="-142"/>
        <source>%1 is the first: nothing comes before it. Click the item after it.</source>
        <translation>%1 ist der erste Eintrag: Davor kommt nichts. Klick auf den danach.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the last: nothing comes after it. Click the item before it.</source>
        <translation>%1 ist der letzte Eintrag: Danach kommt nichts. Klick auf den davor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the item before %1, then the item after it.</source>
        <translation>Klick auf den Eintrag vor %1, dann auf den danach.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now click the item after %1.</source>
        <translation>Jetzt klick auf den Eintrag nach %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n second(s) left</source>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1 comes %2, after it %3.</source>
        <translation>Vor %1 kommt %2, danach %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After %1 comes %2.</source>
        <translation>Nach %1 kommt %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Before %1 comes %2.</source>
        <translation>Vor %1 kommt %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time is up. %1</source>
        <translation>Die Zeit ist um. %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so. %1</source>
        <translation>Nicht ganz. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+72"/>
        <source>Round over: %1 of %n pair(s) right.</source>
        <translation>
            <numerusform>Geschafft: %1 von %n Paar richtig.</numerusform>
            <numerusform>Geschafft: %1 von %n Paaren richtig.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The round was not kept: %1</source>
        <translation>Die Runde wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>frmLanguage</name>
    <message>
        <location filename="../app/frmLanguage.cpp" line="+14"/>
        <source> Switch Application Language</source>
        <translation> Sprache der Anwendung wechseln</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language of Quorvane:</source>
        <translation>&amp;Sprache von Quorvane:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The language changes the next time Quorvane starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Quorvane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The choice could not be kept: the settings file refused it. The language stays as it is.</source>
        <translation>Die Wahl konnte nicht gespeichert werden: Die Einstellungsdatei hat sie abgelehnt. Die Sprache bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>frmLearners</name>
    <message>
        <location filename="../learners/frmLearners.cpp" line="+22"/>
        <source>the list of learners</source>
        <translation>die Liste der Lernenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Learners</source>
        <translation> Lernende</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Lernende an diesem Computer:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Results...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The list of learners could not be read, so it cannot be changed now. Nothing in it is lost.</source>
        <translation>Die Liste der Lernenden konnte nicht gelesen werden und lässt sich deshalb jetzt nicht ändern. Nichts davon geht verloren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Einige Einträge der Liste der Lernenden konnten nicht gelesen werden. Sie bleiben unverändert erhalten.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the learner&apos;s name first.</source>
        <translation>Gib zuerst den Namen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may be at most %1 characters long.</source>
        <translation>Ein Name darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may not hold line breaks, tabs or other control characters.</source>
        <translation>Ein Name darf keine Zeilenumbrüche, Tabulatoren oder andere Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is already a learner named %1.</source>
        <translation>Es gibt schon jemanden namens %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list is full: it holds %1 learners.</source>
        <translation>Die Liste ist voll: Sie enthält %1 Lernende.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list of learners was changed by another copy of Quorvane meanwhile; it is shown as it is now.</source>
        <translation>Eine andere Kopie von Quorvane hat die Liste der Lernenden inzwischen geändert; sie wird so gezeigt, wie sie jetzt ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list of learners could not be saved: %1.</source>
        <translation>Die Liste der Lernenden konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was added.</source>
        <translation>%1 wurde hinzugefügt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is now called %2.</source>
        <translation>%1 heißt jetzt %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is the first learner, whose files hold the computer&apos;s options too: the first learner can be renamed, not removed.</source>
        <translation>%1 steht an erster Stelle; diese Dateien enthalten auch die Optionen des Computers. Die erste Person kann umbenannt, aber nicht entfernt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is learning now. Change the learner first (File &gt; Change Learner...).</source>
        <translation>%1 lernt gerade. Wechsle zuerst die Person (Datei &gt; Lernende wechseln...).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove %1 from the learners?</source>
        <translation>%1 aus der Liste der Lernenden entfernen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their best scores, their history of quizzes and their practice are moved aside into folders named with today&apos;s date, not deleted. Quorvane no longer shows them.</source>
        <translation>Rekorde, Verlauf der Quizze und Übungen werden in Ordner mit dem heutigen Datum im Namen verschoben, nicht gelöscht. Quorvane zeigt sie nicht mehr an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was removed. They had kept nothing yet.</source>
        <translation>%1 wurde entfernt. Es war noch nichts gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was removed. Their best scores, history and practice are kept, set aside with today&apos;s date.</source>
        <translation>%1 wurde entfernt. Bestwerte, Verlauf und Übungen bleiben erhalten, mit dem heutigen Datum beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>frmListEdit</name>
    <message>
        <location filename="../listwindows/frmListEdit.cpp" line="+49"/>
        <source> Edit a Copy</source>
        <translation> Als Kopie bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> New List</source>
        <translation> Neue Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Edit a List</source>
        <translation> Liste bearbeiten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I&amp;nstruction:</source>
        <translation>A&amp;nweisung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;oints per item:</source>
        <translation>&amp;Punkte je Eintrag:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Items:</source>
        <translation>&amp;Einträge:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It&amp;em:</source>
        <translation>Eint&amp;rag:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item on its slot</source>
        <translation>Der Eintrag auf seinem Feld</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Lines</source>
        <translation>Zeilen einfü&amp;gen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds each line of the text copied to the clipboard as an item</source>
        <translation>Fügt jede Zeile des in die Zwischenablage kopierten Textes als Eintrag hinzu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shows nothing</source>
        <translation>zeigt nichts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>starts with #</source>
        <translation>beginnt mit #</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too wide for its slot</source>
        <translation>zu breit für sein Feld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>repeats item %1</source>
        <translation>wiederholt Eintrag %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n item(s); a list holds %1 to %2.</source>
        <translation>
            <numerusform>%n Eintrag; eine Liste hat %1 bis %2.</numerusform>
            <numerusform>%n Einträge; eine Liste hat %1 bis %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s). %1</source>
        <translation>
            <numerusform>%n Eintrag. %1</numerusform>
            <numerusform>%n Einträge. %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Item %1: “%2” is too wide for its slot; shorten it.</source>
        <translation>Eintrag %1: „%2“ ist zu breit für sein Feld; kürze ihn.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source> Paste Lines</source>
        <translation> Zeilen einfügen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>A list holds at most %1 items: %n line(s) were not added.</source>
        <translation>
            <numerusform>Eine Liste hat höchstens %1 Einträge: %n Zeile wurde nicht hinzugefügt.</numerusform>
            <numerusform>Eine Liste hat höchstens %1 Einträge: %n Zeilen wurden nicht hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source> Save the List</source>
        <translation> Liste speichern</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The list cannot be saved yet.

%1</source>
        <translation>Die Liste kann noch nicht gespeichert werden.

%1</translation>
    </message>
</context>
<context>
    <name>frmLists</name>
    <message>
        <location filename="../listwindows/frmLists.cpp" line="+32"/>
        <source>Quorvane lists (*.%1);;All files (*)</source>
        <translation>Quorvane-Listen (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Lists of Your Own</source>
        <translation> Eigene Listen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Lists:</source>
        <translation>&amp;Listen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kept as</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>Da&amp;vor und danach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>&amp;Copy to My Lists</source>
        <translation>In meine Listen k&amp;opieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prin&amp;t...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yours</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit a Copy...</source>
        <translation>Als &amp;Kopie bearbeiten...</translation>
    </message>
    <message>
        <location line="+46"/>
        <source> Copy to My Lists</source>
        <translation> In meine Listen kopieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source> Remove a List</source>
        <translation> Liste entfernen</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Remove the list “%1”?</source>
        <translation>Die Liste „%1“ entfernen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its file is set aside in the lists folder, not deleted. The learners&apos; best scores and history on it stay.</source>
        <translation>Die Datei der Liste wird im Listenordner beiseitegelegt, nicht gelöscht. Die Bestwerte und der Verlauf der Lernenden bleiben erhalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be removed: %1</source>
        <translation>Die Liste konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+32"/>
        <location line="+7"/>
        <location line="+15"/>
        <source> Import a List</source>
        <translation> Liste importieren</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>The list “%1” is kept already.</source>
        <translation>Die Liste „%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds the same list, imported or written before. Import it again, as a second list of the same title?</source>
        <translation>Die Datei %1 enthält dieselbe Liste, schon früher importiert oder geschrieben. Noch einmal importieren, als zweite Liste mit demselben Titel?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import &amp;Again</source>
        <translation>&amp;Erneut importieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <location line="+15"/>
        <source>The file %1 cannot be imported.

%2</source>
        <translation>Die Datei %1 kann nicht importiert werden.

%2</translation>
    </message>
    <message numerus="yes">
        <location line="-40"/>
        <source>Import the list “%1”, of %n item(s)?</source>
        <translation>
            <numerusform>Die Liste „%1“ mit %n Eintrag importieren?</numerusform>
            <numerusform>Die Liste „%1“ mit %n Einträgen importieren?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From the file %1. It is kept among the lists of this computer account, where every learner can play it.</source>
        <translation>Aus der Datei %1. Sie wird bei den Listen dieses Benutzerkontos gespeichert, wo alle Lernenden sie spielen können.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+7"/>
        <source> Export a List</source>
        <translation> Liste exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be exported to %1: %2</source>
        <translation>Die Liste konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/frmMain.cpp" line="+110"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Class Progress...</source>
        <translation>&amp;Klassenfortschritt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;My Results...</source>
        <translation>Meine Ergebnisse e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Learners...</source>
        <translation>&amp;Lernende...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hange Learner...</source>
        <translation>Lernende &amp;wechseln...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists of &amp;Your Own...</source>
        <translation>&amp;Eigene Listen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;Worksheet...</source>
        <translation>Arbeitsblatt &amp;drucken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;n</source>
        <translation>Ton &amp;ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;ff</source>
        <translation>Ton &amp;aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer</source>
        <translation>&amp;Zeitmessung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;n</source>
        <translation>Zeitmessung &amp;ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;ff</source>
        <translation>Zeitmessung &amp;aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;core</source>
        <translation>&amp;Punktzählung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;n</source>
        <translation>Punktzählung &amp;ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;ff</source>
        <translation>Punktzählung &amp;aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Support...</source>
        <translation>&amp;Support...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch Application &amp;Language...</source>
        <translation>Sprache &amp;wechseln...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Klassenzimmer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Classroom &amp;Screen</source>
        <translation>Klassenzimmer-&amp;Bildschirm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Untimed Play</source>
        <translation>&amp;Ohne Zeitmessung spielen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select a Topic to Learn or Quiz</source>
        <translation>Wähle ein Thema: Lernen oder Quiz</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>&amp;Before and After...</source>
        <translation>Da&amp;vor und danach...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play a &amp;Section...</source>
        <translation>Einen &amp;Abschnitt spielen...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Export Results</source>
        <translation> Ergebnisse exportieren</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The desktop could not open the help.

Open this file with a web browser:
%1</source>
        <translation>Der Desktop konnte die Hilfe nicht öffnen.

Öffne diese Datei mit einem Webbrowser:
%1</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <location filename="../progress/frmPractice.cpp" line="+27"/>
        <source>Click these in their order</source>
        <translation>Klicke diese in ihrer Reihenfolge an</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>in %n days</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nothing you confused in a quiz is waiting to be practised.</source>
        <translation>Nichts, was du in einem Quiz verwechselt hast, wartet aufs Üben.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All %n learned.</source>
        <translation>
            <numerusform>%n gelernt.</numerusform>
            <numerusform>Alle %n gelernt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None learned yet</source>
        <translation>Noch keins gelernt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n learned</source>
        <translation>
            <numerusform>%n gelernt</numerusform>
            <numerusform>%n gelernt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; next practice due %2.</source>
        <translation>%1; nächste Übung fällig: %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Practise</source>
        <translation> Üben</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Round %1 of %2</source>
        <translation>Runde %1 von %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Round %1 of %2 over the list</source>
        <translation>Runde %1 von %2 über die Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing is due: extra round %1 of %2 over the list</source>
        <translation>Nichts fällig: Extrarunde %1 von %2 über die Liste</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 comes next</source>
        <translation>Als Nächstes kommt %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>This topic has no items to practise.</source>
        <translation>Dieses Thema hat keine Einträge zum Üben.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %n pair(s) right first time. </source>
        <translation>
            <numerusform>%1 von %n Paar auf Anhieb richtig. </numerusform>
            <numerusform>%1 von %n Paaren auf Anhieb richtig. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n stretch(es) of the list right first time. </source>
        <translation>
            <numerusform>%1 von %n Abschnitt der Liste auf Anhieb richtig. </numerusform>
            <numerusform>%1 von %n Abschnitten der Liste auf Anhieb richtig. </numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice done</source>
        <translation>Übung beendet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read (%1), so this is the list itself.</source>
        <translation>Der Verlauf konnte nicht gelesen werden (%1), daher wird die Liste selbst geübt.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n round(s) were not recorded: %1.</source>
        <translation>
            <numerusform>%n Runde wurde nicht gespeichert: %1.</numerusform>
            <numerusform>%n Runden wurden nicht gespeichert: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <location filename="../progress/frmProgress.cpp" line="+43"/>
        <source> Progress</source>
        <translation> Fortschritt</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Save the history as CSV</source>
        <translation> Verlauf als CSV speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> history.csv</source>
        <translation> Verlauf.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Topics</source>
        <translation>&amp;Themen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quizzes</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last score</source>
        <translation>Letzte Punktzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy, last ten</source>
        <translation>Genauigkeit, letzte zehn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To practise</source>
        <translation>Zu üben</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Most often confused lately</source>
        <translation>Zuletzt am häufigsten verwechselt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Forget the best score</source>
        <translation>Rekord &amp;vergessen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Practise...</source>
        <translation>Ü&amp;ben...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the history</source>
        <translation>Verlauf &amp;löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>Forget the best score of %1, %2?</source>
        <translation>Den Rekord von %1, %2, vergessen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next finished quiz of this topic becomes its best score. The history of your quizzes stays.</source>
        <translation>Das nächste abgeschlossene Quiz dieses Themas wird sein Rekord. Der Verlauf deiner Quiz bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best score of %1 could not be forgotten: %2.</source>
        <translation>Der Rekord von %1 konnte nicht vergessen werden: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear the history of %1?</source>
        <translation>Den Verlauf von %1 löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the history?</source>
        <translation>Den Verlauf löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every finished quiz, every wrong click and all practice is forgotten. The best scores are kept.</source>
        <translation>Jedes abgeschlossene Quiz, jeder Fehlklick und alle Übungen werden vergessen. Die Rekorde bleiben erhalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be cleared: %1.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The history file was damaged, and nothing was saved. It is kept as %1.</source>
        <translation>Die Verlaufsdatei war beschädigt, und nichts wurde gespeichert. Sie wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history could not be read: %1.</source>
        <translation>Der Verlauf konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be saved as %1: %2.</source>
        <translation>Der Verlauf konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1 as %2.</source>
        <translation>%1 als %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>frmScore</name>
    <message>
        <location filename="../results/frmScore.cpp" line="+47"/>
        <source> Your Results</source>
        <translation> Deine Ergebnisse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Your Accuracy was %1%</source>
        <translation>Deine Genauigkeit: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untimed play: no clock ran</source>
        <translation>Ohne Zeitmessung: keine Uhr lief</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Your Time was %n seconds</source>
        <translation>
            <numerusform>Deine Zeit: %n Sekunde</numerusform>
            <numerusform>Deine Zeit: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Time option is turned off</source>
        <translation>Die Zeitmessung ist aus</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Your Score was %n points</source>
        <translation>
            <numerusform>Deine Punktzahl: %n</numerusform>
            <numerusform>Deine Punktzahl: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Score option is turned off</source>
        <translation>Die Punktzählung ist aus</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Untimed: a right click scores %n points, a wrong one takes %n away. No best score is kept.</source>
        <translation>
            <numerusform>Ohne Zeit: Ein richtiger Klick bringt %n Punkt, ein falscher zieht %n ab. Kein Bestwert wird gespeichert.</numerusform>
            <numerusform>Ohne Zeit: Ein richtiger Klick bringt %n Punkte, ein falscher zieht %n ab. Kein Bestwert wird gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source> %1 - High Score is %n points</source>
        <translation>
            <numerusform> %1 - Rekord: %n Punkt</numerusform>
            <numerusform> %1 - Rekord: %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>New High Score</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This score could not be saved: %1.</source>
        <translation>Diese Punktzahl konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file held text this program could not read; the old file is kept as %1.</source>
        <translation>Die Einstellungsdatei enthielt Text, den dieses Programm nicht lesen konnte; die alte Datei ist als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>frmSections</name>
    <message>
        <location filename="../drill/frmSections.cpp" line="+24"/>
        <source>&amp;Topic or list:</source>
        <translation>&amp;Thema oder Liste:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Section:</source>
        <translation>&amp;Abschnitt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;From item:</source>
        <translation>Vo&amp;n Eintrag:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;o item:</source>
        <translation>&amp;Bis Eintrag:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>Da&amp;vor und danach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (items %2 to %3)</source>
        <translation>%1 (Einträge %2 bis %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items from ... to ...</source>
        <translation>Einträge von ... bis ...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/frmSplash.cpp" line="+31"/>
        <source>An open Bible on a desk</source>
        <translation>Eine offene Bibel auf einem Schreibtisch</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Man does not live on bread alone, but on every word that comes from the mouth of God - Matt 4:4</source>
        <translation>Der Mensch lebt nicht vom Brot allein, sondern von einem jeden Wort aus dem Mund Gottes - Mt 4,4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmSupport</name>
    <message>
        <location filename="../app/frmSupport.cpp" line="+59"/>
        <source> Support</source>
        <translation> Support</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>For technical support, to provide comments or suggestions, or to report defects please send e-mail to the following address:</source>
        <translation>Für technische Hilfe, für Anmerkungen oder Vorschläge oder um Fehler zu melden, schreibe bitte eine E-Mail an diese Adresse:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit the %1 home page for news and the latest upgrades:</source>
        <translation>Besuche die Homepage von %1 für Neuigkeiten und die neuesten Versionen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Home Page</source>
        <translation>%1-Homepage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes an e-mail to technical support</source>
        <translation>Schreibt eine E-Mail an den technischen Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the home page</source>
        <translation>Öffnet die Homepage</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The desktop could not open the %1 home page.

Visit it with a web browser at:
%2</source>
        <translation>Der Desktop konnte die Homepage von %1 nicht öffnen.

Besuche sie mit einem Webbrowser unter:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop could not start an e-mail.

Write to:
%1
with the subject &quot;%2&quot;.</source>
        <translation>Der Desktop konnte keine E-Mail beginnen.

Schreibe an:
%1
mit dem Betreff „%2“.</translation>
    </message>
</context>
<context>
    <name>frmWhoIsLearning</name>
    <message>
        <location filename="../learners/frmWhoIsLearning.cpp" line="+19"/>
        <source> Who is learning?</source>
        <translation> Wer lernt?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Who is learning?</source>
        <translation>&amp;Wer lernt?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (last)</source>
        <translation>%1 (zuletzt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (now)</source>
        <translation>%1 (jetzt)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The list of learners could not be read; the first learner learns meanwhile.</source>
        <translation>Die Liste der Lernenden konnte nicht gelesen werden; bis dahin lernt die erste Person der Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Einige Einträge der Liste der Lernenden konnten nicht gelesen werden. Sie bleiben unverändert erhalten.</translation>
    </message>
</context>
<context>
    <name>frmWorksheet</name>
    <message>
        <location filename="../worksheets/frmWorksheet.cpp" line="+33"/>
        <source> Print Worksheet</source>
        <translation> Arbeitsblatt drucken</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Thema:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheets</source>
        <translation>&amp;Arbeitsblätter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer &amp;keys</source>
        <translation>&amp;Lösungsblätter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cards to cut out and lay in order</source>
        <translation>&amp;Karten zum Ausschneiden und Ordnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each with its answer key &amp;after it</source>
        <translation>Jeweils gefolgt vom Lösungs&amp;blatt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>C&amp;opies:</source>
        <translation>&amp;Exemplare:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sheet &amp;number:</source>
        <translation>&amp;Nummer des ersten Blatts:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each copy has its own shuffle and the next number. A sheet&apos;s number prints its answer key again.</source>
        <translation>Jedes Exemplar wird eigens gemischt und erhält die nächste Nummer. Mit der Nummer eines Blatts lässt sich sein Lösungsblatt erneut drucken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pape&amp;r:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+125"/>
        <source> Print Preview</source>
        <translation> Druckvorschau</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Print</source>
        <translation> Drucken</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The worksheet could not be printed to %1: %2.</source>
        <translation>Das Arbeitsblatt konnte nicht in %1 gedruckt werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be printed: the printer did not take it.</source>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden: Der Drucker hat es nicht angenommen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sent to %1.</source>
        <translation>An %1 gesendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed to %1.</source>
        <translation>In %1 gedruckt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save the worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worksheet %1.pdf</source>
        <translation>Arbeitsblatt %1.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be saved as %1: %2.</source>
        <translation>Das Arbeitsblatt konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Als %1 gespeichert.</translation>
    </message>
</context>
</TS>
