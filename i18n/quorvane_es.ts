<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <location filename="../play/Play.cpp" line="+61"/>
        <source>This quiz was not kept, nor its score: this learner was removed on this computer while the quiz was played.</source>
        <translation>No se guardó esta prueba ni su puntuación: este alumno se quitó en este ordenador mientras se jugaba la prueba.</translation>
    </message>
    <message>
        <location filename="../quiz/Game.cpp" line="+69"/>
        <location filename="../quiz/Board.cpp" line="+110"/>
        <source>Quiz</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <location filename="../quiz/Board.cpp" line="-1"/>
        <location line="+137"/>
        <source>Learn</source>
        <translation>Estudiar</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+31"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Untimed</source>
        <translation>Sin reloj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Right: %1. Quiz finished, all %2 found in %3 tries.</source>
        <translation>Correcto: %1. Prueba terminada, los %2 encontrados en %3 intentos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right: %1. %2 of %3 found.</source>
        <translation>Correcto: %1. %2 de %3 encontrados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong: %1 is not next. %2 right out of %3 tries.</source>
        <translation>Incorrecto: %1 no es el siguiente. %2 correctos de %3 intentos.</translation>
    </message>
    <message>
        <location filename="../quiz/BoardLayout.cpp" line="+29"/>
        <source>Old Testament Bible Books</source>
        <translation>Libros bíblicos del Antiguo Testamento</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New Testament Bible Books</source>
        <translation>Libros bíblicos del Nuevo Testamento</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../quiz/Catalogue.h" line="+33"/>
        <source>Order is Left to Right, Top to Bottom</source>
        <translation>El orden es de izquierda a derecha y de arriba abajo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select the Books in their Correct Order</source>
        <translation>Selecciona los libros en su orden correcto</translation>
    </message>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="+162"/>
        <source>Select the Events in Chronological Order</source>
        <translation>Selecciona los sucesos en orden cronológico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the People in Chronological Order</source>
        <translation>Selecciona los personajes en orden cronológico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Libros del A. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Books</source>
        <translation>Libros del A. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the Old Testament</source>
        <translation>Libros del Antiguo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Sucesos del A. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Events</source>
        <translation>Sucesos del A. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the Old Testament</source>
        <translation>Sucesos del Antiguo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT People</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Personajes del A. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament People</source>
        <translation>Personajes del A. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People of the Old Testament</source>
        <translation>Personajes del Antiguo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Libros del N. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Books</source>
        <translation>Libros del N. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the New Testament</source>
        <translation>Libros del Nuevo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Sucesos del N. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Events</source>
        <translation>Sucesos del N. T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the New Testament</source>
        <translation>Sucesos del Nuevo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Christ Life</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Vida de Cristo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Life of Christ Events</source>
        <translation>Vida de Cristo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events in the Life of Christ</source>
        <translation>Sucesos de la vida de Cristo</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>List no longer kept (%1)</source>
        <translation>Lista que ya no se guarda (%1)</translation>
    </message>
</context>
<context>
    <name>ChristLife</name>
    <message>
        <location line="-140"/>
        <source>Born Bethleham</source>
        <translation>Nace en Belén</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baptism by John</source>
        <translation>Bautizado por Juan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Temptation</source>
        <translation>La tentación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cana Miracle</source>
        <translation>Milagro en Caná</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicodemus Talk</source>
        <translation>Con Nicodemo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Disciples</source>
        <translation>Llama a discípulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sermon on Mount</source>
        <translation>Sermón del monte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feeding 5,000</source>
        <translation>Alimenta a 5000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk on Water</source>
        <translation>Anda sobre el mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfiguration</source>
        <translation>Transfiguración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heals Demoniac</source>
        <translation>Sana endemoniado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predicted Death</source>
        <translation>Anuncia su muerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Man Born Blind</source>
        <translation>Sana a un ciego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good Shepherd</source>
        <translation>El buen pastor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lord&apos;s Prayer</source>
        <translation>Padrenuestro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raised Lazarus</source>
        <translation>Resucita a Lázaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Ruler</source>
        <translation>El joven rico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triumphal Entry</source>
        <translation>Entrada triunfal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanse Temple</source>
        <translation>Purifica el templo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The 7 Woes</source>
        <translation>Los 7 ayes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Supper</source>
        <translation>La última cena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrayal/Arrest</source>
        <translation>Traición y arresto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial Caiaphas</source>
        <translation>Ante Caifás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial w/ Pilate</source>
        <translation>Ante Pilato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crucifixion</source>
        <translation>Crucifixión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Resurrección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Ascensión</translation>
    </message>
