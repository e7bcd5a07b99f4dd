<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <location filename="../play/Play.cpp" line="+61"/>
        <source>This quiz was not kept, nor its score: this learner was removed on this computer while the quiz was played.</source>
        <translation>This quiz was not kept, nor its score: this learner was removed on this computer while the quiz was played.</translation>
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
        <translation>Learn</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+31"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Untimed</source>
        <translation>Untimed</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Right: %1. Quiz finished, all %2 found in %3 tries.</source>
        <translation>Right: %1. Quiz finished, all %2 found in %3 tries.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right: %1. %2 of %3 found.</source>
        <translation>Right: %1. %2 of %3 found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong: %1 is not next. %2 right out of %3 tries.</source>
        <translation>Wrong: %1 is not next. %2 right out of %3 tries.</translation>
    </message>
    <message>
        <location filename="../quiz/BoardLayout.cpp" line="+29"/>
        <source>Old Testament Bible Books</source>
        <translation>Old Testament Bible Books</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New Testament Bible Books</source>
        <translation>New Testament Bible Books</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../quiz/Catalogue.h" line="+33"/>
        <source>Order is Left to Right, Top to Bottom</source>
        <translation>Order is Left to Right, Top to Bottom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select the Books in their Correct Order</source>
        <translation>Select the Books in their Correct Order</translation>
    </message>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="+162"/>
        <source>Select the Events in Chronological Order</source>
        <translation>Select the Events in Chronological Order</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the People in Chronological Order</source>
        <translation>Select the People in Chronological Order</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>OT Books</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Books</source>
        <translation>Old Testament Books</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the Old Testament</source>
        <translation>Books of the Old Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>OT Events</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Events</source>
        <translation>Old Testament Events</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the Old Testament</source>
        <translation>Events of the Old Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT People</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>OT People</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament People</source>
        <translation>Old Testament People</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People of the Old Testament</source>
        <translation>People of the Old Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>NT Books</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Books</source>
        <translation>New Testament Books</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the New Testament</source>
        <translation>Books of the New Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>NT Events</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Events</source>
        <translation>New Testament Events</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the New Testament</source>
        <translation>Events of the New Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Christ Life</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Christ Life</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Life of Christ Events</source>
        <translation>Life of Christ Events</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events in the Life of Christ</source>
        <translation>Events in the Life of Christ</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>List no longer kept (%1)</source>
        <translation>List no longer kept (%1)</translation>
    </message>
</context>
<context>
    <name>ChristLife</name>
    <message>
        <location line="-140"/>
        <source>Born Bethleham</source>
        <translation>Born Bethleham</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baptism by John</source>
        <translation>Baptism by John</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Temptation</source>
        <translation>The Temptation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cana Miracle</source>
        <translation>Cana Miracle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicodemus Talk</source>
        <translation>Nicodemus Talk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Disciples</source>
        <translation>Call Disciples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sermon on Mount</source>
        <translation>Sermon on Mount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feeding 5,000</source>
        <translation>Feeding 5,000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk on Water</source>
        <translation>Walk on Water</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfiguration</source>
        <translation>Transfiguration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heals Demoniac</source>
        <translation>Heals Demoniac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predicted Death</source>
        <translation>Predicted Death</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Man Born Blind</source>
        <translation>Man Born Blind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good Shepherd</source>
        <translation>Good Shepherd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lord&apos;s Prayer</source>
        <translation>Lord&apos;s Prayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raised Lazarus</source>
        <translation>Raised Lazarus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Ruler</source>
        <translation>Rich Ruler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triumphal Entry</source>
        <translation>Triumphal Entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanse Temple</source>
        <translation>Cleanse Temple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The 7 Woes</source>
        <translation>The 7 Woes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Supper</source>
        <translation>Last Supper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrayal/Arrest</source>
        <translation>Betrayal/Arrest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial Caiaphas</source>
        <translation>Trial Caiaphas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial w/ Pilate</source>
        <translation>Trial w/ Pilate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crucifixion</source>
        <translation>Crucifixion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Resurrection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Ascension</translation>
    </message>
