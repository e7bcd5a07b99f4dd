<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <location filename="../play/Play.cpp" line="+61"/>
        <source>This quiz was not kept, nor its score: this learner was removed on this computer while the quiz was played.</source>
        <translation>Este teste não foi salvo, nem a sua pontuação: este aluno foi removido neste computador enquanto o teste era jogado.</translation>
    </message>
    <message>
        <location filename="../quiz/Game.cpp" line="+69"/>
        <location filename="../quiz/Board.cpp" line="+110"/>
        <source>Quiz</source>
        <translation>Testar</translation>
    </message>
    <message>
        <location filename="../quiz/Board.cpp" line="-1"/>
        <location line="+137"/>
        <source>Learn</source>
        <translation>Estudar</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong</source>
        <translation>Errado</translation>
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
        <translation>Sem cronômetro</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Right: %1. Quiz finished, all %2 found in %3 tries.</source>
        <translation>Certo: %1. Teste concluído, todos os %2 encontrados em %3 tentativas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right: %1. %2 of %3 found.</source>
        <translation>Certo: %1. %2 de %3 encontrados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong: %1 is not next. %2 right out of %3 tries.</source>
        <translation>Errado: %1 não é o próximo. %2 certos de %3 tentativas.</translation>
    </message>
    <message>
        <location filename="../quiz/BoardLayout.cpp" line="+29"/>
        <source>Old Testament Bible Books</source>
        <translation>Livros Bíblicos do Antigo Testamento</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New Testament Bible Books</source>
        <translation>Livros Bíblicos do Novo Testamento</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../quiz/Catalogue.h" line="+33"/>
        <source>Order is Left to Right, Top to Bottom</source>
        <translation>Ordem: da esquerda à direita, de cima a baixo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select the Books in their Correct Order</source>
        <translation>Selecione os Livros na Ordem Correta</translation>
    </message>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="+162"/>
        <source>Select the Events in Chronological Order</source>
        <translation>Selecione os Eventos em Ordem Cronológica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select the People in Chronological Order</source>
        <translation>Selecione as Pessoas em Ordem Cronológica</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Livros do A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Books</source>
        <translation>Livros do Antigo Test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the Old Testament</source>
        <translation>Livros do Antigo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Eventos do A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament Events</source>
        <translation>Eventos do Antigo Test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the Old Testament</source>
        <translation>Eventos do Antigo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OT People</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Pessoas do A.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Testament People</source>
        <translation>Pessoas do Antigo Test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People of the Old Testament</source>
        <translation>Pessoas do Antigo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Books</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Livros do N.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Books</source>
        <translation>Livros do Novo Test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books of the New Testament</source>
        <translation>Livros do Novo Testamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NT Events</source>
        <extracomment>Short name of a topic, shown in the results caption before &quot;- High Score is ...&quot;</extracomment>
        <translation>Eventos do N.T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Testament Events</source>
        <translation>Eventos do Novo Test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the New Testament</source>
        <translation>Eventos do Novo Testamento</translation>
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
        <translation>Eventos da Vida de Cristo</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>List no longer kept (%1)</source>
        <translation>Lista que não está mais guardada (%1)</translation>
    </message>
</context>
<context>
    <name>ChristLife</name>
    <message>
        <location line="-140"/>
        <source>Born Bethleham</source>
        <translation>Nasce em Belém</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baptism by John</source>
        <translation>Batismo por João</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Temptation</source>
        <translation>A Tentação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cana Miracle</source>
        <translation>Milagre em Caná</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicodemus Talk</source>
        <translation>Fala a Nicodemos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call Disciples</source>
        <translation>Chama Discípulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sermon on Mount</source>
        <translation>Sermão do Monte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feeding 5,000</source>
        <translation>Alimenta 5.000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk on Water</source>
        <translation>Anda sobre o Mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfiguration</source>
        <translation>Transfiguração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heals Demoniac</source>
        <translation>Cura Possesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predicted Death</source>
        <translation>Prediz Sua Morte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Man Born Blind</source>
        <translation>Cego de Nascença</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good Shepherd</source>
        <translation>Bom Pastor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lord&apos;s Prayer</source>
        <translation>Pai Nosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raised Lazarus</source>
        <translation>Ressuscita Lázaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Ruler</source>
        <translation>Jovem Rico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triumphal Entry</source>
        <translation>Entrada Triunfal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanse Temple</source>
        <translation>Purifica o Templo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The 7 Woes</source>
        <translation>Os 7 Ais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Supper</source>
        <translation>Última Ceia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betrayal/Arrest</source>
        <translation>Traição/Prisão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial Caiaphas</source>
        <translation>Diante de Caifás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trial w/ Pilate</source>
        <translation>Diante de Pilatos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crucifixion</source>
        <translation>Crucificação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Ressurreição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Ascensão</translation>
    </message>
