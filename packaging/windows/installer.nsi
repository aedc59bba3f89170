; SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer for a classroom: the portable folder under Program Files, Start-menu entries for
; every user of the machine (the pupil's test, and the teacher's window of the class's results),
; and an uninstaller in the list of programs. "/S" installs and
; uninstalls without a question, for an administrator who installs on thirty machines.
;
; makensis -DVERSION=1.0 -DGENERATED=<folder> -DOUTFILE=<setup.exe> installer.nsi
; GENERATED holds the icon and the lists files.nsh and removed.nsh of the portable folder (made by
; scripts/windows), so that the uninstaller removes what it installed and nothing else.

; A 64-bit installer for a 64-bit program: Windows itself refuses it on a 32-bit system.
Target amd64-unicode
!include "MUI2.nsh"

!define PRODUCT "Электрические явления"
!define PROGRAM "electrical-phenomena.exe"
!define TEACHER_ENTRY "Журнал класса"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\electrical-phenomena"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка теста «${PRODUCT}»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GNU GPL 3 или более поздняя версия"

!define MUI_ICON "${GENERATED}/electrical-phenomena.ico"
!define MUI_UNICON "${GENERATED}/electrical-phenomena.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section
    SetShellVarContext all
    !include "${GENERATED}/files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; A shortcut starts in the folder last set for output: the program's own, not a plug-in's.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"
    CreateShortcut "$SMPROGRAMS\${TEACHER_ENTRY}.lnk" "$INSTDIR\${PROGRAM}" "--teacher"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Electrical Phenomena authors"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${TEACHER_ENTRY}.lnk"
    !include "${GENERATED}/removed.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
