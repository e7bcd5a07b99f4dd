<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <location filename="../play/Play.cpp" line="+61"/>
        <source>This quiz was not kept, nor its score: this learner was removed on this computer while the quiz was played.</source>
        <translation>Ce quiz n&apos;a pas été enregistré, ni son score&#xa0;: cet élève a été retiré sur cet ordinateur pendant le quiz.</translation>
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
        <translation>Étudier</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+31"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Untimed</source>
        <translation>Sans chrono</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Right: %1. Quiz finished, all %2 found in %3 tries.</source>
        <translation>Juste&#xa0;: %1. Quiz terminé, les %2 trouvés en %3 essais.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right: %1. %2 of %3 found.</source>
        <translation>Juste&#xa0;: %1. %2 sur %3 trouvés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong: %1 is not next. %2 right out of %3 tries.</source>
        <translation>Faux&#xa0;: %1 n’est pas le suivant. %2 justes sur %3 essais.</translation>
    </message>
    <message>
        <location filename="../quiz/BoardLayout.cpp" line="+29"/>
        <source>Old Testament Bible Books</source>
        <translation>Livres de l&apos;Ancien Testament</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New Testament Bible Books</source>
        <translation>Livres du Nouveau Testament</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../quiz/Catalogue.h" line="+33"/>
        <source>Order is Left to Right, Top to Bottom</source>
        <translation>L&apos;ordre va de gauche à droite, puis de haut en bas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select the Books in their Correct Order</source>
        <translation>Cliquez sur les livres dans le bon ordre</translation>
    </message>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="+162"/>
        <source>Select the Events in Chronological Order</source>
        <translation>Cliquez sur les événements par ordre chronologique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the People in Chronological Order</source>
        <translation>Cliquez sur les personnages par ordre chronologique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Livres de l’A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Books</source>
        <translation>Livres de l&apos;A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the Old Testament</source>
        <translation>Livres de l&apos;Ancien Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Événements de l’A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Events</source>
        <translation>Événements de l&apos;A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the Old Testament</source>
        <translation>Événements de l&apos;Ancien Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT People</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Personnages de l’A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament People</source>
        <translation>Personnages de l&apos;A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People of the Old Testament</source>
        <translation>Personnages de l&apos;Ancien Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Livres du N.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Books</source>
        <translation>Livres du N.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the New Testament</source>
        <translation>Livres du Nouveau Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Événements du N.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Events</source>
        <translation>Événements du N.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the New Testament</source>
        <translation>Événements du Nouveau Testament</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Christ Life</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Vie du Christ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Life of Christ Events</source>
        <translation>Vie du Christ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events in the Life of Christ</source>
        <translation>Événements de la vie du Christ</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>List no longer kept (%1)</source>
        <translation>Liste qui n’est plus conservée (%1)</translation>
    </message>