</context>
<context>
    <name>ClassroomScreen</name>
    <message>
        <location filename="../classroom/ClassroomScreen.cpp" line="+159"/>
        <source>A quiz is running. Stop it and leave the classroom screen?</source>
        <translation>A quiz is running. Stop it and leave the classroom screen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>ExportResults</name>
    <message>
        <location filename="../learners/ExportResults.cpp" line="+42"/>
        <source> Export Results</source>
        <translation> Export Results</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Export the results of %1</source>
        <translation> Export the results of %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files (*.%1)</source>
        <translation>Results files (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>The results of %1 could not be saved: %2.</source>
        <translation>The results of %1 could not be saved: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The results of %1 could not be saved as %2: %3.</source>
        <translation>The results of %1 could not be saved as %2: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The results of %1 were saved as %2. Take this file to the teacher&apos;s computer, where Class Progress imports it.</source>
        <translation>The results of %1 were saved as %2. Take this file to the teacher&apos;s computer, where Class Progress imports it.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../history/History.cpp" line="+260"/>
        <source>the history file</source>
        <translation>the history file</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message numerus="yes">
        <location filename="../history/HistoryText.cpp" line="+15"/>
        <source>%1 came next; you clicked %2 — %n time(s)</source>
        <translation>
            <numerusform>%1 came next; you clicked %2 — %n time</numerusform>
            <numerusform>%1 came next; you clicked %2 — %n times</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an unknown day</source>
        <translation>an unknown day</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>d MMM yyyy</source>
        <extracomment>The date format of QLocale::toString (d = day, MMM = month&apos;s short name, yyyy = year)</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../lists/ListFile.cpp" line="+145"/>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>This is not a plain file: it is a folder, a pipe or a device.</source>
        <translation>This is not a plain file: it is a folder, a pipe or a device.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file could not be read.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than %1 KB, far more than any list needs.</source>
        <translation>The file is larger than %1 KB, far more than any list needs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text is not UTF-8. Save the file as UTF-8 in your editor.</source>
        <translation>The text is not UTF-8. Save the file as UTF-8 in your editor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a Quorvane list: its first line must be &quot;%1&quot;.</source>
        <translation>This is not a Quorvane list: its first line must be &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list is written in version %1 of the list format, which this Quorvane does not read.</source>
        <translation>The list is written in version %1 of the list format, which this Quorvane does not read.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second line must hold the title, as &quot;Title: The Ten Plagues&quot;.</source>
        <translation>The second line must hold the title, as &quot;Title: The Ten Plagues&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The third line must hold the instruction, as &quot;Instruction: Click the plagues in order.&quot; (the text may be left empty).</source>
        <translation>The third line must hold the instruction, as &quot;Instruction: Click the plagues in order.&quot; (the text may be left empty).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fourth line must hold the points per item, as &quot;Points: 10&quot;.</source>
        <translation>The fourth line must hold the points per item, as &quot;Points: 10&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The points per item must be a whole number from %1 to %2.</source>
        <translation>The points per item must be a whole number from %1 to %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title is empty.</source>
        <translation>The title is empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The title is longer than %1 characters.</source>
        <translation>The title is longer than %1 characters.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instruction is longer than %1 characters.</source>
        <translation>The instruction is longer than %1 characters.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds a control character, such as a tab inside the text.</source>
        <translation>It holds a control character, such as a tab inside the text.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A list needs at least %1 items; this one has %2.</source>
        <translation>A list needs at least %1 items; this one has %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A list holds at most %1 items.</source>
        <translation>A list holds at most %1 items.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item %1 is longer than %2 characters.</source>
        <translation>The item %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The item %1 starts with #, which marks a comment in a list file.</source>
        <translation>The item %1 starts with #, which marks a comment in a list file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An item is empty.</source>
        <translation>An item is empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An item shows nothing: it holds only blanks or invisible characters.</source>
        <translation>An item shows nothing: it holds only blanks or invisible characters.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines %1 and %2 hold the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Lines %1 and %2 hold the same item: %3 and %4 differ only in letter case or in what does not show.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items %1 and %2 are the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Items %1 and %2 are the same item: %3 and %4 differ only in letter case or in what does not show.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in the list twice.</source>
        <translation>%1 is in the list twice.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item %1: %2</source>
        <translation>Item %1: %2</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <location filename="../lists/ListStore.cpp" line="+496"/>
        <source>Quorvane keeps at most %1 lists of your own, and %1 are kept already. Remove a list you no longer need to make room.</source>
        <translation>Quorvane keeps at most %1 lists of your own, and %1 are kept already. Remove a list you no longer need to make room.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be kept.</source>
        <translation>The list could not be kept.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be kept: %1.</source>
        <translation>The list could not be kept: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list file</source>
        <translation>the list file</translation>
    </message>
</context>
<context>
    <name>NtBooks</name>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="-120"/>
        <source>Matthew</source>
        <translation>Matthew</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luke</source>
        <translation>Luke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>John</source>
        <translation>John</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acts</source>
        <translation>Acts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romans</source>
        <translation>Romans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Corinthians</source>
        <translation>1 Corinthians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Corinthians</source>
        <translation>2 Corinthians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galations</source>
        <translation>Galations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ephesians</source>
        <translation>Ephesians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippians</source>
        <translation>Philippians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colossians</source>
        <translation>Colossians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Thessalonians</source>
        <translation>1 Thessalonians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Thessalonians</source>
        <translation>2 Thessalonians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Timothy</source>
        <translation>1 Timothy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Timothy</source>
        <translation>2 Timothy</translation>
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
        <translation>Hebrews</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James</source>
        <translation>James</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Peter</source>
        <translation>1 Peter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Peter</source>
        <translation>2 Peter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 John</source>
        <translation>1 John</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 John</source>
        <translation>2 John</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 John</source>
        <translation>3 John</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jude</source>
        <translation>Jude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revelation</source>
        <translation>Revelation</translation>
    </message>
</context>
<context>
    <name>NtEvents</name>
    <message>
        <location line="+21"/>
        <source>Jn Baptist Born</source>
        <translation>Jn Baptist Born</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Born</source>
        <translation>Jesus Born</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Crucified</source>
        <translation>Jesus Crucified</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Resurrection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Ascension</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pentecost</source>
        <translation>Pentecost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter/John Heal</source>
        <translation>Peter/John Heal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ananias Deceit</source>
        <translation>Ananias Deceit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven Deacons</source>
        <translation>Seven Deacons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Killed</source>
        <translation>Stephen Killed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phil/Ethiopian</source>
        <translation>Phil/Ethiopian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saul Converts</source>
        <translation>Saul Converts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cornelius</source>
        <translation>Cornelius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antioch Church</source>
        <translation>Antioch Church</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Prison</source>
        <translation>Peter Prison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 1 Journey</source>
        <translation>Pauls 1 Journey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Council</source>
        <translation>Church Council</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 2 Journey</source>
        <translation>Pauls 2 Journey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lydia Converts</source>
        <translation>Lydia Converts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jailer Converts</source>
        <translation>Jailer Converts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 3 Journey</source>
        <translation>Pauls 3 Journey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul in Ephesus</source>
        <translation>Paul in Ephesus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul B4 Agrippa</source>
        <translation>Paul B4 Agrippa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul Shipwreck</source>
        <translation>Paul Shipwreck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul at Rome</source>
        <translation>Paul at Rome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nero Persecutes</source>
        <translation>Nero Persecutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jerusalem Falls</source>
        <translation>Jerusalem Falls</translation>
    </message>
</context>
<context>
    <name>OtBooks</name>
    <message>
        <location line="-96"/>
        <source>Genesis</source>
        <translation>Genesis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exodus</source>
        <translation>Exodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leviticus</source>
        <translation>Leviticus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteronomy</source>
        <translation>Deuteronomy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Joshua</source>
        <translation>Joshua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judges</source>
        <translation>Judges</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Ruth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Samuel</source>
        <translation>1 Samuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Samuel</source>
        <translation>2 Samuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Kings</source>
        <translation>1 Kings</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Kings</source>
        <translation>2 Kings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Chronicles</source>
        <translation>1 Chronicles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Chronicles</source>
        <translation>2 Chronicles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ezra</source>
        <translation>Ezra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nehemiah</source>
        <translation>Nehemiah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esther</source>
        <translation>Esther</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Job</source>
        <translation>Job</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Psalms</source>
        <translation>Psalms</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proverbs</source>
        <translation>Proverbs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecclesiastes</source>
        <translation>Ecclesiastes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song of Songs</source>
        <translation>Song of Songs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Isaiah</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jeremiah</source>
        <translation>Jeremiah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamentations</source>
        <translation>Lamentations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ezekiel</source>
        <translation>Ezekiel</translation>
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
        <translation>Obadiah</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micah</source>
        <translation>Micah</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nahum</source>
        <translation>Nahum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Habakkuk</source>
        <translation>Habakkuk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zephaniah</source>
        <translation>Zephaniah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haggai</source>
        <translation>Haggai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zechariah</source>
        <translation>Zechariah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malachi</source>
        <translation>Malachi</translation>
    </message>
</context>
<context>
    <name>OtEvents</name>
    <message>
        <location line="+34"/>
        <source>Creation</source>
        <translation>Creation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Fall</source>
        <translation>The Fall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flood</source>
        <translation>The Flood</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tower of Babel</source>
        <translation>Tower of Babel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sodom Destroy</source>
        <translation>Sodom Destroy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Isacc Offered</source>
        <translation>Isacc Offered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joseph Sold</source>
        <translation>Joseph Sold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hebrew Slaves</source>
        <translation>Hebrew Slaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Passover</source>
        <translation>The Passover</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Exodus</source>
        <translation>The Exodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Commands</source>
        <translation>10 Commands</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tabernacle</source>
        <translation>Tabernacle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 Spies</source>
        <translation>12 Spies</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bronze Serpent</source>
        <translation>Bronze Serpent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jericho Walls</source>
        <translation>Jericho Walls</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Samson/Deliah</source>
        <translation>Samson/Deliah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>David/Goliath</source>
        <translation>David/Goliath</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bathsheba</source>
        <translation>Bathsheba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temple Built</source>
        <translation>Temple Built</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah Taken</source>
        <translation>Elijah Taken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jonah/Whale</source>
        <translation>Jonah/Whale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Israel Captive</source>
        <translation>Israel Captive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judah Falls</source>
        <translation>Judah Falls</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fiery Furnace</source>
        <translation>Fiery Furnace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lions Den</source>
        <translation>Lions Den</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>People Return</source>
        <translation>People Return</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build Walls</source>
        <translation>Build Walls</translation>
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
        <translation>Cain</translation>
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
        <translation>Isaac</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jacob</source>
        <translation>Jacob</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joseph</source>
        <translation>Joseph</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moses</source>
        <translation>Moses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joshua</source>
        <translation>Joshua</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deborah</source>
        <translation>Deborah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gideon</source>
        <translation>Gideon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Ruth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samson</source>
        <translation>Samson</translation>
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
        <translation>Solomon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah</source>
        <translation>Elijah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elisha</source>
        <translation>Elisha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Isaiah</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Josiah</source>
        <translation>Josiah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jeremiah</source>
        <translation>Jeremiah</translation>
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
        <translation>Erza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nehemiah</source>
        <translation>Nehemiah</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../base/Outcome.cpp" line="+15"/>
        <source>%1 or its folder is read-only</source>
        <translation>%1 or its folder is read-only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another copy of %1 was busy with %2</source>
        <translation>another copy of %1 was busy with %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something that is not a file is in the place of %1</source>
        <translation>something that is not a file is in the place of %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 changed in the meantime</source>
        <translation>%1 changed in the meantime</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large</source>
        <translation>%1 is too large</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a newer version of %1 wrote %2</source>
        <translation>a newer version of %1 wrote %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a part of %1 that %2 needs is not installed</source>
        <translation>a part of %1 that %2 needs is not installed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this learner was removed on this computer</source>
        <translation>this learner was removed on this computer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system refused to write %1</source>
        <translation>the system refused to write %1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <location filename="../history/Practice.cpp" line="+74"/>
        <source>learned</source>
        <translation>learned</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due today</source>
        <translation>due today</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due tomorrow</source>
        <translation>due tomorrow</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>due in %n days</source>
        <translation>
            <numerusform>due in %n days</numerusform>
            <numerusform>due in %n days</numerusform>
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
            <numerusform>%n quiz</numerusform>
            <numerusform>%n quizzes</numerusform>
        </translation>
    </message>
    <message>
        <location line="-83"/>
        <source>none kept</source>
        <translation>none kept</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+12"/>
        <source>none yet</source>
        <translation>none yet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% (%2 so far)</source>
        <translation>%1% (%2 so far)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wrong clicks in the last %1.</source>
        <translation>No wrong clicks in the last %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet.</source>
        <translation>None yet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No quizzes yet.</source>
        <translation>No quizzes yet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One quiz, on %1: %2.</source>
        <translation>One quiz, on %1: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>the last %1 of %n quiz(zes)</source>
        <translation>
            <numerusform>the last %1 of %n quiz</numerusform>
            <numerusform>the last %1 of %n quizzes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score over %1, from %2 to %3: first %4, last %5, lowest %6, highest %7.</source>
        <translation>Score over %1, from %2 to %3: first %4, last %5, lowest %6, highest %7.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read.</source>
        <translation>The history could not be read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No quizzes are kept yet.

Choose a topic in the main window, click Quiz and find every item in order. Each finished quiz is kept here, with the items you confused; Practise... then drills them in short rounds, and walks a topic&apos;s list until then.</source>
        <translation>No quizzes are kept yet.

Choose a topic in the main window, click Quiz and find every item in order. Each finished quiz is kept here, with the items you confused; Practise... then drills them in short rounds, and walks a topic&apos;s list until then.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No finished quiz of this topic yet. Practise... walks its list.</source>
        <translation>No finished quiz of this topic yet. Practise... walks its list.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history file was damaged. It is kept as %1, and a new history starts with the next quiz.</source>
        <translation>The history file was damaged. It is kept as %1, and a new history starts with the next quiz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The history could not be read: %1.</source>
        <translation>The history could not be read: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <location filename="../classfiles/ResultsFile.cpp" line="+480"/>
        <source>It is not a plain file: it is a link, a folder, a pipe or a device.</source>
        <translation>It is not a plain file: it is a link, a folder, a pipe or a device.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It could not be read.</source>
        <translation>It could not be read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB, far more than any learner&apos;s results need.</source>
        <translation>It is larger than %1 MB, far more than any learner&apos;s results need.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a results file of this program.</source>
        <translation>It is not a results file of this program.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written by a newer version of the program.</source>
        <translation>It was written by a newer version of the program.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It ends before its last line: it was cut short.</source>
        <translation>It ends before its last line: it was cut short.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It says it was written later than today, which cannot be.</source>
        <translation>It says it was written later than today, which cannot be.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written on this computer, whose learners are shown as they are.</source>
        <translation>It was written on this computer, whose learners are shown as they are.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text is not UTF-8.</source>
        <translation>the text is not UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this line does not belong there.</source>
        <translation>this line does not belong there.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a value is out of its bounds or of the wrong shape.</source>
        <translation>a value is out of its bounds or of the wrong shape.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a topic or a confusion is named a second time.</source>
        <translation>a topic or a confusion is named a second time.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <location filename="../quiz/Rules.cpp" line="+60"/>
        <source>%n Right</source>
        <comment>the right clicks so far</comment>
        <translation>
            <numerusform>%n Right</numerusform>
            <numerusform>%n Right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 out of %n Tries</source>
        <comment>%1 is the right clicks so far</comment>
        <translation>
            <numerusform>%1 out of %n Tries</numerusform>
            <numerusform>%1 out of %n Tries</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconds</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n points</source>
        <translation>
            <numerusform>%n points</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <location filename="../progress/ScoreChart.cpp" line="+93"/>
        <source>Score over time</source>
        <translation>Score over time</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <location filename="../quiz/Sections.cpp" line="+24"/>
        <source>Law</source>
        <translation>Law</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Poetry</source>
        <translation>Poetry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Prophets</source>
        <translation>Major Prophets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Prophets</source>
        <translation>Minor Prophets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gospels</source>
        <translation>Gospels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paul&apos;s letters</source>
        <translation>Paul&apos;s letters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General letters</source>
        <translation>General letters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prophecy</source>
        <translation>Prophecy</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Items %1 to %2</source>
        <translation>Items %1 to %2</translation>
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
        <translation>the settings file</translation>
    </message>
</context>
<context>
    <name>SlotAccessible</name>
    <message>
        <location filename="../quiz/SlotAccessible.cpp" line="+33"/>
        <source>empty slot %1</source>
        <translation>empty slot %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../worksheets/Worksheet.cpp" line="+231"/>
        <source>On the line before each item, write its place in the right order: 1 for the first, %1 for the last.</source>
        <translation>On the line before each item, write its place in the right order: 1 for the first, %1 for the last.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Answer key: each item of the sheet with its place in the right order.</source>
        <translation>Answer key: each item of the sheet with its place in the right order.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut along the dashed lines, mix the cards and lay them in the right order.</source>
        <translation>Cut along the dashed lines, mix the cards and lay them in the right order.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Sheet %1</source>
        <translation>Sheet %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/frmAbout.cpp" line="+26"/>
        <source> About</source>
        <translation> About</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;To help you to learn the Word of God&quot;</source>
        <translation>&quot;To help you to learn the Word of God&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Version %1 for Windows 95/98</source>
        <translation>Version %1 for Windows 95/98</translation>
    </message>
</context>
<context>
    <name>frmChooseDrill</name>
    <message>
        <location filename="../drill/frmChooseDrill.cpp" line="+20"/>
        <source>&amp;Drill the neighbours of:</source>
        <translation>&amp;Drill the neighbours of:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before and After</source>
        <translation>Before and After</translation>
    </message>
</context>
<context>
    <name>frmClassProgress</name>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="+47"/>
        <location filename="../progress/ClassGathering.cpp" line="+30"/>
        <source> Class Progress</source>
        <translation> Class Progress</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quizzes</source>
        <translation>Quizzes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last played</source>
        <translation>Last played</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy, last ten</source>
        <translation>Accuracy, last ten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To practise</source>
        <translation>To practise</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+313"/>
        <source>unreadable</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Topic:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Learners</source>
        <translation>&amp;Learners</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+215"/>
        <location line="+67"/>
        <source>Learner</source>
        <translation>Learner</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+221"/>
        <location line="+61"/>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location line="-256"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Save as CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rint...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Results...</source>
        <translation>&amp;Import Results...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &amp;Folder...</source>
        <translation>Import a &amp;Folder...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move...</source>
        <translation>Re&amp;move...</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>The history of %1 could not be read; it is left as it is.</source>
        <translation>The history of %1 could not be read; it is left as it is.</translation>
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
        <translation>Written</translation>
    </message>
    <message>
        <location line="+92"/>
        <source> Save the class progress as CSV</source>
        <translation> Save the class progress as CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> class progress.csv</source>
        <translation> class progress.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The class progress could not be saved as %1: %2.</source>
        <translation>The class progress could not be saved as %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Saved as %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Print Class Progress</source>
        <translation> Print Class Progress</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+6"/>
        <source>the folder of gathered results</source>
        <translation>the folder of gathered results</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Results files (*.%1)</source>
        <translation>Results files (*.%1)</translation>
    </message>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="-84"/>
        <location filename="../progress/ClassGathering.cpp" line="+42"/>
        <source>this computer</source>
        <translation>this computer</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+3"/>
        <source>a computer without a name</source>
        <translation>a computer without a name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, written %2</source>
        <translation>%1, written %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Some gathered copies no longer read and are left as they are: %1.</source>
        <translation>Some gathered copies no longer read and are left as they are: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Import Results</source>
        <translation> Import Results</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Import the Results in a Folder</source>
        <translation> Import the Results in a Folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No results files (*.%1) are in %2.</source>
        <translation>No results files (*.%1) are in %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was not imported. %2</source>
        <translation>%1 was not imported. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be kept: %2.</source>
        <translation>%1 could not be kept: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files gathered: %1. Left out as no newer than the copy kept: %2.</source>
        <translation>Files gathered: %1. Left out as no newer than the copy kept: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Take %1 off Class Progress?</source>
        <translation>Take %1 off Class Progress?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The copies of their results files (%1) are moved aside in the class folder, not deleted. Importing a file again brings it back.</source>
        <translation>The copies of their results files (%1) are moved aside in the class folder, not deleted. Importing a file again brings it back.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be taken off: %2.</source>
        <translation>%1 could not be taken off: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was taken off Class Progress.</source>
        <translation>%1 was taken off Class Progress.</translation>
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
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time for each call:</source>
        <translation>Time for each call:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+189"/>
        <source>Untimed</source>
        <translation>Untimed</translation>
    </message>
    <message numerus="yes">
        <location line="-188"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Before and After</source>
        <translation>Before and After</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Start: an item is called, and you click the item before it, then the item after it.</source>
        <translation>Press Start: an item is called, and you click the item before it, then the item after it.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Stopped. Press Start for a new round.</source>
        <translation>Stopped. Press Start for a new round.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Call %1 of %2</source>
        <translation>Call %1 of %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+53"/>
        <location line="+101"/>
        <source>%n right</source>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message>
        <location line="-142"/>
        <source>%1 is the first: nothing comes before it. Click the item after it.</source>
        <translation>%1 is the first: nothing comes before it. Click the item after it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the last: nothing comes after it. Click the item before it.</source>
        <translation>%1 is the last: nothing comes after it. Click the item before it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the item before %1, then the item after it.</source>
        <translation>Click the item before %1, then the item after it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now click the item after %1.</source>
        <translation>Now click the item after %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n second(s) left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Right.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1 comes %2, after it %3.</source>
        <translation>Before %1 comes %2, after it %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After %1 comes %2.</source>
        <translation>After %1 comes %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Before %1 comes %2.</source>
        <translation>Before %1 comes %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time is up. %1</source>
        <translation>Time is up. %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so. %1</source>
        <translation>Not so. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+72"/>
        <source>Round over: %1 of %n pair(s) right.</source>
        <translation>
            <numerusform>Round over: %1 of %n pair right.</numerusform>
            <numerusform>Round over: %1 of %n pairs right.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The round was not kept: %1</source>
        <translation>The round was not kept: %1</translation>
    </message>
</context>
<context>
    <name>frmLanguage</name>
    <message>
        <location filename="../app/frmLanguage.cpp" line="+14"/>
        <source> Switch Application Language</source>
        <translation> Switch Application Language</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language of Quorvane:</source>
        <translation>&amp;Language of Quorvane:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The language changes the next time Quorvane starts.</source>
        <translation>The language changes the next time Quorvane starts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The choice could not be kept: the settings file refused it. The language stays as it is.</source>
        <translation>The choice could not be kept: the settings file refused it. The language stays as it is.</translation>
    </message>
</context>
<context>
    <name>frmLearners</name>
    <message>
        <location filename="../learners/frmLearners.cpp" line="+22"/>
        <source>the list of learners</source>
        <translation>the list of learners</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Learners</source>
        <translation> Learners</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Learners on this computer:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move...</source>
        <translation>Re&amp;move...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Results...</source>
        <translation>E&amp;xport Results...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The list of learners could not be read, so it cannot be changed now. Nothing in it is lost.</source>
        <translation>The list of learners could not be read, so it cannot be changed now. Nothing in it is lost.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Some entries of the list of learners could not be read. They are kept as they are.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the learner&apos;s name first.</source>
        <translation>Type the learner&apos;s name first.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may be at most %1 characters long.</source>
        <translation>A name may be at most %1 characters long.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may not hold line breaks, tabs or other control characters.</source>
        <translation>A name may not hold line breaks, tabs or other control characters.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is already a learner named %1.</source>
        <translation>There is already a learner named %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list is full: it holds %1 learners.</source>
        <translation>The list is full: it holds %1 learners.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list of learners was changed by another copy of Quorvane meanwhile; it is shown as it is now.</source>
        <translation>The list of learners was changed by another copy of Quorvane meanwhile; it is shown as it is now.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list of learners could not be saved: %1.</source>
        <translation>The list of learners could not be saved: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was added.</source>
        <translation>%1 was added.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is now called %2.</source>
        <translation>%1 is now called %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is the first learner, whose files hold the computer&apos;s options too: the first learner can be renamed, not removed.</source>
        <translation>%1 is the first learner, whose files hold the computer&apos;s options too: the first learner can be renamed, not removed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is learning now. Change the learner first (File &gt; Change Learner...).</source>
        <translation>%1 is learning now. Change the learner first (File &gt; Change Learner...).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove %1 from the learners?</source>
        <translation>Remove %1 from the learners?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their best scores, their history of quizzes and their practice are moved aside into folders named with today&apos;s date, not deleted. Quorvane no longer shows them.</source>
        <translation>Their best scores, their history of quizzes and their practice are moved aside into folders named with today&apos;s date, not deleted. Quorvane no longer shows them.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was removed. They had kept nothing yet.</source>
        <translation>%1 was removed. They had kept nothing yet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was removed. Their best scores, history and practice are kept, set aside with today&apos;s date.</source>
        <translation>%1 was removed. Their best scores, history and practice are kept, set aside with today&apos;s date.</translation>
    </message>
</context>
<context>
    <name>frmListEdit</name>
    <message>
        <location filename="../listwindows/frmListEdit.cpp" line="+49"/>
        <source> Edit a Copy</source>
        <translation> Edit a Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> New List</source>
        <translation> New List</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Edit a List</source>
        <translation> Edit a List</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Title:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I&amp;nstruction:</source>
        <translation>I&amp;nstruction:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;oints per item:</source>
        <translation>P&amp;oints per item:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Items:</source>
        <translation>&amp;Items:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It&amp;em:</source>
        <translation>It&amp;em:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item on its slot</source>
        <translation>The item on its slot</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Up</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Down</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Lines</source>
        <translation>&amp;Paste Lines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds each line of the text copied to the clipboard as an item</source>
        <translation>Adds each line of the text copied to the clipboard as an item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shows nothing</source>
        <translation>shows nothing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>starts with #</source>
        <translation>starts with #</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>longer than %1 characters</source>
        <translation>longer than %1 characters</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too wide for its slot</source>
        <translation>too wide for its slot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>repeats item %1</source>
        <translation>repeats item %1</translation>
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
            <numerusform>%n item; a list holds %1 to %2.</numerusform>
            <numerusform>%n items; a list holds %1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s). %1</source>
        <translation>
            <numerusform>%n item. %1</numerusform>
            <numerusform>%n items. %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Item %1: “%2” is too wide for its slot; shorten it.</source>
        <translation>Item %1: “%2” is too wide for its slot; shorten it.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source> Paste Lines</source>
        <translation> Paste Lines</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>A list holds at most %1 items: %n line(s) were not added.</source>
        <translation>
            <numerusform>A list holds at most %1 items: %n line was not added.</numerusform>
            <numerusform>A list holds at most %1 items: %n lines were not added.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source> Save the List</source>
        <translation> Save the List</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The list cannot be saved yet.

