<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppMessages</name>
    <message>
        <source>Compared with: %1</source>
        <translation>Comparé avec&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (real)</source>
        <translation>%1 (réel)</translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation>Impossible de lire les versions&#xa0;: %1</translation>
    </message>
    <message>
        <source>The label cannot be kept: %1</source>
        <translation>Impossible de conserver le libellé&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir &amp;récent</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Comparer a&amp;vec...</translation>
    </message>
    <message>
        <source>Stop &amp;Comparing</source>
        <translation>Arrêter la &amp;comparaison</translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation>&amp;Différences</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Enregistrer sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>&amp;Tout restaurer</translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation>Champ &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation>Champ &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Gridvane will speak the chosen language the next time it starts.</source>
        <translation>Gridvane utilisera la langue choisie à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Revert to Opened Value</source>
        <translation>Revenir à la valeur d&apos;ouverture</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>This value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>Autre valeur</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copier en te&amp;xte</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Réess&amp;ayer</translation>
    </message>
    <message>
        <source>No setup is open: its versions show once one is opened or saved.</source>
        <translation>Aucun réglage n&apos;est ouvert&#xa0;: ses versions s&apos;affichent dès qu&apos;un réglage est ouvert ou enregistré.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>Fichiers JSON (*.json)|*.json|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is the export format&apos;s name: &quot;Export Setup Sheet&quot;.</extracomment>
        <translation>Exporter&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Garage...</source>
        <translation>&amp;Garage...</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Garage Folder</source>
        <translation>Dossier du garage</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name Field</source>
        <translation>Champ nom</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>No track</source>
        <translation>Sans circuit</translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation>Tous les circuits</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search the paths, name fields and comments</source>
        <translation>Rechercher dans les chemins, champs nom et commentaires</translation>
    </message>
    <message>
        <source>Change &amp;Folder...</source>
        <translation>Changer de &amp;dossier...</translation>
    </message>
    <message>
        <source>Compare &amp;Side by Side</source>
        <translation>Comparer &amp;côte à côte</translation>
    </message>
    <message>
        <source>&amp;Copy to Tracks...</source>
        <translation>Co&amp;pier vers circuits...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading the setups of %1</source>
        <translation>Lecture des réglages de %1</translation>
    </message>
    <message>
        <source>Reading cancelled: %1 setups of %2</source>
        <translation>Lecture annulée&#xa0;: %1 réglages sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 setups in %3</source>
        <translation>%1 réglages sur %2 dans %3</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copier vers des circuits</translation>
    </message>
    <message>
        <source>Copy %1 into the folders of these tracks:</source>
        <translation>Copier %1 dans les dossiers de ces circuits&#xa0;:</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>&amp;Différences seulement</translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation>Copier en &amp;CSV</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 par rapport à %2</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>The caption of the value&apos;s edit box: room for about 7 characters on one line.</extracomment>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>The caption of the value in hexadecimal: room for about 4 characters on one line.</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Decimal value</source>
        <translation>Valeur décimale</translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation>Valeur hexadécimale</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Augmenter d&apos;un pas</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuer d&apos;un pas</translation>
    </message>
    <message>
        <source>No printer is installed. Export the setup sheet instead?</source>
        <translation>Aucune imprimante n&apos;est installée. Exporter plutôt la fiche de réglage&#xa0;?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Usage: gridvane [FILE | gridvane:CODE]

Opens the car setup FILE (.stg, .st1) in the Gridvane window, or starts with
no setup open. A gridvane: link (Edit &gt; Copy Setup Link) puts its setup into
the boxes as Edit &gt; Paste Setup does, unsaved; it writes nothing. The window
shows the 33 parameters of a setup, coloured by the rules of each, edits them
one at a time and saves the setup back byte for byte. gridvane-cli reads,
checks and compares setups without the window.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit

Qt&apos;s standard options, such as -platform NAME, are accepted as well.
</source>
        <translation>Utilisation&#xa0;: gridvane [FILE | gridvane:CODE]

Ouvre le fichier de réglage FILE (.stg, .st1) dans la fenêtre de Gridvane, ou
démarre sans réglage ouvert. Un lien gridvane: (Édition &gt; Copier le lien de
réglage) place son réglage dans les champs comme le fait Édition &gt; Coller le
réglage, sans l&apos;enregistrer&#xa0;; il n&apos;écrit rien. La fenêtre affiche les 33
paramètres d&apos;un réglage, colorés selon leurs règles, les modifie un à un et
réenregistre le réglage octet pour octet. gridvane-cli lit, vérifie et compare
des réglages sans elle.

Options&#xa0;:
  -h, --help    afficher cette aide et quitter
  --version     afficher la version et quitter

Les options standard de Qt, comme -platform NAME, sont également acceptées.
</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Code</source>
        <translation>Copier le &amp;code de réglage</translation>
    </message>
    <message>
        <source>Copy Setup &amp;Link</source>
        <translation>Copier le &amp;lien de réglage</translation>
    </message>
    <message>
        <source>&amp;Paste Setup</source>
        <translation>C&amp;oller le réglage</translation>
    </message>
    <message>
        <source>The run cannot be changed: %1</source>
        <translation>Impossible de modifier le roulage : %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Roulages</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>%1 (fastest)</source>
        <translation>%1 (le plus rapide)</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Noté</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Delete Run</source>
        <translation>&amp;Supprimer le roulage</translation>
    </message>
    <message>
        <source>&amp;Log a Run...</source>
        <translation>&amp;Noter un roulage...</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Noter un roulage</translation>
    </message>
    <message>
        <source>&amp;Best lap:</source>
        <translation>&amp;Meilleur tour :</translation>
    </message>
    <message>
        <source>15.432 or 1:02.345</source>
        <translation>15.432 ou 1:02.345</translation>
    </message>
    <message>
        <source>&amp;Laps:</source>
        <translation>&amp;Tours :</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>N&amp;ote :</translation>
    </message>
</context>
<context>
    <name>ChangeSummary</name>
    <message>
        <source>first version</source>
        <translation>première version</translation>
    </message>
    <message>
        <source>name field changed</source>
        <translation>champ nom modifié</translation>
    </message>
    <message>
        <source>comment changed</source>
        <translation>commentaire modifié</translation>
    </message>
    <message>
        <source>no parameter changed</source>
        <translation>aucun paramètre modifié</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A parameter&apos;s name and how much it changed: &quot;RF Camber +0.20&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>write JSON instead of text</source>
        <translation>écrire du JSON au lieu de texte</translation>
    </message>
    <message>
        <source>replace OUT when it exists</source>
        <translation>remplacer OUT s&apos;il existe</translation>
    </message>
    <message>
        <source>a track NAME</source>
        <translation>un NAME de circuit</translation>
    </message>
    <message>
        <source>judge against this track (Atlanta, Bristol, Charlotte, ...;
case does not matter)</source>
        <translation>juger par rapport à ce circuit (Atlanta, Bristol, Charlotte...&#xa0;;
la casse est indifférente)</translation>
    </message>
    <message>
        <source>every parameter, also those where all setups agree</source>
        <translation>tous les paramètres, même ceux où les réglages concordent</translation>
    </message>
    <message>
        <source>only the setups of this track (case does not matter), or
&quot;none&quot; for those whose path names no track</source>
        <translation>seulement les réglages de ce circuit (casse indifférente),
ou &quot;none&quot; pour ceux dont le chemin ne nomme aucun circuit</translation>
    </message>
    <message>
        <source>a TEXT</source>
        <translation>un TEXT</translation>
    </message>
    <message>
        <source>only the setups whose path, name field or comment holds
TEXT (case does not matter)</source>
        <translation>seulement les réglages dont le chemin, le champ nom ou le
commentaire contient TEXT (casse indifférente)</translation>
    </message>
    <message>
        <source>a COLUMN</source>
        <translation>une COLUMN</translation>
    </message>
    <message>
        <source>sort by file (the default; case does not matter), track,
name_field, comment, size, modified, red, dark_grey, error
or a field number 0 to 32; equal rows by file</source>
        <translation>trier par file (par défaut&#xa0;; casse indifférente), track,
name_field, comment, size, modified, red, dark_grey, error
ou un numéro de champ de 0 à 32&#xa0;; à égalité, par fichier</translation>
    </message>
    <message>
        <source>sort the other way round: largest, latest or last first</source>
        <translation>trier à l&apos;envers&#xa0;: le plus grand, récent ou dernier d&apos;abord</translation>
    </message>
    <message>
        <source>a FORMAT</source>
        <translation>un FORMAT</translation>
    </message>
    <message>
        <source>an OUT file</source>
        <translation>un fichier OUT</translation>
    </message>
    <message>
        <source>write to OUT, a file that does not exist yet</source>
        <translation>écrire dans OUT, un fichier qui n&apos;existe pas encore</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never FILE itself)</source>
        <translation>remplacer OUT s&apos;il existe (jamais FILE lui-même)</translation>
    </message>
    <message>
        <source>Shows the 33 parameters of a setup by name with their stored values, the
name field and the comment. A parameter stored in hundredths or thousandths
also shows its real value: a stored RF Camber of -270 is -2.70.
</source>
        <translation>Affiche les 33 paramètres d&apos;un réglage par nom avec leurs valeurs stockées, le