</context>
<context>
    <name>ChristLife</name>
    <message>
        <location line="-140"/>
        <source>Born Bethleham</source>
        <translation>Né à Bethléhem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baptism by John</source>
        <translation>Baptême par Jean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Temptation</source>
        <translation>La Tentation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cana Miracle</source>
        <translation>Noces de Cana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicodemus Talk</source>
        <translation>Avec Nicodème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Disciples</source>
        <translation>Appel des Douze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sermon on Mount</source>
        <translation>Sermon sur le mont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feeding 5,000</source>
        <translation>5 000 nourris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk on Water</source>
        <translation>Marche sur l&apos;eau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfiguration</source>
        <translation>Transfiguration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heals Demoniac</source>
        <translation>Démoniaque guéri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predicted Death</source>
        <translation>Annonce sa mort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Man Born Blind</source>
        <translation>Aveugle-né</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good Shepherd</source>
        <translation>Le bon berger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lord&apos;s Prayer</source>
        <translation>Notre Père</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raised Lazarus</source>
        <translation>Lazare ressuscité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Ruler</source>
        <translation>Le jeune riche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triumphal Entry</source>
        <translation>Entrée triomphale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanse Temple</source>
        <translation>Temple purifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The 7 Woes</source>
        <translation>Les 7 malheurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Supper</source>
        <translation>La Sainte Cène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrayal/Arrest</source>
        <translation>Trahi et arrêté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial Caiaphas</source>
        <translation>Devant Caïphe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial w/ Pilate</source>
        <translation>Devant Pilate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crucifixion</source>
        <translation>Crucifixion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Résurrection</translation>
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
        <translation>Un quiz est en cours. L’arrêter et quitter l’écran de classe&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>ExportResults</name>
    <message>
        <location filename="../learners/ExportResults.cpp" line="+42"/>
        <source> Export Results</source>
        <translation> Exporter les résultats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Export the results of %1</source>
        <translation> Exporter les résultats de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files (*.%1)</source>
        <translation>Fichiers de résultats (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>The results of %1 could not be saved: %2.</source>
        <translation>Les résultats de %1 n&apos;ont pas pu être enregistrés : %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The results of %1 could not be saved as %2: %3.</source>
        <translation>Les résultats de %1 n&apos;ont pas pu être enregistrés sous %2 : %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The results of %1 were saved as %2. Take this file to the teacher&apos;s computer, where Class Progress imports it.</source>
        <translation>Les résultats de %1 ont été enregistrés sous %2. Apportez ce fichier à l&apos;ordinateur de l&apos;enseignant, où la Progression de la classe l&apos;importe.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../history/History.cpp" line="+260"/>
        <source>the history file</source>
        <translation>le fichier d&apos;historique</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message numerus="yes">
        <location filename="../history/HistoryText.cpp" line="+15"/>
        <source>%1 came next; you clicked %2 — %n time(s)</source>
        <translation>
            <numerusform>%1 venait ensuite&#xa0;; vous avez cliqué %2 — %n fois</numerusform>
            <numerusform>%1 venait ensuite&#xa0;; vous avez cliqué %2 — %n fois</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an unknown day</source>
        <translation>un jour inconnu</translation>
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
        <translation>« %1 »</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>This is not a plain file: it is a folder, a pipe or a device.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire : c&apos;est un dossier, un tube ou un périphérique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than %1 KB, far more than any list needs.</source>
        <translation>Le fichier dépasse %1 Ko, bien plus qu&apos;il n&apos;en faut pour une liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text is not UTF-8. Save the file as UTF-8 in your editor.</source>
        <translation>Le texte n&apos;est pas en UTF-8. Enregistrez le fichier en UTF-8 dans votre éditeur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a Quorvane list: its first line must be &quot;%1&quot;.</source>
        <translation>Ce n&apos;est pas une liste Quorvane : sa première ligne doit être « %1 ».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list is written in version %1 of the list format, which this Quorvane does not read.</source>
        <translation>La liste est écrite dans la version %1 du format de liste, que ce Quorvane ne sait pas lire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second line must hold the title, as &quot;Title: The Ten Plagues&quot;.</source>
        <translation>La deuxième ligne doit contenir le titre, par exemple « Title: Les dix plaies ».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The third line must hold the instruction, as &quot;Instruction: Click the plagues in order.&quot; (the text may be left empty).</source>
        <translation>La troisième ligne doit contenir la consigne, par exemple « Instruction: Cliquez sur les plaies dans l&apos;ordre. » (le texte peut rester vide).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fourth line must hold the points per item, as &quot;Points: 10&quot;.</source>
        <translation>La quatrième ligne doit contenir les points par élément, par exemple « Points: 10 ».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The points per item must be a whole number from %1 to %2.</source>
        <translation>Les points par élément doivent être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title is empty.</source>
        <translation>Le titre est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The title is longer than %1 characters.</source>
        <translation>Le titre dépasse %1 caractères.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instruction is longer than %1 characters.</source>
        <translation>La consigne dépasse %1 caractères.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds a control character, such as a tab inside the text.</source>
        <translation>Elle contient un caractère de contrôle, comme une tabulation au milieu du texte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A list needs at least %1 items; this one has %2.</source>
        <translation>Une liste doit compter au moins %1 éléments ; celle-ci en a %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A list holds at most %1 items.</source>
        <translation>Une liste compte au plus %1 éléments.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item %1 is longer than %2 characters.</source>
        <translation>L&apos;élément %1 dépasse %2 caractères.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The item %1 starts with #, which marks a comment in a list file.</source>
        <translation>L&apos;élément %1 commence par #, qui marque un commentaire dans un fichier de liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An item is empty.</source>
        <translation>Un élément est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An item shows nothing: it holds only blanks or invisible characters.</source>
        <translation>Un élément n&apos;affiche rien : il ne contient que des espaces ou des caractères invisibles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines %1 and %2 hold the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Les lignes %1 et %2 contiennent le même élément : %3 et %4 ne diffèrent que par la casse ou par ce qui ne se voit pas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items %1 and %2 are the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Les éléments %1 et %2 sont le même élément : %3 et %4 ne diffèrent que par la casse ou par ce qui ne se voit pas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in the list twice.</source>
        <translation>%1 figure deux fois dans la liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item %1: %2</source>
        <translation>Élément %1 : %2</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <location filename="../lists/ListStore.cpp" line="+496"/>
        <source>Quorvane keeps at most %1 lists of your own, and %1 are kept already. Remove a list you no longer need to make room.</source>
        <translation>Quorvane garde au plus %1 listes personnelles, et %1 sont déjà gardées. Retirez une liste dont vous n&apos;avez plus besoin pour faire de la place.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be kept.</source>
        <translation>La liste n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be kept: %1.</source>
        <translation>La liste n&apos;a pas pu être enregistrée : %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list file</source>
        <translation>le fichier de la liste</translation>
    </message>
</context>
<context>
    <name>NtBooks</name>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="-120"/>
        <source>Matthew</source>
        <translation>Matthieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark</source>
        <translation>Marc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luke</source>
        <translation>Luc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>John</source>
        <translation>Jean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acts</source>
        <translation>Actes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romans</source>
        <translation>Romains</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Corinthians</source>
        <translation>1 Corinthiens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Corinthians</source>
        <translation>2 Corinthiens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galations</source>
        <translation>Galates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ephesians</source>
        <translation>Éphésiens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippians</source>
        <translation>Philippiens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colossians</source>
        <translation>Colossiens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Thessalonians</source>
        <translation>1 Thessaloniciens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Thessalonians</source>
        <translation>2 Thessaloniciens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Timothy</source>
        <translation>1 Timothée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Timothy</source>
        <translation>2 Timothée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titus</source>
        <translation>Tite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philemon</source>
        <translation>Philémon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrews</source>
        <translation>Hébreux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James</source>
        <translation>Jacques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Peter</source>
        <translation>1 Pierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Peter</source>
        <translation>2 Pierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 John</source>
        <translation>1 Jean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 John</source>
        <translation>2 Jean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 John</source>
        <translation>3 Jean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jude</source>
        <translation>Jude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revelation</source>
        <translation>Apocalypse</translation>
    </message>
</context>
<context>
    <name>NtEvents</name>
    <message>
        <location line="+21"/>
        <source>Jn Baptist Born</source>
        <translation>Jean-Baptiste naît</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Born</source>
        <translation>Jésus naît</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Crucified</source>
        <translation>Jésus crucifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Résurrection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Ascension</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pentecost</source>
        <translation>Pentecôte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter/John Heal</source>
        <translation>Boiteux guéri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ananias Deceit</source>
        <translation>Ananias ment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven Deacons</source>
        <translation>Sept diacres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Killed</source>
        <translation>Étienne lapidé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phil/Ethiopian</source>
        <translation>Philippe/Éthiopien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saul Converts</source>
        <translation>Saul converti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cornelius</source>
        <translation>Corneille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antioch Church</source>
        <translation>Église d&apos;Antioche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Prison</source>
        <translation>Pierre en prison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 1 Journey</source>
        <translation>1er voyage de Paul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Council</source>
        <translation>Concile Jérusalem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 2 Journey</source>
        <translation>2e voyage de Paul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lydia Converts</source>
        <translation>Lydie convertie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jailer Converts</source>
        <translation>Geôlier converti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 3 Journey</source>
        <translation>3e voyage de Paul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul in Ephesus</source>
        <translation>Paul à Éphèse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul B4 Agrippa</source>
        <translation>Paul dev. Agrippa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul Shipwreck</source>
        <translation>Paul naufragé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul at Rome</source>
        <translation>Paul à Rome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nero Persecutes</source>
        <translation>Néron persécute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jerusalem Falls</source>
        <translation>Jérusalem détruite</translation>
    </message>
</context>
<context>
    <name>OtBooks</name>
    <message>
        <location line="-96"/>
        <source>Genesis</source>
        <translation>Genèse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exodus</source>
        <translation>Exode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leviticus</source>
        <translation>Lévitique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteronomy</source>
        <translation>Deutéronome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Joshua</source>
        <translation>Josué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judges</source>
        <translation>Juges</translation>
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
        <translation>1 Rois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Kings</source>
        <translation>2 Rois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Chronicles</source>
        <translation>1 Chroniques</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Chronicles</source>
        <translation>2 Chroniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ezra</source>
        <translation>Esdras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nehemiah</source>
        <translation>Néhémie</translation>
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
        <translation>Psaumes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proverbs</source>
        <translation>Proverbes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecclesiastes</source>
        <translation>Ecclésiaste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song of Songs</source>
        <translation>Cantique des C.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Ésaïe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jeremiah</source>
        <translation>Jérémie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamentations</source>
        <translation>Lamentations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ezekiel</source>
        <translation>Ézéchiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daniel</source>
        <translation>Daniel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hosea</source>
        <translation>Osée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joel</source>
        <translation>Joël</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amos</source>
        <translation>Amos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obadiah</source>
        <translation>Abdias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micah</source>
        <translation>Michée</translation>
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
        <translation>Sophonie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haggai</source>
        <translation>Aggée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zechariah</source>
        <translation>Zacharie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malachi</source>
        <translation>Malachie</translation>
    </message>
</context>
<context>
    <name>OtEvents</name>
    <message>
        <location line="+34"/>
        <source>Creation</source>
        <translation>La Création</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Fall</source>
        <translation>La Chute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flood</source>
        <translation>Le Déluge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tower of Babel</source>
        <translation>Tour de Babel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sodom Destroy</source>
        <translation>Sodome détruite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Isacc Offered</source>
        <translation>Sacrifice d&apos;Isaac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joseph Sold</source>
        <translation>Joseph vendu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hebrew Slaves</source>
        <translation>Hébreux esclaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Passover</source>
        <translation>La Pâque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Exodus</source>
        <translation>L&apos;Exode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Commands</source>
        <translation>Décalogue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tabernacle</source>
        <translation>Le Tabernacle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 Spies</source>
        <translation>12 espions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bronze Serpent</source>
        <translation>Serpent d&apos;airain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jericho Walls</source>
        <translation>Murs de Jéricho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Samson/Deliah</source>
        <translation>Samson/Dalila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>David/Goliath</source>
        <translation>David/Goliath</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bathsheba</source>
        <translation>Bath-Schéba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temple Built</source>
        <translation>Temple bâti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah Taken</source>
        <translation>Élie enlevé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jonah/Whale</source>
        <translation>Jonas/poisson</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Israel Captive</source>
        <translation>Israël captif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judah Falls</source>
        <translation>Chute de Juda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fiery Furnace</source>
        <translation>Fournaise ardente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lions Den</source>
        <translation>Fosse aux lions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>People Return</source>
        <translation>Retour d&apos;exil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build Walls</source>
        <translation>Murs rebâtis</translation>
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
        <translation>Caïn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noah</source>
        <translation>Noé</translation>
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
        <translation>Moïse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joshua</source>
        <translation>Josué</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deborah</source>
        <translation>Débora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gideon</source>
        <translation>Gédéon</translation>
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
        <translation>Saül</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>David</source>
        <translation>David</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solomon</source>
        <translation>Salomon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah</source>
        <translation>Élie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elisha</source>
        <translation>Élisée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Ésaïe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Josiah</source>
        <translation>Josias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jeremiah</source>
        <translation>Jérémie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Daniel</source>
        <translation>Daniel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ester</source>
        <translation>Esther</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erza</source>
        <translation>Esdras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nehemiah</source>
        <translation>Néhémie</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../base/Outcome.cpp" line="+15"/>
        <source>%1 or its folder is read-only</source>
        <translation>%1 ou son dossier est en lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another copy of %1 was busy with %2</source>
        <translation>une autre instance de %1 utilisait %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something that is not a file is in the place of %1</source>
        <translation>quelque chose qui n&apos;est pas un fichier occupe la place de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 changed in the meantime</source>
        <translation>%1 a changé entre-temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large</source>
        <translation>%1 est trop volumineux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a newer version of %1 wrote %2</source>
        <translation>une version plus récente de %1 a écrit %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a part of %1 that %2 needs is not installed</source>
        <translation>une partie de %1 dont %2 a besoin n&apos;est pas installée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this learner was removed on this computer</source>
        <translation>cet élève a été retiré sur cet ordinateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system refused to write %1</source>
        <translation>le système a refusé d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <location filename="../history/Practice.cpp" line="+74"/>
        <source>learned</source>
        <translation>acquis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due today</source>
        <translation>à revoir aujourd&apos;hui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due tomorrow</source>
        <translation>à revoir demain</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>due in %n days</source>
        <translation>
            <numerusform>à revoir dans %n jour</numerusform>
            <numerusform>à revoir dans %n jours</numerusform>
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
            <numerusform>%n quiz</numerusform>
        </translation>
    </message>
    <message>
        <location line="-83"/>
        <source>none kept</source>
        <translation>aucun conservé</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+12"/>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% (%2 so far)</source>
        <translation>%1&#xa0;% (%2 jusqu&apos;ici)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wrong clicks in the last %1.</source>
        <translation>Aucun clic erroné lors des derniers quiz (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet.</source>
        <translation>Rien pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No quizzes yet.</source>
        <translation>Aucun quiz pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One quiz, on %1: %2.</source>
        <translation>Un seul quiz, le %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>the last %1 of %n quiz(zes)</source>
        <translation>
            <numerusform>les %1 derniers de %n quiz</numerusform>
            <numerusform>les %1 derniers de %n quiz</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score over %1, from %2 to %3: first %4, last %5, lowest %6, highest %7.</source>
        <translation>Score sur %1, du %2 au %3&#xa0;: premier %4, dernier %5, plus bas %6, plus haut %7.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No quizzes are kept yet.

Choose a topic in the main window, click Quiz and find every item in order. Each finished quiz is kept here, with the items you confused; Practise... then drills them in short rounds, and walks a topic&apos;s list until then.</source>
        <translation>Aucun quiz n&apos;est encore conservé.

Choisissez un thème dans la fenêtre principale, cliquez sur Quiz et trouvez chaque élément dans l&apos;ordre. Chaque quiz terminé est conservé ici, avec les éléments que vous avez confondus&#xa0;; S&apos;exercer... les fait ensuite travailler en courtes séries, et d&apos;ici là parcourt la liste d&apos;un thème.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No finished quiz of this topic yet. Practise... walks its list.</source>
        <translation>Aucun quiz terminé pour ce thème. S&apos;exercer... parcourt sa liste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history file was damaged. It is kept as %1, and a new history starts with the next quiz.</source>
        <translation>Le fichier d&apos;historique était endommagé. Il est conservé sous le nom %1, et un nouvel historique commence avec le prochain quiz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The history could not be read: %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <location filename="../classfiles/ResultsFile.cpp" line="+480"/>
        <source>It is not a plain file: it is a link, a folder, a pipe or a device.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire : c&apos;est un lien, un dossier, un tube ou un périphérique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It could not be read.</source>
        <translation>Il n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB, far more than any learner&apos;s results need.</source>
        <translation>Il dépasse %1 Mo, bien plus que n&apos;en demandent les résultats d&apos;un élève.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a results file of this program.</source>
        <translation>Ce n&apos;est pas un fichier de résultats de ce programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written by a newer version of the program.</source>
        <translation>Il a été écrit par une version plus récente du programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It ends before its last line: it was cut short.</source>
        <translation>Il se termine avant sa dernière ligne : il a été tronqué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It says it was written later than today, which cannot be.</source>
        <translation>Il dit avoir été écrit après aujourd&apos;hui, ce qui ne se peut pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written on this computer, whose learners are shown as they are.</source>
        <translation>Il a été écrit sur cet ordinateur, dont les élèves sont montrés tels quels.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text is not UTF-8.</source>
        <translation>le texte n&apos;est pas en UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this line does not belong there.</source>
        <translation>cette ligne n&apos;a pas sa place ici.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a value is out of its bounds or of the wrong shape.</source>
        <translation>une valeur sort de ses limites ou n&apos;a pas la bonne forme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a topic or a confusion is named a second time.</source>
        <translation>un thème ou une confusion est nommé une deuxième fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <location filename="../quiz/Rules.cpp" line="+60"/>
        <source>%n Right</source>
        <comment>the right clicks so far</comment>
        <translation>
            <numerusform>%n juste</numerusform>
            <numerusform>%n justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 out of %n Tries</source>
        <comment>%1 is the right clicks so far</comment>
        <translation>
            <numerusform>%1 sur %n essai</numerusform>
            <numerusform>%1 sur %n essais</numerusform>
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
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <location filename="../progress/ScoreChart.cpp" line="+93"/>
        <source>Score over time</source>
        <translation>Score au fil du temps</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <location filename="../quiz/Sections.cpp" line="+24"/>
        <source>Law</source>
        <translation>Loi</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Poetry</source>
        <translation>Poésie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Prophets</source>
        <translation>Grands prophètes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Prophets</source>
        <translation>Petits prophètes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gospels</source>
        <translation>Évangiles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paul&apos;s letters</source>
        <translation>Lettres de Paul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General letters</source>
        <translation>Lettres générales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prophecy</source>
        <translation>Prophétie</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Items %1 to %2</source>
        <translation>Éléments %1 à %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+190"/>
        <source>the settings file</source>
        <translation>le fichier de réglages</translation>
    </message>
</context>
<context>
    <name>SlotAccessible</name>
    <message>
        <location filename="../quiz/SlotAccessible.cpp" line="+33"/>
        <source>empty slot %1</source>
        <translation>case vide %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../worksheets/Worksheet.cpp" line="+231"/>
        <source>On the line before each item, write its place in the right order: 1 for the first, %1 for the last.</source>
        <translation>Sur la ligne devant chaque élément, écris sa place dans le bon ordre&#xa0;: 1 pour le premier, %1 pour le dernier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Answer key: each item of the sheet with its place in the right order.</source>
        <translation>Corrigé&#xa0;: chaque élément de la feuille avec sa place dans le bon ordre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut along the dashed lines, mix the cards and lay them in the right order.</source>
        <translation>Découpe le long des pointillés, mélange les cartes et range-les dans le bon ordre.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/frmAbout.cpp" line="+26"/>
        <source> About</source>
        <translation> À propos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;To help you to learn the Word of God&quot;</source>
        <translation>«&#xa0;Pour vous aider à apprendre la Parole de Dieu&#xa0;»</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Version %1 for Windows 95/98</source>
        <translation>Version %1 pour Windows 95/98</translation>
    </message>
</context>
<context>
    <name>frmChooseDrill</name>
    <message>
        <location filename="../drill/frmChooseDrill.cpp" line="+20"/>
        <source>&amp;Drill the neighbours of:</source>
        <translation>&amp;Choisissez ce que vous voulez réviser :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before and After</source>
        <translation>Avant et après</translation>
    </message>
</context>
<context>
    <name>frmClassProgress</name>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="+47"/>
        <location filename="../progress/ClassGathering.cpp" line="+30"/>
        <source> Class Progress</source>
        <translation> Progression de la classe</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quizzes</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy, last ten</source>
        <translation>Précision, 10 derniers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To practise</source>
        <translation>À travailler</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+313"/>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Learners</source>
        <translation>&amp;Élèves</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+215"/>
        <location line="+67"/>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+221"/>
        <location line="+61"/>
        <source>From</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <location line="-256"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Enregistrer en CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Results...</source>
        <translation>I&amp;mporter des résultats...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &amp;Folder...</source>
        <translation>Importer un &amp;dossier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move...</source>
        <translation>&amp;Retirer...</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>The history of %1 could not be read; it is left as it is.</source>
        <translation>L&apos;historique de %1 n&apos;a pas pu être lu ; il est laissé tel quel.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2</source>
        <comment>a column of the CSV: a topic, one of its fields</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <location line="+92"/>
        <source> Save the class progress as CSV</source>
        <translation> Enregistrer la progression de la classe en CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> class progress.csv</source>
        <translation> progression de la classe.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The class progress could not be saved as %1: %2.</source>
        <translation>La progression de la classe n&apos;a pas pu être enregistrée sous %1 : %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Print Class Progress</source>
        <translation> Imprimer la progression de la classe</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+6"/>
        <source>the folder of gathered results</source>
        <translation>le dossier des résultats rassemblés</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Results files (*.%1)</source>
        <translation>Fichiers de résultats (*.%1)</translation>
    </message>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="-84"/>
        <location filename="../progress/ClassGathering.cpp" line="+42"/>
        <source>this computer</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+3"/>
        <source>a computer without a name</source>
        <translation>un ordinateur sans nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, written %2</source>
        <translation>%1, écrit le %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Some gathered copies no longer read and are left as they are: %1.</source>
        <translation>Certaines copies rassemblées ne se lisent plus et sont laissées telles quelles : %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Import Results</source>
        <translation> Importer des résultats</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Import the Results in a Folder</source>
        <translation> Importer les résultats d&apos;un dossier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No results files (*.%1) are in %2.</source>
        <translation>Il n&apos;y a aucun fichier de résultats (*.%1) dans %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was not imported. %2</source>
        <translation>%1 n&apos;a pas été importé. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be kept: %2.</source>
        <translation>%1 n&apos;a pas pu être conservé : %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files gathered: %1. Left out as no newer than the copy kept: %2.</source>
        <translation>Fichiers rassemblés : %1. Écartés car pas plus récents que la copie conservée : %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Take %1 off Class Progress?</source>
        <translation>Retirer %1 de la progression de la classe ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The copies of their results files (%1) are moved aside in the class folder, not deleted. Importing a file again brings it back.</source>
        <translation>Les copies de ses fichiers de résultats (%1) sont mises de côté dans le dossier de la classe, pas supprimées. Importer à nouveau un fichier le fait revenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be taken off: %2.</source>
        <translation>%1 n&apos;a pas pu être retiré : %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was taken off Class Progress.</source>
        <translation>%1 a été retiré de la progression de la classe.</translation>
    </message>
</context>
<context>
    <name>frmDrill</name>
    <message>
        <location filename="../drill/frmDrill.cpp" line="+128"/>
        <location line="+293"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time for each call:</source>
        <translation>Temps par appel :</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+189"/>
        <source>Untimed</source>
        <translation>Sans limite de temps</translation>
    </message>
    <message numerus="yes">
        <location line="-188"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Before and After</source>
        <translation>Avant et après</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Start: an item is called, and you click the item before it, then the item after it.</source>
        <translation>Cliquez sur Démarrer : un élément est appelé, et vous cliquez sur celui d&apos;avant, puis sur celui d&apos;après.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Stopped. Press Start for a new round.</source>
        <translation>Arrêté. Cliquez sur Démarrer pour une nouvelle manche.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Call %1 of %2</source>
        <translation>Appel %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+53"/>
        <location line="+101"/>
        <source>%n right</source>
        <translation>
            <numerusform>%n juste</numerusform>
            <numerusform>%n justes</numerusform>
        </translation>
    </message>
    <message>
        <location line="-142"/>
        <source>%1 is the first: nothing comes before it. Click the item after it.</source>
        <translation>%1 est le premier : rien ne vient avant. Cliquez sur celui d&apos;après.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the last: nothing comes after it. Click the item before it.</source>
        <translation>%1 est le dernier : rien ne vient après. Cliquez sur celui d&apos;avant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the item before %1, then the item after it.</source>
        <translation>Cliquez sur l&apos;élément avant %1, puis sur celui d&apos;après.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now click the item after %1.</source>
        <translation>Cliquez maintenant sur l&apos;élément après %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n second(s) left</source>
        <translation>
            <numerusform>Encore %n seconde</numerusform>
            <numerusform>Encore %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1 comes %2, after it %3.</source>
        <translation>Avant %1 vient %2, après lui %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After %1 comes %2.</source>
        <translation>Après %1 vient %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Before %1 comes %2.</source>
        <translation>Avant %1 vient %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time is up. %1</source>
        <translation>Le temps est écoulé. %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so. %1</source>
        <translation>Pas tout à fait. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+72"/>
        <source>Round over: %1 of %n pair(s) right.</source>
        <translation>
            <numerusform>Manche terminée : %1 sur %n paire juste.</numerusform>
            <numerusform>Manche terminée : %1 sur %n paires justes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The round was not kept: %1</source>
        <translation>La manche n&apos;a pas été gardée : %1</translation>
    </message>
</context>
<context>
    <name>frmLanguage</name>
    <message>
        <location filename="../app/frmLanguage.cpp" line="+14"/>
        <source> Switch Application Language</source>
        <translation> Changer la langue de l’application</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language of Quorvane:</source>
        <translation>&amp;Langue de Quorvane&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The language changes the next time Quorvane starts.</source>
        <translation>La langue change au prochain démarrage de Quorvane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The choice could not be kept: the settings file refused it. The language stays as it is.</source>
        <translation>Le choix n’a pas pu être gardé&#xa0;: le fichier de réglages l’a refusé. La langue reste la même.</translation>
    </message>
</context>
<context>
    <name>frmLearners</name>
    <message>
        <location filename="../learners/frmLearners.cpp" line="+22"/>
        <source>the list of learners</source>
        <translation>la liste des élèves</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Learners</source>
        <translation> Élèves</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Élèves de cet ordinateur :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move...</source>
        <translation>Re&amp;tirer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Results...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The list of learners could not be read, so it cannot be changed now. Nothing in it is lost.</source>
        <translation>La liste des élèves n&apos;a pas pu être lue ; elle ne peut donc pas être modifiée pour l&apos;instant. Rien n&apos;en est perdu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Certaines entrées de la liste des élèves n&apos;ont pas pu être lues. Elles sont conservées telles quelles.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the learner&apos;s name first.</source>
        <translation>Saisissez d&apos;abord le nom de l&apos;élève.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may be at most %1 characters long.</source>
        <translation>Un nom ne peut pas dépasser %1 caractères.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may not hold line breaks, tabs or other control characters.</source>
        <translation>Un nom ne peut contenir ni saut de ligne, ni tabulation, ni autre caractère de contrôle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is already a learner named %1.</source>
        <translation>Il y a déjà un élève nommé %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list is full: it holds %1 learners.</source>
        <translation>La liste est pleine : elle compte %1 élèves.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list of learners was changed by another copy of Quorvane meanwhile; it is shown as it is now.</source>
        <translation>Une autre copie de Quorvane a modifié la liste des élèves entre-temps ; elle est affichée telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list of learners could not be saved: %1.</source>
        <translation>La liste des élèves n&apos;a pas pu être enregistrée : %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was added.</source>
        <translation>%1 a été ajouté(e).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is now called %2.</source>
        <translation>%1 s&apos;appelle désormais %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is the first learner, whose files hold the computer&apos;s options too: the first learner can be renamed, not removed.</source>
        <translation>%1 est le premier élève, dont les fichiers gardent aussi les options de l&apos;ordinateur : le premier élève peut être renommé, mais pas retiré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is learning now. Change the learner first (File &gt; Change Learner...).</source>
        <translation>%1 est en train d&apos;apprendre. Changez d&apos;abord d&apos;élève (Fichier &gt; Changer d&apos;élève...).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove %1 from the learners?</source>
        <translation>Retirer %1 des élèves ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their best scores, their history of quizzes and their practice are moved aside into folders named with today&apos;s date, not deleted. Quorvane no longer shows them.</source>
        <translation>Ses meilleurs scores, son historique de parties et ses exercices sont mis de côté dans des dossiers portant la date du jour, sans être supprimés. Quorvane ne les affiche plus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was removed. They had kept nothing yet.</source>
        <translation>%1 a été retiré(e). Rien n&apos;avait encore été enregistré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was removed. Their best scores, history and practice are kept, set aside with today&apos;s date.</source>
        <translation>%1 a été retiré(e). Ses meilleurs scores, son historique et ses exercices sont conservés, mis de côté à la date du jour.</translation>
    </message>
</context>
<context>
    <name>frmListEdit</name>
    <message>
        <location filename="../listwindows/frmListEdit.cpp" line="+49"/>
        <source> Edit a Copy</source>
        <translation> Modifier une copie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> New List</source>
        <translation> Nouvelle liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Edit a List</source>
        <translation> Modifier une liste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Title:</source>
        <translation>T&amp;itre :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I&amp;nstruction:</source>
        <translation>Co&amp;nsigne :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;oints per item:</source>
        <translation>P&amp;oints par élément :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Items:</source>
        <translation>Élément&amp;s :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It&amp;em:</source>
        <translation>Élé&amp;ment :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item on its slot</source>
        <translation>L&apos;élément sur sa case</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Lines</source>
        <translation>Co&amp;ller des lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds each line of the text copied to the clipboard as an item</source>
        <translation>Ajoute chaque ligne du texte copié dans le presse-papiers comme un élément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shows nothing</source>
        <translation>n&apos;affiche rien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>starts with #</source>
        <translation>commence par #</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>longer than %1 characters</source>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too wide for its slot</source>
        <translation>trop large pour sa case</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>repeats item %1</source>
        <translation>répète l&apos;élément %1</translation>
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
            <numerusform>%n élément ; une liste en compte de %1 à %2.</numerusform>
            <numerusform>%n éléments ; une liste en compte de %1 à %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s). %1</source>
        <translation>
            <numerusform>%n élément. %1</numerusform>
            <numerusform>%n éléments. %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Item %1: “%2” is too wide for its slot; shorten it.</source>
        <translation>Élément %1 : « %2 » est trop large pour sa case ; raccourcissez-le.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source> Paste Lines</source>
        <translation> Coller des lignes</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>A list holds at most %1 items: %n line(s) were not added.</source>
        <translation>
            <numerusform>Une liste compte au plus %1 éléments : %n ligne n&apos;a pas été ajoutée.</numerusform>
            <numerusform>Une liste compte au plus %1 éléments : %n lignes n&apos;ont pas été ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source> Save the List</source>
        <translation> Enregistrer la liste</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The list cannot be saved yet.

%1</source>
        <translation>La liste ne peut pas encore être enregistrée.

%1</translation>
    </message>
</context>
<context>
    <name>frmLists</name>
    <message>
        <location filename="../listwindows/frmLists.cpp" line="+32"/>
        <source>Quorvane lists (*.%1);;All files (*)</source>
        <translation>Listes Quorvane (*.%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Lists of Your Own</source>
        <translation> Listes personnelles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Lists:</source>
        <translation>&amp;Listes :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kept as</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>&amp;Avant et après</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New...</source>
        <translation>&amp;Nouvelle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>&amp;Copy to My Lists</source>
        <translation>Co&amp;pier dans mes listes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Retirer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prin&amp;t...</source>
        <translation>Imprim&amp;er...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yours</source>
        <translation>Personnelle</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit a Copy...</source>
        <translation>Modifier une &amp;copie...</translation>
    </message>
    <message>
        <location line="+46"/>
        <source> Copy to My Lists</source>
        <translation> Copier dans mes listes</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source> Remove a List</source>
        <translation> Retirer une liste</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Remove the list “%1”?</source>
        <translation>Retirer la liste « %1 » ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its file is set aside in the lists folder, not deleted. The learners&apos; best scores and history on it stay.</source>
        <translation>Son fichier est mis de côté dans le dossier des listes, pas supprimé. Les meilleurs scores et l&apos;historique des élèves sur cette liste sont conservés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be removed: %1</source>
        <translation>La liste n&apos;a pas pu être retirée : %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+32"/>
        <location line="+7"/>
        <location line="+15"/>
        <source> Import a List</source>
        <translation> Importer une liste</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>The list “%1” is kept already.</source>
        <translation>La liste « %1 » est déjà conservée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds the same list, imported or written before. Import it again, as a second list of the same title?</source>
        <translation>Le fichier %1 contient la même liste, importée ou écrite auparavant. L&apos;importer de nouveau, comme une seconde liste du même titre ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import &amp;Again</source>
        <translation>Importer de &amp;nouveau</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <location line="+15"/>
        <source>The file %1 cannot be imported.

%2</source>
        <translation>Le fichier %1 ne peut pas être importé.

%2</translation>
    </message>
    <message numerus="yes">
        <location line="-40"/>
        <source>Import the list “%1”, of %n item(s)?</source>
        <translation>
            <numerusform>Importer la liste « %1 », de %n élément ?</numerusform>
            <numerusform>Importer la liste « %1 », de %n éléments ?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From the file %1. It is kept among the lists of this computer account, where every learner can play it.</source>
        <translation>Depuis le fichier %1. Elle est conservée parmi les listes de ce compte, où chaque élève peut y jouer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+7"/>
        <source> Export a List</source>
        <translation> Exporter une liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be exported to %1: %2</source>
        <translation>La liste n&apos;a pas pu être exportée vers %1 : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/frmMain.cpp" line="+110"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Progression...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Class Progress...</source>
        <translation>Progression de la &amp;classe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;My Results...</source>
        <translation>E&amp;xporter mes résultats...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Learners...</source>
        <translation>&amp;Élèves...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hange Learner...</source>
        <translation>C&amp;hanger d&apos;élève...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists of &amp;Your Own...</source>
        <translation>&amp;Listes personnelles...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;Worksheet...</source>
        <translation>&amp;Imprimer une fiche d&apos;exercices...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;n</source>
        <translation>Son &amp;activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;ff</source>
        <translation>Son &amp;désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer</source>
        <translation>&amp;Chronomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;n</source>
        <translation>Chronomètre &amp;activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;ff</source>
        <translation>Chronomètre &amp;désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;core</source>
        <translation>Sc&amp;ore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;n</source>
        <translation>Score &amp;activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;ff</source>
        <translation>Score &amp;désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Support...</source>
        <translation>&amp;Assistance...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch Application &amp;Language...</source>
        <translation>Changer la &amp;langue...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Classroom &amp;Screen</source>
        <translation>&amp;Écran de classe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Untimed Play</source>
        <translation>Jeu &amp;sans chronomètre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select a Topic to Learn or Quiz</source>
        <translation>Choisissez un thème à étudier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>&amp;Before and After...</source>
        <translation>&amp;Avant et après...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play a &amp;Section...</source>
        <translation>Jouer une &amp;section...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Export Results</source>
        <translation> Exporter les résultats</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The desktop could not open the help.

Open this file with a web browser:
%1</source>
        <translation>Le bureau n&apos;a pas pu ouvrir l&apos;aide.

Ouvrez ce fichier avec un navigateur web&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <location filename="../progress/frmPractice.cpp" line="+27"/>
        <source>Click these in their order</source>
        <translation>Cliquez-les dans leur ordre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>in %n days</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nothing you confused in a quiz is waiting to be practised.</source>
        <translation>Rien de ce que vous avez confondu dans un quiz n&apos;attend d&apos;être travaillé.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All %n learned.</source>
        <translation>
            <numerusform>%n apprise.</numerusform>
            <numerusform>Les %n sont apprises.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None learned yet</source>
        <translation>Rien d&apos;acquis pour l&apos;instant</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n learned</source>
        <translation>
            <numerusform>%n apprise</numerusform>
            <numerusform>%n apprises</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; next practice due %2.</source>
        <translation>%1&#xa0;; prochain exercice prévu %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Practise</source>
        <translation> S&apos;exercer</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Round %1 of %2</source>
        <translation>Série %1 sur %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Round %1 of %2 over the list</source>
        <translation>Manche %1 sur %2 de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing is due: extra round %1 of %2 over the list</source>
        <translation>Rien à revoir&#xa0;: manche en plus %1 sur %2 de la liste</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 comes next</source>
        <translation>%1 vient ensuite</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>This topic has no items to practise.</source>
        <translation>Ce thème n&apos;a aucun élément à travailler.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %n pair(s) right first time. </source>
        <translation>
            <numerusform>%1 sur %n paire juste du premier coup. </numerusform>
            <numerusform>%1 sur %n paires justes du premier coup. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n stretch(es) of the list right first time. </source>
        <translation>
            <numerusform>%1 sur %n passage de la liste juste du premier coup. </numerusform>
            <numerusform>%1 sur %n passages de la liste justes du premier coup. </numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice done</source>
        <translation>Exercice terminé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read (%1), so this is the list itself.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu (%1)&#xa0;: voici donc la liste elle-même.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n round(s) were not recorded: %1.</source>
        <translation>
            <numerusform>%n manche n’a pas été enregistrée&#xa0;: %1.</numerusform>
            <numerusform>%n manches n’ont pas été enregistrées&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <location filename="../progress/frmProgress.cpp" line="+43"/>
        <source> Progress</source>
        <translation> Progression</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Save the history as CSV</source>
        <translation> Enregistrer l&apos;historique en CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> history.csv</source>
        <translation> historique.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Topics</source>
        <translation>&amp;Thèmes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic</source>
        <translation>Thème</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quizzes</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last score</source>
        <translation>Dernier score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy, last ten</source>
        <translation>Précision, 10 derniers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To practise</source>
        <translation>À travailler</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Most often confused lately</source>
        <translation>Confusions récentes les plus fréquentes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Forget the best score</source>
        <translation>&amp;Oublier le meilleur score</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Practise...</source>
        <translation>&amp;S&apos;exercer...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Enregistrer en CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the history</source>
        <translation>&amp;Vider l&apos;historique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>Forget the best score of %1, %2?</source>
        <translation>Oublier le meilleur score de %1, %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next finished quiz of this topic becomes its best score. The history of your quizzes stays.</source>
        <translation>Le prochain quiz terminé de ce thème deviendra son meilleur score. L&apos;historique de vos quiz est conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forget</source>
        <translation>&amp;Oublier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best score of %1 could not be forgotten: %2.</source>
        <translation>Le meilleur score de %1 n&apos;a pas pu être oublié&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear the history of %1?</source>
        <translation>Vider l&apos;historique de %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the history?</source>
        <translation>Vider l&apos;historique&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every finished quiz, every wrong click and all practice is forgotten. The best scores are kept.</source>
        <translation>Tous les quiz terminés, tous les clics erronés et tous les exercices seront oubliés. Les meilleurs scores sont conservés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be cleared: %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être vidé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The history file was damaged, and nothing was saved. It is kept as %1.</source>
        <translation>Le fichier d&apos;historique était endommagé, et rien n&apos;a été enregistré. Il est conservé sous le nom %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history could not be read: %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be saved as %1: %2.</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1 as %2.</source>
        <translation>Enregistré&#xa0;: %1 dans %2.</translation>
    </message>
</context>
<context>
    <name>frmScore</name>
    <message>
        <location filename="../results/frmScore.cpp" line="+47"/>
        <source> Your Results</source>
        <translation> Vos résultats</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Your Accuracy was %1%</source>
        <translation>Votre précision&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untimed play: no clock ran</source>
        <translation>Sans chronomètre&#xa0;: aucun temps pris</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Your Time was %n seconds</source>
        <translation>
            <numerusform>Votre temps&#xa0;: %n seconde</numerusform>
            <numerusform>Votre temps&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Time option is turned off</source>
        <translation>Le chronomètre est désactivé</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Your Score was %n points</source>
        <translation>
            <numerusform>Votre score&#xa0;: %n point</numerusform>
            <numerusform>Votre score&#xa0;: %n points</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Score option is turned off</source>
        <translation>Le score est désactivé</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Untimed: a right click scores %n points, a wrong one takes %n away. No best score is kept.</source>
        <translation>
            <numerusform>Sans chrono&#xa0;: un bon clic rapporte %n point, un mauvais en retire %n. Aucun meilleur score n’est gardé.</numerusform>
            <numerusform>Sans chrono&#xa0;: un bon clic rapporte %n points, un mauvais en retire %n. Aucun meilleur score n’est gardé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source> %1 - High Score is %n points</source>
        <translation>
            <numerusform> %1 - Record&#xa0;: %n point</numerusform>
            <numerusform> %1 - Record&#xa0;: %n points</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>New High Score</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This score could not be saved: %1.</source>
        <translation>Ce score n&apos;a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file held text this program could not read; the old file is kept as %1.</source>
        <translation>Le fichier de réglages contenait un texte que ce programme n’a pas pu lire&#xa0;; l’ancien fichier est gardé sous %1.</translation>
    </message>
</context>
<context>
    <name>frmSections</name>
    <message>
        <location filename="../drill/frmSections.cpp" line="+24"/>
        <source>&amp;Topic or list:</source>
        <translation>&amp;Thème ou liste :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Section:</source>
        <translation>&amp;Section :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;From item:</source>
        <translation>&amp;De l&apos;élément :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;o item:</source>
        <translation>J&amp;usqu&apos;à l&apos;élément :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>&amp;Avant et après</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (items %2 to %3)</source>
        <translation>%1 (éléments %2 à %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items from ... to ...</source>
        <translation>Éléments de ... à ...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/frmSplash.cpp" line="+31"/>
        <source>An open Bible on a desk</source>
        <translation>Une Bible ouverte sur un bureau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Man does not live on bread alone, but on every word that comes from the mouth of God - Matt 4:4</source>
        <translation>L&apos;homme ne vivra pas de pain seulement, mais de toute parole qui sort de la bouche de Dieu - Mt 4:4</translation>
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
        <translation> Assistance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>For technical support, to provide comments or suggestions, or to report defects please send e-mail to the following address:</source>
        <translation>Pour une aide technique, une remarque, une idée ou un défaut, écrivez à cette adresse&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit the %1 home page for news and the latest upgrades:</source>
        <translation>Visitez le site de %1 pour les nouveautés et les dernières mises à jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Home Page</source>
        <translation>Site de %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes an e-mail to technical support</source>
        <translation>Écrit un e-mail à l&apos;assistance technique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the home page</source>
        <translation>Ouvre le site web</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The desktop could not open the %1 home page.

Visit it with a web browser at:
%2</source>
        <translation>Le bureau n&apos;a pas pu ouvrir le site de %1.

Visitez-le avec un navigateur web à l&apos;adresse&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop could not start an e-mail.

Write to:
%1
with the subject &quot;%2&quot;.</source>
        <translation>Le bureau n&apos;a pas pu démarrer un e-mail.

Écrivez à&#xa0;:
%1
avec l&apos;objet «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>frmWhoIsLearning</name>
    <message>
        <location filename="../learners/frmWhoIsLearning.cpp" line="+19"/>
        <source> Who is learning?</source>
        <translation> Qui apprend ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Who is learning?</source>
        <translation>&amp;Qui apprend ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (last)</source>
        <translation>%1 (la dernière fois)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (now)</source>
        <translation>%1 (en cours)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The list of learners could not be read; the first learner learns meanwhile.</source>
        <translation>La liste des élèves n&apos;a pas pu être lue ; en attendant, c&apos;est le premier élève qui apprend.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Certaines entrées de la liste des élèves n&apos;ont pas pu être lues. Elles sont conservées telles quelles.</translation>
    </message>
</context>
<context>
    <name>frmWorksheet</name>
    <message>
        <location filename="../worksheets/frmWorksheet.cpp" line="+33"/>
        <source> Print Worksheet</source>
        <translation> Imprimer une fiche d&apos;exercices</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Thème&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheets</source>
        <translation>&amp;Fiches d&apos;exercices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer &amp;keys</source>
        <translation>&amp;Corrigés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cards to cut out and lay in order</source>
        <translation>Cartes à &amp;découper et à ranger dans l&apos;ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each with its answer key &amp;after it</source>
        <translation>Chacune suivie de son co&amp;rrigé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>C&amp;opies:</source>
        <translation>&amp;Exemplaires&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sheet &amp;number:</source>
        <translation>&amp;Numéro de la première fiche&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each copy has its own shuffle and the next number. A sheet&apos;s number prints its answer key again.</source>
        <translation>Chaque exemplaire a son propre mélange et le numéro suivant. Le numéro d&apos;une fiche permet d&apos;en réimprimer le corrigé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pape&amp;r:</source>
        <translation>Pa&amp;pier&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pre&amp;view...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Enre&amp;gistrer en PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+125"/>
        <source> Print Preview</source>
        <translation> Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Print</source>
        <translation> Imprimer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The worksheet could not be printed to %1: %2.</source>
        <translation>La fiche n&apos;a pas pu être imprimée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be printed: the printer did not take it.</source>
        <translation>La fiche n&apos;a pas pu être imprimée&#xa0;: l&apos;imprimante ne l&apos;a pas acceptée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sent to %1.</source>
        <translation>Envoyée à %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed to %1.</source>
        <translation>Imprimée dans %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save the worksheet as PDF</source>
        <translation>Enregistrer la fiche en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worksheet %1.pdf</source>
        <translation>Fiche %1.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be saved as %1: %2.</source>
        <translation>La fiche n&apos;a pas pu être enregistrée sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Enregistrée sous %1.</translation>
    </message>
</context>
</TS>