</context>
<context>
    <name>ClassroomScreen</name>
    <message>
        <location filename="../classroom/ClassroomScreen.cpp" line="+159"/>
        <source>A quiz is running. Stop it and leave the classroom screen?</source>
        <translation>Há um teste em andamento. Pará-lo e sair da tela de sala de aula?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation> Exportar os resultados de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files (*.%1)</source>
        <translation>Arquivos de resultados (*.%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>The results of %1 could not be saved: %2.</source>
        <translation>Não foi possível salvar os resultados de %1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The results of %1 could not be saved as %2: %3.</source>
        <translation>Não foi possível salvar os resultados de %1 como %2: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The results of %1 were saved as %2. Take this file to the teacher&apos;s computer, where Class Progress imports it.</source>
        <translation>Os resultados de %1 foram salvos como %2. Leve este arquivo ao computador do professor, onde o Progresso da turma o importa.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../history/History.cpp" line="+260"/>
        <source>the history file</source>
        <translation>o arquivo de histórico</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message numerus="yes">
        <location filename="../history/HistoryText.cpp" line="+15"/>
        <source>%1 came next; you clicked %2 — %n time(s)</source>
        <translation>
            <numerusform>Vinha %1; você clicou %2 — %n vez</numerusform>
            <numerusform>Vinha %1; você clicou %2 — %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>an unknown day</source>
        <translation>um dia desconhecido</translation>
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
        <translation>Não é um arquivo comum: é uma pasta, um pipe ou um dispositivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than %1 KB, far more than any list needs.</source>
        <translation>O arquivo tem mais de %1 KB, muito mais do que uma lista precisa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text is not UTF-8. Save the file as UTF-8 in your editor.</source>
        <translation>O texto não está em UTF-8. Salve o arquivo como UTF-8 no seu editor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a Quorvane list: its first line must be &quot;%1&quot;.</source>
        <translation>Não é uma lista do Quorvane: a primeira linha deve ser “%1”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list is written in version %1 of the list format, which this Quorvane does not read.</source>
        <translation>A lista está escrita na versão %1 do formato de listas, que este Quorvane não lê.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second line must hold the title, as &quot;Title: The Ten Plagues&quot;.</source>
        <translation>A segunda linha deve conter o título, assim: “Title: As dez pragas”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The third line must hold the instruction, as &quot;Instruction: Click the plagues in order.&quot; (the text may be left empty).</source>
        <translation>A terceira linha deve conter a instrução, assim: “Instruction: Clique nas pragas na ordem.” (o texto pode ficar vazio).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fourth line must hold the points per item, as &quot;Points: 10&quot;.</source>
        <translation>A quarta linha deve conter os pontos por item, assim: “Points: 10”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The points per item must be a whole number from %1 to %2.</source>
        <translation>Os pontos por item devem ser um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title is empty.</source>
        <translation>O título está vazio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The title is longer than %1 characters.</source>
        <translation>O título tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instruction is longer than %1 characters.</source>
        <translation>A instrução tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds a control character, such as a tab inside the text.</source>
        <translation>Contém um caractere de controle, como uma tabulação no meio do texto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A list needs at least %1 items; this one has %2.</source>
        <translation>Uma lista precisa de pelo menos %1 itens; esta tem %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A list holds at most %1 items.</source>
        <translation>Uma lista tem no máximo %1 itens.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item %1 is longer than %2 characters.</source>
        <translation>O item %1 tem mais de %2 caracteres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The item %1 starts with #, which marks a comment in a list file.</source>
        <translation>O item %1 começa com #, que marca um comentário num arquivo de lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An item is empty.</source>
        <translation>Há um item vazio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An item shows nothing: it holds only blanks or invisible characters.</source>
        <translation>Um item não mostra nada: contém apenas espaços ou caracteres invisíveis.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lines %1 and %2 hold the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>As linhas %1 e %2 têm o mesmo item: %3 e %4 diferem apenas em maiúsculas e minúsculas ou no que não aparece.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items %1 and %2 are the same item: %3 and %4 differ only in letter case or in what does not show.</source>
        <translation>Os itens %1 e %2 são o mesmo item: %3 e %4 diferem apenas em maiúsculas e minúsculas ou no que não aparece.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in the list twice.</source>
        <translation>%1 aparece duas vezes na lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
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
        <translation>O Quorvane guarda no máximo %1 listas próprias, e já há %1 guardadas. Remova uma lista de que não precisa mais para abrir espaço.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be kept.</source>
        <translation>Não foi possível guardar a lista.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be kept: %1.</source>
        <translation>Não foi possível guardar a lista: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the list file</source>
        <translation>o arquivo da lista</translation>
    </message>
</context>
<context>
    <name>NtBooks</name>
    <message>
        <location filename="../quiz/Catalogue.cpp" line="-120"/>
        <source>Matthew</source>
        <translation>Mateus</translation>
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
        <translation>João</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acts</source>
        <translation>Atos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romans</source>
        <translation>Romanos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Corinthians</source>
        <translation>1 Coríntios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Corinthians</source>
        <translation>2 Coríntios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galations</source>
        <translation>Gálatas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ephesians</source>
        <translation>Efésios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philippians</source>
        <translation>Filipenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colossians</source>
        <translation>Colossenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Thessalonians</source>
        <translation>1 Tessalonicenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Thessalonians</source>
        <translation>2 Tessalonicenses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Timothy</source>
        <translation>1 Timóteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Timothy</source>
        <translation>2 Timóteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titus</source>
        <translation>Tito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Philemon</source>
        <translation>Filemom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrews</source>
        <translation>Hebreus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James</source>
        <translation>Tiago</translation>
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
        <translation>1 João</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 John</source>
        <translation>2 João</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 John</source>
        <translation>3 João</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jude</source>
        <translation>Judas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revelation</source>
        <translation>Apocalipse</translation>
    </message>
</context>
<context>
    <name>NtEvents</name>
    <message>
        <location line="+21"/>
        <source>Jn Baptist Born</source>
        <translation>Nasce João Batista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Born</source>
        <translation>Nasce Jesus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jesus Crucified</source>
        <translation>Jesus Crucificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resurrection</source>
        <translation>Ressurreição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascension</source>
        <translation>Ascensão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pentecost</source>
        <translation>Pentecostes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter/John Heal</source>
        <translation>Pedro/João Curam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ananias Deceit</source>
        <translation>Mentira de Ananias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seven Deacons</source>
        <translation>Sete Diáconos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Killed</source>
        <translation>Morte de Estêvão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phil/Ethiopian</source>
        <translation>Filipe/Etíope</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saul Converts</source>
        <translation>Saulo Convertido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cornelius</source>
        <translation>Cornélio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antioch Church</source>
        <translation>Igreja em Antioquia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Prison</source>
        <translation>Pedro Preso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 1 Journey</source>
        <translation>1ª Viagem de Paulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Council</source>
        <translation>Concílio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 2 Journey</source>
        <translation>2ª Viagem de Paulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lydia Converts</source>
        <translation>Lídia se Converte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jailer Converts</source>
        <translation>Carcereiro Crê</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauls 3 Journey</source>
        <translation>3ª Viagem de Paulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul in Ephesus</source>
        <translation>Paulo em Éfeso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul B4 Agrippa</source>
        <translation>Paulo ante Agripa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul Shipwreck</source>
        <translation>Naufrágio de Paulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paul at Rome</source>
        <translation>Paulo em Roma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nero Persecutes</source>
        <translation>Nero Persegue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jerusalem Falls</source>
        <translation>Jerusalém Cai</translation>
    </message>
</context>
<context>
    <name>OtBooks</name>
    <message>
        <location line="-96"/>
        <source>Genesis</source>
        <translation>Gênesis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exodus</source>
        <translation>Êxodo</translation>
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
        <translation>Deuteronômio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Joshua</source>
        <translation>Josué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judges</source>
        <translation>Juízes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Rute</translation>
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
        <translation>1 Reis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Kings</source>
        <translation>2 Reis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Chronicles</source>
        <translation>1 Crônicas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Chronicles</source>
        <translation>2 Crônicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ezra</source>
        <translation>Esdras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nehemiah</source>
        <translation>Neemias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esther</source>
        <translation>Ester</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Job</source>
        <translation>Jó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Psalms</source>
        <translation>Salmos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proverbs</source>
        <translation>Provérbios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecclesiastes</source>
        <translation>Eclesiastes</translation>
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
        <translation>Jeremias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamentations</source>
        <translation>Lamentações</translation>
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
        <translation>Oseias</translation>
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
        <translation>Obadias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micah</source>
        <translation>Miqueias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nahum</source>
        <translation>Naum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Habakkuk</source>
        <translation>Habacuque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zephaniah</source>
        <translation>Sofonias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haggai</source>
        <translation>Ageu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zechariah</source>
        <translation>Zacarias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malachi</source>
        <translation>Malaquias</translation>
    </message>
</context>
<context>
    <name>OtEvents</name>
    <message>
        <location line="+34"/>
        <source>Creation</source>
        <translation>A Criação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Fall</source>
        <translation>A Queda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Flood</source>
        <translation>O Dilúvio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tower of Babel</source>
        <translation>Torre de Babel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sodom Destroy</source>
        <translation>Sodoma Destruída</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Isacc Offered</source>
        <translation>Isaque Oferecido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Joseph Sold</source>
        <translation>José Vendido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hebrew Slaves</source>
        <translation>Hebreus Escravos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Passover</source>
        <translation>A Páscoa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Exodus</source>
        <translation>O Êxodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Commands</source>
        <translation>10 Mandamentos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tabernacle</source>
        <translation>Tabernáculo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 Spies</source>
        <translation>12 Espiões</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bronze Serpent</source>
        <translation>Serpente de Bronze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jericho Walls</source>
        <translation>Muros de Jericó</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Samson/Deliah</source>
        <translation>Sansão/Dalila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>David/Goliath</source>
        <translation>Davi/Golias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bathsheba</source>
        <translation>Bate-Seba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temple Built</source>
        <translation>Templo Construído</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah Taken</source>
        <translation>Elias Arrebatado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jonah/Whale</source>
        <translation>Jonas/Peixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Israel Captive</source>
        <translation>Israel Cativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judah Falls</source>
        <translation>Queda de Judá</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fiery Furnace</source>
        <translation>Fornalha Ardente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lions Den</source>
        <translation>Cova dos Leões</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>People Return</source>
        <translation>Volta do Exílio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build Walls</source>
        <translation>Muros Reerguidos</translation>
    </message>
</context>
<context>
    <name>OtPeople</name>
    <message>
        <location line="+34"/>
        <source>Adam</source>
        <translation>Adão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cain</source>
        <translation>Caim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noah</source>
        <translation>Noé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abraham</source>
        <translation>Abraão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaac</source>
        <translation>Isaque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jacob</source>
        <translation>Jacó</translation>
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
        <translation>Gideão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruth</source>
        <translation>Rute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samson</source>
        <translation>Sansão</translation>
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
        <translation>Davi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solomon</source>
        <translation>Salomão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elijah</source>
        <translation>Elias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elisha</source>
        <translation>Eliseu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jonah</source>
        <translation>Jonas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isaiah</source>
        <translation>Isaías</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Josiah</source>
        <translation>Josias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jeremiah</source>
        <translation>Jeremias</translation>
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
        <translation>Neemias</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../base/Outcome.cpp" line="+15"/>
        <source>%1 or its folder is read-only</source>
        <translation>%1 ou a sua pasta é somente leitura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another copy of %1 was busy with %2</source>
        <translation>outra cópia do %1 estava usando %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something that is not a file is in the place of %1</source>
        <translation>algo que não é um arquivo está no lugar de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 changed in the meantime</source>
        <translation>%1 foi alterado nesse meio-tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large</source>
        <translation>%1 é grande demais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a newer version of %1 wrote %2</source>
        <translation>uma versão mais nova do %1 gravou %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a part of %1 that %2 needs is not installed</source>
        <translation>uma parte do %1 de que %2 precisa não está instalada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this learner was removed on this computer</source>
        <translation>este aluno foi removido neste computador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system refused to write %1</source>
        <translation>o sistema se recusou a gravar %1</translation>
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
        <translation>praticar hoje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due tomorrow</source>
        <translation>praticar amanhã</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>due in %n days</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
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
            <numerusform>%n teste</numerusform>
            <numerusform>%n testes</numerusform>
        </translation>
    </message>
    <message>
        <location line="-83"/>
        <source>none kept</source>
        <translation>nenhuma guardada</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+12"/>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% (%2 so far)</source>
        <translation>%1% (%2 até agora)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No wrong clicks in the last %1.</source>
        <translation>Nenhum clique errado nos testes recentes (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet.</source>
        <translation>Nenhum ainda.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No quizzes yet.</source>
        <translation>Nenhum teste ainda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One quiz, on %1: %2.</source>
        <translation>Um teste, em %1: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>the last %1 of %n quiz(zes)</source>
        <translation>
            <numerusform>os últimos %1 de %n teste</numerusform>
            <numerusform>os últimos %1 de %n testes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score over %1, from %2 to %3: first %4, last %5, lowest %6, highest %7.</source>
        <translation>Pontuação em %1, de %2 a %3: primeira %4, última %5, menor %6, maior %7.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read.</source>
        <translation>Não foi possível ler o histórico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No quizzes are kept yet.

Choose a topic in the main window, click Quiz and find every item in order. Each finished quiz is kept here, with the items you confused; Practise... then drills them in short rounds, and walks a topic&apos;s list until then.</source>
        <translation>Nenhum teste guardado ainda.

Escolha um tópico na janela principal, clique em Testar e encontre cada item na ordem. Cada teste concluído fica guardado aqui, com os itens que você confundiu; Praticar... então os treina em rodadas curtas e, até lá, percorre a lista do tópico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No finished quiz of this topic yet. Practise... walks its list.</source>
        <translation>Nenhum teste concluído deste tópico ainda. Praticar... percorre a sua lista.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history file was damaged. It is kept as %1, and a new history starts with the next quiz.</source>
        <translation>O arquivo de histórico estava danificado. Ele foi guardado como %1, e um novo histórico começa no próximo teste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The history could not be read: %1.</source>
        <translation>Não foi possível ler o histórico: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <location filename="../classfiles/ResultsFile.cpp" line="+480"/>
        <source>It is not a plain file: it is a link, a folder, a pipe or a device.</source>
        <translation>Não é um arquivo comum: é um link, uma pasta, um pipe ou um dispositivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It could not be read.</source>
        <translation>Não foi possível lê-lo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is larger than %1 MB, far more than any learner&apos;s results need.</source>
        <translation>Tem mais de %1 MB, muito mais do que os resultados de um aluno precisam.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a results file of this program.</source>
        <translation>Não é um arquivo de resultados deste programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written by a newer version of the program.</source>
        <translation>Foi escrito por uma versão mais nova do programa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It ends before its last line: it was cut short.</source>
        <translation>Termina antes da última linha: foi cortado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It says it was written later than today, which cannot be.</source>
        <translation>Diz que foi escrito depois de hoje, o que não pode ser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written on this computer, whose learners are shown as they are.</source>
        <translation>Foi escrito neste computador, cujos alunos são mostrados como estão.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text is not UTF-8.</source>
        <translation>o texto não está em UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this line does not belong there.</source>
        <translation>esta linha não pertence a esse lugar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a value is out of its bounds or of the wrong shape.</source>
        <translation>um valor está fora dos limites ou tem a forma errada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a topic or a confusion is named a second time.</source>
        <translation>um tópico ou uma confusão aparece pela segunda vez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <location filename="../quiz/Rules.cpp" line="+60"/>
        <source>%n Right</source>
        <comment>the right clicks so far</comment>
        <translation>
            <numerusform>%n certo</numerusform>
            <numerusform>%n certos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 out of %n Tries</source>
        <comment>%1 is the right clicks so far</comment>
        <translation>
            <numerusform>%1, %n tentativa</numerusform>
            <numerusform>%1, %n tentativas</numerusform>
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
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n points</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <location filename="../progress/ScoreChart.cpp" line="+93"/>
        <source>Score over time</source>
        <translation>Pontuação ao longo do tempo</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <location filename="../quiz/Sections.cpp" line="+24"/>
        <source>Law</source>
        <translation>Lei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Poetry</source>
        <translation>Poesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Prophets</source>
        <translation>Profetas maiores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Prophets</source>
        <translation>Profetas menores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gospels</source>
        <translation>Evangelhos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paul&apos;s letters</source>
        <translation>Cartas de Paulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General letters</source>
        <translation>Cartas gerais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prophecy</source>
        <translation>Profecia</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Items %1 to %2</source>
        <translation>Itens %1 a %2</translation>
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
        <translation>o arquivo de configurações</translation>
    </message>
</context>
<context>
    <name>SlotAccessible</name>
    <message>
        <location filename="../quiz/SlotAccessible.cpp" line="+33"/>
        <source>empty slot %1</source>
        <translation>espaço vazio %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../worksheets/Worksheet.cpp" line="+231"/>
        <source>On the line before each item, write its place in the right order: 1 for the first, %1 for the last.</source>
        <translation>Na linha antes de cada item, escreva a posição dele na ordem correta: 1 para o primeiro, %1 para o último.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Answer key: each item of the sheet with its place in the right order.</source>
        <translation>Gabarito: cada item da folha com a posição dele na ordem correta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut along the dashed lines, mix the cards and lay them in the right order.</source>
        <translation>Recorte nas linhas tracejadas, embaralhe os cartões e coloque-os na ordem correta.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Sheet %1</source>
        <translation>Folha %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/frmAbout.cpp" line="+26"/>
        <source> About</source>
        <translation> Sobre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;To help you to learn the Word of God&quot;</source>
        <translation>&quot;Para ajudar você a aprender a Palavra de Deus&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Version %1 for Windows 95/98</source>
        <translation>Versão %1 para Windows 95/98</translation>
    </message>
</context>
<context>
    <name>frmChooseDrill</name>
    <message>
        <location filename="../drill/frmChooseDrill.cpp" line="+20"/>
        <source>&amp;Drill the neighbours of:</source>
        <translation>&amp;Escolha o que praticar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Before and After</source>
        <translation>Antes e depois</translation>
    </message>
</context>
<context>
    <name>frmClassProgress</name>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="+47"/>
        <location filename="../progress/ClassGathering.cpp" line="+30"/>
        <source> Class Progress</source>
        <translation> Progresso da turma</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quizzes</source>
        <translation>Testes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last played</source>
        <translation>Último teste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy, last ten</source>
        <translation>Precisão, últimos dez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To practise</source>
        <translation>A praticar</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+313"/>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>&amp;Topic:</source>
        <translation>&amp;Tópico:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Learners</source>
        <translation>&amp;Alunos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+215"/>
        <location line="+67"/>
        <source>Learner</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+221"/>
        <location line="+61"/>
        <source>From</source>
        <translation>Origem</translation>
    </message>
    <message>
        <location line="-256"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Salvar como CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Results...</source>
        <translation>Importar &amp;resultados...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &amp;Folder...</source>
        <translation>Importar uma &amp;pasta...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move...</source>
        <translation>Re&amp;mover...</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>The history of %1 could not be read; it is left as it is.</source>
        <translation>Não foi possível ler o histórico de %1; ele fica como está.</translation>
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
        <translation> Salvar o progresso da turma como CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> class progress.csv</source>
        <translation> progresso da turma.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The class progress could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar o progresso da turma como %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Salvo como %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Print Class Progress</source>
        <translation> Imprimir o progresso da turma</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+6"/>
        <source>the folder of gathered results</source>
        <translation>a pasta de resultados reunidos</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Results files (*.%1)</source>
        <translation>Arquivos de resultados (*.%1)</translation>
    </message>
    <message>
        <location filename="../progress/frmClassProgress.cpp" line="-84"/>
        <location filename="../progress/ClassGathering.cpp" line="+42"/>
        <source>this computer</source>
        <translation>este computador</translation>
    </message>
    <message>
        <location filename="../progress/ClassGathering.cpp" line="+3"/>
        <source>a computer without a name</source>
        <translation>um computador sem nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, written %2</source>
        <translation>%1, escrito em %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Some gathered copies no longer read and are left as they are: %1.</source>
        <translation>Algumas cópias reunidas já não podem ser lidas e ficam como estão: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Import Results</source>
        <translation> Importar resultados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Import the Results in a Folder</source>
        <translation> Importar os resultados de uma pasta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No results files (*.%1) are in %2.</source>
        <translation>Não há arquivos de resultados (*.%1) em %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was not imported. %2</source>
        <translation>%1 não foi importado. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be kept: %2.</source>
        <translation>Não foi possível guardar %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files gathered: %1. Left out as no newer than the copy kept: %2.</source>
        <translation>Arquivos reunidos: %1. Deixados de lado por não serem mais novos que a cópia guardada: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Take %1 off Class Progress?</source>
        <translation>Tirar %1 do progresso da turma?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The copies of their results files (%1) are moved aside in the class folder, not deleted. Importing a file again brings it back.</source>
        <translation>As cópias dos seus arquivos de resultados (%1) são postas de lado na pasta da turma, não apagadas. Importar um arquivo de novo o traz de volta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be taken off: %2.</source>
        <translation>Não foi possível tirar %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was taken off Class Progress.</source>
        <translation>%1 foi tirado do progresso da turma.</translation>
    </message>
</context>
<context>
    <name>frmDrill</name>
    <message>
        <location filename="../drill/frmDrill.cpp" line="+128"/>
        <location line="+293"/>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time for each call:</source>
        <translation>Tempo por pergunta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+189"/>
        <source>Untimed</source>
        <translation>Sem tempo</translation>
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
        <translation>Antes e depois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Start: an item is called, and you click the item before it, then the item after it.</source>
        <translation>Clique em Começar: um item é chamado, e você clica no item anterior e depois no seguinte.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Stopped. Press Start for a new round.</source>
        <translation>Parado. Clique em Começar para uma nova rodada.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Call %1 of %2</source>
        <translation>Chamada %1 de %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+53"/>
        <location line="+101"/>
        <source>%n right</source>
        <translation>
            <numerusform>%n acerto</numerusform>
            <numerusform>%n acertos</numerusform>
        </translation>
    </message>
    <message>
        <location line="-142"/>
        <source>%1 is the first: nothing comes before it. Click the item after it.</source>
        <translation>%1 é o primeiro: nada vem antes dele. Clique no item seguinte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the last: nothing comes after it. Click the item before it.</source>
        <translation>%1 é o último: nada vem depois dele. Clique no item anterior.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the item before %1, then the item after it.</source>
        <translation>Clique no item antes de %1 e depois no item seguinte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now click the item after %1.</source>
        <translation>Agora clique no item depois de %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n second(s) left</source>
        <translation>
            <numerusform>Falta %n segundo</numerusform>
            <numerusform>Faltam %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1 comes %2, after it %3.</source>
        <translation>Antes de %1 vem %2, e depois %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After %1 comes %2.</source>
        <translation>Depois de %1 vem %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Before %1 comes %2.</source>
        <translation>Antes de %1 vem %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time is up. %1</source>
        <translation>O tempo acabou. %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so. %1</source>
        <translation>Não é isso. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+72"/>
        <source>Round over: %1 of %n pair(s) right.</source>
        <translation>
            <numerusform>Rodada encerrada: %1 de %n par certo.</numerusform>
            <numerusform>Rodada encerrada: %1 de %n pares certos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The round was not kept: %1</source>
        <translation>A rodada não foi guardada: %1</translation>
    </message>
</context>
<context>
    <name>frmLanguage</name>
    <message>
        <location filename="../app/frmLanguage.cpp" line="+14"/>
        <source> Switch Application Language</source>
        <translation> Trocar o idioma do aplicativo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language of Quorvane:</source>
        <translation>&amp;Idioma do Quorvane:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The language changes the next time Quorvane starts.</source>
        <translation>O idioma muda na próxima vez que o Quorvane for iniciado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The choice could not be kept: the settings file refused it. The language stays as it is.</source>
        <translation>Não foi possível guardar a escolha: o arquivo de configurações a recusou. O idioma continua como está.</translation>
    </message>
</context>
<context>
    <name>frmLearners</name>
    <message>
        <location filename="../learners/frmLearners.cpp" line="+22"/>
        <source>the list of learners</source>
        <translation>a lista de alunos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Learners</source>
        <translation> Alunos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Learners on this computer:</source>
        <translation>A&amp;lunos neste computador:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;move...</source>
        <translation>Re&amp;mover...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport Results...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The list of learners could not be read, so it cannot be changed now. Nothing in it is lost.</source>
        <translation>Não foi possível ler a lista de alunos, então ela não pode ser alterada agora. Nada dela se perde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Algumas entradas da lista de alunos não puderam ser lidas. Elas são mantidas como estão.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the learner&apos;s name first.</source>
        <translation>Digite primeiro o nome do aluno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may be at most %1 characters long.</source>
        <translation>Um nome pode ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name may not hold line breaks, tabs or other control characters.</source>
        <translation>Um nome não pode conter quebras de linha, tabulações nem outros caracteres de controle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is already a learner named %1.</source>
        <translation>Já existe um aluno chamado %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list is full: it holds %1 learners.</source>
        <translation>A lista está cheia: ela tem %1 alunos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list of learners was changed by another copy of Quorvane meanwhile; it is shown as it is now.</source>
        <translation>Outra cópia do Quorvane alterou a lista de alunos nesse meio-tempo; ela é mostrada como está agora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The list of learners could not be saved: %1.</source>
        <translation>Não foi possível salvar a lista de alunos: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was added.</source>
        <translation>%1 foi adicionado(a).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is now called %2.</source>
        <translation>%1 agora se chama %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is the first learner, whose files hold the computer&apos;s options too: the first learner can be renamed, not removed.</source>
        <translation>%1 é o primeiro aluno, cujos arquivos guardam também as opções do computador: o primeiro aluno pode ser renomeado, mas não removido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is learning now. Change the learner first (File &gt; Change Learner...).</source>
        <translation>%1 está aprendendo agora. Troque de aluno antes (Arquivo &gt; Trocar de aluno...).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove %1 from the learners?</source>
        <translation>Remover %1 dos alunos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their best scores, their history of quizzes and their practice are moved aside into folders named with today&apos;s date, not deleted. Quorvane no longer shows them.</source>
        <translation>As melhores pontuações, o histórico de testes e a prática são guardados à parte em pastas com a data de hoje no nome, sem ser apagados. O Quorvane deixa de mostrá-los.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was removed. They had kept nothing yet.</source>
        <translation>%1 foi removido(a). Ainda não havia nada guardado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was removed. Their best scores, history and practice are kept, set aside with today&apos;s date.</source>
        <translation>%1 foi removido(a). As melhores pontuações, o histórico e a prática são mantidos, guardados à parte com a data de hoje.</translation>
    </message>
</context>
<context>
    <name>frmListEdit</name>
    <message>
        <location filename="../listwindows/frmListEdit.cpp" line="+49"/>
        <source> Edit a Copy</source>
        <translation> Editar uma cópia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> New List</source>
        <translation> Nova lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Edit a List</source>
        <translation> Editar uma lista</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I&amp;nstruction:</source>
        <translation>I&amp;nstrução:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;oints per item:</source>
        <translation>P&amp;ontos por item:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Items:</source>
        <translation>&amp;Itens:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It&amp;em:</source>
        <translation>It&amp;em:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The item on its slot</source>
        <translation>O item na sua casa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Up</source>
        <translation>Para &amp;cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Down</source>
        <translation>Para &amp;baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Lines</source>
        <translation>Co&amp;lar linhas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds each line of the text copied to the clipboard as an item</source>
        <translation>Adiciona cada linha do texto copiado para a área de transferência como um item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shows nothing</source>
        <translation>não mostra nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>starts with #</source>
        <translation>começa com #</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>longer than %1 characters</source>
        <translation>mais de %1 caracteres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too wide for its slot</source>
        <translation>largo demais para a sua casa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>repeats item %1</source>
        <translation>repete o item %1</translation>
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
            <numerusform>%n item; uma lista tem de %1 a %2.</numerusform>
            <numerusform>%n itens; uma lista tem de %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n item(s). %1</source>
        <translation>
            <numerusform>%n item. %1</numerusform>
            <numerusform>%n itens. %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Item %1: “%2” is too wide for its slot; shorten it.</source>
        <translation>Item %1: “%2” é largo demais para a sua casa; encurte-o.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source> Paste Lines</source>
        <translation> Colar linhas</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>A list holds at most %1 items: %n line(s) were not added.</source>
        <translation>
            <numerusform>Uma lista tem no máximo %1 itens: %n linha não foi adicionada.</numerusform>
            <numerusform>Uma lista tem no máximo %1 itens: %n linhas não foram adicionadas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source> Save the List</source>
        <translation> Salvar a lista</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The list cannot be saved yet.

%1</source>
        <translation>A lista ainda não pode ser salva.

%1</translation>
    </message>
</context>
<context>
    <name>frmLists</name>
    <message>
        <location filename="../listwindows/frmLists.cpp" line="+32"/>
        <source>Quorvane lists (*.%1);;All files (*)</source>
        <translation>Listas do Quorvane (*.%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> Lists of Your Own</source>
        <translation> Listas próprias</translation>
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
        <translation>Itens</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kept as</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>Antes e &amp;depois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New...</source>
        <translation>&amp;Nova...</translation>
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
        <translation>Copiar para &amp;minhas listas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Remover...</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yours</source>
        <translation>Própria</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit a Copy...</source>
        <translation>Editar uma &amp;cópia...</translation>
    </message>
    <message>
        <location line="+46"/>
        <source> Copy to My Lists</source>
        <translation> Copiar para minhas listas</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source> Remove a List</source>
        <translation> Remover uma lista</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Remove the list “%1”?</source>
        <translation>Remover a lista “%1”?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its file is set aside in the lists folder, not deleted. The learners&apos; best scores and history on it stay.</source>
        <translation>O arquivo é posto de lado na pasta das listas, não apagado. Os recordes e o histórico dos alunos nela continuam guardados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The list could not be removed: %1</source>
        <translation>Não foi possível remover a lista: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+32"/>
        <location line="+7"/>
        <location line="+15"/>
        <source> Import a List</source>
        <translation> Importar uma lista</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>The list “%1” is kept already.</source>
        <translation>A lista “%1” já está guardada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 holds the same list, imported or written before. Import it again, as a second list of the same title?</source>
        <translation>O arquivo %1 contém a mesma lista, importada ou escrita antes. Importá-la de novo, como uma segunda lista com o mesmo título?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import &amp;Again</source>
        <translation>Importar de &amp;novo</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <location line="+15"/>
        <source>The file %1 cannot be imported.

%2</source>
        <translation>O arquivo %1 não pode ser importado.

%2</translation>
    </message>
    <message numerus="yes">
        <location line="-40"/>
        <source>Import the list “%1”, of %n item(s)?</source>
        <translation>
            <numerusform>Importar a lista “%1”, de %n item?</numerusform>
            <numerusform>Importar a lista “%1”, de %n itens?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From the file %1. It is kept among the lists of this computer account, where every learner can play it.</source>
        <translation>Do arquivo %1. Ela fica guardada entre as listas desta conta do computador, onde todos os alunos podem jogá-la.</translation>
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
        <translation> Exportar uma lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The list could not be exported to %1: %2</source>
        <translation>Não foi possível exportar a lista para %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file</source>
        <translation>o arquivo</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/frmMain.cpp" line="+110"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Progresso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Class Progress...</source>
        <translation>Progresso da &amp;turma...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;My Results...</source>
        <translation>E&amp;xportar meus resultados...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Learners...</source>
        <translation>&amp;Alunos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hange Learner...</source>
        <translation>Tr&amp;ocar de aluno...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists of &amp;Your Own...</source>
        <translation>&amp;Listas próprias...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimir &amp;folha de exercícios...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;n</source>
        <translation>Som &amp;Ligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound O&amp;ff</source>
        <translation>Som &amp;Desligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Timer</source>
        <translation>&amp;Cronômetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;n</source>
        <translation>Cronômetro &amp;Ligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer O&amp;ff</source>
        <translation>Cronômetro &amp;Desligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;core</source>
        <translation>&amp;Pontuação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;n</source>
        <translation>Pontuação &amp;Ligada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score O&amp;ff</source>
        <translation>Pontuação &amp;Desligada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents...</source>
        <translation>&amp;Conteúdo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Support...</source>
        <translation>S&amp;uporte...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch Application &amp;Language...</source>
        <translation>Trocar o &amp;idioma...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>&amp;Classroom</source>
        <translation>&amp;Sala de aula</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Classroom &amp;Screen</source>
        <translation>&amp;Tela de sala de aula</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Untimed Play</source>
        <translation>Jogar &amp;sem cronômetro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select a Topic to Learn or Quiz</source>
        <translation>Escolha o que Estudar ou Testar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>&amp;Before and After...</source>
        <translation>Antes e &amp;depois...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play a &amp;Section...</source>
        <translation>Jogar uma s&amp;eção...</translation>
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
        <translation>A área de trabalho não conseguiu abrir a ajuda.

Abra este arquivo com um navegador da web:
%1</translation>
    </message>
</context>
<context>
    <name>frmPractice</name>
    <message>
        <location filename="../progress/frmPractice.cpp" line="+27"/>
        <source>Click these in their order</source>
        <translation>Clique nestes itens na ordem certa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>in %n days</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Nothing you confused in a quiz is waiting to be practised.</source>
        <translation>Nada do que você confundiu em um teste está esperando para ser praticado.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All %n learned.</source>
        <translation>
            <numerusform>O %n está aprendido.</numerusform>
            <numerusform>Todos os %n aprendidos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None learned yet</source>
        <translation>Nenhum aprendido ainda</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n learned</source>
        <translation>
            <numerusform>%n aprendido</numerusform>
            <numerusform>%n aprendidos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; next practice due %2.</source>
        <translation>%1; próxima prática: %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> Practise</source>
        <translation> Praticar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Round %1 of %2</source>
        <translation>Rodada %1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Round %1 of %2 over the list</source>
        <translation>Rodada %1 de %2 pela lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing is due: extra round %1 of %2 over the list</source>
        <translation>Nada pendente: rodada extra %1 de %2 pela lista</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 comes next</source>
        <translation>Agora vem %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>This topic has no items to practise.</source>
        <translation>Este tópico não tem itens para praticar.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %n pair(s) right first time. </source>
        <translation>
            <numerusform>%1 de %n par certo de primeira. </numerusform>
            <numerusform>%1 de %n pares certos de primeira. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n stretch(es) of the list right first time. </source>
        <translation>
            <numerusform>%1 de %n trecho da lista certo de primeira. </numerusform>
            <numerusform>%1 de %n trechos da lista certos de primeira. </numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice done</source>
        <translation>Prática concluída</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be read (%1), so this is the list itself.</source>
        <translation>Não foi possível ler o histórico (%1); por isso, esta é a própria lista.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n round(s) were not recorded: %1.</source>
        <translation>
            <numerusform>%n rodada não foi registrada: %1.</numerusform>
            <numerusform>%n rodadas não foram registradas: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <location filename="../progress/frmProgress.cpp" line="+43"/>
        <source> Progress</source>
        <translation> Progresso</translation>
    </message>
    <message>
        <location line="+31"/>
        <source> Save the history as CSV</source>
        <translation> Salvar o histórico como CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> history.csv</source>
        <translation> histórico.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Topics</source>
        <translation>&amp;Tópicos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic</source>
        <translation>Tópico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quizzes</source>
        <translation>Testes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last score</source>
        <translation>Última pontuação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last played</source>
        <translation>Último teste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy, last ten</source>
        <translation>Precisão, últimos dez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To practise</source>
        <translation>A praticar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Most often confused lately</source>
        <translation>Mais confundidos ultimamente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Forget the best score</source>
        <translation>&amp;Esquecer a melhor pontuação</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Practise...</source>
        <translation>&amp;Praticar...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Salvar como CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear the history</source>
        <translation>&amp;Limpar o histórico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>Forget the best score of %1, %2?</source>
        <translation>Esquecer a melhor pontuação de %1, %2?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next finished quiz of this topic becomes its best score. The history of your quizzes stays.</source>
        <translation>O próximo teste concluído deste tópico passa a ser a sua melhor pontuação. O histórico dos seus testes é mantido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forget</source>
        <translation>&amp;Esquecer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best score of %1 could not be forgotten: %2.</source>
        <translation>Não foi possível esquecer a melhor pontuação de %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear the history of %1?</source>
        <translation>Limpar o histórico de %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the history?</source>
        <translation>Limpar o histórico?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every finished quiz, every wrong click and all practice is forgotten. The best scores are kept.</source>
        <translation>Todos os testes concluídos, todos os cliques errados e toda a prática serão esquecidos. As melhores pontuações são mantidas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be cleared: %1.</source>
        <translation>Não foi possível limpar o histórico: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The history file was damaged, and nothing was saved. It is kept as %1.</source>
        <translation>O arquivo de histórico estava danificado, e nada foi salvo. Ele foi guardado como %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history could not be read: %1.</source>
        <translation>Não foi possível ler o histórico: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar o histórico como %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1 as %2.</source>
        <translation>Salvo como %2: %1.</translation>
    </message>
</context>
<context>
    <name>frmScore</name>
    <message>
        <location filename="../results/frmScore.cpp" line="+47"/>
        <source> Your Results</source>
        <translation> Seus Resultados</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Your Accuracy was %1%</source>
        <translation>Sua precisão foi de %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untimed play: no clock ran</source>
        <translation>Sem cronômetro: tempo não medido</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Your Time was %n seconds</source>
        <translation>
            <numerusform>Seu tempo foi %n segundo</numerusform>
            <numerusform>Seu tempo foi %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Time option is turned off</source>
        <translation>A opção Cronômetro está desligada</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Your Score was %n points</source>
        <translation>
            <numerusform>Sua pontuação foi %n ponto</numerusform>
            <numerusform>Sua pontuação foi %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Score option is turned off</source>
        <translation>A opção Pontuação está desligada</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Untimed: a right click scores %n points, a wrong one takes %n away. No best score is kept.</source>
        <translation>
            <numerusform>Sem cronômetro: cada acerto vale %n ponto, cada erro tira %n. Nenhum recorde é guardado.</numerusform>
            <numerusform>Sem cronômetro: cada acerto vale %n pontos, cada erro tira %n. Nenhum recorde é guardado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source> %1 - High Score is %n points</source>
        <translation>
            <numerusform> %1 - Recorde: %n ponto</numerusform>
            <numerusform> %1 - Recorde: %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>New High Score</source>
        <translation>Novo Recorde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This score could not be saved: %1.</source>
        <translation>Não foi possível salvar esta pontuação: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file held text this program could not read; the old file is kept as %1.</source>
        <translation>O arquivo de configurações tinha texto que este programa não pôde ler; o arquivo antigo foi guardado como %1.</translation>
    </message>
</context>
<context>
    <name>frmSections</name>
    <message>
        <location filename="../drill/frmSections.cpp" line="+24"/>
        <source>&amp;Topic or list:</source>
        <translation>&amp;Tema ou lista:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Section:</source>
        <translation>&amp;Seção:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;From item:</source>
        <translation>Do &amp;item:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;o item:</source>
        <translation>&amp;Até o item:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Before and After</source>
        <translation>Antes e &amp;depois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sections</source>
        <translation>Seções</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (items %2 to %3)</source>
        <translation>%1 (itens %2 a %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items from ... to ...</source>
        <translation>Itens de ... até ...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/frmSplash.cpp" line="+31"/>
        <source>An open Bible on a desk</source>
        <translation>Uma Bíblia aberta sobre uma mesa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Man does not live on bread alone, but on every word that comes from the mouth of God - Matt 4:4</source>
        <translation>Nem só de pão viverá o homem, mas de toda a palavra que sai da boca de Deus - Mt 4:4</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>frmSupport</name>
    <message>
        <location filename="../app/frmSupport.cpp" line="+59"/>
        <source> Support</source>
        <translation> Suporte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>For technical support, to provide comments or suggestions, or to report defects please send e-mail to the following address:</source>
        <translation>Para suporte técnico, comentários, sugestões ou para relatar defeitos, envie um e-mail para o seguinte endereço:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Visit the %1 home page for news and the latest upgrades:</source>
        <translation>Visite a página do %1 para notícias e as últimas atualizações:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Home Page</source>
        <translation>Página do %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes an e-mail to technical support</source>
        <translation>Escreve um e-mail para o suporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the home page</source>
        <translation>Abre a página do programa</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The desktop could not open the %1 home page.

Visit it with a web browser at:
%2</source>
        <translation>A área de trabalho não conseguiu abrir a página do %1.

Visite-a com um navegador da web em:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop could not start an e-mail.

Write to:
%1
with the subject &quot;%2&quot;.</source>
        <translation>A área de trabalho não conseguiu iniciar um e-mail.

Escreva para:
%1
com o assunto &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>frmWhoIsLearning</name>
    <message>
        <location filename="../learners/frmWhoIsLearning.cpp" line="+19"/>
        <source> Who is learning?</source>
        <translation> Quem está aprendendo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Who is learning?</source>
        <translation>&amp;Quem está aprendendo?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (last)</source>
        <translation>%1 (da última vez)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (now)</source>
        <translation>%1 (agora)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The list of learners could not be read; the first learner learns meanwhile.</source>
        <translation>Não foi possível ler a lista de alunos; enquanto isso, aprende o primeiro aluno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some entries of the list of learners could not be read. They are kept as they are.</source>
        <translation>Algumas entradas da lista de alunos não puderam ser lidas. Elas são mantidas como estão.</translation>
    </message>
</context>
<context>
    <name>frmWorksheet</name>
    <message>
        <location filename="../worksheets/frmWorksheet.cpp" line="+33"/>
        <source> Print Worksheet</source>
        <translation> Imprimir folha de exercícios</translation>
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
        <translation>&amp;Folhas de exercícios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer &amp;keys</source>
        <translation>&amp;Gabaritos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cards to cut out and lay in order</source>
        <translation>&amp;Cartões para recortar e ordenar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each with its answer key &amp;after it</source>
        <translation>Cada uma seguida do seu gab&amp;arito</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>C&amp;opies:</source>
        <translation>Cópia&amp;s:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First sheet &amp;number:</source>
        <translation>&amp;Número da primeira folha:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each copy has its own shuffle and the next number. A sheet&apos;s number prints its answer key again.</source>
        <translation>Cada cópia é embaralhada do seu jeito e recebe o número seguinte. Com o número de uma folha, o gabarito dela pode ser impresso de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pape&amp;r:</source>
        <translation>Pape&amp;l:</translation>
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
        <translation>&amp;Visualizar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Salvar como P&amp;DF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+125"/>
        <source> Print Preview</source>
        <translation> Visualizar impressão</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Print</source>
        <translation> Imprimir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The worksheet could not be printed to %1: %2.</source>
        <translation>Não foi possível imprimir a folha de exercícios em %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be printed: the printer did not take it.</source>
        <translation>Não foi possível imprimir a folha de exercícios: a impressora não a aceitou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sent to %1.</source>
        <translation>Enviada para %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed to %1.</source>
        <translation>Impressa em %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save the worksheet as PDF</source>
        <translation>Salvar a folha de exercícios como PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worksheet %1.pdf</source>
        <translation>Folha de exercícios %1.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The worksheet could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar a folha de exercícios como %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved as %1.</source>
        <translation>Salva como %1.</translation>
    </message>
</context>
</TS>
