; The Windows installer, made on Linux with Debian's NSIS by
; scripts/windows-package (make windows-package), which gives:
;   VERSION   the project's version ("1.1")
;   STAGE     the folder holding pesolab.exe, pesolab-cli.exe, LEIA-ME.txt,
;             COPYING.txt and pesolab.ico
;   OUTFILE   the installer to write
; A 64-bit installer (its stubs and plugins come with Debian's nsis), for
; every user of the machine, into Program Files. Silent with /S, for the
; administrators who install it on many machines; its uninstaller too, which
; then ends only when its work is done. Neither replaces the files of a
; Pesolab that is running: found by its main window's class, it is asked to
; be closed, or, silently, the run fails (exit code 2) and writes nothing.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pesolab"
; The main window's class (win32/control_ids.h: "T" and the layout's name).
!define MAIN_WINDOW_CLASS "TPesolabForm001"
!define PUBLISHER "Pesolab developers"

Name "Pesolab ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Pesolab"
BrandingText "Pesolab ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "Pesolab"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Pesolab ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright ${PUBLISHER}. GNU GPL version 3 or later."

!define MUI_ICON "${STAGE}\pesolab.ico"
!define MUI_UNICON "${STAGE}\pesolab.ico"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES
; The language chosen is kept in the uninstall key: the uninstaller takes it.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
; The components' names in full, each description in the box below them.
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\pesolab.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LEIA-ME.txt"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one a silent install takes.
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "English"

LangString ProgramSection ${LANG_PORTUGUESEBR} "Pesolab"
LangString ProgramSection ${LANG_ENGLISH} "Pesolab"
LangString DesktopSection ${LANG_PORTUGUESEBR} "Atalho na área de trabalho"
LangString DesktopSection ${LANG_ENGLISH} "Desktop shortcut"
LangString ProgramText ${LANG_PORTUGUESEBR} "O programa e a linha de comando (pesolab.exe, pesolab-cli.exe), o LEIA-ME.txt e a licença, com o atalho no menu Iniciar."
LangString ProgramText ${LANG_ENGLISH} "The program and the command line (pesolab.exe, pesolab-cli.exe), LEIA-ME.txt and the licence, with the Start-menu shortcut."
LangString DesktopText ${LANG_PORTUGUESEBR} "Um atalho para o Pesolab na área de trabalho."
LangString DesktopText ${LANG_ENGLISH} "A shortcut to Pesolab on the desktop."
LangString PesolabRunning ${LANG_PORTUGUESEBR} "O Pesolab está aberto. Feche-o e clique em Repetir, ou em Cancelar para sair."
LangString PesolabRunning ${LANG_ENGLISH} "Pesolab is open. Close it and click Retry, or Cancel to quit."

; Until no Pesolab runs: asked to close it, or, silently, the run ends here
; (exit code 2) before anything is written.
!macro WAIT_FOR_NO_PESOLAB prefix
Function ${prefix}WaitForNoPesolab
  ${Do}
    FindWindow $0 "${MAIN_WINDOW_CLASS}"
    ${If} $0 == 0
      Return
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel 2
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(PesolabRunning)" /SD IDCANCEL IDRETRY +3
    SetErrorLevel 2
    Quit
  ${Loop}
FunctionEnd
!macroend
!insertmacro WAIT_FOR_NO_PESOLAB ""
!insertmacro WAIT_FOR_NO_PESOLAB "un."

Function .onInit
  SetShellVarContext all
  !insertmacro MUI_LANGDLL_DISPLAY
  Call WaitForNoPesolab
FunctionEnd

Function un.onInit
  SetShellVarContext all
  !insertmacro MUI_UNGETLANGUAGE
  Call un.WaitForNoPesolab
FunctionEnd

Section "!$(ProgramSection)" ProgramSection
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}\pesolab.exe"
  File "${STAGE}\pesolab-cli.exe"
  File "${STAGE}\LEIA-ME.txt"
  File "${STAGE}\COPYING.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Pesolab.lnk" "$INSTDIR\pesolab.exe" "" "$INSTDIR\pesolab.exe" 0

  ; "Apps and features"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Pesolab"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pesolab.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; Started in place (NSIS's _?=), the uninstaller ends when its work is
  ; done; without it, NSIS runs a copy from Temp and returns at once.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  ; Written here too: the installer's own saving of it is its last page's,
  ; which a silent install does not show.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}" $LANGUAGE
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "$(DesktopSection)" DesktopSection
  CreateShortcut "$DESKTOP\Pesolab.lnk" "$INSTDIR\pesolab.exe" "" "$INSTDIR\pesolab.exe" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${ProgramSection} $(ProgramText)
  !insertmacro MUI_DESCRIPTION_TEXT ${DesktopSection} $(DesktopText)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Every file and key the installer made, and nothing else.
Section "Uninstall"
  Delete "$INSTDIR\pesolab.exe"
  Delete "$INSTDIR\pesolab-cli.exe"
  Delete "$INSTDIR\LEIA-ME.txt"
  Delete "$INSTDIR\COPYING.txt"
  ${If} "$EXEDIR" == "$INSTDIR"
    ; Running in place, it cannot delete itself: moved to Temp where Windows
    ; lets it, it goes at the next start of Windows (as the copy NSIS
    ; otherwise runs from Temp), and so does the folder where it cannot.
    GetTempFileName $0
    Delete $0
    ClearErrors
    Rename "$INSTDIR\uninstall.exe" $0
    ${If} ${Errors}
      Delete /REBOOTOK "$INSTDIR\uninstall.exe"
      RMDir /REBOOTOK "$INSTDIR"
    ${Else}
      Delete /REBOOTOK $0
    ${EndIf}
  ${Else}
    Delete "$INSTDIR\uninstall.exe"
  ${EndIf}
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Pesolab.lnk"
  Delete "$DESKTOP\Pesolab.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