%1</source>
        <translation>The list cannot be saved yet.

%1</translation>
    </message>
</context>
<context>
    <name>frmLists</name>
    <message>
        <location filename="../listwindows/frmLists.cpp" line="+32"/>
        <source>Quorvane lists (*.%1);;All files (*)</source>
        <translation>Quorvane lists (*.%1);;All files (*)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Lists of Your Own</source>
        <translation> Lists of Your Own</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Lists:</source>
        <translation>&amp;Lists:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kept as</source>
        <translation>Kept as</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>&amp;Before and After</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>&amp;Copy to My Lists</source>
        <translation>&amp;Copy to My Lists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Remove...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prin&amp;t...</source>
        <translation>Prin&amp;t...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yours</source>
        <translation>Yours</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit a Copy...</source>
        <translation>&amp;Edit a Copy...</translation>
    </message>
    <message>
        <location line="+46"/>
        <source> Copy to My Lists</source>
        <translation> Copy to My Lists</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source> Remove a List</source>
        <translation> Remove a List</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Remove the list “%1”?</source>
        <translation>Remove the list “%1”?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its file is set aside in the lists folder, not deleted. The learners&apos; best scores and history on it stay.</source>
        <translation>Its file is set aside in the lists folder, not deleted. The learners&apos; best scores and history on it stay.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be removed: %1</source>
        <translation>The list could not be removed: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+32"/>
        <location line="+7"/>
        <location line="+15"/>
        <source> Import a List</source>
        <translation> Import a List</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>The list “%1” is kept already.</source>
        <translation>The list “%1” is kept already.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds the same list, imported or written before. Import it again, as a second list of the same title?</source>
        <translation>The file %1 holds the same list, imported or written before. Import it again, as a second list of the same title?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import &amp;Again</source>
        <translation>Import &amp;Again</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <location line="+15"/>
        <source>The file %1 cannot be imported.

