; The Windows installer: the three programs into Program Files, a Start-menu
; entry, the setup files' association (double-click opens Gridvane, with its
; icon) and an uninstaller that takes all of it away again. Built by the
; windows_installer target with makensis; the build passes
;   /DVERSION=x.y.z /DPROGRAMS=<folder with the three .exe> /DICON=<.ico>
;   /DLICENSE=<licence text> /DOUTFILE=<installer .exe>
; It speaks the user's display language when it is one of Gridvane's (NSIS
; picks it before .onInit), English otherwise, and asks nothing: a silent
; install (/S) runs as it always did. The uninstaller speaks the language
; that installed it.
; A 64-bit installer for a 64-bit program: it needs no 32-bit layer (WoW64)
; to run, and sees the 64-bit Program Files and registry directly.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define PRODUCT "Gridvane"
!define PROG_ID "Gridvane.Setup"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridvane"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "Software\${PRODUCT}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\gridvane.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; English first: the language of a system that speaks none of the others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"

; Gridvane's own texts of the installer; NSIS's language files have the rest.
LangString UninstallShortcut ${LANG_ENGLISH} "Uninstall ${PRODUCT}"
LangString UninstallShortcut ${LANG_PORTUGUESEBR} "Desinstalar o ${PRODUCT}"
LangString UninstallShortcut ${LANG_GERMAN} "${PRODUCT} deinstallieren"
LangString UninstallShortcut ${LANG_SPANISH} "Desinstalar ${PRODUCT}"
LangString UninstallShortcut ${LANG_FRENCH} "Désinstaller ${PRODUCT}"
LangString UninstallShortcut ${LANG_ITALIAN} "Disinstalla ${PRODUCT}"
; The setup files' type, as Explorer names it.
LangString SetupFileType ${LANG_ENGLISH} "Car setup"
LangString SetupFileType ${LANG_PORTUGUESEBR} "Setup de carro"
LangString SetupFileType ${LANG_GERMAN} "Fahrzeug-Setup"
LangString SetupFileType ${LANG_SPANISH} "Reglaje de coche"
LangString SetupFileType ${LANG_FRENCH} "Réglage de voiture"
LangString SetupFileType ${LANG_ITALIAN} "Setup per auto"

Function .onInit
  SetRegView 64
  ; For every account of the machine: the Start menu of all users.
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  ReadRegStr $0 HKLM "Software\${PRODUCT}" "Installer Language"
  StrCmp $0 "" +2
    StrCpy $LANGUAGE $0
FunctionEnd

; The association's class for one file type: its description, icon and the
; command a double-click runs.
!macro Associate extension
  WriteRegStr HKLM "Software\Classes\${extension}" "" "${PROG_ID}"
  WriteRegStr HKLM "Software\Classes\${extension}\OpenWithProgids" "${PROG_ID}" ""
!macroend

Section "Gridvane" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${PROGRAMS}\gridvane.exe"
  File "${PROGRAMS}\gridvane-cli.exe"
  File "${PROGRAMS}\gridvane-script.exe"
  File "/oname=LICENSE.txt" "${LICENSE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\gridvane.exe" "" "$INSTDIR\gridvane.exe" 0
  ; The uninstaller's entry is named in the install's language; an earlier
  ; install's entry, perhaps in another language, goes first.
  ReadRegStr $0 HKLM "Software\${PRODUCT}" "Uninstall Shortcut"
  StrCmp $0 "" +2
    Delete "$SMPROGRAMS\${PRODUCT}\$0"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\$(UninstallShortcut).lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "Software\Classes\${PROG_ID}" "" "$(SetupFileType)"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\DefaultIcon" "" '"$INSTDIR\gridvane.exe",0'
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\gridvane.exe" "%1"'
  !insertmacro Associate ".stg"
  !insertmacro Associate ".st1"
  ; gridvane: links (Edit > Copy Setup Link) start the window, which only
  ; puts the link's setup into its boxes: nothing is written or run.
  WriteRegStr HKLM "Software\Classes\gridvane" "" "URL:Gridvane setup link"
  WriteRegStr HKLM "Software\Classes\gridvane" "URL Protocol" ""
  WriteRegStr HKLM "Software\Classes\gridvane\DefaultIcon" "" '"$INSTDIR\gridvane.exe",0'
  WriteRegStr HKLM "Software\Classes\gridvane\shell\open\command" "" '"$INSTDIR\gridvane.exe" "%1"'
  WriteRegStr HKLM "Software\${PRODUCT}" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "Software\${PRODUCT}" "Installer Language" "$LANGUAGE"
  WriteRegStr HKLM "Software\${PRODUCT}" "Uninstall Shortcut" "$(UninstallShortcut).lnk"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\gridvane.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Explorer reads associations when told they changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Takes an extension back only while it still names Gridvane's class: a
; program installed later may have claimed it.
!macro Unassociate extension
  ReadRegStr $0 HKLM "Software\Classes\${extension}" ""
  StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegValue HKLM "Software\Classes\${extension}" ""
  DeleteRegValue HKLM "Software\Classes\${extension}\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\${extension}\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\${extension}"
!macroend

Section "Uninstall"
  Delete "$INSTDIR\gridvane.exe"
  Delete "$INSTDIR\gridvane-cli.exe"
  Delete "$INSTDIR\gridvane-script.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  ReadRegStr $0 HKLM "Software\${PRODUCT}" "Uninstall Shortcut"
  StrCmp $0 "" +2
    Delete "$SMPROGRAMS\${PRODUCT}\$0"
  RMDir "$SMPROGRAMS\${PRODUCT}"

  !insertmacro Unassociate ".stg"
  !insertmacro Unassociate ".st1"
  DeleteRegKey HKLM "Software\Classes\${PROG_ID}"
  DeleteRegKey HKLM "Software\Classes\gridvane"
  DeleteRegKey HKLM "Software\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