champ nom et le commentaire. Un paramètre stocké en centièmes ou millièmes
affiche aussi sa valeur réelle&#xa0;: un Carrossage AVD stocké à -270 vaut -2,70.
</translation>
    </message>
    <message>
        <source>The JSON is one object:
  &quot;file&quot;            the FILE as given
  &quot;parameters&quot;      33 objects in field order (0 to 32), each with
                    &quot;field&quot; (0 to 32), &quot;name&quot; (&quot;LF Camber&quot;), &quot;value&quot; (stored
                    whole number), &quot;decimals&quot; (0, 2 or 3) and &quot;real&quot; (the
                    value with its decimals, equal to &quot;value&quot; for 0)
  &quot;name_field&quot;      the 8-byte name field as text, trailing zero bytes dropped
  &quot;name_field_hex&quot;  the same 8 bytes in hex (&quot;41 54 4C ...&quot;)
  &quot;comment&quot;         the comment, each line end a line feed

Exit status: 0 success; 2 when FILE cannot be read.
</source>
        <translation>Le JSON est un objet&#xa0;:
  &quot;file&quot;            FILE tel qu&apos;indiqué
  &quot;parameters&quot;      33 objets dans l&apos;ordre des champs (0 à 32), chacun avec
                    &quot;field&quot; (0 à 32), &quot;name&quot; (&quot;LF Camber&quot;), &quot;value&quot; (nombre
                    entier stocké), &quot;decimals&quot; (0, 2 ou 3) et &quot;real&quot; (la
                    valeur avec ses décimales, égale à &quot;value&quot; pour 0)
  &quot;name_field&quot;      le champ nom de 8 octets en texte, octets nuls finaux ôtés
  &quot;name_field_hex&quot;  les mêmes 8 octets en hexadécimal (&quot;41 54 4C ...&quot;)
  &quot;comment&quot;         le commentaire, chaque fin de ligne en saut de ligne (LF)

Code de sortie&#xa0;: 0 succès&#xa0;; 2 si FILE ne peut être lu.
</translation>
    </message>
    <message>
        <source>Judges every field of each setup as the window colours its box after opening
the file: white or light grey is good, red or dark grey is not. The front
spoiler and the stagger are judged against the track: the one named by
--track, else the one found in the file&apos;s path as the window finds it, else
none (both are then judged against 0).
</source>
        <translation>Juge chaque champ de chaque réglage comme la fenêtre colore sa case après
l&apos;ouverture&#xa0;: blanc ou gris clair est bon, rouge ou gris foncé ne l&apos;est pas.
L&apos;aileron avant et le stagger sont jugés par rapport au circuit&#xa0;: celui nommé
par --track, sinon celui que la fenêtre trouve dans le chemin du fichier,
sinon aucun (tous deux sont alors jugés par rapport à 0).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when no field of any FILE would be red or dark grey; 1 when
one would; 2 when a FILE cannot be read or the track is unknown (the other
files are still checked).
</source>
        <translation>Code de sortie&#xa0;: 0 si aucun champ d&apos;aucun FILE ne serait rouge ou gris
foncé&#xa0;; 1 si l&apos;un le serait&#xa0;; 2 si un FILE ne peut être lu ou si le circuit
est inconnu (les autres fichiers sont tout de même vérifiés).
</translation>
    </message>
    <message>
        <source>Shows the parameters whose values differ between setups A and B, with both
values and the difference B - A (and the real values where the parameter is
stored in hundredths or thousandths), and whether the comments differ.
</source>
        <translation>Affiche les paramètres dont les valeurs diffèrent entre les réglages A et B,
avec les deux valeurs et l&apos;écart B - A (et les valeurs réelles si le paramètre
est stocké en centièmes ou millièmes), et si les commentaires diffèrent.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the setups agree; 1 when they differ; 2 when A or B
cannot be read.
</source>
        <translation>Code de sortie&#xa0;: 0 si les réglages concordent&#xa0;; 1 s&apos;ils diffèrent&#xa0;; 2 si A
ou B ne peut être lu.
</translation>
    </message>
    <message>
        <source>Shows 2 to 8 setups side by side, A the reference: for each parameter where
they differ, every setup&apos;s value (and its real value where the parameter is
stored in hundredths or thousandths) and, after each setup but A, its
difference from A (B - A, C - A, ...), then whether the comments differ.
The files are named A, B, C, ... in the order given.
</source>
        <translation>Affiche 2 à 8 réglages côte à côte, A servant de référence&#xa0;: pour chaque
paramètre où ils diffèrent, la valeur de chaque réglage (et sa valeur réelle
quand le paramètre est stocké en centièmes ou en millièmes) et, après chaque
réglage sauf A, son écart à A (B - A, C - A...), puis si les commentaires
diffèrent. Les fichiers sont nommés A, B, C... dans l&apos;ordre indiqué.
</translation>
    </message>
    <message>
        <source>The JSON is one object:
  &quot;files&quot;    the files as given, A first
  &quot;rows&quot;     one object per parameter shown, each with &quot;field&quot; (0 to 32),
             &quot;parameter&quot; (&quot;RF Camber&quot;), &quot;values&quot; (the stored whole numbers,
             one per file), &quot;real&quot; (the same with their decimals, or null
             for a parameter stored whole), &quot;differences&quot; (each value minus
             A&apos;s, 0 for A), &quot;real_differences&quot; (the same with decimals, or
             null) and &quot;differs&quot; (whether any two files disagree)
  &quot;comment&quot;  {&quot;values&quot; (the comments, each line end CR LF), &quot;differences&quot;
             (whether each differs from A&apos;s), &quot;differs&quot;}

Exit status: 0 success; 2 when a file cannot be read, or fewer than 2 or
more than 8 files are given.
</source>
        <translation>Le JSON est un objet&#xa0;:
  &quot;files&quot;    les fichiers tels qu&apos;indiqués, A en premier
  &quot;rows&quot;     un objet par paramètre affiché, chacun avec &quot;field&quot; (0 à 32),
             &quot;parameter&quot; (&quot;RF Camber&quot;), &quot;values&quot; (les entiers stockés, un
             par fichier), &quot;real&quot; (les mêmes avec leurs décimales, ou null
             pour un paramètre stocké en entier), &quot;differences&quot; (chaque
             valeur moins celle de A, 0 pour A), &quot;real_differences&quot; (les
             mêmes avec décimales, ou null) et &quot;differs&quot; (si deux fichiers
             quelconques divergent)
  &quot;comment&quot;  {&quot;values&quot; (les commentaires, chaque fin de ligne en CR LF),
             &quot;differences&quot; (si chacun diffère de celui de A), &quot;differs&quot;}

Code de sortie&#xa0;: 0 succès&#xa0;; 2 si un fichier ne peut être lu, ou si moins de 2
ou plus de 8 fichiers sont indiqués.
</translation>
    </message>
    <message>
        <source>Shows the help of gridvane-cli, or the help of COMMAND (dump, check, diff,
compare, list, history, restore, export, import or help), as &apos;gridvane-cli COMMAND
--help&apos; does. &apos;gridvane-cli help tracks&apos; shows how a setup&apos;s track is found in
its path, with each track&apos;s key.
</source>
        <translation>Affiche l&apos;aide de gridvane-cli, ou l&apos;aide de COMMAND (dump, check, diff,
compare, list, history, restore, export, import ou help), comme le fait
«&#xa0;gridvane-cli COMMAND --help&#xa0;». «&#xa0;gridvane-cli help tracks&#xa0;» montre comment
le circuit d&apos;un réglage est trouvé dans son chemin, avec la clé de chacun.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when COMMAND is unknown.
</source>
        <translation>Code de sortie&#xa0;: 0 succès&#xa0;; 2 si COMMAND est inconnue.
</translation>
    </message>
    <message>
        <source>Lists every setup file (a name ending in .stg or .st1, any case) in FOLDER