%2</source>
        <translation>The file %1 cannot be imported.

%2</translation>
    </message>
    <message numerus="yes">
        <location line="-40"/>
        <source>Import the list “%1”, of %n item(s)?</source>
        <translation>
            <numerusform>Import the list “%1”, of %n item?</numerusform>
            <numerusform>Import the list “%1”, of %n items?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From the file %1. It is kept among the lists of this computer account, where every learner can play it.</source>
        <translation>From the file %1. It is kept among the lists of this computer account, where every learner can play it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+7"/>
        <source> Export a List</source>
        <translation> Export a List</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be exported to %1: %2</source>
        <translation>The list could not be exported to %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file</source>
        <translation>the file</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/frmMain.cpp" line="+110"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Progress...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Class Progress...</source>
        <translation>&amp;Class Progress...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;My Results...</source>
        <translation>Export &amp;My Results...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Learners...</source>
        <translation>&amp;Learners...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hange Learner...</source>
        <translation>C&amp;hange Learner...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists of &amp;Your Own...</source>
        <translation>Lists of &amp;Your Own...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;Worksheet...</source>
        <translation>Print &amp;Worksheet...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sound</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;n</source>
        <translation>Sound O&amp;n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;ff</source>
        <translation>Sound O&amp;ff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer</source>
        <translation>&amp;Timer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;n</source>
        <translation>Timer O&amp;n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;ff</source>
        <translation>Timer O&amp;ff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;core</source>
        <translation>S&amp;core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;n</source>
        <translation>Score O&amp;n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;ff</source>
        <translation>Score O&amp;ff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents...</source>
        <translation>&amp;Contents...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Support...</source>
        <translation>&amp;Support...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch Application &amp;Language...</source>
        <translation>Switch Application &amp;Language...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Classroom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Classroom &amp;Screen</source>
        <translation>Classroom &amp;Screen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Untimed Play</source>
        <translation>&amp;Untimed Play</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select a Topic to Learn or Quiz</source>
        <translation>Select a Topic to Learn or Quiz</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>&amp;Before and After...</source>
        <translation>&amp;Before and After...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play a &amp;Section...</source>
        <translation>Play a &amp;Section...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Export Results</source>
        <translation> Export Results</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The desktop could not open the help.

