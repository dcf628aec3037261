; The programmer's installer for 64-bit Windows, made on Debian by scripts/windows.sh:
;   makensis -DVERSION=x.y.z -DSTAGE=folder -DOUTFILE=setup.exe installer.nsi
; STAGE holds the installation as `cmake --install build-win` lays it out. Silent: setup.exe /S.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define PRODUCT "Programator QB7"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\qb7-programmer"
; The folder the Start-menu entry starts the program in: the settings file prog_qb7.cfg is
; written there, so it must be the user's own and writable, never under Program Files.
!define WORK_FOLDER "$DOCUMENTS\QB7"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu ${PRODUCT}"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "2026 qb7-programmer developers"

!define MUI_ICON "${STAGE}/qb7-programmer.ico"
!define MUI_UNICON "${STAGE}/qb7-programmer.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\qb7-programmer.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "${PRODUCT}"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"
    WriteUninstaller "$INSTDIR\Odinstaluj.exe"

    ; The shortcuts and the working folder are the installing user's.
    SetShellVarContext current
    CreateDirectory "${WORK_FOLDER}"
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    ; A shortcut starts its program in the output path current when it is made.
    SetOutPath "${WORK_FOLDER}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\qb7-programmer.exe" "" \
        "$INSTDIR\qb7-programmer.ico" 0
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Instrukcja programu.lnk" "$INSTDIR\prog_qb7.html"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Odinstaluj.lnk" "$INSTDIR\Odinstaluj.exe"
    SetOutPath "$INSTDIR"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qb7-programmer.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "qb7-programmer"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Odinstaluj.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Odinstaluj.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Instrukcja programu.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Odinstaluj.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    ; Only what the installer put there; the working folder keeps the user's settings and files.
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\prog_qb7.html"
    Delete "$INSTDIR\*.png"
    Delete "$INSTDIR\qb7-programmer.ico"
    Delete "$INSTDIR\copyright.txt"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\sqldrivers"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\fonts"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