</context>
<context>
    <name>ClassroomScreen</name>
    <message>
        <location filename="../classroom/ClassroomScreen.cpp" line="+159"/>
        <source>A quiz is running. Stop it and leave the classroom screen?</source>
        <translation>Hay una prueba en curso. ¿Detenerla y salir de la pantalla de clase?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation> Exportar resultados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Export the results of %1</source>
        <translation> Exportar los resultados de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files (*.%1)</source>
        <translation>Archivos de resultados (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>The results of %1 could not be saved: %2.</source>
        <translation>No se pudieron guardar los resultados de %1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The results of %1 could not be saved as %2: %3.</source>
        <translation>No se pudieron guardar los resultados de %1 como %2: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The results of %1 were saved as %2. Take this file to the teacher&apos;s computer, where Class Progress imports it.</source>
        <translation>Los resultados de %1 se guardaron como %2. Lleve este archivo al equipo del profesor, donde Progreso de la clase lo importa.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../history/History.cpp" line="+260"/>
        <source>the history file</source>
        <translation>el archivo del historial</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message numerus="yes">
        <location filename="../history/HistoryText.cpp" line="+15"/>
        <source>%1 came next; you clicked %2 — %n time(s)</source>
        <translation>
            <numerusform>Tocaba %1; elegiste %2 — %n vez</numerusform>
            <numerusform>Tocaba %1; elegiste %2 — %n veces</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an unknown day</source>
        <translation>un día desconocido</translation>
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
        <translation>«%1»</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>This is not a plain file: it is a folder, a pipe or a device.</source>
        <translation>No es un archivo normal: es una carpeta, una tubería o un dispositivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than %1 KB, far more than any list needs.</source>
        <translation>El archivo ocupa más de %1 KB, mucho más de lo que necesita una lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text is not UTF-8. Save the file as UTF-8 in your editor.</source>
        <translation>El texto no está en UTF-8. Guarda el archivo como UTF-8 en tu editor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a Quorvane list: its first line must be &quot;%1&quot;.</source>
        <translation>No es una lista de Quorvane: su primera línea debe ser «%1».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list is written in version %1 of the list format, which this Quorvane does not read.</source>
        <translation>La lista está escrita en la versión %1 del formato de listas, que este Quorvane no sabe leer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second line must hold the title, as &quot;Title: The Ten Plagues&quot;.</source>
        <translation>La segunda línea debe contener el título, así: «Title: Las diez plagas».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The third line must hold the instruction, as &quot;Instruction: Click the plagues in order.&quot; (the text may be left empty).</source>
        <translation>La tercera línea debe contener la indicación, así: «Instruction: Haz clic en las plagas por orden.» (el texto puede quedar vacío).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fourth line must hold the points per item, as &quot;Points: 10&quot;.</source>
        <translation>La cuarta línea debe contener los puntos por elemento, así: «Points: 10».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The points per item must be a whole number from %1 to %2.</source>
        <translation>Los puntos por elemento deben ser un número entero del %1 al %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title is empty.</source>
        <translation>El título está vacío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The title is longer than %1 characters.</source>
        <translation>El título tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instruction is longer than %1 characters.</source>
        <translation>La indicación tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds a control character, such as a tab inside the text.</source>
        <translation>Contiene un carácter de control, como un tabulador dentro del texto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A list needs at least %1 items; this one has %2.</source>
        <translation>Una lista necesita al menos %1 elementos; esta tiene %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A list holds at most %1 items.</source>
        <translation>Una lista tiene como máximo %1 elementos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item %1 is longer than %2 characters.</source>
        <translation>El elemento %1 tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The item %1 starts with #, which marks a comment in a list file.</source>
        <translation>El elemento %1 empieza por #, que en un archivo de lista marca un comentario.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An item is empty.</source>
        <translation>Hay un elemento vacío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An item shows nothing: it holds only blanks or invisible characters.</source>
        <translation>Un elemento no muestra nada: solo contiene espacios o caracteres invisibles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines %1 and %2 hold the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Las líneas %1 y %2 tienen el mismo elemento: %3 y %4 solo se distinguen por mayúsculas y minúsculas o por lo que no se ve.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items %1 and %2 are the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Los elementos %1 y %2 son el mismo elemento: %3 y %4 solo se distinguen por mayúsculas y minúsculas o por lo que no se ve.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in the list twice.</source>
        <translation>%1 está dos veces en la lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item %1: %2</source>
        <translation>Elemento %1: %2</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <location filename="../lists/ListStore.cpp" line="+496"/>
        <source>Quorvane keeps at most %1 lists of your own, and %1 are kept already. Remove a list you no longer need to make room.</source>
        <translation>Quorvane guarda como máximo %1 listas propias, y ya hay %1 guardadas. Quite una lista que ya no necesite para hacer sitio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be kept.</source>
        <translation>No se pudo guardar la lista.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be kept: %1.</source>
        <translation>No se pudo guardar la lista: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list file</source>
        <translation>el archivo de la lista</translation>
    </message>
</context>
<context>
    <name>NtBooks</name>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="-120"/>
        <source>Matthew</source>
        <translation>Mateo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark</source>
        <translation>Marcos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luke</source>
        <translation>Lucas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>John</source>
        <translation>Juan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acts</source>
        <translation>Hechos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romans</source>
        <translation>Romanos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Corinthians</source>
        <translation>1 Corintios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Corinthians</source>
        <translation>2 Corintios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galations</source>
        <translation>Gálatas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ephesians</source>
        <translation>Efesios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippians</source>
        <translation>Filipenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colossians</source>
        <translation>Colosenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Thessalonians</source>
        <translation>1 Tesalonicenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Thessalonians</source>
        <translation>2 Tesalonicenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Timothy</source>
        <translation>1 Timoteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Timothy</source>
        <translation>2 Timoteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titus</source>
        <translation>Tito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philemon</source>
        <translation>Filemón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrews</source>
        <translation>Hebreos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James</source>
        <translation>Santiago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Peter</source>
        <translation>1 Pedro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Peter</source>
        <translation>2 Pedro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 John</source>
        <translation>1 Juan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 John</source>
        <translation>2 Juan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 John</source>
        <translation>3 Juan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jude</source>
        <translation>Judas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revelation</source>
        <translation>Apocalipsis</translation>
    </message>
</context>
<context>
    <name>NtEvents</name>
    <message>
        <location line="+21"/>
        <source>Jn Baptist Born</source>
        <translation>Nace Juan Bautista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Born</source>
        <translation>Nace Jesús</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Crucified</source>
        <translation>Jesús crucificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Resurrección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Ascensión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pentecost</source>
        <translation>Pentecostés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter/John Heal</source>
        <translation>Pedro/Juan sanan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ananias Deceit</source>
        <translation>Engaño de Ananías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven Deacons</source>
        <translation>Siete diáconos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Killed</source>
        <translation>Muerte de Esteban</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phil/Ethiopian</source>
        <translation>Felipe y el etíope</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saul Converts</source>
        <translation>Saulo se convierte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cornelius</source>
        <translation>Cornelio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antioch Church</source>
        <translation>Iglesia antioqueña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Prison</source>
        <translation>Pedro en la cárcel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 1 Journey</source>
        <translation>1.er viaje de Pablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Council</source>
        <translation>Concilio de Jerus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 2 Journey</source>
        <translation>2.º viaje de Pablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lydia Converts</source>
        <translation>Lidia se convierte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jailer Converts</source>
        <translation>El carcelero cree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 3 Journey</source>
        <translation>3.er viaje de Pablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul in Ephesus</source>
        <translation>Pablo en Éfeso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul B4 Agrippa</source>
        <translation>Pablo ante Agripa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul Shipwreck</source>
        <translation>Naufragio de Pablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul at Rome</source>
        <translation>Pablo en Roma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nero Persecutes</source>
        <translation>Nerón persigue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jerusalem Falls</source>
        <translation>Cae Jerusalén</translation>
    </message>
</context>
<context>
    <name>OtBooks</name>
    <message>
        <location line="-96"/>
        <source>Genesis</source>
        <translation>Génesis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exodus</source>
        <translation>Éxodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leviticus</source>
        <translation>Levítico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteronomy</source>
        <translation>Deuteronomio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Joshua</source>
        <translation>Josué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judges</source>
        <translation>Jueces</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Rut</translation>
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
        <translation>1 Reyes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Kings</source>
        <translation>2 Reyes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Chronicles</source>
        <translation>1 Crónicas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Chronicles</source>
        <translation>2 Crónicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ezra</source>
        <translation>Esdras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nehemiah</source>
        <translation>Nehemías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esther</source>
        <translation>Ester</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Job</source>
        <translation>Job</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Psalms</source>
        <translation>Salmos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proverbs</source>
        <translation>Proverbios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecclesiastes</source>
        <translation>Eclesiastés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song of Songs</source>
        <translation>Cantares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Isaías</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jeremiah</source>
        <translation>Jeremías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamentations</source>
        <translation>Lamentaciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ezekiel</source>
        <translation>Ezequiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daniel</source>
        <translation>Daniel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hosea</source>
        <translation>Oseas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joel</source>
        <translation>Joel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amos</source>
        <translation>Amós</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obadiah</source>
        <translation>Abdías</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micah</source>
        <translation>Miqueas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nahum</source>
        <translation>Nahúm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Habakkuk</source>
        <translation>Habacuc</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zephaniah</source>
        <translation>Sofonías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haggai</source>
        <translation>Hageo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zechariah</source>
        <translation>Zacarías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malachi</source>
        <translation>Malaquías</translation>
    </message>
</context>
<context>
    <name>OtEvents</name>
    <message>
        <location line="+34"/>
        <source>Creation</source>
        <translation>La creación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Fall</source>
        <translation>La caída</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flood</source>
        <translation>El diluvio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tower of Babel</source>
        <translation>Torre de Babel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sodom Destroy</source>
        <translation>Sodoma destruida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Isacc Offered</source>
        <translation>Isaac ofrecido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joseph Sold</source>
        <translation>José vendido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hebrew Slaves</source>
        <translation>Hebreos esclavos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Passover</source>
        <translation>La Pascua</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Exodus</source>
        <translation>El éxodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Commands</source>
        <translation>10 mandamientos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tabernacle</source>
        <translation>El tabernáculo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 Spies</source>
        <translation>12 espías</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bronze Serpent</source>
        <translation>Serp. de bronce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jericho Walls</source>
        <translation>Muros de Jericó</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Samson/Deliah</source>
        <translation>Sansón y Dalila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>David/Goliath</source>
        <translation>David y Goliat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bathsheba</source>
        <translation>Betsabé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temple Built</source>
        <translation>Templo edificado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah Taken</source>
        <translation>Elías arrebatado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jonah/Whale</source>
        <translation>Jonás y el pez</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Israel Captive</source>
        <translation>Israel cautivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judah Falls</source>
        <translation>Cae Judá</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fiery Furnace</source>
        <translation>Horno de fuego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lions Den</source>
        <translation>Foso de leones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>People Return</source>
        <translation>Vuelta del exilio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build Walls</source>
        <translation>Muros reedificados</translation>
    </message>
</context>
<context>
    <name>OtPeople</name>
    <message>
        <location line="+34"/>
        <source>Adam</source>
        <translation>Adán</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cain</source>
        <translation>Caín</translation>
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
        <translation>José</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moses</source>
        <translation>Moisés</translation>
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
        <translation>Gedeón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Rut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samson</source>
        <translation>Sansón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Samuel</source>
        <translation>Samuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saul</source>
        <translation>Saúl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>David</source>
        <translation>David</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solomon</source>
        <translation>Salomón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah</source>
        <translation>Elías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elisha</source>
        <translation>Eliseo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Isaías</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Josiah</source>
        <translation>Josías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jeremiah</source>
        <translation>Jeremías</translation>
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
        <translation>Esdras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nehemiah</source>
        <translation>Nehemías</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../base/Outcome.cpp" line="+15"/>
        <source>%1 or its folder is read-only</source>
        <translation>%1 o su carpeta es de solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another copy of %1 was busy with %2</source>
        <translation>otra copia de %1 estaba usando %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something that is not a file is in the place of %1</source>
        <translation>en el lugar de %1 hay algo que no es un archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 changed in the meantime</source>
        <translation>%1 cambió mientras tanto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large</source>
        <translation>%1 es demasiado grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a newer version of %1 wrote %2</source>
        <translation>una versión más reciente de %1 escribió %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a part of %1 that %2 needs is not installed</source>
        <translation>no está instalada una parte de %1 que %2 necesita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this learner was removed on this computer</source>
        <translation>este alumno se quitó en este ordenador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system refused to write %1</source>
        <translation>el sistema se negó a escribir %1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <location filename="../history/Practice.cpp" line="+74"/>
        <source>learned</source>
        <translation>aprendido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due today</source>
        <translation>toca hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due tomorrow</source>
        <translation>toca mañana</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>due in %n days</source>
        <translation>
            <numerusform>toca en %n día</numerusform>
            <numerusform>toca en %n días</numerusform>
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
            <numerusform>%n prueba</numerusform>
            <numerusform>%n pruebas</numerusform>
        </translation>
    </message>
    <message>
        <location line="-83"/>
        <source>none kept</source>
        <translation>ninguna guardada</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+12"/>
        <source>none yet</source>
        <translation>ninguna aún</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% (%2 so far)</source>
        <translation>%1&#xa0;% (%2 hasta ahora)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wrong clicks in the last %1.</source>
        <translation>Ningún clic erróneo en las pruebas recientes (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet.</source>
        <translation>Ninguna todavía.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No quizzes yet.</source>
        <translation>Aún no hay pruebas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One quiz, on %1: %2.</source>
        <translation>Una prueba, el %1: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>the last %1 of %n quiz(zes)</source>
        <translation>
            <numerusform>las últimas %1 de %n prueba</numerusform>
            <numerusform>las últimas %1 de %n pruebas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score over %1, from %2 to %3: first %4, last %5, lowest %6, highest %7.</source>
        <translation>Puntuación en %1, del %2 al %3: primera %4, última %5, mínima %6, máxima %7.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read.</source>
        <translation>No se pudo leer el historial.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No quizzes are kept yet.

Choose a topic in the main window, click Quiz and find every item in order. Each finished quiz is kept here, with the items you confused; Practise... then drills them in short rounds, and walks a topic&apos;s list until then.</source>
        <translation>Aún no hay pruebas guardadas.

Elige un tema en la ventana principal, haz clic en Prueba y encuentra cada elemento en orden. Cada prueba terminada se guarda aquí, con los elementos que confundiste; Practicar... los repasa luego en rondas cortas y, hasta entonces, recorre la lista de un tema.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No finished quiz of this topic yet. Practise... walks its list.</source>
        <translation>Aún no hay ninguna prueba terminada de este tema. Practicar... recorre su lista.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history file was damaged. It is kept as %1, and a new history starts with the next quiz.</source>
        <translation>El archivo del historial estaba dañado. Se conserva como %1 y con la próxima prueba empieza un historial nuevo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The history could not be read: %1.</source>
        <translation>No se pudo leer el historial: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <location filename="../classfiles/ResultsFile.cpp" line="+480"/>
        <source>It is not a plain file: it is a link, a folder, a pipe or a device.</source>
        <translation>No es un archivo normal: es un enlace, una carpeta, una tubería o un dispositivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It could not be read.</source>
        <translation>No se pudo leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB, far more than any learner&apos;s results need.</source>
        <translation>Ocupa más de %1 MB, mucho más de lo que necesitan los resultados de un alumno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a results file of this program.</source>
        <translation>No es un archivo de resultados de este programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written by a newer version of the program.</source>
        <translation>Lo escribió una versión más reciente del programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It ends before its last line: it was cut short.</source>
        <translation>Termina antes de su última línea: quedó cortado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It says it was written later than today, which cannot be.</source>
        <translation>Dice que se escribió después de hoy, lo cual no puede ser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written on this computer, whose learners are shown as they are.</source>
        <translation>Se escribió en este equipo, cuyos alumnos se muestran tal como están.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text is not UTF-8.</source>
        <translation>el texto no está en UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this line does not belong there.</source>
        <translation>esta línea no corresponde ahí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a value is out of its bounds or of the wrong shape.</source>
        <translation>un valor está fuera de sus límites o no tiene la forma correcta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a topic or a confusion is named a second time.</source>
        <translation>un tema o una confusión aparece por segunda vez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <location filename="../quiz/Rules.cpp" line="+60"/>
        <source>%n Right</source>
        <comment>the right clicks so far</comment>
        <translation>
            <numerusform>%n acierto</numerusform>
            <numerusform>%n aciertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 out of %n Tries</source>
        <comment>%1 is the right clicks so far</comment>
        <translation>
            <numerusform>%1, %n intento</numerusform>
            <numerusform>%1, %n intentos</numerusform>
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
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <location filename="../progress/ScoreChart.cpp" line="+93"/>
        <source>Score over time</source>
        <translation>Puntuación a lo largo del tiempo</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <location filename="../quiz/Sections.cpp" line="+24"/>
        <source>Law</source>
        <translation>Ley</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Poetry</source>
        <translation>Poesía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Prophets</source>
        <translation>Profetas mayores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Prophets</source>
        <translation>Profetas menores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gospels</source>
        <translation>Evangelios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paul&apos;s letters</source>
        <translation>Cartas de Pablo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General letters</source>
        <translation>Cartas generales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prophecy</source>
        <translation>Profecía</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Items %1 to %2</source>
        <translation>Elementos %1 a %2</translation>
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
        <translation>el archivo de configuración</translation>
    </message>
</context>
<context>
    <name>SlotAccessible</name>
    <message>
        <location filename="../quiz/SlotAccessible.cpp" line="+33"/>
        <source>empty slot %1</source>
        <translation>casilla vacía %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../worksheets/Worksheet.cpp" line="+231"/>
        <source>On the line before each item, write its place in the right order: 1 for the first, %1 for the last.</source>
        <translation>En la línea delante de cada elemento, escribe su lugar en el orden correcto: 1 para el primero, %1 para el último.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Answer key: each item of the sheet with its place in the right order.</source>
        <translation>Hoja de respuestas: cada elemento de la hoja con su lugar en el orden correcto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut along the dashed lines, mix the cards and lay them in the right order.</source>
        <translation>Recorta por las líneas discontinuas, mezcla las tarjetas y colócalas en el orden correcto.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/frmAbout.cpp" line="+26"/>
        <source> About</source>
        <translation> Acerca de</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;To help you to learn the Word of God&quot;</source>
        <translation>&quot;Para ayudarte a aprender la Palabra de Dios&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Version %1 for Windows 95/98</source>
        <translation>Versión %1 para Windows 95/98</translation>
    </message>
</context>
<context>
    <name>frmChooseDrill</name>
    <message>
        <location filename="../drill/frmChooseDrill.cpp" line="+20"/>
        <source>&amp;Drill the neighbours of:</source>
        <translation>&amp;Elige qué repasar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before and After</source>
        <translation>Antes y después</translation>
    </message>
</context>
<context>
    <name>frmClassProgress</name>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="+47"/>
        <location filename="../progress/ClassGathering.cpp" line="+30"/>
        <source> Class Progress</source>
        <translation> Progreso de la clase</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quizzes</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last played</source>
        <translation>Última vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy, last ten</source>
        <translation>Precisión, últimas diez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To practise</source>
        <translation>Por practicar</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+313"/>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Learners</source>
        <translation>&amp;Alumnos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+215"/>
        <location line="+67"/>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+221"/>
        <location line="+61"/>
        <source>From</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="-256"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Results...</source>
        <translation>Importar &amp;resultados...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &amp;Folder...</source>
        <translation>Importar una &amp;carpeta...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>The history of %1 could not be read; it is left as it is.</source>
        <translation>No se pudo leer el historial de %1; se deja tal como está.</translation>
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
        <translation>Escrito</translation>
    </message>
    <message>
        <location line="+92"/>
        <source> Save the class progress as CSV</source>
        <translation> Guardar el progreso de la clase como CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> class progress.csv</source>
        <translation> progreso de la clase.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The class progress could not be saved as %1: %2.</source>
        <translation>No se pudo guardar el progreso de la clase como %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Print Class Progress</source>
        <translation> Imprimir el progreso de la clase</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+6"/>
        <source>the folder of gathered results</source>
        <translation>la carpeta de resultados reunidos</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Results files (*.%1)</source>
        <translation>Archivos de resultados (*.%1)</translation>
    </message>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="-84"/>
        <location filename="../progress/ClassGathering.cpp" line="+42"/>
        <source>this computer</source>
        <translation>este equipo</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+3"/>
        <source>a computer without a name</source>
        <translation>un equipo sin nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, written %2</source>
        <translation>%1, escrito el %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Some gathered copies no longer read and are left as they are: %1.</source>
        <translation>Algunas copias reunidas ya no se pueden leer y se dejan como están: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Import Results</source>
        <translation> Importar resultados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Import the Results in a Folder</source>
        <translation> Importar los resultados de una carpeta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No results files (*.%1) are in %2.</source>
        <translation>No hay archivos de resultados (*.%1) en %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was not imported. %2</source>
        <translation>%1 no se importó. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be kept: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files gathered: %1. Left out as no newer than the copy kept: %2.</source>
        <translation>Archivos reunidos: %1. Omitidos por no ser más recientes que la copia guardada: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Take %1 off Class Progress?</source>
        <translation>¿Quitar a %1 del progreso de la clase?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The copies of their results files (%1) are moved aside in the class folder, not deleted. Importing a file again brings it back.</source>
        <translation>Las copias de sus archivos de resultados (%1) se apartan en la carpeta de la clase, no se borran. Importar de nuevo un archivo lo trae de vuelta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be taken off: %2.</source>
        <translation>No se pudo quitar a %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was taken off Class Progress.</source>
        <translation>%1 se quitó del progreso de la clase.</translation>
    </message>
</context>
<context>
    <name>frmDrill</name>
    <message>
        <location filename="../drill/frmDrill.cpp" line="+128"/>
        <location line="+293"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time for each call:</source>
        <translation>Tiempo por pregunta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+189"/>
        <source>Untimed</source>
        <translation>Sin tiempo</translation>
    </message>
    <message numerus="yes">
        <location line="-188"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Before and After</source>
        <translation>Antes y después</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Start: an item is called, and you click the item before it, then the item after it.</source>
        <translation>Pulsa Empezar: se nombra un elemento y haces clic en el que va antes y luego en el que va después.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Stopped. Press Start for a new round.</source>
        <translation>Detenido. Pulsa Empezar para una nueva ronda.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Call %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+53"/>
        <location line="+101"/>
        <source>%n right</source>
        <translation>
            <numerusform>%n acierto</numerusform>
            <numerusform>%n aciertos</numerusform>
        </translation>
    </message>
    <message>
        <location line="-142"/>
        <source>%1 is the first: nothing comes before it. Click the item after it.</source>
        <translation>%1 es el primero: no hay nada antes. Haz clic en el que va después.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the last: nothing comes after it. Click the item before it.</source>
        <translation>%1 es el último: no hay nada después. Haz clic en el que va antes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the item before %1, then the item after it.</source>
        <translation>Haz clic en el que va antes de %1 y luego en el que va después.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now click the item after %1.</source>
        <translation>Ahora haz clic en el que va después de %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n second(s) left</source>
        <translation>
            <numerusform>Queda %n segundo</numerusform>
            <numerusform>Quedan %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1 comes %2, after it %3.</source>
        <translation>Antes de %1 va %2, y después %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After %1 comes %2.</source>
        <translation>Después de %1 va %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Before %1 comes %2.</source>
        <translation>Antes de %1 va %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time is up. %1</source>
        <translation>Se acabó el tiempo. %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so. %1</source>
        <translation>No es así. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+72"/>
        <source>Round over: %1 of %n pair(s) right.</source>
        <translation>
            <numerusform>Ronda terminada: %1 de %n par correcto.</numerusform>
            <numerusform>Ronda terminada: %1 de %n pares correctos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The round was not kept: %1</source>
        <translation>La ronda no se guardó: %1</translation>
    </message>
</context>
<context>
    <name>frmLanguage</name>
    <message>
        <location filename="../app/frmLanguage.cpp" line="+14"/>
        <source> Switch Application Language</source>
        <translation> Cambiar el idioma de la aplicación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language of Quorvane:</source>
        <translation>&amp;Idioma de Quorvane:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The language changes the next time Quorvane starts.</source>
        <translation>El idioma cambia la próxima vez que se inicie Quorvane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The choice could not be kept: the settings file refused it. The language stays as it is.</source>
        <translation>No se pudo guardar la elección: el archivo de configuración la rechazó. El idioma sigue como está.</translation>
    </message>
</context>
<context>
    <name>frmLearners</name>
    <message>
        <location filename="../learners/frmLearners.cpp" line="+22"/>
        <source>the list of learners</source>
        <translation>la lista de alumnos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Learners</source>
        <translation> Alumnos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Learners on this computer:</source>
        <translation>A&amp;lumnos en este equipo:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Results...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The list of learners could not be read, so it cannot be changed now. Nothing in it is lost.</source>
        <translation>No se pudo leer la lista de alumnos, así que ahora no se puede cambiar. No se pierde nada de ella.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Algunas entradas de la lista de alumnos no se pudieron leer. Se conservan tal como están.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the learner&apos;s name first.</source>
        <translation>Escribe primero el nombre del alumno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may be at most %1 characters long.</source>
        <translation>Un nombre puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may not hold line breaks, tabs or other control characters.</source>
        <translation>Un nombre no puede contener saltos de línea, tabulaciones ni otros caracteres de control.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is already a learner named %1.</source>
        <translation>Ya hay un alumno llamado %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list is full: it holds %1 learners.</source>
        <translation>La lista está llena: tiene %1 alumnos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list of learners was changed by another copy of Quorvane meanwhile; it is shown as it is now.</source>
        <translation>Otra copia de Quorvane cambió la lista de alumnos mientras tanto; se muestra tal como está ahora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list of learners could not be saved: %1.</source>
        <translation>No se pudo guardar la lista de alumnos: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was added.</source>
        <translation>Se añadió a %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is now called %2.</source>
        <translation>%1 ahora se llama %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is the first learner, whose files hold the computer&apos;s options too: the first learner can be renamed, not removed.</source>
        <translation>%1 es el primer alumno, cuyos archivos guardan también las opciones del equipo: al primer alumno se le puede cambiar el nombre, pero no quitarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is learning now. Change the learner first (File &gt; Change Learner...).</source>
        <translation>%1 está aprendiendo ahora. Cambia antes de alumno (Archivo &gt; Cambiar de alumno...).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove %1 from the learners?</source>
        <translation>¿Quitar a %1 de los alumnos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their best scores, their history of quizzes and their practice are moved aside into folders named with today&apos;s date, not deleted. Quorvane no longer shows them.</source>
        <translation>Sus mejores puntuaciones, su historial de pruebas y su práctica se apartan en carpetas con la fecha de hoy en el nombre; no se borran. Quorvane deja de mostrarlos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was removed. They had kept nothing yet.</source>
        <translation>Se quitó a %1. Todavía no había guardado nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was removed. Their best scores, history and practice are kept, set aside with today&apos;s date.</source>
        <translation>Se quitó a %1. Sus mejores puntuaciones, su historial y su práctica se conservan, apartados con la fecha de hoy.</translation>
    </message>
</context>
<context>
    <name>frmListEdit</name>
    <message>
        <location filename="../listwindows/frmListEdit.cpp" line="+49"/>
        <source> Edit a Copy</source>
        <translation> Editar una copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> New List</source>
        <translation> Nueva lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Edit a List</source>
        <translation> Editar una lista</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I&amp;nstruction:</source>
        <translation>I&amp;ndicación:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;oints per item:</source>
        <translation>P&amp;untos por elemento:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Items:</source>
        <translation>&amp;Elementos:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It&amp;em:</source>
        <translation>Ele&amp;mento:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item on its slot</source>
        <translation>El elemento en su casilla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Lines</source>
        <translation>&amp;Pegar líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds each line of the text copied to the clipboard as an item</source>
        <translation>Añade cada línea del texto copiado al portapapeles como un elemento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shows nothing</source>
        <translation>no muestra nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>starts with #</source>
        <translation>empieza por #</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>longer than %1 characters</source>
        <translation>más de %1 caracteres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too wide for its slot</source>
        <translation>demasiado ancho para su casilla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>repeats item %1</source>
        <translation>repite el elemento %1</translation>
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
            <numerusform>%n elemento; una lista tiene de %1 a %2.</numerusform>
            <numerusform>%n elementos; una lista tiene de %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s). %1</source>
        <translation>
            <numerusform>%n elemento. %1</numerusform>
            <numerusform>%n elementos. %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Item %1: “%2” is too wide for its slot; shorten it.</source>
        <translation>Elemento %1: «%2» es demasiado ancho para su casilla; acórtalo.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source> Paste Lines</source>
        <translation> Pegar líneas</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>A list holds at most %1 items: %n line(s) were not added.</source>
        <translation>
            <numerusform>Una lista tiene como máximo %1 elementos: no se añadió %n línea.</numerusform>
            <numerusform>Una lista tiene como máximo %1 elementos: no se añadieron %n líneas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source> Save the List</source>
        <translation> Guardar la lista</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The list cannot be saved yet.

%1</source>
        <translation>Todavía no se puede guardar la lista.

%1</translation>
    </message>
</context>
<context>
    <name>frmLists</name>
    <message>
        <location filename="../listwindows/frmLists.cpp" line="+32"/>
        <source>Quorvane lists (*.%1);;All files (*)</source>
        <translation>Listas de Quorvane (*.%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Lists of Your Own</source>
        <translation> Listas propias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Lists:</source>
        <translation>&amp;Listas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kept as</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>Antes y &amp;después</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New...</source>
        <translation>&amp;Nueva...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>&amp;Copy to My Lists</source>
        <translation>Copiar a &amp;mis listas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prin&amp;t...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yours</source>
        <translation>Propia</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit a Copy...</source>
        <translation>Editar una &amp;copia...</translation>
    </message>
    <message>
        <location line="+46"/>
        <source> Copy to My Lists</source>
        <translation> Copiar a mis listas</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source> Remove a List</source>
        <translation> Quitar una lista</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Remove the list “%1”?</source>
        <translation>¿Quitar la lista «%1»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its file is set aside in the lists folder, not deleted. The learners&apos; best scores and history on it stay.</source>
        <translation>Su archivo se aparta en la carpeta de listas, no se borra. Las mejores puntuaciones y el historial de los alumnos en ella se conservan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be removed: %1</source>
        <translation>No se pudo quitar la lista: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+32"/>
        <location line="+7"/>
        <location line="+15"/>
        <source> Import a List</source>
        <translation> Importar una lista</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>The list “%1” is kept already.</source>
        <translation>La lista «%1» ya está guardada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds the same list, imported or written before. Import it again, as a second list of the same title?</source>
        <translation>El archivo %1 contiene la misma lista, importada o escrita antes. ¿Importarla de nuevo, como una segunda lista con el mismo título?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import &amp;Again</source>
        <translation>Importar de &amp;nuevo</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <location line="+15"/>
        <source>The file %1 cannot be imported.

%2</source>
        <translation>No se puede importar el archivo %1.

%2</translation>
    </message>
    <message numerus="yes">
        <location line="-40"/>
        <source>Import the list “%1”, of %n item(s)?</source>
        <translation>
            <numerusform>¿Importar la lista «%1», de %n elemento?</numerusform>
            <numerusform>¿Importar la lista «%1», de %n elementos?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From the file %1. It is kept among the lists of this computer account, where every learner can play it.</source>
        <translation>Del archivo %1. Se guarda entre las listas de esta cuenta del ordenador, donde todos los alumnos pueden jugarla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+7"/>
        <source> Export a List</source>
        <translation> Exportar una lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be exported to %1: %2</source>
        <translation>No se pudo exportar la lista a %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file</source>
        <translation>el archivo</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/frmMain.cpp" line="+110"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Class Progress...</source>
        <translation>Progreso de la &amp;clase...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;My Results...</source>
        <translation>E&amp;xportar mis resultados...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Learners...</source>
        <translation>Al&amp;umnos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hange Learner...</source>
        <translation>Cam&amp;biar de alumno...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists of &amp;Your Own...</source>
        <translation>&amp;Listas propias...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimir hoja de &amp;trabajo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;n</source>
        <translation>Sonido &amp;activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;ff</source>
        <translation>Sonido &amp;desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer</source>
        <translation>&amp;Cronómetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;n</source>
        <translation>Cronómetro &amp;activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;ff</source>
        <translation>Cronómetro &amp;desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;core</source>
        <translation>&amp;Puntuación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;n</source>
        <translation>Puntuación &amp;activada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;ff</source>
        <translation>Puntuación &amp;desactivada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Support...</source>
        <translation>&amp;Soporte...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch Application &amp;Language...</source>
        <translation>Cambiar el &amp;idioma...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Clase</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Classroom &amp;Screen</source>
        <translation>&amp;Pantalla de clase</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Untimed Play</source>
        <translation>Juego &amp;sin reloj</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select a Topic to Learn or Quiz</source>
        <translation>Elige un tema: Estudiar o Prueba</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>&amp;Before and After...</source>
        <translation>Antes y &amp;después...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play a &amp;Section...</source>
        <translation>Jugar una secc&amp;ión...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Export Results</source>
        <translation> Exportar resultados</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The desktop could not open the help.

Open this file with a web browser:
%1</source>
        <translation>El escritorio no pudo abrir la ayuda.

Abre este archivo con un navegador web:
%1</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <location filename="../progress/frmPractice.cpp" line="+27"/>
        <source>Click these in their order</source>
        <translation>Haz clic en ellos por orden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>in %n days</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nothing you confused in a quiz is waiting to be practised.</source>
        <translation>No queda nada de lo que confundiste en una prueba pendiente de practicar.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All %n learned.</source>
        <translation>
            <numerusform>La %n está aprendida.</numerusform>
            <numerusform>Las %n están aprendidas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None learned yet</source>
        <translation>Ninguna aprendida aún</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n learned</source>
        <translation>
            <numerusform>%n aprendida</numerusform>
            <numerusform>%n aprendidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; next practice due %2.</source>
        <translation>%1; próxima práctica: %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Practise</source>
        <translation> Practicar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Round %1 of %2 over the list</source>
        <translation>Ronda %1 de %2 sobre la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing is due: extra round %1 of %2 over the list</source>
        <translation>Nada pendiente: ronda extra %1 de %2 sobre la lista</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 comes next</source>
        <translation>Ahora va %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>This topic has no items to practise.</source>
        <translation>Este tema no tiene elementos para practicar.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %n pair(s) right first time. </source>
        <translation>
            <numerusform>%1 de %n pareja bien a la primera. </numerusform>
            <numerusform>%1 de %n parejas bien a la primera. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n stretch(es) of the list right first time. </source>
        <translation>
            <numerusform>%1 de %n tramo de la lista bien a la primera. </numerusform>
            <numerusform>%1 de %n tramos de la lista bien a la primera. </numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice done</source>
        <translation>Práctica terminada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read (%1), so this is the list itself.</source>
        <translation>No se pudo leer el historial (%1), así que se practica con la lista misma.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n round(s) were not recorded: %1.</source>
        <translation>
            <numerusform>%n ronda no se guardó: %1.</numerusform>
            <numerusform>%n rondas no se guardaron: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <location filename="../progress/frmProgress.cpp" line="+43"/>
        <source> Progress</source>
        <translation> Progreso</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Save the history as CSV</source>
        <translation> Guardar el historial como CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> history.csv</source>
        <translation> historial.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Topics</source>
        <translation>&amp;Temas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quizzes</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last score</source>
        <translation>Última puntuación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last played</source>
        <translation>Última vez</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy, last ten</source>
        <translation>Precisión, últimas diez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To practise</source>
        <translation>Por practicar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Most often confused lately</source>
        <translation>Lo que más confundes últimamente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Forget the best score</source>
        <translation>&amp;Olvidar la mejor puntuación</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Practise...</source>
        <translation>&amp;Practicar...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the history</source>
        <translation>&amp;Borrar el historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>Forget the best score of %1, %2?</source>
        <translation>¿Olvidar la mejor puntuación de %1, %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next finished quiz of this topic becomes its best score. The history of your quizzes stays.</source>
        <translation>La próxima prueba terminada de este tema pasará a ser su mejor puntuación. El historial de tus pruebas se conserva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forget</source>
        <translation>&amp;Olvidar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best score of %1 could not be forgotten: %2.</source>
        <translation>No se pudo olvidar la mejor puntuación de %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear the history of %1?</source>
        <translation>¿Borrar el historial de %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the history?</source>
        <translation>¿Borrar el historial?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every finished quiz, every wrong click and all practice is forgotten. The best scores are kept.</source>
        <translation>Se olvidan todas las pruebas terminadas, todos los clics erróneos y toda la práctica. Las mejores puntuaciones se conservan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be cleared: %1.</source>
        <translation>No se pudo borrar el historial: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The history file was damaged, and nothing was saved. It is kept as %1.</source>
        <translation>El archivo del historial estaba dañado y no se guardó nada. Se conserva como %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history could not be read: %1.</source>
        <translation>No se pudo leer el historial: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be saved as %1: %2.</source>
        <translation>No se pudo guardar el historial como %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1 as %2.</source>
        <translation>Guardado en %2: %1.</translation>
    </message>
</context>
<context>
    <name>frmScore</name>
    <message>
        <location filename="../results/frmScore.cpp" line="+47"/>
        <source> Your Results</source>
        <translation> Tus resultados</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Congratulations</source>
        <translation>Felicidades</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Your Accuracy was %1%</source>
        <translation>Tu precisión fue del %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untimed play: no clock ran</source>
        <translation>Sin reloj: no se tomó el tiempo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Your Time was %n seconds</source>
        <translation>
            <numerusform>Tu tiempo fue de %n segundo</numerusform>
            <numerusform>Tu tiempo fue de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Time option is turned off</source>
        <translation>El cronómetro está desactivado</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Your Score was %n points</source>
        <translation>
            <numerusform>Tu puntuación fue de %n punto</numerusform>
            <numerusform>Tu puntuación fue de %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Score option is turned off</source>
        <translation>La puntuación está desactivada</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Untimed: a right click scores %n points, a wrong one takes %n away. No best score is kept.</source>
        <translation>
            <numerusform>Sin reloj: un clic correcto suma %n punto, uno equivocado resta %n. No se guarda la mejor puntuación.</numerusform>
            <numerusform>Sin reloj: un clic correcto suma %n puntos, uno equivocado resta %n. No se guarda la mejor puntuación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source> %1 - High Score is %n points</source>
        <translation>
            <numerusform> %1 - Récord: %n punto</numerusform>
            <numerusform> %1 - Récord: %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>New High Score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This score could not be saved: %1.</source>
        <translation>No se pudo guardar esta puntuación: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file held text this program could not read; the old file is kept as %1.</source>
        <translation>El archivo de configuración tenía texto que este programa no pudo leer; el archivo anterior se guarda como %1.</translation>
    </message>
</context>
<context>
    <name>frmSections</name>
    <message>
        <location filename="../drill/frmSections.cpp" line="+24"/>
        <source>&amp;Topic or list:</source>
        <translation>&amp;Tema o lista:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Section:</source>
        <translation>&amp;Sección:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;From item:</source>
        <translation>Del &amp;elemento:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;o item:</source>
        <translation>&amp;Hasta el elemento:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>Antes y &amp;después</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (items %2 to %3)</source>
        <translation>%1 (elementos %2 a %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items from ... to ...</source>
        <translation>Elementos desde ... hasta ...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/frmSplash.cpp" line="+31"/>
        <source>An open Bible on a desk</source>
        <translation>Una Biblia abierta sobre un escritorio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Man does not live on bread alone, but on every word that comes from the mouth of God - Matt 4:4</source>
        <translation>No solo de pan vivirá el hombre, sino de toda palabra que sale de la boca de Dios - Mateo 4:4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>frmSupport</name>
    <message>
        <location filename="../app/frmSupport.cpp" line="+59"/>
        <source> Support</source>
        <translation> Soporte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>For technical support, to provide comments or suggestions, or to report defects please send e-mail to the following address:</source>
        <translation>Para soporte técnico, comentarios, sugerencias o informar de errores, escribe a esta dirección:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit the %1 home page for news and the latest upgrades:</source>
        <translation>Visita la web de %1 para noticias y nuevas versiones:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Home Page</source>
        <translation>Página de %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes an e-mail to technical support</source>
        <translation>Escribe un correo al soporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the home page</source>
        <translation>Abre la página web</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The desktop could not open the %1 home page.

Visit it with a web browser at:
%2</source>
        <translation>El escritorio no pudo abrir la página de %1.

Visítala con un navegador web en:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop could not start an e-mail.

Write to:
%1
with the subject &quot;%2&quot;.</source>
        <translation>El escritorio no pudo iniciar un correo electrónico.

Escribe a:
%1
con el asunto «%2».</translation>
    </message>
</context>
<context>
    <name>frmWhoIsLearning</name>
    <message>
        <location filename="../learners/frmWhoIsLearning.cpp" line="+19"/>
        <source> Who is learning?</source>
        <translation> ¿Quién está aprendiendo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Who is learning?</source>
        <translation>¿&amp;Quién está aprendiendo?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (last)</source>
        <translation>%1 (la última vez)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (now)</source>
        <translation>%1 (ahora)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The list of learners could not be read; the first learner learns meanwhile.</source>
        <translation>No se pudo leer la lista de alumnos; mientras tanto aprende el primer alumno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Algunas entradas de la lista de alumnos no se pudieron leer. Se conservan tal como están.</translation>
    </message>
</context>
<context>
    <name>frmWorksheet</name>
    <message>
        <location filename="../worksheets/frmWorksheet.cpp" line="+33"/>
        <source> Print Worksheet</source>
        <translation> Imprimir hoja de trabajo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheets</source>
        <translation>&amp;Hojas de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer &amp;keys</source>
        <translation>Hojas de &amp;respuestas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cards to cut out and lay in order</source>
        <translation>Tar&amp;jetas para recortar y ordenar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each with its answer key &amp;after it</source>
        <translation>Cada una seguida de su hoja de resp&amp;uestas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>C&amp;opies:</source>
        <translation>&amp;Copias:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sheet &amp;number:</source>
        <translation>&amp;Número de la primera hoja:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each copy has its own shuffle and the next number. A sheet&apos;s number prints its answer key again.</source>
        <translation>Cada copia se mezcla a su manera y lleva el número siguiente. Con el número de una hoja se vuelve a imprimir su hoja de respuestas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pape&amp;r:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+125"/>
        <source> Print Preview</source>
        <translation> Vista previa de impresión</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Print</source>
        <translation> Imprimir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The worksheet could not be printed to %1: %2.</source>
        <translation>No se pudo imprimir la hoja de trabajo en %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be printed: the printer did not take it.</source>
        <translation>No se pudo imprimir la hoja de trabajo: la impresora no la aceptó.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sent to %1.</source>
        <translation>Enviada a %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed to %1.</source>
        <translation>Impresa en %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save the worksheet as PDF</source>
        <translation>Guardar la hoja de trabajo como PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worksheet %1.pdf</source>
        <translation>Hoja de trabajo %1.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be saved as %1: %2.</source>
        <translation>No se pudo guardar la hoja de trabajo como %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Guardada como %1.</translation>
    </message>
</context>
</TS>