and the folders below it, one line each: the file, its track, the name field,
the verdict, the modification time (UTC) and the first line of the comment,
separated by tabs. The track is the one whose key is found in the file&apos;s
path, as the window finds it (&quot;-&quot; for none; a key is not always the track&apos;s
name: see &apos;gridvane-cli help tracks&apos;); the verdict counts the fields the
window would colour red and dark grey at that track, or is the window&apos;s
message for a file that cannot be opened as a setup, followed by the reason
in brackets, as in: Error in opening file! (too short: 11 bytes of the 144
every setup has). Nothing is written.
</source>
        <translation>Liste chaque fichier de réglage (nom finissant par .stg ou .st1, casse
indifférente) de FOLDER et de ses sous-dossiers, un par ligne&#xa0;: le fichier, son
circuit, le champ nom, le verdict, la date de modification (UTC) et la première
ligne du commentaire, séparés par des tabulations. Le circuit est celui dont la
clé figure dans le chemin du fichier, comme le trouve la fenêtre («&#xa0;-&#xa0;» pour
aucun&#xa0;; une clé n&apos;est pas toujours le nom du circuit&#xa0;: voir
«&#xa0;gridvane-cli help tracks&#xa0;»)&#xa0;; le verdict compte les champs que la fenêtre
colorerait en rouge et en gris foncé sur ce circuit, ou est le message de la
fenêtre pour un fichier qui ne s&apos;ouvre pas comme réglage, suivi de la raison
entre parenthèses, par exemple&#xa0;: Erreur à l&apos;ouverture du fichier&#xa0;! (trop
court&#xa0;: 11 octets sur les 144 de tout réglage). Rien n&apos;est écrit.
</translation>
    </message>
    <message>
        <source>
check --track and list --track take a track&apos;s name, not its key (case does
not matter); list --track none keeps the setups whose path holds no key.
</source>
        <translation>
check --track et list --track prennent le nom d&apos;un circuit, pas sa clé (casse
indifférente)&#xa0;; list --track none garde les réglages sans clé dans le chemin.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no version is kept); 2 when the version
store cannot be read.
</source>
        <translation>Code de sortie&#xa0;: 0 succès (même si aucune version n&apos;est gardée)&#xa0;;
2 si la base des versions ne peut être lue.
</translation>
    </message>
    <message>
        <source>Writes the kept version ID (see history) to the setup file OUT by the rules
of a save: OUT must end in &quot;.ST&quot; and one more character. The version&apos;s bytes
are written as they were kept, its name field included.
</source>
        <translation>Écrit la version gardée ID (voir history) dans le fichier de réglage OUT selon
les règles d&apos;un enregistrement&#xa0;: OUT doit finir par &quot;.ST&quot; et un caractère de
plus. Les octets de la version sont écrits tels que gardés, champ nom compris.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when no version ID is kept, OUT is the version
store, OUT exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe dès que quelque chose porte son nom&#xa0;: fichier, dossier, lien
symbolique, même menant nulle part. Avec --force, un lien menant nulle part
est remplacé par le nouveau fichier&#xa0;: aucun fichier n&apos;est créé là où il pointe.

Code de sortie&#xa0;: 0 succès&#xa0;; 2 si aucune version ID n&apos;est gardée, si OUT est la
base des versions, si OUT existe sans --force, ou si OUT ne peut être écrit.
</translation>
    </message>
    <message>
        <source>Writes the setup at FILE for sharing, to standard output or to OUT. FORMAT:
</source>
        <translation>Écrit le réglage FILE pour le partage, sur la sortie standard ou OUT. FORMAT&#xa0;:
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when FILE cannot be read, OUT is FILE, OUT exists
and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe dès que quelque chose porte son nom&#xa0;: fichier, dossier, lien
symbolique, même menant nulle part. Avec --force, un lien menant nulle part
est remplacé par le nouveau fichier&#xa0;: aucun fichier n&apos;est créé là où il pointe.

Code de sortie&#xa0;: 0 succès&#xa0;; 2 si FILE ne peut être lu, si OUT est
FILE, si OUT existe sans --force, ou si OUT ne peut être écrit.
</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>replace OUT when it exists (never INPUT itself)</source>
        <translation>remplacer OUT s&apos;il existe (jamais INPUT lui-même)</translation>
    </message>
    <message>
        <source>Usage: gridvane-cli COMMAND [ARGUMENTS]

Reads Gridvane car setup files (.stg, .st1) without the window.

Commands:
  dump FILE [--json]            the 33 parameters, the name field and the comment
  check FILE... [--track NAME]  each field judged by the window&apos;s colour rules
  diff A B                      the parameters that differ between two setups
  compare A B [C...] [OPTIONS]  2 to 8 setups side by side, each against A
  list FOLDER [OPTIONS]         every setup of a folder tree with its track and verdict
  history FILE [--json]         the versions of a setup Gridvane has kept
  restore ID OUT [--force]      a kept version written to a setup file
  export FILE --format FORMAT [-o OUT]
                                a setup as a sheet, chat text, code, JSON or CSV
  import INPUT OUT [--force]    a setup file made from JSON or a setup code
  help [COMMAND]                this help, or the help of a command
  help tracks                   how a setup&apos;s track is found: each track&apos;s key

Options:
  -h, --help    show this help; after a command, that command&apos;s help
  --version     show the version

Names, comments and labels from files and the version store, in results and
in messages, are shown with their control characters written out (ESC as
\x1B, U+009B as \u009B; a comment keeps its line ends), so that none
reaches the terminal. JSON output escapes those below U+0020 as JSON does.

Exit status: 0 success; 1 when check finds a red or dark grey field or diff
finds a difference; 2 when a file (for list, the folder) cannot be read or
written, the arguments are wrong, or standard output cannot be written (a
full disk): then, whatever a command found, it is 2 with a message.
</source>
        <translation>Utilisation&#xa0;: gridvane-cli COMMAND [ARGUMENTS]

Lit les fichiers de réglage de Gridvane (.stg, .st1) sans la fenêtre.

Commandes&#xa0;:
  dump FILE [--json]            les 33 paramètres, champ nom et commentaire
  check FILE... [--track NAME]  chaque champ jugé comme la fenêtre le colore
  diff A B                      les paramètres qui diffèrent entre deux réglages
  compare A B [C...] [OPTIONS]  2 à 8 réglages côte à côte, chacun face à A
  list FOLDER [OPTIONS]         réglages d&apos;une arborescence, circuit et verdict
  history FILE [--json]         les versions d&apos;un réglage gardées par Gridvane
  restore ID OUT [--force]      une version gardée écrite dans un fichier
  export FILE --format FORMAT [-o OUT]
                                un réglage en fiche, texte de chat, code,
                                JSON ou CSV
  import INPUT OUT [--force]    un fichier de réglage créé à partir de JSON
                                ou d&apos;un code de réglage
  help [COMMAND]                cette aide, ou l&apos;aide d&apos;une commande
  help tracks                   comment le circuit est trouvé&#xa0;: les clés

Options&#xa0;:
  -h, --help    afficher cette aide&#xa0;; après une commande, l&apos;aide de celle-ci
  --version     afficher la version

Les noms, commentaires et libellés venant des fichiers et de la base des
versions s&apos;affichent, dans les résultats et les messages, avec leurs caractères
de contrôle écrits en clair (ESC en \x1B, U+009B en \u009B&#xa0;; un commentaire
garde ses fins de ligne)&#xa0;: aucun n&apos;atteint le terminal. La sortie JSON échappe
ceux inférieurs à U+0020 comme le fait JSON.

Code de sortie&#xa0;: 0 succès&#xa0;; 1 si check trouve un champ rouge ou gris foncé ou
si diff trouve une différence&#xa0;; 2 si un fichier (pour list, le dossier) ne peut
être lu ou écrit, si les arguments sont faux ou si la sortie standard ne peut
être écrite (disque plein)&#xa0;: alors, quoi qu&apos;ait trouvé la commande, c&apos;est 2.
</translation>
    </message>
    <message>
        <source>Writes the setup file OUT from INPUT, a file or - for standard input.
INPUT is a JSON setup (the form of dump --json and export --format json)
when its first character past blanks is &quot;{&quot; (or it is blank); OUT&apos;s name
field is then the JSON&apos;s. Every value is checked as typing it into the
window would be: a whole number the file can store. Each line end of the
comment (a line feed, a carriage return, or the two as Windows writes them)
is one line end, as in the comments box. Any other INPUT is a text holding a
setup code (export --format code or text, Edit &gt; Copy Setup Code, a
gridvane: link), such as a saved chat message: its last word that begins
with GV and a digit is the code. OUT is then the code&apos;s setup byte for
byte, its name field the one a save to OUT writes. An INPUT that gives no
setup (no valid JSON setup; no code, or one cut short, damaged, of an
unknown version or too long) gets one message saying which and no file;
one of more than 1048576 bytes (1 MiB, far more than any setup&apos;s) is
refused unread.
</source>
        <translation>Écrit le fichier de réglage OUT à partir d&apos;INPUT, un fichier ou - pour l&apos;entrée
standard. INPUT est un réglage JSON (la forme de dump --json et
export --format json) quand son premier caractère après les blancs est &quot;{&quot; (ou
qu&apos;il est vide)&#xa0;; le champ nom d&apos;OUT est alors celui du JSON. Chaque valeur est
vérifiée comme une saisie dans la fenêtre&#xa0;: un nombre entier que le fichier
peut stocker. Chaque fin de ligne du commentaire (saut de ligne, retour
chariot, ou les deux comme sous Windows) compte pour une, comme dans la zone
des commentaires. Tout autre INPUT est un texte contenant un code de réglage
(export --format code ou text, Édition &gt; Copier le code de réglage, un lien
gridvane:), tel un message de chat enregistré&#xa0;: son dernier mot qui commence
par GV et un chiffre est le code. OUT est alors le réglage du code octet pour
octet, avec le champ nom qu&apos;écrit un enregistrement dans OUT. Un INPUT qui ne
donne aucun réglage (aucun réglage JSON valide&#xa0;; aucun code, ou un code
tronqué, endommagé, d&apos;une version inconnue ou trop long) donne un message qui
en indique la raison et aucun fichier&#xa0;; un INPUT de plus de 1048576 octets
(1 Mio, bien plus que celui de tout réglage) est refusé sans être lu.
</translation>
    </message>
    <message>
        <source>OUT exists when anything has its name: a file, a folder, a symbolic link,
also one that leads nowhere. With --force a link that leads nowhere is
replaced by the new file: no file is made where it points.

Exit status: 0 success; 2 when INPUT gives no setup, OUT is INPUT, OUT
exists and --force is not given, or OUT cannot be written.
</source>
        <translation>OUT existe dès que quelque chose porte son nom&#xa0;: fichier, dossier, lien
symbolique, même menant nulle part. Avec --force, un lien menant nulle part
est remplacé par le nouveau fichier&#xa0;: aucun fichier n&apos;est créé là où il pointe.

Code de sortie&#xa0;: 0 succès&#xa0;; 2 si INPUT ne donne aucun réglage,
si OUT est INPUT, si OUT existe sans --force, ou si OUT ne peut être écrit.
</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]} with &quot;source&quot; one of
&quot;opened&quot;, &quot;saved&quot;, &quot;changed&quot;, &quot;garage&quot;, and &quot;best_ms&quot;
null without runs</source>
        <translation>écrire du JSON au lieu de texte :
{&quot;file&quot;, &quot;versions&quot;: [{&quot;id&quot;, &quot;time&quot;, &quot;source&quot;, &quot;summary&quot;,
&quot;label&quot;, &quot;runs&quot;, &quot;best_ms&quot;}]}, &quot;source&quot; valant &quot;opened&quot;,
&quot;saved&quot;, &quot;changed&quot; ou &quot;garage&quot;, et &quot;best_ms&quot; valant null
sans roulage</translation>
    </message>
    <message>
        <source>a lap TIME</source>
        <translation>un temps au tour TIME</translation>
    </message>
    <message>
        <source>the best lap: 15.432 (seconds) or 1:02.345</source>
        <translation>le meilleur tour : 15.432 (secondes) ou 1:02.345</translation>
    </message>
    <message>
        <source>a number of laps N</source>
        <translation>un nombre de tours N</translation>
    </message>
    <message>
        <source>how many laps were driven, from 1 up</source>
        <translation>combien de tours ont été roulés, à partir de 1</translation>
    </message>
    <message>
        <source>a note TEXT</source>
        <translation>une note TEXT</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>une note</translation>
    </message>
    <message>
        <source>write JSON instead of text:
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]} with &quot;laps&quot; null when not told</source>
        <translation>écrire du JSON au lieu de texte :
{&quot;file&quot;, &quot;runs&quot;: [{&quot;version&quot;, &quot;time&quot;, &quot;best&quot;,
&quot;best_ms&quot;, &quot;laps&quot;, &quot;note&quot;}]}, &quot;laps&quot; valant null s&apos;il n&apos;est pas indiqué</translation>
    </message>
    <message>
        <source>The JSON is one object:
  &quot;folder&quot;  FOLDER as given
  &quot;rows&quot;    one object per setup, each with &quot;file&quot; (from FOLDER, &quot;/&quot;
            between folders), &quot;track&quot; (the track&apos;s name, or null),
            &quot;name_field&quot;, &quot;comment&quot; (its first line), &quot;size&quot; (bytes),
            &quot;modified&quot; (&quot;2024-05-01T12:34:56Z&quot;), &quot;red&quot;, &quot;dark_grey&quot;,
            &quot;error&quot; (null, or the window&apos;s message when the file cannot be
            opened), &quot;reason&quot; (null, or why it cannot: {&quot;kind&quot;, &quot;text&quot;},
            &quot;kind&quot; one of &quot;missing&quot;, &quot;empty&quot;, &quot;too_short&quot;,
            &quot;not_a_regular_file&quot;, &quot;no_permission&quot;, &quot;link_loop&quot;,
            &quot;not_a_setup&quot;, &quot;other&quot;) and &quot;values&quot; (the 33 stored whole
            numbers by field); where a version store is kept, also
            &quot;best_ms&quot; (the best lap logged for the setup, null for none)