Open this file with a web browser:
%1</source>
        <translation>The desktop could not open the help.

Open this file with a web browser:
%1</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <location filename="../progress/frmPractice.cpp" line="+27"/>
        <source>Click these in their order</source>
        <translation>Click these in their order</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>today</source>
        <translation>today</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tomorrow</source>
        <translation>tomorrow</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>in %n days</source>
        <translation>
            <numerusform>in %n days</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nothing you confused in a quiz is waiting to be practised.</source>
        <translation>Nothing you confused in a quiz is waiting to be practised.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All %n learned.</source>
        <translation>
            <numerusform>All %n learned.</numerusform>
            <numerusform>All %n learned.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None learned yet</source>
        <translation>None learned yet</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n learned</source>
        <translation>
            <numerusform>%n learned</numerusform>
            <numerusform>%n learned</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; next practice due %2.</source>
        <translation>%1; next practice due %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Practise</source>
        <translation> Practise</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Round %1 of %2</source>
        <translation>Round %1 of %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Round %1 of %2 over the list</source>
        <translation>Round %1 of %2 over the list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing is due: extra round %1 of %2 over the list</source>
        <translation>Nothing is due: extra round %1 of %2 over the list</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 comes next</source>
        <translation>%1 comes next</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>This topic has no items to practise.</source>
        <translation>This topic has no items to practise.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %n pair(s) right first time. </source>
        <translation>
            <numerusform>%1 of %n pair right first time. </numerusform>
            <numerusform>%1 of %n pairs right first time. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n stretch(es) of the list right first time. </source>
        <translation>
            <numerusform>%1 of %n stretch of the list right first time. </numerusform>
            <numerusform>%1 of %n stretches of the list right first time. </numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice done</source>
        <translation>Practice done</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read (%1), so this is the list itself.</source>
        <translation>The history could not be read (%1), so this is the list itself.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n round(s) were not recorded: %1.</source>
        <translation>
            <numerusform>%n round was not recorded: %1.</numerusform>
            <numerusform>%n rounds were not recorded: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <location filename="../progress/frmProgress.cpp" line="+43"/>
        <source> Progress</source>
        <translation> Progress</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Save the history as CSV</source>
        <translation> Save the history as CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> history.csv</source>
        <translation> history.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Topics</source>
        <translation>&amp;Topics</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quizzes</source>
        <translation>Quizzes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last score</source>
        <translation>Last score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last played</source>
        <translation>Last played</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy, last ten</source>
        <translation>Accuracy, last ten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To practise</source>
        <translation>To practise</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Most often confused lately</source>
        <translation>Most often confused lately</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Forget the best score</source>
        <translation>&amp;Forget the best score</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Practise...</source>
        <translation>&amp;Practise...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Save as CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the history</source>
        <translation>&amp;Clear the history</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>Forget the best score of %1, %2?</source>
        <translation>Forget the best score of %1, %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next finished quiz of this topic becomes its best score. The history of your quizzes stays.</source>
        <translation>The next finished quiz of this topic becomes its best score. The history of your quizzes stays.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forget</source>
        <translation>&amp;Forget</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best score of %1 could not be forgotten: %2.</source>
        <translation>The best score of %1 could not be forgotten: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear the history of %1?</source>
        <translation>Clear the history of %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the history?</source>
        <translation>Clear the history?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every finished quiz, every wrong click and all practice is forgotten. The best scores are kept.</source>
        <translation>Every finished quiz, every wrong click and all practice is forgotten. The best scores are kept.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be cleared: %1.</source>
        <translation>The history could not be cleared: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The history file was damaged, and nothing was saved. It is kept as %1.</source>
        <translation>The history file was damaged, and nothing was saved. It is kept as %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history could not be read: %1.</source>
        <translation>The history could not be read: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be saved as %1: %2.</source>
        <translation>The history could not be saved as %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1 as %2.</source>
        <translation>Saved %1 as %2.</translation>
    </message>
