; The Windows installer, made on Linux with Debian's NSIS by
; scripts/windows-package (make windows-package), which gives:
;   VERSION   the project's version ("1.1")
;   STAGE     the folder holding pesolab.exe, pesolab-cli.exe, LEIA-ME.txt,
;             COPYING.txt and pesolab.ico
;   OUTFILE   the installer to write
; A 64-bit installer (its stubs and plugins come with Debian's nsis), for
; every user of the machine, into Program Files. Silent with /S, for the
; administrators who install it on many machines; its uninstaller too.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pesolab"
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

LangString ProgramSection ${LANG_PORTUGUESEBR} "Pesolab (programa e linha de comando)"
LangString ProgramSection ${LANG_ENGLISH} "Pesolab (program and command line)"
LangString DesktopSection ${LANG_PORTUGUESEBR} "Atalho na área de trabalho"
LangString DesktopSection ${LANG_ENGLISH} "Desktop shortcut"
LangString ProgramText ${LANG_PORTUGUESEBR} "pesolab.exe, pesolab-cli.exe, LEIA-ME.txt e a licença, com o atalho no menu Iniciar."
LangString ProgramText ${LANG_ENGLISH} "pesolab.exe, pesolab-cli.exe, LEIA-ME.txt and the licence, with the Start-menu shortcut."
LangString DesktopText ${LANG_PORTUGUESEBR} "Um atalho para o Pesolab na área de trabalho."
LangString DesktopText ${LANG_ENGLISH} "A shortcut to Pesolab on the desktop."

Function .onInit
  SetShellVarContext all
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetShellVarContext all
  !insertmacro MUI_UNGETLANGUAGE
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
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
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
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Pesolab.lnk"
  Delete "$DESKTOP\Pesolab.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