Sorted by name_field, comment, red, dark_grey or a field, the setups that
cannot be read come last, with --desc too: they hold nothing to sort by.

Every folder below FOLDER is searched, however deep; a linked folder is
searched once, so a link loop ends. A setup whose path is longer than the
system takes (4,096 bytes on Linux, 260 characters on Windows) is listed
with its error and the system&apos;s reason; a folder whose path is too long to
list is named on standard error, as is any folder that cannot be read.

Exit status: 0, also when some setups cannot be read (each is listed with
its error); 2 when FOLDER cannot be read, or the track or column is unknown.
A folder inside FOLDER that cannot be read is named on standard error.
</source>
        <translation>Le JSON est un objet&#xa0;:
  &quot;folder&quot;  FOLDER tel qu&apos;indiqué
  &quot;rows&quot;    un objet par réglage, chacun avec &quot;file&quot; (depuis FOLDER, &quot;/&quot;
            entre les dossiers), &quot;track&quot; (le nom du circuit, ou null),
            &quot;name_field&quot;, &quot;comment&quot; (sa première ligne), &quot;size&quot; (octets),
            &quot;modified&quot; (&quot;2024-05-01T12:34:56Z&quot;), &quot;red&quot;, &quot;dark_grey&quot;,
            &quot;error&quot; (null, ou le message de la fenêtre si le fichier ne
            peut être ouvert), &quot;reason&quot; (null, ou pourquoi&#xa0;: {&quot;kind&quot;,
            &quot;text&quot;}, &quot;kind&quot; valant &quot;missing&quot;, &quot;empty&quot;, &quot;too_short&quot;,
            &quot;not_a_regular_file&quot;, &quot;no_permission&quot;, &quot;link_loop&quot;,
            &quot;not_a_setup&quot; ou &quot;other&quot;) et &quot;values&quot; (les 33 entiers stockés,
            par champ) ; là où une base des versions est tenue, aussi
            &quot;best_ms&quot; (le meilleur tour noté pour le réglage, null sinon)

Triés par name_field, comment, red, dark_grey ou un champ, les réglages
illisibles viennent en dernier, avec --desc aussi&#xa0;: ils n&apos;ont rien à trier.

Chaque dossier sous FOLDER est parcouru, à toute profondeur&#xa0;; un dossier lié
n&apos;est parcouru qu&apos;une fois, si bien qu&apos;une boucle de liens prend fin. Un
réglage dont le chemin dépasse ce qu&apos;admet le système (4&#xa0;096 octets sous
Linux, 260 caractères sous Windows) est listé avec son erreur et la raison du
système&#xa0;; un dossier dont le chemin est trop long pour être listé est nommé
sur la sortie d&apos;erreur, comme tout dossier illisible.

Code de sortie&#xa0;: 0, même si des réglages sont illisibles (chacun est listé
avec son erreur)&#xa0;; 2 si FOLDER est illisible, ou si le circuit ou la colonne
est inconnu. Un dossier de FOLDER illisible est nommé sur la sortie d&apos;erreur.
</translation>
    </message>
    <message>
        <source>Lists the versions of the setup at FILE that Gridvane has kept, newest
first: each with its ID, its time (UTC), where it came from (opened, saved,
changed by another program, seen in the garage), what changed against the
version before it, and its label. FILE need not exist any more. The versions
are read from the version store in the data folder ($GRIDVANE_DATA_DIR,
else $XDG_DATA_HOME/gridvane, else ~/.local/share/gridvane); of
gridvane-cli&apos;s commands only log-run adds to it.

A version with runs logged (see log-run) shows its best lap and how many,
and the fastest version of the setup is marked &quot;fastest&quot;.

Every version with a label or a run is kept; of the others, each setup
keeps its newest 10000. Once older ones have been let go, a last line says
how many (&quot;Older versions were let go: 12&quot;); with --json, &quot;let_go&quot; holds the
number (0 when none).
</source>
        <translation>Liste les versions du réglage FILE gardées par Gridvane, la plus récente
d&apos;abord&#xa0;: chacune avec son ID, sa date (UTC), son origine (ouvert, enregistré,
modifié par un autre programme, vu dans le garage), ce qui a changé depuis la
version précédente, et son libellé. FILE n&apos;a plus besoin d&apos;exister. Les
versions sont lues dans la base des versions du dossier de données
($GRIDVANE_DATA_DIR, sinon $XDG_DATA_HOME/gridvane, sinon
~/.local/share/gridvane)&#xa0;; des commandes de
gridvane-cli, seule log-run y ajoute quelque chose.

Une version ayant des roulages notés (voir log-run) affiche son meilleur tour
et leur nombre, et la version la plus rapide du réglage est marquée
&quot;le plus rapide&quot;.

Toute version ayant un libellé ou un roulage est gardée ; des autres, chaque
réglage garde ses 10000 plus récentes. Une fois des plus anciennes supprimées,
une dernière ligne dit combien (&quot;Anciennes versions supprimées : 12&quot;) ; avec
--json, &quot;let_go&quot; contient ce nombre (0 s&apos;il n&apos;y en a aucune).
</translation>
    </message>
    <message>
        <source>Logs a run of the setup at FILE in the diary of the version store: its
best lap, and optionally how many laps were driven and a note. The run
belongs to the version FILE holds now, which is kept first when the store
does not have it as the setup&apos;s latest. A version with runs is never let go.
</source>
        <translation>Note un roulage du réglage FILE dans le journal de la base des versions : son
meilleur tour et, au choix, le nombre de tours roulés et une note. Le roulage
appartient à la version que FILE contient maintenant, gardée d&apos;abord si la
base ne l&apos;a pas comme la dernière du réglage. Une version ayant des roulages
n&apos;est jamais supprimée.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 2 when TIME is no lap time or N no number of laps
(nothing is written), FILE cannot be read, or the version store cannot be
written.
</source>
        <translation>Code de sortie : 0 succès ; 2 si TIME n&apos;est pas un temps au tour ou N pas un
nombre de tours (rien n&apos;est écrit), si FILE est illisible, ou si la base des
versions ne peut être écrite.
</translation>
    </message>
    <message>
        <source>Lists the runs logged for the versions of the setup at FILE, newest first:
each with its version&apos;s ID (see history), when it was logged (UTC), the best
lap as racers write it, the laps driven and the note. FILE need not exist
any more. The runs are read from the version store, never written.
</source>
        <translation>Liste les roulages notés pour les versions du réglage FILE, le plus récent
d&apos;abord : chacun avec l&apos;ID de sa version (voir history), sa date (UTC), le
meilleur tour tel que l&apos;écrivent les pilotes, les tours roulés et la note.
FILE n&apos;a plus besoin d&apos;exister. Les roulages sont lus dans la base des
versions, jamais écrits.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when no run is logged); 2 when the version
store cannot be read.
</source>
        <translation>Code de sortie : 0 succès (même si aucun roulage n&apos;est noté) ; 2 si la base
