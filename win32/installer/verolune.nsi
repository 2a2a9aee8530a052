; The Windows installer: per user, no administrator rights, in Brazilian Portuguese or in English
; as the user's Windows speaks, as the program itself does. The build passes what it installs and
; where the installer goes:
;   makensis -DVERSION=<version> -DPROGRAM=Verolune.exe -DHELP=Verolune.chm -DHELP_EN=Verolune-en.chm
;            -DLICENCE=LICENSE -DREADME=LEIA-ME.txt -DREADME_EN=README.txt -DICON=verolune.ico
;            -DOUTFILE=Verolune-instalador.exe verolune.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define NAME "Verolune"
!define PUBLISHER "Equipe Verolune"
!define HOMEPAGE "https://verolune.github.io/"
; The user's Settings > Apps entry; HKCU, as the program is installed for this user only.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define UNINSTALLER "Desinstalar.exe"

Name "${NAME}"
OutFile "${OUTFILE}"
; With -DSIGN=tools/sign-windows the uninstaller is signed before it is packed: %1 is the
; uninstaller as makensis wrote it, signed in place.
!ifdef SIGN
!uninstfinalize '"${SIGN}" "%1"' = 0
!endif
; The user's own programs folder, as Windows places per-user programs; an earlier installation is
; found where it was put, so installing again upgrades it in place.
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalador do ${NAME}"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1046 "LegalCopyright" "© 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "The Verolune Team"
VIAddVersionKey /LANG=1033 "LegalCopyright" "© 2026 The Verolune Team"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${NAME}.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Brazilian Portuguese first: the language of a Windows that speaks neither.
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "English"

; English for every English of Windows (en-GB and en-AU too, which NSIS alone would not match to its
; US English), Brazilian Portuguese for any other language, with no dialog asking: the program
; chooses the same way.
!macro CHOOSE_LANGUAGE
    System::Call "kernel32::GetUserDefaultUILanguage() i .r0"
    IntOp $0 $0 & 0x3FF
    ${If} $0 = 0x09
        StrCpy $LANGUAGE ${LANG_ENGLISH}
    ${Else}
        StrCpy $LANGUAGE ${LANG_PORTUGUESEBR}
    ${EndIf}
!macroend
Function .onInit
    !insertmacro CHOOSE_LANGUAGE
FunctionEnd
Function un.onInit
    !insertmacro CHOOSE_LANGUAGE
FunctionEnd

Section "${NAME}"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=${NAME}.exe" "${PROGRAM}"
    File "/oname=${NAME}.chm" "${HELP}"
    File "/oname=${NAME}-en.chm" "${HELP_EN}"
    ; The command line (-DCONVERTER) and its manual as text (-DMANUAL).
    File "/oname=verolune-convert.exe" "${CONVERTER}"
    File "/oname=verolune-convert.txt" "${MANUAL}"
    ; The read-me in both languages, whichever the installer speaks: the computer may be shared.
    File "/oname=LEIA-ME.txt" "${README}"
    File "/oname=README.txt" "${README_EN}"
    File "/oname=LICENCA.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${NAME}.exe" "" "$INSTDIR\${NAME}.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${NAME}.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a file the user left in the folder keeps the folder.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\${NAME}.exe"
    Delete "$INSTDIR\${NAME}.chm"
    Delete "$INSTDIR\${NAME}-en.chm"
    Delete "$INSTDIR\verolune-convert.exe"
    Delete "$INSTDIR\verolune-convert.txt"
    Delete "$INSTDIR\LEIA-ME.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENCA.txt"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