</context>
<context>
    <name>frmScore</name>
    <message>
        <location filename="../results/frmScore.cpp" line="+47"/>
        <source> Your Results</source>
        <translation> Your Results</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Congratulations</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Your Accuracy was %1%</source>
        <translation>Your Accuracy was %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untimed play: no clock ran</source>
        <translation>Untimed play: no clock ran</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Your Time was %n seconds</source>
        <translation>
            <numerusform>Your Time was %n seconds</numerusform>
            <numerusform>Your Time was %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Time option is turned off</source>
        <translation>The Time option is turned off</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Your Score was %n points</source>
        <translation>
            <numerusform>Your Score was %n points</numerusform>
            <numerusform>Your Score was %n points</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Score option is turned off</source>
        <translation>The Score option is turned off</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Untimed: a right click scores %n points, a wrong one takes %n away. No best score is kept.</source>
        <translation>
            <numerusform>Untimed: a right click scores %n point, a wrong one takes %n away. No best score is kept.</numerusform>
            <numerusform>Untimed: a right click scores %n points, a wrong one takes %n away. No best score is kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source> %1 - High Score is %n points</source>
        <translation>
            <numerusform> %1 - High Score is %n points</numerusform>
            <numerusform> %1 - High Score is %n points</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>New High Score</source>
        <translation>New High Score</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This score could not be saved: %1.</source>
        <translation>This score could not be saved: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file held text this program could not read; the old file is kept as %1.</source>
        <translation>The settings file held text this program could not read; the old file is kept as %1.</translation>
    </message>