des versions est illisible.
</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>dump takes exactly one FILE</source>
        <translation>dump attend exactement un FILE</translation>
    </message>
    <message>
        <source>check takes at least one FILE</source>
        <translation>check attend au moins un FILE</translation>
    </message>
    <message>
        <source>diff takes exactly two FILEs, A and B</source>
        <translation>diff attend exactement deux FILE, A et B</translation>
    </message>
    <message>
        <source>compare takes 2 to 8 FILEs</source>
        <translation>compare attend de 2 à 8 FILE</translation>
    </message>
    <message>
        <source>list takes exactly one FOLDER</source>
        <translation>list attend exactement un FOLDER</translation>
    </message>
    <message>
        <source>history takes exactly one FILE</source>
        <translation>history attend exactement un FILE</translation>
    </message>
    <message>
        <source>restore takes a version ID and an OUT file</source>
        <translation>restore attend un ID de version et un fichier OUT</translation>
    </message>
    <message>
        <source>export takes exactly one FILE</source>
        <translation>export attend exactement un FILE</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» pour %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, %2 what it takes (&quot;a track NAME&quot;).</extracomment>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <source>%1 needs %2 %3</source>
        <extracomment>%1 is a command, %2 its option, %3 the option&apos;s values (&quot;sheet, text, json or csv&quot;).</extracomment>
        <translation>%1 attend %2 %3</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <extracomment>%1 is the option&apos;s value in lower case (&quot;format&quot; of --format FORMAT), %2 what was given, %3 the values it may be.</extracomment>
        <translation>%1 inconnu «&#xa0;%2&#xa0;» (%3)</translation>
    </message>
    <message>
        <source>unknown track &apos;%1&apos;; the tracks are: %2</source>
        <translation>circuit inconnu «&#xa0;%1&#xa0;»&#xa0;; les circuits sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown column &apos;%1&apos; for --sort; the columns are file, track, name_field, comment, size, modified, red, dark_grey, error and the field numbers 0 to 32</source>
        <translation>colonne inconnue «&#xa0;%1&#xa0;» pour --sort&#xa0;; les colonnes sont file, track, name_field, comment, size, modified, red, dark_grey, error et les numéros de champ 0 à 32</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>le fichier existe&#xa0;; indiquez --force pour le remplacer</translation>
    </message>
    <message>
        <source>is the setup being exported; write to another file</source>
        <translation>est le réglage en cours d&apos;exportation&#xa0;; écrivez dans un autre fichier</translation>
    </message>
    <message>
        <source>is the JSON being imported; write to another file</source>
        <translation>est le JSON en cours d&apos;importation&#xa0;; écrivez dans un autre fichier</translation>
    </message>
    <message>
        <source>is the version store; write to another file</source>
        <translation>est la base des versions&#xa0;; écrivez dans un autre fichier</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>ne peut pas être écrit</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>impossible de lire le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>no track (front spoiler and stagger are judged against 0)</source>
        <translation>aucun circuit (aileron avant et stagger jugés par rapport à 0)</translation>
    </message>
    <message>
        <source>track %1 (from --track)</source>
        <translation>circuit %1 (d&apos;après --track)</translation>
    </message>
    <message>
        <source>track %1 (from the path)</source>
        <translation>circuit %1 (d&apos;après le chemin)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n fields red or dark grey: %1</source>
        <comment>%n field red or dark grey: %1</comment>
        <extracomment>%1 is the fields&apos; names, separated by commas.</extracomment>
        <translation>
            <numerusform>%n champ rouge ou gris foncé&#xa0;: %1</numerusform>
            <numerusform>%n champs rouges ou gris foncé&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No parameter differs</source>
        <translation>Aucun paramètre ne diffère</translation>
    </message>
    <message>
        <source>Comments differ from A: %1</source>
        <extracomment>%1 is the letters of the setups whose comments differ, such as &quot;B D&quot;.</extracomment>
        <translation>Commentaires différents de A&#xa0;: %1</translation>
    </message>
    <message>
        <source>Versions of %1, newest first:</source>
        <translation>Versions de %1, les plus récentes d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <source>No versions kept for %1</source>
        <translation>Aucune version gardée pour %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version ID (a number that history shows)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un ID de version (un nombre qu&apos;affiche history)</translation>
    </message>
    <message>
        <source>version %1 holds no setup (%2); nothing was written</source>
        <translation>la version %1 ne contient aucun réglage (%2)&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>est %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of words: &quot;sheet, text, json&quot; and &quot;csv&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>import takes an INPUT (a JSON setup, a text holding a setup code, or -) and an OUT file</source>
        <translation>import attend un INPUT (un réglage JSON, un texte contenant un code de réglage, ou -) et un fichier OUT</translation>
    </message>
    <message>
        <source>log-run takes exactly one FILE</source>
        <translation>log-run attend exactement un FILE</translation>
    </message>
    <message>
        <source>runs takes exactly one FILE</source>
        <translation>runs attend exactement un FILE</translation>
    </message>
    <message numerus="yes">
        <source>best %1, %n runs</source>
        <comment>best %1, %n run</comment>
        <extracomment>After a version&apos;s line: its best lap (%1) and how many runs were logged for it.</extracomment>
        <translation>
            <numerusform>meilleur %1, %n roulage</numerusform>
            <numerusform>meilleur %1, %n roulages</numerusform>
        </translation>
    </message>
    <message>
        <source>fastest</source>
        <extracomment>After the line of the setup&apos;s fastest version, as a version with runs is marked.</extracomment>
        <translation>le plus rapide</translation>
    </message>
    <message>
        <source>Logged %1 for version %2 of %3</source>
        <extracomment>%1 is the best lap logged, %2 the version&apos;s ID, %3 the setup file.</extracomment>
        <translation>%1 noté pour la version %2 de %3</translation>
    </message>
    <message>
        <source>Runs of %1, newest first:</source>
        <translation>Roulages de %1, les plus récents d&apos;abord :</translation>
    </message>
    <message>
        <source>No runs logged for %1</source>
        <translation>Aucun roulage noté pour %1</translation>
    </message>
    <message numerus="yes">
        <source>%n laps</source>
        <comment>%n lap</comment>
        <translation>
            <numerusform>%n tour</numerusform>
            <numerusform>%n tours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>real %1 -&gt; %2, %3</source>
        <extracomment>The real values of A and B, then B - A: &quot;real -2.70 -&gt; -2.50, +0.20&quot;.</extracomment>
        <translation>réel %1 -&gt; %2, %3</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>real %1</source>
        <translation>réel %1</translation>
    </message>
    <message>
        <source>Name field: %1  (%2)</source>
        <translation>Champ nom&#xa0;: %1  (%2)</translation>
    </message>
    <message>
        <source>Comment: none</source>
        <translation>Commentaire&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Fiche de réglage</translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html</source>
        <translation>Fichiers HTML (*.html)|*.html</translation>
    </message>
    <message>
        <source>Chat Text</source>
        <translation>Texte pour chat</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation>Fichiers texte (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json</source>
        <translation>Fichiers JSON (*.json)|*.json</translation>
    </message>
    <message>
        <source>the JSON of dump --json with &quot;schema&quot;: 1 (import reads it)</source>
        <translation>le JSON de dump --json avec &quot;schema&quot;: 1 (import le lit)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation>Fichiers CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>parameter, stored value, real value; then the track, the name
field and the comment</source>
        <translation>paramètre, valeur stockée, valeur réelle&#xa0;; puis le circuit, le
champ nom et le commentaire</translation>
    </message>
    <message>
        <source>Setup Code</source>
        <translation>Code de réglage</translation>
    </message>
    <message>
        <source>the setup code: one line of letters and digits that carries the
33 values, the name field and the comment (import reads it back)</source>
        <translation>le code de réglage&#xa0;: une ligne de lettres et de chiffres qui porte les
33 valeurs, le champ nom et le commentaire (import le relit)</translation>
    </message>
    <message>
        <source>a setup sheet: one HTML page grouped as the window&apos;s boxes are,
each value with its real value, the colour the window gives it
and that verdict in a word; the track (found in FILE&apos;s path), the
name field, today&apos;s date (UTC), the counts of red and dark grey
fields, the best lap and latest note of the version&apos;s runs (when
it was driven) and the comment; it prints from a browser</source>
        <translation>une fiche de réglage : une page HTML groupée comme les cases de la
fenêtre, chaque valeur avec sa valeur réelle, sa couleur dans la
fenêtre et ce verdict en un mot ; le circuit (trouvé dans le chemin
de FILE), le champ nom, la date du jour (UTC), le nombre de champs
rouges et gris foncé, le meilleur tour et la dernière note des
roulages de la version (si elle a roulé), le commentaire ; s&apos;imprime
depuis un navigateur</translation>
    </message>
    <message>
        <source>a few lines for a chat: the track, the name, the name field, the
best lap and latest note of a version driven, each parameter that
differs from the default setup, in real units, and the comment;
last the setup code</source>
        <translation>quelques lignes pour un chat : le circuit, le nom, le champ nom, le
meilleur tour et la dernière note d&apos;une version qui a roulé, chaque
paramètre qui diffère du réglage par défaut, en unités réelles, et le
commentaire ; enfin le code de réglage</translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message>
        <source>Camber</source>
        <translation>Carross.</translation>
    </message>
    <message>
        <source>Shocks</source>
        <translation>Amortis.</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation>Inconnu ???</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Braquage</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carbu.</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <translation>Gomme des pneus</translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation>Stagger</translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <source>LF Tire</source>
        <translation>Pneu AVG</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Pneu AVD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Pneu ARG</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Pneu ARD</translation>
    </message>
    <message>
        <source>LF Camber     (2 decimal places not shown)</source>
        <translation>Carrossage AVG  (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>RF Camber     (2 decimal places not shown)</source>
        <translation>Carrossage AVD  (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>LR Camber                  Indycar setting</source>
        <translation>Carrossage ARG              Réglage Indycar</translation>
    </message>
    <message>
        <source>RR Camber                  Indycar setting</source>
        <translation>Carrossage ARD              Réglage Indycar</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Amortisseur AVG</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Amortisseur AVD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Amortisseur ARG</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Amortisseur ARD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Poids arrière</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Poids gauche</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Poids croisé</translation>
    </message>
    <message>
        <source>1st Gear     (2 decimal places not shown)</source>
        <translation>1re vitesse     (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>2nd Gear     (2 decimal places not shown)</source>
        <translation>2e vitesse      (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>3rd Gear     (2 decimal places not shown)</source>
        <translation>3e vitesse      (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>4th Gear     (2 decimal places not shown)</source>
        <translation>4e vitesse      (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>5th Gear                  Indycar setting</source>
        <translation>5e vitesse                  Réglage Indycar</translation>
    </message>
    <message>
        <source>6th Gear                  Indycar setting</source>
        <translation>6e vitesse                  Réglage Indycar</translation>
    </message>
    <message>
        <source>Turbo Boast               Indycar setting</source>
        <translation>Pression turbo              Réglage Indycar</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Inconnu 1</translation>
    </message>
    <message>
        <source>Front Spoiler (2 decimal places not shown)</source>
        <translation>Aileron avant   (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>Rear Spoiler (2 decimal places not shown)</source>
        <translation>Aileron arrière (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Braquage</translation>
    </message>
    <message>
        <source>Fuel         (2 decimal places not shown)</source>
        <translation>Carburant       (2 décimales non affichées)</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Inconnu 2</translation>
    </message>
    <message>
        <source>LF Compound               Indycar setting</source>
        <translation>Gomme AVG                   Réglage Indycar</translation>
    </message>
    <message>
        <source>RF Compound               Indycar setting</source>
        <translation>Gomme AVD                   Réglage Indycar</translation>
    </message>
    <message>
        <source>LR Compound               Indycar setting</source>
        <translation>Gomme ARG                   Réglage Indycar</translation>
    </message>
    <message>
        <source>RR Compound               Indycar setting</source>
        <translation>Gomme ARD                   Réglage Indycar</translation>
    </message>
    <message>
        <source>Stagger      (3 decimal places not shown)</source>
        <translation>Stagger         (3 décimales non affichées)</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>LF Tire</source>
        <translation>Pneu AVG</translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation>Pneu AVD</translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation>Pneu ARG</translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation>Pneu ARD</translation>
    </message>
    <message>
        <source>LF Camber</source>
        <translation>Carrossage AVG</translation>
    </message>
    <message>
        <source>RF Camber</source>
        <translation>Carrossage AVD</translation>
    </message>
    <message>
        <source>LR Camber</source>
        <translation>Carrossage ARG</translation>
    </message>
    <message>
        <source>RR Camber</source>
        <translation>Carrossage ARD</translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation>Amortisseur AVG</translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation>Amortisseur AVD</translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation>Amortisseur ARG</translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation>Amortisseur ARD</translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation>Poids arrière</translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation>Poids gauche</translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation>Poids croisé</translation>
    </message>
    <message>
        <source>1st Gear</source>
        <translation>1re vitesse</translation>
    </message>
    <message>
        <source>2nd Gear</source>
        <translation>2e vitesse</translation>
    </message>
    <message>
        <source>3rd Gear</source>
        <translation>3e vitesse</translation>
    </message>
    <message>
        <source>4th Gear</source>
        <translation>4e vitesse</translation>
    </message>
    <message>
        <source>5th Gear</source>
        <translation>5e vitesse</translation>
    </message>
    <message>
        <source>6th Gear</source>
        <translation>6e vitesse</translation>
    </message>
    <message>
        <source>Turbo Boast</source>
        <translation>Pression turbo</translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation>Inconnu 1</translation>
    </message>
    <message>
        <source>Front Spoiler</source>
        <translation>Aileron avant</translation>
    </message>
    <message>
        <source>Rear Spoiler</source>
        <translation>Aileron arrière</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation>Braquage</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation>Inconnu 2</translation>
    </message>
    <message>
        <source>LF Compound</source>
        <translation>Gomme AVG</translation>
    </message>
    <message>
        <source>RF Compound</source>
        <translation>Gomme AVD</translation>
    </message>
    <message>
        <source>LR Compound</source>
        <translation>Gomme ARG</translation>
    </message>
    <message>
        <source>RR Compound</source>
        <translation>Gomme ARD</translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation>Stagger</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Error in opening file!</source>
        <translation>Erreur à l&apos;ouverture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>Erreur d&apos;ouverture de fichier</translation>
    </message>
    <message>
        <source>File must end in .ST*  !</source>
        <translation>Le fichier doit se terminer par .ST*  !</translation>
    </message>
    <message>
        <source>File Extention Error</source>
        <translation>Erreur d&apos;extension de fichier</translation>
    </message>
    <message>
        <source>File name Error!</source>
        <translation>Erreur de nom de fichier&#xa0;!</translation>
    </message>
    <message>
        <source>No Long File Name Error</source>
        <translation>Erreur&#xa0;: pas de nom de fichier long</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Erreur d&apos;enregistrement de fichier</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Erreur inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Track name not found!  Please set the Track Name in upper left corner!</source>
        <translation>Nom du circuit introuvable&#xa0;!  Veuillez indiquer le circuit en haut à gauche&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown Track</source>
        <translation>Circuit inconnu</translation>
    </message>
    <message>
        <source>Track test error%1</source>
        <extracomment>%1 is the failure&apos;s description, right after the text.</extracomment>
        <translation>Erreur du test de circuit%1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it?</source>
        <translation>Le fichier de réglage a été modifié par un autre programme. Le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>The setup file has been deleted or moved by another program.</source>
        <translation>Le fichier de réglage a été supprimé ou déplacé par un autre programme.</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program since it was opened. Replace it?</source>
        <translation>Le fichier de réglage a été modifié par un autre programme depuis son ouverture. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>%1 is the setup&apos;s path, %2 the version&apos;s number.</extracomment>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>The setup cannot be imported: %1</source>
        <translation>Impossible d&apos;importer le réglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The setup cannot be exported: %1</source>
        <translation>Impossible d&apos;exporter le réglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Range: %1 to %2</source>
        <translation>Plage&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>Range: %1 to %2 (%3 to %4)</source>
        <translation>Plage&#xa0;: %1 à %2 (%3 à %4)</translation>
    </message>
    <message>
        <source>Step: %1</source>
        <translation>Pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Step: %1 (%2)</source>
        <translation>Pas&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Real value: %1</source>
        <translation>Valeur réelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (real %2)</source>
        <translation>%1 (réel %2)</translation>
    </message>
    <message>
        <source>Opened value: %1</source>
        <translation>Valeur à l&apos;ouverture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Changed by: %1</source>
        <translation>Variation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compared value: %1</source>
        <translation>Valeur comparée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Différence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Value %1, %2</source>
        <extracomment>%1 is the value, %2 the name of its box&apos;s colour.</extracomment>
        <translation>Valeur %1, %2</translation>
    </message>
    <message>
        <source>; opened value %1</source>
        <translation>; valeur à l&apos;ouverture %1</translation>
    </message>
    <message>
        <source>; compared value %1</source>
        <translation>; valeur comparée %1</translation>
    </message>
    <message>
        <source>STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation>Fichiers STG (*.stg)|*.stg|Tous les fichiers (*.*)|*.*|Fichiers St1 (*.st1)|*.st1</translation>
    </message>
    <message>
        <source>|All Files (*.*)|*.*</source>
        <extracomment>A description and its pattern, each after a &quot;|&quot;; translate the description only.</extracomment>
        <translation>|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Comments differ</source>
        <translation>Les commentaires diffèrent</translation>
    </message>
    <message>
        <source>Comments are the same</source>
        <translation>Les commentaires sont identiques</translation>
    </message>
    <message>
        <source>Checked against the track&apos;s value, not the range</source>
        <translation>Vérifié par rapport à la valeur du circuit, pas à la plage</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>échec inconnu</translation>
    </message>
    <message>
        <source>Error in saving file!</source>
        <translation>Erreur à l&apos;enregistrement du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Error in saving file! %1</source>
        <extracomment>%1 is the system&apos;s description of the failure.</extracomment>
        <translation>Erreur à l&apos;enregistrement du fichier&#xa0;! %1</translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it and lose your changes?</source>
        <translation>Le fichier de réglage a été modifié par un autre programme. Le recharger et perdre vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Open the other setup and lose them?</source>
        <translation>Le réglage comporte des modifications non enregistrées. Ouvrir l&apos;autre réglage et les perdre&#xa0;?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes to the setup before closing?</source>
        <translation>Enregistrer les modifications du réglage avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <extracomment>%1 is the setup&apos;s file name.</extracomment>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Save them first, so that the run belongs to what was driven? No logs the run for the setup as last saved.</source>
        <translation>Le réglage a des modifications non enregistrées. Les enregistrer d&apos;abord, pour que le roulage corresponde à ce qui a roulé ? Non note le roulage pour le réglage tel qu&apos;enregistré en dernier.</translation>
    </message>
    <message>
        <source>Log a Run</source>
        <translation>Noter un roulage</translation>
    </message>
    <message>
        <source>Open or save the setup first: a run is logged for a version of a setup file.</source>
        <translation>Ouvrez ou enregistrez d&apos;abord le réglage : un roulage est noté pour une version d&apos;un fichier de réglage.</translation>
    </message>
    <message>
        <source>The run was not logged: %1</source>
        <extracomment>%1 is why: the version store&apos;s message.</extracomment>
        <translation>Le roulage n&apos;a pas été noté : %1</translation>
    </message>
</context>
<context>
    <name>GarageMessages</name>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation>Copier vers des circuits</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s description of the failure.</extracomment>
        <translation>Impossible de lire le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be read as a setup, so it cannot be compared.</source>
        <translation>%1 n&apos;a pas pu être lu comme réglage&#xa0;: il ne peut donc pas être comparé.</translation>
    </message>
    <message>
        <source>Compare Side by Side</source>
        <translation>Comparer côte à côte</translation>
    </message>
    <message>
        <source>This file already exists:
</source>
        <translation>Ce fichier existe déjà&#xa0;:
</translation>
    </message>
    <message>
        <source>These files already exist:
</source>
        <translation>Ces fichiers existent déjà&#xa0;:
</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not copy the setup to:</source>
        <translation>Impossible de copier le réglage vers&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 red, %2 dark grey</source>
        <extracomment>The counts of red and dark grey fields. Keep the &quot;, &quot; between the two: the Garage colours each part.</extracomment>
        <translation>%1 en rouge, %2 en gris foncé</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open&apos;s message and, in brackets, why the file is no setup.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a link to a missing file</source>
        <translation>un lien vers un fichier absent</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>no permission to read</source>
        <translation>pas de droit de lecture</translation>
    </message>
    <message>
        <source>a link loop</source>
        <translation>une boucle de liens</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 every setup has</source>
        <translation>trop court&#xa0;: %1 octets sur les %2 de tout réglage</translation>
    </message>
    <message>
        <source>not a setup: its comment length is outside 0 to %1</source>
        <translation>pas un réglage&#xa0;: la longueur de son commentaire est hors de 0 à %1</translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 its comment length asks for</source>
        <translation>trop court&#xa0;: %1 octets sur les %2 qu&apos;exige la longueur de son commentaire</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read</source>
        <comment>%n folder could not be read</comment>
        <translation>
            <numerusform>%n dossier n&apos;a pas pu être lu</numerusform>
            <numerusform>%n dossiers n&apos;ont pas pu être lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryMessages</name>
    <message>
        <source>History is off: %1</source>
        <translation>Historique désactivé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Older versions were let go: %1</source>
        <extracomment>%1 is how many older versions of the setup were let go.</extracomment>
        <translation>Anciennes versions supprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: write 15.432 or 1:02.345</source>
        <extracomment>%1 is what was typed for the best lap; the examples are the lap times it takes.</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas un temps au tour : écrivez 15.432 ou 1:02.345</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: the seconds after the minutes run to 59.999</source>
        <translation>&quot;%1&quot; n&apos;est pas un temps au tour : les secondes après les minutes vont jusqu&apos;à 59.999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes longer</source>
        <translation>&quot;%1&quot; n&apos;est pas un temps au tour : un tour dure plus longtemps</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no lap time: a lap takes less than an hour</source>
        <translation>&quot;%1&quot; n&apos;est pas un temps au tour : un tour dure moins d&apos;une heure</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of laps: write a whole number from 1 up</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre de tours : écrivez un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>Type the best lap: 15.432 or 1:02.345</source>
        <translation>Tapez le meilleur tour : 15.432 ou 1:02.345</translation>
    </message>
</context>
<context>
    <name>SetupComparison</name>
    <message>
        <source>Other - This</source>
        <translation>Autre - Actuelle</translation>
    </message>
</context>
<context>
    <name>SetupImport</name>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>it would replace the setup file itself</source>
        <translation>cela remplacerait le fichier de réglage lui-même</translation>
    </message>
    <message>
        <source>%1%2 is %3, not %4</source>
        <extracomment>%1 says where (&quot;parameter &quot;LF Tire&quot;: &quot;), %2 is a key, %3 and %4 kinds of value (&quot;a string&quot;, &quot;a number&quot;).</extracomment>
        <translation>%1%2 est %3, et non %4</translation>
    </message>
    <message>
        <source>parameter %1: </source>
        <translation>paramètre %1&#xa0;: </translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>clé inconnue %1</translation>
    </message>
    <message>
        <source>&quot;value&quot; is missing</source>
        <translation>&quot;value&quot; manque</translation>
    </message>
    <message>
        <source>the value %1 is not a whole number</source>
        <translation>la valeur %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>the value %1 is outside what the file can store (%2 to %3)</source>
        <translation>la valeur %1 dépasse ce que le fichier peut stocker (%2 à %3)</translation>
    </message>
    <message>
        <source>&quot;field&quot; is %1, but this parameter is field %2</source>
        <translation>&quot;field&quot; vaut %1, mais ce paramètre est le champ %2</translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is %1, but this parameter has %2</source>
        <translation>&quot;decimals&quot; vaut %1, mais ce paramètre en a %2</translation>
    </message>
    <message>
        <source>&quot;real&quot; is %1, but the value %2 is %3</source>
        <translation>&quot;real&quot; vaut %1, mais la valeur %2 correspond à %3</translation>
    </message>
    <message>
        <source>each parameter must be an object, not %1</source>
        <translation>chaque paramètre doit être un objet, et non %1</translation>
    </message>
    <message>
        <source>a parameter&apos;s </source>
        <translation>dans un paramètre, </translation>
    </message>
    <message>
        <source>a parameter has no &quot;name&quot;</source>
        <translation>un paramètre n&apos;a pas de &quot;name&quot;</translation>
    </message>
    <message>
        <source>unknown parameter %1</source>
        <translation>paramètre inconnu %1</translation>
    </message>
    <message>
        <source>parameter %1 is given twice</source>
        <translation>le paramètre %1 est donné deux fois</translation>
    </message>
    <message>
        <source>parameter %1 is missing</source>
        <translation>le paramètre %1 manque</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; is missing</source>
        <translation>&quot;name_field&quot; manque</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; holds more than 8 characters or one above U+00FF</source>
        <translation>&quot;name_field&quot; contient plus de 8 caractères ou un caractère au-delà de U+00FF</translation>
    </message>
    <message>
        <source>&quot;name_field_hex&quot; is not 8 hex pairs (&quot;41 54 4C ...&quot;)</source>
        <translation>&quot;name_field_hex&quot; n&apos;est pas formé de 8 paires hexadécimales (&quot;41 54 4C ...&quot;)</translation>
    </message>
    <message>
        <source>&quot;name_field&quot; and &quot;name_field_hex&quot; give different name fields</source>
        <translation>&quot;name_field&quot; et &quot;name_field_hex&quot; donnent des champs nom différents</translation>
    </message>
    <message>
        <source>not a JSON setup: %1</source>
        <translation>pas un réglage JSON&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a JSON setup: the document is not an object</source>
        <translation>pas un réglage JSON&#xa0;: le document n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>&quot;schema&quot; %1 is not one this program reads (it reads %2)</source>
        <translation>&quot;schema&quot; %1 n&apos;est pas lisible par ce programme (il lit %2)</translation>
    </message>
    <message>
        <source>not a JSON setup: &quot;parameters&quot; is missing</source>
        <translation>pas un réglage JSON&#xa0;: &quot;parameters&quot; manque</translation>
    </message>
    <message>
        <source>&quot;comment&quot; is missing</source>
        <translation>&quot;comment&quot; manque</translation>
    </message>
    <message>
        <source>the setup cannot be stored: %1</source>
        <translation>le réglage ne peut pas être stocké&#xa0;: %1</translation>
    </message>
    <message>
        <source>too large (a setup&apos;s JSON is at most %1 bytes)</source>
        <translation>trop volumineux (le JSON d&apos;un réglage fait au plus %1 octets)</translation>
    </message>
    <message>
        <source>the file is %1</source>
        <translation>le fichier est %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>SetupSheet</name>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>a valid value</source>
        <translation>une valeur valide</translation>
    </message>
    <message>
        <source>as expected</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger as the game expects it</source>
        <translation>un réglage Indycar, inconnu ou stagger tel que le jeu l&apos;attend</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>INVALIDE</translation>
    </message>
    <message>
        <source>out of range, off its step, or not the track&apos;s spoiler</source>
        <translation>hors plage, hors pas, ou pas l&apos;aileron du circuit</translation>
    </message>
    <message>
        <source>UNEXPECTED</source>
        <translation>INATTENDU</translation>
    </message>
    <message>
        <source>an Indycar setting, unknown or stagger the game does not expect</source>
        <translation>un réglage Indycar, inconnu ou stagger que le jeu n&apos;attend pas</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A verdict word and its colour&apos;s name: &quot;INVALID (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list: &quot;Front Spoiler&quot; and &quot;Stagger&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Verdicts</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 are judged against the track. A value stored in hundredths or thousandths has its real value beside it.</source>
        <extracomment>%1 is the names of the fields judged against the track: &quot;Front Spoiler and Stagger&quot;.</extracomment>
        <translation>%1 sont jugés par rapport au circuit. Une valeur stockée en centièmes ou en millièmes est suivie de sa valeur réelle.</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Circuit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Réglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name field: %1</source>
        <translation>Champ nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2 (default %3)</source>
        <extracomment>A parameter&apos;s name, its real value and the default setup&apos;s: &quot;RF Camber -2.50 (default -2.70)&quot;.</extracomment>
        <translation>%1 %2 (défaut %3)</translation>
    </message>
    <message>
        <source>Every parameter as in the default setup</source>
        <translation>Tous les paramètres comme dans le réglage par défaut</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Commentaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this catalogue&apos;s language as a web page names it: &quot;de&quot;, &quot;pt-BR&quot;.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>%1 - setup sheet</source>
        <extracomment>The sheet&apos;s title: the setup&apos;s name, then what the page is.</extracomment>
        <translation>%1 - fiche de réglage</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Name field</source>
        <translation>Champ nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Setup code: %1</source>
        <translation>Code de réglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best lap</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Run note</source>
        <translation>Note du roulage</translation>
    </message>
    <message>
        <source>Best lap: %1</source>
        <translation>Meilleur tour : %1</translation>
    </message>
    <message>
        <source>Run note: %1</source>
        <translation>Note du roulage : %1</translation>
    </message>
</context>
<context>
    <name>SharingMessages</name>
    <message>
        <source>holds no setup code (a word that begins with %1)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the mark every code begins with.</extracomment>
        <translation>ne contient aucun code de réglage (un mot qui commence par %1)</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 characters, fewer than any code has</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is how many characters the code has.</extracomment>
        <translation>contient un code de réglage tronqué&#xa0;: %1 caractères, moins que n&apos;en a tout code</translation>
    </message>
    <message>
        <source>holds a setup code that is cut short: %1 of its %2 characters</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contient un code de réglage tronqué&#xa0;: %1 de ses %2 caractères</translation>
    </message>
    <message>
        <source>holds a setup code that is damaged: a character in it was changed, added or lost</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name.</extracomment>
        <translation>contient un code de réglage endommagé&#xa0;: un de ses caractères a été modifié, ajouté ou perdu</translation>
    </message>
    <message>
        <source>holds a setup code of version %1, and this Gridvane reads version %2 only</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the code&apos;s version, %2 the one this program reads.</extracomment>
        <translation>contient un code de réglage de la version %1, alors que ce Gridvane ne lit que la version %2</translation>
    </message>
    <message>
        <source>holds a setup code longer than any setup&apos;s (at most %1 characters)</source>
        <extracomment>A clause after &quot;The text&quot; or a file&apos;s name; %1 is the most characters a code has.</extracomment>
        <translation>contient un code de réglage plus long que celui de tout réglage (%1 caractères au plus)</translation>
    </message>
    <message>
        <source>The text %1.</source>
        <extracomment>%1 is why the text gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>Le texte %1.</translation>
    </message>
    <message>
        <source>Paste Setup</source>
        <translation>Coller le réglage</translation>
    </message>
    <message>
        <source>The link %1.</source>
        <extracomment>%1 is why the link gives no setup: &quot;holds no setup code (...)&quot;.</extracomment>
        <translation>Le lien %1.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
</context>
<context>
    <name>TrackKeys</name>
    <message>
        <source>A setup&apos;s track is found in its path by the track&apos;s key, not by its name:
the first track, in the order below, whose key occurs anywhere in the path
(a folder&apos;s name or the file&apos;s), in any case.
</source>
        <translation>Le circuit d&apos;un réglage est trouvé dans son chemin par sa clé, pas par son nom&#xa0;:
le premier circuit, dans l&apos;ordre ci-dessous, dont la clé figure où que ce soit
dans le chemin (nom d&apos;un dossier ou du fichier), quelle que soit la casse.
</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; gives %2; one named &quot;%2&quot; gives none.
</source>
        <extracomment>%1 is a track&apos;s key, %2 its name.</extracomment>
        <translation>Un dossier nommé &quot;%1&quot; donne %2&#xa0;; un dossier nommé &quot;%2&quot; n&apos;en donne aucun.
</translation>
    </message>
    <message>
        <source>KEY</source>
        <extracomment>The heading of the column of the tracks&apos; keys.</extracomment>
        <translation>CLÉ</translation>
    </message>
    <message>
        <source>TRACK</source>
        <extracomment>The heading of the column of the tracks&apos; names.</extracomment>
        <translation>CIRCUIT</translation>
    </message>
    <message>
        <source>No track&apos;s key is in this setup&apos;s path.
</source>
        <translation>Aucune clé de circuit ne figure dans le chemin de ce réglage.
</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>opened</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>enreg.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>externe</translation>
    </message>
    <message>
        <source>garage</source>
        <translation>garage</translation>
    </message>
</context>
<context>
    <name>VersionStore</name>
    <message>
        <source>the version store %1 cannot be used (%2)</source>
        <translation>la base des versions %1 est inutilisable (%2)</translation>
    </message>
    <message>
        <source>the version store has no thread to write in (%1)</source>
        <translation>la base des versions n&apos;a pas de thread d&apos;écriture (%1)</translation>
    </message>
    <message>
        <source>the comment is cut short</source>
        <translation>le commentaire est tronqué</translation>
    </message>
    <message>
        <source>the version store %1 is locked by another program</source>
        <translation>la base des versions %1 est verrouillée par un autre programme</translation>
    </message>
    <message>
        <source>the version store %1 may not be written (%2)</source>
        <translation>la base des versions %1 n&apos;est pas accessible en écriture (%2)</translation>
    </message>
    <message>
        <source>the version store %1 is damaged or no version store (%2)</source>
        <translation>la base des versions %1 est endommagée ou n&apos;est pas une base des versions (%2)</translation>
    </message>
    <message>
        <source>the version store %1 cannot grow: the disk is full</source>
        <translation>la base des versions %1 ne peut plus grandir&#xa0;: le disque est plein</translation>
    </message>
    <message>
        <source>the version store %1 cannot be opened (%2)</source>
        <translation>la base des versions %1 ne peut pas être ouverte (%2)</translation>
    </message>
    <message>
        <source>no data folder for the version store (no home folder)</source>
        <translation>aucun dossier de données pour la base des versions (aucun dossier personnel)</translation>
    </message>
    <message>
        <source>the version store %1 does not exist</source>
        <translation>la base des versions %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the version store&apos;s folder for %1 cannot be made (%2)</source>
        <translation>le dossier de la base des versions %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>the version store %1 was made by a later Gridvane (schema %2)</source>
        <translation>la base des versions %1 a été créée par un Gridvane plus récent (schéma %2)</translation>
    </message>
    <message>
        <source>no setup to keep: %1</source>
        <translation>aucun réglage à garder&#xa0;: %1</translation>
    </message>
    <message>
        <source>no setup to keep</source>
        <translation>aucun réglage à garder</translation>
    </message>
    <message>
        <source>the version store is open for reading</source>
        <translation>la base des versions est ouverte en lecture</translation>
    </message>
    <message>
        <source>no version %1 is kept</source>
        <translation>aucune version %1 n&apos;est gardée</translation>
    </message>
    <message>
        <source>no setup to look for: %1</source>
        <translation>aucun réglage à chercher : %1</translation>
    </message>
    <message>
        <source>no run %1 is kept</source>
        <translation>aucun roulage %1 n&apos;est gardé</translation>
    </message>
</context>
<context>
    <name>WindowCaptions</name>
    <message>
        <source>Tires</source>
        <extracomment>The caption over the tire pressure boxes: room for about 6 characters on one line.</extracomment>
        <translation>Pneus</translation>
    </message>
    <message>
        <source>Camber</source>
        <extracomment>The caption over the camber boxes: room for about 7 characters on one line.</extracomment>
        <translation>Carros.</translation>
    </message>
    <message>
        <source>Shocks</source>
        <extracomment>The caption over the shock boxes: room for about 7 characters on one line.</extracomment>
        <translation>Amortis.</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>The caption over the weight boxes: room for about 7 characters on one line.</extracomment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Cross</source>
        <extracomment>The caption of the cross weight box: room for about 6 characters on one line.</extracomment>
        <translation>Croisé</translation>
    </message>
    <message>
        <source>Gears</source>
        <extracomment>The caption over the gear ratio boxes: room for about 7 characters on one line.</extracomment>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <extracomment>The caption over the tire compound boxes: two lines of about 10 characters each.</extracomment>
        <translation>Gomme des pneus</translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <extracomment>The caption of the steering lock box: two lines of about 7 characters; no g, p, q or y on the second.</extracomment>
        <translation>Braq.</translation>
    </message>
    <message>
        <source>Spoilers</source>
        <extracomment>The caption over the spoiler boxes: room for about 7 characters on one line.</extracomment>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Stagger</source>
        <extracomment>The caption of the stagger box: room for about 8 characters on one line.</extracomment>
        <translation>Stagger</translation>
    </message>
    <message>
        <source>Fuel</source>
        <extracomment>The caption of the fuel box: room for about 6 characters on one line.</extracomment>
        <translation>Carbu.</translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <extracomment>The caption over the two unknown boxes: two lines of about 8 characters; no g, p, q or y on the second.</extracomment>
        <translation>Inconnu ???</translation>
    </message>
    <message>
        <source>Turbo</source>
        <extracomment>The caption of the turbo box: room for about 6 characters on one line.</extracomment>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>The caption of the track box: room for about 6 characters on one line.</extracomment>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Comments</source>
        <extracomment>The caption over the comment box: room for about 10 characters on one line.</extracomment>
        <translation>Remarques</translation>
    </message>
</context>
</TS>
