<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppMessages</name>
    <message>
        <source>Compared with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (real)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The versions cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label cannot be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp;Comparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridvane will speak the chosen language the next time it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to Opened Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No setup is open: its versions show once one is opened or saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json|All Files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is the export format&apos;s name: &quot;Export Setup Sheet&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Garage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garage Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the paths, name fields and comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy to Tracks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the setups of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading cancelled: %1 setups of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 setups in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 into the folders of these tracks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Setup Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files (*.html)|*.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a setup sheet: one HTML page grouped as the window&apos;s boxes are,
each value with its real value, the colour the window gives it
and that verdict in a word; the track (found in FILE&apos;s path), the
name field, today&apos;s date (UTC), the counts of red and dark grey
fields and the comment; it prints from a browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a few lines for a chat: the track, the name, the name field, each
parameter that differs from the default setup, in real units, and
the comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json)|*.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JSON of dump --json with &quot;schema&quot;: 1 (import reads it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameter, stored value, real value; then the track, the name
field and the comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldGroups</name>
    <message>
        <source>Tires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoilers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tire Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <source>LF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Camber     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Camber     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Camber                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Camber                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th Gear     (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th Gear                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th Gear                  Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo Boast               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Spoiler (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Spoiler (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel         (2 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Compound               Indycar setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger      (3 decimal places not shown)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>LF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Tire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Camber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Shock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo Boast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Spoiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Spoiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LR Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR Compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Error in opening file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File must end in .ST*  !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Extention Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Long File Name Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in saving file!%1</source>
        <extracomment>%1 is the system&apos;s description of the failure, right after the &quot;!&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track name not found!  Please set the Track Name in upper left corner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track test error%1</source>
        <extracomment>%1 is the failure&apos;s description, right after the text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file has been changed by another program. Reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file has been deleted or moved by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file has been changed by another program since it was opened. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>%1 is the setup&apos;s path, %2 the version&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup cannot be imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup cannot be exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range: %1 to %2 (%3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (real %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed by: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value %1, %2</source>
        <extracomment>%1 is the value, %2 the name of its box&apos;s colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; opened value %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; compared value %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STG Files (*.stg)|*.stg|All Files (*.*)|*.*|St1 Files (*.st1)|*.st1</source>
        <extracomment>Pairs of a description and its pattern, each after a &quot;|&quot;; translate the descriptions only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|All Files (*.*)|*.*</source>
        <extracomment>A description and its pattern, each after a &quot;|&quot;; translate the description only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments are the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked against the track&apos;s value, not the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GarageMessages</name>
    <message>
        <source>Garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup has changes that are not saved. Open the other setup and lose them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s description of the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read as a setup, so it cannot be compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files already exist:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy the setup to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 red, %2 dark grey</source>
        <extracomment>The counts of red and dark grey fields.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The open&apos;s message and, in brackets, why the file is no setup.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a missing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 every setup has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a setup: its comment length is outside 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short: %1 bytes of the %2 its comment length asks for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupComparison</name>
    <message>
        <source>Other - This</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackKeys</name>
    <message>
        <source>A setup&apos;s track is found in its path by the track&apos;s key, not by its name:
the first track, in the order below, whose key occurs anywhere in the path
(a folder&apos;s name or the file&apos;s), in any case.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; gives %2; one named &quot;%2&quot; gives none.
</source>
        <extracomment>%1 is a track&apos;s key, %2 its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY</source>
        <extracomment>The heading of the column of the tracks&apos; keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRACK</source>
        <extracomment>The heading of the column of the tracks&apos; names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track&apos;s key is in this setup&apos;s path.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>garage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