</context>
<context>
    <name>frmSections</name>
    <message>
        <location filename="../drill/frmSections.cpp" line="+24"/>
        <source>&amp;Topic or list:</source>
        <translation>&amp;Topic or list:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Section:</source>
        <translation>&amp;Section:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;From item:</source>
        <translation>&amp;From item:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;o item:</source>
        <translation>T&amp;o item:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>&amp;Before and After</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (items %2 to %3)</source>
        <translation>%1 (items %2 to %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items from ... to ...</source>
        <translation>Items from ... to ...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/frmSplash.cpp" line="+31"/>
        <source>An open Bible on a desk</source>
        <translation>An open Bible on a desk</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Man does not live on bread alone, but on every word that comes from the mouth of God - Matt 4:4</source>
        <translation>Man does not live on bread alone, but on every word that comes from the mouth of God - Matt 4:4</translation>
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
        <translation>For technical support, to provide comments or suggestions, or to report defects please send e-mail to the following address:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit the %1 home page for news and the latest upgrades:</source>
        <translation>Visit the %1 home page for news and the latest upgrades:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Home Page</source>
        <translation>%1 Home Page</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes an e-mail to technical support</source>
        <translation>Writes an e-mail to technical support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the home page</source>
        <translation>Opens the home page</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The desktop could not open the %1 home page.

Visit it with a web browser at:
%2</source>
        <translation>The desktop could not open the %1 home page.

Visit it with a web browser at:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop could not start an e-mail.

Write to:
%1
with the subject &quot;%2&quot;.</source>
        <translation>The desktop could not start an e-mail.

Write to:
%1
with the subject &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>frmWhoIsLearning</name>
    <message>
        <location filename="../learners/frmWhoIsLearning.cpp" line="+19"/>
        <source> Who is learning?</source>
        <translation> Who is learning?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Who is learning?</source>
        <translation>&amp;Who is learning?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (last)</source>
        <translation>%1 (last)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (now)</source>
        <translation>%1 (now)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The list of learners could not be read; the first learner learns meanwhile.</source>
        <translation>The list of learners could not be read; the first learner learns meanwhile.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Some entries of the list of learners could not be read. They are kept as they are.</translation>
    </message>
</context>
<context>
    <name>frmWorksheet</name>
    <message>
        <location filename="../worksheets/frmWorksheet.cpp" line="+33"/>
        <source> Print Worksheet</source>
        <translation> Print Worksheet</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Topic:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheets</source>
        <translation>&amp;Worksheets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer &amp;keys</source>
        <translation>Answer &amp;keys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cards to cut out and lay in order</source>
        <translation>&amp;Cards to cut out and lay in order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each with its answer key &amp;after it</source>
        <translation>Each with its answer key &amp;after it</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>C&amp;opies:</source>
        <translation>C&amp;opies:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sheet &amp;number:</source>
        <translation>First sheet &amp;number:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each copy has its own shuffle and the next number. A sheet&apos;s number prints its answer key again.</source>
        <translation>Each copy has its own shuffle and the next number. A sheet&apos;s number prints its answer key again.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pape&amp;r:</source>
        <translation>Pape&amp;r:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pre&amp;view...</source>
        <translation>Pre&amp;view...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Save as P&amp;DF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+125"/>
        <source> Print Preview</source>
        <translation> Print Preview</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Print</source>
        <translation> Print</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The worksheet could not be printed to %1: %2.</source>
        <translation>The worksheet could not be printed to %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be printed: the printer did not take it.</source>
        <translation>The worksheet could not be printed: the printer did not take it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sent to %1.</source>
        <translation>Sent to %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed to %1.</source>
        <translation>Printed to %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save the worksheet as PDF</source>
        <translation>Save the worksheet as PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worksheet %1.pdf</source>
        <translation>Worksheet %1.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be saved as %1: %2.</source>
        <translation>The worksheet could not be saved as %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Saved as %1.</translation>
    </message>
</context>
</TS>
